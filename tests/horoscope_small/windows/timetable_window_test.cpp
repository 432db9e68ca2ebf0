// The one-wheel program's time-table reader: lines of the writer's layout loaded into the chart
// (zones of the banner, negative years, the title), and the window's buttons and keys offscreen.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "horoscope_small/windows/form203.h"
#include "horoscope_small/windows/timetable_moment.h"
#include "tests/horoscope_small/windows/windows_fixture.h"

namespace {
using namespace TEV64horon001;
using TEV64horon203jikihyou::gikiNamber;
using TEV64horon203jikihyou::LoadTimeTableLine;
using TEV64horon203jikihyou::TForm203;
using TEV64horon203jikihyou::TZoneRounding;

/// A banner line as the writer puts it: 29 characters, then the zone in hours from byte 30.
std::string BannerLine(const std::string& zone)
{
    return "[Aspect Time] by the writer  " + zone + "    JST  2024/03/01";
}

/// An event line in the writer's layout; second < 0 for a line without seconds.
std::string EventLine(int year, int month, int day, int hour, int minute, int second, const std::string& rest)
{
    char head[64];
    if (year < 0) std::snprintf(head, sizeof head, "-%04d年%02d月%02d日%02d時%02d分", -year, month, day, hour, minute);
    else std::snprintf(head, sizeof head, "%04d年%02d月%02d日%02d時%02d分", year, month, day, hour, minute);
    if (second < 0) return std::string(head) + "  " + rest;
    char sec[16];
    std::snprintf(sec, sizeof sec, "%02d秒  ", second);
    return std::string(head) + sec + rest;
}

class SmallTimetable : public small_windows_test::TSmallWindows {
protected:
    void SetUp() override
    {
        TSmallWindows::SetUp();
        if (HasFatalFailure()) return;
        Tokyo1990();
    }
    std::vector<std::string> Table(const std::string& zone, const std::string& line)
    {
        return {BannerLine(zone), "  Transit", line};
    }
};

// The table's clock time moves to the program's zone (+09:00) through the day number.
TEST_F(SmallTimetable, LoadsLinesOfEveryZoneAtTheProgramZone)
{
    struct TCase {
        const char* Name;
        const char* Zone;
        int Year, Month, Day, Hour, Minute, Second;
        double WantDymd, WantDhms;
    };
    const TCase cases[] = {
        {"zone 9 keeps the clock time", "9", 2024, 3, 5, 14, 7, -1, 20240305, 140700},
        {"zone -5 is fourteen hours later", "-5", 2024, 3, 5, 14, 7, 33, 20240306, 40733},
        {"zone 5.5 is three and a half hours later", "5.5", 2024, 3, 5, 14, 7, -1, 20240305, 173700},
        {"zone 8 is one hour later", "8", 2024, 12, 31, 23, 30, -1, 20250101, 3000},
        {"year -500 at zone 9", "9", -500, 3, 5, 12, 0, -1, -5000305, 120000},
        {"year -500 crossing midnight backwards", "11", -500, 3, 5, 1, 0, -1, -5000304, 230000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ChartData.Dnam = "現在時";
        const auto lines = Table(c.Zone, EventLine(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, "太陽 合 月"));
        ASSERT_TRUE(LoadTimeTableLine(lines, 2));
        EXPECT_DOUBLE_EQ(ChartData.Dymd, c.WantDymd);
        EXPECT_DOUBLE_EQ(ChartData.Dhms, c.WantDhms);
        EXPECT_EQ(ChartData.Dnam, "太陽 合 月");
    }
}

// "現在時" gives way to the line's text; the place and its name stay.
TEST_F(SmallTimetable, LineReplacesTheLiveTitleAndKeepsThePlace)
{
    const auto lines = Table("9", EventLine(2024, 3, 5, 14, 7, -1, "金星 衝 土星"));
    ASSERT_TRUE(LoadTimeTableLine(lines, 2));
    EXPECT_EQ(ChartData.Dnam, "金星 衝 土星");
    EXPECT_DOUBLE_EQ(ChartData.Dlon, 139.6917);
    EXPECT_DOUBLE_EQ(ChartData.Dlat, 35.6895);
    EXPECT_EQ(ChartData.Dnat, "東京");
}

// The command rounds a negative fractional zone downwards, the window towards zero.
TEST_F(SmallTimetable, ZoneRoundingOfCommandAndWindow)
{
    const auto lines = Table("-5.51", EventLine(2024, 3, 5, 0, 0, -1, "x"));
    ASSERT_TRUE(LoadTimeTableLine(lines, 2, TZoneRounding::TowardZero));  // -330 min
    EXPECT_DOUBLE_EQ(ChartData.Dhms, 143000);
    ASSERT_TRUE(LoadTimeTableLine(lines, 2, TZoneRounding::Downwards));  // -331 min
    EXPECT_DOUBLE_EQ(ChartData.Dhms, 143100);
}

TEST_F(SmallTimetable, LinesWithoutADateChangeNothing)
{
    const auto lines = Table("9", EventLine(2024, 3, 5, 14, 7, -1, "x"));
    const NatalDataRecord before = ChartData;
    for (int index : {-1, 0, 1, 3}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(LoadTimeTableLine(lines, index));
        EXPECT_DOUBLE_EQ(ChartData.Dymd, before.Dymd);
        EXPECT_DOUBLE_EQ(ChartData.Dhms, before.Dhms);
        EXPECT_EQ(ChartData.Dnam, before.Dnam);
    }
}

class SmallTimetableWindow : public SmallTimetable {
protected:
    void SetUp() override
    {
        SmallTimetable::SetUp();
        if (HasFatalFailure()) return;
        form_ = std::make_unique<TForm203>(vcl::Application);
        form_->Form203SetCaption();
        for (const auto& l : Table("9", EventLine(2024, 3, 5, 14, 7, -1, "太陽 合 月"))) form_->ListBox1->Items->Add(l);
        form_->ListBox1->Items->Add(EventLine(2024, 3, 6, 9, 30, 15, "水星 留"));
        form_->ChartRedraw = [this] { ++redraws_; };
    }
    std::unique_ptr<TForm203> form_;
    int redraws_ = 0;
};

TEST_F(SmallTimetableWindow, CaptionsFromTheCommonTexts)
{
    EXPECT_EQ(gikiNamber, -1);
    EXPECT_EQ(std::string(form_->Caption), "時期表読込");
    EXPECT_EQ(std::string(form_->Button1->Caption), LanguageDataStr2[2]);
    EXPECT_EQ(std::string(form_->Button3->Caption), LanguageDataStr2[4]);
    EXPECT_EQ(std::string(form_->Button2->Caption), "読込表示");
    EXPECT_EQ(form_->ClientWidth, 592);
    EXPECT_EQ(form_->ClientHeight, 146);
}

// 読込表示 recomputes the chart from the line and asks the main window to redraw; the window stays.
TEST_F(SmallTimetableWindow, PreviewLoadsRecomputesAndRedraws)
{
    const int64_t before = ChartET;
    form_->ListBox1->ItemIndex = 3;
    form_->Button2Click(nullptr);
    EXPECT_DOUBLE_EQ(ChartData.Dymd, 20240306);
    EXPECT_DOUBLE_EQ(ChartData.Dhms, 93015);
    EXPECT_EQ(ChartData.Dnam, "水星 留");
    EXPECT_NE(ChartET, before);
    EXPECT_TRUE(ChartPointsValid);
    EXPECT_EQ(redraws_, 1);

    // No selection: nothing happens.
    form_->ListBox1->ItemIndex = -1;
    form_->Button2Click(nullptr);
    EXPECT_EQ(redraws_, 1);
}

TEST_F(SmallTimetableWindow, PreviewOfTheBannerIsRefusedWithAMessage)
{
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    const NatalDataRecord before = ChartData;
    form_->ListBox1->ItemIndex = 0;
    form_->Button2Click(nullptr);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(ChartData.Dnam, before.Dnam);
    EXPECT_DOUBLE_EQ(ChartData.Dymd, before.Dymd);
    EXPECT_EQ(redraws_, 0);
}

// A line chosen with 決定 in one opening does not survive into the next: Esc there gives -1.
TEST_F(SmallTimetableWindow, SecondOpeningClosedWithEscGivesMinusOne)
{
    vcltest::RunModal(form_.get(), [](vcl::TForm* f) {
        auto* w = static_cast<TForm203*>(f);
        w->ListBox1->ItemIndex = 2;
        vcltest::Click(w->Button3);
    });
    EXPECT_EQ(gikiNamber, 2);

    auto second = std::make_unique<TForm203>(vcl::Application);
    second->Form203SetCaption();
    for (const auto& l : Table("9", EventLine(2024, 3, 5, 14, 7, -1, "x"))) second->ListBox1->Items->Add(l);
    vcltest::RunModal(second.get(), [](vcl::TForm* f) {
        auto* w = static_cast<TForm203*>(f);
        w->ListBox1->ItemIndex = 2;
        vcltest::PressKey(w->ListBox1, vcl::VK_ESCAPE);
    });
    EXPECT_EQ(gikiNamber, -1);
    EXPECT_FALSE(second->Visible);
}

TEST_F(SmallTimetableWindow, CancelAndDecideWithoutSelection)
{
    gikiNamber = 5;
    form_->Button1Click(nullptr);
    EXPECT_EQ(gikiNamber, -1);
    gikiNamber = 5;
    form_->ListBox1->ItemIndex = -1;
    form_->Button3Click(nullptr);
    EXPECT_EQ(gikiNamber, -1);
}

// 拡大 and 縮小 scale the window with the font and centre it on the screen; 縮小 at size 1 does
// nothing at all.
TEST_F(SmallTimetableWindow, ZoomKeysScaleAndCentre)
{
    vcltest::ShowForm(form_.get());
    form_->ListBox1->Font->Size = 9;
    form_->SetBounds(10, 10, 600, 200);
    uint16_t key = vcl::VK_PRIOR;
    form_->FormKeyUp(form_.get(), key, {});
    EXPECT_EQ(form_->ListBox1->Font->Size, 10);
    EXPECT_EQ(form_->Width, 660);
    EXPECT_EQ(form_->Height, 220);
    EXPECT_EQ(form_->Left, (vcl::Screen->Width - 660) / 2);
    EXPECT_EQ(form_->Top, (vcl::Screen->Height - 220) / 2);

    key = vcl::VK_NEXT;
    form_->FormKeyUp(form_.get(), key, {});
    EXPECT_EQ(form_->ListBox1->Font->Size, 9);
    EXPECT_EQ(form_->Width, 586);  // Trunc(8 x 660 / 9)
    EXPECT_EQ(form_->Height, 195);

    // Down to size 1 the formula asks for a window of no size: the least size holds, centred.
    form_->ListBox1->Font->Size = 2;
    form_->Button5Click(nullptr);
    EXPECT_EQ(form_->ListBox1->Font->Size, 1);
    EXPECT_GE(form_->ClientWidth, 400);
    EXPECT_GE(form_->ClientHeight, 146);
    EXPECT_EQ(form_->Left, (vcl::Screen->Width - form_->Width) / 2);
    EXPECT_EQ(form_->Top, (vcl::Screen->Height - form_->Height) / 2);

    form_->SetBounds(10, 10, 600, 200);
    form_->Button5Click(nullptr);
    EXPECT_EQ(form_->ListBox1->Font->Size, 1);
    EXPECT_EQ(form_->Width, 600);
    EXPECT_EQ(form_->Height, 200);
    EXPECT_EQ(form_->Left, 10);
    form_->Hide();
}

// A line wider than the list scrolls into view at the window's least width and after 拡大, which
// widens the window with the font.
TEST_F(SmallTimetableWindow, LongLineScrollsIntoViewAtTheLeastWidthAndAfterZoom)
{
    const std::string longest =
        EventLine(2024, 3, 7, 10, 20, -1, "太陽 合 月  12.34  水星 衝 木星  0.5678  金星 三分 土星  1.2345");
    form_->ListBox1->Items->Add(longest);
    vcltest::ShowForm(form_.get());
    form_->Width = form_->Constraints->MinWidth;
    vcltest::ProcessEvents();
    vcl::TListBox* l = form_->ListBox1;
    EXPECT_TRUE(vcltest::Grab(form_.get(), small_windows_test::Screenshot("small_timetable_reader_least_width.png")));
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "least width" : "after 拡大");
        vcltest::ExpectItemEndScrollsIntoView(l, l->Items->Count() - 1);
        if (step == 0) {
            EXPECT_TRUE(vcltest::Grab(form_.get(), small_windows_test::Screenshot("small_timetable_reader_scrolled.png")));
            form_->Button4Click(nullptr);
            form_->Width = form_->Constraints->MinWidth;
            vcltest::ProcessEvents();
        }
    }
    form_->Hide();
}

TEST_F(SmallTimetableWindow, Screenshot)
{
    form_->ListBox1->ItemIndex = 2;
    vcltest::ShowForm(form_.get());
    EXPECT_TRUE(vcltest::Grab(form_.get(), small_windows_test::Screenshot("small_timetable_reader.png")));
    form_->Hide();
}

}  // namespace
