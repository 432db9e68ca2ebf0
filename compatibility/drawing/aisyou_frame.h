#pragma once
// The drawing frame shared by the four chart tabs: the layout unit, the background, text and line
// output on the tab image or the printer page, the symbol glyphs and the two-person heading.
#include <cstdint>
#include <string>

#include "compatibility/aisyou_halfsum.h"
#include "core/natal_record.h"
#include "compatibility/drawing/aisyou_draw.h"

namespace TEV64aisyou1 {

/// Starts one drawing on `canvas` of width by height pixels: sets Cell, PageWidth, PageHeight and
/// PrintMargin for the tab (the printer's unit while Printing), the font, and fills the whole area
/// with the background colour. `rows` and `columns` are the height and width in cells the drawing
/// needs (0: the tab's own divisors), so that nothing falls off the picture. Returns false when
/// nothing fits (Cell < 1).
bool BeginTabDrawing(TAisyouTab tab, vcl::TCanvas* canvas, int32_t width, int32_t height, int32_t rows = 0,
                     double columns = 0);
/// Text with its top-left corner at (X, Y) pixels (plus the margin on paper), font height
/// trunc(Cell * Size).
void TabTextOut(int32_t X, int32_t Y, double Size, const std::string& Text, int32_t Colour);
/// Width in pixels of Text at font height trunc(Cell * Size) on the drawing's canvas (0 without one).
[[nodiscard]] int32_t TabTextWidth(double Size, const std::string& Text);
/// Text at (X, Y) that must end within MaxWidth pixels: at Size when it fits; else at a smaller
/// font height, down to seven tenths of it, with the bottom kept on the line; a text still too wide
/// at that height is cut after a whole character and ends in "…". Nothing is drawn for MaxWidth < 1.
void FittedTextOut(int32_t X, int32_t Y, double Size, const std::string& Text, int32_t MaxWidth, int32_t Colour);
/// A line between two pixel positions (plus the margin on paper, before truncation).
void TabLineOut(double X1, double Y1, double X2, double Y2, int32_t Colour, int32_t PenStyle, int32_t PenMode);

/// The glyph of chart point 0..23 alone at (X, Y). The two-letter glyphs of the angles (points
/// 10 to 13) are wider than a cell in the symbol font; they are drawn smaller and moved a little
/// right and down so that they stay inside their cell on the same baseline.
void PointTextOut(int32_t X, int32_t Y, double Size, int32_t point, int32_t Colour);
/// Whether a point's glyph is one of the two-letter ones.
[[nodiscard]] bool WidePointGlyph(int32_t point) noexcept;

/// The text size at which a text of the fixed-pitch face (half a cell per byte of the code page at
/// size 1) spans at most `cells`; `size` when it fits already.
[[nodiscard]] double FitSize(const std::string& text, double size, double cells);

/// Pixels from X to the right edge of the drawing (the page's right margin on paper).
[[nodiscard]] int32_t WidthToRightEdge(int32_t X) noexcept;

/// Pixel position of a place counted in cells (product truncated).
[[nodiscard]] int32_t CellPos(double cells) noexcept;

/// Symbol-font glyphs: chart point 0..23, sign 0..11 (Aries first), aspect 0..6 (0, 30, ... 180
/// degrees).
[[nodiscard]] std::string AisyouPointGlyph(int32_t point);
[[nodiscard]] std::string AisyouSignGlyph(int32_t sign);
[[nodiscard]] std::string AisyouAspectGlyph(int32_t aspect);
/// Sign glyph of a longitude and its degree within the sign as "00.00".
[[nodiscard]] std::string SignOfText(double lon);
[[nodiscard]] std::string DegreeInSignText(double lon);

/// The size of a text on one of the heading lines 0 to 2: `size`, but at most 0.9 of a cell and
/// two pixels short of it. The Japanese glyphs fill their whole em, so lines of a full cell touch.
[[nodiscard]] double HeadingLineSize(double size) noexcept;
/// The top of heading line `line` at `size`: two pixels into its cell, so that with the text of
/// HeadingLineSize(size) the lines keep a clear row between them and the first is not cut at the top.
[[nodiscard]] int32_t HeadingLineTop(int32_t line, double size) noexcept;

/// The persons' lines 0 (A) and 1 (B): name at 2 cells, date, time, place at 11 cells. `shift`
/// pixels are added to every x; `size` is the text size (see HeadingLineSize). A long name is
/// fitted to its column, half a cell short of the date; the date line is fitted to the page's
/// right edge.
void PersonHeading(int32_t shift, double size);
/// The heading's date, time and place text of one person.
[[nodiscard]] std::string PersonHeadingText(const TEV64vmqxcommA1::NatalDataRecord& p);

}  // namespace TEV64aisyou1

namespace TEV64aisyou1 {

/// The score tab's note for persons whose houses fell back to Equal (Placidus has no cusp at
/// their latitude and moment); empty when neither did.
[[nodiscard]] std::string ZakyouHouseNote(bool equalA, bool equalB);

}  // namespace TEV64aisyou1
