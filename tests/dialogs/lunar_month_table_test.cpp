#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/lunar_month_table.h"

namespace {
using namespace TEV64vmqxcommA1;
using TEV64vmqxcommB2::LunarMonthTableRead;

const std::string InstalledTable = std::string(SUITE_DIR) + "/sysTEV64/VMSQ%B.DAT";

std::vector<int32_t> AllValues(const std::string& path)
{
    std::ifstream in(path);
    std::vector<int32_t> values;
    int32_t v = 0;
    while (in >> v) values.push_back(v);
    return values;
}

/// One month of the table: its first day (modified Julian day), number and leap flag.
struct TLunarMonth {
    int32_t Start = 0;
    int32_t Number = 0;
    bool Leap = false;
};

/// Walks the table's months from the day on which month 1 of its first year begins.
std::vector<TLunarMonth> Months(const std::vector<int32_t>& values, int32_t firstDay)
{
    std::vector<TLunarMonth> months;
    int32_t day = firstDay;
    int32_t number = 0;
    bool leapNext = false;
    for (int32_t v : values) {
        if (v == 0) {
            leapNext = true;
            continue;
        }
        if (!leapNext) number = number % 12 + 1;
        months.push_back({day, number, leapNext});
        leapNext = false;
        day += v;
    }
    return months;
}

int32_t Mjd(int32_t y, int32_t m, int32_t d)
{
    return static_cast<int32_t>(YYMMDDtoJuliandays(y, m, d, 0));
}

/// The old-calendar reading of a day (era month + 100 in a leap month), from the era table.
void OldDate(int32_t mjd, double& month, double& day)
{
    double yy, mm, dd, hh, ms, sc, dy, dt, year;
    JuliandaystoDYDT(mjd, 0, 0, yy, mm, dd, hh, ms, sc, dy, dt);
    (void)Qgengoi(dy, year, month, day);
}

// The first day of month 1 of lunar year 1600, from the tabulated old calendar.
int32_t FirstDay1600()
{
    for (int32_t d = Mjd(1600, 1, 15); d < Mjd(1600, 3, 1); ++d) {
        double month = 0, day = 0;
        OldDate(d, month, day);
        if (month == 1 && day == 1) return d;
    }
    return 0;
}

TEST(LunarMonthTable, InstalledTableIsLongEnoughAndWellFormed)
{
    const std::vector<int32_t> values = AllValues(InstalledTable);
    ASSERT_GE(values.size(), 6686u) << InstalledTable;
    int32_t markers = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const int32_t v = values[i];
        ASSERT_TRUE(v == 0 || v == 29 || v == 30) << "value " << i << " is " << v;
        if (v == 0) {
            ++markers;
            ASSERT_TRUE(i > 0 && i + 1 < values.size() && values[i - 1] != 0 && values[i + 1] != 0);
        }
    }
    // About 7 leap months in 19 years: 600 years hold 221.
    EXPECT_NEAR(markers, 600 * 7 / 19.0, 3);
}

// Against the tabulated old calendar of the era texts. From 1844 (the true-sun calendar) to the
// end of 1872 the table reckons the same calendar as the almanacs of the time, which worked at
// Kyoto with their own theories of the Sun and Moon: every month but a few agrees. Two departures
// are known: the eighth month of 1850 began a day later there, and for 1851-52 the almanac put
// the leap month after the second month where the reckoning at +09:00 finds the first month
// without a principal term after the eleventh (four months read differently). Before 1844 the
// official calendars used older theories and mean solar terms: most months still begin on the
// same day, and a leap month falling elsewhere renumbers the months until the next agreement.
TEST(LunarMonthTable, AgreesWithTheTabulatedOldCalendar)
{
    const int32_t firstDay = FirstDay1600();
    ASSERT_EQ(firstDay, Mjd(1600, 2, 15));  // 慶長5年1月1日
    const std::vector<TLunarMonth> months = Months(AllValues(InstalledTable), firstDay);
    const int32_t switchDay = Mjd(1873, 1, 1);
    const int32_t tenpoDay = Mjd(1844, 2, 18);  // 天保15年1月1日, first day of the true-sun calendar
    int32_t early = 0, earlyStart = 0, earlyAgree = 0, late = 0, lateStart = 0, lateAgree = 0;
    for (const TLunarMonth& m : months) {
        if (m.Start >= switchDay) break;
        double month = 0, day = 0;
        OldDate(m.Start, month, day);
        const bool start = day == 1;
        const bool agree = start && month == m.Number + (m.Leap ? 100 : 0);
        if (m.Start >= tenpoDay) {
            ++late;
            lateStart += start;
            lateAgree += agree;
        } else {
            ++early;
            earlyStart += start;
            earlyAgree += agree;
        }
    }
    EXPECT_EQ(late, 358);
    EXPECT_GE(lateStart, late - 2);
    EXPECT_GE(lateAgree, late - 6);
    EXPECT_GT(early, 3000);
    EXPECT_GE(earlyStart, early * 9 / 10) << earlyStart << " of " << early;
    EXPECT_GE(earlyAgree, early * 8 / 10) << earlyAgree << " of " << early;
}

// New years and leap months of the modern old calendar, as the almanacs print them.
TEST(LunarMonthTable, MatchesPublishedModernYears)
{
    const std::vector<TLunarMonth> months = Months(AllValues(InstalledTable), FirstDay1600());
    struct TCase { int32_t Year, Month, Day; int32_t Number; bool Leap; };
    constexpr TCase cases[] = {
        {2020, 5, 23, 4, true},    // 閏4月 2020
        {2023, 3, 22, 2, true},    // 閏2月 2023
        {2024, 2, 10, 1, false},   // 旧正月 2024
        {2025, 1, 29, 1, false},   // 旧正月 2025
        {2025, 7, 25, 6, true},    // 閏6月 2025
        {2033, 12, 22, 11, true},  // 閏11月 2033 (the "2033 problem", resolved as the almanacs do)
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year * 10000 + c.Month * 100 + c.Day);
        const int32_t day = Mjd(c.Year, c.Month, c.Day);
        bool found = false;
        for (const TLunarMonth& m : months) {
            if (m.Start != day) continue;
            found = true;
            EXPECT_EQ(m.Number, c.Number);
            EXPECT_EQ(m.Leap, c.Leap);
        }
        EXPECT_TRUE(found);
    }
}

class LunarMonthTableRead : public ::testing::Test {
protected:
    std::string Path = (std::filesystem::temp_directory_path() / (std::string("lunar_month_table_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat")).string();
    void Write(const std::string& text)
    {
        std::ofstream(Path, std::ios::binary) << text;
    }
    void TearDown() override { std::filesystem::remove(Path); }
};

TEST_F(LunarMonthTableRead, ReadsTheFirst3801ValuesOverAnyLineBreaks)
{
    std::ostringstream text;
    for (int32_t i = 0; i < 3805; ++i) text << (i % 13 == 5 ? 0 : 29 + i % 2) << (i % 7 == 6 ? "\r\n" : "  ");
    Write(text.str());
    std::array<int32_t, 3801> table{};
    ASSERT_EQ(::TEV64vmqxcommB2::LunarMonthTableRead(Path, table), 0);
    EXPECT_EQ(table[0], 29);
    EXPECT_EQ(table[5], 0);
    EXPECT_EQ(table[3800], 3800 % 13 == 5 ? 0 : 29 + 3800 % 2);
}

TEST_F(LunarMonthTableRead, RefusesShortMalformedAndMissingFilesAndKeepsTheTable)
{
    std::array<int32_t, 3801> table{};
    table.fill(7);
    std::ostringstream shortText;
    for (int32_t i = 0; i < 3800; ++i) shortText << "30\r\n";
    Write(shortText.str());
    EXPECT_EQ(::TEV64vmqxcommB2::LunarMonthTableRead(Path, table), 1);
    Write("29 30 x 29\r\n");
    EXPECT_EQ(::TEV64vmqxcommB2::LunarMonthTableRead(Path, table), 1);
    std::filesystem::remove(Path);
    EXPECT_EQ(::TEV64vmqxcommB2::LunarMonthTableRead(Path, table), 1);
    EXPECT_EQ(table[0], 7);
    EXPECT_EQ(table[3800], 7);
}

TEST(LunarMonthTableInstalled, TheDialogsReadTheInstalledTable)
{
    std::array<int32_t, 3801> table{};
    ASSERT_EQ(LunarMonthTableRead(InstalledTable, table), 0);
    EXPECT_EQ(table[0], AllValues(InstalledTable)[0]);
}

}  // namespace
