#include <gtest/gtest.h>

#include <cmath>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

constexpr int64_t J2000TT = 4453444800;
constexpr int64_t JulianYearS = 31557600;  // 365.25 days

TEST(SaisaKeisan, EqualMomentsOnlyReduce)
{
    double lon = 350;
    EXPECT_DOUBLE_EQ(SaisaKeisan(J2000TT, J2000TT, lon), -10.0);
    EXPECT_DOUBLE_EQ(lon, -10.0);
    lon = 200;
    SaisaKeisan(J2000TT, J2000TT, lon);
    EXPECT_DOUBLE_EQ(lon, -160.0);
}

TEST(SaisaKeisan, OneYearAroundJ2000)
{
    // Centred on J2000.0 the rate is exactly 50.3878" per Julian year.
    double lon = 10;
    SaisaKeisan(J2000TT - JulianYearS / 2, J2000TT + JulianYearS / 2, lon);
    EXPECT_NEAR(lon - 10, 50.3878 / 3600, 1e-12);
    // Backwards moves back by the same amount.
    lon = 10;
    SaisaKeisan(J2000TT + JulianYearS / 2, J2000TT - JulianYearS / 2, lon);
    EXPECT_NEAR(lon - 10, -50.3878 / 3600, 1e-12);
}

TEST(SaisaKeisan, CenturyFromJ2000)
{
    // Meeus ch. 21: general precession in longitude over 1900-2000 is about 5028.8"; this
    // rate runs about 0.1" a year above it (its constant is 50.3878" at J2000.0), so 10" apart.
    double lon = 0;
    SaisaKeisan(J2000TT - 36525LL * 86400, J2000TT, lon);
    EXPECT_NEAR(lon * 3600, 5028.8, 12.0);
}

TEST(PP4, BoundedAndDominatedByTheNode)
{
    double lo = 0, hi = 0;
    for (double d = 51544.5 - 36525 * 2; d < 51544.5 + 36525 * 2; d += 17.3) {
        const double v = PP4(d) * 3600;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(hi, 20.0);
    EXPECT_GT(lo, -20.0);
    EXPECT_GT(hi, 15.0);  // the node term of 17.2" is there
}
}  // namespace
