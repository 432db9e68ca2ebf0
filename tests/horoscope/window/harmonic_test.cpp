// The harmonic menu (harmonic number, divided-harmonic point and dial windows, harmonic off) and
// the basic settings command, each through its menu item with the modal window driven by the
// test, offscreen, in a program folder made for each test.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/selection/selection_window.h"
#include "dialogs/settings/form92.h"
#include "horoscope/chart/aspect_lines.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/harmonic_settings.h"
#include "horoscope/tools/windows/form401.h"
#include "horoscope/tools/windows/form403.h"
#include "horoscope/tools/windows/form404.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/present_clock.h"
#include "tests/vcl/harness.h"

namespace {

namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
namespace hn = TEV64nptKZ401hnin;
namespace dial = TEV64nptKZ404evhmins;
namespace dh = TEV64nptKZ403dhpin;

const vcl::TShiftState CtrlShiftAlt(vcl::ssCtrl | vcl::ssShift | vcl::ssAlt);

/// A click on the tick box of pair i of the dial window.
void ClickTick(dial::TForm404* f, int i) { QTest::mouseClick(f->CheckListBox1->BoxOf(i), Qt::LeftButton); }

// Creates the screenshot folder on every call, so any Grab has somewhere to write, and returns the
// SCREENSHOT_DIR path unchanged.
std::string Shots()
{
    fs::create_directories(SCREENSHOT_DIR);
    return SCREENSHOT_DIR;
}

// Opens a chart window under the prefix "harmonic_" and remembers its current tab. Each test
// writes that tab's harmonic fields directly, clicks a menu item, drives the modal window the item
// shows, and then reads the same fields back.
class HarmonicCommands : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("harmonic_");
        // A fatal failure in OpenWindow ends the set-up here, and gtest then skips the test body,
        // so `tab` is never read from a window that did not open.
        if (HasFatalFailure()) return;
        tab = ChartTabNumber;
    }
    // Writes the five harmonic fields of the remembered tab without redrawing. The ring harmonics
    // hnp and hnt default to 0, so a call with three arguments also clears them.
    void SetHarmonic(double hmn, int32_t hmnt, int32_t dhp, double hnp = 0, double hnt = 0)
    {
        ChartV[tab].HMN = hmn;
        ChartV[tab].HMNT = hmnt;
        ChartV[tab].dhp = dhp;
        ChartV[tab].hnp = hnp;
        ChartV[tab].hnt = hnt;
    }
    /// Clicks the menu item; `drive` gets the window the command shows.
    template <typename TWindow>
    void Run(const char* item, const std::function<void(TWindow*)>& drive)
    {
        bool shown = false;
        // Registered before the click because the command blocks in its modal window until that
        // window closes; the handler is the only place the window can be driven.
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TWindow*>(d);
            // A failed ASSERT returns only from this lambda, before `shown` is set, so the EXPECT
            // after the click also reports the wrong window.
            ASSERT_NE(f, nullptr) << "the window of " << item;
            shown = true;
            drive(f);
            // Closes a window that `drive` left open so the modal call returns and the test can go
            // on to its checks.
            if (f->Visible()) f->Close();
        });
        Form->Item(item)->Click();
        EXPECT_TRUE(shown) << item;
    }
    // Collects the text of message requests only, in the order they were recorded; requests of
    // other kinds are skipped.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    }

    // Fixed at SetUp, so the checks stay on the same tab even if a command changes ChartTabNumber.
    int32_t tab = 0;
    // Records the dialogs that commands request instead of showing them; Messages reads it.
    vcltest::TDialogScript Dialogs;
};

TEST_F(HarmonicCommands, ItemsAreBuiltWithTheirKeys)
{
    // N703 is only checked for being enabled; it has no key in the table below.
    for (const char* item : {"N401", "N402", "N403", "N404", "N405", "N406", "N407", "N703"})
        EXPECT_TRUE(Form->Item(item)->Enabled()) << item;
    // The installation's shortcut file gives the harmonic commands their keys.
    const std::pair<const char*, const char*> keys[] = {
        {"N401", "Shift+F5"}, {"N402", "Shift+F6"}, {"N403", "Shift+F7"}, {"N404", "Shift+F8"}, {"N405", "Shift+F12"},
        {"N406", "Shift+F9"}, {"N407", "Shift+F10"}};
    // Compares through ShortCutToText, so each key is checked as its readable name, e.g. N405 as
    // "Shift+F12".
    for (const auto& [item, key] : keys) EXPECT_EQ(vcl::ShortCutToText(Form->Item(item)->ShortCut()), key) << item;
}

// The harmonic number window through both of its commands: what it opens on and what the tab
// holds after each way of leaving it.
TEST_F(HarmonicCommands, HarmonicNumberWindow)
{
    using Window = hn::TForm401;
    // One way through the window: the command, the tab before, what the window opens on, what the
    // test does, and all five fields expected afterwards.
    struct Row {
        const char* Name;
        const char* Item;
        double Hmn; int32_t Hmnt; double Hnp, Hnt;  // the tab before
        int32_t OpenItem; const char* OpenText;      // the natal row when it opens
        std::function<void(Window*)> Act;
        double WantHmn; int32_t WantHmnt; int32_t WantDhp; double WantHnp, WantHnt;
    };
    // Three ways out: Button2 cancels, Button1 confirms, and Esc on Button1 must behave like
    // cancel (see the "Esc" row).
    auto cancel = [](Window* f) { vcltest::Click(f->Button2); };
    auto ok = [](Window* f) { vcltest::Click(f->Button1); };
    auto escape = [](Window* f) { vcltest::PressKey(f->Button1, vcl::VK_ESCAPE); };
    // Worked example, first two rows: the tab starts with HMN 1, HMNT 0 and rings 2 and 3, and the
    // window opens on item 3 with "5.0". Cancel still leaves HMNT 1 with HMN 1 and the rings
    // untouched. OK stores 5 and sets both rings to 0, because the small window shows them as "0".
    const Row rows[] = {
        {"Addey on a tab without harmonic opens on 5; cancel keeps HMN with the Addey kind", "N401",
         1, 0, 2, 3, 3, "5.0", cancel, 1, 1, 24, 2, 3},
        {"Addey stored; the small window sets the rings' harmonics to 0", "N401",
         1, 0, 2, 3, 3, "5.0", ok, 5, 1, 24, 0, 0},
        {"K on an Addey 7 starts from 7 and stores the K kind", "N402",
         7, 1, 0, 0, 5, "7.0", ok, 7, 0, 24, 0, 0},
        {"a radio item writes its number", "N402", 7, 1, 0, 0, 5, "7.0",
         [](Window* f) {
             // Choosing item 10 must write "12.0" into Edit1 before OK, so the stored number comes
             // from the edit box.
             f->RadioGroup1->ItemIndex = 10;
             EXPECT_EQ(f->Edit1->Text(), "12.0");
             vcltest::Click(f->Button1);
         },
         12, 0, 24, 0, 0},
        {"a typed fraction", "N401", 3, 1, 0, 0, 1, "3.0",
         [](Window* f) {
             // The spaces around " 2.5 " are accepted; the row expects 2.5 with HMNT 1.
             f->Edit1->Text = " 2.5 ";
             vcltest::Click(f->Button1);
         },
         2.5, 1, 24, 0, 0},
        {"a fractional harmonic opens at 2.0 without an item", "N401", 2.5, 1, 0, 0, -1, "2.0", ok, 2, 1, 24, 0, 0},
        {"60 opens on the last item", "N402", 60, 0, 0, 0, 49, "51.0", cancel, 60, 0, 24, 0, 0},
        {"Esc closes as cancel does", "N402", 7, 1, 0, 0, 5, "7.0", escape, 7, 0, 24, 0, 0},
        {"調波解除 gives HMN 1 and no point, the rings stay", "N401", 7, 1, 2, 3, 5, "7.0",
         [](Window* f) { vcltest::Click(f->Button3); }, 1, 1, 24, 2, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // Every row starts from the same dhp of 24, so a changed point would show up in WantDhp.
        SetHarmonic(r.Hmn, r.Hmnt, 24, r.Hnp, r.Hnt);
        Run<Window>(r.Item, [&](Window* f) {
            EXPECT_EQ(hn::Form401, f);
            EXPECT_EQ(f->Caption(), LanguageDataStr[240]);
            EXPECT_EQ(f->Button1->Caption(), LanguageDataStr2[4]);
            EXPECT_EQ(f->Button2->Caption(), LanguageDataStr2[2]);
            EXPECT_EQ(f->Button3->Caption(), LanguageDataStr[241]);
            // The window opens small, with the progressed and transit rows hidden; their edits
            // read "0" even when the tab's rings are 2 and 3.
            EXPECT_EQ(f->Height(), hn::SmallHeight);
            EXPECT_EQ(f->RadioGroup1->ItemIndex(), r.OpenItem);
            EXPECT_EQ(f->Edit1->Text(), r.OpenText);
            EXPECT_EQ(f->Edit2->Text(), "0");
            EXPECT_EQ(f->Edit3->Text(), "0");
            r.Act(f);
            EXPECT_FALSE(f->Visible()) << "closed";
        });
        EXPECT_EQ(hn::Form401, nullptr);
        EXPECT_EQ(ChartV[tab].HMN, r.WantHmn);
        EXPECT_EQ(ChartV[tab].HMNT, r.WantHmnt);
        EXPECT_EQ(ChartV[tab].dhp, r.WantDhp);
        EXPECT_EQ(ChartV[tab].hnp, r.WantHnp);
        EXPECT_EQ(ChartV[tab].hnt, r.WantHnt);
    }
    // None of these rows raises a message, checked once over all of them.
    EXPECT_TRUE(Messages().empty());
}

// An empty, zero or non-number natal harmonic is refused with text 242 and the window stays
// open; a bad progressed field is refused with the conversion message; a negative one is
// stored with text 243; a number beyond the harmonic range is refused with its own message.
TEST_F(HarmonicCommands, RefusedFieldsKeepTheWindowOpen)
{
    // Natal and Progressed are typed into Edit1 and Edit2; Message is the only message expected;
    // Stored says whether OK closes the window and writes the harmonic.
    struct Row { const char* Natal; const char* Progressed; std::string Message; bool Stored; };
    const Row rows[] = {
        {"", "0", LanguageDataStr[242], false},
        {"0", "0", LanguageDataStr[242], false},
        {"x", "0", LanguageDataStr[242], false},
        {"5", "", hn::NotANumberMessage(""), false},
        {"-4", "0", LanguageDataStr[243], true},
        // Beyond 360 either way no harmonic is stored: 7.7e17 had overflowed the K harmonic.
        {"7.7e17", "0", hn::OutOfRangeMessage("7.7e17"), false},
        {"-1000", "0", hn::OutOfRangeMessage("-1000"), false},
        {"5", "361", hn::OutOfRangeMessage("361"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("natal '") + r.Natal + "' progressed '" + r.Progressed + "'");
        SetHarmonic(7, 1, 24);
        Dialogs->Requests.clear();
        Run<hn::TForm401>("N401", [&](hn::TForm401* f) {
            f->Edit1->Text = r.Natal;
            f->Edit2->Text = r.Progressed;
            vcltest::Click(f->Button1);
            // A refused field keeps the window open; only the "-4" row closes, after its warning.
            EXPECT_EQ(f->Visible(), !r.Stored);
            // Refused rows leave through cancel so the modal call returns.
            if (f->Visible()) vcltest::Click(f->Button2);
        });
        EXPECT_EQ(Messages(), std::vector<std::string>{r.Message});
        EXPECT_EQ(ChartV[tab].HMN, r.Stored ? -4.0 : 7.0);
    }
}

// HiddenClickCount is shared beyond the window: this test shows it counting, reset by a plain
// click, and reset again by closing.
TEST_F(HarmonicCommands, HiddenRowsAndTheSharedCount)
{
    Run<hn::TForm401>("N401", [&](hn::TForm401* f) {
        // Four pixels in from the bottom-right corner of the client area, a spot with no control
        // on it.
        const int x = f->ClientWidth - 4, y = f->ClientHeight - 4;  // the background under the buttons
        // Five modified clicks are counted, yet the window stays small.
        for (int click = 1; click <= 5; ++click) vcltest::ClickAt(f, x, y, CtrlShiftAlt);
        EXPECT_EQ(f->Height(), hn::SmallHeight);
        EXPECT_EQ(HiddenClickCount, 5);
        vcltest::ClickAt(f, x, y, CtrlShiftAlt);
        EXPECT_EQ(f->Height(), hn::FullHeight) << "the sixth click shows every row";
        vcltest::ClickAt(f, x, y, CtrlShiftAlt);
        EXPECT_EQ(f->Height(), hn::FullHeight);
        EXPECT_TRUE(f->RadioGroup3->Visible());
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/harmonic_form401_full.png"));
        // A click without the modifiers hides the rows and sets the count back to 0.
        vcltest::ClickAt(f, x, y);
        EXPECT_EQ(f->Height(), hn::SmallHeight) << "a plain click hides them";
        EXPECT_EQ(HiddenClickCount, 0);
        // Six more clicks reopen the rows. ASSERT, because the field writes that follow only count
        // when those rows are shown.
        for (int click = 1; click <= 6; ++click) vcltest::ClickAt(f, x, y, CtrlShiftAlt);
        ASSERT_EQ(f->Height(), hn::FullHeight);
        // the progressed and transit rows store their numbers
        f->RadioGroup2->ItemIndex = 1;
        f->Edit3->Text = "4";
        vcltest::Click(f->Button1);
    });
    EXPECT_EQ(HiddenClickCount, 0) << "closing resets the count";
    EXPECT_EQ(ChartV[tab].hnp, 3);
    EXPECT_EQ(ChartV[tab].hnt, 4);
}

TEST_F(HarmonicCommands, DividedHarmonicPoint)
{
    using Window = dh::TForm403;
    // Dhp is the tab's point before, OpenItem the combo item it opens on, and Want the dhp
    // afterwards; 24 stands for "no point" in these rows.
    struct Row {
        const char* Name; int32_t Dhp; int32_t OpenItem;
        std::function<void(Window*)> Act; int32_t Want;
    };
    const Row rows[] = {
        {"no point preselects 5; cancel leaves none", 24, 5, [](Window* f) { vcltest::Click(f->Button3); }, 24},
        {"a chosen point is kept by 決定", 24, 5,
         [](Window* f) {
             vcltest::ChooseItem(f->ComboBox1, 8);
             vcltest::Click(f->Button1);
         },
         8},
        {"a choice then cancel keeps the old point", 3, 3,
         [](Window* f) {
             vcltest::ChooseItem(f->ComboBox1, 8);
             vcltest::Click(f->Button3);
         },
         3},
        {"分割調波解除", 3, 3, [](Window* f) { vcltest::Click(f->Button2); }, 24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetHarmonic(1, 0, r.Dhp);
        Run<Window>("N403", [&](Window* f) {
            EXPECT_EQ(dh::Form403, f);
            EXPECT_EQ(f->Caption(), LanguageDataStr[245]);
            EXPECT_EQ(f->Button2->Caption(), LanguageDataStr[246]);
            // The combo offers 24 points in every row.
            EXPECT_EQ(f->ComboBox1->Items->Count(), 24);
            EXPECT_EQ(f->ComboBox1->ItemIndex(), r.OpenItem);
            r.Act(f);
        });
        EXPECT_EQ(ChartV[tab].dhp, r.Want);
        // No way out of this window touches HMN.
        EXPECT_EQ(ChartV[tab].HMN, 1);
    }
}

TEST_F(HarmonicCommands, HarmonicDial)
{
    using Window = dial::TForm404;
    // Hmnt 0 is the K kind and 2 the dial kind, as the row names use them. Label is the degree
    // text the window shows; OpenItem is the dial item selected on opening.
    struct Row {
        const char* Name; double Hmn; int32_t Hmnt;
        const char* Label; int32_t OpenItem;
        std::function<void(Window*)> Act;
        double WantHmn; int32_t WantHmnt; int32_t WantDhp;
    };
    // Worked numbers: a dial of 8 shows "HN=45" and a dial of 3 "HN=120" (360 / HMN); item 0, the
    // 30 degree dial, stores 12, which is 360 / 30. A K tab with HMN 5 opens on the 90 degree
    // dial, and cancel puts 5 and the K kind back.
    const Row rows[] = {
        {"a K tab opens on the 90 degree dial; cancel puts the K harmonic back", 5, 0, "HN=90", 2,
         [](Window* f) { vcltest::Click(f->Button2); }, 5, 0, 7},
        {"a dial tab keeps its number", 8, 2, "HN=45", 1, [](Window* f) { vcltest::Click(f->Button1); }, 8, 2, 7},
        {"a 3 dial shows 120 and no item", 3, 2, "HN=120", -1, [](Window* f) { vcltest::Click(f->Button1); }, 3, 2, 7},
        {"the 30 degree dial is stored with the dial kind", 5, 0, "HN=90", 2,
         [](Window* f) {
             f->RadioGroup1->ItemIndex = 0;
             vcltest::Click(f->Button1);
         },
         12, 2, 7},
        {"調波解除", 8, 2, "HN=45", 1, [](Window* f) { vcltest::Click(f->Button3); }, 1, 0, 24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // dhp seeded as 7, so only Button3 is seen to reset it to 24; every other row keeps 7.
        SetHarmonic(r.Hmn, r.Hmnt, 7);
        Run<Window>("N404", [&](Window* f) {
            EXPECT_EQ(dial::Form404, f);
            EXPECT_EQ(f->Caption(), LanguageDataStr[250]);
            EXPECT_EQ(f->RadioGroup1->Caption(), LanguageDataStr[251]);
            EXPECT_EQ(f->StaticText1->Caption(), r.Label);
            EXPECT_EQ(f->RadioGroup1->ItemIndex(), r.OpenItem);
            r.Act(f);
        });
        EXPECT_EQ(ChartV[tab].HMN, r.WantHmn);
        EXPECT_EQ(ChartV[tab].HMNT, r.WantHmnt);
        EXPECT_EQ(ChartV[tab].dhp, r.WantDhp);
    }
}

TEST_F(HarmonicCommands, DialPairsAndOrbsFeedTheMidpointLines)
{
    SetHarmonic(4, 2, 24);
    Run<dial::TForm404>("N404", [&](dial::TForm404* f) {
        // Pairs 0 to 2 ticked and the other six not, out of nine.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(f->CheckListBox1->Checked[i], i < 3) << "pair " << i;
        EXPECT_EQ(f->Edit1->Text(), "1");
        EXPECT_EQ(f->Edit2->Text(), "0.5");
        // Shown before the tick clicks, which go to the tick widgets as real mouse clicks.
        vcltest::ShowForm(f);
        ClickTick(f, 8);  // ＴーＴ
        ClickTick(f, 1);  // ＮーＰ off
        f->Edit1->Text = "2.5";
        f->Edit2->Text = "";
        vcltest::Click(f->Button1);
    });
    // mpRingPair holds the opposite of each tick: pairs 0, 2 and 8 ticked give 0 there, and the
    // six unticked give 1.
    const std::array<uint8_t, 9> want = {0, 1, 0, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(mpRingPair, want);
    EXPECT_EQ(MPorbOut, 2.5);
    EXPECT_EQ(MPorbIn, 0) << "an empty orb is 0";

    // A dial of 0 shows no number of degrees.
    SetHarmonic(0, 2, 24);
    Run<dial::TForm404>("N404", [&](dial::TForm404* f) {
        EXPECT_EQ(f->StaticText1->Caption(), "HN=");
        vcltest::Click(f->Button2);
    });
}

TEST_F(HarmonicCommands, HarmonicOff)
{
    // Unlike Button3 of the harmonic number window, N405 opens no window and also clears the
    // rings: HMNT 0, HMN 1, dhp 24, hnp and hnt 0.
    SetHarmonic(7, 1, 5, 3, 4);
    Form->Item("N405")->Click();
    EXPECT_EQ(ChartV[tab].HMNT, 0);
    EXPECT_EQ(ChartV[tab].HMN, 1);
    EXPECT_EQ(ChartV[tab].dhp, 24);
    EXPECT_EQ(ChartV[tab].hnp, 0);
    EXPECT_EQ(ChartV[tab].hnt, 0);
}

TEST_F(HarmonicCommands, Screenshots)
{
    // Grabs each window as it opens and leaves through its own cancel button, which is Button2,
    // Button3 and Button2 in turn.
    SetHarmonic(1, 0, 24);
    Run<hn::TForm401>("N401", [&](hn::TForm401* f) {
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/harmonic_form401.png"));
        vcltest::Click(f->Button2);
    });
    Run<dh::TForm403>("N403", [&](dh::TForm403* f) {
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/harmonic_form403.png"));
        vcltest::Click(f->Button3);
    });
    SetHarmonic(4, 2, 24);
    Run<dial::TForm404>("N404", [&](dial::TForm404* f) {
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/harmonic_form404.png"));
        vcltest::Click(f->Button2);
    });
}

// ---- basic settings ----

std::string ReadAll(const std::string& file)
{
    // Binary mode keeps the bytes exactly, so a file written back with WriteAll is the same file;
    // a missing file gives an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& file, const std::string& text)
{
    // Truncates, so the file holds exactly `text` afterwards.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Adds a home folder under the test folder and two tabs, so a zone change can be checked on plain
// and composite records alike.
class BasicSettingsCommand : public HarmonicCommands {
protected:
    void SetUp() override
    {
        HarmonicCommands::SetUp();
        if (HasFatalFailure()) return;
        // Kept until TearDown, after the window has been closed.
        home = std::make_unique<chart_window_test::TScopedHome>(Dir + "home");
        // The zone starts at +09:00, held as a fraction of a day (9/24).
        ASSERT_DOUBLE_EQ(BaseSettei.ddu, 9.0 / 24);
        // Two tabs: the second a composite of two members with a second person.
        ChartV[1] = ChartV[0];
        ChartTabCount = 2;
        SetMoments();
        ChartV[0].Gousei = 0;
        ChartV[0].Gousei2 = 0;
        ChartV[1].Gousei = 1;
        ChartV[1].Gousei2 = 0;
        // Tab 1 is made current and redrawn before the dialog runs.
        ChartTabNumber = 1;
        Form->ChartWrite(Form);
    }
    // Clock readings at +09:00, as HHMMSS numbers: 3000 is 00:30:00 and 5959 is 00:59:59. Moving
    // either back one hour changes the day.
    static void SetMoments()
    {
        Moment(ChartV[0].NData1[0], 19900101, 120000);
        Moment(ChartV[0].NData2[0], 19851231, 234500);
        Moment(ChartV[0].TData, 20200615, 103000);
        Moment(ChartV[1].NData1[0], 19900101, 3000);   // crosses midnight backwards
        Moment(ChartV[1].NData1[1], 20000301, 5959);   // and a month end in a leap year
        Moment(ChartV[1].NData2[0], 19700101, 90000);
        Moment(ChartV[1].TData, 20200615, 103000);
    }
    // The base fixture closes the window before the home folder goes.
    void TearDown() override
    {
        HarmonicCommands::TearDown();
        home.reset();
    }
    static void Moment(NatalDataRecord& r, double ymd, double hms)
    {
        r.Dymd = ymd;
        r.Dhms = hms;
    }
    static void Expect(const NatalDataRecord& r, double ymd, double hms, const char* what)
    {
        EXPECT_EQ(r.Dymd, ymd) << what;
        EXPECT_EQ(r.Dhms, hms) << what;
    }
    /// Runs N703 with `drive` on the basic settings dialog.
    void RunBasicSettings(const std::function<void(TEV64vmqxcommB1::TForm92*)>& drive)
    {
        bool shown = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TEV64vmqxcommB1::TForm92*>(d);
            ASSERT_NE(f, nullptr);
            shown = true;
            drive(f);
        });
        Form->Item("N703")->Click();
        EXPECT_TRUE(shown);
    }
    // Transit records are left out; they keep their clock readings and are checked on their own.
    void ExpectUnchanged()
    {
        Expect(ChartV[0].NData1[0], 19900101, 120000, "tab 0 natal");
        Expect(ChartV[0].NData2[0], 19851231, 234500, "tab 0 second person");
        Expect(ChartV[1].NData1[0], 19900101, 3000, "tab 1 member 0");
        Expect(ChartV[1].NData1[1], 20000301, 5959, "tab 1 member 1");
        Expect(ChartV[1].NData2[0], 19700101, 90000, "tab 1 second person");
    }
    std::unique_ptr<chart_window_test::TScopedHome> home;
};

TEST_F(BasicSettingsCommand, ZoneChangeKeepsEveryBirthInstant)
{
    // The zone the window goes on with is the file's after the dialog, whoever wrote it there.
    using Drive = std::function<void(TEV64vmqxcommB1::TForm92*)>;
    // The settings file in the program folder, which the test rewrites before each row.
    const std::string file = Dir + "VmqxTEV64.dat";
    const std::string original = ReadAll(file);
    std::string atPlus8 = original;
    // The 10 characters of "ZNE=+09:00" become +08:00, as another program might leave the file.
    // find must succeed, or replace throws.
    atPlus8.replace(atPlus8.find("ZNE=+09:00"), 10, "ZNE=+08:00");
    struct Row { const char* Name; std::string FileBefore; Drive Dialog; };
    const Row rows[] = {
        {"chosen and saved in the dialog", original,
         [](TEV64vmqxcommB1::TForm92* f) {
             f->ComboBox3->Text = "+08:00";
             f->Button15->Click();  // 設定保存
             f->Button10->Click();  // 中止
         }},
        {"a zone another program saved, then the dialog given up", atPlus8,
         [](TEV64vmqxcommB1::TForm92* f) { f->Button10->Click(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // Each row starts from its own file and the same moments, at +09:00 on tab 1.
        WriteAll(file, r.FileBefore);
        BaseSettei.ddu = 9.0 / 24;
        SetMoments();
        ChartTabNumber = 1;
        RunBasicSettings(r.Dialog);
        // In both rows the window goes on at +08:00: the zone saved in the dialog, or the zone
        // already in the file when the dialog is given up.
        EXPECT_DOUBLE_EQ(BaseSettei.ddu, 8.0 / 24);
        // The same instants one hour earlier on the clock of +08:00.
        Expect(ChartV[0].NData1[0], 19900101, 110000, "tab 0 natal");
        Expect(ChartV[0].NData2[0], 19851231, 224500, "tab 0 second person");
        // 00:30:00 at +09:00 falls back to 23:30:00 on the day before, across a year end.
        Expect(ChartV[1].NData1[0], 19891231, 233000, "tab 1 member 0");
        // 00:59:59 on the first of March becomes 23:59:59 on the 29th of February, a leap day.
        Expect(ChartV[1].NData1[1], 20000229, 235959, "tab 1 member 1");
        Expect(ChartV[1].NData2[0], 19700101, 80000, "tab 1 second person");
        // Transit moments are clock readings.
        Expect(ChartV[0].TData, 20200615, 103000, "tab 0 transit");
        Expect(ChartV[1].TData, 20200615, 103000, "tab 1 transit");
        EXPECT_EQ(ChartTabNumber, 1);
        EXPECT_EQ(Form->TabSet1->TabIndex(), 1);
    }
}

TEST_F(BasicSettingsCommand, JulianCalendarReadsBothWaysTheSame)
{
    // Reading a Julian date as Gregorian on the way in and as Julian on the way out would move
    // the day by more than a week.
    EPT = 1;
    RunBasicSettings([](TEV64vmqxcommB1::TForm92* f) {
        f->ComboBox3->Text = "+08:00";
        f->Button15->Click();
        f->Button10->Click();
    });
    // The same one-hour shifts as with Gregorian dates, including the day changes on tab 1.
    Expect(ChartV[0].NData1[0], 19900101, 110000, "tab 0 natal");
    Expect(ChartV[1].NData1[0], 19891231, 233000, "tab 1 member 0");
    Expect(ChartV[1].NData1[1], 20000229, 235959, "tab 1 member 1");
    // Reset even when an expectation above fails, since EXPECT does not stop the test.
    EPT = 0;
}

TEST_F(BasicSettingsCommand, CancelOrAnUnreadableFileConvertsNothing)
{
    using Drive = std::function<void(TEV64vmqxcommB1::TForm92*)>;
    // WantDdu and WantEquinox are the settings expected once the dialog ends; EQUINOXST is set to
    // "1" before each row.
    struct Row { const char* Name; Drive Dialog; double WantDdu; const char* WantEquinox; };
    const std::string file = Dir + "VmqxTEV64.dat";
    const std::string original = ReadAll(file);
    const Row rows[] = {
        {"closed without saving",
         [](TEV64vmqxcommB1::TForm92* f) {
             f->ComboBox3->Text = "+08:00";
             f->Button10->Click();
         },
         9.0 / 24, "2"},
        {"the file gone when the dialog ends: the settings stay as they were",
         [&](TEV64vmqxcommB1::TForm92* f) {
             f->ComboBox3->Text = "+08:00";
             f->Button15->Click();
             // The file is removed after the save and before the dialog closes; the settings,
             // EQUINOXST "1" included, are expected to stay as they were.
             fs::remove(file);
             f->Button10->Click();
         },
         9.0 / 24, "1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        WriteAll(file, original);
        BaseSettei.ddu = 9.0 / 24;
        BaseSettei.EQUINOXST = "1";
        RunBasicSettings(r.Dialog);
        ExpectUnchanged();
        EXPECT_DOUBLE_EQ(BaseSettei.ddu, r.WantDdu);
        EXPECT_EQ(BaseSettei.EQUINOXST, r.WantEquinox);
    }
}


// A zone the basic settings dialog leaves in the file applies at once, whatever zone the computer
// is set to: the present-moment chart of a fresh window is computed in it (the tab's empty second
// person stays empty) and a person chosen afterwards comes in its local time.
class ZoneChange : public chart_window_test::TChartWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        OpenWindow("zone_change_");
        if (HasFatalFailure()) return;
        // The font the dialog installs, so that no message of its own comes up.
        std::filesystem::copy_file(vcltest::SuiteDir() + "/vmqxeudc.tte", Dir + "vmqxeudc.tte");
        home = std::make_unique<chart_window_test::TScopedHome>(Dir + "home");
        // A present moment of 22:21:00 at +09:00 comes from the fixed clock's 13:21 UTC; the
        // second person is empty and the chart pane has been computed.
        ASSERT_DOUBLE_EQ(BaseSettei.ddu, 9.0 / 24);
        // The present moment at +09:00 as the window starts without a start-up file.
        ASSERT_EQ(ChartV[0].NData1[0].Dymd, 20261215);
        ASSERT_EQ(ChartV[0].NData1[0].Dhms, 222100);
        ASSERT_EQ(ChartV[0].NData2[0].Dymd, 0);
        ASSERT_TRUE(ChartPaneValid[1]);
    }
    void TearDown() override
    {
        chart_window_test::TChartWindowFixture::TearDown();
        home.reset();
    }
    // The same dialog driver as BasicSettingsCommand's; `drive` must close the dialog itself.
    void RunBasicSettings(const std::function<void(TEV64vmqxcommB1::TForm92*)>& drive)
    {
        bool shown = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TEV64vmqxcommB1::TForm92*>(d);
            ASSERT_NE(f, nullptr);
            shown = true;
            drive(f);
        });
        Form->Item("N703")->Click();
        EXPECT_TRUE(shown);
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    }
    /// The second line of sample.dat (1992-07-14 21:45 UT) through the first person's choice.
    void ChooseSamplePerson()
    {
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TEV64vmqxcommC1::TForm94*>(d);
            ASSERT_NE(f, nullptr);
            ran = true;
            f->SelectFileEntry("sample.dat");
            // The click handler is called directly so the entries fill ListBox2 before one is
            // selected.
            f->ListBox1Click(f->ListBox1);
            f->ListBox2->ItemIndex = 1;
            // Both ItemIndex and Selected are set for entry 1.
            f->ListBox2->Selected[1] = true;
            f->Button4->Click();
        });
        Form->Item("N202")->Click();
        EXPECT_TRUE(ran);
    }

    // Constructed before the window, so that its present moment is the fixed one.
    testclock::TSystemZone systemZone{GetParam()};
    testclock::TFixedUtcClock clock{testclock::Dec15At1321Utc};
    std::unique_ptr<chart_window_test::TScopedHome> home;
    vcltest::TDialogScript Dialogs;
};

TEST_P(ZoneChange, AppliesAtOnceToThePresentChartAndToThePersonChosenAfterwards)
{
    using Drive = std::function<void(TEV64vmqxcommB1::TForm92*)>;
    const std::string file = Dir + "VmqxTEV64.dat";
    const std::string original = ReadAll(file);
    std::string atIndia = original;
    // A file as another program might write it: zone +05:30 (10 characters replaced) and the name
    // IST (7 characters).
    atIndia.replace(atIndia.find("ZNE=+09:00"), 10, "ZNE=+05:30");
    atIndia.replace(atIndia.find("ZNN=JST"), 7, "ZNN=IST");
    struct Row { const char* Name; Drive Dialog; const char* ZoneName; };
    const Row rows[] = {
        {"chosen in the dialog, saved and closed",
         [](TEV64vmqxcommB1::TForm92* f) {
             f->ComboBox3->ItemIndex = 22;  // +05:30
             f->ComboBox3Change(f->ComboBox3);
             ASSERT_EQ(std::string(f->ComboBox3->Text), "+05:30");
             f->Button15->Click();  // 設定保存
             f->Button11->Click();  // 閉じる
         },
         ""},  // the dialog has no name for this zone
        {"the file changed while the dialog is open, then closed",
         [&](TEV64vmqxcommB1::TForm92* f) {
             WriteAll(file, atIndia);
             f->Button11->Click();
         },
         "IST"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // Each row from the window as it started.
        WriteAll(file, original);
        // Settings are reloaded from the restored file (0 on success), so every row starts at
        // +09:00.
        ASSERT_EQ(TEV64vmqxcommA1::VMQXsettei(BaseSettei), 0);
        // The natal record goes back to the starting present moment and is redrawn before the
        // dialog.
        ChartV[0].NData1[0].Dymd = 20261215;
        ChartV[0].NData1[0].Dhms = 222100;
        Form->ChartWrite(Form);
        Dialogs->Requests.clear();

        RunBasicSettings(r.Dialog);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        // 5.5/24 of a day is +05:30.
        EXPECT_DOUBLE_EQ(BaseSettei.ddu, 5.5 / 24);
        EXPECT_EQ(BaseSettei.DTIMEZOME, "+05:30");
        EXPECT_EQ(BaseSettei.DTIMENAME, r.ZoneName) << "the chart's LT= label";
        // The natal present moment is the same instant, 18:51 at +05:30; the transit keeps its
        // clock reading; the empty second person stays empty.
        const NatalDataRecord& natal = ChartV[0].NData1[0];
        EXPECT_EQ(natal.Dymd, 20261215);
        // 22:21 at +09:00 is 13:21 UT, which is 18:51 at +05:30.
        EXPECT_EQ(natal.Dhms, 185100);
        EXPECT_EQ(ChartV[0].TData.Dymd, 20261215);
        EXPECT_EQ(ChartV[0].TData.Dhms, 222100);
        EXPECT_EQ(ChartV[0].NData2[0].Dymd, 0);
        EXPECT_EQ(ChartV[0].NData2[0].Dhms, 0);
        // Computed, at the instants of the new zone.
        EXPECT_TRUE(ChartPaneValid[1]);
        // The natal ephemeris time comes from 13:21 UT. The transit keeps its 22:21 reading, now
        // read at +05:30, which is 16:51 UT.
        EXPECT_EQ(Etnatal, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261215, 132100, 0, 0));
        EXPECT_EQ(Ettrans, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261215, 165100, 0, 0));

        // A person chosen afterwards: 1992-07-14 21:45 UT is 1992-07-15 03:15 at +05:30.
        ChooseSamplePerson();
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_DOUBLE_EQ(BaseSettei.ddu, 5.5 / 24);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19920715);
        EXPECT_EQ(ChartV[0].NData1[0].Dhms, 31500);
        EXPECT_TRUE(ChartPaneValid[1]);
        // The chart is computed from the UT reading of the chosen person.
        EXPECT_EQ(Etnatal, TEV64vmqxcommA1::DYDTtoEphmerisTime(19920714, 214500, 0, 0));
    }
}

// Runs the whole suite once for each zone in testclock::SystemZones.
INSTANTIATE_TEST_SUITE_P(SystemZones, ZoneChange, ::testing::ValuesIn(testclock::SystemZones));

}  // namespace
