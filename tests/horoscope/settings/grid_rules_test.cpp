// The point, aspect-kind and orb grids of the settings dialog: clicks and keys at pixel
// positions, the buttons and the orb presets, over the working copies.
#include <gtest/gtest.h>

#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"
#include "platform/rtl/numbers.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
using st::TGridCell;
using st::TPointGrid;

class GridRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        cs::ChartStateReset();
        for (auto& p : cs::KVbyte) p.fill(0);
        for (auto& p : cs::KVbyte2) p.fill(0);
    }
    /// The points hidden or with lines off on a ring, as a list of point numbers.
    static std::vector<int32_t> Set(const cs::TPointRingBytes& t, int32_t r)
    {
        std::vector<int32_t> out;
        for (int32_t p = 0; p < 48; ++p)
            if (t[p][r] != 0) out.push_back(p);
        return out;
    }
    static std::vector<int32_t> Range(int32_t from, int32_t to)
    {
        std::vector<int32_t> out;
        for (int32_t p = from; p <= to; ++p) out.push_back(p);
        return out;
    }
};

TEST_F(GridRules, PointGridPixelsMapToPointAndRing)
{
    const struct {
        int32_t X, Y;
        int32_t Point, Ring;  // point -1: the label column
    } cases[] = {
        {0, 0, -1, 0},       {20, 20, -1, 0},   // label N1 (cell 0..20)
        {21, 0, 0, 0},       {41, 20, 0, 0},    // first point cell, both edges
        {42, 0, 1, 0},       {21 * 24, 0, 23, 0},
        {21 * 25 + 30, 0, 23, 0},               // right of the last column counts as column 24
        {21 * 5 + 3, 21 + 3, 28, 0},            // N2, column 5
        {21 * 5 + 3, 63 + 3, 28, 1},            // P2, column 5: point 28 on ring 1
        {21 * 3, 42, 2, 1},                     // P1
        {21 * 24 + 20, 84 + 20, 23, 2},         // Ｔ, bottom right corner
    };
    for (const auto& c : cases) {
        const auto cell = st::PointGridCellAt(c.X, c.Y);
        ASSERT_TRUE(cell.has_value()) << c.X << "," << c.Y;
        EXPECT_EQ(st::PointGridPoint(cell->Col, cell->Row), c.Point) << c.X << "," << c.Y;
        EXPECT_EQ(st::PointGridRing(cell->Row), c.Ring) << c.X << "," << c.Y;
    }
    // Row 5 (the spare row of the aspect-line grid) and positions outside do nothing.
    for (auto [x, y] : {std::pair{30, 105}, {30, 126}, {-1, 10}, {10, -1}}) {
        EXPECT_FALSE(st::PointGridCellAt(x, y).has_value()) << x << "," << y;
        const auto before = cs::KVbyte;
        EXPECT_FALSE(st::PointGridMouseUp(TPointGrid::Points, x, y));
        EXPECT_EQ(cs::KVbyte, before);
    }
}

TEST_F(GridRules, PointCellClickFlipsPointAndCopiesItToItsLine)
{
    cs::KVbyte2[28][1] = 1;  // line already off while the point is shown
    EXPECT_TRUE(st::PointGridMouseUp(TPointGrid::Points, 21 * 5 + 10, 63 + 10));
    EXPECT_EQ(cs::KVbyte[28][1], 1);
    EXPECT_EQ(cs::KVbyte2[28][1], 1);
    EXPECT_EQ(Set(cs::KVbyte, 0), std::vector<int32_t>{});
    EXPECT_TRUE(st::PointGridMouseUp(TPointGrid::Points, 21 * 5 + 10, 63 + 10));
    EXPECT_EQ(cs::KVbyte[28][1], 0);
    EXPECT_EQ(cs::KVbyte2[28][1], 0);
    EXPECT_EQ(st::PointGridFlag(TPointGrid::Points, 5, 3), 0);
}

TEST_F(GridRules, LabelN2HidesThenShowsTheSecondPersonsRowWithLines)
{
    cs::KVbyte[30][0] = 1;  // mixed row: point 24 decides
    st::PointGridMouseUp(TPointGrid::Points, 5, 21 + 5);
    EXPECT_EQ(Set(cs::KVbyte, 0), Range(24, 47));
    EXPECT_EQ(Set(cs::KVbyte2, 0), Range(24, 47));
    EXPECT_EQ(Set(cs::KVbyte, 1), std::vector<int32_t>{});
    st::PointGridMouseUp(TPointGrid::Points, 5, 21 + 5);
    EXPECT_EQ(Set(cs::KVbyte, 0), std::vector<int32_t>{});
    EXPECT_EQ(Set(cs::KVbyte2, 0), std::vector<int32_t>{});
}

TEST_F(GridRules, LineCellSwitchesOnOnlyWhileThePointIsShown)
{
    const struct {
        uint8_t Shown, Line, Want;
    } cases[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    for (const auto& c : cases) {
        cs::KVbyte[7][2] = c.Shown;
        cs::KVbyte2[7][2] = c.Line;
        st::PointGridMouseUp(TPointGrid::Lines, 21 * 8 + 1, 84 + 1);  // Ｔ row, column 8
        EXPECT_EQ(cs::KVbyte2[7][2], c.Want) << int(c.Shown) << int(c.Line);
        EXPECT_EQ(cs::KVbyte[7][2], c.Shown);
    }
    // The label applies the rule to each point of the row: P1, points 0..23 of ring 1.
    cs::KVbyte[3][1] = 1;
    cs::KVbyte2[3][1] = 0;
    cs::KVbyte2[4][1] = 1;
    st::PointGridMouseUp(TPointGrid::Lines, 3, 42 + 3);
    std::vector<int32_t> want = Range(0, 23);
    want.erase(want.begin() + 4);  // point 4: shown and off, switched on
    EXPECT_EQ(Set(cs::KVbyte2, 1), want);
    EXPECT_EQ(Set(cs::KVbyte2, 0), std::vector<int32_t>{});
}

TEST_F(GridRules, SpaceBarActsAsAClickAndEscClosesTheDialog)
{
    EXPECT_EQ(st::PointGridKeyUp(TPointGrid::Points, 32, TGridCell{5, 3}), st::TGridKeyResult::Repaint);
    EXPECT_EQ(cs::KVbyte[28][1], 1);
    EXPECT_EQ(cs::KVbyte2[28][1], 1);
    EXPECT_EQ(st::PointGridKeyUp(TPointGrid::Lines, 32, TGridCell{5, 3}), st::TGridKeyResult::Repaint);
    EXPECT_EQ(cs::KVbyte2[28][1], 1);  // hidden point: the line stays off
    EXPECT_EQ(st::PointGridKeyUp(TPointGrid::Points, 27, TGridCell{5, 3}), st::TGridKeyResult::CloseDialog);
    EXPECT_EQ(st::PointGridKeyUp(TPointGrid::Points, 65, TGridCell{5, 3}), st::TGridKeyResult::Nothing);
    EXPECT_EQ(cs::KVbyte[28][1], 1);
}

TEST_F(GridRules, PointButtons)
{
    const auto standard = [] {
        std::vector<int32_t> v;
        for (int32_t p = 12; p < 24; ++p) v.push_back(p);
        for (int32_t p = 36; p < 48; ++p) v.push_back(p);
        return v;
    }();
    // Start each case from a mixed state: point 3 hidden with its line on, point 40 shown with its line off.
    const struct {
        int32_t Button;
        std::vector<int32_t> Hidden, LinesOff;
    } cases[] = {
        {1, {}, {}},
        {2, standard, standard},
        {3, Range(0, 47), Range(0, 47)},
        {4, {3}, {3}},
        {5, {3}, [&] { auto v = standard; v.insert(v.begin(), 3); return v; }()},
        {6, {3}, Range(0, 47)},
    };
    for (const auto& c : cases) {
        for (int32_t r = 0; r < 3; ++r) {
            for (int32_t p = 0; p < 48; ++p) cs::KVbyte[p][r] = cs::KVbyte2[p][r] = 0;
            cs::KVbyte[3][r] = 1;
            cs::KVbyte2[40][r] = 1;
        }
        st::PointGridButton(c.Button);
        for (int32_t r = 0; r < 3; ++r) {
            EXPECT_EQ(Set(cs::KVbyte, r), c.Hidden) << "Button" << c.Button << " ring " << r;
            EXPECT_EQ(Set(cs::KVbyte2, r), c.LinesOff) << "Button" << c.Button << " ring " << r;
        }
    }
}

TEST_F(GridRules, AspectKindGridPixels)
{
    const struct {
        int32_t X, Y;
        std::optional<st::TAspectKindHit> Want;
    } cases[] = {
        {0, 0, st::TAspectKindHit{0, st::AspectKindLabelColumn}},
        {31, 19, st::TAspectKindHit{0, st::AspectKindLabelColumn}},
        {32, 20, st::TAspectKindHit{1, 0}},
        {50, 0, st::TAspectKindHit{0, 0}},
        {51, 0, st::TAspectKindHit{0, 1}},
        {32 + 19 * 7 + 5, 20 * 5 + 10, st::TAspectKindHit{5, 7}},
        {32 + 19 * 25 + 18, 0, st::TAspectKindHit{0, 25}},
        {32 + 19 * 26, 0, std::nullopt},  // right of kind 25
        {40, 120, std::nullopt},          // row 6
        {-3, 10, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(st::AspectKindAt(c.X, c.Y), c.Want) << c.X << "," << c.Y;
}

TEST_F(GridRules, AspectKindClicksKeysAndFlags)
{
    for (auto& s : cs::Kat) s.fill(0);
    EXPECT_TRUE(st::AspectKindMouseUp(32 + 19 * 7 + 5, 20 * 2 + 5));  // N-T, 90 degrees
    EXPECT_EQ(cs::Kat[2][7], 1);
    EXPECT_EQ(st::AspectKindFlag(8, 2), 1);
    EXPECT_EQ(st::AspectKindFlag(0, 2), 0);
    st::AspectKindMouseUp(32 + 19 * 7 + 5, 20 * 2 + 5);
    EXPECT_EQ(cs::Kat[2][7], 0);
    // The label column switches a whole ring pair off, never on.
    cs::Kat[3][4] = 1;
    st::AspectKindMouseUp(10, 20 * 3 + 5);
    for (uint8_t v : cs::Kat[3]) EXPECT_EQ(v, 1);
    st::AspectKindMouseUp(10, 20 * 3 + 5);
    for (uint8_t v : cs::Kat[3]) EXPECT_EQ(v, 1);
    EXPECT_FALSE(st::AspectKindMouseUp(32 + 19 * 26 + 2, 5));
    for (int32_t s : {0, 1, 2, 4, 5, 6, 7})
        for (uint8_t v : cs::Kat[s]) EXPECT_EQ(v, 0) << s;
    // Space flips the focused cell's kind; Esc does nothing here.
    EXPECT_EQ(st::AspectKindKeyUp(32, TGridCell{26, 5}), st::TGridKeyResult::Repaint);
    EXPECT_EQ(cs::Kat[5][25], 1);
    EXPECT_EQ(st::AspectKindKeyUp(27, TGridCell{26, 5}), st::TGridKeyResult::Nothing);
    EXPECT_EQ(st::AspectKindKeyUp(32, TGridCell{0, 5}), st::TGridKeyResult::Nothing);
    EXPECT_EQ(cs::Kat[5][25], 1);
}

TEST_F(GridRules, AspectKindButtons)
{
    const auto used = [](const cs::aspectuse025& a) {
        std::vector<int32_t> v;
        for (int32_t k = 0; k < 26; ++k)
            if (a[k] == 0) v.push_back(k);
        return v;
    };
    const std::vector<int32_t> major{0, 5, 7, 8, 12, 16, 17, 19};  // 0, 60, 90, 120, 180, 240, 270, 300
    const struct {
        int32_t Button;
        std::vector<int32_t> Used;
    } cases[] = {
        {15, [] { std::vector<int32_t> v; for (int32_t k = 0; k < 26; ++k) v.push_back(k); return v; }()},
        {16, major},
        {17, {}},
        {18, {0, 1, 5, 7, 8, 11, 12, 13, 16, 17, 19, 23}},
    };
    for (const auto& c : cases) {
        for (auto& s : cs::Kat) s.fill(0);
        cs::Kat[6].fill(1);
        cs::Kat[2][3] = 1;
        st::AspectKindButton(c.Button);
        for (int32_t s = 0; s < 6; ++s) EXPECT_EQ(used(cs::Kat[s]), c.Used) << "Button" << c.Button << " set " << s;
        EXPECT_EQ(used(cs::Kat[6]), std::vector<int32_t>{}) << "set 6 is not the grid's";
        EXPECT_EQ(used(cs::Kat[7]).size(), 26u);
    }
}

TEST_F(GridRules, OrbGridTextsEditsAndPixels)
{
    st::setOrb();
    const std::vector<std::string> nn{"N-N", "6", "6", "1", "1", "3", "3", "1", "1", "0", "0"};
    const std::vector<std::string> pt{"P-T", "1.5", "1.5", "1", "1", "1.5", "1.5", "1", "1", "0", "0"};
    for (int32_t col = 0; col <= 10; ++col) {
        EXPECT_EQ(st::OrbGridCellText(col, 0), nn[col]) << col;
        EXPECT_EQ(st::OrbGridCellText(col, 4), pt[col]) << col;
    }
    EXPECT_EQ(st::OrbGridCellText(11, 0), "");
    EXPECT_EQ(st::SpecialOrbFieldTexts(), (std::array<std::string, 4>{"3", "1", "2", "0"}));

    const struct {
        std::string Text;
        double Want;
    } edits[] = {// a cell takes only a whole text that is an orb 0..180; anything else keeps the orb (99)
                 {"2.5", 2.5}, {"2,5", 99}, {"", 99},  {"abc", 99}, {" 7 ", 7},    {"-0.5", 99},
                 {"3x", 99},   {"1x5", 99}, {"0", 0},  {"180", 180}, {"180.5", 99}, {"nan", 99}};
    for (const auto& e : edits) {
        cs::Korb[3][9] = 99;
        st::OrbGridSetEditText(10, 3, e.Text);
        EXPECT_EQ(cs::Korb[3][9], e.Want) << e.Text;
        EXPECT_EQ(st::OrbGridCellText(10, 3), rtl::FloatToStr(e.Want));
    }
    const auto before = cs::Korb;
    st::OrbGridSetEditText(0, 3, "5");   // the label column
    st::OrbGridSetEditText(11, 3, "5");
    st::OrbGridSetEditText(1, 6, "5");   // sets 6 and 7 belong to the special-orb fields
    EXPECT_EQ(cs::Korb, before);

    EXPECT_EQ(st::OrbGridCellAt(0, 0), (TGridCell{0, 0}));
    EXPECT_EQ(st::OrbGridCellAt(37, 17), (TGridCell{0, 0}));  // the lines belong to the cell before
    EXPECT_EQ(st::OrbGridCellAt(38, 18), (TGridCell{1, 1}));
    EXPECT_EQ(st::OrbGridCellAt(38 * 10 + 35, 18 * 5 + 15), (TGridCell{10, 5}));
    EXPECT_FALSE(st::OrbGridCellAt(38 * 11, 0).has_value());
    EXPECT_FALSE(st::OrbGridCellAt(0, 18 * 6).has_value());
}

TEST_F(GridRules, OrbButtons)
{
    using O = cs::ORBs;
    const O mixed{0.5, 2, 0.2, 3, 0, 4, 5, 6, 7, 8};
    const struct {
        int32_t Button;
        O Want;
    } cases[] = {
        {19, {0.5, 0, 0.2, 0, 0, 0, 5, 0, 7, 8}},
        {20, {0, 2, 0, 3, 0, 4, 0, 6, 7, 8}},
        {24, {1, 2, 1, 1, 1, 4, 1, 1, 7, 8}},  // a wide orb of 0 or below 1 becomes 1
        {25, {1.5, 1.5, 0.2, 3, 1.5, 1.5, 5, 6, 7, 8}},
        {26, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {99, mixed},
    };
    for (const auto& c : cases) {
        for (auto& s : cs::Korb) s = mixed;
        st::OrbButton(c.Button);
        for (int32_t s = 0; s < 6; ++s) EXPECT_EQ(cs::Korb[s], c.Want) << "Button" << c.Button << " set " << s;
        EXPECT_EQ(cs::Korb[6], mixed);
        EXPECT_EQ(cs::Korb[7], mixed);
    }
    // 初期化 of the orb block: the defaults, and 3 1 2 0 in the special-orb fields.
    cs::TokOrbW = 9;
    st::OrbButton(34);
    EXPECT_EQ(cs::Korb[0], (O{6, 6, 1, 1, 3, 3, 1, 1, 0, 0}));
    EXPECT_EQ(cs::Korb[5], (O{1.5, 1.5, 1, 1, 1.5, 1.5, 1, 1, 0, 0}));
    EXPECT_EQ(st::SpecialOrbFieldTexts(), (std::array<std::string, 4>{"3", "1", "2", "0"}));
}

}  // namespace
