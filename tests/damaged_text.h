#pragma once
// Damaged copies of one of the suite's text files (base settings, language texts), for the tables
// of the tests that read them: the same file emptied, cut short in the middle of a line,
// overwritten with zeros or random bytes (a fixed seed) of its length, and saved as UTF-16 with its
// byte-order mark, as a text editor does.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/codepage.h"

namespace testsupport {

struct TTextDamage {
    const char* Name;
    std::string Bytes;
};

/// UTF-8 text as UTF-16 little-endian with its byte-order mark.
inline std::string Utf16LE(std::string_view utf8)
{
    std::string out("\xFF\xFE", 2);
    const auto put = [&](uint32_t unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    };
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        i += length;
        if (c >= 0x10000) {
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

/// The damages of a file whose intact bytes (in the code page) are given. The cut falls inside a
/// line, at the middle of the file.
inline std::vector<TTextDamage> TextDamages(const std::string& intact)
{
    std::string cut = intact.substr(0, intact.size() / 2);
    while (!cut.empty() && (cut.back() == '\n' || cut.back() == '\r')) cut.pop_back();
    std::string noise(intact.size(), '\0');
    std::mt19937 random(20240917);
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    return {
        {"empty", ""},
        {"cut short", cut},
        {"zeros", std::string(intact.size(), '\0')},
        {"random bytes", noise},
        {"UTF-16", Utf16LE(rtl::FromAnsi(intact))},
    };
}

/// The damages of a hand-over file between the programs: those of every text file, a cut to ten
/// bytes, and the file holding a value no calendar or map holds (given whole, in the code page).
inline std::vector<TTextDamage> HandOverDamages(const std::string& intact, const std::string& impossible)
{
    std::vector<TTextDamage> d = TextDamages(intact);
    d.push_back({"cut to 10 bytes", intact.substr(0, 10)});
    d.push_back({"an impossible number", impossible});
    return d;
}

}  // namespace testsupport
