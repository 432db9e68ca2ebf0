/*
 * Loads the 360 Sabian texts once, on first need, and fills the list window with them for a chosen
 * degree; a double click opens that window modally.
 */
#include "horoscope_small/windows/sabian.h"

#include <memory>

#include "horoscope/chart/window_routines.h"
#include "horoscope/tools/sabian_list.h"
#include "horoscope_small/chart_state.h"

namespace TEV64horon998sabian {

std::array<std::string, 360> sabiantxt;
bool SabianLoaded = false;

void SabiantxtFileRead()
{
    const auto& s = TEV64horon001::BaseSettei;
    sabiantxt = TEV64nptKZ001chartnpt::ReadSabianTexts(s.SYSTEMDAT, s.LANGUAGES);
    // Set only after the read returns, so a failed read leaves it false and the next fill tries
    // again.
    SabianLoaded = true;
}

void FillSabianList(TEV64nptKZ998sabian::TForm998& form, int32_t degree)
{
    Form998SetCaption(form);
    if (!SabianLoaded) SabiantxtFileRead();
    form.ListBox1->Items->Clear();
    for (const std::string& text : sabiantxt) form.ListBox1->Items->Add(text);
    // For a degree out of range, the texts are listed and nothing is selected.
    if (degree < 0 || degree > 359) return;
    form.ListBox1->TopIndex = TEV64nptKZ998sabian::SabianListTopLine(degree);
    form.ListBox1->ItemIndex = degree;
}

void Image1DblClick(int32_t degree)
{
    if (degree == -1) return;
    auto form = std::make_unique<TEV64nptKZ998sabian::TForm998>(vcl::Application);
    FillSabianList(*form, degree);
    form->ShowModal();
}

}  // namespace TEV64horon998sabian
