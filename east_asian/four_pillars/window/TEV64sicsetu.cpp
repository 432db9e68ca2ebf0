#include "east_asian/four_pillars/window/TEV64sicsetu.h"

#include <algorithm>

#include "east_asian/four_pillars/texts.h"

namespace TEV64sicsetu {

TForm30::TForm30(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "説明";
    FormStyle = vcl::fsStayOnTop;
    SetBounds(60, 60, 900, 620);
    Panel1 = new vcl::TPanel(this);
    Panel1->Parent = this;
    Panel1->Align = vcl::alBottom;
    Panel1->Height = 40;
    Button1 = new vcl::TButton(Panel1);
    Button1->Parent = Panel1;
    Button1->Caption = "閉じる";
    Button1->SetBounds(8, 6, 100, 28);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    ListBox1 = new vcl::TListBox(this);
    ListBox1->Parent = this;
    ListBox1->Align = vcl::alClient;
    OnResize = [this](vcl::TObject* s) { SetumeiAdd(s); };
}

void TForm30::SetumeiAdd(vcl::TObject*)
{
    ListBox1->Clear();
    if (!TEV64sichu1::HasSichuChart()) return;  // no reading without a whole chart
    ListBox1->Font->Height = std::max(1, static_cast<int>(ListBox1->Width) / 45);
    // Long texts are broken to the list's width (room kept for the scroll bar and the item
    // margins), so that nothing is cut at the right edge.
    vcl::TCanvas* c = ListBox1->Canvas;
    c->Font->Assign(*ListBox1->Font);
    const int room = std::max(ListBox1->Font->Height * 4, static_cast<int>(ListBox1->Width) - 32);
    const auto width = [c](std::string_view ch) { return c->TextWidth(std::string(ch)); };
    for (const auto& line : TEV64sichu1::ExplanationLines(TEV64sichu1::Chart, TEV64sichu1::SichuTexts))
        for (const auto& piece : TEV64sichu1::WrapExplanationLine(line, room, width)) ListBox1->Items->Add(piece);
}

void TForm30::Button1Click(vcl::TObject*) { ModalResult = vcl::mrOk; }

}  // namespace TEV64sicsetu
