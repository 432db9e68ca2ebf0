// The Arabic parts: the nineteen formulas worked by hand on round longitudes, the row that the
// clock time switches at noon, the parts with the Ascendant on the Sun, the degree text at the
// end of a sign and the aspect cells (225 degrees stays empty).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/tools/arabic_parts.h"

namespace {
using namespace TEV64nptKZ504arabic;

constexpr int32_t Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7,
                  Neptune = 8, Pluto = 9, Asc = 10;

TArabicInput Sample()
{
    TArabicInput in;
    in.Lon.fill(0);
    in.Lon[Sun] = 10;
    in.Lon[Moon] = 100;
    in.Lon[Mercury] = 20;
    in.Lon[Venus] = 50;
    in.Lon[Mars] = 200;
    in.Lon[Jupiter] = 250;
    in.Lon[Saturn] = 300;
    in.Lon[Uranus] = 280;
    in.Lon[Neptune] = 285;
    in.Lon[Pluto] = 225;
    in.Lon[Asc] = 120;
    // Equal houses from the Ascendant: cusp 8 at 330 (Pisces), 9 at 0 (Aries), 12 at 90 (Cancer).
    for (std::size_t k = 0; k < 12; ++k) in.Cusps[k] = std::fmod(120.0 + 30.0 * static_cast<double>(k), 360.0);
    in.ClockHMS = 120001;
    return in;
}

void ExpectDegrees(double got, double want, const std::string& what)
{
    EXPECT_NEAR(TEV64vmqxcommA1::DC180(got - want), 0.0, 1e-9) << what << ": " << got << " for " << want;
    EXPECT_GE(got, 0.0) << what;
    EXPECT_LT(got, 360.0) << what;
}

TEST(ArabicParts, NineteenFormulasWorkedByHand)
{
    // Worked from the formulas with Asc 120, Sun 10, Moon 100, Venus 50, Mars 200, Jupiter 250,
    // Saturn 300, Uranus 280, Neptune 285; cusp 9's sign ruled by Mars, cusp 8's by Neptune,
    // cusp 12's by the Moon; the clock after noon.
    const double want[PartCount] = {
        210,  // 120 + 100 - 10
        30,   // 120 - 100 + 10
        80,   // 120 + 10 - 50
        160,  // 120 - 10 + 50
        10,   // 240 - 50 + 180
        190,  // 120 + 10 - 300
        170,  // 120 + 100 - 50
        270,  // 120 + 250 - 100
        70,   // 120 + 50 - 100
        20,   // 120 + 200 - 300
        70,   // 120 + 250 - 300
        280,  // 120 + 0 - Mars 200
        105,  // 120 - 300 + Neptune 285
        240,  // 120 + 10 - 250
        280,  // after noon: 120 + 10 - part 0 (210)
        350,  // 120 + 330 - 100
        110,  // 120 + 90 - Moon 100
        35,   // 120 + 285 - 10
        30,   // 120 + 280 - 10
    };
    const auto parts = ArabicParts(Sample());
    for (int n = 0; n < PartCount; ++n) ExpectDegrees(parts[static_cast<std::size_t>(n)], want[n], "row " + std::to_string(n));
}

TEST(ArabicParts, ModernRulersOfTheCuspsSigns)
{
    // Cusp 8 in Aquarius (Uranus), cusp 9 in Scorpio (Pluto), cusp 12 in Sagittarius (Jupiter).
    TArabicInput in = Sample();
    in.Cusps[7] = 310;
    in.Cusps[8] = 215;
    in.Cusps[11] = 250;
    const auto parts = ArabicParts(in);
    ExpectDegrees(parts[11], 110, "row 11");  // 120 + 215 - Pluto 225
    ExpectDegrees(parts[12], 100, "row 12");  // 120 - 300 + Uranus 280
    ExpectDegrees(parts[15], 330, "row 15");  // 120 + 310 - 100
    ExpectDegrees(parts[16], 120, "row 16");  // 120 + 250 - Jupiter 250
    const int32_t rulers[12] = {Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Pluto, Jupiter, Saturn, Uranus, Neptune};
    for (int s = 0; s < 12; ++s) EXPECT_EQ(ModernRuler(30.0 * s + 29.9), rulers[s]) << s;
}

TEST(ArabicParts, RowFourteenSwitchesAtNoonOfTheClockWhateverTheSun)
{
    struct Row {
        double Clock;
        bool AfterNoon;
    };
    const Row rows[] = {{0, false}, {115959, false}, {120000, false}, {120001, true}, {235959, true}};
    for (const double sun : {10.0, 200.0}) {  // below and above the horizon of Asc 120
        for (const Row& r : rows) {
            TArabicInput in = Sample();
            in.Lon[Sun] = sun;
            in.ClockHMS = r.Clock;
            const double part0 = 120 + 100 - sun;
            const double want = r.AfterNoon ? 120 + sun - part0 : 120 - sun + part0;
            ExpectDegrees(ArabicParts(in)[14], want, "clock " + std::to_string(r.Clock) + " Sun " + std::to_string(sun));
        }
    }
}

TEST(ArabicParts, AscendantOnTheSunGivesTheMoonAndItsMirror)
{
    struct Row {
        double Sun, Moon;
    };
    const Row rows[] = {{10, 100}, {350, 20}, {180, 179}};
    for (const Row& r : rows) {
        TArabicInput in = Sample();
        in.Lon[Sun] = r.Sun;
        in.Lon[Asc] = r.Sun;
        in.Lon[Moon] = r.Moon;
        const auto parts = ArabicParts(in);
        ExpectDegrees(parts[0], r.Moon, "row 0");
        ExpectDegrees(parts[1], 2 * r.Sun - r.Moon, "row 1, the Moon mirrored about the Sun");
    }
}

TEST(ArabicParts, DegreeTextNeverShowsThirty)
{
    struct Row {
        double Lon;
        int32_t Precision;
        const char* Text;
    };
    const Row rows[] = {
        {45.5, 0, "15.50"},   {0.0, 0, "00.00"},     {29.99995, 0, "29.99"},
        {29.99995, 1, "29.99"}, {359.9999, 1, "29.99"}, {59.994, 1, "29.99"}, {59.9949, 1, "29.99"},
        {300.126, 1, "00.13"},
    };
    for (const Row& r : rows) EXPECT_EQ(DegreeInSignText(r.Lon, r.Precision), r.Text) << r.Lon << " " << r.Precision;
}

TEST(ArabicParts, DrawingUnit)
{
    EXPECT_EQ(ArabicUnit(720, 432), 17);
    EXPECT_EQ(ArabicUnit(720, 450), 18);
    EXPECT_EQ(ArabicUnit(800, 240), 9);
    EXPECT_EQ(ArabicUnit(399, 1000), 9);
}

TEST(ArabicParts, TheTableClosesInsideItsPicture)
{
    // The table neither runs out of the picture on the right (which, with a window frame's
    // bottom handle right under it, reads as content to scroll to) nor reaches its bottom edge.
    struct Size {
        int32_t W, H;
    };
    constexpr Size sizes[] = {{720, 432}, {720, 412}, {1018, 610}, {400, 300}, {2000, 432}, {640, 1000}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.W) + "x" + std::to_string(s.H));
        const int32_t u = ArabicUnit(s.W, s.H);
        ASSERT_GT(u, 0);
        const TArabicTable t = ArabicLayout(Sample(), TArabicAspects{}, TArabicNames{}, u, s.W);
        int32_t right = 0, bottom = 0;
        for (const TArabicLine& l : t.Lines) {
            right = std::max({right, l.X1, l.X2});
            bottom = std::max({bottom, l.Y1, l.Y2});
            EXPECT_GE(std::min({l.X1, l.X2, l.Y1, l.Y2}), 0);
        }
        EXPECT_LT(right, s.W - u / 4) << "clear of the right edge";
        EXPECT_LE(bottom, s.H - u) << "a unit clear of the bottom edge";
        EXPECT_GT(right, 32 * u + 8 * static_cast<int32_t>(0.7 * u)) << "room for the reading texts";
        // A vertical line closes the table at the rules' right end; no line runs below the
        // bottom rule.
        bool closed = false;
        int32_t bottomRule = -1;
        for (const TArabicLine& l : t.Lines) {
            if (l.Y1 == l.Y2 && l.X1 == 0) bottomRule = std::max(bottomRule, l.Y1);
            if (l.X1 == right && l.X2 == right && l.Y1 == 0) closed = true;
        }
        EXPECT_TRUE(closed);
        EXPECT_EQ(bottomRule, bottom);
        for (const TArabicLine& l : t.Lines) {
            if (l.Y1 != l.Y2) continue;
            EXPECT_EQ(l.X2, right) << "every rule ends at the closing line";
        }
    }
}

TArabicAspects Aspects()
{
    TArabicAspects a;
    // Majors 8 degrees (tight 1), minors 3 (tight 0.5), no parallels; every aspect used.
    a.Orbs = {8, 8, 1, 1, 3, 3, 0.5, 0.5, 0, 0};
    a.Use.fill(0);
    for (auto& p : a.Points) {
        p.LP = 325;  // 100 degrees from a part at 225: no aspect
        p.DX = 1;
    }
    return a;
}

TEST(ArabicParts, AspectKindsOfAPointAndAPart)
{
    TEV64nptKZ001chartnpt::DosuHikaku = 0;
    const TArabicAspects a = Aspects();
    struct Row {
        double PointLon, PointMotion, PartLon;
        int32_t Kind, Tight;
    };
    const Row rows[] = {
        {0, 1, 0.4, 0, 1},     // conjunction within the tight limit
        {0, 1, 5, 0, 0},       // conjunction, wide
        {0, 1, 226, 9, 0},     // a direct point: the part 226 ahead is its 135 (1 off)
        {0, 1, 225, 9, 1},     // exact: within the minor tight limit
        {0, -1, 226, 15, 0},   // a retrograde one: seen from the other side, kind 15 (225)
        {0, 1, 100, -1, 0},    // nothing within the orbs
        {0, 1, 92, 17, 0},     // square (kind 17, the 270 side)
    };
    for (const Row& r : rows) {
        TEV64nptKZ001chartnpt::PlanetPointData p;
        p.LP = r.PointLon;
        p.DX = r.PointMotion;
        const TArabicAspect got = PartAspect(p, r.PartLon, a);
        EXPECT_EQ(got.Kind, r.Kind) << r.PointLon << " " << r.PointMotion << " " << r.PartLon;
        EXPECT_EQ(got.Tight, r.Tight) << r.PointLon << " " << r.PointMotion << " " << r.PartLon;
    }
}

TEST(ArabicParts, KindFifteenLeavesItsCellEmpty)
{
    TEV64nptKZ001chartnpt::DosuHikaku = 0;
    // Lot 0 = Asc + Moon - Sun = 225.
    TArabicInput in = Sample();
    in.Lon[Sun] = 0;
    in.Lon[Moon] = 0;
    in.Lon[Asc] = 225;
    TArabicAspects a = Aspects();
    a.Points[0].LP = 0;
    a.Points[0].DX = -1;  // kind 15 to the part
    a.Points[1].LP = 0;
    a.Points[1].DX = 1;   // kind 9
    const int32_t u = 20;
    const TArabicTable t = ArabicLayout(in, a, TArabicNames{}, u, 45 * u);
    ASSERT_NEAR(t.Parts[0], 225, 1e-9);
    const int32_t y = static_cast<int32_t>(1 * u * 1.2);
    auto cell = [&](int32_t point) -> const TArabicText* {
        for (const TArabicText& x : t.Texts)
            if (x.Y == y && x.X == static_cast<int32_t>((point + 7.5) * u)) return &x;
        return nullptr;
    };
    EXPECT_EQ(cell(0), nullptr) << "225 degrees: nothing written";
    ASSERT_NE(cell(1), nullptr);
    EXPECT_EQ(cell(1)->Text, TEV64nptKZ001chartnpt::GlyphText(0xE02A)) << "the 135-degree glyph alone";
    EXPECT_EQ(cell(1)->Index, 9);
    ASSERT_NE(cell(2), nullptr);
    EXPECT_EQ(cell(2)->Text, TEV64nptKZ001chartnpt::GlyphText(0x3000)) << "no aspect: the blank glyph";
    EXPECT_EQ(cell(2)->Index, -1);
}

}  // namespace
