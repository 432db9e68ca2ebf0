// Costs of the runtime steps that searches and list views repeat many times.
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/recordfile.h"

namespace {

// Writes 256 blocks of 1024 bytes to a temp file before timing, then times one seek and one block
// read per iteration.
void BM_RecordFileRead(benchmark::State& state)
{
    const std::string path = (std::filesystem::temp_directory_path() / "rtl_benchmark_blocks.dat").string();
    {
        std::ofstream out(path, std::ios::binary);
        const std::string block(1024, '\x5A');
        for (int i = 0; i < 256; ++i)
            out << block;
    }
    rtl::TRecordFile f(1024);
    f.AssignFile(path);
    f.Reset();
    std::array<std::byte, 1024> block{};
    int64_t record = 0;
    for (auto _ : state) {
        f.Seek(record);
        benchmark::DoNotOptimize(f.Read(block));
        // A step of 37, which shares no factor with 256, visits every block before any repeats.
        record = (record + 37) % 256;
    }
    f.CloseFile();
    std::filesystem::remove(path);
}
BENCHMARK(BM_RecordFileRead);

void BM_CopyAnsiBytesMixed(benchmark::State& state)
{
    const std::string line = "19640229 123000 \xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE5\x8D\x83\xE4\xBB\xA3\xE7\x94\xB0 139.75 35.68";
    // Times CopyAnsiBytes with arguments 17 and 12 on a line mixing ASCII with multi-byte text.
    for (auto _ : state)
        benchmark::DoNotOptimize(rtl::CopyAnsiBytes(line, 17, 12));
}
BENCHMARK(BM_CopyAnsiBytesMixed);

void BM_FormatFloat(benchmark::State& state)
{
    double v = 0.125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::FormatFloat("+00.00;-00.00; 00.00", v));
        // The value moves by 1.37 each pass, so successive calls format different numbers.
        v += 1.37;
    }
}
BENCHMARK(BM_FormatFloat);

void BM_FloatToStr(benchmark::State& state)
{
    double v = 51544.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::FloatToStr(v));
        // The value moves by a small step each pass, so each call formats a different number.
        v += 0.0137;
    }
}
BENCHMARK(BM_FloatToStr);

}  // namespace
