// The position reader against Swiss Ephemeris on the same work: all 24 chart points of one
// moment (17 bodies and the chart angles), at random moments and in a search-like sweep.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

const std::string EphemerisPath = SUITE_EPHEMERIS_FILE;
constexpr double Lon = 139.7, Lat = 35.7;

// The bodies of points 0-9, 15-21 as Swiss Ephemeris numbers them.
constexpr int32_t SweBodies[] = {SE_SUN,     SE_MOON,   SE_MERCURY,   SE_VENUS,     SE_MARS,  SE_JUPITER,
                                 SE_SATURN,  SE_URANUS, SE_NEPTUNE,   SE_PLUTO,     SE_TRUE_NODE, SE_OSCU_APOG,
                                 SE_CERES,   SE_PALLAS, SE_JUNO,      SE_VESTA,     SE_CHIRON};

std::vector<int64_t> RandomMoments()
{
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int64_t> pick(-21490LL * 86400, 197630LL * 86400);
    std::vector<int64_t> v(4096);
    for (auto& t : v) t = pick(rng);
    return v;
}

// Default chart settings: apparent positions (mode 2), true node and apogee, topocentric Moon.
void ReadAll(int64_t t, PlanetPoints& p)
{
    if (PlanetPointDataRead(t, Lon, Lat, EphemerisPath, 2, 1, 1, 0, p) != 0) std::abort();
}

// The same 24 points from Swiss Ephemeris: 17 bodies with speed, apparent, and the houses.
void SweAll(int64_t t, double (&out)[17][6], double (&ascmc)[10])
{
    char err[AS_MAXCH];
    const double jdUT = (t - EphmerisTimeToEphmerisTimeDeltaTime(t)) / 86400.0 + 2400000.5;
    for (size_t i = 0; i < std::size(SweBodies); ++i)
        swe_calc_ut(jdUT, SweBodies[i], SEFLG_SWIEPH | SEFLG_SPEED, out[i], err);
    double cusps[13];
    swe_houses_ex(jdUT, 0, Lat, Lon, 'P', cusps, ascmc);
}

void BM_PlanetPointDataRead_Random(benchmark::State& state)
{
    const auto moments = RandomMoments();
    PlanetPoints p{};
    size_t i = 0;
    for (auto _ : state) {
        ReadAll(moments[i++ % moments.size()], p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PlanetPointDataRead_Random);

void BM_SwissEphemeris24_Random(benchmark::State& state)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const auto moments = RandomMoments();
    double out[17][6], ascmc[10];
    size_t i = 0;
    for (auto _ : state) {
        SweAll(moments[i++ % moments.size()], out, ascmc);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(ascmc);
    }
}
BENCHMARK(BM_SwissEphemeris24_Random);

// A search step by step: 10,000 consecutive moments one hour apart.
constexpr int64_t SweepStart = 4453444800;  // J2000.0
void BM_PlanetPointDataRead_Sweep10000h(benchmark::State& state)
{
    PlanetPoints p{};
    for (auto _ : state) {
        for (int64_t k = 0; k < 10000; ++k) {
            ReadAll(SweepStart + k * 3600, p);
            benchmark::DoNotOptimize(p);
        }
    }
}
BENCHMARK(BM_PlanetPointDataRead_Sweep10000h)->Unit(benchmark::kMillisecond);

void BM_SwissEphemeris24_Sweep10000h(benchmark::State& state)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    double out[17][6], ascmc[10];
    for (auto _ : state) {
        for (int64_t k = 0; k < 10000; ++k) {
            SweAll(SweepStart + k * 3600, out, ascmc);
            benchmark::DoNotOptimize(out);
        }
    }
}
BENCHMARK(BM_SwissEphemeris24_Sweep10000h)->Unit(benchmark::kMillisecond);

// The cheapest settings (mean positions, nodes from the file): the file and interpolation alone.
void BM_PlanetPointDataRead_Mode1_Random(benchmark::State& state)
{
    const auto moments = RandomMoments();
    PlanetPoints p{};
    size_t i = 0;
    for (auto _ : state) {
        if (PlanetPointDataRead(moments[i++ % moments.size()], Lon, Lat, EphemerisPath, 1, 0, 0, 0, p) != 0) std::abort();
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PlanetPointDataRead_Mode1_Random);
}  // namespace
