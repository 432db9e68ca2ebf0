// Eclipse test of lunation charts, the discovery check, the altitude of a point, the 13-moon text.
#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

constexpr int64_t J2000 = 4453444864;

class ChartEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        LanguageDataStr2[482] = "SOLAR";
        LanguageDataStr2[486] = "LUNAR";
        Etnatal = Ettrans = J2000;
    }
    static void SunMoon(double sunLon, double sunLat, double moonLon, double moonLat)
    {
        NPTPoints[0][2][1].LP = sunLon;
        NPTPoints[0][2][1].BP = sunLat;
        NPTPoints[1][2][1].LP = moonLon;
        NPTPoints[1][2][1].BP = moonLat;
    }
};

TEST_F(ChartEventsTest, EclipseLimits)
{
    struct Case {
        double sun, moon, moonLat;
        const char* want;
    };
    const Case cases[] = {
        {100, 100, 0.5, "SOLAR"},   {100, 100, 1.5, "new"},      {100, 101.3, 0.0, "SOLAR"},
        {100, 101.614, 0.0, "new"}, {100, 280, 0.3, "LUNAR"},    {100, 280, 1.5, "new"},
        {100, 278.4, 0.0, "new"},   {100, 150, 0.0, "new"},
    };
    for (const Case& c : cases) {
        SunMoon(c.sun, 0, c.moon, c.moonLat);
        EXPECT_EQ(CheckEclips("new", NPTPoints, 2), c.want) << c.moon << " " << c.moonLat;
    }
}

TEST_F(ChartEventsTest, DiscoveryHidesOnlyForTheChartAndLeavesTheSettingsAlone)
{
    DATAdiscover = 1;
    const int64_t natal1900 = 15020LL * 86400;    // 1900-01-01
    const int64_t natal1950 = 33282LL * 86400;    // 1950-01-01
    const int64_t today = 61000LL * 86400;         // 2025
    checkdiscover(natal1900, natal1950, today);
    EXPECT_FALSE(PointShown(9, 0));
    EXPECT_FALSE(PointShown(9, 1));
    EXPECT_TRUE(PointShown(9, 2));
    EXPECT_TRUE(PointShown(9 + 24, 0));   // Pluto was known in 1950
    EXPECT_FALSE(AspectLinesShown(23 + 24, 0));
    EXPECT_TRUE(PointShown(8, 0));        // Neptune: 1846
    for (const auto& row : Vbyte) EXPECT_EQ(row, (std::array<uint8_t, 3>{0, 0, 0}));
    for (const auto& row : Vbyte2) EXPECT_EQ(row, (std::array<uint8_t, 3>{0, 0, 0}));

    // A later chart shows the body again; switching the check off shows everything.
    checkdiscover(today, today, today);
    EXPECT_TRUE(PointShown(9, 0));
    checkdiscover(natal1900, natal1900, natal1900);
    DATAdiscover = 0;
    checkdiscover(natal1900, natal1900, natal1900);
    EXPECT_TRUE(PointShown(9, 0));
    // The user's own hiding still counts.
    Vbyte[3][1] = 1;
    EXPECT_FALSE(PointShown(3, 1));
}

TEST_F(ChartEventsTest, AltitudeOnTheMeridian)
{
    // A point of the celestial equator on the local meridian culminates at 90 - latitude.
    const double lon = 139.7;
    const double ra = SiderealAngle(J2000, lon) * ChartRad;
    double lp = 0, bp = 0;
    TEV64vmqxcommA1::RADCTOLPBP(ra, 0, SyunbuntenTime, lp, bp);
    double az = 0, alt = 0;
    EXPECT_NEAR(KoudoHoui(J2000, lp, 0, lon, 35, az, alt), 55.0, 1e-6);
    EXPECT_NEAR(az, 180.0, 1e-4);  // due south
    // Twelve sidereal hours later it stands 55 degrees below the northern horizon.
    EXPECT_NEAR(KoudoHoui(J2000 + 43082, lp, 0, lon, 35, az, alt), -55.0, 0.01);
}

TEST_F(ChartEventsTest, ThirteenMoonOffsets)
{
    int32_t t25 = 0, s25 = 0, c25 = 0, t26 = 0, s26 = 0, c26 = 0, t27 = 0, s27 = 0, c27 = 0;
    DreamIndices(2024, 7, 25, t25, s25, c25);
    DreamIndices(2024, 7, 26, t26, s26, c26);
    DreamIndices(2024, 7, 27, t27, s27, c27);
    // On 26 July the year flag b drops to 0 and the July offset becomes -26; together they keep
    // the day count running: tone and seal each advance by one day across the switch.
    EXPECT_EQ((t26 - t25 + 13) % 13, 1);
    EXPECT_EQ((t27 - t26 + 13) % 13, 1);
    EXPECT_EQ((s26 - s25 + 20) % 20, 1);
    EXPECT_EQ((s27 - s26 + 20) % 20, 1);
    // Worked value: 2024-07-25 is m = 2034 - 1 + 1 + 25 = 2059, tone 2059 mod 13 = 5.
    EXPECT_EQ(t25, 5);
}

TEST_F(ChartEventsTest, ThirteenMoonCyclesContinueThroughNegativeYears)
{
    // Floored remainders: every index stays in range and the yearly steps do not break at year 0.
    int32_t tone = 0, seal = 0, colour = 0, prevTone = 0, prevSeal = 0, c = 0;
    DreamIndices(-41, 3, 14, prevTone, prevSeal, c);
    for (int y = -40; y <= 40; ++y) {
        DreamIndices(y, 3, 14, tone, seal, colour);
        ASSERT_GE(tone, 0);
        ASSERT_LT(tone, 13);
        ASSERT_GE(seal, 0);
        ASSERT_LT(seal, 20);
        EXPECT_EQ(colour, seal % 4);
        EXPECT_EQ(tone, (prevTone + 1) % 13) << y;
        // The seal steps by 5 each year and wraps every fourth year.
        EXPECT_EQ((seal - prevSeal + 20) % 20, 5) << y;
        prevTone = tone;
        prevSeal = seal;
    }
}

TEST_F(ChartEventsTest, DreamTextOfTheTab)
{
    for (int i = 427; i < 480; ++i) LanguageDataStr2[static_cast<std::size_t>(i)] = std::to_string(i) + ";";
    ChartV[0].NData1[0].Dymd = 20240725;
    ChartV[0].NData1[0].Dhms = 120000;
    // Tone 5 (above); seal u = ((2027 - 1) mod 4) x 5 + 19 + 4 = 33, c = 58: seal 18, colour 2.
    EXPECT_EQ(dream(0), "462;432;458;");
    EXPECT_EQ(dream(2), std::string(23, ' '));
    EXPECT_EQ(dream(3), std::string(23, ' '));
}

}  // namespace
