/*
 * Draws text, straight lines and circle outlines on the canvas picked by ChartTarget: the printer
 * page while PrintingNow is not 0, otherwise the canvas of pane 1..4. Each primitive returns
 * without drawing when that canvas is null. On paper every coordinate is shifted by PrintMargin
 * plus the pane's PrintOffsetX/Y, and the pen is as wide as the magnitude of AspectLineWidth. On
 * screen only a negative AspectLineWidth widens the pen. Broken line styles on paper are drawn as
 * solid pieces that PrintedLinePieces computes.
 */
#include "horoscope/drawing/chart_canvas.h"

#include <cmath>
#include <cstdlib>

#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ001chartnpt {

TRangeArray<vcl::TCanvas*, 1, 4> ChartPaneCanvas{};
vcl::TCanvas* ChartPrinterCanvas = nullptr;
int32_t ChartPrinterPageWidth = 0;
int32_t ChartPrinterPageHeight = 0;
int32_t PrintOffsetX = 0;
int32_t PrintOffsetY = 0;

namespace {

// Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2, not the -3 that floor would give.
int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

// Added to every coordinate on paper, nothing on the screen.
int32_t MarginX()
{
    return PrintingNow != 0 ? PrintMargin + PrintOffsetX : 0;
}

int32_t MarginY()
{
    return PrintingNow != 0 ? PrintMargin + PrintOffsetY : 0;
}

}  // namespace

vcl::TCanvas* ChartTarget(int32_t pane)
{
    // The printer test comes first, so while printing any pane number, even one outside 1..4,
    // draws on the page.
    if (PrintingNow != 0) return ChartPrinterCanvas;
    if (pane < 1 || pane > 4) return nullptr;
    return ChartPaneCanvas[pane];
}

void formWrite(double x, double y, double size, const std::string& text, vcl::TColor colour, int32_t pane)
{
    vcl::TCanvas* c = ChartTarget(pane);
    if (!c) return;
    c->Font->Color = colour;
    // The font height is MFS times size, truncated; for example, MFS 20 and size 0.6 give a height
    // of 12.
    c->Font->Height = Tr(MFS * size);
    c->TextOut(Tr(x + MarginX()), Tr(y + MarginY()), text);
}

TChartXY formTextExtent(double size, const std::string& text, int32_t pane)
{
    vcl::TCanvas* c = ChartTarget(pane);
    if (!c) return {};
    c->Font->Height = Tr(MFS * size);
    const vcl::TPoint e = c->TextExtent(text);
    return {static_cast<double>(e.X), static_cast<double>(e.Y)};
}

void line(double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style, vcl::TPenMode mode,
          int32_t pane)
{
    vcl::TCanvas* c = ChartTarget(pane);
    if (!c) return;
    c->Pen->Color = colour;
    c->Pen->Style = style;
    c->Pen->Mode = mode;
    if (PrintingNow == 0) {
        // On screen a negative AspectLineWidth gives its magnitude as the width (for example, -3
        // gives 3), while 0 or a positive value gives a one-dot pen.
        c->Pen->Width = AspectLineWidth < 0 ? -AspectLineWidth : 1;
        c->MoveTo(Tr(x1), Tr(y1));
        c->LineTo(Tr(x2), Tr(y2));
        return;
    }
    const int32_t m = PrintMargin;
    // The page offsets go into the coordinates themselves, but the margin m stays separate,
    // because PrintedLinePieces takes the margin as its own argument.
    x1 += PrintOffsetX;
    x2 += PrintOffsetX;
    y1 += PrintOffsetY;
    y2 += PrintOffsetY;
    c->Pen->Width = std::abs(AspectLineWidth);
    c->MoveTo(Tr(x1 + m), Tr(y1 + m));
    if (style == vcl::psSolid || style == vcl::psInsideFrame) {
        c->LineTo(Tr(x2 + m), Tr(y2 + m));
        return;
    }
    // broken styles on paper: the pieces themselves make the pattern, so each is drawn solid (the
    // printer's own dashes would shrink to its dot size and break every piece again)
    c->Pen->Style = vcl::psSolid;
    for (const TLinePiece& p : PrintedLinePieces(x1, y1, x2, y2, static_cast<int32_t>(style), m, PrintDotPerMM,
                                                 AspectLineWidth)) {
        // Every piece starts with a MoveTo, so pieces whose Draw is false only move the pen and
        // leave the gaps of the pattern.
        c->MoveTo(p.X1, p.Y1);
        if (p.Draw) c->LineTo(p.X2, p.Y2);
    }
}

void circle(int32_t cx, int32_t cy, int32_t r, int32_t pane)
{
    vcl::TCanvas* c = ChartTarget(pane);
    if (!c) return;
    c->Pen->Color = ChartColor.Line;
    c->Pen->Style = vcl::psSolid;
    if (PrintingNow == 0)
        c->Pen->Width = AspectLineWidth < 0 ? -AspectLineWidth : 1;
    else
        c->Pen->Width = std::abs(AspectLineWidth);
    // Screen drawing adds 0 here; only paper gets the margin and the pane offset.
    cx += MarginX();
    cy += MarginY();
    // two half arcs: left to right through the top, then back through the bottom
    c->Arc(cx - r, cy - r, cx + r, cy + r, cx - r, cy, cx + r, cy);
    // Both arcs share the same bounding square of side 2r, so the two halves meet exactly at (cx -
    // r, cy) and (cx + r, cy).
    c->Arc(cx - r, cy - r, cx + r, cy + r, cx + r, cy, cx - r, cy);
}

}  // namespace TEV64nptKZ001chartnpt
