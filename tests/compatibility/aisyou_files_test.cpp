// The compatibility program's files: settings sets and their names, the person files and the
// keeping of the suite's hand-over file around the person dialog, with failed writes and bad lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "compatibility/aisyou_files.h"
#include "core/missing_file_texts.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "tests/file_size_limit.h"

namespace {
using namespace TEV64aisyou1;
using TEV64vmqxcommA1::CannotOpenAdvice;
using TEV64vmqxcommA1::CannotOpenText;
namespace fs = std::filesystem;
using testsupport::TFileSizeLimit;

std::vector<std::string> Messages;

class AisyouFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = fs::temp_directory_path() / ("aisyou_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dir);
        fs::create_directories(Dir / "sys");
        ProgramFolder = Dir.string() + "/";
        BaseSettei.SYSTEMDAT = (Dir / "sys").string() + "/";
        BaseSettei.LANGUAGES = "jpn";
        Zone = 0.375;
        AisyouSettings = TAisyouSettings{};
        AisyouLanguage = {};
        PersonA = PersonB = NatalDataRecord{};
        Messages.clear();
        ShowAisyouMessage = [](const std::string& text) { Messages.push_back(text); };
    }
    void TearDown() override
    {
        ShowAisyouMessage = nullptr;
        AisyouSettings = TAisyouSettings{};
        AisyouNames = {"設定0", "設定1", "設定2", "設定3", "設定4", "設定5", "設定6", "設定7", "設定8", "設定9"};
        fs::remove_all(Dir);
    }

    std::string Path(const std::string& name) const { return (Dir / name).string(); }
    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Lines are given in UTF-8 and stored in the code page with CR LF.
    static void WriteLines(const std::string& path, const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const std::string& l : lines) bytes += rtl::ToAnsi(l) + "\r\n";
        WriteBytes(path, bytes);
    }

    fs::path Dir;
};

void ExpectSameSettings(const TAisyouSettings& a, const TAisyouSettings& b)
{
    EXPECT_EQ(a.WideOrb, b.WideOrb);
    EXPECT_EQ(a.TightOrb, b.TightOrb);
    EXPECT_EQ(a.HalfSumHarmonic, b.HalfSumHarmonic);
    EXPECT_EQ(a.HalfSumOrb, b.HalfSumOrb);
    EXPECT_EQ(a.BackColor, b.BackColor);
    EXPECT_EQ(a.LineColor, b.LineColor);
    EXPECT_EQ(a.ValueColor, b.ValueColor);
    EXPECT_EQ(a.PointColor, b.PointColor);
    EXPECT_EQ(a.SignColor, b.SignColor);
    EXPECT_EQ(a.GoodColor, b.GoodColor);
    EXPECT_EQ(a.BadColor, b.BadColor);
    EXPECT_EQ(a.AspectColor, b.AspectColor);
}

// Every field away from its default, each colour different, so that a swapped field shows.
TAisyouSettings Edited()
{
    TAisyouSettings s;
    s.WideOrb = 7.25;
    s.TightOrb = 2.5;
    s.HalfSumHarmonic = 16;
    s.HalfSumOrb = 0.75;
    s.BackColor = 0x000001;
    s.LineColor = 0x000002;
    s.ValueColor = 0x000003;
    s.PointColor = 0x000004;
    s.SignColor = 0x000005;
    s.GoodColor = 0x000006;
    s.BadColor = 0xFFFFFF;
    for (int32_t a = 0; a < 7; ++a) s.AspectColor[static_cast<size_t>(a)] = {0x100000 + a, 0x200000 + a};
    return s;
}

// ---- settings sets ---------------------------------------------------------------------------

TEST_F(AisyouFiles, SetRoundTripRestoresEveryFieldInTheFileLayout)
{
    const TAisyouSettings edited = Edited();
    AisyouSettings = edited;
    ASSERT_EQ(AisyouSetteiWrite(3), 0);
    const std::string file = Path("sys/aisyou03.ivm");
    ASSERT_TRUE(fs::exists(file));
    const std::string bytes = ReadBytes(file);
    // Tag, a blank, values right-aligned in 12; reals with two decimals; CR LF after each line.
    EXPECT_EQ(bytes.substr(0, 6 + 24), "CAW:=      1048576     1048577");
    EXPECT_NE(bytes.find("\r\nCBA:=            1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nOOA:= 7.25\r\nOOB:= 2.50\r\nDGT:= 16.00\r\nSIS:= 0.75\r\n"), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 13);

    AisyouSetteiDefault();
    const TSetteiRead r = AisyouSetteiRead(3);
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.BadLine, 0);
    ExpectSameSettings(AisyouSettings, edited);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(AisyouFiles, HalfSumHarmonicAndOrbBeyondTwoDecimalsReadBackAsSaved)
{
    // Written with two decimals, a harmonic of 0.001 came back as 0 and was refused.
    struct TCase {
        const char* Name;
        double Harmonic, Orb;
        const char* Lines;
    };
    const TCase cases[] = {
        {"two decimals keep their layout", 16, 0.75, "DGT:= 16.00\r\nSIS:= 0.75\r\n"},
        {"a harmonic of 0.001", 0.001, 0.004, "DGT:= 0.001\r\nSIS:= 0.004\r\n"},
        {"a harmonic of 1E-300", 1e-300, 2.5e20, "DGT:= 1E-300\r\nSIS:= 2.5E20\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AisyouSetteiDefault();
        AisyouSettings.HalfSumHarmonic = c.Harmonic;
        AisyouSettings.HalfSumOrb = c.Orb;
        ASSERT_EQ(AisyouSetteiWrite(3), 0);
        EXPECT_NE(ReadBytes(Path("sys/aisyou03.ivm")).find(c.Lines), std::string::npos);
        AisyouSetteiDefault();
        const TSetteiRead r = AisyouSetteiRead(3);
        EXPECT_TRUE(r.Found);
        EXPECT_FALSE(r.HarmonicRefused);
        EXPECT_EQ(AisyouSettings.HalfSumHarmonic, c.Harmonic);
        EXPECT_EQ(AisyouSettings.HalfSumOrb, c.Orb);
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(AisyouFiles, HarmonicWhoseDialOverflowsIsRefused)
{
    // 360 / 1e-307 is beyond the doubles: every midpoint of the dial would be NaN.
    AisyouSetteiDefault();
    TAisyouSettings s = AisyouSettings;
    EXPECT_FALSE(SetHalfSumHarmonic(s, 1e-307));
    EXPECT_EQ(s.HalfSumHarmonic, 8);
    EXPECT_TRUE(SetHalfSumHarmonic(s, 1e-300));
    EXPECT_EQ(s.HalfSumHarmonic, 1e-300);
}

TEST_F(AisyouFiles, SetReadTakesHalfSumKeysOfBothNamesAndLaterLinesWin)
{
    WriteLines(Path("sys/aisyou01.ivm"), {
                                              "DGT:= 5",
                                              "HHN:= 12.50",
                                              "SIS:= 2",
                                              "HOB:= 0.25 and the rest is skipped",
                                              "XYZ:= not a number, unknown tag",
                                              "CB",
                                              "",
                                              "CBA:=  255  999",
                                          });
    const TSetteiRead r = AisyouSetteiRead(1);
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(AisyouSettings.HalfSumHarmonic, 12.5);
    EXPECT_EQ(AisyouSettings.HalfSumOrb, 0.25);
    EXPECT_EQ(AisyouSettings.BackColor, 255);
    EXPECT_EQ(AisyouSettings.WideOrb, 6);  // no line: the value in force stays
    // no writer leaves such a set: the keys it lacks and those it gives twice are named
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(Path("sys/aisyou01.ivm") + " に CAW:=、CAT:=、CLI:=、CPL:=、CSI:=、CVA:=、CBN:=、CMA:=、"
                                                           "OOA:=、OOB:= の行がありません"),
              std::string::npos)
        << Messages[0];
    EXPECT_NE(Messages[0].find("DGT:=、SIS:= の行が 2 行以上あります（後の行の値を使います）"), std::string::npos)
        << Messages[0];
}

// A set of the writer's lines with one of them missing or given twice was taken without a word:
// the value in force stayed, or the later line won, and nothing said that the file was not the
// one the program wrote. Both are named with the file and the key; the values are taken as the
// lines stand.
TEST_F(AisyouFiles, SetWithAKeyMissingOrGivenTwiceIsNamed)
{
    AisyouSettings = Edited();
    AisyouSettings.WideOrb = 7.25;
    std::vector<std::string> lines = AisyouSetteiLines(AisyouSettings);
    const std::string path = Path("sys/aisyou03.ivm");
    const struct {
        const char* Name;
        std::function<void(std::vector<std::string>&)> Change;
        const char* Told;
        double WideOrb;
    } cases[] = {
        {"OOA given twice", [](std::vector<std::string>& l) { l.push_back("OOA:= 2.00"); },
         " に OOA:= の行が 2 行以上あります（後の行の値を使います）", 2.0},
        {"OOA missing", [](std::vector<std::string>& l) { std::erase_if(l, [](const std::string& x) { return x.starts_with("OOA:="); }); },
         " に OOA:= の行がありません（その設定は前の値のままです）", 6.0},
        {"the harmonic twice under its two names", [](std::vector<std::string>& l) { l.push_back("HHN:= 4.00"); },
         " に DGT:= の行が 2 行以上あります", 7.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.clear();
        std::vector<std::string> changed = lines;
        c.Change(changed);
        WriteLines(path, changed);
        AisyouSetteiDefault();
        const TSetteiRead r = AisyouSetteiRead(3);
        EXPECT_TRUE(r.Found);
        EXPECT_EQ(AisyouSettings.WideOrb, c.WideOrb);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find("設定ファイル " + path + c.Told), std::string::npos) << Messages[0];
    }
    // the set as the program writes it: nothing to say
    Messages.clear();
    WriteLines(path, lines);
    EXPECT_TRUE(AisyouSetteiRead(3).Found);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(AisyouFiles, MalformedSetLineLeavesTheSettingsUnchangedAndNamesFileAndLine)
{
    struct TCase {
        const char* Name;
        const char* Line;
    };
    const TCase cases[] = {
        {"number with letters", "OOA:= 6x"},
        {"empty value", "OOB:="},
        {"six of seven colours", "CAW:= 1 2 3 4 5 6"},
        {"real for a colour", "CLI:= 1.5"},
        {"negative colour", "CVA:= -1"},
        {"colour beyond 24 bits", "CSI:= 16777216"},
        {"harmonic no number", "HHN:= eight"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.clear();
        const TAisyouSettings before = Edited();
        AisyouSettings = before;
        WriteLines(Path("sys/aisyou02.ivm"), {"CBA:= 77", "OOA:= 9", c.Line, "CLI:= 88"});
        const TSetteiRead r = AisyouSetteiRead(2);
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(r.BadLine, 3);
        ExpectSameSettings(AisyouSettings, before);  // the lines before it are not taken either
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(Path("sys/aisyou02.ivm")), std::string::npos);
        EXPECT_NE(Messages[0].find(" 3 行目"), std::string::npos);
    }
}

TEST_F(AisyouFiles, DamagedOrUnopenableSetIsNamedWithItsCauseAndChangesNothing)
{
    struct TCase {
        const char* Name;
        std::string Bytes;  // a folder under the name when "folder"
        const char* Cause;
    };
    const TCase cases[] = {
        {"folder", "folder", "を開けません（ファイルではなくフォルダです）。"},
        {"empty", "", "（空のファイルです）"},
        {"UTF-16", std::string("C\0B\0A\0:\0=\0 \0" "7\0\r\0\n\0", 18), "UTF-16 で保存されています"},
        {"zeros", std::string(64, '\0'), "（文字のファイルではありません。"},
        {"cut short", "CBA:= 77\r\nOOA:= 9", "（途中で切れています）"},
    };
    const std::string path = Path("sys/aisyou02.ivm");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.clear();
        std::filesystem::remove_all(path);
        if (c.Bytes == "folder")
            std::filesystem::create_directory(path);
        else
            WriteBytes(path, c.Bytes);
        const TAisyouSettings before = Edited();
        AisyouSettings = before;
        const TSetteiRead r = AisyouSetteiRead(2);
        EXPECT_FALSE(r.Found);
        ExpectSameSettings(AisyouSettings, before);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("設定ファイル " + path, 0), 0u) << Messages[0];
        EXPECT_NE(Messages[0].find(c.Cause), std::string::npos) << Messages[0];
        EXPECT_NE(Messages[0].find("設定は変わりません。"), std::string::npos) << Messages[0];
    }
    std::filesystem::remove_all(path);
}

TEST_F(AisyouFiles, HarmonicOfZeroOrBelowIsNotTakenButTheRestIs)
{
    for (const char* h : {"DGT:= 0", "HHN:= -4"}) {
        SCOPED_TRACE(h);
        Messages.clear();
        AisyouSettings.HalfSumHarmonic = 9;
        WriteLines(Path("sys/aisyou04.ivm"), {h, "OOA:= 4"});
        const TSetteiRead r = AisyouSetteiRead(4);
        EXPECT_TRUE(r.Found);
        EXPECT_TRUE(r.HarmonicRefused);
        EXPECT_EQ(AisyouSettings.HalfSumHarmonic, 9);
        EXPECT_EQ(AisyouSettings.WideOrb, 4);
        EXPECT_EQ(Messages.size(), 1u);
    }
}

TEST_F(AisyouFiles, MissingSetGivesDefaultsWithTheProgramsTextWhenItHasOne)
{
    AisyouSettings = Edited();
    (void)AisyouSetteiRead(5);
    ExpectSameSettings(AisyouSettings, TAisyouSettings{});
    EXPECT_TRUE(Messages.empty());  // no text 396: nothing to say

    AisyouLanguage[396] = "設定ファイルがありません。";
    AisyouSettings = Edited();
    (void)AisyouSetteiRead(5);
    ExpectSameSettings(AisyouSettings, TAisyouSettings{});
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "設定ファイルがありません。");
}

TEST_F(AisyouFiles, FailedSetWriteKeepsSettingsInForceAndTheOldFile)
{
    AisyouSettings = Edited();
    ASSERT_EQ(AisyouSetteiWrite(0), 0);
    const std::string file = Path("sys/aisyou00.ivm");
    const std::string old = ReadBytes(file);

    AisyouSettings.WideOrb = 1;
    int32_t code = 0;
    {
        const TFileSizeLimit limit(64);  // the set is about 300 bytes
        code = AisyouSetteiWrite(0);
    }
    EXPECT_NE(code, 0);
    EXPECT_EQ(AisyouSettings.WideOrb, 1);  // not reset to the defaults
    EXPECT_EQ(AisyouSettings.BackColor, Edited().BackColor);
    EXPECT_EQ(ReadBytes(file), old);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(file), std::string::npos);
}

TEST_F(AisyouFiles, WhitePresetResetsOrbsAndGivesBothBandsTheLightColours)
{
    TAisyouSettings s = Edited();
    AisyouSetteiWhite(s);
    EXPECT_EQ(s.WideOrb, 6);
    EXPECT_EQ(s.TightOrb, 3);
    EXPECT_EQ(s.HalfSumHarmonic, 8);
    EXPECT_EQ(s.HalfSumOrb, 1);
    EXPECT_EQ(s.BackColor, 0xFFFFFF);
    EXPECT_EQ(s.LineColor, 0);
    EXPECT_EQ(s.PointColor, 0x800000);
    // BBGGRR: conjunction black, 30, 60 and 120 degrees red, 90, 150 and 180 blue; tight as wide.
    const int32_t want[7] = {0x000000, 0x0000FF, 0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000, 0xFF0000};
    for (size_t a = 0; a < 7; ++a) {
        EXPECT_EQ(s.AspectColor[a][0], want[a]) << a;
        EXPECT_EQ(s.AspectColor[a][1], want[a]) << a;
    }
}

// ---- names file ------------------------------------------------------------------------------

TEST_F(AisyouFiles, NamesFileGivesTenNamesAndIsOnlyRewrittenWhenItExists)
{
    AisyouNames[0] = "前の名前";
    AisyouNameRead();  // no file
    EXPECT_EQ(AisyouNames[0], "設定0");
    EXPECT_EQ(AisyouNames[9], "設定9");
    AisyouNames[2] = "夏";
    EXPECT_EQ(AisyouNameWrite(), 0);
    EXPECT_FALSE(fs::exists(Path("sys/aisyouc.ivm")));  // a missing names file is not made

    // The names are taken by their line: a file of fewer or more than ten (a name lost or
    // repeated) would give later sets the names of others, and is named with its count.
    WriteLines(Path("sys/aisyouc.ivm"), {"春", "", "秋"});
    Messages.clear();
    AisyouNameRead();
    EXPECT_EQ(AisyouNames[0], "設定0");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find("10 行のはずが 3 行"), std::string::npos) << Messages[0];
    WriteLines(Path("sys/aisyouc.ivm"), {"春", "", "秋", "", "", "", "", "", "", ""});
    Messages.clear();
    AisyouNameRead();
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(AisyouNames[0], "春");
    EXPECT_EQ(AisyouNames[1], "");
    EXPECT_EQ(AisyouNames[2], "秋");
    EXPECT_EQ(AisyouNames[3], "");
    AisyouNames[3] = "冬の設定";
    ASSERT_EQ(AisyouNameWrite(), 0);
    AisyouNames = {};
    AisyouNameRead();
    EXPECT_EQ(AisyouNames[3], "冬の設定");
    EXPECT_EQ(AisyouNames[2], "秋");
    const std::string bytes = ReadBytes(Path("sys/aisyouc.ivm"));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 10);
    EXPECT_NE(bytes.find(rtl::ToAnsi("冬の設定") + "\r\n"), std::string::npos);  // code page, CR LF
}

// A names file that is no text the names writer leaves (a folder under its name, emptied, saved in
// another encoding, overwritten, cut short, CR CR LF line ends, a line of no name) is named with its
// path and cause; the built-in names 設定0 to 設定9 stand in and the file stays as it was. Read as it
// stood, such a file gave ten empty names, or its bytes as names.
TEST_F(AisyouFiles, DamagedOrUnopenableNamesFileIsNamedAndTheBuiltInNamesStandIn)
{
    struct TCase {
        const char* Name;
        std::string Bytes;  // a folder under the name when "folder"
        std::string Cause;
    };
    const std::string names = rtl::ToAnsi("春") + "\r\n" + rtl::ToAnsi("秋") + "\r\n";
    const TCase cases[] = {
        {"folder", "folder",
         " を開けません（ファイルではなくフォルダです）。名前は 設定0～設定9 にしました。その名前のフォルダを"},
        {"empty", "", " を読めませんでした（空のファイルです）。名前は 設定0～設定9 にしました。設定のタブで"},
        {"UTF-16", std::string("\x25\x66\r\0\n\0", 6), "UTF-16 で保存されています"},
        {"UTF-8", "春の設定\r\n秋の設定\r\n", "UTF-8 で保存されています"},
        {"zeros", std::string(64, '\0'), "（文字のファイルではありません。"},
        {"random bytes", names + std::string("\x01\x9F\x00\xFF\x7F", 5) + "\r\n", "（文字のファイルではありません。"},
        {"cut short", names + rtl::ToAnsi("冬"), "（途中で切れています）"},
        {"CR CR LF", rtl::ToAnsi("春") + "\r\r\n" + rtl::ToAnsi("秋") + "\r\r\n", "（1 行目に改行の文字が残っています。"},
        {"a line of 1 MiB", names + std::string(1 << 20, 'x') + "\r\n", "（3 行目が長すぎます。"},
    };
    const std::string path = Path("sys/aisyouc.ivm");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.clear();
        fs::remove_all(path);
        if (c.Bytes == "folder")
            fs::create_directories(path + "/inside");
        else
            WriteBytes(path, c.Bytes);
        AisyouNames.fill("前の名前");
        AisyouNameRead();
        for (int32_t i = 0; i < SetteiCount; ++i)
            EXPECT_EQ(AisyouNames[static_cast<size_t>(i)], "設定" + std::to_string(i));
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("設定の名前のファイル " + path + " を", 0), 0u) << Messages[0];
        EXPECT_NE(Messages[0].find(c.Cause), std::string::npos) << Messages[0];
        EXPECT_EQ(Messages[0].substr(Messages[0].size() - 3), "。") << Messages[0];
        if (c.Bytes == "folder") {
            EXPECT_TRUE(fs::is_directory(path + "/inside"));
        } else {
            EXPECT_EQ(ReadBytes(path), c.Bytes) << "the file stays as it was";
        }
    }
    fs::remove_all(path);
}

TEST_F(AisyouFiles, FailedNamesWriteKeepsTheOldFile)
{
    WriteLines(Path("sys/aisyouc.ivm"), {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    const std::string old = ReadBytes(Path("sys/aisyouc.ivm"));
    AisyouNames.fill(std::string(40, 'x'));
    int32_t code = 0;
    {
        const TFileSizeLimit limit(100);
        code = AisyouNameWrite();
    }
    EXPECT_NE(code, 0);
    EXPECT_EQ(ReadBytes(Path("sys/aisyouc.ivm")), old);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(Path("sys/aisyouc.ivm")), std::string::npos);
}

// The installed set 0 is the defaults (the dark preset) as the set writer writes them, so a first
// start shows the same as a start without the file, without its message.
TEST_F(AisyouFiles, InstalledSetZeroIsTheDefaultsAsTheSetWriterWritesThem)
{
    AisyouSettings = TAisyouSettings{};
    ASSERT_EQ(AisyouSetteiWrite(0), 0);
    EXPECT_EQ(ReadBytes(std::string(SOURCE_DATA_DIR) + "/sysTEV64/aisyou00.ivm"), ReadBytes(Path("sys/aisyou00.ivm")));
}

// The installed files: the names file starts with 設定0…設定9, and the program's language file is
// readable by the suite's reader with the captions the window shows.
TEST_F(AisyouFiles, InstalledNamesAndLanguageFilesRead)
{
    BaseSettei.SYSTEMDAT = std::string(SOURCE_DATA_DIR) + "/sysTEV64/";
    AisyouNames = {};
    AisyouNameRead();
    for (int32_t i = 0; i < SetteiCount; ++i) EXPECT_EQ(AisyouNames[static_cast<size_t>(i)], "設定" + std::to_string(i));

    EXPECT_EQ(AisyouLanguageRead(), 0);
    const std::pair<int32_t, const char*> captions[] = {
        {1, "印 刷"},        {2, "出生Ａ変更"}, {3, "出生Ｂ変更"}, {4, "基本設定"},   {7, "ワイド"},
        {8, "タイト"},       {21, "相性座相"},  {22, "相性ハーフサム"}, {23, "設定"}, {29, "白"},
        {30, "黒"},          {40, "読込"},      {41, "記憶"},       {42, "相性上昇点"}, {45, "座興相性"},
    };
    for (const auto& [n, text] : captions) EXPECT_EQ(AisyouText(n), text) << n;
    for (int32_t n = 108; n <= 126; ++n) EXPECT_FALSE(AisyouText(n).empty()) << n;
    EXPECT_FALSE(AisyouText(396).empty());
    EXPECT_EQ(CommonLanguage[0], "終了");

    // Set 0 comes with the installation, so a first start reads it quietly: the dark defaults.
    AisyouSetteiWhite();
    const TSetteiRead first = AisyouSetteiRead(0);
    EXPECT_TRUE(first.Found);
    EXPECT_EQ(first.BadLine, 0);
    ExpectSameSettings(AisyouSettings, TAisyouSettings{});
    EXPECT_TRUE(Messages.empty());
}

// ---- person files ----------------------------------------------------------------------------

TEST_F(AisyouFiles, PersonLineIsReadInLocalTime)
{
    WriteLines(Path("NatDTemp1.tmp"), {"19840305 150000 139.7667 35.6833 \"東京\",\"山田 花子\",\"備考\",1"});
    NatalDataRecord p;
    ASSERT_EQ(NatDTempRead(Path("NatDTemp1.tmp"), 0.375, 20260101, 120000, p), PersonFileRead);
    // 15:00 universal time is midnight of the next day at +09:00.
    EXPECT_EQ(p.Dymd, 19840306);
    EXPECT_EQ(p.Dhms, 0);
    EXPECT_EQ(p.Dlon, 139.7667);
    EXPECT_EQ(p.Dlat, 35.6833);
    EXPECT_EQ(p.Dnat, "東京");
    EXPECT_EQ(p.Dnam, "山田 花子");
    EXPECT_EQ(p.Dnay, "備考");
    EXPECT_EQ(p.Dsex, 1);
}

TEST_F(AisyouFiles, PersonFileWithoutALineGivesAFreshRecordNotThePreviousPerson)
{
    struct TCase {
        const char* Name;
        const char* Bytes;  // nullptr: no file at all (nor a hand-over file)
        int32_t Want;
    };
    const TCase cases[] = {
        {"empty file", "", PersonFileNoLine},
        {"blank first line", "   \r\n19840305 150000 0 0 \"a\",\"b\",\"c\",1\r\n", PersonFileNoLine},
        {"no file", nullptr, PersonFileNoLine},
        {"longitude off the Earth", "19840305 150000 200 0 \"a\",\"b\",\"c\",1\r\n", PersonFileBadValue},
        {"date with nine digits", "198403050 150000 0 0 \"a\",\"b\",\"c\",1\r\n", PersonFileBadValue},
        {"month 99 of year 9999", "99999999 150000 0 0 \"a\",\"b\",\"c\",1\r\n", PersonFileBadValue},
        {"the last second of 9999 is year 10000 at +09:00", "99991231 235959 0 0 \"a\",\"b\",\"c\",1\r\n",
         PersonFileBadValue},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(Path("NatDTemp2.tmp"));
        if (c.Bytes != nullptr) WriteBytes(Path("NatDTemp2.tmp"), c.Bytes);
        NatalDataRecord p;
        p.Dnam = "前の人";
        p.Dnat = "大阪";
        p.Dnay = "前の備考";
        p.Dlon = 135.5;
        p.Dlat = 34.7;
        p.Dsex = 2;
        EXPECT_EQ(NatDTempRead(PersonFilePath(ProgramFolder, "NatDTemp2.tmp"), 0.375, 20261214, 173000, p), c.Want);
        EXPECT_EQ(p.Dymd, 20261214);
        EXPECT_EQ(p.Dhms, 173000);
        EXPECT_EQ(p.Dnam, "");
        EXPECT_EQ(p.Dnat, "東京") << "the home place of the installation";
        EXPECT_EQ(p.Dnay, "");
        EXPECT_DOUBLE_EQ(p.Dlon, 139.0 + 41.0 / 60.0);
        EXPECT_DOUBLE_EQ(p.Dlat, 35.0 + 41.0 / 60.0);
        EXPECT_EQ(p.Dsex, 0);
    }
}

TEST_F(AisyouFiles, MissingPersonFileFallsBackToTheFirstLineOfTheHandOverFile)
{
    // A composite chosen in another program: three lines; the person is the first.
    WriteLines(Path("NatDTemp.tmp"), {"20000101 000000 135 35 \"明石\",\"甲\",\"\",0",
                                      "20010101 000000 10 20 \"b\",\"乙\",\"\",1",
                                      "20020101 000000 30 40 \"c\",\"丙\",\"\",2"});
    EXPECT_EQ(PersonFilePath(ProgramFolder, PersonAFile), Path("NatDTemp.tmp"));
    NatalDataRecord p;
    ASSERT_EQ(NatDTempRead(PersonFilePath(ProgramFolder, PersonAFile), 0, 0, 0, p), PersonFileRead);
    EXPECT_EQ(p.Dnam, "甲");
    EXPECT_EQ(p.Dymd, 20000101);
    EXPECT_EQ(p.Dlon, 135);

    // Texts that do not follow the layout stay empty; a sex that is no digit 0..2 reads as 0.
    WriteLines(Path("NatDTemp1.tmp"), {"20000101 000000 135 35 no quotes here"});
    ASSERT_EQ(NatDTempRead(PersonFilePath(ProgramFolder, PersonAFile), 0, 0, 0, p), PersonFileRead);
    EXPECT_EQ(p.Dnam, "");
    EXPECT_EQ(p.Dlon, 135);
    WriteLines(Path("NatDTemp1.tmp"), {"20000101 000000 135 35 \"p\",\"n\",\"r\",7"});
    ASSERT_EQ(NatDTempRead(PersonFilePath(ProgramFolder, PersonAFile), 0, 0, 0, p), PersonFileRead);
    EXPECT_EQ(p.Dnam, "n");
    EXPECT_EQ(p.Dsex, 0);

    // Through the program folder: impossible values are said, with the file.
    WriteLines(Path("NatDTemp1.tmp"), {"20000101 000000 135 95 \"p\",\"n\",\"r\",1"});
    const NatalDataRecord fresh = NatDTempRead(PersonAFile);
    EXPECT_EQ(fresh.Dnam, "");
    EXPECT_DOUBLE_EQ(fresh.Dlat, 35.0 + 41.0 / 60.0);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(Path("NatDTemp1.tmp")), std::string::npos);

    // A folder under the person file's name is no missing file: it is named with its cause and
    // what to do, the person is the one of no file (not the hand-over's), the folder stays.
    for (const char* file : {PersonAFile, PersonBFile}) {
        SCOPED_TRACE(file);
        Messages.clear();
        fs::remove_all(Path(file));
        fs::create_directory(Path(file));
        const NatalDataRecord none = NatDTempRead(file);
        EXPECT_EQ(none.Dnam, "") << "not the first person of the hand-over file";
        EXPECT_DOUBLE_EQ(none.Dlat, 35.0 + 41.0 / 60.0);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(Path(file) + CannotOpenText(Path(file))), std::string::npos) << Messages[0];
        EXPECT_NE(Messages[0].find(CannotOpenAdvice(Path(file))), std::string::npos) << Messages[0];
        EXPECT_NE(Messages[0].find("現在の日時で始めます。"), std::string::npos) << Messages[0];
        EXPECT_TRUE(fs::is_directory(Path(file)));
        fs::remove_all(Path(file));
    }
}

// Both persons of a start taken from one hand-over file that cannot be taken: the file is named
// once, with both buttons (it had been told twice, word for word, for a folder in its place).
TEST_F(AisyouFiles, AHandOverFileOfBothPersonsIsToldOnce)
{
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder in place" : "an impossible latitude");
        Messages.clear();
        fs::remove_all(Path("NatDTemp.tmp"));
        if (folder)
            fs::create_directory(Path("NatDTemp.tmp"));
        else
            WriteLines(Path("NatDTemp.tmp"), {"20000101 000000 135 95 \"p\",\"n\",\"r\",1"});
        NatalDataRecord a, b;
        StartPersonsRead(a, b);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(Path("NatDTemp.tmp")), std::string::npos) << Messages[0];
        if (!folder) {
            EXPECT_NE(Messages[0].find("「出生Ａ変更」「出生Ｂ変更」"), std::string::npos) << Messages[0];
        }
        EXPECT_EQ(a.Dnam, "");
        EXPECT_EQ(b.Dnam, "");
        // person B with a file of its own: the hand-over file is A's alone, each file told once
        Messages.clear();
        WriteLines(Path("NatDTemp2.tmp"), {"20000101 000000 135 99 \"p\",\"n\",\"r\",1"});
        StartPersonsRead(a, b);
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_NE(Messages[0].find(Path("NatDTemp.tmp")), std::string::npos) << Messages[0];
        EXPECT_NE(Messages[1].find(Path("NatDTemp2.tmp")), std::string::npos) << Messages[1];
        if (!folder) {
            EXPECT_EQ(Messages[0].find("出生Ｂ変更"), std::string::npos) << Messages[0];
        }
        fs::remove(Path("NatDTemp2.tmp"));
    }
    fs::remove_all(Path("NatDTemp.tmp"));
}

// ---- choosing a person around the hand-over file ---------------------------------------------

const std::vector<std::string> Composite = {"19700101 120000 135 35 \"明石\",\"甲\",\"\",0",
                                            "19710202 060000 10 20 \"b\",\"乙\",\"\",1",
                                            "19720303 030000 30 40 \"c\",\"丙\",\"\",2"};
const char* const Chosen = "19900505 030000 139.5 35.5 \"横浜\",\"新しい人\",\"\",1\r\n";

TEST_F(AisyouFiles, ChoosingKeepsAndRestoresAThreeLineCompositeHandOver)
{
    WriteLines(Path("NatDTemp.tmp"), Composite);
    const std::string before = ReadBytes(Path("NatDTemp.tmp"));
    PersonA.Dnam = "A のまま";
    std::string keptDuringDialog;
    const int32_t r = AisyouPersonChoose(1, [&]() -> std::optional<std::string> {
        keptDuringDialog = ReadBytes(Path("NatDTemp.tm"));
        WriteBytes(Path("NatDTemp.tmp"), rtl::ToAnsi(Chosen));  // what the dialog hands over
        return rtl::ToAnsi(Chosen);
    });
    EXPECT_EQ(r, PersonChosen);
    EXPECT_EQ(keptDuringDialog, before);                    // all three lines kept, not only the first
    EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), before);     // the other programs keep their person
    EXPECT_FALSE(fs::exists(Path("NatDTemp.tm")));          // no copy left for anyone to put back later
    EXPECT_EQ(ReadBytes(Path("NatDTemp2.tmp")), rtl::ToAnsi(Chosen));
    EXPECT_FALSE(fs::exists(Path("NatDTemp1.tmp")));
    EXPECT_EQ(PersonB.Dnam, "新しい人");
    EXPECT_EQ(PersonB.Dymd, 19900505);
    EXPECT_EQ(PersonB.Dhms, 120000);  // 03:00 UT at +09:00
    EXPECT_EQ(PersonA.Dnam, "A のまま");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(AisyouFiles, WithNoHandOverBeforeTheNewOneStaysAndAnOlderCopyIsNotPutBack)
{
    WriteLines(Path("NatDTemp.tm"), {"18000101 000000 0 0 \"古い\",\"古い人\",\"\",0"});  // left by an older run
    const int32_t r = AisyouPersonChoose(0, [&]() -> std::optional<std::string> {
        WriteBytes(Path("NatDTemp.tmp"), rtl::ToAnsi(Chosen));
        return rtl::ToAnsi(Chosen);
    });
    EXPECT_EQ(r, PersonChosen);
    EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), rtl::ToAnsi(Chosen));
    EXPECT_EQ(PersonA.Dnam, "新しい人");
}

TEST_F(AisyouFiles, CancelledChoiceChangesNoPersonFile)
{
    WriteLines(Path("NatDTemp.tmp"), Composite);
    WriteLines(Path("NatDTemp1.tmp"), {Composite[1]});
    const std::string handOver = ReadBytes(Path("NatDTemp.tmp"));
    const std::string personA = ReadBytes(Path("NatDTemp1.tmp"));
    PersonA.Dnam = "そのまま";
    EXPECT_EQ(AisyouPersonChoose(0, [] { return std::optional<std::string>(); }), PersonNotChosen);
    EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), handOver);
    EXPECT_EQ(ReadBytes(Path("NatDTemp1.tmp")), personA);
    EXPECT_FALSE(fs::exists(Path("NatDTemp2.tmp")));
    EXPECT_EQ(PersonA.Dnam, "そのまま");
}

TEST_F(AisyouFiles, DialogThatFailsPartWayStillGetsTheHandOverBack)
{
    WriteLines(Path("NatDTemp.tmp"), Composite);
    const std::string before = ReadBytes(Path("NatDTemp.tmp"));
    EXPECT_THROW(AisyouPersonChoose(0,
                                    [&]() -> std::optional<std::string> {
                                        WriteBytes(Path("NatDTemp.tmp"), "half a li");
                                        throw rtl::EInOutError(rtl::ioerr::DiskWriteError, "NatDTemp.tmp");
                                    }),
                 rtl::EInOutError);
    EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), before);
    EXPECT_FALSE(fs::exists(Path("NatDTemp1.tmp")));
}

TEST_F(AisyouFiles, FailedStepsAreReportedWithTheirPathAndLeaveFilesAsTheyWere)
{
    WriteLines(Path("NatDTemp.tmp"), {Composite[0]});
    const std::string handOver = ReadBytes(Path("NatDTemp.tmp"));  // about 50 bytes
    WriteLines(Path("NatDTemp1.tmp"), {Composite[2]});
    const std::string personA = ReadBytes(Path("NatDTemp1.tmp"));
    const std::string longChoice = "19900505 030000 139.5 35.5 \"横浜\",\"新しい人\",\"" + std::string(200, 'r') + "\",1\r\n";

    {
        SCOPED_TRACE("the person file cannot be written: the person is taken, the hand-over restored");
        std::optional<TFileSizeLimit> limit;
        const int32_t r = AisyouPersonChoose(0, [&]() -> std::optional<std::string> {
            WriteBytes(Path("NatDTemp.tmp"), rtl::ToAnsi(longChoice));
            limit.emplace(120);  // the long line no longer fits; the kept copy does
            return rtl::ToAnsi(longChoice);
        });
        limit.reset();
        EXPECT_EQ(r, PersonChosen);
        EXPECT_EQ(PersonA.Dnam, "新しい人");
        EXPECT_EQ(ReadBytes(Path("NatDTemp1.tmp")), personA);
        EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), handOver);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(Path("NatDTemp1.tmp")), std::string::npos);
    }
    {
        SCOPED_TRACE("the copy of the hand-over file cannot be written: the choice is made all the same");
        Messages.clear();
        PersonA.Dnam = "前の人";
        bool shown = false;
        int32_t r = 0;
        {
            const TFileSizeLimit limit(20);
            r = AisyouPersonChoose(0, [&]() -> std::optional<std::string> {
                shown = true;
                return "19900505 030000 1 2 \"\",\"x\",\"\",1\r\n";
            });
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(r, PersonChosen);
        EXPECT_EQ(PersonA.Dnam, "x");
        EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), handOver);
        EXPECT_FALSE(fs::exists(Path("NatDTemp.tm")));
        ASSERT_EQ(Messages.size(), 1u) << "the person file, 38 bytes, is not written";
        EXPECT_NE(Messages[0].find(Path("NatDTemp1.tmp")), std::string::npos);
        WriteBytes(Path("NatDTemp1.tmp"), personA);
    }
    {
        SCOPED_TRACE("the hand-over cannot be restored: the person is taken, the copy stays");
        Messages.clear();
        std::optional<TFileSizeLimit> limit;
        const int32_t r = AisyouPersonChoose(0, [&]() -> std::optional<std::string> {
            WriteBytes(Path("NatDTemp.tmp"), "19900505 030000 1 2 \"\",\"x\",\"\",1\r\n");
            limit.emplace(40);  // the short chosen line fits, the kept copy does not
            return "19900505 030000 1 2 \"\",\"x\",\"\",1\r\n";
        });
        limit.reset();
        EXPECT_EQ(r, PersonChosen);
        EXPECT_EQ(PersonA.Dnam, "x");
        EXPECT_EQ(ReadBytes(Path("NatDTemp.tm")), handOver);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(Path("NatDTemp.tmp")), std::string::npos);
    }
    {
        SCOPED_TRACE("the dialog hands over no line: the person stays");
        Messages.clear();
        WriteBytes(Path("NatDTemp.tmp"), handOver);
        const std::string personNow = ReadBytes(Path("NatDTemp1.tmp"));
        PersonA.Dnam = "そのまま";
        const int32_t r = AisyouPersonChoose(0, [&]() -> std::optional<std::string> {
            WriteBytes(Path("NatDTemp.tmp"), "");
            return std::string();
        });
        EXPECT_EQ(r, PersonChoiceFailed);
        EXPECT_EQ(PersonA.Dnam, "そのまま");
        EXPECT_EQ(ReadBytes(Path("NatDTemp1.tmp")), personNow);
        EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), handOver);
        EXPECT_EQ(Messages.size(), 1u);
    }
}

// The person chosen is the person taken, whatever stands at the hand-over file's name: a stale
// person (a read-only file the dialog could not write), a folder, or nothing. The person file had
// been copied from what the hand-over file held -- another's person, or nothing at all ("cannot
// read NatDTemp.tmp") -- so that the choice was refused or the wrong person charted.
TEST_F(AisyouFiles, ThePersonChosenIsTakenWhereTheHandOverFileWasNotWritten)
{
    const std::string stale = rtl::ToAnsi("19920714 214500  135.500  034.700 \"大阪\",\"佐藤花子\",\"\",1\r\n");
    struct TCase {
        const char* Name;
        std::function<void()> Put;
    };
    const TCase cases[] = {
        {"a stale person in a read-only file",
         [&] {
             WriteBytes(Path("NatDTemp.tmp"), stale);
             fs::permissions(Path("NatDTemp.tmp"), fs::perms(0444));
         }},
        {"a folder in its place", [&] { fs::create_directories(Path("NatDTemp.tmp") + "/inside"); }},
        {"no hand-over file", [] {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Path("NatDTemp.tmp"));
        fs::remove(Path("NatDTemp1.tmp"));
        c.Put();
        const std::string before = fs::is_regular_file(Path("NatDTemp.tmp")) ? ReadBytes(Path("NatDTemp.tmp")) : "";
        Messages.clear();
        PersonA.Dnam = "前の人";
        // (the dialog could not write the file: it hands over in memory alone)
        const int32_t r = AisyouPersonChoose(0, [] { return std::optional<std::string>(rtl::ToAnsi(Chosen)); });
        EXPECT_EQ(r, PersonChosen);
        EXPECT_EQ(PersonA.Dnam, "新しい人");
        EXPECT_EQ(PersonA.Dymd, 19900505);
        EXPECT_EQ(PersonA.Dhms, 120000);
        EXPECT_EQ(ReadBytes(Path("NatDTemp1.tmp")), rtl::ToAnsi(Chosen)) << "the person file serves the next start";
        if (fs::is_regular_file(Path("NatDTemp.tmp"))) {
            EXPECT_EQ(ReadBytes(Path("NatDTemp.tmp")), before);
        }
        EXPECT_FALSE(fs::exists(Path("NatDTemp.tm")));
        EXPECT_TRUE(Messages.empty()) << ::testing::PrintToString(Messages);
        if (fs::exists(Path("NatDTemp.tmp"))) fs::permissions(Path("NatDTemp.tmp"), fs::perms(0755));
    }
    fs::remove_all(Path("NatDTemp.tmp"));
}

}  // namespace
