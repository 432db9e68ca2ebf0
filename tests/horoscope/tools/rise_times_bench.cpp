// The rising of points 0-9 at Tokyo as the table searches it, beside Swiss Ephemeris'
// swe_rise_trans for the same points, moments and place (centre of the disc, no refraction);
// and the whole table of 17 rows. Dates step through 2000-2030 so that both start cold.
#include <benchmark/benchmark.h>

#include <swephexp.h>

#include <array>

#include "core/timescale.h"
#include "horoscope/tools/rise_times.h"

namespace {
namespace rt = TEV64nptKZ509risetime;

constexpr double Jst = 0.375;
constexpr int Dates = 24;

rt::TRiseSetup Setup()
{
    static bool done = false;
    if (!done) {
        done = true;
        swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    }
    rt::TRiseSetup s;
    s.Lon = 139.6917;
    s.Lat = 35.6895;
    s.Ephemeris = CHART_EPHEMERIS;
    s.Zone = Jst;
    return s;
}

int64_t StartOf(int i)
{
    const int64_t et = TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(2000 + (i * 31) / Dates, 1 + i % 12, 1 + (i * 7) % 28,
                                                                    (i * 5) % 24, 0, 0, Jst, 0);
    return rt::RiseStartMoment(et, Jst);
}

// Points 0-9 of one date per iteration (the Moon topocentric, as Swiss Ephemeris rises it).
void BM_FindRisingPoints0to9(benchmark::State& state)
{
    rt::TRiseSetup s = Setup();
    int i = 0;
    for (auto _ : state) {
        const int64_t start = StartOf(i++ % Dates);
        for (int32_t p = 0; p <= 9; ++p) {
            s.Sisa = p == 1 ? 1 : 0;
            benchmark::DoNotOptimize(rt::FindRising(start, s, p).Moment);
        }
    }
}
BENCHMARK(BM_FindRisingPoints0to9);

void BM_SweRiseTransPoints0to9(benchmark::State& state)
{
    const rt::TRiseSetup s = Setup();
    double geopos[3] = {s.Lon, s.Lat, 0};
    char err[AS_MAXCH];
    int i = 0;
    for (auto _ : state) {
        const int64_t start = StartOf(i++ % Dates);
        const double jdUT =
            static_cast<double>(start - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(start)) / 86400.0 + 2400000.5;
        for (int32_t p = 0; p <= 9; ++p) {
            double tret = 0;
            swe_rise_trans(jdUT - 0.5, p, nullptr, SEFLG_SWIEPH, SE_CALC_RISE | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION,
                           geopos, 0, 0, &tret, err);
            benchmark::DoNotOptimize(tret);
        }
    }
}
BENCHMARK(BM_SweRiseTransPoints0to9);

// The whole table as the window computes it on each resize, texts included.
void BM_RiseTable17Rows(benchmark::State& state)
{
    const rt::TRiseSetup s = Setup();
    int i = 0;
    for (auto _ : state) {
        const int64_t start = StartOf(i++ % Dates);
        for (const rt::TRiseRow& row : rt::RiseRows(start, s)) benchmark::DoNotOptimize(rt::RiseCellTexts(row, Jst));
    }
}
BENCHMARK(BM_RiseTable17Rows);

// The same 17 rows on the equator, where the steps alone rarely settle.
void BM_RiseTable17RowsEquator(benchmark::State& state)
{
    rt::TRiseSetup s = Setup();
    s.Lat = 0;
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(rt::RiseRows(StartOf(i++ % Dates), s));
}
BENCHMARK(BM_RiseTable17RowsEquator);

}  // namespace

BENCHMARK_MAIN();
