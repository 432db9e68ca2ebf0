/*
 * Builds the divided-harmonic point window in code. A drop-down list of point glyphs picks one
 * point of the current tab. Each choice goes into the tab at once through SelectPoint, and then 決定
 * keeps it with StorePoint or 分割調波解除 clears it with ClearPoint. Both of those close with mrOk. 中止
 * and Esc close without mrOk. Form403SetCaption replaces the built-in captions with the language
 * texts.
 */
#include "horoscope/tools/windows/form403.h"

#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/harmonic_settings.h"

namespace TEV64nptKZ403dhpin {

using TEV64nptKZ001chartnpt::ChartTabNumber;
using TEV64nptKZ001chartnpt::LanguageDataStr;
using TEV64nptKZ001chartnpt::LanguageDataString;
using TEV64nptKZ001chartnpt::LanguageDataStr2;

TForm403* Form403 = nullptr;

namespace {

vcl::TButton* NewButton(TForm403* form, const char* name, const char* caption, int top)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    b->SetBounds(112, top, 150, 26);
    return b;
}

// An empty language text falls back to the built-in caption.
std::string Text(const LanguageDataString& texts, int32_t n, const char* fallback)
{
    const std::string& s = texts[static_cast<size_t>(n)];
    return s.empty() ? fallback : s;
}

}  // namespace

TForm403::TForm403(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form403";
    Caption = "分割調波感受点";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Height = 13;
    ClientWidth = 270;
    ClientHeight = 112;
    // KeyPreview lets FormKeyUp catch Esc even while the combo has the focus.
    KeyPreview = true;

    ComboBox1 = new vcl::TComboBox(this);
    ComboBox1->Name = "ComboBox1";
    ComboBox1->Parent = this;
    // A drop-down list accepts no typing, so ItemIndex can only be a list position or -1.
    ComboBox1->Style = vcl::csDropDownList;
    ComboBox1->Font->Height = 22;
    ComboBox1->DropDownCount = 24;
    ComboBox1->SetBounds(8, 10, 92, 32);
    // Glyphs are added in point order, so item p is point p, and ComboBox1's ItemIndex is the
    // point number that SelectPoint receives.
    for (int32_t p = 0; p < PointCount; ++p) ComboBox1->Items->Add(PointGlyph(p));

    Button1 = NewButton(this, "Button1", "決　　定", 10);
    Button2 = NewButton(this, "Button2", "分割調波解除", 44);
    Button3 = NewButton(this, "Button3", "中　　止", 78);

    ComboBox1->OnChange = [this](vcl::TObject* s) { ComboBox1Change(s); };
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
}

void TForm403::Form403SetCaption()
{
    Caption = Text(LanguageDataStr, 245, "分割調波感受点");
    Button1->Caption = Text(LanguageDataStr2, 4, "決　　定");
    Button2->Caption = Text(LanguageDataStr, 246, "分割調波解除");
    Button3->Caption = Text(LanguageDataStr2, 2, "中　　止");
}

// Each change reaches the tab immediately. 決定 or 分割調波解除 then settles what remains.
void TForm403::ComboBox1Change(vcl::TObject*) { SelectPoint(ChartTabNumber, ComboBox1->ItemIndex); }

void TForm403::Button1Click(vcl::TObject*)
{
    StorePoint(ChartTabNumber);
    // mrOk tells the opener that the tab's point was stored.
    ModalResult = vcl::mrOk;
}

void TForm403::Button2Click(vcl::TObject*)
{
    // Clears the tab's point and closes with mrOk, the same as a store.
    ClearPoint(ChartTabNumber);
    ModalResult = vcl::mrOk;
}

// 中止 closes without mrOk. Esc below does the same.
void TForm403::Button3Click(vcl::TObject*) { Close(); }

void TForm403::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) Close();
}

}  // namespace TEV64nptKZ403dhpin
