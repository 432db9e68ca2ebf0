// The leap-second file "uruubyou.dat": the built-in rows stay as they are, the rows appended follow
// one another a second of Delta T apart, and every appended leap second converts to its ephemeris
// second and back as second 60 of its day.
#include <cstdint>
#include <string>

#include "core/timescale.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64vmqxcommA1;
    // The reader appends to the tables of the process: every input starts from the built-in ones.
    static const auto builtInRows = UruubyouTDT;
    static const auto builtInMonths = uruubyoudata;
    static const int32_t builtInLast = Maxuruubyoudata;
    UruubyouTDT = builtInRows;
    uruubyoudata = builtInMonths;
    Maxuruubyoudata = builtInLast;

    (void)fuzz::WriteInput("uruubyou.dat", data, size);
    Readuruubyoudata(fuzz::ScratchFolder().string() + "/");
    FUZZ_CHECK(Maxuruubyoudata >= builtInLast && Maxuruubyoudata <= 100);
    for (int32_t i = 0; i <= builtInLast; ++i) FUZZ_CHECK(UruubyouTDT[i] == builtInRows[i]);
    for (int32_t i = builtInLast + 1; i <= Maxuruubyoudata; ++i) {
        const auto& row = UruubyouTDT[i];
        const auto& previous = UruubyouTDT[i - 1];
        FUZZ_CHECK(row[0] > previous[0] && row[7] == previous[7] + 1);
        FUZZ_CHECK(row[4] == 23 && row[5] == 59 && row[6] == 60);
        FUZZ_CHECK((row[2] == 6 && row[3] == 30) || (row[2] == 12 && row[3] == 31));
        FUZZ_CHECK(uruubyoudata[i] > 201701);

        // Second 60 of that day in UTC is this row's ephemeris second, and back.
        const auto y = static_cast<double>(row[1]), mo = static_cast<double>(row[2]), d = static_cast<double>(row[3]);
        FUZZ_CHECK(YYMMDDHHMSSCtoEphmerisTime(y, mo, d, 23, 59, 60, 0, 0) == row[0]);
        double by, bmo, bd, bh, bmi, bs, pd, pt;
        EphmerisTimeToYYMMDDHHMSSCDYDT(row[0], 0, 0, by, bmo, bd, bh, bmi, bs, pd, pt);
        FUZZ_CHECK(by == y && bmo == mo && bd == d && bh == 23 && bmi == 59 && bs == 60);
    }
    return 0;
}
