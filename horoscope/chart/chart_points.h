#pragma once
// Computation of one chart tab into one pane: natal, progressed and transit rings of one or two
// persons, house cusps, harmonics, and the two kinds of composite.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Computes tab (0..100, or -1) into pane 1..4 of NPTPoints and Ghouse and sets Etnatal,
/// Etnatal2, Etprogr, Etprogr2, Ettrans, r3H and r3Hlat. The second person (points 24..47) is
/// computed only when entry 0 of NData2 has a date (Dymd not 0). Writes back into the tab only the house
/// system fallback and found return moments. A failed ephemeris read is reported once (through
/// ChartMessage) and marks the pane invalid in ChartPaneValid; its positions are then not to be
/// drawn.
/// @return 0 computed; 1 an ephemeris read failed; 2 tab or pane out of range
int32_t CulculatePoint(int32_t tab, int32_t pane);

/// The harmonic of one ring (points first..last) by HMNT and ZahyoMode, harmonic number h.
void HarmonicRing(int32_t tab, int32_t ring, int32_t pane, int32_t first, int32_t last, double h);
/// The divided-harmonic transformation of points 0..23 of ring with the given factor.
void DividedHarmonicRing(int32_t ring, int32_t pane, double factor);
/// Factor of the divided harmonic point dhp of ring 0 of pane: coordinate / 360 + 1.
[[nodiscard]] double DividedHarmonicFactor(int32_t dhp, int32_t pane);

/// Midheaven (degrees) of a sidereal angle (radians) and obliquity (degrees).
[[nodiscard]] double CompositeMC(double theta, double epsDeg) noexcept;
/// Mean obliquity (degrees) of the composite Midheaven computations at a UT day number.
[[nodiscard]] double CompositeObliquity(double dayUT) noexcept;
/// UT day number near 40000 whose sidereal angle at lonDeg puts the Midheaven at mcDeg with the
/// obliquity epsDeg; at most 100 steps. theta receives the sidereal angle found.
double CompositeMCSearch(double mcDeg, double lonDeg, double epsDeg, double& theta) noexcept;

}  // namespace TEV64nptKZ001chartnpt
