// State changes of the view commands: aspect-line mode, single-aspect limit, active person,
// exchange of the persons and the Page Up/Down window scale.
#include <gtest/gtest.h>

#include "horoscope/chart/view_state.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

// With a second argument of 2 the mode steps 0→1→2→0; with 0 or 1 it only toggles between 0 and 1.
TEST(NextZasouSenMode, DialTabsCycleThreeOthersTwo)
{
    EXPECT_EQ(NextZasouSenMode(0, 2), 1);
    EXPECT_EQ(NextZasouSenMode(1, 2), 2);
    EXPECT_EQ(NextZasouSenMode(2, 2), 0);
    EXPECT_EQ(NextZasouSenMode(0, 0), 1);
    EXPECT_EQ(NextZasouSenMode(1, 0), 0);
    EXPECT_EQ(NextZasouSenMode(1, 1), 0);
    // A 2 left by a dial tab becomes 1 in another tab.
    EXPECT_EQ(NextZasouSenMode(2, 0), 1);
}

// Set s, entry i holds (s+i)%2, so neighbouring sets start on opposite values and any entry forced
// to 0 differs from at least one set's own value.
std::array<aspectuse025, 8> Varied()
{
    std::array<aspectuse025, 8> k{};
    for (size_t s = 0; s < 8; ++s)
        for (size_t i = 0; i < 26; ++i) k[s][i] = static_cast<uint8_t>((s + i) % 2);
    return k;
}

TEST(LimitedAspectUse, OnlyTheAspectAndItsMirrorInSetSix)
{
    const auto kat = Varied();
    struct Row { int32_t K; int32_t Mirror; };
    // Each aspect index K pairs with the mirror 24−K (1↔23, 4↔20, 11↔13); 0 and 12 stand alone.
    for (const Row r : {Row{0, -1}, Row{1, 23}, Row{4, 20}, Row{11, 13}, Row{12, -1}}) {
        SCOPED_TRACE(r.K);
        const auto a = LimitedAspectUse(kat, r.K);
        int on = 0;
        // In set 6 a 0 means on; everything except K and its mirror must read 1.
        for (size_t i = 0; i < 26; ++i) on += a[6][i] == 0;
        EXPECT_EQ(on, r.Mirror < 0 ? 1 : 2) << "0 and 180 have no mirror";
        EXPECT_EQ(a[6][static_cast<size_t>(r.K)], 0);
        if (r.Mirror >= 0) { EXPECT_EQ(a[6][static_cast<size_t>(r.Mirror)], 0); }
        // Sets 0..5 keep the working copy's values except at K and its mirror, which are forced to
        // 0.
        for (size_t s = 0; s < 6; ++s)
            for (size_t i = 0; i < 26; ++i) {
                const bool forced = static_cast<int32_t>(i) == r.K || static_cast<int32_t>(i) == r.Mirror;
                EXPECT_EQ(a[s][i], forced ? 0 : kat[s][i]) << "set " << s << " entry " << i;
            }
        EXPECT_EQ(a[7], kat[7]) << "the comparison set is never touched";
    }
}

TEST(LimitedAspectUse, EachLimitStartsFromTheWorkingCopy)
{
    auto kat = Varied();
    // Marking 180 (index 12) and 30 (index 1) as 1 in set 0 makes a forced 0 visible there.
    kat[0][12] = 1;
    kat[0][1] = 1;
    const auto after180 = LimitedAspectUse(kat, 12);
    EXPECT_EQ(after180[0][12], 0);
    // 30 degrees chosen after 180: 180 is no longer forced on in sets 0..5.
    const auto after30 = LimitedAspectUse(kat, 1);
    EXPECT_EQ(after30[0][12], 1);
    EXPECT_EQ(after30[0][1], 0);
    EXPECT_EQ(after30[0][23], 0);
    EXPECT_EQ(after30[6][12], 1);
    // Out of range: nothing forced on, set 6 all off.
    const auto none = LimitedAspectUse(kat, 13);
    for (size_t i = 0; i < 26; ++i) EXPECT_EQ(none[6][i], 1);
    EXPECT_EQ(none[0], kat[0]);
}

TEST(NextVgamenMem, ArrowCycles)
{
    // +1 and −1 wrap around the three values 0, 1, 2.
    EXPECT_EQ(NextVgamenMem(0, +1), 1);
    EXPECT_EQ(NextVgamenMem(1, +1), 2);
    EXPECT_EQ(NextVgamenMem(2, +1), 0);
    EXPECT_EQ(NextVgamenMem(0, -1), 2);
    EXPECT_EQ(NextVgamenMem(2, -1), 1);
    EXPECT_EQ(NextVgamenMem(1, -1), 0);
}

TEST(ExchangePersons, TwiceRestoresTheTabAndCompositesStay)
{
    // Both person arrays are swapped whole, index 1000 included, while the composite settings stay
    // as they are.
    ChartVal tab;
    tab.NData1[0].Dymd = 19800101;
    tab.NData1[1000].Dhms = 123456;
    tab.NData2[0].Dymd = 20000229;
    tab.Gousei = 2;
    tab.Gousei2 = 0;
    tab.Gouseitype = 1;
    ExchangePersons(tab);
    EXPECT_EQ(tab.NData1[0].Dymd, 20000229);
    EXPECT_EQ(tab.NData2[0].Dymd, 19800101);
    EXPECT_EQ(tab.NData2[1000].Dhms, 123456);
    EXPECT_EQ(tab.Gousei, 2);
    EXPECT_EQ(tab.Gouseitype, 1);
    ExchangePersons(tab);
    EXPECT_EQ(tab.NData1[0].Dymd, 19800101);
    EXPECT_EQ(tab.NData1[1000].Dhms, 123456);
    EXPECT_EQ(tab.NData2[0].Dymd, 20000229);
}

TEST(ScaledWindow, PageUpStopsAtTheScreenPageDownAt300)
{
    // Page Up scales each side by 1.25992105 and truncates: 800→1007, 600→755. The window is then
    // centred, so Left is (1920−1007)/2 = 456.
    const auto up = ScaledWindow(true, 800, 600, 1920, 1080);
    EXPECT_TRUE(up.Changed);
    EXPECT_EQ(up.Width, 1007);   // Trunc(800 x 1.25992105)
    EXPECT_EQ(up.Height, 755);
    EXPECT_EQ(up.Left, (1920 - 1007) / 2);
    EXPECT_EQ(up.Top, static_cast<int>((1080 - 755) / 2.0));
    // The enlarged size is capped at the screen, which puts Left at 0.
    const auto capped = ScaledWindow(true, 1800, 1000, 1920, 1080);
    EXPECT_EQ(capped.Width, 1920);
    EXPECT_EQ(capped.Height, 1080);
    EXPECT_EQ(capped.Left, 0);
    EXPECT_FALSE(ScaledWindow(true, 1920, 1080, 1920, 1080).Changed) << "already the screen size";
    // Page Down divides by the same factor: 301→238.9→238 and 200→158. A width of 300 or less
    // refuses the change.
    const auto down = ScaledWindow(false, 301, 200, 1920, 1080);
    EXPECT_TRUE(down.Changed);
    EXPECT_EQ(down.Width, 238);
    EXPECT_EQ(down.Height, 158);
    EXPECT_FALSE(ScaledWindow(false, 300, 200, 1920, 1080).Changed);
    EXPECT_FALSE(ScaledWindow(false, 120, 90, 1920, 1080).Changed);
}

}  // namespace
