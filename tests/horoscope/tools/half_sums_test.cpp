// The half-sum table's computations: half sums on the shorter arc, dial reduction, the answer of
// the harmonic box, both tables' entries, the selection sort and the placement of the texts.
#include "horoscope/tools/half_sums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TEV64nptKZ505harfsum {
namespace {

// The third byte is 0x80 + p, so p must stay below 64 for that byte to remain a UTF-8 continuation
// byte. For example, G(3) ends in 0x83 and G(23) ends in 0x97.
std::string G(int p) { return std::string("\xEE\x80") + static_cast<char>(0x80 + p); }  // U+E000 + p, p < 64

TEST(HalfSums, ShorterArcAndDial)
{
    // Each row pins one case of the shorter-arc rule. For 340 and 20 the plain mean is 180, but
    // the points are 320 apart, so the result moves half a circle to 0. For 100 and 300 (200
    // apart) the mean 200 moves to 20. Exactly 180 apart counts as the shorter arc and keeps the
    // plain mean.
    struct Row { double A, B, Want; const char* Why; };
    const Row rows[] = {
        {340, 20, 0, "mean 180, 320 apart: the shorter arc's middle"},
        {10, 190, 100, "exactly 180 apart: the plain mean"},
        {190, 10, 100, "either order"},
        {0, 90, 45, "near points"},
        {100, 300, 20, "200 apart"},
        {350, 10, 0, "across Aries"},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(HalfSum(r.A, r.B), r.Want) << r.Why;

    struct Dial { double V, Hn, Want; const char* Why; };
    // The dial length is 360 / HN, and the value is brought below it. For HN 8 the dial is 45, so
    // 100 becomes 10. For HN 2.5 the dial is 144, so 200 becomes 56. The last two rows show that
    // an HN of 0 or below falls back to the dial of HN 8.
    const Dial dials[] = {
        {359.5, 1, 359.5, "HN 1 keeps the whole circle"},
        {100, 8, 10, "HN 8: a 45-degree dial"},
        {44.99, 8, 44.99, "just under the dial's end"},
        {200, 2.5, 56, "HN 2.5: a 144-degree dial"},
        {100, 0, 10, "HN 0 is no dial: the default 8"},
        {100, -4, 10, "a negative HN too"},
    };
    for (const Dial& d : dials) EXPECT_NEAR(DialReduce(d.V, d.Hn), d.Want, 1e-12) << d.Why;
}

TEST(HalfSums, HarmonicAnswers)
{
    // A harmonic number is the whole answer, above 0 and at most 360; anything else keeps the one
    // in force (5 here).
    struct Row { const char* Answer; bool Ok; double Want; };
    // " 7 " is accepted, so blanks around the number are allowed, but any trailing text ("7x",
    // "1x2") is refused. 360 is the largest accepted value and 361 is refused.
    const Row rows[] = {{"", false, 5},    {"abc", false, 5},  {"0", false, 5},    {"-3", false, 5},
                        {"2.5", true, 2.5}, {"12", true, 12},   {" 7 ", true, 7},   {"7x", false, 5},
                        {"1x2", false, 5},  {"360", true, 360}, {"361", false, 5},  {"nan", false, 5}};
    for (const Row& r : rows) {
        // hn goes back to 5 before every row, so a refused answer must leave the 5 in place for
        // the second expectation to hold.
        double hn = 5;
        EXPECT_EQ(HarmonicOfAnswer(r.Answer, hn), r.Ok) << "'" << r.Answer << "'";
        EXPECT_DOUBLE_EQ(hn, r.Want) << "'" << r.Answer << "'";
    }
}

class HalfSumTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The longitudes run from lon[0] = 3.3 up to lon[23] = 23 * 14.9 + 3.3 = 346. All of them
        // stay inside one circle, so in the HN 1 table they come back unchanged.
        for (std::size_t p = 0; p < lon.size(); ++p) lon[p] = static_cast<double>(p) * 14.9 + 3.3;
        // There are 40 axis names and 24 point names, enough for table 0's 40 axis pairs and its
        // single points.
        for (std::size_t i = 0; i < 40; ++i) names.Axes[i] = "A" + std::to_string(i);
        names.AxisSuffix = "軸";
        for (std::size_t i = 0; i < 24; ++i) names.Points[i] = "P" + std::to_string(i);
    }
    std::array<double, 24> lon{};
    THalfSumNames names;
};

TEST_F(HalfSumTables, FortyAxesAndElevenPoints)
{
    // Table 0 with HN 8 has 40 axis pairs followed by 11 single points (points 0 to 10), making 51
    // entries. An axis entry's name is its axis name followed by AxisSuffix.
    const auto e = HalfSumEntries(lon, 0, 8, names);
    ASSERT_EQ(e.size(), 51u);
    EXPECT_EQ(e[0].Name, "A0軸");
    EXPECT_EQ(e[0].Glyphs, G(0) + "／" + G(3));  // Sun / Venus
    EXPECT_NEAR(e[0].Value, DialReduce(HalfSum(lon[0], lon[3]), 8), 1e-12);
    EXPECT_EQ(e[39].Glyphs, G(10) + "／" + G(11));  // Ascendant / Midheaven
    EXPECT_EQ(e[4].Glyphs, G(0) + "／" + G(15)) << "the lunar node is point 15";
    EXPECT_EQ(e[40].Name, "P0");
    // A single point's glyph is framed by the separator on both sides, so it cannot be mistaken
    // for a pair.
    EXPECT_EQ(e[40].Glyphs, "／" + G(0) + "／");
    EXPECT_EQ(e[50].Name, "P10");
    // With HN 8 every value has been reduced onto the 45-degree dial.
    for (const auto& x : e) {
        EXPECT_GE(x.Value, 0);
        EXPECT_LT(x.Value, 45);
    }
}

TEST_F(HalfSumTables, AllPairsOfPointsZeroToTwentyTwo)
{
    // Table 1 pairs every two of points 0 to 22: 23 * 22 / 2 = 253 pairs. The 24 single points 0
    // to 23 follow, making 277. Point 0 has 22 partners (e[0] to e[21]), so e[22] is the first
    // pair of point 1, and e[252] is the last pair, 21 with 22.
    const auto e = HalfSumEntries(lon, 1, 1, names);
    ASSERT_EQ(e.size(), 277u);
    EXPECT_EQ(e[0].Name, G(0) + G(1));
    EXPECT_EQ(e[21].Name, G(0) + G(22));
    EXPECT_EQ(e[22].Name, G(1) + G(2));
    EXPECT_EQ(e[252].Name, G(21) + G(22)) << "point 23 pairs with nothing";
    EXPECT_EQ(e[253].Name, G(0) + "／");
    EXPECT_EQ(e[276].Name, G(23) + "／");
    // HN 1 gives a 360-degree dial, and lon[23] = 346 is already below it.
    EXPECT_DOUBLE_EQ(e[276].Value, lon[23]) << "HN 1 leaves the longitude";
}

TEST(HalfSumSort, SelectionKeepsTheFirstOfEqualValues)
{
    // Traced selection sort. Place 0 finds b (value 1); d is equal but not smaller, so b swaps
    // with a, giving b a c d. Place 1 finds d among a, c, d and swaps it with a, giving b d c a.
    // Place 2 keeps c, because a is not smaller. The two 5s end up in reverse of their input
    // order.
    std::vector<THalfSumEntry> e = {{"a", "", 5}, {"b", "", 1}, {"c", "", 5}, {"d", "", 1}};
    SelectionSort(e);
    std::string order;
    for (const auto& x : e) order += x.Name;
    EXPECT_EQ(order, "bdca");  // a later equal value never displaces the one found first
    std::vector<THalfSumEntry> none;
    // An empty vector has nothing to select and must stay empty without touching any element.
    SelectionSort(none);
    EXPECT_TRUE(none.empty());
}

TEST(HalfSumLayout, ColumnsOfBothTables)
{
    // Both cases agree with taking the smaller of width / 36 and height / 29. For 623 x 393, 17.3
    // is against 13.55. For 300 x 393, 8.33 is against 13.55.
    EXPECT_NEAR(HalfSumUnit(623, 393), 393 / 29.0, 1e-12) << "a wide picture takes the unit from its height";
    EXPECT_NEAR(HalfSumUnit(300, 393), 300 / 36.0, 1e-12);

    std::vector<THalfSumEntry> axes(51, {"n", "g", 12.345});
    // With unit 10, table 0 writes three texts per entry: name, glyphs and value. There are 18
    // entries to a column, and columns stand 130 apart (X 10, 140, 270). Within an entry the
    // glyphs sit 40 and the value 80 to the right of the name. Rows lie 15 apart starting at 15,
    // so entry 50 (row 14 of column 3) is at Y 15 + 14 * 15 = 225.
    const auto t0 = HalfSumLayout(axes, 0, 10);
    ASSERT_EQ(t0.size(), 51u * 3);
    // Entry 18 opens the second column, entry 50 is the 15th of the third.
    EXPECT_EQ(t0[18 * 3].X, 140);
    EXPECT_EQ(t0[18 * 3].Y, 15);
    EXPECT_EQ(t0[18 * 3].FontHeight, 12);
    EXPECT_EQ(t0[18 * 3 + 1].X, 180);
    EXPECT_EQ(t0[18 * 3 + 2].X, 220);
    EXPECT_EQ(t0[18 * 3 + 2].Text, "012.35");
    EXPECT_EQ(t0[18 * 3 + 2].Colour, THalfSumColour::Val);
    EXPECT_EQ(t0[50 * 3].X, 270);
    EXPECT_EQ(t0[50 * 3].Y, 225);

    std::vector<THalfSumEntry> pairs(277, {"n", "", 12.345});
    // Table 1 writes two texts per entry, name and value, with the value 18 to the right. There
    // are 31 entries to a column, so entry 248 opens the ninth column at Y 0. Columns stand 41
    // apart, so X = 10 + 8 * 41 = 338. Rows lie 8.5 apart, so entry 276, row 28 of its column, is
    // at Y 238.
    const auto t1 = HalfSumLayout(pairs, 1, 10);
    ASSERT_EQ(t1.size(), 277u * 2);
    EXPECT_EQ(t1[0].X, 10);
    EXPECT_EQ(t1[0].Y, 0);
    EXPECT_EQ(t1[0].FontHeight, 8);
    EXPECT_EQ(t1[1].Text, "012.3");
    // The ninth column starts at 33.8 units and holds 29 entries.
    EXPECT_EQ(t1[276 * 2].X, 338);
    EXPECT_EQ(t1[276 * 2].Y, 238);
    EXPECT_EQ(t1[276 * 2 + 1].X, 356);
    EXPECT_EQ(t1[248 * 2].Y, 0);
}

}  // namespace
}  // namespace TEV64nptKZ505harfsum
