#include "horoscope/chart/returns.h"

#include <cmath>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/progressions.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

namespace {

constexpr double SecondsPerYear = 31556926.08;
constexpr double MonthDivisor = 27.3216;
constexpr int32_t DirectRounds = 15;
constexpr int32_t ProgressedRounds = 8;

int64_t Round(double x) noexcept { return static_cast<int64_t>(std::llround(x)); }

void WriteBack(int32_t tab, int64_t et)
{
    NatalDataRecord& t = ChartV[tab].TData;
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, t.Dymd, t.Dhms);
}

// Longitude of the point at a moment, at the natal place.
double LongitudeAt(int64_t et, double lon, double lat, int32_t point)
{
    PlanetPointData p{};
    (void)ReadChartPoint(et, lon, lat, point, p);  // the one point alone, as the whole read gives it
    return p.LP;
}

// The progressed target of a progressed return for the ring moment et.
double ProgressedTarget(uint8_t method, int64_t N, int64_t et, double lon, double lat, int32_t point,
                        double natalLon)
{
    const double delta = static_cast<double>(et - N);
    switch (method) {
    case 5:
    case 6:
    case 7:
        // One degree per year: the natal point advanced by the elapsed years, as the progressed ring.
        return DC360(natalLon + delta / SecondsPerYear);
    case 8:
        return LongitudeAt(N + Round(delta / MonthDivisor), lon, lat, point);
    default:
        return LongitudeAt(N + Round(delta / ProgressYearDays), lon, lat, point);
    }
}

}  // namespace

int32_t CulculatePointTransitK(int32_t tab)
{
    if (tab < -1 || tab > 100) return 0;
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    ChartVal& v = ChartV[tab];
    const int32_t failuresBefore = ChartReadFailures;
    const int64_t asked = DYDTtoEphmerisTime(v.TData.Dymd, v.TData.Dhms, BaseSettei.ddu, EPT);
    Ettrans = asked;
    if (v.TITRAN == 0) return 0;

    const int32_t kind = v.TITRAN % 5;
    const int64_t N = Etnatal;
    const double lon = v.NData1[0].Dlon, lat = v.NData1[0].Dlat;
    const bool converse = v.TITRAN > 4;
    if (converse) Ettrans = 2 * N - Ettrans;
    if (kind != 0) {
        const int32_t point = (kind == 1 || kind == 2) ? 0 : 1;
        const double period = point == 0 ? SolarReturnPeriod : LunarReturnPeriod;
        const double tolerance = point == 0 ? 2e-5 : 6e-5;
        const double natalLon = LongitudeAt(N, lon, lat, point);
        double t = natalLon;
        double c = LongitudeAt(Ettrans, lon, lat, point);
        // The ring's moment is a real moment also for the converse kinds, so every correction
        // moves it forward when the body has not yet reached its target.
        if (kind == 1 || kind == 3) {
            for (int32_t i = 0; i < DirectRounds; ++i) {
                Ettrans += Round(DC180(t - c) / 360.0 * period);
                c = LongitudeAt(Ettrans, lon, lat, point);
                if (std::fabs(DC180(c - t)) <= tolerance) break;
            }
            Ettrans += Round(DC180(t - c) / 360.0 * period);
        } else {
            for (int32_t i = 0;; ++i) {
                t = ProgressedTarget(v.TIPROG, N, Ettrans, lon, lat, point, natalLon);
                c = LongitudeAt(Ettrans, lon, lat, point);
                if (!(std::fabs(DC180(c - t)) > tolerance) || i >= ProgressedRounds) break;
                Ettrans += Round(DC180(t - c) / 360.0 * period);
            }
        }
    }
    if (converse) Ettrans = 2 * N - Ettrans;
    if (ChartReadFailures != failuresBefore) {
        Ettrans = asked;  // nothing found: the tab keeps the moment it asked for
        return 1;
    }
    WriteBack(tab, Ettrans);
    return 0;
}

int32_t cCulculatePointTransitK(int32_t tab)
{
    if (tab < -1 || tab > 100) return 0;
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    ChartVal& v = ChartV[tab];
    const int32_t failuresBefore = ChartReadFailures;
    const int64_t asked = DYDTtoEphmerisTime(v.TData.Dymd, v.TData.Dhms, BaseSettei.ddu, EPT);
    Ettrans = asked;
    const int32_t kind = v.TITRAN % 5;
    const int64_t N = Etnatal;
    const bool converse = v.TITRAN > 4;
    const int32_t point = (kind == 1 || kind == 2) ? 0 : 1;
    const double period = point == 0 ? SolarReturnPeriod : LunarReturnPeriod;
    const double lon = v.NData1[0].Dlon, lat = v.NData1[0].Dlat;
    const PlanetPoints composite = PP;
    if (converse) Ettrans = 2 * N - Ettrans;
    if (kind != 0) {
        double t = composite[static_cast<std::size_t>(point)].LP;
        double c = LongitudeAt(Ettrans, lon, lat, point);
        for (int32_t i = 0; i < DirectRounds; ++i) {
            if (kind == 2 || kind == 4) {
                // The progressed composite moves Etnatal and Etprogr through its members.
                const int64_t keepNatal = Etnatal, keepProgr = Etprogr;
                cCulculatePointProgress(tab);
                t = PP[static_cast<std::size_t>(point)].LP;
                Etnatal = keepNatal;
                Etprogr = keepProgr;
                c = LongitudeAt(Ettrans, lon, lat, point);
            }
            if (std::fabs(DC180(c - t)) <= 2e-5) break;
            Ettrans += Round(DC180(t - c) / 360.0 * period);
            if (kind == 1 || kind == 3) c = LongitudeAt(Ettrans, lon, lat, point);
        }
    }
    PP = composite;
    if (converse) Ettrans = 2 * N - Ettrans;
    if (ChartReadFailures != failuresBefore) {
        Ettrans = asked;
        return 1;
    }
    WriteBack(tab, Ettrans);
    return 0;
}

}  // namespace TEV64nptKZ001chartnpt
