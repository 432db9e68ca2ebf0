// Aspect lines and midpoint pictures as lines between glyph positions: ring passes, radii,
// orb and use sets, the order of parallel and aspect lines, hidden points and the views
// without lines.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

PlanetPointData& Pt(int k, int ring)
{
    return NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)][1];
}

class AspectLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        NPTPoints = {};
        ChartV[0].dhp = 24;
        ChartV[0].HMN = 1;
        ChartV[0].VgamenMem = 1;
        ZasouSenMode = 1;
        SetChartSurface(1020, 570);
        TripleWheelRadii();
        asn = 0;
        for (auto& point : Vbyte2) point = {1, 1, 1};  // every line off but those of the test
        for (auto& o : orb) o = {6, 6, 1, 1, 2, 2, 0.5, 0.5, 1, 0.3};
        for (int kind = -1; kind <= 25; ++kind) cacolor[kind] = {kind * 10 + 1000, kind * 10 + 2000};
        caline[8] = caline[16] = {1, 3};
    }
    static void Place(int k, int ring, double lon, double dec)
    {
        Pt(k, ring).LP = lon;
        Pt(k, ring).DC = dec;
        Pt(k, ring).TH = lon / ChartRad;
        Vbyte2[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)] = 0;
    }
    static TChartXY At(int k, int ring, double rho) { return ChartPolar(cxint, cyint, rho, Pt(k, ring).TH - asn); }
};

TEST_F(AspectLinesTest, TrineBetweenTwoNatalGlyphs)
{
    asn = 0.3;
    Place(0, 0, 10, 10);
    Place(1, 0, 130.5, -20);  // 0.5 from exact: tight
    const auto lines = AspectLines(0, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Tasp.Asp, 16);  // the Moon 240 degrees on from the Sun: the trine's waning kind
    EXPECT_EQ(lines[0].Colour, cacolor[16][1]);
    EXPECT_EQ(lines[0].Style, 3);  // line-style code 3 of the tight trine
    const TChartXY a = At(0, 0, RH[3]);
    const TChartXY b = At(1, 0, RH[3]);
    EXPECT_NEAR(lines[0].X1, a.X, 1e-9);
    EXPECT_NEAR(lines[0].Y1, a.Y, 1e-9);
    EXPECT_NEAR(lines[0].X2, b.X, 1e-9);
    EXPECT_NEAR(lines[0].Y2, b.Y, 1e-9);
}

TEST_F(AspectLinesTest, ParallelAndAspectGiveTwoLinesAspectLast)
{
    Place(0, 0, 10, 10);
    Place(1, 0, 130.5, 10.2);
    const auto lines = AspectLines(0, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Colour, cacolor[24][1]);
    EXPECT_EQ(lines[1].Colour, cacolor[16][1]);
}

TEST_F(AspectLinesTest, HiddenLinesAndUnusedKinds)
{
    Place(0, 0, 10, 10);
    Place(1, 0, 130.5, -20);
    Vbyte2[1][0] = 1;  // the glyph may be shown, its lines are not
    EXPECT_TRUE(AspectLines(0, 1).empty());
    Vbyte2[1][0] = 0;
    at[0][16] = 1;  // waning trines not used between natal points
    EXPECT_TRUE(AspectLines(0, 1).empty());
}

TEST_F(AspectLinesTest, SingleAspectFilterWinsOverWholeDegrees)
{
    Place(0, 0, 10, 10);
    Place(1, 0, 130.5, -20);
    at[6].fill(1);  // the single-aspect set uses nothing
    DosuHikaku = 1;
    ZasouGentei = 3;
    EXPECT_TRUE(AspectLines(0, 1).empty());
    ZasouGentei = -1;  // whole-degree set 7 uses everything
    EXPECT_EQ(AspectLines(0, 1).size(), 1u);
}

TEST_F(AspectLinesTest, RingPairsMeetAtTheirRings)
{
    Place(0, 0, 10, 10);
    Place(4, 2, 100, -15);  // transit Mars square natal Sun
    auto lines = AspectLines(0, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Colour, cacolor[Tasp.Asp][1]);  // exact square
    EXPECT_TRUE(Tasp.Asp == 7 || Tasp.Asp == 17);
    EXPECT_NEAR(std::hypot(lines[0].X2 - cxint, lines[0].Y2 - cyint), RH[17], 1e-9);
    EXPECT_NEAR(std::hypot(lines[0].X1 - cxint, lines[0].Y1 - cyint), RH[3], 1e-9);
    // double wheel of rings P and T: the progressed ring is the inner one
    Vbyte2[0][0] = 1;
    Place(0, 1, 10, 10);
    ChartV[0].Vgamen = 7;
    DoubleWheelRadii();
    lines = AspectLines(0, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(std::hypot(lines[0].X1 - cxint, lines[0].Y1 - cyint), RH[3], 1e-9);
    EXPECT_NEAR(std::hypot(lines[0].X2 - cxint, lines[0].Y2 - cyint), RH[10], 1e-9);
    // single transit wheel: one ring at 8 MFS, the natal Sun plays no part
    ChartV[0].Vgamen = 4;
    Place(1, 2, 190, 0);
    lines = AspectLines(0, 1);
    ASSERT_EQ(lines.size(), 1u);  // Mars and Moon square
    EXPECT_NEAR(std::hypot(lines[0].X1 - cxint, lines[0].Y1 - cyint), 8 * MFS, 1e-9);
}

TEST_F(AspectLinesTest, MidpointPictures)
{
    ZasouSenMode = 2;
    ChartV[0].HMNT = 2;
    ChartV[0].HMN = 4;  // 90-degree dial
    Place(0, 0, 10, 0);
    Place(1, 0, 190, 0);  // same dial position as the Sun
    Place(2, 0, 55, 0);   // 45 degrees away in the dial: on the far midpoint
    for (int view : {4, 7}) {
        ChartV[0].Vgamen = view;
        EXPECT_TRUE(AspectLines(0, 1).empty()) << view;
    }
    ChartV[0].Vgamen = 2;
    const auto lines = AspectLines(0, 1);
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size() % 2, 0u);
    const TChartXY venus = ChartPolar(cxint, cyint, 8 * MFS, Pt(2, 0).TH);
    bool toVenus = false;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        EXPECT_EQ(lines[i].Style, 0);
        EXPECT_EQ(lines[i + 1].Style, 2);  // dotted from the pair's middle to the third point
        EXPECT_EQ(lines[i].Colour, cacolor[13][1]);
        EXPECT_EQ(lines[i + 1].Colour, cacolor[14][1]);
        if (std::hypot(lines[i + 1].X2 - venus.X, lines[i + 1].Y2 - venus.Y) < 1e-9) toVenus = true;
    }
    EXPECT_TRUE(toVenus);
    // Venus 0.7 off the far midpoint: outside the tight orb 0.5, inside the orb 1.0
    Place(2, 0, 55.7, 0);
    Vbyte2[0][0] = Vbyte2[1][0] = 0;
    bool wide = false;
    for (const auto& l : AspectLines(0, 1))
        if (l.Colour == cacolor[14][0]) wide = true;
    EXPECT_TRUE(wide);
}

TEST_F(AspectLinesTest, GlyphsNotOnTheWheelGetNoLines)
{
    Place(0, 0, 10, 10);
    Place(1, 0, 130.5, -20);
    // the display value 2 hides a glyph on the single and double wheels, not on the triple wheel
    Vbyte[1][0] = 2;
    for (auto [view, lines] : {std::pair{0, 1u}, std::pair{2, 0u}, std::pair{5, 0u}}) {
        ChartV[0].Vgamen = view;
        if (view == 5) DoubleWheelRadii();
        EXPECT_EQ(AspectLines(0, 1).size(), lines) << view;
    }
    Vbyte[1][0] = 1;  // hidden everywhere
    ChartV[0].Vgamen = 0;
    EXPECT_TRUE(AspectLines(0, 1).empty());
    // a second-person point is outside the range of a one-person chart
    Vbyte[1][0] = 0;
    Place(25, 0, 250.5, 0);
    for (const TChartLine& l : AspectLines(0, 1))
        EXPECT_GT(std::hypot(l.X2 - At(25, 0, RH[3]).X, l.Y2 - At(25, 0, RH[3]).Y), 1e-6);
}

TEST_F(AspectLinesTest, MidpointPicturesOfTheDoubleWheel)
{
    ZasouSenMode = 2;
    ChartV[0].HMNT = 2;
    ChartV[0].HMN = 4;
    ChartV[0].Vgamen = 5;  // natal inside, transit outside
    ChartV[0].VgamenMem = 1;
    DoubleWheelRadii();
    Place(0, 0, 10, 0);
    Place(1, 0, 190, 0);
    Place(2, 0, 55, 0);
    Place(3, 2, 100, 0);  // transit: on the pair's midpoint in the dial
    Place(4, 1, 100, 0);  // progressed: the view does not show ring P
    const auto lines = AspectLines(0, 1);
    ASSERT_FALSE(lines.empty());
    std::set<std::tuple<long, long, long, long>> seen;
    bool toTransit = false;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const TChartLine& pair = lines[i];
        const TChartLine& dot = lines[i + 1];
        // the pair lies on the inner ring, the third point on a ring the view shows
        EXPECT_NEAR(std::hypot(pair.X1 - cxint, pair.Y1 - cyint), RH[3], 1e-6);
        EXPECT_NEAR(std::hypot(pair.X2 - cxint, pair.Y2 - cyint), RH[3], 1e-6);
        EXPECT_GT(std::hypot(pair.X2 - pair.X1, pair.Y2 - pair.Y1), 1.0);  // never a point with itself
        const double r3 = std::hypot(dot.X2 - cxint, dot.Y2 - cyint);
        EXPECT_TRUE(std::fabs(r3 - RH[3]) < 1e-6 || std::fabs(r3 - RH[10]) < 1e-6) << r3;
        if (std::fabs(r3 - RH[10]) < 1e-6) toTransit = true;
        // each pair once for each third point
        auto key = [](double a, double b) { return std::lround(a * 1000) * 1000000 + std::lround(b * 1000); };
        const long p1 = key(pair.X1, pair.Y1), p2 = key(pair.X2, pair.Y2);
        EXPECT_TRUE(seen.insert({std::min(p1, p2), std::max(p1, p2), std::lround(dot.X2 * 1000), std::lround(dot.Y2 * 1000)})
                        .second);
    }
    EXPECT_TRUE(toTransit);
}

TEST_F(AspectLinesTest, TripleWheelDrawsEveryPairAsTheAspectTestFindsIt)
{
    // Two persons with scattered points on all three rings, some glyphs or lines off and a set
    // of orbs and kinds of its own for each ring pair: the lines must be those of testing every
    // pair in order, with the colour and pen of each result, ending glyph to glyph.
    ChartV[0].VgamenMem = 0;
    ChartV[0].NData2[0].Dymd = 19850615;
    asn = 0.7;
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 10000;
    };
    for (int ring = 0; ring < 3; ++ring)
        for (int k = 0; k < (ring == 2 ? 24 : 48); ++k) {
            Place(k, ring, next() * 0.036, next() * 0.004 - 20);
            Pt(k, ring).DX = next() * 0.002 - 5;
            // the values 2 keep glyph and lines on the triple wheel
            const auto kk = static_cast<std::size_t>(k), rr = static_cast<std::size_t>(ring);
            Vbyte2[kk][rr] = static_cast<uint8_t>(next() % 9 == 0 ? 1 : next() % 7 == 0 ? 2 : 0);
            Vbyte[kk][rr] = static_cast<uint8_t>(next() % 11 == 0 ? 1 : next() % 7 == 0 ? 2 : 0);
        }
    for (int set = 0; set < 6; ++set) {
        const double w = 2 + set;
        orb[static_cast<std::size_t>(set)] = {w, w - 1, 1, 0.5, w / 2, w / 3, 0.4, 0.2, 0.2 * set, 0.1};
        for (auto& used : at[static_cast<std::size_t>(set)]) used = next() % 4 == 0 ? 1 : 0;
    }
    for (int kind = 0; kind <= 25; ++kind)
        caline[kind] = {static_cast<uint8_t>(kind % 6), static_cast<uint8_t>((kind + 2) % 6)};

    auto off = [](int k, int ring) {
        const auto kk = static_cast<std::size_t>(k), rr = static_cast<std::size_t>(ring);
        return (ring == 2 && k > 23) || Vbyte[kk][rr] == 1 || Vbyte2[kk][rr] == 1;
    };
    std::vector<TChartLine> want;
    Aspects last;
    const int passes[6][3] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 1, 3}, {1, 2, 4}, {2, 2, 5}};
    for (const auto& [a, b, set] : passes) {
        const auto ss = static_cast<std::size_t>(set);
        for (int j = 0; j <= (a == b ? 46 : 47); ++j) {
            if (off(j, a)) continue;
            for (int k = a == b ? j + 1 : 0; k <= 47; ++k) {
                if (off(k, b)) continue;
                last = ASPECT(Pt(j, a), Pt(k, b), ZahyoMode, orb[ss], 0, 0, at[ss]);
                const TChartXY p = At(j, a, RH[3 + 7 * a]);
                const TChartXY q = At(k, b, RH[3 + 7 * b]);
                auto add = [&](int kind, int tight) {
                    const auto t = static_cast<std::size_t>(tight);
                    const auto style = static_cast<int32_t>(LineStyleTable[caline[kind][t]]);
                    want.push_back({p.X, p.Y, q.X, q.Y, cacolor[kind][t], style});
                };
                if (last.Ppp == 24 && at[ss][24] == 0) add(24, last.Ppt);
                if (last.Ppc == 25 && at[ss][25] == 0) add(25, last.Pct);
                if (last.Asp >= 0 && at[ss][static_cast<std::size_t>(last.Asp)] == 0) add(last.Asp, last.Ast);
            }
        }
    }
    const auto lines = AspectLines(0, 1);
    ASSERT_GT(want.size(), 100u);
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].X1, want[i].X1);
        EXPECT_EQ(lines[i].Y1, want[i].Y1);
        EXPECT_EQ(lines[i].X2, want[i].X2);
        EXPECT_EQ(lines[i].Y2, want[i].Y2);
        EXPECT_EQ(lines[i].Colour, want[i].Colour);
        EXPECT_EQ(lines[i].Style, want[i].Style);
        if (HasFailure()) break;
    }
    // Tasp holds the last pair tested
    EXPECT_EQ(Tasp.Asp, last.Asp);
    EXPECT_EQ(Tasp.Aor, last.Aor);
    EXPECT_EQ(Tasp.Ppp, last.Ppp);
    EXPECT_EQ(Tasp.pop, last.pop);
}

}  // namespace

namespace {

// A tab without a second person has no points 24..47 to draw lines to, whatever VgamenMem says
// (their table entries stay at 0 degrees, where they would meet every first-person point).
TEST_F(AspectLinesTest, NoLinesToTheSecondPersonOfATabWithoutOne)
{
    ChartV[0].VgamenMem = 0;  // both persons
    Place(0, 0, 0.5, 10);     // the Sun near 0 degrees, where the empty second person stands
    Place(24, 0, 0, 10);
    Place(25, 0, 0, 10);
    ChartV[0].NData2[0].Dymd = 0;
    EXPECT_TRUE(AspectLines(0, 1).empty());
    ChartV[0].NData2[0].Dymd = 19850615;  // with a second person the same points meet
    EXPECT_FALSE(AspectLines(0, 1).empty());
}

}  // namespace
