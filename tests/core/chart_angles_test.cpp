#include <gtest/gtest.h>

#include <cmath>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

constexpr int64_t J2000TT = 4453444800;
constexpr double Rad = 57.29577951308232;

// The east longitude at which the mean sidereal time of moment t is 0h.
double LongitudeOfZeroSiderealTime(int64_t t)
{
    const double u = static_cast<double>(t - EphmerisTimeToEphmerisTimeDeltaTime(t)) / 86400.0;
    const double turns = (u - 40000.0) * 1.002737909 + 0.671262;
    return -360.0 * (turns - std::floor(turns));
}

TEST(ASCE, VertexAtTheEquatorIs180)
{
    for (int64_t t = J2000TT; t < J2000TT + 86400; t += 3607) {
        const PlanetPointData v = ASCE2(t, 12.3, 0.0, 0, 1, 12);
        EXPECT_NEAR(DC180(v.LP - 180.0), 0, 1e-9) << t;
    }
}

TEST(ASCE, ZeroSiderealTime)
{
    for (int64_t t : {J2000TT, J2000TT + int64_t{123456789}, J2000TT - int64_t{987654321}}) {
        SCOPED_TRACE(t);
        const double lon = LongitudeOfZeroSiderealTime(t);
        for (double lat : {-50.0, 0.0, 35.7, 66.0}) {
            EXPECT_NEAR(DC180(ASCE2(t, lon, lat, 0, 1, 11).LP), 0, 1e-6);
            EXPECT_NEAR(ASCE2(t, lon, lat, 0, 1, 13).LP, 90, 1e-6);
        }
    }
}

TEST(ASCE, DeclinationsAndFortune)
{
    const int64_t t = J2000TT + 5555555;
    const double eps = EA(t) * Rad;
    // The Midheaven at longitude 90 (sidereal time 6h) has the declination of the solstice.
    const double lon90 = LongitudeOfZeroSiderealTime(t) + 90.0;
    const PlanetPointData mc = ASCE2(t, lon90, 35.7, 0, 1, 11);
    EXPECT_NEAR(mc.LP, 90, 1e-6);
    EXPECT_NEAR(mc.DC, eps, 1e-6);

    PlanetPoints p{};
    p[0].LP = 123.4;
    p[1].LP = 123.4;  // new Moon: the Part of Fortune is the Ascendant
    ASCE(t, 139.7, 35.7, 0, 1, p);
    EXPECT_DOUBLE_EQ(p[14].LP, p[10].LP);
    EXPECT_EQ(p[13].DC, 0.0);
    for (int32_t point = 10; point <= 14; ++point) {
        SCOPED_TRACE(point);
        EXPECT_EQ(p[point].DR, 0);
        EXPECT_EQ(p[point].DX, 0.0);
        if (point != 13) {
            double ra = 0, dc = 0;
            LPBPTORADC(p[point].LP, 0, t, ra, dc);
            EXPECT_NEAR(p[point].DC, dc, 1e-9);  // the declination of that ecliptic point
        }
    }
    // The Ascendant lies on the eastern horizon: the East Point is within 90 degrees of it.
    EXPECT_LT(std::fabs(DC180(p[10].LP - p[13].LP)), 90.0);
}

TEST(ASCE, Mode4WithEpochAtTheMomentOnlyReduces)
{
    const int64_t t = J2000TT + 7777777;
    PlanetPoints of{}, fixed{};
    of[0].LP = 10;
    of[1].LP = 250;
    fixed = of;
    ASCE(t, 139.7, 35.7, t, 1, of);
    ASCE(t, 139.7, 35.7, t, 4, fixed);
    for (int32_t point = 10; point <= 14; ++point) {
        SCOPED_TRACE(point);
        EXPECT_DOUBLE_EQ(fixed[point].LP, DC180(of[point].LP));
        EXPECT_GE(fixed[point].LP, -180.0);
        EXPECT_LT(fixed[point].LP, 180.0);
        const PlanetPointData one = ASCE2(t, 139.7, 35.7, t, 4, point == 14 ? 10 : point);
        if (point != 14) {
            EXPECT_DOUBLE_EQ(one.LP, fixed[point].LP);
        }
    }
}

TEST(PP3LPEX, CubicNutationAndDirection)
{
    // Samples of x^3/1000 + 359.9 passing 360: the cubic reproduces a cubic exactly.
    auto f = [](double x) { return x * x * x / 1000.0 + 359.9 - 0.5 * x; };
    double lon = 0, motion = 0, dec = 0;
    int32_t dir = -1;
    PP3LPEX(f(0), f(1), f(2), DC360(f(3)), 1.5, 1.0, 51544.5, 1, lon, dir, motion);
    EXPECT_NEAR(DC180(lon - f(1.5)), 0, 1e-12);
    EXPECT_NEAR(motion, 3 * 1.5 * 1.5 / 1000.0 - 0.5, 1e-12);
    EXPECT_EQ(dir, 1);
    double lon0 = 0;
    PP3LP(f(0), f(1), f(2), DC360(f(3)), 1.5, 1.0, 51544.5, 0, lon0, dir);
    EXPECT_NEAR(DC180(lon0 - lon), PP4(51544.5), 1e-12);
    PP3DC(10, 11, 12, 13, 3, 2, dec);
    EXPECT_NEAR(dec, 11.5, 1e-12);
}
}  // namespace
