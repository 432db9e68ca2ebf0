/*
 * Tests that rtl::CheckedTrunc cuts a double towards zero into an int32_t or int64_t, and that it
 * returns false and leaves the target unchanged when the value lies outside the target's range or
 * is infinite or NaN. Each table row gives an input, whether it is taken, and the expected result.
 */
#include "platform/rtl/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct TCase {
    const char* Name;
    double X;
    bool Ok;
    // Ignored when Ok is false; the target must then still hold its starting 77.
    int64_t Want;  // when Ok
};

// Each bound on both sides: a plain static_cast of a refused value is undefined behaviour, which
// the sanitizer build reports.
TEST(CheckedTrunc, Int32RefusesWhatItCannotHold)
{
    // Inputs strictly between -2^31-1 and 2^31 are taken, so -2147483648.9 cuts to the lowest
    // value while -2147483649.0 is refused.
    const TCase cases[] = {
        {"cuts towards zero", 2.9, true, 2},
        {"negative cuts towards zero", -2.9, true, -2},
        {"minus a half is zero", -0.5, true, 0},
        {"largest fraction below 2^31", 2147483647.75, true, 2147483647},
        {"2^31", 2147483648.0, false, 0},
        {"lowest", -2147483648.0, true, -2147483648LL},
        {"fraction below the lowest still cuts to it", -2147483648.9, true, -2147483648LL},
        {"below the lowest", -2147483649.0, false, 0},
        {"1e22", 1e22, false, 0},
        {"-1e22", -1e22, false, 0},
        {"infinity", Inf, false, 0},
        {"minus infinity", -Inf, false, 0},
        {"NaN", NaN, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        int32_t v = 77;
        EXPECT_EQ(rtl::CheckedTrunc(c.X, v), c.Ok);
        EXPECT_EQ(v, c.Ok ? c.Want : 77) << "a refused value leaves the target alone";
    }
}

TEST(CheckedTrunc, Int64RefusesWhatItCannotHold)
{
    // Unlike INT64_MAX, 2^63 is exactly a double; the spacing of doubles just below it is 1024, so
    // the largest taken input is 2^63-1024 = 9223372036854774784.
    const double twoTo63 = std::ldexp(1.0, 63);
    const TCase cases[] = {
        {"day count", 51544.5, true, 51544},
        {"largest double below 2^63", std::nextafter(twoTo63, 0.0), true, 9223372036854774784LL},
        {"2^63", twoTo63, false, 0},
        {"lowest", -twoTo63, true, std::numeric_limits<int64_t>::min()},
        {"below the lowest", std::nextafter(-twoTo63, -Inf), false, 0},
        {"1e22", 1e22, false, 0},
        {"infinity", Inf, false, 0},
        {"NaN", NaN, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        int64_t v = 77;
        EXPECT_EQ(rtl::CheckedTrunc(c.X, v), c.Ok);
        EXPECT_EQ(v, c.Ok ? c.Want : 77);
    }
}

}  // namespace
