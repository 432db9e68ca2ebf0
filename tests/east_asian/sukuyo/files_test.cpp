/*
 * Tests the sukuyo file readers and text builders against files written into a temporary directory
 * for each process. The fixture makes the directory before each test and removes it after, and
 * Write turns text into the code page before writing, so the readers get the bytes the suite's
 * files hold. Settings go from SyukuSetteiText through SyukuSetteiWrite and back through
 * SyukuSetteiRead or SyukuSetteiLoad. Built or damaged month tables go to SyukuMonthTableRead, and
 * hand-over data is parsed both line by line and as whole files. The later tests check the header,
 * calendar and reading texts, and how readings break into lines of 24 bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "east_asian/sukuyo/files.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "tests/damaged_text.h"
#include "tests/east_asian/table_damages.h"
#include "tests/present_clock.h"

namespace {
using namespace TEV64syuku1;
namespace fs = std::filesystem;

class SyukuFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps two suite processes that run at once from sharing
        // files. TearDown removes the whole tree, so no test sees files left by another.
        Dir = fs::temp_directory_path() / ("syuku_files_" + std::to_string(::getpid()));
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }
    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path p = Dir / name;
        // Binary mode writes each "\r\n" as given, with no newline translation. Every reader is
        // therefore tested on the exact bytes of the converted text.
        std::ofstream(p, std::ios::binary) << rtl::ToAnsi(text);  // the suite's files are in the code page
        return p.string();
    }
    fs::path Dir;
};

TEST_F(SyukuFiles, SettingsLinesAreRightAlignedFields)
{
    const TSyukuSettei s{0x123456, 255, 28, 2};
    // Traced: 0x123456 is 1193046, right-aligned in 12 columns (5 blanks and 7 digits), and 255
    // fills 12 columns too. The count takes 3 columns and the method 2, and each line ends in
    // CRLF.
    EXPECT_EQ(SyukuSetteiText(s), "     1193046\r\n         255\r\n 28\r\n 2\r\n");
    const std::string path = (Dir / SyukuSetteiFileName).string();
    // An empty string from the writer means success.
    ASSERT_EQ(SyukuSetteiWrite(path, s), "");
    const TSyukuSettei r = SyukuSetteiRead(path);
    EXPECT_EQ(r.BackColor, 0x123456);
    EXPECT_EQ(r.TextColor, 255);
    EXPECT_EQ(r.Count, 28);
    EXPECT_EQ(r.Method, 2);
}

TEST_F(SyukuFiles, SettingsOutOfRangeOrMissingTakeDefaults)
{
    struct TCase { const char* Name; const char* Text; int32_t Back, Fore, Count, Method; };
    // SyukuSetteiRead takes values split by blanks or by line breaks. A count outside 27 or 28
    // falls back to 27, and a method outside 0 to 2 falls back to 0. Values missing at the end
    // take the defaults: 0xFFFFFF background, 0 text, 27 mansions, method 0.
    constexpr TCase cases[] = {
        {"count 29 and method 5", "1 2 29 5", 1, 2, 27, 0},
        {"negative method", "0\n0\n28\n-1\n", 0, 0, 28, 0},
        {"only the colours", "  100\n 200\n", 100, 200, 27, 0},
        {"empty file", "", 0xFFFFFF, 0, 27, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSyukuSettei s = SyukuSetteiRead(Write("s.ivm", c.Text));
        EXPECT_EQ(s.BackColor, c.Back);
        EXPECT_EQ(s.TextColor, c.Fore);
        EXPECT_EQ(s.Count, c.Count);
        EXPECT_EQ(s.Method, c.Method);
    }
    // Unlike a value out of range, a field that is no number throws, and so does a missing file.
    EXPECT_THROW((void)SyukuSetteiRead(Write("bad.ivm", "16777215 x 27 0")), rtl::EInOutError);
    EXPECT_THROW((void)SyukuSetteiRead((Dir / "missing.ivm").string()), rtl::EInOutError);
}

// The settings file as the start-up takes it: what SyukuSetteiWrite writes is taken whole; a file
// damaged in any way, or holding a value no setting has, is refused whole and told by what is wrong.
TEST_F(SyukuFiles, SettingsTakeWhatTheWriterWritesAndRefuseDamageWhole)
{
    using EastAsian::TOwnFileFault;
    const std::string path = (Dir / SyukuSetteiFileName).string();
    for (const TSyukuSettei& w : {TSyukuSettei{}, TSyukuSettei{0, 0xFFFFFF, 28, 2}, TSyukuSettei{0x123456, 255, 27, 1}}) {
        ASSERT_EQ(SyukuSetteiWrite(path, w), "");
        // The 7s are sentinels: any field the load left unwritten would show as 7.
        TSyukuSettei back{7, 7, 7, 7};
        ASSERT_EQ(SyukuSetteiLoad(path, back), TOwnFileFault::None);
        EXPECT_EQ(back.BackColor, w.BackColor);
        EXPECT_EQ(back.TextColor, w.TextColor);
        EXPECT_EQ(back.Count, w.Count);
        EXPECT_EQ(back.Method, w.Method);
    }
    const std::string intact = SyukuSetteiText({14745599, 8388608, 28, 1});
    struct TCase {
        std::string Name;
        std::string Bytes;
        TOwnFileFault Want;
    };
    std::vector<TCase> cases;
    // These faults pair by position with the damages TextDamages yields, so the count and order of
    // this array must follow that helper.
    const TOwnFileFault textWant[] = {TOwnFileFault::Empty, TOwnFileFault::CutShort, TOwnFileFault::Garbled,
                                      TOwnFileFault::Garbled, TOwnFileFault::Garbled};
    size_t i = 0;
    for (const auto& d : testsupport::TextDamages(intact)) cases.push_back({d.Name, d.Bytes, textWant[i++]});
    cases.push_back({"cut to 10 bytes", intact.substr(0, 10), TOwnFileFault::CutShort});
    // Two whole lines are told as the wrong count of values, while bytes cut partway through a
    // line (the 10-byte case) are told as cut short.
    cases.push_back({"only the colours", "    14745599\r\n     8388608\r\n", TOwnFileFault::WrongCount});
    cases.push_back({"background 99999999999", "99999999999\r\n     8388608\r\n 28\r\n 1\r\n", TOwnFileFault::BadValue});
    // 16777216 is one past 0xFFFFFF, the largest colour.
    cases.push_back({"colour past white", "    14745599\r\n    16777216\r\n 28\r\n 1\r\n", TOwnFileFault::BadValue});
    cases.push_back({"29 mansions", "    14745599\r\n     8388608\r\n 29\r\n 1\r\n", TOwnFileFault::BadValue});
    cases.push_back({"method 3", "    14745599\r\n     8388608\r\n 28\r\n 3\r\n", TOwnFileFault::BadValue});
    cases.push_back({"a word", "    14745599\r\nnavy\r\n 28\r\n 1\r\n", TOwnFileFault::BadValue});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // trunc makes each case replace the bytes of the one before.
        std::ofstream(Dir / "damaged.ivm", std::ios::binary | std::ios::trunc) << c.Bytes;
        TSyukuSettei s{7, 7, 7, 7};
        EXPECT_EQ(SyukuSetteiLoad((Dir / "damaged.ivm").string(), s), c.Want);
        // The sentinels staying 7 show that a damaged file changes no field at all, not even the
        // ones read before the fault.
        EXPECT_EQ(s.BackColor, 7);
        EXPECT_EQ(s.Count, 7);
    }
}

TEST_F(SyukuFiles, MonthTableNeedsAllItsValues)
{
    std::vector<std::string> values;
    // Even indexes get 30 and odd ones 29, with a 0 at index 3 that this reader takes as a value.
    for (int32_t i = 0; i < LunarMonthCount; ++i) values.push_back(i == 3 ? "0" : (i % 2 ? "29" : "30"));
    // The three extra values are never read: the table's last element still holds the loop's
    // value.
    values.insert(values.end(), {"29", "30", "29"});  // the table file runs on past the years read
    const std::string text = eastasiantest::MonthTableText(values);
    TLunarMonthTable t{};
    SyukuMonthTableRead(Write("VMSQ%B.DAT", text), t);
    EXPECT_EQ(t[0], 30);
    EXPECT_EQ(t[1], 29);
    EXPECT_EQ(t[3], 0);
    EXPECT_EQ(t[LunarMonthCount - 1], 29);
    // Found under a lower-case name as well.
    TLunarMonthTable u{};
    // The file was written as "VMSQ%B.DAT", so on a case-sensitive file system this shows the
    // reader finding it under the lower-case name.
    SyukuMonthTableRead((Dir / "vmsq%b.dat").string(), u);
    EXPECT_EQ(u, t);

    TLunarMonthTable short_{};
    EXPECT_THROW(SyukuMonthTableRead(Write("short.dat", "30 29 30"), short_), rtl::EInOutError);
    // Three values cannot fill the table, so it throws before writing any element.
    EXPECT_EQ(short_[0], 0);  // unchanged on failure
}

// The month table damaged: refused whole, with the file and what is wrong in the failure, and the
// table as it was. An empty table was told as cut short ("途中で終わって"), and so were zeros.
TEST_F(SyukuFiles, DamagedMonthTableIsRefusedWithItsCause)
{
    std::vector<std::string> values;
    for (int32_t i = 0; i < LunarMonthCount; ++i) values.push_back(i % 2 ? "29" : "30");
    const std::string intact = eastasiantest::MonthTableText(values);
    for (const eastasiantest::TTableDamage& d : eastasiantest::TableDamages(intact, false)) {
        SCOPED_TRACE(d.Name);
        const std::string path = (Dir / "VMSQ%B.DAT").string();
        eastasiantest::WriteBytes(path, d.Bytes);
        TLunarMonthTable t{};
        // 7 marks the table so the test can see that the refused file left it as it was.
        t[0] = 7;
        try {
            SyukuMonthTableRead(path, t);
            ADD_FAILURE() << "read as a table";
        } catch (const rtl::EInOutError& e) {
            const std::string text = e.what();
            // The failure text must name both the path and the cause the damage helper expects.
            EXPECT_NE(text.find(path), std::string::npos) << text;
            EXPECT_NE(text.find(d.Cause), std::string::npos) << text;
        }
        EXPECT_EQ(t[0], 7);
    }
}

TEST_F(SyukuFiles, HandOverLineFields)
{
    TEV64vmqxcommA1::NatalDataRecord r;
    // The fields are date, time, longitude and latitude split by blanks, then three quoted strings
    // and the sex split by commas. A comma inside quotes stays part of the place name.
    ASSERT_EQ(SyukuHandOverLine("19840305 23 139.7 35.65 \"東京都,港区\",\"山田 花子\",\"備考\",1", r),
              SyukuHandOverFound);
    EXPECT_EQ(r.Dymd, 19840305);
    EXPECT_EQ(r.Dhms, 23);
    EXPECT_DOUBLE_EQ(r.Dlon, 139.7);
    EXPECT_DOUBLE_EQ(r.Dlat, 35.65);
    EXPECT_EQ(r.Dnat, "東京都,港区");
    EXPECT_EQ(r.Dnam, "山田 花子");
    EXPECT_EQ(r.Dnay, "備考");
    EXPECT_EQ(r.Dsex, 1);

    // Empty quoted fields and a negative longitude and latitude are still a record.
    ASSERT_EQ(SyukuHandOverLine("20000101 0 -0.5 -35 \"\",\"\",\"\",2", r), SyukuHandOverFound);
    EXPECT_EQ(r.Dnam, "");
    EXPECT_EQ(r.Dsex, 2);
    EXPECT_EQ(SyukuHandOverLine("not a record", r), SyukuHandOverNone);
    // A line that is no record leaves every field of r as it was.
    EXPECT_EQ(r.Dsex, 2);  // unchanged
}

// A sex that is no 0, 1 or 2 costs only the sex: the rest of the person is read and the
// caller is told, so that it can say so and go on with the start-up.
TEST_F(SyukuFiles, HandOverBadSexKeepsThePerson)
{
    struct TSexCase {
        const char* Name;
        const char* Tail;
        int32_t Result;
        int32_t Sex;
    };
    const TSexCase cases[] = {
        {"male", ",0", SyukuHandOverFound, 0},
        {"female", ",1", SyukuHandOverFound, 1},
        {"letter", ",x", SyukuHandOverBadSex, 0},
        {"digit 9", ",9", SyukuHandOverBadSex, 0},
        {"full-width one", ",１", SyukuHandOverBadSex, 0},
        {"nothing", ",", SyukuHandOverBadSex, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // 1984-03-05 15:00 UT is 1984-03-06 00:00 at +09:00.
        const std::string path =
            Write("NatDTemp.tmp", std::string("19840305 150000 139.7 35.65 \"東京\",\"甲\",\"備考\"") + c.Tail + "\r\n");
        TEV64vmqxcommA1::NatalDataRecord r;
        // Dsex starts at 2, so a 0 after a bad sex shows the reader wrote 0 rather than keeping
        // the old value.
        r.Dsex = 2;
        // 0.375 is 9/24 of a day, the +09:00 offset. 15:00 UT plus 9 hours is 00:00 the next day,
        // so 19840305 becomes 19840306.
        EXPECT_EQ(SyukuHandOverRead(path, 0.375, r), c.Result);
        EXPECT_EQ(r.Dsex, c.Sex);
        EXPECT_EQ(r.Dymd, 19840306);
        EXPECT_EQ(r.Dnat, "東京");
        EXPECT_EQ(r.Dnam, "甲");
        EXPECT_EQ(r.Dnay, "備考");
    }
}

TEST_F(SyukuFiles, HandOverPersonInLocalTime)
{
    // 1984-03-05 15:00 UT is 1984-03-06 00:00 at +09:00.
    const std::string path =
        Write("NatDTemp.tmp", "19840305 150000 139.7 35.65 \"東京\",\"甲\",\"\",0\r\n20000101 0 0 0 \"\",\"乙\",\"\",1\r\n");
    TEV64vmqxcommA1::NatalDataRecord r;
    // Only the first record of the file is taken; the 乙 line after it is ignored.
    EXPECT_EQ(SyukuHandOverRead(path, 0.375, r), SyukuHandOverFound);
    EXPECT_EQ(r.Dymd, 19840306);
    EXPECT_EQ(r.Dhms, 0);
    EXPECT_EQ(r.Dnam, "甲");
    // No file: the present moment at +09:00 (13:21 UTC is 22:21 there, whatever zone the
    // computer is set to) at the home place (Tokyo) with no name.
    const testclock::TSystemZone zone("UTC0");
    // The fixed zone and clock make the present-moment fallback the same on any computer.
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    TEV64vmqxcommA1::NatalDataRecord n;
    n.Dnam = "old";
    // A missing file returns None but still fills r: the present moment at the given offset, the
    // home place, and an empty name in place of "old".
    EXPECT_EQ(SyukuHandOverRead((Dir / "none.tmp").string(), 0.375, n), SyukuHandOverNone);
    EXPECT_EQ(n.Dymd, 20261215);
    EXPECT_EQ(n.Dhms, 222100);
    EXPECT_EQ(n.Dnam, "");
    EXPECT_DOUBLE_EQ(n.Dlon, 139.0 + 41.0 / 60.0);
    EXPECT_DOUBLE_EQ(n.Dlat, 35.0 + 41.0 / 60.0);
    EXPECT_EQ(n.Dnat, "東京");
}

}  // namespace

#include "east_asian/sukuyo/readings.h"
#include "east_asian/sukuyo/texts.h"
#include "platform/rtl/codepage.h"

namespace {
using namespace TEV64syuku1;

TEST(SyukuTexts, HeaderLines)
{
    // A Moon at 100.5 degrees is 10.50 in the fourth sign (glyph U+E032).
    EXPECT_EQ(SyukuMoonText(100.5), "実月位置\xEE\x80\xB2" "10.50");
    // Degrees are padded to two digits, so 0 prints as 00.00 after the first sign's glyph.
    EXPECT_EQ(SyukuMoonText(0.0), "実月位置\xEE\x80\xAF" "00.00");
    EXPECT_EQ(SyukuBirthText(1984, 3, 6, 0, 5, "JST"), "A.D.1984年3月6日0時5分 LT=(JST)");
    // A leap flag of 1 puts 閏 before the month.
    EXPECT_EQ(SyukuKyuText({2023, 2, 1, 1, 1.5}), "旧暦2023年閏2月1日");
    EXPECT_EQ(SyukuKyuText({2024, 1, 1, 0, 1.5}), "旧暦2024年1月1日");
    struct TCase { const char* Name; double Lon, Lat; const char* Want; };
    constexpr TCase cases[] = {
        {"Tokyo", 139.7, 35.65, "出生地  東京   N35.65  E139.70"},
        {"southern latitude keeps its minus", 151.2, -35, "出生地  東京   S-35.00  E151.20"},
        {"a tiny west longitude", -0.5, 51.5, "出生地  東京   N51.50  W00.50"},
        {"east-positive 200 is west", 200, 10, "出生地  東京   N10.00  W160.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SyukuPlaceText("東京", c.Lon, c.Lat), c.Want);
    }
}

TEST(SyukuTexts, CalendarStepsWrapTheYear)
{
    // The step moves whole months and wraps the year. In these traces the day is 01 after every
    // nonzero step, as 2024-01-15 back one month gives 2023-12-01.
    EXPECT_EQ(SyukuCalendarStep(20240115, -1), 20231201);
    EXPECT_EQ(SyukuCalendarStep(20231215, 1), 20240101);
    EXPECT_EQ(SyukuCalendarStep(20240301, 0), 20240301);
    // Traced: May 2024 is month index 2024·12 + 4 = 24292. Minus 17 gives 24275, which is 2022·12
    // + 11: December 2022.
    EXPECT_EQ(SyukuCalendarStep(20240501, -17), 20221201);
}

TEST(SyukuTexts, EveryMansionHasAReading)
{
    // Index 0 holds no mansion; mansions count from 1.
    for (size_t m = 1; m < SyukuReading.size(); ++m) {
        SCOPED_TRACE(m);
        const std::string t = SyukuReading[m];
        EXPECT_EQ(t.rfind("法として", 0), 0u);
        EXPECT_NE(t.find(std::string(SyukuName27[m]) + "宿"), std::string::npos);
        // 87 to 220 characters: two bytes each in the code page.
        const int32_t chars = rtl::AnsiLength(t) / 2;
        EXPECT_GE(chars, 87);
        EXPECT_LE(chars, 220);
    }
}

}  // namespace

namespace {
using namespace TEV64syuku1;

// The month head names the natal mansion from the same table as the day cells: under 28
// mansions 22 is 牛 and 23 is 女, under 27 mansions 22 is 女.
TEST(SyukuTexts, CalendarHeaderNamesTheNatalMansionFromTheCountsTable)
{
    struct THeadCase {
        const char* Name;
        int32_t Natal, Count;
        const char* Mansion;
    };
    constexpr THeadCase cases[] = {
        {"27: 22 is 女", 22, 27, "女"},
        {"28: 22 is 牛", 22, 28, "牛"},
        {"28: 23 is 女", 23, 28, "女"},
        {"28: 28 is 奎", 28, 28, "奎"},
        {"27: 27 is 奎", 27, 27, "奎"},
        {"28: 21 is 斗 in both", 21, 28, "斗"},
        {"no natal mansion", 0, 27, "－"},
    };
    std::string blanks;
    // The header puts 15 ideographic blanks between the month and the mansion.
    for (int32_t k = 0; k < 15; ++k) blanks += "　";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SyukuCalendarHeader(2024, 2, c.Natal, c.Count, "山田 花子"),
                  "2024年 2月" + blanks + c.Mansion + "宿 山田 花子");
    }
    // A number past the chosen count, such as 29 under 28 or 28 under 27, names no mansion.
    EXPECT_STREQ(SyukuNameOf(29, 28), "");
    EXPECT_STREQ(SyukuNameOf(28, 27), "");
    EXPECT_STREQ(SyukuYomiOf(22, 28), "ぎゅう");
    EXPECT_STREQ(SyukuYomiOf(22, 27), "じょ");
}

// Lines of 24 bytes (12 full-width characters) in which no line begins with punctuation.
TEST(SyukuReadingLines, PunctuationHangsOnTheLineBefore)
{
    struct TLineCase {
        const char* Name;
        const char* Text;
        std::vector<std::string> Want;
    };
    const TLineCase cases[] = {
        {"plain", "一二三四五六七八九十一二三四", {"一二三四五六七八九十一二", "三四"}},
        {"comma at 13 hangs", "一二三四五六七八九十一二、三四", {"一二三四五六七八九十一二、", "三四"}},
        {"full stop and bracket", "一二三四五六七八九十一二。」三", {"一二三四五六七八九十一二。」", "三"}},
        {"lone full stop at the end", "一二三四五六七八九十一二。", {"一二三四五六七八九十一二。"}},
        {"half-width letters count one byte", "ab一二三四五六七八九十一二", {"ab一二三四五六七八九十一", "二"}},
        {"a double-byte character is not split", "a一二三四五六七八九十一二", {"a一二三四五六七八九十一", "二"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SyukuReadingLines(c.Text, 24), c.Want);
    }
}

TEST(SyukuReadingLines, NoReadingLineBeginsWithPunctuation)
{
    for (size_t m = 1; m < SyukuReading.size(); ++m) {
        SCOPED_TRACE(m);
        const std::vector<std::string> lines = SyukuReadingLines(SyukuReading[m], 24);
        std::string joined;
        for (const std::string& line : lines) {
            joined += line;
            // The first two bytes are a line's first double-byte character, which must not be one
            // that refuses to start a line.
            EXPECT_FALSE(SyukuNoLineStart(rtl::CopyAnsiBytes(line, 1, 2))) << line;
            // 28 bytes is the 24 of the line plus at most two hanging double-byte marks.
            EXPECT_LE(rtl::AnsiLength(line), 28) << line;
        }
        // Joining the lines must give back the reading unchanged: nothing is padded or dropped.
        EXPECT_EQ(joined, SyukuReading[m]);
    }
}

}  // namespace
