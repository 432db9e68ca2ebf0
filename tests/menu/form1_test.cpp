#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPixmap>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "menu/TEV64vmqxvmq.h"
#include "menu/recording_program.h"
#include "menu/scripted_dialogs.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "rtl/temp_dir.h"
#include "tests/damaged_text.h"
#include "tests/scoped_home.h"
#include "tests/vcl/harness.h"
#include "dialogs/settings/form92.h"
#include "core/settings.h"

namespace {

namespace fs = std::filesystem;
using namespace TEV64vmqxvmq;

const std::string SourceData = std::string(SUITE_SOURCE_DIR) + "/data/";

/// An installation in a temporary folder (base settings, language files, version text), the
/// current folder while the test runs, with the menu's state cleared and the program file
/// placed in it.
class MenuWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Install = dir.Path;
        for (const char* f : {"VmqxTEV64.dat", "sysTEV64/vmver.txt", "sysTEV64/langu/TEV64common.jpn",
                              "sysTEV64/langu/TEV64vmqx.jpn"}) {
            fs::create_directories(fs::path(Install + f).parent_path());
            fs::copy_file(SourceData + f, Install + f);
        }
        oldCwd = rtl::GetCurrentDir();
        rtl::ChDir(Install);
        oldExe = vcl::Application->ExeName;
        vcl::Application->ExeName = Install + "TEV64vmqx";
        vmqxBaseSettei = {};
        LanguageCommon = {};
        LanguageVmqx = {};
        MenuSlots = {};
        KnownPrograms = {};
        KnownCount = 0;
        ProgramFolder.clear();
        MenuFileDamaged = false;
        BasicSetteiDialog = nullptr;
        BirthDataDialog = nullptr;
    }
    void TearDown() override
    {
        form.reset();
        vcl::Application->ExeName = oldExe;
        rtl::ChDir(oldCwd);
    }
    TForm1* Open()
    {
        form = std::make_unique<TForm1>(nullptr);
        return form.get();
    }
    /// The menu file's lines as UTF-8.
    std::vector<std::string> MenuFileLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(Install + MenuFileName, std::ios::binary);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(rtl::FromAnsi(l));
        }
        return lines;
    }
    void WriteMenuFile(const TMenuSlots& menu) const { MenuWrite(Install + MenuFileName, menu); }

    TTempDir dir;
    std::string Install;
    std::string oldCwd, oldExe;
    menutest::TDialogScript dialogs;
    std::unique_ptr<TForm1> form;
};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

vcl::TColor IconPixel(TForm1* f, int slot, int x, int y)
{
    return f->Image[static_cast<size_t>(slot)]->Canvas->Pixels[x][y];
}

TEST_F(MenuWindow, StartsWithTheLanguageTextsAndTheInstalledMenuFile)
{
    fs::copy_file(SourceData + MenuFileName, Install + MenuFileName);
    TForm1* f = Open();
    EXPECT_TRUE(dialogs->Requests.empty());
    EXPECT_EQ(f->Caption(), "ＶＭＱＸメニュー");
    EXPECT_EQ(f->Button40->Caption(), "出生データ");
    EXPECT_EQ(f->N1->Caption(), "出生データ");
    EXPECT_EQ(f->Button41->Caption(), "基本設定");
    EXPECT_EQ(f->File1->Caption(), "基本設定");
    EXPECT_EQ(f->Button42->Caption(), "終了");
    EXPECT_EQ(f->Exit1->Caption(), "終了");
    EXPECT_EQ(f->StaticText3->Caption(), "ﾌﾟﾛｸﾞﾗﾑ設定");
    EXPECT_EQ(f->StaticText2->Caption(), "\n地方時設定\n+09:00\nJST");
    EXPECT_EQ(ProgramFolder, Install);

    // the installed menu names every known program by its bare lower-case file name
    ASSERT_EQ(KnownCount, 8);
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(KnownPrograms[static_cast<size_t>(j)].fname);
        EXPECT_EQ(MenuSlots[static_cast<size_t>(j)].fname, LowerCaseAscii(KnownPrograms[static_cast<size_t>(j)].fname));
        EXPECT_EQ(f->Button[static_cast<size_t>(j)]->Caption(), KnownPrograms[static_cast<size_t>(j)].titol);
    }
    EXPECT_EQ(f->Button[0]->Caption(), "ホロスコープ");
    EXPECT_EQ(f->Button[7]->Caption(), "紫微斗数");
    for (size_t i = 8; i < 32; ++i) EXPECT_EQ(f->Button[i]->Caption(), "") << i;
    EXPECT_EQ(IconPixel(f, 20, 12, 12), vcl::ColorToRGB(vcl::clBtnFace)) << "an empty slot shows the button face";
}

TEST_F(MenuWindow, AskForBaseSettingsOnceAndOpenAnyway)
{
    fs::remove(Install + "VmqxTEV64.dat");
    int opened = 0;
    BasicSetteiDialog = [&](TEV64vmqxcommA1::UvmqxBaseSettei&) { ++opened; };
    dialogs->Then(vcl::mrOk);
    dialogs->Then(vcl::mrOk);
    TForm1* f = Open();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(dialogs->Requests.size(), 2u);
    EXPECT_EQ(dialogs->Requests[0].Text, "基本設定の必要があります");
    EXPECT_EQ(dialogs->Requests[1].Text, "基本設定の必要があります。正常な動作ができません");
    // the installation's system folder stands in: its language texts, not the design captions
    EXPECT_EQ(f->Button42->Caption(), "終了");
    EXPECT_EQ(f->Button41->Caption(), "基本設定");

    // a dialog that writes the settings file ends the start-up with one message
    dialogs->Requests.clear();
    BasicSetteiDialog = [&](TEV64vmqxcommA1::UvmqxBaseSettei&) { fs::copy_file(SourceData + "VmqxTEV64.dat", Install + "VmqxTEV64.dat"); };
    dialogs->Then(vcl::mrOk);
    form.reset();
    f = Open();
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(f->Button42->Caption(), "終了");
}

// The language files emptied, cut, overwritten or saved as UTF-16 had read as files of no texts
// without a word: each is named as damaged and the design captions stay where texts are missing.
TEST_F(MenuWindow, DamagedLanguageFilesAreNamed)
{
    for (const char* name : {"TEV64common.jpn", "TEV64vmqx.jpn"}) {
        const std::string path = Install + "sysTEV64/langu/" + name;
        std::ifstream in(path, std::ios::binary);
        const std::string intact(std::istreambuf_iterator<char>(in), {});
        for (const auto& d : testsupport::TextDamages(intact)) {
            SCOPED_TRACE(std::string(name) + ": " + d.Name);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << d.Bytes;
            form.reset();
            vmqxBaseSettei = {};
            LanguageCommon = {};
            LanguageVmqx = {};
            dialogs->Requests.clear();
            TForm1* f = Open();
            ASSERT_EQ(dialogs->Requests.size(), 1u);
            EXPECT_TRUE(dialogs->Requests[0].Text.starts_with("言語ファイル sysTEV64/langu/" + std::string(name) + " "))
                << dialogs->Requests[0].Text;
            EXPECT_NE(dialogs->Requests[0].Text.find("インストールしたときのファイルに置き換えてください"), std::string::npos);
            EXPECT_FALSE(f->Button41->Caption().empty());
            EXPECT_FALSE(f->Button42->Caption().empty());
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << intact;
    }
}

// Damaged base settings are named with their path before the dialog opens; an impossible zone
// is named by its key and the installation's zone is shown and used, not +00:00 under "JST".
TEST_F(MenuWindow, DamagedBaseSettingsAreNamed)
{
    std::ifstream in(Install + "VmqxTEV64.dat", std::ios::binary);
    const std::string intact(std::istreambuf_iterator<char>(in), {});
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        std::ofstream(Install + "VmqxTEV64.dat", std::ios::binary | std::ios::trunc) << d.Bytes;
        int opened = 0;
        BasicSetteiDialog = [&](TEV64vmqxcommA1::UvmqxBaseSettei&) { ++opened; };
        form.reset();
        vmqxBaseSettei = {};
        dialogs->Requests.clear();
        (void)Open();
        EXPECT_EQ(opened, 1);
        ASSERT_FALSE(dialogs->Requests.empty());
        EXPECT_TRUE(dialogs->Requests[0].Text.starts_with("基本設定ファイル " + Install + "VmqxTEV64.dat を読めません（"))
            << dialogs->Requests[0].Text;
        EXPECT_EQ(vmqxBaseSettei.ddu, 0.375);
    }
    std::string zone = intact;
    zone.replace(zone.find("ZNE=+09:00"), 10, "ZNE=+99999999999");
    std::ofstream(Install + "VmqxTEV64.dat", std::ios::binary | std::ios::trunc) << zone;
    int opened = 0;
    BasicSetteiDialog = [&](TEV64vmqxcommA1::UvmqxBaseSettei&) { ++opened; };
    form.reset();
    vmqxBaseSettei = {};
    dialogs->Requests.clear();
    TForm1* f = Open();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find(Install + "VmqxTEV64.dat の地方時 ZNE=+99999999999 はありえない値です"),
              std::string::npos)
        << dialogs->Requests[0].Text;
    EXPECT_EQ(f->StaticText2->Caption(), "\n地方時設定\n+09:00\nJST");
}

// The installed menu file damaged in every way: one message names it and says what to do, the
// menu shows no button of it, the file keeps
// its bytes until the menu is written again, and then they are moved aside first.
TEST_F(MenuWindow, DamagedMenuFileIsNamedAndKeptUntilTheMenuIsWrittenAgain)
{
    std::ifstream in(SourceData + MenuFileName, std::ios::binary);
    const std::string intact(std::istreambuf_iterator<char>(in), {});
    TMenuSlots whole{};
    {
        fs::copy_file(SourceData + MenuFileName, Install + MenuFileName);
        (void)Open();
        whole = MenuSlots;
        ASSERT_EQ(whole[0].titol, "ホロスコープ");
        ASSERT_TRUE(dialogs->Requests.empty());
    }
    std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
    damages.push_back({"cut to 10 bytes", intact.substr(0, 10)});
    // a line repeated or lost would put every later caption on another program
    damages.push_back({"the first line repeated", intact.substr(0, intact.find('\n') + 1) + intact});
    damages.push_back({"the second line lost", intact.substr(0, intact.find('\n') + 1) +
                                                   intact.substr(intact.find('\n', intact.find('\n') + 1) + 1)});
    const std::string file = Install + MenuFileName;
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        form.reset();
        MenuSlots = {};
        MenuFileDamaged = false;
        fs::remove(file + ".unreadable");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.Bytes;
        dialogs->Requests.clear();
        TForm1* f = Open();
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        const std::string text = dialogs->Requests[0].Text;
        EXPECT_TRUE(text.starts_with("メニューファイル " + file + " ")) << text;
        EXPECT_NE(text.find("「ﾌﾟﾛｸﾞﾗﾑ設定」にチェックを入れて"), std::string::npos) << text;
        EXPECT_NE(text.find(file + ".unreadable"), std::string::npos) << text;
        EXPECT_EQ(f->Button41->Caption(), "基本設定") << "the window goes on";
        size_t shown = 0;
        for (size_t i = 0; i < MenuSlots.size(); ++i) {
            SCOPED_TRACE(i);
            if (MenuSlots[i] == PTNS{}) continue;
            EXPECT_EQ(MenuSlots[i], whole[i]) << "nothing of what could not be read";
            EXPECT_EQ(f->Button[i]->Caption(), whole[i].titol);
            ++shown;
        }
        EXPECT_EQ(shown, 0u) << "the buttons stay empty";
        EXPECT_EQ(FileBytes(file), d.Bytes);

        // the start-up runs again after the settings dialog: told once a run
        BasicSetteiDialog = [](TEV64vmqxcommA1::UvmqxBaseSettei&) {};
        f->Button41->Click();
        EXPECT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(FileBytes(file), d.Bytes);

        // clearing a slot writes the menu: the damaged bytes go aside first
        f->CheckBox1->Checked = true;
        dialogs->Then(vcl::mrCancel);
        dialogs->Then(vcl::mrYes);
        f->Button[20]->Click();
        EXPECT_EQ(FileBytes(file + ".unreadable"), d.Bytes);
        EXPECT_EQ(MenuFileLines().size(), 64u);
        EXPECT_EQ(dialogs->Requests.size(), 3u) << "no word beyond the dialogs of the command";
    }
}

// A damaged menu file that cannot be moved aside is never written over; the change holds for
// the run and the message says why the file was not written.
// A folder on the first aside name no longer keeps the damaged file in place (the renaming gave
// up there and nothing was written): it goes to the next free name, and the change is written.
// The held-back write itself is tested with the menu file's routines.
TEST_F(MenuWindow, DamagedMenuFileGoesAsidePastATakenName)
{
    const std::string file = Install + MenuFileName;
    std::ofstream(file, std::ios::binary) << std::string(64, '\0');
    fs::create_directories(file + ".unreadable");
    dialogs->Then(vcl::mrOk);
    TForm1* f = Open();
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    f->CheckBox1->Checked = true;
    dialogs->Then(vcl::mrCancel);
    dialogs->Then(vcl::mrYes);
    dialogs->Then(vcl::mrOk);
    MenuSlots[3] = {"ツール", "/opt/tool"};
    f->Button[3]->Click();
    for (size_t i = 1; i < dialogs->Requests.size(); ++i)
        EXPECT_NE(dialogs->Requests[i].Text, MenuFileKeptText(file));
    EXPECT_EQ(FileBytes(file + ".unreadable2"), std::string(64, '\0'));
    EXPECT_TRUE(fs::is_directory(file + ".unreadable"));
    EXPECT_NE(FileBytes(file), std::string(64, '\0'));
}

TEST_F(MenuWindow, ReadsNoLanguageFileOutsideTheLanguageFolder)
{
    // the code "evil/../../../x/menu" would reach Install/x/menu through the folder
    // sysTEV64/langu/TEV64vmqx.evil/; menu texts wait there
    std::ofstream(Install + "VmqxTEV64.dat", std::ios::app) << "LAG=evil/../../../x/menu\r\n";
    fs::create_directories(Install + "sysTEV64/langu/TEV64vmqx.evil");
    fs::create_directories(Install + "x");
    fs::copy_file(SourceData + "sysTEV64/langu/TEV64vmqx.jpn", Install + "x/menu");
    TForm1* f = Open();
    EXPECT_EQ(f->Button41->Caption(), "基 本 設 定") << "design captions stay";
    EXPECT_EQ(KnownCount, 0);
}

TEST_F(MenuWindow, AssignsAKnownProgramFromAnyFolder)
{
    TForm1* f = Open();
    const std::string prog = menutest::WriteRecordingProgram(Install + "elsewhere/TEV64SANGEN");
    f->CheckBox1->Checked = true;
    dialogs->Then(vcl::mrOk, prog);
    f->Button[10]->Click();
    ASSERT_EQ(dialogs->Requests.size(), 1u) << "no caption prompt for a known program";
    EXPECT_EQ(dialogs->Requests[0].Kind, vcl::dkOpenFile);
    EXPECT_EQ(dialogs->Requests[0].InitialDir, Install);
    EXPECT_EQ(dialogs->Requests[0].Filter, LanguageVmqx[MenuText::ProgramFilter]);
    EXPECT_EQ(MenuSlots[10], (PTNS{"三元九星", prog}));
    EXPECT_EQ(f->Button[10]->Caption(), "三元九星");
    EXPECT_NE(IconPixel(f, 10, 3, 12), vcl::ColorToRGB(vcl::clBtnFace)) << "the slot has an icon";
    EXPECT_FALSE(fs::exists(prog + ".rec")) << "edit mode assigns, it does not start";

    const auto lines = MenuFileLines();
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[20], prog);
    EXPECT_EQ(lines[21], "三元九星");
}

TEST_F(MenuWindow, PromptsForTheCaptionOfAnUnknownProgram)
{
    TForm1* f = Open();
    const std::string prog = menutest::WriteRecordingProgram(Install + "tools/mytool");
    f->CheckBox1->Checked = true;

    // cancelled prompt: the path is the caption
    dialogs->Then(vcl::mrOk, prog);
    dialogs->Then(vcl::mrCancel);
    f->Button[3]->Click();
    ASSERT_EQ(dialogs->Requests.size(), 2u);
    const vcl::TDialogRequest& prompt = dialogs->Requests[1];
    EXPECT_EQ(prompt.Kind, vcl::dkInput);
    EXPECT_EQ(prompt.Caption, "ボタン名の入力");
    EXPECT_EQ(prompt.Text, LanguageVmqx[MenuText::CaptionPrompt] + prog);
    EXPECT_EQ(prompt.Value, prog) << "pre-filled with the path";
    EXPECT_EQ(MenuSlots[3], (PTNS{prog, prog}));

    // a typed caption
    dialogs->Then(vcl::mrOk, prog);
    dialogs->Then(vcl::mrOk, "私の道具");
    MenuSlots[4] = {};
    f->Image[4]->OnClick(f->Image[4]);  // the icon does what its button does
    EXPECT_EQ(MenuSlots[4], (PTNS{"私の道具", prog}));

    // a slot with a caption keeps it for another unknown program, without a prompt
    dialogs->Requests.clear();
    dialogs->Then(vcl::mrOk, prog);
    f->Button[4]->Click();
    EXPECT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(MenuSlots[4].titol, "私の道具");
}

TEST_F(MenuWindow, RefusesAPathTheMenuFileCannotKeep)
{
    TMenuSlots menu{};
    menu[2] = {"前の", "/opt/before"};
    WriteMenuFile(menu);
    TForm1* f = Open();
    f->CheckBox1->Checked = true;
    // "é" has no Shift-JIS form: stored, the path would come back as "/home/jos?/tool"
    const std::string prog = menutest::WriteRecordingProgram(Install + "josé/tool");
    dialogs->Then(vcl::mrOk, prog);
    dialogs->Then(vcl::mrOk);
    f->Button[2]->Click();
    ASSERT_EQ(dialogs->Requests.size(), 2u) << "a warning, no caption prompt";
    EXPECT_EQ(dialogs->Requests[1].MsgType, vcl::mtWarning);
    EXPECT_NE(dialogs->Requests[1].Text.find(prog), std::string::npos);
    EXPECT_EQ(MenuSlots[2], (PTNS{"前の", "/opt/before"}));
    EXPECT_EQ(MenuFileLines().at(4), "/opt/before");
}

TEST_F(MenuWindow, CancelledChoiceClearsTheSlotOnlyOnYes)
{
    TMenuSlots menu{};
    menu[6] = {"ツール", "/opt/tool"};
    WriteMenuFile(menu);
    TForm1* f = Open();
    f->CheckBox1->Checked = true;

    dialogs->Then(vcl::mrCancel);  // file dialog
    dialogs->Then(vcl::mrNo);
    fs::remove(Install + MenuFileName);
    f->Button[6]->Click();
    ASSERT_EQ(dialogs->Requests.size(), 2u);
    EXPECT_EQ(dialogs->Requests[1].MsgType, vcl::mtConfirmation);
    EXPECT_EQ(dialogs->Requests[1].Buttons, vcl::mbYesNo);
    EXPECT_EQ(dialogs->Requests[1].Text, "このボタンの設定を消去しますか？");
    EXPECT_EQ(MenuSlots[6], (PTNS{"ツール", "/opt/tool"}));
    auto lines = MenuFileLines();
    ASSERT_EQ(lines.size(), 64u) << "the menu file is written again";
    EXPECT_EQ(lines[12], "/opt/tool");
    EXPECT_NE(IconPixel(f, 6, 12, 12), vcl::ColorToRGB(vcl::clBtnFace)) << "a missing program still shows an icon";

    dialogs->Then(vcl::mrCancel);
    dialogs->Then(vcl::mrYes);
    f->Button[6]->Click();
    EXPECT_EQ(MenuSlots[6], PTNS{});
    EXPECT_EQ(f->Button[6]->Caption(), "");
    EXPECT_EQ(IconPixel(f, 6, 12, 12), vcl::ColorToRGB(vcl::clBtnFace));
    lines = MenuFileLines();
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "");
}

TEST_F(MenuWindow, ReportsAMenuFileThatCannotBeWritten)
{
    fs::create_directories(Install + MenuFileName);  // a folder where the file should be
    TForm1* f = Open();
    // told at start with its path and cause
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find(MenuFileName), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_NE(dialogs->Requests[0].Text.find("フォルダ"), std::string::npos) << dialogs->Requests[0].Text;
    dialogs->Requests.clear();
    f->CheckBox1->Checked = true;
    dialogs->Then(vcl::mrCancel);
    dialogs->Then(vcl::mrNo);
    dialogs->Then(vcl::mrOk);
    f->Button[0]->Click();
    ASSERT_EQ(dialogs->Requests.size(), 3u);
    EXPECT_EQ(dialogs->Requests[2].MsgType, vcl::mtError) << "the input/output error is shown";
    EXPECT_TRUE(fs::is_directory(Install + MenuFileName));
}

TEST_F(MenuWindow, ClickStartsTheSlotProgramInTheProgramFolder)
{
    const std::string prog = menutest::WriteRecordingProgram(Install + "TEV64horo");
    TMenuSlots menu{};
    menu[0] = {"", "tev64horo"};  // bare name as the installed menu file holds it
    menu[1] = {"消えた", Install + "gone/TEV64sibi"};
    WriteMenuFile(menu);
    TForm1* f = Open();
    EXPECT_EQ(f->Button[0]->Caption(), "簡易ホロスコープ");

    fs::current_path("/");  // another folder current: the slot is still found in the program folder
    f->Button[0]->Click();
    const auto rec = menutest::RecordedRun(prog);
    ASSERT_EQ(rec.size(), 1u) << "started without arguments";
    EXPECT_TRUE(dialogs->Requests.empty());

    f->Button[5]->Click();  // empty slot: nothing
    EXPECT_TRUE(dialogs->Requests.empty());

    dialogs->Then(vcl::mrOk);
    f->Button[1]->Click();
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].MsgType, vcl::mtError);
    EXPECT_NE(dialogs->Requests[0].Text.find(Install + "gone/TEV64sibi"), std::string::npos);
}

TEST_F(MenuWindow, AboutBirthDataAndSettingsEntries)
{
    TForm1* f = Open();
    dialogs->Then(vcl::mrOk);
    f->StaticText1->OnClick(f->StaticText1);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Text, "ＶＭＱＸ　Ver " + TEV64vmqxcommA1::VMQXvarsion(vmqxBaseSettei) +
                                             "\n\nＶＭＱＸメニュー　ｖ14.02\n\n占星術・東洋占術プログラム集");

    // the birth-data dialog may leave another folder current; the menu goes back
    int chosen = 0;
    BirthDataDialog = [&] {
        ++chosen;
        fs::current_path("/");
    };
    f->Button40->Click();
    f->N1->Click();
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(rtl::GetCurrentDir() + "/", Install);

    // after the settings dialog the whole start-up runs again: a changed language file
    // relabels the known programs
    TMenuSlots menu{};
    menu[0] = {"", "tev64horokz"};
    WriteMenuFile(menu);
    int settings = 0;
    BasicSetteiDialog = [&](TEV64vmqxcommA1::UvmqxBaseSettei&) {
        ++settings;
        std::ofstream(Install + "sysTEV64/langu/TEV64vmqx.jpn", std::ios::app)
            << std::string("021") + std::string(37, ' ') + rtl::ToAnsi("天宮図") + "\r\n";
    };
    f->Button41->Click();
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(f->Button[0]->Caption(), "天宮図");
}

// The real basic settings dialog: a zone saved there, or written into the file while it is open,
// is the zone the menu shows at once, and the file the programs started afterwards read holds it.
TEST_F(MenuWindow, AnotherZoneFromTheBasicSettingsDialogShowsAtOnce)
{
    // An installation the dialog knows: the whole system folder and the symbol font.
    fs::copy(SourceData + "sysTEV64", Install + "sysTEV64",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(std::string(SUITE_DIR) + "/vmqxeudc.tte", Install + "vmqxeudc.tte");
    const testhome::TScopedHome home(Install + "home");
    const std::string programFolder = vcl::Application->ProgramFolder;
    vcl::Application->ProgramFolder = Install;
    const std::string file = Install + "VmqxTEV64.dat";
    const std::string original = FileBytes(file);
    std::string atIndia = original;
    atIndia.replace(atIndia.find("ZNE=+09:00"), 10, "ZNE=+05:30");
    atIndia.replace(atIndia.find("ZNN=JST"), 7, "ZNN=IST");
    struct Row { const char* Name; std::function<void(TEV64vmqxcommB1::TForm92*)> Dialog; const char* ZoneName; };
    const Row rows[] = {
        {"chosen, saved and closed",
         [](TEV64vmqxcommB1::TForm92* d) {
             d->ComboBox3->ItemIndex = 22;
             d->ComboBox3Change(d->ComboBox3);
             EXPECT_EQ(std::string(d->ComboBox3->Text()), "+05:30");
             d->Button15->Click();  // 設定保存
             d->Button11->Click();  // 閉じる
         },
         ""},  // the dialog has no name for this zone
        {"the file changed while the dialog is open, then closed",
         [&](TEV64vmqxcommB1::TForm92* d) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << atIndia;
             d->Button11->Click();
         },
         "IST"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
        form.reset();
        TForm1* f = Open();
        ASSERT_EQ(f->StaticText2->Caption(), "\n" + LanguageVmqx[MenuText::ZoneHeading] + "\n+09:00\nJST");
        dialogs->Requests.clear();
        BasicSetteiDialog = [](TEV64vmqxcommA1::UvmqxBaseSettei& s) { (void)TEV64vmqxcommB1::BasicVMQXSettei(s); };
        bool shown = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* settings = dynamic_cast<TEV64vmqxcommB1::TForm92*>(d);
            ASSERT_NE(settings, nullptr);
            shown = true;
            r.Dialog(settings);
        });
        f->Button41->Click();
        BasicSetteiDialog = nullptr;
        EXPECT_TRUE(shown);
        EXPECT_TRUE(dialogs->Requests.empty());
        EXPECT_DOUBLE_EQ(vmqxBaseSettei.ddu, 5.5 / 24);
        EXPECT_EQ(f->StaticText2->Caption(), "\n" + LanguageVmqx[MenuText::ZoneHeading] + "\n+05:30\n" + r.ZoneName);
        // What a program started now reads from the program folder.
        TEV64vmqxcommA1::UvmqxBaseSettei started;
        ASSERT_EQ(TEV64vmqxcommA1::ReadBaseSettingsFile(file, started).Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
        EXPECT_DOUBLE_EQ(started.ddu, 5.5 / 24);
    }
    vcl::Application->ProgramFolder = programFolder;
}

TEST_F(MenuWindow, ScreenshotOfThirtyTwoSlots)
{
    vcl::LoadSymbolFont(std::string(SUITE_DIR) + "/vmqxeudc.tte");
    TMenuSlots menu{};
    const char* known[] = {"TEV64horoKZ", "TEV64horo", "TEV64timeasp", "TEV64aisyou",
                           "TEV64sichu", "TEV64sangen", "TEV64syuku", "TEV64sibi"};
    for (size_t i = 0; i < 8; ++i) {
        menutest::WriteRecordingProgram(Install + known[i]);
        menu[i].fname = LowerCaseAscii(known[i]);
    }
    const char* captions[] = {"メモ帳", "電卓", "暦の計算", "月の満ち欠け", "星座早見", "天気予報",
                              "家計簿", "日記", "住所録", "辞書", "時計", "写真"};
    for (size_t i = 0; i < std::size(captions); ++i) {
        const bool exists = i % 3 != 2;
        const std::string path = Install + "apps/tool" + std::to_string(i);
        if (exists) menutest::WriteRecordingProgram(path);
        menu[16 + i] = {captions[i], path};
    }
    menu[10] = {"旧版ホロスコープ", Install + "old/TEV64horoKZ"};  // a known name that is gone
    WriteMenuFile(menu);
    TForm1* f = Open();
    f->Show();
    QApplication::processEvents();
    const std::string png = std::string(TEST_OUTPUT_DIR) + "/menu_32slots.png";
    ASSERT_TRUE(f->Window()->grab().save(QString::fromStdString(png)));
    EXPECT_EQ(f->Button[2]->Caption(), "進行経過時期表");
    EXPECT_EQ(f->Button[17]->Caption(), "電卓");
}

}  // namespace

namespace {

TEST(IconKindOf, SuiteProgramsOthersMissingAndEmpty)
{
    TTempDir dir;
    const std::string horo = menutest::WriteRecordingProgram(dir.Path + "TEV64horoKZ");
    const std::string other = menutest::WriteRecordingProgram(dir.Path + "editor");
    const std::string doc = dir.WriteBytes("TEV64sibi", "not executable");
    struct TCase { const char* Name; std::string Fname; std::string Path; TIconKind Want; };
    const TCase cases[] = {
        {"empty slot", "", "", TIconKind::Empty},
        {"bare lower-case suite name", "tev64horokz", horo, TIconKind::Known},
        {"suite program by full path", horo, horo, TIconKind::Known},
        {"another program", other, other, TIconKind::Generic},
        {"suite name that is no program", doc, doc, TIconKind::Missing},
        {"gone", dir.Path + "TEV64sangen", dir.Path + "TEV64sangen", TIconKind::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IconKindOf(c.Fname, c.Path), c.Want);
    }
}

}  // namespace
