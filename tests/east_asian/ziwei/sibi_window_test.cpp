// The program window's wiring, offscreen: start-up, flow-year buttons, colour file, missing tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "east_asian/ziwei/TEV64sibi1.h"
#include "east_asian/ziwei/sibi_texts.h"
#include "vcl/harness.h"

namespace {

using namespace TEV64sibi1;

// Runs the test in the program folder, where the base settings and the tables are.
struct TInSuite {
    std::filesystem::path Previous = std::filesystem::current_path();
    TInSuite() { std::filesystem::current_path(vcltest::SuiteDir()); }
    ~TInSuite() { std::filesystem::current_path(Previous); }
};

TEST(SibiWindow, StartsDrawsAndStepsTheFlowYear)
{
    TInSuite inSuite;
    auto* form = new TForm1(vcl::Application);
    ASSERT_TRUE(form->Started);
    // A sample person: 1984-02-02 12:00 JST in Tokyo, a woman.
    Subject = TEV64vmqxcommA1::NatalDataRecord{19840202, 120000, 139.75, 35.68, "山田 花子", "東京都", "", 1};
    FY = 2024;
    form->SibiOut();
    vcltest::ShowForm(form);
    form->SetBounds(0, 0, 1100, 800);
    vcltest::ProcessEvents();
    EXPECT_EQ(Sibi.Yl, 1984);
    EXPECT_EQ(Sibi.M, 1);
    EXPECT_EQ(Sibi.D, 1);
    const TSibiResult before = Sibi;
    vcltest::Click(form->Button5);
    vcltest::Click(form->Button5);
    EXPECT_EQ(FY, 2026);
    EXPECT_EQ(Sibi.StarBranch, before.StarBranch);
    EXPECT_NE(Sibi.RingText, before.RingText);
    vcltest::Click(form->Button4);
    vcltest::Click(form->Button4);
    EXPECT_EQ(FY, 2024);
    vcltest::ProcessEvents();
    EXPECT_TRUE(vcltest::Grab(form, std::string(TEST_OUTPUT_DIR) + "/sibi_chart.png"));
    // The background fills the picture and the first box's double frame stands at x = 5 and 6.
    EXPECT_EQ(form->Image1->Canvas->GetPixel(2, 40), Colours.Background);
    EXPECT_EQ(form->Image1->Canvas->GetPixel(6, 40), Colours.Text);
    form->Release();
    vcltest::ProcessEvents();
}

TEST(SibiWindow, ColourFileIsWrittenByTheMemoryButton)
{
    TInSuite inSuite;
    auto* form = new TForm1(vcl::Application);
    const std::string dir = vcltest::TempDir("sibi_colours");
    const std::string sys = vmqxBaseSettei.SYSTEMDAT;
    vmqxBaseSettei.SYSTEMDAT = dir + "/";
    Colours = TSibiColours{0x0000FF, 0xEEEEEE};
    vcltest::Click(form->Button2);
    vmqxBaseSettei.SYSTEMDAT = sys;
    const TSibiColours back = ColourFileRead(dir + "/sibiiro.ivm");
    EXPECT_EQ(back.Text, 0x0000FF);
    EXPECT_EQ(back.Background, 0xEEEEEE);
    Colours = TSibiColours{};
    form->Release();
    vcltest::ProcessEvents();
}

TEST(SibiWindow, MissingTableStopsStartUpWithTheIoMessage)
{
    const std::string dir = vcltest::TempDir("sibi_missing");
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::ofstream(dir + "/VmqxTEV64.dat") << "SYS=sysTEV64/\r\nZNE=+09:00\r\nZNN=JST\r\n";
    std::string shown;
    auto saved = vcl::Application->OnException;
    vcl::Application->OnException = [&](vcl::TObject*, const std::exception& e) { shown = e.what(); };
    auto* form = new TForm1(vcl::Application);
    vcl::Application->OnException = saved;
    std::filesystem::current_path(previous);
    EXPECT_FALSE(form->Started);
    EXPECT_NE(shown.find("sichuJD.dat"), std::string::npos) << shown;
    vcltest::Click(form->Button5);  // nothing to compute, and nothing breaks
    form->Release();
    vcltest::ProcessEvents();
}

TEST(SibiWindow, PrintingRecomputesIntoAPdf)
{
    if (!vcl::Printer()->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    TInSuite inSuite;
    auto* form = new TForm1(vcl::Application);
    ASSERT_TRUE(form->Started);
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);  // the print dialog
    dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
    const std::string dir = vcltest::TempDir("sibi_print");
    vmqxBaseSettei.OUTPUTDAT = dir + "/";
    // The subject changes without a redraw: the printout must show the new one.
    Subject = TEV64vmqxcommA1::NatalDataRecord{20000205, 120000, 135.0, 35.0, "試験", "明石", "", 0};
    const int32_t screenUnit = U;
    vcltest::Click(form->Button3);
    EXPECT_EQ(Sibi.Yl, 2000);
    EXPECT_EQ(Sibi.M, 1);
    EXPECT_EQ(Sibi.D, 1);
    const std::string pdf = vcl::Printer()->LastOutputFile();
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_FALSE(Printing);
    EXPECT_EQ(U, screenUnit);  // the screen is drawn with its own unit again
    EXPECT_EQ(dialogs->Unexpected, 0);
    vcl::Printer()->PdfFolder.clear();
    form->Release();
    vcltest::ProcessEvents();
}

}  // namespace
