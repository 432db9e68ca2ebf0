#include "dialogs/settings/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialogs/settings/settings_writer.h"
#include "tests/damaged_text.h"
#include "tests/dialogs/settings/b1_fixture.h"

namespace {

namespace B1 = TEV64vmqxcommB1;
using TEV64vmqxcommA1::UvmqxBaseSettei;
using b1test::Messages;

int DialogRuns = 0;

/// Stands for the dialog: the user sets the system folder and saves.
bool DialogThatSaves(UvmqxBaseSettei& S)
{
    ++DialogRuns;
    S.EQUINOXST = "2";
    B1::Use92BaseSettei = TEV64vmqxcommA1::InstallationBaseSettei(B1::CurrentDirP);
    B1::Use92BaseSettei.SYSTEMDAT = "saved/";
    B1::SetteiWrite();
    return true;
}

/// Stands for the dialog closed without saving.
bool DialogThatCloses(UvmqxBaseSettei& S)
{
    ++DialogRuns;
    S.EQUINOXST = "2";
    return true;
}

class StartUpTest : public b1test::TB1Test {
protected:
    void SetUp() override
    {
        b1test::TB1Test::SetUp();
        DialogRuns = 0;
    }
};

TEST_F(StartUpTest, ReadableSettingsNeedNoDialog)
{
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/VmqxTEV64.dat", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    bytes.replace(bytes.find("SYS=sysTEV64/"), 13, "SYS=here");
    Dir.WriteBytes("VmqxTEV64.dat", bytes);
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s, &DialogThatSaves), 0);
    EXPECT_EQ(s.SYSTEMDAT, "here/");
    EXPECT_EQ(DialogRuns, 0);
    EXPECT_TRUE(Messages.empty());
}

// A file of one key is read, its other keys named as missing with the installation's values
// standing in; the dialog stays closed.
TEST_F(StartUpTest, KeysTheFileLacksAreNamedWithoutTheDialog)
{
    Dir.WriteBytes("VmqxTEV64.dat", "SYS=here\r\n");
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s, &DialogThatSaves), 0);
    EXPECT_EQ(s.SYSTEMDAT, "here/");
    EXPECT_EQ(s.ddu, 0.375);
    EXPECT_EQ(DialogRuns, 0);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(Dir.Path + "VmqxTEV64.dat に"), std::string::npos) << Messages[0];
    EXPECT_NE(Messages[0].find("地方時 ZNE="), std::string::npos) << Messages[0];
    EXPECT_NE(Messages[0].find("の行がありません"), std::string::npos) << Messages[0];
}

TEST_F(StartUpTest, MissingSettingsOpenTheDialogAndReadWhatItSaved)
{
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s, &DialogThatSaves), 0);
    EXPECT_EQ(DialogRuns, 1);
    EXPECT_EQ(s.SYSTEMDAT, "saved/");
    EXPECT_EQ(Messages, std::vector<std::string>{"基本設定の必要があります"});
}

// An empty or garbage base settings file is no settings: the first start's dialog opens, as for
// a missing file, instead of the program running on folders and a language of nothing. The
// message names the file and what is wrong with it (it had said only that settings are needed),
// and the bytes the dialog saved over are kept beside the new file.
TEST_F(StartUpTest, EmptyOrGarbageSettingsTakeTheFirstStartPath)
{
    for (const std::string& bytes : {std::string(), std::string("\x00\x01garbage\r\n\xFF\xFE", 13)}) {
        SCOPED_TRACE(bytes.size());
        DialogRuns = 0;
        Messages.clear();
        Dir.WriteBytes("VmqxTEV64.dat", bytes);
        UvmqxBaseSettei s;
        EXPECT_EQ(B1::StartUpSettei(s, &DialogThatSaves), 0);
        EXPECT_EQ(DialogRuns, 1);
        EXPECT_EQ(s.SYSTEMDAT, "saved/");
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(Messages[0].starts_with("基本設定ファイル " + Dir.Path + "VmqxTEV64.dat を読めません")) << Messages[0];
        EXPECT_EQ(Dir.ReadBytes("VmqxTEV64.dat.unreadable"), bytes);
        std::filesystem::remove(Dir.Path + "VmqxTEV64.dat.unreadable");
    }
}

// Every damage of the shipped file: named with its path and what to do, the dialog opens, and
// what it saves does not take the place of the damaged bytes, which stay beside it.
TEST_F(StartUpTest, DamagedSettingsAreNamedAndKeptAside)
{
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/VmqxTEV64.dat", std::ios::binary);
    const std::string intact(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(intact.empty());
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        DialogRuns = 0;
        Messages.clear();
        std::filesystem::remove(Dir.Path + "VmqxTEV64.dat.unreadable");
        Dir.WriteBytes("VmqxTEV64.dat", d.Bytes);
        UvmqxBaseSettei s;
        EXPECT_EQ(B1::StartUpSettei(s, &DialogThatSaves), 0);
        EXPECT_EQ(DialogRuns, 1);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(Dir.Path + "VmqxTEV64.dat"), std::string::npos) << Messages[0];
        EXPECT_NE(Messages[0].find("基本設定の画面で設定し直してください"), std::string::npos) << Messages[0];
        EXPECT_EQ(Dir.ReadBytes("VmqxTEV64.dat.unreadable"), d.Bytes);
        EXPECT_EQ(s.SYSTEMDAT, "saved/");
    }
}

// A file whole but for an impossible zone: named by its key and value, the program goes on with
// the rest of the file and the installation's zone, and the dialog stays closed.
TEST_F(StartUpTest, ImpossibleZoneIsNamedAndTheInstallationsZoneUsed)
{
    Dir.WriteBytes("VmqxTEV64.dat", "SYS=here\r\nZNE=+99999999999\r\nZNN=JST\r\n");
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s, &DialogThatSaves), 0);
    EXPECT_EQ(DialogRuns, 0);
    EXPECT_EQ(s.SYSTEMDAT, "here/");
    EXPECT_EQ(s.ddu, 0.375);
    EXPECT_EQ(s.DTIMEZOME, "+09:00");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(Dir.Path + "VmqxTEV64.dat の地方時 ZNE=+99999999999 はありえない値です"), std::string::npos)
        << Messages[0];
}

TEST_F(StartUpTest, StillMissingAfterTheDialogSaysSoAndCarriesOn)
{
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s, &DialogThatCloses), 1);
    EXPECT_EQ(DialogRuns, 1);
    EXPECT_EQ(s.EQUINOXST, "2");
    const std::vector<std::string> want{"基本設定の必要があります", "基本設定の必要があります。正常な動作ができません"};
    EXPECT_EQ(Messages, want);
    // The program goes on with what the dialog proposed, the installation's folders, ephemeris
    // and zone, not with folders of nothing and universal time.
    EXPECT_EQ(s.SYSTEMDAT, Dir.Path + "sysTEV64/");
    EXPECT_EQ(s.EPHEMERIS, Dir.Path + "eph/vmqxephemeris.dat");
    EXPECT_EQ(s.LANGUAGES, "jpn");
    EXPECT_EQ(s.ddu, 0.375);
    EXPECT_EQ(s.DTIMEZOME, "+09:00");
    EXPECT_EQ(s.DTIMENAME, "JST");
}

// The zone the programs fall back on without readable settings is the one the dialog proposes.
TEST(InstallationZone, IsTheZoneTheDialogProposes)
{
    EXPECT_EQ(TEV64vmqxcommA1::TimeZoneData[static_cast<size_t>(B1::DefaultZoneItem) + 1],
              TEV64vmqxcommA1::InstallationZoneText);
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    TEV64vmqxcommA1::ApplySetteiLine(std::string("ZNE=") + TEV64vmqxcommA1::InstallationZoneText, s);
    EXPECT_EQ(s.ddu, TEV64vmqxcommA1::InstallationZoneDays);
}

}  // namespace
