/*
 * Draws the Arabic parts table of one chart ring into a bitmap that fills the window's client
 * area. arabicpartView gathers the ring's longitudes, cusps, clock time and aspect sets through
 * ChartArabicInput and ChartArabicAspects, and hands them to ArabicLayout. It then paints the
 * returned lines and texts in the chart colours. While it draws, the shared chart::MFS holds the
 * window's own unit, and it is put back on both exits. Menu commands and keys pick the ring or
 * zoom the window, and each resize redraws the ring of the current tab's view mode.
 */
#include "horoscope/tools/windows/form504.h"
#include "horoscope/tools/windows/menu_items.h"

#include <algorithm>
#include <cmath>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"

namespace TEV64nptKZ504arabic {

TForm504* Form504 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

// Rounds toward zero, so 1018.9 gives 1018 and -2.7 gives -2.
int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(std::trunc(x)); }

// Multiplies the window's size by factor and centres it on the screen. A size beyond the
// screen is refused: every press would otherwise double the picture's memory.
void Zoom(vcl::TForm* f, double factor)
{
    // Example: a window 720 wide at factor 1.4142 becomes trunc(1018.2) = 1018, and centring on a
    // 1280-wide screen puts it at x = (1280 - 1018) / 2 = 131.
    const int32_t w = TruncInt(f->Width * factor);
    const int32_t h = TruncInt(f->Height * factor);
    const int32_t sw = vcl::Screen->Width;
    const int32_t sh = vcl::Screen->Height;
    // Only growth is checked, and only when the screen reports a size; a shrink is always applied.
    if (factor > 1 && sw > 0 && sh > 0 && (w > sw || h > sh)) return;
    f->SetBounds((sw - w) / 2, (sh - h) / 2, w, h);  // the resize redraws
}

// Ring index of the current tab's view mode; arabicpartView ignores values outside 0..2 and leaves
// the old picture.
int32_t ViewRing() { return chart::Hmode(chart::ChartV[chart::ChartTabNumber].Vgamen); }

}  // namespace

TArabicInput ChartArabicInput(int32_t ring)
{
    // Out-of-range rings are clamped, so -1 reads ring 0 and 5 reads ring 2, and no array is
    // indexed outside its three rings.
    const auto r = static_cast<std::size_t>(std::clamp(ring, 0, 2));
    TArabicInput in;
    // Pane 1 of the points, the same pane whose read is checked in arabicpartView.
    for (std::size_t k = 0; k < 24; ++k) in.Lon[k] = chart::NPTPoints[k][r][1].LP;
    for (std::size_t k = 0; k < 12; ++k) in.Cusps[k] = chart::Ghouse[k][r];
    const chart::ChartVal& tab = chart::ChartV[chart::ChartTabNumber];
    // Ring 2 takes the transit record's time; rings 0 and 1 take the first natal record's.
    in.ClockHMS = r == 2 ? tab.TData.Dhms : tab.NData1[0].Dhms;
    return in;
}

TArabicAspects ChartArabicAspects(int32_t ring)
{
    const auto r = static_cast<std::size_t>(std::clamp(ring, 0, 2));
    // Maps ring 0, 1, 2 to aspect use sets 0, 3, 5; the orbs are always set 0.
    static constexpr std::array<std::size_t, 3> useSet = {0, 3, 5};
    TArabicAspects a;
    for (std::size_t k = 0; k < 24; ++k) a.Points[k] = chart::NPTPoints[k][r][1];
    a.Orbs = chart::orb[0];
    a.Use = chart::at[useSet[r]];
    return a;
}

TForm504::TForm504(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form504";
    Caption = "Arabic Parts";
    Position = vcl::poMainFormCenter;
    Font->Name = ArabicFontName;
    Font->Height = -13;
    KeyPreview = true;  // Esc and the zoom keys wherever the focus is

    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    // Each created item is kept in its member pointer, so Form504SetCaption can rename it later;
    // that call needs the constructor to have run.
    auto item = [this](vcl::TMenuItem*& member, const char* name, const char* caption, vcl::TNotifyEvent click) {
        member = TEV64nptKZ001chartnpt::AddMenuCommand(MainMenu1, this, name, caption, std::move(click));
    };
    item(N1, "N1", "Ｎ", [this](vcl::TObject* s) { N1Click(s); });
    item(N2, "N2", "Ｐ", [this](vcl::TObject* s) { N2Click(s); });
    item(N3, "N3", "Ｔ", [this](vcl::TObject* s) { N3Click(s); });
    item(N4, "N4", "拡大", [this](vcl::TObject* s) { N4Click(s); });
    item(N5, "N5", "縮小", [this](vcl::TObject* s) { N5Click(s); });
    item(N6, "N6", "閉じる", [this](vcl::TObject* s) { N6Click(s); });
    Menu = MainMenu1;
    // The picture's size, under the menu bar.
    ClientWidth = 720;
    ClientHeight = 432;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(0, 0, 720, 432);

    // SetBounds in Zoom changes the size, so every zoom step also comes through OnResize and
    // redraws.
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnResize = [this](vcl::TObject* s) { FormResize(s); };
}

void TForm504::Form504SetCaption()
{
    using chart::LanguageDataStr;
    using chart::LanguageDataStr2;
    Caption = LanguageDataStr[300];
    // Entries 406..408 are the ring names; arabicpartView reuses them as 406 + ring in its
    // caption.
    N1->Caption = LanguageDataStr2[406];
    N2->Caption = LanguageDataStr2[407];
    N3->Caption = LanguageDataStr2[408];
    N4->Caption = LanguageDataStr[296];
    N5->Caption = LanguageDataStr[297];
    N6->Caption = LanguageDataStr2[418];
}

void TForm504::Form504Write(double x, double y, double size, const std::string& text, vcl::TColor colour)
{
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Color = colour;
    // The absolute value keeps the height positive for a negative size: with MFS 10 and size -1.5
    // the height is 15.
    c->Font->Height = TruncInt(std::fabs(chart::MFS * size));
    c->TextOut(TruncInt(x), TruncInt(y), text);
}

void TForm504::arabicpartView(int32_t ring)
{
    // An out-of-range ring leaves the drawing, ring_ and unit_ as they were.
    if (ring < 0 || ring >= 3) return;
    ring_ = ring;
    const auto r = static_cast<std::size_t>(ring);
    Caption = chart::LanguageDataStr[300] + "　" + chart::LanguageDataStr2[406 + r];

    // At least 1 pixel each way, so a collapsed client area never gives the bitmap a zero size.
    const int32_t w = std::max(static_cast<int>(ClientWidth), 1);
    const int32_t h = std::max(static_cast<int>(ClientHeight), 1);
    Image1->SetBounds(0, 0, w, h);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    // The bitmap is resized only when the size changed.
    if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) bitmap->SetSize(w, h);
    const double keptMFS = chart::MFS;
    unit_ = ArabicUnit(w, h);
    chart::MFS = unit_;

    const chart::UChartColor& colours = chart::ChartColor;
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = ArabicFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = colours.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = colours.Back;
    // Drawn one pixel past the bitmap on the right and bottom so the fill reaches both edges.
    c->Rectangle(0, 0, w + 1, h + 1);
    c->Brush->Style = vcl::bsClear;
    // The points of a chart whose read failed are stand-ins (all at 0 degrees): no parts are
    // worked out from them.
    if (!chart::ChartPanePositionsRead(1, failureTold_)) {
        // DrawnTable then reports an empty table, while ring_ and unit_ already hold this call's
        // values.
        drawn_ = {};
        Image1->Invalidate();
        chart::MFS = keptMFS;
        return;
    }

    TArabicNames names;
    names.Names = chart::APC;
    names.Meanings = chart::apsTR;
    names.Precision = chart::DATAoutview;
    drawn_ = ArabicLayout(ChartArabicInput(ring), ChartArabicAspects(ring), names, unit_, w);

    c->Pen->Color = colours.Line;
    for (const TArabicLine& l : drawn_.Lines) {
        c->MoveTo(l.X1, l.Y1);
        c->LineTo(l.X2, l.Y2);
    }
    for (const TArabicText& t : drawn_.Texts) {
        vcl::TColor colour = colours.Line;
        switch (t.Colour) {
        case TArabicColour::Sign: colour = colours.Sign; break;
        case TArabicColour::Val: colour = colours.Val; break;
        case TArabicColour::Point:
            colour = colours.Plans[static_cast<std::size_t>(std::clamp(t.Index, 0, 47))][r];
            break;
        case TArabicColour::Aspect:
            colour = chart::cacolor[std::clamp(t.Index, -1, 25)][static_cast<std::size_t>(t.Tight != 0 ? 1 : 0)];
            break;
        case TArabicColour::Line: break;
        }
        c->Font->Height = t.FontHeight;
        c->Font->Color = colour;
        c->TextOut(t.X, t.Y, t.Text);
    }
    // Without it the image would keep showing the previous bitmap.
    Image1->Invalidate();
    chart::MFS = keptMFS;
}

void TForm504::N1Click(vcl::TObject*) { arabicpartView(0); }
void TForm504::N2Click(vcl::TObject*) { arabicpartView(1); }
void TForm504::N3Click(vcl::TObject*) { arabicpartView(2); }
void TForm504::N4Click(vcl::TObject*) { Zoom(this, 1.4142); }

void TForm504::N5Click(vcl::TObject*)
{
    // Refuses to shrink a window narrower than 637: at 700 it becomes trunc(700 x 0.7071) = 494,
    // and at 636 nothing happens.
    if (Width < 637) return;
    Zoom(this, 0.7071);
}

// Closes the window when it is shown modally.
void TForm504::N6Click(vcl::TObject*) { ModalResult = vcl::mrOk; }

void TForm504::FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState)
{
    switch (Key) {
    case vcl::VK_ESCAPE: ModalResult = vcl::mrOk; return;
    case vcl::VK_PRIOR: N4Click(Sender); return;
    case vcl::VK_NEXT: N5Click(Sender); return;
    default: return;
    }
}

// Also runs for Zoom's SetBounds.
void TForm504::FormResize(vcl::TObject*) { arabicpartView(ViewRing()); }

}  // namespace TEV64nptKZ504arabic
