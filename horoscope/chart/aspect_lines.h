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

/// Midpoint pass p (pair ring p div 3, third ring p mod 3) is drawn only where the entry is 0.
extern const std::array<uint8_t, 9> mpRingPair;

/// The lines of the tab's view for pane, in drawing order: aspect lines (ZasouSenMode 1) or,
/// with ZasouSenMode 2 on a divided-harmonic tab, midpoint pictures. Every aspect test result
/// is left in Tasp. Reads the layout of the last wheel drawn (RH, asn, the spread angles TH).
[[nodiscard]] std::vector<TChartLine> AspectLines(int32_t tab, int32_t pane);

}  // namespace TEV64nptKZ001chartnpt
