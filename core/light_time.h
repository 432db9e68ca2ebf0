#pragma once
// Light time from a body to the Earth, for apparent positions.
#include <cstdint>

namespace TEV64vmqxcommA1 {

/// Light time in days from the body with chart point number `body` (0 Sun, 1 Moon, 2-9 Mercury to
/// Pluto, 17-23 further bodies at fixed mean distances) to the Earth at ephemeris time t; 0 for
/// any other number. The series run on universal time (t less Delta T).
[[nodiscard]] double DistanceP(int64_t t, int32_t body) noexcept;

/// The time argument and the Sun's geocentric longitude (radians) and distance (au) of the
/// light-time series at one moment: computed once, it serves every body of a chart.
struct TLightTimeSun {
    double T = 0;  // Julian centuries of UT from J2000.0
    double Lon = 0;
    double Dist = 0;
};
[[nodiscard]] TLightTimeSun LightTimeSun(int64_t t) noexcept;
/// DistanceP with the Sun's part already computed: DistanceP(t, b) == DistanceP(LightTimeSun(t), b).
[[nodiscard]] double DistanceP(const TLightTimeSun& sun, int32_t body) noexcept;

}  // namespace TEV64vmqxcommA1
