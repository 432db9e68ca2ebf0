// The Zi Wei Dou Shu colour file: what is read is written and reads back the same.
#include <cstdint>
#include <string>

#include "east_asian/ziwei/sibi_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sibi1;
    const std::string path = fuzz::WriteInput(ColourFileName, data, size);
    const TSibiColours read = ColourFileRead(path);
    const std::string copy = (fuzz::ScratchFolder() / "sibiiro_copy.ivm").string();
    FUZZ_CHECK(ColourFileWrite(copy, read).empty());
    TSibiColours back;
    FUZZ_CHECK(ColourFileLoad(copy, back) == EastAsian::TOwnFileFault::None);
    FUZZ_CHECK(back.Text == read.Text && back.Background == read.Background);
    return 0;
}
