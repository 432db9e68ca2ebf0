#pragma once
// The three primitives of every chart picture: a text, a line and a circle, drawn into one of the
// four pane images of the chart window or, while a printout runs, onto the printer page.
#include <cstdint>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/vcl/graphics.h"

namespace TEV64nptKZ001chartnpt {

/// Canvases of the panes 1..4 (the chart window sets them to its images' canvases); null draws nothing.
extern TRangeArray<vcl::TCanvas*, 1, 4> ChartPaneCanvas;
/// The printer page's canvas while printing (the print commands set it); null draws nothing.
extern vcl::TCanvas* ChartPrinterCanvas;
/// Size of the printer page in dots; 0 takes the size of vcl::Printer()'s page when a pane is
/// printed (tests print onto a bitmap of their own and set it).
extern int32_t ChartPrinterPageWidth;
extern int32_t ChartPrinterPageHeight;
/// Origin of the pane's part of the page while printing (a quarter or half of the page in the
/// divided screen modes); added to x and y with PrintMargin.
extern int32_t PrintOffsetX;
extern int32_t PrintOffsetY;

/// The canvas a primitive draws on: the printer while PrintingNow, else pane 1..4; null for none.
[[nodiscard]] vcl::TCanvas* ChartTarget(int32_t pane);

/// Writes text with its top-left corner at (x, y); the font is MFS x size high.
void formWrite(double x, double y, double size, const std::string& text, vcl::TColor colour, int32_t pane);
/// Width and height in pixels of the box that formWrite fills with text at size; 0 by 0 where
/// nothing would be drawn.
[[nodiscard]] TChartXY formTextExtent(double size, const std::string& text, int32_t pane);
/// Draws the segment (x1, y1)-(x2, y2); on paper broken styles keep their lengths in millimetres.
void line(double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style, vcl::TPenMode mode,
          int32_t pane);
/// Draws the outline of a circle in the chart's line colour.
void circle(int32_t cx, int32_t cy, int32_t r, int32_t pane);

}  // namespace TEV64nptKZ001chartnpt
