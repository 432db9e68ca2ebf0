// Geometry of the chart picture without a canvas: drawing unit and centre, wheel radii and
// rotation, glyph spreading, user-point marks, dial labels, degree-label texts and printed dashes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/angles.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
using TEV64vmqxcommA1::DC360;

// Gives a reference into NPTPoints by point, ring and pane (pane 1 unless given), so a test can
// set a point's LP and later read the TH that drawing code wrote.
PlanetPointData& Pt(int k, int ring, int pane = 1)
{
    return NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)][pane];
}

class DrawingGeometryTest : public ::testing::Test {
protected:
    // Each test starts with tab 0 at dhp 24 and HMN 1, empty point and cusp tables, and default
    // user-point glyphs; several rows of RotationRules rely on these two tab values.
    void SetUp() override
    {
        ChartStateReset();
        ChartV[0].dhp = 24;
        ChartV[0].HMN = 1;
        NPTPoints = {};
        Ghouse = {};
        RestoreUserPointMarks();
    }
};

TEST_F(DrawingGeometryTest, SurfaceSetsUnitCentreAndOuterRadius)
{
    struct Row {
        int w, h;
        double mfs;
        int cx, cy, rh27;
    };
    // MFS = min(w / 51, h / 28.5); centre (Trunc(14.5 MFS + 1), Trunc(14.2 MFS + 1)); RH27 = Trunc(14 MFS)
    const std::vector<Row> rows = {
        {1020, 570, 20.0, 291, 285, 280},
        {510, 570, 10.0, 146, 143, 140},   // width limits
        {1020, 285, 10.0, 146, 143, 140},  // height limits
    };
    for (const Row& r : rows) {
        SetChartSurface(r.w, r.h);
        EXPECT_EQ(ChartScreenWidth, r.w);
        EXPECT_DOUBLE_EQ(MFS, r.mfs) << r.w << "x" << r.h;
        EXPECT_EQ(cxint, r.cx);
        EXPECT_EQ(cyint, r.cy);
        EXPECT_EQ(RH[27], r.rh27);
    }
}

TEST_F(DrawingGeometryTest, AnglesRunCounterClockwiseFromTheLeft)
{
    // ChartRad turns radians into degrees (results elsewhere are multiplied by it to get degrees),
    // so rot is 100 degrees expressed in radians.
    const double rot = 100 / ChartRad;  // a coordinate of 100 degrees lies at the left end
    struct Row {
        double coord, x, y;
    };
    // On a circle of radius 50 centred at (50, 50), coordinate 100 lands at the left end, 190 at
    // the bottom (larger y), 280 at the right and 10 at the top.
    const std::vector<Row> rows = {{100, 0, 50}, {190, 50, 100}, {280, 100, 50}, {10, 50, 0}};
    for (const Row& r : rows) {
        const TChartXY p = ChartPolar(50, 50, 50, ChartAngle(r.coord, rot));
        EXPECT_NEAR(p.X, r.x, 1e-6) << r.coord;
        EXPECT_NEAR(p.Y, r.y, 1e-6) << r.coord;
    }
}

TEST_F(DrawingGeometryTest, HitTablesResetToNotDrawn)
{
    TPPlanetsPoints[5][1] = {3, 4};
    TPhouse[7] = {1, 2};
    // Every entry, including ones never written such as TPPlanetsPoints[47][2] and TPhouse[24],
    // must read NotDrawn afterwards.
    ResetChartHitTables();
    EXPECT_EQ(TPPlanetsPoints[5][1][0], NotDrawn);
    EXPECT_EQ(TPPlanetsPoints[47][2][1], NotDrawn);
    EXPECT_EQ(TPhouse[7][1], NotDrawn);
    EXPECT_EQ(TPhouse[24][0], NotDrawn);
}

TEST_F(DrawingGeometryTest, GlyphTables)
{
    // PointGlyph is indexed from -1, which holds a blank ideographic space; entry 25 equals entry
    // 1, so points 24 later repeat the first 24 glyphs.
    EXPECT_EQ(PointGlyph[-1], "\u3000");
    EXPECT_EQ(PointGlyph[0], "\uE000");
    EXPECT_EQ(PointGlyph[25], PointGlyph[1]);
    EXPECT_EQ(PointGlyph[47], "\uE017");
    EXPECT_EQ(SignGlyph[0], "\uE02F");
    EXPECT_EQ(SignGlyph[11], "\uE03A");
    EXPECT_EQ(AspectGlyph[0], "\u3000");
    EXPECT_EQ(AspectGlyph[1], "\uE01F");    // conjunction
    EXPECT_EQ(AspectGlyph[13], "\uE023");   // opposition
    EXPECT_EQ(AspectGlyph[14], AspectGlyph[12]);  // 210 degrees mirrors 150
    EXPECT_EQ(AspectGlyph[25], "\uE02C");   // parallel
    EXPECT_EQ(AspectGlyph[26], "\uE02D");
    // Side glyphs are the aspect glyph followed by one character: a space, 'd' or 's'.
    EXPECT_EQ(AspectGlyphSide[0], "\u3000 ");
    EXPECT_EQ(AspectGlyphSide[1], "\uE01F ");
    EXPECT_EQ(AspectGlyphSide[2], "\uE024d");
    EXPECT_EQ(AspectGlyphSide[13], "\uE023 ");
    EXPECT_EQ(AspectGlyphSide[14], "\uE026s");
    EXPECT_DOUBLE_EQ(PointDailyMotion[0][1], 0);
    EXPECT_DOUBLE_EQ(PointDailyMotion[2][1], 13.18);
    // Entries [2][1] and [2][25] are equal, the same 24-point repetition the glyph table shows.
    EXPECT_DOUBLE_EQ(PointDailyMotion[2][25], 13.18);
    EXPECT_DOUBLE_EQ(PointDailyMotion[1][15], -0.000145);
}

// One spreading run: positions in, the gap to keep, and expected positions in the order given.
struct SpreadCase {
    const char* name;
    std::vector<double> in;
    double gap;
    std::vector<double> out;
};

TEST_F(DrawingGeometryTest, SpreadingMovesCloseGlyphsApart)
{
    // Worked case: 10, 11, 12 with gap 4 spread over 8 degrees about their mean 11, giving 7, 11,
    // 15; with 13.5 added the mean is 11.625, giving 5.625 to 17.625, and 30 stays because it is
    // already more than 4 from 17.625.
    const std::vector<SpreadCase> cases = {
        {"one group about its mean", {10, 11, 12}, 4, {7, 11, 15}},
        {"a far entry stays", {10, 11, 12, 13.5, 30}, 4, {5.625, 9.625, 13.625, 17.625, 30}},
        {"no wrap at 360, end clamped again", {358, 359}, 5, {354, 355}},
        {"lower clamp first", {0.5, 1.0}, 3, {0.25, 3.25}},
        {"three equal positions", {100, 100, 100}, 2, {98, 100, 102}},
        {"any order in", {200, 12, 10, 11}, 4, {200, 15, 7, 11}},
        {"apart already", {10, 50, 90}, 4, {10, 50, 90}},
        {"a single entry is not clamped", {-5}, 4, {-5}},
    };
    for (const SpreadCase& c : cases) {
        const int n = static_cast<int>(c.in.size());
        for (int i = 0; i < n; ++i) {
            // Positions go into z1 and identifiers into z2; identity identifiers here make the
            // answers come back in input order.
            z1[static_cast<std::size_t>(i)] = c.in[static_cast<std::size_t>(i)];
            z2[static_cast<std::size_t>(i)] = i;
        }
        // The first argument is the index of the last entry, not the count.
        PPPPCALCU2(n - 1, c.gap);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(z1[static_cast<std::size_t>(i)], c.out[static_cast<std::size_t>(i)], 1e-9) << c.name << " entry " << i;
    }
}

TEST_F(DrawingGeometryTest, SpreadingAnswersUnderTheIdentifiers)
{
    z1[0] = 40;
    z1[1] = 41;
    z2[0] = 17;
    z2[1] = 5;
    z1[5] = z1[17] = -1;
    // Answers land in z1 under the identifiers: 40 and 41 with gap 3 spread about 40.5 to 39 and
    // 42, written to z1[17] and z1[5].
    PPPPCALCU2(1, 3);
    EXPECT_NEAR(z1[17], 39.0, 1e-9);
    EXPECT_NEAR(z1[5], 42.0, 1e-9);
}

TEST_F(DrawingGeometryTest, SpreadingNothingChangesNothing)
{
    z1[0] = 7;
    z2[0] = 3;
    // A last index of -1 means an empty list, and z1 is left as it was.
    PPPPCALCU2(-1, 3);
    EXPECT_EQ(z1[0], 7);
}

TEST_F(DrawingGeometryTest, SpreadingAManyGlyphRingKeepsTheGap)
{
    // 24 glyphs crowded into 40 degrees: after spreading every neighbour pair keeps the gap
    for (int i = 0; i < 24; ++i) {
        // Because 7 and 40 share no factor, i * 7 % 40 gives 24 different positions between 100
        // and 139 in mixed order.
        z1[static_cast<std::size_t>(i)] = 100 + (i * 7 % 40);
        z2[static_cast<std::size_t>(i)] = i;
    }
    PPPPCALCU2(23, 4);
    std::vector<double> v(z1.begin(), z1.begin() + 24);
    std::sort(v.begin(), v.end());
    // Sorting first makes the check hold whatever order the spread values come back in; 0.001
    // allows for rounding.
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_GE(v[i] - v[i - 1], 4 - 0.001);
}

TEST_F(DrawingGeometryTest, TripleWheelRadiiFromOutsideIn)
{
    SetChartSurface(1020, 570);  // MFS 20, reduced unit 16
    TripleWheelRadii();
    const std::vector<int> want = {0, 48, 80, 151, 157, 168, 173, 178, 181, 180, 191, 197, 208, 213,
                                   218, 221, 220, 231, 237, 248, 253, 258, 261, 260, 0, 0, 270, 280};
    // Index 0 of want is unused, and RH[24] and RH[25] are not checked.
    for (int i = 1; i <= 27; ++i) {
        if (i == 24 || i == 25) continue;
        EXPECT_EQ(RH[i], want[static_cast<std::size_t>(i)]) << "RH[" << i << "]";
    }
}

TEST_F(DrawingGeometryTest, DoubleWheelRadii)
{
    SetChartSurface(1020, 570);  // MFS 20
    DoubleWheelRadii();
    EXPECT_EQ(RH[26], 268);
    EXPECT_EQ(RH[23], 256);
    EXPECT_EQ(RH[16], 256);
    EXPECT_EQ(RH[12], 242);
    EXPECT_EQ(RH[11], 228);
    EXPECT_EQ(RH[10], 216);
    EXPECT_EQ(RH[9], 206);
    EXPECT_EQ(RH[5], 192);
    EXPECT_EQ(RH[4], 178);
    EXPECT_EQ(RH[3], 166);
    EXPECT_EQ(RH[2], 100);
    EXPECT_EQ(RH[1], 60);
}

TEST_F(DrawingGeometryTest, RotationRules)
{
    ChartVal& v = ChartV[0];
    // Ring 0 gets Ascendant 123 and Sun 47, ring 1 Ascendant 200 and Sun 75, with first cusps 121
    // and 198, so each row's expected degrees point to the value it was taken from.
    Pt(10, 0).LP = 123;  // Ascendant of ring N
    Pt(0, 0).LP = 47;    // Sun of ring N
    Pt(10, 1).LP = 200;
    Pt(0, 1).LP = 75;
    Ghouse[0][0] = 121;
    Ghouse[0][1] = 198;
    struct Row {
        const char* name;
        int tihouse, gousei, dhp;
        double hmn;
        int hmnt, zahyo, ring;
        bool single;
        double wantDeg;
    };
    // Sign-start rows round down to a multiple of 30: Sun 47 gives 30, ring 1 Sun 75 gives 60, and
    // first cusp 121 gives 120.
    const std::vector<Row> rows = {
        {"Ascendant", 0, 0, 24, 1, 0, 0, 0, false, 123},
        {"composite: first cusp", 0, 2, 24, 1, 0, 0, 0, false, 121},
        {"SolarSign: start of the Sun's sign", 6, 0, 24, 1, 0, 0, 0, false, 30},
        {"Solar: the Sun", 7, 0, 24, 1, 0, 0, 0, false, 121},  // then TIHOUSE > 6: first cusp
        {"harmonic Placidus: 0", 0, 0, 24, 3, 0, 0, 0, false, 0},
        {"divided harmonic point: 0", 0, 0, 5, 1, 0, 0, 0, false, 0},
        {"Solar with harmonic: first cusp again", 7, 0, 24, 3, 0, 0, 0, false, 121},
        {"AsnSign: start of the first cusp's sign", 10, 0, 24, 1, 0, 0, 0, false, 120},
        {"house space: 0", 0, 0, 24, 1, 0, 4, 0, false, 0},
        {"single ring N: first cusp", 0, 0, 24, 1, 0, 0, 0, true, 121},
        {"single ring P harmonic: first progressed cusp", 0, 0, 24, 3, 0, 0, 1, true, 198},
        {"single ring N harmonic: 0", 0, 0, 24, 3, 0, 0, 0, true, 0},
        {"single dial: 0", 0, 0, 24, 1, 2, 0, 1, true, 0},
        {"double from ring P: its Ascendant", 0, 0, 24, 1, 0, 0, 1, false, 200},
        {"double from ring P SolarSign", 6, 0, 24, 1, 0, 0, 1, false, 60},
    };
    for (const Row& r : rows) {
        v.TIHOUSE = static_cast<uint8_t>(r.tihouse);
        v.Gousei = r.gousei;
        v.dhp = r.dhp;
        v.HMN = r.hmn;
        v.HMNT = r.hmnt;
        ZahyoMode = r.zahyo;
        // WheelRotation returns radians; multiplying by ChartRad compares in degrees.
        EXPECT_NEAR(WheelRotation(0, r.ring, 1, r.single) * ChartRad, r.wantDeg, 1e-9) << r.name;
    }
}

TEST_F(DrawingGeometryTest, PointRangesFollowWhoseAspects)
{
    struct Row {
        int mem, ring, first, last;
    };
    // Each row is VgamenMem, ring and the expected first and last point: for example VgamenMem 2
    // gives 24..47 on rings 0 and 1 but 0..23 on ring 2.
    const std::vector<Row> rows = {{0, 0, 0, 47}, {1, 1, 0, 23}, {2, 0, 24, 47}, {2, 1, 24, 47}, {2, 2, 0, 23}, {0, 2, 0, 23}};
    // A nonzero date in the second natal record counts as a second person being present.
    ChartV[0].NData2[0].Dymd = 19800101;  // a second person
    for (const Row& r : rows) {
        ChartV[0].VgamenMem = r.mem;
        int f = -1;
        int l = -1;
        RingPointRange(0, r.ring, f, l);
        EXPECT_EQ(f, r.first) << r.mem << "/" << r.ring;
        EXPECT_EQ(l, r.last) << r.mem << "/" << r.ring;
    }
    // Without a second person only the first person's points are shown, whatever VgamenMem says.
    ChartV[0].NData2[0].Dymd = 0;
    for (const int mem : {0, 1, 2}) {
        ChartV[0].VgamenMem = mem;
        for (const int ring : {0, 1}) {
            int f = -1;
            int l = -1;
            RingPointRange(0, ring, f, l);
            EXPECT_EQ(f, 0) << mem;
            EXPECT_EQ(l, 23) << mem;
        }
    }
}

TEST_F(DrawingGeometryTest, RingSpreadingKeepsLonelyGlyphsOnTheirPoint)
{
    ChartV[0].VgamenMem = 1;
    // Points lie 15 degrees apart from 300, wrapped into 0..360, so only the Moon and Mercury come
    // within the gap of 6.
    for (int k = 0; k < 24; ++k) Pt(k, 0).LP = DC360(300 + k * 15.0);  // 15 degrees apart
    Pt(2, 0).LP = Pt(1, 0).LP + 1;  // Mercury one degree from the Moon
    SpreadRingGlyphs(0, 0, 1, 6);
    for (int k = 3; k < 24; ++k) EXPECT_NEAR(DC360(Pt(k, 0).TH * ChartRad), Pt(k, 0).LP, 1e-9) << k;
    const double moon = DC360(Pt(1, 0).TH * ChartRad);
    const double mercury = DC360(Pt(2, 0).TH * ChartRad);
    // The crowded pair is pushed to 6 degrees apart about its own mean, LP + 0.5, so each moves
    // 2.5 degrees while every other glyph keeps TH equal to LP.
    EXPECT_NEAR(mercury - moon, 6, 1e-9);
    EXPECT_NEAR((moon + mercury) / 2, Pt(1, 0).LP + 0.5, 1e-9);
}

TEST_F(DrawingGeometryTest, HiddenPointsAreNotSpread)
{
    ChartV[0].VgamenMem = 1;
    // Every point of ring 0 gets display flag 1 except Jupiter (point 5); the flag 1 on point 6
    // keeps it from pushing Jupiter, which stays at 10.
    for (int k = 0; k < 24; ++k) Vbyte[static_cast<std::size_t>(k)][0] = 1;
    Vbyte[5][0] = 0;
    Pt(5, 0).LP = 10;
    Pt(6, 0).LP = 10.5;  // hidden: does not push Jupiter away
    Pt(0, 0).LP = 0;
    SpreadRingGlyphs(0, 0, 1, 6);
    EXPECT_NEAR(Pt(5, 0).TH * ChartRad, 10, 1e-9);
}

TEST_F(DrawingGeometryTest, OwnCuspsOfEqualSolarSignAndSolar)
{
    Pt(10, 1).LP = 100.5;
    Pt(0, 1).LP = 47.25;
    // System 5 starts its cusps at the Ascendant 100.5, 6 at the start of the Sun's sign 30, 7 at
    // the Sun 47.25; every cusp i is first + 30 i wrapped, and entry 12 closes the circle at the
    // first cusp again.
    for (auto [sys, first] : std::vector<std::pair<int, double>>{{5, 100.5}, {6, 30}, {7, 47.25}}) {
        ChartV[0].TIHOUSE = static_cast<uint8_t>(sys);
        RingOwnCusps(0, 1, 1);
        for (std::size_t i = 0; i <= 12; ++i) EXPECT_NEAR(Ghouse[i][1], DC360(first + 30.0 * static_cast<double>(i)), 1e-9) << sys;
    }
    ChartV[0].TIHOUSE = 0;
    // With system 0 the ring's cusps are not rewritten: the marker 1 survives.
    Ghouse[3][1] = 1;
    RingOwnCusps(0, 1, 1);
    EXPECT_EQ(Ghouse[3][1], 1);
}

TEST_F(DrawingGeometryTest, UserPointMarksPerRing)
{
    UserPointT = {2, 0, 4, 0, 1};
    const std::vector<std::string> want23 = {"Ds", "Av", "Ｕ"};
    for (int r = 0; r < 3; ++r) {
        // Each ring sets its own glyph for point 23 (Ds, Av, Ｕ) while point 47 keeps its own;
        // RestoreUserPointMarks is called between rings so each starts from the defaults.
        SetUserPointMarks(r);
        EXPECT_EQ(PointGlyph[23], want23[static_cast<std::size_t>(r)]);
        EXPECT_EQ(PointGlyph[47], "\uE017");
        RestoreUserPointMarks();
    }
    EXPECT_EQ(UserPointMark(3, "x"), "\uE01E");
    EXPECT_EQ(UserPointMark(9, "x"), "x");
}

TEST_F(DrawingGeometryTest, DialLabels)
{
    // 7.2: 50 divisions, only division 0; 8: 45 divisions, all; 4: 90 divisions, every fifth
    EXPECT_TRUE(DialLabelled(0, 7.2));
    EXPECT_FALSE(DialLabelled(5, 7.2));
    EXPECT_FALSE(DialLabelled(1, 7.2));
    EXPECT_TRUE(DialLabelled(1, 8));
    EXPECT_TRUE(DialLabelled(44, 8));
    EXPECT_TRUE(DialLabelled(5, 4));
    EXPECT_FALSE(DialLabelled(6, 4));
}

TEST_F(DrawingGeometryTest, DialNumberKeepsTheDivisionCountDrawable)
{
    // 360 / DialNumber is the dial's division count: a tab file's HMN of 1e-300 had asked for
    // 3.6e302 divisions (an integer overflow, then a loop without end).
    const struct {
        double Hmn, Want;
    } cases[] = {{4, 4}, {7.2, 7.2}, {1, 1}, {360, 360}, {0.5, 1}, {1e-300, 1}, {0, 1}, {-4, 1},
                 {361, 360}, {1e300, 360}, {std::numeric_limits<double>::quiet_NaN(), 1},
                 {std::numeric_limits<double>::infinity(), 360}};
    // The expected values keep DialNumber within 1..360: values below 1, zero, negatives and NaN
    // give 1; values above 360 and infinity give 360.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hmn);
        EXPECT_EQ(DialNumber(c.Hmn), c.Want);
    }
}

TEST_F(DrawingGeometryTest, HouseNumberStandsInTheMiddleOfItsHouse)
{
    // The house from 330 to 10 spans 40 degrees across 0, so its middle is 350; from 10 to 40 it
    // is 25, and a rotation of 20 degrees moves that to 5.
    EXPECT_NEAR(DC360(HouseMiddleAngle(330, 10, 0) * ChartRad), 350, 1e-9);  // contains 0 degrees
    EXPECT_NEAR(DC360(HouseMiddleAngle(10, 40, 0) * ChartRad), 25, 1e-9);
    EXPECT_NEAR(DC360(HouseMiddleAngle(10, 40, 20 / ChartRad) * ChartRad), 5, 1e-9);
}

TEST_F(DrawingGeometryTest, DegreeLabelTexts)
{
    struct Row {
        int dgMode, zahyo, hmnt;
        double degree;
        const char* upper;
        const char* lower;
        const char* whole;
    };
    // Worked row: 123.456 lies 3 degrees into the sign starting at 120, so upper "03"; mode 0
    // gives the hundredths truncated "45", mode 1 minutes 0.456 * 60 = 27.36 shown as "27"; with
    // coordinate mode 2 in mode 1, 123.456 / 15 = 8.2304 h gives "08" and 13.824 min as "13.8";
    // 59.999 gives 29 and "99" without rounding up.
    const std::vector<Row> rows = {
        {0, 0, 0, 123.456, "03", "45", "3"},
        {0, 2, 0, 123.456, "123", "45", "123"},
        {0, 4, 0, 123.456, "03", "45", "3"},
        {0, 0, 2, 123.456, "123", "45", "123"},
        {1, 0, 0, 123.456, "03", "27", "3"},
        {1, 2, 0, 123.456, "08", "13.8", "8"},  // 8 h 13 min 49 s
        {1, 4, 0, 123.456, "03", "27", "3"},
        {1, 0, 2, 123.456, "123ﾟ", "27", "123"},
        {0, 0, 0, 59.999, "29", "99", "29"},
        {2, 0, 0, 123.456, "", "", ""},
    };
    for (const Row& r : rows) {
        ZahyoMode = r.zahyo;
        // HMNT is read from the tab ChartTabNumber names, so the row's value is written there
        // rather than into tab 0.
        ChartV[ChartTabNumber].HMNT = r.hmnt;
        std::string u;
        std::string w;
        DegreeLabelTexts(r.degree, r.dgMode, u, w);
        EXPECT_EQ(u, r.upper) << r.dgMode << "/" << r.zahyo << "/" << r.hmnt;
        EXPECT_EQ(w, r.lower) << r.dgMode << "/" << r.zahyo << "/" << r.hmnt;
        EXPECT_EQ(DegreeWholeText(r.degree, r.dgMode), r.whole) << r.dgMode << "/" << r.zahyo << "/" << r.hmnt;
    }
}

TEST_F(DrawingGeometryTest, PrintedBrokenLines)
{
    // Counts the pieces that are drawn, leaving out the gaps between them.
    auto drawn = [](const std::vector<TLinePiece>& p) {
        return std::count_if(p.begin(), p.end(), [](const TLinePiece& x) { return x.Draw; });
    };
    // 100 mm at 12 dots per mm, width 1: dash period 2.6 mm -> 38 periods; dots one per mm
    const auto dash = PrintedLinePieces(0, 0, 1200, 0, 1, 0, 12, 1);
    // 1200 dots at 12 per mm is 100 mm; 100 / 2.6 gives 38 whole periods, so 38 drawn dashes in 39
    // pieces.
    EXPECT_EQ(dash.size(), 39u);
    EXPECT_EQ(drawn(dash), 38);
    EXPECT_EQ(drawn(PrintedLinePieces(0, 0, 0, 1200, 2, 0, 12, 1)), 100);
    const auto dashDot = PrintedLinePieces(0, 0, 1200, 0, 3, 0, 12, 1);
    // Style 3 makes an even number of pieces.
    EXPECT_EQ(dashDot.size() % 2, 0u);
    // the margin moves every piece; the first dash starts at the start of the line
    const auto withMargin = PrintedLinePieces(10, 20, 1210, 20, 1, 5, 12, 1);
    EXPECT_EQ(withMargin[0].X1, 15);
    EXPECT_EQ(withMargin[0].Y1, 25);
    // The line is 1200 / 38 = 31.58 dots per period; the first dash takes half of that, 15.79,
    // truncated to 15, and the margin of 5 moves it from 10 to 15, reaching 30.
    EXPECT_EQ(withMargin[0].X2, 15 + static_cast<int>(0.5 * 1200 / 38));
    // shorter than one period, or not a broken style: nothing
    EXPECT_TRUE(PrintedLinePieces(0, 0, 10, 0, 1, 0, 12, 1).empty());
    EXPECT_TRUE(PrintedLinePieces(0, 0, 1200, 0, 0, 0, 12, 1).empty());
}

}  // namespace

namespace {

TEST_F(DrawingGeometryTest, SideTableLayoutByViewAndPerson)
{
    using F = TSideTableForm;
    struct Row {
        int view, mem, precision;
        std::vector<double> x;
        std::vector<int> kind;
        std::vector<F> form;
        bool narrow;
    };
    // Each row is view, VgamenMem and precision with the expected slot positions, kinds and forms;
    // precision 2 widens the spacing from 3.5 to about 5 units, view 4 gives one slot whatever
    // VgamenMem is, and view 8 or view 7 with VgamenMem 3 give none.
    const std::vector<Row> rows = {
        {0, 0, 0, {29, 32.5, 36, 39.5, 43}, {0, 1, 2, 3, 4}, {F::Full, F::Full, F::Full, F::Full, F::Full}, false},
        {0, 0, 2, {29, 33.9, 39, 43.9, 49}, {0, 1, 2, 3, 4}, {F::Full, F::Full, F::Full, F::Full, F::Full}, false},
        {1, 1, 0, {29, 36, 43}, {0, 2, 4}, {F::Full, F::Full, F::Full}, true},
        {0, 2, 0, {29, 32.5, 36, 39.5, 43}, {0, 1, 2, 3, 4}, {F::Houses, F::Points, F::Houses, F::Points, F::Full}, false},
        {2, 1, 0, {29}, {0}, {F::Full}, true},
        {2, 2, 1, {29, 36.3}, {2, 1}, {F::Houses, F::Full}, true},
        {3, 2, 0, {29, 36}, {0, 3}, {F::Houses, F::Full}, true},
        {4, 2, 0, {29}, {4}, {F::Full}, true},
        {4, 7, 0, {29}, {4}, {F::Full}, true},  // view 4 whatever VgamenMem is
        {5, 2, 0, {29, 36, 43}, {0, 1, 4}, {F::Houses, F::Full, F::Full}, true},
        {6, 0, 0, {29, 32.5, 36, 39.5}, {0, 1, 2, 3}, {F::Full, F::Full, F::Full, F::Full}, false},
        {6, 2, 0, {29, 36}, {1, 3}, {F::Full, F::Full}, true},
        {7, 1, 0, {29, 36}, {2, 4}, {F::Full, F::Full}, true},
        {7, 3, 0, {}, {}, {}, true},
        {8, 0, 0, {}, {}, {}, true},
    };
    for (const Row& r : rows) {
        const auto slots = SideTableLayout(r.view, r.mem, r.precision);
        ASSERT_EQ(slots.size(), r.x.size()) << r.view << "/" << r.mem;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_NEAR(slots[i].X, r.x[i], 1e-9) << r.view << "/" << r.mem << " table " << i;
            EXPECT_EQ(slots[i].Kind, r.kind[i]) << r.view << "/" << r.mem << " table " << i;
            EXPECT_EQ(slots[i].Form, r.form[i]) << r.view << "/" << r.mem << " table " << i;
            // Narrow is expected to be the same for every slot of a row; only the five-slot
            // layouts of views 0 and 6 with VgamenMem 0 are not narrow.
            EXPECT_EQ(slots[i].Narrow, r.narrow) << r.view << "/" << r.mem;
        }
    }
}

}  // namespace

namespace {

TEST_F(DrawingGeometryTest, StateResetRestoresTheDrawingValues)
{
    PointGlyph[23] = "Ds";
    RH[5] = 3;
    asn = 1;
    TPhouse[2] = {4, 5};
    // The reset puts the user-point glyph back to UserPointGlyph and zeros RH, asn and TPhouse;
    // TPhouse reads 0 here, not NotDrawn as after ResetChartHitTables.
    ChartStateReset();
    EXPECT_EQ(PointGlyph[23], UserPointGlyph);
    EXPECT_EQ(RH[5], 0);
    EXPECT_EQ(asn, 0);
    EXPECT_EQ(TPhouse[2][0], 0);
}

}  // namespace
