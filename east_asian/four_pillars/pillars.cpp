#include "east_asian/four_pillars/pillars.h"

#include <cmath>

#include "core/missing_file_texts.h"
#include "east_asian/sexagenary.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/errors.h"

namespace TEV64sichu1 {

using namespace EastAsian;

using namespace TEV64vmqxcommA1;

UvmqxBaseSettei SichuSettei;
NatalDataRecord SichuPerson;

namespace {
constexpr double SecondsPerDay = 86400.0;
// Seconds per degree of mean solar motion: 365.2422 days / 360.
constexpr double SecondsPerDegree = 87658.2;
constexpr int64_t TropicalYearSeconds = 31556926;

/// A computed real cut to a whole number; 0 for one that no integer holds (a NaN or a day count
/// from a longitude far off the Earth), so that the chart stays defined whatever it is given.
int64_t Whole(double x) noexcept
{
    int64_t v = 0;
    return rtl::CheckedTrunc(x, v) ? v : 0;
}
}  // namespace

int32_t SunReadFailures = 0;
bool SunReadDamaged = false;

double SunLongitude(int64_t moment)
{
    int32_t status = 0;
    try {
        const PlanetPointData sun = PlanetPointDataRead2(moment, SichuPerson.Dlon, SichuPerson.Dlat,
                                                         SichuSettei.EPHEMERIS, SichuSettei.BUNTEN, 0, 0, 0, 0, status);
        if (status != 0) ++SunReadFailures;
        return sun.LP;
    } catch (const rtl::EInOutError& e) {
        ++SunReadFailures;  // counted like a moment outside the file: the chart is not drawn
        SunReadDamaged = SunReadDamaged || IsEphemerisDamage(e);
        return 0;
    }
}

int64_t SunIngress(int64_t moment, double targetDeg)
{
    int64_t t = moment;
    const double d0 = DC180(SunLongitude(t) - targetDeg);
    // Standing on the target already: 360 asks for the next crossing, 0 for the previous one.
    if (std::fabs(d0) < 0.005 && targetDeg == 360.0) t += TropicalYearSeconds;
    if (std::fabs(d0) < 0.005 && targetDeg == 0.0) t -= TropicalYearSeconds;
    double step = 0;
    for (int round = 0; round < 11; ++round) {
        const double d = DC180(SunLongitude(t) - targetDeg);
        step = d * SecondsPerDegree;
        t -= Whole(std::nearbyint(step));  // halves to even
        if (std::fabs(d) < 1e-9) break;
    }
    return step < 0 ? t + 1 : t;
}

int64_t LastIngress(int64_t moment, double targetDeg)
{
    // Step back over the arc at the mean motion, then search from there. The true motion differs
    // from the mean by the equation of centre (under 2°), so the start lies within a few days of
    // the crossing sought and a year from any other.
    const double arc = DC360(SunLongitude(moment) - targetDeg);
    const int64_t start = moment - Whole(std::round(arc * SecondsPerDegree));
    return SunIngress(start, targetDeg);
}

int32_t SichuSpan(int64_t& first, int64_t& end)
{
    int64_t fileFirst = 0, fileEnd = 0;
    try {
        if (EphemerisSpan(SichuSettei.EPHEMERIS, fileFirst, fileEnd) != 0 || fileEnd <= fileFirst) return 1;
    } catch (const rtl::EInOutError&) {
        return 1;
    }
    // The first crossing of 285 degrees after the file's first day: step forward over the arc at
    // the mean motion, then search from there (as LastIngress does backwards).
    const double arc = DC360(285 - SunLongitude(fileFirst));
    const int64_t crossing = SunIngress(fileFirst + Whole(std::round(arc * SecondsPerDegree)), 285);
    first = crossing < fileFirst ? crossing + TropicalYearSeconds : crossing;
    end = fileEnd;
    return 0;
}

std::array<std::string, 2> SichuRangeLines()
{
    const std::string& path = SichuSettei.EPHEMERIS;
    // The cause of the chart refused last: a damaged block it met, not one met by an earlier chart.
    if (SunReadDamaged || EphemerisFileState(path) == TEphemerisFileState::Damaged)
        return {EphemerisDamagedText(path), EphemerisDamagedAdvice};
    if (std::array<std::string, 2> lines = EphemerisCannotOpenLines(path); !lines[0].empty()) return lines;
    int64_t first = 0, end = 0;
    double firstDate = 0, lastDate = 0;
    // (the span's own reads leave the refused chart's findings as they were)
    const int32_t failures = SunReadFailures;
    const int32_t span = SichuSpan(first, end);
    SunReadFailures = failures;
    SunReadDamaged = false;
    if (span != 0 || !WholeLocalDays(first, end, SichuSettei.ddu, firstDate, lastDate))
        return {"天文暦の範囲外です", ""};
    return {"天文暦の範囲外です", LocalDayRangeText(firstDate, lastDate)};
}

namespace {

// Local civil year of a moment at the zone of the settings.
int64_t CivilYear(int64_t moment)
{
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, pd = 0, pt = 0;
    EphmerisTimeToYYMMDDHHMSSCDYDT(moment, SichuSettei.ddu, 0, y, mo, d, h, mi, s, pd, pt);
    return Whole(std::floor(y));
}

}  // namespace

TPillars SichuPillars(int64_t moment, double lonDeg, int32_t mode)
{
    TPillars r;
    const double lambda = SunLongitude(moment);

    // Year: from 立春 (315°) to the next. The year is the civil year in which the last 立春 fell,
    // so nothing turns on 1 January or on the Sun's position at New Year.
    int64_t n = ModFloor(CivilYear(LastIngress(moment, 315)) + 116, 180);
    r.P[0] = {static_cast<int32_t>(n), Mod10(n), Mod12(n), NineDown(n - 1)};

    // Month: one every 30° from 小寒 (285°, the 丑 month) to the 子 month that ends at the next
    // 小寒; the months are counted from the civil year of the last 小寒, so the days from
    // 1 January to 小寒 stay in the 子 month of the year before (2000-01-03 is 丙子), as in the
    // almanacs.
    const int64_t m = Whole(DC360(lambda - 285) / 30);
    n = ModFloor((CivilYear(LastIngress(moment, 285)) + 116) * 12 + m + 1, 180);
    r.P[1] = {static_cast<int32_t>(n), Mod10(n), Mod12(n), NineDown(n - 1)};

    // Day: day number 0 (1858-11-17) is 甲寅 (50), so that 2000-01-01 (51544) is 戊午. The day
    // begins at 23:00 local mean time, on the ephemeris day count.
    const double etd = static_cast<double>(moment) / SecondsPerDay;
    const double u = lonDeg / 360.0 + 0.041666666667;
    const int64_t day = Whole(std::floor(etd + u));
    const int64_t dayNumber = ModFloor(day + 50, 60);
    r.P[2] = {static_cast<int32_t>(dayNumber), Mod10(dayNumber), Mod12(dayNumber), 0};

    // Day star: counted in whole days from the 甲子 day nearest the last solstice, up after the
    // winter solstice and down after the summer one. The direction and the solstice are those of
    // the day's first second, so that a day keeps one star and one direction from 23:00 to 23:00
    // even on the day of a solstice.
    const int64_t dayStart = Whole(std::ceil((static_cast<double>(day) - u) * SecondsPerDay));
    const double lambdaAtDayStart = SunLongitude(dayStart);
    r.Descending = (lambdaAtDayStart > 90 && lambdaAtDayStart < 270) ? 1 : 0;
    if (mode == 0) {
        const int64_t solstice = SunIngress(dayStart, r.Descending == 1 ? 90.0 : 270.0);
        const int64_t solsticeDay = Whole(std::floor(static_cast<double>(solstice) / SecondsPerDay + u));
        const int64_t k = ModFloor(solsticeDay + 50, 60);
        // Back k days to its 甲子, or forward 60 - k days to the next one when that is nearer.
        const int64_t kasshiDay = solsticeDay - k + (k >= 30 ? 60 : 0);
        const int64_t f = day - kasshiDay;
        r.P[2].Star = r.Descending == 1 ? NineDown(f) : NineUp(f);
    }

    // Hour: twelve double hours from 子 at 23:00 local mean time.
    const double t = etd + u;
    const int64_t hour = Whole(std::floor((t - std::floor(t)) * 12));
    n = ModFloor(dayNumber * 12 + hour, 180);
    r.P[3] = {static_cast<int32_t>(n), Mod10(n), Mod12(n), r.Descending == 1 ? NineDown(n) : NineUp(n)};
    return r;
}

int32_t ZoukanIndex(double x, int32_t branch) noexcept
{
    // Hidden stems of each branch with the day (of a 31-day month) on which each gives way.
    struct TStep { int32_t Stem; double Below; };
    struct TRow { int32_t Count; TStep Steps[4]; };
    static constexpr TRow Rows[12] = {
        {2, {{8, 10.35}, {9, 0}}},                       // 子 壬 癸
        {3, {{9, 9.3}, {7, 12.4}, {5, 0}}},              // 丑 癸 辛 己
        {3, {{4, 7.23}, {2, 14.46}, {0, 0}}},            // 寅 戊 丙 甲
        {2, {{0, 10.35}, {1, 0}}},                       // 卯 甲 乙
        {3, {{1, 9.3}, {9, 12.4}, {4, 0}}},              // 辰 乙 癸 戊
        {3, {{4, 5.17}, {6, 14.47}, {2, 0}}},            // 巳 戊 庚 丙
        {3, {{2, 10.35}, {5, 19.65}, {3, 0}}},           // 午 丙 己 丁
        {3, {{3, 9.3}, {1, 12.4}, {5, 0}}},              // 未 丁 乙 己
        {4, {{5, 7.2}, {4, 10.3}, {8, 13.4}, {6, 0}}},   // 申 己 戊 壬 庚
        {2, {{6, 10.35}, {7, 0}}},                       // 酉 庚 辛
        {3, {{7, 9.3}, {3, 12.4}, {4, 0}}},              // 戌 辛 丁 戊
        {3, {{4, 7.23}, {0, 12.4}, {8, 0}}},             // 亥 戊 甲 壬
    };
    if (branch < 0 || branch > 11) return 0;
    const TRow& row = Rows[branch];
    for (int32_t i = 0; i + 1 < row.Count; ++i)
        if (x < row.Steps[i].Below) return row.Steps[i].Stem;
    return row.Steps[row.Count - 1].Stem;
}

int32_t TenGod(int32_t s, int32_t d) noexcept
{
    static constexpr int32_t OddDay[10] = {0, 3, 2, 5, 4, 7, 6, 9, 8, 1};
    const int32_t g = Mod10(s - d);
    return (d % 2 == 0) ? g : OddDay[g];
}

int32_t TwelveStage(int32_t b, int32_t d) noexcept
{
    // Offset that puts 長生 of each day stem at stage 0; yang stems run forward through the
    // branches, yin stems backward.
    static constexpr int32_t Origin[10] = {1, 6, 10, 9, 10, 9, 7, 0, 4, 3};
    const int32_t o = Origin[Mod10(d)];
    return (d % 2 == 0) ? Mod12(o + b) : Mod12(o - b);
}

int32_t PalaceOf(int32_t yearStar, int32_t centre) noexcept { return NineUp(yearStar - centre + 4); }

}  // namespace TEV64sichu1
