#include <gtest/gtest.h>

#include <algorithm>

#include "east_asian/four_pillars/chart.h"

namespace {

using namespace TEV64sichu1;

int CountGood(const TStarList& l, int star) { return static_cast<int>(std::count(l.Good.begin(), l.Good.begin() + l.GoodCount, star)); }
int CountBad(const TStarList& l, int star) { return static_cast<int>(std::count(l.Bad.begin(), l.Bad.begin() + l.BadCount, star)); }

// A chart with given stems, branches and pillar numbers; nothing else matters to the stars.
TSichuChart Fixture(std::array<int32_t, 4> stem, std::array<int32_t, 5> branch, std::array<int32_t, 4> number)
{
    TSichuChart c;
    c.Stem = stem;
    c.Branch = branch;
    c.Number = number;
    return c;
}

// 寅 month: all three 暴敗 tables give 未, so every 未 column but the hour gets it three times.
TEST(ShinsatuSet, BouhaiThreeTimesInATigerMonth)
{
    TSichuChart c = Fixture({0, 2, 4, 6}, {7, 2, 7, 7, 7}, {7, 2, 43, 7});
    ShinsatuSet(c);
    EXPECT_EQ(CountBad(c.Stars[0], 15), 3);
    EXPECT_EQ(CountBad(c.Stars[2], 15), 3);
    EXPECT_EQ(CountBad(c.Stars[4], 15), 3);
    EXPECT_EQ(CountBad(c.Stars[3], 15), 0);
    EXPECT_EQ(CountBad(c.Stars[1], 15), 0);
}

// Day stem 戊 with year branch 戌: the third 太極人 table is counted twice; other columns never.
TEST(ShinsatuSet, TaikyokuTwiceForEarthDayAndDogYear)
{
    TSichuChart c = Fixture({1, 3, 4, 5}, {10, 0, 10, 10, 10}, {11, 0, 34, 0});
    ShinsatuSet(c);
    EXPECT_EQ(CountGood(c.Stars[0], 21), 2);
    EXPECT_EQ(CountGood(c.Stars[2], 21), 0);
}

TEST(ShinsatuSet, DayPillarNumberStars)
{
    TSichuChart c = Fixture({0, 0, 9, 0}, {0, 0, 5, 0, 0}, {0, 0, 29, 29});
    ShinsatuSet(c);
    EXPECT_EQ(CountGood(c.Stars[2], 41), 1);  // 禄馬同郷
    EXPECT_EQ(CountGood(c.Stars[2], 43), 1);  // 日貴
    EXPECT_EQ(CountGood(c.Stars[3], 41), 1);
    EXPECT_EQ(CountGood(c.Stars[3], 43), 0);  // 日貴 belongs to the day only
}

// 注受 opens the life palace's list when the palace is the month's table branch.
TEST(ShinsatuSet, ChujuLeadsTheLifePalace)
{
    TSichuChart c = Fixture({0, 0, 0, 0}, {3, 0, 5, 6, 2}, {3, 0, 5, 6});  // 子 month: table 2
    ShinsatuSet(c);
    ASSERT_GT(c.Stars[4].GoodCount, 0);
    EXPECT_EQ(c.Stars[4].Good[0], 1);
    c.Branch[4] = 3;
    ShinsatuSet(c);
    EXPECT_EQ(CountGood(c.Stars[4], 1), 0);
}

// Rebuilding resets the lists; keys of -1 (黄磐 of a 巳 year) match nothing.
TEST(ShinsatuSet, RebuildResetsAndDashMatchesNothing)
{
    TSichuChart c = Fixture({0, 0, 0, 0}, {5, 5, 5, 5, 5}, {5, 5, 5, 5});
    ShinsatuSet(c);
    const TSichuChart first = c;
    ShinsatuSet(c);
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(c.Stars[col].GoodCount, first.Stars[col].GoodCount);
        EXPECT_EQ(c.Stars[col].BadCount, first.Stars[col].BadCount);
        EXPECT_EQ(CountBad(c.Stars[col], 56), 0);
    }
}

}  // namespace
