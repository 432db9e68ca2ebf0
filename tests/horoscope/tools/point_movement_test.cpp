// The movement diagram's computation: the interval scale, which points a step shows, the keys,
// the ring wrap, the trails, the aspect lines at a ring, the sampling with its read failures
// and what the progressed sampling leaves of the chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "core/missing_file_texts.h"
#include "core/timescale.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/point_movement.h"

namespace TEV64nptKZ503kanjutenedou {
namespace {

namespace chart = TEV64nptKZ001chartnpt;

// Seconds of a caption such as "10m", "6h", "30d", "5y" (a year of 365 days).
int64_t CaptionSeconds(const std::string& caption)
{
    const int64_t n = std::stoll(caption.substr(0, caption.size() - 1));
    switch (caption.back()) {
    case 'm': return n * 60;
    case 'h': return n * 3600;
    case 'd': return n * 86400;
    case 'y': return n * 365 * 86400;
    default: return -1;
    }
}

TEST(MoveIntervals, TenStepsMakeOneCaptionAndTheItemsGrow)
{
    int64_t previous = 0;
    for (const TMoveInterval& i : MoveIntervals) {
        SCOPED_TRACE(i.Caption);
        EXPECT_EQ(10 * i.Seconds, CaptionSeconds(i.Caption)) << "a ring is one caption apart";
        EXPECT_GT(i.Seconds, previous);
        previous = i.Seconds;
    }
    EXPECT_STREQ(MoveIntervals[OpeningInterval].Caption, "1d");
    // The step limits of the points fall exactly on items: a point disappears at that item.
    for (int32_t p : {0, 1, 10})
        EXPECT_TRUE(std::any_of(MoveIntervals.begin(), MoveIntervals.end(),
                                [&](const TMoveInterval& i) { return i.Seconds == MoveStepLimit(p); }))
            << "point " << p;
}

// Which points each item shows in transit mode (flags all 0 = shown in the ring).
TEST(PointShown, StepLimitsInTransitModeFlagsInProgressedMode)
{
    struct TCase {
        const char* Name;
        int32_t Item;
        std::vector<int32_t> Shown, Hidden;
    };
    const TCase cases[] = {
        {"10m shows everything", 0, {0, 1, 4, 9, 10, 11, 14, 15, 23}, {}},
        {"1h shows the angles", 1, {10, 11, 12, 13, 14}, {}},
        {"6h hides the angles", 2, {0, 1, 9, 15}, {10, 11, 12, 13, 14}},
        {"1d", 3, {0, 1, 2, 3, 4, 5, 9, 15, 23}, {10, 14}},
        {"7d hides the Moon", 4, {0, 2, 5}, {1, 10}},
        {"1y hides Sun to Mars", 6, {5, 6, 7, 8, 9, 15, 23}, {0, 1, 2, 3, 4, 10}},
        {"5y shows Jupiter to Pluto and the points from 15", 7, {5, 6, 7, 8, 9, 15, 16, 17, 23}, {0, 1, 4, 10, 14}},
        {"10y shows Jupiter to Pluto and the points from 15", 8, {5, 9, 15, 16, 22, 23}, {0, 1, 2, 3, 4, 10}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int64_t step = MoveIntervals[static_cast<std::size_t>(c.Item)].Seconds;
        for (int32_t p : c.Shown) EXPECT_TRUE(PointShown(p, TransitMode, step, 0, 0)) << "point " << p;
        for (int32_t p : c.Hidden) EXPECT_FALSE(PointShown(p, TransitMode, step, 0, 0)) << "point " << p;
    }
    // A backward step counts by its size; the ring flags hide whatever the step.
    EXPECT_FALSE(PointShown(0, TransitMode, -3153600, 0, 0));
    EXPECT_FALSE(PointShown(5, TransitMode, 60, 0, 1));
    EXPECT_TRUE(PointShown(5, TransitMode, 60, 1, 0)) << "transit mode reads the transit flag";
    // Progressed mode ignores the limits and reads the progressed flag.
    for (int32_t p = 0; p < MovePointCount; ++p) {
        EXPECT_TRUE(PointShown(p, ProgressedMode, 31536000, 0, 1)) << p;
        EXPECT_FALSE(PointShown(p, ProgressedMode, 60, 1, 0)) << p;
    }
    EXPECT_FALSE(PointShown(24, TransitMode, 60, 0, 0));
    EXPECT_FALSE(PointShown(-1, ProgressedMode, 60, 0, 0));
}

TEST(MoveKeySeconds, PlainShiftedAndKanaCharactersOfEachKey)
{
    struct TCase {
        std::u16string Keys;
        int64_t Seconds;
    };
    const TCase cases[] = {
        {u"cCｿ", -31556926}, {u"zZﾂ", -604800}, {u"aAﾁ", -86400}, {u"qQﾀ", -3600},
        {u"1!ﾇ", -60},       {u"3#ｱ", -1},      {u"4$ｳ", 1},      {u"2\"ﾌ", 60},
        {u"wWﾃ", 3600},      {u"sSﾄ", 86400},   {u"xXｻ", 604800}, {u"vVﾋ", 31556926},
    };
    for (const TCase& c : cases)
        for (char16_t k : c.Keys) EXPECT_EQ(MoveKeySeconds(k), c.Seconds) << static_cast<int>(k);
    for (char16_t k : std::u16string(u"bB5eEｶｼ\0 ", 9)) EXPECT_EQ(MoveKeySeconds(k), 0) << static_cast<int>(k);
}

TEST(NextRing, WrapsBothWays)
{
    EXPECT_EQ(NextRing(0, -1), 10);
    EXPECT_EQ(NextRing(10, 1), 0);
    EXPECT_EQ(NextRing(4, 1), 5);
    EXPECT_EQ(NextRing(4, -1), 3);
    int32_t l = 0;
    for (int i = 0; i < MoveRingCount; ++i) l = NextRing(l, 1);
    EXPECT_EQ(l, 0) << "eleven steps go round once";
}

class MoveState : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart::ChartStateReset();
        MovePoint = {};
        MoveSampleRead.fill(true);
        chart::ChartTabNumber = 0;
        chart::BaseSettei.ddu = 0.375;
    }
    void TearDown() override { chart::ChartMessage = nullptr; }
    // Longitudes of one point along its trail.
    static void Trail(int32_t point, const std::function<double(int32_t)>& lon)
    {
        for (int32_t k = 0; k < MoveSampleCount; ++k) MovePoint[static_cast<std::size_t>(k)][static_cast<std::size_t>(point)].LP = lon(k);
    }
};

TEST_F(MoveState, TrailsJoinAcrossAriesBreakAtJumpsAndAtFailedSamples)
{
    const TMoveLayout l = MoveLayout(840, 700, 0, false);
    ASSERT_DOUBLE_EQ(l.MFS, 20);
    EXPECT_EQ(l.Cx, 350);
    EXPECT_EQ(l.Cy, 350);
    EXPECT_DOUBLE_EQ(l.H1, 14.5 * l.MFS);
    // 0 degrees lies on the left, 90 below the centre in screen coordinates (y grows down).
    EXPECT_NEAR(MovePolar(l, 100, 0).X, 250, 1e-9);
    EXPECT_NEAR(MovePolar(l, 100, 90).Y, 450, 1e-3);

    // 355 to 5 degrees through 0: one unbroken trail of 100 segments from ring 0 to ring 10.
    Trail(0, [](int32_t k) { return std::fmod(355 + 0.1 * k, 360.0); });
    const auto through = TrailSegments(l, 0);
    ASSERT_EQ(through.size(), 100u);
    EXPECT_NEAR(std::hypot(through.front().X1 - l.Cx, through.front().Y1 - l.Cy), l.H0, 1e-9);
    EXPECT_NEAR(std::hypot(through.back().X2 - l.Cx, through.back().Y2 - l.Cy), l.H0 + 10 * l.MFS, 1e-9);

    // Steps of exactly 18 degrees are gaps, 17.9 are joined.
    Trail(5, [](int32_t k) { return std::fmod(18.0 * k, 360.0); });
    EXPECT_TRUE(TrailSegments(l, 5).empty());
    Trail(5, [](int32_t k) { return std::fmod(17.9 * k, 360.0); });
    EXPECT_EQ(TrailSegments(l, 5).size(), 100u);

    // A failed sample takes the two segments that would touch it.
    MoveSampleRead[40] = false;
    EXPECT_EQ(TrailSegments(l, 0).size(), 98u);
    MoveSampleRead[100] = false;
    EXPECT_EQ(TrailSegments(l, 0).size(), 97u);
}

TEST_F(MoveState, AspectLinesAtTheRingOnlyBetweenShownPointsOfARecordedSample)
{
    const TMoveLayout l = MoveLayout(840, 700, 0, false);
    // The square on either side (90 and 270 degrees) is the only aspect in use.
    chart::at[5].fill(1);
    chart::orb[5].fill(3);
    std::vector<int> squares;
    for (int k = 0; k < 24; ++k) {
        if (chart::AspectAngle[static_cast<std::size_t>(k)] != 90 && chart::AspectAngle[static_cast<std::size_t>(k)] != 270)
            continue;
        squares.push_back(k);
        chart::at[5][static_cast<std::size_t>(k)] = 0;
        chart::cacolor[k] = {0x0000FF, 0x00FF00};
        chart::caline[k] = {1, 0};
    }
    ASSERT_EQ(squares.size(), 2u);
    chart::F70DET = 8640;
    // Sun and Jupiter 90.5 degrees apart at sample 30 (ring 3); the Moon in no square.
    MovePoint[30][0].LP = 10;
    MovePoint[30][5].LP = 100.5;
    MovePoint[30][1].LP = 200;
    for (int j = 2; j < MovePointCount; ++j)
        if (j != 5) MovePoint[30][static_cast<std::size_t>(j)].LP = 300 + j * 0.7;  // nothing at 90
    chart::Vbyte[2][2] = 1;  // Mercury hidden
    MovePoint[30][2].LP = 280.2;  // would square the Sun
    const auto lines = aspectmove(l, 3);
    ASSERT_EQ(lines.size(), 1u);
    const double r = l.H0 + 3 * l.MFS;
    const TMoveXY a = MovePolar(l, r, 10), b = MovePolar(l, r, 100.5);
    EXPECT_NEAR(lines[0].X1, a.X, 1e-9);
    EXPECT_NEAR(lines[0].Y1, a.Y, 1e-9);
    EXPECT_NEAR(lines[0].X2, b.X, 1e-9);
    EXPECT_NEAR(lines[0].Y2, b.Y, 1e-9);
    EXPECT_EQ(lines[0].Colour, 0x00FF00) << "within the tight orb";
    EXPECT_EQ(lines[0].Style, 0);
    EXPECT_EQ(aspectmove(l, 2).size(), 0u) << "ring 2 holds other samples";
    MoveSampleRead[30] = false;
    EXPECT_TRUE(aspectmove(l, 3).empty()) << "no lines from a sample that was not read";
    MoveSampleRead[30] = true;
    for (int k : squares) chart::at[5][static_cast<std::size_t>(k)] = 1;
    EXPECT_TRUE(aspectmove(l, 3).empty()) << "the aspect is switched off";
}

TEST_F(MoveState, AMissingFileMarksEverySampleAndReportsOnce)
{
    static int messages = 0;
    static std::string said;
    messages = 0;
    said.clear();
    chart::ChartMessage = [](const std::string& t) {
        ++messages;
        said = t;
    };
    chart::LanguageDataStr[164] = "読めません";
    chart::BaseSettei.EPHEMERIS = testing::TempDir() + "no_such_ephemeris.dat";
    chart::F70FET = 4453444864;
    chart::F70DET = 8640;
    MovePoint[7][0].LP = 123;  // stale data of an earlier diagram
    EXPECT_EQ(CulculateMovePoint(), MoveSampleCount);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(said, TEV64vmqxcommA1::EphemerisFileMissingText(chart::BaseSettei.EPHEMERIS)) << "the file is named";
    for (bool r : MoveSampleRead) EXPECT_FALSE(r);
    EXPECT_EQ(MovePoint[7][0].LP, 0) << "no stale position is left as data";
    EXPECT_EQ(maxmoveint, 100);
    // Each recomputation reports afresh, once.
    (void)CulculateMovePoint();
    EXPECT_EQ(messages, 2);
}

class MoveFile : public MoveState {
protected:
    void SetUp() override
    {
        MoveState::SetUp();
        if (!std::filesystem::exists(CHART_EPHEMERIS)) GTEST_SKIP() << "no ephemeris file at " << CHART_EPHEMERIS;
        chart::BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        chart::BaseSettei.BUNTEN = 2;
        chart::ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京", "", 0, true};
        chart::ChartV[0].TData = {20240101, 120000, 139.7667, 35.6833, "経過", "東京", "", 0, true};
        chart::Etnatal = TEV64vmqxcommA1::DYDTtoEphmerisTime(19900101, 120000, 0.375, 0);
        chart::Ettrans = TEV64vmqxcommA1::DYDTtoEphmerisTime(20240101, 120000, 0.375, 0);
    }
};

TEST_F(MoveFile, SamplesPastTheFileAreMarkedTheRestRead)
{
    static int messages = 0;
    messages = 0;
    chart::ChartMessage = [](const std::string&) { ++messages; };
    // Ten-year steps from 2024 run a thousand years on, past the end of the file.
    chart::F70FET = chart::Ettrans;
    chart::F70DET = 315360000;
    const int32_t failed = CulculateMovePoint();
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, MoveSampleCount);
    EXPECT_TRUE(MoveSampleRead[0]);
    EXPECT_FALSE(MoveSampleRead[100]);
    EXPECT_EQ(messages, 1) << "one report for the whole diagram";
    int32_t firstFailed = 0;
    while (MoveSampleRead[static_cast<std::size_t>(firstFailed)]) ++firstFailed;
    for (int32_t i = firstFailed; i < MoveSampleCount; ++i) {
        EXPECT_FALSE(MoveSampleRead[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(MovePoint[static_cast<std::size_t>(i)][0].LP, 0) << i;
    }
    EXPECT_NE(MovePoint[0][0].LP, 0);
    EXPECT_EQ(LastReadSample(), firstFailed - 1) << "the trails end at the last sample the file gives";
}

TEST_F(MoveFile, TheLongItemsShowTheSlowPointsAsFarAsTheFileReaches)
{
    chart::ChartMessage = [](const std::string&) {};
    // The 10y item from 2350: a year a step, so the samples after 2399 cannot be read; the slow
    // points are shown all the same, their trails ending at the last year the file holds.
    chart::F70FET = TEV64vmqxcommA1::DYDTtoEphmerisTime(23500101, 0, 0.375, 0);
    chart::F70DET = MoveIntervals[8].Seconds;
    const int32_t failed = CulculateMovePoint();
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 60);
    const int32_t last = LastReadSample();
    ASSERT_GE(last, 40);
    EXPECT_LT(last, 51);
    for (int32_t j : {5, 6, 7, 8, 9}) {
        EXPECT_TRUE(planetuse(j)) << j;
        EXPECT_NE(MovePoint[static_cast<std::size_t>(last)][static_cast<std::size_t>(j)].LP, 0) << j;
    }
    // Saturn moves about 12 degrees a year: its trail is drawn up to the last read sample.
    const TMoveLayout l = MoveLayout(840, 700, 0, false);
    const std::vector<TMoveSegment> saturn = TrailSegments(l, 6);
    EXPECT_GT(saturn.size(), 30u);
    EXPECT_LE(saturn.size(), static_cast<std::size_t>(last));
    MoveSampleRead.fill(false);
    EXPECT_EQ(LastReadSample(), -1);
}

TEST_F(MoveFile, ProgressedSamplingLeavesTheChartAsItWas)
{
    chart::KanjutenProgress = ProgressedMode;
    chart::ChartV[0].TIPROG = 0;
    chart::F70FET = chart::Ettrans;
    chart::F70DET = 3153600;
    chart::Etprogr = 987654321;
    chart::PP[0].LP = 42.5;
    chart::PP[23].DC = -7.25;
    for (std::size_t i = 0; i < 25; ++i) chart::Ghouse[i][1] = 1.5 * static_cast<double>(i);
    const int64_t trans = chart::Ettrans;
    const chart::PlanetPoints pp = chart::PP;
    EXPECT_EQ(CulculateMovePoint(), 0);
    EXPECT_EQ(chart::Ettrans, trans);
    EXPECT_EQ(chart::Etprogr, 987654321);
    for (std::size_t j = 0; j < pp.size(); ++j) {
        EXPECT_EQ(chart::PP[j].LP, pp[j].LP) << j;
        EXPECT_EQ(chart::PP[j].DC, pp[j].DC) << j;
    }
    for (std::size_t i = 0; i < 25; ++i) EXPECT_EQ(chart::Ghouse[i][1], 1.5 * static_cast<double>(i)) << i;
    // The samples move: the progressed Sun goes about one degree a year, ten years over the trail.
    const double moved = std::fmod(MovePoint[100][0].LP - MovePoint[0][0].LP + 360, 360.0);
    EXPECT_GT(moved, 8);
    EXPECT_LT(moved, 12);
    // A converse chart leaves Ettrans mirrored inside the progression; it still comes back.
    chart::ChartV[0].TITRAN = 5;
    (void)CulculateMovePoint();
    EXPECT_EQ(chart::Ettrans, trans);
}

TEST_F(MoveFile, TransitSamplingLeavesTheWorkingSetAlone)
{
    chart::KanjutenProgress = TransitMode;
    chart::PP[3].LP = 77.25;
    chart::F70FET = chart::Ettrans;
    chart::F70DET = 8640;
    EXPECT_EQ(CulculateMovePoint(), 0);
    EXPECT_EQ(chart::PP[3].LP, 77.25);
    for (bool r : MoveSampleRead) EXPECT_TRUE(r);
}

}  // namespace
}  // namespace TEV64nptKZ503kanjutenedou
