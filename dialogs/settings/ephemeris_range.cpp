/*
 * Reads an ephemeris file as 1024-byte records and builds the range text the settings dialog shows
 * beside it. checkEphemeris opens the file as records and takes integers 254 and 255 of the first
 * and the last record as their dates and day numbers. EphemerisDaysText instead asks the core
 * ephemeris code for the file's state and span, and turns that span into whole local days. It
 * falls back to empty text for a missing or unreadable file, or to the damaged label.
 */
#include "dialogs/settings/ephemeris_range.h"

#include <array>
#include <cstddef>

#include "core/ephemeris.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/recordfile.h"

namespace TEV64vmqxcommB1 {
namespace {

// One record of the file; integers 254 and 255 lie at byte offsets 1016 and 1020 within it.
constexpr int32_t BlockBytes = 1024;

/// Integer i of a block, stored little-endian whatever the machine.
int32_t BlockInteger(const std::array<std::byte, BlockBytes>& block, int32_t i) noexcept
{
    // Byte k of integer i sits at offset 4*i+k; for i = 255 that is bytes 1020 to 1023, the last
    // four of the block.
    const auto b = [&](int32_t k) { return static_cast<uint32_t>(block[4 * i + k]); };
    // The lowest byte comes first, so bytes 01 02 00 00 give 0x0201 = 513 whatever the machine's
    // byte order.
    return static_cast<int32_t>(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
}

}  // namespace

int32_t checkEphemeris(const std::string& FileName, double& firstDay, double& lastBlockDay, double& firstDate,
                       double& lastBlockDate)
{
    if (!rtl::FileExists(FileName))
        return 1;
    rtl::TRecordFile f(BlockBytes);
    f.AssignFile(FileName);
    f.Reset();
    // Seek(blocks - 1) below treats this size as a count of records, not of bytes.
    const int64_t blocks = f.FileSize();
    std::array<std::byte, BlockBytes> block{};
    f.Seek(0);
    f.Read(block);  // a file shorter than one block fails here
    const double day0 = BlockInteger(block, 255);
    const double date0 = BlockInteger(block, 254);
    f.Seek(blocks - 1);
    f.Read(block);
    const double dayN = BlockInteger(block, 255);
    const double dateN = BlockInteger(block, 254);
    // The outputs are assigned only after both reads have returned, so a throw from Read leaves
    // the caller's values as they were.
    f.CloseFile();
    firstDay = day0;
    firstDate = date0;
    lastBlockDay = dayN;
    lastBlockDate = dateN;
    return 0;
}

std::string EphemerisRangeText(double firstDate, double lastBlockDate, const std::string& separator)
{
    return rtl::FormatFloat("00000000", firstDate) + separator + rtl::FormatFloat("00000000", lastBlockDate);
}

std::string EphemerisDaysText(const std::string& path, double zone, const std::string& separator)
{
    namespace A1 = TEV64vmqxcommA1;
    const A1::TEphemerisFileState state = A1::EphemerisFileState(path);
    if (state == A1::TEphemerisFileState::Damaged) return EphemerisDamagedLabel;
    if (state != A1::TEphemerisFileState::Whole) return {};
    int64_t first = 0, end = 0;
    double firstDate = 0, lastDate = 0;
    try {
        if (A1::EphemerisSpan(path, first, end) != 0) return {};
    } catch (const rtl::EInOutError&) {
        return {};
    }
    // When no whole local day falls in the span, the text shows both dates as 00000000 rather than
    // staying empty.
    if (!A1::WholeLocalDays(first, end, zone, firstDate, lastDate)) return EphemerisRangeText(0, 0, separator);
    return EphemerisRangeText(firstDate, lastDate, separator);
}

}  // namespace TEV64vmqxcommB1
