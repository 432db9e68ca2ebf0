#include "core/calendar.h"

#include <cmath>
#include <cstdio>

namespace TEV64vmqxcommA1 {
namespace {

// Day numbers are clamped to this range so that every loop below ends and every floor stays an
// exact whole number in a double (about 5.4 million years either side of year 0).
constexpr double MaxDayNumber = 2.0e9;

// Offset from the day count of the calendar formula to the modified Julian day.
constexpr double MjdOffset = 678912.0;

// A tenth of a nanoday: a moment on a whole second must not fall to the second before.
constexpr double SecondGuard = 0.0000000001;

// Floors stay doubles: within the domain they are exact whole numbers, and outside it the
// result is still defined (a 32-bit conversion of a huge value would not be).
inline double Floor(double x) noexcept { return std::floor(x); }

inline int LeapIndex(double year, int32_t flag) noexcept { return Uruu(year, flag) != 0 ? 1 : 0; }

// Length of a month; a month outside 1..12 is taken modulo 12 so that no table is read outside.
double MonthLength(double month, int leap) noexcept
{
    double m = month;
    if (!(m >= 1.0 && m <= 12.0)) {
        m = m - 12.0 * Floor((m - 1.0) / 12.0);
        if (!(m >= 1.0 && m <= 12.0)) m = 1.0;  // NaN
    }
    return tn2[static_cast<int>(m)][leap];
}

// Floor(365.25 y) + (1 - flag)(Floor(y / 400) - Floor(y / 100)) + Floor(30.59 (m - 2)) with
// the January/February shift applied: the whole-day part of the day-number formula.
double DayCountPart(double year, double month, int32_t flag) noexcept
{
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    return Floor(365.25 * year) + (1.0 - flag) * (Floor(year / 400) - Floor(year / 100)) +
           Floor(30.59 * (month - 2));
}

double ClampDayNumber(double t) noexcept
{
    if (std::isnan(t)) return 0.0;
    if (t > MaxDayNumber) return MaxDayNumber;
    if (t < -MaxDayNumber) return -MaxDayNumber;
    return t;
}

}  // namespace

int32_t Uruu(double year, int32_t flag) noexcept
{
    const auto divides = [year](double n) { return Floor(year / n) == year / n; };
    if (flag != 0) return divides(4) ? 1 : 0;
    return (divides(400) || (divides(4) && !divides(100))) ? 1 : 0;
}

double YYMMDDtoJuliandays(double year, double month, double day, int32_t flag) noexcept
{
    return DayCountPart(year, month, flag) + day - 2.0 * flag - MjdOffset;
}

double YYMMDDHHMSSCtoJuliandays(double year, double month, double day, double hour, double minute,
                                double second, double zone, int32_t flag) noexcept
{
    // Summed in this order so that whole-second moments give the same doubles everywhere.
    double j = DayCountPart(year, month, flag);
    j += day;
    j -= 2.0 * flag;
    j += hour / 24;
    j += minute / 1440;
    j += second / 86400;
    j -= zone;
    j -= MjdOffset;
    return j;
}

double DYDTtoJuliandays(double packedDate, double packedTime, double zone, int32_t flag) noexcept
{
    const double absDate = std::fabs(packedDate);
    const double absYear = Floor(absDate / 10000);
    const double year = packedDate < 0 ? -absYear : absYear;
    const double month = Floor((absDate - absYear * 10000) / 100);
    const double day = absDate - absYear * 10000 - month * 100;
    const double hour = Floor(packedTime / 10000);
    const double rest = packedTime - hour * 10000;
    const double minute = Floor(rest / 100);
    const double second = rest - minute * 100;
    return YYMMDDHHMSSCtoJuliandays(year, month, day, hour, minute, second, zone, flag);
}

int32_t JuliandaystoDYDT(double dayNumber, double zone, int32_t flag, double& year, double& month,
                         double& day, double& hour, double& minute, double& second,
                         double& packedDate, double& packedTime) noexcept
{
    const double t = ClampDayNumber(dayNumber + zone);

    // The estimate uses the tropical year; it can be a few years off far from the present,
    // so large misses are corrected in steps of whole 366-day years first.
    double y = Floor(Floor(t) * 0.00273790934953 + 1858.877);
    int leap = LeapIndex(y, flag);
    // The guard is added here as well as to the time of day below, so that a moment a hair
    // before midnight is not put into a month whose day then comes out one past its end.
    double e = t - YYMMDDtoJuliandays(y, 1, 0, flag) + SecondGuard;
    for (int guard = 0; guard < 200; ++guard) {
        if (Floor(e) > tn[12][leap]) {
            y += std::fmax(1.0, Floor((e - 1) / 366));
        } else if (e < 1) {
            y -= std::fmax(1.0, Floor((1 - e) / 366));
        } else {
            break;
        }
        leap = LeapIndex(y, flag);
        e = t - YYMMDDtoJuliandays(y, 1, 0, flag) + SecondGuard;
    }

    int m = 0;
    while (m < 12 && Floor(e) > tn[m][leap]) ++m;

    double r = t - YYMMDDtoJuliandays(y, m, 0, flag) + SecondGuard;
    const double d = Floor(r);
    r = (r - d) * 24;
    const double h = Floor(r);
    r = (r - h) * 60;
    const double mi = Floor(r);
    const double s = Floor((r - mi) * 60);

    year = y;
    month = m;
    day = d;
    hour = h;
    minute = mi;
    second = s;
    packedDate = std::fabs(y) * 10000 + m * 100 + d;
    if (y < 0) packedDate = -packedDate;
    packedTime = h * 10000 + mi * 100 + s;
    return 0;
}

void AddToCivilFields(double years, double months, double days, double hours, double minutes,
                      double seconds, int32_t flag, double& year, double& month, double& day,
                      double& hour, double& minute, double& second) noexcept
{
    second += seconds;
    if (second < 0) {
        second += 60;
        minute -= 1;
    } else if (second > 60) {
        second -= 60;
        minute += 1;
    }
    minute += minutes;
    if (minute < 0) {
        minute += 60;
        hour -= 1;
    } else if (minute > 60) {
        minute -= 60;
        hour += 1;
    }
    hour += hours;
    if (hour < 0) {
        hour += 24;
        day -= 1;
    } else if (hour > 23) {
        hour -= 24;
        day += 1;
    }
    day += days;
    if (day < 1) {
        month -= 1;
        if (month < 1) {
            month += 12;
            year -= 1;
        }
        day += MonthLength(month, LeapIndex(year, flag));
    }
    const double length = MonthLength(month, LeapIndex(year, flag));
    if (day > length) {
        day -= length;
        month += 1;
        if (month > 12) {
            month -= 12;
            year += 1;
        }
    }
    month += months;
    if (month < 1) {
        month += 12;
        year -= 1;
    } else if (month > 12) {
        month -= 12;
        year += 1;
    }
    year += years;
}

double JDplusYYMMDDHHMSSC(double packedDate, double packedTime, double years, double months,
                          double days, double hours, double minutes, double seconds, double zone,
                          int32_t flag) noexcept
{
    double y, mo, d, h, mi, s, pd, pt;
    JuliandaystoDYDT(DYDTtoJuliandays(packedDate, packedTime, zone, flag), zone, flag, y, mo, d, h,
                     mi, s, pd, pt);
    AddToCivilFields(years, months, days, hours, minutes, seconds, flag, y, mo, d, h, mi, s);
    return YYMMDDHHMSSCtoJuliandays(y, mo, d, h, mi, s, zone, flag);
}

void ChangeChihouji(double offset, int32_t flag, double& year, double& month, double& day,
                    double& hour, double& minute, double& second) noexcept
{
    (void)second;
    const double wholeHours = Floor(offset * 24);
    minute += (offset * 24 - wholeHours) * 60;
    hour += wholeHours;
    const int leap = LeapIndex(year, flag);

    if (minute < 0) {
        minute += 60;
        hour -= 1;
    }
    if (hour < 0) {
        hour += 24;
        day -= 1;
    }
    if (day == 0) {
        month -= 1;
        if (month == 0) {
            month = 12;
            year -= 1;
        }
        day = MonthLength(month, leap);
    }

    if (minute > 59) {
        minute -= 60;
        hour += 1;
    }
    if (hour > 23) {
        hour -= 24;
        day += 1;
    }
    if (day > MonthLength(month, leap)) {
        day = 1;
        month += 1;
    }
    if (month > 12) {
        month = 1;
        year += 1;
    }
}

std::string DayRangeText(double firstDayNumber, double lastDayNumber)
{
    const auto date = [](double dayNumber) {
        double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, pd = 0, pt = 0;
        (void)JuliandaystoDYDT(std::floor(dayNumber), 0, 0, y, mo, d, h, mi, s, pd, pt);
        char text[48];
        std::snprintf(text, sizeof text, "%.0f年%02.0f月%02.0f日", y, mo, d);
        return std::string(text);
    };
    return date(firstDayNumber) + "～" + date(lastDayNumber);
}

}  // namespace TEV64vmqxcommA1
