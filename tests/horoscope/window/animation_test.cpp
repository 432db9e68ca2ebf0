// The chart animation through the chart window: the natal and transit commands open the
// animation window from their menu items, the window is driven while it runs modally, and the
// chart window's timer moves and redraws the chart behind it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/tools/animation.h"
#include "horoscope/tools/windows/form201.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/numbers.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/present_clock.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ201guruguru::TForm201;
using Clock = std::chrono::steady_clock;

// yyyymmdd of a civil date moved by whole days, by the standard library's calendar.
double DateAfter(int y, unsigned m, unsigned d, int days)
{
    using namespace std::chrono;
    const year_month_day ymd{sys_days{year{y} / month{m} / day{d}} + std::chrono::days{days}};
    return static_cast<int>(ymd.year()) * 10000.0 + static_cast<unsigned>(ymd.month()) * 100 +
           static_cast<unsigned>(ymd.day());
}

class Animation : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("animation_");
        if (HasFatalFailure()) return;
        BaseSettei.ddu = 0.375;
        EPT = 0;
        ChartTabCount = 3;
        for (int t = 0; t < 3; ++t) {
            ChartVal& v = ChartV[t];
            v.TData = {20240101, 120000, 139.6917, 35.6895, "経過", "", "", 0, false};
            v.NData1[0] = {19900101, 120000, 139.6917, 35.6895, "出生", "", "", 0, false};
            v.TITRAN = 0;
            v.TIHOUSE = 0;
        }
        ChartV[1].Hogo = true;
        ChartTabNumber = 0;
        Form->TabSet();
        Form->ChartWrite(Form);
        // count the ticks the timer delivers, around the window's own handler
        auto tick = Form->Timer1->OnTimer;
        Form->Timer1->OnTimer = [this, tick](vcl::TObject* s) {
            ++Ticks;
            tick(s);
        };
    }
    /// Lets the modal loop run until the timer stops or `ticks` ticks have come (or a minute).
    double RunTicks(int ticks)
    {
        const int first = Ticks;
        const auto start = Clock::now();
        while (Form->Timer1->Enabled && Ticks - first < ticks && Clock::now() - start < std::chrono::seconds(60))
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }

    int Ticks = 0;
    vcltest::TDialogScript Dialogs;
};

TEST_F(Animation, TransitRunMovesEveryUnprotectedTabAndStops)
{
    guruguruHMS = 13000;  // left from an earlier run: the transit command starts at exactly one day
    guruguruHz = 500;
    Form->ClientWidth = 1000;  // a chart picture of about 1000 x 700
    Form->ClientHeight = 724;
    vcltest::ProcessEvents();
    guruguruStopOrb = 0;
    bool ran = false;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = dynamic_cast<TForm201*>(d);
        ASSERT_NE(f, nullptr);
        ran = true;
        EXPECT_EQ(f->Caption(), Form->Item("N301")->Caption() + LanguageDataStr[201]);
        EXPECT_TRUE(f->CheckBox4->Enabled());
        EXPECT_TRUE(f->RadioButton1->Checked());
        EXPECT_EQ(f->Edit1->Text(), "20240101");
        EXPECT_EQ(f->Edit2->Text(), "120000");
        EXPECT_EQ(guruguruDays, 1);
        EXPECT_EQ(guruguruHMS, 0);
        EXPECT_EQ(f->ScrollBar4->Position(), 0);
        EXPECT_EQ(f->StaticText2->Caption(), "500Hz");
        EXPECT_EQ(Form->Timer1->Interval(), 2);
        EXPECT_EQ(guruguruTarget, 1);
        EXPECT_TRUE(ChartV[0].TData.Dnam.empty());
        EXPECT_EQ(f->Left() + f->Width(), Form->Left() + Form->Width());
        EXPECT_EQ(f->Top() + f->Height(), Form->Top() + Form->Height());

        // the other panes follow a running animation only when every transit moves
        ASSERT_NE(ChartAnimationAllPanes, nullptr);
        EXPECT_FALSE(ChartAnimationAllPanes());
        f->CheckBox4->Checked = true;
        EXPECT_TRUE(ChartAnimationAllPanes());
        vcltest::Click(f->Button1);  // 開始
        EXPECT_TRUE(Form->Timer1->Enabled());
        EXPECT_FALSE(f->Button5->Enabled()) << "↑現在 waits while it runs";
        const double seconds = RunTicks(200);
        vcltest::Click(f->Button3);  // 停止
        EXPECT_FALSE(Form->Timer1->Enabled());
        const int steps = Ticks;
        std::printf("  transit animation, one %d x %d pane: %d steps in %.3f s = %.1f steps/s at speed 500\n",
                    Form->Image1->Width(), Form->Image1->Height(), steps, seconds, steps / seconds);
        ASSERT_GT(steps, 0);
        const double want = DateAfter(2024, 1, 1, steps);
        EXPECT_EQ(ChartV[0].TData.Dymd, want);
        EXPECT_EQ(ChartV[0].TData.Dhms, 120000);
        EXPECT_EQ(ChartV[2].TData.Dymd, want);
        EXPECT_EQ(ChartV[1].TData.Dymd, 20240101) << "a protected tab keeps its transit";
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);
        EXPECT_EQ(f->Edit1->Text(), rtl::FloatToStr(want));
        vcltest::ProcessEvents();
        EXPECT_EQ(Ticks, steps) << "no tick after 停止";
        vcltest::Grab(f, Shots() + "/horoKZ_form201_transit.png");
        vcltest::Grab(Form, Shots() + "/horoKZ_form201_chart_after_run.png");
        vcltest::Click(f->Button1);
        EXPECT_TRUE(Form->Timer1->Enabled());
        vcltest::WindowCommand(f, vcl::SC_CLOSE);  // closed from the title bar while it runs
    });
    ASSERT_TRUE(Form->Item("N301")->Enabled());
    Form->Item("N301")->Click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(guruguruTarget, 0);
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(AnimationControls, nullptr);
}

TEST_F(Animation, TransitOfAReturnChartStartsAtTheReturnMoment)
{
    // Solar return of a birth on 1 January with the transit in June: the window offers the
    // return moment around New Year, not the transit record's date.
    ChartV[0].TITRAN = 1;
    ChartV[0].TData.Dymd = 20240601;
    Form->ChartWrite(Form);
    std::string date;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = static_cast<TForm201*>(d);
        date = f->Edit1->Text;
        EXPECT_TRUE(TEV64nptKZ201guruguru::ReadStartMoment(f->Edit1->Text, f->Edit2->Text, 0).Ok);
        f->Close();
    });
    Form->Item("N301")->Click();
    const double d = rtl::StrToFloatDef(date, 0);
    const bool newYear = (d >= 20231230 && d <= 20240102) || (d >= 20241230 && d <= 20250102);
    EXPECT_TRUE(newYear) << date;
    EXPECT_EQ(ChartV[0].TITRAN, 0);
}

TEST_F(Animation, StopAspectEndsTheRunAtTheConjunction)
{
    // New moon of 8 April 2024 at 18:21 UT, 03:21 JST on the 9th: minute steps from 01:30.
    ChartV[0].TData.Dymd = 20240409;
    ChartV[0].TData.Dhms = 13000;
    guruguruHz = 500;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = static_cast<TForm201*>(d);
        f->RadioButton4->Checked = true;  // 1分
        EXPECT_EQ(guruguruHMS, 100);
        EXPECT_EQ(guruguruDays, 0);
        vcltest::ChooseItem(f->ComboBox1, 0);  // Sun
        vcltest::ChooseItem(f->ComboBox4, 2);  // transit
        vcltest::ChooseItem(f->ComboBox3, 1);  // Moon
        vcltest::ChooseItem(f->ComboBox5, 2);
        vcltest::ChooseItem(f->ComboBox2, 0);  // conjunction
        f->ScrollBar1->Position = 5;            // 0.5°
        EXPECT_EQ(f->Edit3->Text(), "0.5");
        vcltest::Click(f->Button1);
        // Space toggles 逆行 while the timer runs, and only then
        vcltest::PressKey(f->ScrollBar2, vcl::VK_SPACE);
        EXPECT_TRUE(f->CheckBox1->Checked());
        vcltest::PressKey(f->ScrollBar2, vcl::VK_SPACE);
        EXPECT_FALSE(f->CheckBox1->Checked());
        RunTicks(24 * 60);
        EXPECT_FALSE(Form->Timer1->Enabled()) << "the stop test ended the run";
        vcltest::PressKey(f->ScrollBar2, vcl::VK_SPACE);
        EXPECT_FALSE(f->CheckBox1->Checked());
        EXPECT_EQ(Tasp.Asp, 0);
        EXPECT_GT(ChartV[0].TData.Dhms, 20000);
        EXPECT_LT(ChartV[0].TData.Dhms, 32100);
        vcltest::PressKey(f->Edit1, vcl::VK_ESCAPE);  // Esc closes
    });
    Form->Item("N301")->Click();
    EXPECT_EQ(guruguruTarget, 0);
}

TEST_F(Animation, NatalStepsRefusalsAndPlaceSteps)
{
    guruguruHMS = 13000;  // 1:30:00 from an earlier run
    guruguruStopOrb = 0;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = static_cast<TForm201*>(d);
        EXPECT_EQ(f->Caption(), Form->Item("N201")->Caption() + " " + LanguageDataStr[201]);
        EXPECT_FALSE(f->CheckBox4->Enabled()) << "no all-transits box for the natal moment";
        EXPECT_EQ(guruguruTarget, 2);
        EXPECT_TRUE(ChartV[0].NData1[0].Dnam.empty());
        // one day plus the hours and minutes found, the preset still ticked
        EXPECT_EQ(guruguruDays, 1);
        EXPECT_EQ(guruguruHMS, 13000);
        EXPECT_EQ(f->ScrollBar4->Position(), 1);
        EXPECT_EQ(f->ScrollBar5->Position(), 30);
        EXPECT_TRUE(f->RadioButton1->Checked());
        EXPECT_EQ(f->Edit1->Text(), "19900101");

        // a start date that is no date is refused and nothing moves
        f->Edit1->Text = "1990O101";
        vcltest::Click(f->Button2);  // ｽﾃｯﾌﾟ
        ASSERT_EQ(Dialogs->Requests.size(), 1u);
        EXPECT_EQ(Dialogs->Requests[0].Text, TEV64nptKZ201guruguru::BadStartMomentText);
        vcltest::Click(f->Button1);  // 開始 refuses it too
        EXPECT_FALSE(Form->Timer1->Enabled());
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);

        // an impossible date starts from the real moment it names: 29 February 1990 is 1 March
        f->Edit1->Text = "19900229";
        f->Edit2->Text = "120000";
        vcltest::Click(f->Button2);
        EXPECT_EQ(Dialogs->Requests.size(), 2u);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900302);
        EXPECT_EQ(ChartV[0].NData1[0].Dhms, 133000);
        EXPECT_EQ(f->Edit1->Text(), "19900302");

        f->Edit1->Text = "19900101";
        f->Edit2->Text = "120000";
        vcltest::Click(f->Button2);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900102);
        EXPECT_EQ(ChartV[0].NData1[0].Dhms, 133000);
        EXPECT_EQ(f->Edit2->Text(), "133000");
        EXPECT_EQ(ChartV[0].TData.Dymd, 20240101);
        f->CheckBox1->Checked = true;  // 逆行
        vcltest::Click(f->Button2);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);
        EXPECT_EQ(ChartV[0].NData1[0].Dhms, 120000);
        f->CheckBox1->Checked = false;
        // ↑現在: the clock's date and time in the zone of the base settings (13:21 UTC is 22:21
        // at +09:00), whatever zone the computer is set to
        for (const char* tz : testclock::SystemZones) {
            SCOPED_TRACE(std::string("TZ=") + tz);
            const testclock::TSystemZone zone(tz);
            const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
            vcltest::Click(f->Button5);
            EXPECT_EQ(f->Edit1->Text(), "20261215");
            EXPECT_EQ(f->Edit2->Text(), "222100");
        }
        f->Edit1->Text = "19900101";
        f->Edit2->Text = "120000";

        // a user's move of an interval bar clears the presets
        f->ScrollBar3->Position = 2;
        EXPECT_EQ(guruguruDays, 2);
        EXPECT_EQ(f->Label9->Caption(), "2");
        EXPECT_FALSE(f->RadioButton1->Checked());

        // orb typed above 8 is refused at the step; within the bar's range the bar follows
        vcltest::TypeText(f->Edit3, "3");
        EXPECT_EQ(f->ScrollBar1->Position(), 30);
        f->Edit3->Text = "";
        vcltest::TypeText(f->Edit3, "8.01");
        EXPECT_DOUBLE_EQ(guruguruStopOrb, 8.01);
        EXPECT_EQ(f->ScrollBar1->Position(), 30) << "above 6.4 the bar stays";
        vcltest::Click(f->Button2);
        ASSERT_EQ(Dialogs->Requests.size(), 3u);
        EXPECT_EQ(Dialogs->Requests[2].Text, LanguageDataStr[223]);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);
        f->ScrollBar1->Position = 0;
        EXPECT_EQ(guruguruStopOrb, 0);
        // an orb that is no number is refused with its own message; the orb stays
        f->Edit3->Text = "3x";
        vcltest::Click(f->Button2);
        ASSERT_EQ(Dialogs->Requests.size(), 4u);
        EXPECT_EQ(Dialogs->Requests[3].Text, TEV64nptKZ201guruguru::BadStopOrbText);
        EXPECT_EQ(guruguruStopOrb, 0);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);
        f->Edit3->Text = "0";

        // latitude: the initial step 0.4 rounds to 0, halves go to even, the bound refuses
        f->CheckBox2->Checked = true;
        EXPECT_EQ(guruguruKind, 1);
        vcltest::Click(f->Button2);
        EXPECT_EQ(ChartV[0].NData1[0].Dlat, 35.6895) << "step 0.1 moves nothing";
        f->Edit4->Text = "2.5";
        EXPECT_EQ(guruguruT2Step, 2);
        // a step that is no number of degrees is refused; nothing moves
        for (const char* bad : {"1x", "", "181"}) {
            f->Edit4->Text = bad;
            EXPECT_EQ(guruguruT2Step, 2) << bad;
            vcltest::Click(f->Button2);
            EXPECT_EQ(Dialogs->Requests.back().Text, TEV64nptKZ201guruguru::BadPlaceStepText) << bad;
            EXPECT_EQ(ChartV[0].NData1[0].Dlat, 35.6895) << bad;
        }
        ASSERT_EQ(Dialogs->Requests.size(), 7u);
        f->Edit4->Text = "1";
        ChartV[0].NData1[0].Dlat = 65;
        vcltest::Click(f->Button2);
        ASSERT_EQ(Dialogs->Requests.size(), 8u);
        EXPECT_EQ(Dialogs->Requests[7].Text, LanguageDataStr[224]);
        EXPECT_EQ(ChartV[0].NData1[0].Dlat, 65);
        EXPECT_EQ(guruguruT2Step, 0);

        // longitude clears latitude; the view items store the chart window's values
        f->CheckBox3->Checked = true;
        EXPECT_FALSE(f->CheckBox2->Checked());
        EXPECT_EQ(guruguruKind, 2);
        f->Edit4->Text = "10";
        ChartV[0].NData1[0].Dlon = 355;
        vcltest::Click(f->Button2);
        EXPECT_EQ(ChartV[0].NData1[0].Dlon, 5);
        f->N116->Click();
        EXPECT_EQ(ChartV[0].Vgamen, 5);
        // the view items take the user's keys of the chart window's commands (F1 for N101 here)
        EXPECT_NE(f->N101->ShortCut(), 0);
        EXPECT_EQ(f->N101->ShortCut(), Form->Item("N101")->ShortCut());
        EXPECT_EQ(f->N116->ShortCut(), Form->Item("N116")->ShortCut());
        vcltest::Grab(f, Shots() + "/horoKZ_form201_natal.png");
        f->CheckBox3->Checked = false;
        EXPECT_EQ(guruguruKind, 0);
        vcltest::Click(f->Button4);
    });
    Form->Item("N201")->Click();
    EXPECT_EQ(guruguruTarget, 0);
    EXPECT_EQ(ChartV[0].TITRAN, 0);
}

}  // namespace
