// The installation's solar-term table against the Sun of Swiss Ephemeris: at each moment the
// table gives, the apparent longitude must be the term's multiple of 30 degrees plus 15.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <memory>

#include "east_asian/ziwei/sibi_files.h"

namespace {

using namespace TEV64sibi1;

TEST(SolarTermTable, EveryTermIsTheSunAtItsLongitude)
{
    auto table = std::make_unique<TSolarTermTable>();
    SolarTermTableRead(std::string(SUITE_DIR) + "/sysTEV64/" + SolarTermFileName, *table);
    constexpr double Longitudes[12] = {285, 315, 345, 15, 45, 75, 105, 135, 165, 195, 225, 255};
    for (int32_t y = 0; y < SolarTermYears; y += 13) {
        for (int32_t k = 0; k < 12; ++k) {
            const double jdUT = (*table)[y][k] + 2400000.5;
            double xx[6] = {};
            char err[AS_MAXCH] = {};
            ASSERT_GE(swe_calc_ut(jdUT, SE_SUN, SEFLG_MOSEPH, xx, err), 0) << err;
            const double diff = std::remainder(xx[0] - Longitudes[k], 360.0);
            EXPECT_NEAR(diff, 0.0, 1e-5) << "year " << 1600 + y << " term " << k;
            // And in the calendar year it belongs to.
            int32_t yy = 0, mm = 0, dd = 0;
            double hh = 0;
            swe_revjul(jdUT, SE_GREG_CAL, &yy, &mm, &dd, &hh);
            EXPECT_EQ(yy, 1600 + y);
            EXPECT_EQ(mm, k + 1) << "year " << 1600 + y << " term " << k;
        }
    }
}

}  // namespace
