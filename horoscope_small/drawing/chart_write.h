#pragma once
// The one-wheel chart picture: the wheel with its ring, houses, point glyphs, degrees and aspect
// lines, the header texts, the point table and the aspect grid, drawn on the main window's image
// or, while PrintingNow is set, on the printer page.
#include <cstdint>
#include <string>

#include "horoscope_small/wheel_geometry.h"
#include "platform/vcl/graphics.h"

namespace TEV64horon001 {

/// The main window's image (its bitmap is resized to the client size by ChartWrite); null draws
/// nothing on the screen.
extern vcl::TBitmap* ChartImage;
/// The printer page's canvas while printing and the page size in dots; null draws nothing.
extern vcl::TCanvas* ChartPrinterCanvas;
extern int32_t ChartPrinterPageWidth;
extern int32_t ChartPrinterPageHeight;

/// Face of every text of the picture.
inline constexpr const char* ChartFontFace = "ＭＳ ゴシック";

/// The canvas the primitives draw on (printer while printing, else the image); null for none.
[[nodiscard]] vcl::TCanvas* ChartTarget();

/// Text with its top-left corner at (x, y), MFS x size high (a negative height, the character
/// height, on the screen; a positive one, the cell height, on paper).
void formWrite(double x, double y, double size, const std::string& text, vcl::TColor colour);
/// A line; on paper pen styles 1..4 become dash patterns of plain pieces and style 5 draws nothing.
void line(double x1, double y1, double x2, double y2, vcl::TColor colour, int32_t style, vcl::TPenMode mode);
/// The outline of a circle in the Line colour, as two half arcs.
void circle(int32_t cx, int32_t cy, int32_t r);

/// One row of the point table: point k in coordinate mode at (x, y), text size s (0 counts as 1).
void H841(int32_t k, int32_t mode, int32_t x, int32_t y, double size);
/// The two short degree texts of a point or cusp at (x, y).
void H1DEGRE(int32_t x, int32_t y, int32_t format, double value);
/// Twelve house cusps with their degrees and numbers.
void H1FAST(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int32_t rn, double unit, double theta0);
/// The count + 1 divisions of the Campanus (23) and Egypt (15) systems.
void H1DIVIDED(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int32_t rn, int32_t count, double unit,
               double theta0);
/// The date and time line.
void PYYMMDD(double x, double y, const std::string& prefix, double date, double time);
/// The latitude line, the longitude line, and both (the longitude line MFS lower, no prefix).
void Pnat1(double x, double y, const std::string& prefix, double latitude, double size);
void Pnat2(double x, double y, const std::string& prefix, double longitude, double size);
void PnatBoth(double x, double y, const std::string& prefix, double longitude, double latitude, double size);
/// The aspect lines inside the wheel, between the glyph angles of the points.
void aspect1jyu();
void CAspect();

/// Draws the whole chart from the chart state. On the screen the image is resized to
/// clientWidth x clientHeight first; while printing the page size is used.
void ChartWrite(int32_t clientWidth, int32_t clientHeight);

}  // namespace TEV64horon001
