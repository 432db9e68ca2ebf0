#pragma once
// The one rule for a place on the Earth that every reader and dialog applies before a value
// reaches the calculations: longitude -180..180 (east positive), latitude -90..90 (north
// positive), both finite; a packed date and time within their digits. NaN fails every comparison and so is refused too.

namespace TEV64vmqxcommA1 {

[[nodiscard]] constexpr bool IsLongitude(double degrees) noexcept { return degrees >= -180.0 && degrees <= 180.0; }
[[nodiscard]] constexpr bool IsLatitude(double degrees) noexcept { return degrees >= -90.0 && degrees <= 90.0; }

/// True when a packed date (yyyymmdd, negative for years before 0) and time (hhnnss) have no
/// more digits than their fields hold, eight and six: beyond that they are no calendar date.
[[nodiscard]] constexpr bool IsPackedMomentSize(double date, double time) noexcept
{
    return date >= -99999999.0 && date <= 99999999.0 && time >= -999999.0 && time <= 999999.0;
}

/// Why a longitude and latitude cannot be taken, for the user; the empty text when they can.
[[nodiscard]] inline const char* CoordinateProblem(double lon, double lat) noexcept
{
    if (!IsLongitude(lon))
        return "経度が範囲外です（-180～180）";
    if (!IsLatitude(lat))
        return "緯度が範囲外です（-90～90）";
    return "";
}

}  // namespace TEV64vmqxcommA1
