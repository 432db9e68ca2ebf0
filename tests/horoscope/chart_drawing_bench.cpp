// Redraw benchmarks of the chart picture (being written).
#include <benchmark/benchmark.h>
BENCHMARK_MAIN();
