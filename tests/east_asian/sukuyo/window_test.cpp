// Wiring of the Sukuyō window, offscreen.
#include <gtest/gtest.h>
#include "tests/base_settings_text.h"

#include <QDialog>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "east_asian/sukuyo/TEV64syuku1.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/textfile.h"
#include "tests/damaged_ephemeris.h"
#include "tests/damaged_text.h"
#include "tests/east_asian/damaged_settings.h"
#include "tests/vcl/harness.h"
#include "tests/present_clock.h"

namespace {
using namespace TEV64syuku1;

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pixels of the picture other than the background in [x0, x1) x [y0, y1).
int Ink(TForm1* form, int x0, int y0, int x1, int y1)
{
    vcl::TCanvas* c = form->Image1->Canvas;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += c->GetPixel(x, y) != static_cast<vcl::TColor>(form->Colours.BackColor);
    return n;
}

class SyukuWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sys = vcltest::TempDir("syuku_window");
        Form = new TForm1(nullptr);
        vcl::LoadSymbolFont(SUITE_DIR "/vmqxeudc.tte");
        // A person born 1984-03-06 10:30 JST in Tokyo, and the installation's tables.
        Form->Settei.SYSTEMDAT = Sys;
        Form->Settei.EPHEMERIS = SUITE_DIR "/eph/TEV64eph.dat";
        Form->Settei.DTIMENAME = "JST";
        Form->Settei.ddu = 0.375;
        SyukuSettei = Form->Settei;
        SyukuMonthTableRead(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", LunarMonths);
        Form->Subject = {19840306, 103000, 139.7667, 35.6833, "山田 花子", "東京都千代田区", "", 1, true};
        SyukuLon = Form->Subject.Dlon;
        SyukuLat = Form->Subject.Dlat;
        SyukuMethod = 0;
        SyukuCount = 27;
        vcltest::ShowForm(Form);
        Form->CRTOut(Form);
    }
    void TearDown() override { delete Form; }
    std::string Sys;
    TForm1* Form = nullptr;
};

TEST_F(SyukuWindow, WheelShowsTheNatalMansion)
{
    // The new moon of 1984-03-02 18:31 UT made 3 March the first day of the second month, so
    // 6 March is 2/4, and the second month starts at 奎: 婁, 胃, 昴.
    EXPECT_EQ(SyukuKyu.Month, 2);
    EXPECT_EQ(SyukuKyu.Day, 4);
    EXPECT_EQ(Form->NatalSyuku, 3);
    EXPECT_FALSE(Form->Button4->Enabled);
    EXPECT_EQ(Form->RadioGroup1->ItemIndex, 0);
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_wheel.png"));

    // 28 mansions: the wheel is drawn for 28 and the natal mansion stays 昴.
    SyukuCount = 28;
    Form->CRTOut(Form);
    EXPECT_EQ(Form->NatalSyuku, 3);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_wheel28.png"));
}

TEST_F(SyukuWindow, MethodChoiceRewritesTheSettings)
{
    ASSERT_FALSE(std::filesystem::exists(Sys + "TEV64Syuku.ivm"));
    Form->RadioGroup1->ItemIndex = 1;  // as a click on "宿度"
    EXPECT_EQ(SyukuMethod, 1);
    EXPECT_EQ(Slurp(Sys + "TEV64Syuku.ivm"), "    16777215\r\n           0\r\n 27\r\n 1\r\n");
    // Equal division of the Moon's longitude: the natal mansion follows the Moon.
    EXPECT_EQ(Form->NatalSyuku, SyukuOfEqualDivision(SyukuMoonLon, 27));
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_wheel_method1.png"));
}

TEST_F(SyukuWindow, CalendarViewSteps)
{
    Form->CalStart = 20240115;
    vcltest::Click(Form->Button2);
    EXPECT_EQ(Form->ViewMode, 1);
    EXPECT_TRUE(Form->Button4->Enabled);
    EXPECT_TRUE(Form->Button5->Enabled);
    EXPECT_EQ(Form->NatalSyuku, 3);  // the calendar keeps the natal mansion
    vcltest::Click(Form->Button4);
    EXPECT_EQ(Form->CalStart / 100, 202312);
    vcltest::Click(Form->Button5);
    vcltest::Click(Form->Button5);
    EXPECT_EQ(Form->CalStart / 100, 202402);
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_calendar.png"));
    vcltest::Click(Form->Button2);
    EXPECT_EQ(Form->ViewMode, 0);
    EXPECT_FALSE(Form->Button5->Enabled);
}

TEST_F(SyukuWindow, PrintWritesTheWheelToAPdfWithoutAPrinter)
{
    if (!vcl::Printer()->Printers().empty())
        GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    Form->Settei.OUTPUTDAT = Sys;
    vcltest::Click(Form->Button3);
    const std::string file = vcl::Printer()->LastOutputFile();
    EXPECT_EQ(file.rfind(Sys, 0), 0u);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    EXPECT_FALSE(Form->PrintFlag);
    std::filesystem::copy_file(file, SCREENSHOT_DIR "/syuku_print.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

// Pictures of every view at the default size and at the smallest the window allows, for a
// person to look at; the resize alone redraws. Between the header lines and the reading column
// at 22U nothing may be drawn, even for a long place name.
TEST_F(SyukuWindow, EveryViewAtTheDefaultAndASmallSize)
{
    std::filesystem::create_directories(SCREENSHOT_DIR);
    Form->Subject.Dnat = "北海道札幌市中央区北一条西";
    EXPECT_TRUE(Form->StaticText157->WordWrap);
    struct TSize {
        int W, H;
    };
    const TSize sizes[] = {{624, 443}, {Form->Constraints->MinWidth, Form->Constraints->MinHeight}};
    for (const TSize& size : sizes) {
        Form->ClientWidth = size.W;
        Form->ClientHeight = size.H;
        vcltest::ProcessEvents();
        ASSERT_EQ(Form->Image1->Picture->Width(), size.W - 76);  // redrawn at the new size
        ASSERT_EQ(Form->Image1->Picture->Height(), size.H);
        // The buttons' column is whole.
        EXPECT_LE(Form->Button6->Top() + Form->Button6->Height(), Form->ClientHeight());
        const std::string tag = "_" + std::to_string(size.W) + "x" + std::to_string(size.H) + ".png";
        struct TView {
            const char* Name;
            int32_t Count, Method, View;
        };
        constexpr TView views[] = {{"wheel27", 27, 0, 0}, {"wheel27_method1", 27, 1, 0}, {"wheel28", 28, 0, 0},
                                   {"calendar27", 27, 0, 1}, {"calendar28", 28, 0, 1}};
        for (const TView& v : views) {
            SCOPED_TRACE(std::string(v.Name) + tag);
            SyukuCount = v.Count;
            SyukuMethod = v.Method;
            Form->ViewMode = v.View;
            Form->CalStart = 20240201;
            Form->CRTOut(Form);
            if (v.View == 0) {
                const int32_t u = Form->U;
                for (int y = u; y < 6 * u; ++y)
                    for (int x = 22 * u - u / 2; x < 22 * u; ++x)
                        ASSERT_EQ(Form->Image1->Canvas->GetPixel(x, y), 0xFFFFFF) << x << "," << y;
            }
            EXPECT_TRUE(vcltest::Grab(Form, std::string(SCREENSHOT_DIR "/syuku_") + v.Name + tag));
        }
    }
}

// The weekday names of a month stand in their own band: blank pixel rows, an eighth of a unit
// and at least two, part them from the month's header above and from the first week below (a
// single row left them looking drawn over by the week), and each name stays over the mansion of
// its column's cells (one unit into the cell, a cell five units wide).
TEST_F(SyukuWindow, WeekdayNamesKeepClearOfTheirNeighbours)
{
    std::vector<std::array<int, 2>> sizes = {
        {624, 443}, {Form->Constraints->MinWidth, Form->Constraints->MinHeight}, {700, 500}, {900, 700}, {1300, 1000}};
    // and every unit from the smallest window's up: the picture 40 units wide and 37 high
    for (int u = 11; u <= 40; ++u) sizes.push_back({40 * u + 76, 37 * u});
    // February 2024 starts on a Thursday: 木, 金, 土 have cells under them; December 2026 starts on
    // a Tuesday, and its first week's mansions all bear the mark ●.
    for (const int32_t start : {20240201, 20261201})
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(start) + " " + std::to_string(size[0]) + "x" + std::to_string(size[1]));
        Form->ClientWidth = size[0];
        Form->ClientHeight = size[1];
        vcltest::ProcessEvents();
        Form->ViewMode = 1;
        Form->CalStart = start;
        Form->CRTOut(Form);
        const int32_t u = Form->U;
        vcl::TCanvas* c = Form->Image1->Canvas;
        const vcl::TColor back = Form->Colours.BackColor;
        const int32_t left = 3 * u, right = 38 * u;
        auto blank = [&](int y) {
            for (int x = left; x < right; ++x)
                if (c->GetPixel(x, y) != back) return false;
            return true;
        };
        // The first month: header at 1u, weekdays below 2u, the first week a quarter unit below 3u.
        auto longestBlankRun = [&](int from, int to) {
            int longest = 0, run = 0;
            for (int y = from; y < to; ++y) {
                run = blank(y) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            return longest;
        };
        const int gap = std::max(2, u / 8);
        EXPECT_GE(longestBlankRun(u + u / 2, 2 * u + u / 2), gap) << "header and weekdays touch";
        EXPECT_GE(longestBlankRun(2 * u + u / 2, 3 * u + u / 2), gap) << "weekdays and the first week touch";
        // The middle of the band: the neighbours' glyphs may reach a pixel into its edges.
        for (int i = 0; i < 7; ++i) {
            int ink = 0;
            for (int y = 2 * u + u / 4; y < 3 * u - u / 4; ++y)
                for (int x = 3 * u + 5 * u * i; x < 8 * u + 5 * u * i; ++x)
                    if (c->GetPixel(x, y) != back) {
                        ++ink;
                        EXPECT_GE(x, 4 * u + 5 * u * i) << "weekday " << i;
                        EXPECT_LT(x, 5 * u + 5 * u * i) << "weekday " << i;
                    }
            EXPECT_GT(ink, 0) << "weekday " << i;
        }
    }
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_calendar_weekdays.png"));
}

// Without a hand-over file the person is the present moment and the calendar starts at today:
// the system's UTC in the zone of the base settings (+09:00), whatever zone the computer is set
// to. 15:00 UTC on 30 November is the first second of December there.
TEST(SyukuStartUp, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    const std::string dir = vcltest::TempDir("syuku_present");
    std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        SUITE_DIR "/VmqxTEV64.dat", {{"SYS", dir + "/"}, {"EPH", SUITE_DIR "/eph/TEV64eph.dat"}});
    const std::filesystem::path previous = std::filesystem::current_path();
    auto* form = new TForm1(nullptr);
    vcltest::ShowForm(form);
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(1796050800);  // 2026-11-30 15:00 UTC
        form->StartUp(dir);
        EXPECT_EQ(form->Subject.Dymd, 20261201);
        EXPECT_EQ(form->Subject.Dhms, 0);
        EXPECT_EQ(form->CalStart, 20261201);
    }
    std::filesystem::current_path(previous);
    delete form;
}

// A birth before the month table's first day: the lines that say so, and the dates the table
// covers, stand whole in the picture, half a unit clear of the buttons beside it, at every size.
TEST_F(SyukuWindow, OutOfRangeLinesKeepClearOfTheButtons)
{
    Form->Subject.Dymd = 15000101;
    const int sizes[][2] = {{624, 443}, {Form->Constraints->MinWidth, Form->Constraints->MinHeight}, {700, 500},
                            {900, 700}, {1313, 1000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
        Form->ClientWidth = size[0];
        Form->ClientHeight = size[1];
        vcltest::ProcessEvents();
        Form->CRTOut(Form);
        ASSERT_EQ(Form->NatalSyuku, 0);
        const int u = Form->U, w = Form->Image1->Width;
        EXPECT_GT(Ink(Form, 22 * u, u / 2, w, 3 * u), 0) << "the lines are drawn";
        EXPECT_EQ(Ink(Form, w - u / 2, 0, w, 3 * u), 0) << "a line runs on under the buttons";
    }
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_out_of_range.png"));
}

// The first window: the wheel grows in its proportions until the window, its frame included, is
// as high or as wide as the screen's free area (1600 x 1000, the screen of its own ctest entry).
// Until the window system has framed the shown window the frame is the allowance; then the window
// is fitted again to its real frame (2 pixels all round offscreen).
TEST(FirstStart, TheWindowAndItsFrameOpenAsLargeAsTheScreenLetsThem)
{
    if (!vcltest::FirstStartScreen()) GTEST_SKIP() << "runs on the 1600 x 1000 screen of its own ctest entry";
    auto* form = new TForm1(nullptr);
    auto expectFitted = [form](int wantWidth, int wantHeight) {
        const vcl::TFrameMargins f = form->FrameMargins();
        EXPECT_EQ(form->ClientWidth(), wantWidth);
        EXPECT_EQ(form->ClientHeight(), wantHeight);
        EXPECT_EQ(form->Image1->Width(), wantWidth - 76);
        // the picture keeps the 548 x 443 proportions of its design, to the pixel
        EXPECT_LT(std::abs(form->Image1->Width() * 443 - form->Image1->Height() * 548), 548);
        // a top-level window's position is that of its frame
        const QPoint at = form->Window()->pos();
        EXPECT_GE(at.x(), 0);
        EXPECT_GE(at.y(), 0);
        EXPECT_LE(at.x() + f.Left + form->Width() + f.Right, 1600);
        EXPECT_LE(at.y() + f.Top + form->Height() + f.Bottom, 1000);
        EXPECT_EQ(form->Button6->Left() + form->Button6->Width(), wantWidth - 4);  // the column stays at the edge
    };
    // The allowance, 40 + 8 high: 548 x 952 / 443 = 1177.6 wide, and the 76-pixel column of
    // buttons beside it.
    ASSERT_EQ(form->FrameMargins(), vcl::FrameAllowance);
    expectFitted(1177 + 76, 952);
    vcltest::ShowForm(form);
    ASSERT_EQ(form->FrameMargins(), (vcl::TFrameMargins{2, 2, 2, 2}));
    // 996 high: 548 x 996 / 443 = 1232.1 wide.
    expectFitted(1232 + 76, 996);
    EXPECT_EQ(form->U, 35);  // min(1232 / 35, 996 / 28)
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(form, SCREENSHOT_DIR "/syuku_first_start_1600x1000.png"));
    delete form;
}

// Base settings emptied, cut, overwritten or saved as UTF-16 had the program name its month table
// at "/VMSQ%B.DAT", a path of nothing: the message names the base settings file, says that this
// program has no settings dialog and what to do, and the program goes on with the installation's
// settings, its month table found. A zone the file cannot mean is named and the installation's
// zone is used.
TEST(SyukuStartUp, DamagedBaseSettingsAreNamedAndTheInstallationsUsed)
{
    const std::vector<testsupport::TTextDamage> damages = eastasiantest::BaseSettingsDamages();
    ASSERT_FALSE(damages.empty());
    auto* form = new TForm1(nullptr);
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const eastasiantest::TInstallationWithSettings install("syuku_damaged_settings", d);
        form->Settei = {};
        LunarMonths = {};
        vcltest::TDialogScript dialogs;
        form->StartUp(install.Dir);
        const std::vector<std::string> m = eastasiantest::Messages(dialogs);
        eastasiantest::ExpectBaseSettingsNamed(m, install.Dir, d);
        if (!eastasiantest::OnlyTheZone(d)) {
            EXPECT_EQ(form->Settei.SYSTEMDAT, install.Dir + "sysTEV64/");
        }
        EXPECT_EQ(form->Settei.ddu, 0.375);
        EXPECT_TRUE(form->MonthTableProblem.empty()) << form->MonthTableProblem;
    }
    delete form;
}

// A hand-over file whose sex is no digit: the program says so and starts all the same, with the
// person of the file, its settings file, the month table and a drawn wheel.
TEST(SyukuStartUp, BadSexIsReportedAndTheStartUpGoesOn)
{
    const std::string dir = vcltest::TempDir("syuku_startup");
    std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        SUITE_DIR "/VmqxTEV64.dat", {{"SYS", dir + "/"}, {"EPH", SUITE_DIR "/eph/TEV64eph.dat"}});
    std::ofstream(dir + "/TEV64Syuku.ivm") << "     8421504\r\n           0\r\n 28\r\n 0\r\n";
    std::filesystem::copy_file(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", dir + "/VMSQ%b.dat");
    // 1984-03-06 01:30 UT, sex "x".
    rtl::WriteAllLinesAtomic(dir + "/NatDTemp.tmp", {"19840306 013000 139.7667 35.6833 \"東京\",\"山田 花子\",\"\",x"});

    const std::filesystem::path previous = std::filesystem::current_path();
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    auto* form = new TForm1(nullptr);
    vcltest::ShowForm(form);
    const size_t before = dialogs->Requests.size();
    form->StartUp(dir);
    std::filesystem::current_path(previous);

    ASSERT_EQ(dialogs->Requests.size(), before + 1);
    EXPECT_EQ(dialogs->Requests.back().Text, SyukuBadSexMessage);
    EXPECT_EQ(form->Subject.Dnam, "山田 花子");
    EXPECT_EQ(form->Subject.Dsex, 0);
    EXPECT_EQ(form->Subject.Dymd, 19840306);
    EXPECT_EQ(SyukuCount, 28);
    EXPECT_EQ(form->Colours.BackColor, 8421504);
    EXPECT_NE(LunarMonths[0], 0);
    EXPECT_EQ(form->NatalSyuku, 3);  // old-calendar 2/4: 婁, 胃, 昴 (the same under 28 mansions)
    EXPECT_EQ(form->Image1->Canvas->GetPixel(2, 2), 8421504);
    delete form;
    SyukuCount = 27;
}

// A damaged hand-over file is named with its path and what to do; the chart is the present
// moment at the home place, as without the file, never a person made of what is left of it.
TEST(SyukuStartUp, DamagedHandOverFileIsNamedAndTheChartIsThePresentMoment)
{
    const std::string dir = vcltest::TempDir("syuku_handover");
    std::ofstream(dir + "VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        SUITE_DIR "/VmqxTEV64.dat", {{"SYS", dir}, {"EPH", SUITE_DIR "/eph/TEV64eph.dat"}});
    std::filesystem::copy_file(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", dir + "VMSQ%b.dat");
    const std::string intact = rtl::ToAnsi("19840306 013000  139.767  035.683 \"東京\",\"山田 花子\",\"\",1\r\n");
    const std::string impossible = rtl::ToAnsi("19840306 013000  139.767  095.000 \"東京\",\"山田 花子\",\"\",1\r\n");
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    const std::filesystem::path previous = std::filesystem::current_path();
    for (const auto& d : testsupport::HandOverDamages(intact, impossible)) {
        SCOPED_TRACE(d.Name);
        std::ofstream(dir + "NatDTemp.tmp", std::ios::binary | std::ios::trunc) << d.Bytes;
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        auto* form = new TForm1(nullptr);
        vcltest::ShowForm(form);
        const size_t before = dialogs->Requests.size();
        form->StartUp(dir);
        std::filesystem::current_path(previous);

        ASSERT_EQ(dialogs->Requests.size(), before + 1);
        const std::string& text = dialogs->Requests.back().Text;
        EXPECT_NE(text.find(dir + "NatDTemp.tmp "), std::string::npos) << text;
        EXPECT_NE(text.find("人物を選び直してください"), std::string::npos) << text;
        EXPECT_EQ(form->Subject.Dymd, 20261215);
        EXPECT_EQ(form->Subject.Dhms, 222100);
        EXPECT_EQ(form->Subject.Dnam, "");
        EXPECT_DOUBLE_EQ(form->Subject.Dlon, 139.0 + 41.0 / 60.0);
        EXPECT_DOUBLE_EQ(form->Subject.Dlat, 35.0 + 41.0 / 60.0);
        EXPECT_DOUBLE_EQ(SyukuLat, 35.0 + 41.0 / 60.0);
        EXPECT_NE(form->NatalSyuku, 0) << "the wheel of the present moment is drawn";
        delete form;
    }
    // The intact file: no word, its person.
    std::ofstream(dir + "NatDTemp.tmp", std::ios::binary | std::ios::trunc) << intact;
    vcltest::TDialogScript dialogs;
    auto* form = new TForm1(nullptr);
    vcltest::ShowForm(form);
    const size_t before = dialogs->Requests.size();
    form->StartUp(dir);
    std::filesystem::current_path(previous);
    EXPECT_EQ(dialogs->Requests.size(), before);
    EXPECT_EQ(form->Subject.Dnam, "山田 花子");
    EXPECT_EQ(form->NatalSyuku, 3);
    delete form;
}

// Damaged files of the installation: the program names the file and says what is wrong and what
// to do (never the runtime's "I/O error 106"), and starts with what it has.
TEST(SyukuStartUp, DamagedFilesAreNamedAndTheStartUpGoesOn)
{
    // The installed table, its lines all there, with a word in place of a month's length.
    std::ifstream installed(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", std::ios::binary);
    std::string withWord(std::istreambuf_iterator<char>(installed), {});
    withWord.replace(withWord.find("30", withWord.size() / 2), 2, "x");
    const struct {
        const char* Name;
        const char* Table;    // contents of the month table, "": the installation's
        const char* Settei;   // contents of the settings file, nullptr: none
        const char* File;     // the file the message names
        const char* Problem;  // the words of the problem
        const char* Remedy;   // the words of what to do
    } cases[] = {
        {"month table with a word", withWord.c_str(), nullptr, "VMSQ%B.DAT", "数値でない値", "入れ直して"},
        // a lost line and a cut alike leave lines out
        {"month table cut short", "30 29 30", nullptr, "VMSQ%B.DAT", "行が足りません", "入れ直して"},
        // the program's own file: set again, the program writes it anew
        {"settings file with a word", "", "     8421504\r\nabc\r\n 28\r\n 0\r\n", "TEV64Syuku.ivm", "数値でない値",
         "設定し直す"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string dir = vcltest::TempDir("syuku_damaged");
        std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        SUITE_DIR "/VmqxTEV64.dat", {{"SYS", dir + "/"}, {"EPH", SUITE_DIR "/eph/TEV64eph.dat"}});
        if (*c.Table == 0)
            std::filesystem::copy_file(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", dir + "/VMSQ%b.dat");
        else
            std::ofstream(dir + "/VMSQ%b.dat") << c.Table;
        if (c.Settei != nullptr) std::ofstream(dir + "/TEV64Syuku.ivm") << c.Settei;
        rtl::WriteAllLinesAtomic(dir + "/NatDTemp.tmp", {"19840306 013000 139.7667 35.6833 \"東京\",\"山田 花子\",\"\",1"});

        const std::filesystem::path previous = std::filesystem::current_path();
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        auto* form = new TForm1(nullptr);
        vcltest::ShowForm(form);
        const size_t before = dialogs->Requests.size();
        form->StartUp(dir);
        std::filesystem::current_path(previous);

        ASSERT_EQ(dialogs->Requests.size(), before + 1);
        const std::string& text = dialogs->Requests.back().Text;
        EXPECT_NE(text.find(std::string("「") + c.File + "」"), std::string::npos) << text;
        EXPECT_NE(text.find(dir), std::string::npos) << text;  // the folder it was looked for in
        EXPECT_NE(text.find(c.Problem), std::string::npos) << text;
        EXPECT_NE(text.find(c.Remedy), std::string::npos) << text;
        EXPECT_EQ(text.find("I/O error"), std::string::npos) << text;
        // The start-up went on: the person is there and the wheel is drawn.
        EXPECT_EQ(form->Subject.Dnam, "山田 花子");
        EXPECT_EQ(form->Image1->Canvas->GetPixel(2, 2), form->Colours.BackColor);
        if (c.Settei != nullptr) {
            EXPECT_EQ(form->Colours.BackColor, TSyukuSettei{}.BackColor);  // the defaults, not half a file
            EXPECT_EQ(SyukuCount, 27);
            EXPECT_NE(LunarMonths[0], 0);
        } else {
            EXPECT_EQ(LunarMonths[0], 0);  // no part of a damaged table is used
        }
        delete form;
        SyukuCount = 27;
        SyukuMethod = 0;
    }
}

// The settings file damaged in every way: named with what is wrong and what to do, its bytes kept
// aside (a change of the count or the method writes it again), and the start-up on the default
// colours, count and method, none of the file's values mixed in. The file its writer wrote is
// taken silently.
TEST(SyukuStartUp, DamagedSettingsFileIsNamedKeptAsideAndTheDefaultsUsed)
{
    const std::string intact = "    14745599\r\n     8388608\r\n 28\r\n 1\r\n";
    std::vector<testsupport::TTextDamage> damages =
        testsupport::HandOverDamages(intact, "99999999999\r\n     8388608\r\n 28\r\n 1\r\n");
    damages.push_back({"29 mansions", "    14745599\r\n     8388608\r\n 29\r\n 1\r\n"});
    damages.insert(damages.begin(), {"intact", intact});
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const std::string dir = vcltest::TempDir("syuku_damaged_settings");
        std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        SUITE_DIR "/VmqxTEV64.dat", {{"SYS", dir + "/"}, {"EPH", SUITE_DIR "/eph/TEV64eph.dat"}});
        std::filesystem::copy_file(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", dir + "/VMSQ%b.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string file = dir + "/TEV64Syuku.ivm";
        std::filesystem::remove(file + ".unreadable");
        std::filesystem::remove(dir + "/NatDTemp.tmp");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.Bytes;

        const std::filesystem::path previous = std::filesystem::current_path();
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        auto* form = new TForm1(nullptr);
        vcltest::ShowForm(form);
        const size_t before = dialogs->Requests.size();
        form->StartUp(dir);
        std::filesystem::current_path(previous);
        std::vector<std::string> m;
        for (size_t i = before; i < dialogs->Requests.size(); ++i) m.push_back(dialogs->Requests[i].Text);

        if (std::string_view(d.Name) == "intact") {
            EXPECT_TRUE(m.empty()) << ::testing::PrintToString(m);
            EXPECT_EQ(form->Colours.BackColor, 14745599);
            EXPECT_EQ(SyukuCount, 28);
            EXPECT_EQ(SyukuMethod, 1);
        } else {
            ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
            EXPECT_NE(m[0].find(file + "\r"), std::string::npos) << m[0];
            EXPECT_NE(m[0].find(file + ".unreadable として残しました"), std::string::npos) << m[0];
            EXPECT_NE(m[0].find(SyukuSetteiDefaultsText), std::string::npos) << m[0];
            std::ifstream aside(file + ".unreadable", std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), d.Bytes);
            EXPECT_EQ(form->Colours.BackColor, TSyukuSettei{}.BackColor);
            EXPECT_EQ(form->Colours.TextColor, TSyukuSettei{}.TextColor);
            EXPECT_EQ(SyukuCount, 27);
            EXPECT_EQ(SyukuMethod, 0);
        }
        EXPECT_EQ(form->Image1->Canvas->GetPixel(2, 2), form->Colours.BackColor);
        delete form;
        SyukuCount = 27;
        SyukuMethod = 0;
    }
}

// A folder under the settings file's name had been taken for no file: the defaults without a word.
TEST(SyukuStartUp, FolderInPlaceOfTheSettingsFileIsNamedAndTheDefaultsUsed)
{
    const std::string dir = vcltest::TempDir("syuku_settings_folder");
    std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        SUITE_DIR "/VmqxTEV64.dat", {{"SYS", dir + "/"}, {"EPH", SUITE_DIR "/eph/TEV64eph.dat"}});
    std::filesystem::copy_file(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", dir + "/VMSQ%b.dat",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string file = dir + "/TEV64Syuku.ivm";
    std::filesystem::remove_all(file);
    std::filesystem::create_directory(file);
    std::filesystem::remove(dir + "/NatDTemp.tmp");
    const std::filesystem::path previous = std::filesystem::current_path();
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    auto* form = new TForm1(nullptr);
    vcltest::ShowForm(form);
    const size_t before = dialogs->Requests.size();
    form->StartUp(dir);
    std::filesystem::current_path(previous);
    std::vector<std::string> m;
    for (size_t i = before; i < dialogs->Requests.size(); ++i) m.push_back(dialogs->Requests[i].Text);
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    eastasiantest::ExpectFolderNamed(m[0], file);
    EXPECT_NE(m[0].find(SyukuSetteiDefaultsText), std::string::npos) << m[0];
    EXPECT_EQ(form->Colours.BackColor, TSyukuSettei{}.BackColor);
    EXPECT_EQ(SyukuCount, 27);
    delete form;
    SyukuCount = 27;
    SyukuMethod = 0;
}

}  // namespace

namespace {

// Without a month table that can be read no moment has a mansion of the old calendar: where the
// wheel or the months would be, the window says which file could not be read and what to do, and
// the lines stay within the picture, clear of the buttons.
TEST(SyukuStartUp, AnUnreadableMonthTableIsToldWhereTheChartWouldBe)
{
    const struct {
        const char* Name;
        const char* Table;  // contents of the month table, nullptr: none
    } cases[] = {
        {"month table with a word", "30 29 x 30"},
        {"no month table", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string dir = vcltest::TempDir("syuku_no_table");
        std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        SUITE_DIR "/VmqxTEV64.dat", {{"SYS", dir + "/"}, {"EPH", SUITE_DIR "/eph/TEV64eph.dat"}});
        if (c.Table != nullptr) std::ofstream(dir + "/VMSQ%B.DAT") << c.Table;
        rtl::WriteAllLinesAtomic(dir + "/NatDTemp.tmp", {"19840306 013000 139.7667 35.6833 \"東京\",\"山田 花子\",\"\",1"});

        const std::filesystem::path previous = std::filesystem::current_path();
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        auto* form = new TForm1(nullptr);
        form->ClientWidth = 624;
        form->ClientHeight = 443;
        vcltest::ShowForm(form);
        form->StartUp(dir);
        std::filesystem::current_path(previous);
        ASSERT_EQ(form->NatalSyuku, 0);

        // The wheel: the message where the wheel would be, nothing of "月の表の範囲外です" in the
        // reading column at the right.
        int u = form->U, w = form->Image1->Width;
        EXPECT_GT(Ink(form, 2 * u, 7 * u, 20 * u, 10 * u), 0) << "no message in place of the wheel";
        EXPECT_EQ(Ink(form, 22 * u, u / 2, w, 3 * u), 0) << "the reading column speaks of a range";
        EXPECT_EQ(Ink(form, w - u / 2, 0, w, form->Image1->Height), 0) << "a line runs on under the buttons";
        std::filesystem::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(vcltest::Grab(form, std::string(SCREENSHOT_DIR "/syuku_no_table_") + (c.Table ? "damaged" : "missing") +
                                            ".png"));

        // The calendar of February 2024, which starts on a Thursday: its first week has no cell
        // left of 木, and there the message's third line stands.
        form->CalStart = 20240201;
        vcltest::Click(form->Button2);
        ASSERT_EQ(form->ViewMode, 1);
        u = form->U;
        EXPECT_GT(Ink(form, 3 * u, 3 * u + u * 2 / 5, 8 * u, 4 * u + u / 5), 0) << "no message in place of the months";
        EXPECT_EQ(Ink(form, w - u / 2, 0, w, form->Image1->Height), 0) << "a line runs on under the buttons";
        EXPECT_TRUE(vcltest::Grab(form, std::string(SCREENSHOT_DIR "/syuku_no_table_calendar_") +
                                            (c.Table ? "damaged" : "missing") + ".png"));
        delete form;
        SyukuCount = 27;
        SyukuMethod = 0;
    }
}

// A person chosen whose mansion the tables cannot give (born 1500, before the month table): the
// refusal is told, and the person, the natal mansion and the wheel drawn stay those before, in
// both views.
TEST_F(SyukuWindow, ARefusedPersonLeavesThePersonAndTheWheel)
{
    using TEV64vmqxcommA1::NatalDataRecord;
    const NatalDataRecord before = Form->Subject;
    const int32_t mansion = Form->NatalSyuku;
    ASSERT_GE(mansion, 1);
    const QImage wheel = Form->Image1->Picture->Bitmap->ToImage();
    ChooseNatalData = [](bool) {
        return NatalDataRecord{15000101, 120000, 135.0, 35.0, "古い人", "京都", "", 0, true};
    };
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    Form->Button1->Click();
    ChooseNatalData = [](bool) { return NatalDataRecord{}; };
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find("古い人"), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_NE(dialogs->Requests[0].Text.find("範囲外"), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_EQ(Form->Subject.Dnam, before.Dnam);
    EXPECT_EQ(Form->Subject.Dymd, before.Dymd);
    EXPECT_EQ(Form->NatalSyuku, mansion);
    EXPECT_TRUE(Form->Image1->Picture->Bitmap->ToImage() == wheel) << "the wheel changed";
    Form->Button2->Click();  // the calendar view marks the days from the natal mansion kept
    EXPECT_EQ(Form->NatalSyuku, mansion);
    EXPECT_EQ(dialogs->Requests.size(), 1u);
}

std::vector<std::string>* DrawnTexts = nullptr;
void NoteDrawn(const std::string& text)
{
    if (DrawnTexts) DrawnTexts->push_back(text);
}

// The calendar of a person without a natal mansion had shown the heading "－宿" and the day
// numbers only, with no reason: it names the person, says that there is no natal mansion and why
// (the month table's range, the damaged ephemeris file with its path, the file's range), each
// cause that of the person's own computation.
TEST_F(SyukuWindow, CalendarWithoutANatalMansionSaysWhy)
{
    const std::string damaged = Sys + "damaged.dat";
    testsupport::WriteEphemerisZeroedAround(SUITE_DIR "/eph/TEV64eph.dat", damaged,
                                            testsupport::EphemerisDayNumber(1984, 3, 6));
    struct TCase {
        const char* Name;
        int32_t Method;
        double Date;
        std::string Ephemeris;
        std::string Why;
    };
    const TCase cases[] = {
        {"born 1599, before the month table", 0, 15990601, SUITE_DIR "/eph/TEV64eph.dat", "範囲外です"},
        {"the birth's block damaged", 1, 19840306, damaged, "天文暦ファイル " + damaged + " が壊れています"},
        {"born before the file, after the damage was met", 1, 15990601, damaged, "天文暦の範囲外です"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Form->Settei.EPHEMERIS = c.Ephemeris;
        SyukuSettei = Form->Settei;
        SyukuMethod = c.Method;
        Form->Subject.Dymd = c.Date;
        Form->ViewMode = 0;
        Form->CRTOut(Form);
        ASSERT_EQ(Form->NatalSyuku, 0);
        std::vector<std::string> texts;
        DrawnTexts = &texts;
        const vcl::TCanvasTextObserver before = vcl::SetCanvasTextObserver(&NoteDrawn);
        Form->Button2->Click();
        vcl::SetCanvasTextObserver(before);
        DrawnTexts = nullptr;
        ASSERT_EQ(Form->ViewMode, 1);
        const auto drawn = [&](const std::string& part) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& t) { return t.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(drawn(Form->Subject.Dnam));
        EXPECT_TRUE(drawn(SyukuNoNatalText));
        EXPECT_TRUE(drawn(c.Why));
        EXPECT_FALSE(drawn("－宿"));
        if (c.Method == 1 && c.Date < 16000000) {
            EXPECT_FALSE(drawn("壊れています")) << "the damage met before is not this person's cause";
        }
    }
    Form->Settei.EPHEMERIS = SUITE_DIR "/eph/TEV64eph.dat";
    SyukuSettei = Form->Settei;
    SyukuMethod = 0;
}

}  // namespace
