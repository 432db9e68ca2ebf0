#include "core/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/rtl/paths.h"
#include "tests/damaged_text.h"
#include "tests/rtl/temp_dir.h"

namespace {

using TEV64vmqxcommA1::UvmqxBaseSettei;

/// Runs each test in a fresh current folder, as the programs read the file from theirs.
class SetteiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Before = rtl::GetCurrentDir();
        ASSERT_TRUE(rtl::SetCurrentDir(Dir.Path));
    }
    void TearDown() override { rtl::SetCurrentDir(Before); }
    void WriteSettings(const std::string& bytes) { Dir.WriteBytes("VmqxTEV64.dat", bytes); }

    TTempDir Dir;
    std::string Before;
};

TEST_F(SetteiTest, MissingFileLeavesTheRecordAlone)
{
    UvmqxBaseSettei s;
    s.SYSTEMDAT = "keep/";
    EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(s), 1);
    EXPECT_EQ(s.SYSTEMDAT, "keep/");
}

TEST_F(SetteiTest, EmptyOrGarbageFileCountsAsMissing)
{
    // Such a file had been taken as read: the programs then looked for their texts and tables
    // in folders of nothing and wrote their files into the program folder.
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"empty", ""},
        {"blank lines", "\r\n\r\n  \r\n"},
        {"binary garbage", std::string("\x00\xFF\x7F\x80SYS\x01=\r\n\x93\xFA", 13)},
        {"lines of no key", "sys=lower case\r\n SYS=indented\r\n[settings]\r\n"},
        // The language "jp\x01n" of no installation would have been taken, and the programs
        // would have blamed the language files for it.
        {"a control character inside a key line", "SYS=other/\r\nLAG=jp\x01n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteSettings(c.Bytes);
        UvmqxBaseSettei s;
        s.SYSTEMDAT = "keep/";
        s.LANGUAGES = "jpn";
        EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(s), 1);
        EXPECT_EQ(s.SYSTEMDAT, "keep/");
        EXPECT_EQ(s.LANGUAGES, "jpn");
    }
    // One setting among lines of no key is a file of settings.
    WriteSettings("garbage\r\nLAG=eng\r\n[settings]\r\n");
    UvmqxBaseSettei s;
    EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(s), 0);
    EXPECT_EQ(s.LANGUAGES, "eng");
}

/// The base settings file the installation ships.
std::string ShippedSettings()
{
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/VmqxTEV64.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each damage of the shipped file is told as damage of this file, by its path, and nothing of it
// is taken: a cut file had given the folders of its first half with the zone, language and code
// page of nothing, and the programs blamed their tables or the ephemeris.
TEST_F(SetteiTest, DamagedFilesAreToldAndTakeNothing)
{
    const std::string intact = ShippedSettings();
    ASSERT_FALSE(intact.empty());
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        WriteSettings(d.Bytes);
        UvmqxBaseSettei s;
        s.SYSTEMDAT = "keep/";
        s.ddu = 0.25;
        const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
        EXPECT_EQ(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::Damaged);
        EXPECT_EQ(r.Path, Dir.Path + "VmqxTEV64.dat");
        EXPECT_EQ(s.SYSTEMDAT, "keep/");
        EXPECT_EQ(s.ddu, 0.25);
        UvmqxBaseSettei again;
        EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(again), 1);
        for (const auto advice : {TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog,
                                  TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog}) {
            const std::string text = TEV64vmqxcommA1::BaseSettingsFaultText(r, advice);
            EXPECT_NE(text.find("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat を読めません"), std::string::npos) << text;
            EXPECT_NE(text.find("設定し直してください"), std::string::npos) << text;
        }
    }
    // The intact file reads whole.
    WriteSettings(intact);
    UvmqxBaseSettei s;
    EXPECT_EQ(TEV64vmqxcommA1::ReadBaseSettings(s).Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
    EXPECT_EQ(s.SYSTEMDAT, "sysTEV64/");
    EXPECT_EQ(s.ddu, 0.375);
}

TEST_F(SetteiTest, MissingFileIsToldByItsPath)
{
    UvmqxBaseSettei s;
    const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
    EXPECT_EQ(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::Missing);
    const std::string text = TEV64vmqxcommA1::BaseSettingsFaultText(r, TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog);
    EXPECT_NE(text.find("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat がありません"), std::string::npos) << text;
    EXPECT_NE(text.find("インストール時の設定で動作します"), std::string::npos) << text;
}

// A zone the file cannot mean is told, by the key and its value, and the installation's zone
// stands in: it had read as +00:00 under the name the file gives ("JST"), every moment off by
// nine hours. Zones the settings dialog writes read as they always did.
TEST_F(SetteiTest, ImpossibleZoneIsToldAndTheInstallationsZoneStandsIn)
{
    const struct {
        const char* Zone;
        bool Impossible;
        double Ddu;
        const char* Text;
    } cases[] = {
        {"+99999999999", true, 0.375, "+09:00"},
        {"+99:99", true, 0.375, "+09:00"},
        {"-24:00", true, 0.375, "+09:00"},
        {"+09:60", true, 0.375, "+09:00"},
        {"+09:00", false, 0.375, "+09:00"},
        {"-05:00", false, -5.0 / 24, "-05:00"},
        {" 00:00", false, 0.0, " 00:00"},
        {"+05:30", false, 5.5 / 24, "+05:30"},
        {"-23:59", false, -(23 + 59 / 60.0) / 24, "-23:59"},
        {"", false, 0.0, ""},  // what the dialog stores for a zone typed but not chosen
    };
    const std::string intact = ShippedSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone);
        std::string bytes = intact;
        bytes.replace(bytes.find("ZNE=+09:00"), 10, std::string("ZNE=") + c.Zone);
        bytes.replace(bytes.find("ZNN=JST"), 7, "ZNN=EST");
        WriteSettings(bytes);
        UvmqxBaseSettei s;
        const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
        EXPECT_EQ(r.Fault, c.Impossible ? TEV64vmqxcommA1::TBaseSettingsFault::ImpossibleZone
                                        : TEV64vmqxcommA1::TBaseSettingsFault::None);
        EXPECT_NEAR(s.ddu, c.Ddu, 1e-15);
        EXPECT_EQ(s.DTIMEZOME, c.Text);
        EXPECT_EQ(s.DTIMENAME, c.Impossible ? "JST" : "EST");
        EXPECT_EQ(s.SYSTEMDAT, "sysTEV64/");  // the other keys are read
        UvmqxBaseSettei viaVmqx;
        EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(viaVmqx), 0);
        EXPECT_EQ(viaVmqx.ddu, s.ddu);
        const std::string text = TEV64vmqxcommA1::BaseSettingsFaultText(r, TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog);
        if (c.Impossible) {
            EXPECT_NE(text.find("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat の地方時 ZNE=" + c.Zone +
                                " はありえない値です"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("+09:00 JST"), std::string::npos) << text;
        } else {
            EXPECT_TRUE(text.empty()) << text;
        }
    }
    // The last line of the key wins, an impossible one before it included.
    WriteSettings("ZNE=+99:99\r\nZNE=-05:00\r\n");
    UvmqxBaseSettei s;
    EXPECT_EQ(TEV64vmqxcommA1::ReadBaseSettings(s).Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
    EXPECT_NEAR(s.ddu, -5.0 / 24, 1e-15);
}

TEST(InstallationBaseSettei, IsWhatTheInstallationHolds)
{
    TTempDir dir;
    dir.WriteBytes("eph/TEV64eph.dat", "x");
    const UvmqxBaseSettei s = TEV64vmqxcommA1::InstallationBaseSettei(dir.Path);
    EXPECT_EQ(s.SYSTEMDAT, dir.Path + "sysTEV64/");
    EXPECT_EQ(s.NATALDATA, dir.Path + "nat/");
    EXPECT_EQ(s.OUTPUTDAT, dir.Path + "out/");
    EXPECT_EQ(s.EPHEMERIS, dir.Path + "eph/TEV64eph.dat");
    EXPECT_EQ(s.DTIMEZOME, "+09:00");
    EXPECT_EQ(s.DTIMENAME, "JST");
    EXPECT_EQ(s.ddu, 0.375);
    EXPECT_EQ(s.BUNTEN, 2);
    EXPECT_EQ(s.LANGUAGES, "jpn");
    EXPECT_EQ(s.GCODEPAGE, "932");
    // An older name of the ephemeris file comes first, as the dialog proposes it.
    dir.WriteBytes("eph/vmqxephemerisW.dat", "x");
    EXPECT_EQ(TEV64vmqxcommA1::InstallationEphemeris(dir.Path), dir.Path + "eph/vmqxephemerisW.dat");
}

TEST_F(SetteiTest, OnlyTheKeysInTheFileChange)
{
    WriteSettings("SYS=sysTEV64\r\n");
    UvmqxBaseSettei s;
    s.NATALDATA = "old/";
    s.SEXCOLORm = 5;
    s.ddu = 0.25;
    EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(s), 0);
    EXPECT_EQ(s.SYSTEMDAT, "sysTEV64/");
    EXPECT_EQ(s.NATALDATA, "old/");
    EXPECT_EQ(s.SEXCOLORm, 5);
    EXPECT_EQ(s.ddu, 0.25);
}

TEST_F(SetteiTest, FileNameLetterCaseDoesNotMatter)
{
    Dir.WriteBytes("vmqxtev64.DAT", "LAG=jpn\r\n");
    UvmqxBaseSettei s;
    EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(s), 0);
    EXPECT_EQ(s.LANGUAGES, "jpn");
}

struct TLineCase {
    const char* Name;
    const char* Line;  // one line of the file, in UTF-8
    std::function<bool(const UvmqxBaseSettei&)> Check;
};

TEST(ApplySetteiLine, ReadsEachKey)
{
    const std::vector<TLineCase> cases{
        {"SYS adds the folder separator", "SYS=sysTEV64", [](auto& s) { return s.SYSTEMDAT == "sysTEV64/"; }},
        {"SYS with an empty value", "SYS=", [](auto& s) { return s.SYSTEMDAT == "/"; }},
        {"SYS keeps one separator", "SYS=sys\\", [](auto& s) { return s.SYSTEMDAT == "sys/"; }},
        {"SYS with Japanese folder names", "SYS=/home/\xE5\xB1\xB1\xE7\x94\xB0/tev",
         [](auto& s) { return s.SYSTEMDAT == "/home/\xE5\xB1\xB1\xE7\x94\xB0/tev/"; }},
        {"NAT", "NAT=nat", [](auto& s) { return s.NATALDATA == "nat/"; }},
        {"OUT with backslashes", "OUT=C:\\out\\", [](auto& s) { return s.OUTPUTDAT == "C:/out/"; }},
        {"EPH as it stands", "EPH=eph\\TEV64eph.dat", [](auto& s) { return s.EPHEMERIS == "eph/TEV64eph.dat"; }},
        {"LAG", "LAG=jpn", [](auto& s) { return s.LANGUAGES == "jpn"; }},
        {"COP", "COP=932", [](auto& s) { return s.GCODEPAGE == "932"; }},
        {"ZNN", "ZNN=JST", [](auto& s) { return s.DTIMENAME == "JST"; }},
        {"MEM zero", "MEM=0", [](auto& s) { return s.NATALMEMR == "0" && s.NATALMEMRint == 0; }},
        {"MEM keeps the low byte", "MEM=257", [](auto& s) { return s.NATALMEMRint == 1; }},
        {"MEM malformed", "MEM=x", [](auto& s) { return s.NATALMEMR == "x" && s.NATALMEMRint == 0; }},
        {"EQX minus three", "EQX=-3", [](auto& s) { return s.BUNTEN == 3 && s.EQUINOXST == "-3"; }},
        {"EQX five", "EQX=5", [](auto& s) { return s.BUNTEN == 5 && s.EQUINOXST == "5"; }},
        {"EQX seven falls back to two", "EQX=7", [](auto& s) { return s.BUNTEN == 2 && s.EQUINOXST == "2"; }},
        {"EQX malformed falls back to two", "EQX=a", [](auto& s) { return s.BUNTEN == 2 && s.EQUINOXST == "2"; }},
        {"colour of four blanks and eight digits", "SXM=    16777215", [](auto& s) { return s.SEXCOLORm == 16777215; }},
        {"negative colour of eight characters", "STM=    -1234567", [](auto& s) { return s.SEXCOLORmt == -1234567; }},
        {"colour of nine characters loses byte 8", "SXF=   -12345678", [](auto& s) { return s.SEXCOLORf == 12345678; }},
        {"colour of ten characters loses two", "STF=  2147483647", [](auto& s) { return s.SEXCOLORft == 47483647; }},
        {"colour keys map to their fields", "SXN=           1", [](auto& s) { return s.SEXCOLORn == 1; }},
        {"STN", "STN=           2", [](auto& s) { return s.SEXCOLORnt == 2; }},
        {"SXC", "SXC=           3", [](auto& s) { return s.SEXCOLORc == 3; }},
        {"STC", "STC=           4", [](auto& s) { return s.SEXCOLORct == 4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UvmqxBaseSettei s;
        TEV64vmqxcommA1::ApplySetteiLine(c.Line, s);
        EXPECT_TRUE(c.Check(s));
    }
}

TEST(ApplySetteiLine, ZoneOffsets)
{
    struct TCase { const char* Line; double Ddu; };
    constexpr TCase cases[] = {
        {"ZNE=+09:00", 0.375},          {"ZNE=-05:00", -5.0 / 24},   {"ZNE= 00:00", 0.0},
        {"ZNE=+05:30", 5.5 / 24},       {"ZNE=-00:30", -0.5 / 24},   {"ZNE=+12:45", 12.75 / 24},
        {"ZNE=x09:00", 0.375},          {"ZNE=+09", 0.375},           {"ZNE=", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        UvmqxBaseSettei s;
        s.ddu = 99;
        TEV64vmqxcommA1::ApplySetteiLine(c.Line, s);
        EXPECT_NEAR(s.ddu, c.Ddu, 1e-15);
        EXPECT_EQ(s.DTIMEZOME, std::string(c.Line).substr(4));
    }
}

// A zone of a day or more (two-digit fields allow "+99:99", over four days) or with 60 minutes
// and more is no zone: it reads as zone 0 and shows as " 00:00"; the edges still read.
TEST(ApplySetteiLine, ZonesOfADayOrMoreReadAsZero)
{
    struct TCase { const char* Line; double Ddu; const char* Text; };
    constexpr TCase cases[] = {
        {"ZNE=+99:99", 0.0, " 00:00"},           {"ZNE=-24:00", 0.0, " 00:00"},
        {"ZNE=+09:60", 0.0, " 00:00"},           {"ZNE=+-1:00", 0.0, " 00:00"},
        {"ZNE=+23:59", (23 + 59 / 60.0) / 24, "+23:59"}, {"ZNE=-23:59", -(23 + 59 / 60.0) / 24, "-23:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        UvmqxBaseSettei s;
        s.ddu = 99;
        TEV64vmqxcommA1::ApplySetteiLine(c.Line, s);
        EXPECT_NEAR(s.ddu, c.Ddu, 1e-15);
        EXPECT_EQ(s.DTIMEZOME, c.Text);
    }
}

TEST(ApplySetteiLine, IgnoresLinesThatAreNoKey)
{
    for (const char* line : {"sys=abc", " SYS=abc", "SY", "", "SYSX=abc", "// SYS=abc", "ZZZ=1"}) {
        SCOPED_TRACE(line);
        UvmqxBaseSettei s;
        TEV64vmqxcommA1::ApplySetteiLine(line, s);
        EXPECT_EQ(s.SYSTEMDAT, "");
        EXPECT_EQ(s.ddu, 0);
    }
}

TEST(ApplySetteiLine, CutsValuesAt255)
{
    const std::string longAscii(300, 'a');
    UvmqxBaseSettei s;
    TEV64vmqxcommA1::ApplySetteiLine("LAG=" + longAscii, s);
    EXPECT_EQ(s.LANGUAGES, std::string(255, 'a'));
    // SYS counts characters, the others bytes of the code page: 200 kanji are 200 characters
    // but 400 bytes.
    std::string kanji;
    for (int i = 0; i < 200; ++i)
        kanji += "\xE5\xB1\xB1";  // 山
    TEV64vmqxcommA1::ApplySetteiLine("SYS=" + kanji, s);
    EXPECT_EQ(s.SYSTEMDAT, kanji + "/");
    TEV64vmqxcommA1::ApplySetteiLine("NAT=" + kanji, s);
    EXPECT_EQ(s.NATALDATA, kanji.substr(0, 127 * 3) + "?/");  // byte 255 is half of a kanji
}

TEST_F(SetteiTest, LastLineOfAKeyWinsAndFileIsCodePage)
{
    // EQX twice, a Shift-JIS zone name, LF-only lines mixed in.
    WriteSettings("EQX=1\r\nEQX=4\nZNN=\x93\xFA\x96\x7B\r\nMEM=1\r\n");
    UvmqxBaseSettei s;
    EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(s), 0);
    EXPECT_EQ(s.BUNTEN, 4);
    EXPECT_EQ(s.EQUINOXST, "4");
    EXPECT_EQ(s.DTIMENAME, "\xE6\x97\xA5\xE6\x9C\xAC");  // 日本
    EXPECT_EQ(s.NATALMEMRint, 1);
}

TEST_F(SetteiTest, VersionText)
{
    UvmqxBaseSettei s;
    s.SYSTEMDAT = Dir.Path + "sys/";
    EXPECT_EQ(TEV64vmqxcommA1::VMQXvarsion(s), "unknown");
    Dir.WriteBytes("sys/vmver.txt", "Ver. 2.0\r\n");
    EXPECT_EQ(TEV64vmqxcommA1::VMQXvarsion(s), "Ver. 2.0");
    Dir.WriteBytes("sys/vmver.txt", "Ver. 1.0 \x93\xFA\r\nsecond\r\n");
    EXPECT_EQ(TEV64vmqxcommA1::VMQXvarsion(s), "Ver. 1.0 \xE6\x97\xA5");
}

// A damaged version file gives no version at all (it gave an empty or garbled line, or the text of
// a line cut short, where every version command shows it): the text names the file with its path,
// the cause and what to do.
TEST_F(SetteiTest, DamagedVersionFileIsNamed)
{
    UvmqxBaseSettei s;
    s.SYSTEMDAT = Dir.Path + "sys/";
    const std::string path = Dir.Path + "sys/vmver.txt";
    for (const auto& d : testsupport::TextDamages("TEV64 Ver. 0.1 \x93\xFA\x96\x7B\r\n")) {
        SCOPED_TRACE(d.Name);
        Dir.WriteBytes("sys/vmver.txt", d.Bytes);
        const std::string text = TEV64vmqxcommA1::VMQXvarsion(s);
        EXPECT_EQ(text.rfind("（版のファイル " + path + " を読めません（", 0), 0u) << text;
        EXPECT_NE(text.find("入れ直して"), std::string::npos) << text;
    }
}

}  // namespace
