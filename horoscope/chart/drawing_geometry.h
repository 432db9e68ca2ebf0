#pragma once
// Geometry of the chart picture: the drawing unit, the wheel centre, the ring radii and rotation,
// the glyph tables, the spreading of glyphs that stand too close on a ring, the degree-label
// texts and the hit tables that record where the glyphs were drawn. No canvas here: the drawing
// itself (horoscope/drawing) works from these numbers, and the tests check them without a display.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

// ---- Module values of the drawing (the last pane drawn keeps them) ----
extern int32_t ChartScreenWidth;   // size of the surface being drawn, pixels or printer dots
extern int32_t ChartScreenHeight;
extern TRangeArray<int32_t, 1, 27> RH;  // radii of the current wheel layout; 27 = Trunc(14 MFS)
extern double asn;                       // rotation of the wheel, radians
/// For point k (0..47) and ring r: top-left x, y of the glyph last drawn in pane 1; -20 none.
extern std::array<std::array<std::array<int32_t, 2>, 3>, 48> TPPlanetsPoints;
/// x, y of the house-number labels last drawn in pane 1; -20 none.
extern std::array<std::array<int32_t, 2>, 25> TPhouse;
/// Value of the hit tables where nothing was drawn.
inline constexpr int32_t NotDrawn = -20;
/// The tab drawn into pane 1..4 by the last layout or renderer call for that pane; -2 none. Every
/// routine that draws into a pane reads the settings of this tab, never those of the current tab.
extern TRangeArray<int32_t, 1, 4> ChartPaneTab;
/// No tab recorded for a pane.
inline constexpr int32_t NoPaneTab = -2;
/// The tab shown in pane (ChartPaneTab), or the current tab when the pane has none recorded.
[[nodiscard]] int32_t TabOfPane(int32_t pane) noexcept;
/// Harmonic number of a dial or harmonic view that is safe to divide by: HMN within
/// 1..HarmonicNumberMax, 1 (a whole-circle dial of 360 divisions) below that or for no number,
/// HarmonicNumberMax above it.
[[nodiscard]] double DialNumber(double hmn) noexcept;

// ---- Glyph tables ----
/// -1: ideographic space; k: U+E000 + (k mod 24). Entries 23 and 47 change while a ring is drawn.
extern TRangeArray<std::string, -1, 47> PointGlyph;
/// Aries .. Pisces, U+E02F .. U+E03A.
extern const std::array<std::string, 12> SignGlyph;
/// Typical daily motion in degrees of each point in ring N (all 0), P and T.
extern const std::array<std::array<double, 48>, 3> PointDailyMotion;
/// 0: ideographic space; k + 1: glyph of aspect kind k (0..25).
extern const std::array<std::string, 27> AspectGlyph;
/// As AspectGlyph with a letter after each glyph: blank, "d" (1..11) or "s" (13..23).
extern const std::array<std::string, 27> AspectGlyphSide;
/// The ordinary glyph of points 23 and 47 (U+E017).
extern const std::string UserPointGlyph;

/// UTF-8 text of one code point.
[[nodiscard]] std::string GlyphText(char32_t code);

// ---- Surface and angles ----
/// Sets ChartScreenWidth/Height, MFS = min(w / 51, h / 28.5), the wheel centre and RH[27].
void SetChartSurface(int32_t width, int32_t height);
/// Puts the drawing values back to their load-time state (all zero, glyph table restored).
void DrawingGeometryReset();
/// Sets every entry of TPPlanetsPoints and TPhouse to NotDrawn.
void ResetChartHitTables();

/// A surface position in unrounded pixels.
struct TChartXY {
    double X = 0;
    double Y = 0;
};
/// The point at radius rho on drawing angle theta (radians): (cx - rho cos, cy + rho sin).
[[nodiscard]] TChartXY ChartPolar(double cx, double cy, double rho, double theta) noexcept;
/// Drawing angle (radians) of a chart coordinate in degrees under a rotation in radians.
[[nodiscard]] double ChartAngle(double coordDeg, double rotation) noexcept;

// ---- Glyph spreading ----
/// In: positions of entries 0..n and their identifiers; out: z1[identifier] = spread position.
extern std::array<double, 48> z1;
extern std::array<int32_t, 48> z2;
/// Orders the positions z1[0..n] and moves close ones apart so that neighbours keep at least
/// gap (degrees) between them, each crowded group centred on its mean; no wrap at 360.
void PPPPCALCU2(int32_t n, double gap);

// ---- Wheel layouts ----
/// Coordinate of point k of ring r in pane p in the chart's coordinate system (ZahyoMode).
[[nodiscard]] double ChartCoord(int32_t k, int32_t ring, int32_t pane);
/// Whose points a tab shows: its VgamenMem (1 first person, 2 second, other both), except that a
/// tab without a second person (no date in NData2[0]) shows the first person only.
[[nodiscard]] int32_t ShownPersons(const ChartVal& v) noexcept;
/// First and last point shown on a ring of a tab (ShownPersons; ring T always 0..23).
void RingPointRange(int32_t tab, int32_t ring, int32_t& first, int32_t& last);
/// Radii of the triple wheel from RH[27] (reduced unit 0.8 MFS).
void TripleWheelRadii();
/// Radii of the double wheel from RH[27] (full unit).
void DoubleWheelRadii();
/// Rotation (radians) of a wheel whose reference ring is ring: the Ascendant of that ring, or
/// the Sun or the first cusp by house system; 0 for harmonic charts and house space.
/// single: the single-wheel rules (first cusp as default; harmonic rule for ring N and dials).
[[nodiscard]] double WheelRotation(int32_t tab, int32_t ring, int32_t pane, bool single);
/// Spreads the shown glyphs of one ring with the gap in degrees and stores their drawing
/// coordinate (radians, unrotated) in NPTPoints[k][ring][pane].TH.
void SpreadRingGlyphs(int32_t tab, int32_t ring, int32_t pane, double gap);
/// Gap of the triple wheel's ring: ArcTan(MFS / outer radius) x 40.68 degrees.
[[nodiscard]] double TripleWheelGap(int32_t ring);
/// Cusps of the Equal (5), SolarSign (6) and Solar (7) systems from the ring's own Ascendant or
/// Sun, written into Ghouse[0..12][ring]; other systems leave Ghouse alone.
void RingOwnCusps(int32_t tab, int32_t ring, int32_t pane);
/// The user-point mark of a UserPointT value; current when the value has no mark.
[[nodiscard]] std::string UserPointMark(uint8_t value, const std::string& current);
/// Sets PointGlyph[23] and, except in ring T, PointGlyph[47] to the ring's user-point marks.
void SetUserPointMarks(int32_t ring);
/// Puts PointGlyph[23] and [47] back to U+E017.
void RestoreUserPointMarks();
/// Whether division i of a harmonic dial of number hmn gets its label.
[[nodiscard]] bool DialLabelled(int32_t i, double hmn) noexcept;

// ---- Labels ----
/// Angle (radians) at the middle of a house from its two cusps (degrees), for the house number;
/// a house that contains 0 degrees turns a half turn.
[[nodiscard]] double HouseMiddleAngle(double cusp, double nextCusp, double rotation) noexcept;
/// Upper and lower text of the two-line degree label of a degree (dg display mode); dial: the
/// drawn tab is a divided-harmonic dial (HMNT 2).
void DegreeLabelTexts(double degree, int32_t displayMode, bool dial, std::string& upper, std::string& lower);
/// The same for the current tab.
void DegreeLabelTexts(double degree, int32_t displayMode, std::string& upper, std::string& lower);
/// Whole-number degree label (whole hours of right ascension in equatorial mode).
[[nodiscard]] std::string DegreeWholeText(double degree, int32_t displayMode, bool dial);
/// The same for the current tab.
[[nodiscard]] std::string DegreeWholeText(double degree, int32_t displayMode);

// ---- Printed broken lines ----
/// One piece of a broken line: MoveTo(x1, y1), then LineTo(x2, y2) when Draw.
struct TLinePiece {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Draw = false;
};
/// Pieces of a dashed (1), dotted (2), dash-dot (3) or dash-dot-dot (4) line on paper, whose
/// marks have fixed lengths in millimetres; margin is added to every coordinate. A line shorter
/// than one pattern period gives no pieces.
[[nodiscard]] std::vector<TLinePiece> PrintedLinePieces(double x1, double y1, double x2, double y2, int32_t style,
                                                        int32_t margin, int32_t dotsPerMM, int32_t lineWidth);

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ001chartnpt {

/// Form of a side table: V the full table, H house cusps only, P points only.
enum class TSideTableForm : uint8_t { Full, Houses, Points };
/// One side table of a wheel view: x in units of MFS, its kind (2 x ring + person) and form;
/// Narrow tables use single-line rows.
struct TSideTableSlot {
    double X = 0;
    int32_t Kind = 0;
    TSideTableForm Form = TSideTableForm::Full;
    bool Narrow = false;
};
/// The side tables of a wheel view (Vgamen 0..7) for VgamenMem and the precision D (DATAoutview),
/// left to right; empty for a VgamenMem without tables (view 4 always shows table 4).
[[nodiscard]] std::vector<TSideTableSlot> SideTableLayout(int32_t viewMode, int32_t vgamenMem, int32_t precision);

}  // namespace TEV64nptKZ001chartnpt
