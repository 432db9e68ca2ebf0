// The Zi Wei Dou Shu solar-term table.
#include <cmath>
#include <cstdint>
#include <string>

#include "east_asian/ziwei/sibi_files.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sibi1;
    const std::string path = fuzz::WriteInput(SolarTermFileName, data, size);
    static TSolarTermTable table;
    // The table is static and outlives each run, so every entry is reset to -1 first; this lets a
    // failed read be checked for writing nothing.
    for (auto& year : table) year.fill(-1);
    try {
        SolarTermTableRead(path, table);
    } catch (const rtl::EInOutError&) {
        // A read that throws an in-out error must leave every entry at the -1 fill.
        for (const auto& year : table)
            for (const double v : year) FUZZ_CHECK(v == -1);
        return 0;
    }
    return 0;
}
