// The aspect test: matching, orbs by class and motion, parallels, whole-degree comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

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

TEST_F(AspectTest, EveryAspectIsFoundAroundTheCircle)
{
    // The aspect test visits only the aspects near the separation; sweeping the separation
    // through the circle (both motions, both orders) must give what testing all 24 gives.
    const ORBs wide = {12, 11, 5, 4, 9, 8, 3, 2, 1, 0.3};
    for (double sep = -0.5; sep < 361.0; sep += 0.0625) {
        for (double speed : {-0.5, 0.5}) {
            const PlanetPointData slow = Point(200.0, 0, 0.01), fast = Point(200.0 + sep, 0, speed);
            const Aspects a = ASPECT(fast, slow, 0, wide, 0, 0, AllUsed);
            double lonF = fast.LP, lonS = slow.LP;
            double v = TEV64vmqxcommA1::DC180(slow.DX - fast.DX);
            if (v > 0) {
                std::swap(lonF, lonS);
                v = -v;
            }
            int32_t want = -1;
            double wantError = 100;
            for (int32_t i = 0; i < 24; ++i) {
                const double e = TEV64vmqxcommA1::DC180(TEV64vmqxcommA1::DC360(lonS - lonF) + AspectAngle[static_cast<size_t>(i)]);
                const int32_t m = (e < 0 && v < 0) ? 1 : 0;
                const double orb = wide[static_cast<size_t>((AspectClass[static_cast<size_t>(i)] == 2 ? 4 : 0) + m)];
                if (std::fabs(e) < 20 && orb > std::fabs(e)) {
                    want = i;
                    wantError = e;
                }
            }
            ASSERT_EQ(a.Asp, want) << "separation " << sep << " speed " << speed;
            ASSERT_EQ(a.Aor, wantError) << "separation " << sep << " speed " << speed;
        }
    }
}

}  // namespace
