#pragma once
// The one rule for a place on the Earth that every reader and dialog applies before a value
// reaches the calculations: longitude -180..180 (east positive), latitude -90..90 (north
// positive), both finite; a packed date and time within their digits and the calendars. NaN
// fails every comparison and so is refused too.
#include <cstdint>

namespace TEV64vmqxcommA1 {

[[nodiscard]] constexpr bool IsLongitude(double degrees) noexcept { return degrees >= -180.0 && degrees <= 180.0; }
[[nodiscard]] constexpr bool IsLatitude(double degrees) noexcept { return degrees >= -90.0 && degrees <= 90.0; }

/// True when a packed date (yyyymmdd, negative for years before 0) and time (hhnnss) have no
/// more digits than their fields hold, eight and six: beyond that they are no calendar date.
[[nodiscard]] constexpr bool IsPackedMomentSize(double date, double time) noexcept
{
    return date >= -99999999.0 && date <= 99999999.0 && time >= -999999.0 && time <= 999999.0;
}

/// True when a packed date and time name a moment the calendars define: whole numbers of at most
/// eight and six digits, month 1..12, a day of that month (29 February in every fourth year, as
/// the Julian calendar has it; year 0 exists), hour 0..23, minute 0..59 and second 0..60 (60 an
/// inserted leap second). A 13th month or a 25th hour is a damaged value, not a later date.
[[nodiscard]] constexpr bool IsPackedCalendarMoment(double date, double time) noexcept
{
    if (!IsPackedMomentSize(date, time) || time < 0)
        return false;
    const auto d = static_cast<int64_t>(date < 0 ? -date : date);
    const auto t = static_cast<int64_t>(time);
    if (static_cast<double>(d) != (date < 0 ? -date : date) || static_cast<double>(t) != time)
        return false;
    const int64_t year = d / 10000;
    const int64_t month = d / 100 % 100;
    const int64_t day = d % 100;
    constexpr int64_t Days[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > Days[month] || (month == 2 && day == 29 && year % 4 != 0))
        return false;
    return t / 10000 <= 23 && t / 100 % 100 <= 59 && t % 100 <= 60;
}

/// The ephemeris times (TT seconds from 1858-11-17 0h) whose local date at any zone is a date of
/// the years -9999..9999 in the Julian and the Gregorian calendar alike: one day inside the
/// moments of -9999-01-01 0h and 9999-12-31 23:59:59 UT. An epoch outside has no date to show.
inline constexpr int64_t FirstCalendarMoment = -374'197'953'019 + 86'400;
inline constexpr int64_t LastCalendarMoment = 256'909'231'696 - 86'400;
[[nodiscard]] constexpr bool IsCalendarMoment(int64_t ephemerisTime) noexcept
{
    return ephemerisTime >= FirstCalendarMoment && ephemerisTime <= LastCalendarMoment;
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
