// The compatibility program's settings sets "aisyouNN.ivm" and their names file "aisyouc.ivm":
// a set that reads is taken whole or not at all, every colour in range and every number finite,
// and what the writer writes of it reads back to the same lines; the names read back as written.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "compatibility/aisyou_files.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/textfile.h"

namespace {

bool ColoursInRange(const TEV64aisyou1::TAisyouSettings& s) {
    for (const int32_t c : {s.BackColor, s.LineColor, s.ValueColor, s.PointColor, s.SignColor, s.GoodColor,
                            s.BadColor})
        if (c < 0 || c > 0xFFFFFF) return false;
    for (const auto& pair : s.AspectColor)
        for (const int32_t c : pair)
            if (c < 0 || c > 0xFFFFFF) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64aisyou1;
    BaseSettei.SYSTEMDAT = fuzz::ScratchFolder().string() + "/";
    ShowAisyouMessage = nullptr;

    // The bytes as set 3, read over the light preset: a failed read leaves it untouched.
    (void)fuzz::WriteInput("aisyou03.ivm", data, size);
    TAisyouSettings before;
    AisyouSetteiWhite(before);
    AisyouSettings = before;
    const TSetteiRead r = AisyouSetteiRead(3);
    const TAisyouSettings read = AisyouSettings;
    FUZZ_CHECK(ColoursInRange(read));
    FUZZ_CHECK(std::isfinite(read.WideOrb) && std::isfinite(read.TightOrb) && std::isfinite(read.HalfSumOrb));
    FUZZ_CHECK(std::isfinite(read.HalfSumHarmonic) && read.HalfSumHarmonic > 0);
    // Taken whole, or refused (a bad line, or bytes of no text the writer leaves) with a message
    // and nothing taken.
    FUZZ_CHECK(!r.Found || r.BadLine == 0);
    if (!r.Found) FUZZ_CHECK(AisyouSetteiLines(read) == AisyouSetteiLines(before) && !r.Message.empty());
    if (r.HarmonicRefused) FUZZ_CHECK(!r.Message.empty());

    // The half-sum dial of the settings read: every midpoint a number (a harmonic of 1e80 leaves
    // rounding crumbs a hair below 0, which is still a place on the dial).
    std::array<double, 24> lon{};
    for (size_t i = 0; i < lon.size(); ++i) lon[i] = 359.9 - 14.7 * static_cast<double>(i);
    for (const THalfSumEntry& e : HalfSumEntries(lon, read.HalfSumHarmonic))
        FUZZ_CHECK(std::isfinite(e.M) && std::fabs(e.M) <= 360);

    // The parser on the same lines gives what the file reader took (when it took the file).
    if (r.Found) {
        TAisyouSettings parsed;
        AisyouSetteiWhite(parsed);
        (void)AisyouSetteiParse(rtl::ReadAllLines(AisyouSetteiPath(3), rtl::TIoMode::Unchecked), parsed);
        FUZZ_CHECK(AisyouSetteiLines(parsed) == AisyouSetteiLines(read));
    }

    // Saved as set 4 and read back over the defaults: the same thirteen lines, nothing refused.
    FUZZ_CHECK(AisyouSetteiWrite(4) == 0);
    AisyouSetteiDefault();
    const TSetteiRead back = AisyouSetteiRead(4);
    FUZZ_CHECK(back.Found && back.BadLine == 0 && !back.HarmonicRefused);
    FUZZ_CHECK(AisyouSetteiLines(AisyouSettings) == AisyouSetteiLines(read));

    // The same bytes as the names file: ten names, which the writer keeps as they were read.
    (void)fuzz::WriteInput(SetNamesFile, data, size);
    AisyouNameRead();
    const auto names = AisyouNames;
    FUZZ_CHECK(AisyouNameWrite() == 0);
    AisyouNames = {};
    AisyouNameRead();
    FUZZ_CHECK(AisyouNames == names);
    return 0;
}
