/*
 * Shows the lines of a time table in a list, loads the chosen line's moment into the active chart
 * tab and redraws it, and reports the user's choice to the opener through gikiNamber: the chosen
 * index on 決定, -1 on 中止, on Escape and with nothing chosen, -2 on 終了. The global Form203 points at
 * the live window from its construction until its destruction. The buttons sit in a strip
 * ButtonArea wide on the right, anchored there so that they follow a resize while the list
 * stretches. 拡大 and 縮小 (also Page Up and Page Down) change the list font and recompute its
 * horizontal scroll width.
 */
#include "horoscope/tools/windows/form203.h"

#include <algorithm>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/timetable_lines.h"
#include "horoscope/tools/timetable_load.h"
#include "horoscope/tools/windows/chart_link.h"

namespace TEV64nptKZ203jikihyou {

// The window made last; empty again once that window is destroyed.
TForm203* Form203 = nullptr;

namespace {

using namespace TEV64nptKZ001chartnpt;

constexpr int ButtonWidth = 82;
constexpr int ButtonHeight = 25;

vcl::TButton* NewButton(TForm203* form, const char* name, const char* caption, int column, int row)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    // Columns are ButtonWidth + 8 = 90 pixels apart and start 8 pixels into the strip, so
    // ClientWidth must be set before any button is made, as the constructor does.
    const int left = form->ClientWidth - TForm203::ButtonArea + 8 + column * (ButtonWidth + 8);
    // Rows are 33 pixels apart from y 8, so row 2 starts at y 74.
    b->SetBounds(left, 8 + row * (ButtonHeight + 8), ButtonWidth, ButtonHeight);
    b->Anchors = vcl::akTop | vcl::akRight;
    return b;
}

/// Whether a text of the list is a line that can be loaded; says so when it is not.
bool EventLineOrSay(const TTimeTableLine& line)
{
    if (IsEventLine(line)) return true;
    vcl::ShowMessage(NotAnEventLineText);
    return false;
}

}  // namespace

TForm203::TForm203(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form203";
    Caption = "時期表読込";
    BorderStyle = vcl::bsSizeable;
    Position = vcl::poMainFormCenter;
    ClientWidth = 600;
    ClientHeight = 153;
    Constraints->MinWidth = 400;
    Constraints->MinHeight = 150;

    ListBox1 = new vcl::TListBox(this);
    ListBox1->Name = "ListBox1";
    ListBox1->Parent = this;
    // The list fills everything left of the button strip.
    ListBox1->SetBounds(0, 0, ClientWidth - ButtonArea, ClientHeight);
    ListBox1->Anchors = vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom;
    // Fixed pitch, so that the byte columns of the file line up.
    ListBox1->Font->Name = "ＭＳ ゴシック";
    ListBox1->Font->Height = -12;
    // A double click loads the line just as 読込表示 does.
    ListBox1->OnDblClick = [this](vcl::TObject* s) { Button2Click(s); };

    Button3 = NewButton(this, "Button3", "決　　定", 0, 0);
    Button2 = NewButton(this, "Button2", "読込表示", 0, 1);
    Button4 = NewButton(this, "Button4", "拡　　大", 0, 2);
    Button1 = NewButton(this, "Button1", "中　　止", 1, 0);
    Button6 = NewButton(this, "Button6", "終　　了", 1, 1);
    Button5 = NewButton(this, "Button5", "縮　　小", 1, 2);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](vcl::TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](vcl::TObject* s) { Button5Click(s); };
    Button6->OnClick = [this](vcl::TObject* s) { Button6Click(s); };

    // Not on the list: there Page Up and Page Down move through the lines.
    const vcl::TKeyEvent keyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnKeyUp = keyUp;
    for (vcl::TButton* b : {Button1, Button2, Button3, Button4, Button5, Button6}) b->OnKeyUp = keyUp;
    OnShow = [this](vcl::TObject* s) { FormShow(s); };
    Form203 = this;
}

int WidestLineScrollWidth(vcl::TListBox& list)
{
    int widest = 0;
    // Each line is measured in the list's own canvas font, so the result follows every size
    // change.
    for (const std::string& line : list.Items->ToVector()) widest = std::max(widest, list.Canvas->TextWidth(line));
    // The list draws each text 2 pixels in from its left edge; leave as much after the end.
    return widest > 0 ? widest + 4 : 0;
}

TForm203::~TForm203()
{
    if (Form203 == this) Form203 = nullptr;
}

void TForm203::form203SetCaption()
{
    // Resetting to -1 means a window closed without any button reports the same as 中止.
    gikiNamber = -1;
    Caption = LanguageDataStr[230];
    Button2->Caption = LanguageDataStr[231];
    Button4->Caption = LanguageDataStr[232];
    Button5->Caption = LanguageDataStr[233];
    Button1->Caption = LanguageDataStr2[2];
    Button3->Caption = LanguageDataStr2[4];
    Button6->Caption = LanguageDataStr2[0];
}

void TForm203::Button1Click(vcl::TObject*)
{
    gikiNamber = -1;
    Close();
}

void TForm203::Button3Click(vcl::TObject*)
{
    const int i = ListBox1->ItemIndex;
    // With no line chosen the index -1 goes through unchecked, so the opener gets the same answer
    // as 中止; a line that is not an event line keeps the window open.
    if (i >= 0 && !EventLineOrSay(ParseTimeTableLine((*ListBox1->Items)[i]))) return;
    gikiNamber = i;
    Close();
}

void TForm203::Button6Click(vcl::TObject*)
{
    gikiNamber = -2;
    Close();
}

void TForm203::Button2Click(vcl::TObject*)
{
    const int i = ListBox1->ItemIndex;
    // Nothing is loaded without a chosen line.
    if (i < 0) return;
    const std::vector<std::string> lines = ListBox1->Items->ToVector();
    const TTimeTableLine line = ParseTimeTableLine(lines[static_cast<size_t>(i)]);
    if (!EventLineOrSay(line)) return;
    // The first line carries the table's zone in minutes, turned into days; for example 540
    // minutes gives 0.375.
    const double zoneDays = TimeTableZoneMinutes(lines[0]) / 1440.0;
    ChartVal& tab = ChartV[ChartTabNumber];
    const double ddu = BaseSettei.ddu;
    const auto target = static_cast<TTimeTableTarget>(TypeNT);
    const bool natal = target == TTimeTableTarget::Natal1 || target == TTimeTableTarget::Natal2;
    // TypeNT picks the record: natal 1 or 2 or transit take the moment, and any other target loads
    // nothing before the redraw.
    if (natal || target == TTimeTableTarget::Transit)
        JD = LoadTimeTableMoment(tab, line, zoneDays, target, ddu, EPT, TZoneRoute::DayNumber);
    // A rectification table: the nearest marked event above the chosen line is the transit
    // moment that goes with this birth moment.
    if (natal && IsRectifyTable(lines[0])) {
        const int32_t k = RectifyMarkAbove(lines, i);
        // Only a marked line after the first counts as a match; the first line is the table's
        // header.
        if (k > 0) {
            const TTimeTableLine marked = ParseTimeTableLine(lines[static_cast<size_t>(k)]);
            if (IsEventLine(marked))
                JD = LoadTimeTableMoment(tab, marked, zoneDays, TTimeTableTarget::Transit, ddu, EPT,
                                         TZoneRoute::DayNumber);
        }
    }
    if (ChartWindowRedraw) ChartWindowRedraw();
}

void TForm203::Button4Click(vcl::TObject*)
{
    // The list is hidden, repainted and shown again so that every line is redrawn at the new size.
    ListBox1->Font->Size = ListBox1->Font->Size + 1;
    ListBox1->ScrollWidth = WidestLineScrollWidth(*ListBox1);
    ListBox1->Hide();
    ListBox1->Repaint();
    ListBox1->Show();
}

void TForm203::Button5Click(vcl::TObject*)
{
    // The font never goes below size 1.
    if (ListBox1->Font->Size <= 1) return;
    ListBox1->Font->Size = ListBox1->Font->Size - 1;
    ListBox1->ScrollWidth = WidestLineScrollWidth(*ListBox1);
    ListBox1->Hide();
    ListBox1->Repaint();
    ListBox1->Show();
}

void TForm203::FormShow(vcl::TObject*) { ListBox1->ScrollWidth = WidestLineScrollWidth(*ListBox1); }

void TForm203::FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState)
{
    // Page Up enlarges and Page Down shrinks; the list itself has no such handler, so these keys
    // keep their usual meaning there.
    if (Key == vcl::VK_ESCAPE) Close();  // gikiNamber keeps -1: back to the file choice
    else if (Key == vcl::VK_PRIOR) Button4Click(Sender);
    else if (Key == vcl::VK_NEXT) Button5Click(Sender);
}

}  // namespace TEV64nptKZ203jikihyou
