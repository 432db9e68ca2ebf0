#pragma once
// Aspect lines and midpoint pictures between the glyphs of the wheel's rings, as a list of lines
// (no canvas here): which pairs are tested in which ring pairs with which orb and use sets, and
// where each line starts and ends.
#include <array>
#include <cstdint>
#include <vector>

namespace TEV64nptKZ001chartnpt {

/// One line between two glyphs: end points in pixels, colour (BBGGRR) and pen style code
/// (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear).
struct TChartLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Colour = 0;
    int32_t Style = 0;
};

/// Midpoint pass p (pair ring p div 3, third ring p mod 3) is drawn only where the entry is 0;
/// the harmonic dial window sets it.
extern std::array<uint8_t, 9> mpRingPair;

/// The lines of the tab's view for pane, in drawing order: aspect lines (ZasouSenMode 1) or,
/// with ZasouSenMode 2 on a divided-harmonic tab, midpoint pictures. Every aspect test result
/// is left in Tasp. Reads the layout of the last wheel drawn (RH, asn, the spread angles TH).
/// Points whose glyph the wheel does not draw (hidden, undiscovered, outside the ring's range)
/// get no lines.
[[nodiscard]] std::vector<TChartLine> AspectLines(int32_t tab, int32_t pane);

/// Lines of the single wheel (one pass on ring Hmode(Vgamen), radius 8 MFS).
[[nodiscard]] std::vector<TChartLine> aspect1jyuLines(int32_t tab, int32_t pane);
/// Lines of the double wheel views 5, 6, 7 (inner ring at RH[3], outer at RH[10]).
[[nodiscard]] std::vector<TChartLine> aspect2jyuLines(int32_t tab, int32_t pane);
/// Lines of the triple wheel (six ring passes, ring r at RH[3 + 7r]).
[[nodiscard]] std::vector<TChartLine> aspect3jyuLines(int32_t tab, int32_t pane);
/// Midpoint pictures of the single wheel.
[[nodiscard]] std::vector<TChartLine> MPaspect1jyuLines(int32_t tab, int32_t pane);
/// Midpoint pictures of the double wheel views 5 and 6: pairs on the inner ring, third points
/// on the two rings the view shows, each pair once.
[[nodiscard]] std::vector<TChartLine> MPaspect2jyuLines(int32_t tab, int32_t pane);
/// Midpoint pictures of the triple wheel: pairs on ring N, third points on N, P and T.
[[nodiscard]] std::vector<TChartLine> MPaspect3jyuLines(int32_t tab, int32_t pane);

/// Which of the six routines draws the lines of a view: 1..3 aspect1jyu..aspect3jyu,
/// 11..13 MPaspect1jyu..MPaspect3jyu, 0 none.
[[nodiscard]] int32_t AspectRoutineOfView(int32_t tab);

}  // namespace TEV64nptKZ001chartnpt
