/*
 * Builds the harmonic number window in code and carries three numbers between its fields and the
 * current chart tab. Each row pairs a radio group of preset numbers with a free edit field.
 * Clicking an item copies its text into the field, and 決定 parses all three fields together and
 * stores them only when every check passes. 調波解除 clears the tab's harmonics instead.
 * TForm401Caption must run after the window is created, to set the captions and the natal preset,
 * and the hidden click count decides the window's height between openings.
 */
#include "horoscope/tools/windows/form401.h"

#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/harmonic_settings.h"

namespace TEV64nptKZ401hnin {

using TEV64nptKZ001chartnpt::ChartTabNumber;
using TEV64nptKZ001chartnpt::HiddenClickCount;
using TEV64nptKZ001chartnpt::LanguageDataStr;
using TEV64nptKZ001chartnpt::LanguageDataString;
using TEV64nptKZ001chartnpt::LanguageDataStr2;

TForm401* Form401 = nullptr;

namespace {

// Each row's group is 196 pixels tall and rows start 204 apart, which leaves an 8-pixel gap: row 0
// at top 2, row 1 at 206, row 2 at 410.
constexpr int RowHeight = 196;
constexpr int RowStep = 204;

vcl::TButton* NewButton(TForm401* form, const char* name, const char* caption, int top)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    b->SetBounds(318, top, 104, 26);
    return b;
}

// One row: 50 radio items "2" .. "51" in five columns and the number field beside them.
void NewRow(TForm401* form, int row, const char* caption, const char* initial, vcl::TRadioGroup*& group,
            vcl::TEdit*& edit)
{
    // Names follow the row number (RadioGroup1 and Edit1 for row 0). The field's top sits 10
    // pixels below its group's top.
    group = new vcl::TRadioGroup(form);
    group->Name = "RadioGroup" + std::to_string(row + 1);
    group->Parent = form;
    group->Caption = caption;
    group->SetBounds(8, 2 + row * RowStep, 302, RowHeight);
    group->Columns = 5;
    for (int i = 0; i < HarmonicItemCount; ++i) group->Items->Add(std::to_string(i + 2));
    edit = new vcl::TEdit(form);
    edit->Name = "Edit" + std::to_string(row + 1);
    edit->Parent = form;
    edit->SetBounds(318, 12 + row * RowStep, 104, 24);
    edit->Text = initial;
}

// An empty language text falls back to the built-in Japanese caption, so an untranslated entry
// never leaves a blank label.
std::string Text(const LanguageDataString& texts, int32_t n, const char* fallback)
{
    const std::string& s = texts[static_cast<size_t>(n)];
    return s.empty() ? fallback : s;
}

}  // namespace

TForm401::TForm401(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form401";
    Caption = "ハーモ数設定";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Height = 13;
    ClientWidth = 430;
    // The window opens at SmallHeight. Only FormMouseUp changes the height afterwards, through
    // HiddenClick.
    Height = SmallHeight;
    // KeyPreview lets FormKeyUp see Esc whichever control has the focus.
    KeyPreview = true;

    NewRow(this, 0, "出生", "2.0", RadioGroup1, Edit1);
    NewRow(this, 1, "進行", "0", RadioGroup2, Edit2);
    NewRow(this, 2, "経過", "0", RadioGroup3, Edit3);
    Button1 = NewButton(this, "Button1", "決　　定", 52);
    Button2 = NewButton(this, "Button2", "中　　止", 88);
    Button3 = NewButton(this, "Button3", "調波解除", 124);

    RadioGroup1->OnClick = [this](vcl::TObject* s) { RadioGroup1Click(s); };
    RadioGroup2->OnClick = [this](vcl::TObject* s) { RadioGroup2Click(s); };
    RadioGroup3->OnClick = [this](vcl::TObject* s) { RadioGroup3Click(s); };
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        FormMouseUp(s, b, sh, x, y);
    };
    OnClose = [this](vcl::TObject* s, vcl::TCloseAction& a) { FormClose(s, a); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
}

void TForm401::RadioGroup1Click(vcl::TObject*)
{
    // ItemIndex is -1 when no item is chosen. In that case the field keeps its typed text.
    if (RadioGroup1->ItemIndex >= 0) Edit1->Text = HarmonicItemText(RadioGroup1->ItemIndex);
}

void TForm401::RadioGroup2Click(vcl::TObject*)
{
    if (RadioGroup2->ItemIndex >= 0) Edit2->Text = HarmonicItemText(RadioGroup2->ItemIndex);
}

void TForm401::RadioGroup3Click(vcl::TObject*)
{
    if (RadioGroup3->ItemIndex >= 0) Edit3->Text = HarmonicItemText(RadioGroup3->ItemIndex);
}

void TForm401::Button1Click(vcl::TObject*)
{
    // The three texts are parsed at once, and the checks below run in a fixed order: refused natal
    // field, then out of range, then the negative warning, then not a number. Each refusal returns
    // with nothing stored and the window still open.
    const THarmonicFields f = ReadHarmonicFields(Edit1->Text, Edit2->Text, Edit3->Text);
    if (f.Outcome == TStoreOutcome::NatalRefused) {
        vcl::ShowMessage(Text(LanguageDataStr, NotANumberText, "調波数は数字で入力してください"));
        return;
    }
    if (f.Outcome == TStoreOutcome::OutOfRange) {
        vcl::ShowMessage(OutOfRangeMessage(f.BadText));
        return;
    }
    // A negative value only warns. The handler goes on, and it stores the values unless the
    // not-a-number check that follows refuses them.
    if (f.Negative) vcl::ShowMessage(Text(LanguageDataStr, NegativeText, "調波数が負の値です"));
    if (f.Outcome == TStoreOutcome::NotANumber) {
        vcl::ShowMessage(NotANumberMessage(f.BadText));
        return;
    }
    // Storing and mrOk come only after every check has passed, so the opener sees mrOk only when
    // the tab holds the new numbers.
    StoreHarmonics(ChartTabNumber, f);
    ModalResult = vcl::mrOk;
}

// Close leaves the tab unchanged and gives the opener a result other than mrOk.
void TForm401::Button2Click(vcl::TObject*) { Close(); }

void TForm401::Button3Click(vcl::TObject*)
{
    ClearHarmonics(ChartTabNumber);
    ModalResult = vcl::mrOk;
}

void TForm401::FormMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState Shift, int, int)
{
    // The click counts as hidden only while Ctrl, Shift and Alt are all held. HiddenClick takes
    // that flag and the current height, and returns the height to use.
    const bool all = Shift.Contains(vcl::ssCtrl) && Shift.Contains(vcl::ssShift) && Shift.Contains(vcl::ssAlt);
    const int h = HiddenClick(all, Height);
    // Assigning only on a change avoids a resize on every plain click.
    if (h != Height) Height = h;
}

// Resetting the count on each close makes the hidden click sequence start over at the next
// opening.
void TForm401::FormClose(vcl::TObject*, vcl::TCloseAction&) { HiddenClickCount = 0; }

void TForm401::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) Close();
}

void TForm401Caption()
{
    // Does nothing until the chart window's command has created the window.
    TForm401* f = Form401;
    if (!f) return;
    f->Caption = Text(LanguageDataStr, 240, "ハーモ数設定");
    f->Button1->Caption = Text(LanguageDataStr2, 4, "決　　定");
    f->Button2->Caption = Text(LanguageDataStr2, 2, "中　　止");
    f->Button3->Caption = Text(LanguageDataStr, 241, "調波解除");
    // Only the natal row is preset from the tab. The progressed and transit fields always restart
    // at 0 here.
    const TNatalPreset p = NatalPreset(ChartTabNumber);
    f->RadioGroup1->ItemIndex = p.ItemIndex;
    f->Edit1->Text = p.Text;
    f->Edit2->Text = "0";
    f->Edit3->Text = "0";
}

}  // namespace TEV64nptKZ401hnin
