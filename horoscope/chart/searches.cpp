/*
 * Finds moments by repeated correction: a lunar phase, a progressed phase, a Sun ingress, a
 * personal Sun angle and the Moon at an angle from the natal Sun. Each step multiplies the angular
 * error by a fixed seconds-per-degree factor and moves the moment against it. Most searches run
 * inside Guarded, which clears the read failures, snapshots the current tab's TData and, if any
 * read failed, restores TData, sets ChartSearchFailed and returns the starting moment. The place
 * always comes from the current tab's TData, chosen by ChartTabNumber. GETSUREIP instead reruns
 * the whole chart computation through TData at each step and checks for failure itself.
 */
#include "horoscope/chart/searches.h"

#include <cmath>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_points.h"
#include "horoscope/chart/chart_tables.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

// Cleared when each search starts and set only when the search fell back to its starting moment.
bool ChartSearchFailed = false;

namespace {

int64_t Round(double x) noexcept { return static_cast<int64_t>(std::llround(x)); }

bool TabOk() noexcept { return ChartTabNumber >= -1 && ChartTabNumber <= 100; }

// Only the local date and time fields of TData change; the other decoded parts are discarded.
// Nothing happens without a valid tab.
void WriteTransit(int64_t et)
{
    if (!TabOk()) return;
    NatalDataRecord& t = ChartV[ChartTabNumber].TData;
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, t.Dymd, t.Dhms);
}

// Keeps the transit data of the current tab so that a failed search can put it back.
struct TTransitGuard {
    NatalDataRecord Saved;
    bool Valid = false;
    TTransitGuard()
    {
        if (TabOk()) {
            Saved = ChartV[ChartTabNumber].TData;
            Valid = true;
        }
    }
    // Restores into whatever tab ChartTabNumber names at that moment.
    void Restore() const
    {
        if (Valid) ChartV[ChartTabNumber].TData = Saved;
    }
};

// Without a valid tab the place reads as 0, 0.
double PlaceLon() { return TabOk() ? ChartV[ChartTabNumber].TData.Dlon : 0.0; }
double PlaceLat() { return TabOk() ? ChartV[ChartTabNumber].TData.Dlat : 0.0; }

double BodyAt(int64_t t, int32_t point)
{
    return ReadingPlanetPoint2(t, PlaceLon(), PlaceLat(), point, 0).LP;
}

// Runs a search; on a read failure puts TData back and returns the starting moment.
template <typename F>
int64_t Guarded(int64_t et, F search)
{
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    // Failures are counted from zero, so any failed read during the search triggers the restore.
    ChartReadClear();
    ChartSearchFailed = false;
    const TTransitGuard guard;
    const int64_t t = search();
    if (ChartReadFailures != 0) {
        guard.Restore();
        ChartSearchFailed = true;
        return et;
    }
    return t;
}

}  // namespace

int64_t GETSUREI(int64_t et, double elongation)
{
    return Guarded(et, [&] {
        PlanetPointData moon{}, sun{};
        auto quantity = [&](int64_t t) {
            // The Moon and the Sun alone, exactly as the whole read gives them.
            (void)ReadChartPoint(t, PlaceLon(), PlaceLat(), 1, moon);
            (void)ReadChartPoint(t, PlaceLon(), PlaceLat(), 0, sun);
            // The raw difference; callers wrap it with DC180.
            return moon.LP - sun.LP;
        };
        int64_t t = et;
        const double q0 = DC180(quantity(t));
        // When the start is already at conjunction, a target of 360 or 0 moves it a month on or
        // back, so the search finds the next or previous one and not this one.
        if (std::fabs(q0) < 0.005) {
            if (elongation == 360) t += 2551443;  // a synodic month
            if (elongation == 0) t -= 2551443;
        }
        double e = DC180(quantity(t) - elongation);
        // At most 41 steps; e.g. an error of 0.5 moves the moment back 3544 s. The last moment is
        // returned even if the tolerance was never reached.
        for (int32_t round = 0; round < 41 && !(std::fabs(e) < 1e-6); ++round) {
            t -= Round(e * 7087.3408);  // seconds per degree of elongation
            e = DC180(quantity(t) - elongation);
            // Each step writes TData, so a successful search leaves TData at its final moment.
            WriteTransit(t);
        }
        return t;
    });
}

int64_t GETSUREIP(int64_t et, double elongation)
{
    const TEphemerisBatch batch;  // one file-identity check for all the reads of this computation
    const int32_t tab = ChartTabNumber;
    ChartSearchFailed = false;
    if (!TabOk()) return et;
    const TTransitGuard guard;
    bool failed = false;
    auto quantity = [&](int64_t t) {
        WriteTransit(t);
        // Failure is taken from CulculatePoint's result rather than from ChartReadFailures, and
        // stops the loop.
        if (CulculatePoint(tab, 1) != 0) failed = true;
        return NPTPoints[1][1][1].LP - NPTPoints[0][1][1].LP;
    };
    int64_t t = et;
    // Same month shift as GETSUREI, with a tolerance of 0.001.
    if (std::fabs(DC180(quantity(t))) < 0.001) {
        if (elongation == 360) t += 931894646;  // a synodic month of progressed time
        if (elongation == 0) t -= 931894646;
    }
    double e = DC180(quantity(t) - elongation);
    for (int32_t round = 0; round < 21 && !(std::fabs(e) < 1e-6) && !failed; ++round) {
        t -= Round(e * 2588596.238);
        e = DC180(quantity(t) - elongation);
    }
    if (failed) {
        guard.Restore();
        ChartSearchFailed = true;
        return et;
    }
    WriteTransit(t);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, pd = 0, pt = 0;
    EphmerisTimeToYYMMDDHHMSSCDYDT(t, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, pd, pt);
    // The result is rounded down to ten minutes with seconds zeroed, e.g. 14:37:52 becomes
    // 14:30:00, while TData keeps the unrounded moment.
    return YYMMDDHHMSSCtoEphmerisTime(y, mo, d, h, std::floor(mi / 10.0) * 10.0, 0, BaseSettei.ddu, EPT);
}

int64_t SunIngress(int64_t et, double longitude)
{
    return Guarded(et, [&] {
        int64_t t = et;
        // Only a target of 0 with the Sun already within 0.005 of it moves the start earlier.
        if (longitude == 0 && std::fabs(DC180(BodyAt(t, 0))) < 0.005) t -= 31556926;
        for (int32_t round = 0; round < 11; ++round) {
            const double e = DC180(BodyAt(t, 0) - longitude);
            t -= Round(e * 87658.2);  // seconds per degree of the Sun
            // The step is taken before the test, so even the converging round moves the moment.
            if (std::fabs(e) < 1e-9) break;
        }
        // One second later when the Sun is still short of the target, so the returned moment is
        // never before the ingress.
        if (DC180(BodyAt(t, 0) - longitude) < 0) t += 1;
        return t;
    });
}

int64_t PersonalSunIngress(int64_t et, double natalSun, double angle)
{
    return Guarded(et, [&] {
        int64_t t = et;
        // Angles 0 and 360 with the Sun already at the natal Sun move the start a fixed interval
        // back or on, so the search finds the previous or next return.
        if (std::fabs(DC180(BodyAt(t, 0) - natalSun)) < 0.001) {
            if (angle == 0) t -= 31556926;
            if (angle == 360) t += 31556926;
        }
        double e = DC180(BodyAt(t, 0) - natalSun - angle);
        for (int32_t round = 0; round < 31 && !(std::fabs(e) < 1e-6); ++round) {
            t -= Round(e * 87658.2);
            e = DC180(BodyAt(t, 0) - natalSun - angle);
        }
        // As in SunIngress, one second later when still short of the target.
        if (e < 0) t += 1;
        return t;
    });
}

int64_t tukiichi(int64_t et, double natalSun, double angle)
{
    return Guarded(et, [&] {
        int64_t t = et;
        if (std::fabs(DC180(BodyAt(t, 1) - natalSun)) < 0.01) {
            if (angle == 0) t -= 2360448;
            if (angle == 360) t += 2360448;
        }
        double e = DC180(BodyAt(t, 1) - natalSun - angle);
        // The Moon uses a looser tolerance, 1e-4, and at most 31 steps.
        for (int32_t round = 0; round < 31 && !(std::fabs(e) < 1e-4); ++round) {
            t -= Round(e * 6411.208);  // seconds per degree of the Moon
            e = DC180(BodyAt(t, 1) - natalSun - angle);
        }
        // One more correction is always applied after the loop, even when it already converged.
        t -= Round(e * 6411.208);
        return t;
    });
}

}  // namespace TEV64nptKZ001chartnpt
