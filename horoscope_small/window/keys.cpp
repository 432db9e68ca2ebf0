// Keys of the main window: the moment steps and the live present-moment mode (typed
// characters), and the window size steps (Page Up, Page Down); the live mode's clock tick.
#include <cmath>

#include "core/TEV64vmqxcommA1.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/settings_file.h"
#include "horoscope_small/step_keys.h"
#include "horoscope_small/window/form1.h"
#include "horoscope_small/window/window_rules.h"

namespace TEV64horon001 {

// KeyPressAction decides from the typed key and whether live mode is on (LiveMark not empty); it
// fills step, in seconds, only for the Step action.
void TForm1::FormKeyPress(vcl::TObject*, char16_t& Key)
{
    int64_t step = 0;
    switch (KeyPressAction(Key, !LiveMark.empty(), step)) {
    case TKeyAction::LiveOn: LiveModeOn(); break;
    case TKeyAction::LiveOff: LiveModeOff(); break;
    case TKeyAction::Step: StepMoment(step); break;
    case TKeyAction::None: break;
    }
}

void TForm1::StepMoment(int64_t seconds)
{
    // The step counts in the zone BaseSettei.ddu. Given makes a stepped chart a given moment, so
    // it no longer counts as the present moment.
    Recompute([seconds] { StepChartMoment(ChartData, seconds, BaseSettei.ddu); }, TMomentKind::Given);
}

void TForm1::LiveModeOn()
{
    // FormKeyPress reads LiveMark to choose between turning live mode on and turning it off.
    LiveMark = "D";
    ChartData.Dnam = LiveTitle;
    // the next tick of a new second draws
    Timer1->Enabled = true;
}

void TForm1::LiveModeOff()
{
    LiveMark.clear();
    Timer1->Enabled = false;
    // The chart keeps the last moment the timer set; only the live title goes before the redraw.
    ChartData.Dnam.clear();
    ChartWrite(this);
}

void TForm1::Timer1Timer(vcl::TObject*)
{
    double ymd = 0, hms = 0;
    TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, ymd, hms);
    const std::string text = ClockText(ymd, hms);
    // Ticks within the same clock second give the same text, so the chart is recomputed and drawn
    // at most once per second.
    if (text == LastClockText) return;
    LastClockText = text;
    Recompute(
        [ymd, hms] {
            ChartData.Dymd = ymd;
            ChartData.Dhms = hms;
        },
        TMomentKind::Present);
}

void TForm1::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    // PageStepSize refuses a step past its limits (for example Page Down at a width of 400); the
    // window then stays as it is.
    if (Key != vcl::VK_PRIOR && Key != vcl::VK_NEXT) return;
    const auto size = PageStepSize(HoronSettei.CWX, HoronSettei.CWY, vcl::Screen->Width, Key == vcl::VK_PRIOR);
    if (size) ResizeBy(size->W, size->H);
}

void TForm1::ResizeBy(int32_t width, int32_t height)
{
    HoronSettei.CWX = width;
    HoronSettei.CWY = height;
    // The window is centred on the screen: with a screen 1920 wide and a width of 630, left =
    // trunc(1290 / 2) = 645.
    const int32_t top = static_cast<int32_t>(std::trunc((vcl::Screen->Height - height) / 2.0));
    const int32_t left = static_cast<int32_t>(std::trunc((vcl::Screen->Width - width) / 2.0));
    SetBounds(left, top, width, height);
    ChartWrite(this);
}

}  // namespace TEV64horon001
