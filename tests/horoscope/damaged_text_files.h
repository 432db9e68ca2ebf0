#pragma once
// The ways a text file of the full horoscope program is found damaged, made from the bytes of a
// whole file: emptied, cut short (to 10 bytes, to half), zeros over it, random bytes (a fixed
// seed) of its length, and its text saved as UTF-16 (little-endian with its byte order mark, as
// the desktop's editors save it).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/codepage.h"

namespace damaged_text {

/// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes bytes as the whole file.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// UTF-16LE with a byte order mark of the text of bytes in the code page.
inline std::string Utf16Of(const std::string& bytes)
{
    const std::string utf8 = rtl::FromAnsi(bytes);
    std::string out = "\xFF\xFE";
    const auto put = [&out](uint32_t unit) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    };
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
        i += n;
    }
    return out;
}

/// Random bytes (a fixed seed) as many as count.
inline std::string RandomBytes(size_t count)
{
    std::mt19937 random(20240315);
    std::string out(count, '\0');
    for (char& c : out) c = static_cast<char>(random() & 0xFF);
    return out;
}

struct TDamage {
    const char* Name;
    std::string (*Make)(const std::string& whole);
    const char* Cause;  // the words a message gives for it
};

inline constexpr const char* EmptyCause = "空のファイルです";
inline constexpr const char* CutCause = "途中で切れています";
inline constexpr const char* NotTextCause = "文字のファイルではありません";

/// The damage kinds, each made from the whole file's bytes (at least 40 of them, and not cut in
/// half at a line end).
inline const std::vector<TDamage>& Kinds()
{
    static const std::vector<TDamage> kinds = {
        {"emptied", [](const std::string&) { return std::string(); }, EmptyCause},
        {"cut to 10 bytes", [](const std::string& w) { return w.substr(0, 10); }, CutCause},
        {"cut in half", [](const std::string& w) { return w.substr(0, w.size() / 2); }, CutCause},
        {"zeros over it", [](const std::string& w) { return std::string(w.size(), '\0'); }, NotTextCause},
        {"random bytes", [](const std::string& w) { return RandomBytes(w.size()); }, NotTextCause},
        {"saved as UTF-16", [](const std::string& w) { return Utf16Of(w); }, NotTextCause},
    };
    return kinds;
}

}  // namespace damaged_text
