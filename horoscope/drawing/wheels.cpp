/*
 * Draws one pane's chart wheel. WheelWrite picks the triple, single or double layout from the
 * tab's view number Vgamen. Each layout sets its radii and the shared rotation asn before drawing,
 * because the ring, frame and glyph code below reads asn. It then spreads each ring's glyphs and
 * draws the outer ring (harmonic dial, sign glyphs with ticks, hour lines or house-space lines)
 * and the house frame. For each point it draws a bent leader from its spread angle to its true
 * angle, the glyph and a degree label, and records pane 1 glyph corners in TPPlanetsPoints.
 */
#include "horoscope/drawing/wheels.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "horoscope/chart/aspect_lines.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/drawing/wheel_frames.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::DCx;

namespace {

// Truncates toward zero, not down: 2.7 gives 2 and -2.7 gives -2, one more than floor would give.
int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

// ChartPolar places each end about the wheel centre (cxint, cyint) with its own radius and angle,
// so one call draws either a radial tick or a slanted leader from a spread angle to a true angle.
void Ray(double r1, double th1, double r2, double th2, vcl::TColor colour, int32_t pane)
{
    const TChartXY a = ChartPolar(cxint, cyint, r1, th1);
    const TChartXY b = ChartPolar(cxint, cyint, r2, th2);
    line(a.X, a.Y, b.X, b.Y, colour, vcl::psSolid, vcl::pmCopy, pane);
}

// Harmonic dial on the circle rim: a tick per division, a longer one every fifth, labels by the
// dial's label rule and a cross through the centre. The wheel's rotation is not applied.
void DialRing(const ChartVal& v, double rim, double tick, double longTick, double labelX, double labelY,
              double crossHalf, int32_t pane)
{
    const double h = DialNumber(v.HMN);
    // n is the whole number of divisions of size h that fit in 360: h = 7 gives 51, and the last
    // gap before 360 is then 3, shorter than the rest.
    const int n = Tr(360 / h);
    for (int i = 0; i < n; ++i) {
        const double a = i * h / ChartRad;
        // Ticks run outward from the rim; every fifth division gets a second, longer ray over its
        // short one.
        Ray(rim + tick * MFS, a, rim, a, ChartColor.Line, pane);
        if (i % 5 == 0) Ray(rim + longTick * MFS, a, rim, a, ChartColor.Line, pane);
        // x subtracts the cosine and y adds the sine, so angle 0 lies left of centre; the number's
        // corner is moved back by 0.35 * MFS from its polar point.
        if (DialLabelled(i, v.HMN))
            formWrite(Tr(cxint - (rim + labelX * MFS) * std::cos(a) - 0.35 * MFS),
                      Tr(cyint + (rim + labelY * MFS) * std::sin(a) - 0.35 * MFS), 0.8, rtl::FormatFloat("##0", i),
                      ChartColor.Val, pane);
    }
    // The cross reaches crossHalf to each side of the centre; the single wheel passes its inner
    // radius, so there the cross spans exactly the inner circle.
    line(cxint - crossHalf, cyint, cxint + crossHalf, cyint, ChartColor.Line, vcl::psSolid, vcl::pmCopy, pane);
    line(cxint, cyint - crossHalf, cxint, cyint + crossHalf, ChartColor.Line, vcl::psSolid, vcl::pmCopy, pane);
}

// Sign glyphs and 5-degree ticks of the triple and double wheels.
void SignRing(double glyphSize, double glyphOffset, int32_t pane)
{
    for (int i = 0; i < 12; ++i) {
        // Each sign glyph sits at radius RH[26], turned against asn with the chart. Its corner is
        // moved back by glyphOffset * MFS, half the size callers pass (0.35 with 0.7, 0.4 with
        // 0.8).
        const double a = i * 0.5235983333333333 - asn + 0.262;
        formWrite(Tr(cxint - RH[26] * std::cos(a) - glyphOffset * MFS), Tr(cyint + RH[26] * std::sin(a) - glyphOffset * MFS),
                  glyphSize, SignGlyph[static_cast<std::size_t>(i)], ChartColor.Sign, pane);
    }
    // Of the 72 ticks, even ones reach 0.4 * MFS beyond RH[23] and odd ones 0.2 * MFS. Every
    // sixth, 12 in all, reaches RH[27]. All end one pixel inside RH[23], so they meet the circle
    // without a gap.
    for (int i = 0; i < 72; ++i) {
        const double b = i * 0.08726638888888888 - asn;
        double rho = i % 2 == 0 ? std::trunc(RH[23] + 0.4 * MFS) : std::trunc(RH[23] + 0.2 * MFS);
        if (i % 6 == 0) rho = RH[27];
        Ray(rho, b, RH[23] - 1, b, ChartColor.Line, pane);
    }
    circle(cxint, cyint, RH[27], pane);
}

// Twelve hour lines of the equatorial view from the Ascendant's right ascension, with labels.
// Each label is centred in the band between the rim and the outer radius, a little on from its
// line: a label placed by its corner reached off the picture on the left and into the side
// tables on the right.
void HourRing(double ascRA, double rim, double outer, double inner, int32_t pane)
{
    constexpr double LabelSize = 0.8;
    // Labels are centred halfway across the band from rim to outer.
    const double centre = (rim + outer) / 2;
    for (int i = 0; i < 12; ++i) {
        const double g = (30 * i - ascRA) / ChartRad;
        // Each hour line starts one MFS beyond the rim and runs in to inner; the Ascendant's right
        // ascension, not asn, sets the turn.
        Ray(rim + MFS, g, inner, g, ChartColor.Line, pane);
        // Twelve labels step by two hours, from 0h to 22h.
        const std::string label = std::to_string(2 * i) + "h";
        const TChartXY box = formTextExtent(LabelSize, label, pane);
        const TChartXY at = ChartPolar(cxint, cyint, centre, g + 0.1);
        // Subtracting half the text extent from the polar point centres the label on it, whatever
        // its width.
        formWrite(Tr(at.X - box.X / 2), Tr(at.Y - box.Y / 2), LabelSize, label, ChartColor.Sign, pane);
    }
}

// Twelve unrotated lines of the house-space view.
void HouseSpaceLines(double r1, double r2, int32_t pane)
{
    // asn is not applied, so these lines stay fixed whatever the chart rotation.
    for (int i = 0; i < 12; ++i) Ray(r1, 30 * i / ChartRad, r2, 30 * i / ChartRad, ChartColor.Line, pane);
}

// Outer ring of the triple and double wheels; then the circle RH[23].
void OuterRing(int32_t tab, int32_t pane, double signSize, double signOffset)
{
    // The dial (HMNT == 2) takes precedence over ZahyoMode; a ZahyoMode other than 0, 2 or 4
    // leaves only the circle RH[23].
    const ChartVal& v = ChartV[tab];
    if (v.HMNT == 2)
        DialRing(v, RH[23], 0.3, 0.6, 1.3, 1.1, Tr(3.2 * MFS), pane);
    else if (ZahyoMode == 0)
        SignRing(signSize, signOffset, pane);
    else if (ZahyoMode == 2)
        HourRing(ChartCoord(10, 0, pane), RH[23], RH[27], RH[1], pane);
    else if (ZahyoMode == 4)
        HouseSpaceLines(RH[23] + MFS, RH[1], pane);
    circle(cxint, cyint, RH[23], pane);
}

// House frame of a ring of the triple and double wheels, by house system.
void RingFrame(int32_t tab, int32_t ring, int32_t inner, int32_t outer, int32_t pane)
{
    const ChartVal& v = ChartV[tab];
    // TIHOUSE 0, 2, 4, 8, 9 and 10 share the twelve-cusp frame, and 1 and 3 give the 24- and
    // 16-division frames. Values 5 to 7 first call RingOwnCusps for the ring, then draw the
    // twelve-cusp frame. Other values draw no frame. Every ring writes its house numbers on RH[2].
    switch (v.TIHOUSE) {
    case 0: case 2: case 4: case 8: case 9: case 10:
        H3FAST(cxint, cyint, inner, outer, 0, RH[2], ring, MFS, asn, pane);
        break;
    case 1: H3CENTER(cxint, cyint, inner, outer, 0, RH[2], ring, 23, MFS, asn, pane, v.Vgamen); break;
    case 3: H3CENTER(cxint, cyint, inner, outer, 0, RH[2], ring, 15, MFS, asn, pane, v.Vgamen); break;
    case 5: case 6: case 7:
        RingOwnCusps(tab, ring, pane);
        H3FAST(cxint, cyint, inner, outer, 0, RH[2], ring, MFS, asn, pane);
        break;
    default: break;
    }
}

bool FrameDrawn(const ChartVal& v, bool innerRingOfHarmonic)
{
    // Frames need ZahyoMode 0 and no dial. The ring passed as inner also needs dhp == 24 and HMN
    // <= 1: with HMN = 4 the triple wheel frames rings 1 and 2 but not ring 0.
    return (!innerRingOfHarmonic || (v.dhp == 24 && v.HMN <= 1)) && v.HMNT != 2 && ZahyoMode == 0;
}

// Angles of a glyph: phi the spread angle, theta the true angle (on the dial when HMNT = 2), and
// the value its degree label shows.
struct TGlyphAngles {
    double Phi, Theta, Value;
};

// Phi is the point's spread angle TH from NPTPoints and Theta its own coordinate, both turned by
// asn. On a dial the coordinate becomes the DCx value for harmonic number h, which the label then
// shows. rotateDial chooses whether that dial angle is turned by asn: the triple wheel passes
// false, the others true.
TGlyphAngles GlyphAngles(const ChartVal& v, int k, int ring, int32_t pane, bool rotateDial)
{
    const double c = ChartCoord(k, ring, pane);
    const double th = NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)][pane].TH;
    if (v.HMNT == 2) {
        const double h = DialNumber(v.HMN);
        const double dial = DCx(c, h);
        return {th - asn, dial * h / ChartRad - (rotateDial ? asn : 0), dial};
    }
    return {th - asn, c / ChartRad - asn, c};
}

void RecordGlyph(int k, int ring, int32_t x, int32_t y, int32_t pane)
{
    // Only pane 1 records, and it stores the glyph's top-left corner as drawn, not its polar
    // point.
    if (pane == 1) TPPlanetsPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)] = {x, y};
}

// The triple wheel skips only the value 1 of the display table, the other wheels every value
// but 0; bodies not yet discovered at the chart's moment are skipped by all.
bool Shown(int k, int ring, bool hiddenIsOne)
{
    // With hiddenIsOne a Vbyte of 2 still shows, while without it only 0 shows; a nonzero
    // DiscoverHide hides the point either way.
    const auto kk = static_cast<std::size_t>(k);
    const auto rr = static_cast<std::size_t>(ring);
    if (DiscoverHide[kk][rr] != 0) return false;
    return hiddenIsOne ? Vbyte[kk][rr] != 1 : Vbyte[kk][rr] == 0;
}

}  // namespace

bool DoubleWheelRings(int32_t viewMode, int32_t& inner, int32_t& outer)
{
    // Views 5, 6 and 7 give rings 0/2, 0/1 and 1/2; for any other view inner and outer are left
    // untouched.
    switch (viewMode) {
    case 5: inner = 0; outer = 2; return true;
    case 6: inner = 0; outer = 1; return true;
    case 7: inner = 1; outer = 2; return true;
    default: return false;
    }
}

static void MarkPaneTab(int32_t tab, int32_t pane)
{
    // Panes outside 1 to 4 are not recorded; WheelWrite and the layout it calls both write the
    // same value.
    if (pane >= 1 && pane <= 4) ChartPaneTab[pane] = tab;
}

void TripleWheelWrite(int32_t tab, int32_t pane)
{
    MarkPaneTab(tab, pane);
    const ChartVal& v = ChartV[tab];
    TripleWheelRadii();
    // The whole triple wheel turns by ring 0's rotation, set before the glyphs are spread and the
    // rings drawn.
    asn = WheelRotation(tab, 0, pane, false);
    for (int r = 0; r < 3; ++r) SpreadRingGlyphs(tab, r, pane, TripleWheelGap(r));
    OuterRing(tab, pane, 0.7, 0.35);
    // Ring r lies between inner[r] and outer[r]; only the inner circles are drawn here, the
    // outermost, RH[23], by OuterRing.
    const std::array<int, 3> inner = {RH[1], RH[9], RH[16]};
    const std::array<int, 3> outer = {RH[9], RH[16], RH[23]};
    for (int r = 0; r < 3; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        circle(cxint, cyint, inner[ri], pane);
        if (FrameDrawn(v, r == 0)) RingFrame(tab, r, inner[ri], outer[ri], pane);
        // Each ring's points are drawn between SetUserPointMarks(r) and RestoreUserPointMarks,
        // which the loop keeps paired.
        SetUserPointMarks(r);
        int first = 0;
        int last = 0;
        RingPointRange(tab, r, first, last);
        for (int k = first; k <= last; ++k) {
            // hiddenIsOne = true: the triple wheel hides only display value 1.
            if (!Shown(k, r, true)) continue;
            const TGlyphAngles g = GlyphAngles(v, k, r, pane, false);
            // Ring r uses the radii RH[7r+4] to RH[7r+8]: glyph at +4, label at +5, and a leader
            // bent from the spread angle at +6 to the true angle at +7, then straight out to +8.
            // Ring 1 thus uses RH[11] to RH[15].
            Ray(RH[7 * r + 6], g.Phi, RH[7 * r + 7], g.Theta, ChartColor.Plan, pane);
            Ray(RH[7 * r + 7], g.Theta, RH[7 * r + 8], g.Theta, ChartColor.Plan, pane);
            // The degree label is drawn before the glyph, at its own radius +5 with small fixed
            // offsets from its polar point.
            H3DEGRE(Tr(cxint - RH[7 * r + 5] * std::cos(g.Phi) + 0.2 * MFS),
                    Tr(cyint + RH[7 * r + 5] * std::sin(g.Phi) - 0.25 * MFS), dg, g.Value, pane, v.Vgamen);
            const int32_t x = Tr(cxint - RH[7 * r + 4] * std::cos(g.Phi) - 0.3 * MFS);
            const int32_t y = Tr(cyint + RH[7 * r + 4] * std::sin(g.Phi) - 0.3 * MFS);
            formWrite(x, y, 0.6, PointGlyph[k], ChartColor.Plans[static_cast<std::size_t>(k)][ri], pane);
            RecordGlyph(k, r, x, y, pane);
        }
        RestoreUserPointMarks();
    }
}

void SingleWheelWrite(int32_t tab, int32_t pane)
{
    MarkPaneTab(tab, pane);
    const ChartVal& v = ChartV[tab];
    // Ring r = Vgamen - 2, so views 2, 3 and 4 draw rings 0, 1 and 2; any other view returns
    // before the rotation is set.
    const int r = v.Vgamen - 2;
    if (r < 0 || r > 2) return;
    // Radii scale with MFS: inner circle a = 3, rim b = 10.8 and house labels f = 6 units; MFS =
    // 20 gives 60, 216 and 120 pixels.
    const int32_t a = Tr(3 * MFS);
    const int32_t b = Tr(10.8 * MFS);
    const int32_t f = Tr(6 * MFS);
    // Unlike the other layouts, the rotation comes from the shown ring itself, with the last
    // argument true, and glyphs are spread with gap 5.2.
    asn = WheelRotation(tab, r, pane, true);
    SpreadRingGlyphs(tab, r, pane, 5.2);
    circle(cxint, cyint, a, pane);
    circle(cxint, cyint, b, pane);
    if (v.HMNT == 2) {
        DialRing(v, b, 0.4, 0.8, 1.5, 1.3, a, pane);
    } else if (ZahyoMode == 0) {
        for (int i = 0; i < 12; ++i) {
            // Sign glyphs sit 0.65 * MFS outside the rim, their corner moved back by half their
            // size 1.0.
            const TChartXY s = ChartPolar(cxint, cyint, b + 0.65 * MFS, i * 3.14159 / 6 - asn + 0.262);
            formWrite(Tr(s.X - 0.5 * MFS), Tr(s.Y - 0.5 * MFS), 1.0, SignGlyph[static_cast<std::size_t>(i)],
                      ChartColor.Sign, pane);
        }
        for (int i = 0; i < 72; ++i) {
            const double beta = i * 3.14159 / 36 - asn;
            // Even ticks reach 0.4 * MFS beyond the rim and odd ones 0.2. Every sixth tick is even
            // and gets 0.9 more, 1.3 in all, exactly the circle drawn after the loop.
            double rho = b + (0.4 - (i % 2) * 0.2) * MFS;
            if (i % 6 == 0) rho += 0.9 * MFS;
            Ray(rho, beta, b, beta, ChartColor.Line, pane);
        }
        circle(cxint, cyint, Tr(b + 1.3 * MFS), pane);
    } else if (ZahyoMode == 2) {
        // The hour lines run in to 3 * MFS, the inner circle a.
        HourRing(ChartCoord(10, r, pane), b, b + 1.3 * MFS, 3 * MFS, pane);
    } else if (ZahyoMode == 4) {
        HouseSpaceLines(a, b + MFS, pane);
    }
    // Same house-system choice as RingFrame, but the twelve-cusp frames use H1FAST, which writes
    // cusp degrees outside the ring, and labels go on f.
    if (FrameDrawn(v, r == 0)) {
        switch (v.TIHOUSE) {
        case 0: case 2: case 4: case 8: case 9: case 10:
            H1FAST(cxint, cyint, a, b, f, r, MFS, asn, pane, v.Vgamen);
            break;
        case 1: H3CENTER(cxint, cyint, a, b, 0, f, r, 23, MFS, asn, pane, v.Vgamen); break;
        case 3: H3CENTER(cxint, cyint, a, b, 0, f, r, 15, MFS, asn, pane, v.Vgamen); break;
        case 5: case 6: case 7:
            RingOwnCusps(tab, r, pane);
            H1FAST(cxint, cyint, a, b, f, r, MFS, asn, pane, v.Vgamen);
            break;
        default: break;
        }
    }
    SetUserPointMarks(r);
    int first = 0;
    int last = 0;
    RingPointRange(tab, r, first, last);
    // Outward from the centre a point has its glyph at 8.5 * MFS and its label at 9.5 * MFS
    // (truncated). Its leader runs from 10.05 to 10.8 * MFS, bending at 10.675.
    const int32_t labelR = Tr(9.5 * MFS);
    for (int k = first; k <= last; ++k) {
        // Here only display value 0 shows.
        if (!Shown(k, r, false)) continue;
        const TGlyphAngles g = GlyphAngles(v, k, r, pane, true);
        Ray(b - 0.75 * MFS, g.Phi, b - 0.125 * MFS, g.Theta, ChartColor.Plan, pane);
        Ray(b - 0.125 * MFS, g.Theta, b, g.Theta, ChartColor.Plan, pane);
        const int32_t x = Tr(cxint - 8.5 * MFS * std::cos(g.Phi) - 0.5 * MFS);
        const int32_t y = Tr(cyint + 8.5 * MFS * std::sin(g.Phi) - 0.45 * MFS);
        formWrite(x, y, 0.75, PointGlyph[k], ChartColor.Plans[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)], pane);
        RecordGlyph(k, r, x, y, pane);
        H2DEGRE(Tr(cxint - labelR * std::cos(g.Phi) - 0.18 * MFS), Tr(cyint + labelR * std::sin(g.Phi) - 0.35 * MFS), dg,
                g.Value, pane, v.Vgamen);
    }
    RestoreUserPointMarks();
}

void DoubleWheelWrite(int32_t tab, int32_t pane)
{
    MarkPaneTab(tab, pane);
    const ChartVal& v = ChartV[tab];
    std::array<int, 2> ring{};
    // Views other than 5, 6 and 7 return. ring[0] is drawn inside, between RH[1] and RH[9], and
    // ring[1] between RH[9] and RH[16]; the wheel turns by ring[0]'s rotation.
    if (!DoubleWheelRings(v.Vgamen, ring[0], ring[1])) return;
    DoubleWheelRadii();
    asn = WheelRotation(tab, ring[0], pane, false);
    // Each spread gap comes from the angle one MFS subtends at the ring's glyph radius, RH[4] or
    // RH[11], scaled by a fixed factor.
    SpreadRingGlyphs(tab, ring[0], pane, std::atan(MFS / RH[4]) * 51.56620159460215);
    SpreadRingGlyphs(tab, ring[1], pane, std::atan(MFS / RH[11]) * 45.836623639646355);
    OuterRing(tab, pane, 0.8, 0.4);
    const std::array<int, 2> inner = {RH[1], RH[9]};
    const std::array<int, 2> outer = {RH[9], RH[16]};
    for (std::size_t s = 0; s < 2; ++s) {
        const int r = ring[s];
        circle(cxint, cyint, inner[s], pane);
        if (FrameDrawn(v, s == 0)) RingFrame(tab, r, inner[s], outer[s], pane);
        SetUserPointMarks(r);
        int first = 0;
        int last = 0;
        RingPointRange(tab, r, first, last);
        // Radii are picked by slot s (RH[5] or RH[12]), while colours, Shown and the pane-1 record
        // use the real ring r, so view 7 records its points under rings 1 and 2.
        const double labelR = RH[7 * static_cast<int>(s) + 5];
        // The glyph sits 0.8 * MFS inside its label, truncated.
        const double glyphR = std::trunc(labelR - 0.8 * MFS);
        const double o = outer[s];
        for (int k = first; k <= last; ++k) {
            if (!Shown(k, r, false)) continue;
            const TGlyphAngles g = GlyphAngles(v, k, r, pane, true);
            // The leader ends at the band's outer radius o, bending 0.125 * MFS inside it.
            Ray(o - 0.75 * MFS, g.Phi, o - 0.125 * MFS, g.Theta, ChartColor.Plan, pane);
            Ray(o - 0.125 * MFS, g.Theta, o, g.Theta, ChartColor.Plan, pane);
            const int32_t x = Tr(cxint - glyphR * std::cos(g.Phi) - 0.5 * MFS);
            const int32_t y = Tr(cyint + glyphR * std::sin(g.Phi) - 0.45 * MFS);
            formWrite(x, y, 0.7, PointGlyph[k], ChartColor.Plans[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)], pane);
            RecordGlyph(k, r, x, y, pane);
            H2DEGRE(Tr(cxint - labelR * std::cos(g.Phi)), Tr(cyint + labelR * std::sin(g.Phi) - 0.37 * MFS), dg, g.Value,
                    pane, v.Vgamen);
        }
        RestoreUserPointMarks();
    }
}

namespace {

void DrawLines(const std::vector<TChartLine>& lines, int32_t pane)
{
    // Each line keeps its own colour and pen style; the pen mode is always pmCopy.
    for (const TChartLine& l : lines)
        line(l.X1, l.Y1, l.X2, l.Y2, l.Colour, static_cast<vcl::TPenStyle>(l.Style), vcl::pmCopy, pane);
}

}  // namespace

// Each routine draws the list its Lines counterpart returns for the same tab and pane.
void aspect1jyu(int32_t tab, int32_t pane) { DrawLines(aspect1jyuLines(tab, pane), pane); }
void aspect2jyu(int32_t tab, int32_t pane) { DrawLines(aspect2jyuLines(tab, pane), pane); }
void aspect3jyu(int32_t tab, int32_t pane) { DrawLines(aspect3jyuLines(tab, pane), pane); }
void MPaspect1jyu(int32_t tab, int32_t pane) { DrawLines(MPaspect1jyuLines(tab, pane), pane); }
void MPaspect2jyu(int32_t tab, int32_t pane) { DrawLines(MPaspect2jyuLines(tab, pane), pane); }
void MPaspect3jyu(int32_t tab, int32_t pane) { DrawLines(MPaspect3jyuLines(tab, pane), pane); }

void CAspect(int32_t tab, int32_t pane)
{
    // Routine numbers 1 to 3 draw aspects and 11 to 13 midpoint pictures; any other number draws
    // nothing.
    switch (AspectRoutineOfView(tab)) {
    case 1: aspect1jyu(tab, pane); break;
    case 2: aspect2jyu(tab, pane); break;
    case 3: aspect3jyu(tab, pane); break;
    case 11: MPaspect1jyu(tab, pane); break;
    case 12: MPaspect2jyu(tab, pane); break;
    case 13: MPaspect3jyu(tab, pane); break;
    default: break;
    }
}

void WheelWrite(int32_t tab, int32_t pane)
{
    MarkPaneTab(tab, pane);
    // Views 0 and 1 give the triple wheel, 2 to 4 the single and 5 to 7 the double; any other view
    // only records the pane's tab.
    switch (ChartV[tab].Vgamen) {
    case 0: case 1: TripleWheelWrite(tab, pane); break;
    case 2: case 3: case 4: SingleWheelWrite(tab, pane); break;
    case 5: case 6: case 7: DoubleWheelWrite(tab, pane); break;
    default: break;
    }
}

}  // namespace TEV64nptKZ001chartnpt
