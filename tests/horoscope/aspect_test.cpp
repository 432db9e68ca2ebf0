// The aspect test: matching, orbs by class and motion, parallels, whole-degree comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

PlanetPointData Point(double lon, double dec, double speed)
{
    PlanetPointData p;
    p.LP = lon;
    p.DC = dec;
    p.DX = speed;
    return p;
}

// Major orbs 8/6 (tight 2/1.5), minor 3.5/3 (tight 1/0.8), parallel 1 (tight 0.3).
constexpr ORBs Orbs = {8, 6, 2, 1.5, 3.5, 3, 1, 0.8, 1, 0.3};
constexpr aspectuse025 AllUsed{};

class AspectTest : public ::testing::Test {
protected:
    void SetUp() override { DosuHikaku = 0; }
    void TearDown() override { DosuHikaku = 0; }
};

TEST_F(AspectTest, LastMatchingIndexWins)
{
    // 33 degrees apart: within the minor orb of both 30 (index 1) and 36 (index 2).
    const Aspects a = ASPECT(Point(43, 0, 1.0), Point(10, 0, 0.1), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Asp, 2);
    EXPECT_NEAR(a.Aor, 3.0, 1e-9);  // separating: the faster is past the exact 36
    EXPECT_EQ(a.Ast, 0);
}

TEST_F(AspectTest, SwappedPointsGiveTheSameAspect)
{
    struct Case {
        double l1, s1, l2, s2;
    };
    const Case cases[] = {{10, 1.0, 95, 0.05}, {95, 0.05, 10, 1.0}, {200, 13, 318, -0.02}, {5, -0.5, 358, 0.9}};
    for (const Case& c : cases) {
        const Aspects a = ASPECT(Point(c.l1, 0, c.s1), Point(c.l2, 0, c.s2), 0, Orbs, 0, 0, AllUsed);
        const Aspects b = ASPECT(Point(c.l2, 0, c.s2), Point(c.l1, 0, c.s1), 0, Orbs, 0, 0, AllUsed);
        EXPECT_EQ(a.Asp, b.Asp) << c.l1 << " " << c.l2;
        EXPECT_DOUBLE_EQ(a.Aor, b.Aor);
        EXPECT_EQ(a.Aas, b.Aas);
        EXPECT_NE(a.Asp, -1);
    }
}

TEST_F(AspectTest, MotionCaseSelectsOrbs)
{
    // Faster point 95 ahead of a slower one at 0: 5 past an exact square, separating orb 6 applies.
    Aspects a = ASPECT(Point(95, 0, 1.0), Point(0, 0, 0.0), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Asp, 7);
    EXPECT_EQ(a.Aas, 1);
    // 85: 5 before it, applying.
    a = ASPECT(Point(85, 0, 1.0), Point(0, 0, 0.0), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Asp, 7);
    EXPECT_EQ(a.Aas, 0);
    // Equal speeds are always applying; 7 past the square is then within the applying orb 8.
    a = ASPECT(Point(97, 0, 0.5), Point(0, 0, 0.5), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Asp, 7);
    EXPECT_EQ(a.Aas, 0);
    // Separating by 7 is outside the separating orb 6.
    a = ASPECT(Point(97, 0, 1.0), Point(0, 0, 0.0), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Asp, -1);
    EXPECT_EQ(a.Aor, 100);
}

TEST_F(AspectTest, OrbBoundariesAreStrict)
{
    ORBs wide = Orbs;
    wide[0] = wide[1] = 25;  // even a huge orb cannot reach past the 20-degree window
    EXPECT_EQ(ASPECT(Point(8, 0, 0), Point(0, 0, 0), 0, Orbs, 0, 0, AllUsed).Asp, -1);  // exactly the orb
    EXPECT_EQ(ASPECT(Point(7.999, 0, 0), Point(0, 0, 0), 0, Orbs, 0, 0, AllUsed).Asp, 0);
    EXPECT_EQ(ASPECT(Point(20, 0, 0), Point(0, 0, 0), 0, wide, 0, 0, AllUsed).Asp, -1);
    const Aspects t = ASPECT(Point(2, 0, 0), Point(0, 0, 0), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(t.Asp, 0);
    EXPECT_EQ(t.Ast, 0);  // tight limit 2 is strict too
}

TEST_F(AspectTest, ParallelAndContraParallel)
{
    Aspects a = ASPECT(Point(0, 10.0, 0), Point(100, 10.5, 0), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Ppp, 24);
    EXPECT_DOUBLE_EQ(a.pop, 0.5);
    EXPECT_EQ(a.Ppt, 0);
    EXPECT_EQ(a.Ppc, -1);
    a = ASPECT(Point(0, 10.0, 0), Point(100, -9.6, 0), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Ppc, 25);
    EXPECT_NEAR(a.poc, 0.4, 1e-12);
    EXPECT_EQ(a.Ppp, -1);
    EXPECT_EQ(a.pop, 100);
}

TEST_F(AspectTest, HarmonicPointsAreNeverParallel)
{
    // A second coordinate of 100 has no meaning: two such points are not parallel to each other,
    // nor to a point that happens to stand near 100 (or -100).
    for (double other : {100.0, 10.0, -100.0}) {
        const Aspects a = ASPECT(Point(0, 100, 0), Point(40, other, 0), 0, Orbs, 0, 0, AllUsed);
        EXPECT_EQ(a.Ppp, -1) << other;
        EXPECT_EQ(a.Ppc, -1) << other;
    }
}

TEST_F(AspectTest, CoordinateSystemsPickTheirPair)
{
    PlanetPointData p1 = Point(0, 0, 1), p2 = Point(20, 0, 0);  // 20 apart: no aspect
    p1.RA = 10;
    p2.RA = 130;  // trine in right ascension
    p1.HX = 0;
    p2.HX = 180;  // opposition in house space
    p1.BP = 3;
    p2.BP = 3.2;
    EXPECT_EQ(ASPECT(p1, p2, 2, Orbs, 0, 0, AllUsed).Asp % 24, 16);  // 240: the faster stands behind
    EXPECT_EQ(ASPECT(p1, p2, 2, Orbs, 0, 0, AllUsed).Ppp, 24);
    EXPECT_EQ(ASPECT(p1, p2, 4, Orbs, 0, 0, AllUsed).Asp, 12);
    EXPECT_EQ(ASPECT(p1, p2, 0, Orbs, 0, 0, AllUsed).Asp, -1);
}

TEST_F(AspectTest, WholeDegreeComparisonTruncatesLongitudes)
{
    DosuHikaku = 1;
    const Aspects a = ASPECT(Point(40.1, 0, 1), Point(10.9, 0, 0), 0, Orbs, 0, 0, AllUsed);
    EXPECT_EQ(a.Asp, 1);
    EXPECT_DOUBLE_EQ(a.Aor, 0.0);
}

TEST_F(AspectTest, UnusedAspectsAreSkippedButParallelsStillRun)
{
    aspectuse025 none;
    none.fill(1);
    const Aspects a = ASPECT(Point(0, 5, 1), Point(0.5, 5.2, 0), 0, Orbs, 0, 0, none);
    EXPECT_EQ(a.Asp, -1);
    EXPECT_EQ(a.Ppp, 24);
    EXPECT_EQ(a.Ppt, 1);
}

// The aspect test as defined, testing all 24 aspects one by one: what the fast paths (candidate
// tables, short parallel test, prepared sets) must reproduce field by field.
Aspects Reference(const PlanetPointData& p1, const PlanetPointData& p2, int32_t system, const ORBs& orbs,
                  const aspectuse025& use)
{
    using TEV64vmqxcommA1::DC180;
    using TEV64vmqxcommA1::DC360;
    auto pick = [system](const PlanetPointData& p) {
        if (system == 2) return std::pair{p.RA, p.BP};
        if (system == 4) return std::pair{p.HX, p.HZ};
        return std::pair{p.LP, p.DC};
    };
    auto [lonF, betaF] = pick(p1);
    auto [lonS, betaS] = pick(p2);
    if (DosuHikaku == 1) {
        lonF = std::trunc(lonF);
        lonS = std::trunc(lonS);
    }
    double v = DC180(p2.DX - p1.DX);
    if (v > 0) {
        std::swap(lonF, lonS);
        std::swap(betaF, betaS);
        v = -v;
    }
    Aspects a;
    if (betaF != 100 && betaS != 100) {
        const double d = std::fabs(DC180(betaS - betaF));
        if (orbs[8] > d) {
            a.Ppp = 24;
            a.pop = d;
            a.Ppt = orbs[9] > d ? 1 : 0;
        }
        const double s = std::fabs(DC180(betaS + betaF));
        if (orbs[8] > s) {
            a.Ppc = 25;
            a.poc = s;
            a.Pct = orbs[9] > s ? 1 : 0;
        }
    }
    for (int32_t i = 0; i < 24; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (use[ii] != 0) continue;
        const double e = DC180(DC360(lonS - lonF) + AspectAngle[ii]);
        const int32_t m = (e < 0 && v < 0) ? 1 : 0;
        const auto base = static_cast<std::size_t>((AspectClass[ii] == 2 ? 4 : 0) + m);
        if (std::fabs(e) < 20 && orbs[base] > std::fabs(e)) {
            a.Asp = i;
            a.Aor = e;
            a.Aas = m;
            a.Ast = orbs[base + 2] > std::fabs(e) ? 1 : 0;
        }
    }
    return a;
}

// Bit-for-bit: an error of -0 where the definition gives +0 is a difference too.
bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

::testing::AssertionResult SameResult(const Aspects& got, const Aspects& want)
{
    if (got.Asp == want.Asp && got.Ast == want.Ast && got.Aas == want.Aas && Same(got.Aor, want.Aor) &&
        got.Ppp == want.Ppp && got.Ppt == want.Ppt && got.Ppc == want.Ppc && got.Pct == want.Pct &&
        Same(got.pop, want.pop) && Same(got.poc, want.poc))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got Asp " << got.Asp << " Ast " << got.Ast << " Aas " << got.Aas << " Aor " << got.Aor << " Ppp "
           << got.Ppp << " Ppt " << got.Ppt << " Ppc " << got.Ppc << " Pct " << got.Pct << " pop " << got.pop
           << " poc " << got.poc << "; want Asp " << want.Asp << " Ast " << want.Ast << " Aas " << want.Aas << " Aor "
           << want.Aor << " Ppp " << want.Ppp << " Ppt " << want.Ppt << " Ppc " << want.Ppc << " Pct " << want.Pct
           << " pop " << want.pop << " poc " << want.poc;
}

struct TOrbCase {
    const char* Name;
    ORBs Orbs;
};
const TOrbCase OrbCases[] = {
    {"usual", {8, 6, 2, 1.5, 3.5, 3, 1, 0.8, 1, 0.3}},
    {"wide", {12, 11, 5, 4, 9, 8, 3, 2, 1, 0.3}},
    {"beyond the 20-degree window", {25, 25, 21, 21, 0, 0, 0, 0, 1, 0.3}},
    {"minor wider than major, no parallels", {0.5, 0.25, 0.1, 0.1, 7.3, 6.9, 1, 1, 0, 0}},
    {"parallel orb at 179", {6, 6, 1, 1, 2, 2, 0.5, 0.5, 179, 178.5}},
    {"parallel orb of 180", {6, 6, 1, 1, 2, 2, 0.5, 0.5, 180, 180}},
    {"parallel orb above 180", {6, 6, 1, 1, 2, 2, 0.5, 0.5, 200, 179.5}},
    {"negative orbs", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
};

aspectuse025 MajorsOnly()
{
    aspectuse025 u;
    u.fill(1);
    for (int k : {0, 5, 7, 8, 12, 16, 17, 19}) u[static_cast<std::size_t>(k)] = 0;
    return u;
}

// One pair in the fields of every coordinate system: the chosen system's pair holds lon and the
// second coordinate, the others hold values that would give other results.
PlanetPointData Placed(int32_t system, double lon, double second, double speed)
{
    PlanetPointData p;
    p.LP = lon + 33;
    p.DC = second + 7;
    p.RA = lon + 71;
    p.BP = second - 5;
    p.HX = lon + 123;
    p.HZ = -second;
    if (system == 2) {
        p.RA = lon;
        p.BP = second;
    } else if (system == 4) {
        p.HX = lon;
        p.HZ = second;
    } else {
        p.LP = lon;
        p.DC = second;
    }
    p.DX = speed;
    return p;
}

// Both forms of the test (sets given at each call, sets prepared for a pass) against the
// definition, in both orders of the points.
void ExpectAsDefined(const PlanetPointData& a, const PlanetPointData& b, int32_t system, const ORBs& orbs,
                     const aspectuse025& use)
{
    const TAspectTest prepared = AspectTestOf(system, orbs, use);
    for (const auto& [p1, p2] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        const Aspects want = Reference(*p1, *p2, system, orbs, use);
        ASSERT_TRUE(SameResult(ASPECT(*p1, *p2, system, orbs, 0, 0, use), want))
            << "lon " << p1->LP << " " << p2->LP << " second " << p1->DC << " " << p2->DC << " system " << system;
        ASSERT_TRUE(SameResult(ASPECT(*p1, *p2, prepared), want));
    }
}

TEST_F(AspectTest, EveryAspectIsFoundAroundTheCircle)
{
    // The test visits only the aspects whose orb can reach the separation's whole degree; sweeping
    // the separation through the circle (both motions, both orders, every orb set, all aspects
    // used or the majors only) must give what testing all 24 gives.
    const aspectuse025 majors = MajorsOnly();
    for (const TOrbCase& c : OrbCases) {
        SCOPED_TRACE(c.Name);
        for (const aspectuse025* use : {&AllUsed, &majors})
            for (double sep = -0.5; sep < 361.0; sep += 0.0625)
                for (double speed : {-0.5, 0.01, 0.5}) {
                    ExpectAsDefined(Placed(0, 200.0 + sep, 3, speed), Placed(0, 200.0, 3.5, 0.01), 0, c.Orbs, *use);
                    if (HasFailure()) return;
                }
    }
}

TEST_F(AspectTest, OrbEdgesMatchTheDefinitionExactly)
{
    // Separations one step of the last bit either side of every orb edge of every aspect, where
    // a table one bin short or an error computed another way would show.
    for (const TOrbCase& c : OrbCases) {
        SCOPED_TRACE(c.Name);
        for (std::size_t i = 0; i < 24; ++i)
            for (double o : {c.Orbs[0], c.Orbs[1], c.Orbs[4], c.Orbs[5], 20.0, 0.0})
                for (double side : {-1.0, 1.0}) {
                    const double edge = 360.0 - AspectAngle[i] + side * o;
                    for (double sep : {std::nextafter(edge, -1e9), edge, std::nextafter(edge, 1e9)})
                        for (double base : {0.0, 17.25, 359.5}) {
                            ExpectAsDefined(Placed(0, base + sep, 0, 1.0), Placed(0, base, 50, 0), 0, c.Orbs, AllUsed);
                            if (HasFailure()) return;
                        }
                }
    }
}

TEST_F(AspectTest, LongitudesOutOfRangeAndTinyDifferences)
{
    // Mode-4 longitudes in [-180, 180), values beyond a turn, differences a rounding below 0
    // (DC360 gives 360 itself) or so small that DC360 keeps them negative, and NaN.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double values[] = {0.0, -0.0, tiny, -tiny, 1e-320, -1e-320, 1e-300, 10.0, std::nextafter(10.0, 0.0),
                             std::nextafter(10.0, 20.0), 179.99999999999997, -180.0, -179.75, 359.99999999999994,
                             360.0, 420.5, -400.25, 725.0, 1e17, -1e17, std::nan("")};
    for (const TOrbCase& c : OrbCases) {
        SCOPED_TRACE(c.Name);
        for (double l1 : values)
            for (double l2 : values)
                for (double speed : {-1.0, 1.0}) {
                    ExpectAsDefined(Placed(0, l1, 1, speed), Placed(0, l2, 1.5, 0), 0, c.Orbs, AllUsed);
                    if (HasFailure()) return;
                }
    }
}

TEST_F(AspectTest, ParallelsMatchTheDefinition)
{
    // Second coordinates over and beyond +-90 (the short test covers only +-90), at the edge
    // where DC180 of a difference or sum just under 180 turns it to just over -180 (two steps of
    // the last bit below 90), the harmonic mark 100 and its negative, for every orb set
    // including a zero, a 179, 180 and 200-degree parallel orb.
    std::vector<double> seconds;
    for (double b = -101.0; b <= 101.0; b += 2.3) seconds.push_back(b);
    const double below90 = std::nextafter(90.0, 0.0);
    const double twoBelow90 = std::nextafter(below90, 0.0);
    for (double b : {0.0, -0.0, 90.0, -90.0, below90, -below90, twoBelow90, -twoBelow90, std::nextafter(90.0, 100.0),
                     90.75, -90.75, 100.0, -100.0, 179.5, -179.5, 0.5, -0.5, 1.0, -1.0, 0.3, std::nan("")})
        seconds.push_back(b);
    for (const TOrbCase& c : OrbCases) {
        SCOPED_TRACE(c.Name);
        for (double b1 : seconds)
            for (double b2 : seconds) {
                ExpectAsDefined(Placed(0, 10, b1, 0.5), Placed(0, 80, b2, -0.2), 0, c.Orbs, AllUsed);
                if (HasFailure()) return;
            }
    }
}

TEST_F(AspectTest, CoordinateSystemsAndWholeDegreesMatchTheDefinition)
{
    // Each system reads its own pair of coordinates, with and without the whole-degree
    // comparison, which moves separations across orb edges and bins.
    const aspectuse025 majors = MajorsOnly();
    for (int32_t whole : {0, 1})
        for (int32_t system : {0, 2, 4}) {
            DosuHikaku = whole;
            SCOPED_TRACE(testing::Message() << "system " << system << " whole degrees " << whole);
            for (const TOrbCase& c : OrbCases)
                for (double sep = -0.7; sep < 361.0; sep += 0.37)
                    for (double second : {1.2, 100.0, 45.0}) {
                        ExpectAsDefined(Placed(system, 100.45 + sep, second, 1.0), Placed(system, 100.45, 1.7, 0.02),
                                        system, c.Orbs, majors);
                        ExpectAsDefined(Placed(system, 100.45 + sep, second, 1.0), Placed(system, 100.45, 1.7, 0.02),
                                        system, c.Orbs, AllUsed);
                        if (HasFailure()) return;
                    }
        }
}

TEST_F(AspectTest, PreparedSetsReadWholeDegreesWhenPrepared)
{
    // 40.1 and 10.9 are 29.2 apart, outside a minor orb of 0.5 for 30; truncated they are 30
    // apart exactly. A prepared pass keeps the comparison it was prepared with.
    const ORBs narrowMinor = {8, 6, 2, 1.5, 0.5, 0.5, 0.1, 0.1, 1, 0.3};
    const PlanetPointData fast = Point(40.1, 0, 1), slow = Point(10.9, 0, 0);
    DosuHikaku = 1;
    const TAspectTest whole = AspectTestOf(0, narrowMinor, AllUsed);
    DosuHikaku = 0;
    const TAspectTest exact = AspectTestOf(0, narrowMinor, AllUsed);
    EXPECT_EQ(ASPECT(fast, slow, whole).Asp, 1);
    EXPECT_EQ(ASPECT(fast, slow, exact).Asp, -1);
}

}  // namespace
