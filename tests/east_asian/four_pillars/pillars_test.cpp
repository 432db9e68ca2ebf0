#include "east_asian/four_pillars/pillars.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "east_asian/sexagenary.h"
#include "fixture.h"
#include "tests/damaged_ephemeris.h"

namespace {

using namespace TEV64sichu1;
using sichu_test::Jst;

class Pillars : public ::testing::Test {
protected:
    void SetUp() override { sichu_test::UseJapan(); }
};

struct TPillarCase {
    const char* Name;
    int64_t Moment;
    int Pillar;  // 0 year, 1 month, 2 day, 3 hour
    int Stem, Branch, Star;  // Star 0: not checked
};

// Almanac facts (any Japanese calendar, e.g. the 神宮館 or 高島 almanacs of those years):
// 1984 is 甲子 (七赤) from 立春 (4 Feb), 1983 癸亥 before it; February 1984 is 丙寅 (八白) and
// January 1984 乙丑; 2000-01-01 is a 戊午 day; the hours of a 戊 day start at 壬子 (五鼠遁),
// so noon is 戊午. The 子 month of 己卯 (1999) is 丙子 and lasts until 小寒 (6 January 2000).
TEST_F(Pillars, MatchAlmanacPillars)
{
    const TPillarCase cases[] = {
        {"20 January 1984 is still 癸亥", Jst(1984, 1, 20, 12, 0, 0), 0, 9, 11, 8},
        {"10 February 1984 is 甲子", Jst(1984, 2, 10, 12, 0, 0), 0, 0, 0, 7},
        {"month of 10 February 1984 is 丙寅", Jst(1984, 2, 10, 12, 0, 0), 1, 2, 2, 8},
        {"month of 10 January 1984 is 乙丑", Jst(1984, 1, 10, 12, 0, 0), 1, 1, 1, 9},
        {"3 January 2000, before 小寒, is still the 丙子 month of 1999", Jst(2000, 1, 3, 12, 0, 0), 1, 2, 0, 0},
        {"7 January 2000, after 小寒, is 丁丑", Jst(2000, 1, 7, 12, 0, 0), 1, 3, 1, 0},
        {"2000-01-01 is 戊午", Jst(2000, 1, 1, 12, 0, 0), 2, 4, 6, 0},
        {"noon of a 戊 day is 戊午", Jst(2000, 1, 1, 12, 0, 0), 3, 4, 6, 0},
        {"23:30 begins the 子 hour of the next day 己未: 甲子", Jst(2000, 1, 1, 23, 30, 0), 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPillar p = SichuPillars(c.Moment, 135, 0).P[c.Pillar];
        EXPECT_EQ(p.Stem, c.Stem);
        EXPECT_EQ(p.Branch, c.Branch);
        if (c.Star != 0) {
            EXPECT_EQ(p.Star, c.Star);
        }
    }
}

// The year turns only at 立春 and the month only at the 節, never at New Year. Late on
// 31 December of a leap year the Sun stands again where it stood at the year's first moment;
// the year, the 子 month and their stars must hold through that day and into 1 January.
// Almanac years and months: 1984 甲子 七赤, December 丙子 七赤; 2000 庚辰 九紫, 戊子 四緑;
// 2016 丙申 二黒, 庚子 一白; 2020 庚子 七赤, 戊子 七赤; 2023 癸卯 四緑, 甲子 七赤 (not leap);
// 2024 甲辰 三碧, 丙子 四緑.
TEST_F(Pillars, YearAndMonthHoldFromDecemberIntoJanuary)
{
    struct TCase { int Year; int YStem, YBranch, YStar, MStem, MBranch, MStar; };
    const TCase cases[] = {
        {1984, 0, 0, 7, 2, 0, 7}, {2000, 6, 4, 9, 4, 0, 4}, {2016, 2, 8, 2, 6, 0, 1},
        {2020, 6, 0, 7, 4, 0, 7}, {2023, 9, 3, 4, 0, 0, 7}, {2024, 0, 4, 3, 2, 0, 4},
    };
    struct TTime { int Day, H, Mi; };  // Day 31: 31 December; 1: 1 January of the next year
    const TTime times[] = {{31, 0, 0}, {31, 0, 30}, {31, 6, 0}, {31, 9, 0}, {31, 12, 0}, {31, 18, 0},
                           {31, 22, 58}, {31, 23, 30}, {1, 0, 0}, {1, 12, 0}};
    for (const auto& c : cases) {
        for (const auto& t : times) {
            const int y = t.Day == 31 ? c.Year : c.Year + 1;
            const int mo = t.Day == 31 ? 12 : 1;
            SCOPED_TRACE(testing::Message() << y << "-" << mo << "-" << t.Day << " " << t.H << ":" << t.Mi);
            const TPillars p = SichuPillars(Jst(y, mo, t.Day, t.H, t.Mi, 0), 135, 0);
            EXPECT_EQ(p.P[0].Stem, c.YStem);
            EXPECT_EQ(p.P[0].Branch, c.YBranch);
            EXPECT_EQ(p.P[0].Star, c.YStar);
            EXPECT_EQ(p.P[1].Stem, c.MStem);
            EXPECT_EQ(p.P[1].Branch, c.MBranch);
            EXPECT_EQ(p.P[1].Star, c.MStar);
        }
    }
}

// Ten minutes either side of the terms of the national almanac (JST): 立春 2024-02-04 17:27,
// 大雪 2024-12-07 00:17, 小寒 2025-01-05 11:33. Apparent longitudes, as the almanac.
TEST_F(Pillars, YearAndMonthTurnAtTheTerms)
{
    SichuSettei.BUNTEN = 2;
    struct TCase { const char* Name; int64_t Moment; int YStem, YBranch, MStem, MBranch; };
    const TCase cases[] = {
        {"before 立春: 癸卯 year, 乙丑 month", Jst(2024, 2, 4, 17, 17, 0), 9, 3, 1, 1},
        {"after 立春: 甲辰 year, 丙寅 month", Jst(2024, 2, 4, 17, 37, 0), 0, 4, 2, 2},
        {"before 大雪: 乙亥 month", Jst(2024, 12, 7, 0, 7, 0), 0, 4, 1, 11},
        {"after 大雪: 丙子 month", Jst(2024, 12, 7, 0, 27, 0), 0, 4, 2, 0},
        {"before 小寒: still 丙子", Jst(2025, 1, 5, 11, 23, 0), 0, 4, 2, 0},
        {"after 小寒: 丁丑, year still 甲辰", Jst(2025, 1, 5, 11, 43, 0), 0, 4, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPillars p = SichuPillars(c.Moment, 135, 0);
        EXPECT_EQ(p.P[0].Stem, c.YStem);
        EXPECT_EQ(p.P[0].Branch, c.YBranch);
        EXPECT_EQ(p.P[1].Stem, c.MStem);
        EXPECT_EQ(p.P[1].Branch, c.MBranch);
    }
}

// At 135° east local mean time is the zone time; with ΔT (64 s in 2000) in the ephemeris day
// count the day turns 64 s before 23:00, at 22:58:56.
TEST_F(Pillars, DayTurnsAtElevenLocalMeanTime)
{
    EXPECT_EQ(SichuPillars(Jst(1999, 12, 31, 22, 58, 50), 135, 0).P[2].Number, 53);
    EXPECT_EQ(SichuPillars(Jst(1999, 12, 31, 22, 59, 0), 135, 0).P[2].Number, 54);
    // Fifteen degrees further west the day turns an hour later by the zone clock.
    EXPECT_EQ(SichuPillars(Jst(1999, 12, 31, 23, 30, 0), 120, 0).P[2].Number, 53);
}

// The day stars of the almanacs: 陽遁 starts with 一白 on the 甲子 day nearest the winter
// solstice and counts up, 陰遁 starts with 九紫 on the 甲子 day nearest the summer solstice and
// counts down. Solstices 1999-12-22 and 2000-06-21; the nearest 甲子 days are 2000-01-07 and
// 2000-07-05.
TEST_F(Pillars, DayStarsStartAtTheKasshiNearestTheSolstice)
{
    struct TCase { const char* Name; int64_t Moment; int Star; int Descending; };
    const TCase cases[] = {
        {"2000-01-07 一白", Jst(2000, 1, 7, 12, 0, 0), 1, 0},
        {"2000-01-08 二黒", Jst(2000, 1, 8, 12, 0, 0), 2, 0},
        {"2000-01-16 一白 again", Jst(2000, 1, 16, 12, 0, 0), 1, 0},
        {"2000-07-05 九紫", Jst(2000, 7, 5, 12, 0, 0), 9, 1},
        {"2000-07-06 八白", Jst(2000, 7, 6, 12, 0, 0), 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPillars p = SichuPillars(c.Moment, 135, 0);
        EXPECT_EQ(p.P[2].Star, c.Star);
        EXPECT_EQ(p.Descending, c.Descending);
    }
}

// A day keeps one star from its start at 23:00 local mean time (22:58:56 by the zone clock at
// 135° east in 2000, ΔT 64 s) to the next: 2000-01-07 is the 甲子 day of 一白 (陽遁) and
// 2000-07-05 the 甲子 day of 九紫 (陰遁), so day d after them is NineUp(d) and NineDown(d).
TEST_F(Pillars, DayStarHoldsForTheWholeDay)
{
    struct TTime { int H, Mi; int NextDay; };
    const TTime times[] = {{0, 0, 0}, {3, 0, 0}, {8, 59, 0}, {9, 0, 0}, {12, 0, 0}, {16, 30, 0},
                           {17, 0, 0}, {20, 0, 0}, {22, 58, 0}, {23, 0, 1}, {23, 59, 1}};
    struct TStart { int Y, Mo, D; bool Down; };
    for (const TStart s : {TStart{2000, 1, 7, false}, TStart{2000, 7, 5, true}}) {
        for (int d = 0; d < 5; ++d) {
            for (const auto& t : times) {
                const int64_t moment = Jst(s.Y, s.Mo, s.D, t.H, t.Mi, 0) + static_cast<int64_t>(d) * 86400;
                const int count = d + t.NextDay;
                SCOPED_TRACE(testing::Message() << s.Y << "-" << s.Mo << "-" << s.D << " +" << d << " days "
                                                << t.H << ":" << t.Mi);
                const TPillars p = SichuPillars(moment, 135, 0);
                EXPECT_EQ(p.P[2].Star, s.Down ? EastAsian::NineDown(count) : EastAsian::NineUp(count));
                EXPECT_EQ(p.Descending, s.Down ? 1 : 0);
            }
        }
    }
}

// The summer solstice of 2000 falls at 10:48 JST on 21 June. That day began before it and keeps
// the 陽遁 count all day (day 166 after 2000-01-07: 五黄), hour stars counting up; 22 June counts
// down from the 甲子 of 5 July, 13 days ahead (四緑).
TEST_F(Pillars, SolsticeDayKeepsOneDirection)
{
    for (int h : {0, 6, 10, 11, 15, 22}) {
        SCOPED_TRACE(h);
        const TPillars p = SichuPillars(Jst(2000, 6, 21, h, 30, 0), 135, 0);
        EXPECT_EQ(p.P[2].Star, 5);
        EXPECT_EQ(p.Descending, 0);
        EXPECT_EQ(p.P[3].Star, EastAsian::NineUp(p.P[3].Number));
    }
    const TPillars next = SichuPillars(Jst(2000, 6, 22, 12, 0, 0), 135, 0);
    EXPECT_EQ(next.P[2].Star, 4);
    EXPECT_EQ(next.Descending, 1);
}

// The hour star follows the day's cycle number: up in 陽遁, down in 陰遁.
TEST_F(Pillars, HourStarFollowsTheDirection)
{
    const TPillars up = SichuPillars(Jst(2000, 1, 7, 0, 30, 0), 135, 0);  // 甲子 day, 子 hour: n = 0
    EXPECT_EQ(up.P[3].Number, 0);
    EXPECT_EQ(up.P[3].Star, 1);
    const TPillars down = SichuPillars(Jst(2000, 7, 5, 0, 30, 0), 135, 0);
    EXPECT_EQ(down.P[3].Number, 0);
    EXPECT_EQ(down.P[3].Star, 9);
}

// A search that starts on its target finds it again; 360 and 0 jump a year forward or back.
TEST_F(Pillars, SunIngressConvergesAndJumpsAtTheYearEnds)
{
    const int64_t spring = SunIngress(Jst(1984, 2, 10, 0, 0, 0), 315);
    EXPECT_NEAR(TEV64vmqxcommA1::DC180(SunLongitude(spring) - 315), 0, 2e-5);
    EXPECT_LE(std::llabs(SunIngress(spring, 315) - spring), 2);  // whole seconds: one step either way
    const int64_t equinox = SunIngress(Jst(2000, 3, 20, 0, 0, 0), 0);
    EXPECT_LT(std::llabs(SunIngress(equinox, 360) - equinox - 31556926), 86400 * 2);
    EXPECT_LT(std::llabs(equinox - SunIngress(equinox, 0) - 31556926), 86400 * 2);
}

// The traditional ten-god table (通変星): 甲 day: 甲 比肩, 乙 劫財, 丙 食神, 丁 傷官, 戊 偏財,
// 己 正財, 庚 偏官, 辛 正官, 壬 偏印, 癸 印綬; 乙 day: 乙 比肩, 甲 劫財, 丁 食神, 丙 傷官, ...
TEST(TenGod, FollowsTheYinYangTable)
{
    const int yangDay[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int yinDay[10] = {1, 0, 3, 2, 5, 4, 7, 6, 9, 8};  // of stems 甲..癸 against 乙
    const int renDay[10] = {2, 3, 4, 5, 6, 7, 8, 9, 0, 1};  // against 壬: 甲 食神 … 辛 印綬, 壬 比肩
    for (int s = 0; s < 10; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(TenGod(s, 0), yangDay[s]);
        EXPECT_EQ(TenGod(s, 1), yinDay[s]);
        EXPECT_EQ(TenGod(s, 8), renDay[s]);
    }
}

// The twelve-stage table (十二運): branches of 長生 and 帝旺 for each day stem:
// 甲 亥 卯, 乙 午 寅, 丙 寅 午, 丁 酉 巳, 戊 寅 午, 己 酉 巳, 庚 巳 酉, 辛 子 申, 壬 申 子, 癸 卯 亥.
TEST(TwelveStage, PlacesBirthAndPeakOfEachStem)
{
    const int birth[10] = {11, 6, 2, 9, 2, 9, 5, 0, 8, 3};
    const int peak[10] = {3, 2, 6, 5, 6, 5, 9, 8, 0, 11};
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(TwelveStage(birth[d], d), 0);
        EXPECT_EQ(TwelveStage(peak[d], d), 4);
    }
}

TEST(ZoukanIndex, TakesTheFirstBoundBelowAndElseTheMainStem)
{
    struct TCase { double X; int Branch; int Stem; };
    const TCase cases[] = {
        {0, 0, 8},     {10.34, 0, 8},  {10.35, 0, 9},  {31, 0, 9},    // 子 壬 | 癸
        {7.22, 2, 4},  {7.23, 2, 2},   {14.46, 2, 0},                 // 寅 戊 丙 甲
        {7.19, 8, 5},  {7.2, 8, 4},    {10.3, 8, 8},   {13.4, 8, 6},  // 申 己 戊 壬 庚
        {5.16, 5, 4},  {14.46, 5, 6},  {14.47, 5, 2},                 // 巳 戊 庚 丙
        {19.64, 6, 5}, {19.65, 6, 3},                                  // 午 己 | 丁
        {31, 11, 8},   {31, 1, 5},     {31, 7, 5},                    // main stems of 亥 丑 未
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << " in branch " << c.Branch);
        EXPECT_EQ(ZoukanIndex(c.X, c.Branch), c.Stem);
    }
}

// A damaged file is named with its path and what to do, not as a span read from its noise.
TEST(SichuRangeLines, DamagedEphemerisFileIsReportedAsDamaged)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("sichu_damaged_" + std::to_string(::getpid()));
    for (const auto& f : testsupport::WriteDamagedEphemerisFiles(folder)) {
        SCOPED_TRACE(f.Name);
        sichu_test::UseJapan();
        SichuSettei.EPHEMERIS = f.Path;
        EXPECT_FALSE(SichuChart(sichu_test::Jst(1984, 2, 4, 12, 0, 0), TSichuInput{135}).InEphemeris);
        const std::array<std::string, 2> lines = SichuRangeLines();
        EXPECT_EQ(lines[0] + "。" + lines[1] + "。", testsupport::DamagedEphemerisMessage(f.Path));
    }
    // Zeros over the blocks of the chart's days in a copy of the installation's file, whose ends
    // stand in place: had been told as a moment outside the file's days.
    const std::string middle = (folder / "middle.dat").string();
    testsupport::WriteEphemerisZeroedAround(SUITE_EPHEMERIS_FILE, middle, testsupport::EphemerisDayNumber(1984, 2, 4));
    sichu_test::UseJapan();
    SichuSettei.EPHEMERIS = middle;
    EXPECT_FALSE(SichuChart(sichu_test::Jst(1984, 2, 4, 12, 0, 0), TSichuInput{135}).InEphemeris);
    const std::array<std::string, 2> lines = SichuRangeLines();
    EXPECT_EQ(lines[0] + "。" + lines[1] + "。", testsupport::DamagedEphemerisMessage(middle));
    std::filesystem::remove_all(folder);
}

// A folder in place of the file is named with its path, the cause and what to do: it had been
// told only as a moment outside the file's days, with no path.
TEST(SichuRangeLines, FolderInPlaceOfTheEphemerisFileIsNamedWithTheCause)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("sichu_folder_" + std::to_string(::getpid()) + ".dat");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    sichu_test::UseJapan();
    SichuSettei.EPHEMERIS = folder.string();
    EXPECT_FALSE(SichuChart(sichu_test::Jst(1984, 2, 4, 12, 0, 0), TSichuInput{135}).InEphemeris);
    const std::array<std::string, 2> lines = SichuRangeLines();
    EXPECT_EQ(lines[0], "天文暦ファイル " + folder.string() + " を開けません（ファイルではなくフォルダです）。");
    EXPECT_EQ(lines[1], "その名前のフォルダを別の場所に移すか名前を変えて、ファイルを置き直してください。");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
}

}  // namespace
