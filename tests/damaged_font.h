#pragma once
// Damaged copies of the suite's symbol font for the tests of the code that loads or installs it:
// the kinds of damage a file meets when a copy breaks off or a disk overwrites it, each made from
// the bytes of the real font the build writes into the program folder.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

/// The symbol font the build makes, in the program folder of the build.
inline std::string BuiltSymbolFont(const std::string& suiteDir)
{
    return suiteDir + "/vmqxeudc.tte";
}

/// The bytes of a file; empty when it cannot be read.
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Offset and length of a table of an sfnt file, from its directory; {0, 0} when it has none.
struct TTableSpan {
    uint32_t Offset = 0;
    uint32_t Length = 0;
};
inline TTableSpan TableSpan(const std::string& font, const char (&tag)[5])
{
    const auto be = [&font](size_t at, int n) {
        uint32_t v = 0;
        for (int k = 0; k < n; ++k) v = v << 8 | static_cast<uint8_t>(font[at + k]);
        return v;
    };
    if (font.size() < 12) return {};
    const uint32_t count = be(4, 2);
    for (uint32_t i = 0; i < count && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const size_t at = 12 + 16 * i;
        if (font.compare(at, 4, tag, 4) == 0) return {be(at + 8, 4), be(at + 12, 4)};
    }
    return {};
}

struct TDamagedFont {
    const char* Name;
    std::string Bytes;
};

/// The damaged copies of a sound font: emptied, cut to 10 bytes, cut to half, zeros and random
/// bytes of its length, 4096 zeros over its middle, one byte inverted in its glyph outlines.
inline std::vector<TDamagedFont> DamagedFonts(const std::string& sound)
{
    std::vector<TDamagedFont> out;
    out.push_back({"emptied", ""});
    out.push_back({"cut to 10 bytes", sound.substr(0, 10)});
    out.push_back({"cut to half", sound.substr(0, sound.size() / 2)});
    out.push_back({"zeros", std::string(sound.size(), '\0')});
    std::string noise(sound.size(), '\0');
    std::mt19937 random(88163);
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    out.push_back({"random bytes", noise});
    std::string zeroRun = sound;
    const size_t runAt = sound.size() > 4096 ? (sound.size() - 4096) / 2 : 0;
    std::fill_n(zeroRun.begin() + static_cast<std::ptrdiff_t>(runAt), std::min<size_t>(4096, sound.size()), '\0');
    out.push_back({"4096 zeros inside", zeroRun});
    std::string flipped = sound;
    const TTableSpan glyf = TableSpan(sound, "glyf");
    if (glyf.Length > 0 && glyf.Offset + glyf.Length <= sound.size())
        flipped[glyf.Offset + glyf.Length / 2] = static_cast<char>(~flipped[glyf.Offset + glyf.Length / 2]);
    out.push_back({"one byte inverted in glyf", flipped});
    return out;
}

}  // namespace testsupport
