// Lines of time-table files as the aspect time table writes them: the banner with the zone in
// bytes 30-34, event lines with the date and time in fixed byte columns of the code page.
#include <gtest/gtest.h>

#include <string>

#include "horoscope/tools/timetable_lines.h"
#include "platform/rtl/codepage.h"

namespace {
using namespace TEV64nptKZ203jikihyou;

// The banner of the writer is 29 characters; the zone follows from byte 30.
const std::string Banner = "[Aspect Time] by VesmirothTEV";

struct TLineCase {
    const char* Name;
    std::string Line;  // UTF-8
    int32_t Year, Month, Day, Hour, Minute, Second;
    double Dymd, Dhms;
    const char* Title;
    bool Event;
};

TEST(ParseTimeTableLine, ReadsTheByteColumnsOfEveryKindOfLine)
{
    const std::string sun = "\xee\x80\x80";   // U+E000, two bytes in the code page
    const std::string moon = "\xee\x80\x81";  // U+E001
    const std::string conj = "\xee\x80\x9f";  // U+E01F
    std::string fortyA;
    for (int i = 0; i < 40; ++i) fortyA += "あ";
    std::string thirtyNineA;
    for (int i = 0; i < 39; ++i) thirtyNineA += "あ";

    const TLineCase cases[] = {
        {"minutes, no seconds: title from byte 23",
         "2024年03月15日10時20分  " + sun + "t " + conj + moon + "n ", 2024, 3, 15, 10, 20, 0, 20240315, 102000,
         nullptr, true},
        {"seconds: title from byte 27",
         "2024年03月05日14時07分33秒  " + sun + "t " + conj + moon + "n ", 2024, 3, 5, 14, 7, 33, 20240305, 140733,
         nullptr, true},
        {"hour only: minute column blank, no minute label", "2024年03月15日10時  　  " + sun + " 0in" + moon + "t ",
         2024, 3, 15, 10, 0, 0, 20240315, 100000, nullptr, true},
        {"year -500 shifts every column by one byte", "-0500年03月15日06時05分  " + sun + "t ", -500, 3, 15, 6, 5, 0,
         -5000315, 60500, nullptr, true},
        {"year -500 with seconds", "-0500年03月05日06時05分09秒  " + sun + "t ", -500, 3, 5, 6, 5, 9, -5000305,
         60509, nullptr, true},
        {"year 0", "0000年01月01日00時00分  x", 0, 1, 1, 0, 0, 0, 101, 0, "x", true},
        {"labels of another language leave hour, minute and second 0", "2024- 03- 15  10h 20m 33s title", 2024, 3, 15, 0, 0,
         0, 20240315, 0, nullptr, true},
        {"banner line (index 0) has no date", Banner + "9    JST  2024/03/01", 0, 0, 0, 0, 0, 0, 0, 0, nullptr,
         false},
        {"subject line of transits", "  Transit", 0, 0, 0, 0, 0, 0, 0, 0, "", false},
        {"month 13 is no event", "2024年13月15日10時20分  x", 2024, 13, 15, 10, 20, 0, 20241315, 102000, "x", false},
        {"day 32 is no event", "2024年03月32日10時20分  x", 2024, 3, 32, 10, 20, 0, 20240332, 102000, "x", false},
        {"empty line", "", 0, 0, 0, 0, 0, 0, 0, 0, "", false},
        {"a title cut through a double-byte character drops the half",
         "2024年03月15日10時20分 " + fortyA, 2024, 3, 15, 10, 20, 0, 20240315, 102000, nullptr, true},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTimeTableLine r = ParseTimeTableLine(c.Line);
        EXPECT_EQ(r.Year, c.Year);
        EXPECT_EQ(r.Month, c.Month);
        EXPECT_EQ(r.Day, c.Day);
        EXPECT_EQ(r.Hour, c.Hour);
        EXPECT_EQ(r.Minute, c.Minute);
        EXPECT_EQ(r.Second, c.Second);
        EXPECT_EQ(r.Dymd, c.Dymd);
        EXPECT_EQ(r.Dhms, c.Dhms);
        if (c.Title) {
            EXPECT_EQ(r.Title, c.Title);
        }
        EXPECT_EQ(IsEventLine(r), c.Event);
    }

    // Titles: what follows the time text, blanks trimmed.
    EXPECT_EQ(ParseTimeTableLine("2024年03月15日10時20分  " + sun + "t " + conj + moon + "n ").Title,
              sun + "t " + conj + moon + "n");
    EXPECT_EQ(ParseTimeTableLine("2024年03月05日14時07分33秒  " + sun + "t ").Title, sun + "t");
    EXPECT_EQ(ParseTimeTableLine("-0500年03月15日06時05分  " + sun + "t ").Title, sun + "t");
    EXPECT_EQ(ParseTimeTableLine("2024年03月15日10時20分 " + fortyA).Title, thirtyNineA);
    EXPECT_EQ(ParseTimeTableLine(Banner + "9    JST  2024/03/01").Title, "rothTEV9    JST  2024/03/01");
}

TEST(ParseTimeTableLine, FileBytesAndTextAgree)
{
    // The labels as the file holds them in Shift-JIS: 時 8E 9E, 分 95 AA, 秒 95 62.
    const std::string bytes = "2024\x94\x4e" "03\x8c\x8e" "05\x93\xfa" "14\x8e\x9e" "07\x95\xaa" "33\x95\x62"
                              "  \xf0\x40t ";
    const TTimeTableLine b = ParseTimeTableLineBytes(bytes);
    EXPECT_EQ(b.Dymd, 20240305);
    EXPECT_EQ(b.Dhms, 140733);
    EXPECT_EQ(b.Title, "\xee\x80\x80t");
    const TTimeTableLine t = ParseTimeTableLine(rtl::FromAnsi(bytes));
    EXPECT_EQ(t.Dymd, b.Dymd);
    EXPECT_EQ(t.Dhms, b.Dhms);
    EXPECT_EQ(t.Title, b.Title);
}

TEST(TimeTableZoneMinutes, ReadsFiveBytesFromByte30)
{
    struct TZoneCase {
        const char* Zone;
        int32_t Towards0, Downwards;
    };
    const TZoneCase cases[] = {
        {"9", 540, 540},      {"-5", -300, -300},  {"5.5", 330, 330},   {"5.75", 345, 345},   {"-5.75", -345, -345},
        {"0", 0, 0},          {"10.75", 645, 645}, {"-3.5", -210, -210}, {"5.01", 300, 300},  {"-5.01", -300, -301},
        {"", 0, 0},           {"JST", 0, 0},       {"9.123456", 547, 547},  // only "9.123" is read
    };
    for (const TZoneCase& c : cases) {
        SCOPED_TRACE(c.Zone);
        std::string banner = Banner + c.Zone;
        if (std::string(c.Zone).size() < 5) banner += std::string(5 - std::string(c.Zone).size(), ' ');
        banner += "    JST  2024/03/01";
        EXPECT_EQ(TimeTableZoneMinutes(banner), c.Towards0);
        EXPECT_EQ(TimeTableZoneMinutes(banner, true), c.Downwards);
        EXPECT_EQ(TimeTableZoneMinutesBytes(rtl::ToAnsi(banner)), c.Towards0);
    }
    EXPECT_EQ(TimeTableZoneMinutes("short"), 0) << "a line that ends before byte 30";
    EXPECT_EQ(TimeTableZoneMinutes(Banner + "99999"), 1440) << "no zone beyond a day";
    EXPECT_EQ(TimeTableZoneMinutes(Banner + "9e999"), 0) << "beyond the double range is no number";
}

TEST(RectifyTable, BannerAndMarks)
{
    EXPECT_TRUE(IsRectifyTable("[Rectify Aspects] by VesmirothTEV9    JST"));
    EXPECT_FALSE(IsRectifyTable(Banner + "9    JST"));
    EXPECT_FALSE(IsRectifyTable("[Rectify Aspects"));
    // "**" at bytes 25-26: after the minute label of an event line.
    EXPECT_TRUE(HasRectifyMark("2024年03月15日10時20分  **x"));
    EXPECT_FALSE(HasRectifyMark("2024年03月15日10時20分  x **"));
    EXPECT_FALSE(HasRectifyMark("2024年03月15日10時20分 **"));
    EXPECT_FALSE(HasRectifyMark(""));
}

}  // namespace
