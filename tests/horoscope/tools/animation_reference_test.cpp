// The animation's stop test against Swiss Ephemeris: a transit animation in one-minute steps
// from 12 hours before each new moon of 2024 stops on the Moon–Sun conjunction (orb 0.5°) within
// one step of the minute where the elongation from swe_calc_ut first falls below 0.5°.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/animation.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

constexpr double Zone = 9.0;  // JST, hours east
// The ephemeris file holds geometric positions with the nutation: Swiss Ephemeris without light
// time, aberration and deflection.
constexpr int32_t Frame = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;
constexpr double StopOrb = 0.5;

double Elongation(double jdUT)
{
    double moon[6], sun[6];
    char err[AS_MAXCH] = {0};
    EXPECT_GE(swe_calc_ut(jdUT, SE_MOON, Frame, moon, err), 0) << err;
    EXPECT_GE(swe_calc_ut(jdUT, SE_SUN, Frame, sun, err), 0) << err;
    return std::remainder(moon[0] - sun[0], 360.0);  // (-180, 180]
}

// New moons of 2024 (UT day numbers), by a daily scan and bisection of the elongation.
std::vector<double> NewMoons2024()
{
    std::vector<double> found;
    const double first = swe_julday(2024, 1, 1, 0, SE_GREG_CAL), last = swe_julday(2025, 1, 1, 0, SE_GREG_CAL);
    for (double jd = first; jd < last; jd += 1) {
        double a = jd, b = jd + 1;
        if (!(Elongation(a) < 0 && Elongation(b) >= 0)) continue;
        while (b - a > 1e-7) {
            const double m = (a + b) / 2;
            (Elongation(m) < 0 ? a : b) = m;
        }
        found.push_back(a);
    }
    return found;
}

struct TLocalMinute {
    int Year, Month, Day, Hour, Minute;
};

// The JST civil minute in progress at a UT day number.
TLocalMinute LocalMinuteOf(double jdUT)
{
    int y, mo, d, h, mi;
    double s;
    swe_jdut1_to_utc(jdUT, SE_GREG_CAL, &y, &mo, &d, &h, &mi, &s);
    int ly, lmo, ld, lh, lmi;
    double ls;
    swe_utc_time_zone(y, mo, d, h, mi, s, -Zone, &ly, &lmo, &ld, &lh, &lmi, &ls);
    return {ly, lmo, ld, lh, lmi};
}

// The UT day number of a JST civil minute.
double JdUTOf(const TLocalMinute& m)
{
    int y, mo, d, h, mi;
    double s;
    swe_utc_time_zone(m.Year, m.Month, m.Day, m.Hour, m.Minute, 0, Zone, &y, &mo, &d, &h, &mi, &s);
    double dret[2];
    char err[AS_MAXCH] = {0};
    EXPECT_EQ(swe_utc_to_jd(y, mo, d, h, mi, s, SE_GREG_CAL, dret, err), OK) << err;
    return dret[1];
}

TEST(AnimationStopReference, MoonMeetsSunWithinOneStepOfSwissEphemeris)
{
    SweReference::Init();
    const std::vector<double> newMoons = NewMoons2024();
    ASSERT_EQ(newMoons.size(), 13u) << "2024 has thirteen new moons, the last on 30 December";

    ChartStateReset();
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    BaseSettei.ddu = Zone / 24;
    EPT = 0;
    ChartTabCount = 1;
    ChartTabNumber = 0;
    ChartVal& tab = ChartV[0];
    tab.dhp = 24;
    tab.HMN = 1;
    tab.TIHOUSE = 5;
    tab.NData1[0] = {19900101, 120000, 139.6917, 35.6895, "", "", "", 0, false};
    guruguruTarget = 1;   // the transit moment moves
    guruguruKind = 0;
    guruguruDays = 0;
    guruguruHMS = 100;    // one minute
    guruguruStopPoint1 = 0;  // transit Sun
    guruguruStopRing1 = 2;
    guruguruStopPoint2 = 1;  // transit Moon
    guruguruStopRing2 = 2;
    guruguruStopAspect = 0;  // conjunction
    guruguruStopOrb = StopOrb;
    ChartOrb.fill(StopOrb);  // as the window's start button fills it

    SweReference::TWorst worst{"stop minus reference (min)"};
    for (const double newMoon : newMoons) {
        const TLocalMinute start = LocalMinuteOf(newMoon - 0.5);
        SCOPED_TRACE(testing::Message() << start.Year << "-" << start.Month << "-" << start.Day << " "
                                        << start.Hour << ":" << start.Minute << " JST");
        const double jd0 = JdUTOf(start);
        int reference = -1;
        for (int k = 0; k < 24 * 60 && reference < 0; ++k)
            if (std::fabs(Elongation(jd0 + k / 1440.0)) < StopOrb) reference = k;
        ASSERT_GT(reference, 0);

        tab.TData = {start.Year * 10000.0 + start.Month * 100 + start.Day, start.Hour * 10000.0 + start.Minute * 100,
                     139.6917, 35.6895, "", "", "", 0, false};
        int stop = -1;
        for (int k = 0; k < 24 * 60 && stop < 0; ++k) {
            ASSERT_EQ(CulculatePoint(0, 1), 0);
            if (AnimationStopMet(1)) stop = k;
            else ASSERT_EQ(AnimationStep(false, false), AnimationMoved);
        }
        ASSERT_GE(stop, 0) << "the run never stopped";
        EXPECT_LE(std::abs(stop - reference), 1) << "stop at minute " << stop << ", reference " << reference;
        EXPECT_EQ(Tasp.Asp, 0);
        worst.Add(stop - reference, newMoon);
    }
    worst.Print("min", 1);
}

}  // namespace
