#pragma once
// House cusps of one ring of the first or second person into Ghouse.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Highest latitude (absolute, degrees) at which the quadrant systems are computed.
inline constexpr double HouseFallbackLatitude = 76.0;

/// House cusps of the first person into rows 0..24 of column ring of Ghouse.
/// system 0 Placidus, 1 Campanus (24 divisions), 2 Regiomontanus, 3 Egypt (16 divisions), 4 Koch,
/// 5 Equal, 6 SolarSign, 7 Solar, 8 geodetic Placidus, 9 geodetic Koch, 10 AsnSign. Equal, the
/// solar and the sign systems take the Ascendant and the Sun from PP (read the same moment first).
/// Quadrant systems fall back to Equal at |lat| >= 76 degrees, and also where Placidus or Koch
/// have no cusp (a cusp circumpolar between the polar circle and 76 degrees); the fallback sets
/// TIHOUSE of the tab to 5. Every row is normalised to [0, 360) and rounded to 1e-6 degree.
/// et is ephemeris time; lon, lat in degrees, east and north positive.
void HOUSE(int64_t et, double lon, double lat, int32_t system, int32_t ring, int32_t tab);
/// The same for the second person, rows 25..49.
void HOUSE2(int64_t et, double lon, double lat, int32_t system, int32_t ring, int32_t tab);

/// The cusp rows (0..24) of one system without the fallback and without touching any table:
/// theta the sidereal angle in radians, eps the obliquity in radians, latDeg in degrees, ascDeg
/// and sunDeg for the Equal, solar and sign systems.
/// @return true when every cusp exists; false where Placidus or Koch have none at this latitude
[[nodiscard]] bool HouseRows(int32_t system, double theta, double eps, double latDeg, double ascDeg, double sunDeg,
                             double (&rows)[25]) noexcept;

}  // namespace TEV64nptKZ001chartnpt
