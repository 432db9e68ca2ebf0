/*
 * Checks the speed bar's mapping in both directions: positions 1 to 10 give rates 2 to 500, and
 * each of those rates maps back to its position. Any other rate reads as position 0, and any
 * position outside 1..10 gives rate 1.
 */
#include "horoscope/tools/animation_rates.h"

#include <gtest/gtest.h>

namespace TEV64nptKZ001chartnpt {
namespace {

TEST(AnimationRates, PositionsAndRatesAreInverse)
{
    const int rates[] = {2, 4, 5, 8, 10, 20, 50, 100, 200, 500};
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(guruguruTtoI(p), rates[p - 1]) << p;
        EXPECT_EQ(guruguruTtoP(rates[p - 1]), p) << p;
        // the timer interval the rate gives: 500 steps a second wait 2 ms
        EXPECT_GE(1000 / guruguruTtoI(p), 2);
    }
}

TEST(AnimationRates, RatesOffTheBarShowPositionZero)
{
    for (int rate : {1, 3, 0, -5, 1000}) EXPECT_EQ(guruguruTtoP(rate), 0) << rate;
    for (int position : {0, -1, 11, 100}) EXPECT_EQ(guruguruTtoI(position), 1) << position;
}

}  // namespace
}  // namespace TEV64nptKZ001chartnpt
