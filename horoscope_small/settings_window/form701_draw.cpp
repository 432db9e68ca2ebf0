/*
 * Paints the cells of the settings window's grids from the live settings rather than from cell
 * text. GridDraw paints the point and aspect-line flag grids, DrawAspectGridCell the aspect-use
 * grid, and DrawColourGridCell the aspect colour and line-style grid. Flag cells follow one
 * pattern: a face chosen by the flag, the glyph, a bevel, and, when focused, the glyph redrawn in
 * highlight text with an inner frame. Each routine ends with a solid brush, so later painting on
 * the same canvas starts filled.
 */
#include "horoscope_small/settings_window/form701.h"

#include <algorithm>

#include "horoscope_small/chart_state.h"
#include "horoscope_small/settings_rules.h"
#include "horoscope_small/wheel_geometry.h"

// The cells of the settings window's grids: the point and aspect flags as raised or sunken
// buttons, the aspect colours and line styles.
namespace TEV64horon701settei {

using namespace TEV64horon001;

namespace {

// Flag 0 gets the aqua face with a black outline; any other flag value gets the grey face with a
// grey outline.
constexpr vcl::TColor FlagOnFace = vcl::clAqua;
constexpr vcl::TColor FlagOffFace = vcl::clMedGray;
constexpr vcl::TColor FlagOffLine = vcl::clGray;

/// A one-pixel bevel inside the border: raised for flag 0, sunken otherwise.
void Bevel(vcl::TCanvas* cv, const vcl::TRect& r, int flag)
{
    // Flag 0 puts white on the top and left edges and black on the bottom and right, which looks
    // raised; swapping the two colours makes the cell look sunken.
    const vcl::TColor light = flag == 0 ? vcl::clWhite : vcl::clBlack;
    const vcl::TColor dark = flag == 0 ? vcl::clBlack : vcl::clWhite;
    cv->Pen->Color = light;
    cv->MoveTo(r.Left + 1, r.Bottom - 2);
    cv->LineTo(r.Left + 1, r.Top + 1);
    cv->LineTo(r.Right - 1, r.Top + 1);
    cv->Pen->Color = dark;
    cv->MoveTo(r.Right - 2, r.Top + 1);
    cv->LineTo(r.Right - 2, r.Bottom - 2);
    cv->LineTo(r.Left, r.Bottom - 2);
}

/// The frame one pixel inside the border of a focused cell.
void FocusFrame(vcl::TCanvas* cv, const vcl::TRect& r, int flag)
{
    cv->Brush->Style = vcl::bsClear;
    cv->Pen->Color = flag == 0 ? vcl::clBlack : vcl::clWhite;
    cv->Rectangle(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
}

/// The empty face-coloured box of a grid's first column.
void EmptyBox(vcl::TCanvas* cv, const vcl::TRect& r)
{
    cv->Brush->Style = vcl::bsSolid;
    cv->Brush->Color = vcl::clBtnFace;
    cv->Pen->Color = vcl::clBtnText;
    cv->Rectangle(r);
}

// Style 0, and any value outside 1..4, falls back to a solid pen.
vcl::TPenStyle PenStyleOf(int32_t style)
{
    switch (style) {
    case 1: return vcl::psDash;
    case 2: return vcl::psDot;
    case 3: return vcl::psDashDot;
    case 4: return vcl::psDashDotDot;
    default: return vcl::psSolid;
    }
}

}  // namespace

void TForm701::GridDraw(vcl::TStringGrid* grid, int ACol, vcl::TRect Rect, vcl::TGridDrawState State)
{
    vcl::TCanvas* cv = grid->Canvas;
    // Column 0 and any column past 24 get the empty box; columns 1..24 read indices 0..23.
    if (ACol < 1 || ACol > 24) {
        EmptyBox(cv, Rect);
        return;
    }
    const auto k = static_cast<std::size_t>(ACol - 1);
    // StringGrid1 reads PLT; any other grid passed in reads AST.
    const int flag = grid == StringGrid1 ? PLT[k] : AST[k];
    cv->Brush->Style = vcl::bsSolid;
    cv->Brush->Color = flag == 0 ? FlagOnFace : FlagOffFace;
    cv->Pen->Color = flag == 0 ? vcl::clBlack : FlagOffLine;
    cv->Rectangle(Rect);
    cv->Font->Name = "ＭＳ ゴシック";
    // The font is 4 pixels shorter than the row, so a 20-pixel row gives a 16-pixel glyph that
    // fits beside the 2-pixel offset.
    cv->Font->Height = (Rect.Bottom - Rect.Top) - 4;
    cv->Font->Color = vcl::clBtnText;
    cv->Brush->Style = vcl::bsClear;
    cv->TextOut(Rect.Left + 2, Rect.Top + 2, PointGlyph(ACol - 1));
    Bevel(cv, Rect, flag);
    // The focused glyph is drawn over the first one after the bevel, so the highlight colour stays
    // visible.
    if (State.Contains(vcl::gdFocused)) {
        cv->Font->Color = vcl::clHighlightText;
        cv->TextOut(Rect.Left + 2, Rect.Top + 2, PointGlyph(ACol - 1));
        FocusFrame(cv, Rect, flag);
    }
    cv->Brush->Style = vcl::bsSolid;
}

void TForm701::DrawAspectLabel(vcl::TCanvas* cv, int k, int x, int y, int markX, int markY)
{
    cv->Brush->Style = vcl::bsClear;
    cv->TextOut(x, y, AspectGlyph(k));
    // The mark is smaller than the glyph so that it sits under it without covering it.
    const int height = cv->Font->Height();
    // The mark uses two thirds of the glyph height, at least 8: a height of 18 gives 12, and 9
    // gives 6, which is raised to 8.
    cv->Font->Height = std::max(8, height * 2 / 3);
    cv->TextOut(markX, markY, AspectLabelMark(k));
    // Restoring the height keeps a second call, such as the focused redraw, the same size as the
    // first.
    cv->Font->Height = height;
}

void TForm701::DrawAspectGridCell(int ACol, vcl::TRect Rect, vcl::TGridDrawState State)
{
    vcl::TCanvas* cv = StringGrid3->Canvas;
    if (ACol < 1 || ACol > 26) {
        EmptyBox(cv, Rect);
        return;
    }
    const int k = ACol - 1;
    // Any nonzero AspectUse becomes 1, so Bevel and the face only ever see 0 or 1.
    const int flag = AspectUse[static_cast<std::size_t>(k)] == 0 ? 0 : 1;
    cv->Brush->Style = vcl::bsSolid;
    cv->Brush->Color = flag == 0 ? FlagOnFace : FlagOffFace;
    cv->Pen->Color = flag == 0 ? vcl::clBlack : FlagOffLine;
    cv->Rectangle(Rect);
    cv->Font->Name = "ＭＳ ゴシック";
    // Here the font follows the column width, not the row height.
    cv->Font->Height = StringGrid3->ColWidths[ACol] - 4;
    cv->Font->Color = vcl::clBtnText;
    DrawAspectLabel(cv, k, Rect.Left + 2, Rect.Top + 2, Rect.Left + 6, Rect.Top + 15);
    Bevel(cv, Rect, flag);
    if (State.Contains(vcl::gdFocused)) {
        cv->Font->Color = vcl::clHighlightText;
        DrawAspectLabel(cv, k, Rect.Left + 2, Rect.Top + 3, Rect.Left + 6, Rect.Top + 16);
        FocusFrame(cv, Rect, flag);
    }
    cv->Brush->Style = vcl::bsSolid;
}

void TForm701::DrawColourGridCell(int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState)
{
    vcl::TCanvas* cv = StringGrid4->Canvas;
    cv->Font->Assign(*StringGrid4->Font);
    // Row 0 and column 0 are fixed cells; they use the grid's fixed colour and get the light edge
    // at the end.
    const bool fixed = ACol == 0 || ARow == 0;
    cv->Brush->Style = vcl::bsSolid;
    cv->Brush->Color = fixed ? StringGrid4->FixedColor() : ChartColor.Back;
    if (ARow == 0 && ACol >= 1) {
        const int k = ACol - 1;
        cv->Font->Height = StringGrid4->ColWidths[ACol] - 4;
        // A header whose AspectClass is 2 keeps the fixed colour; any other class is shown
        // highlighted.
        cv->Brush->Color = AspectClass[static_cast<std::size_t>(k)] != 2 ? vcl::clBtnHighlight : StringGrid4->FixedColor();
        cv->FillRect(Rect);
        cv->Font->Color = vcl::clBtnText;
        DrawAspectLabel(cv, k, Rect.Left + 2, Rect.Top + 2, Rect.Left + 8, Rect.Top + 17);
    } else if (ACol == 0) {
        cv->FillRect(Rect);
        cv->Font->Color = vcl::clBtnText;
        cv->Font->Height = 14;
        cv->Brush->Style = vcl::bsClear;
        cv->TextOut(Rect.Left + 2, Rect.Top + 1, StringGrid4->Cells[0][ARow]());
    } else {
        const auto k = static_cast<std::size_t>(ACol - 1);
        // Rows 1 and 2 read band 0 and later rows read band 1. Rows 1 and 3 are colour swatches,
        // while any other row draws a line sample on the chart background; for example, row 4
        // draws Style[k][1] in Aspect[k][1].
        const std::size_t band = ARow <= 2 ? 0 : 1;
        if (ARow == 1 || ARow == 3) {
            cv->Brush->Color = ChartColor.Aspect[k][band];
            cv->FillRect(Rect);
        } else {
            cv->FillRect(Rect);
            cv->Pen->Color = ChartColor.Aspect[k][band];
            cv->Pen->Width = 1;
            cv->Pen->Style = PenStyleOf(ChartColor.Style[k][band]);
            cv->MoveTo(Rect.Left + 9, Rect.Top + 3);
            cv->LineTo(Rect.Left + 9, Rect.Bottom - 3);
            // Resetting to solid keeps the fixed-cell edge and later drawing on this canvas from
            // inheriting the sample's dash.
            cv->Pen->Style = vcl::psSolid;
        }
    }
    if (fixed) {
        // The light edge of a fixed cell on its left and top.
        cv->Pen->Color = vcl::clBtnHighlight;
        cv->MoveTo(Rect.Left, Rect.Bottom - 1);
        cv->LineTo(Rect.Left, Rect.Top);
        cv->LineTo(Rect.Right, Rect.Top);
    }
    cv->Brush->Style = vcl::bsSolid;
}

}  // namespace TEV64horon701settei
