#pragma once
// Topocentric parallax of the Moon.
#include <cstdint>

namespace TEV64vmqxcommA1 {

/// Replaces the Moon's geocentric ecliptic longitude (degrees, result in [0, 360)) and
/// declination by the values seen from a place (longitude east positive, latitude north positive,
/// degrees) at ephemeris time t. The sidereal time is the mean one taken from the TT day number.
void SisaKeisan(int64_t t, double geoLon, double geoLat, double& longitude, double& declination) noexcept;

}  // namespace TEV64vmqxcommA1
