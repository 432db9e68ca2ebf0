// The planet arrangement on plain inputs: rotation rules, layout, spreading, dispositors, counts,
// the table and the zoom keys. Expected figures are worked by hand from the rules.
#include "horoscope/tools/arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace TEV64nptKZ501hairetsu {
namespace {

enum Point { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Asc = 10, Mc = 11 };

// A 300 x 480 picture: unit 20, centre 150, glyph radius 124, line radius 112.
TArrangementInput Ring(std::initializer_list<std::pair<int, double>> lons, bool tenPlanets = false)
{
    TArrangementInput in;
    in.Width = 300;
    in.Height = 480;
    in.TenPlanets = tenPlanets;
    // Points not named stand spread over the circle and hidden.
    for (int j = 0; j < ArrangementPointCount; ++j) in.Lon[static_cast<std::size_t>(j)] = 15.0 * j + 1;
    for (const auto& [p, lon] : lons) {
        in.Lon[static_cast<std::size_t>(p)] = lon;
        in.Shown[static_cast<std::size_t>(p)] = true;
    }
    return in;
}

const TArrangementGlyph* GlyphOf(const TArrangementPlan& plan, int point)
{
    for (const auto& g : plan.Glyphs)
        if (g.Point == point) return &g;
    return nullptr;
}

const TArrangementDispositor* DispositorOf(const TArrangementPlan& plan, int point)
{
    for (const auto& d : plan.Dispositors)
        if (d.Point == point) return &d;
    return nullptr;
}

TEST(ArrangementRotation, RulesInTheirOrder)
{
    struct Row {
        const char* Name;
        int32_t House, Dhp;
        double Hmn;
        int32_t Coord;
        double Want;
    };
    // Ascendant 100.5, Sun 75.25, first cusp 212.75 throughout.
    const Row rows[] = {
        {"Ascendant by default", 0, 24, 1, 0, 100.5},
        {"equatorial: the Ascendant's coordinate there", 4, 24, 1, 2, 100.5},
        {"harmonic number exactly 1 is no harmonic", 0, 24, 1.0, 0, 100.5},
        {"solar sign: start of the Sun's sign", 6, 24, 1, 0, 60},
        {"solar: the first cusp wins over the Sun", 7, 24, 1, 0, 212.75},
        {"harmonic chart: zero", 0, 24, 5, 0, 0},
        {"divided harmonic: zero", 6, 3, 1, 0, 0},
        {"solar in a harmonic chart keeps the first cusp", 7, 24, 5, 0, 212.75},
        {"house system 8: the first cusp", 8, 5, 1, 0, 212.75},
        {"house system 10: start of the first cusp's sign", 10, 24, 1, 0, 210},
        {"house space: zero whatever the system", 10, 24, 1, 4, 0},
        {"house space with the Ascendant rule", 0, 24, 1, 4, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TArrangementRotationInput in;
        in.AscendantCoord = 100.5;
        in.SunCoord = 75.25;
        in.FirstCusp = 212.75;
        in.HouseSystem = r.House;
        in.DividedHarmonicPoint = r.Dhp;
        in.Harmonic = r.Hmn;
        in.CoordinateSystem = r.Coord;
        EXPECT_DOUBLE_EQ(ArrangementRotation(in), r.Want);
    }
    // The sign start truncates: just below a sign boundary is still the sign before.
    TArrangementRotationInput in;
    in.HouseSystem = 6;
    in.SunCoord = 29.9999;
    EXPECT_DOUBLE_EQ(ArrangementRotation(in), 0);
    in.SunCoord = 30;
    EXPECT_DOUBLE_EQ(ArrangementRotation(in), 30);
}

TEST(ArrangementRingOfView, TransitForNatalTransitProgressedForNatalProgressed)
{
    const int32_t want[] = {0, 0, 0, 0, 0, 2, 1, 0, 0};
    for (int32_t view = 0; view <= 8; ++view) EXPECT_EQ(ArrangementRingOfView(view), want[view]) << view;
    EXPECT_EQ(ArrangementRingOfView(-1), 0);
}

TEST(ArrangementLayout, UnitAndRadiiTruncate)
{
    struct Row { int32_t W, H, E, C, Circle, R1, R2, R3, Y0; };
    const Row rows[] = {
        {300, 480, 20, 150, 146, 124, 138, 112, 300},
        // 7.5 x 19 = 142.5 and 142 - 3.8, 142 - 24.7, 117 + 13.3, 117 - 11.4 all truncate
        {294, 470, 19, 142, 138, 117, 130, 105, 285},
        {600, 300, 15, 112, 109, 92, 102, 83, 225},  // the height sets the unit
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.W) + "x" + std::to_string(r.H));
        const TArrangementLayout l = ArrangementLayout(r.W, r.H);
        EXPECT_EQ(l.E, r.E);
        EXPECT_EQ(l.Cx, r.C);
        EXPECT_EQ(l.Cy, r.C);
        EXPECT_EQ(l.CircleRadius, r.Circle);
        EXPECT_EQ(l.R1, r.R1);
        EXPECT_EQ(l.R2, r.R2);
        EXPECT_EQ(l.R3, r.R3);
        EXPECT_EQ(l.Y0, r.Y0);
    }
}

TEST(ArrangementPlan, GlyphsStandOnTheCircleFromTheLeftCounterClockwise)
{
    // Rotation 30: Mars at 30 is drawn at the left, the Sun at 120 at the bottom, the Moon at 210
    // at the right, Venus at 300 at the top.
    TArrangementInput in = Ring({{Sun, 120}, {Moon, 210}, {Venus, 300}, {Mars, 30}});
    in.RotationDeg = 30;
    const TArrangementPlan plan = ArrangementPlan(in);
    ASSERT_EQ(plan.Glyphs.size(), 4u);
    struct Row { int Point; double Spread; int X, Y; };
    // glyph corner = (150 - 124 cos t - 7, 150 + 124 sin t - 7), truncated
    const Row rows[] = {{Mars, 0, 19, 143}, {Sun, 90, 143, 267}, {Moon, 180, 267, 143}, {Venus, 270, 143, 19}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Point);
        const TArrangementGlyph* g = GlyphOf(plan, r.Point);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->SpreadDeg, r.Spread, 1e-9);
        EXPECT_NEAR(g->Theta, r.Spread / ArrangementDegreesPerRadian, 1e-12);
        EXPECT_NEAR(g->Glyph.X, r.X, 1);  // cos 90 is not exactly 0
        EXPECT_NEAR(g->Glyph.Y, r.Y, 1);
    }
}

TEST(ArrangementPlan, CloseGlyphsSpreadToTheGap)
{
    struct Row {
        const char* Name;
        std::vector<std::pair<int, double>> Lons;
        double Rotation;
    };
    const Row rows[] = {
        {"two planets 3 degrees apart", {{Sun, 100}, {Moon, 103}}, 0},
        {"three in 4 degrees", {{Sun, 200}, {Mercury, 202}, {Venus, 204}}, 0},
        {"near the left, both sides of the cut", {{Sun, 355}, {Moon, 2}}, 0},
        {"close after the rotation", {{Mars, 95}, {Jupiter, 98}}, 90},
        {"a crowd of angles and planets", {{Sun, 10}, {Moon, 12}, {Mercury, 14}, {Venus, 16}, {Asc, 11}, {Mc, 13}}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TArrangementInput in = Ring({});
        for (const auto& [p, lon] : r.Lons) {
            in.Lon[static_cast<std::size_t>(p)] = lon;
            in.Shown[static_cast<std::size_t>(p)] = true;
        }
        in.RotationDeg = r.Rotation;
        const TArrangementPlan plan = ArrangementPlan(in);
        ASSERT_EQ(plan.Glyphs.size(), r.Lons.size());
        std::vector<double> a;
        for (const auto& g : plan.Glyphs) a.push_back(g.SpreadDeg);
        std::sort(a.begin(), a.end());
        // the spreader settles once no gap falls short by more than a thousandth of a degree
        for (std::size_t i = 1; i < a.size(); ++i) EXPECT_GE(a[i] - a[i - 1], ArrangementGap - 1e-3) << i;
        EXPECT_GE(a.front() + 360 - a.back(), ArrangementGap - 1e-3) << "across the cut";
        EXPECT_GE(a.front(), 0);
        EXPECT_LT(a.back(), 360);
    }
    // A pair is pushed apart about its middle.
    TArrangementInput in = Ring({{Sun, 100}, {Moon, 103}});
    const TArrangementPlan plan = ArrangementPlan(in);
    EXPECT_NEAR(GlyphOf(plan, Sun)->SpreadDeg, 96.5, 1e-9);
    EXPECT_NEAR(GlyphOf(plan, Moon)->SpreadDeg, 106.5, 1e-9);
}

TEST(ArrangementPlan, DispositorsMarksAndLines)
{
    // Sun in Leo (own sign); Mars in Cancer and Moon in Aries (mutual reception); Mercury in
    // Capricorn under a hidden Saturn; Jupiter in Aries under Mars; the Ascendant in Scorpio under
    // Pluto, which sits in Scorpio too; Venus in Leo under the Sun.
    const TArrangementInput in = Ring({{Sun, 130}, {Moon, 10}, {Mercury, 280}, {Venus, 140}, {Mars, 100},
                                       {Jupiter, 25}, {Pluto, 225}, {Asc, 215}});
    const TArrangementPlan plan = ArrangementPlan(in);
    struct Row { int Point, Ruler; bool Reception, Own, Line; };
    const Row rows[] = {
        {Sun, Sun, true, true, true},         // both marks; its line has no length
        {Mars, Moon, true, false, true},      // mutual reception
        {Moon, Mars, true, false, true},
        {Mercury, Saturn, false, false, false},  // the ruler is hidden: no line
        {Jupiter, Mars, false, false, true},
        {Pluto, Pluto, true, true, true},
        {Asc, Pluto, false, false, true},     // an angle never gets a mark
        {Venus, Sun, false, false, true},
    };
    ASSERT_EQ(plan.Dispositors.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Point);
        const TArrangementDispositor* d = DispositorOf(plan, r.Point);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Ruler, r.Ruler);
        EXPECT_EQ(d->Reception, r.Reception);
        EXPECT_EQ(d->OwnSign, r.Own);
        EXPECT_EQ(d->Line, r.Line);
        // The mark circle (radius 0.2 e = 4) round the point's place on radius R2 = 138.
        const double t = GlyphOf(plan, r.Point)->Theta;
        EXPECT_NEAR((d->MarkLeft + d->MarkRight) / 2.0, 150 - 138 * std::cos(t), 1);
        EXPECT_NEAR((d->MarkTop + d->MarkBottom) / 2.0, 150 + 138 * std::sin(t), 1);
        EXPECT_NEAR(d->MarkRight - d->MarkLeft, 8, 1);
        if (!r.Line) continue;
        // The line runs from the point's end to its ruler's end, broken at the middle.
        const TArrangementDispositor* ruler = DispositorOf(plan, r.Ruler);
        ASSERT_NE(ruler, nullptr);
        EXPECT_EQ(d->B.X, ruler->A.X);
        EXPECT_EQ(d->B.Y, ruler->A.Y);
        EXPECT_NEAR(d->A.X, 150 - 112 * std::cos(t), 1);
        EXPECT_NEAR(d->A.Y, 150 + 112 * std::sin(t), 1);
        EXPECT_EQ(d->Mid.X, static_cast<int>(std::trunc((d->A.X + d->B.X) / 2.0)));
        EXPECT_EQ(d->Mid.Y, static_cast<int>(std::trunc((d->A.Y + d->B.Y) / 2.0)));
    }
    const TArrangementDispositor* sun = DispositorOf(plan, Sun);
    EXPECT_EQ(sun->A.X, sun->B.X);
    EXPECT_EQ(sun->A.Y, sun->B.Y);
    EXPECT_EQ(GlyphOf(plan, Saturn), nullptr) << "hidden points are not drawn in the full mode";
}

TEST(ArrangementPlan, TenPlanetModeDrawsHiddenPlanetsButCountsShownOnes)
{
    // Venus hidden, the Ascendant shown: the ten-planet mode draws Venus and links it, leaves
    // the Ascendant out and counts neither.
    TArrangementInput in = Ring({{Sun, 5}, {Moon, 35}, {Mercury, 65}, {Mars, 125}, {Jupiter, 155},
                                 {Saturn, 185}, {Uranus, 215}, {Neptune, 245}, {Pluto, 275}, {Asc, 300}},
                                true);
    in.Lon[Venus] = 95;  // Cancer, under the Moon
    const TArrangementPlan plan = ArrangementPlan(in);
    ASSERT_EQ(plan.Glyphs.size(), 10u);
    EXPECT_EQ(GlyphOf(plan, Asc), nullptr);
    const TArrangementDispositor* venus = DispositorOf(plan, Venus);
    ASSERT_NE(venus, nullptr);
    EXPECT_EQ(venus->Ruler, Moon);
    EXPECT_TRUE(venus->Line);
    // The Moon in Taurus is ruled by Venus; hidden, Venus gets no line from the points it rules.
    EXPECT_FALSE(DispositorOf(plan, Moon)->Line);

    // Sun .. Pluto less Venus in Aries .. Capricorn less Cancer.
    TArrangementCounts want;
    want.Element = {3, 3, 2, 1};
    want.Quality = {3, 3, 3};
    want.Polarity = {5, 4};
    EXPECT_EQ(plan.Counts, want);
    EXPECT_EQ(ArrangementCounts(in), want);
    // The full mode counts the Ascendant in Aquarius as well.
    in.TenPlanets = false;
    want.Element[2] += 1;
    want.Quality[1] += 1;
    want.Polarity[0] += 1;
    EXPECT_EQ(ArrangementCounts(in), want);
    EXPECT_EQ(ArrangementPlan(in).Glyphs.size(), 10u) << "nine planets and the Ascendant";
}

TEST(ArrangementPlan, NothingShownDrawsNothing)
{
    const TArrangementPlan plan = ArrangementPlan(Ring({}));
    EXPECT_TRUE(plan.Glyphs.empty());
    EXPECT_TRUE(plan.Dispositors.empty());
    EXPECT_EQ(plan.Counts, TArrangementCounts{});
}

TEST(ArrangementSign, AnyRangeOfLongitude)
{
    const std::pair<double, int32_t> rows[] = {{0, 0}, {29.9999, 0}, {30, 1}, {359.99, 11}, {360, 0}, {-10, 11}, {-180, 6}};
    for (const auto& [lon, sign] : rows) EXPECT_EQ(ArrangementSign(lon), sign) << lon;
}

TEST(InttostringFixWidth, BlanksBeforeSmallCounts)
{
    const std::pair<int32_t, const char*> rows[] = {
        {0, "  0"}, {7, " 7"}, {10, " 10"}, {12, "12"}, {19, "19"}, {24, "24"}, {-3, "  3"}};
    for (const auto& [n, text] : rows) EXPECT_EQ(InttostringFixWidth(n), text) << n;
}

TEST(ArrangementTable, CountsBesideTheirLabels)
{
    TArrangementCounts c;
    c.Element = {1, 2, 3, 4};
    c.Quality = {5, 6, 7};
    c.Polarity = {8, 12};
    const std::array<std::string, 9> labels = {"male", "female", "card", "fixed", "mut", "fire", "earth", "air", "water"};
    const auto cells = ArrangementTable(c, 20, 300, labels);
    struct Want { double X, Y; const char* Text; };
    const Want want[] = {
        {10, 320, " 1"}, {40, 320, "fire"}, {10, 340, " 2"}, {40, 340, "earth"},
        {10, 360, " 3"}, {40, 360, "air"}, {10, 380, " 4"}, {40, 380, "water"},
        {100, 320, " 5"}, {130, 320, "card"}, {100, 340, " 6"}, {130, 340, "fixed"},
        {100, 360, " 7"}, {130, 360, "mut"},
        {200, 320, " 8"}, {230, 320, "male"}, {200, 340, "12"}, {230, 340, "female"},
    };
    ASSERT_EQ(cells.size(), std::size(want));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(want[i].Text);
        EXPECT_DOUBLE_EQ(cells[i].X, want[i].X);
        EXPECT_DOUBLE_EQ(cells[i].Y, want[i].Y);
        EXPECT_EQ(cells[i].Text, want[i].Text);
    }
}

TEST(ArrangementZoom, PageUpGrowsToTheScreenPageDownShrinksToThreeHundred)
{
    struct Row { const char* Name; uint16_t Key; int32_t W, H; bool Changed; int32_t WantW, WantH; };
    const Row rows[] = {
        {"Page Up", 33, 294, 470, true, 415, 664},
        {"Page Up past the screen", 33, 1000, 700, false, 1000, 700},
        {"Page Down", 34, 301, 480, true, 212, 339},
        {"Page Down at 300", 34, 300, 480, false, 300, 480},
        {"another key", 13, 400, 600, false, 400, 600},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        int32_t w = r.W, h = r.H;
        EXPECT_EQ(ArrangementZoom(r.Key, w, h, 1280, 1024), r.Changed);
        EXPECT_EQ(w, r.WantW);
        EXPECT_EQ(h, r.WantH);
    }
}

}  // namespace
}  // namespace TEV64nptKZ501hairetsu
