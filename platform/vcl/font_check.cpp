#include "platform/vcl/font_check.h"

#include <bit>
#include <fstream>
#include <iterator>

#include "platform/rtl/paths.h"

namespace vcl {

namespace {

constexpr uint32_t OffsetTableBytes = 12;
constexpr uint32_t TableRecordBytes = 16;
constexpr uint32_t HeadMinBytes = 54;
constexpr uint32_t HeadAdjustmentAt = 8;  // checkSumAdjustment inside 'head'
constexpr uint32_t HeadMagicAt = 12;
constexpr uint32_t HeadMagic = 0x5F0F3CF5;
// What the whole file adds up to once checkSumAdjustment is in place (the OpenType 'head' table).
constexpr uint32_t WholeFontSum = 0xB1B0AFBA;

constexpr uint32_t Tag(const char (&t)[5]) noexcept
{
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint32_t(uint8_t(t[3]));
}

uint16_t Be16(std::string_view b, size_t at) noexcept
{
    return static_cast<uint16_t>(uint8_t(b[at]) << 8 | uint8_t(b[at + 1]));
}

uint32_t Be32(std::string_view b, size_t at) noexcept
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

/// The sum of the big-endian words of bytes, the last one filled up with zeros, mod 2^32.
uint32_t WordSum(std::string_view bytes) noexcept
{
    uint32_t sum = 0;
    size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4) sum += Be32(bytes, i);
    uint32_t last = 0;
    for (size_t k = 0; i + k < bytes.size(); ++k) last |= uint32_t(uint8_t(bytes[i + k])) << (24 - 8 * k);
    return sum + last;
}

struct TTableRecord {
    uint32_t Tag = 0;
    uint32_t CheckSum = 0;
    uint32_t Offset = 0;
    uint32_t Length = 0;
};

TTableRecord RecordAt(std::string_view b, uint32_t index) noexcept
{
    const size_t at = OffsetTableBytes + size_t(index) * TableRecordBytes;
    return {Be32(b, at), Be32(b, at + 4), Be32(b, at + 8), Be32(b, at + 12)};
}

}  // namespace

TFontFault SfntFault(std::string_view b) noexcept
{
    if (b.size() < OffsetTableBytes) return TFontFault::Cut;
    const uint32_t version = Be32(b, 0);
    if (version != 0x00010000 && version != Tag("true") && version != Tag("OTTO")) return TFontFault::NotSfnt;

    const uint32_t numTables = Be16(b, 4);
    if (numTables == 0) return TFontFault::Directory;
    const uint64_t directoryEnd = OffsetTableBytes + uint64_t(numTables) * TableRecordBytes;
    if (directoryEnd > b.size()) return TFontFault::Cut;
    // The binary-search fields follow from the count alone: a writer cannot get them otherwise.
    const uint32_t entrySelector = std::bit_width(numTables) - 1;
    const uint32_t searchRange = (1u << entrySelector) * TableRecordBytes;
    if (Be16(b, 6) != searchRange || Be16(b, 8) != entrySelector ||
        Be16(b, 10) != numTables * TableRecordBytes - searchRange)
        return TFontFault::Directory;

    bool cut = false;
    bool haveHead = false;
    TTableRecord head;
    for (uint32_t i = 0; i < numTables; ++i) {
        const TTableRecord r = RecordAt(b, i);
        if (i > 0 && r.Tag <= RecordAt(b, i - 1).Tag) return TFontFault::Directory;
        if (r.Offset % 4 != 0 || r.Offset < directoryEnd) return TFontFault::Directory;
        // 64 bits: an offset near 4 GiB plus a length must not wrap round into the file.
        if (uint64_t(r.Offset) + r.Length > b.size()) cut = true;
        if (r.Tag == Tag("head")) {
            head = r;
            haveHead = true;
        }
    }
    if (cut) return TFontFault::Cut;
    if (!haveHead || head.Length < HeadMinBytes || Be32(b, head.Offset + HeadMagicAt) != HeadMagic)
        return TFontFault::NoHead;

    const uint32_t adjustment = Be32(b, head.Offset + HeadAdjustmentAt);
    for (uint32_t i = 0; i < numTables; ++i) {
        const TTableRecord r = RecordAt(b, i);
        uint32_t sum = WordSum(b.substr(r.Offset, r.Length));
        if (r.Tag == Tag("head")) sum -= adjustment;  // summed as if the adjustment were 0
        if (sum != r.CheckSum) return TFontFault::TableSum;
    }
    if (WordSum(b) != WholeFontSum) return TFontFault::FileSum;
    return TFontFault::Sound;
}

TFontFault FontFileFault(const std::string& path)
{
    // A folder opens as a stream and then throws from inside the library: no font file there.
    if (!rtl::FileExists(path)) return TFontFault::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) return TFontFault::Missing;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return TFontFault::Missing;
    return SfntFault(bytes);
}

}  // namespace vcl
