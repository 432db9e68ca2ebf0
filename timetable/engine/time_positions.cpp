/*
 * Builds the charts the time aspect search reads: natal charts from the birth data, progressed
 * charts by method numbers 0 to 9, and for a group the circular mean of its members' charts. Every
 * computation writes the shared working chart Chart through TimeAspPositions and TimeAspAngles.
 * NatalOf and ProgressMember save Chart before they start and restore it after, so their results
 * come back only through their out parameters. TimeAspNatalSet and the two progress entries leave
 * their result in Chart. Natal charts are cached per member under a key of every setting and birth
 * field they depend on; a failed ephemeris read zeroes the chart, stores the message for
 * OutsideText and calls OnReadFailure.
 */
#include "timetable/engine/time_positions.h"

#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "core/timescale.h"

namespace TEV64timeasp {

using namespace TEV64vmqxcommA1;

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = 180.0 / Pi;  // degrees per radian
constexpr double Turn = 2.0 * Pi;
// 365.2422 days of 86400 seconds. Dividing an age in seconds by this gives years, so the E /
// 365.2422 used below is one day of ephemeris time per year of age.
constexpr double SecondsPerYear = 31556926.08;

// Truncates toward zero, so a negative x gives a fraction in (-1, 0]; callers add 1 when they need
// [0, 1).
double Frac(double x) noexcept { return x - std::trunc(x); }

// Each progressed chart keeps the natal values where the method does not move a point.
void Zero(TCurrentChart& c) noexcept { c = TCurrentChart{}; }
}  // namespace

const std::array<const char*, 10> ProgressMethodNames = {
    "1日1年伝統法", "1日1年ＶＭ法", "ﾀﾞｲﾚｸｼｮﾝ黄経", "ﾀﾞｲﾚｸｼｮﾝ赤経", "ﾀﾞｲﾚｸｼｮﾝＨＺ",
    "１度１年黄経", "１度１年赤経", "１度１年ＨＺ", "１月１年黄経", "ＣＰＳ"};

int64_t BirthMoment(const NatalDataRecord& r, double zone, int32_t calendar) noexcept
{
    // A negative year is stored as a negated packed date; split the magnitude.
    const double v = std::fabs(r.Dymd);
    // Dymd packs yyyymmdd and Dhms packs hhmmss: 19850312 splits into year 1985, month 3, day 12,
    // and -5000315 into year -500, month 3, day 15. Any fraction stays in the day or the second.
    double year = std::trunc(v / 10000);
    const double month = std::trunc((v - year * 10000) / 100);
    const double day = v - year * 10000 - month * 100;
    if (r.Dymd < 0) year = -year;
    const double hour = std::trunc(r.Dhms / 10000);
    const double minute = std::trunc((r.Dhms - hour * 10000) / 100);
    const double second = r.Dhms - hour * 10000 - minute * 100;
    return YYMMDDHHMSSCtoEphmerisTime(year, month, day, hour, minute, second, zone, calendar);
}

double SiderealAngle(double d, double lon) noexcept
{
    // 1.002737909 sidereal days pass per solar day; the longitude shifts the result by its
    // fraction of 360 degrees, and the fraction of a turn is returned in radians.
    double f = Frac((d - 40000) * 1.002737909 + lon / 360 + 0.671262);
    if (f < 0) f += 1;  // a moment before day 40000
    return f * Turn;
}

double CircularMean(const double* angles, int32_t count) noexcept
{
    // The mean direction comes from the summed unit vectors, so 350 and 10 degrees average to 0,
    // not 180; the result lies in -180..180.
    double s = 0, c = 0;
    for (int32_t m = 0; m < count; ++m) {
        s += std::sin(angles[m] / Rad);
        c += std::cos(angles[m] / Rad);
    }
    return std::atan2(s, c) * Rad;
}

int32_t TTimeAspCharts::MemberCount() const noexcept
{
    // Persons beyond MaxGroupMembers are ignored by every group computation and by the cache key.
    return static_cast<int32_t>(std::min<size_t>(Persons.size(), MaxGroupMembers));
}

void TTimeAspCharts::NoteFailure(int64_t t)
{
    // Kept for TEphemerisChartSource::OutsideText; each later failure overwrites it.
    OutsideText = EphemerisFailureMessage(Settings.Ephemeris, t, Settings.Zone);
}

bool TTimeAspCharts::TimeAspPositions(int64_t t, double lon, double lat)
{
    PlanetPoints points{};
    // Starts as a failure, so only a read that returns 0 counts as success.
    int32_t r = 1;
    try {
        r = PlanetPointPositionsRead(t, lon, lat, Settings.Ephemeris, Settings.Equinox, Settings.NodeMode,
                                     Settings.Parallax, Settings.EquinoxMoment, points);
    } catch (const std::exception&) {
        r = 2;  // an unreadable file counts as a failed read, like a missing one
    }
    if (r != 0) {
        // A failed read leaves a zeroed Chart, not a partial one, and reports 0 to OnReadFailure;
        // ReadingPlanetPoint2 reports 112 instead.
        Zero(Chart);
        NoteFailure(t);
        if (OnReadFailure) OnReadFailure(0);
        return false;
    }
    // Every point is overwritten, including 10..14, which TimeAspAngles may replace afterwards.
    for (int32_t p = 0; p < ChartPointCount; ++p) {
        Chart.Lon[p] = points[p].LP;
        Chart.Dec[p] = points[p].DC;
        Chart.Motion[p] = points[p].DR;
    }
    return true;
}

PlanetPointData TTimeAspCharts::ReadingPlanetPoint2(int64_t t, double lon, double lat, int32_t index, bool* ok)
{
    int32_t status = 1;
    PlanetPointData d{};
    try {
        d = PlanetPointDataRead2(t, lon, lat, Settings.Ephemeris, Settings.Equinox, Settings.NodeMode,
                                 Settings.Parallax, Settings.EquinoxMoment, index, status);
    } catch (const std::exception&) {
        status = 2;
    }
    // On failure the point comes back with zero longitude, declination and motion; ok tells the
    // caller not to use it.
    if (status != 0) {
        d.LP = 0;
        d.DC = 0;
        d.DR = 0;
        NoteFailure(t);
        if (OnReadFailure) OnReadFailure(112);
    }
    if (ok) *ok = status == 0;
    return d;
}

void TTimeAspCharts::TimeAspAngles(int64_t t, double lon, double lat)
{
    // d counts days with delta T removed. It feeds both the sidereal angle and the obliquity,
    // which falls by 0.01301 degrees per 36525 days from 23.43928 at day 51545.5.
    const double d = static_cast<double>(t - EphmerisTimeToEphmerisTimeDeltaTime(t)) / 86400.0;
    const double th = SiderealAngle(d, lon);
    const double eps = (23.43928 - (d - 51545.5) * 0.01301 / 36525) / Rad;
    const double phi = lat / Rad;
    const double se = std::sin(eps), ce = std::cos(eps), sp = std::sin(phi), cp = std::cos(phi);
    const double st = std::sin(th), ct = std::cos(th);
    auto& L = Chart.Lon;
    // Points 10..13 come from the sidereal angle, the obliquity and the latitude. Point 14 is
    // point 10 plus the difference of points 1 and 0, so this must follow a read that set those
    // two.
    L[10] = DC360(std::atan2(cp * ct, -sp * se - cp * st * ce) * Rad);
    L[11] = DC360(std::atan2(st, ct * ce) * Rad);
    L[12] = DC360(std::atan2(-sp * ct, -cp * se + sp * st * ce) * Rad);
    L[13] = DC360(std::atan2(ct, -st * ce) * Rad);
    L[14] = DC360(L[10] + L[1] - L[0]);
    for (int32_t p = 10; p <= 14; ++p) {
        const double l = L[p] / Rad;
        const double a = std::atan2(std::sin(l) * ce, std::cos(l));
        // tan(dec) = sin(ra) tan(eps) for a point of the ecliptic: the same value as the chart
        // formula sin(lon) sin(eps) / cos(lon) * cos(ra), without the division at 90 and 270.
        Chart.Dec[p] = std::atan(std::sin(a) * se / ce) * Rad;
        Chart.Motion[p] = 0;
    }
    // Point 13 keeps declination 0, whatever the formula above gave.
    Chart.Dec[13] = 0;
}

void TTimeAspCharts::CheckCache()
{
    // Recompute the natal charts whenever anything they depend on changed.
    std::string key = Settings.Ephemeris;
    char buf[160];
    // %.17g prints each double with enough digits to round-trip, so any change of zone or birth
    // data changes the key; only the first MemberCount persons enter it.
    std::snprintf(buf, sizeof buf, "|%d|%d|%d|%lld|%.17g|%d", Settings.Equinox, Settings.NodeMode,
                  Settings.Parallax, static_cast<long long>(Settings.EquinoxMoment), Settings.Zone, Settings.Calendar);
    key += buf;
    for (int32_t m = 0; m < MemberCount(); ++m) {
        const auto& r = Persons[m];
        std::snprintf(buf, sizeof buf, "|%.17g,%.17g,%.17g,%.17g", r.Dymd, r.Dhms, r.Dlon, r.Dlat);
        key += buf;
    }
    // A changed key drops every cached natal chart and resizes both caches to the current member
    // count, which NatalOf indexes.
    if (key != CacheKey_) {
        CacheKey_ = key;
        NatalCache_.assign(MemberCount(), TCurrentChart{});
        NatalCached_.assign(MemberCount(), false);
    }
}

bool TTimeAspCharts::NatalOf(int32_t member, TCurrentChart& natal)
{
    // member must be below MemberCount, the size CheckCache gives the caches.
    CheckCache();
    if (!NatalCached_[member]) {
        const auto& r = Persons[member];
        // Chart is the working buffer of TimeAspPositions; it is saved and restored so the
        // caller's chart survives.
        const TCurrentChart saved = Chart;
        const bool ok = TimeAspPositions(BirthMoment(r, Settings.Zone, Settings.Calendar), r.Dlon, r.Dlat);
        NatalCache_[member] = Chart;
        Chart = saved;
        // A failed chart is stored but not marked, so the next call reads it again.
        if (!ok) return false;
        NatalCached_[member] = true;
    }
    natal = NatalCache_[member];
    return true;
}

void TTimeAspCharts::MeanInto(const std::vector<TCurrentChart>& members)
{
    const int32_t n = static_cast<int32_t>(members.size());
    const int64_t X = Settings.EquinoxMoment;
    std::vector<double> lon(n), lat(n);
    for (int32_t p = 0; p < ChartPointCount; ++p) {
        for (int32_t m = 0; m < n; ++m) {
            double ra, bp;
            // Only the ecliptic latitude bp is kept from this conversion.
            LpDcToRaBp(members[m].Lon[p], members[m].Dec[p], X, ra, bp);
            lon[m] = members[m].Lon[p];
            lat[m] = bp;
        }
        const double meanLon = CircularMean(lon.data(), n);
        const double meanLat = CircularMean(lat.data(), n);
        double ra, dc;
        // The declination comes from the mean longitude and mean latitude, not from an average of
        // declinations.
        LPBPTORADC(meanLon, meanLat, X, ra, dc);
        Chart.Lon[p] = DC360(meanLon);
        // The declination 100 of the yearly-degree method's slow points marks "no declination":
        // a mean of such points keeps the mark, so they still never form parallels.
        Chart.Dec[p] = members[0].Dec[p] >= 100 ? members[0].Dec[p] : dc;
        // Motion is member 0's, not a mean.
        Chart.Motion[p] = members[0].Motion[p];
    }
}

bool TTimeAspCharts::TimeAspNatalSet()
{
    // Without persons nothing is set, and Chart is left as it was.
    if (Persons.empty()) return false;
    CheckCache();
    // Birth is always the first person's birth moment, also for a group.
    Birth = BirthMoment(Persons[0], Settings.Zone, Settings.Calendar);
    if (!IsGroup()) {
        TCurrentChart n;
        if (!NatalOf(0, n)) {
            Zero(Chart);
            return false;
        }
        Chart = n;
        return true;
    }
    std::vector<TCurrentChart> members(MemberCount());
    for (int32_t m = 0; m < MemberCount(); ++m)
        if (!NatalOf(m, members[m])) {
            Zero(Chart);
            return false;
        }
    MeanInto(members);
    return true;
}

bool TTimeAspCharts::ProgressMember(int32_t member, int64_t t, TCurrentChart& out)
{
    const NatalDataRecord& r = Persons[member];
    const int64_t B = BirthMoment(r, Settings.Zone, Settings.Calendar);
    const int64_t X = Settings.EquinoxMoment;
    // E is the age in seconds at moment t, and PT lies one day after birth per year of age: an age
    // of 10 years (315569260.8 s) gives PT = B + 864000.
    const double E = static_cast<double>(t - B);
    const int64_t PT = B + static_cast<int64_t>(std::trunc(E / 365.2422));
    const double thetaB = SiderealAngle(static_cast<double>(B) / 86400.0, r.Dlon);
    const int32_t method = Settings.Method;
    // Every branch computes in Chart; it is restored at the end, so only out carries the result.
    const TCurrentChart saved = Chart;
    bool ok = true;

    auto natalNeeded = [&](TCurrentChart& n) { return NatalOf(member, n); };

    switch (method) {
    case 0: {
        // If the read fails, Chart is already zeroed and out receives that zero chart.
        ok = TimeAspPositions(PT, r.Dlon, r.Dlat);
        if (ok) TimeAspAngles(B + static_cast<int64_t>(std::trunc(E / 133401.8647)), r.Dlon, r.Dlat);
        out = Chart;
        break;
    }
    case 1:
        // Positions only: points 10..14 keep the values read at PT.
        ok = TimeAspPositions(PT, r.Dlon, r.Dlat);
        out = Chart;
        break;
    case 8:
        // One day after birth for each sidereal month (27.3216 days) of age: E / 27.3216 seconds.
        ok = TimeAspPositions(B + static_cast<int64_t>(std::trunc(E / 27.3216)), r.Dlon, r.Dlat);
        out = Chart;
        break;
    case 9: {
        TCurrentChart n;
        if (!natalNeeded(n)) {
            ok = false;
            Zero(out);
            break;
        }
        // One second of ephemeris time per year of age for the points read; points 10..14 then
        // come from TimeAspAngles at its own moment.
        ok = TimeAspPositions(B + static_cast<int64_t>(std::trunc(E / SecondsPerYear)), r.Dlon, r.Dlat);
        if (!ok) {
            out = Chart;
            break;
        }
        TimeAspAngles(B + static_cast<int64_t>(std::trunc(E / 11525921110.08)), r.Dlon, r.Dlat);
        out = Chart;
        // Points 0..3 and 10..14 keep the values read; every other point moves from its natal
        // longitude by one degree per year of age.
        for (int32_t p = 0; p < ChartPointCount; ++p) {
            if (p <= 3 || (p >= 10 && p <= 14)) continue;
            out.Lon[p] = n.Lon[p] + E / SecondsPerYear;  // not normalised: every use takes differences
            out.Dec[p] = 100;                           // outside every declination: no parallels
        }
        break;
    }
    default: {  // directions 2..7: the natal points moved by an arc
        TCurrentChart n;
        if (!natalNeeded(n)) {
            ok = false;
            Zero(out);
            break;
        }
        out = n;
        const double arcYears = E / SecondsPerYear;
        double arc = 0;
        if (method >= 2 && method <= 4) {
            bool readOk = true;
            // Methods 2..4 take the arc from point 0 read at the progressed moment PT, measured
            // against natal point 0: in longitude (2), right ascension (3) or the hx coordinate
            // (4).
            const PlanetPointData ps = ReadingPlanetPoint2(PT, r.Dlon, r.Dlat, 0, &readOk);
            if (!readOk) {
                ok = false;
                Zero(out);
                break;
            }
            if (method == 2) {
                arc = DC360(ps.LP - n.Lon[0]);
            } else {
                double ra1, bp1, hx1, hz1, ra0, bp0, hx0, hz0;
                LpDcToRaBpHHxHHz(ps.LP, ps.DC, X, thetaB, r.Dlat, ra1, bp1, hx1, hz1);
                LpDcToRaBpHHxHHz(n.Lon[0], n.Dec[0], X, thetaB, r.Dlat, ra0, bp0, hx0, hz0);
                arc = method == 3 ? DC360(ra1 - ra0) : DC360(hx1 - hx0);
            }
        } else {
            // Methods 5..7 use one degree per year: an age of 30 years gives an arc of 30.
            arc = arcYears;
        }
        // The same arc moves each natal point. Methods 2 and 5 add it to longitude and recompute
        // declination at the kept latitude; 3 and 6 add it to right ascension and keep the
        // declination; 4 and 7 add it to hx and keep hz.
        for (int32_t p = 0; p < ChartPointCount; ++p) {
            const double l = n.Lon[p], d = n.Dec[p];
            double ra, bp, hx, hz, lp, dc;
            switch (method) {
            case 2:
            case 5:
                LpDcToRaBp(l, d, B, ra, bp);
                out.Lon[p] = l + arc;  // not normalised
                LPBPTORADC(out.Lon[p], bp, X, ra, dc);
                out.Dec[p] = dc;
                break;
            case 3:
            case 6:
                LpDcToRaBp(l, d, B, ra, bp);
                RADCTOLPBP(ra + arc, d, X, lp, bp);
                out.Lon[p] = lp;
                out.Dec[p] = d;
                break;
            default:  // 4 and 7
                LpDcToRaBpHHxHHz(l, d, X, thetaB, r.Dlat, ra, bp, hx, hz);
                HHxHHzToRaDcLpBp(hx + arc, hz, X, thetaB, r.Dlat, ra, dc, lp, bp);
                out.Lon[p] = lp;
                out.Dec[p] = dc;
                break;
            }
        }
        break;
    }
    }
    Chart = saved;
    return ok;
}

bool TTimeAspCharts::CulculatePointProgress(int64_t t)
{
    if (Persons.empty()) return false;
    TCurrentChart out;
    const bool ok = ProgressMember(0, t, out);
    // On failure Chart is an empty chart.
    Chart = ok ? out : TCurrentChart{};
    return ok;
}

bool TTimeAspCharts::cCulculatePointProgress(int64_t t)
{
    // A single person goes through member 0 directly; a group fails as a whole when any member
    // fails.
    if (!IsGroup()) return CulculatePointProgress(t);
    std::vector<TCurrentChart> members(MemberCount());
    for (int32_t m = 0; m < MemberCount(); ++m)
        if (!ProgressMember(m, t, members[m])) {
            Zero(Chart);
            return false;
        }
    MeanInto(members);
    return true;
}

}  // namespace TEV64timeasp
