#pragma once
// Keeping a file the program could not read: it is renamed beside itself instead of being
// written over.
#include <string>
#include <string_view>

namespace rtl {

/// Renames the file at path to path + ".unreadable" (or ".unreadable2", ".unreadable3", ... when
/// that name is taken) in its own folder.
/// @return the new path; empty when the file could not be renamed (it then stays as it was)
[[nodiscard]] std::string MoveAside(std::string_view path);

}  // namespace rtl
