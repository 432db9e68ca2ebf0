// The chart animation: the natal and transit animation commands, which open the animation window
// over the chart, and the timer tick that moves the chart one step and redraws it.
#include <cmath>

#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/animation.h"
#include "horoscope/tools/animation_rates.h"
#include "horoscope/tools/windows/form201.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

namespace {

using TEV64nptKZ201guruguru::TForm201;

// The transit moment the window offers: the tab's transit record, or for a return or mirrored
// kind the moment the chart computation gives that kind (pane 1 always shows the current tab).
void TransitMomentShown(ChartVal& tab, double& dymd, double& dhms)
{
    dymd = tab.TData.Dymd;
    dhms = tab.TData.Dhms;
    if (tab.TITRAN == 0) return;
    if (CulculatePoint(ChartTabNumber, 1) != 0) return;
    double y, mo, d, h, mi, s;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(Ettrans, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, dymd, dhms);
}

// target 2 the natal moment of the first person, 1 the transit moment.
void OpenAnimationWindow(TForm001& chart, int32_t target)
{
    ChartVal& tab = ChartV[ChartTabNumber];
    THmsParts parts;
    double dymd = tab.NData1[0].Dymd, dhms = tab.NData1[0].Dhms;
    if (target == 2) {
        guruguruHMS = std::fabs(guruguruHMS);
        parts = SplitHms(guruguruHMS);
        tab.TITRAN = 0;
    } else {
        TransitMomentShown(tab, dymd, dhms);
        tab.TITRAN = tab.TITRAN > 4 ? 5 : 0;
    }

    auto* f = new TForm201(vcl::Application);
    f->Caption = target == 2 ? chart.Item("N201")->Caption() + " " : chart.Item("N301")->Caption();
    f->Form201SetCaption();
    f->CheckBox4->Enabled = target == 1;
    f->PlaceBottomRight(chart.Left() + chart.Width(), chart.Top() + chart.Height());
    f->RadioButton1->Checked = true;  // the one-day preset: its handler sets and shows the interval
    if (target == 1) {
        guruguruDays = std::fabs(guruguruDays);
        parts = SplitHms(guruguruHMS);
    }
    f->Edit1->Text = rtl::FloatToStr(dymd);
    f->Edit2->Text = rtl::FloatToStr(dhms);
    f->Edit3->Text = rtl::FloatToStr(guruguruStopOrb);
    f->Label9->Caption = rtl::FloatToStr(guruguruDays);
    f->Label10->Caption = rtl::FloatToStr(parts.Hours);
    f->Label11->Caption = rtl::FloatToStr(parts.Minutes);
    f->Label12->Caption = rtl::FloatToStr(parts.Seconds);
    f->ComboBox1->ItemIndex = guruguruStopPoint1;
    f->ComboBox2->ItemIndex = guruguruStopAspect;
    f->ComboBox3->ItemIndex = guruguruStopPoint2;
    f->ComboBox4->ItemIndex = guruguruStopRing1;
    f->ComboBox5->ItemIndex = guruguruStopRing2;
    f->ScrollBar1->Position = static_cast<int>(rtl::Trunc(guruguruStopOrb * 10));
    f->SetSpeedPosition(guruguruTtoP(guruguruHz));
    // The bars' handlers write the interval back: one day plus the hours, minutes and seconds
    // the natal command found (the transit command found them cleared by the preset).
    f->SetIntervalBars(static_cast<int32_t>(rtl::Trunc(guruguruDays)), static_cast<int32_t>(parts.Hours),
                       static_cast<int32_t>(parts.Minutes), static_cast<int32_t>(parts.Seconds));
    guruguruTarget = target;
    (target == 2 ? tab.NData1[0].Dnam : tab.TData.Dnam).clear();
    f->ShowModal();
    f->Release();
    chart.ChartWrite(&chart);
}

}  // namespace

void TForm001::N201Click(vcl::TObject*) { OpenAnimationWindow(*this, 2); }

void TForm001::N301Click(vcl::TObject*) { OpenAnimationWindow(*this, 1); }

void TForm001::Timer1Timer(vcl::TObject*)
{
    // A message box of the tick runs its own event loop; no tick may start inside another.
    static bool ticking = false;
    if (ticking) return;
    struct TTickGuard {
        TTickGuard() { ticking = true; }
        ~TTickGuard() { ticking = false; }
    } guard;
    // A step onto a moment that cannot be computed stops the animation (the computation says
    // why) and leaves the chart at the last step that could be.
    const TChartChange change;
    const bool reverse = AnimationControls && AnimationControls->Reverse();
    const bool allTransits = AnimationControls && AnimationControls->AllTransits();
    const int32_t result = AnimationStep(reverse, allTransits);
    if (result == AnimationLatitudeBound) {
        Timer1->Enabled = false;
        vcl::ShowMessage(LanguageDataStr[224]);
    }
    if (result == AnimationMoved && guruguruKind == 0 && AnimationControls) {
        const ChartVal& tab = ChartV[ChartTabNumber];
        const NatalDataRecord& moved = guruguruTarget == 1 ? tab.TData : tab.NData1[0];
        AnimationControls->ShowMoment(moved.Dymd, moved.Dhms);
    }
    ChartWrite(this);
}

void TForm001::BindAnimationCommands()
{
    Item("N201")->OnClick = [this](vcl::TObject* s) { N201Click(s); };
    Item("N301")->OnClick = [this](vcl::TObject* s) { N301Click(s); };
    Timer1->OnTimer = [this](vcl::TObject* s) { Timer1Timer(s); };
}

}  // namespace TEV64nptKZ001chartnpt
