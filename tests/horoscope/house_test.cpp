// House cusps: the high-latitude fallback, the systems that take the Sun or Ascendant, geodetic
// houses, the fixed equinox and the second person's rows.
#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

constexpr int64_t J2000 = 4453444864;  // 2000-01-01 12:00 UT as ephemeris time

class HouseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        Ghouse = {};
        PP = {};
    }
    static double Row(int r, int ring = 0) { return Ghouse[static_cast<std::size_t>(r)][static_cast<std::size_t>(ring)]; }
    static bool IsEqualFrom(double asc)
    {
        for (int k = 0; k <= 12; ++k)
            if (std::fabs(TEV64vmqxcommA1::DC180(Row(k) - (asc + 30 * k))) > 1e-6) return false;
        return true;
    }
};

TEST_F(HouseTest, QuadrantSystemsFallBackToEqualFrom76Degrees)
{
    PP[10].LP = 123.25;
    struct Case {
        int32_t system;
        double lat;
        bool equal;
    };
    // Placidus at 75.99 has circumpolar cusps at every sidereal time, so it falls back as well.
    const Case cases[] = {{0, 60.0, false}, {0, 75.99, true}, {0, 76.0, true}, {0, -76.0, true}, {4, 80, true}, {2, 76, true},
                          {1, 89, true},     {8, 77, true},     {9, -80, true},  {7, 80, false}, {3, 75, false}};
    for (const Case& c : cases) {
        ChartV[3].TIHOUSE = static_cast<uint8_t>(c.system);
        Ghouse = {};
        HOUSE(J2000, 10, c.lat, c.system, 0, 3);
        EXPECT_EQ(IsEqualFrom(123.25), c.equal) << c.system << " at " << c.lat;
        EXPECT_EQ(ChartV[3].TIHOUSE, c.equal ? 5 : c.system) << c.system << " at " << c.lat;
    }
}

TEST_F(HouseTest, PlacidusAndKochNeverLeaveNaNBelowTheFallbackLatitude)
{
    // Between the polar circle and 76 degrees some cusps are circumpolar for part of the day;
    // those moments fall back to Equal as at high latitude, all others keep the system.
    PP[10].LP = 200;
    int fellBack = 0;
    for (int32_t system : {0, 4}) {
        for (double lat = 60; lat < 76; lat += 1.5) {
            for (int64_t t = J2000; t < J2000 + 86400; t += 3600) {
                ChartV[0].TIHOUSE = static_cast<uint8_t>(system);
                HOUSE(t, 0, lat, system, 0, 0);
                for (int r = 0; r < 25; ++r) ASSERT_TRUE(std::isfinite(Row(r))) << system << " " << lat;
                if (ChartV[0].TIHOUSE == 5) ++fellBack;
            }
        }
    }
    EXPECT_GT(fellBack, 0);
}

TEST_F(HouseTest, SunAndAscendantSystems)
{
    PP[10].LP = 359.5;
    PP[0].LP = 45.3;
    HOUSE(J2000, 0, 35, 5, 0, 0);
    EXPECT_DOUBLE_EQ(Row(0), 359.5);
    EXPECT_DOUBLE_EQ(Row(1), 29.5);
    EXPECT_DOUBLE_EQ(Row(12), 359.5);
    HOUSE(J2000, 0, 35, 6, 0, 0);
    for (int k = 0; k <= 12; ++k) EXPECT_DOUBLE_EQ(Row(k), TEV64vmqxcommA1::DC360(30.0 + 30 * k));
    HOUSE(J2000, 0, 35, 7, 0, 0);
    EXPECT_DOUBLE_EQ(Row(2), 105.3);
    HOUSE(J2000, 0, 35, 10, 0, 0);
    EXPECT_DOUBLE_EQ(Row(0), 330);
    EXPECT_DOUBLE_EQ(Row(1), 0);
}

TEST_F(HouseTest, RowsOutsideTheSystemKeepTheirValues)
{
    Ghouse[20][0] = 12.5;
    PP[10].LP = 1;
    HOUSE(J2000, 0, 35, 5, 0, 0);
    EXPECT_DOUBLE_EQ(Row(20), 12.5);
    HOUSE(J2000, 0, 35, 42, 0, 0);  // no such system: nothing written
    EXPECT_DOUBLE_EQ(Row(3), 91);
}

TEST_F(HouseTest, GeodeticHousesFollowTheLongitudeOnly)
{
    HOUSE(J2000, 139.7, 35.7, 8, 0, 0);
    const houseDegree morning = Ghouse;
    HOUSE(J2000 + 43200, 139.7, 35.7, 8, 0, 0);
    for (int r = 0; r < 13; ++r) EXPECT_NEAR(Row(r), morning[static_cast<std::size_t>(r)][0], 1e-4) << r;
    HOUSE(J2000, 139.7, 35.7, 0, 0, 0);
    EXPECT_GT(std::fabs(TEV64vmqxcommA1::DC180(Row(9) - morning[9][0])), 1.0);
}

TEST_F(HouseTest, FixedEquinoxMovesOnlyTheQuadrantSystems)
{
    PP[10].LP = 100;
    HOUSE(J2000, 0, 35, 0, 0, 0);
    const double placidus = Row(10);
    HOUSE(J2000, 0, 35, 5, 0, 0);
    const double equal = Row(1);
    BaseSettei.BUNTEN = 4;
    SyunbuntenTime = J2000 + 36525LL * 864;  // a hundredth of a century later: 0.014 degree
    HOUSE(J2000, 0, 35, 0, 0, 0);
    EXPECT_NEAR(Row(10) - placidus, SaisaKeisan(static_cast<double>(J2000), static_cast<double>(SyunbuntenTime)), 2e-6);
    EXPECT_GT(Row(10) - placidus, 0.01);
    HOUSE(J2000, 0, 35, 5, 0, 0);
    EXPECT_DOUBLE_EQ(Row(1), equal);
}

TEST_F(HouseTest, SecondPersonRowsAreTheFirstShiftedBy25)
{
    for (int32_t system : {0, 1, 2, 3, 4}) {
        Ghouse = {};
        HOUSE(J2000 + 5000, -73.9, 40.7, system, 1, 0);
        HOUSE2(J2000 + 5000, -73.9, 40.7, system, 1, 0);
        for (int r = 0; r < 25; ++r) EXPECT_DOUBLE_EQ(Row(r, 1), Row(r + 25, 1)) << system << " row " << r;
    }
}

TEST_F(HouseTest, LatitudesBeyondThePoleAreFolded)
{
    HOUSE(J2000, 0, 100, 1, 0, 0);  // folds to 80: Campanus there falls back to Equal
    EXPECT_EQ(ChartV[0].TIHOUSE, 5);
    Ghouse = {};
    HOUSE(J2000, 0, 145, 2, 0, 0);  // 35 degrees, as seen from the other side
    const houseDegree folded = Ghouse;
    HOUSE(J2000, 0, 35, 2, 0, 0);
    for (int r = 0; r < 13; ++r) EXPECT_DOUBLE_EQ(Row(r), folded[static_cast<std::size_t>(r)][0]);
}

TEST_F(HouseTest, EveryRowIsNormalisedAndRounded)
{
    HOUSE(J2000 + 777, 12.3, -33.9, 1, 2, 0);
    for (int r = 0; r < 25; ++r) {
        const double v = Row(r, 2);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 360);
        EXPECT_DOUBLE_EQ(v, std::floor(v * 1e6 + 0.5) / 1e6);
    }
}

}  // namespace
