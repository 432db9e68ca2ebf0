/*
 * Computes everything the arrangement window draws from the plain values of one ring.
 * ArrangementPlan sizes the picture with ArrangementLayout and takes each drawn point's longitude
 * relative to the rotation. It spreads those angles with the given spreader, or with the chart's
 * shared scratch lists z1 and z2. It then places every glyph and builds each point's link to its
 * sign ruler, and counts the shown points by sign. ArrangementTable turns the counts into placed
 * texts, and ArrangementZoom resizes the picture within a bound. The rotation and view-ring
 * helpers are lookups the caller uses to fill the input before planning.
 */
#include "horoscope/tools/arrangement.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ501hairetsu {

namespace {

// Truncates toward zero, so a negative coordinate such as -2.7 becomes -2, not -3.
int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(std::trunc(x)); }

// Points drawn: the shown ones of 0..23, or the ten planets whatever is shown.
bool Drawn(const TArrangementInput& in, int32_t j) noexcept
{
    // With TenPlanets the Shown flags are ignored here, so a planet can be drawn even though
    // ArrangementCounts skips it.
    if (in.TenPlanets) return j < ArrangementPlanetCount;
    return in.Shown[static_cast<std::size_t>(j)];
}

}  // namespace

// Every mode other than 5 and 6, including unknown values, opens on the natal ring.
int32_t ArrangementRingOfView(int32_t viewMode) noexcept
{
    if (viewMode == 5) return 2;
    if (viewMode == 6) return 1;
    return 0;
}

// Each later match overwrites a, so order decides. For example, house system 7 with harmonic 2
// first takes the Sun, then 0, then the first cusp. With house system 6 and the Sun at 75.4, a is
// trunc(2.51) * 30 = 60.
double ArrangementRotation(const TArrangementRotationInput& in) noexcept
{
    double a = in.AscendantCoord;
    if (in.HouseSystem == 6) a = std::trunc(in.SunCoord / 30) * 30;
    if (in.HouseSystem == 7) a = in.SunCoord;
    if (in.DividedHarmonicPoint != 24 || in.Harmonic > 1) a = 0;
    if (in.HouseSystem >= 7) a = in.FirstCusp;
    if (in.HouseSystem == 10) a = std::trunc(in.FirstCusp / 30) * 30;
    if (in.CoordinateSystem == 4) a = 0;
    return a;
}

// Example: 600 x 800 gives E = min(40, 40) = 40. Then Cx = Cy = 300, CircleRadius = 292, R1 = 248,
// R2 = 276, R3 = 224 and Y0 = 600. The circle fills the top 15 units and leaves the last 5 of the
// 20 units for the table.
TArrangementLayout ArrangementLayout(int32_t width, int32_t height) noexcept
{
    TArrangementLayout l;
    l.E = std::min(TruncInt(width / 15.0), TruncInt(height / 20.0));
    const double e = l.E;
    l.Cx = l.Cy = TruncInt(7.5 * e);
    l.CircleRadius = TruncInt(l.Cx - 0.2 * e);
    l.R1 = TruncInt(l.Cx - 1.3 * e);
    l.R2 = TruncInt(l.R1 + 0.7 * e);
    l.R3 = TruncInt(l.R1 - 0.6 * e);
    l.Y0 = 15 * l.E;
    return l;
}

int32_t ArrangementSign(double lonDeg) noexcept { return TEV64vmqxcommA1::signC(TEV64vmqxcommA1::DC360(lonDeg)); }

TArrangementCounts ArrangementCounts(const TArrangementInput& in) noexcept
{
    TArrangementCounts c;
    const int32_t last = in.TenPlanets ? ArrangementPlanetCount : ArrangementPointCount;
    // Only shown points count, even with TenPlanets. Sign s indexes polarity s % 2, quality s % 3
    // and element s % 4. For example, Leo (4) adds to polarity 0, quality 1 (fixed) and element 0
    // (fire).
    for (int32_t j = 0; j < last; ++j) {
        if (!in.Shown[static_cast<std::size_t>(j)]) continue;
        const int32_t s = ArrangementSign(in.Lon[static_cast<std::size_t>(j)]);
        ++c.Polarity[static_cast<std::size_t>(s % 2)];
        ++c.Quality[static_cast<std::size_t>(s % 3)];
        ++c.Element[static_cast<std::size_t>(s % 4)];
    }
    return c;
}

TArrangementPlan ArrangementPlan(const TArrangementInput& in, TArrangementSpreader spreader)
{
    namespace chart = TEV64nptKZ001chartnpt;
    TArrangementPlan plan;
    plan.Layout = ArrangementLayout(in.Width, in.Height);
    const TArrangementLayout& l = plan.Layout;
    const double e = l.E;

    // Angles relative to the rotation go through the spreader, which hands back each point's
    // spread angle under its point number.
    std::array<double, ArrangementPointCount> angles{};
    std::array<int32_t, ArrangementPointCount> numbers{};
    int32_t n = 0;
    for (int32_t j = 0; j < ArrangementPointCount; ++j) {
        if (!Drawn(in, j)) continue;
        // Subtracting the rotation puts the rotation angle at 0, the left of the circle. A point
        // at 100 with rotation 95 gets 5.
        angles[static_cast<std::size_t>(n)] = TEV64vmqxcommA1::DC360(in.Lon[static_cast<std::size_t>(j)] - in.RotationDeg);
        numbers[static_cast<std::size_t>(n)] = j;
        ++n;
    }
    std::array<double, ArrangementPointCount> spread{};
    if (spreader != nullptr) {
        // The spreader is only called when at least one point is drawn, and only its first n
        // entries are filled.
        if (n > 0) spreader(angles, numbers, n, ArrangementGap, spread);
    } else {
        for (int32_t i = 0; i < n; ++i) {
            // This path overwrites the chart's shared lists z1 and z2, so any other user of those
            // lists finds them changed afterwards.
            chart::z1[static_cast<std::size_t>(i)] = angles[static_cast<std::size_t>(i)];
            chart::z2[static_cast<std::size_t>(i)] = numbers[static_cast<std::size_t>(i)];
        }
        if (n > 0) chart::PPPPCALCU2(n - 1, ArrangementGap);
        // All 24 entries are read back, because the glyph loop below looks up spread angles by
        // point number, not by position in the list.
        for (std::size_t j = 0; j < spread.size(); ++j) spread[j] = chart::z1[j];
    }

    // Kept by point number so that the dispositor loop can find a ruler's angle; points that are
    // not drawn keep 0.
    std::array<double, ArrangementPointCount> theta{};
    for (int32_t j = 0; j < ArrangementPointCount; ++j) {
        if (!Drawn(in, j)) continue;
        TArrangementGlyph g;
        g.Point = j;
        g.SpreadDeg = spread[static_cast<std::size_t>(j)];
        g.Theta = g.SpreadDeg / ArrangementDegreesPerRadian;
        theta[static_cast<std::size_t>(j)] = g.Theta;
        // Angle 0 at the left, growing counter-clockwise on the screen.
        g.Glyph = {TruncInt(l.Cx - l.R1 * std::cos(g.Theta) - 0.35 * e),
                   TruncInt(l.Cy + l.R1 * std::sin(g.Theta) - 0.35 * e)};
        // The glyph's corner lies 0.35E left of and above the point on radius R1. At Theta 0 it is
        // (Cx - R1 - 0.35E, Cy - 0.35E).
        plan.Glyphs.push_back(g);
    }

    for (const TArrangementGlyph& g : plan.Glyphs) {
        const int32_t j = g.Point;
        TArrangementDispositor d;
        d.Point = j;
        const int32_t s = ArrangementSign(in.Lon[static_cast<std::size_t>(j)]);
        d.Ruler = chart::SignRuler[static_cast<std::size_t>(s)];
        const int32_t s2 = ArrangementSign(in.Lon[static_cast<std::size_t>(d.Ruler)]);
        // This is also true when the point rules its own sign, since the ruler's ruler is then the
        // point itself. The painter can therefore get both marks for one point.
        d.Reception = chart::SignRuler[static_cast<std::size_t>(s2)] == j;
        d.OwnSign = d.Ruler == j;
        // Line follows Shown even with TenPlanets, so a ruler that is drawn but not shown gets no
        // line.
        d.Line = in.Shown[static_cast<std::size_t>(d.Ruler)];
        const double mx = l.Cx - l.R2 * std::cos(g.Theta);
        const double my = l.Cy + l.R2 * std::sin(g.Theta);
        // The mark's box is 0.4E square, centred on radius R2 at the point's angle.
        d.MarkLeft = TruncInt(mx - 0.2 * e);
        d.MarkTop = TruncInt(my - 0.2 * e);
        d.MarkRight = TruncInt(mx + 0.2 * e);
        d.MarkBottom = TruncInt(my + 0.2 * e);
        // The ruler is always drawn when it is shown (rulers are planets), so its angle is known.
        const double tr = theta[static_cast<std::size_t>(d.Ruler)];
        d.A = {TruncInt(l.Cx - l.R3 * std::cos(g.Theta)), TruncInt(l.Cy + l.R3 * std::sin(g.Theta))};
        d.B = {TruncInt(l.Cx - l.R3 * std::cos(tr)), TruncInt(l.Cy + l.R3 * std::sin(tr))};
        // The middle is the truncated average of the two ends, where the line changes from the
        // line colour to the sign colour.
        d.Mid = {TruncInt((d.A.X + d.B.X) / 2.0), TruncInt((d.A.Y + d.B.Y) / 2.0)};
        plan.Dispositors.push_back(d);
    }

    plan.Counts = ArrangementCounts(in);
    return plan;
}

// Row i lies at y0 + (i + 1) units, one unit under the table's top. Each count is followed by its
// label: elements at x 0.5 and 2, qualities at 5 and 6.5, polarities at 10 and 11.5 units.
std::vector<TArrangementCell> ArrangementTable(const TArrangementCounts& counts, int32_t e, int32_t y0,
                                               const std::array<std::string, 9>& labels)
{
    std::vector<TArrangementCell> cells;
    const double u = e;
    auto row = [&](double x, int32_t i) { return TArrangementCell{x * u, y0 + (i + 1) * u, {}}; };
    for (int32_t i = 0; i < 4; ++i) {
        TArrangementCell c = row(0.5, i);
        c.Text = InttostringFixWidth(counts.Element[static_cast<std::size_t>(i)]);
        cells.push_back(c);
        c = row(2, i);
        c.Text = labels[static_cast<std::size_t>(5 + i)];
        cells.push_back(c);
    }
    for (int32_t i = 0; i < 3; ++i) {
        TArrangementCell c = row(5, i);
        c.Text = InttostringFixWidth(counts.Quality[static_cast<std::size_t>(i)]);
        cells.push_back(c);
        c = row(6.5, i);
        c.Text = labels[static_cast<std::size_t>(2 + i)];
        cells.push_back(c);
    }
    for (int32_t i = 0; i < 2; ++i) {
        TArrangementCell c = row(10, i);
        c.Text = InttostringFixWidth(counts.Polarity[static_cast<std::size_t>(i)]);
        cells.push_back(c);
        c = row(11.5, i);
        c.Text = labels[static_cast<std::size_t>(i)];
        cells.push_back(c);
    }
    return cells;
}

// Example: n = 7 gives trunc(1.3) = 1 blank, so " 7". n = 35 gives trunc(-1.5) = -1, clamped to 0.
// A negative n drops its sign: -3 gives "  3". The 64-bit magnitude lets INT32_MIN be negated
// without overflow.
std::string InttostringFixWidth(int32_t n)
{
    const int64_t blanks = static_cast<int64_t>(std::trunc(2.0 - n / 10.0));
    const int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
    return std::string(static_cast<std::size_t>(std::max<int64_t>(blanks, 0)), ' ') + std::to_string(magnitude);
}

// Example: 800 x 600 grows to 1131 x 848, and Page Down then gives 799 x 599, so the two keys do
// not undo each other exactly. Both sides are checked before either changes, so a refused
// enlargement leaves the size as it was. Shrinking tests the width before scaling, so a width of
// 301 still shrinks to 212.
bool ArrangementZoom(uint16_t key, int32_t& width, int32_t& height, int32_t maxWidth, int32_t maxHeight) noexcept
{
    if (key == 33) {
        // Without a bound each press would double the picture's memory until it fails.
        const int32_t w = TruncInt(width * 1.4142);
        const int32_t h = TruncInt(height * 1.4142);
        if (w > maxWidth || h > maxHeight) return false;
        width = w;
        height = h;
        return true;
    }
    if (key == 34 && width > 300) {
        width = TruncInt(width * 0.7071);
        height = TruncInt(height * 0.7071);
        return true;
    }
    return false;
}

}  // namespace TEV64nptKZ501hairetsu
