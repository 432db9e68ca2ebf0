// The Sukuyo program's lunar month table, then the old-calendar dates and mansions it gives.
#include <cstdint>
#include <string>

#include "east_asian/sukuyo/files.h"
#include "east_asian/sukuyo/mansions.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/errors.h"

// Reads the Sukuyo lunar month table from the input, then converts a spread of day counts to
// old-calendar dates and checks each date and its mansion, for both 27 and 28 mansions, stay in
// range.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64syuku1;
    const std::string path = fuzz::WriteInput(SyukuMonthTableFileName, data, size);
    static TLunarMonthTable table;
    table.fill(29);
    try {
        SyukuMonthTableRead(path, table);
    } catch (const rtl::EInOutError&) {
        // A file the reader throws on ends the run; any other exception still reaches the fuzzer.
        return 0;
    }
    for (const double d : {-5.0, 1.0, 15.5, 400.0, 100000.0, 170000.0, 300000.0}) {
        TKyuDate date;
        if (KyuDateOfDayCount(d, table, date) != 0) continue;
        FUZZ_CHECK(date.Month >= 1 && date.Month <= 12);
        FUZZ_CHECK(date.Day >= 1 && date.Day <= 30);
        for (const int32_t count : {27, 28}) {
            const int32_t m = SyukuOfKyuDate(date, count);
            FUZZ_CHECK(m >= 1 && m <= count);
        }
    }
    return 0;
}
