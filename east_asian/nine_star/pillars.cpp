#include "east_asian/nine_star/pillars.h"

#include <algorithm>
#include <cmath>

#include "east_asian/sexagenary.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"

namespace TEV64sangen1 {

using EastAsian::Mod10;
using EastAsian::Mod12;
using EastAsian::ModFloor;
using EastAsian::NineDown;
using EastAsian::NineUp;
namespace A1 = TEV64vmqxcommA1;

A1::UvmqxBaseSettei vmqxBaseSettei;
TSangenPillars Sangen;
double SangenLongitude = 135;
int32_t SangenMode = DayStarImmediate;
int32_t SangenYearRule = 0;

namespace {

// Days the Sun takes for one degree of longitude on the average (365.2422 / 360).
constexpr double DaysPerDegree = 1.0145625;

// Shift of the day count: local mean time of the longitude, one hour ahead, so that the day and
// the hour 子 begin at 23:00.
double DayShift(double lonDeg) noexcept { return lonDeg / 360.0 + 0.041666666667; }

// A computed real cut to a whole number; 0 for one that no integer holds (a NaN or a day count
// from a longitude far off the Earth), so that the reading stays defined whatever it is given.
int64_t Whole(double x) noexcept
{
    int64_t v = 0;
    return rtl::CheckedTrunc(x, v) ? v : 0;
}

int64_t Floor64(double x) noexcept { return Whole(std::floor(x)); }

// Local civil fields of a UT day number at the zone of the base settings.
struct TCivil {
    double Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Date = 0, Time = 0;
};
TCivil CivilOf(double dayNumber)
{
    TCivil c;
    A1::JuliandaystoDYDT(dayNumber, vmqxBaseSettei.ddu, 0, c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second,
                         c.Date, c.Time);
    return c;
}

// The ephemeris time of a civil date of year y at the clock time of c (the solstice searches start
// from fixed calendar days at the reading's own clock time).
int64_t MomentOfCivil(double year, double month, double day, const TCivil& c)
{
    return A1::YYMMDDHHMSSCtoEphmerisTime(year, month, day, c.Hour, c.Minute, c.Second, vmqxBaseSettei.ddu, 0);
}

TSolsticeBase SolsticeBase(double solsticeDay, double u, int32_t mode)
{
    // k: sexagenary number of the solstice's day; the base starts as the 甲子 at or before it
    // (floor, not trunc: day numbers before 1858 are negative).
    const int64_t k = ModFloor(Floor64(solsticeDay + u) + 50, 60);
    TSolsticeBase b;
    b.Base = std::floor(solsticeDay + u) - static_cast<double>(k);
    switch (mode) {
    case DayStarNearLeap:
        if (k >= 31) {
            b.Base += 60;
        } else if (k >= 28) {
            // The solstice falls on 壬辰..甲午 days (28..30 days after 甲子): neither 甲子 is near,
            // so the count restarts at the 甲午 between them and a leap of 30 days is taken off.
            b.Base += 30;
            b.Leap = 30;
        }
        break;
    case DayStarNearNoLeap:
        if (k >= 30) b.Base += 60;
        break;
    case DayStarAfterOnly:
        b.Base += 60;
        break;
    default:
        break;
    }
    return b;
}

}  // namespace

TSolsticeBase DayStarBase(double solsticeDay, double lonDeg, int32_t mode)
{
    return SolsticeBase(solsticeDay, DayShift(lonDeg), mode);
}

int64_t MomentOfDay(double dayNumber) noexcept
{
    // Rounded half to even, as rtl::Round. A day number beyond the two billion days on which the
    // time scale is defined (or NaN) gives moment 0 rather than a sum past the integer range.
    int64_t seconds = 0;
    if (!(std::fabs(dayNumber) <= 2.0e9) || !rtl::CheckedTrunc(std::nearbyint(dayNumber * 86400.0), seconds))
        return 0;
    return seconds + A1::JulianDaysToAtomicdaysDeltaTime(dayNumber);
}

int32_t SunReadFailures = 0;
bool SunReadDamaged = false;

double SunLongitude(int64_t moment, double lonDeg, double latDeg)
{
    int32_t status = 0;
    try {
        const double lon = A1::PlanetPointDataRead2(moment, lonDeg, latDeg, vmqxBaseSettei.EPHEMERIS,
                                                    vmqxBaseSettei.BUNTEN, 0, 0, 0, 0, status)
                               .LP;
        if (status != 0) ++SunReadFailures;
        return lon;
    } catch (const rtl::EInOutError& e) {
        ++SunReadFailures;  // as a moment outside the file: no board is drawn from it
        SunReadDamaged = SunReadDamaged || A1::IsEphemerisDamage(e);
        return 0;
    }
}

double SunIngress(int64_t startMoment, double targetDeg, double lonDeg, double latDeg)
{
    double d = static_cast<double>(startMoment - A1::EphmerisTimeToEphmerisTimeDeltaTime(startMoment)) / 86400.0;
    int64_t moment = startMoment;
    for (int32_t round = 0; round < 11; ++round) {
        const double off = A1::DC180(SunLongitude(moment, lonDeg, latDeg) - targetDeg);
        d -= off * DaysPerDegree;
        moment = MomentOfDay(d);
        if (std::fabs(off) < 1e-9) break;
    }
    return d;
}

TSangenPillars SichuPillars(double dayNumber, double lonDeg, int32_t mode, int32_t yearRule)
{
    const double a = dayNumber;
    const double u = DayShift(lonDeg);
    const int64_t moment = MomentOfDay(a);
    SunReadFailures = 0;
    SunReadDamaged = false;
    const double lambda = SunLongitude(moment, lonDeg, 0);
    const TCivil civil = CivilOf(a);
    const double year = civil.Year;
    // The Sun on 1 January at the reading's own clock time: between that and 315° (立春) the
    // moment still belongs to the year before.
    const double lambda1 = SunLongitude(MomentOfDay(A1::YYMMDDHHMSSCtoJuliandays(
                                            year, 1, 1, civil.Hour, civil.Minute, civil.Second, vmqxBaseSettei.ddu, 0)),
                                        lonDeg, 0);

    TSangenPillars p;
    // Year: 1984 + 116 = 2100 ≡ 120 (甲子 of the lower era, star 7) in the 180-cycle.
    int64_t n = Whole(year + 116);
    if (lambda < 315 && lambda >= lambda1) --n;
    n = ModFloor(n, 180);
    p.Number[0] = static_cast<int32_t>(n);
    p.Star[0] = yearRule == 1 ? NineDown(n + 6) : NineDown(n - 1);

    // Month: 0 from 小寒 (285°). Between 1 January and 小寒 the count of the year just begun would
    // give the coming December's 子 month; the month is still the 子 month of the year before.
    const int32_t m = static_cast<int32_t>(Whole(A1::DC360(lambda - 285) / 30));
    double monthCount = (year + 116) * 12 + m + 1;
    if (m == 11 && civil.Month == 1) monthCount -= 12;
    n = ModFloor(Whole(monthCount), 180);
    p.Number[1] = static_cast<int32_t>(n);
    p.Star[1] = NineDown(n - 1);

    // Day: day number 51544 (2000-01-01) is 戊午, sexagenary 54.
    const int64_t dayCount = Floor64(a + u);
    p.Number[2] = static_cast<int32_t>(ModFloor(dayCount + 50, 60));

    // Day star.
    if (mode < DayStarNearLeap || mode > DayStarAfterOnly) {
        p.Descending = (lambda > 90 && lambda < 270) ? 1 : 0;
        // The coming solstice: its 甲子 day starts the next half-year; the stars run back from it.
        const double s = SunIngress(moment, p.Descending == 1 ? 270 : 90, lonDeg, 0);
        const int64_t k = ModFloor(Floor64(s + u) + 50, 60);
        double e = std::floor(s + u) - static_cast<double>(k);
        if (k >= 30) e += 60;
        const int64_t h = Floor64(a + u - e);
        p.Star[2] = p.Descending == 1 ? NineDown(h) : NineUp(h);
    } else {
        std::array<TSolsticeBase, 4> b{};
        const double targets[4] = {90, 270, 90, 270};
        const double years[4] = {year - 1, year - 1, year, year};
        const double months[4] = {6, 12, 6, 12};
        for (size_t i = 0; i < 4; ++i) {
            const double s = SunIngress(MomentOfCivil(years[i], months[i], 21, civil), targets[i], lonDeg, 0);
            b[i] = SolsticeBase(s, u, mode);
        }
        // The bases are whole local days (beginning at 23:00), so the moment is compared as the
        // local day it falls on: a UT day number would turn the star at 09:00 in Japan. Each
        // half-year runs from its base day up to the day before the next base.
        const double day = std::floor(a + u);
        auto count = [&](const TSolsticeBase& base) { return Whole(day - base.Base) - base.Leap; };
        if (day < b[1].Base) {
            p.Descending = 1;
            p.Star[2] = NineDown(count(b[0]));
        } else if (day < b[2].Base) {
            p.Descending = 0;
            p.Star[2] = NineUp(count(b[1]));
        } else if (day < b[3].Base) {
            p.Descending = 1;
            p.Star[2] = NineDown(count(b[2]));
        } else {
            p.Descending = 0;
            p.Star[2] = NineUp(count(b[3]));
        }
    }

    // Hour: twelve double hours from 23:00 local mean time; 甲子 and 甲午 days begin with 甲子.
    const double t = a + u;
    const int64_t hour = Floor64((t - std::floor(t)) * 12);
    n = ModFloor(static_cast<int64_t>(p.Number[2]) * 12 + hour, 180);
    p.Number[3] = static_cast<int32_t>(n);
    p.Star[3] = p.Descending == 1 ? NineDown(n) : NineUp(n);

    for (size_t i = 0; i < 4; ++i) {
        p.Stem[i] = Mod10(p.Number[i]);
        p.Branch[i] = Mod12(p.Number[i]);
    }
    p.InEphemeris = SunReadFailures == 0;
    return p;
}

void SangenKeisan(double dayNumber)
{
    Sangen = SichuPillars(dayNumber, SangenLongitude, SangenMode, SangenYearRule);
}

namespace {

// Whether every moment of the local day n (days since 1858-11-17 at the zone ddu) gives a board:
// its first and its last second, the moments at which the file's two ends are felt.
bool WholeDayGivesBoard(int64_t n, int32_t mode)
{
    const double start = static_cast<double>(n) - vmqxBaseSettei.ddu;
    return SichuPillars(start, SangenLongitude, mode, 0).InEphemeris &&
           SichuPillars(start + 1 - 1.0 / 86400, SangenLongitude, mode, 0).InEphemeris;
}

}  // namespace

bool SangenSpan(int32_t mode, double& firstDate, double& lastDate)
{
    int64_t first = 0, end = 0;
    try {
        if (A1::EphemerisSpan(vmqxBaseSettei.EPHEMERIS, first, end) != 0 || end <= first) return false;
    } catch (const rtl::EInOutError&) {
        return false;
    }
    // Local days around the file's ends (Delta T and the zone move them by well under a day).
    const auto localDay = [](int64_t et) { return Floor64(static_cast<double>(et) / 86400.0 + vmqxBaseSettei.ddu); };
    const int64_t before = localDay(first) - 1, after = localDay(end) + 1;
    // Near each end the days that give a board are one unbroken run: the needs reach back to the
    // year before at most and forward to the coming solstice, so two years from an end decide it.
    constexpr int64_t Reach = 800;
    int64_t lo = before, hi = std::min(before + Reach, after);
    if (!WholeDayGivesBoard(hi, mode)) return false;
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        (WholeDayGivesBoard(mid, mode) ? hi : lo) = mid;
    }
    const int64_t firstDay = hi;
    lo = std::max(firstDay, after - Reach);
    hi = after;
    if (!WholeDayGivesBoard(lo, mode)) return false;
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        (WholeDayGivesBoard(mid, mode) ? lo : hi) = mid;
    }
    const auto packed = [](int64_t n) {
        double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
        A1::JuliandaystoDYDT(static_cast<double>(n) + 0.5 - vmqxBaseSettei.ddu, vmqxBaseSettei.ddu, 0, y, mo, d, h, mi,
                             s, date, time);
        return date;
    };
    firstDate = packed(firstDay);
    lastDate = packed(lo);
    return true;
}

std::array<std::string, 2> SangenRangeLines(int32_t mode)
{
    const std::string& path = vmqxBaseSettei.EPHEMERIS;
    // The cause of the pillars refused last: a damaged block they met, not one met before them.
    if (SunReadDamaged) return {A1::EphemerisDamagedText(path), A1::EphemerisDamagedAdvice};
    switch (A1::EphemerisFileState(path)) {
    case A1::TEphemerisFileState::Damaged: return {A1::EphemerisDamagedText(path), A1::EphemerisDamagedAdvice};
    case A1::TEphemerisFileState::Missing:
        if (rtl::Trim(path).empty()) return {"天文暦ファイルが設定されていません", "基本設定で天文暦ファイル名を指定してください"};
        return {"天文暦ファイル " + path + " が見つかりません", "基本設定の天文暦ファイル名を確かめてください"};
    case A1::TEphemerisFileState::Unreadable:
        return {"天文暦ファイル " + path + " を読めません", "ファイルの読み取り権限を確かめてください"};
    case A1::TEphemerisFileState::Whole: break;
    }
    double firstDate = 0, lastDate = 0;
    // (the span's own computations leave the refused pillars' findings as they were)
    const int32_t failures = SunReadFailures;
    const bool span = SangenSpan(mode, firstDate, lastDate);
    SunReadFailures = failures;
    SunReadDamaged = false;
    if (!span) return {"天文暦の範囲外です", ""};
    return {"天文暦の範囲外です", A1::LocalDayRangeText(firstDate, lastDate)};
}

int32_t NatalStarOf(double packedDate, double packedTime, double lonDeg, int32_t mode, int32_t yearRule)
{
    const double a = A1::DYDTtoJuliandays(packedDate, packedTime, vmqxBaseSettei.ddu, 0);
    const TSangenPillars p = SichuPillars(a, lonDeg, mode, yearRule);
    return p.InEphemeris ? p.Star[0] : 0;
}

}  // namespace TEV64sangen1
