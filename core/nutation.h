#pragma once
// Nutation in longitude and precession in longitude.
#include <cstdint>

namespace TEV64vmqxcommA1 {

/// Nutation in longitude in degrees at a modified Julian day (TT or UT: the difference is far
/// below the last retained term). IAU 1980 theory, the 35 terms of at least 0.001 arc-second.
[[nodiscard]] double PP4(double d) noexcept;
/// Moves a longitude from the mean equinox of moment t1 to that of moment t2 (ephemeris times)
/// with the general precession of the interval's mid-point; the result, in [-180, 180), is stored
/// into longitude and returned.
double SaisaKeisan(int64_t t1, int64_t t2, double& longitude) noexcept;

}  // namespace TEV64vmqxcommA1
