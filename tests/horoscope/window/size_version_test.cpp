// The window-size commands of the chart window, the resolution dialog and the version dialog,
// offscreen, in a program folder made for each test from the installation data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/settings/dialogs/form140.h"
#include "horoscope/settings/dialogs/form800.h"
#include "horoscope/settings/window_sizes.h"
#include "horoscope/window/form001.h"
#include "horoscope/window/menu_tree.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ140resolution::ResolutionSize;
using TEV64nptKZ140resolution::TForm140;
using TEV64nptKZ800version::TForm800;
using TEV64nptKZ701settei::ChartSizePresetOf;
using TEV64nptKZ701settei::ChartSizePresets;

// The nine size items in menu order; presets start at the second entry (N142), N148 maximises and
// N149 opens the resolution dialog; Ticked() joins the checked names in this order.
constexpr const char* SizeItems[] = {"N141", "N142", "N143", "N144", "N145", "N146", "N147", "N148", "N149"};

// ---- pure figures ----

TEST(ResolutionSize, TextAndWindowSizeOfAPosition)
{
    // Text is Pos "X" trunc(Pos*Ratio); the window is Pos+Sw wide and trunc((Pos+Sw)*Ratio)+Sh
    // high, e.g. 333 at 0.7 with frame 5 x 3: 333*0.7=233.1 gives "333X233", 338*0.7=236.6 gives
    // 236+3=239.
    struct Row { const char* Name; int32_t Pos; double Ratio; int32_t Sw, Sh; const char* Text; int32_t W, H; };
    const Row rows[] = {
        // The frame is added to the width before the ratio applies, and both heights truncate.
        {"1000 at 3:4, frame 16 x 60", 1000, 0.75, 16, 60, "1000X750", 1016, 822},
        {"smallest width", 200, 0.75, 0, 0, "200X150", 200, 150},
        {"largest width", 1920, 0.625, 0, 0, "1920X1200", 1920, 1200},
        {"fractions truncate", 333, 0.7, 5, 3, "333X233", 338, 239},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto s = ResolutionSize(r.Pos, r.Ratio, r.Sw, r.Sh);
        EXPECT_EQ(s.Text, r.Text);
        EXPECT_EQ(s.WindowWidth, r.W);
        EXPECT_EQ(s.WindowHeight, r.H);
    }
}

TEST(ChartSizePresets, MenuOrderAndRecognition)
{
    // The expected sizes, in the same order as ChartSizePresets, so index i maps to menu item
    // SizeItems[i+1], N142 through N147.
    const std::pair<int, int> want[] = {{900, 600}, {1280, 800}, {1440, 900}, {1600, 1000}, {1760, 1100}, {1920, 1200}};
    ASSERT_EQ(std::size(want), ChartSizePresets.size());
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(ChartSizePresets[i].MenuItem, SizeItems[i + 1]);
        EXPECT_EQ(ChartSizePresets[i].Width, want[i].first);
        EXPECT_EQ(ChartSizePresets[i].Height, want[i].second);
        // ChartSizePresetOf gives a preset's index only for its exact width and height; any other
        // pair gives -1, including a swapped pair.
        EXPECT_EQ(ChartSizePresetOf(want[i].first, want[i].second), static_cast<int32_t>(i));
    }
    // The caption N146 once had names no preset; maximised and a free size are no preset either.
    EXPECT_EQ(ChartSizePresetOf(1440, 1100), -1);
    EXPECT_EQ(ChartSizePresetOf(0, 0), -1);
    EXPECT_EQ(ChartSizePresetOf(1100, 1760), -1);
}

TEST(LargestFittingPreset, TheLargestPresetWhoseWindowFitsTheArea)
{
    // A preset fits only when frame plus preset fits in the area in both directions: with frame 4
    // x 60, 1440 x 900 needs 1444 x 960, so an area 959 high falls back to 1280 x 800 (N143).
    struct Row { const char* Name; int32_t FrameW, FrameH, AreaW, AreaH; const char* Want; };
    const Row rows[] = {
        {"1600 x 1000: the frame leaves no room for 1600 x 1000", 4, 60, 1600, 1000, "N144"},
        {"no frame at all", 0, 0, 1600, 1000, "N145"},
        {"exactly room for 1440 x 900", 4, 60, 1444, 960, "N144"},
        {"one pixel short of it", 4, 60, 1444, 959, "N143"},
        {"a wide, low screen: the height decides", 4, 60, 2560, 1080, "N145"},
        {"1920 x 1200 with a panel", 4, 60, 1920, 1170, "N146"},
        {"large screen", 4, 60, 2560, 1440, "N147"},
        {"smallest preset", 4, 60, 904, 660, "N142"},
        {"too small for any", 4, 60, 1024, 600, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto* p = TEV64nptKZ701settei::LargestFittingPreset(r.FrameW, r.FrameH, r.AreaW, r.AreaH);
        // A null Want marks an area where no preset fits: 900 x 600 needs 660 pixels of height,
        // but 1024 x 600 gives only 600.
        if (!r.Want) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->MenuItem, r.Want);
        // Whichever preset is chosen must itself fit, frame included, in both directions.
        EXPECT_LE(r.FrameW + p->Width, r.AreaW);
        EXPECT_LE(r.FrameH + p->Height, r.AreaH);
    }
}

TEST(VersionLines, HeadLinesThenTheHistory)
{
    // The first prefix gets the version given, the second gets " Ver.3.28", the third stands
    // alone, then a blank line and the history heading: five head lines before the 42 history
    // lines.
    const auto lines = TEV64nptKZ800version::VersionLines("2.5.1", "A ", "B", "C");
    ASSERT_EQ(lines.size(), 5u + 42u);
    EXPECT_EQ(lines[0], "A 2.5.1");
    EXPECT_EQ(lines[1], "B Ver.3.28");
    EXPECT_EQ(lines[2], "C");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], " Version Up ");
    EXPECT_EQ(lines[5], " 1.00 プレリリース");
    EXPECT_EQ(lines[12], "      　設定ファイル変更");
    EXPECT_EQ(lines.back(), " 3.28 バージョン表示で不具合が出る場合があった");
}

// ---- the chart window and its dialogs ----

class SizeAndVersion : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("size_version_");
        if (HasFatalFailure()) return;
        UseLargeScreen();
    }
    // Returns the names of the checked size items run together, so "" means none is ticked and a
    // single name means exactly that one.
    std::string Ticked() const
    {
        std::string t;
        for (const char* n : SizeItems)
            if (Form->Item(n)->Checked) t += n;
        return t;
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }

    vcltest::TDialogScript Dialogs;
};

TEST_F(SizeAndVersion, MenuNamesEverySizeItMakes)
{
    for (const auto& p : ChartSizePresets) {
        SCOPED_TRACE(std::string(p.MenuItem));
        const std::string size = std::to_string(p.Width) + "x" + std::to_string(p.Height);
        // Each preset's "WxH" text is checked in three places: the language table entry the menu
        // entry points to, the menu tree's default caption, and the live item's caption.
        EXPECT_EQ(LanguageDataStr[static_cast<size_t>(FindMenuEntry(p.MenuItem)->TextNo)], size);
        EXPECT_EQ(FindMenuEntry(p.MenuItem)->DefaultCaption, size);
        EXPECT_EQ(Form->Item(p.MenuItem)->Caption(), size);
    }
    EXPECT_EQ(LanguageDataStr[31], "1760x1100");
}

TEST_F(SizeAndVersion, PresetsSizeThePictureAndTickOneItem)
{
    for (const auto& p : ChartSizePresets) {
        SCOPED_TRACE(std::string(p.MenuItem));
        // Clearing it before each click makes the check below show that choosing a preset sets it
        // back to 1.
        ResizeRedraw = 0;  // as the resolution dialog leaves it while it is open
        Form->Item(p.MenuItem)->Click();
        vcltest::ProcessEvents();
        EXPECT_EQ(Form->Image1->Width(), p.Width);
        EXPECT_EQ(Form->Image1->Height(), p.Height);
        EXPECT_EQ(Ticked(), std::string(p.MenuItem));
        EXPECT_EQ(ResizeRedraw, 1);
        EXPECT_EQ(Form->Image1->Picture->Bitmap->Width(), p.Width) << "redrawn at the new size";
    }
    // N148 maximises the window instead of sizing it, and becomes the only ticked item.
    Form->N148->Click();
    EXPECT_EQ(Form->WindowState(), vcl::wsMaximized);
    EXPECT_EQ(Ticked(), "N148");
}

TEST_F(SizeAndVersion, ResolutionDialogOpensAtTheWindowWidth)
{
    // The bar shows the chart window's width, limited to 200..1920; the figures are computed
    // even when the width is the bar's design position and the bar does not move.
    struct Row { int Width; int Position; };
    // The width is clamped to 200..1920, so 2400 shows 1920; for that row Form1w=1920+16=1936 and
    // Form1h=trunc(1936*0.75)+60=1452+60=1512.
    for (const Row r : {Row{640, 640}, Row{800, 800}, Row{2400, 1920}}) {
        SCOPED_TRACE(r.Width);
        // The dialog shows the width of the window it is given, so a plain form sized to the row's
        // width sets where the bar starts.
        vcl::TForm chart(nullptr);
        chart.SetBounds(0, 0, r.Width, 500);
        GAxy = 0.75;
        Form1sw = 16;
        Form1sh = 60;
        // Setting both to -1 beforehand proves that Form140SetCaption writes them, even on the row
        // where the bar stays at its design position.
        Form1w = Form1h = -1;
        TForm140 f(nullptr, &chart);
        f.Form140SetCaption();
        EXPECT_EQ(f.ScrollBar1->Position(), r.Position);
        EXPECT_EQ(Form1w, r.Position + 16);
        EXPECT_EQ(Form1h, static_cast<int>((r.Position + 16) * 0.75) + 60);
        EXPECT_EQ(f.Caption(), LanguageDataStr[200]);
        EXPECT_EQ(f.Button1->Caption(), LanguageDataStr2[2]);
        EXPECT_EQ(f.Button2->Caption(), LanguageDataStr2[4]);
        EXPECT_EQ(f.Button3->Caption(), LanguageDataStr2[3]);
        // Moving the bar recomputes at once: 1000+16=1016 wide, trunc(1016*0.75)=762, plus 60
        // gives 822, the same figures as the first ResolutionSize row.
        f.ScrollBar1->Position = 1000;
        EXPECT_EQ(f.StaticText1->Caption(), "1000X750");
        EXPECT_EQ(Form1w, 1016);
        EXPECT_EQ(Form1h, 822);
    }
}

TEST_F(SizeAndVersion, ApplyThenCancelGivesBackTheSize)
{
    // A preset is chosen first, so the dialog opens at a known window size whose width and height
    // its text has to show.
    Form->Item("N142")->Click();
    const int w0 = Form->Width, h0 = Form->Height;
    int applied = 0;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = dynamic_cast<TForm140*>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->StaticText1->Caption(), std::to_string(w0) + "X" + std::to_string(h0));
        EXPECT_EQ(ResizeRedraw, 0);
        // Apply resizes the window to the bar position plus Form1sw while the dialog stays open; a
        // second apply at 700 follows before cancelling.
        f->ScrollBar1->Position = 1200;
        vcltest::Click(f->Button3);  // 適用: the dialog stays open
        vcltest::ProcessEvents();
        applied = Form->Width;
        EXPECT_EQ(Form->Height, Form1h);
        EXPECT_FALSE(f->ModalResult() != vcl::mrNone);
        f->ScrollBar1->Position = 700;
        vcltest::Click(f->Button3);
        // Cancel restores the size from before the dialog opened (w0 x h0), not the last applied
        // one, and N149 is still ticked afterwards.
        vcltest::Click(f->Button1);  // 中止
    });
    Form->Item("N149")->Click();
    EXPECT_EQ(applied, 1200 + Form1sw);
    EXPECT_EQ(Form->Width(), w0);
    EXPECT_EQ(Form->Height(), h0);
    EXPECT_EQ(Ticked(), "N149");
    EXPECT_EQ(ResizeRedraw, 1);
}

TEST_F(SizeAndVersion, DecideSetsTheChosenSize)
{
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = static_cast<TForm140*>(d);
        // After 決定 the window takes the figures the bar computed, 900+Form1sw wide and Form1h
        // high.
        f->ScrollBar1->Position = 900;
        vcltest::Grab(f, Shots() + "/horoKZ_form140_resolution.png");
        vcltest::Click(f->Button2);  // 決定
    });
    Form->Item("N149")->Click();
    EXPECT_EQ(Form->Width(), Form1w);
    EXPECT_EQ(Form->Height(), Form1h);
    EXPECT_EQ(Form1w, 900 + Form1sw);
    EXPECT_EQ(Ticked(), "N149");
    EXPECT_EQ(ResizeRedraw, 1);
}

TEST_F(SizeAndVersion, ClosedFromItsTitleBarTheWindowStillRedraws)
{
    // The dialog is closed without any of its buttons, and the chart window still has to set
    // ResizeRedraw back to 1.
    vcltest::OnNextModal([](vcl::TForm* d) { d->Close(); });
    Form->Item("N149")->Click();
    EXPECT_EQ(ResizeRedraw, 1);
}

TEST_F(SizeAndVersion, VersionDialogShowsTheSuiteVersion)
{
    std::string version;
    {
        // The first line of vmver.txt is the suite version; the inner block ends the reader before
        // the file is removed further down.
        rtl::TTextFile f(BaseSettei.SYSTEMDAT + "vmver.txt");
        f.Reset();
        version = f.ReadLn();
    }
    ASSERT_FALSE(version.empty());
    int result = -1;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = dynamic_cast<TForm800*>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), "version");
        EXPECT_EQ(f->Button1->Caption(), LanguageDataStr2[418]);
        // 47 lines are the five head lines and the 42 history lines of VersionLines, so index 46
        // is the last history line.
        ASSERT_GE(f->Memo1->Lines->Count, 47);
        EXPECT_EQ(f->Memo1->Lines->Strings[0], LanguageDataStr[471] + version);
        EXPECT_EQ(f->Memo1->Lines->Strings[1], LanguageDataStr[472] + " Ver.3.28");
        EXPECT_EQ(f->Memo1->Lines->Strings[46], " 3.28 バージョン表示で不具合が出る場合があった");
        vcltest::Grab(f, Shots() + "/horoKZ_form800_version.png");
        vcltest::PressKey(f->Memo1, 27);  // Esc
    });
    Form->Item("N800")->Click();
    // After Esc closes the version dialog, its menu item is still enabled.
    EXPECT_EQ(Form->Item("N800")->Enabled(), true);

    // Without the version file the suite version reads "unknown"; the rest stays.
    fs::remove(BaseSettei.SYSTEMDAT + "vmver.txt");
    // This one is built after vmver.txt is removed, so its first line ends in "unknown"; both
    // Button1 and a click on the dialog's own surface end it with mrCancel.
    TForm800 f(nullptr);
    EXPECT_EQ(f.Memo1->Lines->Strings[0], LanguageDataStr[471] + "unknown");
    EXPECT_EQ(f.Memo1->Lines->Strings[1], LanguageDataStr[472] + " Ver.3.28");
    result = vcltest::RunModal(&f, [](vcl::TForm* d) { vcltest::Click(static_cast<TForm800*>(d)->Button1); });
    EXPECT_EQ(result, vcl::mrCancel);
    result = vcltest::RunModal(&f, [](vcl::TForm* d) { vcltest::ClickAt(d, 300, 20); });  // its own surface
    EXPECT_EQ(result, vcl::mrCancel);
}

// ---- the first start, on a 1600 x 1000 screen ----

class FirstStart : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        // SetUp opens no window; each test calls OpenWindow itself and runs only on the 1600 x
        // 1000 screen.
        if (!vcltest::FirstStartScreen()) GTEST_SKIP() << "runs on the 1600 x 1000 screen of its own ctest entry";
    }
    std::string Ticked() const
    {
        std::string t;
        for (const char* n : SizeItems)
            if (Form->Item(n)->Checked) t += n;
        return t;
    }
    // Opens the window again after slot 0 got the start size width x height.
    void ReopenWithStoredSize(int width, int height)
    {
        // The old window is deleted before slot 0 is rewritten, and the state is reset before the
        // new TForm001 is built, so the new window reads the stored size when it starts.
        delete Form;
        Form = nullptr;
        // Only the CWX:= and CWY:= lines of the slot are replaced; every other line is written
        // back unchanged.
        const std::string slot = Dir + "sysTEV64/TEV64horoKZ00.ivm";
        std::vector<std::string> lines = rtl::ReadAllLines(slot);
        for (std::string& l : lines) {
            if (l.rfind("CWX:=", 0) == 0) l = "CWX:= " + std::to_string(width);
            if (l.rfind("CWY:=", 0) == 0) l = "CWY:= " + std::to_string(height);
        }
        rtl::WriteAllLinesAtomic(slot, lines);
        TEV64nptKZ001chartnpt::ChartStateReset();
        Form = new TEV64nptKZ001chartnpt::TForm001(nullptr);
        vcltest::ShowForm(Form);
    }
};

TEST_F(FirstStart, TheFactorySizeOpensAtTheLargestPresetThatFits)
{
    OpenWindow("first_start_");
    ASSERT_FALSE(HasFatalFailure());
    // The installed slot 0 holds the factory size 640 x 480; the frame around the picture leaves
    // no room for 1600 x 1000, so 1440 x 900 is the largest.
    EXPECT_EQ(Form->Image1->Width(), 1440);
    EXPECT_EQ(Form->Image1->Height(), 900);
    EXPECT_LE(static_cast<int>(Form->Height), 1000);
    EXPECT_EQ(Ticked(), "N144");
    EXPECT_EQ(Form->Image1->Picture->Bitmap->Width(), 1440) << "drawn at that size";
    fs::create_directories(SCREENSHOT_DIR);
    vcltest::Grab(Form, std::string(SCREENSHOT_DIR) + "/horoscope_first_start_1600x1000.png");
}

TEST_F(FirstStart, AStoredSizeIsKept)
{
    OpenWindow("first_start_");
    ASSERT_FALSE(HasFatalFailure());
    // 1000 x 700 and 640 x 400 fit as stored, while 1600 x 1000 is shown as 1596 x 996; for none
    // of the three is a size item ticked, not even for 1600 x 1000.
    for (const auto& [w, h] : {std::pair{1000, 700}, std::pair{640, 400}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        ReopenWithStoredSize(w, h);
        // RequestedBounds keeps the stored size even when the shown size is clamped to the screen.
        EXPECT_EQ(Form->RequestedBounds().Width(), w);
        EXPECT_EQ(Form->RequestedBounds().Height(), h);
        // shown so where it fits with its frame (2 pixels all round offscreen) on the screen
        EXPECT_EQ(static_cast<int>(Form->Width), std::min(w, 1596));
        EXPECT_EQ(static_cast<int>(Form->Height), std::min(h, 996));
        EXPECT_EQ(Ticked(), "");
    }
}

}  // namespace
