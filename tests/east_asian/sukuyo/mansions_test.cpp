/*
 * Tests the mansion calculations: wrapping integers into cycles of 27 or 28, the name and relation
 * tables, counting positions from a natal mansion, turning a day count into an old-calendar date
 * by walking a table of month lengths, and mansions from old-calendar dates or from the Moon's
 * longitude. SyukuKeisan works through shared globals: it reads LunarMonths, SyukuCount,
 * SyukuMethod, SyukuLon, SyukuLat and SyukuSettei, and it writes SyukuKyu, SyukuNo, SyukuMoonLon
 * and SyukuOutside. SyukuRangeLines then reports on the state left by the last such call. These
 * globals outlive each test, so the fixture resets them and tests that change them restore them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "east_asian/sukuyo/files.h"
#include "east_asian/sukuyo/mansions.h"
#include "tests/damaged_ephemeris.h"

namespace {
using namespace TEV64syuku1;

TEST(Syuku27, WrapsEveryIntegerIntoTheCycle)
{
    struct TCase { int64_t In; int32_t Want27; int32_t Want28; };
    // Worked values: 0 gives 27 under 27 and 28 under 28, and -27 + 28 = 1 under 28. For 55, 55 -
    // 54 = 1 under 27 and 55 - 28 = 27 under 28.
    constexpr TCase cases[] = {{1, 1, 1}, {27, 27, 27}, {0, 27, 28}, {28, 1, 28}, {29, 2, 1},
                               {-26, 1, 2}, {-27, 27, 1}, {55, 1, 27}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.In);
        EXPECT_EQ(Syuku27(c.In), c.Want27);
        EXPECT_EQ(Syuku28(c.In), c.Want28);
    }
}

TEST(SyukuTables, NamesAndRelationsSitAtTheirNumbers)
{
    // The tables are indexed from 1. Both counts share names up to 16, but 28 inserts 牛 at 22, so
    // 奎 sits at 27 under 27 and at 28 under 28.
    EXPECT_STREQ(SyukuName27[16], "氏");
    EXPECT_STREQ(SyukuName28[16], "氏");
    EXPECT_STREQ(SyukuName27[25], "室");
    EXPECT_STREQ(SyukuName28[22], "牛");
    EXPECT_STREQ(SyukuYomi28[22], "ぎゅう");
    EXPECT_STREQ(SyukuName28[28], "奎");
    EXPECT_STREQ(SyukuName27[27], "奎");
    EXPECT_STREQ(SyukuCalMark[4], "　");
    EXPECT_STREQ(SyukuCalMark[22], "　");
    EXPECT_STREQ(SyukuRelation[10], "業");
    EXPECT_STREQ(SyukuRelation[19], "胎");
}

// The first argument is the mansion and the second the natal one; the result is the difference
// wrapped into 1..27. For (1, 27), 1 - 27 = -26 wraps to 1, plus 1 gives 2.
TEST(SyukuPosition, CountsFromTheNatalMansion)
{
    // Own mansion: position 1 in every table.
    const int32_t p = SyukuPosition(12, 12);
    EXPECT_EQ(p, 1);
    EXPECT_STREQ(SyukuRelation[p], "命");
    EXPECT_STREQ(SyukuWheelMark[p], "☆");
    EXPECT_STREQ(SyukuCalMark[p], "☆");
    EXPECT_STREQ(SyukuSpecial[p], "命");
    // The mansion before the natal one closes the cycle.
    EXPECT_EQ(SyukuPosition(11, 12), 27);
    EXPECT_STREQ(SyukuRelation[27], "親");
    EXPECT_EQ(SyukuPosition(27, 1), 27);
    EXPECT_EQ(SyukuPosition(1, 27), 2);
    EXPECT_STREQ(SyukuSpecial[2], "");
}

// A small table: month 1 of 30 days, month 2 of 29, month 3 of 30, a leap third month of 29,
// then 29 and 30 alternating.
TLunarMonthTable FixtureTable()
{
    // The zero at index 3 adds no days: days 1 to 89 fill indexes 0 to 2, and day 90 opens the
    // month of index 4, reported as the leap third month. From index 5 on, odd indexes get 29 days
    // and even ones 30.
    TLunarMonthTable t{};
    t[0] = 30;
    t[1] = 29;
    t[2] = 30;
    t[3] = 0;
    t[4] = 29;
    for (size_t i = 5; i < t.size(); ++i)
        t[i] = i % 2 ? 29 : 30;
    return t;
}

TEST(KyuDateOfDayCount, WalksTheMonthLengths)
{
    const TLunarMonthTable t = FixtureTable();
    struct TCase { const char* Name; double D; int32_t Year, Month, Day, Leap; };
    constexpr TCase cases[] = {
        {"first day", 1.0, 1600, 1, 1, 0},
        {"last day of a 30-day month", 30.99, 1600, 1, 30, 0},
        {"next month", 31.0, 1600, 2, 1, 0},
        {"last day of a 29-day month", 59.5, 1600, 2, 29, 0},
        {"third month", 60.0, 1600, 3, 1, 0},
        {"leap month keeps its number", 90.0, 1600, 3, 1, 1},
        {"end of the leap month", 118.9, 1600, 3, 29, 1},
        {"month after the leap month", 119.0, 1600, 4, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKyuDate k;
        ASSERT_EQ(KyuDateOfDayCount(c.D, t, k), 0);
        EXPECT_EQ(k.Year, c.Year);
        EXPECT_EQ(k.Month, c.Month);
        EXPECT_EQ(k.Day, c.Day);
        EXPECT_EQ(k.Leap, c.Leap);
        // Fraction is the day count's position within the month, e.g. 59.5 - 30 = 29.5 for day 29.
        EXPECT_GE(k.Fraction, k.Day);
        EXPECT_LT(k.Fraction, k.Day + 1);
    }
    // Thirteen months of 1600 (one leap) bring month 1 of 1601.
    double s = 30 + 29 + 30 + 29;
    // The first 118 days reach the end of the leap month; indexes 5 to 13 add months 4 to 12, and
    // the next day is 1601/1/1.
    for (size_t i = 5; i < 5 + 9; ++i)
        s += t[i];
    TKyuDate k;
    ASSERT_EQ(KyuDateOfDayCount(s + 1, t, k), 0);
    EXPECT_EQ(k.Year, 1601);
    EXPECT_EQ(k.Month, 1);
    EXPECT_EQ(k.Day, 1);
}

TEST(KyuDateOfDayCount, RefusesDaysOutsideTheTable)
{
    const TLunarMonthTable t = FixtureTable();
    // The preset fields show that a refused day, with a return of 1, leaves the output untouched.
    TKyuDate k{1, 2, 3, 0, 3.5};
    EXPECT_EQ(KyuDateOfDayCount(0.99, t, k), 1);
    EXPECT_EQ(KyuDateOfDayCount(-500, t, k), 1);
    EXPECT_EQ(KyuDateOfDayCount(1e7, t, k), 1);
    const TLunarMonthTable empty{};
    // A table with no lengths covers no day, so any count is refused.
    EXPECT_EQ(KyuDateOfDayCount(10, empty, k), 1);
    EXPECT_EQ(k.Day, 3);  // left as it was
}

TEST(SyukuOfKyuDate, MonthStartsOf27Mansions)
{
    struct TCase { const char* Name; TKyuDate Date; int32_t Want; };
    // Each day after the first adds one to the month's starting mansion, e.g. 1/4 is 25 + 3 = 28,
    // wrapped to 1. The 12th month starts at 23, so day 30 is 23 + 29 = 52, wrapped.
    const TCase cases[] = {
        {"1/1 is 室", {2024, 1, 1, 0, 1.5}, 25},
        {"2/1 is 奎", {2024, 2, 1, 0, 1.5}, 27},
        {"3/1 is 胃", {2024, 3, 1, 0, 1.5}, 2},
        {"1/4 wraps to 婁", {2024, 1, 4, 0, 4.5}, 1},
        {"leap 3/1 takes the third month's start", {2024, 3, 1, 1, 1.5}, 2},
        {"12/30", {2024, 12, 30, 0, 30.5}, Syuku27(52)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SyukuOfKyuDate(c.Date, 27), c.Want);
        EXPECT_STREQ(SyukuName27[SyukuOfKyuDate(c.Date, 27)], SyukuName27[c.Want]);
    }
}

TEST(SyukuOfKyuDate, TwentyEightMansionsMoveTheirStartWithinThreeMonths)
{
    struct TCase { const char* Name; int32_t Month; double F; int32_t Want; };
    // Under 28 the start moves at a fraction of a day in months 5, 7 and 11. Exactly 17.5 still
    // counts as before the shift; only a value past it shifts.
    constexpr TCase cases[] = {
        {"7th month before the shift", 7, 12.4, 22},
        {"7th month after the shift repeats a mansion", 7, 12.6, 21},
        {"5th month exactly at the threshold keeps 5", 5, 17.5, 22},
        {"5th month past it skips one", 5, 17.6, 23},
        {"11th month before", 11, 3.5, 23},
        {"11th month after", 11, 3.6, 24},
        {"1st month is 室 under 28", 1, 1.2, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Day is the truncated fraction and Leap is 0, so only Month and F select the case.
        const TKyuDate k{2024, c.Month, static_cast<int32_t>(c.F), 0, c.F};
        EXPECT_EQ(SyukuOfKyuDate(k, 28), c.Want);
    }
    EXPECT_STREQ(SyukuName28[26], "室");
}

TEST(SyukuOfLongitude, EqualDivisionAndWidths)
{
    struct TCase { const char* Name; double Lon; int32_t Count; int32_t WantEqual; int32_t WantWidth; };
    // Equal division puts the boundary at 360 / 28 = 12.857142…, between the two longitudes of the
    // 28 cases. The width cases give longitudes as (w + 0.5) * 360 / 366, the middle of part w of
    // 366.
    constexpr TCase cases[] = {
        {"zero", 0.0, 27, 1, 1},
        {"last", 359.99, 27, 27, 27},
        {"28 just below the first boundary (w 13 is 胃)", 12.857, 28, 1, 2},
        {"28 just past it", 12.858, 28, 2, 2},
        {"觜 is one part wide: w 54", 54.5 * 360.0 / 366.0, 27, 5, 5},
        {"w 53 is 畢", 53.5 * 360.0 / 366.0, 27, 4, 4},
        {"w 55 is 参", 55.5 * 360.0 / 366.0, 27, 5, 6},
        {"w 365 under 28", 359.99, 28, 28, 28},
        {"牛 under 28: w 275", 275.5 * 360.0 / 366.0, 28, 22, 22},
        {"斗 under 27 at the same w", 275.5 * 360.0 / 366.0, 27, 21, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SyukuOfEqualDivision(c.Lon, c.Count), c.WantEqual);
        EXPECT_EQ(SyukuOfWidths(c.Lon, c.Count), c.WantWidth);
    }
}

class SyukuKeisanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from the fixture table, 27 mansions, the date method and longitude 0.
        LunarMonths = FixtureTable();
        SyukuCount = 27;
        SyukuMethod = 0;
        SyukuLon = 0;
        SyukuLat = 0;
    }
    // Seconds since day 0 of the modified Julian day count of table day d (UT at longitude 0).
    static int64_t MomentOfTableDay(int32_t d, int32_t hour, int32_t minute)
    {
        return (static_cast<int64_t>(d) - 94509) * 86400 + hour * 3600 + minute * 60;
    }
};

TEST_F(SyukuKeisanTest, OldCalendarDayBeginsAt23LocalMeanTime)
{
    // At longitude 0 the day turns at 23:00 UT. Day 1 is 1/1, mansion 25, and day 2 gives 26.
    SyukuKeisan(MomentOfTableDay(1, 22, 59));
    EXPECT_EQ(SyukuKyu.Month, 1);
    EXPECT_EQ(SyukuKyu.Day, 1);
    EXPECT_EQ(SyukuNo, 25);
    SyukuKeisan(MomentOfTableDay(1, 23, 30));
    EXPECT_EQ(SyukuKyu.Day, 2);
    EXPECT_EQ(SyukuNo, 26);
    // 90 degrees east: local mean time is six hours ahead, so 17:30 UT is 23:30 there.
    SyukuLon = 90;
    SyukuKeisan(MomentOfTableDay(1, 17, 30));
    EXPECT_EQ(SyukuKyu.Day, 2);
    SyukuKeisan(MomentOfTableDay(1, 16, 30));
    EXPECT_EQ(SyukuKyu.Day, 1);
}

// A subject of the present moment stands at the home place (Tokyo, 139°41' E): at 22:50 JST
// (13:50 UT) its local mean time is 23:09, so the old-calendar day has already turned; at
// Greenwich (14:50 with the hour ahead) it would not have.
TEST_F(SyukuKeisanTest, PresentSubjectTurnsTheDayAtTokyoTime)
{
    const TEV64vmqxcommA1::NatalDataRecord now = SyukuPersonNow(0.375);
    SyukuLon = now.Dlon;
    SyukuLat = now.Dlat;
    SyukuKeisan(MomentOfTableDay(1, 13, 50));
    EXPECT_EQ(SyukuKyu.Day, 2);
    EXPECT_EQ(SyukuNo, 26);
    // 139°41' is 558.7 minutes ahead, and 13:35 + 9:18.7 is 22:53.7, before the 23:00 turn.
    SyukuKeisan(MomentOfTableDay(1, 13, 35));  // 22:35 JST: 22:54 in Tokyo, still day 1
    EXPECT_EQ(SyukuKyu.Day, 1);
}

TEST_F(SyukuKeisanTest, OutsideTheTableGivesNoMansion)
{
    // A moment before the table's first day clears both the mansion and the old-calendar month to
    // 0.
    SyukuKeisan(MomentOfTableDay(-3, 12, 0));
    EXPECT_EQ(SyukuNo, 0);
    EXPECT_EQ(SyukuKyu.Month, 0);
    LunarMonths = {};
    SyukuKeisan(MomentOfTableDay(10, 12, 0));
    EXPECT_EQ(SyukuNo, 0);
}

TEST_F(SyukuKeisanTest, LongitudeMethodsGiveNoMansionWithoutTheMoon)
{
    // Methods 1 and 2 need the Moon from this file. With the file missing, the preset Moon
    // longitude is zeroed, the preset date is kept, and SyukuOutside is set to 2, the state that
    // SyukuRangeLines words as outside the ephemeris.
    SyukuSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    for (int32_t method : {1, 2}) {
        SCOPED_TRACE(method);
        SyukuMethod = method;
        SyukuMoonLon = 123;
        SyukuKyu = TKyuDate{1999, 5, 5, 0, 5.5};
        SyukuKeisan(MomentOfTableDay(200000, 0, 0));
        EXPECT_EQ(SyukuMoonLon, 0.0);
        EXPECT_EQ(SyukuNo, 0) << "no mansion from a Moon that could not be read";
        EXPECT_EQ(SyukuOutside, 2);
        EXPECT_EQ(SyukuKyu.Year, 1999);  // only method 0 sets the old-calendar date
        const TSyukuRangeLines lines = SyukuRangeLines();
        EXPECT_EQ(lines.Head, "天文暦の範囲外です");
        EXPECT_EQ(lines.Dates, "") << "a missing file has no dates to name";
    }
}

// Zeros over the blocks of the day in a copy of the installation's file, whose ends stand in
// place: the Moon cannot be read, and the window names the file as damaged instead of telling a
// moment outside the file's days.
TEST_F(SyukuKeisanTest, ZerosOverTheBlocksOfTheDayNameTheFileAsDamaged)
{
    // The process id keeps concurrent runs from sharing the copied file.
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_syuku_middle.dat";
    const int32_t day = testsupport::EphemerisDayNumber(1984, 3, 6);
    testsupport::WriteEphemerisZeroedAround(SUITE_EPHEMERIS_FILE, path, day);
    const std::string kept = SyukuSettei.EPHEMERIS;
    SyukuSettei.EPHEMERIS = path;
    SyukuMethod = 1;
    // The moment is noon of that day number counted in seconds, which falls inside the zeroed
    // blocks.
    SyukuKeisan(static_cast<int64_t>(day) * 86400 + 12 * 3600);
    EXPECT_EQ(SyukuOutside, 2);
    EXPECT_EQ(SyukuNo, 0);
    const TSyukuRangeLines lines = SyukuRangeLines();
    // The head and the dates, each closed with "。", must make up the whole damaged-file message
    // for this path.
    EXPECT_EQ(lines.Head + "。" + lines.Dates + "。", testsupport::DamagedEphemerisMessage(path));
    // The restore comes after only non-fatal checks, so it runs even when one of them fails.
    SyukuSettei.EPHEMERIS = kept;
    SyukuMethod = 0;
    std::filesystem::remove(path);
}

}  // namespace
