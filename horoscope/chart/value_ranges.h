#pragma once
// The ranges of the chart values that the tab-set, start-up and settings slot files carry and
// that the harmonic dialog takes: what a reader keeps out of the chart state, and the drawing
// and the chart computation rely on.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Largest harmonic number a tab takes, either sign. A harmonic of 360 spreads one degree over
/// the whole circle: the positions, kept to 1e-6 degree, then still hold to a second of arc, and
/// the dial of 360 has a single division. Beyond it the transformation shows nothing but the
/// rounding of the positions (and the K harmonic's sector count no longer fits an integer).
inline constexpr double HarmonicNumberMax = 360;
/// Whether h can stand as a harmonic number of a tab (HMN, hnp, hnt): finite and within
/// -HarmonicNumberMax..HarmonicNumberMax. Values up to 1 mean no harmonic.
[[nodiscard]] constexpr bool IsHarmonicNumber(double h) noexcept
{
    return h >= -HarmonicNumberMax && h <= HarmonicNumberMax;  // false for NaN and the infinities
}

// The highest value of each option that counts from 0: no menu or settings control sets another,
// and the readers take a value outside 0..max as damaged.
inline constexpr int32_t ZasouSenModeMax = 2;
inline constexpr int32_t DreamSpellViewMax = 1;
inline constexpr int32_t dgMax = 1;
inline constexpr int32_t sisaMax = 1;
inline constexpr int32_t nodemodeMax = 2;
inline constexpr int32_t GouseiSetteiMax = 1;
inline constexpr int32_t BuntenMax = 5;         // equinox modes of the base settings
inline constexpr int32_t GamenBunkatuMax = 3;
inline constexpr int32_t DosuHikakuMax = 1;
inline constexpr int32_t FastChartTypeMax = 7;  // start screens of the settings window
inline constexpr int32_t DATAoutviewMax = 1;
inline constexpr int32_t DATAdiscoverMax = 1;
inline constexpr int32_t TabNameAutoMax = 1;
/// Whether v lies in 0..max.
[[nodiscard]] constexpr bool InOptionRange(int64_t v, int64_t max) noexcept { return v >= 0 && v <= max; }
/// Whether v is a coordinate system of ZahyoMode: 0, 2 or 4.
[[nodiscard]] constexpr bool IsZahyoMode(int64_t v) noexcept { return v == 0 || v == 2 || v == 4; }

}  // namespace TEV64nptKZ001chartnpt
