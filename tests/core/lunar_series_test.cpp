#include <gtest/gtest.h>

#include <cmath>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

// Published check values of the truncated series, printed to 0.0001 degree and 0.01 km.
struct TMoonCase {
    const char* Name;
    int64_t T;
    double Lon, Lat, DistKm, Perigee, Node, Apogee, ApogeeLat;
};
const TMoonCase MoonCases[] = {
    {"J2000.0", 4453444800, 223.3189, 5.1709, 402448.65, 72.9258, 123.9610, 252.9258, 4.0095},
    {"1992-04-12 0h TT", 4209753600, 133.1624, -3.2292, 368405.55, 151.9682, 273.5443, 331.9682, 4.3932},
    {"1900-01-01 0h TT", 1297728000, 272.4121, 1.1083, 368389.87, 316.8267, 260.2644, 136.8267, -4.3032},
    {"2100-01-01 0h TT", 7609161600, 157.4002, 1.0927, 371711.10, 183.7605, 349.8272, 3.7605, 1.2417},
};
constexpr double PrintedDeg = 0.00006;  // half a unit of the fourth decimal, plus float noise
constexpr double PrintedKm = 0.006;

TEST(TrueMoonPosition, MatchesPublishedValues)
{
    for (const auto& c : MoonCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(TrueMoonPositionLP(c.T), c.Lon, PrintedDeg);
        EXPECT_NEAR(TrueMoonPositionBP(c.T), c.Lat, PrintedDeg);
        EXPECT_NEAR(TrueMoonPositionRR(c.T), c.DistKm, PrintedKm);
        EXPECT_NEAR(TrueMoonPositionPE(c.T), c.Perigee, PrintedDeg);
        EXPECT_NEAR(TrueMoonPositionND(c.T), c.Node, PrintedDeg);
        double lat = 99;
        EXPECT_NEAR(TrueMoonEnchiten(c.T, lat), c.Apogee, PrintedDeg);
        EXPECT_NEAR(lat, c.ApogeeLat, PrintedDeg);
    }
}

TEST(TrueMoonPosition, FarFromJ2000StillReducesIntoRange)
{
    // T about -4.15: both reductions take a negative argument.
    EXPECT_NEAR(TrueMoonPositionPE(-8640000000), 125.721, 0.0006);
    EXPECT_NEAR(TrueMoonPositionND(-8640000000), 230.177, 0.0006);
    for (int64_t t : {-8640000000LL, 0LL, 20000000000LL}) {
        SCOPED_TRACE(t);
        for (double v : {TrueMoonPositionLP(t), TrueMoonPositionPE(t), TrueMoonPositionND(t)}) {
            EXPECT_GE(v, 0.0);
            EXPECT_LT(v, 360.0);
        }
    }
}

TEST(TrueMoonPosition, SecondResolutionGivesMotion)
{
    // The reader's direction test compares t - 1 and t + 1: the node must move by a few 1e-6
    // degrees, not stand still because of a coarse time argument.
    const int64_t t = 4453444800;
    const double dn = DC180(TrueMoonPositionND(t + 1) - TrueMoonPositionND(t - 1));
    EXPECT_GT(std::fabs(dn), 1e-8);
    EXPECT_LT(std::fabs(dn), 1e-4);
    double l1 = 0, l2 = 0;
    const double da = DC180(TrueMoonEnchiten(t + 1, l1) - TrueMoonEnchiten(t - 1, l2));
    EXPECT_GT(std::fabs(da), 1e-8);
    EXPECT_LT(std::fabs(da), 1e-3);
}

TEST(TrueMoonEnchiten, LatitudeBoundedAndZeroAtNode)
{
    for (int64_t t = 1297728000; t < 7609161600; t += 86400LL * 37 + 3600) {
        double lat = 0;
        const double apogee = TrueMoonEnchiten(t, lat);
        ASSERT_LE(std::fabs(lat), 5.15668983);
        const double fromNode = DC180(apogee - TrueMoonPositionND(t));
        ASSERT_NEAR(lat, 5.15668983 * std::sin(fromNode / 57.29577951308232), 1e-9);
    }
}

TEST(LunarSeries, ScaledListsContributeNothingAtJ2000)
{
    // T = 0: the lists multiplied by T or T2 drop out, the main lists still sum their phases.
    EXPECT_NEAR(MPV1(0, 0, 0, 0) + MPV2(0) / 1000, DC180(223.3189 - 218.31665), PrintedDeg);
    EXPECT_NE(MPV3(0), 0.0);  // a raw sum: the factor T is applied by the caller
}
}  // namespace
