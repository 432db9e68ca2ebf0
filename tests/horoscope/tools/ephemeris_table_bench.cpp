// One ephemeris table as its window computes it (20 rows of 6 points: 120 reads, then the
// placement of every text), beside the same 120 positions through Swiss Ephemeris.
#include <benchmark/benchmark.h>

#include <swephexp.h>

#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/ephemeris_table.h"

namespace {
namespace er = TEV64nptKZ502TENMONRK;

// Every call builds a fresh setup, but the global chart state and the ephemeris path are set only
// on the first call, through the static flag. Both benchmarks therefore share one initialisation.
er::TTableSetup Setup()
{
    static bool done = false;
    if (!done) {
        done = true;
        TEV64nptKZ001chartnpt::ChartStateReset();
        TEV64nptKZ001chartnpt::BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        TEV64nptKZ001chartnpt::BaseSettei.ddu = 0.375;
        swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    }
    er::TTableSetup s;
    // The rows start from this ephemeris time, which DYDTtoEphmerisTime makes from a packed date
    // and time.
    s.FET = TEV64vmqxcommA1::DYDTtoEphmerisTime(19900101, 120000, 0.375, 0);
    // IntervalSeconds(1, 0) gives 86400 seconds, so consecutive rows are one day apart.
    s.DELTA = er::IntervalSeconds(1, 0);
    s.Lon = 139.6917;
    s.Lat = 35.6895;
    s.Points = {0, 1, 2, 3, 4, 5};
    s.TwoData = true;
    return s;
}

void BM_EphemerisTable(benchmark::State& state)
{
    const er::TTableSetup s = Setup();
    for (auto _ : state) {
        // Each iteration reads all RowsDrawn rows and then places their texts at font unit 21.
        // DoNotOptimize on the result keeps both steps from being dropped.
        auto texts = er::TableLayout(er::ReadTableRows(s, er::RowsDrawn), s, 21);
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_EphemerisTable);

void BM_SweSameReads(benchmark::State& state)
{
    const er::TTableSetup s = Setup();
    double xx[6];
    char err[AS_MAXCH];
    for (auto _ : state) {
        for (int i = 0; i < er::RowsDrawn; ++i) {
            // The row time is in seconds from modified Julian day 0. Dividing by 86400 and adding
            // 2400000.5 gives the Julian day; row i lies i × DELTA seconds after FET.
            const double jd = static_cast<double>(s.FET + i * s.DELTA) / 86400.0 + 2400000.5;
            for (int32_t p : s.Points) {
                // Each point takes two calls per row: ecliptic with speed, then equatorial. With
                // 20 rows and 6 points that is 240 calls for the 120 positions the table reads.
                swe_calc(jd, p, SEFLG_SWIEPH | SEFLG_SPEED, xx, err);
                swe_calc(jd, p, SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx, err);
                benchmark::DoNotOptimize(xx[0]);
            }
        }
    }
}
BENCHMARK(BM_SweSameReads);

}  // namespace

BENCHMARK_MAIN();
