// Wiring of the Four Pillars window, offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "east_asian/four_pillars/colors.h"
#include "east_asian/four_pillars/handover.h"
#include "east_asian/four_pillars/texts.h"
#include "east_asian/four_pillars/window/TEV64sicsetu.h"
#include "east_asian/four_pillars/window/TEV64siccolor.h"
#include "east_asian/four_pillars/window/TEV64sichu1.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/textfile.h"
#include "tests/damaged_text.h"
#include "tests/east_asian/damaged_settings.h"
#include "tests/vcl/harness.h"
#include "tests/vcl/pdf_view.h"
#include "tests/present_clock.h"

namespace {

using namespace TEV64sichu1;

class SichuWindow : public ::testing::Test {
protected:
    // a screen that holds the window's design size, 1008 x 700, with its frame (the offscreen
    // one is 800 x 600)
    const vcltest::TDesktopScope desktop{vcltest::OneScreenDesktop(1600, 1000, 0, 0)};
    void SetUp() override
    {
        SichuSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
        vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) { errors.push_back(e.what()); };
        // the program loads its symbol font before it draws anything
        ASSERT_TRUE(vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte"));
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

// Base settings emptied, cut, overwritten or saved as UTF-16 had the program blame its text table
// (at a path of nothing): the message names the base settings file, says that this program has
// no settings dialog and what to do, and the chart's texts come from the installation's table. A
// zone the file cannot mean is named and the installation's zone is used.
TEST(SichuBaseSettings, DamagedBaseSettingsAreNamedAndTheInstallationsUsed)
{
    const auto settingsBefore = SichuSettei;  // the other tests start from it
    ASSERT_TRUE(vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte"));
    const std::vector<testsupport::TTextDamage> damages = eastasiantest::BaseSettingsDamages();
    ASSERT_FALSE(damages.empty());
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const eastasiantest::TInstallationWithSettings install("sichu_damaged_settings", d);
        SichuSettei = {};
        SichuTexts = {};
        vcltest::TDialogScript dialogs;
        auto* form = new TForm1(vcl::Application);
        const std::vector<std::string> m = eastasiantest::Messages(dialogs);
        eastasiantest::ExpectBaseSettingsNamed(m, install.Dir, d);
        if (!eastasiantest::OnlyTheZone(d)) {
            EXPECT_EQ(SichuSettei.SYSTEMDAT, install.Dir + "sysTEV64/");
        }
        EXPECT_EQ(SichuSettei.ddu, 0.375);
        delete form;
    }
    SichuSettei = settingsBefore;
}

// The colour set and the set names the colour editor stored, damaged, gave the default colours
// or names without a word: the start-up names the file, what is wrong and what to do, keeps its
// bytes aside (登録 writes it again) and goes on with the default set and names. The files their
// writers wrote are taken silently.
TEST(SichuColourFiles, DamagedColourFilesAreNamedKeptAsideAndTheDefaultsUsed)
{
    const auto settingsBefore = SichuSettei;
    const std::string set = "       128   8388736     32768  16711680  15794175   8388608";
    const std::string names = rtl::ToAnsi("赤系\r\n青系\r\n設定３\r\n設定４\r\n設定５\r\n");
    struct TCase {
        std::string Name;
        const char* File;
        std::string Bytes;
    };
    std::vector<TCase> cases{{"intact", nullptr, ""}};
    std::vector<testsupport::TTextDamage> setDamages = testsupport::HandOverDamages(set, "99999999999" + set.substr(10));
    for (const auto& d : setDamages) cases.push_back({d.Name, "Sichuc0.ivm", d.Bytes});
    for (const auto& d : testsupport::TextDamages(names)) cases.push_back({d.Name, "Sichucc.ivm", d.Bytes});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name + " " + (c.File ? c.File : ""));
        const eastasiantest::TInstallationWithSettings install("sichu_damaged_colours",
                                                               eastasiantest::InstalledBaseSettings());
        std::filesystem::remove(install.Dir + "NatDTemp.tmp");
        const std::string sys = install.Dir + "sysTEV64/";
        std::ofstream(sys + "Sichuc0.ivm", std::ios::binary | std::ios::trunc) << set;
        std::ofstream(sys + "Sichucc.ivm", std::ios::binary | std::ios::trunc) << names;
        const std::string file = c.File ? sys + c.File : std::string();
        if (c.File) {
            std::filesystem::remove(file + ".unreadable");
            std::ofstream(file, std::ios::binary | std::ios::trunc) << c.Bytes;
        }
        SichuSettei = {};
        vcltest::TDialogScript dialogs;
        auto* form = new TForm1(vcl::Application);
        const std::vector<std::string> m = eastasiantest::Messages(dialogs);
        if (!c.File) {
            EXPECT_TRUE(m.empty()) << ::testing::PrintToString(m);
            EXPECT_EQ(ColorSet.Back, 15794175);
            EXPECT_EQ(ColorSetNames[1], "青系");
            EXPECT_EQ(form->SetItems[0]->Caption, "赤系");
        } else {
            ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
            EXPECT_NE(m[0].find(file + "\r"), std::string::npos) << m[0];
            EXPECT_NE(m[0].find(file + ".unreadable として残しました"), std::string::npos) << m[0];
            std::ifstream aside(file + ".unreadable", std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), c.Bytes);
            if (std::string_view(c.File) == "Sichuc0.ivm") {
                EXPECT_EQ(ColorSet.Back, TColorSet{}.Back);
                EXPECT_EQ(ColorSet.Daikichi, TColorSet{}.Daikichi);
                EXPECT_EQ(ColorSetNames[0], "赤系");
            } else {
                EXPECT_EQ(ColorSetNames, DefaultSetNames);
                EXPECT_EQ(form->SetItems[0]->Caption, "設定１");
                EXPECT_EQ(ColorSet.Back, 15794175);
            }
        }
        delete form;
    }
    ColorSet = {};
    ColorSetApply();
    ColorSetNames = DefaultSetNames;
    SichuSettei = settingsBefore;
}

// A folder under the colour file's name had been taken for no file: the default colours without a word.
TEST(SichuColourFiles, FolderInPlaceOfTheColourFileIsNamedAndTheDefaultsUsed)
{
    const auto settingsBefore = SichuSettei;
    const eastasiantest::TInstallationWithSettings install("sichu_colour_folder", eastasiantest::InstalledBaseSettings());
    std::filesystem::remove(install.Dir + "NatDTemp.tmp");
    const std::string file = install.Dir + "sysTEV64/Sichuc0.ivm";
    std::filesystem::remove_all(file);
    std::filesystem::create_directory(file);
    SichuSettei = {};
    vcltest::TDialogScript dialogs;
    auto* form = new TForm1(vcl::Application);
    const std::vector<std::string> m = eastasiantest::Messages(dialogs);
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    eastasiantest::ExpectFolderNamed(m[0], file);
    EXPECT_NE(m[0].find("その名前のフォルダを別の場所に移すか名前を変えて"), std::string::npos) << m[0];
    EXPECT_EQ(ColorSet.Back, TColorSet{}.Back);
    delete form;
    ColorSet = {};
    ColorSetApply();
    ColorSetNames = DefaultSetNames;
    SichuSettei = settingsBefore;
}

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

// "印刷" draws the chart on the page (a PDF here, named after the program in the output folder of
// the base settings) with the page's unit, then the screen again.
TEST_F(SichuWindow, PrintDrawsOnThePageAndClearsTheFlag)
{
    vcl::TPrinter* p = vcl::Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);  // the print dialog
    dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
    const std::string dir = vcltest::TempDir("sichu_print");
    SichuSettei.OUTPUTDAT = dir;
    p->PdfFolder.clear();
    p->Title.clear();
    const int screenUnit = U;
    form->Print1->Click();
    EXPECT_FALSE(Printing);
    EXPECT_EQ(U, screenUnit);
    EXPECT_EQ(p->LastOutputFile(), dir + "四柱推命.pdf");
    EXPECT_TRUE(std::filesystem::exists(p->LastOutputFile()));
    EXPECT_GT(std::filesystem::file_size(p->LastOutputFile()), 1000u);
    p->PdfFolder.clear();
}

// Rows of an image that are rules: at least nine tenths of the pixels from left to right dark.
// For each, the clear rows under it before the first ink of the line beneath (0 when the ink
// touches the rule), looked for from left to right within depth rows.
std::vector<int> ClearRowsUnderRules(const QImage& image, int left, int right, int depth)
{
    auto darkIn = [&image, left, right](int y) {
        int n = 0;
        for (int x = left; x < right; ++x) n += qGray(image.pixel(x, y)) < 160;
        return n;
    };
    std::vector<int> clear;
    for (int y = 0; y < image.height(); ++y) {
        if (darkIn(y) < (right - left) * 9 / 10) continue;
        while (y + 1 < image.height() && darkIn(y + 1) >= (right - left) * 9 / 10) ++y;  // its last row
        int rows = 0;
        while (rows < depth && y + rows + 1 < image.height() && darkIn(y + rows + 1) == 0) ++rows;
        clear.push_back(rows);
    }
    return clear;
}

// The rules above the five blocks of the table (the four pillars and 命宮) stand in the leading
// between two lines, clear of the first line of each block, on the screen and on the printout
// alike: there, a twentieth of the unit (a third of a millimetre) at least. The page is read back
// from the PDF at the resolution the page was drawn at.
TEST_F(SichuWindow, PrintedRulesStandClearOfTheFirstLines)
{
    vcl::TPrinter* p = vcl::Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    form->CRTOut();
    const QImage screen = form->Image1->Picture->Bitmap->ToImage();
    const std::vector<int> onScreen = ClearRowsUnderRules(screen, 0, 14 * U, U);
    ASSERT_EQ(onScreen.size(), 6u);  // the five blocks and the end of the table
    for (int i = 0; i < 5; ++i) EXPECT_GE(onScreen[static_cast<size_t>(i)], 1) << "screen, block " << i;

    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);  // the print dialog
    dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
    SichuSettei.OUTPUTDAT = vcltest::TempDir("sichu_print_rules");
    p->PdfFolder.clear();
    form->Print1->Click();
    const std::string pdf = p->LastOutputFile();
    p->PdfFolder.clear();
    ASSERT_FALSE(pdf.empty());
    (void)vcltest::RunCommand("pdftoppm -r 300 -png -singlefile '" + pdf + "' '" + pdf + "' 2>/dev/null");
    const QImage page(QString::fromStdString(pdf + ".png"));
    ASSERT_FALSE(page.isNull()) << "pdftoppm";
    // the page's unit and margin, as the print draws them (300 dots per inch)
    const int unit = std::min(p->PageWidth() / 48, static_cast<int>(p->PageWidth() / 1.4) / 28);
    const int margin = static_cast<int>(unit * 2.5);
    const std::vector<int> onPaper = ClearRowsUnderRules(page, margin, margin + 14 * unit, unit);
    ASSERT_EQ(onPaper.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_GE(onPaper[static_cast<size_t>(i)], unit / 20) << "paper, block " << i;
}

// "説明" lists the chart, its long texts broken to the list's width; a resize refills the list
// with a font scaled to the width, and every item still fits, none starting with "、" or "。".
TEST_F(SichuWindow, ExplanationListFollowsTheChartAndTheWidth)
{
    ASSERT_FALSE(SichuTexts.Stem[0].empty());
    const size_t lines = ExplanationLines(Chart, SichuTexts).size();
    int countBefore = 0, countAfter = 0, heightBefore = 0, heightAfter = 0;
    std::string first;
    auto check = [](TEV64sicsetu::TForm30* w) {
        vcl::TCanvas* c = w->ListBox1->Canvas;
        c->Font->Assign(*w->ListBox1->Font);
        for (int i = 0; i < w->ListBox1->Items->Count; ++i) {
            const std::string item = w->ListBox1->Items->Strings[i];
            SCOPED_TRACE(item);
            EXPECT_LE(c->TextWidth(item), w->ListBox1->Width - 24);
            EXPECT_NE(item.rfind("、", 0), 0u);
            EXPECT_NE(item.rfind("。", 0), 0u);
            EXPECT_EQ(item.find("　、"), std::string::npos);  // nor after a continuation's indent
            EXPECT_EQ(item.find("　。"), std::string::npos);
        }
    };
    vcltest::OnNextModal([&](vcl::TForm* f) {
        auto* w = static_cast<TEV64sicsetu::TForm30*>(f);
        EXPECT_EQ(w->FormStyle, vcl::fsStayOnTop);  // the explanation stays above the chart
        countBefore = w->ListBox1->Items->Count;
        first = w->ListBox1->Items->Strings[0];
        heightBefore = w->ListBox1->Font->Height;
        check(w);
        w->SetBounds(60, 60, 450, 400);
        vcltest::ProcessEvents();
        heightAfter = w->ListBox1->Font->Height;
        countAfter = w->ListBox1->Items->Count;
        EXPECT_EQ(heightAfter, w->ListBox1->Width / 45);
        check(w);
        vcltest::Click(w->Button1);
    });
    form->N4->Click();
    EXPECT_GT(countBefore, static_cast<int>(lines));  // the stage texts are longer than a line
    EXPECT_GE(countAfter, countBefore);
    EXPECT_EQ(first, "年　甲　" + SichuTexts.Stem[0].substr(0, first.size() - std::string("年　甲　").size()));
    EXPECT_LT(heightAfter, heightBefore);
}

// Pixels of the chart picture that are not the background, in a rectangle of units.
int Inked(TForm1* form, double x0, double y0, double x1, double y1)
{
    vcl::TCanvas* c = form->Image1->Picture->Bitmap->Canvas;
    int n = 0;
    for (int y = static_cast<int>(y0 * U); y < static_cast<int>(y1 * U); ++y)
        for (int x = static_cast<int>(x0 * U); x < static_cast<int>(x1 * U); ++x)
            n += c->GetPixel(x, y) != static_cast<vcl::TColor>(ColorSet.Back);
    return n;
}

// A birth outside the ephemeris file with no chart before it (as at start): the message and the
// dates the file covers stand in the first row of the table, between its rules, and leave every
// rule of the table whole.
TEST_F(SichuWindow, OutOfRangeLinesKeepBetweenTheRules)
{
    Chart = TSichuChart{};
    SichuPerson.Dymd = 30000101;
    for (const auto& size : {std::pair{1008, 700}, std::pair{640, 440}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(size.first);
        form->SetBounds(0, 0, size.first, size.second);
        vcltest::ProcessEvents();
        form->CRTOut();
        ASSERT_FALSE(Chart.InEphemeris);
        vcl::TCanvas* c = form->Image1->Picture->Bitmap->Canvas;
        const int width = form->ClientWidth;
        auto broken = [&](int y) {
            int n = 0;
            for (int x = 0; x < width - 1; ++x) n += c->GetPixel(x, y) != static_cast<vcl::TColor>(ColorSet.Line);
            return n;
        };
        for (int i = 0; i < 6; ++i) {  // a rule in the leading above the lines at 1.2, 3.6, ... units
            const double line = (2 * i + 1) * 1.2 * U;
            int least = width;
            for (int y = static_cast<int>(line - 0.2 * U); y < static_cast<int>(line); ++y) least = std::min(least, broken(y));
            EXPECT_EQ(least, 0) << "rule " << i << " above y " << line;
        }
        EXPECT_GT(Inked(form, 2, 1.3, 12, 2.3), 20);  // "天文暦の範囲外です"
        EXPECT_GT(Inked(form, 2, 2.5, 12, 3.5), 20);  // the dates the file covers
    }
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(form, SCREENSHOT_DIR "/sichu_out_of_range.png"));
}

// "月支反転" stands under the life palace (row 10, at 0.5 units) for a southern birthplace while
// "quorvy Mode" is off; the item is ticked while the mode is on.
TEST_F(SichuWindow, MonthBranchNoteFollowsLatitudeAndQuorvyMode)
{
    auto noteInk = [this] { return Inked(form, 0.5, 12, 4.5, 13); };  // r(10) = 12 units
    EXPECT_EQ(noteInk(), 0);
    SichuPerson.Dlat = -35;
    form->CRTOut();
    EXPECT_GT(noteInk(), 20);
    EXPECT_FALSE(form->quorvyMode1->Checked);
    form->quorvyMode1->Click();
    EXPECT_EQ(QuorvyMode, 1);
    EXPECT_TRUE(form->quorvyMode1->Checked);
    EXPECT_EQ(noteInk(), 0);
    form->quorvyMode1->Click();
    EXPECT_EQ(QuorvyMode, 0);
    EXPECT_FALSE(form->quorvyMode1->Checked);
    EXPECT_GT(noteInk(), 20);
}

// "大運切除" is ticked while the start age counts three days of solar motion a year; unticked it
// rounds thirds. A woman born on 1984-02-06 00:00 JST (甲子 year: backwards), about 1° after
// 立春 (1984-02-04 23:19), starts at 1 or at 0.
TEST_F(SichuWindow, StartAgeSwitchTicksAndRecomputes)
{
    SichuPerson.Dymd = 19840206;
    SichuPerson.Dhms = 0;
    form->CRTOut();
    EXPECT_TRUE(form->N19->Checked);
    EXPECT_EQ(Chart.Direction, -1);
    EXPECT_EQ(Chart.StartAge, 1);
    form->N19->Click();
    EXPECT_EQ(StartAgeSwitch, 1);
    EXPECT_FALSE(form->N19->Checked);
    EXPECT_EQ(Chart.StartAge, 0);
    form->N19->Click();
    EXPECT_TRUE(form->N19->Checked);
    EXPECT_EQ(Chart.StartAge, 1);
}

// The colour buttons of the editor change their colour on OK only; "登録" writes the set and the
// names and says so, or says that writing failed.
TEST_F(SichuWindow, ColourEditorButtonsAndRegistration)
{
    const std::string dir = SichuSettei.SYSTEMDAT;
    vcltest::TDialogScript dialogs;
    dialogs->Then([](const vcl::TDialogRequest&) {
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        a.Color = static_cast<vcl::TColor>(0x123456);
        return a;
    });
    dialogs->ThenAnswer(vcl::mrCancel);
    for (int k = 0; k < 4; ++k) dialogs->ThenAnswer(vcl::mrOk);  // the four messages of two 登録
    vcltest::OnNextModal([&](vcl::TForm* f) {
        auto* e = static_cast<TEV64siccolor::TForm3*>(f);
        vcltest::Click(e->Button3);  // 大吉色変更, OK
        EXPECT_EQ(ColorSet.Daikichi, 0x123456);
        EXPECT_EQ(static_cast<int32_t>(e->Fields[2]->Color), 0x123456);
        vcltest::Click(e->Button6);  // 大凶色変更, cancelled
        EXPECT_EQ(ColorSet.Daikyou, 32768);
        e->Edit1->Text = "夜用";
        vcltest::Click(e->Button7);
        SichuSettei.SYSTEMDAT = dir + "no_such_folder/";
        vcltest::Click(e->Button7);
        SichuSettei.SYSTEMDAT = dir;
        vcltest::Click(e->Button8);
    });
    form->EditItems[2]->Click();
    ASSERT_EQ(dialogs->Requests.size(), 6u);
    EXPECT_EQ(dialogs->Requests[2].Text, "色設定ファイル" + dir + "Sichuc2.ivm" + "を書き込みました｡");
    EXPECT_EQ(dialogs->Requests[3].Text, "色設定名ファイルを書き込みました｡");
    // a failed write: the program's words, then the file, its cause and what to do
    EXPECT_EQ(dialogs->Requests[4].Text.rfind("ごめんなさい　色設定ファイルの書き込みに失敗しました｡\r" + dir +
                                                  "no_such_folder/Sichuc2.ivm\n",
                                              0),
              0u)
        << dialogs->Requests[4].Text;
    EXPECT_NE(dialogs->Requests[4].Text.find("フォルダがありません"), std::string::npos);
    EXPECT_EQ(dialogs->Requests[5].Text.rfind("ごめんなさい　色設定名ファイルの書き込みに失敗しました｡\r" + dir +
                                                  "no_such_folder/Sichucc.ivm\n",
                                              0),
              0u)
        << dialogs->Requests[5].Text;
    EXPECT_EQ(ColorSetNames[2], "夜用");
    EXPECT_EQ(ColorSetLoad(dir, 2), EastAsian::TOwnFileFault::None);
    EXPECT_EQ(ColorSet.Daikichi, 0x123456);
    EXPECT_EQ(form->EditItems[2]->Caption, "設定３");  // captions change at the next start
}

// The colour-set menu items run their own handlers: N9 … N13 choose sets 0 … 4.
TEST_F(SichuWindow, ColourSetItemsChooseTheirSet)
{
    ColorSet = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(ColorSetSave(SichuSettei.SYSTEMDAT, 4), "");
    form->N13Click(form);
    EXPECT_EQ(ColorSetNo, 4);
    EXPECT_TRUE(form->SetItems[4]->Checked);
    EXPECT_EQ(ColorSet.Line, 6);
    form->N9Click(form);
    EXPECT_EQ(ColorSetNo, 0);
    EXPECT_EQ(ColorSet.Line, 0);  // set 0 has no file here: the default set
}

// Pictures of every window at its default size and at a small one, for a look by eye.
TEST_F(SichuWindow, ScreenshotsAtDefaultAndSmallSizes)
{
    std::filesystem::create_directories(SCREENSHOT_DIR);
    SichuTexts = SichuTextRead(SUITE_SOURCE_DIR "/data/sysTEV64/四柱.dat");
    EXPECT_TRUE(vcltest::Grab(form, SCREENSHOT_DIR "/sichu_main_default.png"));
    form->SetBounds(0, 0, 640, 440);
    vcltest::ProcessEvents();
    EXPECT_TRUE(vcltest::Grab(form, SCREENSHOT_DIR "/sichu_main_small.png"));
    form->SetBounds(0, 0, 1008, 700);
    vcltest::ProcessEvents();

    vcltest::OnNextModal([](vcl::TForm* f) {
        auto* w = static_cast<TEV64sicsetu::TForm30*>(f);
        EXPECT_TRUE(vcltest::Grab(w, SCREENSHOT_DIR "/sichu_explanation_default.png"));
        w->SetBounds(60, 60, 480, 320);
        vcltest::ProcessEvents();
        EXPECT_TRUE(vcltest::Grab(w, SCREENSHOT_DIR "/sichu_explanation_small.png"));
        vcltest::Click(w->Button1);
    });
    form->N4->Click();

    vcltest::OnNextModal([](vcl::TForm* f) {
        auto* e = static_cast<TEV64siccolor::TForm3*>(f);
        EXPECT_TRUE(vcltest::Grab(e, SCREENSHOT_DIR "/sichu_colour_editor_default.png"));
        e->SetBounds(100, 100, 300, 240);
        vcltest::ProcessEvents();
        // A fixed dialog keeps its size, so the sample and the buttons stay whole.
        const int right = e->Image1->Left() + e->Image1->Width();
        EXPECT_LE(right, static_cast<int>(e->ClientWidth));
        EXPECT_LE(e->Button8->Top() + e->Button8->Height(), static_cast<int>(e->ClientHeight));
        EXPECT_TRUE(vcltest::Grab(e, SCREENSHOT_DIR "/sichu_colour_editor_small.png"));
        vcltest::Click(e->Button8);
    });
    form->EditItems[0]->Click();
}

// The most crowded star row of 1980-1987, 1981-04-07 12:30 JST, needs 30 units where 27 are
// left, and a name of twelve characters needs twelve where eight are left: both are drawn
// smaller, so nothing reaches the right edge or the date at 10 units.
TEST_F(SichuWindow, CrowdedStarsAndLongNamesStayInside)
{
    SichuPerson.Dymd = 19810407;
    SichuPerson.Dhms = 123000;
    SichuPerson.Dnam = "寿限無寿限無五劫の擦り切れ";
    for (const auto& size : {std::pair{1008, 700}, std::pair{640, 440}}) {
        form->SetBounds(0, 0, size.first, size.second);
        vcltest::ProcessEvents();
        form->CRTOut();
        SCOPED_TRACE(size.first);
        const double right = form->ClientWidth / static_cast<double>(U);
        for (int row = 1; row <= 10; ++row)  // the text rows of the natal table, between its lines
            EXPECT_EQ(Inked(form, right - 0.3, row * 1.2 + 0.05, right, row * 1.2 + 1), 0) << "row " << row;
        EXPECT_EQ(Inked(form, 9.7, 0, 10, 1), 0);              // the gap before the date
        EXPECT_GT(Inked(form, 2, 0, 9.7, 1), 50);               // the name is there
    }
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(form, SCREENSHOT_DIR "/sichu_main_crowded_small.png"));
}

// The year of the start-ups' clock, 2026-12-15 13:21 UTC (SichuStartUp::Clock).
int CurrentYear() { return 2026; }

// Start-ups with a damaged installation: each says what is wrong and still reads the colour
// sets, sets the flow year and draws the chart.
class SichuStartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        sichu_test::UseJapan();
        saved = vcl::Application->ProgramFolder;
        dir = vcltest::TempDir("sichu_startup");
        vcl::Application->ProgramFolder = dir;
        FlowYear = 0;
        Chart = {};
    }
    void TearDown() override
    {
        delete form;
        vcl::Application->ProgramFolder = saved;
    }
    std::string saved, dir;
    TForm1* form = nullptr;
    testclock::TFixedUtcClock Clock{testclock::Dec15At1321Utc};
};

// Without a hand-over file the person is the present moment: the system's UTC in the zone of the
// base settings (+09:00), whatever zone the computer is set to. 13:21 UTC is 22:21 there, the hour
// 亥 at Tokyo (at 13:21 it would be 未); 15:00 UTC on 31 December is already the new year's flow year.
TEST_F(SichuStartUp, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    SichuSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
    constexpr int32_t BranchHai = 11;
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        delete form;
        form = new TForm1(vcl::Application);
        EXPECT_EQ(SichuPerson.Dymd, 20261215);
        EXPECT_EQ(SichuPerson.Dhms, 222100);
        EXPECT_EQ(Chart.Branch[3], BranchHai);
        EXPECT_EQ(FlowYear, 2026);

        testclock::FixedUtc = 1798729200;  // 2026-12-31 15:00 UTC
        delete form;
        form = new TForm1(vcl::Application);
        EXPECT_EQ(SichuPerson.Dymd, 20270101);
        EXPECT_EQ(FlowYear, 2027);
    }
}

TEST_F(SichuStartUp, BadSexCharacterStartsWithTheDefault)
{
    SichuSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
    rtl::WriteAllLinesAtomic(dir + "NatDTemp.tmp", {"19840210 30000 135 35 \"東京\",\"見本　一郎\",\"\",F"});
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    form = new TForm1(vcl::Application);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Text, HandOverBadSexMessage);
    EXPECT_EQ(SichuPerson.Dnam, "見本　一郎");
    EXPECT_EQ(SichuPerson.Dsex, 0);
    EXPECT_EQ(Chart.Direction, 1);  // a man of a 甲 year counts forwards
    EXPECT_EQ(Chart.Stem[0], 0);
    EXPECT_TRUE(form->SetItems[0]->Checked);
    EXPECT_TRUE(form->N19->Checked);
    EXPECT_FALSE(SichuTexts.Stem[0].empty());
    EXPECT_EQ(FlowYear, CurrentYear());
    EXPECT_GT(Inked(form, 0, 0, 42, 27), 1000);
}

// A damaged hand-over file is named with its path and what to do; the person is the present
// moment at the home place, as without the file, and the chart is drawn.
TEST_F(SichuStartUp, ADamagedHandOverFileIsNamedAndThePersonIsThePresentMoment)
{
    SichuSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
    const std::string intact = rtl::ToAnsi("19840210 030000  135.000  035.000 \"東京\",\"見本　一郎\",\"\",0\r\n");
    const std::string impossible = rtl::ToAnsi("19840210 030000  135.000  035.000 \"東京\",\"見本　一郎\",\"\",0\r\n19841310 030000  135.000  035.000 \"東京\",\"見本　二郎\",\"\",0\r\n");
    for (const auto& d : testsupport::HandOverDamages(intact, impossible)) {
        SCOPED_TRACE(d.Name);
        std::ofstream(dir + "NatDTemp.tmp", std::ios::binary | std::ios::trunc) << d.Bytes;
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        delete form;
        form = new TForm1(vcl::Application);
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        const std::string& text = dialogs->Requests[0].Text;
        EXPECT_NE(text.find(dir + "NatDTemp.tmp "), std::string::npos) << text;
        EXPECT_NE(text.find("人物を選び直してください"), std::string::npos) << text;
        EXPECT_EQ(SichuPerson.Dymd, 20261215);
        EXPECT_EQ(SichuPerson.Dhms, 222100);
        EXPECT_EQ(SichuPerson.Dnam, "");
        EXPECT_GT(Inked(form, 0, 0, 42, 27), 1000);
    }
}

// Without "四柱.dat" the start-up says so and goes on: flow year of today, chart drawn, and the
// explanation list still shows the chart's own lines.
TEST_F(SichuStartUp, MissingTextTableIsReportedAndTheRestRuns)
{
    SichuSettei.SYSTEMDAT = dir;
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    form = new TForm1(vcl::Application);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Text.rfind(TextTableMissingMessage, 0), 0u);
    EXPECT_NE(dialogs->Requests[0].Text.find("四柱.dat"), std::string::npos);
    // In words, with the folder it was looked for in and what to do; not the runtime's code.
    EXPECT_NE(dialogs->Requests[0].Text.find(dir + "四柱.dat"), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_NE(dialogs->Requests[0].Text.find("ファイルがありません"), std::string::npos);
    EXPECT_NE(dialogs->Requests[0].Text.find("入れ直して"), std::string::npos);
    EXPECT_EQ(dialogs->Requests[0].Text.find("I/O error"), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_EQ(FlowYear, CurrentYear());
    EXPECT_EQ(Chart.FirstFlowYear, CurrentYear() - 5);
    EXPECT_TRUE(form->SetItems[0]->Checked);
    EXPECT_GT(Inked(form, 0, 0, 42, 27), 1000);
    int count = 0;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        count = static_cast<TEV64sicsetu::TForm30*>(f)->ListBox1->Items->Count;
        vcltest::Click(static_cast<TEV64sicsetu::TForm30*>(f)->Button1);
    });
    form->N4->Click();
    EXPECT_GE(count, static_cast<int>(ExplanationLines(Chart, SichuTexts).size()));
    EXPECT_GT(count, 20);
}

// A text table cut short (a damaged copy) is named the same way, and what is wrong with it said:
// the lines it lacks.
TEST_F(SichuStartUp, ShortTextTableIsNamedInWords)
{
    SichuSettei.SYSTEMDAT = dir;
    rtl::WriteAllLinesAtomic(dir + "四柱.dat", {"甲子", "乙丑"});
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    form = new TForm1(vcl::Application);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    const std::string& text = dialogs->Requests[0].Text;
    EXPECT_EQ(text.rfind(TextTableMissingMessage, 0), 0u);
    EXPECT_NE(text.find(dir + "四柱.dat"), std::string::npos) << text;
    EXPECT_NE(text.find("行が足りません"), std::string::npos) << text;
    EXPECT_EQ(text.find("I/O error"), std::string::npos) << text;
    EXPECT_EQ(text.find("Read beyond"), std::string::npos) << text;
    EXPECT_TRUE(SichuTexts.Stem[0].empty());  // nothing of a short table is used
    EXPECT_GT(Inked(form, 0, 0, 42, 27), 1000);
}

}  // namespace
