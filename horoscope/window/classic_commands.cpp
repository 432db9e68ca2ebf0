// The chart window's commands Arab.part (N504) and 古典メソッド (N508): the Arabic parts and the
// classical dignities of the current chart.
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/windows/form504.h"
#include "horoscope/tools/windows/form508.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

void TForm001::N504Click(vcl::TObject*)
{
    namespace ap = TEV64nptKZ504arabic;
    auto* f = new ap::TForm504(vcl::Application);
    ap::Form504 = f;
    f->Form504SetCaption();
    f->arabicpartView(Hmode(ChartV[ChartTabNumber].Vgamen));
    f->ShowModal();
    delete f;
    ap::Form504 = nullptr;
}

void TForm001::N508Click(vcl::TObject*)
{
    namespace kt = TEV64nptKZ508koten;
    auto* f = new kt::TForm508(vcl::Application);
    kt::Form508 = f;
    f->KotenHyou(NPTPoints, Ghouse, dg, ChartColor);
    f->ShowModal();
    delete f;
    kt::Form508 = nullptr;
}

void TForm001::BindClassicCommands()
{
    if (vcl::TMenuItem* m = Item("N504")) m->OnClick = [this](vcl::TObject* s) { N504Click(s); };
    if (vcl::TMenuItem* m = Item("N508")) m->OnClick = [this](vcl::TObject* s) { N508Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
