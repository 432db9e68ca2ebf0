/*
 * Builds the Sabian list window and zooms its list. The list box fills the client area left of a
 * right-anchored column of three buttons. Its rows are owner-drawn, and FitRows sizes them from
 * the height of the list's current font. Enlarging or shrinking changes the font size through
 * ZoomLarger or ZoomSmaller, refits the rows, then resizes the window. The constructor registers
 * the window in Form998 and the destructor clears it. A second namespace gives the smaller
 * program's fixed texts and sizes.
 */
#include "horoscope/tools/windows/form998.h"

#include <algorithm>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/sabian_list.h"

namespace TEV64nptKZ998sabian {

TForm998* Form998 = nullptr;

namespace {

vcl::TButton* NewButton(TForm998* form, const char* name, const char* caption, int top)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    // With the start client width of 573, each button's left edge is 573 - 99 + 8 = 482 and its
    // width 83. The right anchor keeps the column at the window's edge when the window is resized.
    b->SetBounds(form->ClientWidth - TForm998::ButtonColumn + 8, top, TForm998::ButtonColumn - 16, 25);
    b->Anchors = vcl::akTop | vcl::akRight;
    return b;
}

}  // namespace

TForm998::TForm998(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form998";
    Caption = "サビアン";
    BorderStyle = vcl::bsSizeable;
    Position = vcl::poMainFormCenter;
    ClientWidth = 573;
    ClientHeight = 142;
    // The least size of the whole window there, title bar included: our size is the client's, so
    // the height's floor is the start height.
    Constraints->MinWidth = 400;
    Constraints->MinHeight = 142;

    ListBox1 = new vcl::TListBox(this);
    ListBox1->Name = "ListBox1";
    ListBox1->Parent = this;
    // The list gets the client width minus the button column, 573 - 99 = 474 at the start, and
    // follows all four edges on resize.
    ListBox1->SetBounds(0, 0, ClientWidth - ButtonColumn, ClientHeight);
    ListBox1->Anchors = vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom;
    ListBox1->Font->Name = "ＭＳ ゴシック";
    ListBox1->Font->Height = -12;
    ListBox1->TabStop = false;
    // The kanji reach a pixel above their em and down to its last row: the rows are made taller
    // than the em, the text a little down in them, so that no line is cut or touches the next.
    ListBox1->Style = vcl::lbOwnerDrawFixed;
    // The row is filled with the brush before the text is drawn, because a reused row would
    // otherwise keep its old text. The offset is measured again on each draw, so it always matches
    // the current font.
    ListBox1->OnDrawItem = [this](vcl::TWinControl*, int index, vcl::TRect r, vcl::TOwnerDrawState) {
        vcl::TCanvas* c = ListBox1->Canvas;
        c->FillRect(r);
        c->TextOut(r.Left + 2, r.Top + TextOffset(c->TextHeight("漢")), ListBox1->Items->Strings[index]);
    };
    // This must run after the font is set, or the rows keep the height of the default font.
    FitRows();

    Button1 = NewButton(this, "Button1", "閉じる", 8);
    Button4 = NewButton(this, "Button4", "拡大", 41);
    Button5 = NewButton(this, "Button5", "縮小", 74);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button4->OnClick = [this](vcl::TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](vcl::TObject* s) { Button5Click(s); };

    const vcl::TKeyEvent keyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnKeyUp = keyUp;
    ListBox1->OnKeyUp = keyUp;
    Button1->OnKeyUp = keyUp;
    Button4->OnKeyUp = keyUp;
    Button5->OnKeyUp = keyUp;
    // This is the global the destructor compares against.
    Form998 = this;
}

TForm998::~TForm998()
{
    // The global is cleared only if it still names this window, so a later window that registered
    // itself stays registered.
    if (Form998 == this) Form998 = nullptr;
}

void TForm998::Form998SetCaption()
{
    using TEV64nptKZ001chartnpt::LanguageDataStr;
    using TEV64nptKZ001chartnpt::LanguageDataStr2;
    Caption = LanguageDataStr[474];
    Button1->Caption = LanguageDataStr2[1];
    Button4->Caption = LanguageDataStr[475];
    Button5->Caption = LanguageDataStr[476];
}

// For a 16-pixel text the row is 16 + max(3, 4) = 20 pixels. For a 12-pixel text it is 12 + 3 =
// 15: the spare space is at least 3 pixels, or a quarter of the text height.
int TForm998::RowHeight(int textHeight) noexcept { return textHeight + std::max(3, textHeight / 4); }

// This is half the spare space, rounded up. A 16-pixel text gets (20 - 16 + 1) / 2 = 2, and a
// 12-pixel text gets (15 - 12 + 1) / 2 = 2.
int TForm998::TextOffset(int textHeight) noexcept { return (RowHeight(textHeight) - textHeight + 1) / 2; }

void TForm998::FitRows()
{
    // The canvas font is copied from the list's font first, so TextHeight measures the size in use
    // rather than whatever font the canvas had before.
    ListBox1->Canvas->Font->Assign(*ListBox1->Font);
    ListBox1->ItemHeight = RowHeight(ListBox1->Canvas->TextHeight("漢"));
}

void TForm998::Button1Click(vcl::TObject*) { Close(); }

void TForm998::Button4Click(vcl::TObject*)
{
    // ZoomLarger works from the list's font size and the outer window size, and both results are
    // applied.
    const TListZoom z = ZoomLarger({ListBox1->Font->Size, Width, Height});
    ListBox1->Font->Size = z.FontSize;
    FitRows();
    SetBounds(Left, Top, z.Width, z.Height);
}

void TForm998::Button5Click(vcl::TObject*)
{
    const TListZoom now{ListBox1->Font->Size, Width, Height};
    const TListZoom z = ZoomSmaller(now);
    // When the font cannot get any smaller, ZoomSmaller returns the same size. Nothing changes
    // then, and the window keeps its size.
    if (z.FontSize == now.FontSize) return;
    ListBox1->Font->Size = z.FontSize;
    FitRows();
    SetBounds(Left, Top, z.Width, z.Height);
}

void TForm998::FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState)
{
    // Page Up and Page Down reuse the button handlers, so the keys zoom exactly as the buttons do.
    if (Key == vcl::VK_ESCAPE) Close();
    else if (Key == vcl::VK_PRIOR) Button4Click(Sender);
    else if (Key == vcl::VK_NEXT) Button5Click(Sender);
}

}  // namespace TEV64nptKZ998sabian

namespace TEV64horon998sabian {

void Form998SetCaption(TEV64nptKZ998sabian::TForm998& form)
{
    // These texts are fixed instead of coming from the language tables. The call also moves the
    // window to the screen centre and sets a 581 x 153 client area with a 482-pixel list.
    form.Caption = "サビアン";
    form.Button1->Caption = "終了";
    form.Button4->Caption = "フォント拡大";
    form.Button5->Caption = "フォント縮小";
    form.Position = vcl::poScreenCenter;
    form.ClientWidth = 581;
    form.ClientHeight = 153;
    form.ListBox1->Width = 482;
}

}  // namespace TEV64horon998sabian
