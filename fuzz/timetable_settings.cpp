// The aspect time table's settings file "TEV64TimeAspect.ivm": every field in its range, and the
// file written from what was read reads back to the same lines.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "timetable/settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64timeasp1;
    const std::string path = fuzz::WriteInput(TimeAspSetteiFileName, data, size);
    TTimeAspSettei s = DefaultTimeAspSettei();
    const int32_t rc = TimeAspSetteiReadFile(path, s);
    FUZZ_CHECK(rc == SetteiRead || rc == SetteiIncomplete || rc == SetteiUnreadable);
    for (const auto& row : s.Points)
        for (const int32_t v : row) FUZZ_CHECK(v == 0 || v == 1);
    for (const auto& row : s.Aspects)
        for (const int32_t v : row) FUZZ_CHECK(v == 0 || v == 1);
    FUZZ_CHECK(s.Method >= 0 && s.Method <= 9 && s.Bunten >= 0 && s.Bunten <= 4);
    FUZZ_CHECK(s.UserSign >= 0 && s.UserSign <= 12 && s.Dh >= -1 && s.Dh <= 23);
    FUZZ_CHECK(std::isfinite(s.UserDegree) && s.UserDegree >= 0 && s.UserDegree <= 30);
    FUZZ_CHECK(std::isfinite(s.HN) && s.HN >= 0 && s.HN <= 1000);
    FUZZ_CHECK(std::isfinite(s.Orb) && s.Orb >= 0 && s.Orb <= 3);

    const std::string copy = (fuzz::ScratchFolder() / "timeasp_copy.ivm").string();
    FUZZ_CHECK(TimeAspSetteiWriteFile(copy, s) == 0);
    TTimeAspSettei back = DefaultTimeAspSettei();
    const int32_t rb = TimeAspSetteiReadFile(copy, back);
    // Texts holding a line break cannot come back as one line; everything else must.
    const bool oneLineTexts = (s.PeriodStart + s.PeriodEnd + s.OutputName).find_first_of("\r\n") == std::string::npos;
    if (oneLineTexts) {
        FUZZ_CHECK(rb == SetteiRead);
        FUZZ_CHECK(TimeAspSetteiLines(back) == TimeAspSetteiLines(s));
    }
    return 0;
}
