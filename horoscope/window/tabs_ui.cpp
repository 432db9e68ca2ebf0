// The tab strip of the chart window: captions, add, delete, protect, rename, and the mouse
// handling with which tabs are chosen and dragged into a new order.
#include "horoscope/window/form001.h"

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/tabs.h"

namespace TEV64nptKZ001chartnpt {

namespace {
bool InUse(int32_t i) noexcept { return i >= 0 && i < ChartTabCount; }
}  // namespace

void TForm001::TabSet()
{
    TabSet1->Tabs->BeginUpdate();
    TabSet1->Tabs->Clear();
    for (int32_t i = 0; i < ChartTabCount; ++i) TabSet1->Tabs->Add(TabCaption(i));
    TabSet1->Tabs->Add(AddTabCaption());
    TabSet1->Tabs->EndUpdate();
    SelectTabInStrip(ChartTabNumber);
}

void TForm001::AddTab()
{
    const int32_t previous = ChartTabNumber;
    if (!AddTabState()) vcl::ShowMessage(LanguageDataStr[496]);
    TabSet();
    SelectTabInStrip(previous);
    TabSet1->Repaint();
    ChartTabNumber = ChartTabCount - 1;
    ChartWrite(this);
}

void TForm001::DelTab()
{
    DelTabState();
    TabSet();
    ChartWrite(this);
}

void TForm001::N020Click(vcl::TObject*)
{
    ChartTabSource = ChartTabNumber;
    AddTab();
}

void TForm001::N021Click(vcl::TObject*)
{
    ChartTabSource = ChartTabNumber;
    DelTab();
}

void TForm001::N030Click(vcl::TObject*)
{
    if (!InUse(ChartTabNumber)) return;
    ChartV[ChartTabNumber].Hogo = true;
    TabSet();
    MENUENCKeck();
}

void TForm001::N031Click(vcl::TObject*)
{
    if (!InUse(ChartTabNumber)) return;
    ChartV[ChartTabNumber].Hogo = false;
    TabSet();
    MENUENCKeck();
}

void TForm001::N040Click(vcl::TObject*)
{
    if (!InUse(ChartTabNumber)) return;
    std::string name = ChartV[ChartTabNumber].TabName;
    if (!vcl::InputQuery(LanguageDataStr[227], LanguageDataStr[158], name)) return;
    if (name == ChartV[ChartTabNumber].TabName) return;
    ChartV[ChartTabNumber].TabName = name;
    TabSet();
}

void TForm001::TabSet1MouseDown(vcl::TObject*, vcl::TMouseButton Button, vcl::TShiftState, int X, int Y)
{
    if (Button == vcl::mbLeft) {
        // The strip has already moved its selection to the pressed entry. A press on the add
        // button keeps the current tab as the one the new tab copies.
        const int32_t pressed = TabSet1->TabIndex;
        if (InUse(pressed)) ChartTabSource = pressed;
        ChartTabNumber = pressed;
        tabDragged_ = false;
        return;
    }
    // Other buttons choose the tab under the mouse for the pop-up menu; outside the tabs in use
    // (the add button included) no tab is current, so the pop-up's commands touch none.
    int32_t at = TabSet1->ItemAtPos({X, Y});
    if (!InUse(at)) at = -1;
    ChartTabNumber = at;
    SelectTabInStrip(at);
    ChartTabSource = at;
    ChartWrite(this);
    MENUENCKeck();
}

void TForm001::TabSet1MouseUp(vcl::TObject*, vcl::TMouseButton Button, vcl::TShiftState, int X, int Y)
{
    if (Button != vcl::mbLeft) return;  // the pop-up menu has answered the other buttons
    const bool dragged = tabDragged_;
    tabDragged_ = false;
    const int32_t at = TabSet1->ItemAtPos({X, Y});
    ChartTabNumber = at;
    if (at == ChartTabCount) {
        // A drag that ends over the add button adds nothing.
        if (!dragged) AddTab();
        else ChartTabNumber = TabSet1->TabIndex;
        return;
    }
    ChartWrite(this);
    MENUENCKeck();
}

void TForm001::TabSet1MouseMove(vcl::TObject*, vcl::TShiftState, int, int Y)
{
    // The strip's pop-up menu opens only over the tabs, not over the empty strip below them.
    PopupMenu2->AutoPopup = Y <= TabSet1->TabHeight;
}

void TForm001::TabSet1DragOver(vcl::TObject*, vcl::TObject* Source, int X, int Y, vcl::TDragState, bool& Accept)
{
    Accept = Source == TabSet1;
    if (!Accept) return;
    const int32_t at = TabSet1->ItemAtPos({X, Y});
    if (!InUse(at)) return;
    const int32_t dragged = TabSet1->TabIndex;
    const vcl::TRect r = TabSet1->ItemRect(at);
    vcl::TRect marker{};
    if (dragged < at) marker = vcl::Rect(r.Right + 6, r.Top, r.Right + 9, r.Bottom);
    else if (dragged > at) marker = vcl::Rect(r.Left - 5, r.Top, r.Left - 1, r.Bottom);
    dropMarker_ = marker;
    TabSet1->Repaint();
}

void TForm001::TabSet1DragDrop(vcl::TObject*, vcl::TObject*, int X, int Y)
{
    const int32_t s = TabSet1->TabIndex;
    const int32_t a = TabSet1->ItemAtPos({X, Y});
    if (!MoveTabState(s, a)) return;
    TabSet();
    SelectTabInStrip(a);
}

void TForm001::TabSet1EndDrag(vcl::TObject*, vcl::TObject*, int, int)
{
    tabDragged_ = true;
    dropMarker_ = {};
    TabSet1->Repaint();
    ChartTabNumber = TabSet1->TabIndex;
    ChartWrite(this);
}

}  // namespace TEV64nptKZ001chartnpt
