#include "horoscope/chart/aspect_lines.h"

#include <cmath>
#include <initializer_list>

#include "core/angles.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::DCx;
using TEV64vmqxcommA1::DCxc;

std::array<uint8_t, 9> mpRingPair = {0, 0, 0, 1, 1, 1, 1, 1, 1};

namespace {

struct TPass {
    int A, B, S;
};

const PlanetPointData& Pt(int k, int r, int32_t pane)
{
    return NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)][pane];
}

// Whether the wheel of the tab's view drew the glyph of point k on ring r: the triple wheel skips
// only the display value 1, the other wheels every value but 0; undiscovered bodies and points
// outside the ring's range are never drawn. A glyph not drawn has a stale spread angle.
bool GlyphDrawn(int32_t tab, int k, int r)
{
    const auto kk = static_cast<std::size_t>(k);
    const auto rr = static_cast<std::size_t>(r);
    if (DiscoverHide[kk][rr] != 0) return false;
    int first = 0;
    int last = 0;
    RingPointRange(tab, r, first, last);
    if (k < first || k > last) return false;
    const int view = ChartV[tab].Vgamen;
    return (view == 0 || view == 1) ? Vbyte[kk][rr] != 1 : Vbyte[kk][rr] == 0;
}

// Lines of point k of ring r: off by the aspect-line table (value 1, or any value but 0 when
// strict), or the glyph is not on the wheel; the transit ring has no points 24..47.
bool LinesOff(int32_t tab, int k, int r, bool strict)
{
    if (r == 2 && k > 23) return true;
    if (!GlyphDrawn(tab, k, r)) return true;
    const auto kk = static_cast<std::size_t>(k);
    const auto rr = static_cast<std::size_t>(r);
    return strict ? Vbyte2[kk][rr] != 0 : Vbyte2[kk][rr] == 1;
}

int FilterSet(int s)
{
    if (ZasouGentei != -1) return 6;
    if (DosuHikaku == 1) return 7;
    return s;
}

TChartXY Glyph(int k, int r, int32_t pane, double rho, double rotation)
{
    return ChartPolar(cxint, cyint, rho, Pt(k, r, pane).TH - rotation);
}

int32_t StyleOf(uint8_t code)
{
    return static_cast<int32_t>(LineStyleTable[code < LineStyleTable.size() ? code : 0]);
}

using TPointRingFlags = std::array<std::array<bool, 3>, 48>;

// What a routine reads for every pair or triple of glyphs, worked out once per routine: which
// glyphs have their lines off, and where each glyph stands at its ring's radius (a ring keeps
// one radius through all passes of a routine).
struct TGlyphFrame {
    TPointRingFlags Off{};
    std::array<std::array<TChartXY, 3>, 48> At{};
    std::array<int32_t, 3> OnCount{};  // glyphs with lines per ring
};

// rho(ring) is the radius where that ring's lines meet it.
template <typename TRadius>
TGlyphFrame GlyphFrame(int32_t tab, int32_t pane, bool strict, double rotation, TRadius rho)
{
    TGlyphFrame f;
    for (int r = 0; r < 3; ++r) {
        const double radius = rho(r);
        const auto rr = static_cast<std::size_t>(r);
        for (int k = 0; k < 48; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            f.Off[kk][rr] = LinesOff(tab, k, r, strict);
            if (f.Off[kk][rr]) continue;
            f.At[kk][rr] = Glyph(k, r, pane, radius, rotation);
            ++f.OnCount[rr];
        }
    }
    return f;
}

struct TSets {
    const ORBs* O;
    const aspectuse025* U;
    const aspectuse025* F;
    const aspectuse025* G;
};

// Colour and pen style code of each line kind (the aspect index, 24 parallel, 25 contra-parallel)
// in its wide and tight form, read once per routine.
struct TLineLook {
    int32_t Colour = 0;
    int32_t Style = 0;
};
using TLineLooks = std::array<std::array<TLineLook, 2>, 26>;

TLineLooks LineLooks()
{
    TLineLooks looks{};
    for (int kind = 0; kind < 26; ++kind)
        for (std::size_t t = 0; t < 2; ++t)
            looks[static_cast<std::size_t>(kind)][t] = {cacolor[kind][t], StyleOf(caline[kind][t])};
    return looks;
}

// One aspect line of kind between two glyphs, in the look of its tight (tight != 0) or wide form.
void Add(std::vector<TChartLine>& out, const TLineLooks& looks, const TChartXY& a, const TChartXY& b, int kind,
         int tight)
{
    const TLineLook& look = looks[static_cast<std::size_t>(kind)][tight != 0 ? 1 : 0];
    out.push_back({a.X, a.Y, b.X, b.Y, look.Colour, look.Style});
}

// One aspect pass between rings a and b. The aspect test's two motion arguments do not change
// its result, so the pass uses the form prepared once for its orb and use sets.
void AspectPass(std::vector<TChartLine>& out, int32_t tab, int32_t pane, const TPass& p, const TGlyphFrame& g,
                const TLineLooks& looks, const TSets& sets)
{
    const ChartVal& v = ChartV[tab];
    const int start = ShownPersons(v) == 2 ? 24 : 0;
    const int end = ShownPersons(v) == 1 ? 23 : 47;
    const bool same = p.A == p.B;
    const auto ra = static_cast<std::size_t>(p.A);
    const auto rb = static_cast<std::size_t>(p.B);
    const TAspectTest test = AspectTestOf(ZahyoMode, *sets.O, *sets.U);
    const aspectuse025& parallels = *sets.F;
    const aspectuse025& kinds = *sets.G;
    const bool parallelLines = parallels[24] == 0;
    const bool contraLines = parallels[25] == 0;
    Aspects last;
    bool tested = false;
    for (int j = start; j <= (same ? end - 1 : end); ++j) {
        const auto jj = static_cast<std::size_t>(j);
        if (g.Off[jj][ra]) continue;
        const PlanetPointData& pj = Pt(j, p.A, pane);
        const TChartXY& a = g.At[jj][ra];
        for (int k = same ? j + 1 : 0; k <= end; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            if (g.Off[kk][rb]) continue;
            const Aspects r = ASPECT(pj, Pt(k, p.B, pane), test);
            last = r;
            tested = true;
            const TChartXY& b = g.At[kk][rb];
            if (r.Ppp == 24 && parallelLines) Add(out, looks, a, b, 24, r.Ppt);
            if (r.Ppc == 25 && contraLines) Add(out, looks, a, b, 25, r.Pct);
            if (r.Asp != -1 && kinds[static_cast<std::size_t>(r.Asp)] == 0) Add(out, looks, a, b, r.Asp, r.Ast);
        }
    }
    // Every result went to Tasp in turn; the last one stays.
    if (tested) Tasp = last;
}

// Room for about one line per tested pair of the passes, so that a redraw allocates once.
void ReserveLines(std::vector<TChartLine>& out, const TGlyphFrame& g, std::initializer_list<TPass> passes)
{
    std::size_t pairs = 0;
    for (const TPass& p : passes) {
        const auto a = static_cast<std::size_t>(g.OnCount[static_cast<std::size_t>(p.A)]);
        const auto b = static_cast<std::size_t>(g.OnCount[static_cast<std::size_t>(p.B)]);
        pairs += p.A == p.B ? a * (a > 0 ? a - 1 : 0) / 2 : a * b;
    }
    out.reserve(pairs);
}

void Aspect1(std::vector<TChartLine>& out, int32_t tab, int32_t pane)
{
    const int r = Hmode(ChartV[tab].Vgamen);
    const int s = r == 0 ? 0 : r == 1 ? 3 : 5;
    const auto f = static_cast<std::size_t>(FilterSet(s));
    const auto ss = static_cast<std::size_t>(s);
    const TGlyphFrame g = GlyphFrame(tab, pane, false, asn, [](int) { return 8 * MFS; });
    ReserveLines(out, g, {TPass{r, r, s}});
    AspectPass(out, tab, pane, {r, r, s}, g, LineLooks(), {&orb[f], &at[f], &at[ss], &at[ss]});
}

void Aspect3(std::vector<TChartLine>& out, int32_t tab, int32_t pane)
{
    const TGlyphFrame g =
        GlyphFrame(tab, pane, false, asn, [](int ring) { return static_cast<double>(RH[3 + 7 * ring]); });
    const std::initializer_list<TPass> passes = {TPass{0, 0, 0}, TPass{0, 1, 1}, TPass{0, 2, 2},
                                                 TPass{1, 1, 3}, TPass{1, 2, 4}, TPass{2, 2, 5}};
    ReserveLines(out, g, passes);
    const TLineLooks looks = LineLooks();
    for (const TPass& p : passes) {
        const auto f = static_cast<std::size_t>(FilterSet(p.S));
        const auto s = static_cast<std::size_t>(p.S);
        AspectPass(out, tab, pane, p, g, looks, {&orb[f], &at[s], &at[s], &at[f]});
    }
}

void Aspect2(std::vector<TChartLine>& out, int32_t tab, int32_t pane)
{
    int inner = 0;
    std::array<TPass, 3> passes{};
    switch (ChartV[tab].Vgamen) {
    case 5: passes = {TPass{0, 0, 0}, TPass{0, 2, 2}, TPass{2, 2, 5}}; break;
    case 6: passes = {TPass{0, 0, 0}, TPass{0, 1, 1}, TPass{1, 1, 3}}; break;
    case 7: passes = {TPass{1, 1, 3}, TPass{1, 2, 4}, TPass{2, 2, 5}}; inner = 1; break;
    default: return;
    }
    const TGlyphFrame g = GlyphFrame(tab, pane, false, asn,
                                     [&](int ring) { return static_cast<double>(ring == inner ? RH[3] : RH[10]); });
    ReserveLines(out, g, {passes[0], passes[1], passes[2]});
    const TLineLooks looks = LineLooks();
    for (const TPass& p : passes) {
        const auto s = static_cast<std::size_t>(p.S);
        AspectPass(out, tab, pane, p, g, looks, {&orb[s], &at[s], &at[s], &at[s]});
    }
}

// The coordinates of the midpoint pictures: each glyph's coordinate on the dial of h.
struct TDial {
    double H = 1;
    std::array<std::array<double, 3>, 48> X{};
};

TDial Dial(const TGlyphFrame& g, int32_t pane, double h)
{
    TDial d;
    d.H = h;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 48; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            const auto rr = static_cast<std::size_t>(r);
            if (!g.Off[kk][rr]) d.X[kk][rr] = DCx(Zahyodata(Pt(k, r, pane), ZahyoMode), h);
        }
    return d;
}

// Midpoint picture tests of the pair (j, k) on ring d against the third points l on ring c from
// start to end: each within the outer orb of either end of the pair's axis gives two lines.
void Midpoints(std::vector<TChartLine>& out, const TGlyphFrame& g, const TDial& dial, int j, int k, int d, int c,
               int start, int end)
{
    const auto dd = static_cast<std::size_t>(d);
    const auto cc = static_cast<std::size_t>(c);
    const auto jj = static_cast<std::size_t>(j);
    const auto kk = static_cast<std::size_t>(k);
    const double h = dial.H;
    const double m1 = (dial.X[jj][dd] + dial.X[kk][dd]) / 2;
    const double m2 = DCx(m1 + 180 / h, h);
    const TChartXY& a = g.At[jj][dd];
    const TChartXY& b = g.At[kk][dd];
    for (int l = start; l <= end; ++l) {
        const auto ll = static_cast<std::size_t>(l);
        if (g.Off[ll][cc]) continue;
        const double xl = dial.X[ll][cc];
        const double e1 = std::fabs(DCxc(m1 - xl, h));
        const double e2 = std::fabs(DCxc(m2 - xl, h));
        if (!(e1 < MPorbOut || e2 < MPorbOut)) continue;
        const auto t = static_cast<std::size_t>((e1 < MPorbIn || e2 < MPorbIn) ? 1 : 0);
        const TChartXY& third = g.At[ll][cc];
        out.push_back({a.X, a.Y, b.X, b.Y, cacolor[13][t], 0});
        out.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2, third.X, third.Y, cacolor[14][t], 2});
    }
}

void PointSpan(const ChartVal& v, int& start, int& end)
{
    start = ShownPersons(v) == 2 ? 24 : 0;
    end = ShownPersons(v) == 1 ? 23 : 47;
}

void MidpointSingle(std::vector<TChartLine>& out, int32_t tab, int32_t pane)
{
    const ChartVal& v = ChartV[tab];
    int start = 0, end = 0;
    PointSpan(v, start, end);
    const int r = Hmode(v.Vgamen);
    if (r < 0 || r > 2) return;
    const TGlyphFrame g = GlyphFrame(tab, pane, false, 0, [](int) { return 8 * MFS; });
    const TDial dial = Dial(g, pane, DialNumber(v.HMN));
    const auto rr = static_cast<std::size_t>(r);
    for (int j = start; j <= end; ++j) {
        if (g.Off[static_cast<std::size_t>(j)][rr]) continue;
        for (int k = j + 1; k <= end; ++k) {
            if (g.Off[static_cast<std::size_t>(k)][rr]) continue;
            Midpoints(out, g, dial, j, k, r, r, start, end);
        }
    }
}

// Pairs of ring d (the wheel's first ring) against third points of each ring c the wheel shows;
// rho(ring) is the radius where that ring's lines meet it. Every unordered pair of distinct
// points is tested once per third point.
template <typename TRadius>
void MidpointRings(std::vector<TChartLine>& out, int32_t tab, int32_t pane, int d, const std::vector<int>& thirdRings,
                   TRadius rho)
{
    const ChartVal& v = ChartV[tab];
    int start = 0, end = 0;
    PointSpan(v, start, end);
    const TGlyphFrame g = GlyphFrame(tab, pane, true, 0, rho);
    const TDial dial = Dial(g, pane, DialNumber(v.HMN));
    const auto dd = static_cast<std::size_t>(d);
    for (int c : thirdRings) {
        int k1 = 23;
        if (d != c && !(v.Vgamen == 0 || v.Vgamen == 1)) k1 = end;
        for (int j = start; j <= end; ++j) {
            if (g.Off[static_cast<std::size_t>(j)][dd]) continue;
            for (int k = d == c ? j + 1 : 0; k <= k1; ++k) {
                if (k == j) continue;
                // (k, j) came first when k also runs as a first point
                if (d != c && k < j && k >= start && j <= k1) continue;
                if (g.Off[static_cast<std::size_t>(k)][dd]) continue;
                Midpoints(out, g, dial, j, k, d, c, start, end);
            }
        }
    }
}

}  // namespace

int32_t AspectRoutineOfView(int32_t tab)
{
    const ChartVal& v = ChartV[tab];
    if (ZasouSenMode == 2 && v.HMNT == 2) {
        switch (v.Vgamen) {
        case 0: return 13;
        case 1: case 2: case 3: return 11;
        case 5: case 6: return 12;
        default: return 0;  // views 4 and 7 have no midpoint pictures
        }
    }
    switch (v.Vgamen) {
    case 0: return 3;
    case 1: case 2: case 3: case 4: return 1;
    case 5: case 6: case 7: return 2;
    default: return 0;
    }
}

std::vector<TChartLine> aspect1jyuLines(int32_t tab, int32_t pane)
{
    std::vector<TChartLine> out;
    const int r = Hmode(ChartV[tab].Vgamen);
    if (r >= 0 && r <= 2) Aspect1(out, tab, pane);
    return out;
}

std::vector<TChartLine> aspect2jyuLines(int32_t tab, int32_t pane)
{
    std::vector<TChartLine> out;
    Aspect2(out, tab, pane);
    return out;
}

std::vector<TChartLine> aspect3jyuLines(int32_t tab, int32_t pane)
{
    std::vector<TChartLine> out;
    Aspect3(out, tab, pane);
    return out;
}

std::vector<TChartLine> MPaspect1jyuLines(int32_t tab, int32_t pane)
{
    std::vector<TChartLine> out;
    MidpointSingle(out, tab, pane);
    return out;
}

std::vector<TChartLine> MPaspect2jyuLines(int32_t tab, int32_t pane)
{
    std::vector<TChartLine> out;
    int inner = 0;
    int outer = 0;
    switch (ChartV[tab].Vgamen) {
    case 5: inner = 0; outer = 2; break;
    case 6: inner = 0; outer = 1; break;
    case 7: inner = 1; outer = 2; break;
    default: return out;
    }
    MidpointRings(out, tab, pane, inner, {inner, outer},
                  [&](int ring) { return static_cast<double>(ring == inner ? RH[3] : RH[10]); });
    return out;
}

std::vector<TChartLine> MPaspect3jyuLines(int32_t tab, int32_t pane)
{
    std::vector<TChartLine> out;
    std::vector<int> third;
    for (int p = 0; p <= 8; ++p)
        if (mpRingPair[static_cast<std::size_t>(p)] == 0 && p / 3 == 0) third.push_back(p % 3);
    MidpointRings(out, tab, pane, 0, third, [](int ring) { return static_cast<double>(RH[3 + 7 * ring]); });
    return out;
}

std::vector<TChartLine> AspectLines(int32_t tab, int32_t pane)
{
    switch (AspectRoutineOfView(tab)) {
    case 1: return aspect1jyuLines(tab, pane);
    case 2: return aspect2jyuLines(tab, pane);
    case 3: return aspect3jyuLines(tab, pane);
    case 11: return MPaspect1jyuLines(tab, pane);
    case 12: return MPaspect2jyuLines(tab, pane);
    case 13: return MPaspect3jyuLines(tab, pane);
    default: return {};
    }
}

}  // namespace TEV64nptKZ001chartnpt
