// The chart window started, and its file commands run, on damaged files of its own (the settings
// slot, the start-up tabs, a tab set, the language file, the shortcut file), offscreen: each damaged
// file is named with its path and the cause, the program goes on with its defaults, and the chart
// is drawn, never black and never from what could not be read.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/tab_files.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/paths.h"
#include "tests/horoscope/damaged_text_files.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/present_clock.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;

using damaged_text::ReadBytes;
using damaged_text::WriteBytes;

class DamagedOwnFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        (void)fontLoaded;
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Dir = vcltest::TempDir("damaged_own_" + name);
        fs::copy(SUITE_SOURCE_DIR "/data", Dir, fs::copy_options::recursive);
        fs::create_directory_symlink(vcltest::SuiteDir() + "/eph", Dir + "eph");
        fs::create_directories(Dir + "out");
        vcl::Application->ProgramFolder = Dir;
        ASSERT_TRUE(rtl::SetCurrentDir(Dir));
        // As the base settings name it, relative to the program folder, which is the current one.
        System = "sysTEV64/";
    }
    void TearDown() override
    {
        delete Form;
        Form = nullptr;
        (void)rtl::SetCurrentDir(vcltest::SuiteDir());
    }
    // The program as it is loaded, then started: the chart state at its initial values.
    void Start()
    {
        delete Form;
        Form = nullptr;
        ChartStateReset();
        LanguageDataStr = {};
        LanguageDataStr2 = {};
        CommandLineParams.clear();
        Dialogs->Requests.clear();
        Form = new TForm001(nullptr);
        vcltest::ShowForm(Form);
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    }
    // The one message that names path; a failure when none or several do.
    std::string MessageNaming(const std::string& path)
    {
        std::string found;
        int n = 0;
        for (const std::string& m : Messages())
            if (m.find(path) != std::string::npos) {
                found = m;
                ++n;
            }
        EXPECT_EQ(n, 1) << "messages naming " << path;
        return found;
    }
    // The chart as drawn in pane 1: its background is the chart's, and something is drawn on it.
    void ExpectChartDrawnOnWhite() const
    {
        EXPECT_EQ(ChartColor.Back, 0xFFFFFF);
        EXPECT_TRUE(ChartPaneValid[1]);
        const QImage img = Form->Image1->Picture->Bitmap->ToImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu) << "the background is white, not black";
        int ink = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) ink += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(ink, 100) << "the chart is drawn";
    }

    std::string Dir;
    std::string System;
    TForm001* Form = nullptr;
    vcltest::TDialogScript Dialogs;
    testclock::TFixedUtcClock Clock{testclock::Dec15At1500Utc};
};

// Slot 0, read as the program starts, damaged every way: named with its path and cause, kept as
// name.unreadable, and the chart drawn in the factory colours. Read as it stood, the chart came up
// all black without a word.
TEST_F(DamagedOwnFiles, StartOnADamagedSlotNamesItAndDrawsTheFactoryChart)
{
    const std::string slot = System + "TEV64horoKZ00.ivm";
    const std::string whole = ReadBytes(slot);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(d.Name);
        const std::string bytes = d.Make(whole);
        fs::remove(slot + ".unreadable");
        WriteBytes(slot, bytes);
        Start();
        const std::string m = MessageNaming(slot);
        EXPECT_NE(m.find(d.Cause), std::string::npos) << m;
        EXPECT_NE(m.find(slot + ".unreadable"), std::string::npos) << m;
        EXPECT_EQ(ReadBytes(slot + ".unreadable"), bytes);
        ExpectChartDrawnOnWhite();
        for (const std::string& other : Messages()) EXPECT_FALSE(other.empty());
    }
}

// The start-up file holding three tabs, damaged: named with its path and cause, kept aside, and
// the program starts with its one tab of the present moment. Cut to 120 bytes or saved as UTF-16
// it had blamed the tab count; cut in half it was read in part without a word.
TEST_F(DamagedOwnFiles, StartOnADamagedStartupFileNamesItAndStartsWithOneTab)
{
    Start();
    ChartTabCount = 3;
    for (int i = 0; i < 3; ++i) {
        ChartV[i] = ChartV[0];
        ChartV[i].TabName = "tab " + std::to_string(i);
    }
    ASSERT_EQ(WriteStartupHoroscopeData(), TabFileOk);
    const std::string path = StartupFilePath();
    const std::string whole = ReadBytes(path);
    ASSERT_GT(whole.size(), 400u);
    std::vector<damaged_text::TDamage> kinds = damaged_text::Kinds();
    kinds.push_back({"cut to 120 bytes", [](const std::string& w) { return w.substr(0, 120); }, damaged_text::CutCause});
    for (const damaged_text::TDamage& d : kinds) {
        SCOPED_TRACE(d.Name);
        const std::string bytes = d.Make(whole);
        fs::remove(path + ".unreadable");
        WriteBytes(path, bytes);
        Start();
        const std::string m = MessageNaming(path);
        EXPECT_EQ(m.rfind("スタートアップのファイル " + path + " を読めません（" + d.Cause, 0), 0u) << m;
        EXPECT_EQ(m.find("タブ数"), std::string::npos) << "not the tab count: " << m;
        EXPECT_NE(m.find("タブを一つにして始めます"), std::string::npos) << m;
        EXPECT_EQ(ReadBytes(path + ".unreadable"), bytes);
        EXPECT_EQ(ChartTabCount, 1);
        EXPECT_EQ(ChartV[0].TabName.find("tab "), std::string::npos) << ChartV[0].TabName;
        ExpectChartDrawnOnWhite();
    }
}

// A tab set saved, then damaged and opened over three open tabs: refused with a message naming
// the file, the open tabs and their charts staying. Saved as UTF-16 it had been loaded over them:
// three tabs of garbled captions and an empty chart.
TEST_F(DamagedOwnFiles, OpeningADamagedTabSetNamesItAndKeepsTheOpenTabs)
{
    Start();
    ChartTabCount = 3;
    for (int i = 0; i < 3; ++i) {
        ChartV[i] = ChartV[0];
        ChartV[i].TabName = "tab " + std::to_string(i);
    }
    Form->TabSet();
    const std::string path = Dir + "out/set.hD";
    ASSERT_EQ(WriteTabSetFile(path), TabFileOk);
    const std::string whole = ReadBytes(path);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(d.Name);
        WriteBytes(path, d.Make(whole));
        Dialogs->Requests.clear();
        Dialogs->ThenAnswer(vcl::mrOk, path);
        Form->N001->Click();
        const std::string m = MessageNaming(path);
        EXPECT_EQ(m.rfind("タブ情報ファイル " + path + " を読み込めません（" + d.Cause, 0), 0u) << m;
        EXPECT_EQ(ChartTabCount, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ChartV[i].TabName, "tab " + std::to_string(i));
        Form->ChartWrite(Form);
        ExpectChartDrawnOnWhite();
    }
}

// The program's language file damaged: named with its path and cause, and the window takes the
// Japanese title and menu captions it has of its own. Emptied, random or saved as UTF-16 it had
// left the title in English and the texts blank without a word.
TEST_F(DamagedOwnFiles, StartOnADamagedLanguageFileNamesItAndKeepsJapaneseCaptions)
{
    const std::string path = System + "langu/TEV64horoKZ.jpn";
    const std::string whole = ReadBytes(path);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(d.Name);
        WriteBytes(path, d.Make(whole));
        Start();
        const std::string m = MessageNaming(path);
        EXPECT_EQ(m.rfind("言語ファイル " + path + " を読めません（" + d.Cause, 0), 0u) << m;
        EXPECT_EQ(Form->Caption(), ProgramTitle);
        EXPECT_EQ(Form->N001->Caption(), "タブ情報読み出し");
        EXPECT_EQ(Form->N099->Caption(), "終了");
        ExpectChartDrawnOnWhite();
    }
    WriteBytes(path, whole);
    Start();
    EXPECT_TRUE(Messages().empty());
}

// The shortcut file damaged: named, kept aside, and the menu takes the factory keys.
TEST_F(DamagedOwnFiles, StartOnADamagedShortcutFileNamesItAndTakesTheFactoryKeys)
{
    const std::string path = System + "TEV64horoKZshortcut.ivm";
    const std::string whole = ReadBytes(path);
    Start();
    const uint16_t factoryKey = Form->N101->ShortCut;
    ASSERT_NE(factoryKey, 0);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(d.Name);
        fs::remove(path + ".unreadable");
        WriteBytes(path, d.Make(whole));
        Start();
        const std::string m = MessageNaming(path);
        EXPECT_NE(m.find(d.Cause), std::string::npos) << m;
        EXPECT_EQ(Form->N101->ShortCut(), factoryKey);
        EXPECT_TRUE(fs::exists(path + ".unreadable"));
    }
}

}  // namespace
