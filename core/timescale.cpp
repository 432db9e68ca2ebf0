#include "core/timescale.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>
#include <charconv>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/unit_state.h"
#include "platform/rtl/textfile.h"
#include "core/text_file_check.h"

namespace TEV64vmqxcommA1 {
namespace {

constexpr int64_t SecondsPerDay = 86400;

// Moments are kept within about 5.4 million years of year 0 (the day-number range of the
// calendar routines), so that every sum below stays far inside 64 bits.
constexpr double MaxSeconds = 2.0e9 * 86400.0;

// Rounds to the nearest whole number, halves to the even neighbour; clamped into the moment
// range so that the conversion to an integer is always defined (NaN gives 0).
int64_t RoundHalfEven(double x) noexcept
{
    if (std::isnan(x)) return 0;
    x = std::clamp(x, -MaxSeconds, MaxSeconds);
    double r = std::floor(x + 0.5);
    if (r - x == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
    return static_cast<int64_t>(r);
}

// Day number of a Gregorian date (positive years), for building the leap-second rows.
constexpr int64_t GregorianDayNumber(int64_t y, int64_t m, int64_t d)
{
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    return (1461 * y) / 4 + y / 400 - y / 100 + (3059 * (m - 2)) / 100 + d - 678912;
}

struct TLeapSecond {
    int64_t Year, Month, Day, DeltaTAfter;
};

// Leap seconds inserted at the end of these UTC days (IERS Bulletin C), with TT - UTC after.
constexpr TLeapSecond BuiltInLeapSeconds[] = {
    {1972, 6, 30, 43}, {1972, 12, 31, 44}, {1973, 12, 31, 45}, {1974, 12, 31, 46},
    {1975, 12, 31, 47}, {1976, 12, 31, 48}, {1977, 12, 31, 49}, {1978, 12, 31, 50},
    {1979, 12, 31, 51}, {1981, 6, 30, 52}, {1982, 6, 30, 53}, {1983, 6, 30, 54},
    {1985, 6, 30, 55}, {1987, 12, 31, 56}, {1989, 12, 31, 57}, {1990, 12, 31, 58},
    {1992, 6, 30, 59}, {1993, 6, 30, 60}, {1994, 6, 30, 61}, {1995, 12, 31, 62},
    {1997, 6, 30, 63}, {1998, 12, 31, 64}, {2005, 12, 31, 65}, {2008, 12, 31, 66},
    {2012, 6, 30, 67}, {2015, 6, 30, 68}, {2016, 12, 31, 69},
};

// A leap second carries the ephemeris time that the next midnight would have had under the
// Delta T before it; the next midnight then comes one second later.
constexpr std::array<int64_t, 8> LeapRow(const TLeapSecond& s, int64_t deltaTBefore)
{
    return {(GregorianDayNumber(s.Year, s.Month, s.Day) + 1) * SecondsPerDay + deltaTBefore,
            s.Year, s.Month, s.Day, 23, 59, 60, s.DeltaTAfter};
}

constexpr std::array<std::array<int64_t, 8>, 101> BuildLeapTable()
{
    std::array<std::array<int64_t, 8>, 101> t{};
    t[0] = {GregorianDayNumber(1972, 1, 1) * SecondsPerDay + 42, 1972, 1, 1, 0, 0, 0, 42};
    for (std::size_t i = 0; i < std::size(BuiltInLeapSeconds); ++i)
        t[i + 1] = LeapRow(BuiltInLeapSeconds[i], t[i][7]);
    return t;
}

constexpr std::array<double, 101> BuildLeapMonths()
{
    std::array<double, 101> t{};
    t[0] = 197201;
    for (std::size_t i = 0; i < std::size(BuiltInLeapSeconds); ++i) {
        const auto& s = BuiltInLeapSeconds[i];
        t[i + 1] = static_cast<double>(s.Month == 12 ? (s.Year + 1) * 100 + 1 : s.Year * 100 + 7);
    }
    return t;
}

struct TKnot {
    int32_t Year;
    double DeltaT;
};

// Delta T from 1600 to 1971, seconds, joined by straight lines (after Stephenson and Morrison's
// tabulation, rounded to whole seconds).
constexpr TKnot Knots[] = {
    {1600, 80}, {1605, 78}, {1610, 75}, {1615, 73}, {1620, 70}, {1625, 68}, {1630, 65},
    {1635, 52}, {1640, 43}, {1645, 36}, {1650, 30}, {1655, 26}, {1660, 20}, {1665, 16},
    {1670, 10}, {1675, 6},  {1680, 1},  {1685, -2}, {1695, -4}, {1700, -3}, {1705, -3},
    {1725, 1},  {1730, 1},  {1735, 3},  {1740, 3},  {1745, 5},  {1750, 5},  {1755, 6},
    {1760, 8},  {1765, 9},  {1770, 9},  {1775, 11}, {1780, 11}, {1785, 12}, {1792, 11},
    {1796, 10}, {1799, 9},  {1803, 8},  {1811, 9},  {1821, 8},  {1824, 7},  {1826, 6},
    {1829, 5},  {1833, 3},  {1843, 4},  {1848, 5},  {1854, 6},  {1863, 5},  {1867, 3},
    {1868, 1},  {1869, 0},  {1871, -1}, {1874, -4}, {1876, -5}, {1877, -6}, {1885, -7},
    {1889, -6}, {1890, -7}, {1897, -6}, {1902, -1}, {1903, 1},  {1905, 3},  {1906, 5},
    {1908, 7},  {1909, 9},  {1911, 11}, {1912, 13}, {1913, 14}, {1914, 16}, {1919, 21},
    {1923, 23}, {1926, 24}, {1941, 25}, {1951, 30}, {1957, 32}, {1961, 34}, {1964, 35},
    {1966, 37}, {1968, 38}, {1971, 41},
};

// TT - UTC of 1972 to 2026: first half-year, second half-year (they differ in the years with a
// leap second at the end of 30 June). No leap second has been inserted since the end of 2016:
// TT - UTC has been 69.184 s since, whole seconds 69.
constexpr int8_t LeapEra[][2] = {
    {42, 43}, {44, 44}, {45, 45}, {46, 46}, {47, 47}, {48, 48}, {49, 49}, {50, 50}, {51, 51},
    {51, 52}, {52, 53}, {53, 54}, {54, 54}, {54, 55}, {55, 55}, {55, 55}, {56, 56}, {56, 56},
    {57, 57}, {58, 58}, {58, 59}, {59, 60}, {60, 61}, {61, 61}, {62, 62}, {62, 63}, {63, 63},
    {64, 64}, {64, 64}, {64, 64}, {64, 64}, {64, 64}, {64, 64}, {64, 64}, {65, 65}, {65, 65},
    {65, 65}, {66, 66}, {66, 66}, {66, 66}, {66, 67}, {67, 67}, {67, 67}, {67, 68}, {68, 68},
    {69, 69}, {69, 69}, {69, 69}, {69, 69}, {69, 69}, {69, 69}, {69, 69}, {69, 69}, {69, 69},
    {69, 69},
};
constexpr int32_t LastTabulatedYear = 2026;
static_assert(std::size(LeapEra) == LastTabulatedYear - 1972 + 1);

// From the end of the table to 2050 Delta T is predicted by a cubic that leaves the table's 69 s
// flat (no jump, no kink at 1 January 2027) and meets the Espenak-Meeus formula of 2050 to 2150
// at 2050.0, where that formula gives 93 s exactly. It stays within about a second of the
// IERS-based prediction of the next decade (69 s in 2028, 70.5 s in 2035).
constexpr double PredictionStart = LastTabulatedYear + 1;
constexpr double PredictionEnd = 2050;
constexpr double DeltaTAtPredictionEnd = -20 + 32 * 2.3 * 2.3 - 0.5628 * (2150 - 2050);

double PredictedDeltaT(double decimalYear) noexcept
{
    const double s = (decimalYear - PredictionStart) / (PredictionEnd - PredictionStart);
    return 69 + (DeltaTAtPredictionEnd - 69) * s * s * s;
}

// Leap seconds that the extra leap-second file added (rows after the built-in ones) hold from
// the midnight that follows each of them: Delta T grows by one per row already passed, so that
// the moment after an added leap second is one second later, as after a built-in one.
constexpr int32_t BuiltInLeapRows = static_cast<int32_t>(std::size(BuiltInLeapSeconds));
static_assert(BuiltInLeapRows == 27);

int64_t AddedLeapSecondsBefore(double dayNumberUT) noexcept
{
    int64_t added = 0;
    for (int32_t row = BuiltInLeapRows + 1; row <= Maxuruubyoudata; ++row) {
        // The row's ephemeris time less the Delta T before it is the following midnight in UT.
        const auto& r = UruubyouTDT[static_cast<std::size_t>(row)];
        const int64_t midnightAfter = (r[0] - UruubyouTDT[static_cast<std::size_t>(row) - 1][7]) / SecondsPerDay;
        if (dayNumberUT < static_cast<double>(midnightAfter)) break;
        ++added;
    }
    return added;
}

double KnotDeltaT(int32_t year, double decimalYear) noexcept
{
    if (year >= 1971) return 41;
    const auto next = std::upper_bound(std::begin(Knots), std::end(Knots), year,
                                       [](int32_t y, const TKnot& k) { return y < k.Year; });
    const TKnot& k1 = *next;
    const TKnot& k0 = *(next - 1);
    return k0.DeltaT + (decimalYear - k0.Year) * (k1.DeltaT - k0.DeltaT) / (k1.Year - k0.Year);
}

inline int64_t FloorDiv(int64_t a, int64_t b) noexcept
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct TDate {
    int64_t Year, Month, Day;
};

// Civil date of a whole day number, in integers (the hot paths call this several times per
// conversion). Gregorian after Hinnant's days-to-civil; Julian by the 1461-day cycle.
TDate DateOfDayNumber(int64_t dayNumber, int32_t flag) noexcept
{
    if (flag == 0) {
        const int64_t z = dayNumber + 678881;  // days from 0000-03-01
        const int64_t era = FloorDiv(z, 146097);
        const int64_t doe = z - era * 146097;
        const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const int64_t mp = (5 * doy + 2) / 153;
        const int64_t month = mp < 10 ? mp + 3 : mp - 9;
        return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, doy - (153 * mp + 2) / 5 + 1};
    }
    const int64_t z = dayNumber + 678883;  // days from Julian 0000-03-01
    const int64_t cycle = FloorDiv(z, 1461);
    const int64_t doc = z - cycle * 1461;
    const int64_t yoc = (doc - doc / 1460) / 365;
    const int64_t doy = doc - 365 * yoc;
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yoc + cycle * 4 + (month <= 2 ? 1 : 0), month, doy - (153 * mp + 2) / 5 + 1};
}

// Delta T evaluated at the day number of a whole UT second (the civil second as counted
// from day 0, 0h): the one place where both conversions take it, so that they agree exactly.
int64_t DeltaTAtSecond(int64_t utSecond) noexcept
{
    return JulianDaysToAtomicdaysDeltaTime(static_cast<double>(utSecond) / SecondsPerDay);
}

inline int64_t EphemerisOfSecond(int64_t utSecond) noexcept
{
    return utSecond + DeltaTAtSecond(utSecond);
}

inline int64_t SecondOfMinute(int64_t utSecond) noexcept
{
    const int64_t s = utSecond % 60;
    return s < 0 ? s + 60 : s;
}

// The UT second whose ephemeris time is E, or, where none is, the latest one before E.
// Ephemeris time is UT second + DeltaT(UT second), so the UT second is a fixed point of
// c = E - DeltaT(c); it is reached in one or two steps because Delta T changes slowly. Where
// Delta T rises the iteration swings between the two sides of the gap, and a bisection finds
// the last second before it.
int64_t UtSecondOfEphemeris(int64_t e) noexcept
{
    int64_t c = e - DeltaTAtSecond(e);
    int64_t previous = c;
    bool found = false;
    for (int step = 0; step < 8; ++step) {
        const int64_t next = e - DeltaTAtSecond(c);
        if (next == c) {
            found = true;
            break;
        }
        if (next == previous) break;  // swinging across a gap
        previous = c;
        c = next;
    }
    if (!found) {
        int64_t lo = std::min(c, previous);
        int64_t hi = std::max(c, previous);
        for (int step = 0; step < 16 && EphemerisOfSecond(lo) > e; ++step)
            lo -= EphemerisOfSecond(lo) - e;
        for (int step = 0; step < 16 && EphemerisOfSecond(hi) <= e; ++step)
            hi += e - EphemerisOfSecond(hi) + 1;
        for (int step = 0; step < 64 && hi - lo > 1; ++step) {
            const int64_t mid = lo + (hi - lo) / 2;
            (EphemerisOfSecond(mid) <= e ? lo : hi) = mid;
        }
        return lo;
    }
    // Where Delta T falls by a second, this second and a neighbour share E: keep the one on a
    // whole minute, else the later one.
    if (EphemerisOfSecond(c + 1) == e) return SecondOfMinute(c) == 0 ? c : c + 1;
    if (SecondOfMinute(c) == 1 && EphemerisOfSecond(c - 1) == e) return c - 1;
    return c;
}

int32_t LeapRowOf(int64_t e) noexcept
{
    if (e < UruubyouTDT[0][0] || e > UruubyouTDT[Maxuruubyoudata][0]) return -1;
    for (int32_t i = 0; i <= Maxuruubyoudata; ++i)
        if (UruubyouTDT[i][0] == e) return i;
    return -1;
}

double PackDate(double year, double month, double day) noexcept
{
    return year < 0 ? -((-year) * 10000 + month * 100 + day) : year * 10000 + month * 100 + day;
}

}  // namespace

std::array<std::array<int64_t, 8>, 101> UruubyouTDT = BuildLeapTable();
std::array<double, 101> uruubyoudata = BuildLeapMonths();
int32_t Maxuruubyoudata = static_cast<int32_t>(std::size(BuiltInLeapSeconds));

int64_t JulianDaysToAtomicdaysDeltaTime(double dayNumberUT) noexcept
{
    // The Gregorian year and month of the day number (as JuliandaystoDYDT gives them, with its
    // guard of a tenth of a nanoday before midnight), in integers.
    const double t = std::isnan(dayNumberUT) ? 0.0 : std::clamp(dayNumberUT, -2.0e9, 2.0e9);
    const double whole = std::floor(t);
    const int64_t dayIndex = static_cast<int64_t>(whole) + (t - whole + 1e-10 >= 1.0 ? 1 : 0);
    const TDate date = DateOfDayNumber(dayIndex, 0);
    const double year = static_cast<double>(date.Year);
    const double month = static_cast<double>(date.Month);
    const double b = year;
    const double a = year + (month - 0.5) / 12;  // the middle of the month
    const double u = (a - 1820) / 100;
    // 35625, not 36525: the scale of the historical parabolas as the suite has always used it.
    const double x = (dayNumberUT - 51545.5) / 35625;

    double dt;
    if (b < -3000) {
        dt = -20 + 32 * u * u;  // Morrison and Stephenson (2004)
    } else if (b <= -391) {
        dt = 532 + 262.5 * x + 35 * x * x;
    } else if (b <= 947) {
        dt = 2177 + 495 * x + 42.4 * x * x;
    } else if (b <= 1599) {
        dt = 102 + 100 * x + 23.6 * x * x;
    } else if (b <= 1971) {
        dt = KnotDeltaT(static_cast<int32_t>(b), a);
    } else if (b <= LastTabulatedYear) {
        dt = LeapEra[static_cast<int32_t>(b) - 1972][month <= 6 ? 0 : 1];
    } else if (b <= 2049) {
        dt = PredictedDeltaT(a);
    } else if (b <= 2150) {
        dt = -20 + 32 * u * u - 0.5628 * (2150 - a);  // Espenak and Meeus (2006), 2050 to 2150
    } else {
        dt = -20 + 32 * u * u;
    }
    const int64_t seconds = RoundHalfEven(dt);
    if (Maxuruubyoudata <= BuiltInLeapRows || b < 2017) return seconds;
    return seconds + AddedLeapSecondsBefore(t);
}

int64_t EphmerisTimeToEphmerisTimeDeltaTime(int64_t ephemerisTime) noexcept
{
    // A chart asks for the Delta T of one moment several times in a row (the reader's angles, the
    // sidereal angle, the houses): the last answer is kept, one per thread. It depends on the
    // moment alone (the leap-second rows that Readuruubyoudata appends do not enter
    // JulianDaysToAtomicdaysDeltaTime), so it never needs to be forgotten.
    // Rows added by the extra leap-second file change Delta T; then nothing is kept.
    thread_local bool known = false;
    thread_local int64_t lastMoment = 0, lastDeltaT = 0;
    const bool cached = Maxuruubyoudata <= BuiltInLeapRows;
    if (cached && known && ephemerisTime == lastMoment) return lastDeltaT;
    const double x = static_cast<double>(ephemerisTime) / SecondsPerDay;
    int64_t d = JulianDaysToAtomicdaysDeltaTime(x);
    for (int step = 0; step < 3; ++step)
        d = JulianDaysToAtomicdaysDeltaTime(x - static_cast<double>(d) / SecondsPerDay);
    if (!cached) return d;
    known = true;
    lastMoment = ephemerisTime;
    lastDeltaT = d;
    return d;
}

int64_t YYMMDDHHMSSCtoEphmerisTime(double year, double month, double day, double hour,
                                   double minute, double second, double zone,
                                   int32_t flag) noexcept
{
    // Only an inserted second is written with second 60; the table's first row (1972-01-01
    // 00:00:00) is what the formula below gives anyway.
    if (second == 60) {
        double y = year, mo = month, d = day, h = hour, mi = minute, s = second;
        ChangeChihouji(-zone, flag, y, mo, d, h, mi, s);
        if (flag != 0) {
            // The table holds Gregorian dates; a Julian date is matched by its day.
            double gh, gmi, gs, pd, pt;
            JuliandaystoDYDT(YYMMDDtoJuliandays(y, mo, d, flag), 0, 0, y, mo, d, gh, gmi, gs, pd, pt);
        }
        for (int32_t i = 0; i <= Maxuruubyoudata; ++i) {
            const auto& row = UruubyouTDT[i];
            if (y == row[1] && mo == row[2] && d == row[3] && h == row[4] && mi == row[5] &&
                s == row[6])
                return row[0];
        }
    }
    const double j = YYMMDDHHMSSCtoJuliandays(year, month, day, hour, minute, second, zone, flag);
    const int64_t utSecond = RoundHalfEven(j * SecondsPerDay);
    return EphemerisOfSecond(utSecond);
}

int64_t DYDTtoEphmerisTime(double packedDate, double packedTime, double zone, int32_t flag) noexcept
{
    const double absDate = std::fabs(packedDate);
    const double absYear = std::floor(absDate / 10000);
    const double year = packedDate < 0 ? -absYear : absYear;
    const double month = std::floor((absDate - absYear * 10000) / 100);
    const double day = absDate - absYear * 10000 - month * 100;
    const double hour = std::floor(packedTime / 10000);
    const double rest = packedTime - hour * 10000;
    const double minute = std::floor(rest / 100);
    const double second = rest - minute * 100;
    return YYMMDDHHMSSCtoEphmerisTime(year, month, day, hour, minute, second, zone, flag);
}

void EphmerisTimeToYYMMDDHHMSSCDYDT(int64_t ephemerisTime, double zone, int32_t flag,
                                    double& year, double& month, double& day, double& hour,
                                    double& minute, double& second, double& packedDate,
                                    double& packedTime) noexcept
{
    const int64_t e = std::clamp<int64_t>(ephemerisTime, -static_cast<int64_t>(MaxSeconds),
                                          static_cast<int64_t>(MaxSeconds));
    double y, mo, d, h, mi, s;
    const int32_t row = LeapRowOf(e);
    if (row >= 0) {
        const auto& r = UruubyouTDT[row];
        double dayNumber = YYMMDDtoJuliandays(static_cast<double>(r[1]), static_cast<double>(r[2]),
                                              static_cast<double>(r[3]), 0);
        double pd, pt;
        JuliandaystoDYDT(dayNumber, 0, flag, y, mo, d, h, mi, s, pd, pt);
        h = static_cast<double>(r[4]);
        mi = static_cast<double>(r[5]);
        s = static_cast<double>(r[6]);
    } else {
        const int64_t c = UtSecondOfEphemeris(e);
        int64_t dayNumber = c / SecondsPerDay;
        int64_t ofDay = c % SecondsPerDay;
        if (ofDay < 0) {
            ofDay += SecondsPerDay;
            dayNumber -= 1;
        }
        const TDate date = DateOfDayNumber(dayNumber, flag);
        y = static_cast<double>(date.Year);
        mo = static_cast<double>(date.Month);
        d = static_cast<double>(date.Day);
        h = static_cast<double>(ofDay / 3600);
        mi = static_cast<double>(ofDay % 3600 / 60);
        s = static_cast<double>(ofDay % 60);
    }
    ChangeChihouji(zone, flag, y, mo, d, h, mi, s);
    year = y;
    month = mo;
    day = d;
    hour = h;
    minute = mi;
    second = s;
    packedDate = PackDate(y, mo, d);
    packedTime = h * 10000 + mi * 100 + s;
}

int64_t ETplusYYMMDDHHMSSC(int64_t ephemerisTime, double years, double months, double days,
                           double hours, double minutes, double seconds, double zone,
                           int32_t flag) noexcept
{
    double y, mo, d, h, mi, s, pd, pt;
    EphmerisTimeToYYMMDDHHMSSCDYDT(ephemerisTime, zone, flag, y, mo, d, h, mi, s, pd, pt);
    AddToCivilFields(years, months, days, hours, minutes, seconds, flag, y, mo, d, h, mi, s);
    return YYMMDDHHMSSCtoEphmerisTime(y, mo, d, h, mi, s, zone, flag);
}

void Readuruubyoudata()
{
    Readuruubyoudata(vmqxBaseSettei.SYSTEMDAT);
}

void Readuruubyoudata(const std::string& systemDataFolder)
{
    // (a device or a pipe in its place, or a file larger than any text file, is not read)
    std::string bytes;
    if (!rtl::ReadFileBytes(systemDataFolder + "uruubyou.dat", bytes)) return;
    for (const std::string_view line : TextLines(bytes)) {
        if (Maxuruubyoudata >= 100) break;
        std::string_view text(line);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        int64_t n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error != std::errc() || end != text.data() + text.size()) continue;
        // Up to the last built-in leap second; beyond year 5,000,000 the calendar has no days.
        if (n <= 201701 || n > 500000000) continue;

        const int64_t yearPart = n / 100;
        const int64_t monthPart = n - 100 * yearPart;
        const TLeapSecond leap = monthPart == 1 ? TLeapSecond{yearPart - 1, 12, 31, 0}
                                                : TLeapSecond{yearPart, 6, 30, 0};
        const auto& previous = UruubyouTDT[Maxuruubyoudata];
        // A leap second not after the last row (a repeated or unordered line) would give two rows
        // for one day, or rows out of order, and the conversions find neither again.
        if (leap.Year * 100 + leap.Month <= previous[1] * 100 + previous[2]) continue;
        const double dayNumber = YYMMDDtoJuliandays(static_cast<double>(leap.Year),
                                                    static_cast<double>(leap.Month),
                                                    static_cast<double>(leap.Day), 0);
        ++Maxuruubyoudata;
        uruubyoudata[Maxuruubyoudata] = static_cast<double>(n);
        UruubyouTDT[Maxuruubyoudata] = {
            (static_cast<int64_t>(dayNumber) + 1) * SecondsPerDay + previous[7],
            leap.Year, leap.Month, leap.Day, 23, 59, 60, previous[7] + 1};
    }
}

}  // namespace TEV64vmqxcommA1
