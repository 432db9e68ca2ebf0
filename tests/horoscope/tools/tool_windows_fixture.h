#pragma once
// The chart window on a sample chart (1990-01-01 12:00 JST, Tokyo, Placidus; transit 2024-01-01),
// offscreen, for opening the tool windows through its menu as a user does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace tool_windows_test {

class TToolWindowFixture : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        using namespace TEV64nptKZ001chartnpt;
        OpenWindow("tools_");
        if (HasFatalFailure()) return;
        // The installation's fixed-star catalogue is written by the build, not kept in data/.
        std::filesystem::copy_file(vcltest::SuiteDir() + "/sysTEV64/fixdstar.txt", Dir + "sysTEV64/fixdstar.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {20240101, 120001, 139.7667, 35.6833, "経過", "東京都千代田区", "", 0, true};
        ChartV[0].TIHOUSE = 0;
        ChartV[0].Vgamen = 0;
        Form->ChartWrite(Form);
        ASSERT_TRUE(ChartPaneValid[1]) << "the chart was computed";
    }
    /// The folder for pictures to look at by eye.
    static std::string Shots()
    {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    /// Opens a tool window through its menu item; drive runs while it is shown, then it closes.
    template <typename TWindow>
    void Open(const char* item, const std::function<void(TWindow*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item(item);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TWindow*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened: " << d->Caption();
                d->Close();
                return;
            }
            ran = true;
            vcltest::ProcessEvents();
            drive(f);
            if (f->ModalResult() == vcl::mrNone) vcltest::PressKey(f, vcl::VK_ESCAPE);
        });
        m->Click();
        EXPECT_TRUE(ran);
    }
};

/// The window sizes a user gives a resizable tool window: as it opens (0 × 0), small and large.
struct TWindowSize {
    const char* Name;
    int Width, Height;
};
inline constexpr TWindowSize WindowSizes[] = {{"default", 0, 0}, {"small", 320, 240}, {"large", 1300, 900}};

}  // namespace tool_windows_test
