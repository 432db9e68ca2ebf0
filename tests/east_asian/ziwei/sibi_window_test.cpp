// The program window's wiring, offscreen: start-up, flow-year buttons, colour file, missing tables,
// the hand-over file's sex, system commands, and the chart's layout at the default and the
// smallest size (pictures in build*/screenshots for a look by eye).
#include <gtest/gtest.h>
#include "tests/base_settings_text.h"

#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "east_asian/ziwei/TEV64sibi1.h"
#include "east_asian/ziwei/sibi_subject.h"
#include "east_asian/ziwei/sibi_texts.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"
#include "tests/east_asian/damaged_settings.h"
#include "tests/english_words.h"
#include "tests/present_clock.h"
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

TEST(SibiWindow, MissingTableStopsStartUpWithAMessageNamingIt)
{
    const std::string dir = vcltest::TempDir("sibi_missing");
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary)
        << testsupport::BaseSettingsText(vcltest::SuiteDir() + "/VmqxTEV64.dat", {{"SYS", "sysTEV64/"}});
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    auto* form = new TForm1(vcl::Application);
    std::filesystem::current_path(previous);
    EXPECT_FALSE(form->Started);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    const std::string& shown = dialogs->Requests[0].Text;
    EXPECT_NE(shown.find("sichuJD.dat"), std::string::npos) << shown;
    EXPECT_TRUE(testtext::EnglishWords(testtext::WithoutPaths(shown)).empty()) << shown;
    vcltest::Click(form->Button5);  // nothing to compute, and nothing breaks
    form->Release();
    vcltest::ProcessEvents();
}

// Base settings emptied, cut, overwritten or saved as UTF-16 had the program blame its solar-term
// table (at a path of nothing): the message names the base settings file, says that this program
// has no settings dialog and what to do, and the chart is drawn from the installation's settings.
// A zone the file cannot mean is named and the installation's zone is used.
TEST(SibiWindow, DamagedBaseSettingsAreNamedAndTheInstallationsUsed)
{
    const auto settingsBefore = vmqxBaseSettei;  // the other tests start from it
    const std::vector<testsupport::TTextDamage> damages = eastasiantest::BaseSettingsDamages();
    ASSERT_FALSE(damages.empty());
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const eastasiantest::TInstallationWithSettings install("sibi_damaged_settings", d);
        vmqxBaseSettei = {};
        vcltest::TDialogScript dialogs;
        auto* form = new TForm1(vcl::Application);
        const std::vector<std::string> m = eastasiantest::Messages(dialogs);
        eastasiantest::ExpectBaseSettingsNamed(m, install.Dir, d);
        if (!eastasiantest::OnlyTheZone(d)) {
            EXPECT_EQ(vmqxBaseSettei.SYSTEMDAT, install.Dir + "sysTEV64/");
        }
        EXPECT_EQ(ddu, 0.375);
        EXPECT_TRUE(form->Started);
        EXPECT_TRUE(form->TableProblem.empty()) << form->TableProblem;
        form->Release();
        vcltest::ProcessEvents();
    }
    vmqxBaseSettei = settingsBefore;
}

// A colour file of the program's own, damaged, gave the default colours without a word (the
// chart in other colours than the ones 設定記憶 stored): the start-up names the file, what is
// wrong and what to do, keeps its bytes aside (設定記憶 writes it again) and draws in the default
// colours. The file its writer wrote is taken silently.
TEST(SibiWindow, DamagedColourFileIsNamedKeptAsideAndTheDefaultsUsed)
{
    const auto settingsBefore = vmqxBaseSettei;
    const std::string intact = "  16711680\r\n  14745599\r\n";
    std::vector<testsupport::TTextDamage> damages =
        testsupport::HandOverDamages(intact, "99999999999\r\n  14745599\r\n");
    damages.push_back({"a colour past white", "  16711680\r\n  16777216\r\n"});
    damages.insert(damages.begin(), {"intact", intact});
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const eastasiantest::TInstallationWithSettings install("sibi_damaged_colours",
                                                               eastasiantest::InstalledBaseSettings());
        std::filesystem::remove(install.Dir + "NatDTemp.tmp");
        const std::string file = install.Dir + "sysTEV64/" + ColourFileName;
        std::filesystem::remove(file + ".unreadable");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.Bytes;
        vmqxBaseSettei = {};
        vcltest::TDialogScript dialogs;
        auto* form = new TForm1(vcl::Application);
        const std::vector<std::string> m = eastasiantest::Messages(dialogs);
        EXPECT_TRUE(form->Started);
        if (std::string_view(d.Name) == "intact") {
            EXPECT_TRUE(m.empty()) << ::testing::PrintToString(m);
            EXPECT_EQ(Colours.Text, 0xFF0000);
            EXPECT_EQ(Colours.Background, 0xE0FFFF);
        } else {
            ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
            EXPECT_NE(m[0].find(file + "\r"), std::string::npos) << m[0];
            EXPECT_NE(m[0].find(file + ".unreadable として残しました"), std::string::npos) << m[0];
            EXPECT_NE(m[0].find(ColourDefaultsText), std::string::npos) << m[0];
            std::ifstream aside(file + ".unreadable", std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), d.Bytes);
            EXPECT_EQ(Colours.Text, TSibiColours{}.Text);
            EXPECT_EQ(Colours.Background, TSibiColours{}.Background);
        }
        form->Release();
        vcltest::ProcessEvents();
    }
    Colours = TSibiColours{};
    vmqxBaseSettei = settingsBefore;
}

// A folder under the colour file's name had been taken for no file: the default colours without a word.
TEST(SibiWindow, FolderInPlaceOfTheColourFileIsNamedAndTheDefaultsUsed)
{
    const auto settingsBefore = vmqxBaseSettei;
    const eastasiantest::TInstallationWithSettings install("sibi_colour_folder", eastasiantest::InstalledBaseSettings());
    std::filesystem::remove(install.Dir + "NatDTemp.tmp");
    const std::string file = install.Dir + "sysTEV64/" + ColourFileName;
    std::filesystem::remove_all(file);
    std::filesystem::create_directory(file);
    vmqxBaseSettei = {};
    vcltest::TDialogScript dialogs;
    auto* form = new TForm1(vcl::Application);
    const std::vector<std::string> m = eastasiantest::Messages(dialogs);
    EXPECT_TRUE(form->Started);
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    eastasiantest::ExpectFolderNamed(m[0], file);
    EXPECT_NE(m[0].find("その名前のフォルダを別の場所に移すか名前を変えて"), std::string::npos) << m[0];
    EXPECT_EQ(Colours.Background, TSibiColours{}.Background);
    form->Release();
    vcltest::ProcessEvents();
    Colours = TSibiColours{};
    vmqxBaseSettei = settingsBefore;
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

// Checks that nothing of the chart crosses into another part of it at the window's present size.
void ExpectLayoutFits(TForm1* form, const std::string& picture)
{
    SCOPED_TRACE(picture);
    const std::string dir = std::string(TEST_OUTPUT_DIR) + "/../screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(vcltest::Grab(form, dir + "/" + picture));
    vcl::TCanvas* c = form->Image1->Canvas;  // holds the chart's font after a drawing
    // Lines one unit apart must not touch: the characters are two pixels less than a unit high.
    EXPECT_LE(c->TextHeight("紫"), U - 2);
    // Star lines stand in two columns 5.5 units apart; the period lines fill the box.
    const double boxText = 11.5 * U - (1 + U / 2.0) - 1;
    for (int32_t b = 1; b <= 12; ++b) {
        for (int32_t k = 0; k < std::min<int32_t>(10, Sibi.StarLineCount[b]); ++k)
            EXPECT_LE(c->TextWidth(PalaceStarLine(Sibi, b, k)), 5.5 * U) << b << " " << k;
        EXPECT_LE(c->TextWidth(PalaceHeading(Sibi, b)), boxText) << b;
        EXPECT_LE(c->TextWidth(MinorPeriodLine(Sibi, b)), boxText) << b;
        EXPECT_LE(c->TextWidth(DecadeLine(Sibi, b)), boxText) << b;
        EXPECT_LE(c->TextWidth(FlowLine(Sibi, FY, b)), boxText) << b;
    }
    // The centre panel's texts keep off the frame of the boxes on its right: a strip of half a
    // character inside that frame is paper from the top row of boxes down to the bottom row.
    const int32_t frameX = static_cast<int32_t>(3 * U * 11.5 + 6) - 1;
    const int32_t top = 9 * U + 2 + 3 + 2, bottom = static_cast<int32_t>(3 * U * 9 + 2) + 9 - 2;
    int32_t inked = 0;
    for (int32_t x = frameX - U / 2; x < frameX; ++x)
        for (int32_t y = top; y < bottom; ++y)
            if (c->GetPixel(x, y) != Colours.Background) ++inked;
    EXPECT_EQ(inked, 0);
    // The version line is drawn whole inside the panel.
    const std::string version = CentreTexts(Sibi, Subject, 0, 0, "").Version;
    EXPECT_LE(c->TextWidth(version), frameX - 1 - (11.5 * U + 6));
    // The button column and the version label stay inside the window.
    EXPECT_LE(form->StaticText157->Top() + form->StaticText157->Height(), form->ClientHeight());
    EXPECT_LE(form->Button6->Left() + form->Button6->Width(), form->ClientWidth());
}

TEST(SibiWindow, LayoutFitsAtTheDefaultAndTheSmallestSize)
{
    TInSuite inSuite;
    auto* form = new TForm1(vcl::Application);
    ASSERT_TRUE(form->Started);
    FY = 2024;
    // A long place and name: cut at the panel's edge, never drawn over the boxes.
    Subject = TEV64vmqxcommA1::NatalDataRecord{19840202, 120000, 139.75, 35.68,
                                               "山田 花子（やまだ はなこ）旧姓 佐々木 花子",
                                               "東京都千代田区丸の内一丁目九番二号グラントウキョウサウスタワー", "", 1};
    form->SibiOut();
    form->ClientWidth = 632;  // the size the chart is designed at
    form->ClientHeight = 433;
    vcltest::ShowForm(form);
    EXPECT_EQ(form->ClientWidth, 632);
    EXPECT_EQ(form->ClientHeight, 433);
    ExpectLayoutFits(form, "sibi_default.png");

    // Smaller than the smallest size: the window keeps its minimum, and the unit stays readable.
    form->SetBounds(0, 0, 300, 200);
    vcltest::ProcessEvents();
    EXPECT_GE(form->ClientWidth, 548);
    EXPECT_GE(form->ClientHeight, 375);
    EXPECT_EQ(U, 10);
    ExpectLayoutFits(form, "sibi_small.png");

    form->SetBounds(0, 0, 1100, 800);
    vcltest::ProcessEvents();
    ExpectLayoutFits(form, "sibi_large.png");
    form->Release();
    vcltest::ProcessEvents();
}

// Without a hand-over file the subject is the present moment and the flow year its year: the
// system's UTC in the zone of the base settings (+09:00), whatever zone the computer is set to.
// 13:21 UTC is 22:21 there; 15:00 UTC on 31 December is already the new year.
TEST(SibiWindow, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    TInSuite inSuite;
    const std::string dir = vcltest::TempDir("sibi_present");
    const std::string folder = vcl::Application->ProgramFolder;
    vcl::Application->ProgramFolder = dir + "/";
    struct TCase { int64_t Utc; double Dymd, Dhms; int32_t Year; };
    constexpr TCase cases[] = {{testclock::Dec15At1321Utc, 20261215, 222100, 2026},
                               {1798729200, 20270101, 0, 2027}};  // 2026-12-31 15:00 UTC
    for (const char* tz : testclock::SystemZones) {
        const testclock::TSystemZone zone(tz);
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string("TZ=") + tz + " " + std::to_string(c.Utc));
            const testclock::TFixedUtcClock clock(c.Utc);
            auto* form = new TForm1(vcl::Application);
            EXPECT_TRUE(form->Started);
            EXPECT_EQ(Subject.Dymd, c.Dymd);
            EXPECT_EQ(Subject.Dhms, c.Dhms);
            EXPECT_EQ(FY, c.Year);
            delete form;
        }
    }
    vcl::Application->ProgramFolder = folder;
}

TEST(SibiWindow, ABadSexInTheHandOverFileIsToldAndStartUpGoesOn)
{
    TInSuite inSuite;
    const std::string dir = vcltest::TempDir("sibi_handover");
    std::ofstream(dir + "/NatDTemp.tmp", std::ios::binary)
        << "19840202 030000 139.75 35.68 \"Tokyo\",\"Yamada\",\"\",F\r\n";
    const std::string folder = vcl::Application->ProgramFolder;
    vcl::Application->ProgramFolder = dir + "/";
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    auto* form = new TForm1(vcl::Application);
    vcl::Application->ProgramFolder = folder;
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Text, SubjectBadSexMessage);
    // The person of the file, with the default sex, and the tables, the colours and the chart.
    EXPECT_EQ(Subject.Dnam, "Yamada");
    EXPECT_EQ(Subject.Dsex, 0);
    EXPECT_TRUE(form->Started);
    EXPECT_EQ(Sibi.Yl, 1984);
    EXPECT_EQ(Sibi.D, 1);
    EXPECT_EQ(form->Image1->Canvas->GetPixel(6, 40), Colours.Text);
    EXPECT_EQ(dialogs->Unexpected, 0);
    form->Release();
    vcltest::ProcessEvents();
}

// A damaged hand-over file is named with its path and what to do; the subject is the present
// moment at the home place, as without the file.
TEST(SibiWindow, ADamagedHandOverFileIsNamedAndTheSubjectIsThePresentMoment)
{
    TInSuite inSuite;
    const std::string dir = vcltest::TempDir("sibi_damaged_handover");
    const std::string folder = vcl::Application->ProgramFolder;
    vcl::Application->ProgramFolder = dir;
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    const std::string intact = rtl::ToAnsi("19840202 030000  139.750  035.680 \"東京\",\"山田\",\"\",1\r\n");
    const std::string impossible = rtl::ToAnsi("19840230 030000  139.750  035.680 \"東京\",\"山田\",\"\",1\r\n");
    for (const auto& d : testsupport::HandOverDamages(intact, impossible)) {
        SCOPED_TRACE(d.Name);
        std::ofstream(dir + "NatDTemp.tmp", std::ios::binary | std::ios::trunc) << d.Bytes;
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        auto* form = new TForm1(vcl::Application);
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        const std::string& text = dialogs->Requests[0].Text;
        EXPECT_NE(text.find(dir + "NatDTemp.tmp "), std::string::npos) << text;
        EXPECT_NE(text.find("人物を選び直してください"), std::string::npos) << text;
        EXPECT_EQ(Subject.Dymd, 20261215);
        EXPECT_EQ(Subject.Dhms, 222100);
        EXPECT_EQ(Subject.Dnam, "");
        EXPECT_DOUBLE_EQ(Subject.Dlon, 139.0 + 41.0 / 60.0);
        EXPECT_TRUE(form->Started);
        form->Release();
        vcltest::ProcessEvents();
    }
    vcl::Application->ProgramFolder = folder;
}

// A missing or damaged table is named, with what is wrong with it and what to do; the runtime's
// "I/O error 100" had stood there. There is no chart then: in its place the window says so, also
// after a person is chosen, within the picture.
TEST(SibiWindow, MissingOrDamagedTablesAreNamedInWords)
{
    // The installed table, its lines all there, with a word in place of a month's length.
    std::ifstream installed(vcltest::SuiteDir() + "/sysTEV64/VMSsmq%b.dat", std::ios::binary);
    std::string withWord(std::istreambuf_iterator<char>(installed), {});
    withWord.replace(withWord.find("30", withWord.size() / 2), 2, "x");
    const struct {
        const char* Name;
        const char* Terms;   // solar-term table contents, nullptr: the installation's
        const char* Months;  // month table contents, nullptr: the installation's, "": none
        const char* File;
        const char* Problem;
    } cases[] = {
        // a lost line and a cut alike leave lines out
        {"month table cut short", nullptr, "30 29 30", "VMSsmq%b.dat", "行が足りません"},
        {"month table with a word", nullptr, withWord.c_str(), "VMSsmq%b.dat", "数値でない値"},
        {"no month table", nullptr, "", "VMSsmq%b.dat", "ファイルがありません"},
        {"solar-term table cut short", "2305448.1 2305478.5", nullptr, "sichuJD.dat", "行が足りません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string dir = vcltest::TempDir("sibi_tables");
        std::ofstream(dir + "VmqxTEV64.dat", std::ios::binary)
            << testsupport::BaseSettingsText(vcltest::SuiteDir() + "/VmqxTEV64.dat", {{"SYS", dir}});
        if (c.Terms == nullptr)
            std::filesystem::copy_file(vcltest::SuiteDir() + "/sysTEV64/sichuJD.dat", dir + "sichuJD.dat");
        else
            std::ofstream(dir + "sichuJD.dat") << c.Terms;
        if (c.Months == nullptr)
            std::filesystem::copy_file(vcltest::SuiteDir() + "/sysTEV64/VMSsmq%b.dat", dir + "VMSsmq%b.dat");
        else if (*c.Months != 0)
            std::ofstream(dir + "VMSsmq%b.dat") << c.Months;
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        auto* form = new TForm1(vcl::Application);
        std::filesystem::current_path(previous);
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        const std::string& text = dialogs->Requests[0].Text;
        EXPECT_NE(text.find(std::string("「") + c.File + "」"), std::string::npos) << text;
        EXPECT_NE(text.find(dir + c.File), std::string::npos) << text;
        EXPECT_NE(text.find(c.Problem), std::string::npos) << text;
        EXPECT_NE(text.find(NoChartText), std::string::npos) << text;
        EXPECT_NE(text.find("入れ直して"), std::string::npos) << text;
        EXPECT_EQ(text.find("I/O error"), std::string::npos) << text;
        EXPECT_FALSE(form->Started);

        form->ClientWidth = 632;
        form->ClientHeight = 433;
        vcltest::ShowForm(form);
        auto ink = [form](int x0, int y0, int x1, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) n += form->Image1->Canvas->GetPixel(x, y) != Colours.Background;
            return n;
        };
        auto expectMessage = [&](const char* when) {
            SCOPED_TRACE(when);
            const int w = form->Image1->Width, h = form->Image1->Height;
            EXPECT_GT(ink(2 * U, 2 * U, w - 2 * U, 4 * U), 0) << "no message where the chart would be";
            EXPECT_EQ(ink(w - 2 * U + 1, 0, w, h), 0) << "a line runs on to the buttons";
        };
        expectMessage("at start");
        const auto hook = CoisNatalDataHook;
        CoisNatalDataHook = [](bool) {
            return TEV64vmqxcommA1::NatalDataRecord{19840202, 120000, 139.75, 35.68, "山田 花子", "東京都", "", 1, true};
        };
        vcltest::Click(form->Button1);
        CoisNatalDataHook = hook;
        expectMessage("after a person is chosen");
        const std::string dirShots = std::string(TEST_OUTPUT_DIR) + "/../screenshots";
        std::filesystem::create_directories(dirShots);
        EXPECT_TRUE(vcltest::Grab(form, dirShots + "/sibi_no_table_" + std::to_string(&c - cases) + ".png"));
        form->Release();
        vcltest::ProcessEvents();
    }
}

// The first window: the chart grows in its proportions until the window, its frame included, is
// as high or as wide as the screen's free area (1600 x 1000, the screen of its own ctest entry), and
// its characters with it. Until the window system has framed the shown window the frame is the
// allowance; then the window is fitted again to its real frame (2 pixels all round offscreen).
TEST(FirstStart, TheWindowAndItsFrameOpenAsLargeAsTheScreenLetsThem)
{
    if (!vcltest::FirstStartScreen()) GTEST_SKIP() << "runs on the 1600 x 1000 screen of its own ctest entry";
    TInSuite inSuite;
    auto* form = new TForm1(vcl::Application);
    ASSERT_TRUE(form->Started);
    auto expectFitted = [form](int wantWidth, int wantHeight) {
        const vcl::TFrameMargins f = form->FrameMargins();
        EXPECT_EQ(form->ClientWidth(), wantWidth);
        EXPECT_EQ(form->ClientHeight(), wantHeight);
        EXPECT_EQ(form->Image1->Width(), wantWidth - 78);
        // the picture keeps the 554 x 433 proportions of its design, to the pixel
        EXPECT_LT(std::abs(form->Image1->Width() * 433 - form->Image1->Height() * 554), 554);
        // a top-level window's position is that of its frame
        const QPoint at = form->Window()->pos();
        EXPECT_GE(at.x(), 0);
        EXPECT_GE(at.y(), 0);
        EXPECT_LE(at.x() + f.Left + form->Width() + f.Right, 1600);
        EXPECT_LE(at.y() + f.Top + form->Height() + f.Bottom, 1000);
        EXPECT_LE(form->Button6->Left() + form->Button6->Width(), form->ClientWidth());
    };
    // The allowance, 40 + 8 high and 8 + 8 wide: 554 x 952 / 433 = 1218.0 wide, and the 78-pixel
    // column of buttons beside it.
    ASSERT_EQ(form->FrameMargins(), vcl::FrameAllowance);
    expectFitted(1218 + 78, 952);
    EXPECT_GE(vcl::FrameAllowance.Top + vcl::FrameAllowance.Bottom, 20 + 5) << "openbox's frame fits in it";
    vcltest::ShowForm(form);
    ASSERT_EQ(form->FrameMargins(), (vcl::TFrameMargins{2, 2, 2, 2}));
    // 996 high: 554 x 996 / 433 = 1274.3 wide.
    expectFitted(1274 + 78, 996);
    EXPECT_EQ(U, 27);  // min((1274 - 10) / 46, (996 - 15) / 36), where 632 x 433 gave 11
    EXPECT_GE(form->Image1->Canvas->TextHeight("紫"), 20);
    const std::string dir = std::string(TEST_OUTPUT_DIR) + "/../screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(vcltest::Grab(form, dir + "/sibi_first_start_1600x1000.png"));
    form->Release();
    vcltest::ProcessEvents();
}

TEST(SibiWindow, SystemCommandsAndKeyReleases)
{
    TInSuite inSuite;
    auto* form = new TForm1(vcl::Application);
    ASSERT_TRUE(form->Started);
    vcltest::ShowForm(form);
    const int32_t fy = FY;
    const TSibiResult before = Sibi;
    // a key released on the window changes nothing
    vcltest::PressKey(form, vcl::VK_SPACE);
    vcltest::PressKey(form, vcl::VK_RETURN);
    EXPECT_EQ(FY, fy);
    EXPECT_EQ(Sibi.StarLines, before.StarLines);
    // the title bar's minimise and restore
    vcltest::WindowCommand(form, vcl::SC_MINIMIZE);
    EXPECT_EQ(form->WindowState, vcl::wsMinimized);
    vcltest::WindowCommand(form, vcl::SC_RESTORE);
    EXPECT_EQ(form->WindowState, vcl::wsNormal);
    vcltest::WindowCommand(form, vcl::SC_MAXIMIZE);
    EXPECT_EQ(form->WindowState, vcl::wsMaximized);
    EXPECT_GT(form->Image1->Width, 632 - 78);  // the chart follows the window
    vcltest::WindowCommand(form, vcl::SC_CLOSE);
    EXPECT_FALSE(form->Window()->isVisible());
    form->Release();
    vcltest::ProcessEvents();
}

}  // namespace

// A person chosen whom the month table does not cover (born 1500): the refusal is told, and the
// person and the chart drawn stay those before (the print recomputes from that person too).
TEST(SibiWindow, ARefusedPersonLeavesThePersonAndTheChart)
{
    TInSuite inSuite;
    auto* form = new TForm1(vcl::Application);
    ASSERT_TRUE(form->Started);
    Subject = TEV64vmqxcommA1::NatalDataRecord{19840202, 120000, 139.75, 35.68, "山田 花子", "東京都", "", 1};
    FY = 2024;
    vcltest::ShowForm(form);
    form->SetBounds(0, 0, 1100, 800);
    vcltest::ProcessEvents();
    form->SibiOut();
    ASSERT_TRUE(Sibi.InTable);
    const TSibiResult before = Sibi;
    const QImage chart = form->Image1->Picture->Bitmap->ToImage();
    const auto hook = CoisNatalDataHook;
    CoisNatalDataHook = [](bool) {
        return TEV64vmqxcommA1::NatalDataRecord{15000101, 120000, 135.0, 35.0, "古い人", "京都", "", 0, true};
    };
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    vcltest::Click(form->Button1);
    CoisNatalDataHook = hook;
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find("古い人"), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_NE(dialogs->Requests[0].Text.find("範囲外"), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_EQ(Subject.Dnam, "山田 花子");
    EXPECT_EQ(Subject.Dymd, 19840202);
    EXPECT_TRUE(Sibi.InTable);
    EXPECT_EQ(Sibi.RingText, before.RingText);
    EXPECT_TRUE(form->Image1->Picture->Bitmap->ToImage() == chart) << "the chart changed";
    form->Release();
    vcltest::ProcessEvents();
}
