// Solar terms of the pillar search against Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "fixture.h"
#include "east_asian/four_pillars/pillars.h"

namespace {

using namespace TEV64sichu1;

constexpr double MjdToJd = 2400000.5;

// Swiss Ephemeris' crossing (TT) of the Sun's longitude x nearest after jdTT, as ephemeris seconds.
int64_t SweCrossing(double x, double jdTT, int32_t flags)
{
    char err[256] = {};
    const double jd = swe_solcross(x, jdTT, flags, err);
    return static_cast<int64_t>(std::llround((jd - MjdToJd) * 86400.0));
}

// Each term of several years, searched from ten days before it; the suite's apparent longitude
// with light time (mode 2) against Swiss Ephemeris' apparent longitude of date. The file is
// interpolated from 10-day blocks: 30 s of time is 0.0004° of solar motion.
TEST(SunIngressReference, SolarTermsMatchSwissEphemeris)
{
    sichu_test::UseJapan();
    SichuSettei.BUNTEN = 2;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double terms[] = {315, 345, 15, 45, 75, 90, 105, 135, 165, 195, 225, 255, 270, 285};
    for (int year : {1900, 1984, 2000, 2024, 2100}) {
        for (double x : terms) {
            // Ten days ahead of a rough date of the term.
            const double days = std::fmod(x - 280 + 360, 360) / 360 * 365.2422;
            const int64_t start = sichu_test::Jst(year, 1, 1, 0, 0, 0) + static_cast<int64_t>((days - 10) * 86400);
            const int64_t want = SweCrossing(x, start / 86400.0 + MjdToJd, SEFLG_SWIEPH);
            const int64_t got = SunIngress(start + 10 * 86400, x);
            SCOPED_TRACE(testing::Message() << year << " term " << x << " got " << got << " want " << want);
            EXPECT_LT(std::llabs(got - want), 30);
        }
    }
    swe_close();
}

}  // namespace
