// The astro-locality map's geometry as the show button computes it: the lines and labels of all
// 13 kinds for 23 points over a world page (the georeference of the installation's page 000),
// pixel mapping included, painting not.
#include <benchmark/benchmark.h>

#include <cmath>

#include "horoscope/tools/locality_map.h"

namespace {
namespace mp = TEV64nptKZ506map;

void BM_MapLineGeometry(benchmark::State& state)
{
    const mp::TMapFrame frame{322.0, 160.5, 1.791666667, 1.788888889, 645, 322, 10};
    std::array<int32_t, mp::MapKindCount> kinds{};
    mp::MapKindPreset(5, kinds);
    // right ascensions and declinations spread as a chart's points are
    std::array<double, mp::MapPointCount> ra{}, dc{};
    for (int p = 0; p < mp::MapPointCount; ++p) {
        ra[static_cast<std::size_t>(p)] = std::fmod(p * 47.3 + 11.0, 360.0);
        dc[static_cast<std::size_t>(p)] = 24.0 * std::sin(p * 0.7) + (p == 15 ? 0.0 : 0.2);
    }
    mp::TMapLines lines;
    for (auto _ : state) {
        lines.Segments.clear();
        lines.Labels.clear();
        for (int p = 0; p < mp::MapPointCount; ++p)
            mp::MapLineGeometry(frame, p, ra[static_cast<std::size_t>(p)], dc[static_cast<std::size_t>(p)], 139.7667,
                                280.5, kinds, lines);
        benchmark::DoNotOptimize(lines.Segments.data());
    }
    state.counters["segments"] = static_cast<double>(lines.Segments.size());
}
BENCHMARK(BM_MapLineGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
