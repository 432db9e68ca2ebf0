#include "dialogs/settings/startup.h"

#include <gtest/gtest.h>

#include "dialogs/settings/settings_writer.h"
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
    Dir.WriteBytes("VmqxTEV64.dat", "SYS=here\r\n");
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s, &DialogThatSaves), 0);
    EXPECT_EQ(s.SYSTEMDAT, "here/");
    EXPECT_EQ(DialogRuns, 0);
    EXPECT_TRUE(Messages.empty());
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
// a missing file, instead of the program running on folders and a language of nothing.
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
        EXPECT_EQ(Messages, std::vector<std::string>{"基本設定の必要があります"});
    }
}

TEST_F(StartUpTest, StillMissingAfterTheDialogSaysSoAndCarriesOn)
{
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s, &DialogThatCloses), 1);
    EXPECT_EQ(DialogRuns, 1);
    EXPECT_EQ(s.EQUINOXST, "2");
    const std::vector<std::string> want{"基本設定の必要があります", "基本設定の必要があります。正常な動作ができません"};
    EXPECT_EQ(Messages, want);
}

}  // namespace
