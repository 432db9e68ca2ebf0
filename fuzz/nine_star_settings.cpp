// The Nine Star program's settings file "TEV64Sangen.ivm": a longitude on the Earth and settings
// in range, or the file refused whole; what is written reads back to the same lines.
#include <cmath>
#include <cstdint>
#include <string>

#include "east_asian/nine_star/reading_state.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sangen1;
    const std::string path = fuzz::WriteInput(SangenSetteiFileName, data, size);
    const TSangenSettei before{};
    TSangenSettei s = before;
    if (SangenSetteiLoad(path, s) != EastAsian::TOwnFileFault::None) {
        FUZZ_CHECK(s.Longitude == before.Longitude && s.PlaceName == before.PlaceName && s.FontName == before.FontName);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(s.Longitude) && std::fabs(s.Longitude) <= 180.0);
    TSangenColors colours;
    FUZZ_CHECK(SchemeColors(s.ColorScheme, colours));
    FUZZ_CHECK(s.DayStarMode >= 0 && s.DayStarMode <= 3 && (s.YearRule == 0 || s.YearRule == 1));
    (void)SangenHeaderText(20240101, 123000, s);

    const std::string copy = (fuzz::ScratchFolder() / "sangen_copy.ivm").string();
    FUZZ_CHECK(SangenSetteiWrite(copy, s).empty());
    TSangenSettei back;
    FUZZ_CHECK(SangenSetteiLoad(copy, back) == EastAsian::TOwnFileFault::None);
    for (int32_t line = 0; line < 6; ++line) {
        // Texts with a line break cannot come back as one line.
        if ((line == 2 || line == 5) && SangenSetteiLine(line, s).find_first_of("\r\n") != std::string::npos) continue;
        FUZZ_CHECK(SangenSetteiLine(line, back) == SangenSetteiLine(line, s));
    }
    return 0;
}
