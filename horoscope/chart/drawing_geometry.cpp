/*
 * Holds the drawing state of the chart picture as module values, and the calculations on it that
 * need no canvas. SetChartSurface fixes MFS, the wheel centre and RH[27] from the surface size.
 * TripleWheelRadii or DoubleWheelRadii must run after it, because both derive the other radii from
 * RH[27]. SpreadRingGlyphs gathers a ring's shown points into z1/z2, lets PPPPCALCU2 push crowded
 * ones apart, and writes the angles back into NPTPoints. The glyph tables are built at load;
 * SetUserPointMarks changes PointGlyph 23 and 47 while a ring is drawn, and RestoreUserPointMarks
 * or DrawingGeometryReset puts them back.
 */
#include "horoscope/chart/drawing_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/value_ranges.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::DC30;
using TEV64vmqxcommA1::DC360;
using TEV64vmqxcommA1::DCx;

int32_t ChartScreenWidth = 0;
int32_t ChartScreenHeight = 0;
TRangeArray<int32_t, 1, 27> RH{};
double asn = 0;
std::array<std::array<std::array<int32_t, 2>, 3>, 48> TPPlanetsPoints{};
std::array<std::array<int32_t, 2>, 25> TPhouse{};
std::array<double, 48> z1{};
std::array<int32_t, 48> z2{};
// Filled with NoPaneTab at load, so TabOfPane answers with the current tab until a pane has a tab
// recorded.
TRangeArray<int32_t, 1, 4> ChartPaneTab = [] {
    TRangeArray<int32_t, 1, 4> t;
    t.Items.fill(NoPaneTab);
    return t;
}();

// A pane outside 1..4, or a recorded value outside -1..100 (NoPaneTab, -2, among them), falls back
// to ChartTabNumber.
int32_t TabOfPane(int32_t pane) noexcept
{
    if (pane >= 1 && pane <= 4 && ChartPaneTab[pane] >= -1 && ChartPaneTab[pane] <= 100) return ChartPaneTab[pane];
    return ChartTabNumber;
}

// The negated test also sends NaN to 1, since every comparison with NaN is false.
double DialNumber(double hmn) noexcept
{
    // Below 1 a dial would need more than 360 divisions (without bound as HMN nears 0).
    if (!(hmn >= 1)) return 1.0;
    return std::min(hmn, HarmonicNumberMax);
}

// Picks the UTF-8 length by the code point's range (1 byte below 0x80, 2 below 0x800, 3 below
// 0x10000, else 4). Example: U+E000 gives the three bytes 0xEE, 0x80, 0x80.
std::string GlyphText(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

namespace {

// Points k and k + 24 (the two persons) get the same glyph, because of the mod 24; point 30 uses
// U+E006 like point 6.
TRangeArray<std::string, -1, 47> MakePointGlyphs()
{
    TRangeArray<std::string, -1, 47> t;
    t[-1] = GlyphText(0x3000);
    for (int k = 0; k <= 47; ++k) t[k] = GlyphText(0xE000 + static_cast<char32_t>(k % 24));
    return t;
}

// Twelve consecutive code points, in sign order.
std::array<std::string, 12> MakeSignGlyphs()
{
    std::array<std::string, 12> t;
    for (int i = 0; i < 12; ++i) t[static_cast<std::size_t>(i)] = GlyphText(0xE02F + static_cast<char32_t>(i));
    return t;
}

// Glyphs of the aspect kinds 0 (0 degrees) to 12 (180 degrees); 13..23 mirror them.
constexpr std::array<char32_t, 13> AspectCodes = {0xE01F, 0xE024, 0xE027, 0xE025, 0xE028, 0xE020, 0xE029,
                                                  0xE021, 0xE022, 0xE02A, 0xE02B, 0xE026, 0xE023};

// Kinds 13..23 reuse the code of 24 - kind, so 13 draws like 11 and 23 like 1. Kind 24 has a code
// of its own, and every kind above 24 shares one further code.
char32_t AspectCode(int kind)
{
    if (kind <= 12) return AspectCodes[static_cast<std::size_t>(kind)];
    if (kind <= 23) return AspectCodes[static_cast<std::size_t>(24 - kind)];
    return kind == 24 ? 0xE02C : 0xE02D;
}

// Entry k + 1 holds kind k, and entry 0 is the blank. With side, every entry gets exactly one
// extra character: a space for kinds 0, 12, 24 and 25 and for the blank, "d" for 1..11 and "s" for
// 13..23.
std::array<std::string, 27> MakeAspectGlyphs(bool side)
{
    std::array<std::string, 27> t;
    t[0] = GlyphText(0x3000) + (side ? " " : "");
    for (int k = 0; k <= 25; ++k) {
        std::string g = GlyphText(AspectCode(k));
        if (side) g += (k == 0 || k == 12 || k >= 24) ? " " : (k < 12 ? "d" : "s");
        t[static_cast<std::size_t>(k + 1)] = g;
    }
    return t;
}

// Row 0 stays all zero. Rows 1 and 2 repeat their 24-value list for the second person's points
// 24..47.
std::array<std::array<double, 48>, 3> MakeDailyMotion()
{
    // Typical motion per day: of the progressed points (one day of the ephemeris is a year) and
    // of the transiting points.
    constexpr std::array<double, 24> progressed = {
        0.002738, 0.03609, 0.002738, 0.002738, 0.001435, 0.0002273, 0.0000916, 0, 0, 0, 1.0, 1.0,
        1.0, 1.0, 1.0, -0.000145, 0.0003039, 0.000587, 0.000583, 0.000619, 0.0007439, 0, 0, 0};
    constexpr std::array<double, 24> transit = {
        1.0, 13.18, 1.0, 1.0, 0.524, 0.083, 0.03346, 0.01173, 0.00598, 0.00398, 365.2, 365.2,
        365.2, 365.2, 365.2, -0.053, 0.111, 0.2143, 0.2131, 0.2261, 0.2717, 0.01946, 0.003343, 0.003};
    std::array<std::array<double, 48>, 3> t{};
    for (std::size_t k = 0; k < 48; ++k) {
        t[1][k] = progressed[k % 24];
        t[2][k] = transit[k % 24];
    }
    return t;
}

}  // namespace

// Not const: SetUserPointMarks rewrites entries 23 and 47 while a ring is drawn.
TRangeArray<std::string, -1, 47> PointGlyph = MakePointGlyphs();
const std::array<std::string, 12> SignGlyph = MakeSignGlyphs();
const std::array<std::array<double, 48>, 3> PointDailyMotion = MakeDailyMotion();
const std::array<std::string, 27> AspectGlyph = MakeAspectGlyphs(false);
const std::array<std::string, 27> AspectGlyphSide = MakeAspectGlyphs(true);
const std::string UserPointGlyph = GlyphText(0xE017);

// MFS is the smaller of the two ratios. Example: 1020 x 570 gives MFS 20, cxint trunc(291) = 291,
// cyint trunc(285) = 285 and RH[27] = 280.
void SetChartSurface(int32_t width, int32_t height)
{
    ChartScreenWidth = width;
    ChartScreenHeight = height;
    MFS = std::min(width / 51.0, height / 28.5);
    cxint = static_cast<int32_t>(std::trunc(14.5 * MFS + 1));
    cyint = static_cast<int32_t>(std::trunc(14.2 * MFS + 1));
    RH[27] = static_cast<int32_t>(std::trunc(14 * MFS));
}

// MFS, cxint and cyint keep their values; only the values defined in this file go back.
void DrawingGeometryReset()
{
    ChartScreenWidth = ChartScreenHeight = 0;
    RH = {};
    asn = 0;
    TPPlanetsPoints = {};
    TPhouse = {};
    z1 = {};
    z2 = {};
    ChartPaneTab.Items.fill(NoPaneTab);
    PointGlyph = MakePointGlyphs();
}

// InBox in hit_test skips a corner at NotDrawn, so after this call only glyphs drawn afterwards
// can be hit; without it, old corners keep answering.
void ResetChartHitTables()
{
    for (auto& point : TPPlanetsPoints)
        for (auto& ring : point) ring = {NotDrawn, NotDrawn};
    for (auto& h : TPhouse) h = {NotDrawn, NotDrawn};
}

// Angle 0 points to smaller x, and a growing angle turns toward larger y; theta = pi/2 gives (cx,
// cy + rho).
TChartXY ChartPolar(double cx, double cy, double rho, double theta) noexcept
{
    return {cx - rho * std::cos(theta), cy + rho * std::sin(theta)};
}

// ChartRad is degrees per radian: dividing by it turns degrees into radians, before the rotation
// (already in radians) is taken off.
double ChartAngle(double coordDeg, double rotation) noexcept
{
    return coordDeg / ChartRad - rotation;
}

// n is the last index, not the count. Z3 and Z4 are scratch, refilled for 0..n+1 on every call.
// The positions are sorted and copied into Z3, then held inside [j·gap, 360 − (n−j+1)·gap]. Runs
// of neighbours closer than gap are replaced by evenly spaced runs until no pair is closer than
// gap − 0.001. The result goes back into z1, indexed by identifier.
void PPPPCALCU2(int32_t n, double gap)
{
    static std::array<double, 49> Z3{};
    static std::array<int32_t, 49> Z4{};
    // n = 0: one entry, copied to its identifier's slot unchanged; a negative n (no entries)
    // changes nothing.
    if (n < 1) {
        if (n == 0) z1[static_cast<std::size_t>(z2[0])] = z1[0];
        return;
    }
    n = std::min(n, 47);
    auto at = [](auto& a, int i) -> auto& { return a[static_cast<std::size_t>(i)]; };
    // selection sort, positions and identifiers together; equal positions keep their order
    for (int i = 0; i < n; ++i) {
        int k = i;
        for (int j = i + 1; j <= n; ++j)
            if (at(z1, j) < at(z1, k)) k = j;
        std::swap(at(z1, i), at(z1, k));
        std::swap(at(z2, i), at(z2, k));
    }
    for (int j = 0; j <= n; ++j) {
        at(Z3, j) = at(z1, j);
        at(Z4, j) = 0;
    }
    at(Z3, n + 1) = 500.0;  // above every real position: the last entry has no right neighbour
    // Forward: entry j is at least j·gap, so the j entries below it fit above 0. Backward: entry j
    // leaves room for the n − j + 1 entries above it below 360. Entry 0 has no upper cap.
    auto clamp = [&] {
        for (int j = 0; j <= n; ++j) at(Z3, j) = std::max(at(Z3, j), j * gap);
        for (int j = n; j >= 1; --j) at(Z3, j) = std::min(at(Z3, j), 360 - (n - j + 1) * gap);
    };
    clamp();
    // Groups only grow from one pass to the next, so this ends; the bound is a guard only.
    for (int pass = 0; pass < 10000; ++pass) {
        for (int j = 1; j <= n - 1; ++j) {
            // Bit 1: too close to the right neighbour; bit 2: too close to the left one. So 1
            // starts a crowded run, 3 lies inside one and 2 ends it.
            at(Z4, j) = at(Z3, j + 1) - at(Z3, j) <= gap ? 1 : 0;
            if (at(Z3, j) - at(Z3, j - 1) <= gap) at(Z4, j) += 2;
        }
        at(Z4, 0) = at(Z3, 1) - at(Z3, 0) <= gap ? 1 : 0;
        at(Z4, n) = at(Z3, n) - at(Z3, n - 1) <= gap ? 2 : 0;
        for (int j = 0; j <= n; ++j) {
            if (at(Z4, j) != 1 && at(Z4, j) != 3) continue;
            int t = j + 1;
            while (t <= n && at(Z4, t) != 2) ++t;
            if (t > n) break;
            const int m = t - j + 1;
            double sum = 0;
            for (int u = j; u <= t; ++u) sum += at(Z3, u);
            // Centres the run on its mean. Example: 10, 11, 12 with gap 5: mean 11, m = 3, base 6,
            // giving 6, 11, 16. A later start inside the same run (flag 3) is then already evenly
            // spaced, so it is left unchanged.
            const double base = sum / m - gap * (m - 1) / 2;
            for (int u = j; u <= t; ++u) at(Z3, u) = base + (u - j) * gap;
        }
        bool again = false;
        for (int j = 0; j <= n; ++j)
            if (gap > at(Z3, j + 1) - at(Z3, j) + 0.001) again = true;
        if (!again) break;
    }
    clamp();
    // The output is indexed by identifier, while the input was indexed by slot.
    for (int j = 0; j <= n; ++j) at(z1, at(z2, j)) = at(Z3, j);
}

// k must be 0..47 and ring 0..2; the indices are not checked. The coordinate system is the one
// selected by the module value ZahyoMode.
double ChartCoord(int32_t k, int32_t ring, int32_t pane)
{
    return Zahyodata(NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)][pane], ZahyoMode);
}

int32_t ShownPersons(const ChartVal& v) noexcept
{
    // The second person's points are computed only when it has a date; without one they would
    // stand at 0 degrees with lines to every point of the first person.
    return v.NData2[0].Dymd == 0 ? 1 : v.VgamenMem;
}

// persons 1 gives 0..23, 2 gives 24..47, and any other value 0..47. Ring 2 is always 0..23,
// whatever the tab shows.
void RingPointRange(int32_t tab, int32_t ring, int32_t& first, int32_t& last)
{
    first = 0;
    last = 47;
    const int32_t persons = ShownPersons(ChartV[tab]);
    if (persons == 1) last = 23;
    if (persons == 2) first = 24;
    if (ring == 2) {
        first = 0;
        last = 23;
    }
}

// Needs RH[27] first. Works from the outside in: the r = 2 pass reads RH[23] and writes RH[16],
// which the r = 1 pass reads, and so on. Example with MFS 20 (m = 16): RH[26] = 270, RH[23] = 260,
// RH[22] = 261, RH[21] = 258, RH[17] = 231, RH[16] = 220.
void TripleWheelRadii()
{
    const double m = 0.8 * MFS;
    auto tr = [](double v) { return static_cast<int32_t>(std::trunc(v)); };
    RH[26] = tr(RH[27] - 0.6 * m);
    RH[23] = tr(RH[27] - 1.2 * m);
    // each ring from the outer circle O of its own ring down: tick, leader, label, glyph, aspects
    for (int r = 2; r >= 0; --r) {
        const double o = RH[7 * r + 9];
        RH[7 * r + 8] = tr(o + 0.07 * m);
        RH[7 * r + 7] = tr(o - 0.1 * m);
        RH[7 * r + 6] = tr(o - 0.4 * m);
        RH[7 * r + 5] = tr(o - 0.7 * m);
        RH[7 * r + 4] = tr(o - 1.4 * m);
        RH[7 * r + 3] = tr(o - 1.8 * m);
        if (r > 0) RH[7 * r + 2] = tr(o - 2.5 * m);  // entries 16 and 9: the next ring's outer circle
    }
    RH[2] = tr(5 * m);
    RH[1] = tr(3 * m);
}

// The outer ring's circle RH[16] coincides with RH[23], and the inner ring starts 2.5 MFS further
// in. Entries not written here keep the values of an earlier layout. Example with MFS 20: RH[23] =
// RH[16] = 256, RH[9] = 206, RH[3] = 166.
void DoubleWheelRadii()
{
    auto tr = [](double v) { return static_cast<int32_t>(std::trunc(v)); };
    RH[26] = tr(RH[27] - 0.6 * MFS);
    RH[23] = tr(RH[27] - 1.2 * MFS);
    RH[16] = RH[23];
    RH[12] = tr(RH[16] - 0.7 * MFS);
    RH[11] = tr(RH[16] - 1.4 * MFS);
    RH[10] = tr(RH[16] - 2.0 * MFS);
    RH[9] = tr(RH[16] - 2.5 * MFS);
    RH[5] = tr(RH[9] - 0.7 * MFS);
    RH[4] = tr(RH[9] - 1.4 * MFS);
    RH[3] = tr(RH[9] - 2.0 * MFS);
    RH[2] = tr(5 * MFS);
    RH[1] = tr(3 * MFS);
}

// Each later test overwrites the earlier ones. For TIHOUSE above 6, the first cusp therefore beats
// the Sun and the harmonic zero, and only ZahyoMode 4 and HMNT 2 are certain to give 0. Example:
// TIHOUSE 6 with the Sun at 47.3 gives 30 degrees in radians.
double WheelRotation(int32_t tab, int32_t ring, int32_t pane, bool single)
{
    const ChartVal& v = ChartV[tab];
    const auto r = static_cast<std::size_t>(ring);
    double a;
    if (single)
        a = Ghouse[0][r];
    else
        a = v.Gousei != 0 ? Ghouse[0][r] : ChartCoord(10, ring, pane);
    a /= ChartRad;
    if (v.TIHOUSE == 6) a = std::trunc(ChartCoord(0, ring, pane) / 30) * 30 / ChartRad;
    if (v.TIHOUSE == 7) a = ChartCoord(0, ring, pane) / ChartRad;
    // Harmonic: a dhp other than 24, or a harmonic number above 1. Multi-wheel layouts zero the
    // rotation for any harmonic; single wheels do so only for ring 0 or for dials.
    const bool harmonic = v.dhp != 24 || v.HMN > 1;
    if (single ? ((ring == 0 && harmonic) || v.HMNT == 2) : harmonic) a = 0;
    if (v.TIHOUSE > 6) a = Ghouse[0][r] / ChartRad;
    if (v.TIHOUSE == 10) a = std::trunc(Ghouse[0][r] / 30) * 30 / ChartRad;
    if (ZahyoMode == 4) a = 0;
    // The dial and its ticks are drawn unrotated; the glyphs and aspect lines must stand on the
    // same rotation, whatever the house system says.
    if (v.HMNT == 2) a = 0;
    return a;
}

// With no point shown, PPPPCALCU2 gets -1 and does nothing. The stored angle adds the Sun back,
// except for dials.
void SpreadRingGlyphs(int32_t tab, int32_t ring, int32_t pane, double gap)
{
    const ChartVal& v = ChartV[tab];
    int first = 0;
    int last = 0;
    RingPointRange(tab, ring, first, last);
    const double sun = ChartCoord(0, ring, pane);
    int n = 0;
    for (int k = first; k <= last; ++k) {
        if (!PointShown(k, ring)) continue;  // hidden, or not yet discovered at the chart's moment
        const double c = ChartCoord(k, ring, pane);
        // positions relative to the ring's Sun, so that the cut of the spreading falls there
        const double h = DialNumber(v.HMN);
        // Dials use DCx(c, h) times h; other charts use the distance from the ring's Sun, which
        // puts the Sun at 0 for the spreading.
        z1[static_cast<std::size_t>(n)] = v.HMNT == 2 ? DCx(c, h) * h : DC360(c - sun);
        z2[static_cast<std::size_t>(n)] = k;
        ++n;
    }
    PPPPCALCU2(n - 1, gap);
    for (std::size_t k = 0; k < 48; ++k)
        NPTPoints[k][static_cast<std::size_t>(ring)][pane].TH = v.HMNT == 2 ? z1[k] / ChartRad : (z1[k] + sun) / ChartRad;
}

// Reads the ring's outer radius, so TripleWheelRadii must have run first; a larger ring gives a
// smaller gap.
double TripleWheelGap(int32_t ring)
{
    // about 0.71 of the angle under which one glyph is seen from the centre, in degrees
    return std::atan(MFS / RH[7 * ring + 9]) * 40.68000348018614;
}

// Uses LP of the ring's own Ascendant or Sun, and pane only to pick the NPTPoints entry. Example:
// SolarSign with the Sun at 47.3 gives cusps 30, 60, …, and Ghouse[12][ring] equals
// Ghouse[0][ring], since l + 360 reduces to l.
void RingOwnCusps(int32_t tab, int32_t ring, int32_t pane)
{
    const auto r = static_cast<std::size_t>(ring);
    const auto& asc = NPTPoints[10][r][pane];
    const auto& sun = NPTPoints[0][r][pane];
    double l;
    switch (ChartV[tab].TIHOUSE) {
    case 5: l = asc.LP; break;
    case 6: l = std::trunc(sun.LP / 30) * 30; break;
    case 7: l = sun.LP; break;
    default: return;
    }
    for (std::size_t i = 0; i <= 12; ++i) Ghouse[i][r] = DC360(l + 30.0 * static_cast<double>(i));
}

// The default keeps the current text, so a value above 4 leaves the glyph as it is.
std::string UserPointMark(uint8_t value, const std::string& current)
{
    switch (value) {
    case 0: return UserPointGlyph;
    case 1: return "Ｕ";
    case 2: return "Ds";
    case 3: return GlyphText(0xE01E);
    case 4: return "Av";
    default: return current;
    }
}

// UserPointT holds one value per ring and person, at 2 × ring + person. Example: ring 1 uses entry
// 2 for point 23 and entry 3 for point 47. Ring 2 shows only points 0..23, so only its first entry
// is used.
void SetUserPointMarks(int32_t ring)
{
    PointGlyph[23] = UserPointMark(UserPointT[static_cast<std::size_t>(2 * ring)], PointGlyph[23]);
    if (ring != 2)
        PointGlyph[47] = UserPointMark(UserPointT[static_cast<std::size_t>(2 * ring + 1)], PointGlyph[47]);
}

void RestoreUserPointMarks()
{
    PointGlyph[23] = UserPointGlyph;
    PointGlyph[47] = UserPointGlyph;
}

// Fewer than 50 divisions: every one is labelled; more than 50: every fifth; exactly 50 (hmn 7.2):
// only division 0. Example: hmn 4 gives 90 divisions, so 0, 5, 10 and so on.
bool DialLabelled(int32_t i, double hmn) noexcept
{
    const double divisions = 360 / DialNumber(hmn);
    return i == 0 || divisions < 50 || (i % 5 == 0 && divisions > 50);
}

// The rotation is turned back into degrees before it is taken off. Example: cusps 350 and 20 give
// a mean of 185, opposite to the true middle at 5, so a half turn is added.
double HouseMiddleAngle(double cusp, double nextCusp, double rotation) noexcept
{
    double phi = DC360((cusp + nextCusp) / 2 - rotation * ChartRad) / ChartRad;
    if (cusp > nextCusp) phi += ChartPi;  // the house contains 0 degrees
    return phi;
}

namespace {

// A ChartTabNumber outside -1..100 counts as no dial and does not index ChartV.
bool DividedHarmonicTab()
{
    const int32_t t = ChartTabNumber;
    return t >= -1 && t <= 100 && ChartV[t].HMNT == 2;
}

// A 1-based substring. A start past the end, or 0 (which wraps around in unsigned arithmetic),
// gives empty text; count is cut at the end.
std::string Chars(const std::string& s, std::size_t from1, std::size_t count)
{
    return from1 - 1 < s.size() ? s.substr(from1 - 1, count) : std::string();
}

}  // namespace

void DegreeLabelTexts(double degree, int32_t displayMode, std::string& upper, std::string& lower)
{
    DegreeLabelTexts(degree, displayMode, DividedHarmonicTab(), upper, lower);
}

// Both texts stay empty for a display mode other than 0 or 1, and for a ZahyoMode that no branch
// covers. Mode 0 example, degree 123.456 in the 360-degree form: 123.45 becomes "123.45", split
// into "123" and "45".
void DegreeLabelTexts(double degree, int32_t displayMode, bool dial, std::string& upper, std::string& lower)
{
    using rtl::FormatFloat;
    upper.clear();
    lower.clear();
    const double v = std::trunc(degree * 100) / 100;
    if (displayMode == 0) {
        std::string s;
        // The 360-degree form is used in equatorial mode, or in mode 0 for a dial; non-dial charts
        // in ZahyoMode 0 fall through to the degree within the sign.
        if ((ZahyoMode == 0 && dial) || ZahyoMode == 2) {
            s = FormatFloat("000.00", ZahyoMode == 2 ? DC360(v) : v);
            upper = Chars(s, 1, 3);
            lower = Chars(s, 5, 2);
        } else if (ZahyoMode == 0 || ZahyoMode == 4) {
            s = FormatFloat("00.00", DC30(v, DATAoutview));
            upper = Chars(s, 1, 2);
            lower = Chars(s, 4, 2);
        }
    } else if (displayMode == 1) {
        double d, m, sec;
        TEV64vmqxcommA1::DEGREED(degree, d, m, sec);
        if (ZahyoMode == 0 && dial) {
            upper = FormatFloat("000ﾟ", std::trunc(d));
            lower = FormatFloat("00", m);
        } else if (ZahyoMode == 0 || ZahyoMode == 4) {
            upper = FormatFloat("00", DC30(d, DATAoutview));
            lower = FormatFloat("00", m);
        } else if (ZahyoMode == 2) {
            double h, mh, sh;
            TEV64vmqxcommA1::DEGREEH(degree, h, mh, sh);
            upper = FormatFloat("00", h);
            // The lower text is minutes plus seconds as a fraction of a minute, truncated to
            // tenths. Example: 12 and 45 give 12.75, shown as 12.7.
            lower = FormatFloat("00.0", std::trunc((mh + sh / 60) * 10) / 10);
        }
    }
}

std::string DegreeWholeText(double degree, int32_t displayMode)
{
    return DegreeWholeText(degree, displayMode, DividedHarmonicTab());
}

// Empty for an unhandled display mode or ZahyoMode. Truncation goes toward zero: mode 0 in
// ZahyoMode 2 turns 123.456 into "123".
std::string DegreeWholeText(double degree, int32_t displayMode, bool dial)
{
    double whole;
    if (displayMode == 0) {
        const double v = std::trunc(degree * 100) / 100;
        if (ZahyoMode == 0)
            whole = dial ? v : DC30(v, DATAoutview);
        else if (ZahyoMode == 2)
            whole = v;
        else if (ZahyoMode == 4)
            whole = DC30(v, DATAoutview);
        else
            return {};
    } else if (displayMode == 1) {
        double d, m, s;
        TEV64vmqxcommA1::DEGREED(degree, d, m, s);
        if (ZahyoMode == 0) {
            whole = dial ? d : DC30(d, DATAoutview);
        } else if (ZahyoMode == 2) {
            double h, mh, sh;
            TEV64vmqxcommA1::DEGREEH(degree, h, mh, sh);
            whole = h;
        } else if (ZahyoMode == 4) {
            whole = DC30(d, DATAoutview);
        } else {
            return {};
        }
    } else {
        return {};
    }
    return std::to_string(static_cast<int64_t>(std::trunc(whole)));
}

// Each mark spans [A, B] in fractions of one period. A period is w + 2.5, w + 4 or w + 6
// millimetres for styles 1, 3 and 4, with w = lineWidth / 10. The length is rounded down to whole
// periods, and each period is then stretched so that n periods fill the line exactly.
std::vector<TLinePiece> PrintedLinePieces(double x1, double y1, double x2, double y2, int32_t style,
                                          int32_t margin, int32_t dotsPerMM, int32_t lineWidth)
{
    struct TMark {
        double A, B;
    };
    static const std::array<std::vector<TMark>, 5> patterns = {
        std::vector<TMark>{}, std::vector<TMark>{{0, 0.5}}, std::vector<TMark>{{0, 0.4}},
        std::vector<TMark>{{0, 0.5}, {0.7, 0.8}}, std::vector<TMark>{{0, 0.5}, {0.6, 0.7}, {0.8, 0.9}}};
    std::vector<TLinePiece> pieces;
    if (style < 1 || style > 4 || dotsPerMM <= 0) return pieces;
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double w = std::fabs(lineWidth / 10.0);
    double periods;  // pattern periods along the line; the dot pattern repeats every millimetre
    switch (style) {
    case 1: periods = len / dotsPerMM / (w + 2.5); break;
    case 3: periods = len / dotsPerMM / (w + 4); break;
    case 4: periods = len / dotsPerMM / (w + 6); break;
    default: periods = len / dotsPerMM; break;
    }
    const auto n = static_cast<int64_t>(std::trunc(periods));
    if (n <= 0) return pieces;  // shorter than one period: nothing is drawn
    const double ux = (x2 - x1) / static_cast<double>(n);
    const double uy = (y2 - y1) / static_cast<double>(n);
    const double step = std::hypot(ux, uy);
    auto px = [&](double t) { return static_cast<int32_t>(std::trunc(x1 + margin + t * ux)); };
    auto py = [&](double t) { return static_cast<int32_t>(std::trunc(y1 + margin + t * uy)); };
    // i runs to n inclusive, so the marks of the period past the end are produced too; those whose
    // end lies beyond the line's length get Draw false and only move.
    for (int64_t i = 0; i <= n; ++i) {
        for (const TMark& mk : patterns[static_cast<std::size_t>(style)]) {
            const double a = static_cast<double>(i) + mk.A;
            const double b = static_cast<double>(i) + mk.B;
            // Example: style 1, a line of 300 dots, 10 dots per mm, lineWidth 5: the period is 3
            // mm, n = 10 and step = 30 dots. Period 10 ends at 10.5 × 30 = 315 > 300, so it is not
            // drawn.
            TLinePiece p{px(a), py(a), px(b), py(b), len > b * step};
            pieces.push_back(p);
        }
    }
    return pieces;
}

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ001chartnpt {

// View 4 always uses mem 0; for any other view a VgamenMem outside 0..2 gives no tables. Kind is
// the entry mod 10, so entry 21 is kind 1 in points-only form.
std::vector<TSideTableSlot> SideTableLayout(int32_t viewMode, int32_t vgamenMem, int32_t precision)
{
    // Entries: kind, with 10 added for a houses-only and 20 for a points-only table.
    using TList = std::vector<int>;
    bool wide = false;
    TList list;
    const int mem = viewMode == 4 ? 0 : vgamenMem;
    if (mem < 0 || mem > 2) return {};
    switch (viewMode) {
    case 0: case 1:
        if (mem == 0) { wide = true; list = {0, 1, 2, 3, 4}; }
        if (mem == 1) list = {0, 2, 4};
        if (mem == 2) { wide = true; list = {10, 21, 12, 23, 4}; }
        break;
    case 2: list = mem == 0 ? TList{0, 1} : mem == 1 ? TList{0} : TList{12, 1}; break;
    case 3: list = mem == 0 ? TList{2, 3} : mem == 1 ? TList{2} : TList{10, 3}; break;
    case 4: list = {4}; break;
    case 5: list = mem == 0 ? TList{0, 1, 4} : mem == 1 ? TList{0, 4} : TList{10, 1, 4}; break;
    case 6:
        if (mem == 0) { wide = true; list = {0, 1, 2, 3}; }
        if (mem == 1) list = {0, 2};
        if (mem == 2) list = {1, 3};
        break;
    case 7: list = mem == 0 ? TList{2, 3, 4} : mem == 1 ? TList{2, 4} : TList{3, 4}; break;
    default: return {};
    }
    const double d = precision;
    std::vector<TSideTableSlot> slots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSideTableSlot s;
        s.Kind = list[i] % 10;
        s.Form = list[i] >= 20 ? TSideTableForm::Points : list[i] >= 10 ? TSideTableForm::Houses : TSideTableForm::Full;
        s.Narrow = !wide;
        // Non-wide tables stand 7 + 0.3 D apart from 29. Wide ones come in pairs: pair j = i / 2
        // starts at 29 + 7j + 1.5jD, and its second table sits 3.5 + 0.7 D to the right. Example,
        // view 0, mem 0, D = 2: 29, 33.9, 39, 43.9, 49.
        const double j = wide ? static_cast<double>(i / 2) : static_cast<double>(i);
        if (!wide)
            s.X = 29 + 7 * j + 0.3 * j * d;
        else if (i % 2 == 0)
            s.X = 29 + 7 * j + 1.5 * j * d;  // first person of group j
        else
            s.X = 32.5 + 7 * j + 1.5 * j * d + 0.7 * d;  // second person of group j
        slots.push_back(s);
    }
    return slots;
}

}  // namespace TEV64nptKZ001chartnpt
