// The check of the symbol font "vmqxeudc.tte" before it is loaded or installed: any bytes are
// judged without reading outside them, the file and the bytes in memory get the same verdict, and
// a font judged sound is refused again once any one of its bytes is changed.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/vcl/font_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using vcl::TFontFault;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const TFontFault fault = vcl::SfntFault(bytes);
    FUZZ_CHECK(fault != TFontFault::Missing);
    FUZZ_CHECK(vcl::FontFileFault(fuzz::WriteInput("vmqxeudc.tte", data, size)) == fault);
    if (fault == TFontFault::Sound) {
        // A changed byte changes the sum of the whole file, whatever else it leaves alone.
        for (const size_t at : {size_t(0), size / 2, size - 1}) {
            std::string changed = bytes;
            changed[at] = static_cast<char>(changed[at] ^ 0x5A);
            FUZZ_CHECK(vcl::SfntFault(changed) != TFontFault::Sound);
        }
    }
    return 0;
}
