/*
 * Draws the one-wheel chart on the screen bitmap or, while PrintingNow is set, on the printer
 * canvas; ChartTarget picks between them, and formWrite, line and circle do nothing when it is
 * null. ChartWrite sizes the target and derives the unit MFS from it. It then fills the background
 * and draws the circles, the outer ring for CoordMode, the house cusps, the point leaders and
 * glyphs, the header texts, the aspect lines, the point table and the aspect grid. Wheel and
 * Theta0 are file state that ChartWrite sets before CAspect reads them, so aspect lines can only
 * be drawn inside a ChartWrite pass. PointBox and HouseBox record where glyphs and house numbers
 * were written.
 */
#include "horoscope_small/drawing/chart_write.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope_small/chart_calc.h"
#include "platform/rtl/numbers.h"

namespace TEV64horon001 {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC30;
using TEV64vmqxcommA1::DC360;
using TEV64vmqxcommA1::DEGREED;
using TEV64vmqxcommA1::DEGREEH;
using TEV64vmqxcommA1::DEGREEL;

// The screen picture; ChartWrite resizes it to the client area on every screen pass.
vcl::TBitmap* ChartImage = nullptr;
vcl::TCanvas* ChartPrinterCanvas = nullptr;
// Printer page size in printer dots; ChartWrite draws within 90 % of each side.
int32_t ChartPrinterPageWidth = 0;
int32_t ChartPrinterPageHeight = 0;

namespace {

constexpr double Rad = 3.14159265358979323846 / 180.0;

// Wheel and rotation of the drawing in progress (the aspect lines read them).
TWheel Wheel;
// Rotation of the wheel in radians, subtracted from every drawn angle; WheelRotation sets it
// before any angle is drawn.
double Theta0 = 0;

// Truncates toward zero rather than flooring, so -2.7 becomes -2 and 2.7 becomes 2.
int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

// Offset for text positions on paper only; line adds PrintMargin itself on paper.
int32_t Margin()
{
    return PrintingNow != 0 ? PrintMargin : 0;
}

// A negative AspectLineWidth sets the screen width (-3 gives 3); zero or positive widths give 1.
int32_t ScreenPenWidth()
{
    return AspectLineWidth < 0 ? Tr(-AspectLineWidth) : 1;
}

// Uses the magnitude of either sign, truncated: both -3 and 3 give 3, and 0.5 gives 0.
int32_t PaperPenWidth()
{
    return Tr(std::fabs(AspectLineWidth));
}

// Pen and brush in the background colour, the whole picture filled.
void Fill(vcl::TCanvas* c, int32_t w, int32_t h)
{
    c->Pen->Color = ChartColor.Back;
    c->Brush->Color = ChartColor.Back;
    c->Brush->Style = vcl::bsSolid;
    c->FillRect(vcl::Rect(0, 0, w, h));
}

// There is no range check, so k must lie in 0..23.
const PlanetPointData& Pt(int32_t k)
{
    return ChartPoints[static_cast<std::size_t>(k)];
}

// Width in pixels of a text that formWrite writes at a font height of h pixels.
int32_t TextWidthAt(int32_t h, const std::string& text)
{
    // Uses the same height sign as formWrite so the measured width matches the written one; it
    // leaves the target's font height changed.
    vcl::TCanvas* c = ChartTarget();
    if (!c || h < 1) return 0;
    c->Font->Height = PrintingNow != 0 ? h : -h;
    return c->TextWidth(text);
}

// A text that must end within maxWidth pixels of x: written at size when it fits, else smaller,
// down to 0.7 of that size, and past that cut after its last whole character that fits with "…".
void FittedWrite(double x, double y, double size, const std::string& text, double maxWidth, vcl::TColor colour)
{
    // With MFS 20 and size 1, full is 20 and least is 14, so heights 20 down to 14 are tried
    // before cutting begins.
    const int32_t full = Tr(MFS * size);
    if (text.empty() || full < 1 || maxWidth < 1) return;
    // (h + 0.5) / MFS is the size whose font height truncates back to exactly h
    const auto sizeOf = [](int32_t h) { return (h + 0.5) / MFS; };
    const int32_t least = std::max(1, Tr(full * 0.7));
    for (int32_t h = full; h >= least; --h) {
        if (TextWidthAt(h, text) <= maxWidth) {
            formWrite(x, y, sizeOf(h), text, colour);
            return;
        }
    }
    const std::string ellipsis = "…";
    std::string kept;
    // Each step takes one UTF-8 character: next skips the continuation bytes (10xxxxxx), so a cut
    // never splits a multibyte character.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        // The first prefix that overflows ends the search, and kept holds the longest prefix that
        // still fits with the ellipsis.
        if (TextWidthAt(least, text.substr(0, next) + ellipsis) > maxWidth) break;
        kept = text.substr(0, next);
        i = next;
    }
    // If even the bare ellipsis is too wide, nothing is written.
    if (TextWidthAt(least, kept + ellipsis) <= maxWidth) formWrite(x, y, sizeOf(least), kept + ellipsis, colour);
}

}  // namespace

vcl::TCanvas* ChartTarget()
{
    if (PrintingNow != 0) return ChartPrinterCanvas;
    return ChartImage ? ChartImage->Canvas : nullptr;
}

// The height is MFS times size, truncated: positive on the printer and negative on screen, as in
// ChartWrite. The position is shifted by the paper margin.
void formWrite(double x, double y, double size, const std::string& text, vcl::TColor colour)
{
    vcl::TCanvas* c = ChartTarget();
    if (!c) return;
    c->Font->Color = colour;
    const int32_t h = Tr(MFS * size);
    c->Font->Height = PrintingNow != 0 ? h : -h;
    c->TextOut(Tr(x + Margin()), Tr(y + Margin()), text);
}

void line(double x1, double y1, double x2, double y2, vcl::TColor colour, int32_t style, vcl::TPenMode mode)
{
    vcl::TCanvas* c = ChartTarget();
    if (!c) return;
    c->Pen->Color = colour;
    c->Pen->Mode = mode;
    if (PrintingNow == 0) {
        // Screen styles outside 0..6 fall back to 0, a solid pen.
        c->Pen->Style = static_cast<vcl::TPenStyle>(style < 0 || style > 6 ? 0 : style);
        c->Pen->Width = ScreenPenWidth();
        c->MoveTo(Tr(x1), Tr(y1));
        c->LineTo(Tr(x2), Tr(y2));
        return;
    }
    // on paper every piece is plain: the pattern is made of the pieces, in printer dots
    c->Pen->Style = vcl::psSolid;
    c->Pen->Width = PaperPenWidth();
    const int32_t m = PrintMargin;
    // DashPieces splits the line into solid pieces at the printer's dot density, so dash patterns
    // keep their length in millimetres.
    for (const TDashPiece& p : DashPieces(x1, y1, x2, y2, style, PrintDotPerMM, AspectLineWidth)) {
        c->MoveTo(Tr(p.X1 + m), Tr(p.Y1 + m));
        c->LineTo(Tr(p.X2 + m), Tr(p.Y2 + m));
    }
}

void circle(int32_t cx, int32_t cy, int32_t r)
{
    vcl::TCanvas* c = ChartTarget();
    if (!c) return;
    c->Pen->Color = ChartColor.Line;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Width = PrintingNow != 0 ? PaperPenWidth() : ScreenPenWidth();
    cx += Margin();
    cy += Margin();
    // The two half arcs between the left and right ends of the horizontal diameter together make
    // the full circle.
    c->Arc(cx - r, cy - r, cx + r, cy + r, cx - r, cy, cx + r, cy);
    c->Arc(cx - r, cy - r, cx + r, cy + r, cx + r, cy, cx - r, cy);
}

// Writes one table row: the glyph, the first coordinate with its sign or house mark, the motion
// mark and the second coordinate. A size of 0 counts as 1.
void H841(int32_t k, int32_t mode, int32_t x, int32_t y, double s)
{
    if (s == 0) s = 1;
    const PlanetPointData& p = Pt(k);
    double e = DC360(Coord(p, mode));
    formWrite(x, y, s, PointGlyph(k), ChartColor.Plan);
    x = Tr(x + s * MFS * 1.2);
    std::string deg, mark, value;
    double aDeg = 0, aMark = 0, aValue = 0;
    // The sector index is v/30 truncated, so 75° gives sector 2; in house space it is shown as a
    // circled number instead of a sign glyph.
    auto sectorMark = [&](double v) { return mode == 4 ? CircledNumber(Tr(v / 30)) : SignGlyph(Tr(v / 30)); };
    if (DegreeFormat == 0) {
        // Flooring to hundredths keeps 29.999 as 29.99 instead of rounding it up to 30.00 in the
        // wrong sector.
        e = std::floor(e * 100) / 100;
        // Equatorial mode shows the whole 0..360 value with no sector mark.
        if (mode == 2) {
            value = rtl::FormatFloat("000.00", e);
            aValue = 3.2;
        } else {
            mark = sectorMark(e);
            aMark = 1.2;
            value = rtl::FormatFloat("00.00", DC30(e, DOV));
            aValue = 2.6;
        }
    } else if (mode == 2) {
        double h = 0, m = 0, sec = 0;
        DEGREEH(e, h, m, sec);
        deg = rtl::FormatFloat("00h", h);
        aDeg = 1.6;
        // Minutes and seconds are joined into minutes, floored to tenths: 12m 57s gives 12.9m.
        value = rtl::FormatFloat("00.0m", std::floor((m + sec / 60) * 10) / 10);
        aValue = 2.7;
    } else {
        double d = 0, m = 0, sec = 0;
        DEGREED(e, d, m, sec);
        deg = rtl::FormatFloat("00", DC30(d, DOV));
        aDeg = mode == 4 ? 1.0 : 1.1;
        mark = sectorMark(e);
        aMark = 1.2;
        value = rtl::FormatFloat("00", m);
        aValue = 1.2;
    }
    // The offsets are in units of s*MFS; an empty degree or mark contributes 0, so the next part
    // follows directly.
    const int32_t xMark = Tr(x + aDeg * s * MFS);
    const int32_t xValue = Tr(xMark + aMark * s * MFS);
    if (!deg.empty()) formWrite(x, y, s, deg, ChartColor.Val);
    if (!mark.empty()) formWrite(xMark, y, s, mark, ChartColor.Sign);
    formWrite(xValue, y, s, value, ChartColor.Val);
    x = Tr(xValue + aValue * s * MFS + s * s * MFS * 0.2);
    static const char* const motion[3] = {" ", "R", "S"};
    // Only DR values 0..2 choose a mark; any other value shows a blank.
    formWrite(x, y + s * MFS * 0.15, s * 0.8, motion[p.DR >= 0 && p.DR <= 2 ? p.DR : 0], ChartColor.Plan);
    // With the parallax flag SIS at 1, point 1 also gets a star under its motion mark.
    if (k == 1 && SIS == 1) formWrite(x, y + s * s * MFS * 0.15, s * 0.8, "*", ChartColor.Plan);
    x = Tr(x + s * MFS * 0.6);
    const double v2 = Coord2(p, mode);
    std::string lat;
    if (DegreeFormat == 0) {
        // The three sections give a sign column: "+", "-", or a space for zero.
        lat = rtl::FormatFloat("+00.00;-00.00; 00.00", v2);
    } else {
        double d = 0, m = 0, sec = 0;
        std::string sign;
        DEGREEL(v2, d, m, sec, sign);
        lat = sign + rtl::FormatFloat("00ﾟ", d) + rtl::FormatFloat("00", m) + "'";
    }
    formWrite(x, y, s, lat, ChartColor.Val);
}

void H1DEGRE(int32_t x, int32_t y, int32_t format, double value)
{
    // DegreeTexts supplies two lines, written at 0.7 size with the second 0.6 unit lower.
    const TTwoLines t = DegreeTexts(value, format, CoordMode, DOV);
    formWrite(x, y, 0.7, t.First, ChartColor.Val);
    formWrite(x, y + MFS * 0.6, 0.7, t.Second, ChartColor.Val);
}

// Draws twelve cusp lines from HouseCusps[0..11], each with its degree text, and puts each house
// number at the angle midway to the next cusp.
void H1FAST(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int32_t rn, double u, double theta0)
{
    for (int i = 0; i < 12; ++i) {
        const double cusp = HouseCusps[static_cast<std::size_t>(i)];
        // the next cusp of house 12 is that of house 1
        const double next = HouseCusps[static_cast<std::size_t>((i + 1) % 12)];
        const double a = cusp * Rad - theta0;
        H1DEGRE(Tr(cx - (r2 + u * 2.05) * std::cos(a) - u * 0.35), Tr(cy + (r2 + u * 2.15) * std::sin(a) - u * 0.5),
                DegreeFormat, cusp);
        line(cx - r1 * std::cos(a), cy + r1 * std::sin(a), cx - r2 * std::cos(a), cy + r2 * std::sin(a),
             ChartColor.Line, 0, vcl::pmCopy);
        double b = (cusp + next) / 2 * Rad - theta0;
        // When the house spans 0°, the plain average points the opposite way, and adding π turns
        // it back. For cusp 350 and next 20, the average is 185 and adding 180 gives 365, which is
        // 5.
        if (cusp > next) b += 3.14159265358979323846;
        double x = cx - rn * std::cos(b) - u * 0.275;
        // Numbers 10 to 12 have two digits and are shifted a further 0.275 unit left.
        if (i > 8) x = Tr(x - u * 0.275);
        const double y = cy + rn * std::sin(b) - u * 0.55;
        formWrite(x, y, 1.2, std::to_string(i + 1), ChartColor.Line);
        HouseBox[static_cast<std::size_t>(i)] = {Tr(x), Tr(y)};
    }
}

// Reads cusps 0..count. Odd cusps get a full solid line; even cusps get a style-2 line to the
// middle radius and house number i/2+1. Count 23 gives 12 numbers, and count 15 gives 8. The cap
// at 24 keeps the index inside the 25-entry cusp table.
void H1DIVIDED(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int32_t rn, int32_t count, double u, double theta0)
{
    if (count > 24) count = 24;
    for (int i = 0; i <= count; ++i) {
        const double cusp = HouseCusps[static_cast<std::size_t>(i)];
        const double a = cusp * Rad - theta0;
        H1DEGRE(Tr(cx - (r2 + u * 2) * std::cos(a) - u * 0.35), Tr(cy + (r2 + u * 2.1) * std::sin(a) - u * 0.5),
                DegreeFormat, cusp);
        if (i % 2 == 1) {
            line(cx - r2 * std::cos(a), cy + r2 * std::sin(a), cx - r1 * std::cos(a), cy + r1 * std::sin(a),
                 ChartColor.Line, 0, vcl::pmCopy);
            continue;
        }
        const double rm = (r1 + r2) / 2.0;
        line(cx - r2 * std::cos(a), cy + r2 * std::sin(a), cx - rm * std::cos(a), cy + rm * std::sin(a),
             ChartColor.Line, 2, vcl::pmCopy);
        double x = cx - rn * std::cos(a) - u * 0.45;
        // i above 17 gives house numbers 10 and up, which are shifted further left.
        if (i > 17) x -= u * 0.3;
        const double y = cy + rn * std::sin(a) - u * 0.55;
        formWrite(x, y, 1.2, std::to_string(Tr(i / 2.0 + 1)), ChartColor.Line);
        // Cusp 24 gets no box.
        if (i < 24) HouseBox[static_cast<std::size_t>(i)] = {Tr(x), Tr(y)};
    }
}

void PYYMMDD(double x, double y, const std::string& prefix, double date, double time)
{
    formWrite(x, y, 1, DateTimeText(prefix, date, time), ChartColor.Line);
}

namespace {

void PlaceLine(double x, double y, const std::string& prefix, double value, double size, bool longitude)
{
    const TTwoLines t = PlaceTexts(prefix, value, longitude, DegreeFormat, DOV);
    formWrite(x, y, size, t.First, ChartColor.Line);
    // The value starts half a unit per byte after the first byte of the first text: a 5-byte text
    // moves it 2 units.
    const double vx = x + (static_cast<double>(t.First.size()) - 1) / 2 * MFS * size;
    // In this format the value is written 0.9 size and 0.1 unit lower.
    if (DegreeFormat == 1 && DOV == 1)
        formWrite(vx, y + size * MFS * 0.1, size * 0.9, t.Second, ChartColor.Val);
    else
        formWrite(vx, y, size, t.Second, ChartColor.Val);
}

}  // namespace

void Pnat1(double x, double y, const std::string& prefix, double latitude, double size)
{
    PlaceLine(x, y, prefix, latitude, size, false);
}

void Pnat2(double x, double y, const std::string& prefix, double longitude, double size)
{
    PlaceLine(x, y, prefix, longitude, size, true);
}

// Latitude comes first, and longitude goes one unit below it with no prefix.
void PnatBoth(double x, double y, const std::string& prefix, double longitude, double latitude, double size)
{
    Pnat1(x, y, prefix, latitude, size);
    Pnat2(x, y + MFS, "", longitude, size);
}

// Tests each unordered pair once, skipping pairs where either point has AST 1 or is hidden. Lines
// join the points' glyph angles on the aspect radius. Parallel, contra-parallel and angular aspect
// are drawn independently, so one pair can get up to three lines.
void aspect1jyu()
{
    for (int i = 0; i < 24; ++i) {
        for (int j = i + 1; j < 24; ++j) {
            if (AST[i] == 1 || AST[j] == 1) continue;
            // a hidden point has no glyph angle, so no aspect lines
            if (PLT[i] != 0 || PLT[j] != 0) continue;
            const Aspects a = ASPECT(Pt(i), Pt(j), CoordMode, Orbs, AspectUse);
            const TPointD p1 = WheelPoint(Wheel, Wheel.AspectR, Pt(i).TH - Theta0);
            const TPointD p2 = WheelPoint(Wheel, Wheel.AspectR, Pt(j).TH - Theta0);
            auto draw = [&](int index, int tight) {
                const int t = tight != 0 ? 1 : 0;
                line(p1.X, p1.Y, p2.X, p2.Y, ChartColor.Aspect[index][t], ChartColor.Style[index][t], vcl::pmCopy);
            };
            if (AspectUse[24] == 0 && a.Ppp == 24) draw(24, a.Ppt);
            if (AspectUse[25] == 0 && a.Ppc == 25) draw(25, a.Pct);
            if (a.Asp >= 0 && a.Asp < 24 && AspectUse[static_cast<std::size_t>(a.Asp)] == 0) draw(a.Asp, a.Ast);
        }
    }
}

// Reads Wheel and Theta0, which must come from the ChartWrite call in progress.
void CAspect()
{
    aspect1jyu();
}

// The client size is used only on screen; paper uses the page size.
void ChartWrite(int32_t clientWidth, int32_t clientHeight)
{
    // boxes unused until drawn
    PointBox.fill(TBox{});
    HouseBox.fill(TBox{});
    // A moment the ephemeris reader gave no positions for is not drawn at all: no wheel or
    // header of it. The picture keeps the last chart (at the same size), else an empty page.
    if (!ChartPointsValid) {
        // the epoch of the fixed-epoch mode is the user's choice and stays
        if (BaseSettei.BUNTEN != 4) SyunbuntenTime = ChartET;
        // The image is cleared only when its size changed; otherwise the last picture stays.
        if (PrintingNow == 0 && ChartImage &&
            (ChartImage->GetWidth() != clientWidth || ChartImage->GetHeight() != clientHeight)) {
            ChartImage->SetSize(clientWidth, clientHeight);
            Fill(ChartImage->Canvas, clientWidth, clientHeight);
        }
        return;
    }
    // Number of visible points; it sets the unit size, the legend position and the grid size.
    const int32_t n = ShownCount();
    vcl::TCanvas* c = nullptr;
    int32_t w = 0, h = 0;
    if (PrintingNow == 0) {
        // screen: the image takes the client size
        if (!ChartImage) return;
        if (ChartImage->GetWidth() != clientWidth || ChartImage->GetHeight() != clientHeight)
            ChartImage->SetSize(clientWidth, clientHeight);
        w = clientWidth;
        h = clientHeight;
        c = ChartImage->Canvas;
        MFS = SizeUnit(n, w, h, DOV, false);
        c->Font->Name = ChartFontFace;
        // A negative height sets the character height on screen; paper uses a positive cell
        // height.
        c->Font->Height = -Tr(MFS);
        PrintMargin = 0;
    } else {
        // paper: 90 % of the page
        if (!ChartPrinterCanvas) return;
        w = Tr(ChartPrinterPageWidth * 0.9);
        h = Tr(ChartPrinterPageHeight * 0.9);
        c = ChartPrinterCanvas;
        MFS = SizeUnit(n, w, h, DOV, true);
        c->Font->Name = ChartFontFace;
        c->Font->Height = Tr(MFS);
        // Paper output is shifted 1.5 units in from the corner.
        PrintMargin = Tr(MFS * 1.5);
    }
    // The test also stops on NaN, not only on zero or a negative unit.
    if (!(MFS > 0)) return;
    Fill(c, w, h);
    // table and wheel geometry
    const double T = MFS * 27, rowH = MFS * 0.9, t0 = MFS * 2;
    Wheel = WheelOf(MFS);
    const TWheel& wh = Wheel;
    // eclipse note and rotation
    if (EclipseTestApplies(ChartData.Dnam)) ChartData.Dnam = CheckEclips(ChartData.Dnam, ChartPoints);
    const double sun = Coord(Pt(0), CoordMode);
    Theta0 = WheelRotation(HouseCusps, THO, sun, CoordMode);
    // glyph angles
    SpreadGlyphs(ChartPoints, CoordMode);
    // inner and outer circles
    circle(wh.Cx, wh.Cy, wh.R1);
    circle(wh.Cx, wh.Cy, wh.R2);
    // outer ring by coordinate mode
    if (CoordMode == 0) {
        for (int k = 0; k < 12; ++k) {
            // Each sign glyph is placed 0.262 rad (about 15°) past its 30° boundary, in the middle
            // of the sign.
            const double a = k * 3.14159 / 6 - Theta0 + 0.262;
            const double r = wh.R2 + MFS * 0.65;
            formWrite(Tr(wh.Cx - r * std::cos(a) - MFS / 2), Tr(wh.Cy + r * std::sin(a) - MFS / 2), 1, SignGlyph(k),
                      ChartColor.Sign);
        }
        // There are 72 ticks 5° apart: even ticks reach 0.4 unit, odd ticks 0.2, and every sixth
        // (30°) tick gains 0.9, reaching the circle drawn at R2+1.3 units.
        for (int k = 0; k < 72; ++k) {
            const double a = k * 3.14159 / 36 - Theta0;
            double r = wh.R2 + (0.4 - (k % 2) * 0.2) * MFS;
            if (k % 6 == 0) r += MFS * 0.9;
            const TPointD p1 = WheelPoint(wh, wh.R2, a), p2 = WheelPoint(wh, r, a);
            line(p1.X, p1.Y, p2.X, p2.Y, ChartColor.Line, 0, vcl::pmCopy);
        }
        circle(wh.Cx, wh.Cy, Tr(wh.R2 + MFS * 1.3));
    } else if (CoordMode == 2) {
        // Spokes run every 30° of right ascension counted from point 10. The labels go 0h, 2h …
        // 22h, because 30° is two hours.
        const double ascRA = Coord(Pt(10), 2);
        for (int k = 0; k < 12; ++k) {
            const double a = (30 * k - ascRA) * Rad;
            const TPointD p1 = WheelPoint(wh, wh.R2 + MFS, a), p2 = WheelPoint(wh, MFS * 3, a);
            line(p1.X, p1.Y, p2.X, p2.Y, ChartColor.Line, 0, vcl::pmCopy);
            const double b = a + 0.1;
            formWrite(Tr(wh.Cx - (wh.R2 + MFS * 1.2) * std::cos(b) - MFS * 0.6),
                      Tr(wh.Cy + (wh.R2 + MFS * 0.6) * std::sin(b) - MFS / 2), 1, std::to_string(2 * k) + "h",
                      ChartColor.Sign);
        }
    } else if (CoordMode == 4) {
        // House-space spokes are drawn at fixed 30° angles with no Theta0 rotation.
        for (int k = 0; k < 12; ++k) {
            const double a = 30 * k * Rad;
            const TPointD p1 = WheelPoint(wh, wh.R1, a), p2 = WheelPoint(wh, wh.R2 + MFS, a);
            line(p1.X, p1.Y, p2.X, p2.Y, ChartColor.Line, 0, vcl::pmCopy);
        }
    }
    // houses (ecliptic mode only)
    if (CoordMode == 0) {
        // These modes overwrite the global cusps 0..11 at 30° steps. For mode 6 with the point at
        // 47.3°, the base is 30, so the cusps are 30, 60 … 0. WheelRotation read the cusps before
        // this.
        auto fill = [](double base) {
            for (int i = 0; i < 12; ++i) HouseCusps[static_cast<std::size_t>(i)] = DC360(base + 30 * i);
        };
        switch (THO) {
        case 1: H1DIVIDED(wh.Cx, wh.Cy, wh.R1, wh.R2, wh.Rn, 23, MFS, Theta0); break;
        case 3: H1DIVIDED(wh.Cx, wh.Cy, wh.R1, wh.R2, wh.Rn, 15, MFS, Theta0); break;
        case 5:
            fill(Pt(10).LP); H1FAST(wh.Cx, wh.Cy, wh.R1, wh.R2, wh.Rn, MFS, Theta0); break;
        case 6:
            fill(30 * std::floor(Pt(0).LP / 30)); H1FAST(wh.Cx, wh.Cy, wh.R1, wh.R2, wh.Rn, MFS, Theta0); break;
        case 7:
            fill(Pt(0).LP); H1FAST(wh.Cx, wh.Cy, wh.R1, wh.R2, wh.Rn, MFS, Theta0); break;
        case 0: case 2: case 4: case 8: case 9: case 10:
            H1FAST(wh.Cx, wh.Cy, wh.R1, wh.R2, wh.Rn, MFS, Theta0);
            break;
        // Any other THO draws no houses.
        default: break;
        }
    }
    // points: leader lines, glyphs, degrees
    for (int k = 0; k < 24; ++k) {
        if (PLT[k] != 0) continue;
        // a is the spread glyph angle and b the true position. The leader goes from just inside
        // the ring at a to the ring at b, then out to R2.
        const double a = Pt(k).TH - Theta0;
        const double b = Coord(Pt(k), CoordMode) * Rad - Theta0;
        const double rho = wh.R2 - MFS * 0.125;
        const TPointD p1 = WheelPoint(wh, rho - MFS * 0.625, a), p2 = WheelPoint(wh, rho, b),
                      p3 = WheelPoint(wh, wh.R2, b);
        line(p1.X, p1.Y, p2.X, p2.Y, ChartColor.Plan, 0, vcl::pmCopy);
        line(p2.X, p2.Y, p3.X, p3.Y, ChartColor.Plan, 0, vcl::pmCopy);
        const int32_t gx = Tr(wh.Cx - wh.GlyphR * std::cos(a) - MFS * 0.5);
        const int32_t gy = Tr(wh.Cy + wh.GlyphR * std::sin(a) - MFS * 0.45);
        formWrite(gx, gy, 1, PointGlyph(k), ChartColor.Plan);
        PointBox[static_cast<std::size_t>(k)] = {gx, gy};
        // Degree texts sit at 9.4 units from the centre, truncated.
        const int32_t rd = Tr(MFS * 8.1 + MFS * 1.3);
        H1DEGRE(Tr(wh.Cx - rd * std::cos(a) - MFS * 0.35), Tr(wh.Cy + rd * std::sin(a) - MFS * 0.5), DegreeFormat,
                Coord(Pt(k), CoordMode));
    }
    // equinox lines
    const uint8_t bunten = BaseSettei.BUNTEN;
    if (bunten != 4) {
        // These equinox texts are shown for every mode except the fixed epoch.
        formWrite(0, Tr(MFS * 23), 1, LanguageDataStr2[bunten == 1 || bunten == 3 ? 397 : 396], ChartColor.Line);
        formWrite(0, Tr(MFS * 24), 1, LanguageDataStr2[bunten < 2 ? 399 : 398], ChartColor.Line);
    }
    // zone and node mode
    formWrite(MFS * 0.2, MFS * 25, 1, "LT=" + BaseSettei.DTIMENAME, ChartColor.Line);
    // NOD above 2 falls back to text 323, the same as node mode 0.
    formWrite(MFS * 0.2, MFS * 26, 1, PointGlyph(15) + PointGlyph(16) + "=" + LanguageDataStr2[323 + (NOD <= 2 ? NOD : 0)],
              ChartColor.Line);
    // fixed epoch
    if (bunten == 4) {
        formWrite(MFS * 0.2, MFS * 26.8, 1, LanguageDataStr2[400], ChartColor.Line);
        double y = 0, mo = 0, d = 0, hh = 0, mi = 0, s = 0, pd = 0, pt = 0;
        TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(SyunbuntenTime, BaseSettei.ddu, 0, y, mo, d, hh, mi, s, pd, pt);
        formWrite(MFS * 0.2, MFS * 27.8, 1, rtl::FloatToStr(y) + "/" + rtl::FloatToStr(mo) + "/1", ChartColor.Line);
        const double p = TEV64nptKZ001chartnpt::SaisaKeisan(static_cast<double>(ChartET),
                                                            static_cast<double>(SyunbuntenTime));
        // The difference is normalised by DC180 and floored to thousandths.
        formWrite(MFS * 0.2, MFS * 28.8, 1, "Δ=" + rtl::FloatToStr(std::floor(DC180(p) * 1000) / 1000),
                  ChartColor.Line);
    }
    // date, time and title
    PYYMMDD(Tr(MFS), 0, "", ChartData.Dymd, ChartData.Dhms);
    formWrite(MFS * 10, 1, 0.8, ChartData.Dnam, ChartColor.Line);
    // lunar phase
    const double phi = LunarPhase(Coord(Pt(1), CoordMode), sun);
    formWrite(MFS * 1.5, MFS, 1, PointGlyph(0) + "-" + PointGlyph(1), ChartColor.Line);
    formWrite(MFS * 4.5, MFS, 1, rtl::FormatFloat("000ﾟ", phi), ChartColor.Line);
    // The day of a 28-day cycle is floor(phi/360*28)+1: a phase of 100° gives 8.
    formWrite(MFS * 1.5, MFS * 2, 1, rtl::FormatFloat("00", std::floor(phi / 360 * 28) + 1) + "/28相",
              ChartColor.Line);
    // place: a long name keeps half a unit clear of the table heading to its right
    const double headingX = Tr(MFS * 29 + DOV * MFS * 1.8);
    FittedWrite(MFS * 22, MFS, 1, ChartData.Dnat, headingX - MFS * 22.5, ChartColor.Line);
    PnatBoth(MFS * 22, MFS * 2, "", ChartData.Dlon, ChartData.Dlat, 1);
    // house system
    c->Pen->Color = ChartColor.Back;
    c->Brush->Color = ChartColor.Back;
    formWrite(MFS * 22, MFS * 26, 1, LanguageDataStr2[220 + THO], ChartColor.Line);
    // aspect lines
    if (AspectLineSwitch == 1) CAspect();
    // the epoch of the fixed-epoch mode is the user's choice and stays
    if (bunten != 4) SyunbuntenTime = ChartET;
    // table heading
    const char* heading = CoordMode == 0 ? "黄経　赤緯" : CoordMode == 2 ? "赤経　黄緯" : CoordMode == 4 ? "Ｈ経　Ｈ緯" : nullptr;
    if (heading) formWrite(headingX, MFS, 1, heading, ChartColor.Line);
    // point table
    std::array<int32_t, 24> shown{};
    int32_t r = 0;
    for (int k = 0; k < 24; ++k) {
        if (PLT[k] != 0) continue;
        shown[static_cast<std::size_t>(r)] = k;
        H841(k, CoordMode, Tr(T), Tr(t0 + rowH * r), 0.9);
        ++r;
    }
    // orb legend
    const int32_t m = n - 1;
    // Shows each orb as its magnitude with one decimal.
    auto o = [](int i) { return rtl::FormatFloat("0.0", std::fabs(Orbs[static_cast<std::size_t>(i)])); };
    // The first line shows the even orb entries (applying) and the second the odd ones
    // (separating).
    formWrite(T, (m + 3.7) * rowH, 0.9,
              "接近１種 W" + o(0) + " T" + o(2) + " ２種 W" + o(4) + " T" + o(6) + "|P W" + o(8), ChartColor.Line);
    formWrite(T, (m + 4.7) * rowH, 0.9,
              "離反１種 W" + o(1) + " T" + o(3) + " ２種 W" + o(5) + " T" + o(7) + "|P T" + o(9), ChartColor.Line);
    // aspect grid
    const double gx = T + 9 * rowH;
    // The diagonal of the grid holds each visible point's glyph.
    for (int ri = 0; ri < n; ++ri)
        formWrite(gx + ri * rowH, t0 + ri * rowH, 0.9, PointGlyph(shown[ri]), ChartColor.Plan);
    for (int ri = 0; ri < n; ++ri) {
        for (int rj = 0; rj < n; ++rj) {
            if (ri == rj) continue;
            const int i = shown[ri], j = shown[rj];
            const Aspects a = ASPECT(Pt(i), Pt(j), CoordMode, Orbs, AspectUse);
            const double x = gx + ri * rowH, y = t0 + rj * rowH;
            // Since shown is increasing, i<j means the column is left of the row. Cells below the
            // diagonal hold the parallel marks, and cells above it hold the angular aspect.
            if (i < j) {
                if (a.Ppp == 24) formWrite(x, y, 0.9, AspectGlyph(24), ChartColor.Aspect[24][a.Ppt != 0]);
                if (a.Ppc == 25) formWrite(x, y, 0.9, AspectGlyph(25), ChartColor.Aspect[25][a.Pct != 0]);
            } else if (a.Asp >= 0 && a.Asp < 24 && AspectUse[static_cast<std::size_t>(a.Asp)] == 0) {
                formWrite(x, y, 0.9, AspectGlyph(a.Asp), ChartColor.Aspect[a.Asp][a.Ast != 0]);
            }
        }
    }
    // n+1 lines each way bound the n by n cells.
    for (int p = 0; p <= n; ++p) {
        line(gx, t0 + p * rowH, gx + n * rowH, t0 + p * rowH, ChartColor.Line, 0, vcl::pmCopy);
        line(gx + p * rowH, t0, gx + p * rowH, t0 + n * rowH, ChartColor.Line, 0, vcl::pmCopy);
    }
}

}  // namespace TEV64horon001
