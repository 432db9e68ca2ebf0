#pragma once
// The desktops every window is opened on in the work-area tests, and the check of the opened
// window: its frame lies inside the screen's available area, and it keeps the size its program
// asked for wherever that fits. Each program's window test binary instantiates the table for its
// windows (WORK_AREA_TABLE); ctest runs them on the frameless 2560 x 1440 offscreen screen
// (add_work_area_test), on which the desktop of each row is set.
//
// The screens are those of common laptops and monitors. The frame is that of a window manager
// with a 20-pixel title bar, 1-pixel borders and a 5-pixel bottom border; each screen comes bare,
// with a 32-pixel panel across its top and with one across its bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/forms.h"
#include "tests/vcl/harness.h"

namespace vcltest {

inline constexpr vcl::TFrameMargins DesktopFrame{1, 20, 1, 5};
inline constexpr int PanelHeight = 32;

enum class TPanel { None, Top, Bottom };

struct TWorkAreaCase {
    int Width = 0;
    int Height = 0;
    TPanel Panel = TPanel::None;

    [[nodiscard]] vcl::TDesktopGeometry Desktop() const
    {
        return OneScreenDesktop(Width, Height, Panel == TPanel::Top ? PanelHeight : 0,
                                Panel == TPanel::Bottom ? PanelHeight : 0, DesktopFrame);
    }
    [[nodiscard]] std::string Name() const
    {
        const char* panel = Panel == TPanel::Top ? "PanelTop" : Panel == TPanel::Bottom ? "PanelBottom" : "";
        return "Screen" + std::to_string(Width) + "x" + std::to_string(Height) + panel;
    }
};

inline std::vector<TWorkAreaCase> WorkAreaCases()
{
    constexpr int screens[][2] = {{1024, 768},  {1280, 800},  {1366, 768},  {1440, 900},  {1536, 864},
                                  {1600, 900},  {1680, 1050}, {1920, 1080}, {2560, 1440}};
    std::vector<TWorkAreaCase> cases;
    for (const auto& s : screens) {
        for (TPanel p : {TPanel::None, TPanel::Top, TPanel::Bottom}) cases.push_back({s[0], s[1], p});
    }
    return cases;
}

inline std::string WorkAreaCaseName(const testing::TestParamInfo<TWorkAreaCase>& info) { return info.param.Name(); }

/// The largest screen of the table: every window's own size fits it.
inline constexpr int RoomiestWidth = 2560;

/// Base of a program's work-area test: each row runs on its own desktop, in a fresh installation
/// made the program and current folder (Dir), with the library's message boxes answered at once
/// (Dialogs) and exceptions that escape handlers noted (Errors).
class TWorkAreaTest : public testing::TestWithParam<TWorkAreaCase> {
protected:
    void SetUp() override
    {
        if (!FramelessScreen()) GTEST_SKIP() << "runs on the frameless offscreen screen of its own ctest entry";
        desktop_.emplace(GetParam().Desktop());
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        Dir = FreshInstallation(std::string("work_area/") + info->test_suite_name() + "/" + info->name());
        Dialogs.emplace();
        vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) { Errors.push_back(e.what()); };
    }
    void TearDown() override
    {
        while (!forms_.empty()) {
            delete forms_.back();
            forms_.pop_back();
        }
        ProcessEvents();
        vcl::Application->OnException = nullptr;
        vcl::Application->OnModalBegin = nullptr;
        Dialogs.reset();
        desktop_.reset();
        std::filesystem::current_path(SuiteDir());
    }

    /// Shows a form as the program's start shows its main form; the test deletes it at its end.
    template <typename TMainForm>
    TMainForm* Open(TMainForm* form)
    {
        forms_.push_back(form);
        form->Show();
        ProcessEvents();
        return form;
    }

    std::string Dir;
    std::optional<TDialogScript> Dialogs;
    std::vector<std::string> Errors;

    /// Checks a window the row has opened (and the window system has framed): its frame is inside
    /// the available area, and each side of it is as long as the program asked for, or, where
    /// that does not fit, as long as the area holds it.
    static void ExpectFitted(vcl::TForm* form)
    {
        ExpectFrameInsideWorkArea(form);
        EXPECT_EQ(form->FrameMargins(), DesktopFrame) << "the window system has framed the window";
        const vcl::TRect asked = form->RequestedBounds();
        const vcl::TRect area = vcl::DesktopScreens().front().Available;
        const vcl::TFrameMargins f = form->FrameMargins();
        const int roomWidth = area.Width() - f.Left - f.Right, roomHeight = area.Height() - f.Top - f.Bottom;
        EXPECT_EQ(form->Width(), std::min(asked.Width(), roomWidth)) << "asked for " << asked.Width() << " wide";
        EXPECT_EQ(form->Height(), std::min(asked.Height(), roomHeight)) << "asked for " << asked.Height() << " high";
        if (GetParam().Width == RoomiestWidth) {
            EXPECT_LE(asked.Width(), roomWidth) << "no window is made smaller on the largest screen";
            EXPECT_LE(asked.Height(), roomHeight) << "no window is made smaller on the largest screen";
        }
    }

private:
    std::optional<TDesktopScope> desktop_;
    std::vector<vcl::TForm*> forms_;
};

}  // namespace vcltest

/// Runs the tests of `fixture` (derived from vcltest::TWorkAreaTest) for every row of the table;
/// `program` names them (Program/Fixture.Test/Screen1366x768PanelTop).
#define WORK_AREA_TABLE(program, fixture)                                                           \
    INSTANTIATE_TEST_SUITE_P(program, fixture, testing::ValuesIn(vcltest::WorkAreaCases()), \
                             vcltest::WorkAreaCaseName)
