// The colour page of the settings dialog: the palette and the drops at pixel positions on the
// point preview, the five chart colours and the aspect colour grid.
#include <gtest/gtest.h>

#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
using st::TDragSource;

constexpr int32_t Red = 0x0000FF;

TEST(Palette, ColumnsRowsAndTheOneException)
{
    const auto palette = st::FactoryPalette();
    const struct {
        int32_t Col, Row, Want;
    } cases[] = {
        {0, 0, 0xFFFFFF}, {10, 0, 0x000000}, {4, 0, 0xA0A0A0}, {0, 1, 0xE0FFFF}, {5, 2, 0x0000FF},
        {3, 3, 0xFF80FF}, {8, 3, 0x8000A0}, {7, 3, 0xC000C0}, {9, 3, 0x800080}, {6, 4, 0x00E000},
        {10, 5, 0x404000}, {0, 6, 0xFFE0E0}, {10, 6, 0x400000}, {10, 1, 0x004040},
    };
    for (const auto& c : cases) EXPECT_EQ(palette[c.Col * 7 + c.Row], c.Want) << c.Col << "," << c.Row;

    EXPECT_EQ(st::PaletteEntryAt(0, 0), 0);
    EXPECT_EQ(st::PaletteEntryAt(16, 19), 0);            // the grid line belongs to the cell before
    EXPECT_EQ(st::PaletteEntryAt(17 * 5 + 3, 20 * 2 + 3), 5 * 7 + 2);
    EXPECT_EQ(st::PaletteEntryAt(17 * 10 + 16, 20 * 6 + 19), 76);
    EXPECT_FALSE(st::PaletteEntryAt(17 * 11, 0).has_value());
    EXPECT_FALSE(st::PaletteEntryAt(0, 20 * 7).has_value());
    EXPECT_FALSE(st::PaletteEntryAt(-1, 5).has_value());
}

class ColorDrops : public ::testing::Test {
protected:
    void SetUp() override { cs::ChartStateReset(); }
    static int32_t CountPlans(int32_t color)
    {
        int32_t n = 0;
        for (const auto& p : cs::KChartColor.Plans)
            for (int32_t c : p) n += c == color;
        return n;
    }
};

TEST_F(ColorDrops, PreviewCellsAndLabels)
{
    const auto red = st::FactoryPalette()[5 * 7 + 2];
    ASSERT_EQ(red, Red);
    // Point 3 in row P2: point 27 on ring 1.
    EXPECT_TRUE(st::PreviewDrop(TDragSource::Palette(), 20 * 4 + 5, 20 * 3 + 5, red));
    EXPECT_EQ(cs::KChartColor.Plans[27][1], Red);
    EXPECT_EQ(CountPlans(Red), 1);
    // The label Ｔ: points 0..23 of ring 2.
    st::PreviewDrop(TDragSource::Palette(), 10, 20 * 4 + 19, 0x123456);
    for (int32_t p = 0; p < 48; ++p) EXPECT_EQ(cs::KChartColor.Plans[p][2] == 0x123456, p < 24) << p;
    // The label N2: points 24..47 of ring 0.
    st::PreviewDrop(TDragSource::Palette(), 0, 20, 0x777777);
    for (int32_t p = 0; p < 48; ++p) EXPECT_EQ(cs::KChartColor.Plans[p][0] == 0x777777, p >= 24) << p;
    // Last cell of row N1 is point 23.
    st::PreviewDrop(TDragSource::Palette(), 20 * 24 + 19, 19, 0x0A0B0C);
    EXPECT_EQ(cs::KChartColor.Plans[23][0], 0x0A0B0C);

    const auto before = cs::KChartColor.Plans;
    EXPECT_FALSE(st::PreviewDrop(TDragSource::Style(1), 20 * 4 + 5, 5, 0xABCDEF));  // pen style
    EXPECT_FALSE(st::PreviewDrop(TDragSource::Palette(), 20 * 25, 5, 0xABCDEF));     // right of the points
    EXPECT_FALSE(st::PreviewDrop(TDragSource::Palette(), 5, 20 * 5, 0xABCDEF));      // below row Ｔ
    EXPECT_FALSE(st::PreviewDrop(TDragSource::Palette(), -1, 5, 0xABCDEF));
    EXPECT_EQ(cs::KChartColor.Plans, before);
}

TEST_F(ColorDrops, ColorRows)
{
    const struct {
        int32_t Y;
        int32_t cs::UChartColor::*Member;
    } cases[] = {
        {0, &cs::UChartColor::Back},  {27, &cs::UChartColor::Back}, {28, &cs::UChartColor::Line},
        {56 + 5, &cs::UChartColor::Val}, {84 + 25, &cs::UChartColor::Sign}, {112 + 1, &cs::UChartColor::Plan},
    };
    int32_t color = 0x100;
    for (const auto& c : cases) {
        ++color;
        EXPECT_TRUE(st::ColorRowDrop(TDragSource::Palette(), c.Y, color)) << c.Y;
        EXPECT_EQ(cs::KChartColor.*c.Member, color) << c.Y;
        EXPECT_EQ(st::ColorRowColor(*st::ColorRowAt(c.Y)), color) << c.Y;
    }
    // The Plan row also colours every point of every ring (all 48, all three rings).
    EXPECT_EQ(CountPlans(color), 48 * 3);
    const auto before = cs::KChartColor;
    EXPECT_FALSE(st::ColorRowDrop(TDragSource::Style(2), 5, 0x999999));
    EXPECT_FALSE(st::ColorRowDrop(TDragSource::Palette(), 28 * 5, 0x999999));
    EXPECT_FALSE(st::ColorRowDrop(TDragSource::Palette(), -2, 0x999999));
    EXPECT_EQ(cs::KChartColor.Back, before.Back);
    EXPECT_EQ(cs::KChartColor.Plans, before.Plans);
}

TEST_F(ColorDrops, AspectGrid)
{
    // Which kinds and parts a drop at (X, Y) reaches; kinds -1..25, parts 0 wide, 1 tight.
    struct Case {
        int32_t X, Y;
        int32_t KindFirst, KindLast;  // KindFirst -2: nothing
        int32_t PartFirst, PartLast;
    };
    const Case cases[] = {
        {40 + 17 * 7 + 3, 10, 7, 7, 0, 1},   // header above kind 7 (90 degrees): both parts
        {10, 60, 0, 25, 0, 0},               // label column at y 60: the wide part of all kinds
        {10, 10, 0, 25, 0, 1},               // label column, header row: everything
        {10, 150, 0, 25, 1, 1},              // label column, tight part
        {40, 37, 0, 0, 0, 0},
        {40 + 17 * 25 + 16, 113, 25, 25, 0, 0},
        {40 + 17 * 3, 114, 3, 3, 1, 1},
        {600, 50, -2, 0, 0, 0},              // held at 530: kind 28, nothing
        {40 + 17 * 26, 50, -2, 0, 0, 0},     // right of kind 25
        {36, 50, -2, 0, 0, 0},               // the line between label column and kind 0
        {38, 50, -2, 0, 0, 0},               // left of kind 0
        {10, 241, -2, 0, 0, 0},              // below the grid
        {10, 230, -2, 0, 0, 0},              // would be a third part: nothing
        {-5, 50, -2, 0, 0, 0},
        {50, -5, -2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        for (const bool style : {false, true}) {
            for (int32_t k = -1; k <= 25; ++k) {
                cs::Kcacolor[k] = {0x111111, 0x111111};
                cs::Kcaline[k] = {0, 0};
            }
            const auto source = style ? TDragSource::Style(3) : TDragSource::Palette();
            const bool changed = st::AspectColorDrop(source, c.X, c.Y, Red);
            EXPECT_EQ(changed, c.KindFirst != -2) << c.X << "," << c.Y;
            for (int32_t k = -1; k <= 25; ++k)
                for (int32_t w = 0; w < 2; ++w) {
                    const bool hit = c.KindFirst != -2 && k >= c.KindFirst && k <= c.KindLast && w >= c.PartFirst && w <= c.PartLast;
                    EXPECT_EQ(cs::Kcaline[k][w], (style && hit) ? 3 : 0) << c.X << "," << c.Y << " kind " << k << " part " << w;
                    EXPECT_EQ(cs::Kcacolor[k][w], (!style && hit) ? Red : 0x111111)
                        << c.X << "," << c.Y << " kind " << k << " part " << w;
                }
        }
    }
}

}  // namespace
