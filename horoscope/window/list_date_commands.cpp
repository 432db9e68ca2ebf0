// The chart window's calendar input commands (natal, second person, transit), the list of a
// composite's members and the Sabian list opened by a double click on the chart.
#include <exception>
#include <memory>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/data_changes.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/tools/date_input.h"
#include "horoscope/tools/sabian_list.h"
#include "horoscope/tools/windows/form205.h"
#include "horoscope/tools/windows/form998.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/io_messages.h"

namespace TEV64nptKZ001chartnpt {

namespace {

using TEV64nptKZ205inputdydt::TForm205;
using TEV64nptKZ998sabian::TForm998;

ChartVal& Current() { return ChartV[ChartTabNumber]; }

/// The calendar window on a record's moment. The window returns the moment in YYMMDD/HHMMSS
/// whichever button closed it; the record takes them. A moment the calendar cannot show (a year
/// below 1, no real date, no time of day) is refused with a message before the window opens:
/// false, and the record stays as it was.
bool CalendarMoment(NatalDataRecord& target, int32_t captionText, bool transit)
{
    YYMMDD = target.Dymd;
    HHMMSS = target.Dhms;
    if (const std::string why = TEV64nptKZ205inputdydt::CalendarMomentProblem(YYMMDD, HHMMSS); !why.empty()) {
        vcl::ShowMessage(why);
        return false;
    }
    {
        const std::unique_ptr<TForm205> f(new TForm205(vcl::Application));
        f->Caption = LanguageDataStr[static_cast<size_t>(captionText)];
        if (transit) {
            f->CheckBox1->Enabled = true;
            CheckBox1mode = 0;
        }
        f->ShowModal();
    }
    target.Dymd = YYMMDD;
    target.Dhms = HHMMSS;
    return true;
}

}  // namespace

void TForm001::N205Click(vcl::TObject* Sender)
{
    if (CalendarMoment(Current().NData1[0], 40, false)) ChartWrite(Sender);
}

void TForm001::N255Click(vcl::TObject* Sender)
{
    if (CalendarMoment(Current().NData2[0], 40, false)) ChartWrite(Sender);
}

void TForm001::N305Click(vcl::TObject* Sender)
{
    ChartVal& tab = Current();
    if (!CalendarMoment(tab.TData, 62, true)) return;
    tab.TData.Dnam.clear();
    // Every tab that is not protected takes the moment and the (now empty) transit name, and its
    // caption is made again from natal and transit name, so that no tab is left without one.
    if (CheckBox1mode == 1) SetTransitMomentOfTabs(tab.TData.Dymd, tab.TData.Dhms, true);
    TabSet();
    tab.TITRAN = TitranAfterMomentChange(tab.TITRAN);
    ChartWrite(Sender);
}

void TForm001::N208Click(vcl::TObject*)
{
    const ChartVal& tab = Current();
    const std::unique_ptr<TForm998> f(new TForm998(vcl::Application));
    f->Caption = LanguageDataStr[43];
    for (const std::string& line : TEV64nptKZ998sabian::CompositeMemberLines(tab.NData1, tab.Gousei))
        f->ListBox1->Items->Add(line);
    f->ShowModal();
}

void TForm001::Image1DblClick(vcl::TObject*)
{
    if (SabianDegree < 0 || SabianDegree > 359) return;
    const int32_t degree = SabianDegree;
    if (sabiantxt[0].empty()) {
        try {
            SabiantxtFileRead();
        } catch (const std::exception& e) {
            vcl::ShowMessage(rtl::ExceptionText(e));  // no texts to list
            return;
        }
    }
    const std::unique_ptr<TForm998> f(new TForm998(vcl::Application));
    f->Form998SetCaption();
    for (const std::string& text : sabiantxt) f->ListBox1->Items->Add(text);
    f->ListBox1->TopIndex = TEV64nptKZ998sabian::SabianListTopLine(degree);
    f->ListBox1->ItemIndex = degree;
    f->ShowModal();
}

void TForm001::BindListDateCommands()
{
    auto on = [this](const char* name, vcl::TNotifyEvent handler) {
        if (vcl::TMenuItem* m = Item(name)) m->OnClick = std::move(handler);
    };
    on("N205", [this](vcl::TObject* s) { N205Click(s); });
    on("N255", [this](vcl::TObject* s) { N255Click(s); });
    on("N305", [this](vcl::TObject* s) { N305Click(s); });
    on("N208", [this](vcl::TObject* s) { N208Click(s); });
    Image1->OnDblClick = [this](vcl::TObject* s) { Image1DblClick(s); };
}

}  // namespace TEV64nptKZ001chartnpt
