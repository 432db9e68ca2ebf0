#pragma once
// The aspect test between two chart points and the tables of the 24 aspects.
#include <array>
#include <cstdint>

#include "core/ephemeris.h"
#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::PlanetPointData;

/// One aspect test result.
struct Aspects {
    int32_t Asp = -1;    // aspect index 0..23 of the last match; -1 none
    int32_t Ast = 0;     // 1 within the tight limit
    int32_t Aas = 0;     // 1 separating, 0 applying (or equal speeds)
    double Aor = 100;    // signed error in degrees; 100 none
    int32_t Ppp = -1;    // 24 parallel, else -1
    int32_t Ppt = 0;     // 1 parallel within the tight limit
    int32_t Ppc = -1;    // 25 contra-parallel, else -1
    int32_t Pct = 0;     // 1 contra-parallel within the tight limit
    double pop = 100;    // |difference| of the second coordinates when parallel, else 100
    double poc = 100;    // |sum| of the second coordinates when contra-parallel, else 100
};

/// Angles of the 24 aspects (each a and 360 - a), then parallel and contra-parallel (0).
extern const std::array<double, 26> AspectAngle;
/// Classes: 0 conjunction, 1 major, 2 minor.
extern const std::array<int32_t, 26> AspectClass;

/// Tests two points for the 24 aspects and for parallels of the second coordinate. system selects
/// the coordinates: 2 (RA, BP), 4 (HX, HZ), other (LP, DC). Reads DosuHikaku (1 truncates both
/// longitudes to whole degrees). A second coordinate of 100 (a harmonic point, whose second
/// coordinate has no meaning) is never parallel or contra-parallel to anything.
[[nodiscard]] Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2, int32_t system, const ORBs& orbs,
                             double extra1, double extra2, const aspectuse025& use) noexcept;

}  // namespace TEV64nptKZ001chartnpt
