/*
 * Draws the house frame of a wheel: spokes along the cusp angles between two radii, house numbers
 * on a label radius, and cusp degree labels. Cusps come from the ring's column of Ghouse, and
 * ChartAngle turns each into an angle with the wheel's rotation. H3FAST and H1FAST draw twelve
 * cusps. H3CENTER walks cusps 0..last, drawing the even ones as main cusps with a number and the
 * odd ones as full solid spokes. Choices that depend on the view read the tab shown in the pane
 * through TabOfPane.
 */
#include "horoscope/drawing/wheel_frames.h"

#include <cmath>
#include <string>

#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/drawing/chart_canvas.h"

namespace TEV64nptKZ001chartnpt {

namespace {

int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

double Cusp(int i, int ring)
{
    return Ghouse[static_cast<std::size_t>(i)][static_cast<std::size_t>(ring)];
}

// A spoke along angle theta from radius r1 to r2.
void Spoke(int32_t cx, int32_t cy, double r1, double r2, double theta, vcl::TPenStyle style, int32_t pane)
{
    // ChartPolar returns the point at the given radius along theta from the centre; drawing one
    // line between the two points gives the spoke.
    const TChartXY a = ChartPolar(cx, cy, r1, theta);
    const TChartXY b = ChartPolar(cx, cy, r2, theta);
    line(a.X, a.Y, b.X, b.Y, ChartColor.Line, style, vcl::pmCopy, pane);
}

void HouseNumber(double x, double y, int number, int index, int32_t pane)
{
    formWrite(x, y, 1.2, std::to_string(number), ChartColor.Line, pane);
    // Only pane 1 records where each number was written in TPhouse, by cusp index; the other panes
    // leave that table unchanged.
    if (pane == 1) TPhouse[static_cast<std::size_t>(index)] = {Tr(x), Tr(y)};
}

// The view of the tab drawn in the pane (not the current tab's: panes 2..4 show other tabs).
int32_t PaneView(int32_t pane)
{
    return ChartV[TabOfPane(pane)].Vgamen;
}

bool PaneDial(int32_t pane)
{
    return ChartV[TabOfPane(pane)].HMNT == 2;
}

void WholeLabel(int32_t x, int32_t y, double degree, double size, int32_t pane)
{
    const std::string t = DegreeWholeText(degree, dg, PaneDial(pane));
    // Moves the text left by a quarter MFS per byte; for example, 4 bytes at MFS 20 shift it 20
    // dots.
    formWrite(x - Tr(static_cast<double>(t.size()) * MFS / 4), y, size, t, ChartColor.Val, pane);
}

}  // namespace

void H3FAST(int32_t cx, int32_t cy, int32_t rInner, int32_t rOuter, int32_t /*spare*/, int32_t rLabel, int32_t ring,
            double unit, double rotation, int32_t pane)
{
    for (int i = 0; i <= 11; ++i) {
        Spoke(cx, cy, rInner, rOuter, ChartAngle(Cusp(i, ring), rotation), vcl::psSolid, pane);
        // Numbers go only on ring 0, or on ring 1 when the pane's view is 7; the spokes are drawn
        // on every ring.
        if (!(ring == 0 || (ring == 1 && PaneView(pane) == 7))) continue;
        // The number sits at the middle of cusps i and i + 1, so for i = 11 Ghouse row 12 is read.
        const double phi = HouseMiddleAngle(Cusp(i, ring), Cusp(i + 1, ring), rotation);
        // x uses -cos and y uses +sin, so angle 0 points left and angles grow downward,
        // counter-clockwise on screen; houses 10..12 shift a further 0.28 units left for their
        // second digit.
        const double x = cx - rLabel * std::cos(phi) - 0.28 * unit - (i > 8 ? 0.28 * unit : 0);
        const double y = cy + rLabel * std::sin(phi) - 0.6 * unit;
        HouseNumber(x, y, i + 1, i, pane);
    }
}

void H3CENTER(int32_t cx, int32_t cy, int32_t rInner, int32_t rOuter, int32_t /*spare*/, int32_t rLabel, int32_t ring,
              int32_t last, double unit, double rotation, int32_t pane, int32_t viewMode)
{
    const int32_t view = PaneView(pane);
    // Views 4, 5 and 6 write a degree label at every cusp and number every ring.
    const bool cuspDegrees = view == 4 || view == 5 || view == 6;
    for (int i = 0; i <= last; ++i) {
        const double theta = ChartAngle(Cusp(i, ring), rotation);
        if (cuspDegrees)
            H1DEGRE(Tr(cx - (rOuter + 2 * unit) * std::cos(theta) - 0.35 * unit),
                    Tr(cy + (rOuter + 2.1 * unit) * std::sin(theta) - 0.5 * unit), dg, Cusp(i, ring), pane, viewMode);
        // Odd cusps get a full solid spoke from the outer to the inner radius and no number.
        if (i % 2 == 1) {
            Spoke(cx, cy, rOuter, rInner, theta, vcl::psSolid, pane);
            continue;
        }
        // Even cusps get a dotted spoke from the outer radius to halfway in.
        Spoke(cx, cy, rOuter, (rInner + rOuter) / 2.0, theta, vcl::psDot, pane);
        // Numbers appear on ring 0, on any ring in views 4..6, or on ring 1 in view 9; cusps 18
        // and up (houses 10..12) shift a further 0.3 units left.
        if (ring == 0 || cuspDegrees || (view == 9 && ring == 1)) {
            const double x = cx - rLabel * std::cos(theta) - 0.45 * unit - (i > 17 ? 0.3 * unit : 0);
            const double y = cy + rLabel * std::sin(theta) - 0.55 * unit;
            HouseNumber(x, y, i / 2 + 1, i, pane);
        }
    }
}

void H1FAST(int32_t cx, int32_t cy, int32_t rInner, int32_t rOuter, int32_t rLabel, int32_t ring, double unit,
            double rotation, int32_t pane, int32_t viewMode)
{
    for (int i = 0; i <= 11; ++i) {
        const double theta = ChartAngle(Cusp(i, ring), rotation);
        // The label sits 2.05 units outside rOuter horizontally and 2.15 units vertically, then
        // moves up and left so the text lies around that point.
        H1DEGRE(Tr(cx - (rOuter + 2.05 * unit) * std::cos(theta) - 0.35 * unit),
                Tr(cy + (rOuter + 2.15 * unit) * std::sin(theta) - 0.5 * unit), dg, Cusp(i, ring), pane, viewMode);
        Spoke(cx, cy, rInner, rOuter, theta, vcl::psSolid, pane);
        const double phi = HouseMiddleAngle(Cusp(i, ring), Cusp(i + 1, ring), rotation);
        const double x = cx - rLabel * std::cos(phi) - 0.275 * unit - (i > 8 ? 0.275 * unit : 0);
        const double y = cy + rLabel * std::sin(phi) - 0.55 * unit;
        HouseNumber(x, y, i + 1, i, pane);
    }
}

void H1DEGRE(int32_t x, int32_t y, int32_t /*displayMode*/, double degree, int32_t pane, int32_t viewMode)
{
    std::string upper;
    std::string lower;
    DegreeLabelTexts(degree, dg, PaneDial(pane), upper, lower);
    const bool small = viewMode == 7 || viewMode == 8 || viewMode == 9;
    const double size = small ? 0.62 : 0.7;
    formWrite(x, y, size, upper, ChartColor.Val, pane);
    formWrite(x, y + (small ? 0.52 : 0.6) * MFS, size, lower, ChartColor.Val, pane);
}

void H2DEGRE(int32_t x, int32_t y, int32_t /*displayMode*/, double degree, int32_t pane, int32_t /*viewMode*/)
{
    // H2DEGRE and H3DEGRE differ only in size, 0.65 against 0.5; both ignore their mode arguments
    // and use the global dg.
    WholeLabel(x, y, degree, 0.65, pane);
}

void H3DEGRE(int32_t x, int32_t y, int32_t /*displayMode*/, double degree, int32_t pane, int32_t /*viewMode*/)
{
    WholeLabel(x, y, degree, 0.5, pane);
}

}  // namespace TEV64nptKZ001chartnpt
