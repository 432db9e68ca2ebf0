// Wiring of the Four Pillars window, offscreen.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture.h"
#include "east_asian/four_pillars/colors.h"
#include "east_asian/four_pillars/texts.h"
#include "east_asian/four_pillars/window/TEV64sicsetu.h"
#include "east_asian/four_pillars/window/TEV64siccolor.h"
#include "east_asian/four_pillars/window/TEV64sichu1.h"
#include "tests/vcl/harness.h"

namespace {

using namespace TEV64sichu1;

class SichuWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SichuSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
        vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) { errors.push_back(e.what()); };
        form = new TForm1(vcl::Application);
        EXPECT_TRUE(errors.empty());
        sichu_test::UseJapan();
        SichuSettei.SYSTEMDAT = vcltest::TempDir("sichu_window");
        SichuPerson.Dymd = 19840210;
        SichuPerson.Dhms = 120000;
        SichuPerson.Dnam = "見本　花子";
        SichuPerson.Dsex = 1;
        FlowYear = 2026;
        form->SetBounds(0, 0, 1008, 700);
        vcltest::ShowForm(form);
        form->CRTOut();
    }
    void TearDown() override
    {
        delete form;
        vcl::Application->OnException = nullptr;
    }
    TForm1* form = nullptr;
    std::vector<std::string> errors;
};

// "流年+" eleven times moves the flow rows eleven years; the flow months keep starting at 寅.
TEST_F(SichuWindow, FlowYearCommandsMoveTheRows)
{
    for (int i = 0; i < 11; ++i) form->N3->Click();
    EXPECT_EQ(FlowYear, 2037);
    EXPECT_EQ(Chart.FirstFlowYear, 2032);
    EXPECT_EQ(Chart.FlowMonthBase % 12, 2);
    form->N2->Click();
    EXPECT_EQ(Chart.FirstFlowYear, 2031);
}

// A resize recomputes the unit from the client size and redraws; the picture is kept for review.
TEST_F(SichuWindow, ResizeRescalesTheChart)
{
    const int before = U;
    form->SetBounds(0, 0, 700, 480);
    vcltest::ProcessEvents();
    EXPECT_LT(U, before);
    EXPECT_EQ(U, std::min(form->ClientWidth / 42, form->ClientHeight / 27));
    form->SetBounds(0, 0, 1008, 700);
    vcltest::ProcessEvents();
    EXPECT_EQ(U, before);
    EXPECT_TRUE(vcltest::Grab(form, SUITE_TEST_OUTPUT "/sichu_chart.png"));
}

// Ticking set 3 and then editing set 1 ticks set 1, and closing the editor keeps it.
TEST_F(SichuWindow, EditorTicksTheSetItEdits)
{
    form->SetItems[3]->Click();
    EXPECT_TRUE(form->SetItems[3]->Checked);
    vcltest::OnNextModal([](vcl::TForm* editor) {
        vcltest::Click(static_cast<TEV64siccolor::TForm3*>(editor)->Button8);
    });
    form->EditItems[1]->Click();
    EXPECT_TRUE(form->SetItems[1]->Checked);
    EXPECT_FALSE(form->SetItems[3]->Checked);
    EXPECT_EQ(ColorSetNo, 1);
}

// "印刷" draws the chart on the page (a PDF here) with the page's unit, then the screen again.
TEST_F(SichuWindow, PrintDrawsOnThePageAndClearsTheFlag)
{
    vcl::TPrinter* p = vcl::Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);  // the print dialog
    dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
    const std::string dir = vcltest::TempDir("sichu_print");
    p->PdfFolder = dir;
    p->Title = "四柱推命";
    const int screenUnit = U;
    form->Print1->Click();
    EXPECT_FALSE(Printing);
    EXPECT_EQ(U, screenUnit);
    EXPECT_TRUE(std::filesystem::exists(p->LastOutputFile()));
    EXPECT_GT(std::filesystem::file_size(p->LastOutputFile()), 1000u);
    p->PdfFolder.clear();
}

// "説明" lists the chart; a resize of the list refills it with a font scaled to the width.
TEST_F(SichuWindow, ExplanationListFollowsTheChartAndTheWidth)
{
    ASSERT_FALSE(SichuTexts.Stem[0].empty());
    int count = 0, heightBefore = 0, heightAfter = 0;
    std::string first;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        auto* w = static_cast<TEV64sicsetu::TForm30*>(f);
        count = w->ListBox1->Items->Count;
        first = w->ListBox1->Items->Strings[0];
        heightBefore = w->ListBox1->Font->Height;
        EXPECT_TRUE(vcltest::Grab(w, SUITE_TEST_OUTPUT "/sichu_explanation.png"));
        w->SetBounds(60, 60, 450, 400);
        vcltest::ProcessEvents();
        heightAfter = w->ListBox1->Font->Height;
        EXPECT_EQ(w->ListBox1->Items->Count, count);
        EXPECT_EQ(heightAfter, w->ListBox1->Width / 45);
        vcltest::Click(w->Button1);
    });
    form->N4->Click();
    EXPECT_EQ(count, static_cast<int>(ExplanationLines(Chart, SichuTexts).size()));
    EXPECT_EQ(first, "年　甲　" + SichuTexts.Stem[0]);  // 1984-02-10 is in a 甲子 year
    EXPECT_LT(heightAfter, heightBefore);
}

}  // namespace
