/*
 * Writes the rows of the side tables: point rows and twelve-row tables of house cusps. A point row
 * writes the glyph and then text pieces from PositionPieces, moving an x cursor right by each
 * piece's width times size times MFS; a motion mark and, optionally, the second coordinate and
 * quarter mark follow. The position is taken from the pane's NPTPoints and reduced either to the
 * tab's dial or to 0..360. H841 is H842 with every part shown. HouseDegre and HouseDegre2 differ
 * only in the first Ghouse row they read.
 */
#include "horoscope/drawing/point_rows.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/table_texts.h"
#include "horoscope/drawing/chart_canvas.h"

namespace TEV64nptKZ001chartnpt {

namespace {

int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

// Hidden points are written in this grey rather than left out, so the row layout stays the same.
constexpr vcl::TColor HiddenGrey = 0x7F7F7F;  // red, green and blue 127

void HouseTable(int32_t firstRow, int32_t ring, double x, double y, double size, int32_t pane)
{
    const double u = size * MFS;
    // With TIHOUSE 1 only the even rows get a number, i / 2 + 1; for example, row i = 4 is
    // labelled "3", and the odd rows carry cusp texts only.
    const bool twentyFour = ChartV[TabOfPane(pane)].TIHOUSE == 1;
    for (int i = 0; i <= 11; ++i) {
        const double yi = y + 1.05 * i * u;
        if (twentyFour) {
            if (i % 2 == 0) formWrite(x, yi, size, std::to_string(i / 2 + 1), ChartColor.Line, pane);
        } else {
            // Numbers 1..9 (i up to 8) move half a unit right, so they line up with the two-digit
            // numbers 10..12.
            formWrite(i <= 8 ? x + 0.5 * u : x, yi, size, std::to_string(i + 1), ChartColor.Line, pane);
        }
        // firstRow is 0 for the first person and 25 for the second, so the rows read are 0..11 or
        // 25..36 of the ring's column.
        const double g = Ghouse[static_cast<std::size_t>(firstRow + i)][static_cast<std::size_t>(ring)];
        for (const THouseText& t : HouseCuspTexts(g, twentyFour))
            if (!t.Text.empty())
                formWrite(x + t.Offset * u, yi, size, t.Text, t.SignColour ? ChartColor.Sign : ChartColor.Val, pane);
    }
}

}  // namespace

void H841(int32_t point, int32_t mode, int32_t ring, int32_t x, int32_t y, double size, int32_t pane)
{
    H842(point, mode, ring, x, y, size, pane, 0);
}

void H842(int32_t point, int32_t mode, int32_t ring, int32_t x, int32_t y, double size, int32_t pane,
          int32_t positionsOnly)
{
    // A size of 0 would make the unit u zero and pile every piece at x.
    if (size == 0) size = 1;
    const ChartVal& tab = ChartV[TabOfPane(pane)];
    const auto k = static_cast<std::size_t>(point);
    const auto r = static_cast<std::size_t>(ring);
    vcl::TColor g = ChartColor.Plans[k][r];
    vcl::TColor s = ChartColor.Sign;
    vcl::TColor v = ChartColor.Val;
    vcl::TColor l = ChartColor.Line;
    // A point hidden on the wheel (Vbyte 1 or DiscoverHide set) has all four colours greyed, not
    // only its glyph.
    if (Vbyte[k][r] == 1 || DiscoverHide[k][r] != 0) g = s = v = l = HiddenGrey;
    const PlanetPointData& pt = NPTPoints[k][r][pane];
    const double c = Zahyodata(pt, mode);
    const bool dial = tab.HMNT == 2;
    // When HMNT is 2 the position is reduced to the dial given by the tab's HMN; otherwise it is
    // reduced to 0..360.
    const double p = dial ? TEV64vmqxcommA1::DCx(c, DialNumber(tab.HMN)) : TEV64vmqxcommA1::DC360(c);
    // The marks that points 23 and 47 set here are undone by RestoreUserPointMarks at the end,
    // which runs for every point.
    if (point == 23 || point == 47) SetUserPointMarks(ring);
    const double u = size * MFS;
    formWrite(x, y, size, PointGlyph[point], g, pane);
    // The first piece starts 1.2 units right of the glyph; for example, size 0.6 with MFS 20 gives
    // x + 14.
    int32_t cx = Tr(x + 1.2 * u);
    const auto pieces = PositionPieces(p, mode, dial);
    // Pieces 0 and 2 are written in the value colour and piece 1 in the sign colour.
    const std::array<vcl::TColor, 4> colours = {v, s, v, v};
    for (std::size_t i = 0; i < 3; ++i) {
        formWrite(cx, y, size, pieces[i].Text, colours[i], pane);
        // Only the first two widths advance the cursor here; the third's width is added below,
        // depending on whether piece 3 is written.
        if (i < 2) cx += Tr(pieces[i].Width * u);
    }
    if (DATAoutview == 0) {
        // The gap before the mark grows with size squared: at size 0.6 and MFS 20 it is 0.2 × 0.36
        // × 20 = 1.44 dots before truncation.
        cx = Tr(cx + pieces[2].Width * u + 0.2 * size * size * MFS);
    } else {
        cx += Tr(pieces[2].Width * u);
        formWrite(cx, y, size, pieces[3].Text, v, pane);
        cx = Tr(cx + pieces[3].Width * u + 0.2 * size * size * MFS);
    }
    // The chart counts as harmonic unless dhp is 24 and HMN is at most 1.
    const bool harmonic = tab.dhp != 24 || tab.HMN > 1;
    if (ring != 0 || tab.dhp == 24 || tab.HMN < 1)
        formWrite(cx, y + 0.15 * u, 0.8 * size, MarkStr[static_cast<std::size_t>(12 + (pt.DR & 3))], g, pane);
    if (sisa == 1 && point == 1) formWrite(cx, y + 0.15 * size * size * MFS, 0.8 * size, "*", g, pane);
    if (positionsOnly == 0) {
        cx = Tr(cx + 0.6 * u);
        const double c2 = Zahyodata(pt, mode + 1);
        // The second coordinate is left out in dial charts and when it lies outside ±90, and in
        // harmonic charts it appears only on rings other than 0.
        if ((!harmonic || ring != 0) && tab.HMNT != 2 && std::fabs(c2) <= 90) {
            const TTextPiece t = SecondCoordinatePiece(c2);
            formWrite(cx, y, size, t.Text, v, pane);
            cx += Tr(t.Width * u);
        }
        // The quarter mark is written 0.4 units further right and 0.2 units lower, in the line
        // colour.
        if (harmonic && ring == 0 && tab.HMNT != 2) {
            cx = Tr(cx + 0.4 * u);
            formWrite(cx, Tr(y + 0.2 * u), size, QuarterMark(c), l, pane);
        }
    }
    RestoreUserPointMarks();
}

void HouseDegre(int32_t ring, double x, double y, double size, int32_t pane)
{
    HouseTable(0, ring, x, y, size, pane);
}

void HouseDegre2(int32_t ring, double x, double y, double size, int32_t pane)
{
    HouseTable(25, ring, x, y, size, pane);
}

}  // namespace TEV64nptKZ001chartnpt
