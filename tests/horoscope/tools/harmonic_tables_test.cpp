// The harmonic table's columns, sorting, contact marks and picture, and the vibration table's
// counts and bars, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "horoscope/tools/harmonic_tables.h"

namespace {

namespace ht = TEV64nptKZ406hnchart;
namespace vt = TEV64nptKZ407dhchart;
using Radix = std::array<double, ht::PointCount>;
using Marks = std::array<bool, ht::PointCount>;

const std::string Sun = "\xEE\x80\x80";  // U+E000

// The module state as the window opens for the first time.
void ResetState()
{
    ht::HarmoType = ht::KindAddey;
    ht::HarmoZahyo = 0;
    ht::HarmoCount = 99;
    ht::HarmoSortIndex = 0;
    ht::orbd = 1.0;
    ht::HarmoSelColumn = 0;
    ht::HarmoHideMarked = 0;
    ht::HarmoColumnWidth = 100;
}

// Points spread so that no two stand within 5 degrees of each other or of a multiple of 90 or
// 120 apart, unless a test places them so.
Radix SpreadRadix()
{
    Radix r{};
    // Neighbouring points stand 13.011 apart, from 7.3 up to 306.553 for point 23.
    for (int k = 0; k < ht::PointCount; ++k) r[static_cast<std::size_t>(k)] = 7.3 + 13.0 * k + 0.011 * k;
    return r;
}

class HarmonicTable : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }
};

TEST_F(HarmonicTable, SingleValuesOfTheThreeKinds)
{
    struct Case {
        const char* what;
        double got;
        double want;
    };
    // Traced values: Addey n = 5 gives 100.1 * 5 = 500.5, which wraps to 140.5. Addey n = 2 gives
    // 400, which wraps to 40. The divided factor is degrees / 360 + 1, so 90 gives 1.25. The
    // divided value 10 * 1.0009 = 10.009 is cut to 10.00. K with n = 1 also cuts to hundredths.
    const Case cases[] = {
        {"K n = 2: 45 deg (d = 3, f = 0) lands at 90", ht::KValue(45, 2), 90},
        {"K n = 1 gives the radix", ht::KValue(123.456, 1), 123.45},
        {"K n = 1 near the end of the circle", ht::KValue(359.999, 1), 359.99},
        // n = 3: E = 10, d = 13, f = 1: 390 + 10 + 5 = 405 -> 45
        {"K n = 3 past one round of twelve sectors", ht::KValue(135, 3), 45},
        {"Addey n = 1 cuts to hundredths", ht::AddeyValue(10.456, 1), 10.45},
        {"Addey n = 2 wraps", ht::AddeyValue(200, 2), 40},
        {"Addey n = 5", ht::AddeyValue(100.1, 5), 140.5},
        {"divided factor of 90 deg", ht::DividedFactor(90), 1.25},
        {"divided factor of 0 deg", ht::DividedFactor(0), 1},
        {"divided value 100 * 1.25", ht::DividedValue(100, 1.25), 125},
        {"divided value cut to hundredths", ht::DividedValue(10.0, 1.0009), 10.0},
    };
    // Products such as 100.1 * 5 are not exact in binary, so a tolerance is used.
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9) << c.what;
}

TEST_F(HarmonicTable, CountsOfTheButtonsAndKinds)
{
    struct Case {
        int32_t button, kind, want;
    };
    const Case cases[] = {
        {0, ht::KindAddey, 13}, {1, ht::KindK, 23}, {2, ht::KindAddey, 99},
        {-1, ht::KindAddey, 99},  // no button: the "100" table
        {0, ht::KindDivided, 24}, {2, ht::KindDivided, 24},  // "Ｄ" is always 25 columns
    };
    for (const Case& c : cases) EXPECT_EQ(ht::CountOf(c.button, c.kind), c.want) << c.button << " " << c.kind;
    EXPECT_EQ(ht::OrbOfPosition(10), 1.0);
    EXPECT_EQ(ht::OrbOfPosition(0), 0.0);
    EXPECT_EQ(ht::ModulusLabel(0), "");
    EXPECT_EQ(ht::ModulusLabel(1), "15ﾟ");
    EXPECT_EQ(ht::ModulusLabel(7), "1.25ﾟ");
}

TEST_F(HarmonicTable, AddeyWithFourteenColumns)
{
    Radix r = SpreadRadix();
    r[0] = 280.456;
    ht::HarmoCount = ht::CountOf(0, ht::KindAddey);
    ht::CalculateColumns(r);
    const ht::TTablePicture pic = ht::TablePicture(1, Marks{}, "");
    ASSERT_EQ(pic.Headers.size(), 14u);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(pic.Headers[static_cast<std::size_t>(i)].Text, "HNA=" + std::to_string(i + 1));
    // The width is the number of columns times HarmoColumnWidth, plus 1.
    EXPECT_EQ(pic.Width, 14 * 100 + 1);
    EXPECT_EQ(ht::pl[0][0], 280.45) << "the first column is the radix cut to hundredths";
    EXPECT_EQ(ht::pl[-1][0], 280.456) << "the list keeps the radix itself";
    EXPECT_NEAR(ht::pl[2][0], 121.36, 1e-9) << "280.456 * 3 = 841.368";
    // HarmoSortIndex 0 means no sort, so every column keeps the points in their input order.
    for (int k = 0; k < ht::PointCount; ++k) EXPECT_EQ(ht::pli[5][static_cast<std::size_t>(k)], k) << "no sort";
}

TEST_F(HarmonicTable, DividedKindHasTwentyFiveColumnsWhateverTheCount)
{
    const Radix r = SpreadRadix();
    ht::HarmoType = ht::KindDivided;
    // CalculateColumns itself must still leave HarmoCount at 24 for the divided kind, as checked
    // below.
    ht::HarmoCount = ht::CountOf(0, ht::KindDivided);  // "14" chosen before
    ht::CalculateColumns(r);
    EXPECT_EQ(ht::HarmoCount, 24);
    const ht::TTablePicture pic = ht::TablePicture(1, Marks{}, "");
    ASSERT_EQ(pic.Headers.size(), 25u);
    EXPECT_EQ(pic.Headers[0].Text, "　DH");
    EXPECT_EQ(pic.Headers[1].Text, Sun + "DH");
    EXPECT_EQ(pic.Headers[24].Text, "\xEE\x80\x97" "DH");  // U+E017, point 23
    EXPECT_EQ(ht::pl[0][3], r[3]) << "column 0 is the radix, not cut";
    for (int i = 0; i < ht::PointCount; ++i) {
        const double factor = r[static_cast<std::size_t>(i)] / 360 + 1;
        // Column i + 1 multiplies each radix value by point i's factor, r[i] / 360 + 1.
        EXPECT_EQ(ht::pl[i + 1][5], ht::DividedValue(r[5], factor)) << "column " << i + 1 << " uses point " << i;
    }
}

TEST_F(HarmonicTable, SortByThirtyOrdersByDegreeOfSignAndTiesFollowTheSelectionRule)
{
    // Points 3..23 lie late in their signs (20.9 .. 26.9), points 0 and 1 at 15 of a sign, point
    // 2 at 1. The first place swaps point 0 out for point 2; point 1 then is not strictly above
    // point 0, so the two 15s end as 1, 0: the rule, not the point number, orders equal values.
    Radix r{};
    // Point 3 lies at 110.9, which is 20.9 within its sign. Point 23 lies at 356.9, which is 26.9
    // within its sign. Each later point sits further into its sign, so points 3 to 23 are already
    // ascending.
    for (int k = 3; k < ht::PointCount; ++k) r[static_cast<std::size_t>(k)] = 30.0 * (k % 12) + 20 + 0.3 * k;
    r[0] = 45;
    r[1] = 75;
    r[2] = 1;
    ht::HarmoSortIndex = 7;  // 30
    ht::HarmoCount = ht::CountOf(0, ht::KindAddey);
    ht::CalculateColumns(r);
    EXPECT_EQ(ht::pli[-1][0], 2);
    EXPECT_EQ(ht::pli[-1][1], 1);
    EXPECT_EQ(ht::pli[-1][2], 0);
    for (int k = 3; k < ht::PointCount; ++k) EXPECT_EQ(ht::pli[-1][static_cast<std::size_t>(k)], k);
    // Every row, from the kept radix (-1) to the last column, must be a reordering of all 24
    // points, ascending by its degree within the sign.
    for (int row = -1; row <= ht::HarmoCount; ++row) {
        SCOPED_TRACE(row);
        std::array<int32_t, ht::PointCount> seen = ht::pli[row];
        std::sort(seen.begin(), seen.end());
        for (int k = 0; k < ht::PointCount; ++k) ASSERT_EQ(seen[static_cast<std::size_t>(k)], k) << "a permutation";
        for (int k = 0; k < ht::PointCount; ++k) {
            const std::size_t ks = static_cast<std::size_t>(k);
            EXPECT_GE(ht::plt[row][ks], 0);
            EXPECT_LT(ht::plt[row][ks], 30);
            if (k > 0) {
                EXPECT_LE(ht::plt[row][ks - 1], ht::plt[row][ks]) << "ascending";
            }
        }
    }
    for (int k = 0; k < ht::PointCount; ++k) {
        const std::size_t ks = static_cast<std::size_t>(k);
        EXPECT_EQ(ht::pl[-1][ks], r[static_cast<std::size_t>(ht::pli[-1][ks])]) << "values travel with their points";
    }
    // Column 1 (n = 2): 90 and 150 are 0 within their signs, 2 is 2: point 0 then 1 then 2.
    EXPECT_EQ(ht::pli[1][0], 0);
    EXPECT_EQ(ht::pli[1][1], 1);
    EXPECT_EQ(ht::pli[1][2], 2);
}

TEST_F(HarmonicTable, ContactRule)
{
    struct Case {
        double a, b, m, orb;
        bool want;
    };
    // A contact is a distance within orb of a multiple of m. In the "across 0" case, 359.5 and 0.4
    // are 359.1 apart, which is 0.9 short of 360. In the last case, 46 and 1 are exactly 45 apart.
    const Case cases[] = {
        {100, 10, 90, 0, true},       // orb 0: an exact multiple of the step
        {100.01, 10, 90, 0, false},   // orb 0: the smallest miss is no contact
        {100, 10, 120, 0, false},
        {130, 10, 120, 0, true},
        {10, 100.9, 90, 1, true},     // 0.9 off within 1
        {10, 101.1, 90, 1, false},
        {359.5, 0.4, 90, 1, true},    // across 0
        {44, 0, 90, 1, false},        // half a step away
        {46, 1, 45, 1, true},         // a sort's step
    };
    for (const Case& c : cases) EXPECT_EQ(ht::Contact(c.a, c.b, c.m, c.orb), c.want) << c.a << " " << c.b << " " << c.m;
}

const ht::TCell* CellOf(const ht::TTablePicture& pic, int column, int point)
{
    for (const ht::TCell& c : pic.Cells)
        if (c.Column == column && c.Point == point) return &c;
    return nullptr;
}

TEST_F(HarmonicTable, MarksWithOrbZeroAreExactContactsOnly)
{
    Radix r = SpreadRadix();
    r[0] = 10;     // the reference point (list row 1)
    r[4] = 100;    // exactly square to it
    r[9] = 190.5;  // half a degree off the opposition
    r[12] = 30.7;  // in the first degree of a sign
    // Orb 0 allows exact contacts only. HarmoCount 3 gives four columns.
    ht::orbd = 0;
    ht::HarmoCount = 3;
    ht::CalculateColumns(r);
    const ht::TTablePicture pic = ht::TablePicture(1, Marks{}, "");
    const ht::TCell* square = CellOf(pic, 0, 4);
    const ht::TCell* off = CellOf(pic, 0, 9);
    const ht::TCell* first = CellOf(pic, 0, 12);
    const ht::TCell* self = CellOf(pic, 0, 0);
    ASSERT_TRUE(square && off && first && self);
    EXPECT_TRUE(square->Marks[1]) << "contacts the reference";
    EXPECT_TRUE(square->Marks[2]) << "contacts another point of the column";
    EXPECT_TRUE(square->Marks[3]) << "contacts the selected cell";
    EXPECT_FALSE(off->Marks[1]);
    EXPECT_FALSE(off->Marks[2]);
    EXPECT_TRUE(first->Marks[0]);
    EXPECT_FALSE(square->Marks[0]);
    EXPECT_TRUE(self->Selected);
    EXPECT_FALSE(square->Selected);

    // At one degree the half-degree miss counts.
    ht::orbd = 1;
    const ht::TTablePicture wide = ht::TablePicture(1, Marks{}, "");
    EXPECT_TRUE(CellOf(wide, 0, 9)->Marks[1]);
}

TEST_F(HarmonicTable, DividedKindStepsBy120AndGivesNoFirstDegreeMarkWithoutASort)
{
    Radix r = SpreadRadix();
    // r[0] = 0 gives factor 1, so point 5 stays at 120, a whole step of the divided kind away from
    // the reference.
    r[0] = 0;      // factor 1: column 1 repeats the radix
    r[5] = 120;
    r[12] = 30.7;
    ht::HarmoType = ht::KindDivided;
    ht::orbd = 0;
    ht::CalculateColumns(r);
    const ht::TTablePicture pic = ht::TablePicture(1, Marks{}, "");
    EXPECT_TRUE(CellOf(pic, 1, 5)->Marks[1]) << "120 from the reference";
    EXPECT_FALSE(CellOf(pic, 1, 12)->Marks[0]);
    // Recomputing with sort index 7 moves the text by 30 and adds a tick. Its Y is (30.7 - 30) *
    // 12 + 15 = 23.4, truncated to 23.
    ht::HarmoSortIndex = 7;
    ht::CalculateColumns(r);
    const ht::TTablePicture sorted = ht::TablePicture(1, Marks{}, "");
    EXPECT_EQ(sorted.TextOffset, 30);
    const ht::TCell* c = CellOf(sorted, 1, 12);
    EXPECT_TRUE(c->Marks[0]) << "with a sort every kind marks the first degree";
    EXPECT_TRUE(c->Tick);
    EXPECT_EQ(c->TickY, static_cast<int32_t>((30.7 - 30) * 12 + 15));
}

TEST_F(HarmonicTable, MarkedPointsAreGreyedOrLeftOut)
{
    Radix r = SpreadRadix();
    r[0] = 10;
    // Point 4 is placed so that any contact for point 0 could only come from point 4. When point 4
    // is marked, point 0 loses that contact.
    r[4] = 100;  // the only point square to point 0
    ht::orbd = 0;
    ht::HarmoCount = 2;
    ht::CalculateColumns(r);
    Marks marked{};
    marked[4] = true;
    const ht::TTablePicture grey = ht::TablePicture(1, marked, "");
    const ht::TCell* four = CellOf(grey, 0, 4);
    ASSERT_NE(four, nullptr);
    EXPECT_TRUE(four->Marked);
    EXPECT_EQ(four->Marks, (std::array<bool, 4>{})) << "a marked point carries no marks";
    EXPECT_FALSE(CellOf(grey, 0, 0)->Marks[2]) << "nor gives the others a contact";

    ht::HarmoHideMarked = 1;
    const ht::TTablePicture hidden = ht::TablePicture(1, marked, "");
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(CellOf(hidden, i, 4), nullptr) << "left out of column " << i;
    // With the marked point hidden, each of the three columns (HarmoCount 2) holds the other 23
    // points.
    EXPECT_EQ(hidden.Cells.size(), 3u * 23u);
}

TEST_F(HarmonicTable, TextsOfTheThreeCoordinates)
{
    struct Case {
        int32_t zahyo;
        double v;
        std::string want;
    };
    // Coordinate 0 shows the degree within the sign after a sign glyph: 340 is 10.00 in the
    // twelfth sign. Coordinate 2 shows the whole longitude padded to three digits. Coordinate 4
    // shows 95.5 as 05.50 after its marker. Every case cuts to hundredths, so 29.999 shows as
    // 29.99.
    const Case cases[] = {
        {0, 10.456, Sun + "\xEE\x80\xAF" "10.45"},   // Aries U+E02F; 10.456 -> 10.45
        {0, 340.0, Sun + "\xEE\x80\xBA" "10.00"},    // Pisces U+E03A
        {0, 29.999, Sun + "\xEE\x80\xAF" "29.99"},
        {2, 5.678, Sun + "005.67"},
        {2, 359.999, Sun + "359.99"},
        {4, 95.5, Sun + "④05.50"},
    };
    for (const Case& c : cases) EXPECT_EQ(ht::ValueText(0, c.v, c.zahyo), c.want) << c.zahyo << " " << c.v;
    // The header names harmonic column + 1.
    EXPECT_EQ(ht::ColumnHeader(ht::KindK, 1), "HNK=2");
}

TEST_F(HarmonicTable, ArrowKeysWrapAtBothEnds)
{
    struct Case {
        int32_t column;
        bool right;
        int32_t count, want;
    };
    // The count is the last column index, so moving right from the last column returns to 0, and
    // moving left from 0 goes to the last column.
    const Case cases[] = {{13, true, 13, 0}, {0, false, 13, 13}, {5, true, 13, 6}, {5, false, 13, 4}, {24, true, 24, 0}};
    for (const Case& c : cases) EXPECT_EQ(ht::NextColumn(c.column, c.right, c.count), c.want);
}

TEST(VibrationTable, CountsTotalsAndBars)
{
    Radix lon{};
    // With 24 factors each placing all 24 points, there are 576 counts. Index 30 holds each
    // factor's total, and indices 0 to 29 share all 576 between them. The average is 576 / 30 =
    // 19.2.
    for (int k = 0; k < vt::PointCount; ++k) lon[static_cast<std::size_t>(k)] = 15.0 * k + 0.5;
    Marks none{};
    const vt::TVibration v = vt::Vibration(lon, none);
    for (std::size_t m = 0; m < vt::PointCount; ++m) EXPECT_EQ(v.Count[m][30], 24) << "each factor counts every point";
    EXPECT_EQ(v.Total[30], 576);
    int sum = 0;
    for (std::size_t a = 0; a < 30; ++a) sum += v.Total[a];
    EXPECT_EQ(sum, 576);
    EXPECT_DOUBLE_EQ(v.Average, 576 / 30.0);
    // Factor point 0 (0.5 deg): x = p * (0.5 / 360 + 1); point 2 at 30.5 gives 30.54.. -> 0.
    EXPECT_GE(v.Count[0][0], 1);
    EXPECT_TRUE(v.Bars);
    const int largest = *std::max_element(v.Total.begin(), v.Total.begin() + 30);
    // A largest total above 130 scales the bars by a fraction. Otherwise the scale is a whole
    // number of pixels.
    EXPECT_EQ(v.Scale, largest > 130 ? 130.0 / largest : static_cast<int>(130 / largest));
    EXPECT_LE(*std::max_element(v.BarRight.begin(), v.BarRight.end()), 130) << "the bars stay in the picture";
}

TEST(VibrationTable, AMarkedFactorHasAnEmptyColumnButStillCounts)
{
    Radix lon{};
    for (int k = 0; k < vt::PointCount; ++k) lon[static_cast<std::size_t>(k)] = 11.0 * k + 3.25;
    Marks marked{};
    // Marking point 3 empties its own column, but point 3's position still counts in every other
    // factor's column.
    marked[3] = true;
    const vt::TVibration all = vt::Vibration(lon, Marks{});
    const vt::TVibration v = vt::Vibration(lon, marked);
    for (std::size_t a = 0; a <= 30; ++a) EXPECT_EQ(v.Count[3][a], 0);
    for (std::size_t m = 0; m < vt::PointCount; ++m) {
        if (m != 3) {
            EXPECT_EQ(v.Count[m], all.Count[m]) << "point 3's own position counts in column " << m;
        }
    }
}

TEST(VibrationTable, EveryFactorMarkedDrawsNoBarsAndNoAverage)
{
    Radix lon{};
    Marks all{};
    all.fill(true);
    // All longitudes are 0 and every factor is marked, so nothing is counted and no bar, average
    // or scale is derived.
    const vt::TVibration v = vt::Vibration(lon, all);
    EXPECT_FALSE(v.Bars);
    EXPECT_EQ(v.Average, 0);
    EXPECT_EQ(v.Scale, 0);
    EXPECT_EQ(v.AverageX, 0);
}

TEST(VibrationTable, ALargestTotalAbove130ShrinksTheBars)
{
    // Every factor is 0 / 360 + 1 = 1, so each of the 576 counts lands on degree 0. The scale then
    // shrinks that bar to exactly 130.
    Radix lon{};  // every point at 0: all 576 counts fall on degree 0
    const vt::TVibration v = vt::Vibration(lon, Marks{});
    EXPECT_EQ(v.Total[0], 576);
    EXPECT_DOUBLE_EQ(v.Scale, 130.0 / 576);
    EXPECT_EQ(v.BarRight[0], 130);
    EXPECT_EQ(v.AverageX, static_cast<int>(576 / 30.0 * 130.0 / 576));
    // A largest total of 24 keeps whole pixels: Trunc(130 / 24) = 5.
    Marks most{};
    most.fill(true);
    most[0] = false;
    // Only factor 0 remains, giving a total of 24, so the bar is 24 * 5 = 120.
    const vt::TVibration one = vt::Vibration(lon, most);
    EXPECT_EQ(one.Total[0], 24);
    EXPECT_EQ(one.Scale, 5);
    EXPECT_EQ(one.BarRight[0], 120);
}

}  // namespace
