#include "horoscope/chart/aspect_lines.h"

#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::DCx;
using TEV64vmqxcommA1::DCxc;

const std::array<uint8_t, 9> mpRingPair = {0, 0, 0, 1, 1, 1, 1, 1, 1};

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

void Add(std::vector<TChartLine>& out, TChartXY a, TChartXY b, int kind, int tight)
{
    const auto t = static_cast<std::size_t>(tight != 0 ? 1 : 0);
    out.push_back({a.X, a.Y, b.X, b.Y, cacolor[kind][t], StyleOf(caline[kind][t])});
}

struct TSets {
    const ORBs* O;
    const aspectuse025* U;
    const aspectuse025* F;
    const aspectuse025* G;
};

// One aspect pass between rings a and b; motion(ring, k) gives the aspect test's two Doubles.
template <typename TMotion>
void AspectPass(std::vector<TChartLine>& out, int32_t tab, int32_t pane, const TPass& p, double rhoA, double rhoB,
                const TSets& sets, TMotion motion)
{
    const ChartVal& v = ChartV[tab];
    const int start = ShownPersons(v) == 2 ? 24 : 0;
    const int end = ShownPersons(v) == 1 ? 23 : 47;
    const bool same = p.A == p.B;
    for (int j = start; j <= (same ? end - 1 : end); ++j) {
        if (LinesOff(tab, j, p.A, false)) continue;
        for (int k = same ? j + 1 : 0; k <= end; ++k) {
            if (LinesOff(tab, k, p.B, false)) continue;
            const Aspects r = ASPECT(Pt(j, p.A, pane), Pt(k, p.B, pane), ZahyoMode, *sets.O, motion(p.A, j),
                                     motion(p.B, k), *sets.U);
            Tasp = r;
            const TChartXY a = Glyph(j, p.A, pane, rhoA, asn);
            const TChartXY b = Glyph(k, p.B, pane, rhoB, asn);
            if (r.Ppp == 24 && (*sets.F)[24] == 0) Add(out, a, b, 24, r.Ppt);
            if (r.Ppc == 25 && (*sets.F)[25] == 0) Add(out, a, b, 25, r.Pct);
            if (r.Asp != -1 && (*sets.G)[static_cast<std::size_t>(r.Asp)] == 0) Add(out, a, b, r.Asp, r.Ast);
        }
    }
}

double MotionOfTransit(int /*ring*/, int k)
{
    return PointDailyMotion[2][static_cast<std::size_t>(k % 24)];
}

double MotionOfRing(int ring, int k)
{
    return PointDailyMotion[static_cast<std::size_t>(ring)][static_cast<std::size_t>(k % 24)];
}

void Aspect1(std::vector<TChartLine>& out, int32_t tab, int32_t pane)
{
    const int r = Hmode(ChartV[tab].Vgamen);
    const int s = r == 0 ? 0 : r == 1 ? 3 : 5;
    const auto f = static_cast<std::size_t>(FilterSet(s));
    const auto ss = static_cast<std::size_t>(s);
    AspectPass(out, tab, pane, {r, r, s}, 8 * MFS, 8 * MFS, {&orb[f], &at[f], &at[ss], &at[ss]}, MotionOfTransit);
}

void Aspect3(std::vector<TChartLine>& out, int32_t tab, int32_t pane)
{
    for (const TPass& p : {TPass{0, 0, 0}, TPass{0, 1, 1}, TPass{0, 2, 2}, TPass{1, 1, 3}, TPass{1, 2, 4}, TPass{2, 2, 5}}) {
        const auto f = static_cast<std::size_t>(FilterSet(p.S));
        const auto s = static_cast<std::size_t>(p.S);
        AspectPass(out, tab, pane, p, RH[3 + 7 * p.A], RH[3 + 7 * p.B], {&orb[f], &at[s], &at[s], &at[f]}, MotionOfRing);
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
    auto radius = [&](int ring) { return static_cast<double>(ring == inner ? RH[3] : RH[10]); };
    for (const TPass& p : passes) {
        const auto s = static_cast<std::size_t>(p.S);
        AspectPass(out, tab, pane, p, radius(p.A), radius(p.B), {&orb[s], &at[s], &at[s], &at[s]}, MotionOfRing);
    }
}

// Midpoint picture test of pair (j, k) on ring d against the third point l on ring c.
void Midpoint(std::vector<TChartLine>& out, int32_t pane, double h, int j, int k, int d, int l, int c, double rhoD,
              double rhoC)
{
    auto x = [&](int p, int r) { return DCx(Zahyodata(Pt(p, r, pane), ZahyoMode), h); };
    const double m1 = (x(j, d) + x(k, d)) / 2;
    const double m2 = DCx(m1 + 180 / h, h);
    const double xl = x(l, c);
    const double e1 = std::fabs(DCxc(m1 - xl, h));
    const double e2 = std::fabs(DCxc(m2 - xl, h));
    if (!(e1 < MPorbOut || e2 < MPorbOut)) return;
    const int t = (e1 < MPorbIn || e2 < MPorbIn) ? 1 : 0;
    const TChartXY a = Glyph(j, d, pane, rhoD, 0);
    const TChartXY b = Glyph(k, d, pane, rhoD, 0);
    const TChartXY cc = Glyph(l, c, pane, rhoC, 0);
    const auto tt = static_cast<std::size_t>(t);
    out.push_back({a.X, a.Y, b.X, b.Y, cacolor[13][tt], 0});
    out.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2, cc.X, cc.Y, cacolor[14][tt], 2});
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
    const double rho = 8 * MFS;
    const double h = DialNumber(v.HMN);
    for (int j = start; j <= end; ++j) {
        if (LinesOff(tab, j, r, false)) continue;
        for (int k = j + 1; k <= end; ++k) {
            if (LinesOff(tab, k, r, false)) continue;
            for (int l = start; l <= end; ++l)
                if (!LinesOff(tab, l, r, false)) Midpoint(out, pane, h, j, k, r, l, r, rho, rho);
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
    const double h = DialNumber(v.HMN);
    for (int c : thirdRings) {
        int k1 = 23;
        if (d != c && !(v.Vgamen == 0 || v.Vgamen == 1)) k1 = end;
        for (int j = start; j <= end; ++j) {
            if (LinesOff(tab, j, d, true)) continue;
            for (int k = d == c ? j + 1 : 0; k <= k1; ++k) {
                if (k == j) continue;
                // (k, j) came first when k also runs as a first point
                if (d != c && k < j && k >= start && j <= k1) continue;
                if (LinesOff(tab, k, d, true)) continue;
                for (int l = start; l <= end; ++l)
                    if (!LinesOff(tab, l, c, true)) Midpoint(out, pane, h, j, k, d, l, c, rho(d), rho(c));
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
