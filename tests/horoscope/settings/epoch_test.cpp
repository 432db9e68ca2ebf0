// The fixed-equinox epoch of the settings dialog: scroll bars, packed date and text.
#include <gtest/gtest.h>

#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
using st::TEpochBars;

// Each test starts from reset chart state. ddu and EPT are fixed because both feed
// DYDTtoEphmerisTime in the round trip, so the same bars always give the same moment. Entries 420
// to 422 are the three texts EpochText puts after the year, the month and the day.
class Epoch : public ::testing::Test {
protected:
    void SetUp() override
    {
        cs::ChartStateReset();
        cs::BaseSettei.ddu = 0.375;
        cs::EPT = 0;
        cs::LanguageDataStr2[420] = "年";
        cs::LanguageDataStr2[421] = "月";
        cs::LanguageDataStr2[422] = "日";
    }
};

// The year shown is Century * 100 + Year, with the century's sign carried into the sum. For
// example {2, 94, 6} gives 200 + 94 = 294, {-1, 50, 3} gives -100 + 50 = -50, and {-1, 0, 12}
// gives -100. The day shown is 1 in every case.
TEST_F(Epoch, TextOfTheBars)
{
    const struct {
        TEpochBars Bars;
        std::string Want;
    } cases[] = {
        {st::EpochResetBars, "128年1月1日"},
        {{2, 94, 6}, "294年6月1日"},
        {{0, 0, 1}, "0年1月1日"},
        {{-1, 50, 3}, "-50年3月1日"},   // negative century: packed -500301
        {{-1, 0, 12}, "-100年12月1日"},
        {{-200, 0, 1}, "-20000年1月1日"},
        {{20, 24, 2}, "2024年2月1日"},
        {{100, 99, 12}, "10099年12月1日"},
    };
    for (const auto& c : cases) EXPECT_EQ(st::EpochText(c.Bars), c.Want) << c.Want;
}

// Each set of bars is packed into a date, turned into ephemeris time at day fraction 0, and read
// back by EpochBarsOf. The result must match the bars exactly.
TEST_F(Epoch, BarsOfAMomentRoundTrip)
{
    for (const TEpochBars bars : {TEpochBars{1, 28, 1}, TEpochBars{2, 28, 1}, TEpochBars{2, 94, 6}, TEpochBars{-1, 50, 3},
                                  TEpochBars{-3, 0, 7}, TEpochBars{0, 0, 1}, TEpochBars{19, 99, 12}, TEpochBars{-200, 0, 1}}) {
        const int64_t t = TEV64vmqxcommA1::DYDTtoEphmerisTime(st::EpochPackedDate(bars.Century, bars.Year, bars.Month), 0,
                                                              cs::BaseSettei.ddu, cs::EPT);
        EXPECT_EQ(st::EpochBarsOf(t), bars) << bars.Century << " " << bars.Year << " " << bars.Month;
        // The day number of the bars is the moment's (ephemeris time holds Delta T on top).
        EXPECT_NEAR(st::EpochDayNumber(bars) * 86400.0, static_cast<double>(t - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(t)), 1.0);
    }
    // The factory epoch opens as 228年1月1日.
    const int64_t factory = TEV64vmqxcommA1::DYDTtoEphmerisTime(st::FactoryEpochDate, 0, cs::BaseSettei.ddu, cs::EPT);
    // The factory date reads as century 2, year 28, so it is not EpochResetBars, which reads as
    // 128.
    EXPECT_EQ(st::EpochTextOf(factory), "228年1月1日");
    EXPECT_EQ(st::EpochBarsOf(factory), (TEpochBars{2, 28, 1}));
}

// The year is split with a floor, so -101 becomes century -2 and year 99 (-200 + 99 = -101). Only
// the century is held to -200..100, and a held century comes back with year 0.
TEST_F(Epoch, BarsOfADateAreHeldToTheirRanges)
{
    const struct {
        double Year, Month;
        TEpochBars Want;
    } cases[] = {
        {-50, 3, {-1, 50, 3}}, {-100, 1, {-1, 0, 1}}, {-101, 1, {-2, 99, 1}}, {1999, 12, {19, 99, 12}},
        {-30000, 5, {-200, 0, 5}},  // century held at -200
        {20000, 5, {100, 0, 5}},    // century held at 100
    };
    for (const auto& c : cases) EXPECT_EQ(st::EpochBarsOfDate(c.Year, c.Month), c.Want) << c.Year;
}

}  // namespace
