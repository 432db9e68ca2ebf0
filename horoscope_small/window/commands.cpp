// The commands of the main window's menu bar: data, moments, coordinates, jumps, the tool and
// settings windows, the basic settings, the aspect-line width and the version message.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "core/zone_change.h"
#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/selection/selection_window.h"
#include "dialogs/settings/form92.h"
#include "east_asian/typed_input.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/step_keys.h"
#include "horoscope_small/wheel_geometry.h"
#include "horoscope_small/window/form1.h"
#include "horoscope_small/window/window_rules.h"
#include "horoscope/tools/timetable_lines.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

#include "horoscope_small/windows/form203.h"
#include "horoscope_small/windows/form501.h"
#include "horoscope_small/windows/timetable_moment.h"
#include "horoscope_small/settings_window/form701.h"
#include "platform/rtl/io_messages.h"

namespace TEV64horon001 {

namespace {

// The dialogs of the suite may leave another folder current; the program's relative folders
// (system data, output) count from its own.
void BackToProgramFolder() { (void)rtl::SetCurrentDir(CurrentDirP); }

// Computes and draws the chart data that a dialog gave. A chart the ephemeris refuses changes
// nothing: after its message the chart of before comes back with its moment, place and title, so
// that neither the window nor the place file written at closing takes up the refused one.
void TakeChart(TForm1& form, const NatalDataRecord& chart, TMomentKind moment)
{
    form.Recompute([&chart] { ChartData = chart; }, moment);
}

}  // namespace

void TForm1::N24Click(vcl::TObject*)
{
    const NatalDataRecord r = TEV64vmqxcommC1::CoisNatalData(true);
    BackToProgramFolder();
    if (!r.Dcan) return;
    TakeChart(*this, r, TMomentKind::Given);
}

void TForm1::N15Click(vcl::TObject*)
{
    double date = 0, time = 0, dayNumber = 0;
    bool ticked = false;
    const bool accepted = TEV64vmqxcommB2::DyDtDataIn(ChartData.Dymd, ChartData.Dhms, BaseSettei.ddu, 0, false, "",
                                                      date, time, dayNumber, ticked);
    BackToProgramFolder();
    if (!accepted) return;
    // A typed 30 February is the chart of 1 or 2 March, and the chart's date line says so.
    TypedInput::CarryMoment(date, time);
    NatalDataRecord chart = ChartData;
    chart.Dymd = date;
    chart.Dhms = time;
    TakeChart(*this, chart, TMomentKind::Given);
}

void TForm1::N21Click(vcl::TObject*)
{
    const TEV64vmqxcommA1::NatPoDataRecord place = TEV64vmqxcommD1::CoisNatPoData(LanguageDataStr2[149]);
    BackToProgramFolder();
    if (!place.Dcan) return;
    NatalDataRecord chart = ChartData;
    chart.Dlon = place.Dlon;
    chart.Dlat = place.Dlat;
    chart.Dnat = place.Dnat;
    TakeChart(*this, chart, TMomentKind::Kept);
}

void TForm1::N16Click(vcl::TObject* Sender)
{
    AspectLineSwitch = (AspectLineSwitch + 1) % 2;
    ChartWrite(Sender);
}

void TForm1::N18Click(vcl::TObject*)
{
    CoordMode = 0;
    Recompute();
}

void TForm1::N19Click(vcl::TObject*)
{
    CoordMode = 2;
    Recompute();
}

void TForm1::N20Click(vcl::TObject*)
{
    CoordMode = 4;
    Recompute();
}

void TForm1::close1Click(vcl::TObject*) { Close(); }

void TForm1::Jump(int32_t menuNumber)
{
    TChartChange kept;
    // A failed search leaves the moment, the title and the last computation as they were; a found
    // moment whose chart cannot be computed gives way to the chart of before.
    const bool found = ChartJump(static_cast<TJump>(menuNumber));
    SettleMoment(kept, found ? TMomentKind::Given : TMomentKind::Kept);
    ChartWrite(this);
}

void TForm1::N2Click(vcl::TObject*) { Jump(2); }
void TForm1::N3Click(vcl::TObject*) { Jump(3); }
void TForm1::N4Click(vcl::TObject*) { Jump(4); }
void TForm1::N5Click(vcl::TObject*) { Jump(5); }
void TForm1::N6Click(vcl::TObject*) { Jump(6); }
void TForm1::N8Click(vcl::TObject*) { Jump(8); }
void TForm1::N9Click(vcl::TObject*) { Jump(9); }
void TForm1::N10Click(vcl::TObject*) { Jump(10); }
void TForm1::N11Click(vcl::TObject*) { Jump(11); }
void TForm1::N12Click(vcl::TObject*) { Jump(12); }

void TForm1::N14Click(vcl::TObject*)
{
    Recompute(
        [] {
            TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, ChartData.Dymd, ChartData.Dhms);
            ChartData.Dnam.clear();
        },
        TMomentKind::Present);
}

void TForm1::kihonsetteiClick(vcl::TObject*)
{
    Recompute([this] {
        const double zoneBefore = BaseSettei.ddu;
        (void)TEV64vmqxcommB1::BasicVMQXSettei(BaseSettei);
        BackToProgramFolder();
        (void)TEV64vmqxcommA1::UseBaseSettings(BaseSettei);
        // A moment given to the program is an instant, now on the clock of the new zone; the
        // present moment is a clock reading and keeps it.
        if (!MomentIsPresent) TEV64vmqxcommA1::MoveToZone(ChartData, zoneBefore, BaseSettei.ddu, 0);
    });
}

void TForm1::N124Click(vcl::TObject*)
{
    const std::string answer = vcl::InputBox("線幅をドット数で入力", "線幅を入力して下さい。",
                                             std::to_string(static_cast<int64_t>(AspectLineWidth)));
    double v = 0;
    if (!AspectLineWidthFromText(answer, v)) {
        vcl::MessageDlg(AspectLineWidthMessage, vcl::mtWarning, vcl::mbOK);
        return;
    }
    const int32_t w = static_cast<int32_t>(std::trunc(v));
    AspectLineWidth = w == 0 ? 1 : w;
}

void TForm1::helpClick(vcl::TObject*)
{
    vcl::ShowMessage(VersionMessage(TEV64vmqxcommA1::VMQXvarsion(BaseSettei)));
}

void TForm1::N22Click(vcl::TObject* Sender)
{
    namespace tt = TEV64horon203jikihyou;
    // The previews of the time-table window compute the lines they show; the chart the command
    // found comes back when it is given up, and when the chosen line's chart cannot be computed.
    TChartChange kept;
    std::unique_ptr<tt::TForm203> w(new tt::TForm203(vcl::Application));
    w->Form203SetCaption();
    OpenTextFileDialog1->InitialDir = BaseSettei.OUTPUTDAT;
    OpenTextFileDialog1->Filter = "時期表 Data (*.asp)|*.asp";
    OpenTextFileDialog1->FileName.clear();
    if (!OpenTextFileDialog1->Execute()) {
        BackToProgramFolder();
        return;
    }
    const std::string path = OpenTextFileDialog1->FileName;
    TCommandScope scope;
    bool loaded = false;
    try {
        // A file that cannot be read whole (missing, damaged, cut short, a line of no date) lists
        // and loads nothing: it is named, and the chart stays as it was.
        namespace jk = TEV64nptKZ203jikihyou;
        const jk::TTimeTableFile file = jk::ReadTimeTableFile(path);
        if (file.Fault != jk::TTimeTableFault::None) {
            kept.PutBack();
            BackToProgramFolder();
            Recompute();
            vcl::ShowMessage(jk::TimeTableFileFaultText(path, file));
            return;
        }
        w->ListBox1->Items->Clear();
        for (const std::string& l : file.Lines) w->ListBox1->Items->Add(rtl::FromAnsi(l));
        w->ChartRedraw = [this, Sender] { ChartWrite(Sender); };
        w->ShowModal();
        const int32_t chosen = tt::gikiNamber;
        w.reset();
        if (chosen <= 0) {
            kept.PutBack();
        } else {
            // The file is read again: the line is taken as the file holds it now.
            const jk::TTimeTableFile again = jk::ReadTimeTableFile(path);
            std::vector<std::string> lines;
            for (const std::string& l : again.Lines) lines.push_back(rtl::FromAnsi(l));
            if (again.Fault != jk::TTimeTableFault::None) {
                kept.PutBack();
                vcl::ShowMessage(jk::TimeTableFileFaultText(path, again));
            } else if (!tt::LoadTimeTableLine(lines, chosen, tt::TZoneRounding::Downwards)) {
                kept.PutBack();
                vcl::ShowMessage(tt::NotAnEventLineText);
            } else {
                loaded = true;
            }
        }
    } catch (const rtl::EInOutError& e) {
        kept.PutBack();
        BackToProgramFolder();
        Recompute();
        vcl::ShowMessage(rtl::ExceptionText(e));
        return;
    }
    BackToProgramFolder();
    ChartCalc();
    SettleMoment(kept, loaded ? TMomentKind::Given : TMomentKind::Kept);
    ChartWrite(this);
}

void TForm1::N25Click(vcl::TObject*)
{
    namespace ar = TEV64horon501hairetsu;
    std::unique_ptr<ar::TForm501> f(new ar::TForm501(vcl::Application));
    f->Width = static_cast<int>(std::trunc(MFS * 15));
    f->Height = static_cast<int>(std::trunc(MFS * 24));
    f->Form501SetCaption();
    f->CentreOn(Left, Top, Width, Height);
    f->TENTAIHAIRETU();
    f->ShowModal();
}

void TForm1::settei2Click(vcl::TObject*)
{
    TChartChange kept;  // the settings' own recomputation may meet a file damaged since
    TEV64horon701settei::Form701ChartWrite = [this] { ChartWrite(this); };
    (void)TEV64horon701settei::ShowSettings(this);
    if (!kept.Settle()) ChartWrite(this);
}

}  // namespace TEV64horon001
