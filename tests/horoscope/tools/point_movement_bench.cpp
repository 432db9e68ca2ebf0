// The movement diagram's sampling (101 moments of points 0..23) in transit mode, beside the same
// 101 moments of the same bodies through swe_calc_ut (with and without the houses that give the
// angles), and the progressed mode (a progression per moment) for comparison.
#include <benchmark/benchmark.h>

#include <swephexp.h>

#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/point_movement.h"

namespace {
namespace chart = TEV64nptKZ001chartnpt;
namespace mv = TEV64nptKZ503kanjutenedou;

constexpr double TokyoLon = 139.7667;
constexpr double TokyoLat = 35.6833;
// Sun .. Pluto, the true node and the mean apogee: the bodies among points 0..23 that Swiss
// Ephemeris computes by swe_calc_ut.
constexpr int32_t SweBodies[] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS,  SE_MARS,       SE_JUPITER,
                                 SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_TRUE_NODE, SE_MEAN_APOG};

void Setup(int32_t mode)
{
    chart::ChartStateReset();
    chart::BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    chart::BaseSettei.ddu = 0.375;
    chart::BaseSettei.BUNTEN = 2;
    chart::ChartTabNumber = 0;
    chart::ChartV[0].NData1[0] = {19900101, 120000, TokyoLon, TokyoLat, "東京", "東京", "", 0, true};
    chart::ChartV[0].TData = {20240101, 120000, TokyoLon, TokyoLat, "経過", "東京", "", 0, true};
    chart::Etnatal = TEV64vmqxcommA1::DYDTtoEphmerisTime(19900101, 120000, 0.375, 0);
    chart::Ettrans = TEV64vmqxcommA1::DYDTtoEphmerisTime(20240101, 120000, 0.375, 0);
    chart::F70FET = chart::Ettrans;
    chart::F70DET = mv::MoveIntervals[mv::OpeningInterval].Seconds;
    chart::KanjutenProgress = mode;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
}

void BM_CulculateMovePointTransit(benchmark::State& state)
{
    Setup(mv::TransitMode);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mv::CulculateMovePoint());
        benchmark::DoNotOptimize(mv::MovePoint[100][0].LP);
    }
}
BENCHMARK(BM_CulculateMovePointTransit);

// The same moments as UT day numbers, as swe_calc_ut takes them.
double JdUt(int64_t et)
{
    const double jdTT = static_cast<double>(et) / 86400.0 + 2400000.5;
    return jdTT - swe_deltat(jdTT);
}

void BM_SweCalcUtSameBodies(benchmark::State& state)
{
    Setup(mv::TransitMode);
    double xx[6];
    char err[AS_MAXCH];
    for (auto _ : state) {
        for (int32_t i = 0; i < mv::MoveSampleCount; ++i) {
            const double jd = JdUt(chart::F70FET + i * chart::F70DET);
            for (int32_t b : SweBodies) {
                swe_calc_ut(jd, b, SEFLG_SWIEPH | SEFLG_SPEED, xx, err);
                benchmark::DoNotOptimize(xx[0]);
            }
        }
    }
}
BENCHMARK(BM_SweCalcUtSameBodies);

void BM_SweCalcUtSameBodiesAndHouses(benchmark::State& state)
{
    Setup(mv::TransitMode);
    double xx[6], cusps[13], ascmc[10];
    char err[AS_MAXCH];
    for (auto _ : state) {
        for (int32_t i = 0; i < mv::MoveSampleCount; ++i) {
            const double jd = JdUt(chart::F70FET + i * chart::F70DET);
            for (int32_t b : SweBodies) {
                swe_calc_ut(jd, b, SEFLG_SWIEPH | SEFLG_SPEED, xx, err);
                benchmark::DoNotOptimize(xx[0]);
            }
            swe_houses(jd, TokyoLat, TokyoLon, 'P', cusps, ascmc);
            benchmark::DoNotOptimize(ascmc[0]);
        }
    }
}
BENCHMARK(BM_SweCalcUtSameBodiesAndHouses);

void BM_CulculateMovePointProgressed(benchmark::State& state)
{
    Setup(mv::ProgressedMode);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mv::CulculateMovePoint());
        benchmark::DoNotOptimize(mv::MovePoint[100][0].LP);
    }
}
BENCHMARK(BM_CulculateMovePointProgressed);

}  // namespace

BENCHMARK_MAIN();
