// The chart computation on the installation's ephemeris file: rings, harmonics, composites,
// progressions, returns, moment searches and read failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unistd.h>

#include "core/angles.h"
#include "core/ephemeris.h"
#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "tests/damaged_ephemeris.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

int Messages = 0;
std::string LastMessage;
int TimerStops = 0;
void CountMessage(const std::string& text)
{
    ++Messages;
    LastMessage = text;
}
void CountStop() { ++TimerStops; }

int64_t MomentOf(const NatalDataRecord& r)
{
    return TEV64vmqxcommA1::DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, 0);
}
void SetMoment(NatalDataRecord& r, int64_t et)
{
    double y, mo, d, h, mi, s;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, 0, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
}
void SetPerson(NatalDataRecord& r, double ymd, double hms, double lon, double lat)
{
    r.Dymd = ymd;
    r.Dhms = hms;
    r.Dlon = lon;
    r.Dlat = lat;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        BaseSettei.BUNTEN = 0;
        LanguageDataStr[164] = "ephemeris";
        Messages = 0;
        LastMessage.clear();
        ChartMessage = CountMessage;
        TimerStops = 0;
        ChartStopTimer = CountStop;
        ChartV[0].dhp = 24;
        ChartV[0].HMN = 1;
        SetPerson(ChartV[0].NData1[0], 19900515, 143000, 139.7, 35.7);
        SetPerson(ChartV[0].NData2[0], 19850101, 60000, -0.1, 51.5);
        SetPerson(ChartV[0].TData, 20240301, 120000, 139.7, 35.7);
    }
    void TearDown() override
    {
        ChartMessage = nullptr;
        ChartStopTimer = nullptr;
    }
    ChartVal& Tab() { return ChartV[0]; }
    static const PlanetPointData& At(int k, int ring, int pane = 1)
    {
        return NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)][pane];
    }
    static PlanetPoints ReadAt(int64_t et, double lon, double lat)
    {
        PlanetPoints p{};
        EXPECT_EQ(TEV64vmqxcommA1::PlanetPointDataRead(et, lon, lat, CHART_EPHEMERIS, 0, 0, 0, 0, p), 0);
        return p;
    }
};

TEST_F(EngineTest, RingsComeFromTheirMoments)
{
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_TRUE(ChartPaneValid[1]);
    EXPECT_EQ(Etnatal, MomentOf(Tab().NData1[0]));
    const PlanetPoints natal = ReadAt(Etnatal, 139.7, 35.7);
    const PlanetPoints transit = ReadAt(Ettrans, 139.7, 35.7);
    const PlanetPoints second = ReadAt(Etnatal2, -0.1, 51.5);
    for (int k = 0; k < 23; ++k) {
        EXPECT_NEAR(At(k, 0).LP, natal[k].LP, 1e-6) << k;
        EXPECT_NEAR(At(k, 0).DC, natal[k].DC, 1e-6) << k;
        EXPECT_NEAR(At(k, 2).LP, transit[k].LP, 1e-6) << k;
        EXPECT_NEAR(At(k + 24, 0).LP, second[k].LP, 1e-6) << k;
        EXPECT_EQ(At(k, 0).LP, std::floor(At(k, 0).LP * 1e6 + 0.5) / 1e6);
    }
}

TEST_F(EngineTest, ConverseTransitRingMirrorsAboutBirth)
{
    Tab().TITRAN = 5;
    const NatalDataRecord before = Tab().TData;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_EQ(Tab().TData.Dymd, before.Dymd);
    EXPECT_EQ(Tab().TData.Dhms, before.Dhms);
    const int64_t mirror = 2 * Etnatal - MomentOf(before);
    EXPECT_EQ(Ettrans, mirror);  // left mirrored by the progression, as the ring's moment
    const PlanetPoints p = ReadAt(mirror, 139.7, 35.7);
    EXPECT_NEAR(At(0, 2).LP, p[0].LP, 1e-6);
    EXPECT_NEAR(At(1, 2).LP, p[1].LP, 1e-6);
}

TEST_F(EngineTest, HarmonicsOnlyAboveOne)
{
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const PlanetPointData sun = At(0, 0), moon = At(1, 2);
    Tab().HMN = 1.0;
    Tab().hnt = 1.0;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_EQ(At(0, 0).LP, sun.LP);
    EXPECT_EQ(At(1, 2).LP, moon.LP);

    Tab().HMNT = 1;
    Tab().HMN = 1.0001;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_NEAR(At(0, 0).LP, DC360(sun.LP * 1.0001), 1e-9);
    EXPECT_EQ(At(0, 0).DC, 100);
    EXPECT_EQ(At(1, 2).LP, moon.LP);  // hnt 1 leaves the transit ring

    Tab().HMN = 3;
    ZahyoMode = 2;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_NEAR(At(0, 0).RA, DC360(sun.RA * 3), 1e-9);
    EXPECT_EQ(At(0, 0).BP, 100);
    EXPECT_EQ(At(0, 0).LP, sun.LP);
    ZahyoMode = 4;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_NEAR(At(0, 0).HX, DC360(sun.HX * 3), 1e-9);
    EXPECT_EQ(At(0, 0).HZ, 100);
}

TEST_F(EngineTest, KHarmonicMapsSectorsToSigns)
{
    struct Case {
        double in, h, out;
    };
    // H = 2: sectors of 15 degrees become signs; sector 13 (195..210) of the second round of
    // twelve becomes sign 1 with the sector width added once: 30 + 15 + 5.
    const Case cases[] = {{100, 2, 190}, {200, 2, 50}, {7, 2, 7}, {359, 1.5, DC360(30 * 17 + 1 * 20 + 19)}};
    Tab().HMNT = 0;
    for (const Case& c : cases) {
        NPTPoints[5][0][2].LP = c.in;
        NPTPoints[5][0][2].DC = 12;
        HarmonicRing(0, 0, 2, 5, 5, c.h);
        EXPECT_NEAR(NPTPoints[5][0][2].LP, c.out, 1e-9) << c.in;
        EXPECT_EQ(NPTPoints[5][0][2].DC, 100);
    }
}

TEST_F(EngineTest, HarmonicsBeyondTheRangeLeaveTheRing)
{
    // From 7.7e17 on, the K harmonic's sector count overflowed a 64-bit integer. A number beyond
    // the range of tab harmonics never reaches a ring, of either kind; 360 still does.
    for (const int32_t kind : {0, 1}) {
        Tab().HMNT = kind;
        for (const double h : {7.7e17, 1e300, 360.5}) {
            SCOPED_TRACE(h);
            NPTPoints[5][0][2].LP = 123.456;
            NPTPoints[5][0][2].DC = 12;
            HarmonicRing(0, 0, 2, 5, 5, h);
            EXPECT_EQ(NPTPoints[5][0][2].LP, 123.456);
            EXPECT_EQ(NPTPoints[5][0][2].DC, 12);
        }
        NPTPoints[5][0][2].LP = 123.456;
        HarmonicRing(0, 0, 2, 5, 5, 360);
        EXPECT_EQ(NPTPoints[5][0][2].DC, 100);
    }
    Tab().HMNT = 1;
    NPTPoints[5][0][2].LP = 0.5;
    HarmonicRing(0, 0, 2, 5, 5, 360);
    EXPECT_NEAR(NPTPoints[5][0][2].LP, 180, 1e-9);
}

TEST_F(EngineTest, DividedHarmonicPoint)
{
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const PlanetPointData sun = At(0, 0), mars = At(4, 0);
    Tab().dhp = 0;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const double factor = sun.LP / 360 + 1;
    EXPECT_NEAR(At(4, 0).LP, DC360(mars.LP * factor), 1e-9);
    EXPECT_NEAR(At(0, 0).LP, DC360(sun.LP * factor), 1e-9);
    EXPECT_EQ(At(4, 0).DC, 100);
}

TEST_F(EngineTest, PositionVectorCompositeAveragesAcrossZero)
{
    Tab().Gousei = 1;
    Tab().Gouseitype = 0;
    SetPerson(Tab().NData1[0], 20230319, 120000, 139.7, 35.7);  // Sun near 358.9
    SetPerson(Tab().NData1[1], 20230322, 120000, 135.5, 34.7);  // Sun near 1.9
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const double a = ReadAt(MomentOf(Tab().NData1[0]), 139.7, 35.7)[0].LP;
    const double b = ReadAt(MomentOf(Tab().NData1[1]), 135.5, 34.7)[0].LP;
    ASSERT_GT(a, 350);
    ASSERT_LT(b, 10);
    EXPECT_NEAR(DC180(At(0, 0).LP - DC360((a + b + 360) / 2)), 0, 1e-3);
    EXPECT_LT(std::fabs(DC180(At(0, 0).LP)), 2);
    EXPECT_EQ(At(0, 0).DX, 0);
    for (int r = 0; r < 13; ++r) EXPECT_TRUE(std::isfinite(Ghouse[static_cast<std::size_t>(r)][0]));
}

TEST_F(EngineTest, AveragedMomentCompositeLeavesTheMembersAlone)
{
    Tab().Gousei = 1;
    Tab().Gouseitype = 1;
    SetPerson(Tab().NData1[1], 19920301, 80000, 135.5, 34.7);
    const NatalDataRecord m0 = Tab().NData1[0], m1 = Tab().NData1[1];
    const int64_t mean = (MomentOf(m0) + MomentOf(m1) + 1) / 2;
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_EQ(CulculatePoint(0, 1), 0);
        EXPECT_EQ(Etnatal, mean) << pass;
        EXPECT_EQ(Tab().NData1[0].Dymd, m0.Dymd);
        EXPECT_EQ(Tab().NData1[0].Dhms, m0.Dhms);
        EXPECT_EQ(Tab().NData1[1].Dymd, m1.Dymd);
    }
    EXPECT_EQ(GouseiMoment, mean);
    NatalDataRecord shown;
    SetMoment(shown, mean);
    EXPECT_EQ(GouseiDymd, shown.Dymd);
    EXPECT_EQ(GouseiDhms, shown.Dhms);
    EXPECT_NEAR(At(0, 0).LP, ReadAt(mean, 139.7, 35.7)[0].LP, 1e-6);
}

TEST_F(EngineTest, ProgressionsWithoutElapsedTimeGiveTheNatalChart)
{
    Tab().TData = Tab().NData1[0];
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const PlanetPoints natal = ReadAt(Etnatal, 139.7, 35.7);
    for (uint8_t method = 0; method <= 9; ++method) {
        Tab().TIPROG = method;
        ASSERT_EQ(CulculatePoint(0, 1), 0);
        for (int k = 0; k <= 11; ++k) EXPECT_NEAR(DC180(At(k, 1).LP - natal[k].LP), 0, 2e-6) << int(method) << " point " << k;
        EXPECT_EQ(Etprogr, Etnatal);
    }
}

TEST_F(EngineTest, ProgressionsAfterThirtyYears)
{
    const int64_t N = MomentOf(Tab().NData1[0]);
    const int64_t delta = 946707782;  // 30 tropical years of 31556926.08 s
    SetMoment(Tab().TData, N + delta);
    const PlanetPoints natal = ReadAt(N, 139.7, 35.7);

    Tab().TIPROG = 5;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(DC180(At(k, 1).LP - natal[k].LP), 30.0, 2e-6) << k;

    Tab().TIPROG = 1;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_EQ(Etprogr, N + std::llround(delta / 365.2422));
    EXPECT_NEAR(At(1, 1).LP, ReadAt(Etprogr, 139.7, 35.7)[1].LP, 1e-6);

    Tab().TIPROG = 4;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(At(k, 1).DR, 0) << k;

    // Converse: the progressed moment lies before birth, except for the CPS method.
    Tab().TITRAN = 5;
    Tab().TIPROG = 1;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_EQ(Etprogr, N - std::llround(delta / 365.2422));
    // The second person follows the same converse rule from the same forward transit moment.
    const int64_t N2 = MomentOf(Tab().NData2[0]);
    EXPECT_EQ(Etprogr2, N2 - std::llround(static_cast<double>(N + delta - N2) / 365.2422));
    EXPECT_EQ(Ettrans, N - delta);  // the ring's moment, mirrored about the first birth
    Tab().TIPROG = 9;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_EQ(Etprogr, N + std::llround(delta / 365.2422));
}

TEST_F(EngineTest, SolarAndLunarReturnsRewriteTheTransitMoment)
{
    const int64_t N = MomentOf(Tab().NData1[0]);
    const PlanetPoints natal = ReadAt(N, 139.7, 35.7);
    struct Case {
        uint8_t kind;
        int64_t askedAfterBirth;
        int point;
        double tolerance;
        int64_t lo, hi;  // where the return may lie relative to the asked moment
    };
    const int64_t year = 31556926, month = 2360586;
    const Case cases[] = {
        {1, 34 * year + 90 * 86400, 0, 2e-5, -100 * 86400, -80 * 86400},  // back to the birthday
        {3, 400 * month + 20 * 86400, 1, 6e-5, 0, 10 * 86400},            // forward to the next
    };
    for (const Case& c : cases) {
        Tab().TITRAN = c.kind;
        SetMoment(Tab().TData, N + c.askedAfterBirth);
        const int64_t asked = MomentOf(Tab().TData);
        ASSERT_EQ(CulculatePoint(0, 1), 0);
        const int64_t found = MomentOf(Tab().TData);
        EXPECT_GE(found - asked, c.lo) << int(c.kind);
        EXPECT_LE(found - asked, c.hi) << int(c.kind);
        EXPECT_LT(std::fabs(DC180(ReadAt(found, 139.7, 35.7)[c.point].LP - natal[c.point].LP)), c.tolerance * 2)
            << int(c.kind);
        // Asking again from the found moment finds it again.
        ASSERT_EQ(CulculatePoint(0, 1), 0);
        EXPECT_LE(std::llabs(MomentOf(Tab().TData) - found), 1);
    }
    Tab().TITRAN = 0;
    const NatalDataRecord plain = Tab().TData;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    EXPECT_EQ(Tab().TData.Dymd, plain.Dymd);
    EXPECT_EQ(Tab().TData.Dhms, plain.Dhms);
}

TEST_F(EngineTest, SolarArcMovesTheCuspsComputedAtTheAngleMoment)
{
    // Campanus writes row 24 as a copy of row 0 at the angle moment; the arc then moves rows
    // 0..23 only, so row 0 - row 24 is the solar arc, the progressed minus the natal Sun.
    Tab().TIHOUSE = 1;
    Tab().TIPROG = 2;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const double arc = DC360(At(0, 1).LP - At(0, 0).LP);
    EXPECT_GT(arc, 30);
    EXPECT_NEAR(DC180(Ghouse[0][1] - Ghouse[24][1] - arc), 0, 1e-5);
}

TEST_F(EngineTest, ReturnOfASunAtTheEndOfTheZodiac)
{
    // Born a second before the March equinox: the natal Sun stands at 359.9999x and the search
    // must work across the 360/0 seam.
    const int64_t equinox = SunIngress(MomentOf(Tab().NData1[0]) - 40 * 86400, 0);
    ASSERT_FALSE(ChartSearchFailed);
    SetMoment(Tab().NData1[0], equinox - 1);
    const double natalSun = ReadAt(equinox - 1, 139.7, 35.7)[0].LP;
    ASSERT_GT(natalSun, 359.9999);
    Tab().TITRAN = 1;
    SetMoment(Tab().TData, equinox + 20 * 31556926LL + 50 * 86400);
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const int64_t found = MomentOf(Tab().TData);
    EXPECT_LT(std::fabs(DC180(ReadAt(found, 139.7, 35.7)[0].LP - natalSun)), 4e-5);
    EXPECT_NEAR(static_cast<double>(found - equinox) / 31556926.0, 20.0, 0.01);
}

TEST_F(EngineTest, SearchesStandingOnTheirTarget)
{
    // At the equinox itself, asking for 0 gives the equinox of the year before; asking the
    // personal Sun for 0 and 360 on its return gives the returns a year back and forward.
    const int64_t equinox = SunIngress(MomentOf(Tab().TData), 0);
    const int64_t before = SunIngress(equinox, 0);
    EXPECT_NEAR(static_cast<double>(equinox - before) / 86400, 365.24, 0.05);
    const double sun = ReadAt(equinox, 139.7, 35.7)[0].LP;
    const int64_t back = PersonalSunIngress(equinox, sun, 0);
    const int64_t ahead = PersonalSunIngress(equinox, sun, 360);
    EXPECT_NEAR(static_cast<double>(equinox - back) / 86400, 365.24, 0.05);
    EXPECT_NEAR(static_cast<double>(ahead - equinox) / 86400, 365.24, 0.05);
    const double moonNow = ReadAt(equinox, 139.7, 35.7)[1].LP;
    const int64_t moonAhead = tukiichi(equinox, moonNow, 360);
    EXPECT_NEAR(static_cast<double>(moonAhead - equinox) / 86400, 27.3, 0.3);
}

TEST_F(EngineTest, ConverseReturnsConvergeBeforeBirth)
{
    // The converse ring lies at 2N - TData; its return is a real moment before birth where the
    // Sun (Moon) stands on its natal place, and TData keeps the forward mirror of it.
    const int64_t N = MomentOf(Tab().NData1[0]);
    const PlanetPoints natal = ReadAt(N, 139.7, 35.7);
    for (uint8_t kind : {uint8_t(6), uint8_t(8)}) {
        Tab().TITRAN = kind;
        const int64_t asked = N + 10 * 31556926LL + 40 * 86400;
        SetMoment(Tab().TData, asked);
        ASSERT_EQ(CulculatePoint(0, 1), 0);
        const int64_t ring = 2 * N - MomentOf(Tab().TData);
        const int point = kind == 6 ? 0 : 1;
        EXPECT_LT(std::fabs(DC180(ReadAt(ring, 139.7, 35.7)[point].LP - natal[point].LP)), 2e-4) << int(kind);
        EXPECT_LT(std::llabs(ring - (2 * N - asked)), 60LL * 86400) << int(kind);
    }
}

TEST_F(EngineTest, UserPointsTakePointTwentyThree)
{
    // Entries 0 natal 1, 1 natal 2, 2 progressed 1, 3 progressed 2, 4 transit; kinds 1 fixed,
    // 2 opposite the Ascendant, 3 opposite the node, 4 opposite the Vertex.
    UserPointT = {1, 2, 3, 4, 2};
    UserPoint[0] = 123.456;
    UserPointB[0] = 2.5;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const PlanetPoints natal = ReadAt(Etnatal, 139.7, 35.7);
    EXPECT_DOUBLE_EQ(At(23, 0).LP, 123.456);
    EXPECT_DOUBLE_EQ(At(23, 0).BP, 2.5);
    EXPECT_EQ(At(23, 0).DR, 2);
    double ra, dc;
    TEV64vmqxcommA1::LPBPTORADC(123.456, 2.5, Etnatal, ra, dc);
    EXPECT_NEAR(At(23, 0).DC, dc, 1e-6);
    EXPECT_NEAR(At(23, 0).RA, ra, 1e-6);
    EXPECT_NEAR(std::fabs(DC180(At(23, 1).LP - At(15, 1).LP)), 180, 1e-5);
    EXPECT_NEAR(std::fabs(DC180(At(47, 1).LP - At(36, 1).LP)), 180, 1e-5);  // second person: Vertex
    EXPECT_NEAR(std::fabs(DC180(At(47, 0).LP - At(34, 0).LP)), 180, 1e-5);  // second person: Ascendant
    EXPECT_NEAR(std::fabs(DC180(At(23, 2).LP - At(10, 2).LP)), 180, 1e-5);
    EXPECT_EQ(At(23, 2).BP, 0);
    EXPECT_NEAR(At(22, 0).LP, natal[22].LP, 1e-6);  // the other points stay
}

TEST_F(EngineTest, SinglePointReadFailure)
{
    BaseSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    ChartReadClear();
    int32_t status = 0;
    const PlanetPointData p = ReadingPlanetPoint2(MomentOf(Tab().TData), 0, 0, 0, 0, status);
    EXPECT_NE(status, 0);
    EXPECT_EQ(p.LP, 0);
    EXPECT_EQ(p.DC, 0);
    EXPECT_EQ(p.DR, 0);
    (void)ReadingPlanetPoint2(MomentOf(Tab().TData), 0, 0, 1, 0, status);
    EXPECT_EQ(Messages, 1);  // reported once until the next computation
    EXPECT_EQ(ChartReadFailures, 2);
}

TEST_F(EngineTest, HouseSpaceUsesThePaneOwnLatitude)
{
    ChartV[1] = ChartV[0];
    ChartV[1].NData1[0].Dlat = -33.9;
    ChartTabNumber = 0;
    ASSERT_EQ(CulculatePoint(1, 2), 0);
    double ra, bp, hx, hz;
    const PlanetPointData& sun = At(0, 0, 2);
    TEV64vmqxcommA1::LpDcToRaBpHHxHHz(sun.LP, sun.DC, Etnatal, SiderealAngle(Etnatal, 139.7), -33.9, ra, bp, hx, hz);
    EXPECT_NEAR(sun.HX, hx, 1e-6);
    EXPECT_NEAR(sun.HZ, hz, 1e-6);
}

TEST_F(EngineTest, FailedReadsAreReportedOnceAndMarkThePane)
{
    Tab().TITRAN = 1;
    const NatalDataRecord asked = Tab().TData;
    BaseSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    EXPECT_EQ(CulculatePoint(0, 3), 1);
    EXPECT_EQ(Messages, 1);
    EXPECT_GT(ChartReadFailures, 1);
    EXPECT_FALSE(ChartPaneValid[3]);
    EXPECT_GT(TimerStops, 0);  // the animation stops at the first failed read
    EXPECT_EQ(Tab().TData.Dymd, asked.Dymd);  // no return was found, none is stored
    EXPECT_EQ(Tab().TData.Dhms, asked.Dhms);

    // Outside the file's years: the same.
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    SetPerson(Tab().NData1[0], 17000101, 0, 0, 0);
    EXPECT_EQ(CulculatePoint(0, 3), 1);
    EXPECT_EQ(Messages, 2);

    SetPerson(Tab().NData1[0], 19900515, 143000, 139.7, 35.7);
    EXPECT_EQ(CulculatePoint(0, 3), 0);
    EXPECT_TRUE(ChartPaneValid[3]);
    EXPECT_EQ(Messages, 2);
}

TEST_F(EngineTest, AMomentOutsideTheFileNamesItsDates)
{
    const struct {
        const char* name;
        double ymd;
        const char* path;
        const char* text;
    } cases[] = {
        {"660 BC", -6600211, CHART_EPHEMERIS, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {"1799", 17991231, CHART_EPHEMERIS, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {"2400", 24000101, CHART_EPHEMERIS, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {"inside the years, no file", 19900515, "/nonexistent/TEV64eph.dat",
         "天文暦ファイル /nonexistent/TEV64eph.dat が見つかりません。基本設定の天文暦ファイル名を確かめてください。"},
        {"outside the years, no file", 17991231, "/nonexistent/TEV64eph.dat",
         "天文暦ファイル /nonexistent/TEV64eph.dat が見つかりません。基本設定の天文暦ファイル名を確かめてください。"},
        {"no file set", 19900515, "", "天文暦ファイルが設定されていません。基本設定で天文暦ファイル名を指定してください。"},
        {"a folder where the file should be", 19900515, "/",
         "天文暦ファイル / を開けません（ファイルではなくフォルダです）。その名前のフォルダを別の場所に移すか名前を変えて、"
         "ファイルを置き直してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseSettei.EPHEMERIS = c.path;
        Messages = 0;
        LastMessage.clear();
        ChartToldFailuresForget();  // each case as in a fresh start
        SetPerson(Tab().NData1[0], c.ymd, 120000, 135.0, 35.0);
        EXPECT_EQ(CulculatePoint(0, 1), 1);
        EXPECT_FALSE(ChartPaneValid[1]);
        EXPECT_EQ(Messages, 1);
        EXPECT_EQ(LastMessage, c.text);
    }
}

// Zeros over the blocks of the transit day, the natal and progressed days reading well, had the
// chart say only that no position could be read: the file is named as damaged, with the advice,
// as a file damaged throughout is.
TEST_F(EngineTest, ADamagedFileIsNamedAsDamaged)
{
    namespace support = testsupport;
    const std::string dir = ::testing::TempDir() + "engine_damaged_" + std::to_string(::getpid()) + "/";
    const std::vector<support::TDamagedEphemeris> wholly = support::WriteDamagedEphemerisFiles(dir);
    const std::string middle = dir + "middle.dat";
    support::WriteEphemerisZeroedAround(CHART_EPHEMERIS, middle, support::EphemerisDayNumber(2024, 3, 1));
    SetPerson(Tab().NData1[0], 20231001, 120000, 139.7, 35.7);
    Tab().NData2[0].Dymd = 0;  // one person: every moment of the chart lies in the copied blocks
    Tab().TITRAN = 0;
    const struct {
        const char* Name;
        std::string Path;
    } cases[] = {{"zeros over the transit day", middle}, {wholly[0].Name, wholly[0].Path}, {wholly[1].Name, wholly[1].Path}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BaseSettei.EPHEMERIS = c.Path;
        Messages = 0;
        ChartToldFailuresForget();
        EXPECT_EQ(CulculatePoint(0, 1), 1);
        EXPECT_FALSE(ChartPaneValid[1]);
        EXPECT_EQ(Messages, 1);
        EXPECT_EQ(LastMessage, support::DamagedEphemerisMessage(c.Path));
        EXPECT_EQ(ChartPaneFailureText(1), LastMessage) << "what a tool window of this chart tells";
    }
    std::filesystem::remove_all(dir);
}

TEST_F(EngineTest, AFaultIsToldOnceNotAtEachDrawingOfTheSameChart)
{
    // The start-up draws twice and every resize draws again: the same fault is told once.
    auto draw = [] {
        const TChartDrawingReads drawing;
        return CulculatePoint(0, 1);
    };
    BaseSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(draw(), 1);
    EXPECT_EQ(Messages, 1);
    EXPECT_EQ(CulculatePoint(0, 1), 1);  // a command that computes on request tells it again
    EXPECT_EQ(Messages, 2);
    ChartToldFailuresForget();  // new base settings that still name no file: told again
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(Messages, 3);

    // A moment outside the file: once for that moment, again for another one.
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    Messages = 0;
    SetPerson(Tab().NData1[0], 17000101, 0, 0, 0);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(draw(), 1);
    EXPECT_EQ(Messages, 1);
    SetPerson(Tab().NData1[0], 16990101, 0, 0, 0);
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(Messages, 2);
    // After a chart that reads everything, the first moment is told again.
    SetPerson(Tab().NData1[0], 19900515, 143000, 139.7, 35.7);
    EXPECT_EQ(draw(), 0);
    SetPerson(Tab().NData1[0], 17000101, 0, 0, 0);
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(Messages, 3);
    EXPECT_EQ(LastMessage, "天文暦の範囲外です（1800年01月12日～2399年12月26日）");
}

TEST_F(EngineTest, LunationSearches)
{
    // Standing on a new moon: 0 goes a month back, 360 a month forward, 180 to the full moon.
    const int64_t start = MomentOf(Tab().TData);
    const int64_t nm = GETSUREI(start, 0);
    ASSERT_FALSE(ChartSearchFailed);
    EXPECT_EQ(MomentOf(Tab().TData), nm);
    const int64_t before = GETSUREI(nm, 0);
    const int64_t after = GETSUREI(nm, 360);
    EXPECT_NEAR(static_cast<double>(nm - before) / 86400, 29.53, 0.5);
    EXPECT_NEAR(static_cast<double>(after - nm) / 86400, 29.53, 0.5);
    const int64_t full = GETSUREI(nm + 10 * 86400, 180);
    EXPECT_NEAR(static_cast<double>(full - nm) / 86400, 14.77, 1.0);
    const PlanetPoints p = ReadAt(full, 139.7, 35.7);
    EXPECT_LT(std::fabs(DC180(p[1].LP - p[0].LP - 180)), 1e-3);

    const int64_t solstice = SunIngress(start + 100 * 86400, 90);
    EXPECT_LT(std::fabs(DC180(ReadAt(solstice, 139.7, 35.7)[0].LP - 90)), 2e-5);
    EXPECT_GE(DC180(ReadAt(solstice, 139.7, 35.7)[0].LP - 90), 0);  // at or after the ingress

    const int64_t progressed = GETSUREIP(start, 90);
    ASSERT_FALSE(ChartSearchFailed);
    NatalDataRecord r;
    SetMoment(r, progressed);
    EXPECT_EQ(std::fmod(r.Dhms, 1000.0), 0) << r.Dhms;  // minutes a multiple of 10, seconds 0

    const double natalSun = 54.3;
    const int64_t moon = tukiichi(start, natalSun, 90);
    EXPECT_LT(std::fabs(DC180(ReadAt(moon, 139.7, 35.7)[1].LP - natalSun - 90)), 1e-3);
    const int64_t sun = PersonalSunIngress(start, natalSun, 30);
    EXPECT_LT(std::fabs(DC180(ReadAt(sun, 139.7, 35.7)[0].LP - natalSun - 30)), 2e-5);
}

TEST_F(EngineTest, FailedSearchStoresNothing)
{
    const NatalDataRecord before = Tab().TData;
    BaseSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    const int64_t start = MomentOf(before);
    EXPECT_EQ(GETSUREI(start, 180), start);
    EXPECT_TRUE(ChartSearchFailed);
    EXPECT_EQ(Tab().TData.Dymd, before.Dymd);
    EXPECT_EQ(Tab().TData.Dhms, before.Dhms);
    EXPECT_EQ(Messages, 1);
    EXPECT_EQ(SunIngress(start, 0), start);
    EXPECT_TRUE(ChartSearchFailed);
    EXPECT_EQ(GETSUREIP(start, 0), start);
    EXPECT_TRUE(ChartSearchFailed);
    EXPECT_EQ(Tab().TData.Dhms, before.Dhms);
}

}  // namespace
