#pragma once
// Geometry of the one-wheel chart picture that needs no canvas: the size unit, the wheel's
// centre and radii, the rotation, the glyph spreading, the paper dash pieces and the texts of the
// wheel and the table. The drawing (horoscope_small/drawing) reads the state declared here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope_small/chart_state.h"

namespace TEV64horon001 {

/// Size unit in pixels of the current drawing; every position is a multiple of it.
extern double MFS;
/// Printing flag (1 while a printout runs) and the margin added to every coordinate on paper.
extern int32_t PrintingNow;
extern int32_t PrintMargin;
/// Printer dots per millimetre (for the paper dash patterns).
extern double PrintDotPerMM;
/// Precision flag (1: four decimals and the wider size unit on the screen).
extern int32_t DOV;
/// Degree format: 0 decimal degrees, 1 degrees and minutes.
extern int32_t DegreeFormat;
/// Aspect-line width: on the screen 1, or -w when negative; on paper Trunc(|w|).
extern double AspectLineWidth;
/// 1 = the aspect lines are drawn in the wheel.
extern int32_t AspectLineSwitch;
/// Per point: PLT 0 = shown on the wheel and in the table; AST 1 = no aspect lines.
extern std::array<uint8_t, 24> PLT;
extern std::array<uint8_t, 24> AST;

/// Colours of the picture (0xBBGGRR) and the aspect colours and pen styles by aspect index and
/// tightness (0 wide, 1 tight).
struct TChartColors {
    int32_t Back = 0xFFFFFF;
    int32_t Line = 0x000000;
    int32_t Plan = 0x000000;
    int32_t Sign = 0x000000;
    int32_t Val = 0x000000;
    std::array<std::array<int32_t, 2>, 26> Aspect{};
    std::array<std::array<int32_t, 2>, 26> Style{};
};
extern TChartColors ChartColor;

/// Top-left corners of the point glyphs on the wheel and of the house numbers; (-20, -20) = not
/// drawn (the mouse hit test skips them).
struct TBox {
    int32_t X = -20;
    int32_t Y = -20;
    friend bool operator==(const TBox&, const TBox&) = default;
};
extern std::array<TBox, 24> PointBox;
extern std::array<TBox, 24> HouseBox;

/// Puts the drawing state above back to its start-up values (tests and start-up).
void WheelStateReset();

/// Work tables of PPPPCALCU2: angles in degrees and point numbers, slots 0..n filled by the caller.
extern std::array<double, 26> PPPL;
extern std::array<int32_t, 26> PPPK;

/// Spreads the n + 1 angles of PPPL so that neighbours stand at least gap degrees apart, the
/// clusters centred on their mean; afterwards PPPL is read by point number (PPPK). The repeat loop
/// stops after a bounded number of passes.
void PPPPCALCU2(int32_t n, double gap);

/// Number of shown points (PLT 0).
[[nodiscard]] int32_t ShownCount() noexcept;
/// Size unit of a picture W x H with n shown points.
[[nodiscard]] double SizeUnit(int32_t shown, double width, double height, int32_t dov, bool printing) noexcept;

/// The wheel's centre and radii in pixels for a size unit.
struct TWheel {
    int32_t Cx = 0, Cy = 0, R1 = 0, R2 = 0, Rn = 0;
    double GlyphR = 0;   // point glyphs
    int32_t DegreeR = 0; // point degrees
    double AspectR = 0;  // aspect lines
};
[[nodiscard]] TWheel WheelOf(double mfs) noexcept;

/// The point at radius r and drawing angle a (radians): (cx - r cos a, cy + r sin a).
struct TPointD {
    double X = 0, Y = 0;
};
[[nodiscard]] TPointD WheelPoint(const TWheel& w, double r, double a) noexcept;

/// Longitude-like (mode 0 LP, 2 RA, 4 HX) and latitude-like (DC, BP, HZ) coordinate of a point.
[[nodiscard]] double Coord(const PlanetPointData& p, int32_t mode) noexcept;
[[nodiscard]] double Coord2(const PlanetPointData& p, int32_t mode) noexcept;

/// Rotation of the wheel in radians from the cusps, the house system, the Sun and the mode.
[[nodiscard]] double WheelRotation(const CuspTable& cusps, int32_t system, double sun, int32_t mode) noexcept;

/// Spreads the glyphs of the shown points with gap 7.8 degrees and stores each glyph angle
/// (radians) in the point's TH; hidden points keep theirs.
void SpreadGlyphs(ChartPointTable& points, int32_t mode);

/// A plain piece of a dash pattern on paper, in printer pixels.
struct TDashPiece {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
/// Pieces of a line of pen style 1..4 drawn on paper (w = aspect-line width, dpm = dots per mm).
/// A line shorter than one pattern period is one plain piece; styles 0 and 6 are one plain piece,
/// style 5 none.
[[nodiscard]] std::vector<TDashPiece> DashPieces(double x1, double y1, double x2, double y2, int32_t style,
                                                 double dpm, double w);

/// The two short degree texts of a point or cusp on the wheel.
struct TTwoLines {
    std::string First, Second;
};
[[nodiscard]] TTwoLines DegreeTexts(double v, int32_t format, int32_t mode, int32_t dov);
/// The date and time line.
[[nodiscard]] std::string DateTimeText(const std::string& prefix, double date, double time);
/// Label and value of the latitude (longitude = false) or longitude line.
[[nodiscard]] TTwoLines PlaceTexts(const std::string& prefix, double value, bool longitude, int32_t format,
                                   int32_t dov);
/// Lunar phase angle in degrees from the Moon's and the Sun's coordinates.
[[nodiscard]] double LunarPhase(double moon, double sun) noexcept;

/// Symbol-font glyphs: point k, sign k (0 Aries), aspect index 0..23 (24 parallel, 25
/// contra-parallel), circled number k (0 = ①).
[[nodiscard]] std::string PointGlyph(int32_t k);
[[nodiscard]] std::string SignGlyph(int32_t k);
[[nodiscard]] std::string AspectGlyph(int32_t i);
[[nodiscard]] std::string CircledNumber(int32_t k);

}  // namespace TEV64horon001
