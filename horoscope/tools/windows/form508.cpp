/*
 * Draws the classical dignities table of one ring into a picture that fills the client area.
 * KotenHyou keeps the addresses of the chart's point and cusp tables, the notation and a copy of
 * the colours, then Redraw gathers longitudes, motions, cusps and language texts for the ring in
 * KotenRing, lets KotenLayout place every line and text, and paints them. The ring items, a resize
 * and the zoom keys all end in Redraw, which does nothing until KotenHyou has run. Redraw sets the
 * shared MFS to its own unit while drawing and puts the earlier value back on both of its exits.
 */
#include "horoscope/tools/windows/form508.h"
#include "horoscope/tools/windows/menu_items.h"

#include <algorithm>
#include <cmath>

#include "horoscope/chart/chart_state.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ508koten {

TForm508* Form508 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(std::trunc(x)); }

// Multiplies the window's size by factor and centres it on the screen. A size beyond the
// screen is refused: every press would otherwise double the picture's memory.
void Zoom(vcl::TForm* f, double factor)
{
    const int32_t w = TruncInt(f->Width * factor);
    const int32_t h = TruncInt(f->Height * factor);
    const int32_t sw = vcl::Screen->Width;
    const int32_t sh = vcl::Screen->Height;
    // Example: a 588 x 441 window would grow to 831 x 623; on an 800 pixel wide screen that is
    // refused. Shrinking is never refused here, and FormKeyUp stops it at a width of 300. A screen
    // size that reads 0 refuses nothing.
    if (factor > 1 && sw > 0 && sh > 0 && (w > sw || h > sh)) return;
    f->SetBounds((sw - w) / 2, (sh - h) / 2, w, h);  // the resize redraws
}

}  // namespace

TForm508::TForm508(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form508";
    Caption = "古典メソッド";
    Position = vcl::poMainFormCenter;
    Font->Name = KotenFontName;
    Font->Height = -13;
    ClientWidth = 588;
    ClientHeight = 441;
    KeyPreview = true;  // Esc and the zoom keys wherever the focus is

    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    auto item = [this](vcl::TMenuItem*& member, const char* name, const char* caption, vcl::TNotifyEvent click) {
        member = TEV64nptKZ001chartnpt::AddMenuCommand(MainMenu1, this, name, caption, std::move(click));
    };
    item(N1, "N1", "Ｎ", [this](vcl::TObject* s) { N1Click(s); });
    item(N2, "N2", "Ｐ", [this](vcl::TObject* s) { N2Click(s); });
    item(N3, "N3", "Ｔ", [this](vcl::TObject* s) { N3Click(s); });
    item(N4, "N4", "閉じる", [this](vcl::TObject* s) { N4Click(s); });
    Menu = MainMenu1;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    // The picture starts at the client size; Redraw sets it to the client size again on every
    // drawing.
    Image1->SetBounds(0, 0, 588, 441);

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnResize = [this](vcl::TObject*) { Redraw(); };
}

void TForm508::form508Write(double x, double y, double size, const std::string& text, vcl::TColor colour)
{
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Height = TruncInt(chart::MFS * size);
    c->Font->Color = colour;
    c->TextOut(TruncInt(x), TruncInt(y), text);
}

void TForm508::line508(double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style,
                       vcl::TPenMode mode)
{
    vcl::TCanvas* c = Image1->Canvas;
    c->Pen->Color = colour;
    c->Pen->Style = style;
    c->Pen->Mode = mode;
    c->MoveTo(TruncInt(x1), TruncInt(y1));
    c->LineTo(TruncInt(x2), TruncInt(y2));
}

void TForm508::KotenHyou(const chart::PlanetPointNPT& points, const chart::houseDegree& cusps, int32_t notation,
                         const chart::UChartColor& colours)
{
    N1->Caption = chart::LanguageDataStr2[406];
    N2->Caption = chart::LanguageDataStr2[407];
    N3->Caption = chart::LanguageDataStr2[408];
    N4->Caption = chart::LanguageDataStr2[418];
    // Only the addresses are kept: the point and cusp tables must stay alive through every later
    // Redraw of this window, while the colours are copied.
    points_ = &points;
    cusps_ = &cusps;
    notation_ = notation;
    colours_ = colours;
    // The points of a chart whose read failed are stand-ins (all at 0 degrees): no dignities are
    // worked out from them, and the reason is told here, not at each redraw.
    positionsRead_ = chart::ChartPaneValid[1];
    if (!positionsRead_ && chart::ChartMessage != nullptr) chart::ChartMessage(chart::ChartPaneFailureText(1));
    Redraw();
}

void TForm508::Redraw()
{
    if (!points_ || !cusps_) return;
    // A ring set outside 0..2 elsewhere is clamped and stored back before it indexes the tables.
    KotenRing = std::clamp(KotenRing, 0, 2);
    const auto ring = static_cast<std::size_t>(KotenRing);
    using chart::LanguageDataStr;
    using chart::LanguageDataStr2;
    Caption = LanguageDataStr[348] + "  " + LanguageDataStr2[406 + ring] + "  " + LanguageDataStr[347];

    const int32_t w = std::max(static_cast<int>(ClientWidth), 1);
    const int32_t h = std::max(static_cast<int>(ClientHeight), 1);
    Image1->SetBounds(0, 0, w, h);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) bitmap->SetSize(w, h);
    // MFS is shared with the chart; it is put back before each return so the chart's own drawings
    // keep their unit.
    const double keptMFS = chart::MFS;
    unit_ = KotenUnit(w, h);
    chart::MFS = unit_;

    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = KotenFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = colours_.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = colours_.Back;
    // Paints the whole bitmap in the background colour with both pen and brush, erasing the
    // previous table.
    c->Rectangle(0, 0, w + 1, h + 1);
    c->Brush->Style = vcl::bsClear;
    if (!positionsRead_) {
        // An empty table, so DrawnTable shows that nothing was drawn.
        drawn_ = {};
        Image1->Invalidate();
        chart::MFS = keptMFS;
        return;
    }

    TKotenInput in;
    for (std::size_t k = 0; k < 24; ++k) {
        // Pane 1 of each of the ring's 24 points: longitude LP and daily motion DX.
        in.Lon[k] = (*points_)[k][ring][1].LP;
        in.Motion[k] = (*points_)[k][ring][1].DX;
    }
    for (std::size_t k = 0; k < 12; ++k) in.Cusps[k] = (*cusps_)[k][ring];
    in.Notation = notation_;
    // One language text per heading slot, from entry 349 on.
    for (std::size_t i = 0; i < in.Headings.size(); ++i) in.Headings[i] = LanguageDataStr[349 + i];
    in.DayText = LanguageDataStr[358];
    in.NightText = LanguageDataStr[359];
    in.HouseHeading = LanguageDataStr[347];
    in.HouseSuffix = LanguageDataStr[339];
    // The layout's positions are pixels at this unit; lines are drawn first, then texts in the
    // order given.
    drawn_ = KotenLayout(in, unit_);

    for (const TKotenLine& l : drawn_.Lines)
        line508(l.X1, l.Y1, l.X2, l.Y2, colours_.Line, vcl::psSolid, vcl::pmCopy);
    for (TKotenText& t : drawn_.Texts) {
        vcl::TColor colour = colours_.Line;
        // Any colour other than the three named ones falls to the line colour.
        switch (t.Colour) {
        case TKotenColour::Plan: colour = colours_.Plan; break;
        case TKotenColour::Sign: colour = colours_.Sign; break;
        case TKotenColour::Val: colour = colours_.Val; break;
        case TKotenColour::Line: break;
        }
        c->Font->Height = t.FontHeight;
        if (t.MaxWidth > 0) {
            // Shrink a heading that is wider than its column; the table keeps the height drawn.
            for (int32_t width = c->TextWidth(t.Text); width > t.MaxWidth && t.FontHeight > 1;
                 width = c->TextWidth(t.Text)) {
                // Each step is at least one smaller and roughly proportional: height 12, MaxWidth
                // 60 and a measured 90 give min(11, 720/90 = 8) = 8, then it measures again; it
                // stops at 1. As t is a reference, the new height stays in drawn_.
                t.FontHeight = std::max(1, std::min(t.FontHeight - 1, t.FontHeight * t.MaxWidth / width));
                c->Font->Height = t.FontHeight;
            }
        }
        c->Font->Color = colour;
        c->TextOut(t.X, t.Y, t.Text);
    }
    Image1->Invalidate();
    chart::MFS = keptMFS;
}

void TForm508::N1Click(vcl::TObject*)
{
    KotenRing = 0;
    Redraw();
}

void TForm508::N2Click(vcl::TObject*)
{
    KotenRing = 1;
    Redraw();
}

void TForm508::N3Click(vcl::TObject*)
{
    KotenRing = 2;
    Redraw();
}

void TForm508::N4Click(vcl::TObject*) { ModalResult = vcl::mrOk; }

void TForm508::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    switch (Key) {
    case vcl::VK_ESCAPE: ModalResult = vcl::mrOk; return;
    case vcl::VK_PRIOR: Zoom(this, 1.4142); return;
    case vcl::VK_NEXT:
        // Page Down shrinks only while the window is wider than 300 pixels.
        if (Width > 300) Zoom(this, 0.7071);
        return;
    default: return;
    }
}

}  // namespace TEV64nptKZ508koten
