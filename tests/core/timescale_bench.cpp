// Civil moment -> ephemeris time -> civil moment, the pair every chart and search step runs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

// Moments spread over the kinds of year: formula years, knots, leap-second years, polynomials.
constexpr double Dates[] = {-5000101, 10000615, 16350301, 18680923, 19720630,
                            19950412, 20171231, 20240229, 21000101, 29990704};

// Times the civil-to-ephemeris conversion alone, cycling through Dates so that successive
// iterations fall in different kinds of year.
void BM_DYDTtoEphmerisTime(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // 123456 is the packed time 12:34:56, 0.375 of a day is the +09:00 zone, and flag 0
        // selects the Gregorian calendar.
        const int64_t e = DYDTtoEphmerisTime(Dates[i], 123456, 0.375, 0);
        benchmark::DoNotOptimize(e);
        // Wraps the index so that the ten dates repeat in order.
        i = (i + 1) % std::size(Dates);
    }
}
BENCHMARK(BM_DYDTtoEphmerisTime);

void BM_EphmerisTimeToYYMMDDHHMSSCDYDT(benchmark::State& state)
{
    // The times are converted before the timed loop, so only the inverse conversion is measured.
    int64_t times[std::size(Dates)];
    for (std::size_t k = 0; k < std::size(Dates); ++k)
        times[k] = DYDTtoEphmerisTime(Dates[k], 123456, 0.375, 0);
    std::size_t i = 0;
    double y, m, d, h, mi, s, pd, pt;
    for (auto _ : state) {
        EphmerisTimeToYYMMDDHHMSSCDYDT(times[i], 0.375, 0, y, m, d, h, mi, s, pd, pt);
        benchmark::DoNotOptimize(pd);
        benchmark::DoNotOptimize(pt);
        i = (i + 1) % std::size(times);
    }
}
BENCHMARK(BM_EphmerisTimeToYYMMDDHHMSSCDYDT);

// Runs both directions in each iteration; comparing it with the two single-direction benchmarks
// above shows any extra cost.
void BM_CivilToEphemerisToCivil(benchmark::State& state)
{
    std::size_t i = 0;
    double y, m, d, h, mi, s, pd, pt;
    for (auto _ : state) {
        const int64_t e = DYDTtoEphmerisTime(Dates[i], 123456, 0.375, 0);
        EphmerisTimeToYYMMDDHHMSSCDYDT(e, 0.375, 0, y, m, d, h, mi, s, pd, pt);
        benchmark::DoNotOptimize(pd);
        i = (i + 1) % std::size(Dates);
    }
}
BENCHMARK(BM_CivilToEphemerisToCivil);

void BM_DeltaT(benchmark::State& state)
{
    // The day number moves forward 0.37 day per iteration, so no moment is repeated and long runs
    // drift into later years.
    double j = 51544.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JulianDaysToAtomicdaysDeltaTime(j));
        j += 0.37;
    }
}
BENCHMARK(BM_DeltaT);

// Runs the same round trip through day numbers instead of ephemeris seconds.
void BM_DYDTtoJuliandaysAndBack(benchmark::State& state)
{
    std::size_t i = 0;
    double y, m, d, h, mi, s, pd, pt;
    for (auto _ : state) {
        const double j = DYDTtoJuliandays(Dates[i], 123456, 0.375, 0);
        JuliandaystoDYDT(j, 0.375, 0, y, m, d, h, mi, s, pd, pt);
        benchmark::DoNotOptimize(pd);
        i = (i + 1) % std::size(Dates);
    }
}
BENCHMARK(BM_DYDTtoJuliandaysAndBack);

}  // namespace
