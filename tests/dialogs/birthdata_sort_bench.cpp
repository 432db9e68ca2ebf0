// The record list of a large birth-data file: reading it and sorting it by each key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/birthdata/lists.h"
#include "dialogs/birthdata/natal_format.h"
#include "dialogs/birthdata/record_order.h"
#include "dialogs/birthdata/selection_files.h"
#include "dialogs/natal_records_gen.h"
#include "platform/rtl/codepage.h"
#include "rtl/temp_dir.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;

constexpr size_t FullFile = 10000;  // the most records a birth-data file holds

// Sorts a fresh copy of the same records in file order by the order in the argument.
void BM_NatalDataSort(benchmark::State& state)
{
    const std::vector<NatalDataRecord> file = MakeNatalRecords(FullFile, 7);
    const auto order = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<NatalDataRecord> v = file;
        state.ResumeTiming();
        TEV64vmqxcommC1::NatalDataSort(v, order);
        benchmark::DoNotOptimize(v.data());
    }
    state.SetLabel(TEV64vmqxcommC1::NatalSortCaption[static_cast<size_t>(order)]);
}
BENCHMARK(BM_NatalDataSort)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// A full native file of the generated records, in a temp folder.
class TBigFile {
public:
    TBigFile()
    {
        TEV64vmqxcommA1::vmqxBaseSettei.ddu = 0.375;
        std::string bytes = std::to_string(FullFile) + "\r\n";
        for (const NatalDataRecord& r : MakeNatalRecords(FullFile, 7))
            bytes += rtl::ToAnsi(TEV64vmqxcommC1::NatalLineNative(r, 0.375)) + "\r\n";
        Path = dir_.WriteBytes("big.nat", bytes);
    }
    std::string Path;

private:
    TTempDir dir_;
};

std::span<NatalDataRecord> ReadRecords()
{
    return {TEV64vmqxcommC1::BornData.data(), static_cast<size_t>(std::max(0, TEV64vmqxcommC1::maxnatnumber))};
}

// The selection dialog's reader on a full native file.
void BM_NatalDataRead(benchmark::State& state)
{
    const TBigFile file;
    for (auto _ : state) {
        TEV64vmqxcommC1::NatalDataRead(file.Path);
        benchmark::DoNotOptimize(TEV64vmqxcommC1::maxnatnumber);
    }
    if (TEV64vmqxcommC1::maxnatnumber != static_cast<int32_t>(FullFile))
        state.SkipWithError("the generated file did not read whole");
}
BENCHMARK(BM_NatalDataRead)->Unit(benchmark::kMillisecond);

// What the record list does on each view once the order is chosen: read the file, then sort it
// by name (after the first view, the remembered order is put back).
void BM_NatalDataReadAndSortByName(benchmark::State& state)
{
    const TBigFile file;
    TEV64vmqxcommC1::TNatalSortMemo memo;
    for (auto _ : state) {
        TEV64vmqxcommC1::NatalDataRead(file.Path);
        memo.Sort(ReadRecords(), 1);
        benchmark::DoNotOptimize(TEV64vmqxcommC1::BornData.data());
    }
}
BENCHMARK(BM_NatalDataReadAndSortByName)->Unit(benchmark::kMillisecond);

}  // namespace
