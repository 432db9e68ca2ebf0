// The settings window's rules without a window: palette cells, drop targets, point and aspect
// flags, orb presets, the fixed-equinox epoch bars and the settings record against the live state.
#include <gtest/gtest.h>

#include "core/timescale.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/live_settings.h"
#include "horoscope_small/palette.h"
#include "horoscope_small/settings_rules.h"
#include "horoscope_small/wheel_geometry.h"

namespace {

namespace hs = TEV64horon001;
namespace st = TEV64horon701settei;

class SettingsRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        hs::ChartStateReset();
        hs::WheelStateReset();
        hs::BaseSettei.ddu = 9.0 / 24;
        hs::LanguageDataStr2[420] = "年";
        hs::LanguageDataStr2[421] = "月";
        hs::LanguageDataStr2[422] = "日";
    }
};

TEST(Palette, ColumnsHoldConsecutiveEntries)
{
    // Cell (column 2, row 3) is entry 15, the pure red of the table (0x0000FF in BBGGRR); the
    // transposed reading (row 2, column 3) would be entry 20.
    EXPECT_EQ(hs::PaletteEntryAt(2 * 28 + 5, 3 * 28 + 5), 15);
    EXPECT_EQ(hs::PaletteFactoryColours[15], 0x0000FF);
    EXPECT_EQ(hs::PaletteEntryAt(0, 0), 0);
    EXPECT_EQ(hs::PaletteEntryAt(6 * 28 - 1, 6 * 28 - 1), 35);
    EXPECT_EQ(hs::PaletteFactoryColours[35], 0x300000);
    // Outside the 6 x 6 cells (a pointer dragged past the edge) there is no entry.
    for (auto [x, y] : {std::pair{-1, 5}, std::pair{5, -1}, std::pair{6 * 28, 5}, std::pair{5, 6 * 28}})
        EXPECT_EQ(hs::PaletteEntryAt(x, y), -1) << x << "," << y;
}

TEST(Palette, AspectGridDropTargets)
{
    struct TCase {
        const char* Name;
        int X, Y;
        bool Applies;
        int First, Last;
        bool Wide, Tight;
    };
    const TCase cases[] = {
        {"corner: every aspect, both bands", 10, 10, true, 0, 25, true, true},
        {"label column, wide band", 10, 50, true, 0, 25, true, false},
        {"label column, tight band", 10, 150, true, 0, 25, false, true},
        {"first aspect heading", 40, 10, true, 0, 0, true, true},
        {"last aspect, wide", 529, 50, true, 25, 25, true, false},
        {"right border line", 530, 50, false, 0, 0, false, false},
        {"beyond the right border", 700, 50, false, 0, 0, false, false},
        {"label column border", 36, 50, false, 0, 0, false, false},
        {"below the grid", 100, 241, false, 0, 0, false, false},
        {"above the grid", 100, -1, false, 0, 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto d = hs::AspectGridDropAt(c.X, c.Y);
        ASSERT_EQ(d.has_value(), c.Applies);
        if (!d) continue;
        EXPECT_EQ(d->FirstAspect, c.First);
        EXPECT_EQ(d->LastAspect, c.Last);
        EXPECT_EQ(d->Wide, c.Wide);
        EXPECT_EQ(d->Tight, c.Tight);
    }
}

TEST(Palette, CornerDropSetsAllFiftyTwoValues)
{
    std::array<int32_t, 26> wide{}, tight{};
    hs::ApplyAspectGridDrop(*hs::AspectGridDropAt(5, 5), 0x123456, wide, tight);
    for (std::size_t k = 0; k < 26; ++k) {
        EXPECT_EQ(wide[k], 0x123456) << k;
        EXPECT_EQ(tight[k], 0x123456) << k;
    }
    // One aspect in the tight band leaves its wide value and its neighbours.
    std::array<uint8_t, 26> ws{}, ts{};
    hs::ApplyAspectGridDrop(*hs::AspectGridDropAt(36 + 19 * 7 + 5, 150), uint8_t{3}, ws, ts);
    EXPECT_EQ(ts[7], 3);
    EXPECT_EQ(ws[7], 0);
    EXPECT_EQ(ts[6], 0);
    EXPECT_EQ(ts[8], 0);
}

TEST(Palette, ColourListRows)
{
    EXPECT_EQ(hs::ColourListDropRow(0, hs::ChartColourRowPitch, 5), 0);
    EXPECT_EQ(hs::ColourListDropRow(3 * hs::ChartColourRowPitch + 1, hs::ChartColourRowPitch, 5), 3);
    EXPECT_EQ(hs::ColourListDropRow(5 * hs::ChartColourRowPitch, hs::ChartColourRowPitch, 5), -1);
    EXPECT_EQ(hs::ColourListDropRow(-1, hs::ChartColourRowPitch, 5), -1);
}

TEST_F(SettingsRules, PointColumnsAndFlags)
{
    for (auto [x, k] : {std::pair{0, -1}, std::pair{20, -1}, std::pair{21, 0}, std::pair{41, 0}, std::pair{42, 1},
                        std::pair{24 * 21, 23}, std::pair{40 * 21, 23}})
        EXPECT_EQ(st::PointAt(x), k) << x;
    hs::PLT.fill(0);
    hs::AST.fill(0);
    EXPECT_TRUE(st::PointFlagToggle(12));
    EXPECT_EQ(hs::PLT[12], 1);
    EXPECT_EQ(hs::AST[12], 1) << "a point that is not drawn has no aspect lines";
    EXPECT_FALSE(st::PointFlagToggle(-1));
    // The aspect-line grid cannot give a hidden point its lines back.
    EXPECT_FALSE(st::LineFlagToggle(12));
    EXPECT_EQ(hs::AST[12], 1);
    EXPECT_TRUE(st::LineFlagToggle(3));
    EXPECT_EQ(hs::AST[3], 1);
    EXPECT_TRUE(st::LineFlagToggle(3));
    EXPECT_EQ(hs::AST[3], 0);
}

TEST_F(SettingsRules, PointButtons)
{
    hs::PLT.fill(0);
    hs::AST.fill(0);
    hs::PLT[4] = 1;
    st::PointGridButton(5);  // 標準 of the aspect lines: only the line flags change
    for (std::size_t k = 0; k < 24; ++k) {
        EXPECT_EQ(hs::PLT[k], k == 4 ? 1 : 0) << k;
        EXPECT_EQ(hs::AST[k], (k == 4 || k >= 12) ? 1 : 0) << k;
    }
    st::PointGridButton(2);  // 標準 of the display: both grids
    for (std::size_t k = 0; k < 24; ++k) {
        EXPECT_EQ(hs::PLT[k], k >= 12 ? 1 : 0) << k;
        EXPECT_EQ(hs::AST[k], hs::PLT[k]) << k;
    }
    st::PointGridButton(6);
    EXPECT_EQ(hs::AST[0], 1);
    EXPECT_EQ(hs::PLT[0], 0);
    st::PointGridButton(4);  // lines wherever the point is drawn
    EXPECT_EQ(hs::AST[0], 0);
    EXPECT_EQ(hs::AST[12], 1);
}

TEST_F(SettingsRules, AspectGridClicksAndButtons)
{
    hs::AspectUse.fill(0);
    EXPECT_TRUE(st::AspectGridClick(0));
    for (uint8_t u : hs::AspectUse) EXPECT_EQ(u, 1);
    EXPECT_TRUE(st::AspectGridClick(28));
    EXPECT_EQ(hs::AspectUse[0], 0);
    EXPECT_TRUE(st::AspectGridClick(28 + 18 * 25 + 17));
    EXPECT_EQ(hs::AspectUse[25], 0);
    hs::AspectUse.fill(1);
    EXPECT_FALSE(st::AspectGridClick(28 + 18 * 26)) << "right of the last column";
    for (uint8_t u : hs::AspectUse) EXPECT_EQ(u, 1);

    st::AspectButton(18);  // HN=12: the first kind plus 30, 150, 210 and 330 degrees
    const std::array<int, 12> on{0, 1, 5, 7, 8, 11, 12, 13, 16, 17, 19, 23};
    for (int k = 0; k < 26; ++k) {
        const bool used = std::find(on.begin(), on.end(), k) != on.end();
        EXPECT_EQ(hs::AspectUse[static_cast<std::size_t>(k)], used ? 0 : 1) << k;
    }
    st::AspectButton(15);
    for (uint8_t u : hs::AspectUse) EXPECT_EQ(u, 0);
}

TEST_F(SettingsRules, OrbPresets)
{
    st::OrbButton(19);  // 接近: every separating orb and both parallels 0
    EXPECT_EQ(hs::Orbs, (hs::OrbTable{3, 0, 1, 0, 1, 0, 1, 0, 0, 0}));
    st::OrbButton(20);
    EXPECT_EQ(hs::Orbs, (hs::OrbTable{0, 3, 0, 1, 0, 1, 0, 1, 0, 0}));
    st::OrbButton(24);
    const hs::OrbTable birth = hs::Orbs;
    hs::Orbs.fill(9);
    st::OrbButton(34);
    EXPECT_EQ(hs::Orbs, birth) << "出生用 and 初期化 give the same orbs";
    // Only applying aspects remain after 接近: a separating first-class aspect is not found.
    st::OrbButton(19);
    hs::PlanetPointData fast{}, slow{};
    fast.LP = 10;
    fast.DX = 1;
    slow.LP = 8;  // the faster point has passed the conjunction by 2 degrees
    slow.DX = 0.1;
    EXPECT_EQ(hs::ASPECT(fast, slow, 0, hs::Orbs, hs::AspectUse).Asp, -1);
    fast.LP = 6;  // 2 degrees before it
    EXPECT_EQ(hs::ASPECT(fast, slow, 0, hs::Orbs, hs::AspectUse).Asp, 0);
}

TEST_F(SettingsRules, EpochBars)
{
    // Century -1 and year 50 are the year -50, a negative packed date.
    EXPECT_DOUBLE_EQ(st::EpochPackedDate({-1, 50, 3}), -500301);
    EXPECT_DOUBLE_EQ(st::EpochPackedDate({1, 28, 1}), 1280101);
    EXPECT_EQ(st::EpochText({-1, 50, 3}), "-50年3月1日");
    EXPECT_EQ(st::EpochText(st::EpochReset294), "294年6月1日");
    // The epoch of the bars is 0:00 local time of that first day, and reads back as the same bars.
    for (const st::TEpochBars bars : {st::TEpochBars{-1, 50, 3}, st::TEpochBars{20, 26, 12}, st::EpochReset128}) {
        const int64_t et = st::EpochMoment(bars);
        EXPECT_EQ(et, TEV64vmqxcommA1::DYDTtoEphmerisTime(st::EpochPackedDate(bars), 0, hs::BaseSettei.ddu, 0));
        EXPECT_EQ(st::EpochBarsOf(et), bars) << bars.Century << " " << bars.Year << " " << bars.Month;
    }
    // The bars keep within their ranges for an epoch outside them.
    const int64_t far = TEV64vmqxcommA1::DYDTtoEphmerisTime(-250000615, 0, hs::BaseSettei.ddu, 0);
    EXPECT_EQ(st::EpochBarsOf(far).Century, st::EpochCenturyMin);
    EXPECT_EQ(st::EpochTextOf(TEV64vmqxcommA1::DYDTtoEphmerisTime(20260315, 123000, hs::BaseSettei.ddu, 0)),
              "2026年3月15日");
}

TEST_F(SettingsRules, SettingsRecordAndLiveStateAgree)
{
    // Every field distinct, so that a swapped pair (wide and tight, two chart colours) shows.
    hs::THoronSettei s = hs::DefaultHoronSettei(123456789);
    for (std::size_t k = 0; k < 24; ++k) {
        s.PLT[k] = static_cast<uint8_t>(k % 2);
        s.AST[k] = static_cast<uint8_t>((k / 2) % 2);
    }
    for (std::size_t k = 0; k < 26; ++k) {
        s.ATT[k] = static_cast<uint8_t>(k % 3 == 0);
        s.CAW[k] = static_cast<int32_t>(0x010000 * k + 1);
        s.CAT[k] = static_cast<int32_t>(0x000100 * k + 2);
        s.CLW[k] = static_cast<uint8_t>(k % 5);
        s.CLT[k] = static_cast<uint8_t>((k + 2) % 5);
    }
    s.OTT = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    s.THO = 9;
    s.TBU = 4;
    s.CBA = 0x111111, s.CLI = 0x222222, s.CPL = 0x333333, s.CSI = 0x444444, s.CVA = 0x555555;
    s.NOD = 2;
    s.SYU = 987654321;
    s.DGT = 1;
    s.SIS = 1;
    s.DOV = 1;
    s.GOU = 7, s.CWX = 1234, s.CWY = 777, s.WSF = 1;
    hs::SetteiToLiveState(s);
    EXPECT_EQ(hs::ChartColor.Aspect[3][1], s.CAT[3]);
    EXPECT_EQ(hs::ChartColor.Style[4][0], s.CLW[4]);
    EXPECT_EQ(hs::ChartColor.Sign, 0x444444);
    EXPECT_EQ(hs::DegreeFormat, 1);
    EXPECT_EQ(hs::BaseSettei.BUNTEN, 4);
    EXPECT_EQ(hs::SyunbuntenTime, 987654321);
    hs::THoronSettei back = hs::DefaultHoronSettei(0);
    back.GOU = 7, back.CWX = 1234, back.CWY = 777, back.WSF = 1;
    hs::SetteiFromLiveState(back);
    EXPECT_EQ(back, s);
}

}  // namespace
