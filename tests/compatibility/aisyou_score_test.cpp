// The score tab's numbers: sign distances, house membership, the two scores of one chart, the
// ratings and the pair list.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "compatibility/aisyou_keisan.h"
#include "compatibility/aisyou_score.h"

namespace {
using namespace TEV64aisyou1;
using TEV64vmqxcommA1::PlanetPoints;

std::array<double, 25> EqualCusps(double first)
{
    std::array<double, 25> c{};
    for (std::size_t k = 0; k < 12; ++k) c[k] = std::fmod(first + 30.0 * static_cast<double>(k), 360.0);
    c[12] = c[0];
    return c;
}

PlanetPoints Points(std::initializer_list<std::pair<int, double>> lon)
{
    PlanetPoints p{};
    for (const auto& [k, l] : lon) p[static_cast<std::size_t>(k)].LP = l;
    return p;
}

TEST(AisyouScore, SignDistanceTable)
{
    struct Case {
        double a, b;
        int32_t d;
    } cases[] = {{5, 355, 1}, {10, 190, 6}, {200, 10, 6}, {0, 0, 0},      {29.99, 0, 0},
                 {45, 100, 2}, {100, 220, 4}, {359.9, 0, 1}, {10, 260, 4}, {260, 10, 4}};
    for (const Case& c : cases) EXPECT_EQ(SignDistance(c.a, c.b), c.d) << c.a << " " << c.b;
}

TEST(AisyouScore, HouseStartsFiveDegreesBeforeItsCusp)
{
    const auto cusps = EqualCusps(15);  // cusp of house 3 at 75, of house 1 at 15
    struct Case {
        double lon;
        int32_t house;
    } cases[] = {
        {72, 3},  // 3 degrees before the cusp: already that house
        {69, 2},  // 6 degrees before: the previous house
        {70, 3},  // exactly 5 degrees before: the house that begins there
        {12, 1},  {9, 12}, {359, 12}, {99.9, 3}, {100, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(ZakyouHouseOf(c.lon, cusps), c.house) << c.lon;
}

TEST(AisyouScore, ScoresAreNotCapped)
{
    // Every planet at 50 degrees (Taurus, house 2 of equal houses from 15): S2 counts 30 (step 1)
    // + 3 + 3 + 3 (steps 2-4) + 108 (step 5: 8 planets x 9 conjunctions + 2 x 2 x 9) + 9 (ruler
    // Venus) + 9 (Venus) + 9 (Jupiter) + 6 (all six rulers in house 2) = 180. S8: ruler Pluto,
    // Pluto and Jupiter, 9 conjunctions each = 27.
    PlanetPoints p = Points({{10, 15}, {11, 285}, {14, 300}, {15, 300}});
    for (std::size_t k = 0; k < 10; ++k) p[k].LP = 50;
    int32_t s2 = -1, s8 = -1;
    ZakyouScore(p, EqualCusps(15), s2, s8);
    EXPECT_EQ(s2, 180);
    EXPECT_EQ(s8, 27);
    EXPECT_EQ(ZakyouNumber(s2), " 180");

    struct Number {
        int32_t n;
        const char* text;
    } numbers[] = {{0, "   0"}, {5, "   5"}, {42, "  42"}, {100, " 100"}, {1234, " 1234"}};
    for (const Number& n : numbers) EXPECT_EQ(ZakyouNumber(n.n), n.text);
}

TEST(AisyouScore, InterceptedSignAfterTheEighthCusp)
{
    // Cusp 8 in Pisces and cusp 9 in Taurus leave Aries intercepted: step 9 adds 5 and, with Mars
    // the ruler of Aries, one for each planet in trine or sextile to Mars. The same chart with
    // cusp 9 in Aries has no interception; nothing else of either score changes.
    struct Case {
        double mars;
        int32_t extra;
    } cases[] = {{220, 5 + 9}, {160, 5 + 9}, {100, 5}};
    for (const Case& c : cases) {
        PlanetPoints p = Points({{10, 200}, {11, 70}, {14, 185}, {15, 185}});
        for (std::size_t k = 0; k < 10; ++k) p[k].LP = 100;
        p[4].LP = c.mars;
        std::array<double, 25> cusps{200, 230, 260, 290, 310, 330, 340, 350, 40, 70, 110, 150, 200};
        int32_t s2i = 0, s8i = 0, s2 = 0, s8 = 0;
        ZakyouScore(p, cusps, s2i, s8i);
        cusps[8] = 10;
        ZakyouScore(p, cusps, s2, s8);
        EXPECT_EQ(s8i - s8, c.extra) << "Mars at " << c.mars;
        EXPECT_EQ(s2i, s2) << "Mars at " << c.mars;
    }
}

TEST(AisyouScore, RatingsReasonsAndAxes)
{
    using R = TRelation;
    // A's Venus in the sign of B's Mars and A's Mars in the sign of B's Venus: 180, shown as 100.
    {
        const PlanetPoints a = Points({{0, 300}, {1, 140}, {3, 10}, {4, 100}, {10, 250}});
        const PlanetPoints b = Points({{0, 330}, {1, 280}, {3, 105}, {4, 15}, {10, 170}});
        const TZakyouRatings r = ZakyouRate(a, b);
        EXPECT_EQ(r.Raw[0], 180);
        EXPECT_EQ(r.Rating[0], 100);
        EXPECT_EQ(r.Reasons[0], (std::vector<TReason>{{3, R::SameSign, 4}, {4, R::SameSign, 3}}));
    }
    // The same chart for both: Mars and Mars in one sign gives line 3 its 100.
    for (double asc : {20.0, 100.0}) {
        const PlanetPoints p = Points({{0, 10}, {1, 100}, {3, 200}, {4, 260}, {10, asc}});
        const TZakyouRatings r = ZakyouRate(p, p);
        for (std::size_t i = 0; i <= 10; ++i) EXPECT_EQ(r.M[i][i], 0);
        EXPECT_EQ(r.Raw[0], 160);  // Venus and Mars a sextile apart, both ways
        EXPECT_EQ(r.Reasons[0], (std::vector<TReason>{{3, R::Sextile, 4}, {4, R::Sextile, 3}}));
        EXPECT_EQ(r.Raw[1], 0);
        EXPECT_EQ(r.Raw[2], 250);
        EXPECT_EQ(r.Rating[2], 100);
        EXPECT_EQ(r.Reasons[2], (std::vector<TReason>{{4, R::SameSign, 4}, {4, R::Trine, 0}, {0, R::Trine, 4}}));
        EXPECT_TRUE(r.Fourth.empty());
        EXPECT_TRUE(r.Opposed.empty());
        if (asc == 20.0)  // the Sun and the Ascendant share a sign
            EXPECT_EQ(r.Joined, (std::vector<TAxis>{{10, 0, 0}, {0, 0, 0}, {10, 0, 10}}));
        else
            EXPECT_EQ(r.Joined, (std::vector<TAxis>{{0, 0, 0}, {10, 0, 10}}));
    }
    // Suns opposite, Venus in the sign of the other's Sun, Sun a sextile from the other's Mars.
    {
        const PlanetPoints a = Points({{0, 10}, {1, 130}, {3, 190}, {4, 300}, {10, 70}});
        const PlanetPoints b = Points({{0, 195}, {1, 250}, {3, 40}, {4, 75}, {10, 250}});
        const TZakyouRatings r = ZakyouRate(a, b);
        EXPECT_EQ(r.M[0][0], 6);
        // Also A's Moon (Leo) a sextile from B's Sun (Libra), A's Sun (Aries) a trine from B's
        // Moon (Sagittarius): 100 + 90 + 70.
        EXPECT_EQ(r.Raw[1], 260);
        EXPECT_EQ(r.Rating[1], 100);
        EXPECT_EQ(r.Reasons[1], (std::vector<TReason>{{0, R::Opposition, 0}, {1, R::Sextile, 0}, {0, R::Trine, 1}}));
        EXPECT_EQ(r.Fourth, (std::vector<TArrow>{{3, true, 0}, {4, false, 0}}));
        EXPECT_EQ(r.Opposed, (std::vector<TAxis>{{0, 6, 0}, {10, 6, 10}}));
    }
}

TEST(AisyouScore, PairListUsesTheGridOrbs)
{
    // Every listed pair of these charts is 15 degrees off any multiple of 30 except A's Moon and
    // B's Sun, which move through the cases.
    struct Case {
        double bSun;
        std::vector<TPairEntry> list;
    } cases[] = {
        {14, {{0, 1, 0, 0}}},   // Moon/Sun conjunction 4 degrees: group 118
        {70, {{3, 1, 2, 0}}},   // sextile: group 121
        {130, {{3, 1, 4, 0}}},  // trine: group 121
        {100, {{0, 1, 3, 0}}},  // square: group 118
        {160, {}},              // 150 degrees: not listed for this pair
        {25, {}},               // 15 degrees: no aspect
    };
    for (const Case& c : cases) {
        const PlanetPoints a = Points({{0, 100}, {1, 10}, {4, 160}, {6, 190}, {7, 220}, {8, 280}});
        const PlanetPoints b = Points({{0, c.bSun}, {1, 115}, {4, 25}, {6, 145}, {7, 235}, {8, 325}});
        EXPECT_EQ(ZakyouPairs(a, b, 6, 3), c.list) << "B's Sun at " << c.bSun;
    }
    // With both orbs 0 the 4-degree conjunction would never be listed.
    const PlanetPoints a = Points({{0, 100}, {1, 10}, {4, 160}, {6, 190}, {7, 220}, {8, 280}});
    const PlanetPoints b = Points({{0, 14}, {1, 115}, {4, 25}, {6, 145}, {7, 235}, {8, 325}});
    EXPECT_TRUE(ZakyouPairs(a, b, 0, 0).empty());
}

}  // namespace
