#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "east_asian/nine_star/pillars.h"

namespace {

using namespace TEV64sangen1;

// Solstices of the day-star counts against Swiss Ephemeris (swe_solcross, apparent Sun), compared
// in Terrestrial Time so that the two libraries' Delta T models (which part ways in the future)
// do not enter: the suite's reader with nutation and light time (equinox mode 2) must find the
// same moment.
TEST(SunIngress, SolsticesAgreeWithSwissEphemeris)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    vmqxBaseSettei = {};
    vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
    vmqxBaseSettei.BUNTEN = 2;
    double worstMinutes = 0;
    for (int year = 1850; year <= 2150; year += 7) {
        for (const double target : {90.0, 270.0}) {
            const double start = TEV64vmqxcommA1::DYDTtoJuliandays(year * 10000 + (target == 90 ? 610 : 1210), 0, 0, 0);
            char err[AS_MAXCH] = {0};
            const double jdTT = swe_solcross(target, start + 2400000.5, SEFLG_SWIEPH, err);
            ASSERT_GT(jdTT, 0) << err;
            const double gotTT = static_cast<double>(MomentOfDay(SunIngress(MomentOfDay(start), target))) / 86400;
            const double minutes = std::fabs(gotTT - (jdTT - 2400000.5)) * 1440;
            worstMinutes = std::max(worstMinutes, minutes);
            EXPECT_LT(minutes, 0.1) << year << " " << target;
        }
    }
    std::printf("  worst solstice difference %.3f minutes\n", worstMinutes);
}

// The Sun's longitude of the day-star and month counts, equinox mode 0 (nutation, no light
// time), against Swiss Ephemeris' true geometric position of date.
TEST(SunLongitude, AgreesWithSwissEphemeris)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    vmqxBaseSettei = {};
    vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
    vmqxBaseSettei.BUNTEN = 0;
    for (double day = -20000; day < 110000; day += 997.3) {
        const int64_t t = MomentOfDay(day);
        double xx[6] = {0};
        char err[AS_MAXCH] = {0};
        ASSERT_GE(swe_calc(static_cast<double>(t) / 86400 + 2400000.5, SE_SUN, SEFLG_SWIEPH | SEFLG_TRUEPOS, xx, err), 0) << err;
        const double diff = std::remainder(SunLongitude(t, 135, 0) - xx[0], 360.0);
        EXPECT_LT(std::fabs(diff), 0.0005) << "day " << day;
    }
}

}  // namespace
