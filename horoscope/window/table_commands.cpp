// The chart window's commands 天文暦 (N502) and Half Sum (N505): the ephemeris table and the
// half-sum table of the current tab.
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/windows/chart_link.h"
#include "horoscope/tools/windows/form502.h"
#include "horoscope/tools/windows/form505.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

namespace {

// F1..F3 of the tool windows: the coordinate commands of the chart window, when it is there.
void CoordinateCommand(int32_t item)
{
    if (!Form001) return;
    switch (item) {
    case 0: Form001->N101Click(Form001); break;
    case 1: Form001->N102Click(Form001); break;
    case 2: Form001->N103Click(Form001); break;
    default: break;
    }
}

}  // namespace

void TForm001::N502Click(vcl::TObject*)
{
    namespace er = TEV64nptKZ502TENMONRK;
    const ChartVal& tab = ChartV[ChartTabNumber];
    // Views that show a progressed or transit ring list from the transit moment, and then for
    // the transit place as well.
    const int32_t ring = Hmode(tab.Vgamen);
    const bool transit = ring == 1 || ring == 2;
    const NatalDataRecord& start = transit ? tab.TData : tab.NData1[0];
    auto* f = new er::TForm502(vcl::Application);
    er::Form502 = f;
    f->Form502SetCaption();
    f->TransitPlace = transit;
    f->ComboBox1->ItemIndex = FplanetNumber[0] >= 0 && FplanetNumber[0] < 24 ? FplanetNumber[0] : 0;
    f->Edit1->Text = rtl::FloatToStr(start.Dymd);
    f->Edit2->Text = rtl::FloatToStr(start.Dhms);
    f->Edit3->Text = rtl::FloatToStr(TenmonDays);
    f->Edit4->Text = rtl::FloatToStr(TenmonHMS);
    f->TENMONREKIview(f);
    f->ShowModal();
    delete f;
    er::Form502 = nullptr;
}

void TForm001::N505Click(vcl::TObject*)
{
    namespace hs = TEV64nptKZ505harfsum;
    auto* f = new hs::TForm505(vcl::Application);
    hs::Form505 = f;
    f->Form505SetCaption();
    f->ShowModal();  // the resize of the showing draws the table
    delete f;
    hs::Form505 = nullptr;
}

void TForm001::BindTableCommands()
{
    ChartWindowCoordinates = &CoordinateCommand;
    if (vcl::TMenuItem* m = Item("N502")) m->OnClick = [this](vcl::TObject* s) { N502Click(s); };
    if (vcl::TMenuItem* m = Item("N505")) m->OnClick = [this](vcl::TObject* s) { N505Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
