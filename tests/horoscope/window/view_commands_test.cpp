// The view commands of the chart window offscreen: views, screen modes, coordinate systems,
// comparison, aspect lines, 13-moon data, the single-aspect limit, the exchange of the persons
// and the window's keys and mouse.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/window/form001.h"
#include "horoscope/window/menu_tree.h"
#include "platform/rtl/paths.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;

// The tests expect the item at index i to set the single-aspect limit to i: NA112 gives 12 and
// NA101 gives 1.
const char* const LimitItems[] = {"NA100", "NA101", "NA102", "NA103", "NA104", "NA105", "NA106",
                                  "NA107", "NA108", "NA109", "NA110", "NA111", "NA112"};

// Each test gets a window of fixed size whose first tab holds two persons. Run wipes the first
// pane, clicks a menu item and counts the ink that the redraw leaves.
class ViewCommands : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("view_commands_");
        // A fatal failure in OpenWindow ends SetUp here, so nothing below runs on a window that
        // did not open.
        if (HasFatalFailure()) return;
        // A fixed size keeps the pane sizes that later tests read from Panel7 the same on every
        // run.
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        // Two distinct persons let the exchange test see the swap, and give the dual views a
        // second chart to draw.
        ChartV[0].NData1[0] = {19840210, 30000, 139.7667, 35.6833, "山田花子", "東京都千代田区", "", 1, true};
        ChartV[0].NData2[0] = {19900505, 120000, 135.5, 34.7, "鈴木一郎", "大阪府大阪市", "", 1, true};
    }
    // Wipes the first pane so that a redraw shows.
    void Wipe()
    {
        vcl::TCanvas* c = Form->Image1->Picture->Bitmap->Canvas;
        c->Brush->Color = ChartColor.Back;
        c->FillRect(vcl::TRect{0, 0, Form->Image1->Width(), Form->Image1->Height()});
    }
    QImage Pane() const { return Form->Image1->Picture->Bitmap->ToImage(); }
    // Only every second row and column is sampled, a quarter of the pixels. A 400 x 300 pane gives
    // 200 x 150 = 30000 points.
    int Ink() const
    {
        const QImage img = Pane();
        const vcl::TColor back = ChartColor.Back;
        const QRgb b = qRgb(vcl::GetRValue(back), vcl::GetGValue(back), vcl::GetBValue(back));
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) n += (img.pixel(x, y) & 0xFFFFFF) != (b & 0xFFFFFF);
        return n;
    }
    // Runs a menu command as the user does and checks that the pane was drawn again.
    void Run(const char* item)
    {
        vcl::TMenuItem* m = Form->Item(item);
        // In a void helper, an ASSERT ends only Run. The calling test goes on, with the failure
        // recorded.
        ASSERT_NE(m, nullptr) << item;
        ASSERT_TRUE(m->Enabled) << item;
        Wipe();
        m->Click();
        vcltest::ProcessEvents();
        // More than 100 sampled pixels must differ from the background wiped in just before, which
        // shows the command redrew the pane.
        EXPECT_GT(Ink(), 100) << item << " redraws";
    }
    // The names of the checked items are joined in the order given. So "" means none is checked,
    // and a single name means exactly that one is. Every name must exist as a menu item.
    std::string Ticked(std::initializer_list<const char*> names) const
    {
        std::string t;
        for (const char* n : names)
            if (Form->Item(n)->Checked) t += n;
        return t;
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }

    vcltest::TDialogScript Dialogs;
};

TEST_F(ViewCommands, ViewsSetTheCurrentTabOnly)
{
    // Tab 1 is a copy of tab 0, so it starts in view 0. TabSet then rebuilds the strip for two
    // tabs.
    ChartTabCount = 2;
    ChartV[1] = ChartV[0];
    Form->TabSet();
    struct Row { const char* Item; int32_t View; const char* Caption; };
    const Row rows[] = {
        {"N112", 2, "出生円表示"}, {"N113", 3, "進行円表示"}, {"N114", 4, "経過円表示"},
        {"N116", 5, "２重円出生経過"}, {"N117", 6, "２重円出生進行"}, {"N118", 7, "２重円進行経過"},
        {"N115", 8, "一覧表表示"}, {"N110", 0, "３重円全表示"},
    };
    QImage previous;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Item);
        EXPECT_EQ(FindMenuEntry(r.Item)->DefaultCaption, r.Caption);
        // The current tab is reset to 0 on every row, so each command works on tab 0 only.
        ChartTabNumber = 0;
        Run(r.Item);
        EXPECT_EQ(ChartV[0].Vgamen, r.View);
        EXPECT_EQ(ChartV[1].Vgamen, 0) << "the other tab keeps its view";
        // The marks are refreshed from the state before the tick is checked.
        Form->MENUENCKeck();
        EXPECT_TRUE(Form->Item(r.Item)->Checked);
        // On the first row, previous is a null image, so any drawn pane differs from it.
        EXPECT_NE(Pane(), previous) << "each view draws its own picture";
        previous = Pane();
        EXPECT_TRUE(vcltest::Grab(Form, Shots() + "/view_command_" + r.Item + ".png"));
    }
    // Switching tabs shows each tab in its own view.
    ChartV[0].Vgamen = 8;
    // Tab 0 is put in view 8 by hand. N113 on tab 1 must leave it there, and the marks follow the
    // current tab only.
    ChartTabNumber = 1;
    Run("N113");
    EXPECT_EQ(ChartV[1].Vgamen, 3);
    EXPECT_EQ(ChartV[0].Vgamen, 8);
    Form->MENUENCKeck();
    EXPECT_EQ(Ticked({"N110", "N112", "N113", "N114", "N115", "N116", "N117", "N118"}), "N113");
}

TEST_F(ViewCommands, ScreenModesLayTheMarksAndPanes)
{
    const int h = Form->Panel7->Height, w = Form->Panel7->Width;
    struct Row { const char* Item; int32_t Mode; int Panel1Height, Panel3Width; };
    // Mode 1 halves both sizes, mode 2 only the height and mode 3 only the width, using integer
    // division. A height of 601 gives 300.
    const Row rows[] = {{"N152", 1, h / 2, w / 2}, {"N153", 2, h / 2, w}, {"N154", 3, h, w / 2}, {"N151", 0, h, w}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Item);
        Run(r.Item);
        EXPECT_EQ(GamenBunkatu, r.Mode);
        // No MENUENCKeck call comes first, so the command itself must have set these marks.
        EXPECT_EQ(Ticked({"N151", "N152", "N153", "N154"}), r.Item) << "marks set by the command itself";
        EXPECT_EQ(Form->Panel1->Height(), r.Panel1Height);
        EXPECT_EQ(Form->Panel3->Width(), r.Panel3Width);
        EXPECT_TRUE(Form->Visible()) << "shown again";
        EXPECT_TRUE(vcltest::Grab(Form, Shots() + "/view_command_screen_" + r.Item + ".png"));
    }
}

TEST_F(ViewCommands, CoordinatesAndComparison)
{
    struct Row { const char* Item; int32_t Zahyo; const char* Ticked; };
    for (const Row r : {Row{"N102", 2, "N102"}, Row{"N103", 4, "N103"}, Row{"N101", 0, "N101"}}) {
        SCOPED_TRACE(r.Item);
        Run(r.Item);
        EXPECT_EQ(ZahyoMode, r.Zahyo);
        Form->MENUENCKeck();
        EXPECT_EQ(Ticked({"N101", "N102", "N103"}), r.Ticked);
    }
    // NA01 and NA00 set the comparison to 1 and 0, and they tick their own marks.
    Run("NA01");
    EXPECT_EQ(DosuHikaku, 1);
    EXPECT_EQ(Ticked({"NA00", "NA01"}), "NA01");
    Run("NA00");
    EXPECT_EQ(DosuHikaku, 0);
    EXPECT_EQ(Ticked({"NA00", "NA01"}), "NA00");
}

TEST_F(ViewCommands, AspectLinesCycleByHarmonicKindAndMoonsToggle)
{
    // With HMNT 2, N130 steps through 1, 2, 0. With HMNT 0, as below, it steps from 2 to 1 and
    // then to 0.
    ChartV[0].HMNT = 2;
    std::vector<int32_t> seen;
    for (int i = 0; i < 3; ++i) {
        Run("N130");
        seen.push_back(ZasouSenMode);
        EXPECT_EQ(Form->N130->Checked(), ZasouSenMode != 0);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0}));
    ZasouSenMode = 2;  // left over from a dial tab
    ChartV[0].HMNT = 0;
    Run("N130");
    EXPECT_EQ(ZasouSenMode, 1);
    Run("N130");
    EXPECT_EQ(ZasouSenMode, 0);
    EXPECT_FALSE(Form->N130->Checked());

    // N131 toggles the 13-moon view between 1 and 0, and its mark follows.
    Run("N131");
    EXPECT_EQ(DreamSpellView, 1);
    EXPECT_TRUE(Form->N131->Checked());
    Run("N131");
    EXPECT_EQ(DreamSpellView, 0);
    EXPECT_FALSE(Form->N131->Checked());
}

TEST_F(ViewCommands, SingleAspectLimitStartsFromTheWorkingCopy)
{
    // In every set, 1 means off. The working copy at starts equal to Kat, with only 180 in set 0
    // off.
    for (auto& set : Kat) set.fill(0);
    Kat[0][12] = 1;  // 180 off in set 0 of the working copy
    at = Kat;
    Run("NA112");
    EXPECT_EQ(ZasouGentei, 12);
    EXPECT_EQ(at[0][12], 0) << "forced on";
    EXPECT_EQ(Ticked({LimitItems[0], LimitItems[1], LimitItems[12]}), "NA112");
    // Only Kat is changed here, not at. The next limit must start again from Kat, which drops the
    // earlier forced 180.
    Kat[0][1] = 1;
    Run("NA101");
    EXPECT_EQ(ZasouGentei, 1);
    EXPECT_EQ(at[0][12], 1) << "the earlier forced 180 is gone";
    EXPECT_EQ(at[0][1], 0);
    // In set 6, every entry but 1 and 23 is expected to be 1.
    for (size_t i = 0; i < 26; ++i) EXPECT_EQ(at[6][i], (i == 1 || i == 23) ? 0 : 1) << i;
    int ticked = 0;
    for (const char* n : LimitItems) ticked += Form->Item(n)->Checked();
    EXPECT_EQ(ticked, 1);
    EXPECT_TRUE(Form->Item("NA101")->Checked());

    // NA02 clears the limit to -1. Set 0 goes back to Kat, set 6 is all 1 and no limit item stays
    // ticked.
    Run("NA02");
    EXPECT_EQ(ZasouGentei, -1);
    EXPECT_EQ(at[0], Kat[0]);
    for (size_t i = 0; i < 26; ++i) EXPECT_EQ(at[6][i], 1);
    for (const char* n : LimitItems) EXPECT_FALSE(Form->Item(n)->Checked()) << n;
}

TEST_F(ViewCommands, ExchangingTwiceRestoresTheTab)
{
    // Gousei 0 makes tab 0 a plain chart. Two exchanges must bring back both persons, dates
    // included.
    ChartV[0].Gousei = 0;
    Run("N111");
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, "鈴木一郎");
    EXPECT_EQ(ChartV[0].NData2[0].Dnam, "山田花子");
    Run("N111");
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, "山田花子");
    EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19840210);
    EXPECT_EQ(ChartV[0].NData2[0].Dnam, "鈴木一郎");
}

TEST_F(ViewCommands, ArrowsCyclePersonsPagesScale)
{
    ASSERT_TRUE(Form->KeyPreview);
    // Right (39) steps VgamenMem 0, 1, 2 and wraps to 0. Left (37) steps 2, 1, 0.
    ChartV[0].VgamenMem = 0;
    std::vector<int32_t> seen;
    for (int i = 0; i < 3; ++i) {
        Wipe();
        vcltest::PressKey(Form, 39);
        vcltest::ProcessEvents();
        EXPECT_GT(Ink(), 100) << "redrawn";
        seen.push_back(ChartV[0].VgamenMem);
    }
    for (int i = 0; i < 3; ++i) {
        vcltest::PressKey(Form, 37);
        vcltest::ProcessEvents();
        seen.push_back(ChartV[0].VgamenMem);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0, 2, 1, 0}));

    // Page Down shrinks by the inverse cube root of 2 down to the window's least width; Page Up
    // grows by the cube root of 2 and stops at the screen, where the window with its frame is
    // as wide as the screen's available area.
    const vcl::TFrameMargins frame = Form->FrameMargins();
    const int screenWidth = vcl::Screen->WorkAreaWidth() - frame.Left - frame.Right;
    // From 760, Page Down (34) gives 760 * 0.7937 = 603, raised to the least width of 640. Page Up
    // (33) then gives 640 * 1.2599 = 806, unless the screen is narrower.
    Form->SetBounds(0, 0, 760, 560);
    vcltest::ProcessEvents();
    const int w0 = Form->Width();
    vcltest::PressKey(Form, 34);
    vcltest::ProcessEvents();
    EXPECT_EQ(Form->Width(), std::max(640, static_cast<int>(w0 * 0.793700526)));
    const int w1 = Form->Width();
    vcltest::PressKey(Form, 33);
    vcltest::ProcessEvents();
    EXPECT_EQ(Form->Width(), std::min(screenWidth, static_cast<int>(w1 * 1.25992105)));
    // Twenty growths of 1.26 from 640 pass any screen width, so the width must stop at
    // screenWidth. The window must also stay on the screen.
    for (int i = 0; i < 20; ++i) vcltest::PressKey(Form, 33);
    vcltest::ProcessEvents();
    EXPECT_EQ(Form->Width(), screenWidth);
    EXPECT_LE(Form->Height(), vcl::Screen->Height());
    EXPECT_GE(Form->Left(), 0);
    EXPECT_GE(Form->Top(), 0);
}

TEST_F(ViewCommands, ShortcutsReachTheCommands)
{
    // The installation's shortcut file: F-keys for the views, Ctrl+A for the aspect lines.
    struct Row { const char* Item; int32_t View; };
    // The item's shortcut is decoded to a key and shift state and then pressed. Vgamen is first
    // set to -1 so that the expected view can only come from the key.
    for (const Row r : {Row{"N116", 5}, Row{"N117", 6}, Row{"N118", 7}, Row{"N115", 8}, Row{"N110", 0}}) {
        SCOPED_TRACE(r.Item);
        const vcl::TShortCut sc = Form->Item(r.Item)->ShortCut;
        ASSERT_NE(sc, 0);
        uint16_t key = 0;
        vcl::TShiftState shift;
        vcl::ShortCutToKey(sc, key, shift);
        ChartV[0].Vgamen = -1;
        vcltest::PressKey(Form, key, shift);
        vcltest::ProcessEvents();
        EXPECT_EQ(ChartV[0].Vgamen, r.View);
    }
}

TEST_F(ViewCommands, MouseUpStoresTheWindowSize)
{
    for (vcl::TMouseButton b : {vcl::mbLeft, vcl::mbRight, vcl::mbMiddle}) {
        // Setting both values to -1 first shows that the handler stored the size, whichever button
        // is released.
        ChartWindoeX = ChartWindoeY = -1;
        ASSERT_TRUE(Form->OnMouseUp);
        Form->OnMouseUp(Form, b, {}, 3, 3);
        EXPECT_EQ(ChartWindoeX, Form->Width());
        EXPECT_EQ(ChartWindoeY, Form->Height());
    }
}

}  // namespace
