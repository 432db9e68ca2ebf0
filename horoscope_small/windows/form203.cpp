/*
 * A resizable dialog that lists time-table lines, with a column of buttons on the right.
 * Load-and-show loads the selected line into the chart state, recomputes it and calls ChartRedraw
 * when one is set, while the dialog stays open. Decide closes with the selected index in
 * gikiNamber; Cancel and Escape close with it at -1. Larger and smaller change the list's font and
 * the window size together, and Form203 points at the current dialog from its construction until
 * its destruction.
 */
#include "horoscope_small/windows/form203.h"

#include <cmath>
#include <string>
#include <vector>

#include "horoscope/tools/sabian_list.h"
#include "horoscope/tools/timetable_lines.h"
#include "horoscope/tools/windows/form203.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/chart_state.h"

namespace TEV64horon203jikihyou {

// The index of the chosen line once the dialog has closed, or -1 when none was chosen.
int32_t gikiNamber = -1;
TForm203* Form203 = nullptr;

namespace {

constexpr int ButtonWidth = 84;
constexpr int ButtonHeight = 22;

vcl::TButton* NewButton(TForm203* form, const char* name, const char* caption, int row)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    // Buttons start 8 pixels into the button column and sit 28 pixels apart, so row 3 is at y =
    // 88. The top-right anchor keeps them on the right edge when the window is resized.
    b->SetBounds(form->ClientWidth - TForm203::ButtonColumn + 8, 4 + row * (ButtonHeight + 6), ButtonWidth,
                 ButtonHeight);
    b->Anchors = vcl::akTop | vcl::akRight;
    return b;
}

int TruncInt(double x) noexcept { return static_cast<int>(std::trunc(x)); }

}  // namespace

TForm203::TForm203(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form203";
    Caption = "時期表読込";
    BorderStyle = vcl::bsSizeable;
    Position = vcl::poScreenCenter;
    ClientWidth = 592;
    ClientHeight = 146;
    Constraints->MinWidth = 400;
    Constraints->MinHeight = 146;

    ListBox1 = new vcl::TListBox(this);
    ListBox1->Name = "ListBox1";
    ListBox1->Parent = this;
    // The list fills all but the button column, and being anchored on all sides it grows with the
    // window.
    ListBox1->SetBounds(0, 0, ClientWidth - ButtonColumn, ClientHeight);
    ListBox1->Anchors = vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom;
    // Fixed pitch, so that the byte columns of the file line up.
    ListBox1->Font->Name = "ＭＳ ゴシック";
    ListBox1->Font->Height = -12;

    Button3 = NewButton(this, "Button3", "決　　定", 0);
    Button2 = NewButton(this, "Button2", "読込表示", 1);
    Button1 = NewButton(this, "Button1", "キャンセル", 2);
    Button4 = NewButton(this, "Button4", "拡大", 3);
    Button5 = NewButton(this, "Button5", "縮小", 4);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](vcl::TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](vcl::TObject* s) { Button5Click(s); };

    // The form, the list and every button share one key handler, so Escape, Page Up and Page Down
    // work whichever control has focus.
    const vcl::TKeyEvent keyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnKeyUp = keyUp;
    ListBox1->OnKeyUp = keyUp;
    for (vcl::TButton* b : {Button1, Button2, Button3, Button4, Button5}) b->OnKeyUp = keyUp;
    OnShow = [this](vcl::TObject* s) { FormShow(s); };
    Form203 = this;
}

TForm203::~TForm203()
{
    if (Form203 == this) Form203 = nullptr;
}

void TForm203::Form203SetCaption()
{
    // gikiNamber is reset so an earlier choice cannot carry over. A caption is replaced only when
    // the language text has an entry for it.
    gikiNamber = -1;
    const auto& common = TEV64horon001::LanguageDataStr2;
    if (!common[2].empty()) Button1->Caption = common[2];
    if (!common[4].empty()) Button3->Caption = common[4];
}

void TForm203::Button1Click(vcl::TObject*)
{
    gikiNamber = -1;
    Close();
}

void TForm203::Button2Click(vcl::TObject*)
{
    const int i = ListBox1->ItemIndex;
    if (i < 0) return;
    TEV64horon001::TCommandScope command;
    // A line that is not an event line shows the message and leaves the chart as it was.
    if (!LoadTimeTableLine(ListBox1->Items->ToVector(), i)) {
        vcl::ShowMessage(NotAnEventLineText);
        return;
    }
    TEV64horon001::ChartCalc();
    // Without ChartRedraw the chart state is recomputed but nothing is drawn.
    if (ChartRedraw) ChartRedraw();
}

void TForm203::Button3Click(vcl::TObject*)
{
    const int i = ListBox1->ItemIndex;
    // With no selection (-1) no line is checked, and closing then works like Cancel.
    if (i >= 0 && !TEV64nptKZ203jikihyou::IsEventLine(TEV64nptKZ203jikihyou::ParseTimeTableLine((*ListBox1->Items)[i]))) {
        vcl::ShowMessage(NotAnEventLineText);
        return;
    }
    gikiNamber = i;
    Close();
}

void TForm203::Button4Click(vcl::TObject*)
{
    const TEV64nptKZ998sabian::TListZoom z = TEV64nptKZ998sabian::ZoomLarger({ListBox1->Font->Size, Width, Height});
    ListBox1->Font->Size = z.FontSize;
    // The widest line's width depends on the font, so the scroll width is measured again after
    // each font change.
    ListBox1->ScrollWidth = TEV64nptKZ203jikihyou::WidestLineScrollWidth(*ListBox1);
    ResizeCentred(z.Width, z.Height);
}

void TForm203::Button5Click(vcl::TObject*)
{
    const TEV64nptKZ998sabian::TListZoom now{ListBox1->Font->Size, Width, Height};
    const TEV64nptKZ998sabian::TListZoom z = TEV64nptKZ998sabian::ZoomSmaller(now);
    // ZoomSmaller returns the same font size at its lower limit, and the window is then left as it
    // is.
    if (z.FontSize == now.FontSize) return;
    ListBox1->Font->Size = z.FontSize;
    ListBox1->ScrollWidth = TEV64nptKZ203jikihyou::WidestLineScrollWidth(*ListBox1);
    ResizeCentred(z.Width, z.Height);
}

void TForm203::ResizeCentred(int width, int height)
{
    // The least size may hold the window larger than asked (going down to font size 1 asks for
    // nothing at all), so the centre is taken from the size it really has.
    SetBounds(Left, Top, width, height);
    // With a screen 1920 wide and a window 600 wide, left = trunc(1320 / 2) = 660.
    SetBounds(TruncInt((vcl::Screen->Width - Width) / 2.0), TruncInt((vcl::Screen->Height - Height) / 2.0), Width,
              Height);
}

void TForm203::FormShow(vcl::TObject*)
{
    // The scroll width is set on showing, so lines added before the dialog opened can be scrolled
    // to their end.
    ListBox1->ScrollWidth = TEV64nptKZ203jikihyou::WidestLineScrollWidth(*ListBox1);
}

void TForm203::FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState)
{
    // Page Up and Page Down do the same as the Larger and Smaller buttons.
    if (Key == vcl::VK_ESCAPE) Close();  // gikiNamber keeps -1
    else if (Key == vcl::VK_PRIOR) Button4Click(Sender);
    else if (Key == vcl::VK_NEXT) Button5Click(Sender);
}

}  // namespace TEV64horon203jikihyou
