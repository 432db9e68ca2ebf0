// The time-table commands of the chart window and the time-table window, offscreen: ".asp" files
// written here in the writer's layout, the file dialog and the window driven by the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/windows/form203.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ203jikihyou::TForm203;

constexpr const char* Sun = "\xee\x80\x80";   // point glyphs of the symbol font
constexpr const char* Moon = "\xee\x80\x81";
constexpr const char* Conj = "\xee\x80\x9f";  // conjunction glyph

/// A banner line as the writer puts it: 29 characters, then the zone in hours from byte 30.
std::string BannerLine(const std::string& zone, const std::string& banner = "[Aspect Time] by VesmirothTEV")
{
    return banner + zone + "    JST  2024/03/01";
}

/// An event line in the writer's layout; second < 0 for a line without seconds, minute < 0 for
/// an hour-only line.
std::string EventLine(int year, int month, int day, int hour, int minute, int second, const std::string& rest)
{
    char head[64];
    if (year < 0) std::snprintf(head, sizeof head, "-%04d年%02d月%02d日%02d時", -year, month, day, hour);
    else std::snprintf(head, sizeof head, "%04d年%02d月%02d日%02d時", year, month, day, hour);
    std::string line = head;
    if (minute < 0) return line + "  　  " + rest;
    char tail[32];
    if (second < 0) std::snprintf(tail, sizeof tail, "%02d分  ", minute);
    else std::snprintf(tail, sizeof tail, "%02d分%02d秒  ", minute, second);
    return line + tail + rest;
}

std::string Aspect() { return std::string(Sun) + "t " + Conj + Moon + "n "; }

NatalDataRecord& Natal1() { return ChartV[ChartTabNumber].NData1[0]; }
NatalDataRecord& Natal2() { return ChartV[ChartTabNumber].NData2[0]; }
NatalDataRecord& Transit() { return ChartV[ChartTabNumber].TData; }

/// The three commands and the record each fills.
struct TCommand {
    const char* Item;
    NatalDataRecord& (*Target)();
    bool Natal;
};
const TCommand Commands[] = {
    {"N203", Natal1, true},
    {"N253", Natal2, true},
    {"N303", Transit, false},
};

class Timetable : public chart_window_test::TChartWindowFixture {
protected:
    static constexpr const char* Ok = "<ok>";

    void SetUp() override
    {
        OpenWindow("timetable_");
        if (HasFatalFailure()) return;
        BaseSettei.ddu = 9.0 / 24;
        EPT = 0;
        SetRecords();
    }

    static void SetRecords()
    {
        ChartVal& tab = ChartV[ChartTabNumber];
        tab.NData1[0].Dymd = 19800101, tab.NData1[0].Dhms = 120000, tab.NData1[0].Dnam = "first";
        tab.NData1[0].Dnat = "東京", tab.NData1[0].Dlon = 139.75, tab.NData1[0].Dlat = 35.68;
        tab.NData2[0].Dymd = 19700202, tab.NData2[0].Dhms = 60000, tab.NData2[0].Dnam = "second";
        tab.NData2[0].Dnat = "大阪", tab.NData2[0].Dlon = 135.5, tab.NData2[0].Dlat = 34.7;
        tab.TData.Dymd = 20000303, tab.TData.Dhms = 90000, tab.TData.Dnam = "transit";
        tab.TData.Dnat = "札幌";
        tab.TITRAN = 0;
        tab.Hogo = false;
    }

    /// Writes an ".asp" file in the code page with CR LF line ends; returns its path.
    std::string WriteAsp(const std::string& name, const std::vector<std::string>& lines) const
    {
        const std::string path = Dir + name;
        std::ofstream out(path, std::ios::binary);
        for (const std::string& l : lines) out << rtl::ToAnsi(l) << "\r\n";
        return path;
    }

    /// Runs a command with the library's dialogs answered by `answers` in turn (a file name
    /// chooses that file, "" cancels the file dialog, Ok closes a message box) and each
    /// time-table window driven by the next of `drives`; returns how many windows opened.
    int Run(const char* item, const std::vector<std::string>& answers,
            std::vector<std::function<void(TForm203*)>> drives)
    {
        for (const std::string& a : answers) {
            if (a.empty()) Dialogs->ThenAnswer(vcl::mrCancel);
            else if (a == Ok) Dialogs->ThenAnswer(vcl::mrOk);
            else Dialogs->ThenAnswer(vcl::mrOk, a);
        }
        std::deque<std::function<void(TForm203*)>> queue(drives.begin(), drives.end());
        int opened = 0;
        vcl::Application->OnModalBegin = [&](vcl::TObject* sender) {
            vcltest::ProcessEvents();
            ++opened;
            auto* w = dynamic_cast<TForm203*>(sender);
            if (!w || queue.empty()) {
                ADD_FAILURE() << "an unexpected window";
                if (auto* f = dynamic_cast<vcl::TForm*>(sender)) f->Close();
                return;
            }
            auto drive = std::move(queue.front());
            queue.pop_front();
            drive(w);
            if (w->Visible()) {
                ADD_FAILURE() << "the drive left the window open";
                w->Close();
            }
        };
        EXPECT_TRUE(Form->Item(item)->Enabled()) << item;
        Form->Item(item)->Click();
        vcl::Application->OnModalBegin = nullptr;
        EXPECT_TRUE(queue.empty()) << "windows that never opened";
        return opened;
    }

    /// A drive that selects a line and presses a button.
    static std::function<void(TForm203*)> Choose(int index, vcl::TButton* TForm203::*button)
    {
        return [index, button](TForm203* w) {
            w->ListBox1->ItemIndex = index;
            vcltest::Click(w->*button);
        };
    }

    /// The message boxes shown so far.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) texts.push_back(r.Text);
        return texts;
    }

    vcltest::TDialogScript Dialogs;
};

TEST_F(Timetable, ChosenLineIsStoredInTheProgramsZone)
{
    const std::string plain = WriteAsp("plain.asp", {BannerLine("9"), "  Transit", EventLine(2024, 3, 15, 10, 20, -1, Aspect())});
    // 2024-03-15 10:20 at +9 is 01:20 UT; the program's zone shows it at its own clock.
    struct TZoneCase { double Hours; double Dymd, Dhms; };
    const TZoneCase zones[] = {{9, 20240315, 102000}, {8, 20240315, 92000}};
    for (const TCommand& c : Commands) {
        for (const TZoneCase& z : zones) {
            SCOPED_TRACE(std::string(c.Item) + " at +" + std::to_string(int(z.Hours)));
            SetRecords();
            BaseSettei.ddu = z.Hours / 24;
            const NatalDataRecord n1 = Natal1(), n2 = Natal2(), t = Transit();
            EXPECT_EQ(Run(c.Item, {plain}, {[](TForm203* w) {
                          EXPECT_EQ(w->ListBox1->Items->Count(), 3);
                          EXPECT_EQ(w->Caption(), LanguageDataStr[230]);
                          EXPECT_EQ(gikiNamber, -1);
                          w->ListBox1->ItemIndex = 2;
                          vcltest::Click(w->Button3);
                      }}),
                      1);
            ASSERT_EQ(Dialogs->Requests.size(), 1u);
            EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkOpenFile);
            EXPECT_EQ(Dialogs->Requests[0].Filter, "時期表 Data (*.asp)|*.asp");
            EXPECT_EQ(Dialogs->Requests[0].InitialDir, BaseSettei.OUTPUTDAT);
            Dialogs->Requests.clear();
            EXPECT_EQ(gikiNamber, 2);
            EXPECT_EQ(c.Target().Dymd, z.Dymd);
            EXPECT_EQ(c.Target().Dhms, z.Dhms);
            EXPECT_EQ(c.Target().Dnam, Aspect().substr(0, Aspect().size() - 1)) << "the title, trimmed";
            if (c.Natal) {
                EXPECT_EQ(c.Target().Dnat, "") << "the place name is cleared";
                EXPECT_NE(c.Target().Dlon, 0) << "the place itself stays";
            } else {
                EXPECT_EQ(c.Target().Dnat, "札幌");
            }
            // The other records are left alone.
            EXPECT_EQ(Natal1().Dymd, &c.Target() == &Natal1() ? z.Dymd : n1.Dymd);
            EXPECT_EQ(Natal2().Dymd, &c.Target() == &Natal2() ? z.Dymd : n2.Dymd);
            EXPECT_EQ(Transit().Dymd, &c.Target() == &Transit() ? z.Dymd : t.Dymd);
        }
    }
}

TEST_F(Timetable, LineFormsAndZonesOfTheTable)
{
    struct TLineCase {
        const char* Name;
        const char* Zone;
        std::string Line;
        double Dymd, Dhms;  // at the program's +9:00
    };
    const TLineCase cases[] = {
        // 14:07:33 at -5 is 19:07:33 UT, 04:07:33 of the next day at +9.
        {"zone -5 with seconds", "-5", EventLine(2024, 3, 5, 14, 7, 33, Aspect()), 20240306, 40733},
        // 10:20 at +5:45 is 04:35 UT, 13:35 at +9.
        {"zone 5.75", "5.75", EventLine(2024, 3, 15, 10, 20, -1, Aspect()), 20240315, 133500},
        // 10:20 at +5:30 is 04:50 UT, 13:50 at +9.
        {"zone 5.5", "5.5", EventLine(2024, 3, 15, 10, 20, -1, Aspect()), 20240315, 135000},
        {"hour only", "9", EventLine(2024, 3, 15, 10, -1, -1, Aspect()), 20240315, 100000},
        // Before the ephemeris: refused with its message, the chart of before stays (0: the
        // record as it was).
        {"year -500", "9", EventLine(-500, 3, 15, 6, 5, -1, Aspect()), 0, 0},
        // 00:30 on 1 January at +10 is 14:30 UT on 31 December, 23:30 at +9.
        {"across a year end", "10", EventLine(2024, 1, 1, 0, 30, 0, Aspect()), 20231231, 233000},
    };
    for (const TLineCase& c : cases) {
        for (const TCommand& cmd : Commands) {
            SCOPED_TRACE(std::string(c.Name) + " " + cmd.Item);
            SetRecords();
            Form->ChartWrite(Form);
            const NatalDataRecord before = cmd.Target();
            const std::string asp = WriteAsp("case.asp", {BannerLine(c.Zone), "  Transit", c.Line});
            Run(cmd.Item, {asp}, {Choose(2, &TForm203::Button3)});
            EXPECT_EQ(cmd.Target().Dymd, c.Dymd == 0 ? before.Dymd : c.Dymd);
            EXPECT_EQ(cmd.Target().Dhms, c.Dymd == 0 ? before.Dhms : c.Dhms);
            bool outside = false;
            for (const std::string& m : Messages()) {
                EXPECT_NE(m, TEV64nptKZ203jikihyou::NotAnEventLineText);
                outside = outside || m.rfind("天文暦の範囲外です", 0) == 0;
            }
            EXPECT_EQ(outside, c.Dymd == 0);
            Dialogs->Requests.clear();
        }
    }
}

TEST_F(Timetable, ZoneOfNoWholeMinuteIsCutByEachCommandsRule)
{
    // -5.01 hours is -300.6 minutes: the natal commands cut it to -300, the transit command to
    // -301. 10:20 at -5:00 is 15:20 UT, 00:20 of the next day at +9; at -5:01 one minute later.
    const std::string asp = WriteAsp("odd.asp", {BannerLine("-5.01"), "  Transit", EventLine(2024, 3, 15, 10, 20, -1, "x")});
    for (const TCommand& c : Commands) {
        SCOPED_TRACE(c.Item);
        Run(c.Item, {asp}, {Choose(2, &TForm203::Button3)});
        EXPECT_EQ(c.Target().Dymd, 20240316);
        EXPECT_EQ(c.Target().Dhms, c.Natal ? 2000 : 2100);
    }
}

TEST_F(Timetable, PreviewWritesTheTargetAndCancelPutsTheTabBack)
{
    const std::string asp = WriteAsp("preview.asp", {BannerLine("9"), "  Transit", EventLine(2024, 3, 15, 10, 20, -1, "a"),
                                                     EventLine(2025, 4, 16, 11, 21, -1, "b")});
    for (const TCommand& c : Commands) {
        SCOPED_TRACE(c.Item);
        SetRecords();
        const NatalDataRecord before = c.Target();
        // 読込表示 on line 2, a double click on line 3, 中止, then the file dialog is cancelled.
        Run(c.Item, {asp, ""}, {[&c](TForm203* w) {
                w->ListBox1->ItemIndex = 2;
                vcltest::Click(w->Button2);
                EXPECT_EQ(c.Target().Dymd, 20240315) << "the preview fills the command's own record";
                EXPECT_EQ(c.Target().Dnam, "a");
                const vcl::TRect r = w->ListBox1->ItemRect(3);
                vcltest::DoubleClickAt(w->ListBox1, r.Left + 4, (r.Top + r.Bottom) / 2);
                EXPECT_EQ(w->ListBox1->ItemIndex(), 3);
                EXPECT_EQ(c.Target().Dymd, 20250416);
                EXPECT_EQ(c.Target().Dhms, 112100);
                vcltest::Click(w->Button1);
            }});
        EXPECT_EQ(c.Target().Dymd, before.Dymd);
        EXPECT_EQ(c.Target().Dhms, before.Dhms);
        EXPECT_EQ(c.Target().Dnam, before.Dnam);
        EXPECT_EQ(c.Target().Dnat, before.Dnat);
        ASSERT_EQ(Dialogs->Requests.size(), 2u) << "中止 asks for another file";
        Dialogs->Requests.clear();

        // 終了 after a preview ends the command and keeps what the preview loaded.
        Run(c.Item, {asp}, {[](TForm203* w) {
                w->ListBox1->ItemIndex = 3;
                vcltest::Click(w->Button2);
                vcltest::Click(w->Button6);
            }});
        EXPECT_EQ(gikiNamber, -2);
        EXPECT_EQ(c.Target().Dymd, 20250416);
        Dialogs->Requests.clear();
    }

    // The transit kind a preview changed comes back too (the redraw of a return kind moves the
    // transit moment itself, so only the kind is compared here).
    SetRecords();
    ChartV[ChartTabNumber].TITRAN = 3;
    Run("N303", {asp, ""}, {[](TForm203* w) {
            w->ListBox1->ItemIndex = 2;
            vcltest::Click(w->Button2);
            EXPECT_EQ(ChartV[ChartTabNumber].TITRAN, 0);
            vcltest::Click(w->Button1);
        }});
    EXPECT_EQ(ChartV[ChartTabNumber].TITRAN, 3);
}

TEST_F(Timetable, LinesWithoutADateAreRefused)
{
    // The banner, the subject line and a blank line are listed but load nothing. (A line of a
    // date that does not exist, month 13 or day 32, makes the whole file refused: see
    // DamagedFileIsRefusedNamingItAndTheTabStays.)
    const std::string asp = WriteAsp("bad.asp", {BannerLine("9"), "  Transit", EventLine(2024, 3, 15, 10, 20, -1, "ok"), ""});
    for (const TCommand& c : Commands) {
        SCOPED_TRACE(c.Item);
        SetRecords();
        const NatalDataRecord before = c.Target();
        Run(c.Item, {asp, Ok, Ok, Ok, Ok, ""}, {[](TForm203* w) {
                for (int line : {0, 1, 3, 0}) {
                    w->ListBox1->ItemIndex = line;
                    vcltest::Click(line % 2 ? w->Button2 : w->Button3);
                    EXPECT_TRUE(w->Visible()) << "the window stays open after line " << line;
                }
                EXPECT_EQ(gikiNamber, -1);
                vcltest::PressKey(w->Button3, vcl::VK_ESCAPE);  // Esc: back to the file choice
            }});
        const std::vector<std::string> shown = Messages();
        EXPECT_EQ(shown.size(), 4u);
        for (const std::string& m : shown) EXPECT_EQ(m, TEV64nptKZ203jikihyou::NotAnEventLineText);
        EXPECT_EQ(c.Target().Dymd, before.Dymd);
        EXPECT_EQ(c.Target().Dhms, before.Dhms);
        EXPECT_EQ(c.Target().Dnam, before.Dnam);
        Dialogs->Requests.clear();
    }
}

TEST_F(Timetable, TransitKindAndProtectedTab)
{
    const std::string asp = WriteAsp("kind.asp", {BannerLine("9"), "  Transit", EventLine(2024, 3, 15, 10, 20, -1, "x")});
    struct TKindCase { uint8_t Before, After; };
    for (const TKindCase k : {TKindCase{0, 0}, TKindCase{3, 0}, TKindCase{4, 0}, TKindCase{5, 5}, TKindCase{7, 5},
                              TKindCase{9, 5}}) {
        SCOPED_TRACE(int(k.Before));
        ChartV[ChartTabNumber].TITRAN = k.Before;
        Run("N303", {asp}, {Choose(2, &TForm203::Button3)});
        EXPECT_EQ(ChartV[ChartTabNumber].TITRAN, k.After);
    }
    // The natal commands leave the transit kind alone.
    ChartV[ChartTabNumber].TITRAN = 3;
    Run("N203", {asp}, {Choose(2, &TForm203::Button3)});
    EXPECT_EQ(ChartV[ChartTabNumber].TITRAN, 3);

    // A protected tab: the transit command does nothing at all, the natal ones load.
    SetRecords();
    ChartV[ChartTabNumber].Hogo = true;
    Dialogs->Requests.clear();
    Form->Item("N303")->Click();
    EXPECT_TRUE(Dialogs->Requests.empty());
    EXPECT_EQ(Transit().Dymd, 20000303);
    Run("N203", {asp}, {Choose(2, &TForm203::Button3)});
    EXPECT_EQ(Natal1().Dymd, 20240315);
}

TEST_F(Timetable, RectifyTableLoadsTheMarkedEventAsTransit)
{
    const std::string asp = WriteAsp(
        "rectify.asp", {BannerLine("9", "[Rectify Aspects]" + std::string(12, ' ')), "  Transit",
                        EventLine(1990, 1, 1, 12, 0, -1, "birth A"), EventLine(2020, 5, 6, 7, 8, -1, "**event"),
                        EventLine(1990, 1, 1, 12, 5, -1, "birth B"), EventLine(1990, 1, 1, 12, 10, -1, "birth C")});
    for (const char* item : {"N203", "N253"}) {
        SCOPED_TRACE(item);
        SetRecords();
        NatalDataRecord& natal = std::string(item) == "N203" ? Natal1() : Natal2();
        Run(item, {asp}, {[&natal](TForm203* w) {
                w->ListBox1->ItemIndex = 2;  // no marked line above it
                vcltest::Click(w->Button2);
                EXPECT_EQ(natal.Dhms, 120000);
                EXPECT_EQ(Transit().Dymd, 20000303) << "the transit moment stays";
                w->ListBox1->ItemIndex = 5;  // below "birth B", below the marked line
                vcltest::Click(w->Button2);
                EXPECT_EQ(natal.Dhms, 121000);
                EXPECT_EQ(Transit().Dymd, 20200506);
                EXPECT_EQ(Transit().Dhms, 70800);
                EXPECT_EQ(Transit().Dnam, "**event");
                vcltest::Click(w->Button6);
            }});
    }
    // The transit command does not search.
    SetRecords();
    Run("N303", {asp}, {[](TForm203* w) {
            w->ListBox1->ItemIndex = 5;
            vcltest::Click(w->Button2);
            EXPECT_EQ(Transit().Dhms, 121000);
            EXPECT_EQ(Natal1().Dymd, 19800101);
            vcltest::Click(w->Button6);
        }});
}

TEST_F(Timetable, UnreadableFileIsReportedAndTheTabStays)
{
    const std::string asp = WriteAsp("ok.asp", {BannerLine("9"), "  Transit", EventLine(2024, 3, 15, 10, 20, -1, "x")});
    // A preview, 中止, then a file that is not there.
    Run("N203", {asp, Dir + "missing.asp", Ok}, {[](TForm203* w) {
            w->ListBox1->ItemIndex = 2;
            vcltest::Click(w->Button2);
            vcltest::Click(w->Button1);
        }});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Natal1().Dymd, 19800101);
    EXPECT_EQ(Natal1().Dnam, "first");
    EXPECT_EQ(Natal1().Dnat, "東京");
}

TEST_F(Timetable, DamagedFileIsRefusedNamingItAndTheTabStays)
{
    const std::vector<std::string> lines = {BannerLine("9"), "  Transit", EventLine(2026, 12, 3, 10, 20, -1, Aspect()),
                                            EventLine(2026, 12, 15, 22, 21, -1, Aspect())};
    std::string intact;
    for (const std::string& l : lines) intact += rtl::ToAnsi(l) + "\r\n";
    struct TCase {
        std::string Name;
        std::string Bytes;
        const char* Cause;
    };
    std::vector<TCase> cases;
    for (const testsupport::TTextDamage& d : testsupport::TextDamages(intact)) {
        const std::string name = d.Name;
        cases.push_back({name, d.Bytes, name == "empty" ? "空のファイルです" : name == "cut short" ? "途中で切れています" : "文字のファイルではありません"});
    }
    cases.push_back({"cut to 10 bytes", intact.substr(0, 10), "途中で切れています"});
    std::string year = intact;
    year.replace(year.find("2026", year.find("Transit")), 4, "99999999999");
    cases.push_back({"a year of eleven digits", year, "3 行目"});
    std::string month = intact;
    month.replace(month.find(rtl::ToAnsi("12月15日")), 2, "13");
    cases.push_back({"month 13", month, "4 行目"});
    std::string zone = intact;
    zone.replace(29, 1, "99");
    cases.push_back({"a zone of 99 hours", zone, "1 行目"});

    for (const TCase& d : cases) {
        const std::string asp = Dir + "damaged.asp";
        std::ofstream(asp, std::ios::binary | std::ios::trunc) << d.Bytes;
        for (const TCommand& c : Commands) {
            SCOPED_TRACE(d.Name + " " + c.Item);
            SetRecords();
            const NatalDataRecord n1 = Natal1(), n2 = Natal2(), t = Transit();
            Dialogs->Requests.clear();
            // The file, the message, then the file dialog again, cancelled.
            EXPECT_EQ(Run(c.Item, {asp, Ok, ""}, {}), 0) << "no line of the file is listed";
            ASSERT_EQ(Dialogs->Requests.size(), 3u);
            EXPECT_EQ(Dialogs->Requests[2].Kind, vcl::dkOpenFile) << "another file may be chosen";
            const std::vector<std::string> shown = Messages();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].find("時期表ファイル " + asp + " を読めません（"), std::string::npos) << shown[0];
            EXPECT_NE(shown[0].find(d.Cause), std::string::npos) << shown[0];
            EXPECT_NE(shown[0].find("作り直すか、別の時期表ファイルを選んでください。"), std::string::npos) << shown[0];
            for (const auto& [now, was] : {std::pair{&Natal1(), &n1}, {&Natal2(), &n2}, {&Transit(), &t}}) {
                EXPECT_EQ(now->Dymd, was->Dymd);
                EXPECT_EQ(now->Dhms, was->Dhms);
                EXPECT_EQ(now->Dnam, was->Dnam);
                EXPECT_EQ(now->Dnat, was->Dnat);
            }
        }
    }

    // A preview of a sound file, 中止, a damaged file, then giving up: the tab is as before.
    SetRecords();
    const std::string sound = WriteAsp("sound.asp", lines);
    const std::string damaged = Dir + "damaged.asp";
    Dialogs->Requests.clear();
    Run("N203", {sound, damaged, Ok, ""}, {[](TForm203* w) {
            w->ListBox1->ItemIndex = 2;
            vcltest::Click(w->Button2);
            EXPECT_EQ(Natal1().Dymd, 20261203);
            vcltest::Click(w->Button1);
        }});
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Natal1().Dymd, 19800101);
    EXPECT_EQ(Natal1().Dnam, "first");
}

// At the window's least width, and again after 拡大, the list scrolls sideways far enough to show
// the end of its longest line (the aspect part after the time).
TEST_F(Timetable, LongLinesScrollIntoViewAtTheLeastWidthAndAfterZoom)
{
    std::vector<std::string> lines = {BannerLine("9"), "  Transit"};
    for (int d = 1; d <= 4; ++d)
        lines.push_back(EventLine(2024, 3, d, 10, 20, -1, Aspect() + " 12.34 " + Conj + " 0.5678  " + Moon + "n"));
    const std::string asp = WriteAsp("wide.asp", lines);
    Run("N203", {asp}, {[](TForm203* w) {
            w->Width = w->Constraints->MinWidth;
            vcltest::ProcessEvents();
            vcl::TListBox* l = w->ListBox1;
            fs::create_directories(SCREENSHOT_DIR);
            EXPECT_TRUE(vcltest::Grab(w, std::string(SCREENSHOT_DIR) + "/horoKZ_form203_least_width.png"));
            for (int step = 0; step < 2; ++step) {
                SCOPED_TRACE(step == 0 ? "least width" : "after 拡大");
                vcltest::ExpectItemEndScrollsIntoView(l, 2);
                if (step == 0) {
                    EXPECT_TRUE(vcltest::Grab(w, std::string(SCREENSHOT_DIR) + "/horoKZ_form203_scrolled.png"));
                    vcltest::Click(w->Button4);  // 拡大
                    vcltest::ProcessEvents();
                }
            }
            EXPECT_TRUE(vcltest::Grab(w, std::string(SCREENSHOT_DIR) + "/horoKZ_form203_zoomed_scrolled.png"));
            vcltest::Click(w->Button6);
        }});
    EXPECT_EQ(gikiNamber, -2);
}

TEST_F(Timetable, WindowZoomKeysAndPicture)
{
    std::vector<std::string> lines = {BannerLine("9"), "     テスト 1990年01月01日12時00分 東京"};
    for (int d = 1; d <= 9; ++d) lines.push_back(EventLine(2024, 3, d, 10, 20, -1, Aspect() + " 12.34 " + Conj));
    const std::string asp = WriteAsp("zoom.asp", lines);
    Run("N203", {asp, asp}, {[](TForm203* w) {
            EXPECT_EQ(w->Button2->Caption(), LanguageDataStr[231]);
            EXPECT_EQ(w->Button1->Caption(), LanguageDataStr2[2]);
            EXPECT_EQ(w->Button3->Caption(), LanguageDataStr2[4]);
            EXPECT_EQ(w->Button6->Caption(), LanguageDataStr2[0]);
            w->ListBox1->ItemIndex = 3;
            vcltest::ProcessEvents();
            fs::create_directories(SCREENSHOT_DIR);
            EXPECT_TRUE(vcltest::Grab(w, std::string(SCREENSHOT_DIR) + "/horoKZ_form203_timetable.png"));
            const int size = w->ListBox1->Font->Size;
            vcltest::Click(w->Button4);
            EXPECT_EQ(w->ListBox1->Font->Size(), size + 1);
            vcltest::PressKey(w->Button1, vcl::VK_NEXT);  // Page Down is 縮小
            vcltest::PressKey(w->Button1, vcl::VK_NEXT);
            EXPECT_EQ(w->ListBox1->Font->Size(), size - 1);
            vcltest::PressKey(w->Button5, vcl::VK_PRIOR);  // Page Up is 拡大
            EXPECT_EQ(w->ListBox1->Font->Size(), size);
            w->ListBox1->Font->Size = 1;
            vcltest::Click(w->Button5);
            EXPECT_EQ(w->ListBox1->Font->Size(), 1) << "縮小 stops at 1";
            w->ListBox1->ItemIndex = -1;
            vcltest::Click(w->Button2);  // nothing selected: nothing loads
            vcltest::Click(w->Button3);  // 決定 with nothing selected
        }, [](TForm203* w) { vcltest::Click(w->Button6); }});
    EXPECT_EQ(gikiNamber, -2);
    EXPECT_EQ(Natal1().Dymd, 19800101);
}

}  // namespace
