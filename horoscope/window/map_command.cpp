// The chart window's command 解析 › Ｍａｐ: the astro-locality map of the current tab.
#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/windows/form506.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

void TForm001::N506Click(vcl::TObject*)
{
    namespace mp = TEV64nptKZ506map;
    // The window keeps the chart's drawing unit and gives it back when it closes; the chart is
    // not redrawn afterwards.
    auto* f = new mp::TForm506(vcl::Application);
    mp::Form506 = f;
    f->Form506SetCaption();
    f->MapTitleView();
    (void)f->ReadMap(0);
    f->ShowModal();
    MFS = f->tenpmfs;
    delete f;
    mp::Form506 = nullptr;
}

void TForm001::BindMapCommand()
{
    if (vcl::TMenuItem* m = Item("N506")) m->OnClick = [this](vcl::TObject* s) { N506Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
