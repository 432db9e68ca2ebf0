// The window's decisions that need no display: step keys, size keys, drops, version text.
#include <gtest/gtest.h>

#include "compatibility/window/window_rules.h"

namespace {

using namespace TEV64aisyou1;

struct TKeyCase {
    char16_t Plain, Shifted, Kana;
    double Days;
};
// The keyboard's left block: back with the left column of each pair, forward with the right.
constexpr TKeyCase KeyCases[] = {
    {u'c', u'C', u'ｿ', -365.2422}, {u'z', u'Z', u'ﾂ', -7},         {u'a', u'A', u'ﾁ', -1},
    {u'q', u'Q', u'ﾀ', -1.0 / 24},  {u'1', u'!', u'ﾇ', -1.0 / 1440}, {u'3', u'#', u'ｱ', -1.0 / 86400},
    {u'4', u'$', u'ｳ', 1.0 / 86400}, {u'2', u'"', u'ﾌ', 1.0 / 1440},  {u'w', u'W', u'ﾃ', 1.0 / 24},
    {u's', u'S', u'ﾄ', 1},          {u'x', u'X', u'ｻ', 7},           {u'v', u'V', u'ﾋ', 365.2422},
};

TEST(AisyouStepKeyDays, PlainShiftedAndKanaKeysStepAlike)
{
    for (const TKeyCase& k : KeyCases) {
        for (const char16_t key : {k.Plain, k.Shifted, k.Kana}) {
            SCOPED_TRACE(static_cast<int>(key));
            double days = 12345;
            ASSERT_TRUE(AisyouStepKeyDays(key, days));
            EXPECT_DOUBLE_EQ(days, k.Days);
        }
    }
}

TEST(AisyouStepKeyDays, OtherKeysStepNothing)
{
    // d and ｼ are the live-mode keys of the one-wheel program; 5 and 0 lie beside the digit keys.
    for (const char16_t key : {u'd', u'D', u'ｼ', u'5', u'0', u'e', u' ', u'\r', u'あ', u'％'}) {
        SCOPED_TRACE(static_cast<int>(key));
        double days = 42;
        EXPECT_FALSE(AisyouStepKeyDays(key, days));
        EXPECT_EQ(days, 42);
    }
}

TEST(PageDownSize, ShrinksOnlyAbove620)
{
    EXPECT_FALSE(PageDownSize({620, 500}).has_value());
    EXPECT_FALSE(PageDownSize({300, 900}).has_value());
    ASSERT_TRUE(PageDownSize({621, 500}).has_value());
    EXPECT_EQ(*PageDownSize({621, 500}), (TWindowSize{522, 420}));  // 522.2 and 420.4 truncated
}

TEST(PageUpSize, GrowsByTheFourthRootOfTwoUpToTheScreen)
{
    EXPECT_EQ(PageUpSize({608, 456}, {1920, 1080}), (TWindowSize{723, 542}));  // 723.04, 542.28
    // The height stops at the screen while the width still grows.
    EXPECT_EQ(PageUpSize({1000, 1000}, {1920, 1080}), (TWindowSize{1189, 1080}));
    EXPECT_EQ(PageUpSize({1920, 1080}, {1920, 1080}), (TWindowSize{1920, 1080}));
}

TEST(StartWindowSize, LargestPageUpSizeThatFitsTheAvailableArea)
{
    const TWindowSize design{616, 480};
    struct TCase {
        TWindowSize Available;
        TWindowSize Want;
    };
    // 616 x 480, 732 x 570, 870 x 677, 1034 x 805, 1229 x 957, 1461 x 1138, 1737 x 1353
    const TCase cases[] = {
        {{1600, 1000}, {1229, 957}},
        {{1600, 957}, {1229, 957}},   // exactly as high as the area
        {{1600, 956}, {1034, 805}},
        {{1920, 1200}, {1461, 1138}},
        {{1024, 768}, {870, 677}},    // the width stops it here
        {{616, 480}, {616, 480}},
        {{600, 400}, {616, 480}},     // not even the design size fits: it is kept
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Available.Width) + " x " + std::to_string(c.Available.Height));
        const TWindowSize s = StartWindowSize(design, c.Available);
        EXPECT_EQ(s, c.Want);
        // every size on the way is one that Page Up makes
        TWindowSize step = design;
        while (step.Width < s.Width) step = PageUpSize(step, {0, 0});
        EXPECT_EQ(step, s);
    }
}

TEST(RoleGridDropRow, RowsOf27PixelsAndNothingBelowTheSeventh)
{
    const struct {
        int32_t Y, Row;
    } cases[] = {{0, 0}, {26, 0}, {27, 1}, {5 * 27 + 13, 5}, {7 * 27 - 1, 6}, {7 * 27, -1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Y);
        EXPECT_EQ(RoleGridDropRow(c.Y), c.Row);
    }
}

TEST(AspectColourDropAt, AspectColumnsAndTheTwoBands)
{
    using TDrop = std::optional<TAspectColourDrop>;
    const struct {
        const char* Name;
        int32_t X, Y;
        TDrop Want;
    } cases[] = {
        {"label column", 62, 40, std::nullopt},
        {"first aspect, wide top", 63, 28, TAspectColourDrop{0, 0}},
        {"first aspect, wide bottom", 91, 60, TAspectColourDrop{0, 0}},
        {"second aspect, tight top", 92, 61, TAspectColourDrop{1, 1}},
        {"opposition, tight bottom", 62 + 6 * 30 + 5, 92, TAspectColourDrop{6, 1}},
        {"past the seventh aspect", 62 + 7 * 30, 40, std::nullopt},
        {"glyph row", 100, 27, std::nullopt},
        {"below the tight row", 100, 93, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(AspectColourDropAt(c.X, c.Y), c.Want);
    }
}

TEST(AisyouVersionText, ThreeLinesWithTheProgramVersion)
{
    EXPECT_EQ(AisyouVersionText("相性 ", "2026.1", "相性座相", "以上"), "相性 2026.1\n相性座相 Ver.14.00\n以上");
}

}  // namespace
