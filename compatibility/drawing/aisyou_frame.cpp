#include "compatibility/drawing/aisyou_frame.h"

#include <algorithm>
#include <cmath>

#include "compatibility/aisyou_keisan.h"
#include "core/angles.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"

namespace TEV64aisyou1 {

int32_t Cell = 0;
int32_t PageWidth = 0;
int32_t PageHeight = 0;
int32_t PrintMargin = 0;
bool Printing = false;
TEV64vmqxcommA1::LanguageDataString LanguageDataStr;

namespace {

// Canvas of the drawing in progress.
vcl::TCanvas* Target = nullptr;

// Aspects 0, 30, 60, 90, 120, 150 and 180 degrees in the symbol font.
constexpr char32_t AspectCodes[7] = {0xE01F, 0xE024, 0xE020, 0xE021, 0xE022, 0xE026, 0xE023};

int32_t Tr(double v) noexcept
{
    return static_cast<int32_t>(std::trunc(v));
}

int32_t Margin() noexcept
{
    return Printing ? PrintMargin : 0;
}

}  // namespace

bool BeginTabDrawing(TAisyouTab tab, vcl::TCanvas* canvas, int32_t width, int32_t height, int32_t rows,
                     double columns)
{
    Target = canvas;
    PageWidth = width;
    PageHeight = height;
    const TFrameUnit u = FrameUnit(tab, std::max(width, 0), std::max(height, 0), Printing);
    Cell = u.Cell;
    // A drawing with more rows than the tab's divisor allows takes a smaller unit, so that its last
    // rows stay on the picture (on paper below the top margin of three cells).
    if (rows > 0 && height > 0) Cell = std::min(Cell, height / (rows + (Printing ? 3 : 0)));
    if (columns > 0 && width > 0) Cell = std::min(Cell, Tr(width / (columns + (Printing ? 3 : 0))));
    PrintMargin = Printing ? 3 * Cell : 0;
    if (Target == nullptr) return false;
    Target->Font->Name = "ＭＳ ゴシック";
    Target->Font->Height = Printing ? Tr(Cell * 0.9) : Tr(Cell * 0.8);
    Target->Pen->Color = AisyouSettings.BackColor;
    Target->Pen->Style = vcl::psSolid;
    Target->Pen->Mode = vcl::pmCopy;
    Target->Pen->Width = 1;
    Target->Brush->Color = AisyouSettings.BackColor;
    Target->Brush->Style = vcl::bsSolid;
    Target->FillRect(vcl::Rect(0, 0, width, height));
    return Cell >= 1;
}

void TabTextOut(int32_t X, int32_t Y, double Size, const std::string& Text, int32_t Colour)
{
    if (Target == nullptr || Text.empty()) return;
    const int32_t h = Tr(Cell * Size);
    if (h < 1) return;
    Target->Font->Color = Colour;
    Target->Font->Height = h;
    // Clear brush: a text box never paints over its neighbour's glyphs.
    Target->Brush->Style = vcl::bsClear;
    Target->TextOut(X + Margin(), Y + Margin(), Text);
}

int32_t TabTextWidth(double Size, const std::string& Text)
{
    if (Target == nullptr || Text.empty()) return 0;
    const int32_t h = Tr(Cell * Size);
    if (h < 1) return 0;
    Target->Font->Height = h;
    return Target->TextWidth(Text);
}

void FittedTextOut(int32_t X, int32_t Y, double Size, const std::string& Text, int32_t MaxWidth, int32_t Colour)
{
    if (Target == nullptr || Text.empty() || MaxWidth < 1) return;
    const int32_t full = Tr(Cell * Size);
    if (full < 1) return;
    // Sizes are tried as whole pixel heights; (h + 0.5) / Cell truncates back to exactly h.
    const auto sizeOf = [](int32_t h) { return (h + 0.5) / Cell; };
    const int32_t least = std::max(1, Tr(full * 0.7));
    for (int32_t h = full; h >= least; --h) {
        if (TabTextWidth(sizeOf(h), Text) <= MaxWidth) {
            TabTextOut(X, Y + (full - h), sizeOf(h), Text, Colour);
            return;
        }
    }
    // Still too wide at the smallest readable height: keep the longest run of whole characters
    // that fits together with the ellipsis, so that the reader sees that the text goes on.
    const std::string ellipsis = "…";
    std::string kept;
    for (std::size_t i = 0; i < Text.size();) {
        std::size_t next = i + 1;
        while (next < Text.size() && (static_cast<unsigned char>(Text[next]) & 0xC0) == 0x80) ++next;
        const std::string longer = Text.substr(0, next);
        if (TabTextWidth(sizeOf(least), longer + ellipsis) > MaxWidth) break;
        kept = longer;
        i = next;
    }
    const std::string shown = kept + ellipsis;
    if (TabTextWidth(sizeOf(least), shown) <= MaxWidth) TabTextOut(X, Y + (full - least), sizeOf(least), shown, Colour);
}

void TabLineOut(double X1, double Y1, double X2, double Y2, int32_t Colour, int32_t PenStyle, int32_t PenMode)
{
    if (Target == nullptr) return;
    const double m = Margin();
    Target->Pen->Color = Colour;
    Target->Pen->Style = static_cast<vcl::TPenStyle>(std::clamp(PenStyle, 0, 6));
    Target->Pen->Mode = static_cast<vcl::TPenMode>(std::clamp(PenMode, 0, 15));
    Target->Pen->Width = 1;
    Target->MoveTo(Tr(X1 + m), Tr(Y1 + m));
    Target->LineTo(Tr(X2 + m), Tr(Y2 + m));
}

bool WidePointGlyph(int32_t point) noexcept
{
    return point >= 10 && point <= 13;
}

void PointTextOut(int32_t X, int32_t Y, double Size, int32_t point, int32_t Colour)
{
    if (!WidePointGlyph(point)) {
        TabTextOut(X, Y, Size, AisyouPointGlyph(point), Colour);
        return;
    }
    const int32_t nudge = Tr(Cell * Size * 0.1);
    TabTextOut(X + nudge, Y + nudge, Size * 0.85, AisyouPointGlyph(point), Colour);
}

double FitSize(const std::string& text, double size, double cells)
{
    const double width = rtl::AnsiLength(text) / 2.0 * size;
    return width > cells && width > 0 ? size * cells / width : size;
}

int32_t WidthToRightEdge(int32_t X) noexcept
{
    return PageWidth - 2 * Margin() - X;
}

int32_t CellPos(double cells) noexcept
{
    return Tr(cells * Cell);
}

std::string AisyouPointGlyph(int32_t point)
{
    return TEV64nptKZ001chartnpt::GlyphText(0xE000 + static_cast<char32_t>(std::clamp(point, 0, 23)));
}

std::string AisyouSignGlyph(int32_t sign)
{
    return TEV64nptKZ001chartnpt::GlyphText(0xE02F + static_cast<char32_t>(std::clamp(sign, 0, 11)));
}

std::string AisyouAspectGlyph(int32_t aspect)
{
    if (aspect < 0 || aspect > 6) return {};
    return TEV64nptKZ001chartnpt::GlyphText(AspectCodes[aspect]);
}

std::string SignOfText(double lon)
{
    return AisyouSignGlyph(static_cast<int32_t>(std::trunc(TEV64vmqxcommA1::DC360(lon) / 30.0)));
}

std::string DegreeInSignText(double lon)
{
    return rtl::FormatFloat("00.00", TEV64vmqxcommA1::DC30(lon, 0));
}

std::string PersonHeadingText(const TEV64vmqxcommA1::NatalDataRecord& p)
{
    return rtl::FloatToStr(p.Dymd) + " " + rtl::FloatToStr(p.Dhms) + " E" + rtl::FormatFloat("000.00 ;-000.00", p.Dlon) +
           " N" + rtl::FormatFloat("000.00;-00.00", p.Dlat) + " " + p.Dnat + " ";
}

namespace {

// Font height of a heading line: the glyphs reach a pixel above their em and fill it down to its
// last row but one, so a text two pixels down and two short of its cell leaves a clear row on
// either side.
int32_t HeadingLineHeight(double size) noexcept
{
    return std::max(1, std::min(Tr(Cell * std::min(size, 0.9)), Cell - 2));
}

}  // namespace

double HeadingLineSize(double size) noexcept
{
    // (h + 0.5) / Cell is the size whose font height truncates back to exactly h
    return Cell > 0 ? (HeadingLineHeight(size) + 0.5) / Cell : size;
}

int32_t HeadingLineTop(int32_t line, double size) noexcept
{
    // two pixels down: the row the glyphs reach above their em, and a clear one above that
    return CellPos(line) + std::min(2, std::max(0, Cell - HeadingLineHeight(size)));
}

void PersonHeading(int32_t shift, double size)
{
    const TEV64vmqxcommA1::NatalDataRecord* persons[2] = {&PersonA, &PersonB};
    const double s = HeadingLineSize(size);
    for (int32_t line = 0; line < 2; ++line) {
        const auto& p = *persons[line];
        const int32_t dateX = CellPos(11) + shift;
        const int32_t y = HeadingLineTop(line, size);
        FittedTextOut(CellPos(2) + shift, y, s, p.Dnam, dateX - (CellPos(2) + shift) - Cell / 2, AisyouSettings.LineColor);
        FittedTextOut(dateX, y, s, PersonHeadingText(p), WidthToRightEdge(dateX), AisyouSettings.LineColor);
    }
}

}  // namespace TEV64aisyou1
