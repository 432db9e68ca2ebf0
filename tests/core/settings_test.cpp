#include "core/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Zones the settings dialog writes read as they always did; the last line of a key wins.
TEST_F(SetteiTest, ZonesTheDialogWritesRead)
{
    const struct {
        const char* Zone;
        double Ddu;
    } cases[] = {
        {"+09:00", 0.375}, {"-05:00", -5.0 / 24}, {" 00:00", 0.0}, {"+05:30", 5.5 / 24},
        {"-23:59", -(23 + 59 / 60.0) / 24}, {"+23:59", (23 + 59 / 60.0) / 24}, {"-00:30", -0.5 / 24},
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
        EXPECT_EQ(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
        EXPECT_NEAR(s.ddu, c.Ddu, 1e-15);
        EXPECT_EQ(s.DTIMEZOME, c.Zone);
        EXPECT_EQ(s.DTIMENAME, "EST");
        EXPECT_TRUE(TEV64vmqxcommA1::BaseSettingsFaultText(r, TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog).empty());
    }
    // The last line of the key wins, a bad one before it included; the key given three times is
    // named.
    WriteSettings(intact + "ZNE=+99:99\r\nZNE=-05:00\r\n");
    UvmqxBaseSettei s;
    const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
    EXPECT_EQ(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::BadValues);
    EXPECT_NEAR(s.ddu, -5.0 / 24, 1e-15);
    ASSERT_EQ(r.BadValues.size(), 1u);
    EXPECT_EQ(r.BadValues[0].Fault, TEV64vmqxcommA1::TSettingFault::Repeated);
    EXPECT_EQ(r.BadValues[0].Lines, 3);
}

/// A field of the record as text, for comparing it with the installation's.
using TField = std::function<std::string(const UvmqxBaseSettei&)>;

// Every key is read whole or not at all. A value that cannot be read is named with the file's
// path and its key, and the installation's value stands in while the other keys read as they
// stand. These had been taken: a zone of no offset as +00:00 under the file's name "JST", a mode
// of NaN as mode 2 without a word, a CR left of the line end inside a folder name, so that the
// programs blamed their language files, tables or the ephemeris.
TEST_F(SetteiTest, ValuesThatCannotBeReadAreNamedAndTheInstallationsStandIn)
{
    const TField zone = [](const UvmqxBaseSettei& s) {
        return s.DTIMEZOME + " " + s.DTIMENAME + " " + std::to_string(s.ddu);
    };
    const TField equinox = [](const UvmqxBaseSettei& s) { return s.EQUINOXST + std::to_string(s.BUNTEN); };
    const TField system = [](const UvmqxBaseSettei& s) { return s.SYSTEMDAT; };
    const TField natal = [](const UvmqxBaseSettei& s) { return s.NATALDATA; };
    const TField ephemeris = [](const UvmqxBaseSettei& s) { return s.EPHEMERIS; };
    const TField output = [](const UvmqxBaseSettei& s) { return s.OUTPUTDAT; };
    const TField language = [](const UvmqxBaseSettei& s) { return s.LANGUAGES; };
    const TField codePage = [](const UvmqxBaseSettei& s) { return s.GCODEPAGE; };
    const TField memory = [](const UvmqxBaseSettei& s) { return s.NATALMEMR + std::to_string(s.NATALMEMRint); };
    const TField zoneName = [](const UvmqxBaseSettei& s) { return s.DTIMENAME; };
    const TField maleBack = [](const UvmqxBaseSettei& s) { return std::to_string(s.SEXCOLORm); };
    const TField selectedText = [](const UvmqxBaseSettei& s) { return std::to_string(s.SEXCOLORct); };
    const std::string mebibyte(1 << 20, 'a');
    const struct {
        const char* Key;
        std::string Value;
        const TField& Field;
    } cases[] = {
        // What the dialog saves for a zone typed but not chosen, and zones of no offset.
        {"ZNE", "", zone},
        {"ZNE", "+9:00", zone},
        {"ZNE", "09:00", zone},
        {"ZNE", "JST", zone},
        {"ZNE", "NaN:00", zone},
        {"ZNE", "1e400:00", zone},
        {"ZNE", "+99:99", zone},
        {"ZNE", "+09:60", zone},
        {"ZNE", "+99999999999", zone},
        {"ZNE", "+09:00\r", zone},
        {"EQX", "NaN", equinox},
        {"EQX", "1e400", equinox},
        {"EQX", "-2147483649", equinox},
        {"EQX", "7", equinox},
        {"EQX", "", equinox},
        {"EQX", "1\r", equinox},
        // A CR left of the line end, an empty folder, a value longer than the reader takes.
        {"SYS", "sysTEV64/\r", system},
        {"SYS", "", system},
        {"SYS", mebibyte, system},
        {"NAT", "nat/\r", natal},
        {"EPH", "eph/TEV64eph.dat\r", ephemeris},
        {"EPH", "", ephemeris},
        {"EPH", mebibyte, ephemeris},
        {"OUT", "out/\r", output},
        {"LAG", "", language},
        {"LAG", "jpn\r", language},
        {"COP", "", codePage},
        {"COP", "9x2", codePage},
        {"MEM", "x", memory},
        {"MEM", "", memory},
        {"ZNN", "JST\r", zoneName},
        {"ZNN", mebibyte, zoneName},
        {"SXM", "    1677x288", maleBack},
        {"SXM", "16771288", maleBack},  // not in the writer's columns: read from column 9 it is 7288
        {"STC", "    16777215\r", selectedText},
    };
    const std::string intact = ShippedSettings();
    const UvmqxBaseSettei installation = TEV64vmqxcommA1::InstallationBaseSettei(Dir.Path);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Value.substr(0, 20));
        std::string bytes = intact;
        const size_t at = bytes.find(std::string(c.Key) + "=");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at + 4, bytes.find("\r\n", at) - at - 4, c.Value);
        // Another folder than the installation's, to see the other keys read.
        const std::string other = std::string(c.Key) == "NAT" ? "OUT=" : "NAT=";
        const size_t o = bytes.find(other);
        bytes.replace(o + 4, bytes.find("\r\n", o) - o - 4, "elsewhere/");
        WriteSettings(bytes);
        UvmqxBaseSettei s;
        const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
        EXPECT_NE(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
        EXPECT_EQ(c.Field(s), c.Field(installation));
        EXPECT_EQ(other == "NAT=" ? s.NATALDATA : s.OUTPUTDAT, "elsewhere/");
        UvmqxBaseSettei viaVmqx;
        EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(viaVmqx), 0);
        EXPECT_EQ(c.Field(viaVmqx), c.Field(installation));
        for (const auto advice : {TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog,
                                  TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog}) {
            const std::string text = TEV64vmqxcommA1::BaseSettingsFaultText(r, advice);
            EXPECT_NE(text.find("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat の"), std::string::npos) << text;
            EXPECT_NE(text.find(std::string(" ") + c.Key + "="), std::string::npos) << text;
            EXPECT_NE(text.find("インストール時の"), std::string::npos) << text;
            EXPECT_LT(text.size(), 1000u);  // a long value is cut in the message
        }
    }
}

// A blank after a value (a hand edit, "SYS=sysTEV64/ ") had been taken into the value: the
// system folder "sysTEV64/ /", where the programs missed their tables and blamed them. It is named
// as a CR after a value is, with the blank shown, and the installation's value stands in. The
// zone's name is shown as it stands: a blank after it changes nothing the programs look for.
TEST_F(SetteiTest, ABlankAfterAValueIsNamedAndTheInstallationsStandsIn)
{
    const std::string intact = ShippedSettings();
    const UvmqxBaseSettei installation = TEV64vmqxcommA1::InstallationBaseSettei(Dir.Path);
    UvmqxBaseSettei shipped;
    WriteSettings(intact);
    ASSERT_EQ(TEV64vmqxcommA1::ReadBaseSettings(shipped).Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
    // every key but the zone's name (whose blank is kept), after its own value
    for (const char* key : {"SYS", "NAT", "EPH", "OUT", "LAG", "COP", "MEM", "EQX", "ZNE", "SXM", "STM", "SXF", "STF",
                            "SXN", "STN", "SXC", "STC"}) {
        for (const std::string blank : {" ", "\t", "  "}) {
            SCOPED_TRACE(std::string(key) + " + [" + blank + "]");
            std::string bytes = intact;
            const size_t at = bytes.find(std::string(key) + "=");
            ASSERT_NE(at, std::string::npos);
            bytes.insert(bytes.find("\r\n", at), blank);
            WriteSettings(bytes);
            UvmqxBaseSettei s;
            const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
            ASSERT_EQ(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::BadValues);
            ASSERT_EQ(r.BadValues.size(), 1u);
            EXPECT_EQ(r.BadValues[0].Key, key);
            // no value of the settings ends in a blank; the others are the file's
            for (const std::string& value : {s.SYSTEMDAT, s.NATALDATA, s.EPHEMERIS, s.OUTPUTDAT, s.LANGUAGES,
                                             s.GCODEPAGE, s.NATALMEMR, s.EQUINOXST, s.DTIMEZOME})
                EXPECT_FALSE(value.ends_with(' ') || value.ends_with('\t')) << "[" << value << "]";
            EXPECT_EQ(s.SYSTEMDAT, std::string(key) == "SYS" ? installation.SYSTEMDAT : shipped.SYSTEMDAT);
            EXPECT_EQ(s.EPHEMERIS, std::string(key) == "EPH" ? installation.EPHEMERIS : shipped.EPHEMERIS);
            const std::string text =
                TEV64vmqxcommA1::BaseSettingsFaultText(r, TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog);
            EXPECT_NE(text.find("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat の"), std::string::npos) << text;
            EXPECT_NE(text.find(std::string(" ") + key + "="), std::string::npos) << text;
            // the blank, which the message would not show, is named
            EXPECT_NE(text.find(blank == "\t" ? "<TAB>" : "<空白>"), std::string::npos) << text;
            EXPECT_NE(text.find("インストール時の"), std::string::npos) << text;
        }
    }
    std::string bytes = intact;
    bytes.insert(bytes.find("\r\n", bytes.find("ZNN=")), " ");
    WriteSettings(bytes);
    UvmqxBaseSettei s;
    EXPECT_EQ(TEV64vmqxcommA1::ReadBaseSettings(s).Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
    EXPECT_EQ(s.DTIMENAME, shipped.DTIMENAME + " ");
}

// A file saved with CR CR LF holds a CR at the end of every value: each key is named, and the
// program works with the installation's values, not with folders whose names end in a CR.
TEST_F(SetteiTest, FileOfDoubledLineEndsTakesTheInstallationsValues)
{
    std::string bytes;
    for (const char c : ShippedSettings()) {
        if (c == '\r')
            bytes += '\r';
        bytes += c;
    }
    WriteSettings(bytes);
    UvmqxBaseSettei s;
    const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
    EXPECT_NE(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
    const UvmqxBaseSettei installation = TEV64vmqxcommA1::InstallationBaseSettei(Dir.Path);
    EXPECT_EQ(s.SYSTEMDAT, installation.SYSTEMDAT);
    EXPECT_EQ(s.EPHEMERIS, installation.EPHEMERIS);
    EXPECT_EQ(s.LANGUAGES, "jpn");
    EXPECT_EQ(s.ddu, 0.375);
    EXPECT_EQ(s.SEXCOLORm, 16771288);
    const std::string text = TEV64vmqxcommA1::BaseSettingsFaultText(r, TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog);
    for (const char* key : {"SYS=", "EPH=", "LAG=", "ZNE=", "SXM="})
        EXPECT_NE(text.find(key), std::string::npos) << key << " " << text;
}

// A missing, unreadable or damaged file gives the installation's folders, ephemeris, language,
// zone and colours everywhere, not folders of nothing (the program folder itself).
TEST_F(SetteiTest, WithoutReadableSettingsTheInstallationsStandIn)
{
    Dir.WriteBytes("eph/TEV64eph.dat", "x");
    for (const std::string& bytes : {std::string("missing"), std::string(), std::string("SYS=cut")}) {
        SCOPED_TRACE(bytes);
        std::filesystem::remove(Dir.Path + "VmqxTEV64.dat");
        if (bytes != "missing")
            WriteSettings(bytes);
        UvmqxBaseSettei s;
        const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::UseBaseSettings(s);
        EXPECT_NE(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
        EXPECT_EQ(s.SYSTEMDAT, Dir.Path + "sysTEV64/");
        EXPECT_EQ(s.NATALDATA, Dir.Path + "nat/");
        EXPECT_EQ(s.OUTPUTDAT, Dir.Path + "out/");
        EXPECT_EQ(s.EPHEMERIS, Dir.Path + "eph/TEV64eph.dat");
        EXPECT_EQ(s.LANGUAGES, "jpn");
        EXPECT_EQ(s.ddu, 0.375);
        EXPECT_EQ(s.SEXCOLORf, 15259903);
    }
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
    // The colours of the shipped base settings, not black on black.
    TTempDir other;
    other.WriteBytes("VmqxTEV64.dat", ShippedSettings());
    UvmqxBaseSettei fromFile;
    EXPECT_EQ(TEV64vmqxcommA1::ReadBaseSettingsFile(other.Path + "VmqxTEV64.dat", fromFile).Fault,
              TEV64vmqxcommA1::TBaseSettingsFault::None);
    for (const auto& [mine, theirs] : {std::pair{s.SEXCOLORm, fromFile.SEXCOLORm}, {s.SEXCOLORmt, fromFile.SEXCOLORmt},
                                       {s.SEXCOLORf, fromFile.SEXCOLORf}, {s.SEXCOLORft, fromFile.SEXCOLORft},
                                       {s.SEXCOLORn, fromFile.SEXCOLORn}, {s.SEXCOLORnt, fromFile.SEXCOLORnt},
                                       {s.SEXCOLORc, fromFile.SEXCOLORc}, {s.SEXCOLORct, fromFile.SEXCOLORct}})
        EXPECT_EQ(mine, theirs);
    EXPECT_NE(s.SEXCOLORm, s.SEXCOLORmt);
    // An older name of the ephemeris file comes first, as the dialog proposes it.
    dir.WriteBytes("eph/vmqxephemerisW.dat", "x");
    EXPECT_EQ(TEV64vmqxcommA1::InstallationEphemeris(dir.Path), dir.Path + "eph/vmqxephemerisW.dat");
}

// A key the file lacks had left its field as it was: without ZNE= every program computed the
// present moment in universal time and labelled it JST, without SYS= they looked for their texts
// and tables in the program folder and blamed those. Each missing key is named like a value that
// cannot be read, and the installation's value stands in; the keys the file has are read.
TEST_F(SetteiTest, KeysTheFileLacksAreNamedAndTheInstallationsStandIn)
{
    const std::string intact = ShippedSettings();
    const auto without = [&](const std::string& key) {
        std::string bytes = intact;
        const size_t at = bytes.find(key);
        bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
        return bytes;
    };
    const UvmqxBaseSettei installation = TEV64vmqxcommA1::InstallationBaseSettei(Dir.Path);
    const struct {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Missing;  // the keys named
        std::function<bool(const UvmqxBaseSettei&)> Check;
        const char* Advice;
    } cases[] = {
        {"no zone", without("ZNE="), {"ZNE"},
         [](const UvmqxBaseSettei& s) { return s.ddu == 0.375 && s.DTIMEZOME == "+09:00" && s.DTIMENAME == "JST"; },
         "地方時を選び直してください"},
        {"no system folder", without("SYS="), {"SYS"},
         [&](const UvmqxBaseSettei& s) { return s.SYSTEMDAT == installation.SYSTEMDAT && s.ddu == 0.375; },
         "設定し直してください"},
        // the name of the installation's zone does not stand in for another zone
        {"no zone name under another zone", [&] {
             std::string b = without("ZNN=");
             b.replace(b.find("ZNE=+09:00"), 10, "ZNE=+05:30");
             return b;
         }(),
         {"ZNN"}, [](const UvmqxBaseSettei& s) { return s.ddu == 5.5 / 24 && s.DTIMENAME.empty(); }, "設定し直してください"},
        {"no zone name under the installation's zone", without("ZNN="), {"ZNN"},
         [](const UvmqxBaseSettei& s) { return s.DTIMENAME == "JST"; }, "設定し直してください"},
        {"one key alone", "SYS=sysTEV64\r\n",
         {"NAT", "EPH", "OUT", "LAG", "COP", "ZNN", "MEM", "EQX", "ZNE", "SXM", "STM", "SXF", "STF", "SXN", "STN", "SXC",
          "STC"},
         [&](const UvmqxBaseSettei& s) {
             return s.SYSTEMDAT == "sysTEV64/" && s.NATALDATA == installation.NATALDATA && s.ddu == 0.375 &&
                    s.SEXCOLORm == installation.SEXCOLORm && s.EPHEMERIS == installation.EPHEMERIS;
         },
         "設定し直してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteSettings(c.Bytes);
        UvmqxBaseSettei s;
        s.SYSTEMDAT = "old/";
        s.ddu = 0.25;
        s.DTIMENAME = "EST";
        const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
        EXPECT_EQ(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::BadValues);
        EXPECT_TRUE(c.Check(s));
        std::vector<std::string> named;
        for (const auto& b : r.BadValues) {
            EXPECT_EQ(b.Fault, TEV64vmqxcommA1::TSettingFault::Missing) << b.Key;
            named.push_back(b.Key);
        }
        EXPECT_EQ(named, c.Missing);
        UvmqxBaseSettei viaVmqx;
        EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(viaVmqx), 0);
        for (const auto advice : {TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog,
                                  TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog}) {
            const std::string text = TEV64vmqxcommA1::BaseSettingsFaultText(r, advice);
            EXPECT_NE(text.find("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat に"), std::string::npos) << text;
            for (const std::string& key : c.Missing)
                EXPECT_NE(text.find(" " + key + "="), std::string::npos) << key << " " << text;
            EXPECT_NE(text.find("の行がありません"), std::string::npos) << text;
            EXPECT_NE(text.find("インストール時の"), std::string::npos) << text;
            EXPECT_NE(text.find(c.Advice), std::string::npos) << text;
        }
    }
    const std::string noZone = TEV64vmqxcommA1::BaseSettingsFaultText(
        [&] {
            WriteSettings(without("ZNE="));
            UvmqxBaseSettei s;
            return TEV64vmqxcommA1::ReadBaseSettings(s);
        }(),
        TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog);
    EXPECT_NE(noZone.find("地方時 ZNE= の行がありません。インストール時の地方時 +09:00 JST で動作します。"), std::string::npos)
        << noZone;
}

// A key given more than once is no file a writer of the suite wrote: it is named with the line
// that is taken (the last, as ever), and nothing stands in for it.
TEST_F(SetteiTest, KeysGivenTwiceAreNamedAndTheLastLineIsTaken)
{
    WriteSettings(ShippedSettings() + "ZNE=+05:30\r\nZNN=IST\r\n");
    UvmqxBaseSettei s;
    const TEV64vmqxcommA1::TBaseSettingsRead r = TEV64vmqxcommA1::ReadBaseSettings(s);
    EXPECT_EQ(r.Fault, TEV64vmqxcommA1::TBaseSettingsFault::BadValues);
    EXPECT_EQ(s.ddu, 5.5 / 24);
    EXPECT_EQ(s.DTIMENAME, "IST");
    ASSERT_EQ(r.BadValues.size(), 2u);
    EXPECT_EQ(r.BadValues[0].Key, "ZNN");
    EXPECT_EQ(r.BadValues[1].Key, "ZNE");
    for (const auto& b : r.BadValues) {
        EXPECT_EQ(b.Fault, TEV64vmqxcommA1::TSettingFault::Repeated);
        EXPECT_EQ(b.Lines, 2);
    }
    const std::string text =
        TEV64vmqxcommA1::BaseSettingsFaultText(r, TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog);
    EXPECT_NE(text.find("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat に"), std::string::npos) << text;
    EXPECT_NE(text.find("地方時 ZNE= の行が 2 行あり、最後の行の ZNE=+05:30"), std::string::npos) << text;
    EXPECT_NE(text.find("地方時の名前 ZNN= の行が 2 行あり、最後の行の ZNN=IST"), std::string::npos) << text;
    EXPECT_EQ(text.find("インストール時の"), std::string::npos) << text;
    // A bad value and a missing key together: one sentence each.
    std::string both = ShippedSettings();
    both.replace(both.find("EQX=2"), 5, "EQX=x");
    both.erase(both.find("MEM=0\r\n"), 7);
    WriteSettings(both);
    const std::string two = TEV64vmqxcommA1::BaseSettingsFaultText(TEV64vmqxcommA1::ReadBaseSettings(s),
                                                                   TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog);
    EXPECT_NE(two.find("VmqxTEV64.dat の分点 EQX=x はありえない値です。同じファイルに記憶 MEM= の行がありません。"
                       "インストール時の分点 2、記憶 0 で動作します。"),
              std::string::npos)
        << two;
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
        {"SYS with an empty value is no folder", "SYS=", [](auto& s) { return s.SYSTEMDAT.empty(); }},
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
        {"MEM malformed is left", "MEM=x", [](auto& s) { return s.NATALMEMR.empty() && s.NATALMEMRint == 0; }},
        {"EQX minus three", "EQX=-3", [](auto& s) { return s.BUNTEN == 3 && s.EQUINOXST == "-3"; }},
        {"EQX five", "EQX=5", [](auto& s) { return s.BUNTEN == 5 && s.EQUINOXST == "5"; }},
        {"EQX seven is left", "EQX=7", [](auto& s) { return s.BUNTEN == 0 && s.EQUINOXST.empty(); }},
        {"EQX malformed is left", "EQX=a", [](auto& s) { return s.BUNTEN == 0 && s.EQUINOXST.empty(); }},
        {"colour of four blanks and eight digits", "SXM=    16777215", [](auto& s) { return s.SEXCOLORm == 16777215; }},
        {"negative colour of eight characters", "STM=    -1234567", [](auto& s) { return s.SEXCOLORmt == -1234567; }},
        // Beyond the writer's columns a colour would lose its first digits: it is left.
        {"colour of nine characters is left", "SXF=   -12345678", [](auto& s) { return s.SEXCOLORf == 0; }},
        {"colour of ten characters is left", "STF=  2147483647", [](auto& s) { return s.SEXCOLORft == 0; }},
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

// A zone of a day or more, with 60 minutes and more, or not of sign, hh:mm is no zone: the line
// leaves the zone as it was (the file reader puts the installation's in its place).
TEST(ApplySetteiLine, ZonesThatAreNoZoneAreLeft)
{
    for (const char* line : {"ZNE=+99:99", "ZNE=-24:00", "ZNE=+09:60", "ZNE=+-1:00", "ZNE=x09:00", "ZNE=+09", "ZNE=",
                             "ZNE=+09:00 "}) {
        SCOPED_TRACE(line);
        UvmqxBaseSettei s;
        s.ddu = 99;
        s.DTIMEZOME = "kept";
        TEV64vmqxcommA1::ApplySetteiLine(line, s);
        EXPECT_EQ(s.ddu, 99);
        EXPECT_EQ(s.DTIMEZOME, "kept");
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

// The reader takes 255 characters of the system folder and 255 bytes of the code page of the
// others: a longer value would be cut into another folder or language, and is left.
TEST(ApplySetteiLine, ValuesLongerThanTheReaderTakesAreLeft)
{
    UvmqxBaseSettei s;
    TEV64vmqxcommA1::ApplySetteiLine("LAG=" + std::string(255, 'a'), s);
    EXPECT_EQ(s.LANGUAGES, std::string(255, 'a'));
    TEV64vmqxcommA1::ApplySetteiLine("LAG=" + std::string(256, 'b'), s);
    EXPECT_EQ(s.LANGUAGES, std::string(255, 'a'));
    // SYS counts characters, the others bytes of the code page: 200 kanji are 200 characters
    // but 400 bytes.
    std::string kanji;
    for (int i = 0; i < 200; ++i)
        kanji += "\xE5\xB1\xB1";  // 山
    TEV64vmqxcommA1::ApplySetteiLine("SYS=" + kanji, s);
    EXPECT_EQ(s.SYSTEMDAT, kanji + "/");
    TEV64vmqxcommA1::ApplySetteiLine("NAT=" + kanji, s);
    EXPECT_EQ(s.NATALDATA, "");
    TEV64vmqxcommA1::ApplySetteiLine("NAT=" + kanji.substr(0, 127 * 3), s);
    EXPECT_EQ(s.NATALDATA, kanji.substr(0, 127 * 3) + "/");
}

TEST_F(SetteiTest, LastLineOfAKeyWinsAndFileIsCodePage)
{
    // EQX twice, a Shift-JIS zone name, LF-only lines mixed in.
    WriteSettings(ShippedSettings() + "EQX=1\r\nEQX=4\nZNN=\x93\xFA\x96\x7B\r\nMEM=1\r\n");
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
    // A version line of a megabyte (every version command had laid it out whole, one of them for
    // longer than a user waits), and a folder under the file's name (shown as "unknown").
    Dir.WriteBytes("sys/vmver.txt", "TEV64 Ver. 0.1" + std::string(1 << 20, 'x') + "\r\n");
    std::string text = TEV64vmqxcommA1::VMQXvarsion(s);
    EXPECT_EQ(text.rfind("（版のファイル " + path + " を読めません（", 0), 0u) << text.substr(0, 200);
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    text = TEV64vmqxcommA1::VMQXvarsion(s);
    EXPECT_EQ(text.rfind("（版のファイル " + path + " を開けません（", 0), 0u) << text;
    EXPECT_NE(text.find("フォルダ"), std::string::npos) << text;
}

}  // namespace
