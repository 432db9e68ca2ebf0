#pragma once
// The chart angles: Ascendant, Midheaven, Vertex, East Point and Part of Fortune.
#include <cstdint>

#include "core/ephemeris.h"

namespace TEV64vmqxcommA1 {

/// Fills LP, DC and DR of points 10 to 14 for a moment (ephemeris time) and place (degrees, east
/// and north positive); points 0 and 1 must already hold the Sun and the Moon. Uses the mean
/// sidereal time of universal time. Mode 4 moves the angles to the equinox of epoch.
void ASCE(int64_t moment, double lon, double lat, int64_t epoch, uint8_t mode, PlanetPoints& points) noexcept;

/// One of the points 10 to 13 with LP, DC and DR set and every other field zero.
[[nodiscard]] PlanetPointData ASCE2(int64_t moment, double lon, double lat, int64_t epoch, uint8_t mode,
                                    int32_t point) noexcept;

}  // namespace TEV64vmqxcommA1
