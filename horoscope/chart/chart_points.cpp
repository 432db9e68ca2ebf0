/*
 * Computes one chart tab into one pane of NPTPoints. CulculatePoint checks the tab and pane, then
 * picks one of three builders by Gousei and Gouseitype: a plain chart, a composite of averaged
 * positions, or a composite at the averaged moment. Each builder reads points into the shared PP,
 * computes houses and stores PP into ring 0 natal, 1 progressed or 2 transit through
 * SetPlanetsPointsLPRAHH, so each ring must be stored before the next read overwrites PP. Harmonic
 * transforms then rewrite the stored coordinate that ZahyoMode selects. The builders leave
 * Etnatal, Etnatal2, Ettrans, r3H and r3Hlat set for checkdiscover and the callers.
 */
#include "horoscope/chart/chart_points.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/houses.h"
#include "horoscope/chart/progressions.h"
#include "horoscope/chart/returns.h"
#include "horoscope/chart/value_ranges.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

namespace {

// Upper bound on correction steps in CompositeMCSearch; past it the search returns its last day
// number even when the error is still above 0.0001 degrees.
constexpr int32_t MCSearchSteps = 100;

int64_t Round(double x) noexcept { return static_cast<int64_t>(std::llround(x)); }
// Turns a Midheaven error into a day correction: an error of 36.0986 degrees moves the day number
// by 0.1.
constexpr double SiderealDegreesPerDay = 360.98564724;

int64_t MomentOf(const NatalDataRecord& r)
{
    return DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, EPT);
}

// The coordinate pair the harmonics act on, by ZahyoMode; null when the mode has none.
bool Pair(PlanetPointData& p, double*& coordinate, double*& partner) noexcept
{
    // Any other mode returns false, and the harmonic callers then stop at the first point, so the
    // ring stays as stored.
    switch (ZahyoMode) {
    case 0: coordinate = &p.LP; partner = &p.DC; return true;
    case 2: coordinate = &p.RA; partner = &p.BP; return true;
    case 4: coordinate = &p.HX; partner = &p.HZ; return true;
    default: return false;
    }
}

void PlainChart(int32_t tab, int32_t pane)
{
    ChartVal& v = ChartV[tab];
    const NatalDataRecord& n1 = v.NData1[0];
    const NatalDataRecord& n2 = v.NData2[0];
    Etnatal = MomentOf(n1);
    Etnatal2 = MomentOf(n2);
    r3H = SiderealAngle(Etnatal, n1.Dlon);
    r3Hlat = n1.Dlat;

    (void)CulculatePointTransitK(tab);
    // TITRAN 5..9 mirror the transit moment about the natal one: natal 1000 and transit 1300 give
    // 700. CulculatePointTransitK runs before this line reads Ettrans.
    const int64_t ring2 = v.TITRAN > 4 ? 2 * Etnatal - Ettrans : Ettrans;
    (void)ReadChartPoints(ring2, v.TData.Dlon, v.TData.Dlat, PP);
    HOUSE(ring2, v.TData.Dlon, v.TData.Dlat, v.TIHOUSE, 2, tab);
    SetPlanetsPointsLPRAHH(2, pane, PP, NPTPoints);
    if (v.hnt > 1.0) HarmonicRing(tab, 2, pane, 0, 23, v.hnt);

    (void)ReadChartPoints(Etnatal, n1.Dlon, n1.Dlat, PP);
    HOUSE(Etnatal, n1.Dlon, n1.Dlat, v.TIHOUSE, 0, tab);
    SetPlanetsPointsLPRAHH(0, pane, PP, NPTPoints);
    // The factor comes from ring 0's point dhp as just stored, before any harmonic rewrites it;
    // dhp 24 means no divided harmonic.
    if (v.dhp != 24) DividedHarmonicRing(0, pane, DividedHarmonicFactor(v.dhp, pane));
    if (v.HMN > 1.0) HarmonicRing(tab, 0, pane, 0, 23, v.HMN);

    // The next line stores ring 1 from PP, so this call's result must be in PP at that point.
    CulculatePointProgress(tab);
    SetPlanetsPointsLPRAHH(1, pane, PP, NPTPoints);
    if (v.hnp > 1.0) HarmonicRing(tab, 1, pane, 0, 23, v.hnp);

    // A tab without a second person (date 0) leaves points 24..47 alone instead of reading a
    // moment no ephemeris covers.
    if (n2.Dymd == 0) return;
    (void)ReadChartPoints(Etnatal2, n2.Dlon, n2.Dlat, PP);
    HOUSE2(Etnatal2, n2.Dlon, n2.Dlat, v.TIHOUSE, 0, tab);
    SetPlanetsPointsLPRAHH2(0, pane, PP, NPTPoints);
    CulculatePointProgress2(tab);
    SetPlanetsPointsLPRAHH2(1, pane, PP, NPTPoints);
    // Only the second person's progressed ring gets a harmonic, over points 24..47; their natal
    // ring stays as read.
    if (v.hnp > 1.0) HarmonicRing(tab, 1, pane, 24, 47, v.hnp);
}

// Composite of members 0..last of NData1 by circular means of their point positions. Its houses
// come from a searched moment whose Midheaven is the mean of the members' Midheavens.
void AveragedPositions(int32_t tab, int32_t pane)
{
    ChartVal& v = ChartV[tab];
    const int32_t last = std::min(v.Gousei, 200);
    const NatalDataRecord& first = v.NData1[0];
    Etnatal = MomentOf(first);
    Etnatal2 = MomentOf(v.NData2[0]);

    // The composite Midheaven: vector mean of the members' Midheavens at the first member's longitude.
    double sm = 0, cm = 0, eps = 0;
    // eps keeps the obliquity of the last member, and the search below uses it.
    for (int32_t j = 0; j <= last; ++j) {
        const NatalDataRecord& m = v.NData1[static_cast<std::size_t>(j)];
        const double d = DYDTtoJuliandays(m.Dymd, m.Dhms, BaseSettei.ddu, EPT);
        eps = CompositeObliquity(d);
        const double mc = CompositeMC(SiderealAngleOfDay(d, first.Dlon), eps);
        sm += std::sin(mc / ChartRad);
        cm += std::cos(mc / ChartRad);
    }
    // Circular mean from summed sines and cosines: Midheavens of 350 and 10 degrees give 0, not
    // the arithmetic 180.
    const double M = std::atan2(sm, cm) * ChartRad;
    double theta = 0;
    JD = CompositeMCSearch(M, first.Dlon, eps, theta);
    r3H = theta;
    r3Hlat = first.Dlat;
    // The natal houses follow the composite Midheaven, like the sidereal frame and the progressed houses.
    const int64_t natalHouseMoment = Round(JD * 86400.0 + static_cast<double>(JulianDaysToAtomicdaysDeltaTime(JD)));

    for (int32_t j = 0; j <= last; ++j) {
        const NatalDataRecord& m = v.NData1[static_cast<std::size_t>(j)];
        (void)ReadChartPoints(MomentOf(m), m.Dlon, m.Dlat, PP);
        // Each member's 24 longitudes and DC values are kept per member, because the next member's
        // read overwrites PP.
        for (std::size_t i = 0; i < 24; ++i) {
            cPPL[i][static_cast<std::size_t>(j)] = PP[i].LP;
            cPPD[i][static_cast<std::size_t>(j)] = PP[i].DC;
            PP[i].DX = 0;
        }
    }
    // Per point, this takes the circular means of longitude and of Bp. LpDcToRaBp only supplies Bp
    // here; its Ra goes unused. LPBPTORADC then turns the mean pair back into Dc.
    for (std::size_t i = 0; i < 24; ++i) {
        double sl = 0, cl = 0, sb = 0, cb = 0;
        for (int32_t j = 0; j <= last; ++j) {
            const double l = cPPL[i][static_cast<std::size_t>(j)];
            LpDcToRaBp(l, cPPD[i][static_cast<std::size_t>(j)], SyunbuntenTime, Ra, Bp);
            sl += std::sin(l / ChartRad);
            cl += std::cos(l / ChartRad);
            sb += std::sin(Bp / ChartRad);
            cb += std::cos(Bp / ChartRad);
        }
        // Only the longitude goes through DC360; the latitude mean stays in atan2's range.
        Lp = DC360(std::atan2(sl, cl) * ChartRad);
        Bp = std::atan2(sb, cb) * ChartRad;
        LPBPTORADC(Lp, Bp, SyunbuntenTime, Ra, Dc);
        PP[i].LP = Lp;
        PP[i].DC = Dc;
    }
    HOUSE(natalHouseMoment, first.Dlon, first.Dlat, v.TIHOUSE, 0, tab);
    SetPlanetsPointsLPRAHH(0, pane, PP, NPTPoints);
    if (v.dhp != 24) DividedHarmonicRing(0, pane, DividedHarmonicFactor(v.dhp, pane));
    if (v.HMN > 1.0) HarmonicRing(tab, 0, pane, 0, 23, v.HMN);

    (void)cCulculatePointTransitK(tab);
    // Etnatal is saved around cCulculatePointProgress and put back, so checkdiscover sees the
    // moment set above whatever that call leaves.
    const int64_t keepNatal = Etnatal;
    cCulculatePointProgress(tab);
    Etnatal = keepNatal;
    SetPlanetsPointsLPRAHH(1, pane, PP, NPTPoints);

    double unused = 0;
    // The progressed houses use the day near 40000 whose Midheaven equals the longitude of PP[11],
    // with the obliquity fixed at day 40000.
    const double d = CompositeMCSearch(PP[11].LP, first.Dlon, CompositeObliquity(40000.0), unused);
    const int64_t progressedHouseMoment = Round(d * 86400.0 + static_cast<double>(JulianDaysToAtomicdaysDeltaTime(d)));
    HOUSE(progressedHouseMoment, first.Dlon, first.Dlat, v.TIHOUSE, 1, tab);

    (void)ReadChartPoints(Ettrans, v.TData.Dlon, v.TData.Dlat, PP);
    HOUSE(Ettrans, v.TData.Dlon, v.TData.Dlat, v.TIHOUSE, 2, tab);
    SetPlanetsPointsLPRAHH(2, pane, PP, NPTPoints);
}

// Composite at the mean moment of members 0..last (at most 1000), computed as one ordinary chart
// at the first member's place.
void AveragedMoment(int32_t tab, int32_t pane)
{
    ChartVal& v = ChartV[tab];
    const int32_t last = std::min(v.Gousei, 1000);
    const NatalDataRecord& first = v.NData1[0];
    // Mean in long double: a thousand moments of 1e10 seconds each stay exact.
    long double sum = 0;
    for (int32_t j = 0; j <= last; ++j) sum += static_cast<long double>(MomentOf(v.NData1[static_cast<std::size_t>(j)]));
    // Moments 100 and 101 average to 100.5, which rounds to 101.
    Etnatal = static_cast<int64_t>(std::llround(sum / static_cast<long double>(last + 1)));
    Etnatal2 = MomentOf(v.NData2[0]);
    GouseiMoment = Etnatal;
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Only GouseiDymd and GouseiDhms are kept; the split fields y..s are discarded.
    EphmerisTimeToYYMMDDHHMSSCDYDT(Etnatal, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, GouseiDymd, GouseiDhms);
    r3H = SiderealAngle(Etnatal, first.Dlon);
    r3Hlat = first.Dlat;

    (void)ReadChartPoints(Etnatal, first.Dlon, first.Dlat, PP);
    HOUSE(Etnatal, first.Dlon, first.Dlat, v.TIHOUSE, 0, tab);
    SetPlanetsPointsLPRAHH(0, pane, PP, NPTPoints);
    // The divided-harmonic factor of every ring comes from the untransformed natal ring.
    const double factor = v.dhp != 24 ? DividedHarmonicFactor(v.dhp, pane) : 1.0;

    (void)CulculatePointTransitK(tab);
    (void)ReadChartPoints(Ettrans, v.TData.Dlon, v.TData.Dlat, PP);
    HOUSE(Ettrans, v.TData.Dlon, v.TData.Dlat, v.TIHOUSE, 2, tab);
    SetPlanetsPointsLPRAHH(2, pane, PP, NPTPoints);

    CulculatePointProgress(tab);
    SetPlanetsPointsLPRAHH(1, pane, PP, NPTPoints);

    // The transforms run after all three rings are stored. Each ring uses the one natal factor and
    // HMN; hnp and hnt are not used here.
    for (int32_t ring = 0; ring < 3; ++ring) {
        if (v.dhp != 24) DividedHarmonicRing(ring, pane, factor);
        if (v.HMN > 1.0) HarmonicRing(tab, ring, pane, 0, 23, v.HMN);
    }
}

}  // namespace

double CompositeObliquity(double dayUT) noexcept
{
    // Linear in days from 51545.5: 23.43928 there, falling 0.01301 degrees per 36525 days, so day
    // 88070.5 gives 23.42627.
    return 23.43928 - (dayUT - 51545.5) * 0.01301 / 36525.0;
}

double CompositeMC(double theta, double epsDeg) noexcept
{
    // theta is in radians and the result in degrees: a theta of pi/2 gives 90 for any obliquity.
    return DC360(std::atan2(std::sin(theta), std::cos(theta) * std::cos(epsDeg / ChartRad)) * ChartRad);
}

double CompositeMCSearch(double mcDeg, double lonDeg, double epsDeg, double& theta) noexcept
{
    // Each step moves d by the folded Midheaven error divided by the sidereal rate. theta is
    // computed for d before the test, so on success it belongs to the returned day.
    double d = 40000.0;
    for (int32_t step = 0; step < MCSearchSteps; ++step) {
        theta = SiderealAngleOfDay(d, lonDeg);
        const double delta = DC180(CompositeMC(theta, epsDeg) - mcDeg);
        if (std::fabs(delta) <= 0.0001) break;
        d -= delta / SiderealDegreesPerDay;
    }
    return d;
}

double DividedHarmonicFactor(int32_t dhp, int32_t pane)
{
    // An out-of-range point or pane gives 1.0, which leaves coordinates unchanged; a coordinate of
    // 90 gives 1.25.
    if (dhp < 0 || dhp > 23 || pane < 1 || pane > 4) return 1.0;
    return Zahyodata(NPTPoints[static_cast<std::size_t>(dhp)][0][pane], ZahyoMode) / 360.0 + 1.0;
}

void DividedHarmonicRing(int32_t ring, int32_t pane, double factor)
{
    for (std::size_t k = 0; k < 24; ++k) {
        double* c = nullptr;
        double* p = nullptr;
        if (!Pair(NPTPoints[k][static_cast<std::size_t>(ring)][pane], c, p)) return;
        *c = DC360(*c * factor);
        *p = 100;
    }
}

void HarmonicRing(int32_t tab, int32_t ring, int32_t pane, int32_t first, int32_t last, double h)
{
    const int32_t kind = ChartV[tab].HMNT;
    // Kind 2 and any other value leave the ring as stored.
    if (kind != 0 && kind != 1) return;
    if (!IsHarmonicNumber(h)) return;  // the readers and the dialog keep such numbers out of the tabs
    for (int32_t k = first; k <= last; ++k) {
        double* c = nullptr;
        double* p = nullptr;
        if (!Pair(NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)][pane], c, p)) return;
        if (kind == 1) {
            *c = DC360(*c * h);
        } else {
            // Each sector of 30/h degrees becomes one sign; the offset inside the sector stays unscaled.
            const double D = DC360(*c);
            // With h 2, E is 15. D 200 gives F 13, G 1 and 390 + 15 + 5, which wraps to 50; D 75
            // gives 150.
            const double E = 30.0 / h;
            const double F = std::trunc(D / E);
            const double G = std::trunc((F - std::fmod(F, 12.0)) / 12.0);
            *c = DC360(30.0 * F + G * E + (D - F * E));
        }
        *p = 100;
    }
}

int32_t CulculatePoint(int32_t tab, int32_t pane)
{
    // Tab -1, the scratch element of ChartV, is accepted. Out of range returns 2 without touching
    // any state.
    if (tab < -1 || tab > 100 || pane < 1 || pane > 4) return 2;
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    ChartReadClear();
    const ChartVal& v = ChartV[tab];
    if (v.Gousei < 1)
        PlainChart(tab, pane);
    else if (v.Gouseitype == 0)
        AveragedPositions(tab, pane);
    else
        AveragedMoment(tab, pane);
    checkdiscover(Etnatal, Etnatal2, Ettrans);
    ChartPaneValid[pane] = ChartReadFailures == 0;
    ChartPaneFailedMoment[pane] = ChartFailedMoment;
    // Only a computation without read failures calls ChartToldFailuresForget; a failing one keeps
    // what it holds.
    if (ChartReadFailures == 0) ChartToldFailuresForget();
    return ChartReadFailures == 0 ? 0 : 1;
}

}  // namespace TEV64nptKZ001chartnpt
