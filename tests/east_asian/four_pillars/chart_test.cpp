#include "east_asian/four_pillars/chart.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "east_asian/sexagenary.h"

namespace {

using namespace TEV64sichu1;
using namespace EastAsian;
using sichu_test::Jst;

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override { sichu_test::UseJapan(); }
    TSichuInput In(int sex) const
    {
        TSichuInput in;
        in.Lon = 135;
        in.Sex = sex;
        in.FlowYear = 1984;
        return in;
    }
};

TEST(StartAge, CountsThreeDaysAYear)
{
    struct TCase { const char* Name; double E; int Direction, Switch, Want; };
    const TCase cases[] = {
        {"at the term, forwards", 0, 1, 0, 11},
        {"at the term, backwards", 0, -1, 0, 1},
        {"mid-month forwards", 15, 1, 0, 6},
        {"mid-month backwards", 15, -1, 0, 6},
        {"just before the next term, forwards", 29.99, 1, 0, 1},
        {"rounded thirds at the term, forwards", 0, 1, 1, 10},
        {"rounded thirds at the term, backwards", 0, -1, 1, 0},
        {"rounded thirds, half goes up", 1.5, -1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StartAge(c.E, c.Direction, c.Switch), c.Want);
    }
}

// Luck pillars run forward for a yang year and a man or a yin year and a woman; neither sex
// always counts backwards.
TEST_F(ChartTest, DirectionBySexAndYearStem)
{
    const int64_t yang = Jst(1984, 6, 1, 12, 0, 0);  // 甲子 year
    const int64_t yin = Jst(1985, 6, 1, 12, 0, 0);   // 乙丑 year
    EXPECT_EQ(SichuChart(yang, In(0)).Direction, 1);
    EXPECT_EQ(SichuChart(yang, In(1)).Direction, -1);
    EXPECT_EQ(SichuChart(yin, In(0)).Direction, -1);
    EXPECT_EQ(SichuChart(yin, In(1)).Direction, 1);
    EXPECT_EQ(SichuChart(yang, In(2)).Direction, -1);
    EXPECT_EQ(SichuChart(yin, In(2)).Direction, -1);
}

// Invariants over a year of days: row 0 of the luck pillars is the month pillar, the tilt and
// body palaces are never the centre, numbers end in 0..59, the day stem's god is the blank 10.
TEST_F(ChartTest, InvariantsOverAYear)
{
    for (int day = 0; day < 366; day += 3) {
        const int64_t t = Jst(1990, 1, 1, 7, 0, 0) + static_cast<int64_t>(day) * 86400;
        const TSichuChart c = SichuChart(t, In(day % 3));
        SCOPED_TRACE(day);
        EXPECT_EQ(c.Luck[0].Stem, c.Stem[1]);
        EXPECT_EQ(c.Luck[0].Branch, c.Branch[1]);
        EXPECT_EQ(c.Luck[0].Star, c.Star[1]);
        EXPECT_NE(c.Tilt, 5);
        EXPECT_NE(c.Body, 5);
        for (int n : c.Number) EXPECT_TRUE(n >= 0 && n < 60);
        EXPECT_EQ(c.StemGod[2], 10);
        EXPECT_EQ(c.Number[1] % 10, c.Stem[1]);
        EXPECT_EQ(c.Luck[1].Branch, Mod12(c.Branch[1] + c.Direction));
    }
}

// 甲子旬 (days 甲子..癸酉) lacks 戌亥, 甲午旬 lacks 辰巳; the flow months of 1984 begin with
// 丙寅 (February 1984) and the flow years run from 1979 (己未) to 1990 (庚午).
TEST_F(ChartTest, VoidAndFlowRows)
{
    const TSichuChart kasshi = SichuChart(Jst(2000, 1, 7, 12, 0, 0), In(0));  // 甲子 day
    EXPECT_EQ(kasshi.Void, 10);
    const TSichuChart kogo = SichuChart(Jst(2000, 2, 6, 12, 0, 0), In(0));  // 甲午 day
    EXPECT_EQ(kogo.Void, 4);
    const int day = kasshi.Stem[2];
    EXPECT_EQ(kasshi.FlowMonthBase, 2);
    EXPECT_EQ(kasshi.FirstFlowYear, 1979);
    EXPECT_EQ(kasshi.FlowYear[0].God, TenGod(5, day));     // 己
    EXPECT_EQ(kasshi.FlowYear[0].Stage, TwelveStage(7, day));  // 未
    EXPECT_EQ(kasshi.FlowYear[11].God, TenGod(6, day));    // 庚
    EXPECT_EQ(kasshi.FlowMonth[11].Stage, TwelveStage(1, day));  // 丑 of January 1985
}

// God colours: the pattern is the month's hidden-stem god, later steps override earlier ones.
TEST(GodColours, PatternsAndOverrides)
{
    constexpr int G = 1, B = 2, L = 0;
    std::array<int32_t, 11> n{};
    // 食神 with one 偏印 and one 偏財: 偏印 would spoil it, 偏財 rescues 食神, 偏財 and 偏印.
    n[2] = 1; n[8] = 1; n[4] = 1;
    EXPECT_EQ(GodColours(2, n, G, B, L), (std::array<int32_t, 11>{G, G, G, L, G, L, L, L, G, L, L}));
    // Without the 偏財 the 偏印 stays bad and so does 食神.
    n[4] = 0;
    EXPECT_EQ(GodColours(2, n, G, B, L), (std::array<int32_t, 11>{G, G, B, L, L, L, L, L, B, L, L}));
    // 正財 with four wealth gods: too much wealth turns 偏財 and 正財 bad.
    n = {};
    n[4] = 2; n[5] = 2;
    EXPECT_EQ(GodColours(5, n, G, B, L), (std::array<int32_t, 11>{B, B, G, G, B, B, G, G, L, L, L}));
    // 比肩 with three 比肩 and one 食神, then two 正官 restore them.
    n = {};
    n[0] = 3; n[2] = 1;
    EXPECT_EQ(GodColours(0, n, G, B, L), (std::array<int32_t, 11>{G, G, B, G, L, L, L, G, L, B, L}));
    n[7] = 2;
    EXPECT_EQ(GodColours(0, n, G, B, L), (std::array<int32_t, 11>{G, G, G, G, L, L, L, G, L, B, L}));
}

// The module entry reads the person and flow year of the module state.
TEST_F(ChartTest, SichuCalcUsesTheModuleState)
{
    SichuPerson.Dsex = 1;
    FlowYear = 2030;
    SichuCalc(Jst(1984, 6, 1, 12, 0, 0));
    EXPECT_EQ(Chart.Direction, -1);
    EXPECT_EQ(Chart.FirstFlowYear, 2025);
}

}  // namespace
