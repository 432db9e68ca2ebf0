// The chart window's command 解析 › 天体配列: the planet arrangement window of the current tab.
#include <cmath>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/arrangement.h"
#include "horoscope/tools/windows/form501.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

void TForm001::N501Click(vcl::TObject*)
{
    namespace hr = TEV64nptKZ501hairetsu;
    // The window is sized from the chart's drawing unit, and whatever draws while it is open
    // must not leave the chart with another unit.
    const double keptMFS = MFS;
    auto* f = new hr::TForm501(vcl::Application);
    hr::Form501 = f;
    f->Width = static_cast<int>(std::trunc(MFS * 15));
    f->Height = static_cast<int>(std::trunc(MFS * 24));
    f->Form501SetCaption();
    HairetuRing = hr::ArrangementRingOfView(ChartV[ChartTabNumber].Vgamen);
    f->TENTAIHAIRETU();
    f->ShowModal();
    delete f;
    hr::Form501 = nullptr;
    MFS = keptMFS;
}

void TForm001::BindArrangementCommand()
{
    if (vcl::TMenuItem* m = Item("N501")) m->OnClick = [this](vcl::TObject* s) { N501Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
