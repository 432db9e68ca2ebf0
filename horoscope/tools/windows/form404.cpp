/*
 * Builds the harmonic dial window in code. Form404SetCaption fills it from the tab: the dial
 * button, the HN= label, the ticked ring pairs and the two orb texts, all from DialPreset. 決定
 * reads the dial index, nine pair ticks and the orb texts and hands them to StoreDial for the
 * current tab. 調波解除 calls ClearDial instead. Both close with mrOk, while 中止 and Esc close without
 * storing anything.
 */
#include "horoscope/tools/windows/form404.h"

#include <array>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/harmonic_settings.h"

namespace TEV64nptKZ404evhmins {

using TEV64nptKZ001chartnpt::ChartTabNumber;
using TEV64nptKZ001chartnpt::LanguageDataStr;
using TEV64nptKZ001chartnpt::LanguageDataString;
using TEV64nptKZ001chartnpt::LanguageDataStr2;

TForm404* Form404 = nullptr;

namespace {

// Buttons share one column at left 206, 166 pixels wide, so only the top differs.
vcl::TButton* NewButton(TForm404* form, const char* name, const char* caption, int top)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    b->SetBounds(206, top, 166, 26);
    return b;
}

// Labels are 20 pixels tall. The caller may resize one afterwards, as with StaticText1.
vcl::TStaticText* NewText(TForm404* form, const char* name, const char* caption, int left, int top, int width)
{
    auto* t = new vcl::TStaticText(form);
    t->Name = name;
    t->Parent = form;
    t->Caption = caption;
    t->SetBounds(left, top, width, 20);
    return t;
}

vcl::TEdit* NewEdit(TForm404* form, const char* name, int left, int top, int width)
{
    auto* e = new vcl::TEdit(form);
    e->Name = name;
    e->Parent = form;
    e->SetBounds(left, top, width, 24);
    return e;
}

// An empty language text falls back to the built-in caption.
std::string Text(const LanguageDataString& texts, int32_t n, const char* fallback)
{
    const std::string& s = texts[static_cast<size_t>(n)];
    return s.empty() ? fallback : s;
}

}  // namespace

TForm404::TForm404(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form404";
    Caption = "ｴﾊﾞｰﾃﾞｨﾝ･ﾊｰﾓ設定";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Height = 13;
    ClientWidth = 380;
    ClientHeight = 252;
    // KeyPreview lets FormKeyUp catch Esc from any control.
    KeyPreview = true;

    RadioGroup1 = new vcl::TRadioGroup(this);
    RadioGroup1->Name = "RadioGroup1";
    RadioGroup1->Parent = this;
    RadioGroup1->Caption = "ダイアル";
    RadioGroup1->SetBounds(8, 4, 190, 130);
    // Dial items are added in DialItems order, so RadioGroup1's ItemIndex given to StoreDial is a
    // position in that list.
    for (const char* item : DialItems) RadioGroup1->Items->Add(item);

    StaticText1 = NewText(this, "StaticText1", "HN=", 206, 12, 166);
    StaticText1->BorderStyle = vcl::sbsSunken;
    // Set back to 24 pixels tall once the sunken border is on, after NewText gave it 20.
    StaticText1->SetBounds(206, 12, 166, 24);

    Button1 = NewButton(this, "Button1", "決　　定", 44);
    Button2 = NewButton(this, "Button2", "中　　止", 76);
    Button3 = NewButton(this, "Button3", "調波解除", 108);

    CheckListBox1 = new vcl::TCheckListBox(this);
    CheckListBox1->Name = "CheckListBox1";
    CheckListBox1->Parent = this;
    CheckListBox1->SetBounds(8, 144, 364, 68);
    // Three columns let the pairs fit in the 68-pixel-high box.
    CheckListBox1->Columns = 3;
    for (const char* item : PairItems) CheckListBox1->Items->Add(item);

    StaticText2 = NewText(this, "StaticText2", "オーブ", 8, 226, 64);
    Edit1 = NewEdit(this, "Edit1", 74, 222, 100);
    StaticText3 = NewText(this, "StaticText3", "タイトオーブ", 186, 226, 90);
    Edit2 = NewEdit(this, "Edit2", 278, 222, 94);

    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
}

void TForm404::Form404SetCaption()
{
    Caption = Text(LanguageDataStr, 250, "ｴﾊﾞｰﾃﾞｨﾝ･ﾊｰﾓ設定");
    Button1->Caption = Text(LanguageDataStr2, 4, "決　　定");
    Button3->Caption = Text(LanguageDataStr, 241, "調波解除");
    Button2->Caption = Text(LanguageDataStr2, 2, "中　　止");
    RadioGroup1->Caption = Text(LanguageDataStr, 251, "ダイアル");
    const TDialPreset p = DialPreset(ChartTabNumber);
    StaticText1->Caption = p.Label;
    RadioGroup1->ItemIndex = p.ItemIndex;
    // Only as many boxes as the preset holds ticks are set. Any later box keeps its current state.
    for (int i = 0; i < static_cast<int>(p.Ticked.size()); ++i) CheckListBox1->Checked[i] = p.Ticked[static_cast<size_t>(i)];
    Edit1->Text = p.OrbText;
    Edit2->Text = p.TightOrbText;
}

void TForm404::Button1Click(vcl::TObject*)
{
    std::array<bool, 9> ticked{};
    // Reads boxes 0 to 8 in order. Each array position is the pair's position in PairItems.
    for (int i = 0; i < static_cast<int>(ticked.size()); ++i) ticked[static_cast<size_t>(i)] = CheckListBox1->Checked[i];
    // The orb fields go to StoreDial as raw text, so any parsing of them happens there.
    StoreDial(ChartTabNumber, RadioGroup1->ItemIndex, ticked, Edit1->Text, Edit2->Text);
    ModalResult = vcl::mrOk;
}

void TForm404::Button2Click(vcl::TObject*) { Close(); }

void TForm404::Button3Click(vcl::TObject*)
{
    // Clears the tab's dial and closes with mrOk, like a store.
    ClearDial(ChartTabNumber);
    ModalResult = vcl::mrOk;
}

void TForm404::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    // Esc closes like 中止, with nothing stored.
    if (Key == vcl::VK_ESCAPE) Close();
}

}  // namespace TEV64nptKZ404evhmins
