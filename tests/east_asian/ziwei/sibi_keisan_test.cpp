#include <gtest/gtest.h>

#include <memory>

#include "east_asian/ziwei/sibi_keisan.h"

namespace {

using namespace TEV64sibi1;

// A fixture calendar of 30-day months with no leap months: old-calendar dates map to day counts
// by plain arithmetic, so each case can pick its month, day and hour directly.
const TMonthTable& EvenTable()
{
    static const auto table = [] {
        auto t = std::make_unique<TMonthTable>();
        t->fill(30);
        return t;
    }();
    return *table;
}

/// Day number (UT) at longitude 0 in the middle of hour branch h of the given old-calendar day.
double MomentFor(int32_t year, int32_t month, int32_t day, int32_t h)
{
    const double d = ((year - 1600) * 12 + month - 1) * 30.0 + day + (h - 1) / 12.0 + 1.0 / 24.0;
    return d - 94509.0 - 0.041667;
}

TSibiResult Chart(int32_t year, int32_t month, int32_t day, int32_t h, int32_t sex = 0, int32_t fy = 2024)
{
    return SibiCompute(MomentFor(year, month, day, h), 0.0, sex, fy, EvenTable());
}

TEST(Wrap, MapsEveryIntegerIntoOneToN)
{
    EXPECT_EQ(Wrap(0, 12), 12);
    EXPECT_EQ(Wrap(13, 12), 1);
    EXPECT_EQ(Wrap(-12, 12), 12);
    EXPECT_EQ(Wrap(-13, 12), 11);
    EXPECT_EQ(Wrap(60, 60), 60);
    EXPECT_EQ(Wrap(61, 60), 1);
}

TEST(MonthTableWalk, CountsMonthsLeapMonthsAndStopsAtTheEnd)
{
    auto t = std::make_unique<TMonthTable>();
    t->fill(29);
    (*t)[0] = 30;   // month 1 of 1600
    (*t)[1] = 29;   // month 2
    (*t)[2] = 0;    // leap month 2 follows
    (*t)[3] = 30;   // 閏2
    EXPECT_EQ(MonthTableWalk(*t, 1.0).Month, 1);
    const TOldDate last = MonthTableWalk(*t, 30.99);
    EXPECT_EQ(last.Day, 30);
    EXPECT_EQ(last.Month, 1);
    const TOldDate leapFirst = MonthTableWalk(*t, 60.0);  // 30 + 29 days passed
    EXPECT_EQ(leapFirst.Month, 2);
    EXPECT_EQ(leapFirst.Leap, 1);
    EXPECT_EQ(leapFirst.Day, 1);
    const TOldDate after = MonthTableWalk(*t, 90.0);      // after the 30-day leap month
    EXPECT_EQ(after.Month, 3);
    EXPECT_EQ(after.Leap, 0);
    EXPECT_EQ(after.Day, 1);
    // Past the table's last month the walk stops: the day runs beyond the month's length.
    const TOldDate beyond = MonthTableWalk(*t, 1e6);
    EXPECT_GT(beyond.Day, 30);
    // An empty table (all zeros) must not run off its end.
    auto zeros = std::make_unique<TMonthTable>();
    zeros->fill(0);
    (void)MonthTableWalk(*zeros, 500.0);
}

TEST(MonthTableWalk, ALeadingLeapMarkerRepeatsTheTwelfthMonthOfTheYearBefore)
{
    // The marker has no month of the table before it to repeat: its leap month is the twelfth
    // month of 1599, and the month after it is month 1 of 1600.
    auto t = std::make_unique<TMonthTable>();
    t->fill(30);
    (*t)[0] = 0;
    (*t)[1] = 29;  // 閏12 of 1599
    struct TCase { const char* Name; double D; int32_t Year, Month, Day, Leap; };
    constexpr TCase cases[] = {
        {"first day of the leap month", 1.0, 1599, 12, 1, 1},
        {"its last day", 29.5, 1599, 12, 29, 1},
        {"the next month", 30.0, 1600, 1, 1, 0},
        {"a year on", 29.0 + 12 * 30 + 1, 1601, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TOldDate od = MonthTableWalk(*t, c.D);
        EXPECT_EQ(od.Year, c.Year);
        EXPECT_EQ(od.Month, c.Month);
        EXPECT_EQ(od.Day, c.Day);
        EXPECT_EQ(od.Leap, c.Leap);
    }
    // The chart of a day in that month takes the month stars of month 12 (a month 0 read the
    // tables one entry before their start).
    const TSibiResult r = SibiCompute(10.5 - 94509.0 - 0.041667, 0.0, 0, 2024, *t);
    EXPECT_EQ(r.Yl, 1599);
    EXPECT_EQ(r.M, 12);
    EXPECT_EQ(r.Leap, 1);
    EXPECT_EQ(r.StarBranch[25], 12);  // 天馬 of month 12: 亥
    EXPECT_EQ(r.StarBranch[26], 3);   // 天月: 寅
    EXPECT_EQ(r.StarBranch[27], 5);   // 陰殺: 辰
    EXPECT_EQ(r.StarBranch[41], 7);   // 解神: 午
    EXPECT_EQ(r.StarBranch[42], 12);  // 天巫: 亥
    EXPECT_EQ(r.StarBranch[21], 4);   // 左輔: wrap12(12 + 4) = 卯
}

TEST(SibiCompute, HourBranchAndDayChangeAt23LocalMeanTime)
{
    // 23:30 local mean time on old day 10: the hour is 子 and the day already the 11th. At
    // longitude 90 E local mean time runs six hours ahead of UT.
    const double day10 = MomentFor(1924, 3, 10, 1);  // 00:00 LMT of day 10, mid-子
    const double t2330 = day10 + 23.5 / 24.0 - 90.0 / 360.0;
    const TSibiResult r = SibiCompute(t2330, 90.0, 0, 2024, EvenTable());
    EXPECT_EQ(r.H, 1);
    EXPECT_EQ(r.D, 11);
    const TSibiResult r2230 = SibiCompute(t2330 - 1.0 / 24.0, 90.0, 0, 2024, EvenTable());
    EXPECT_EQ(r2230.H, 12);
    EXPECT_EQ(r2230.D, 10);
}

TEST(SibiCompute, YearCyclePalacesAndStems)
{
    // 1924 is a 甲子 year (cycle number 1); 1984 too.
    for (int32_t year : {1924, 1984}) {
        const TSibiResult r = Chart(year, 1, 1, 3);
        EXPECT_EQ(r.V, 1);
        EXPECT_EQ(r.S, 1);
        EXPECT_EQ(r.Yb, 1);
    }
    const TSibiResult r = Chart(1924, 5, 1, 3);  // B = wrap12(5 - 3 + 3) = 5 (辰)
    EXPECT_EQ(r.B, 5);
    EXPECT_EQ(r.PalaceOfBranch[5], 1);
    EXPECT_EQ(r.PalaceOfBranch[6], 2);
    EXPECT_EQ(r.PalaceOfBranch[4], 12);
    // 甲 year: 寅 takes 丙, 卯 丁, and 丑 closes the round with 丁.
    EXPECT_EQ(r.StemOfBranch[3], 3);
    EXPECT_EQ(r.StemOfBranch[4], 4);
    EXPECT_EQ(r.StemOfBranch[2], 4);
    EXPECT_EQ(r.StemOfBranch[1], 3);
    // 戊 year (1928): 寅 takes 甲.
    EXPECT_EQ(Chart(1928, 5, 1, 3).StemOfBranch[3], 1);
}

TEST(SibiCompute, BureauAndZiwei)
{
    struct TCase { const char* Name; int32_t Year, Month, Hour, WantB, WantBureau; };
    constexpr TCase cases[] = {
        {"甲 year, life palace 子", 1924, 1, 3, 1, 2},
        {"甲 year, life palace 丑", 1924, 2, 3, 2, 2},
        {"戊 year, life palace 戌", 1928, 10, 2, 11, 2},
        {"戊 year, life palace 亥", 1928, 11, 2, 12, 2},
        {"甲 year, life palace 寅", 1924, 3, 3, 3, 6},
        {"乙 year, life palace 子", 1925, 1, 3, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSibiResult r = Chart(c.Year, c.Month, 1, c.Hour);
        EXPECT_EQ(r.B, c.WantB);
        EXPECT_EQ(r.Bureau, c.WantBureau);
    }
    // Bureau 2, day 1: 紫微 at 丑, 天府 at 卯, and the stars that follow them.
    const TSibiResult r = Chart(1924, 1, 1, 3);
    EXPECT_EQ(r.StarBranch[1], 2);
    EXPECT_EQ(r.StarBranch[7], 4);
    EXPECT_EQ(r.StarBranch[2], 1);   // 天機 one before 紫微
    EXPECT_EQ(r.StarBranch[14], 2);  // 破軍 ten after 天府
}

TEST(SibiCompute, PalaceStarsAndTheBoshiRing)
{
    // Life palace 午: 天傷 (palace 6) at 亥, 天使 (palace 8) at 丑.
    const TSibiResult r = Chart(1924, 7, 1, 3);
    ASSERT_EQ(r.B, 7);
    EXPECT_EQ(r.StarBranch[37], 12);
    EXPECT_EQ(r.StarBranch[38], 2);
    // Life palace 亥: 亥 holds palace 1 and 天傷 stands at 辰.
    const TSibiResult r12 = Chart(1924, 12, 1, 3);
    ASSERT_EQ(r12.B, 12);
    EXPECT_EQ(r12.PalaceOfBranch[12], 1);
    EXPECT_EQ(r12.StarBranch[37], 5);
    // 癸 year (1933): 禄存 at 子; 壬 year (1932): 禄存 at 亥, and 博士 with it.
    const TSibiResult ren = Chart(1932, 1, 1, 3);
    ASSERT_EQ(ren.StarBranch[28], 12);
    EXPECT_EQ(ren.StarBranch[57], 12);
    // 壬 is a yang stem: a man's ring runs forward, a woman's backward.
    EXPECT_EQ(ren.StarBranch[58], 1);
    EXPECT_EQ(Chart(1932, 1, 1, 3, 1).StarBranch[58], 11);
}

TEST(SibiCompute, TransformationsAndBrightnessLines)
{
    // A 戊 year: 右弼 takes 化科, 貪狼 化禄, 天機 化忌.
    const TSibiResult r = Chart(1928, 3, 5, 4);
    EXPECT_EQ(r.StarName[22], "右弼化科");
    EXPECT_EQ(r.StarName[9], "貪狼化禄");
    EXPECT_EQ(r.StarName[2], "天機化忌");
    EXPECT_EQ(r.StarName[1], "紫微");
    // Each box lists its stars in star-number order as "label name".
    const int32_t b = r.StarBranch[22];
    bool listed = false;
    for (int32_t i = 0; i < r.StarLineCount[b]; ++i) listed = listed || r.StarLines[b][i] == "　 右弼化科";
    EXPECT_TRUE(listed);
    // Life palace 丑 in a 戊 year is bureau 4; day 5 puts 紫微 at 子, where it is 平.
    ASSERT_EQ(r.Bureau, 4);
    ASSERT_EQ(r.StarBranch[1], 1);
    EXPECT_EQ(r.Brightness[1], 5);
    EXPECT_EQ(r.StarLines[1][0], "平 紫微");
    int32_t total = 0;
    for (int32_t k = 1; k <= 12; ++k) total += r.StarLineCount[k];
    EXPECT_EQ(total, 68);  // no box overflows here, so every star is listed once
}

TEST(SibiCompute, DecadeAndMinorPeriods)
{
    // 甲 (yang) year, life palace 子, bureau 2. A man counts forward, sex 2 backward.
    const TSibiResult man = Chart(1924, 1, 1, 3, 0);
    EXPECT_EQ(man.DecadeAge[1], 2);
    EXPECT_EQ(man.DecadeAge[2], 12);
    EXPECT_EQ(man.DecadeAge[12], 112);
    const TSibiResult neither = Chart(1924, 1, 1, 3, 2);
    EXPECT_EQ(neither.DecadeAge[1], 2);
    EXPECT_EQ(neither.DecadeAge[12], 12);
    EXPECT_EQ(neither.DecadeAge[11], 22);
    EXPECT_EQ(neither.DecadeAge[2], 112);
    // ... while its 博士 ring runs forward, as a man's of a yang year.
    EXPECT_EQ(neither.StarBranch[58], man.StarBranch[58]);
    EXPECT_EQ(neither.StarBranch[58], Wrap(neither.StarBranch[28] + 1, 12));
    // Minor periods, 子 year (申子辰): age 1 at 戌, a man's counted forward, a woman's back.
    EXPECT_EQ(man.MinorAge[11], 1);
    EXPECT_EQ(man.MinorAge[12], 2);
    EXPECT_EQ(man.MinorAge[10], 12);
    const TSibiResult woman = Chart(1924, 1, 1, 3, 1);
    EXPECT_EQ(woman.MinorAge[11], 1);
    EXPECT_EQ(woman.MinorAge[10], 2);
    EXPECT_EQ(woman.MinorAge[12], 12);
    EXPECT_EQ(woman.DecadeAge[12], 12);  // yang year, woman: backward
}

TEST(SibiCompute, FlowYearRingsAndMonths)
{
    EXPECT_EQ(Chart(1924, 1, 1, 3, 0, 1900).Yf, 1);
    const TSibiResult r = Chart(1924, 4, 1, 3, 0, 2024);
    EXPECT_EQ(r.Yf, 5);  // 2024 is a 辰 year
    // 斗君 = wrap12(5 + wrap12(3 - 4 + 1) - 1) = wrap12(16) = 卯.
    EXPECT_EQ(r.Doukun, 4);
    EXPECT_EQ(r.FlowMonth[4], 1);
    EXPECT_EQ(r.FlowMonth[3], 12);
    // 歳建 stands at the year's own branch; 将星 at 子 in a 辰 year (group 1).
    EXPECT_EQ(r.RingText[5].rfind("歳建"), r.RingText[5].size() - std::string("歳建").size());
    EXPECT_EQ(r.RingText[1].substr(0, std::string("将星").size()), "将星");
    // Two more years change the rings and months but no star.
    const TSibiResult later = Chart(1924, 4, 1, 3, 0, 2026);
    EXPECT_EQ(later.Yf, 7);
    EXPECT_NE(later.RingText, r.RingText);
    EXPECT_NE(later.FlowMonth, r.FlowMonth);
    EXPECT_EQ(later.StarBranch, r.StarBranch);
}

TEST(SibiCompute, AMomentOutsideTheTableGivesNoChart)
{
    // The fixture's 6,686 months of 30 days cover day counts 1 to 200,580; the day count is the
    // day number plus 94,509 plus an hour at longitude 0.
    const double lastDay = 200580.0 - 94509.0 - 0.041667;
    struct TCase { const char* Name; double T; bool InTable; };
    const TCase cases[] = {
        {"the first day", MomentFor(1600, 1, 1, 1), true},
        {"the day before", MomentFor(1600, 1, 1, 1) - 1, false},
        {"far before", -300000, false},
        {"the last day's last minute", lastDay + 0.9993, true},
        {"the day after", lastDay + 1.0, false},
        {"far after", 1e6, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MonthTableCovers(EvenTable(), c.T, 0.0), c.InTable);
        const TSibiResult r = SibiCompute(c.T, 0.0, 0, 2024, EvenTable());
        EXPECT_EQ(r.InTable, c.InTable);
        if (c.InTable) {
            EXPECT_GE(r.D, 1);
            EXPECT_LE(r.D, 30);
            EXPECT_NE(r.Z, 0);
            continue;
        }
        // Nothing placed from a date the table does not give: no palace, no star, no period.
        EXPECT_EQ(r.Yl, 0);
        EXPECT_EQ(r.D, 0);
        EXPECT_EQ(r.B, 0);
        for (int32_t s = 1; s <= 68; ++s) EXPECT_EQ(r.StarBranch[static_cast<std::size_t>(s)], 0) << s;
        for (int32_t b = 1; b <= 12; ++b) EXPECT_EQ(r.StarLineCount[static_cast<std::size_t>(b)], 0) << b;
    }
}

}  // namespace
