// The chart window's command 出没時刻 (N509): the rising times of the natal chart's points at
// the birth place.
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/windows/form509.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

void TForm001::N509Click(vcl::TObject*)
{
    namespace rs = TEV64nptKZ509risetime;
    const NatalDataRecord& natal = ChartV[ChartTabNumber].NData1[0];
    auto* f = new rs::TForm509(vcl::Application);
    rs::Form509 = f;
    rs::RiseTime(Etnatal, natal.Dlon, natal.Dlat, SyunbuntenTime, sisa, nodemode, BaseSettei, ChartColor);
    f->ShowModal();  // each resize of the showing computes the table afresh
    delete f;
    rs::Form509 = nullptr;
}

void TForm001::BindRiseCommand()
{
    if (vcl::TMenuItem* m = Item("N509")) m->OnClick = [this](vcl::TObject* s) { N509Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
