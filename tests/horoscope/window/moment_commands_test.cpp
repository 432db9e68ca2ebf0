// The lunation, season, personal-chart, re-placing and return commands through the chart window's
// menu and keys, offscreen, with the installation's texts and shortcut file; the return list
// drawn over pane 1.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/window/form001.h"
#include "platform/vcl/shortcut_codec.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;

class MomentCommandsWindow : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("moment_commands_");
        // Stops the setup when OpenWindow hit a fatal assertion, so the later steps do not run on
        // a window that failed to open.
        if (HasFatalFailure()) return;
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        BaseSettei.ddu = 0.375;
        EPT = 0;
        // Two tabs; the commands act on the current one, tab 1.
        ChartTabCount = 2;
        for (int i = 0; i < 2; ++i) {
            // Both tabs get the same records, so tab 0 can serve as the unchanged reference for
            // every command on tab 1.
            ChartV[i].NData1[0] = {19840210, 30000, 139.7667, 35.6833, "山田花子", "東京都千代田区", "メモ", 1, true};
            ChartV[i].TData = {20050617, 101500, 135.5, 34.7, "経過", "大阪府大阪市", "", 0, true};
        }
        // The tab is selected before ChartWrite, so the picture that the tests compare against is
        // tab 1's chart.
        ChartTabNumber = 1;
        Form->TabSet();
        Form->ChartWrite(Form);
        vcltest::ProcessEvents();
    }
    QImage Pane() const { return Form->Image1->Picture->Bitmap->ToImage(); }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
};

TEST_F(MomentCommandsWindow, MenuItemsMoveTheCurrentTabAndRedraw)
{
    struct Row {
        const char* Item;
        bool Transit;
        const char* Name;  // the installation's text for the moved data
        int Titran;
    };
    const Row rows[] = {
        {"N211", false, "新月", 0},     {"N313", true, "満月", 0},        {"N221", false, "春分", 0},
        {"N342", true, "個人夏至図", 0}, {"N316", true, "月相再置", 0},    {"N332", true, "太陽回帰", 1},
        {"N337", true, "進行月回帰", 4}, {"N362", true, "進行満月", 0},
    };
    // This is a copy of tab 0 taken before any command, and each loop pass compares tab 0 against
    // it.
    const ChartVal other = ChartV[0];
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Item);
        vcl::TMenuItem* m = Form->Item(r.Item);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        // This is a copy taken before the click, because after is a reference into the same record
        // and would show the moved values.
        const NatalDataRecord before = r.Transit ? ChartV[1].TData : ChartV[1].NData1[0];
        const QImage picture = Pane();
        m->Click();
        vcltest::ProcessEvents();
        const NatalDataRecord& after = r.Transit ? ChartV[1].TData : ChartV[1].NData1[0];
        EXPECT_EQ(after.Dnam, r.Name);
        // Either the date or the time must differ, so a command that keeps the day but changes the
        // hour still passes.
        EXPECT_TRUE(after.Dymd != before.Dymd || after.Dhms != before.Dhms);
        EXPECT_EQ(ChartV[1].TITRAN, r.Titran);
        if (!r.Transit) {
            // Natal commands also leave the record's Dnay empty.
            EXPECT_EQ(ChartV[1].NData1[0].Dnay, "");
        }
        EXPECT_NE(Pane(), picture) << "the chart is drawn again";
        EXPECT_EQ(ChartV[0].TData.Dymd, other.TData.Dymd) << "the other tab stays";
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, other.NData1[0].Dymd);
        EXPECT_EQ(Form->TabSet1->TabIndex(), 1);
    }
}

TEST_F(MomentCommandsWindow, ShortcutsOfTheInstallationReachTheCommands)
{
    struct Row { const char* Item; const char* Name; };
    for (const Row r : {Row{"N311", "新月"}, Row{"N324", "冬至"}, Row{"N348", "個人満月"}, Row{"N334", "月回帰"}}) {
        SCOPED_TRACE(r.Item);
        const vcl::TShortCut sc = Form->Item(r.Item)->ShortCut;
        ASSERT_NE(sc, 0);
        uint16_t key = 0;
        vcl::TShiftState shift;
        // Splits the stored shortcut into the key code and shift state that PressKey sends to the
        // form.
        vcl::ShortCutToKey(sc, key, shift);
        // The name is reset before each key, so the expected name proves that this key moved the
        // transit and not an earlier one.
        ChartV[1].TData.Dnam = "経過";
        vcltest::PressKey(Form, key, shift);
        vcltest::ProcessEvents();
        EXPECT_EQ(ChartV[1].TData.Dnam, r.Name);
    }
}

TEST_F(MomentCommandsWindow, ReturnListDrawsOverTheReturnChartOnly)
{
    // A plain transit: the list draws nothing.
    const QImage plain = Pane();
    // Before any return command the current tab holds a plain transit, and the list must leave
    // every pixel as it was.
    Form->Item("N339")->Click();
    vcltest::ProcessEvents();
    EXPECT_EQ(Pane(), plain);

    Form->Item("N332")->Click();
    vcltest::ProcessEvents();
    ASSERT_EQ(ChartV[1].TITRAN, 1);
    const QImage chart = Pane();
    Form->Item("N339")->Click();
    vcltest::ProcessEvents();
    const QImage listed = Pane();
    // Only the list's box changes, and its inside is written on.
    const int left = static_cast<int>(std::trunc(32 * MFS)), top = static_cast<int>(std::trunc(2 * MFS - 1));
    const int right = static_cast<int>(std::trunc(42 * MFS)), bottom = static_cast<int>(std::trunc(28.15 * MFS + 1));
    int inside = 0, outside = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const bool changed = chart.pixel(x, y) != listed.pixel(x, y);
            const bool in = x >= left && x <= right && y >= top && y <= bottom;
            (in ? inside : outside) += changed;
        }
    // More than 1000 changed pixels inside the box show that text was written, not just a frame.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(vcltest::Grab(Form, Shots() + "/return_list.png"));
    // The next redraw paints over it.
    Form->ChartWrite(Form);
    vcltest::ProcessEvents();
    // A fresh ChartWrite gives back exactly the return chart, so the list is painted on the
    // picture only and is not kept in chart state.
    EXPECT_EQ(Pane(), chart);
}

}  // namespace
