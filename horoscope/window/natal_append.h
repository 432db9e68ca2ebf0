#pragma once
// Appending one record to a birth-data file (native with a count line, or CSV by extension) so
// that no failure loses a record: the file is checked first, the new content goes into a
// temporary file beside it and replaces the file by a rename.
#include <string>

#include "core/natal_record.h"

namespace TEV64nptKZ001chartnpt {

/// Appends r (local time at zone ddu) to the file at path, creating the file when missing (a
/// device under its name is written in place, as a new file). The old lines stay byte for byte
/// (lines end in CR LF); a native file's count goes up by one.
/// @return the empty text on success; else why nothing was changed (a record the file's form
///         cannot hold, a file that cannot be read or has unreadable lines or a bad count, 10000
///         records already, or what stands in the way of the save: rtl::UnwritableDetail)
[[nodiscard]] std::string AppendNatalRecord(const std::string& path, const TEV64vmqxcommA1::NatalDataRecord& r,
                                            double ddu);

}  // namespace TEV64nptKZ001chartnpt
