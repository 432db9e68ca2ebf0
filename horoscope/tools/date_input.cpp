/*
 * Splits the packed yyyymmdd and hhmmss numbers into calendar fields and packs fields back again.
 * CalendarMomentProblem splits with CalendarMomentOf before checking for a Gregorian date of years
 * 1..9999 and a clock time, so both always read a value the same way.
 */
#include "horoscope/tools/date_input.h"

#include <cmath>

namespace TEV64nptKZ205inputdydt {

namespace {

// Trunc of a packed value, kept in range: a value past the 32-bit integers gives a year or hour
// that no check lets through.
int64_t Whole(double x) noexcept
{
    // NaN and infinities become INT32_MIN, which fails every range check. Huge values are clamped
    // far inside the 64-bit range, so the later % 100 and narrowing cannot overflow.
    if (!std::isfinite(x)) return INT32_MIN;
    if (x > 9.0e15 || x < -9.0e15) return x > 0 ? INT64_MAX / 4 : INT64_MIN / 4;
    return static_cast<int64_t>(std::trunc(x));
}

int32_t Narrow(int64_t v) noexcept
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

// Gregorian rule: years divisible by 4 are leap years, except centuries not divisible by 400.
bool LeapYear(int32_t y) noexcept { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool GregorianDate(int32_t y, int32_t m, int32_t d) noexcept
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    constexpr int32_t Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d <= Days[m - 1] + (m == 2 && LeapYear(y) ? 1 : 0);
}

}  // namespace

TCalendarMoment CalendarMomentOf(double yymmdd, double hhmmss) noexcept
{
    TCalendarMoment m;
    // Example: 123456 gives year 12, month 1234 % 100 = 34 and day 56, which the date check then
    // rejects. A negative value keeps its sign in every field, because % keeps the dividend's
    // sign.
    m.Year = Narrow(Whole(yymmdd / 10000));
    m.Month = Narrow(Whole(yymmdd / 100) % 100);
    m.Day = Narrow(Whole(yymmdd) % 100);
    m.Hour = Narrow(Whole(hhmmss / 10000));
    m.Minute = Narrow(Whole(hhmmss / 100) % 100);
    m.Second = Narrow(Whole(hhmmss) % 100);
    return m;
}

std::string CalendarMomentProblem(double yymmdd, double hhmmss)
{
    const TCalendarMoment m = CalendarMomentOf(yymmdd, hhmmss);
    // The date is checked before the time, so a bad date hides a bad time in the message.
    if (!std::isfinite(yymmdd) || !GregorianDate(m.Year, m.Month, m.Day)) return DateOutsideCalendarText;
    const bool clock = std::isfinite(hhmmss) && m.Hour >= 0 && m.Hour <= 23 && m.Minute >= 0 && m.Minute <= 59 &&
                       m.Second >= 0 && m.Second <= 59;
    return clock ? std::string() : std::string(TimeOutsideClockText);
}

double PackedDate(int32_t year, int32_t month, int32_t day) noexcept
{
    return static_cast<double>(year) * 10000 + month * 100 + day;
}

double PackedTime(int32_t hour, int32_t minute, int32_t second) noexcept
{
    return static_cast<double>(hour) * 10000 + minute * 100 + second;
}

}  // namespace TEV64nptKZ205inputdydt
