// The chart window's settings command N701 with its dialog TForm701, offscreen, in a program
// folder made for each test from the installation data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/settings/access_code.h"
#include "horoscope/settings/dialogs/form701.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/paths.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
namespace st = TEV64nptKZ701settei;
using namespace TEV64nptKZ001chartnpt;

// Each test opens the chart window with its own folder prefix; the Dialogs script records every
// message request and answers the ones queued with ThenAnswer.
class SettingsCommand : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("settings_command_");
        // A fatal failure in OpenWindow ends SetUp here, and gtest then skips the test body, which
        // needs the window.
        if (HasFatalFailure()) return;
    }

    vcltest::TDialogScript Dialogs;
};

TEST_F(SettingsCommand, OpensFilledAppliesWhileOpenAndCleansUp)
{
    ASSERT_TRUE(Form->Item("N701")->Enabled());
    // dg is cleared first, so the 1 read inside the handler can only come from the apply click
    // with RadioGroup1 at index 1.
    dg = 0;
    int dgWhileOpen = -1;
    bool applyHooked = false;
    std::string shownCaption;
    // The dialog's state is read inside the modal handler because after the command returns
    // Form701 and both hooks are expected to be null again.
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = dynamic_cast<st::TForm701*>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(st::Form701, f);
        EXPECT_TRUE(f->Button14->Enabled());
        shownCaption = f->Caption();
        applyHooked = st::Form701ChartApply != nullptr;
        f->RadioGroup1->ItemIndex = 1;
        vcltest::Click(f->Button14);  // 適用: live at once, the dialog stays
        dgWhileOpen = dg;
        EXPECT_TRUE(f->Visible());
        // Button33 ends the dialog; the null checks below show that closing it this way removes
        // the dialog pointer and both hooks.
        vcltest::Click(f->Button33);
    });
    Form->Item("N701")->Click();
    EXPECT_EQ(shownCaption, LanguageDataStr[365]);
    EXPECT_TRUE(applyHooked);
    EXPECT_EQ(dgWhileOpen, 1);
    EXPECT_EQ(st::Form701, nullptr);
    EXPECT_EQ(st::Form701ChartApply, nullptr);
    EXPECT_EQ(st::Form701ChartHiddenButtons, nullptr);
}

TEST_F(SettingsCommand, ExpertModeShowsTheWindowsHiddenButtons)
{
    {
        // The expert code file is written in SYSTEMDAT before the command, with the code the
        // prompt is later answered with.
        std::ofstream out(BaseSettei.SYSTEMDAT + st::ExpertCodeFileName(), std::ios::binary | std::ios::trunc);
        out << "PAS:= T3stCode\r\n";
    }
    ASSERT_FALSE(Form->Button1->Visible());
    bool shownInDialog = false;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = static_cast<st::TForm701*>(d);
        f->PageControl1->ActivePage = f->TabSheet4;
        vcltest::ProcessEvents();
        const vcl::TShiftState all(vcl::ssShift | vcl::ssCtrl | vcl::ssAlt);
        // Five modified clicks come before the answer is queued, and only the sixth runs with it;
        // the single recorded request below shows that the six clicks together raise exactly one
        // dialog.
        for (int i = 0; i < 5; ++i) vcltest::ClickAt(f->TabSheet4, 500, 420, all);
        Dialogs->ThenAnswer(vcl::mrOk, "T3stCode");
        vcltest::ClickAt(f->TabSheet4, 500, 420, all);
        shownInDialog = f->CheckBox1->Visible() && Form->Button1->Visible() && Form->Button2->Visible();
        vcltest::Click(f->Button33);
    });
    Form->Item("N701")->Click();
    EXPECT_TRUE(shownInDialog);
    EXPECT_TRUE(Form->Button1->Visible());
    EXPECT_EQ(Dialogs->Requests.size(), 1u);
}

}  // namespace
