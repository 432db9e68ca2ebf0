/*
 * Checks the old-calendar month table, the stem, branch and weekday names, and Qgengoi, which
 * turns a packed yyyymmdd number into era-date text and writes the old-calendar year, month and
 * day to three out-parameters. Dates on both sides of each era change, the Gregorian switch and
 * the table's ends are traced against fixed expected strings. Dates outside any era must yield
 * text that starts straight at the Julian part, with all three outputs set to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

// Totals and ends of the old-calendar table as tabulated by the calendar database (see README).
TEST(kyuM, HoldsTheTabulatedMonths)
{
    // Every entry must be 30, 29 or 0: 8407 + 7437 + 472 = 16316, the table size, and 8407·30 +
    // 7437·29 = 467883, the day total.
    int months30 = 0, months29 = 0, markers = 0;
    long days = 0;
    for (int32_t v : kyuM) {
        months30 += v == 30;
        months29 += v == 29;
        markers += v == 0;
        days += v;
    }
    EXPECT_EQ(kyuM.size(), 16316u);
    EXPECT_EQ(months30, 8407);
    EXPECT_EQ(months29, 7437);
    EXPECT_EQ(markers, 472);
    EXPECT_EQ(days, 467883);
    // Offsetting the summed month lengths by -462312 gives the first day after the table.
    EXPECT_EQ(-462312 + days, 5571);  // the table ends with day 5570

    // A 0 in this prefix, at index 21, is a leap marker between ordinary month lengths.
    constexpr int32_t first[] = {29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30,
                                 30, 29, 30, 29, 30, 29, 30, 29, 30, 0, 29, 30};
    constexpr int32_t last[] = {30, 30, 29, 30, 29, 30, 29, 29, 30, 29,
                                30, 29, 0, 30, 30, 29, 30, 30, 29, 30};
    for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(kyuM[i], first[i]) << i;
    for (std::size_t i = 0; i < std::size(last); ++i)
        EXPECT_EQ(kyuM[kyuM.size() - std::size(last) + i], last[i]) << i;
    // No two leap markers in a row, and none at the end.
    for (std::size_t i = 0; i + 1 < kyuM.size(); ++i) {
        if (kyuM[i] == 0) {
            EXPECT_NE(kyuM[i + 1], 0) << i;
        }
    }
    EXPECT_NE(kyuM.back(), 0);
}

TEST(SexagenaryTables, HoldTheStemsBranchesAndWeekdays)
{
    EXPECT_EQ(F10str[0], "甲");
    EXPECT_EQ(F10str[9], "癸");
    EXPECT_EQ(F12str[0], "子");
    EXPECT_EQ(F12str[11], "亥");
    EXPECT_EQ(youbistr[0], "水");  // day 0, 1858-11-17, was a Wednesday
    EXPECT_EQ(youbistr[4], "日");
}

// Packed is yyyymmdd with a minus sign for negative years; Year, Month and Day are what Qgengoi
// must write, and a leap month comes back as 100 plus its number, e.g. 103.
struct TEraCase {
    const char* Name;
    double Packed;
    const char* Want;
    double Year, Month, Day;
};

// Era boundaries from the official dates of each change; old-calendar dates from the calendar
// database; weekdays and Julian dates are those of the proleptic calendars.
const TEraCase EraCases[] = {
    {"Reiwa, leap day", 20240229, "令和6年02月29日　ユリウス暦2024年02月16日 (木)", 2024, 2, 29},
    {"last day of Heisei", 20190430, "平成31年04月30日　ユリウス暦2019年04月17日 (火)", 2019, 4, 30},
    {"first day of Reiwa", 20190501, "令和元年05月01日　ユリウス暦2019年04月18日 (水)", 2019, 5, 1},
    {"last day of Showa", 19890107, "昭和64年01月07日　ユリウス暦1988年12月25日 (土)", 1989, 1, 7},
    {"first day of Heisei", 19890108, "平成元年01月08日　ユリウス暦1988年12月26日 (日)", 1989, 1, 8},
    {"last day of Meiji", 19120729, "明治45年07月29日　ユリウス暦1912年07月16日 (月)", 1912, 7, 29},
    {"first day of Taisho", 19120730, "大正元年07月30日　ユリウス暦1912年07月17日 (火)", 1912, 7, 30},
    {"first Gregorian day", 18730101, "明治6年01月01日　ユリウス暦1872年12月20日 (水)", 1873, 1, 1},
    {"last old-calendar day", 18721231, "明治5年12月02日　ユリウス暦1872年12月19日 (火)", 1872, 12, 2},
    {"last day of Keio", 18681022, "慶応4年09月07日　ユリウス暦1868年10月10日 (木)", 1868, 9, 7},
    {"first day of Meiji", 18681023, "明治元年09月08日　ユリウス暦1868年10月11日 (金)", 1868, 9, 8},
    {"Sekigahara", 16001021, "慶長5年09月15日　ユリウス暦1600年10月11日 (土)", 1600, 9, 15},
    {"leap month", 18600421, "万延元年閏03月01日　ユリウス暦1860年04月09日 (土)", 1860, 103, 1},
    {"first day of Horeki, spelt right", 17511214, "宝暦元年10月27日　ユリウス暦1751年12月03日 (火)", 1751, 10, 27},
    {"first day of the table", 5930209, "推古天皇元年01月01日　ユリウス暦593年02月07日 (土)", 593, 1, 1},
    {"day before the table", 5930208, "　ユリウス暦593年02月06日 (金)", 0, 0, 0},
    {"negative year", -1000505, "　ユリウス暦-100年05月07日 (土)", 0, 0, 0},
};

TEST(Qgengoi, GivesEraDateJulianDateAndWeekday)
{
    for (const auto& c : EraCases) {
        SCOPED_TRACE(c.Name);
        // Starting at -1 proves Qgengoi writes each output even when it finds no era and the
        // values are 0.
        double y = -1, m = -1, d = -1;
        EXPECT_EQ(Qgengoi(c.Packed, y, m, d), c.Want);
        EXPECT_EQ(y, c.Year);
        EXPECT_EQ(m, c.Month);
        EXPECT_EQ(d, c.Day);
    }
}

TEST(Qgengoi, DaysBeyondTheLastEraHaveNone)
{
    double y = -1, m = -1, d = -1;
    // Day 1000000 is 4596-10-13 (Gregorian).
    const std::string text = Qgengoi(45961013, y, m, d);
    // rfind with position 0 succeeds only when the text begins with the given prefix, so no era
    // name may stand before it.
    EXPECT_EQ(text.rfind("　ユリウス暦", 0), 0u) << text;
    EXPECT_EQ(y, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
    // The day before must still fall in Reiwa, which pins the end of the last era to exactly this
    // boundary.
    const std::string inReiwa = Qgengoi(45961012, y, m, d);
    EXPECT_EQ(inReiwa.rfind("令和", 0), 0u) << inReiwa;
}

TEST(Qgengoi, HugeAndInvalidDatesHaveNoEra)
{
    // NaN and out-of-range values must still give the Julian-only text rather than an era.
    for (double packed : {1e300, -1e300, std::nan("")}) {
        SCOPED_TRACE(packed);
        double y = -1, m = -1, d = -1;
        const std::string text = Qgengoi(packed, y, m, d);
        EXPECT_EQ(text.rfind("　ユリウス暦", 0), 0u) << text;
        EXPECT_EQ(y, 0);
    }
}

}  // namespace
