#include <gtest/gtest.h>

#include <filesystem>

#include "east_asian/nine_star/program/TEV64sangen1.h"
#include "platform/rtl/paths.h"
#include "tests/vcl/harness.h"

namespace {

using namespace TEV64sangen1;

class NineStarWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = vcltest::TempDir("nine_star_window");
        Form = new TForm1(nullptr);
        vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
        vmqxBaseSettei.ddu = 0.375;
        vmqxBaseSettei.SYSTEMDAT = Dir;
        Settei = TSangenSettei{};
        Form->SetBounds(0, 0, 1120, 760);
        vcltest::ShowForm(Form);
        // A sample person: 10 February 1984, 05:30 at +09:00 (七赤, year 甲子).
        Natal.Dnam = "見本 花子";
        NatalStar = NatalStarOf(19840210, 53000, 135, 0, 0);
        ReadDymd = 20240101;
        ReadDhms = 3000;
        Form->TickItems();
        Form->CRTOut();
    }
    void TearDown() override { delete Form; }
    std::string Dir;
    TForm1* Form = nullptr;
};

// Where the numeral of a cell starts on the board of row r: inside the text box, above the glyph.
vcl::TColor CellCorner(TForm1* f, int32_t row, int32_t cell)
{
    const int32_t u = f->U;
    const int32_t c = 2 * u;
    const int x = static_cast<int>(1.8 * u) + c * (cell % 3) + c / 6 + 1;
    const int y = static_cast<int>(1.8 * u + 9.0 * row * u) + c * (cell / 3) + 3;
    return f->Image1->Canvas->GetPixel(x, y);
}

TEST_F(NineStarWindow, KeysStepTheReadingAndPickTheNatalStar)
{
    EXPECT_EQ(NatalStar, 7);
    EXPECT_TRUE(Form->StarItem[6]->Checked());
    vcltest::TypeText(Form, "s");
    EXPECT_DOUBLE_EQ(ReadDymd, 20240102);
    EXPECT_DOUBLE_EQ(ReadDhms, 3000);
    vcltest::TypeText(Form, "z");
    EXPECT_DOUBLE_EQ(ReadDymd, 20231226);
    // The key-up handler as the keypad's 3 reaches it (the offscreen platform sends no keypad keys).
    uint16_t key = vcl::VK_NUMPAD0 + 3;
    Form->FormKeyUp(Form, key, {});
    EXPECT_EQ(NatalStar, 3);
    EXPECT_TRUE(Form->StarItem[2]->Checked());
    EXPECT_FALSE(Form->StarItem[6]->Checked());
    // ＜ at 01:00 goes to 23:00 of the day before.
    ReadDymd = 20240101;
    ReadDhms = 10000;
    Form->N25->Click();
    EXPECT_DOUBLE_EQ(ReadDymd, 20231231);
    EXPECT_DOUBLE_EQ(ReadDhms, 230000);
}

TEST_F(NineStarWindow, SchemeIsStoredAndTheNatalCellIsInverted)
{
    Form->N14->Click();  // 白背景
    EXPECT_TRUE(Form->N14->Checked());
    EXPECT_FALSE(Form->N13->Checked());
    EXPECT_EQ(Form->Image1->Canvas->GetPixel(2, Form->U * 3), 0xFFFFFF);
    TSangenSettei back;
    SangenSetteiRead(Dir + SangenSetteiFileName, back);
    EXPECT_EQ(back.ColorScheme, 1);

    // Natal star equal to the year board's centre: it stands in the middle cell, drawn inverted
    // (black under the numeral on the white scheme) while the other cells stay white.
    Form->StarClick(Sangen.Star[0]);
    EXPECT_EQ(CellCorner(Form, 0, 4), 0x000000);
    EXPECT_EQ(CellCorner(Form, 0, 0), 0xFFFFFF);
    EXPECT_EQ(CellCorner(Form, 0, 8), 0xFFFFFF);
}

TEST_F(NineStarWindow, YearRuleShowsAtOnceButIsNotStored)
{
    ReadDymd = 19840210;
    ReadDhms = 120000;
    Form->CRTOut();
    EXPECT_EQ(Sangen.Star[0], 7);
    Form->N28->Click();
    EXPECT_EQ(Sangen.Star[0], 9);
    EXPECT_FALSE(rtl::FileExists(Dir + SangenSetteiFileName));
    Form->ModeItem[2]->Click();
    EXPECT_TRUE(Form->ModeItem[2]->Checked());
    TSangenSettei back;
    SangenSetteiRead(Dir + SangenSetteiFileName, back);
    EXPECT_EQ(back.YearRule, 1);
    EXPECT_EQ(back.DayStarMode, 2);
}

TEST_F(NineStarWindow, ResizeRedrawsWithANewUnitAndPrintingWritesAPage)
{
    const int32_t before = Form->U;
    Form->SetBounds(0, 0, 600, 420);
    vcltest::ProcessEvents();
    EXPECT_LT(Form->U, before);
    EXPECT_EQ(Form->Image1->Picture->Width(), Form->ClientWidth());

    vcl::TPrinter* printer = vcl::Printer();
    if (!printer->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript script;
    script->ThenAnswer(vcl::mrOk);
    printer->OutputFileName = Dir + "chart.pdf";
    Form->Print1->Click();
    printer->OutputFileName.clear();
    std::filesystem::copy_file(Dir + "chart.pdf", std::string(TEST_OUTPUT_DIR) + "/nine_star_chart.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(rtl::FileExists(Dir + "chart.pdf"));
    EXPECT_FALSE(Form->Printing);
    EXPECT_EQ(Form->Margin, 20);  // the page was drawn with the printer margin
    EXPECT_GT(std::filesystem::file_size(Dir + "chart.pdf"), 2000u);
}

TEST_F(NineStarWindow, ChartPicture)
{
    Form->N15->Click();
    ASSERT_TRUE(vcltest::Grab(Form, std::string(TEST_OUTPUT_DIR) + "/nine_star_chart.png"));
    Form->N14->Click();
    ASSERT_TRUE(vcltest::Grab(Form, std::string(TEST_OUTPUT_DIR) + "/nine_star_chart_white.png"));
}

}  // namespace
