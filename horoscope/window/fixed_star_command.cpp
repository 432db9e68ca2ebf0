// The chart window's command 解析 › 恒星: the fixed-star table of one ring of the current tab.
#include <cmath>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/windows/form507.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

void TForm001::N507Click(vcl::TObject*)
{
    namespace fx = TEV64nptKZ507fixstar;
    fx::FixedStarNPTmode = fx::FixedStarRingOfView(ChartV[ChartTabNumber].Vgamen);
    auto* f = new fx::TForm507(vcl::Application);
    fx::Form507 = f;
    f->Form507SetCaption();
    // The window's drawing unit stays in MFS until the chart is drawn again.
    f->SizePicture();
    f->ShowModal();
    delete f;
    fx::Form507 = nullptr;
}

void TForm001::BindFixedStarCommand()
{
    if (vcl::TMenuItem* m = Item("N507")) m->OnClick = [this](vcl::TObject* s) { N507Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
