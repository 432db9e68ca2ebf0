// The chart window's small routines: the hand-over reader, the Sabian loader, ring labels, the
// lenient number readers and the fixed-column cut of the line readers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/hit_test.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/textfile.h"
#include "tests/damaged_text.h"
#include "tests/horoscope/damaged_text_files.h"
#include "tests/present_clock.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
namespace fs = std::filesystem;

std::vector<std::string> Messages;

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        char pattern[] = "/tmp/handover_testXXXXXX";
        Dir = mkdtemp(pattern);
        CurrentDirStr = Dir + "/";
        Messages.clear();
        ChartMessage = [](const std::string& text) { Messages.push_back(text); };
        Records = std::make_unique<NatalDataRecordSet1000>();
    }
    void TearDown() override
    {
        ChartMessage = nullptr;
        fs::remove_all(Dir);
        ChartStateReset();
    }
    void WriteHandOver(const std::vector<std::string>& lines) const
    {
        rtl::WriteAllLinesAtomic(CurrentDirStr + "NatDTemp.tmp", lines);
    }
    std::string Dir;
    std::unique_ptr<NatalDataRecordSet1000> Records;
};

// Lines as the selection dialog writes them: universal time, " 000.000 ;-000.000 " coordinates.
TEST_F(HandOverTest, OnePersonMovesFromUniversalToLocalTimeAcrossMidnight)
{
    BaseSettei.ddu = 0.375;  // +09:00
    WriteHandOver({"20231231 233000  135.500 -035.250 \"東京都\",\"山田太郎\",\"\",1"});
    auto& r = *Records;
    r[0].Dcan = true;
    EXPECT_EQ(ReadTempNData(r), 0);
    EXPECT_EQ(r[0].Dymd, 20240101);  // 23:30 UT + 9 h is 08:30 of the next day, and of the next year
    EXPECT_EQ(r[0].Dhms, 83000);
    EXPECT_EQ(r[0].Dlon, 135.5);
    EXPECT_EQ(r[0].Dlat, -35.25);
    EXPECT_EQ(r[0].Dnat, "東京都");
    EXPECT_EQ(r[0].Dnam, "山田太郎");
    EXPECT_EQ(r[0].Dnay, "");  // two double quotes directly followed by the comma
    EXPECT_EQ(r[0].Dsex, 1);
    EXPECT_TRUE(r[0].Dcan);  // not one of the fields the file gives
    EXPECT_EQ(YYMMDD, 20240101);
    EXPECT_EQ(HHMMSS, 83000);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(HandOverTest, CompositeMembersInOrder)
{
    WriteHandOver({"19800229 000000  139.700  035.700 \"A\",\"first\",\"r1\",0",
                   "19900101 120000 -000.100  051.500 \"B\",\"second\",\"r2\",2",
                   "",  // a stray empty line holds no person
                   "20000101 060000  000.000  000.000 \"C\",\"third\",\"r3\",1"});
    auto& r = *Records;
    EXPECT_EQ(ReadTempNData(r), 2);
    EXPECT_EQ(r[0].Dnam, "first");
    EXPECT_EQ(r[0].Dymd, 19800229);
    EXPECT_EQ(r[1].Dnam, "second");
    EXPECT_EQ(r[1].Dlon, -0.1);
    EXPECT_EQ(r[1].Dsex, 2);
    EXPECT_EQ(r[2].Dnat, "C");
    EXPECT_EQ(r[2].Dnay, "r3");
    EXPECT_EQ(r[2].Dhms, 60000);
}

TEST_F(HandOverTest, FirstQuoteBeyondPosition100StartsThePlaceAt101)
{
    // The rest of the line begins with the blank after the latitude: 105 blanks put the first
    // double quote at position 105, beyond the 100 positions searched.
    WriteHandOver({"20000101 000000 0 0" + std::string(105, ' ') + "\"P\",\"N\",\"R\",0"});
    auto& r = *Records;
    EXPECT_EQ(ReadTempNData(r), 0);
    EXPECT_EQ(r[0].Dnat, "    \"P");
    EXPECT_EQ(r[0].Dnam, "N");
    EXPECT_EQ(r[0].Dnay, "R");
}

TEST_F(HandOverTest, MissingFileGivesThePresentMoment)
{
    auto& r = *Records;
    r[0].Dnam = "kept";
    // 15:00 UTC is the first second of the next day at +09:00, whatever the system zone
    BaseSettei.ddu = 0.375;
    const testclock::TSystemZone zone("UTC0");
    const testclock::TFixedUtcClock clock(testclock::Dec15At1500Utc);
    EXPECT_EQ(ReadTempNData(r), 0);
    EXPECT_EQ(r[0].Dymd, 20261216);
    EXPECT_EQ(r[0].Dhms, 0);
    EXPECT_EQ(r[0].Dnam, "kept");
    EXPECT_DOUBLE_EQ(r[0].Dlon, 139.0 + 41.0 / 60.0) << "the home place, Tokyo";
    EXPECT_DOUBLE_EQ(r[0].Dlat, 35.0 + 41.0 / 60.0);
    EXPECT_TRUE(Messages.empty());
}

// A hand-over file that is there but cannot be taken is named with its path as the suite's rule
// names it, and gives no person. An emptied file had given the present moment as if nothing had
// been chosen, and a garbled one a message that named no path.
TEST_F(HandOverTest, DamagedFileIsNamedWithItsPathAndGivesNoPerson)
{
    BaseSettei.ddu = 0.375;
    const std::string intact = rtl::ToAnsi("19920714 214500  135.500  034.700 \"大阪府\",\"佐藤花子\",\"\",2\r\n");
    const std::string impossible = rtl::ToAnsi("19920714 214500  135.500  094.700 \"大阪府\",\"佐藤花子\",\"\",2\r\n");
    const std::string path = CurrentDirStr + "NatDTemp.tmp";
    for (const auto& d : testsupport::HandOverDamages(intact, impossible)) {
        SCOPED_TRACE(d.Name);
        Messages.clear();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << d.Bytes;
        auto& r = *Records;
        r[0] = {};
        r[0].Dnam = "untouched";
        r[0].Dymd = 20000101;
        EXPECT_EQ(ReadTempNData(r), HandOverBadLine);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("人物の引き継ぎファイル " + path + " ", 0), 0u) << Messages[0];
        EXPECT_NE(Messages[0].find(std::string_view(d.Name) == "an impossible number" ? "ありえない値" : "を読めません"),
                  std::string::npos)
            << Messages[0];
        EXPECT_NE(Messages[0].find("選び直してください"), std::string::npos) << Messages[0];
        EXPECT_EQ(r[0].Dnam, "untouched");
        EXPECT_EQ(r[0].Dymd, 20000101);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << intact;
    Messages.clear();
    EXPECT_EQ(ReadTempNData(*Records), 0);
    EXPECT_EQ((*Records)[0].Dnam, "佐藤花子");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(HandOverTest, AtMost1001LinesAreRead)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 1003; ++i)
        lines.push_back("20000101 000000 0 0 \"\",\"n" + std::to_string(i) + "\",\"\",0");
    WriteHandOver(lines);
    auto& r = *Records;
    EXPECT_EQ(ReadTempNData(r), 1000);
    EXPECT_EQ(r[1000].Dnam, "n1000");
}

TEST_F(HandOverTest, DamagedLineIsReportedAndNeverAMemberCount)
{
    struct TCase {
        const char* Name;
        const char* Line;
    };
    const TCase cases[] = {
        {"sex not a digit", "20000101 000000 0 0 \"P\",\"N\",\"R\",x"},
        {"sex out of range", "20000101 000000 0 0 \"P\",\"N\",\"R\",7"},
        {"nothing after the remark", "20000101 000000 0 0 \"P\",\"N\",\"R\","},
        {"remark separator missing", "20000101 000000 0 0 \"P\",\"N\",\"R\""},
        {"name separator missing", "20000101 000000 0 0 \"P\",\"N\"R\",0"},
        {"no separators", "20000101 000000 0 0 \"P N R 0"},
        {"only three numbers", "20000101 000000 0"},
        {"number unreadable", "20000101 12h 0 0 \"P\",\"N\",\"R\",0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.clear();
        auto& r = *Records;
        r[1].Dnam = "untouched";
        r[1].Dlon = 99;
        WriteHandOver({"20000101 000000 0 0 \"P\",\"good\",\"R\",0", c.Line});
        EXPECT_EQ(ReadTempNData(r), HandOverBadLine);
        ASSERT_EQ(Messages.size(), 1u);
        // names the file by its path, and the line
        EXPECT_EQ(Messages[0].rfind("人物の引き継ぎファイル " + CurrentDirStr + "NatDTemp.tmp の 2 行目を読めません", 0), 0u)
            << Messages[0];
        EXPECT_EQ(r[0].Dnam, "good");
        EXPECT_EQ(r[1].Dnam, "untouched");
        EXPECT_EQ(r[1].Dlon, 99);
    }
}

class SabianTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        char pattern[] = "/tmp/sabian_testXXXXXX";
        Dir = mkdtemp(pattern);
        BaseSettei.SYSTEMDAT = Dir + "/";
        BaseSettei.LANGUAGES = "jpn";
    }
    void TearDown() override
    {
        fs::remove_all(Dir);
        ChartStateReset();
    }
    std::string Dir;
};

// Two degrees of eight lines; the first line carries the seven-character heading "【見出し語】　".
/// A Sabian file of its 360 groups of eight lines: the given lines first, then empty ones.
std::vector<std::string> SabianFile(std::vector<std::string> lines)
{
    lines.resize(360 * 8);
    return lines;
}

const std::vector<std::string> SabianFixture = SabianFile({
    "ARI01【見出し語】　水から", "  女性が  ", "現れる", "", "", "", "", " 。",
    "ARI02【見出し語】　笑う", "喜劇役者", "", "", "", "", "", "",
});

TEST_F(SabianTest, JoinsEightTrimmedLinesAndDropsTheHeading)
{
    rtl::WriteAllLinesAtomic(Dir + "/sabian.txt", SabianFixture);
    sabiantxt[5] = "stale";
    SabiantxtFileRead();
    EXPECT_EQ(sabiantxt[0], "ARI01水から女性が現れる。");
    EXPECT_EQ(sabiantxt[1], "ARI02笑う喜劇役者");
    EXPECT_EQ(sabiantxt[5], "");  // empty groups leave their degrees empty
    EXPECT_EQ(sabiantxt[359], "");
}

TEST_F(SabianTest, LanguageFileComesFirst)
{
    rtl::WriteAllLinesAtomic(Dir + "/sabian.txt", SabianFixture);
    rtl::WriteAllLinesAtomic(Dir + "/sabian.jpn", SabianFile({"JPN01_______text"}));
    SabiantxtFileRead();
    EXPECT_EQ(sabiantxt[0], "JPN01text");
    EXPECT_EQ(sabiantxt[1], "");
}

TEST_F(SabianTest, MissingFileThrowsAndKeepsTheTexts)
{
    sabiantxt[0] = "loaded before";
    EXPECT_THROW(SabiantxtFileRead(), rtl::EInOutError);
    EXPECT_EQ(sabiantxt[0], "loaded before");
}

// A damaged Sabian file (every kind of damage to the shipped one) throws with a text that names it
// and the cause, and the texts stay as they were: listed, it gave 360 blank or garbled texts.
TEST_F(SabianTest, DamagedFileThrowsNamingItAndKeepsTheTexts)
{
    const std::string whole = damaged_text::ReadBytes(std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/sabian.jpn");
    ASSERT_GT(whole.size(), 10000u);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(d.Name);
        damaged_text::WriteBytes(Dir + "/sabian.jpn", d.Make(whole));
        sabiantxt[0] = "loaded before";
        try {
            SabiantxtFileRead();
            ADD_FAILURE() << "read without a word";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("サビアンのファイル " + Dir + "/sabian.jpn を読めません（" + d.Cause, 0), 0u)
                << e.what();
        }
        EXPECT_EQ(sabiantxt[0], "loaded before");
        std::string first, second;
        EXPECT_THROW(SabianGroupLines(Dir + "/sabian.jpn", 3, first, second), rtl::EInOutError);
    }
    damaged_text::WriteBytes(Dir + "/sabian.jpn", whole);
    SabiantxtFileRead();
    EXPECT_FALSE(sabiantxt[359].empty());
}

TEST(WindowRoutines, RingLabels)
{
    struct TCase { int32_t Point, Ring; const char* Want; };
    const TCase cases[] = {
        {0, 0, "n1"}, {23, 0, "n1"}, {24, 0, "n2"}, {5, 1, "p1"}, {30, 1, "p2"},
        {5, 2, "t "}, {30, 2, "t "}, {5, 3, "   1"}, {47, -1, "   2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Point) + "," + std::to_string(c.Ring));
        EXPECT_EQ(NPTstr12(c.Point, c.Ring), c.Want);
    }
}

TEST(WindowRoutines, LenientNumbers)
{
    struct TCase { const char* Text; double Float; int32_t Int; };
    const TCase cases[] = {
        {"", 0, 0},
        {"x", 0, 0},
        {"  42  ", 42, 42},
        {"+0.3750000 ", 0.375, 0},  // the zone line of a tab-set file
        {"-100", -100, -100},
        {"1.5", 1.5, 0},            // not an integer
        {"4417200000", 4417200000.0, 0},  // beyond 32 bits
        {"1E3", 1000, 0},
        {"12\t", 0, 12},            // the chart module's float reader does not trim tabs
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StringToFloatN(c.Text), c.Float);
        EXPECT_EQ(StringToIntN(c.Text), c.Int);
    }
}

TEST(WindowRoutines, MidStrChToChz)
{
    ChartStateReset();
    LineToCh("ab漢字" + std::string(300, 'x'));
    EXPECT_EQ(Ch[256], 0);  // at most 256 characters and the closing zero
    EXPECT_EQ(MidStrChToChz(0, 3), u"ab漢字");  // len + 1 characters
    EXPECT_EQ(Chz[4], 0);
    EXPECT_EQ(CharsToUtf8(MidStrChToChz(2, 1)), "漢字");

    LineToCh("abc");
    EXPECT_EQ(MidStrChToChz(1, 10), u"bc");  // ends at the zero character
    EXPECT_EQ(Chz[2], 0);

    // Out-of-range arguments are clamped, and the closing zero of Chz always fits.
    LineToCh(std::string(256, 'y'));
    EXPECT_EQ(MidStrChToChz(0, 256).size(), 256u);
    EXPECT_EQ(Chz[256], 0);
    EXPECT_EQ(MidStrChToChz(250, 100).size(), 6u);
    EXPECT_EQ(MidStrChToChz(-5, 3), u"");
    EXPECT_EQ(MidStrChToChz(300, 3), u"");
    EXPECT_EQ(MidStrChToChz(0, -1), u"");
    EXPECT_EQ(Chz[0], 0);
    ChartStateReset();
}

}  // namespace
