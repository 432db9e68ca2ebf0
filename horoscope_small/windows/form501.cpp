/*
 * Draws the planet arrangement into Image1's bitmap. SmallArrangementInput reads the chart state,
 * and ArrangementPlan turns that input and the SmallSpreader callback into a layout, glyphs,
 * dispositor marks and element counts, which TENTAIHAIRETU paints. TENTAIHAIRETU runs on every
 * resize, so the Page Up and Page Down zoom, the 数 toggle and any size change all end in a fresh
 * drawing. ArrangementTenPlanets is shared by every window and outlives them, while drawn_ and
 * failureTold_ belong to one window.
 */
#include "horoscope_small/windows/form501.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "horoscope/tools/windows/form501.h"
#include "horoscope/tools/windows/menu_items.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/chart_state.h"
#include "horoscope_small/wheel_geometry.h"

namespace TEV64horon501hairetsu {

int32_t ArrangementTenPlanets = 0;

namespace {

namespace arr = TEV64nptKZ501hairetsu;
namespace h = TEV64horon001;

// Size of the work arrays the spreader receives and fills.
constexpr int32_t N = arr::ArrangementPointCount;

// The one-wheel program's glyph spreader over its own work tables.
void SmallSpreader(const std::array<double, N>& angles, const std::array<int32_t, N>& points, int32_t count,
                   double gap, std::array<double, N>& spreadByPoint)
{
    // Handed to ArrangementPlan as its spreader: the first count angles and point numbers go into
    // the shared tables PPPL and PPPK, which this overwrites.
    for (int32_t i = 0; i < count; ++i) {
        h::PPPL[static_cast<std::size_t>(i)] = angles[static_cast<std::size_t>(i)];
        h::PPPK[static_cast<std::size_t>(i)] = points[static_cast<std::size_t>(i)];
    }
    // PPPPCALCU2 takes the index of the last entry, not a count, so five glyphs pass 4.
    h::PPPPCALCU2(count - 1, gap);
    // Every slot of PPPL is copied back, not only the first count, so the result is whatever the
    // shared table holds after the call.
    for (std::size_t j = 0; j < spreadByPoint.size(); ++j) spreadByPoint[j] = h::PPPL[j];
}

}  // namespace

arr::TArrangementInput SmallArrangementInput(int32_t width, int32_t height)
{
    arr::TArrangementInput in;
    // Positions the ephemeris reader did not fill are not drawn.
    for (std::size_t j = 0; j < in.Lon.size(); ++j) {
        in.Lon[j] = h::ChartPoints[j].LP;
        in.Shown[j] = h::ChartPointsValid && h::PLT[j] == 0;
    }
    // When the points are not valid, the ten-planet filter is off too.
    in.TenPlanets = h::ChartPointsValid && ArrangementTenPlanets != 0;
    arr::TArrangementRotationInput r;
    // Entries 10 and 0 of ChartPoints fill AscendantCoord and SunCoord, each put into CoordMode's
    // coordinates by Coord.
    r.AscendantCoord = h::Coord(h::ChartPoints[10], h::CoordMode);
    r.SunCoord = h::Coord(h::ChartPoints[0], h::CoordMode);
    r.FirstCusp = h::HouseCusps[0];
    r.HouseSystem = h::THO;
    r.CoordinateSystem = h::CoordMode;
    // No harmonic charts here: DividedHarmonicPoint 24 and Harmonic 1 keep that rule out.
    in.RotationDeg = arr::ArrangementRotation(r);
    in.Width = width;
    in.Height = height;
    return in;
}

TForm501::TForm501(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form501";
    Caption = "天体配列";
    // KeyPreview lets FormKeyUp see Esc and the page keys whichever control has the focus.
    KeyPreview = true;
    Font->Name = arr::ArrangementFontName;
    // A negative font height is a character height in pixels.
    Font->Height = -16;
    ClientWidth = 240;
    ClientHeight = 302;

    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    // Exit1 carries 数 and toggles the ten-planet filter; Exit2 closes the window.
    Exit1 = TEV64nptKZ001chartnpt::AddMenuCommand(MainMenu1, this, "Exit1", "数",
                                                  [this](vcl::TObject* s) { Exit1Click(s); });
    Exit2 = TEV64nptKZ001chartnpt::AddMenuCommand(MainMenu1, this, "Exit2", "閉じる",
                                                  [this](vcl::TObject* s) { Exit2Click(s); });
    Menu = MainMenu1;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->Align = vcl::alClient;

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // Every resize, including the zoom's SetBounds, redraws at the new client size.
    OnResize = [this](vcl::TObject*) { TENTAIHAIRETU(); };
}

void TForm501::Form501SetCaption()
{
    Exit1->Caption = "数";
    // Without a language text, the 閉じる set by the constructor stays.
    if (!h::LanguageDataStr2[1].empty()) Exit2->Caption = h::LanguageDataStr2[1];
}

void TForm501::CentreOn(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Keeps the size and moves only the corner, halving with integer division: left 100, width 800
    // and Width 240 give 100 + 280 = 380.
    SetBounds(left + (width - Width) / 2, top + (height - Height) / 2, Width, Height);
}

void TForm501::TENTAIHAIRETU()
{
    const auto& cc = h::ChartColor;
    Caption = "天体配列";
    // Each side is at least 1 pixel, so a collapsed client still gives a bitmap to draw on.
    const int32_t w = std::max(static_cast<int>(ClientWidth), 1);
    const int32_t ht = std::max(static_cast<int>(ClientHeight), 1);
    Image1->SetBounds(0, 0, w, ht);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    // The bitmap is resized only when its size has changed.
    if (bitmap->GetWidth() != w || bitmap->GetHeight() != ht) bitmap->SetSize(w, ht);
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = arr::ArrangementFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Width = 1;
    c->Pen->Color = cc.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = cc.Back;
    // Pen and brush are both in the background colour, and the rectangle reaches one pixel past
    // the bitmap each way so the right and bottom edges are covered too.
    c->Rectangle(0, 0, w + 1, ht + 1);
    if (!h::ChartPointsValid) {
        // No points to arrange, and no counts of none: the reason instead.
        if (!failureTold_ && h::ShowChartMessage != nullptr) h::ShowChartMessage(h::ChartFailureText());
        // failureTold_ is never reset in this window, so repeated resizes give the message once;
        // drawn_ is emptied so DrawnPlan shows nothing drawn.
        failureTold_ = true;
        drawn_ = {};
        Image1->Invalidate();
        return;
    }

    // The plan is rebuilt from the chart state on each drawing; the drawing steps below only read
    // drawn_.
    drawn_ = arr::ArrangementPlan(SmallArrangementInput(w, ht), SmallSpreader);
    const arr::TArrangementLayout& l = drawn_.Layout;
    // E is the layout's size unit: glyphs are drawn at 0.6 E and table text at 0.8 E.
    const double e = l.E;

    arr::circle5(c, l.Cx, l.Cy, l.CircleRadius, cc.Line);
    for (const arr::TArrangementGlyph& g : drawn_.Glyphs)
        arr::Form501Write(c, g.Glyph.X, g.Glyph.Y, 0.6 * e, h::PointGlyph(g.Point), cc.Plan);

    // Lines are E/10 wide, truncated, and at least 1: E = 25 gives 2, E = 8 gives 1.
    const int lineWidth = std::max(1, static_cast<int>(std::trunc(e / 10)));
    for (const arr::TArrangementDispositor& d : drawn_.Dispositors) {
        if (d.Reception) {
            c->Pen->Color = cc.Line;
            c->Brush->Color = cc.Line;
            c->Ellipse(d.MarkLeft, d.MarkTop, d.MarkRight, d.MarkBottom);
        }
        // Both marks share one rectangle, so when a point has reception and its own sign, the sign
        // colour, drawn second, is what shows.
        if (d.OwnSign) {
            c->Pen->Color = cc.Sign;
            c->Brush->Color = cc.Sign;
            c->Ellipse(d.MarkLeft, d.MarkTop, d.MarkRight, d.MarkBottom);
        }
        // The line is split at Mid: the A half is in the line colour and the B half in the sign
        // colour, then the pen width goes back to 1 for the marks.
        if (d.Line) {
            c->Pen->Width = lineWidth;
            arr::line5(c, d.A.X, d.A.Y, d.Mid.X, d.Mid.Y, cc.Line, vcl::psSolid, vcl::pmCopy);
            arr::line5(c, d.Mid.X, d.Mid.Y, d.B.X, d.B.Y, cc.Sign, vcl::psSolid, vcl::pmCopy);
            c->Pen->Width = 1;
        }
    }

    // The marks left the brush in their colour; the table's text needs the background colour
    // again.
    c->Brush->Color = cc.Back;
    std::array<std::string, 9> labels;
    // Nine labels from language texts 464 to 472 head the count table.
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = h::LanguageDataStr2[static_cast<int>(464 + i)];
    for (const arr::TArrangementCell& cell : arr::ArrangementTable(drawn_.Counts, l.E, l.Y0, labels))
        arr::Form501Write(c, cell.X, cell.Y, 0.8 * e, cell.Text, cc.Line);
    Image1->Invalidate();
}

void TForm501::Exit1Click(vcl::TObject*)
{
    // 0 becomes 1 and 1 becomes 0; the redraw applies the filter at once.
    ArrangementTenPlanets = (ArrangementTenPlanets + 1) % 2;
    TENTAIHAIRETU();
}

void TForm501::Exit2Click(vcl::TObject*) { Close(); }

void TForm501::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) {
        Close();
        return;
    }
    int32_t w = Width;
    int32_t ht = Height;
    // The window is resized only when ArrangementZoom reports a change for the key; the resize
    // handler then redraws.
    if (arr::ArrangementZoom(Key, w, ht, vcl::Screen->Width, vcl::Screen->Height)) SetBounds(Left, Top, w, ht);
}

}  // namespace TEV64horon501hairetsu
