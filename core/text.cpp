/*
 * Wraps the runtime library's copy, trim and number parsing with lenient defaults (failed parses
 * give 0), and counts and slices UTF-8 text by characters by skipping continuation bytes.
 */
#include "core/text.h"

#include <algorithm>

#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"

namespace TEV64vmqxcommA1 {
namespace {

bool IsContinuation(char c) noexcept
{
    // A byte of the form 10xxxxxx continues a UTF-8 character; every other byte starts one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// Byte offset of the character with 0-based index n (the size when the text is shorter).
size_t OffsetOfChar(const std::string& text, size_t n) noexcept
{
    size_t i = 0;
    // Each pass steps over one lead byte and its continuation bytes: for "aé" (61 C3 A9), n=1
    // gives 1 and n=2 gives 3.
    while (i < text.size() && n > 0) {
        ++i;
        while (i < text.size() && IsContinuation(text[i]))
            ++i;
        --n;
    }
    return i;
}

}  // namespace

std::string copys(const std::string& text, int32_t start, int32_t count)
{
    return rtl::CopyAnsiBytes(text, start, count);
}

std::string Extract34(const std::string& text)
{
    std::string s = text;
    std::replace(s.begin(), s.end(), '"', ' ');
    return rtl::Trim(s);
}

double StringToFloatN(const std::string& text) noexcept
{
    double v = 0;
    return rtl::TryStrToFloat(text, v) ? v : 0.0;
}

int32_t StringToIntegerN(const std::string& text) noexcept
{
    int32_t v = 0;
    return rtl::TryStrToInt(text, v) ? v : 0;
}

size_t CharCount(const std::string& text) noexcept
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

std::string CopyChars(const std::string& text, size_t start, size_t count)
{
    // A start of 0 counts as position 1.
    if (start < 1)
        start = 1;
    const size_t from = OffsetOfChar(text, start - 1);
    // Counts characters from `from` onward, so a count past the end stops at the text's size.
    const size_t to = from + OffsetOfChar(text.substr(from), count);
    return text.substr(from, to - from);
}

}  // namespace TEV64vmqxcommA1
