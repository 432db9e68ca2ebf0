/*
 * Checks DistanceP, which gives the light time in days to a body at a moment in seconds: fixed
 * bodies keep one value at every moment, and bodies with no distance give 0.
 */
#include <gtest/gtest.h>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

// The divisor is the kilometres light covers in a day, so this is one au in light days.
constexpr double AuPerLightDay = 149597870.0 / 25902068371.2;

TEST(DistanceP, FixedDistancesAndUnknownBodies)
{
    for (int64_t t : {1297728000LL, 4453444800LL, 7609161600LL}) {
        SCOPED_TRACE(t);
        EXPECT_DOUBLE_EQ(DistanceP(t, 1), 384400.0 / 25902068371.2);
        EXPECT_DOUBLE_EQ(DistanceP(t, 21), 13.621 * AuPerLightDay);
        EXPECT_DOUBLE_EQ(DistanceP(t, 17), 2.776 * AuPerLightDay);
        EXPECT_DOUBLE_EQ(DistanceP(t, 23), 50.0 * AuPerLightDay);
        for (int32_t body : {-1, 10, 11, 14, 15, 16, 24, 47}) EXPECT_EQ(DistanceP(t, body), 0.0) << body;
    }
}

TEST(DistanceP, SunOverAYear)
{
    // The Sun's light time follows the Earth's distance: 0.983 to 1.017 au.
    double lo = 1, hi = 0;
    for (int day = 0; day < 366; ++day) {
        // 4453444800 is J2000.0, and 366 daily steps cover a whole orbit, so both perihelion and
        // aphelion are sampled.
        const double lt = DistanceP(4453444800 + day * 86400LL, 0);
        lo = std::min(lo, lt);
        hi = std::max(hi, lt);
    }
    EXPECT_NEAR(lo, 0.98329 * AuPerLightDay, 0.00001);
    EXPECT_NEAR(hi, 1.01671 * AuPerLightDay, 0.00001);
}
}  // namespace
