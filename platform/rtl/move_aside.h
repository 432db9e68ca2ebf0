#pragma once
// Keeping a file the program could not read: it is renamed beside itself instead of being
// written over.
#include <string>
#include <string_view>

namespace rtl {

/// Renames the file at path to path + ".unreadable" (or ".unreadable2", ".unreadable3", ... the
/// first name not taken, however many are) in its own folder; an entry there is never replaced.
/// @return the new path; empty when the file could not be renamed (it then stays as it was: the
///         folder is not writable, or the name with the suffix is too long) and when a folder
///         stands under the name (a folder is never moved)
[[nodiscard]] std::string MoveAside(std::string_view path);

}  // namespace rtl
