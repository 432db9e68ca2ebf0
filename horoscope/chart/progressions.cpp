/*
 * Computes progressed points into the shared PP array and progressed cusps into Ghouse for the
 * first person, the second person and an averaged composite. Each entry point fills a TCase from
 * globals (Etnatal, Ettrans, the tab's natal record) and passes it to Progress, which derives the
 * progressed moments from the elapsed time and dispatches on the method number. The call order
 * matters: CulculatePointProgress leaves Ettrans mirrored for converse charts and
 * CulculatePointProgress2 undoes that mirror, so the first person must run first. The composite
 * runs Progress once per member without cusps, keeps each result in cPPL and cPPD, then overwrites
 * PP with vector means.
 */
#include "horoscope/chart/progressions.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/chart_angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/houses.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

namespace {

// Moments are counted in seconds here, so elapsed seconds divided by this give elapsed years, used
// directly as degrees.
constexpr double SecondsPerYear = 31556926.08;   // tropical year: one degree per year
constexpr double AngleDivisor = 131487.192;      // 86400 * 365.2422 / 240: about 240 s per year
constexpr double CompositeAngleDivisor = 133401.8647;
constexpr double MonthDivisor = 27.3216;         // sidereal month: a month for a year

// llround rounds halves away from zero; every derived moment goes through it except the
// non-composite angle moment.
int64_t Round(double x) noexcept { return static_cast<int64_t>(std::llround(x)); }

struct TCase {
    int64_t N = 0;           // natal moment
    int64_t T = 0;           // forward transit moment
    double Lon = 0, Lat = 0;  // natal place
    // Index into ChartV; callers have already checked the range -1..100.
    int32_t Tab = 0;
    bool Second = false;     // second person: HOUSE2, rows 25..49
    // False for composite members, so neither Cusps nor CuspsPlus writes Ghouse for them.
    bool Cusps = true;
    bool Converse = false;
    bool Composite = false;  // member of the averaged composite
};

void Cusps(const TCase& c, int64_t moment)
{
    if (!c.Cusps) return;
    // An out-of-range tab falls back to house system 5.
    const int32_t system = (c.Tab >= -1 && c.Tab <= 100) ? ChartV[c.Tab].TIHOUSE : 5;
    if (c.Second)
        HOUSE2(moment, c.Lon, c.Lat, system, 1, c.Tab);
    else
        HOUSE(moment, c.Lon, c.Lat, system, 1, c.Tab);
}

void CuspsPlus(const TCase& c, double x)
{
    if (!c.Cusps) return;
    const std::size_t base = c.Second ? 25 : 0;
    // Rotates the cusps just computed by Cusps at the angle moment by the same arc as the points;
    // rows 0..23 for the first person, 25..48 for the second.
    for (std::size_t i = 0; i < 24; ++i) Ghouse[base + i][1] = DC360(Ghouse[base + i][1] + x);
}

// One person's progression by method; returns the progressed moment for Etprogr.
int64_t Progress(const TCase& c, int32_t method)
{
    // Example: 30 years of seconds (about 946707782) gives P about N + 2592000, i.e. 30 days
    // later; A about N + 7200 (two hours); Y about 30 degrees.
    const int64_t delta = c.T - c.N;
    // Converse charts negate the elapsed time, so P, Y, M and the non-composite A run backwards
    // from N.
    const double sd = c.Converse ? -static_cast<double>(delta) : static_cast<double>(delta);
    const int64_t P = c.N + Round(sd / ProgressYearDays);
    const int64_t A = c.Composite ? c.N + Round(static_cast<double>(delta) / CompositeAngleDivisor)
                                  : static_cast<int64_t>(static_cast<double>(c.N) + sd / AngleDivisor);
    const double Y = sd / SecondsPerYear;
    const int64_t M = c.N + Round(sd / MonthDivisor);
    const uint8_t bunten = BaseSettei.BUNTEN;

    // The natal positions, read afresh so that the method never depends on what PP held.
    PlanetPoints natal{};
    // Methods 1 and 8 read straight into PP at their progressed moment, and other values fall to
    // the default case, so none of them needs the natal read.
    const bool needsNatal = method >= 0 && method <= 9 && method != 1 && method != 8;
    if (needsNatal) (void)ReadChartPoints(c.N, c.Lon, c.Lat, natal);

    switch (method) {
    case 0: {
        PlanetPoints moved{};
        (void)ReadChartPoints(P, c.Lon, c.Lat, moved);
        PP = natal;
        ASCE(A, c.Lon, c.Lat, SyunbuntenTime, bunten, PP);
        // ASCE has just set the angles at A; the loop copies the progressed-moment points except
        // 10..14, which keep what PP held after ASCE.
        for (int k = 0; k < 24; ++k) {
            if (k < 10 || k > 14) {
                PP[k] = moved[k];
            }
            // Speeds are divided for all 24 points, including the five kept from ASCE.
            PP[k].DX = moved[k].DX / ProgressYearDays;
        }
        Cusps(c, A);
        return P;
    }
    case 1:
        // A successful read has already set the angles for this very moment, place and frame;
        // only the fallback points of a failed read need them.
        if (ReadChartPoints(P, c.Lon, c.Lat, PP) != 0) ASCE(P, c.Lon, c.Lat, SyunbuntenTime, bunten, PP);
        for (int k = 0; k < 24; ++k) PP[k].DX /= ProgressYearDays;
        Cusps(c, P);
        return P;
    case 2:
    case 3:
    case 4: {
        int32_t status = 0;
        // The progressed Sun (point 0) at P gives the arc in the method's frame: longitude, right
        // ascension or house space; e.g. natal 100.0 and progressed 130.5 give an arc of 30.5.
        const PlanetPointData S = ReadingPlanetPoint2(P, c.Lon, c.Lat, 0, 0, status);
        // One sidereal angle, from the natal moment, serves both the natal and the progressed
        // transforms, so the house-space arc is taken in one frame.
        const double lst = SiderealAngle(c.N, c.Lon);
        double arc = 0;
        double ra = 0, bp = 0, hx = 0, hz = 0, ra0 = 0, hx0 = 0;
        if (method == 2) {
            arc = DC360(S.LP - natal[0].LP);
        } else if (method == 3) {
            LpDcToRaBp(S.LP, S.DC, SyunbuntenTime, ra, bp);
            LpDcToRaBp(natal[0].LP, natal[0].DC, SyunbuntenTime, ra0, bp);
            arc = DC360(ra - ra0);
        } else {
            LpDcToRaBpHHxHHz(S.LP, S.DC, SyunbuntenTime, lst, c.Lat, ra, bp, hx, hz);
            LpDcToRaBpHHxHHz(natal[0].LP, natal[0].DC, SyunbuntenTime, lst, c.Lat, ra0, bp, hx0, hz);
            arc = DC360(hx - hx0);
        }
        // Starting from the natal points keeps every field the loop does not set, such as DR for
        // methods 2 and 3.
        PP = natal;
        Cusps(c, A);
        for (int k = 0; k < 24; ++k) {
            const PlanetPointData& n = natal[k];
            PlanetPointData& p = PP[k];
            if (method == 2) {
                LpDcToRaBp(n.LP, n.DC, SyunbuntenTime, ra, bp);
                // Method 2 moves longitude and keeps the natal latitude, deriving the new
                // declination from them.
                p.LP = DC360(n.LP + arc);
                LPBPTORADC(p.LP, bp, SyunbuntenTime, ra, p.DC);
            } else if (method == 3) {
                LpDcToRaBp(n.LP, n.DC, SyunbuntenTime, ra, bp);
                // Method 3 moves right ascension and keeps the natal declination.
                RADCTOLPBP(DC360(ra + arc), n.DC, SyunbuntenTime, p.LP, bp);
                p.DC = n.DC;
            } else {
                LpDcToRaBpHHxHHz(n.LP, n.DC, SyunbuntenTime, lst, c.Lat, ra, bp, hx, hz);
                double dc = 0, lp = 0;
                HHxHHzToRaDcLpBp(DC360(hx + arc), hz, SyunbuntenTime, lst, c.Lat, ra, dc, lp, bp);
                p.LP = DC360(lp);
                p.DC = dc;
                p.DR = 0;
            }
            p.DX = n.DX / ProgressYearDays;
        }
        CuspsPlus(c, arc);
        return P;
    }
    case 5:
    case 6:
    case 7: {
        // The same three frames as methods 2..4, but the arc is Y degrees instead of the Sun's
        // progressed arc.
        const double lst = SiderealAngle(c.N, c.Lon);
        PP = natal;
        Cusps(c, A);
        for (int k = 0; k < 24; ++k) {
            const PlanetPointData& n = natal[k];
            PlanetPointData& p = PP[k];
            double ra = 0, bp = 0, hx = 0, hz = 0;
            if (method == 5) {
                LpDcToRaBp(n.LP, n.DC, c.N, ra, bp);
                p.LP = DC360(n.LP + Y);
                LPBPTORADC(p.LP, bp, c.N + Round(Y), ra, p.DC);
            } else if (method == 6) {
                LpDcToRaBp(n.LP, n.DC, SyunbuntenTime, ra, bp);
                RADCTOLPBP(DC360(ra + Y), n.DC, SyunbuntenTime, p.LP, bp);
                p.DC = n.DC;
            } else {
                LpDcToRaBpHHxHHz(n.LP, n.DC, SyunbuntenTime, lst, c.Lat, ra, bp, hx, hz);
                double dc = 0, lp = 0;
                HHxHHzToRaDcLpBp(DC360(hx + Y), hz, SyunbuntenTime, lst, c.Lat, ra, dc, lp, bp);
                p.LP = DC360(lp);
                p.DC = dc;
            }
            p.DX = n.DX / ProgressYearDays;
        }
        CuspsPlus(c, Y);
        return P;
    }
    case 8:
        (void)ReadChartPoints(M, c.Lon, c.Lat, PP);
        for (int k = 0; k < 24; ++k) PP[k].DX /= MonthDivisor;
        Cusps(c, M);
        return P;
    case 9: {
        // The inner planets progress a day for a year, forward also in converse charts.
        const int64_t forward = c.N + Round(static_cast<double>(delta) / ProgressYearDays);
        PlanetPoints moved{};
        (void)ReadChartPoints(forward, c.Lon, c.Lat, moved);
        PP = natal;
        ASCE(A, c.Lon, c.Lat, SyunbuntenTime, bunten, PP);
        for (int k = 0; k < 24; ++k) {
            // Points 0..3 come from the forward moment, 4..9 and 15..23 are the natal points
            // advanced by Y, and 10..14 keep what ASCE wrote.
            if (k <= 3) {
                PP[k] = moved[k];
                PP[k].DX = moved[k].DX / ProgressYearDays;
            } else if (k < 10 || k > 14) {
                PP[k].LP = DC360(natal[k].LP + Y);
                PP[k].DX = natal[k].DX / ProgressYearDays;
                if (c.Composite && k <= 9) PP[k].DC = 100;
            }
        }
        Cusps(c, A);
        // Etprogr gets the forward moment here, not P.
        return forward;
    }
    default:
        // PP is not touched, and the natal points were not read for this case.
        return P;
    }
}

// An out-of-range tab reads as method 0 and as not converse.
uint8_t MethodOf(int32_t tab) { return (tab >= -1 && tab <= 100) ? ChartV[tab].TIPROG : 0; }
bool ConverseOf(int32_t tab) { return tab >= -1 && tab <= 100 && ChartV[tab].TITRAN > 4; }

}  // namespace

void CulculatePointProgress(int32_t tab)
{
    if (tab < -1 || tab > 100) return;
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    const NatalDataRecord& r = ChartV[tab].NData1[0];
    TCase c;
    c.N = Etnatal;
    c.T = Ettrans;
    c.Lon = r.Dlon;
    c.Lat = r.Dlat;
    c.Tab = tab;
    c.Converse = ConverseOf(tab);
    Etprogr = Progress(c, MethodOf(tab));
    // Progress has already used the forward moment; e.g. Etnatal 1000 and Ettrans 1600 leave
    // Ettrans 400.
    if (c.Converse) Ettrans = 2 * Etnatal - Ettrans;
}

void CulculatePointProgress2(int32_t tab)
{
    if (tab < -1 || tab > 100) return;
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    const NatalDataRecord& r = ChartV[tab].NData2[0];
    TCase c;
    c.N = Etnatal2;
    c.Converse = ConverseOf(tab);
    // The first person's progression left Ettrans mirrored about Etnatal for converse charts.
    c.T = c.Converse ? 2 * Etnatal - Ettrans : Ettrans;
    c.Lon = r.Dlon;
    c.Lat = r.Dlat;
    c.Tab = tab;
    c.Second = true;
    Etprogr2 = Progress(c, MethodOf(tab));
}

void cCulculatePointProgress(int32_t tab)
{
    if (tab < -1 || tab > 100) return;
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    const ChartVal& v = ChartV[tab];
    // The member count is clamped to 0..200, so at least member 0 is always progressed.
    const int32_t last = std::min(std::max(v.Gousei, 0), 200);
    const NatalDataRecord& first = v.NData1[0];
    for (int32_t j = 0; j <= last; ++j) {
        const NatalDataRecord& m = v.NData1[static_cast<std::size_t>(j)];
        TCase c;
        // Each member has its own natal moment, but every member is placed at the first member's
        // place.
        c.N = DYDTtoEphmerisTime(m.Dymd, m.Dhms, BaseSettei.ddu, EPT);
        c.T = Ettrans;
        c.Lon = first.Dlon;
        c.Lat = first.Dlat;
        c.Tab = tab;
        c.Cusps = false;
        c.Composite = true;
        // Set per member because Progress and the code it calls read these globals; they stay at
        // the last member's values.
        Etnatal = c.N;
        // Always a day for a year, whatever method TIPROG selects.
        Etprogr = c.N + Round(static_cast<double>(c.T - c.N) / ProgressYearDays);
        (void)Progress(c, v.TIPROG);
        for (std::size_t i = 0; i < 24; ++i) {
            cPPL[i][static_cast<std::size_t>(j)] = PP[i].LP;
            cPPD[i][static_cast<std::size_t>(j)] = PP[i].DC;
        }
    }
    // A vector mean avoids the wrap at 0: longitudes 350 and 10 average to 0, where an arithmetic
    // mean would give 180.
    for (std::size_t i = 0; i < 24; ++i) {
        double sl = 0, cl = 0, sb = 0, cb = 0;
        for (int32_t j = 0; j <= last; ++j) {
            const double l = cPPL[i][static_cast<std::size_t>(j)];
            double ra = 0, b = 0;
            LpDcToRaBp(l, cPPD[i][static_cast<std::size_t>(j)], SyunbuntenTime, ra, b);
            sl += std::sin(l / ChartRad);
            cl += std::cos(l / ChartRad);
            sb += std::sin(b / ChartRad);
            cb += std::cos(b / ChartRad);
        }
        const double lon = DC360(std::atan2(sl, cl) * ChartRad);
        const double lat = std::atan2(sb, cb) * ChartRad;
        double ra = 0, dc = 0;
        // Declination is rebuilt from the mean longitude and latitude; the other PP fields keep
        // the last member's values.
        LPBPTORADC(lon, lat, SyunbuntenTime, ra, dc);
        PP[i].LP = lon;
        PP[i].DC = dc;
    }
}

}  // namespace TEV64nptKZ001chartnpt
