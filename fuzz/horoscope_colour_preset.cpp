// The full horoscope program's colour presets ("TEV64horoKZColorWhite.ivm" and its twins): the
// colours read are written and read back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "horoscope/settings/color_presets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64nptKZ701settei;
    const std::string path = fuzz::WriteInput(ColorWhiteFileName(), data, size);
    TColorPreset preset{};
    const int32_t rc = ReadColorInto(path, preset.Cacolor, preset.Caline, preset.ChartColor);
    FUZZ_CHECK(rc == 0 || rc == 106);
    TColorPreset direct{};
    const int32_t parsed = ParseColorPreset(std::string(reinterpret_cast<const char*>(data), size), direct);
    if (rc == 0) {
        FUZZ_CHECK(parsed == 0);
        FUZZ_CHECK(ColorPresetLines(direct) == ColorPresetLines(preset));
    } else {
        // A damaged preset colours nothing.
        FUZZ_CHECK(ColorPresetLines(preset) == ColorPresetLines(TColorPreset{}));
    }

    const std::string copy = (fuzz::ScratchFolder() / ColorBlackFileName()).string();
    FUZZ_CHECK(WriteColor(copy, preset) == 0);
    TColorPreset back{};
    FUZZ_CHECK(ReadColorInto(copy, back.Cacolor, back.Caline, back.ChartColor) == 0);
    FUZZ_CHECK(ColorPresetLines(back) == ColorPresetLines(preset));
    return 0;
}
