/*
 * Draws the planet arrangement of one ring of the current chart. ChartArrangementInput gathers
 * longitudes, shown flags, the ten-planet mode and the rotation from the shared chart state.
 * ArrangementPlan turns that input into positions, and TENTAIHAIRETU paints the plan with the
 * small drawing routines here. The ring and the ten-planet mode live in HairetuRing and
 * HairetuCount: each menu command changes one of them and then redraws, and every resize redraws
 * at the new size. The last plan is kept in drawn_.
 */
#include "horoscope/tools/windows/form501.h"
#include "horoscope/tools/windows/menu_items.h"

#include <algorithm>
#include <cmath>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ501hairetsu {

TForm501* Form501 = nullptr;

namespace {

// Truncates toward zero, so −2.7 becomes −2 and 2.7 becomes 2; this is used for coordinates and
// font heights.
int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(std::trunc(x)); }

}  // namespace

void Form501Write(vcl::TCanvas* canvas, double x, double y, double height, const std::string& text, vcl::TColor colour)
{
    // The height is truncated like the coordinates: 0.6 × e with e = 21 gives 12.6, and so a
    // height of 12.
    canvas->Font->Height = TruncInt(height);
    canvas->Font->Color = colour;
    canvas->TextOut(TruncInt(x), TruncInt(y), text);
}

void circle5(vcl::TCanvas* canvas, int32_t x, int32_t y, int32_t r, vcl::TColor colour)
{
    canvas->Pen->Color = colour;
    canvas->Pen->Style = vcl::psSolid;
    // The two arcs swap their start and end points at the ends of the horizontal diameter, so
    // together they cover both halves. Only the pen is set, so the inside is not filled.
    canvas->Arc(x - r, y - r, x + r, y + r, x + r, y, x - r, y);
    canvas->Arc(x - r, y - r, x + r, y + r, x - r, y, x + r, y);
}

void line5(vcl::TCanvas* canvas, double x1, double y1, double x2, double y2, vcl::TColor colour,
           vcl::TPenStyle style, vcl::TPenMode mode)
{
    canvas->Pen->Color = colour;
    canvas->Pen->Style = style;
    // The pen keeps this colour, style and mode after the call, and later drawing on the canvas
    // inherits them.
    canvas->Pen->Mode = mode;
    canvas->MoveTo(TruncInt(x1), TruncInt(y1));
    canvas->LineTo(TruncInt(x2), TruncInt(y2));
}

TArrangementInput ChartArrangementInput(int32_t ring, int32_t width, int32_t height)
{
    namespace chart = TEV64nptKZ001chartnpt;
    const auto q = static_cast<std::size_t>(ring);
    const chart::ChartVal& v = chart::ChartV[chart::ChartTabNumber];
    TArrangementInput in;
    // Point j of ring q takes its longitude from NPTPoints and counts as shown while its Vbyte is
    // zero.
    for (std::size_t j = 0; j < in.Lon.size(); ++j) {
        in.Lon[j] = chart::NPTPoints[j][q][1].LP;
        in.Shown[j] = chart::Vbyte[j][q] == 0;
    }
    in.TenPlanets = chart::HairetuCount != 0;
    TArrangementRotationInput r;
    // The rotation is read from ring 0's points 10 and 0, whatever ring is drawn, in the current
    // coordinate mode.
    r.AscendantCoord = chart::Zahyodata(chart::NPTPoints[10][0][1], chart::ZahyoMode);
    r.SunCoord = chart::Zahyodata(chart::NPTPoints[0][0][1], chart::ZahyoMode);
    r.FirstCusp = chart::Ghouse[0][0];
    r.HouseSystem = v.TIHOUSE;
    r.DividedHarmonicPoint = v.dhp;
    r.Harmonic = v.HMN;
    r.CoordinateSystem = chart::ZahyoMode;
    in.RotationDeg = ArrangementRotation(r);
    in.Width = width;
    in.Height = height;
    return in;
}

TForm501::TForm501(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form501";
    Caption = "天体配列";
    Position = vcl::poMainFormCenter;
    KeyPreview = true;  // Esc and the zoom keys wherever the focus is

    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    // Each command is made by AddMenuCommand and stored through the reference, so N1 to Exit2
    // point at the items the menu holds.
    auto item = [this](vcl::TMenuItem*& member, const char* name, const char* caption, vcl::TNotifyEvent click) {
        member = TEV64nptKZ001chartnpt::AddMenuCommand(MainMenu1, this, name, caption, std::move(click));
    };
    item(N1, "N1", "Ｎ", [this](vcl::TObject* s) { N1Click(s); });
    item(N2, "N2", "Ｐ", [this](vcl::TObject* s) { N2Click(s); });
    item(N3, "N3", "Ｔ", [this](vcl::TObject* s) { N3Click(s); });
    item(Exit1, "Exit1", "数", [this](vcl::TObject* s) { Exit1Click(s); });
    item(Exit2, "Exit2", "閉じる", [this](vcl::TObject* s) { Exit2Click(s); });
    Menu = MainMenu1;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->Align = vcl::alClient;

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // Every resize, the first showing among them, redraws at the new client size.
    OnResize = [this](vcl::TObject*) { TENTAIHAIRETU(); };
}

void TForm501::Form501SetCaption()
{
    using namespace TEV64nptKZ001chartnpt;
    Exit1->Caption = LanguageDataStr[265];
    Exit2->Caption = LanguageDataStr2[1];
}

void TForm501::TENTAIHAIRETU()
{
    using namespace TEV64nptKZ001chartnpt;
    // A ring number from elsewhere than this window's menu is read as the natal ring.
    const int32_t q = HairetuRing >= 0 && HairetuRing <= 2 ? HairetuRing : 0;
    Caption = LanguageDataStr[264] + "  " + LanguageDataStr2[406 + q];

    // A client side of zero is raised to 1, so the bitmap never gets a zero size.
    const int32_t w = std::max(static_cast<int>(ClientWidth), 1);
    const int32_t h = std::max(static_cast<int>(ClientHeight), 1);
    Image1->SetBounds(0, 0, w, h);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    // The bitmap is resized only when its size changed.
    if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) bitmap->SetSize(w, h);
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = ArrangementFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = ChartColor.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = ChartColor.Back;
    // Pen and brush are both in the background colour and the rectangle reaches one pixel past
    // each edge, so the whole bitmap is cleared, border included.
    c->Rectangle(0, 0, w + 1, h + 1);
    // The points of a chart whose read failed are stand-ins (all at 0 degrees): nothing is
    // arranged from them.
    if (!ChartPanePositionsRead(1, failureTold_)) {
        // The plan is emptied so that DrawnPlan shows nothing was drawn.
        drawn_ = {};
        Image1->Invalidate();
        return;
    }

    // The plan is made at the same w and h as the bitmap, so its layout fits the picture.
    drawn_ = ArrangementPlan(ChartArrangementInput(q, w, h));
    const TArrangementLayout& l = drawn_.Layout;
    const double e = l.E;
    // The ten-planet mode also changes the colours of the reception and own-sign marks.
    const bool ten = HairetuCount != 0;

    circle5(c, l.Cx, l.Cy, l.CircleRadius, ChartColor.Line);

    for (const TArrangementGlyph& g : drawn_.Glyphs)
        Form501Write(c, g.Glyph.X, g.Glyph.Y, 0.6 * e, PointGlyph[g.Point], ChartColor.Plan);

    for (const TArrangementDispositor& d : drawn_.Dispositors) {
        if (d.Reception) {
            c->Pen->Color = ChartColor.Line;
            c->Brush->Color = ten ? ChartColor.Line : ChartColor.Val;
            c->Ellipse(d.MarkLeft, d.MarkTop, d.MarkRight, d.MarkBottom);
        }
        // It is drawn after the reception mark on the same bounds, so a point with both marks
        // shows only the own-sign fill.
        if (d.OwnSign) {
            const vcl::TColor own = ten ? ChartColor.Val : ChartColor.Sign;
            c->Pen->Color = own;
            c->Brush->Color = own;
            c->Ellipse(d.MarkLeft, d.MarkTop, d.MarkRight, d.MarkBottom);
        }
        // The line is drawn in two halves, A to Mid in the line colour and Mid to B in the sign
        // colour, so its two ends differ in colour.
        if (d.Line) {
            line5(c, d.A.X, d.A.Y, d.Mid.X, d.Mid.Y, ChartColor.Line, vcl::psSolid, vcl::pmCopy);
            line5(c, d.Mid.X, d.Mid.Y, d.B.X, d.B.Y, ChartColor.Sign, vcl::psSolid, vcl::pmCopy);
        }
    }

    // The brush was left in a mark colour and its style is still solid. Without this, the table's
    // texts would be backed by that colour.
    c->Brush->Color = ChartColor.Back;
    std::array<std::string, 9> labels;
    // Entries 464 to 472 of the second language table are the nine labels of the count table.
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = LanguageDataStr2[static_cast<int>(464 + i)];
    for (const TArrangementCell& cell : ArrangementTable(drawn_.Counts, l.E, l.Y0, labels))
        Form501Write(c, cell.X, cell.Y, 0.8 * e, cell.Text, ChartColor.Line);
    Image1->Invalidate();
}

void TForm501::N1Click(vcl::TObject*)
{
    TEV64nptKZ001chartnpt::HairetuRing = 0;
    TENTAIHAIRETU();
}

void TForm501::N2Click(vcl::TObject*)
{
    TEV64nptKZ001chartnpt::HairetuRing = 1;
    TENTAIHAIRETU();
}

void TForm501::N3Click(vcl::TObject*)
{
    TEV64nptKZ001chartnpt::HairetuRing = 2;
    TENTAIHAIRETU();
}

void TForm501::Exit1Click(vcl::TObject*)
{
    // 0 becomes 1 and 1 becomes 0; any other value is folded back, 2 giving 1 and 3 giving 0.
    TEV64nptKZ001chartnpt::HairetuCount = (TEV64nptKZ001chartnpt::HairetuCount + 1) % 2;
    TENTAIHAIRETU();
}

void TForm501::Exit2Click(vcl::TObject*) { Close(); }

void TForm501::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    // 27 is the Esc key code.
    if (Key == 27) {
        Close();
        return;
    }
    int32_t w = Width;
    int32_t h = Height;
    // ArrangementZoom gets the outer size and the screen size and changes w and h in place; the
    // size is set only when it returns true.
    if (ArrangementZoom(Key, w, h, vcl::Screen->Width, vcl::Screen->Height)) {
        Width = w;  // the resize redraws
        Height = h;
    }
}

}  // namespace TEV64nptKZ501hairetsu
