// The lunar month table of the date dialogs.
#include <array>
#include <cstdint>
#include <string>

#include "dialogs/lunar_month_table.h"
#include "fuzz/fuzz_support.h"

// Feeds the input to the lunar month table reader and checks that it returns 0 or 1, that a failed
// read writes no entry, and that reading the file again repeats the table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("VMSQ%B.DAT", data, size);
    static std::array<int32_t, 3801> table;
    // The -5 marker shows whether a failed read wrote any entry.
    table.fill(-5);
    const int32_t rc = TEV64vmqxcommB2::LunarMonthTableRead(path, table);
    FUZZ_CHECK(rc == 0 || rc == 1);
    if (rc != 0) {
        for (const int32_t v : table) FUZZ_CHECK(v == -5);
        return 0;
    }
    // Reading again gives the same table.
    static std::array<int32_t, 3801> again;
    FUZZ_CHECK(TEV64vmqxcommB2::LunarMonthTableRead(path, again) == 0);
    FUZZ_CHECK(again == table);
    return 0;
}
