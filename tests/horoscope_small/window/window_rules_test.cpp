// The main window's decisions without a display: the hit test over the glyph and house-number
// boxes, the pop-up items of a hit, the window size steps and the clock text.
#include <gtest/gtest.h>

#include "horoscope_small/window/window_rules.h"

namespace {
using namespace TEV64horon001;

// Unit 20: a glyph box spans 26 pixels, a house-number box 24, both open at their edges.
struct THitCase {
    const char* Name;
    int X, Y;
    int System;
    int Want;
};

class HitIndex : public ::testing::Test {
protected:
    void SetUp() override
    {
        points.fill(TBox{});
        houses.fill(TBox{});
        plt.fill(0);
        points[0] = {100, 100};
        points[1] = {110, 110};   // overlaps the Sun's box: the later point wins there
        points[5] = {300, 300};
        plt[5] = 1;               // hidden: its box names nothing
        houses[0] = {200, 50};
        houses[7] = {250, 50};
    }
    std::array<TBox, 24> points{}, houses{};
    std::array<uint8_t, 24> plt{};
};

TEST_F(HitIndex, GlyphAndHouseBoxes)
{
    const THitCase cases[] = {
        {"inside the Sun only", 105, 105, 0, 0},
        {"Sun's left edge is outside", 100, 105, 0, NoHit},
        {"Sun's far edge is outside", 126, 105, 0, NoHit},
        {"overlap: the later point", 120, 120, 0, 1},
        {"hidden point", 305, 305, 0, NoHit},
        {"first house number", 210, 60, 0, HouseHitBase},
        {"house box far edge outside", 224, 60, 0, NoHit},
        {"eighth box, Placidus: house 8", 260, 60, 0, HouseHitBase + 7},
        {"eighth box, Campanus: its pair", 260, 60, 1, HouseHitBase + 3},
        {"eighth box, Egypt: its pair", 260, 60, 3, HouseHitBase + 3},
        {"nothing", 10, 400, 0, NoHit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HitIndexAt(c.X, c.Y, 20, points, houses, plt, c.System), c.Want);
    }
}

TEST_F(HitIndex, BoxesNotDrawnNameNothingEvenWithALargeUnit)
{
    // A unit of 40 pixels makes the parking place (-20, -20) reach 28 pixels into the picture.
    EXPECT_EQ(HitIndexAt(5, 5, 40, points, houses, plt, 0), NoHit);
    EXPECT_EQ(HitIndexAt(5, 5, 40, points, houses, plt, 1), NoHit);
}

TEST(PopupShown, ItemsByHitIndex)
{
    struct TCase {
        int Hit;
        TPopupShown Want;
    };
    const TCase cases[] = {
        {0, {true, true, true, false}},     // Sun
        {9, {true, true, true, false}},     // Pluto
        {10, {true, false, false, false}},  // Ascendant: aspects only
        {16, {true, false, false, false}},
        {17, {true, true, true, false}},
        {20, {true, true, true, false}},
        {21, {true, false, false, false}},
        {401, {false, false, false, true}},
        {412, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hit);
        EXPECT_EQ(PopupShownFor(c.Hit), c.Want);
    }
}

TEST(PageStepSize, LimitsAndFactors)
{
    struct TCase {
        const char* Name;
        int Cwx, Cwy, Screen;
        bool Up;
        std::optional<TWindowSize> Want;
    };
    const TCase cases[] = {
        {"Page Down at 400 does nothing", 400, 250, 1920, false, std::nullopt},
        {"Page Down at 401 shrinks to 318", 401, 250, 1920, false, TWindowSize{318, 198}},
        {"Page Down from 800 x 500", 800, 500, 1920, false, TWindowSize{634, 396}},
        {"Page Up within the screen", 793, 500, 1000, true, TWindowSize{999, 629}},
        {"Page Up past the screen does nothing", 794, 500, 1000, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PageStepSize(c.Cwx, c.Cwy, c.Screen, c.Up), c.Want);
    }
}

TEST(FirstStartSize, LargestPageUpSizeThatFitsTheAvailableArea)
{
    struct TCase {
        int Cwx, Cwy, AvailableWidth, AvailableHeight;
        TWindowSize Want;
    };
    // from the defaults 800 x 500: 1007 x 629, 1268 x 792, 1597 x 997, 2012 x 1256
    const TCase cases[] = {
        {800, 500, 1600, 1000, {1597, 997}},
        {800, 500, 1600, 996, {1268, 792}},
        {800, 500, 1920, 1200, {1597, 997}},  // the next step is wider than the area
        {800, 500, 1280, 1024, {1268, 792}},
        {800, 500, 1024, 600, {800, 500}},    // no step fits the height
        {800, 500, 640, 480, {800, 500}},     // nor the design size: it is kept
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.AvailableWidth) + " x " + std::to_string(c.AvailableHeight));
        const TWindowSize s = FirstStartSize(c.Cwx, c.Cwy, c.AvailableWidth, c.AvailableHeight);
        EXPECT_EQ(s, c.Want);
        // the size is one that Page Up steps make on a screen that wide
        TWindowSize step{c.Cwx, c.Cwy};
        while (step.W < s.W) step = *PageStepSize(step.W, step.H, c.AvailableWidth, true);
        EXPECT_EQ(step, s);
    }
}

TEST(ClockText, DateAndTimeZeroPadded)
{
    EXPECT_EQ(ClockText(20240105, 90705), "20240105090705");
    EXPECT_EQ(ClockText(20241231, 0), "20241231000000");
    EXPECT_NE(ClockText(20240105, 90705), ClockText(20240105, 90706));
}

}  // namespace
