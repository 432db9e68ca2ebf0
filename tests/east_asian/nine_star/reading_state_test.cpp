/*
 * Tests the Nine Star settings file, the hand-over file, key-driven stepping of the reading
 * moment, the header text and the colour schemes. TempFolder gives each test its own directory,
 * where tests write exact bytes and check what the readers take or refuse. SangenSetteiRead throws
 * on a number line that holds no number and fills the struct only when it succeeds.
 * SangenSetteiLoad never throws here: it returns a TOwnFileFault and, on any fault, leaves the
 * target as it was. NatDTempRead turns the first hand-over line's UT moment into local time by the
 * given day offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "east_asian/nine_star/reading_state.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/textfile.h"
#include "tests/damaged_text.h"

namespace {

using namespace TEV64sangen1;
namespace A1 = TEV64vmqxcommA1;

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory name joins the run's random seed and the test name, so each test in a run
        // gets its own folder.
        Dir = std::filesystem::temp_directory_path() /
              ("sangen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first means files left by an earlier run with the same seed and name cannot
        // change this test's result.
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }
    std::string PathOf(const char* name) const { return (Dir / name).string(); }
    void WriteRaw(const char* name, const std::string& bytes) const
    {
        // Binary mode writes CR LF and multibyte bytes exactly as given; text mode on Windows
        // would turn each LF into CR LF.
        std::ofstream(Dir / name, std::ios::binary) << bytes;
    }
    std::filesystem::path Dir;
};

using SangenSettei = TempFolder;

TEST_F(SangenSettei, WritesSixFixedWidthLinesAndReadsThemBack)
{
    TSangenSettei s;
    s.Longitude = 139.7;
    s.ColorScheme = 2;
    s.PlaceName = "東京";
    s.DayStarMode = 3;
    s.YearRule = 1;
    s.FontName = "IPAGothic";
    const std::string path = PathOf(SangenSetteiFileName);
    ASSERT_EQ(SangenSetteiWrite(path, s), "");
    // Bytes as the file holds them: CR LF lines, the place in the system code page (CP932).
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The longitude has six decimals, the scheme is right-aligned to six characters, and the mode
    // and rule to two. The place name is stored as CP932 bytes, not UTF-8.
    EXPECT_EQ(bytes, "139.700000\r\n     2\r\n\x93\x8c\x8b\x9e\r\n 3\r\n 1\r\nIPAGothic\r\n");

    TSangenSettei back;
    SangenSetteiRead(path, back);
    EXPECT_DOUBLE_EQ(back.Longitude, 139.7);
    EXPECT_EQ(back.ColorScheme, 2);
    EXPECT_EQ(back.PlaceName, "東京");
    EXPECT_EQ(back.DayStarMode, 3);
    EXPECT_EQ(back.YearRule, 1);
    EXPECT_EQ(back.FontName, "IPAGothic");
}

TEST_F(SangenSettei, DefaultLongitudeLineAndBadNumbers)
{
    // An untouched struct still writes a longitude line, so a default file can be written before
    // any place is chosen.
    EXPECT_EQ(SangenSetteiLine(0, TSangenSettei{}), "139.683333") << "the home place, Tokyo";
    TSangenSettei west;
    west.Longitude = -5.25;
    EXPECT_EQ(SangenSetteiLine(0, west), "-5.250000");
    // A number line that holds no number is a run-time input/output error; nothing is taken over.
    WriteRaw("bad.ivm", "135.0\r\nnavy\r\n\r\n0\r\n0\r\nx\r\n");
    TSangenSettei s;
    s.FontName = "kept";
    EXPECT_THROW(SangenSetteiRead(PathOf("bad.ivm"), s), rtl::EInOutError);
    // The throw on the second line comes before anything is stored, so even the longitude already
    // read is not taken over.
    EXPECT_EQ(s.FontName, "kept");
    EXPECT_THROW(SangenSetteiRead(PathOf("missing.ivm"), s), rtl::EInOutError);
    // A short file: missing lines read as zero and empty.
    WriteRaw("short.ivm", "140.5\r\n 1\r\n");
    // Only two lines exist, yet the read succeeds: the font and the other missing fields come back
    // zero or empty.
    SangenSetteiRead(PathOf("short.ivm"), s);
    EXPECT_DOUBLE_EQ(s.Longitude, 140.5);
    EXPECT_EQ(s.ColorScheme, 1);
    EXPECT_EQ(s.FontName, "");
}

// Values without a meaning take their defaults: a scheme without colours would draw black on
// black, a mode or rule without a menu item would tick nothing.
TEST_F(SangenSettei, OutOfRangeValuesTakeTheirDefaults)
{
    struct TRangeCase {
        const char* Name;
        const char* Lines;
        int32_t Scheme, Mode, Rule;
    };
    // Out-of-range values fall back to 0. Each field is checked on its own, so "scheme 3" keeps
    // its valid mode 1.
    const TRangeCase cases[] = {
        {"all in range", "135\r\n2\r\n\r\n3\r\n1\r\nx\r\n", 2, 3, 1},
        {"scheme 3", "135\r\n3\r\n\r\n1\r\n0\r\nx\r\n", 0, 1, 0},
        {"scheme -1", "135\r\n-1\r\n\r\n1\r\n1\r\nx\r\n", 0, 1, 1},
        {"mode 4, rule 2", "135\r\n1\r\n\r\n4\r\n2\r\nx\r\n", 1, 0, 0},
        {"mode -1, rule -1", "135\r\n1\r\n\r\n-1\r\n-1\r\nx\r\n", 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteRaw("range.ivm", c.Lines);
        TSangenSettei s;
        SangenSetteiRead(PathOf("range.ivm"), s);
        EXPECT_EQ(s.ColorScheme, c.Scheme);
        EXPECT_EQ(s.DayStarMode, c.Mode);
        EXPECT_EQ(s.YearRule, c.Rule);
        TSangenColors colors;
        // Whatever the read leaves must name a known scheme, so the window never paints text in
        // its background colour.
        EXPECT_TRUE(SchemeColors(s.ColorScheme, colors));
        EXPECT_NE(colors.Background, colors.Text);
    }
}

// The settings file as the start-up takes it: what the writer writes is taken whole; a file
// emptied, cut, overwritten, saved in another encoding or holding a value no setting has is
// refused whole (nothing of it mixed with the defaults) and told by what is wrong with it.
TEST_F(SangenSettei, TakesWhatItsWriterWritesAndRefusesDamageWhole)
{
    using EastAsian::TOwnFileFault;
    TSangenSettei written;
    written.Longitude = -135.5;
    written.ColorScheme = 2;
    written.PlaceName = "大阪";
    written.DayStarMode = 3;
    written.YearRule = 1;
    written.FontName = "ＭＳ ゴシック";
    TSangenSettei emptyTexts = written;
    emptyTexts.PlaceName.clear();
    emptyTexts.FontName.clear();
    // Three round trips: every field set, the texts empty, and a default struct, which tests the
    // default longitude line.
    for (const TSangenSettei& w : {written, emptyTexts, TSangenSettei{}}) {
        ASSERT_EQ(SangenSetteiWrite(PathOf("own.ivm"), w), "");
        TSangenSettei back;
        ASSERT_EQ(SangenSetteiLoad(PathOf("own.ivm"), back), TOwnFileFault::None);
        EXPECT_NEAR(back.Longitude, w.Longitude, 1e-6);  // six decimals
        EXPECT_EQ(back.ColorScheme, w.ColorScheme);
        EXPECT_EQ(back.PlaceName, w.PlaceName);
        EXPECT_EQ(back.DayStarMode, w.DayStarMode);
        EXPECT_EQ(back.YearRule, w.YearRule);
        EXPECT_EQ(back.FontName, w.FontName);
    }

    ASSERT_EQ(SangenSetteiWrite(PathOf("own.ivm"), written), "");
    std::ifstream in(PathOf("own.ivm"), std::ios::binary);
    const std::string intact((std::istreambuf_iterator<char>(in)), {});
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string b = intact;
        b.replace(b.find(from), from.size(), to);
        return b;
    };
    struct TCase {
        std::string Name;
        std::string Bytes;
        TOwnFileFault Want;
    };
    std::vector<TCase> cases;
    const TOwnFileFault textWant[] = {TOwnFileFault::Empty, TOwnFileFault::CutShort, TOwnFileFault::Garbled,
                                      TOwnFileFault::Garbled, TOwnFileFault::Garbled};
    size_t i = 0;
    // textWant is read in the order TextDamages yields its damages, so it must match that list
    // entry for entry and in count.
    for (const auto& d : testsupport::TextDamages(intact)) cases.push_back({d.Name, d.Bytes, textWant[i++]});
    cases.push_back({"cut to 10 bytes", intact.substr(0, 10), TOwnFileFault::CutShort});
    // Searching back from size-3 skips the final CR LF, so this finds the one ending the fifth
    // line. Adding 2 keeps that terminator, giving five whole lines and WrongCount rather than
    // CutShort.
    cases.push_back({"cut after the fifth line", intact.substr(0, intact.rfind("\r\n", intact.size() - 3) + 2),
                     TOwnFileFault::WrongCount});
    // The replaced text is found by its exact written form, so these cases rely on the writer's
    // widths and padding shown above.
    cases.push_back({"longitude 99999999999", replaced("-135.500000", "99999999999"), TOwnFileFault::BadValue});
    cases.push_back({"longitude no number", replaced("-135.500000", "east"), TOwnFileFault::BadValue});
    cases.push_back({"longitude empty", replaced("-135.500000", ""), TOwnFileFault::BadValue});
    cases.push_back({"scheme 3", replaced("     2\r\n", "     3\r\n"), TOwnFileFault::BadValue});
    cases.push_back({"scheme 99999999999", replaced("     2\r\n", "99999999999\r\n"), TOwnFileFault::BadValue});
    // Mode and rule share the form " n\r\n", so both lines are matched together to pick the right
    // one.
    cases.push_back({"mode 4", replaced(" 3\r\n 1\r\n", " 4\r\n 1\r\n"), TOwnFileFault::BadValue});
    cases.push_back({"rule 2", replaced(" 3\r\n 1\r\n", " 3\r\n 2\r\n"), TOwnFileFault::BadValue});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteRaw("damaged.ivm", c.Bytes);
        TSangenSettei s;
        s.PlaceName = "before";
        EXPECT_EQ(SangenSetteiLoad(PathOf("damaged.ivm"), s), c.Want);
        // Refusal is whole: the text field, the longitude and the scheme all keep their values
        // from before the call.
        EXPECT_EQ(s.PlaceName, "before");
        EXPECT_DOUBLE_EQ(s.Longitude, TSangenSettei{}.Longitude);
        EXPECT_EQ(s.ColorScheme, 0);
    }
}

using HandOver = TempFolder;

// 0.375 of a day is nine hours, so 20:30 UT on the 9th becomes 05:30 on the 10th. Only the first
// line is taken; the second is ignored.
TEST_F(HandOver, FirstLineInLocalTimeWithItsTexts)
{
    // 1984-02-09 20:30 UT is 1984-02-10 05:30 at +09:00.
    rtl::WriteAllLinesAtomic(PathOf("NatDTemp.tmp"),
                             {"19840209 203000 139.75 35.6833 \"東京\",\"山田花子\",\"メモ\",1",
                              "20000101 000000 0 0 \"x\",\"second\",\"\",0"});
    A1::NatalDataRecord r;
    ASSERT_EQ(NatDTempRead(PathOf("NatDTemp.tmp"), 0.375, r), HandOverRead);
    // Dymd and Dhms are doubles holding yyyymmdd and hhmmss, so 05:30:00 is 53000.
    EXPECT_DOUBLE_EQ(r.Dymd, 19840210);
    EXPECT_DOUBLE_EQ(r.Dhms, 53000);
    EXPECT_DOUBLE_EQ(r.Dlon, 139.75);
    EXPECT_DOUBLE_EQ(r.Dlat, 35.6833);
    EXPECT_EQ(r.Dnat, "東京");
    EXPECT_EQ(r.Dnam, "山田花子");
    EXPECT_EQ(r.Dnay, "メモ");
    EXPECT_EQ(r.Dsex, 1);
}

TEST_F(HandOver, MissingFileOrSeparatorsLeaveTheRecord)
{
    A1::NatalDataRecord r;
    r.Dymd = 1;
    // A missing file returns HandOverNone and leaves the record as it was (Dymd stays 1). An empty
    // file returns HandOverNone too.
    EXPECT_EQ(NatDTempRead(PathOf("NatDTemp.tmp"), 0.375, r), HandOverNone);
    EXPECT_DOUBLE_EQ(r.Dymd, 1);
    WriteRaw("empty.tmp", "");
    EXPECT_EQ(NatDTempRead(PathOf("empty.tmp"), 0.375, r), HandOverNone);

    A1::NatalDataRecord t;
    t.Dnam = "old";
    // A text field without its quote-comma separators still returns true, but the name and place
    // are cleared instead of keeping old values.
    EXPECT_TRUE(NatDTempTexts(" \"place only, no separators", t));
    EXPECT_EQ(t.Dnam, "");
    EXPECT_EQ(t.Dnat, "");
}

// A sex field that is no 0, 1 or 2 must not cost the person: everything else is read, the sex
// is the default 0 (male) and the caller is told.
TEST_F(HandOver, BadSexKeepsThePersonWithTheDefaultSex)
{
    struct TSexCase {
        const char* Name;
        const char* Tail;  // what follows the remark's closing quote
        int32_t Result;
        int32_t Sex;
    };
    // Only the ASCII digits 0, 1 and 2 are taken. A full-width digit, a letter, 7 or nothing all
    // return HandOverBadSex and set sex to 0.
    const TSexCase cases[] = {
        {"female", ",1", HandOverRead, 1},
        {"neither", ",2", HandOverRead, 2},
        {"letter", ",x", HandOverBadSex, 0},
        {"full-width digit", ",１", HandOverBadSex, 0},
        {"digit out of range", ",7", HandOverBadSex, 0},
        {"nothing after the comma", ",", HandOverBadSex, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        rtl::WriteAllLinesAtomic(PathOf("NatDTemp.tmp"),
                                 {std::string("19840209 203000 139.75 35.6833 \"東京\",\"山田花子\",\"メモ\"") + c.Tail});
        A1::NatalDataRecord r;
        // Dsex starts at 1, so a bad field must be reset to 0 by the read, not merely left alone.
        r.Dsex = 1;
        EXPECT_EQ(NatDTempRead(PathOf("NatDTemp.tmp"), 0.375, r), c.Result);
        EXPECT_EQ(r.Dsex, c.Sex);
        EXPECT_DOUBLE_EQ(r.Dymd, 19840210);
        EXPECT_DOUBLE_EQ(r.Dhms, 53000);
        EXPECT_DOUBLE_EQ(r.Dlon, 139.75);
        EXPECT_EQ(r.Dnam, "山田花子");
        EXPECT_EQ(r.Dnay, "メモ");
    }
}

TEST(StepReading, KeysStepOnWholeMinutes)
{
    double step = 0;
    ASSERT_TRUE(KeyStep("s", step));
    // Times are in days, so 17.4/1440 is 17 minutes 24 seconds past the day's start.
    const double start = 51544.0 + 17.4 / 1440;  // 00:17:24 UT: not on a whole minute
    double sevenDays = start;
    // Seven "s" steps land where one "x" step does, and both drop the 24 seconds to reach 17 whole
    // minutes. Stepping therefore snaps to the minute.
    for (int i = 0; i < 7; ++i) sevenDays = StepReading(sevenDays, step);
    ASSERT_TRUE(KeyStep("x", step));
    const double weekKey = StepReading(start, step);
    EXPECT_DOUBLE_EQ(sevenDays, weekKey);
    EXPECT_DOUBLE_EQ(weekKey * 1440, std::round(weekKey * 1440));
    EXPECT_DOUBLE_EQ(weekKey, 51551.0 + 17.0 / 1440);

    struct TKey { const char* Ch; double Minutes; };
    // Steps are in days; multiplying by 1440 gives minutes. Shifted symbols and half-width
    // katakana map to the same steps as their key partners.
    const TKey keys[] = {{"z", -10080}, {"ﾂ", -10080}, {"A", -1440}, {"q", -60}, {"ﾀ", -60}, {"1", -1},
                         {"!", -1}, {"2", 1}, {"\"", 1}, {"ﾌ", 1}, {"W", 60}, {"ﾄ", 1440}, {"ｻ", 10080}};
    for (const auto& k : keys) {
        ASSERT_TRUE(KeyStep(k.Ch, step)) << k.Ch;
        EXPECT_NEAR(step * 1440, k.Minutes, 1e-9) << k.Ch;
    }
    // A key with no step returns false.
    EXPECT_FALSE(KeyStep("e", step));
}

// ＜ and ＞ step two hours and keep the seconds: 01:00:58 at +09:00 gives 23:00:58 the day before.
TEST(StepReadingSeconds, TwoHoursKeepTheSeconds)
{
    // 10058 is 01:00:58 as hhmmss, and -1/12 of a day is two hours back across midnight and the
    // year.
    const double start = A1::DYDTtoJuliandays(20240101, 10058, 0.375, 0);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
    A1::JuliandaystoDYDT(StepReadingSeconds(start, -1.0 / 12), 0.375, 0, y, mo, d, h, mi, s, date, time);
    EXPECT_DOUBLE_EQ(date, 20231231);
    EXPECT_DOUBLE_EQ(time, 230058);
    double back = StepReadingSeconds(start, -1.0 / 12);
    // Twelve two-hour steps make one day, and the result must still end in 58 seconds, unlike
    // StepReading, which snaps to the minute.
    for (int i = 0; i < 12; ++i) back = StepReadingSeconds(back, 1.0 / 12);  // a day on, no drift
    A1::JuliandaystoDYDT(back, 0.375, 0, y, mo, d, h, mi, s, date, time);
    EXPECT_DOUBLE_EQ(date, 20240101);
    EXPECT_DOUBLE_EQ(time, 230058);
}

}  // namespace

namespace {

TEST(SangenHeaderText, MomentModeRulePlaceAndLongitude)
{
    TEV64sangen1::TSangenSettei s;
    // Without a settings file: the home place, Tokyo, and its longitude after two blanks.
    EXPECT_EQ(TEV64sangen1::SangenHeaderText(20240101, 3005, s),
              "2024年01月01日00時30分05秒  暦即切替  　　　  東京  経度0139.68 ");
    s.DayStarMode = 1;
    s.YearRule = 1;
    s.PlaceName = "東京";
    s.Longitude = 139.745;
    EXPECT_EQ(TEV64sangen1::SangenHeaderText(19840210, 235959, s),
              "1984年02月10日23時59分59秒  暦近方閏有  年真伝  東京  経度0139.75 ");
}

TEST(SchemeColors, ThreeSchemesAndAnUnknownOneKeepsTheColours)
{
    TEV64sangen1::TSangenColors c;
    ASSERT_TRUE(TEV64sangen1::SchemeColors(2, c));
    EXPECT_EQ(c.Background, 8388608);  // navy
    EXPECT_EQ(c.Accent, 16776960);     // aqua
    ASSERT_TRUE(TEV64sangen1::SchemeColors(1, c));
    EXPECT_EQ(c.Background, 16777215);
    EXPECT_EQ(c.Good, 16711935);
    EXPECT_EQ(c.Bad, 32768);
    // An unknown scheme returns false and leaves the colours from the previous call in place.
    EXPECT_FALSE(TEV64sangen1::SchemeColors(3, c));
    EXPECT_EQ(c.Background, 16777215);
}

}  // namespace
