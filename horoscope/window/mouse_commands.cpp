// The chart picture of pane 1 under the mouse: the glyph hit test with the help cursor and the
// chart's pop-up menu, the Sabian hint of a left click and the hint window of the pop-up items.
#include <cmath>

#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/hit_test.h"
#include "horoscope/tools/hints.h"
#include "horoscope/tools/windows/form999.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"

namespace TEV64nptKZ001chartnpt {

int32_t Form001Image1CursorNumberX = 0;
int32_t Form001Image1CursorNumberY = 0;

namespace {

// The glyph (or house label) under a pixel of pane 1, by the tab that pane shows.
int32_t ChartItemAt(int32_t x, int32_t y)
{
    const ChartVal& tab = ChartV[TabOfPane(1)];
    const int32_t found = GlyphAt(x, y, tab.Vgamen, tab.VgamenMem, TPPlanetsPoints, MFS, Vbyte);
    if (found != NoHit) return found;
    return HouseLabelAt(x, y, tab.TIHOUSE, TPhouse, MFS);
}

}  // namespace

void TForm001::Image1MouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y)
{
    Form001Image1CursorNumberX = X;
    Form001Image1CursorNumberY = Y;
    const int32_t found = ChartItemAt(X, Y);
    if (found != NoHit) {
        Image1->Cursor = vcl::crHelp;
        PopupMenu1->AutoPopup = true;
        MousePointNumber = found;
    } else {
        Image1->Cursor = vcl::crDefault;
        PopupMenu1->AutoPopup = false;
    }
    PopupMenu2->AutoPopup = false;  // the tab strip switches it on again when the mouse is over its tabs
    const TPopupItems items = PopupItemsOf(MousePointNumber);
    Item("N1000")->Visible = items.Aspects;
    Item("N1010")->Visible = items.Meanings;
    Item("N1020")->Visible = items.HouseState;
    Item("N1030")->Visible = items.HouseMeaning;
}

void TForm001::Image1MouseDown(vcl::TObject*, vcl::TMouseButton Button, vcl::TShiftState, int X, int Y)
{
    Image1->ShowHint = false;
    Image1->Hint = std::string();
    if (Button != vcl::mbLeft) return;
    SabianDegree = -1;
    // The glyph under the click itself: a click beside every glyph shows nothing, even though
    // MousePointNumber still names the last glyph the mouse passed over.
    const int32_t c = ChartItemAt(X, Y);
    if (ZahyoMode == 2 || c < 0 || c >= HouseCodeBase) return;
    const int32_t k = c % 100;
    const int32_t r = c / 100;
    const double v = Zahyodata(NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)][1], ZahyoMode);
    const int32_t n = WholeDegreeOf(v);
    std::string first;
    std::string second;
    try {
        SabianGroupLines(SabianFilePath(BaseSettei.SYSTEMDAT, BaseSettei.LANGUAGES), n, first, second);
    } catch (const rtl::EInOutError& e) {
        vcl::ShowMessage(rtl::ExceptionText(e));
        return;
    }
    SabianDegree = n;
    Image1->Hint = PointGlyph[k] + first + second;
    Image1->ShowHint = true;
}

void TForm001::PopupMenu1Popup(vcl::TObject*) { PopupPointNumber = MousePointNumber; }

namespace {

// Opens the hint window in a mode at the mouse position over Image1; the chart is not redrawn.
void ShowHintWindow(TForm001* form, int32_t kind)
{
    // A hint file that is not there or damaged is named; the text modes would show a blank window,
    // the aspect list (mode 0) still lists the aspects, without their texts.
    if (const std::string problem = TEV64nptKZ999help::HintFileProblem(BaseSettei.SYSTEMDAT, BaseSettei.LANGUAGES, kind);
        !problem.empty()) {
        vcl::ShowMessage(problem);
        if (kind != 0) return;
    }
    HintKind = kind;
    auto* f = new TEV64nptKZ999help::TForm999(vcl::Application);
    f->ClientHeight = static_cast<int>(std::trunc(MFS * 5));
    // The screen point of the cursor: the window's top-left corner sits under the mouse.
    const vcl::TPoint p =
        form->Image1->ClientToScreen(vcl::TPoint{Form001Image1CursorNumberX, Form001Image1CursorNumberY});
    f->SetBounds(p.X, p.Y, f->Width, f->Height);
    f->FormPosition();
    f->ShowModal();
    delete f;
}

}  // namespace

void TForm001::N1000Click(vcl::TObject*) { ShowHintWindow(this, 0); }
void TForm001::N1011Click(vcl::TObject*) { ShowHintWindow(this, 1); }
void TForm001::N1012Click(vcl::TObject*) { ShowHintWindow(this, 2); }
void TForm001::N1013Click(vcl::TObject*) { ShowHintWindow(this, 3); }
void TForm001::N1014Click(vcl::TObject*) { ShowHintWindow(this, 4); }
void TForm001::N1015Click(vcl::TObject*) { ShowHintWindow(this, 6); }
void TForm001::N1016Click(vcl::TObject*) { ShowHintWindow(this, 5); }
void TForm001::N1020Click(vcl::TObject*) { ShowHintWindow(this, 7); }
void TForm001::N1030Click(vcl::TObject*) { ShowHintWindow(this, 8); }

void TForm001::BindMouseCommands()
{
    auto on = [this](const char* name, vcl::TNotifyEvent handler) { Item(name)->OnClick = std::move(handler); };
    on("N1000", [this](vcl::TObject* s) { N1000Click(s); });
    on("N1011", [this](vcl::TObject* s) { N1011Click(s); });
    on("N1012", [this](vcl::TObject* s) { N1012Click(s); });
    on("N1013", [this](vcl::TObject* s) { N1013Click(s); });
    on("N1014", [this](vcl::TObject* s) { N1014Click(s); });
    on("N1015", [this](vcl::TObject* s) { N1015Click(s); });
    on("N1016", [this](vcl::TObject* s) { N1016Click(s); });
    on("N1020", [this](vcl::TObject* s) { N1020Click(s); });
    on("N1030", [this](vcl::TObject* s) { N1030Click(s); });
    PopupMenu1->OnPopup = [this](vcl::TObject* s) { PopupMenu1Popup(s); };
    PopupMenu1->AutoPopup = false;  // nothing under the mouse yet
    Image1->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
    Image1->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        Image1MouseDown(s, b, sh, x, y);
    };
}

}  // namespace TEV64nptKZ001chartnpt
