// The Sukuyo settings file: taken whole with values in range or refused, and the settings
// written read back the same.
#include <cstdint>
#include <string>

#include "east_asian/sukuyo/files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64syuku1;
    const std::string path = fuzz::WriteInput(SyukuSetteiFileName, data, size);
    TSyukuSettei s;
    if (SyukuSetteiLoad(path, s) != EastAsian::TOwnFileFault::None) return 0;
    FUZZ_CHECK(s.Count == 27 || s.Count == 28);
    FUZZ_CHECK(s.Method >= 0 && s.Method <= 2);
    const std::string copy = (fuzz::ScratchFolder() / "syuku_copy.ivm").string();
    FUZZ_CHECK(SyukuSetteiWrite(copy, s).empty());
    TSyukuSettei back{7, 7, 7, 7};
    FUZZ_CHECK(SyukuSetteiLoad(copy, back) == EastAsian::TOwnFileFault::None);
    FUZZ_CHECK(back.BackColor == s.BackColor && back.TextColor == s.TextColor);
    FUZZ_CHECK(back.Count == s.Count && back.Method == s.Method);
    return 0;
}
