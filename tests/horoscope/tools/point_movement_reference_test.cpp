// The movement diagram's samples against Swiss Ephemeris: transit positions of the Sun, the Moon,
// Mars and Jupiter at every moment of the 1d and 1y items, and the progressed ring (a day for a
// year) at N + (t - N) / 365.2422 days.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/point_movement.h"
#include "tests/core/swe_reference.h"

namespace TEV64nptKZ503kanjutenedou {
namespace {

namespace chart = TEV64nptKZ001chartnpt;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;

constexpr double Tolerance = 0.003;  // degrees: the accuracy of the ephemeris file
// Equinox mode 2 of the base settings: apparent positions (light time and nutation).
constexpr int32_t SweFlags = SEFLG_NOGDEFL;
// The SE body numbers double as point indices into MovePoint below.
constexpr int32_t Bodies[] = {SE_SUN, SE_MOON, SE_MARS, SE_JUPITER};  // numbered as our points 0, 1, 4, 5

// Each test starts from a reset chart with a 1990 natal chart and a 2024 transit chart, both at
// Tokyo, so every sampling begins from the same state.
class MoveReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the ephemeris file there is nothing to compare, so the test is skipped instead
        // of failing.
        if (!std::filesystem::exists(CHART_EPHEMERIS)) GTEST_SKIP() << "no ephemeris file at " << CHART_EPHEMERIS;
        SweReference::Init();
        chart::ChartStateReset();
        chart::BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        chart::BaseSettei.BUNTEN = 2;
        chart::BaseSettei.ddu = 0.375;
        chart::ChartTabNumber = 0;
        chart::ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京", "", 0, true};
        chart::ChartV[0].TData = {20240101, 120000, 139.7667, 35.6833, "経過", "東京", "", 0, true};
        chart::ChartV[0].TIPROG = 0;
        chart::ChartV[0].TITRAN = 0;
        chart::Etnatal = TEV64vmqxcommA1::DYDTtoEphmerisTime(19900101, 120000, 0.375, 0);
        chart::Ettrans = TEV64vmqxcommA1::DYDTtoEphmerisTime(20240101, 120000, 0.375, 0);
    }
};

TEST_F(MoveReference, TransitSamplesOfTheDayAndYearItems)
{
    chart::KanjutenProgress = TransitMode;
    // Items 3 and 6 are the 1d and 1y scales; each item's step is a tenth of its caption, 8640
    // seconds for 1d.
    for (int32_t item : {3, 6}) {
        const TMoveInterval& iv = MoveIntervals[static_cast<std::size_t>(item)];
        chart::F70FET = chart::Ettrans;
        chart::F70DET = iv.Seconds;
        // Zero means no sample failed to read.
        ASSERT_EQ(CulculateMovePoint(), 0);
        std::printf("transit, %s item\n", iv.Caption);
        for (int32_t body : Bodies) {
            TWorst worst{"longitude of point " + std::to_string(body)};
            for (int32_t i = 0; i < MoveSampleCount; ++i) {
                // Sample i lies at F70FET + i * F70DET, the same moment the sampling used.
                const int64_t t = chart::F70FET + i * chart::F70DET;
                const double jd = SweReference::JdOf(t);
                double x[6];
                ASSERT_TRUE(SweReference::Calc(jd, body, SweFlags, x));
                // DC180 folds the difference into the signed range around 0, so 359.999 against
                // 0.001 counts as a small error, not 360.
                worst.Add(DC180(MovePoint[static_cast<std::size_t>(i)][static_cast<std::size_t>(body)].LP - x[0]), jd);
            }
            worst.Print("deg", Tolerance);
            EXPECT_LT(worst.Worst, Tolerance) << worst.Name << " (" << iv.Caption << ")";
        }
    }
}

TEST_F(MoveReference, ProgressedSamplesAreTheDayForAYearMoments)
{
    chart::KanjutenProgress = ProgressedMode;
    // The progression runs from the natal moment, not from the start of the trail.
    const int64_t n = chart::Etnatal;
    for (int32_t item : {3, 6}) {
        const TMoveInterval& iv = MoveIntervals[static_cast<std::size_t>(item)];
        chart::F70FET = chart::Ettrans;
        chart::F70DET = iv.Seconds;
        ASSERT_EQ(CulculateMovePoint(), 0);
        std::printf("progressed (a day for a year), %s item\n", iv.Caption);
        for (int32_t body : Bodies) {
            TWorst worst{"longitude of point " + std::to_string(body)};
            for (int32_t i = 0; i < MoveSampleCount; ++i) {
                const int64_t t = chart::F70FET + i * chart::F70DET;
                // A day for a year: the elapsed seconds become days, which are divided by
                // 365.2422; ten years after birth, about 3652 days, give about 10 days past the
                // natal moment.
                const double jd = SweReference::JdOf(n) + static_cast<double>(t - n) / 86400.0 / 365.2422;
                double x[6];
                ASSERT_TRUE(SweReference::Calc(jd, body, SweFlags, x));
                worst.Add(DC180(MovePoint[static_cast<std::size_t>(i)][static_cast<std::size_t>(body)].LP - x[0]), jd);
            }
            worst.Print("deg", Tolerance);
            EXPECT_LT(worst.Worst, Tolerance) << worst.Name << " (" << iv.Caption << ")";
        }
    }
}

}  // namespace
}  // namespace TEV64nptKZ503kanjutenedou
