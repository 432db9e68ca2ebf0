// The calendar input commands, the composite member list and the Sabian list of a double click
// on the chart, offscreen, with the calendar and list windows driven by the test; and the list
// window alone (zoom, keys, the smaller program's captions).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/tools/date_input.h"
#include "horoscope/tools/windows/form205.h"
#include "horoscope/tools/windows/form998.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"
#include "tests/present_clock.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ205inputdydt::TForm205;
using TEV64nptKZ998sabian::TForm998;

// Creates the screenshot folder on each call and returns the SCREENSHOT_DIR path.
std::string Shots()
{
    fs::create_directories(SCREENSHOT_DIR);
    return SCREENSHOT_DIR;
}

// Copies the list box items in order, for comparison as plain strings.
std::vector<std::string> Lines(const TForm998* f)
{
    std::vector<std::string> lines;
    for (int i = 0; i < f->ListBox1->Items->Count; ++i) lines.push_back(std::string(f->ListBox1->Items->Strings[i]));
    return lines;
}

/// The three calendar commands and the record each works on.
struct TCalendarCommand {
    const char* Item;
    int32_t CaptionText;
    bool Transit;
    NatalDataRecord& (*Target)();
};
// Looked up at call time, so each one follows ChartTabNumber.
NatalDataRecord& Natal() { return ChartV[ChartTabNumber].NData1[0]; }
NatalDataRecord& Second() { return ChartV[ChartTabNumber].NData2[0]; }
NatalDataRecord& Transit() { return ChartV[ChartTabNumber].TData; }
// N205 works on the natal record, N255 on the second person and N305 on the transit.
const TCalendarCommand CalendarCommands[] = {
    {"N205", 40, false, Natal},
    {"N255", 40, false, Second},
    {"N305", 62, true, Transit},
};

class ListDate : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("list_date_");
        if (HasFatalFailure()) return;
        // 0.375 of a day is +09:00. EPT 0 keeps dates Gregorian.
        BaseSettei.ddu = 0.375;
        EPT = 0;
    }

    // Fills the first `count` tabs with values built from each index: tab 2 gets "natal2",
    // "transit2", "tab2" and dates 2 days past each base date. Tabs past `count` and
    // ChartTabNumber are left as they are.
    static void MakeTabs(int count)
    {
        ChartTabCount = count;
        for (int i = 0; i < count; ++i) {
            ChartV[i].NData1[0].Dnam = "natal" + std::to_string(i);
            ChartV[i].NData1[0].Dymd = 19800101 + i;
            ChartV[i].NData1[0].Dhms = 120000;
            ChartV[i].NData2[0].Dymd = 19700101 + i;
            ChartV[i].NData2[0].Dhms = 60000;
            ChartV[i].TData.Dnam = "transit" + std::to_string(i);
            ChartV[i].TData.Dymd = 20000101 + i;
            ChartV[i].TData.Dhms = 90000;
            ChartV[i].TabName = "tab" + std::to_string(i);
        }
    }

    /// Clicks a menu item with `drive` run on the calendar window; false when none opened.
    bool WithCalendar(const char* item, const std::function<void(TForm205*)>& drive)
    {
        // `opened` is set before the type check, so a wrong window still counts as opened; it is
        // closed so the modal call returns.
        bool opened = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            opened = true;
            auto* f = dynamic_cast<TForm205*>(d);
            if (!f) {
                ADD_FAILURE() << "not the calendar window";
                d->Close();
                return;
            }
            drive(f);
        });
        // A command that is not enabled cannot be clicked through, so this is checked first.
        EXPECT_TRUE(Form->Item(item)->Enabled()) << item;
        Form->Item(item)->Click();
        // Cleared so that a handler not used, because no window opened, cannot catch a later modal
        // window.
        vcl::Application->OnModalBegin = nullptr;
        return opened;
    }

    /// The same for the list window.
    bool WithList(const std::function<void()>& act, const std::function<void(TForm998*)>& drive)
    {
        bool opened = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            opened = true;
            auto* f = dynamic_cast<TForm998*>(d);
            if (!f) {
                ADD_FAILURE() << "not the list window";
                d->Close();
                return;
            }
            drive(f);
        });
        act();
        vcl::Application->OnModalBegin = nullptr;
        return opened;
    }

    vcltest::TDialogScript Dialogs;
};

TEST_F(ListDate, CalendarCommandsTakeTheChosenDateAndKeepTheSeconds)
{
    for (const TCalendarCommand& c : CalendarCommands) {
        SCOPED_TRACE(c.Item);
        MakeTabs(1);
        c.Target().Dymd = 19900115;
        c.Target().Dhms = 123456;
        // Every command opens on the stored date and time, gets the 29th of February from the
        // calendar, and OK must store that date with 12:34:56 kept.
        const bool opened = WithCalendar(c.Item, [&c](TForm205* f) {
            EXPECT_EQ(f->Caption(), LanguageDataStr[static_cast<size_t>(c.CaptionText)]);
            EXPECT_EQ(f->Button1->Caption(), LanguageDataStr2[4]);
            EXPECT_EQ(f->Button2->Caption(), LanguageDataStr2[2]);
            EXPECT_EQ(f->Button3->Caption(), LanguageDataStr[237]);
            EXPECT_EQ(f->CheckBox1->Caption(), LanguageDataStr[236]);
            // Only the transit command enables the all-tabs box.
            EXPECT_EQ(bool(f->CheckBox1->Enabled), c.Transit) << "only the transit offers every tab";
            EXPECT_TRUE(f->MonthCalendar1->WeekNumbers);
            EXPECT_EQ(f->MonthCalendar1->Date(), (vcl::TDateParts{1990, 1, 15}));
            EXPECT_EQ(f->DateTimePicker1->Time(), (vcl::TTimeParts{12, 34, 56}));
            f->MonthCalendar1->Date = vcl::TDateParts{2024, 2, 29};
            // Grabbed once, on the transit pass.
            if (c.Transit) vcltest::Grab(f, Shots() + "/horoKZ_form205_calendar.png");
            vcltest::Click(f->Button1);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(c.Target().Dymd, 20240229);
        EXPECT_EQ(c.Target().Dhms, 123456) << "only the date was changed";
    }
}

TEST_F(ListDate, CancelledCalendarLeavesTheMoment)
{
    for (const TCalendarCommand& c : CalendarCommands) {
        SCOPED_TRACE(c.Item);
        MakeTabs(1);
        // 235959 is the last second of the day, so a cancel that rounded or reset the time would
        // show up.
        c.Target().Dymd = 10101;  // the first day the calendar shows
        c.Target().Dhms = 235959;
        EXPECT_TRUE(WithCalendar(c.Item, [](TForm205* f) {
            f->MonthCalendar1->Date = vcl::TDateParts{2000, 6, 1};
            f->DateTimePicker1->Time = vcl::TTimeParts{1, 2, 3};
            vcltest::Click(f->Button2);
        }));
        EXPECT_EQ(c.Target().Dymd, 10101);
        EXPECT_EQ(c.Target().Dhms, 235959);
        // The globals YYMMDD and HHMMSS also hold the untouched moment after a cancel.
        EXPECT_EQ(YYMMDD, 10101);
        EXPECT_EQ(HHMMSS, 235959);
    }
    // The transit command goes on after a cancel: the transit name is emptied all the same.
    EXPECT_EQ(Transit().Dnam, "");
}

TEST_F(ListDate, MomentsTheCalendarCannotShowEndTheCommandWithAMessage)
{
    // Moments the calendar cannot show: year -500 (as -5000301), year 0, an empty date, and a 60th
    // second.
    struct Row { const char* Name; double Ymd, Hms; const char* Message; };
    const Row rows[] = {
        {"year -500", -5000301, 120000, TEV64nptKZ205inputdydt::DateOutsideCalendarText},
        {"year 0", 1231, 0, TEV64nptKZ205inputdydt::DateOutsideCalendarText},
        {"no date at all", 0, 0, TEV64nptKZ205inputdydt::DateOutsideCalendarText},
        {"a leap second", 19981231, 235960, TEV64nptKZ205inputdydt::TimeOutsideClockText},
    };
    for (const TCalendarCommand& c : CalendarCommands) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(c.Item) + " " + r.Name);
            MakeTabs(1);
            ChartV[0].TITRAN = 7;
            c.Target().Dymd = r.Ymd;
            c.Target().Dhms = r.Hms;
            Dialogs->Requests.clear();
            // The answer queued for the one message the command raises.
            Dialogs->ThenAnswer(vcl::mrOk);
            // Closes any calendar that wrongly opened, so the test does not hang.
            EXPECT_FALSE(WithCalendar(c.Item, [](TForm205* f) { f->Close(); })) << "no calendar opens";
            ASSERT_EQ(Dialogs->Requests.size(), 1u);
            EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkMessage);
            EXPECT_EQ(Dialogs->Requests[0].Text, r.Message);
            EXPECT_EQ(c.Target().Dymd, r.Ymd);
            EXPECT_EQ(c.Target().Dhms, r.Hms);
            EXPECT_EQ(Transit().Dnam, "transit0") << "nothing else of the command runs";
            EXPECT_EQ(ChartV[0].TITRAN, 7);
        }
    }
    // No dialog came up beyond the queued answers.
    EXPECT_EQ(Dialogs->Unexpected, 0);
}

TEST_F(ListDate, AllTransitsBoxSkipsProtectedTabsAndNamesEveryTab)
{
    MakeTabs(4);
    // Tab 2 is protected; the ticked all-tabs box must pass over it.
    ChartV[2].Hogo = true;
    ChartTabNumber = 1;
    ChartV[1].TITRAN = 6;  // a mirrored return stays mirrored
    // The box starts unticked whatever this holds; the click below ticks it, so 1 afterwards comes
    // from that click.
    CheckBox1mode = 1;     // left over from an earlier command: the command clears it
    EXPECT_TRUE(WithCalendar("N305", [](TForm205* f) {
        f->MonthCalendar1->Date = vcl::TDateParts{2024, 3, 20};
        f->DateTimePicker1->Time = vcl::TTimeParts{12, 6, 0};
        vcltest::Click(f->CheckBox1);
        EXPECT_TRUE(f->CheckBox1->Checked);
        vcltest::Click(f->Button1);
    }));
    EXPECT_EQ(CheckBox1mode, 1);
    // Tabs 0, 1 and 3 get the chosen day at 12:06:00 and, with the transit name emptied, a tab
    // name equal to the natal name.
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ChartV[i].TData.Dymd, 20240320);
        EXPECT_EQ(ChartV[i].TData.Dhms, 120600);
        EXPECT_EQ(ChartV[i].TData.Dnam, "") << "the current tab's (emptied) transit name";
        EXPECT_EQ(ChartV[i].TabName, "natal" + std::to_string(i)) << "natal + transit name, never empty";
        EXPECT_EQ(std::string(Form->TabSet1->Tabs->Strings[i]), "natal" + std::to_string(i));
    }
    EXPECT_EQ(ChartV[2].TData.Dymd, 20000103) << "a protected tab keeps its transit";
    EXPECT_EQ(ChartV[2].TData.Dnam, "transit2");
    EXPECT_EQ(ChartV[2].TabName, "tab2");
    // The current tab's TITRAN goes from 6 to 5.
    EXPECT_EQ(ChartV[1].TITRAN, 5);

    // Unticked, only the current tab changes.
    ChartV[1].TITRAN = 3;
    EXPECT_TRUE(WithCalendar("N305", [](TForm205* f) {
        EXPECT_FALSE(f->CheckBox1->Checked);
        f->MonthCalendar1->Date = vcl::TDateParts{2025, 1, 1};
        vcltest::Click(f->Button1);
    }));
    EXPECT_EQ(CheckBox1mode, 0);
    EXPECT_EQ(ChartV[1].TData.Dymd, 20250101);
    EXPECT_EQ(ChartV[0].TData.Dymd, 20240320);
    EXPECT_EQ(ChartV[3].TData.Dymd, 20240320);
    EXPECT_EQ(ChartV[1].TITRAN, 0);
}

TEST_F(ListDate, PresentTimeButtonChangesOnlyTheTime)
{
    MakeTabs(1);
    Natal().Dymd = 17000101;
    Natal().Dhms = 1;
    ASSERT_EQ(BaseSettei.ddu, 0.375);
    // 13:21 UTC is 22:21 in the zone of the base settings, whatever zone the computer is set to
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        Natal().Dhms = 1;
        Form->ChartWrite(Form);  // 1700 lies before the ephemeris: no chart to go back to
        EXPECT_TRUE(WithCalendar("N205", [&](TForm205* f) {
            // Button3 sets only the time, to the present at +09:00, which is 22:21:00; the
            // calendar keeps its day.
            vcltest::Click(f->Button3);
            EXPECT_EQ(f->MonthCalendar1->Date(), (vcl::TDateParts{1700, 1, 1}));
            vcltest::Click(f->Button1);
        }));
        EXPECT_EQ(Natal().Dymd, 17000101);
        EXPECT_EQ(Natal().Dhms, 222100);
    }
}

TEST_F(ListDate, CompositeMembersAreListedUnderTheWindowsOwnButtons)
{
    MakeTabs(1);
    ChartVal& tab = ChartV[0];
    tab.Gousei = 2;
    // Fields in order: date, time, longitude, latitude, name, place, remark. Member 0's name also
    // heads the list.
    tab.NData1[0] = {19900101, 120000, 139.75, 35.5, "位置ベクトル合成", "東京", "一人目"};
    tab.NData1[1] = {19851231, 235959, 135.5, 34.75, "二人目", "大阪", ""};
    tab.NData1[2] = {20000229, 63000, -0.125, 51.5, "三人目", "London", "remark"};
    // With Gousei 2, members 0 to 2 are listed; member 3 is not.
    tab.NData1[3] = {20100101, 0, 0, 0, "not a member", "", ""};
    std::vector<std::string> lines;
    // Refreshes the menu's enabled states, so N208 reflects the composite.
    Form->MENUENCKeck();
    ASSERT_TRUE(Form->Item("N208")->Enabled()) << "a composite has members to list";
    EXPECT_TRUE(WithList([this] { Form->Item("N208")->Click(); }, [&lines](TForm998* f) {
        EXPECT_EQ(f->Caption(), LanguageDataStr[43]);
        EXPECT_EQ(f->Button1->Caption(), "閉じる");
        EXPECT_EQ(f->Button4->Caption(), "拡大");
        EXPECT_EQ(f->Button5->Caption(), "縮小");
        lines = Lines(f);
        vcltest::Grab(f, Shots() + "/horoKZ_form998_composite.png");
        vcltest::Click(f->Button1);
    }));
    // Each line is index, date, time, N latitude, E longitude, place, two spaces and remark; a
    // western longitude prints as "E-0.125", and an empty remark leaves the trailing spaces.
    const std::vector<std::string> want = {
        "位置ベクトル合成",
        "0  19900101  120000  N35.5 E139.75 東京  一人目",
        "1  19851231  235959  N34.75 E135.5 大阪  ",
        "2  20000229  63000  N51.5 E-0.125 London  remark",
    };
    EXPECT_EQ(lines, want);
}

TEST_F(ListDate, DoubleClickListsTheSabianTextsAtTheClickedDegree)
{
    // -1: the last click found no degree, and nothing opens.
    SabianDegree = -1;
    EXPECT_FALSE(WithList([this] { Form->Image1->OnDblClick(Form->Image1); }, [](TForm998* f) { f->Close(); }));

    struct Row { int32_t Degree; int32_t Top; };
    // Top is the line before the degree, clamped at 0 for degree 0.
    for (const Row r : {Row{359, 358}, Row{100, 99}, Row{0, 0}}) {
        SCOPED_TRACE(r.Degree);
        // Empty texts make the double click load the file itself.
        sabiantxt.fill("");  // not loaded yet: the double click loads them
        SabianDegree = r.Degree;
        EXPECT_TRUE(WithList([this] { Form->Image1->OnDblClick(Form->Image1); }, [&](TForm998* f) {
            ASSERT_FALSE(sabiantxt[0].empty());
            EXPECT_EQ(Lines(f), std::vector<std::string>(sabiantxt.begin(), sabiantxt.end()));
            EXPECT_EQ(f->ListBox1->ItemIndex(), r.Degree);
            // The line before the degree on top, as far as the list can scroll.
            const int rows = f->ListBox1->ClientHeight / f->ListBox1->EffectiveItemHeight();
            EXPECT_EQ(f->ListBox1->TopIndex(), std::min(r.Top, 360 - rows));
            EXPECT_EQ(f->Caption(), LanguageDataStr[474]);
            EXPECT_EQ(f->Button1->Caption(), LanguageDataStr2[1]);
            EXPECT_EQ(f->Button4->Caption(), LanguageDataStr[475]);
            EXPECT_EQ(f->Button5->Caption(), LanguageDataStr[476]);
            if (r.Degree == 100) vcltest::Grab(f, Shots() + "/horoKZ_form998_sabian.png");
            vcltest::PressKey(f->ListBox1, vcl::VK_ESCAPE);  // Esc in the list closes the window
        }));
    }
}

TEST_F(ListDate, DoubleClickWithoutTheSabianFileSaysSoAndOpensNothing)
{
    sabiantxt.fill("");
    // Both file names are removed, so neither can be loaded.
    for (const char* name : {"sabian.jpn", "sabian.txt"}) fs::remove(BaseSettei.SYSTEMDAT + name);
    SabianDegree = 10;
    Dialogs->ThenAnswer(vcl::mrOk);
    // One message and no list.
    EXPECT_FALSE(WithList([this] { Form->Image1->OnDblClick(Form->Image1); }, [](TForm998* f) { f->Close(); }));
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkMessage);
}

// ---- the list window alone ----

TEST_F(ListDate, ListWindowZoomsByButtonsAndKeys)
{
    // The list window alone, with no owner and no chart window involved.
    TForm998 f(nullptr);
    vcltest::ShowForm(&f);
    ASSERT_EQ(f.ListBox1->Font->Size(), 9) << "12 pixels high at start";
    f.SetBounds(f.Left, f.Top, 600, 200);
    // One step of 拡大 takes the font from 9 to 10 and the window from 600 by 200 to 660 by 220.
    vcltest::Click(f.Button4);
    EXPECT_EQ(f.ListBox1->Font->Size(), 10);
    EXPECT_EQ(f.Width(), 660);
    EXPECT_EQ(f.Height(), 220);
    // The buttons keep 8 pixels from the right edge, and the list takes the rest less
    // ButtonColumn.
    EXPECT_EQ(f.Button1->Left() + f.Button1->Width() + 8, f.ClientWidth()) << "the buttons stay at the right";
    EXPECT_EQ(f.ListBox1->Width(), f.ClientWidth() - TForm998::ButtonColumn) << "the list grows";

    vcltest::PressKey(f.ListBox1, vcl::VK_NEXT);  // Page Down is 縮小
    EXPECT_EQ(f.ListBox1->Font->Size(), 9);
    // 縮小 scales the width by 8/9: 660 becomes 586.
    EXPECT_EQ(f.Width(), 660 * 8 / 9);
    vcltest::PressKey(f.Button5, vcl::VK_PRIOR);  // Page Up is 拡大, on a button too
    EXPECT_EQ(f.ListBox1->Font->Size(), 10);

    // At size 1, 縮小 must change neither the font nor the window.
    f.ListBox1->Font->Size = 1;
    const int w = f.Width, h = f.Height;
    vcltest::Click(f.Button5);
    EXPECT_EQ(f.ListBox1->Font->Size(), 1) << "縮小 at size 1 changes nothing";
    EXPECT_EQ(f.Width(), w);
    EXPECT_EQ(f.Height(), h);
}

TEST_F(ListDate, ListRowsHoldTheirKanjiAtEveryZoom)
{
    const std::string line = "牡羊座 1度 水から上がってきた女性、アザラシが彼女を抱擁する";
    TForm998 f(nullptr);
    // Sixty rows, more than fit, so the list scrolls at every size.
    for (int i = 0; i < 60; ++i) f.ListBox1->Items->Add(line);
    vcltest::ShowForm(&f);
    f.SetBounds(f.Left, f.Top, 700, 300);
    // Presses are counted from the previous step, so the font grows over the first four steps and
    // shrinks over the last two.
    const auto zoomed = [&f](int presses, vcl::TButton* button) {
        for (int i = 0; i < presses; ++i) vcltest::Click(button);
        vcltest::ProcessEvents();
    };
    const struct {
        int Presses;
        bool Larger;
    } steps[] = {{0, true}, {1, true}, {3, true}, {4, true}, {5, false}, {3, false}};
    for (const auto& step : steps) {
        zoomed(step.Presses, step.Larger ? f.Button4 : f.Button5);
        SCOPED_TRACE(testing::Message() << "font size " << f.ListBox1->Font->Size());
        // How high the line's ink is, drawn unclipped in the list's font.
        vcl::TBitmap probe;
        // The line is drawn at y 40 on a white 1200 by 120 bitmap, with room above and below, so
        // no ink is clipped.
        probe.SetSize(1200, 120);
        probe.Canvas->Brush->Color = 0xFFFFFF;
        probe.Canvas->FillRect(vcl::Rect(0, 0, 1200, 120));
        probe.Canvas->Font->Assign(*f.ListBox1->Font);
        probe.Canvas->Font->Color = 0;
        probe.Canvas->TextOut(0, 40, line);
        int inkTop = 120, inkBottom = -1;
        // Finds the first and last pixel rows with any non-white pixel: the height of the line's
        // ink.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 1200; ++x)
                if ((probe.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
        ASSERT_GE(inkBottom, inkTop);
        const int rowHeight = f.ListBox1->EffectiveItemHeight();
        // The row must be at least the ink height plus 2 pixels.
        EXPECT_GE(rowHeight, inkBottom - inkTop + 1 + 2) << "the kanji and a clear line between rows";

        // On the screen: every whole row shows its text, and its first and last pixel lines are
        // clear (no top cut off, no row touching the next).
        const QImage shown = f.ListBox1->ClientWidget()->grab().toImage();
        int rows = 0;
        for (int i = f.ListBox1->TopIndex(); i < f.ListBox1->Items->Count; ++i) {
            const vcl::TRect r = f.ListBox1->ItemRect(i);
            // Only whole rows are checked; the first row cut off by the bottom ends the loop.
            if (r.Bottom > shown.height()) break;
            // The background is read at the left end of the row's top line.
            const QRgb back = shown.pixel(0, r.Top);
            const auto inkOn = [&](int y) {
                int n = 0;
                for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) != back;
                return n;
            };
            EXPECT_EQ(inkOn(r.Top), 0) << "row " << i;
            EXPECT_EQ(inkOn(r.Bottom - 1), 0) << "row " << i;
            // More than 10 ink pixels on the middle line, so the row really shows its text.
            EXPECT_GT(inkOn((r.Top + r.Bottom) / 2), 10) << "row " << i;
            ++rows;
        }
        // At least 3 whole rows are checked at each size.
        EXPECT_GE(rows, 3);
    }
    vcltest::Grab(&f, Shots() + "/horoKZ_form998_zoomed.png");
}

TEST_F(ListDate, SmallerProgramsCaptionsAndSize)
{
    TForm998 f(nullptr);
    // The captions of the smaller program, set on a plain list window.
    TEV64horon998sabian::Form998SetCaption(f);
    for (int i = 0; i < 360; ++i) f.ListBox1->Items->Add(std::to_string(i) + "° 白い帆の船が静かな湾に入ってくる");
    vcltest::ShowForm(&f);
    EXPECT_EQ(f.Caption(), "サビアン");
    EXPECT_EQ(f.Button1->Caption(), "終了");
    EXPECT_EQ(f.Button4->Caption(), "フォント拡大");
    EXPECT_EQ(f.Button5->Caption(), "フォント縮小");
    // 581 by 153 inside, a list 482 wide, centred on the screen.
    EXPECT_EQ(f.ClientWidth(), 581);
    EXPECT_EQ(f.ClientHeight(), 153);
    EXPECT_EQ(f.ListBox1->Width(), 482);
    EXPECT_EQ(f.Position(), vcl::poScreenCenter);
    vcltest::Grab(&f, Shots() + "/horoKZ_form998_small_program.png");
}

}  // namespace
