// The chart window's command 解析 › 太陽・月時刻計算: the solar and lunar timing window of the
// current tab, sized and placed from the chart's drawing unit.
#include <cmath>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/windows/form510.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

void TForm001::N510Click(vcl::TObject*)
{
    namespace sm = TEV64nptKZ510viewsunmoontime;
    auto* f = new sm::TForm510(vcl::Application);
    sm::Form510 = f;
    f->Width = static_cast<int>(std::trunc(MFS * 30));
    f->Height = static_cast<int>(std::trunc(MFS * 29));
    f->Left = Left + static_cast<int>(std::trunc(MFS * 17));
    f->Top = Top + static_cast<int>(std::trunc(MFS * 5));
    f->form510View();
    f->ShowModal();
    delete f;
    sm::Form510 = nullptr;
}

void TForm001::BindTimingCommand()
{
    if (vcl::TMenuItem* m = Item("N510")) m->OnClick = [this](vcl::TObject* s) { N510Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
