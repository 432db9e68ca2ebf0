#pragma once
// The checks a TrueType or OpenType file carries in itself (its table directory, a checksum for
// every table and one for the whole file), made before a font is used: a file cut short or
// overwritten in part is refused instead of drawing other shapes. No Qt here: the Qt-free code
// that installs the symbol font checks it with the same rule.
#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

/// What the check of a font file found, in the order the checks are made.
enum class TFontFault : uint8_t {
    Sound,      // every check passed
    Missing,    // no file at the path, or it cannot be read
    Cut,        // the file ends inside its offset table, its table directory or one of its tables
    NotSfnt,    // the first four bytes name neither TrueType (0x00010000, "true") nor OpenType ("OTTO")
    Directory,  // an impossible table directory: no tables, search fields that do not fit the
                // count, tags out of order, a table off a 4-byte boundary or over the directory
    NoHead,     // no 'head' table of at least 54 bytes with the magic number 0x5F0F3CF5
    TableSum,   // a table's bytes do not add up to the checksum of its directory entry
    FileSum,    // the whole file does not add up with the checkSumAdjustment kept in 'head'
};

/// Checks the bytes of a single-font sfnt file (not a collection). Checksums are the sums of
/// big-endian 32-bit words, mod 2^32, of a table zero-padded to a multiple of 4; 'head' is summed
/// with its checkSumAdjustment taken as 0, and the whole file with it must give 0xB1B0AFBA.
[[nodiscard]] TFontFault SfntFault(std::string_view bytes) noexcept;

/// Reads the file at path and checks it as SfntFault does; Missing when it cannot be read.
[[nodiscard]] TFontFault FontFileFault(const std::string& path);

}  // namespace vcl
