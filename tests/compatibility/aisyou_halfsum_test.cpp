// Drawing unit, aspect grids and half sums of the grid and half-sum tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "compatibility/aisyou_halfsum.h"
#include "compatibility/aisyou_keisan.h"

namespace {
using namespace TEV64aisyou1;

constexpr double Pi = 3.14159265358979323846;

TEST(AisyouFrame, CellAndMarginPerTab)
{
    struct Case {
        TAisyouTab tab;
        int32_t w, h;
        bool printing;
        int32_t cell, margin;
    } cases[] = {
        {TAisyouTab::AspectGrid, 720, 460, false, 20, 0},
        {TAisyouTab::AspectGrid, 4960, 7016, true, 120, 360},
        {TAisyouTab::AspectGrid, 719, 460, false, 19, 0},   // 719 / 36 cuts to 19
        {TAisyouTab::HalfSum, 760, 420, false, 20, 0},
        {TAisyouTab::HalfSum, 4960, 7016, true, 118, 354},  // 4960 / 42
        {TAisyouTab::Ascendant, 700, 2000, false, 20, 0},
        {TAisyouTab::Score, 4000, 460, true, 20, 60},       // 460 / 23
    };
    for (const Case& c : cases) {
        const TFrameUnit u = FrameUnit(c.tab, c.w, c.h, c.printing);
        EXPECT_EQ(u.Cell, c.cell) << c.w << "x" << c.h;
        EXPECT_EQ(u.Margin, c.margin) << c.w << "x" << c.h;
        EXPECT_EQ(u.FontHeight, std::trunc(c.cell * (c.printing ? 0.9 : 0.8)));
    }
}

TEST(AisyouGrids, IdenticalChartsAndWholeSignCounts)
{
    std::mt19937 rng(2210);
    std::uniform_real_distribution<double> lon(0, 360);
    for (int n = 0; n < 200; ++n) {
        std::array<double, 12> a{}, b{};
        for (auto& x : a) x = lon(rng);
        for (auto& x : b) x = lon(rng);
        const TAspectGrid same = DegreeGrid(a, a, 6, 3);
        for (std::size_t k = 0; k < 12; ++k) {
            EXPECT_EQ(same.Cells[k][k].Aspect, 0);
            EXPECT_EQ(same.Cells[k][k].Tight, 1);
        }
        EXPECT_GE(same.Counts[0], 12);
        const TAspectGrid signs = SectorGrid(a, b, 6, 3);
        int32_t total = 0;
        for (int32_t c : signs.Counts) total += c;
        EXPECT_EQ(total, 144);
        for (std::size_t k = 0; k < 12; ++k) {
            for (std::size_t l = 0; l < 12; ++l) {
                const TGridCell& c = signs.Cells[k][l];
                const int signs12 = ((static_cast<int>(a[k] / 30) - static_cast<int>(b[l] / 30)) % 12 + 12) % 12;
                EXPECT_EQ(c.Aspect, signs12 <= 6 ? signs12 : 12 - signs12);
                EXPECT_EQ(c.Tight, 1);
            }
        }
    }
    // The degree grid leaves a cell empty when no aspect is within the orb.
    const std::array<double, 12> a{10, 50, 100, 140, 200, 230, 275, 300, 330, 20, 80, 170};
    const std::array<double, 12> b{25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25};
    const TAspectGrid g = DegreeGrid(a, b, 6, 3);
    EXPECT_EQ(g.Cells[0][0].Aspect, NoAspect);  // 15 degrees
    EXPECT_EQ(g.Cells[1][0].Aspect, 1);         // 25 degrees: 30 within 6, not tight
    EXPECT_EQ(g.Cells[1][0].Tight, 0);
}

TEST(AisyouGrids, AscendantRelativeGridTurnsEachChart)
{
    // Both charts turned by their own Ascendant: a chart and the same chart turned by any angle
    // give conjunctions on the diagonal.
    std::array<double, 12> a{}, b{};
    for (std::size_t k = 0; k < 12; ++k) {
        a[k] = 37.0 * static_cast<double>(k) + 3;
        b[k] = std::fmod(a[k] + 123.0, 360.0);
    }
    const TAspectGrid g = AscendantGrid(a, a[10], b, b[10], 6, 3);
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(g.Cells[k][k].Aspect, 0) << k;
}

// The midpoint as the direction of the sum of two unit vectors, reduced to the dial.
double ReferenceMidpoint(double p, double q, double h)
{
    const double x = std::cos(p * Pi / 180) + std::cos(q * Pi / 180);
    const double y = std::sin(p * Pi / 180) + std::sin(q * Pi / 180);
    double m = std::atan2(y, x) * 180 / Pi;
    m = std::fmod(m + 360.0, 360.0);
    return std::fmod(m, 360.0 / h);
}

TEST(AisyouHalfSums, MidpointsOnTheDial)
{
    struct Case {
        double p, q, h, m;
    } cases[] = {
        {10, 210, 8, 20},     // 290 on the shorter arc, not 110
        {210, 10, 8, 20},
        {10, 210, 1, 290},
        {350, 20, 1, 5},
        {10, 190, 1, 100},    // exactly opposite: (p + q) / 2
        {190, 10, 1, 100},
        {350, 170, 1, 260},
        {44.9, 44.9, 8, 44.9},
        {100, 130, 4, 25},
    };
    for (const Case& c : cases) EXPECT_NEAR(HalfSumMidpoint(c.p, c.q, c.h), c.m, 1e-9) << c.p << "/" << c.q;

    std::mt19937 rng(2211);
    std::uniform_real_distribution<double> lon(0, 360);
    double worst = 0;
    for (int n = 0; n < 20000; ++n) {
        const double p = lon(rng), q = lon(rng);
        if (std::fabs(std::fabs(p - q) - 180) < 1e-6) continue;
        for (double h : {1.0, 2.0, 8.0, 16.0, 5.0}) {
            const double m = HalfSumMidpoint(p, q, h), r = ReferenceMidpoint(p, q, h);
            const double span = 360 / h;
            double e = std::fabs(m - r);
            e = std::fmin(e, span - e);  // the dial closes on itself
            worst = std::fmax(worst, e);
            ASSERT_LT(e, 1e-9) << p << " " << q << " " << h;
            ASSERT_GE(m, 0);
            ASSERT_LT(m, span);
        }
    }
    std::printf("  half sums worst %.3g deg against unit-vector midpoints\n", worst);
}

TEST(AisyouHalfSums, SortedEntriesAndStrikes)
{
    std::array<double, 24> lon{};
    // Pair 0 (Sun/Venus) at 44.9, pair 1 (Sun/node) at 0.2, every other pair elsewhere.
    lon[0] = 44.9;
    lon[3] = 44.9;
    lon[15] = 315.5;  // Sun/node midpoint 0.2
    for (std::size_t i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) lon[i] = 44.9;
    const auto e = HalfSumEntries(lon, 8);
    for (std::size_t j = 1; j < 14; ++j) EXPECT_LE(e[j - 1].M, e[j].M);
    EXPECT_NEAR(e[0].M, 0.2, 1e-9);
    EXPECT_EQ(e[0].Pair, 1);
    // Pair 13 (Jupiter/node) also lies at 0.2 (44.9 and 315.5): the earlier pair comes first.
    EXPECT_EQ(e[1].Pair, 13);
    // Selection by swapping: pair 0 went to position 1 and then to the end.
    EXPECT_NEAR(e[2].M, 44.9, 1e-9);
    EXPECT_EQ(e[2].Pair, 2);
    EXPECT_EQ(e[13].Pair, 0);
    EXPECT_STREQ(HalfSumPairs[static_cast<std::size_t>(e[0].Pair)].Name, "家庭");
    EXPECT_TRUE(HalfSumPairs[6].Bad);
    EXPECT_TRUE(HalfSumPairs[8].Bad);

    struct Strike {
        double m, lon, h, orb;
        bool hit;
    } strikes[] = {
        {0.2, 45.5, 8, 1, true},    // 45.3 reduces to 0.3
        {0.2, 46.3, 8, 1, false},   // 1.1
        {0.2, 359.3, 8, 1, true},   // -0.9 across 0
        {44.5, 0.0, 8, 1, true},    // 44.5 reduces to -0.5
        {10, 190, 2, 0.5, true},
        {10, 100, 2, 0.5, false},
    };
    for (const Strike& s : strikes) EXPECT_EQ(HalfSumStrikes(s.m, s.lon, s.h, s.orb), s.hit) << s.m << " " << s.lon;

    // Brute force: a hit is a longitude within the orb of the midpoint plus any multiple of 360 / h.
    std::mt19937 rng(2212);
    std::uniform_real_distribution<double> deg(0, 360), orbs(0.1, 3);
    for (int n = 0; n < 20000; ++n) {
        const double h = (n % 3 == 0) ? 8 : (n % 3 == 1 ? 4 : 1);
        const double m = std::fmod(deg(rng), 360 / h), l = deg(rng), orb = orbs(rng);
        bool hit = false;
        for (int k = -20; k <= 20; ++k) hit = hit || std::fabs(m + k * 360 / h - l) < orb;
        const double off = std::fabs(std::remainder(m - l, 360 / h));
        if (std::fabs(off - orb) < 1e-9) continue;
        ASSERT_EQ(HalfSumStrikes(m, l, h, orb), hit) << m << " " << l << " " << h << " " << orb;
    }
}

TEST(AisyouHalfSums, RowMarksPushFollowingGroupsRight)
{
    // Every test hits: ten points, ten tests each, none dropped; the groups' columns are kept as
    // a minimum only.
    THalfSumSets s;
    for (std::size_t l = 0; l < 10; ++l)
        s.NatalA[l] = s.NatalB[l] = s.ProgressA[l] = s.ProgressB[l] = s.Transit[l] = 5;
    const auto marks = HalfSumRowMarks(5, 5, s, 8, 1, 20);
    ASSERT_EQ(marks.size(), 100u);
    const std::vector<THalfSumMark> first = {{174, 0, 'n'}, {204, 0, 'p'}, {234, 0, 't'}, {270, 0, 'n'},
                                             {300, 0, 'p'}, {556, 0, 'n'}, {586, 0, 'p'}, {616, 0, 't'},
                                             {646, 0, 'n'}, {676, 0, 'p'}, {706, 1, 'n'}};
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(marks[i], first[i]) << i;
    for (std::size_t i = 11; i < marks.size(); ++i) EXPECT_EQ(marks[i].X, marks[i - 1].X + 30);

    // Only B's natal Venus strikes A's midpoint: the cursor has passed the last group's column
    // (32 cells) with point 0 already and is not set back within the row.
    THalfSumSets one;
    for (std::size_t l = 0; l < 10; ++l)
        one.NatalA[l] = one.NatalB[l] = one.ProgressA[l] = one.ProgressB[l] = one.Transit[l] = 20;
    one.NatalB[3] = 5.5;
    const auto m = HalfSumRowMarks(5, 30, one, 8, 1, 20);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], (THalfSumMark{640, 3, 'n'}));
}

TEST(AisyouHalfSums, HarmonicZeroOrBelowIsRefused)
{
    TAisyouSettings s;
    struct Case {
        double value;
        bool taken;
        double after;
    } cases[] = {{16, true, 16}, {0, false, 16}, {-4, false, 16}, {NAN, false, 16}, {2.5, true, 2.5}};
    for (const Case& c : cases) {
        EXPECT_EQ(SetHalfSumHarmonic(s, c.value), c.taken) << c.value;
        EXPECT_EQ(s.HalfSumHarmonic, c.after) << c.value;
    }
}

}  // namespace
