// The chart state: initial values, the scratch tab -1, reset, and the coordinate helpers.
#include <gtest/gtest.h>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

// Each value is spoiled first, including entries at the table edges (tab -1, tab 100, record
// 1000), so the checks show that the reset reaches every table and not only tab 0.
TEST(ChartStateTest, ResetRestoresTheLoadTimeValues)
{
    ChartTabCount = 7;
    ChartTabNumber = -1;
    ZasouGentei = 3;
    ChartWindoeY = 480;
    guruguruHz = 9;
    GouseiMenuFlag = 2;
    ChartV[-1].TabName = "scratch";
    ChartV[100].NData1[1000].Dnam = "last";
    KChartV[4].HMN = 3;
    orb[7][9] = 1;
    cacolor[-1][1] = 0xff;
    ChartStateReset();
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_EQ(ChartTabNumber, 0);
    EXPECT_EQ(ZasouGentei, -1);
    EXPECT_EQ(ChartWindoeX, 640);
    EXPECT_EQ(ChartWindoeY, 460);  // the option block's value, not the factory 480
    EXPECT_EQ(guruguruHz, 5);
    EXPECT_EQ(guruguruStopRing1, 2);
    EXPECT_EQ(guruguruStopPoint2, 1);
    EXPECT_EQ(GouseiMenuFlag, -1);
    EXPECT_EQ(PopupPointNumber, -1);
    EXPECT_EQ(SabianDegree, -1);
    EXPECT_EQ(PrintDotPerMM, 300);
    EXPECT_DOUBLE_EQ(HarfSumHarmonic, 8.0);
    EXPECT_DOUBLE_EQ(MPorbIn, 0.5);
    EXPECT_EQ(ShortcutMax, 176);
    EXPECT_EQ(ProgramPrefix, "TEV64horoKZ");
    EXPECT_TRUE(ChartV[-1].TabName.empty());
    EXPECT_TRUE(ChartV[100].NData1[1000].Dnam.empty());
    EXPECT_EQ(KChartV[4].HMN, 0);
    EXPECT_EQ(orb[7][9], 0);
    EXPECT_EQ(cacolor[-1][1], 0);
}

TEST(ChartStateTest, TabsAreIndexedFromMinusOne)
{
    ChartStateReset();
    // Values 11, 22 and 33 mark tabs -1, 0 and 100, so the checks below show that Items[i] holds
    // tab i - 1: front is tab -1 and back is tab 100.
    ChartV[-1].chartnumber = 11;
    ChartV[0].chartnumber = 22;
    ChartV[100].chartnumber = 33;
    EXPECT_EQ(ChartV.Items.size(), static_cast<std::size_t>(ChartTabMax + 1));
    EXPECT_EQ(ChartV.Items.front().chartnumber, 11);
    EXPECT_EQ(ChartV.Items[1].chartnumber, 22);
    EXPECT_EQ(ChartV.Items.back().chartnumber, 33);
    EXPECT_EQ(KChartV[0].chartnumber, 0);  // the working copy is a separate table
    // Reset again so the chart numbers written here do not carry into later tests that share the
    // global state.
    ChartStateReset();
}

TEST(ChartStateTest, FixedTables)
{
    EXPECT_EQ(mp40p1[0], 0);
    EXPECT_EQ(mp40p2[0], 3);
    EXPECT_EQ(mp40p1[4], 0);
    EXPECT_EQ(mp40p2[4], 15);
    EXPECT_EQ(mp40p1[39], 10);
    EXPECT_EQ(mp40p2[39], 11);
    EXPECT_EQ(SignRuler[7], 9);  // Scorpio: Pluto
    EXPECT_EQ(LineStyleTable[5], TPenStyle::Clear);
    // 360 / 7 is 51.428571..., but EXPECT_EQ requires the stored value to equal the literal
    // 51.42857 exactly, as the table holds it.
    EXPECT_EQ(AspectAngle[4], 51.42857);
    EXPECT_EQ(AspectClass[16], 1);
}

TEST(ChartStateTest, CoordinateSelectorsAndViewModes)
{
    PlanetPointData p;
    p.LP = 1;
    p.DC = 2;
    p.RA = 3;
    p.BP = 4;
    p.HX = 5;
    p.HZ = 6;
    p.VX = 7;
    p.VY = 8;
    p.TH = 9;
    p.DX = 10;
    // Selectors 0 to 9 pick LP, DC, RA, BP, HX, HZ, VX, VY, TH and DX in that order, seen as the
    // values 1 to 10; any selector outside that range gives 0.
    for (int s = 0; s <= 9; ++s) EXPECT_EQ(Zahyodata(p, s), s + 1) << s;
    EXPECT_EQ(Zahyodata(p, 10), 0);
    EXPECT_EQ(Zahyodata(p, -1), 0);
    const int hmode[] = {0, 0, 0, 1, 2, 0, 1, 2, 0, 3};
    const int hmode3[] = {0, 0, 0, 1, 2, 0, 0, 1, 0, 0};
    // Hmode and Hmode3 agree on views 0 to 5 and 8 and differ only on 6, 7 and 9.
    for (int v = 0; v <= 9; ++v) {
        EXPECT_EQ(Hmode(v), hmode[v]) << v;
        EXPECT_EQ(Hmode3(v), hmode3[v]) << v;
    }
}

TEST(ChartStateTest, Precession)
{
    // Equal moments give exactly zero.
    EXPECT_EQ(SaisaKeisan(4e9, 4e9), 0);
    // 51544.5 days expressed in seconds; one Julian year is 365.25 * 86400 s, and 50.388 / 3600
    // gives the expected 0.0139966 degree.
    const double j2000 = 51544.5 * 86400;
    // 50.388 arc-seconds in the Julian year after J2000.0.
    EXPECT_NEAR(SaisaKeisan(j2000, j2000 + 365.25 * 86400), 0.0139966, 1e-7);
    // Swapping the two moments flips the sign, so the result depends on the direction in time and
    // is not a plain magnitude.
    EXPECT_NEAR(SaisaKeisan(j2000 + 365.25 * 86400, j2000), -0.0139966, 1e-7);
}

}  // namespace
