// The Zi Wei Dou Shu lunar month table, then the first chart computed with it.
#include <cstdint>
#include <string>

#include "east_asian/ziwei/sibi_files.h"
#include "east_asian/ziwei/sibi_keisan.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sibi1;
    const std::string path = fuzz::WriteInput(MonthTableFileName, data, size);
    static TMonthTable table;
    table.fill(30);
    try {
        MonthTableRead(path, table);
    } catch (const rtl::EInOutError&) {
        for (const int32_t v : table) FUZZ_CHECK(v == 30);
        return 0;
    }
    // Old-calendar dates across the table, and charts in its first days (MJD -94530 lies in
    // February 1600) and in 2023 (MJD 60000), at 135 E.
    for (const double d : {1.0, 15.0, 400.0, 100000.0, 170000.0, 300000.0}) {
        const TOldDate o = MonthTableWalk(table, d);
        FUZZ_CHECK(o.Month >= 1 && o.Month <= 12);
    }
    for (const double T : {-94530.0, -94500.0, 60000.25}) {
        // A moment the table does not reach gives no chart at all; any other a whole one.
        const TSibiResult r = SibiCompute(T, 135.0, 1, 2026, table);
        FUZZ_CHECK(r.InTable == MonthTableCovers(table, T, 135.0));
        FUZZ_CHECK(r.InTable ? (r.H >= 1 && r.H <= 12 && r.B >= 1 && r.B <= 12) : (r.H == 0 && r.Z == 0));
    }
    return 0;
}
