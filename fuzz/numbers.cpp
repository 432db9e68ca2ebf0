// The text-to-number readers: strict and lenient readings must agree where both accept, a number
// that reads is finite, and its shortest text reads back as (nearly) the same number.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/rtl/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The lenient readers skip blanks and tabs only, the strict ones every control character at
    // the ends (as the platform's own): they are compared where the text starts alike for both.
    const size_t lead = text.find_first_not_of(" \t");
    const bool sameStart = lead == std::string_view::npos || static_cast<unsigned char>(text[lead]) > ' ';

    double strict = 0;
    const bool strictOk = rtl::TryStrToFloat(text, strict);
    const double lenient = rtl::ValFloat(text);
    FUZZ_CHECK(std::isfinite(lenient));
    FUZZ_CHECK(rtl::StrToFloatDef(text, -7.25) == (strictOk ? strict : -7.25));
    if (strictOk) {
        FUZZ_CHECK(std::isfinite(strict));
        if (sameStart) FUZZ_CHECK(lenient == strict);
        const std::string shown = rtl::FloatToStr(strict);
        double back = 0;
        FUZZ_CHECK(rtl::TryStrToFloat(shown, back));
        FUZZ_CHECK(std::fabs(back - strict) <= std::fabs(strict) * 1e-14);
        FUZZ_CHECK(rtl::FloatToStr(back) == shown);
    }

    int32_t whole = 0;
    const bool intOk = rtl::TryStrToInt(text, whole);
    FUZZ_CHECK(rtl::StrToIntDef(text, -7) == (intOk ? whole : -7));
    if (intOk) {
        if (sameStart) FUZZ_CHECK(rtl::ValInt(text) == whole);
        int64_t wide = 0;
        FUZZ_CHECK(rtl::TryStrToInt64(text, wide) && wide == whole);
        double asReal = 0;
        FUZZ_CHECK(rtl::TryStrToFloat(text, asReal) && asReal == whole);
        FUZZ_CHECK(rtl::IntToStr(whole) == std::to_string(whole));
    }
    // What the callers do next with a value read leniently: cut it, round it, show it.
    (void)rtl::Trunc(lenient);
    (void)rtl::Round(lenient);
    (void)rtl::Floor32(lenient);
    (void)rtl::Frac(lenient);
    const std::string_view pattern = text.substr(0, text.size() < 24 ? text.size() : 24);
    (void)rtl::FormatFloat(pattern, lenient);
    (void)rtl::FormatFloat("0.000", lenient);
    return 0;
}
