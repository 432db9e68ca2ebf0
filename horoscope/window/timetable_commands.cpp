// The chart window's time-table commands: the moment of a line of a time-table file (".asp")
// into the first person's, the second person's or the transit moment of the current tab.
#include <memory>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/timetable_lines.h"
#include "horoscope/tools/timetable_load.h"
#include "horoscope/tools/windows/form203.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/codepage.h"
#include "platform/vcl/dialogs.h"

namespace TEV64nptKZ001chartnpt {

namespace {

namespace tt = TEV64nptKZ203jikihyou;

/// What the time-table window's previews may change in the tab; put back when the user gives up.
struct TKeptTab {
    NatalDataRecord TData, Natal1, Natal2;
    uint8_t TITRAN = 0;

    explicit TKeptTab(const ChartVal& tab)
        : TData(tab.TData), Natal1(tab.NData1[0]), Natal2(tab.NData2[0]), TITRAN(tab.TITRAN)
    {
    }
    void Restore(ChartVal& tab) const
    {
        tab.TData = TData;
        tab.NData1[0] = Natal1;
        tab.NData2[0] = Natal2;
        tab.TITRAN = TITRAN;
    }
};

/// The shared course of the three commands: choose a file, choose a line in the time-table
/// window (which may preview lines), load the chosen line into the target record.
void LoadTimeTableLine(TForm001& form, tt::TTimeTableTarget target, vcl::TObject* Sender)
{
    ChartVal& tab = ChartV[ChartTabNumber];
    const TKeptTab kept(tab);
    TypeNT = static_cast<int32_t>(target);

    vcl::TOpenDialog* dialog = form.OpenTextFileDialog1;
    dialog->InitialDir = BaseSettei.OUTPUTDAT;
    dialog->Filter = "時期表 Data (*.asp)|*.asp";
    dialog->FileName.clear();

    std::vector<std::string> lines;
    for (;;) {
        if (!dialog->Execute()) {
            kept.Restore(tab);
            form.ChartWrite(Sender);
            return;
        }
        tt::TTimeTableFile file = tt::ReadTimeTableFile(dialog->FileName);
        if (file.Fault != tt::TTimeTableFault::None) {
            // Nothing of a file that cannot be read whole is listed or loaded; another file may
            // be chosen, and giving up puts the tab back as before.
            vcl::ShowMessage(tt::TimeTableFileFaultText(dialog->FileName, file));
            continue;
        }
        lines = std::move(file.Lines);
        const std::unique_ptr<tt::TForm203> w(new tt::TForm203(vcl::Application));
        w->form203SetCaption();
        w->ListBox1->Items->Clear();
        w->ListBox1->Items->BeginUpdate();
        for (const std::string& bytes : lines) w->ListBox1->Items->Add(rtl::FromAnsi(bytes));
        w->ListBox1->Items->EndUpdate();
        w->ShowModal();
        if (gikiNamber == -1) continue;
        if (gikiNamber == -2) return;
        break;
    }

    // The window lets only event lines through; the check stays here for any other caller.
    const size_t chosen = static_cast<size_t>(gikiNamber);
    const tt::TTimeTableLine line = chosen < lines.size() ? tt::ParseTimeTableLineBytes(lines[chosen])
                                                          : tt::TTimeTableLine{};
    if (!tt::IsEventLine(line)) {
        vcl::ShowMessage(tt::NotAnEventLineText);
        return;
    }
    const bool transit = target == tt::TTimeTableTarget::Transit;
    // A zone that is no whole number of minutes: the transit command cuts downwards, the natal
    // ones towards zero.
    const double zoneDays = tt::TimeTableZoneMinutesBytes(lines[0], transit) / 1440.0;
    JD = tt::LoadTimeTableMoment(tab, line, zoneDays, target, BaseSettei.ddu, EPT,
                                 transit ? tt::TZoneRoute::DayNumber : tt::TZoneRoute::EphemerisTime);
    form.ChartWrite(Sender);
}

}  // namespace

void TForm001::N203Click(vcl::TObject* Sender) { LoadTimeTableLine(*this, tt::TTimeTableTarget::Natal1, Sender); }

void TForm001::N253Click(vcl::TObject* Sender) { LoadTimeTableLine(*this, tt::TTimeTableTarget::Natal2, Sender); }

void TForm001::N303Click(vcl::TObject* Sender)
{
    if (ChartV[ChartTabNumber].Hogo) return;
    LoadTimeTableLine(*this, tt::TTimeTableTarget::Transit, Sender);
}

void TForm001::BindTimetableCommands()
{
    auto on = [this](const char* name, vcl::TNotifyEvent handler) {
        if (vcl::TMenuItem* m = Item(name)) m->OnClick = std::move(handler);
    };
    on("N203", [this](vcl::TObject* s) { N203Click(s); });
    on("N253", [this](vcl::TObject* s) { N253Click(s); });
    on("N303", [this](vcl::TObject* s) { N303Click(s); });
}

}  // namespace TEV64nptKZ001chartnpt
