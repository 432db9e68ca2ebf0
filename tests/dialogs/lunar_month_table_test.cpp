#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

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

/// One month of the old calendar: its first day (modified Julian day), lunar year, number, leap
/// flag and length in days.
struct TLunarMonth {
    int32_t Start = 0;
    int32_t Year = 0;
    int32_t Number = 0;
    bool Leap = false;
    int32_t Length = 0;

    bool operator==(const TLunarMonth&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TLunarMonth& m)
{
    return os << m.Year << "/" << (m.Leap ? "leap " : "") << m.Number << " from MJD " << m.Start << " (" << m.Length
              << " days)";
}

/// Walks month lengths (a 0 before a leap month) from the day on which month 1 of firstYear begins.
std::vector<TLunarMonth> Months(const std::vector<int32_t>& values, int32_t firstDay, int32_t firstYear)
{
    std::vector<TLunarMonth> months;
    int32_t day = firstDay;
    int32_t number = 0;
    int32_t year = firstYear - 1;
    bool leapNext = false;
    for (int32_t v : values) {
        if (v == 0) {
            leapNext = true;
            continue;
        }
        if (!leapNext) {
            number = number % 12 + 1;
            if (number == 1) ++year;
        }
        months.push_back({day, year, number, leapNext, v});
        leapNext = false;
        day += v;
    }
    return months;
}

/// The months of lunar years first..last (inclusive) in a walk.
std::vector<TLunarMonth> Years(const std::vector<TLunarMonth>& months, int32_t first, int32_t last)
{
    std::vector<TLunarMonth> out;
    for (const TLunarMonth& m : months)
        if (m.Year >= first && m.Year <= last) out.push_back(m);
    return out;
}

/// The historical old calendar of the era texts: kyuM starts with month 1 of 593 on MJD -462312.
std::vector<TLunarMonth> HistoricalMonths()
{
    return Months(std::vector<int32_t>(kyuM.begin(), kyuM.end()), -462312, 593);
}

int32_t Mjd(int32_t y, int32_t m, int32_t d)
{
    return static_cast<int32_t>(YYMMDDtoJuliandays(y, m, d, 0));
}

/// The old-calendar reading of a day (era month + 100 in a leap month), from the era texts.
void OldDate(int32_t mjd, double& month, double& day)
{
    double yy, mm, dd, hh, ms, sc, dy, dt, year;
    JuliandaystoDYDT(mjd, 0, 0, yy, mm, dd, hh, ms, sc, dy, dt);
    (void)Qgengoi(dy, year, month, day);
}

// The first day of month 1 of lunar year 1600, where the table begins, read from the era texts.
int32_t FirstDay1600()
{
    for (int32_t d = Mjd(1600, 1, 15); d < Mjd(1600, 3, 1); ++d) {
        double month = 0, day = 0;
        OldDate(d, month, day);
        if (month == 1 && day == 1) return d;
    }
    return 0;
}

std::vector<TLunarMonth> InstalledMonths()
{
    return Months(AllValues(InstalledTable), FirstDay1600(), 1600);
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

// To the end of the old calendar (lunar year 1872; Japan counted Gregorian days from 1873-01-01)
// the table is the historical calendar of the era texts, month for month, so that the Sukuyō and
// Zi Wei programs read the same old-calendar date as the era text. From 1873 on it is reckoned,
// and it takes up where history stops: lunar 1873, which the almanacs reckoned but Japan never
// used, comes out as kyuM has it.
TEST(LunarMonthTable, IsTheHistoricalCalendarTo1872)
{
    ASSERT_EQ(FirstDay1600(), Mjd(1600, 2, 15));  // 慶長5年1月1日
    const std::vector<TLunarMonth> table = InstalledMonths();
    const std::vector<TLunarMonth> history = HistoricalMonths();
    const std::vector<TLunarMonth> tableOld = Years(table, 1600, 1873);
    const std::vector<TLunarMonth> historyOld = Years(history, 1600, 1873);
    ASSERT_EQ(tableOld.size(), historyOld.size());
    for (size_t i = 0; i < tableOld.size(); ++i) ASSERT_EQ(tableOld[i], historyOld[i]) << "month " << i;

    // Landmarks of the calendar as printed.
    struct TCase { const char* Name; int32_t Y, M, D; int32_t Year, Number; bool Leap; };
    constexpr TCase cases[] = {
        {"慶長5年9月1日", 1600, 10, 7, 1600, 9, false},
        {"万延元年閏3月1日", 1860, 4, 21, 1860, 3, true},
        {"嘉永5年閏2月1日", 1852, 3, 21, 1852, 2, true},
        {"明治5年12月1日", 1872, 12, 30, 1872, 12, false},
        {"lunar 1873 begins", 1873, 1, 29, 1873, 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int32_t day = Mjd(c.Y, c.M, c.D);
        const auto it = std::find_if(table.begin(), table.end(), [&](const TLunarMonth& m) { return m.Start == day; });
        ASSERT_NE(it, table.end());
        EXPECT_EQ(it->Year, c.Year);
        EXPECT_EQ(it->Number, c.Number);
        EXPECT_EQ(it->Leap, c.Leap);
    }
}

#ifdef LUNAR_MONTH_WRITER
// The reckoning that continues the table after 1872, run over the years of the true-sun calendar
// (1844-1872), against the almanacs of the time. They worked at Kyoto with their own theories of
// the Sun and Moon, so a few months differ: the ninth month of 1850 and the fourth of 1866 began a
// day later there (new moons near midnight), and for 1851-52 the almanac put the leap month after
// the second month where the reckoning at +09:00 takes the first month without a principal term
// after the eleventh (four months read differently).
TEST(LunarMonthTable, ReckoningAgreesWithTheTrueSunCalendar)
{
    const std::string path = (std::filesystem::temp_directory_path() / ("lunar_month_table_test_reckoned_" + std::to_string(::getpid()) + ".dat")).string();
    const std::string command = std::string("\"") + LUNAR_MONTH_WRITER + "\" \"" + path + "\" 1844 1880 0";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<TLunarMonth> reckoned = Months(AllValues(path), Mjd(1844, 2, 18), 1844);  // 天保15年1月1日
    std::filesystem::remove(path);
    const std::vector<TLunarMonth> history = HistoricalMonths();

    int32_t months = 0, start = 0, agree = 0;
    for (const TLunarMonth& m : Years(reckoned, 1844, 1872)) {
        ++months;
        const auto it = std::find_if(history.begin(), history.end(), [&](const TLunarMonth& h) { return h.Start == m.Start; });
        if (it == history.end()) continue;
        ++start;
        agree += it->Year == m.Year && it->Number == m.Number && it->Leap == m.Leap;
    }
    EXPECT_EQ(months, 358);
    EXPECT_GE(start, months - 2);
    EXPECT_GE(agree, months - 6);
    // The reckoning of 1873 is the one the table carries on from.
    EXPECT_EQ(Years(reckoned, 1873, 1880), Years(InstalledMonths(), 1873, 1880));
}
#endif

// New years and leap months of the modern old calendar, as the almanacs print them.
TEST(LunarMonthTable, MatchesPublishedModernYears)
{
    const std::vector<TLunarMonth> months = InstalledMonths();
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

/// A table file of the installation's 600 lines (one a lunar year): the values given, in lines of
/// the lengths given in turn, then lines of one length of 30 days.
std::string TableOfLines(const std::vector<std::string>& values, const std::vector<size_t>& perLine = {12})
{
    std::string text;
    size_t next = 0;
    for (size_t line = 0; line < 600; ++line) {
        const size_t n = next < values.size() ? perLine[line % perLine.size()] : 1;
        for (size_t i = 0; i < n; ++i, ++next) text += (i ? "  " : "") + (next < values.size() ? values[next] : std::string("30"));
        text += "\r\n";
    }
    return text;
}

class LunarMonthTableRead : public ::testing::Test {
protected:
    std::string Path = (std::filesystem::temp_directory_path() / (std::string("lunar_month_table_test_") + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat")).string();
    void Write(const std::string& text)
    {
        std::ofstream(Path, std::ios::binary) << text;
    }
    void TearDown() override { std::filesystem::remove(Path); }
};

TEST_F(LunarMonthTableRead, ReadsTheFirst3801ValuesOverAnyLineBreaks)
{
    std::vector<std::string> values;
    for (int32_t i = 0; i < 3805; ++i) values.push_back(std::to_string(i % 13 == 5 ? 0 : 29 + i % 2));
    Write(TableOfLines(values, {7, 1, 13, 9, 12, 14}));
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

// Bytes that hold a whole table for the number parser but are no text the writer leaves: judged by
// the text rule first, refused with the table as it was, and told with their cause. The parser took
// a NUL for a blank, so UTF-16 text read as a table of single digits, and it stopped at the 3801st
// value, so whatever stood after it was never looked at.
TEST_F(LunarMonthTableRead, DamagedBytesAreRefusedByTheTextRuleBeforeTheyAreParsed)
{
    std::vector<std::string> values;
    for (int32_t i = 0; i < 3801; ++i) values.push_back(i % 2 == 0 ? "29" : "30");
    const std::string whole = TableOfLines(values);
    std::string utf16;
    for (const char c : whole) utf16 += std::string{c, '\0'};
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Cause;
    } cases[] = {
        {"UTF-16 without its mark", utf16, "UTF-16 で保存されています"},
        {"zeros after the values", whole + std::string(512, '\0'), "（文字のファイルではありません。"},
        {"random bytes after the values", whole + std::string("\x02\x91\x00\xFF\r\n", 6), "（文字のファイルではありません。"},
        {"cut short after the values", whole + "29 3", "（途中で切れています）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(c.Bytes);
        std::array<int32_t, 3801> table{};
        table.fill(7);
        EXPECT_EQ(::TEV64vmqxcommB2::LunarMonthTableRead(Path, table), 1);
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](int32_t v) { return v == 7; })) << "the table stays";
        const std::string text = ::TEV64vmqxcommB2::LunarMonthTableFaultText(Path);
        EXPECT_NE(text.find(c.Cause), std::string::npos) << text;
    }
    // The same values as text the writer leaves are read.
    Write(whole);
    std::array<int32_t, 3801> table{};
    ASSERT_EQ(::TEV64vmqxcommB2::LunarMonthTableRead(Path, table), 0);
    EXPECT_EQ(table[0], 29);
    EXPECT_EQ(table[3800], 29);
}

TEST(LunarMonthTableInstalled, TheDialogsReadTheInstalledTable)
{
    std::array<int32_t, 3801> table{};
    ASSERT_EQ(LunarMonthTableRead(InstalledTable, table), 0);
    EXPECT_EQ(table[0], AllValues(InstalledTable)[0]);
}

TEST_F(LunarMonthTableRead, ARefusedFileIsToldWithItsCauseAndWhatToDo)
{
    const std::string shortText = TableOfLines({}, {1});  // 600 values on the 600 lines
    const struct {
        const char* Name;
        const char* Bytes;  // nullptr: a folder under the name; "missing": no file
        std::string Text;
        const char* Cause;
    } cases[] = {
        {"missing", "missing", "", "（ファイルがありません）。"},
        {"folder", nullptr, "", "（ファイルではなくフォルダです）。その名前のフォルダを"},
        {"empty", "", "", "（空のファイルです）。"},
        {"UTF-16", "text", std::string("2\0" "9\0 \0" "3\0" "0\0\r\0\n\0", 14), "UTF-16 で保存されています"},
        {"too few values", "text", shortText, "（数値でない値があるか、値が足りません）。"},
        {"a letter", "text", TableOfLines({"29", "30", "x", "29"}), "（数値でない値があるか、値が足りません）。"},
        {"a year repeated", "text", shortText + "30\r\n", "（行が多すぎます（このファイルは 600 行のはずが 601 行あります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(Path);
        if (c.Bytes == nullptr)
            std::filesystem::create_directory(Path);
        else if (std::string(c.Bytes) == "")
            Write("");
        else if (std::string(c.Bytes) == "text")
            Write(c.Text);
        std::array<int32_t, 3801> table{};
        EXPECT_EQ(::TEV64vmqxcommB2::LunarMonthTableRead(Path, table), 1);
        const std::string text = ::TEV64vmqxcommB2::LunarMonthTableFaultText(Path);
        EXPECT_NE(text.find(c.Cause), std::string::npos) << text;
        EXPECT_EQ(text.find("読み取り"), std::string::npos) << text;
        EXPECT_EQ(text.back(), '\x82') << "ends in a full stop: " << text;  // "。" ends in 0x82 in UTF-8
    }
    std::filesystem::remove_all(Path);
}

}  // namespace
