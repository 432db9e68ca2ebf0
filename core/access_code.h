#pragma once
// The access code that opens the hidden expert settings of the programs: the keyed line
// "PAS:= <code>" of a file in the system-data folder. The code is never shown, logged or kept
// beyond the comparison.
#include <string>

namespace TEV64vmqxcommA1 {

/// True when typed equals the code of the last "PAS:=" line of the file at path exactly
/// (case-sensitive; blanks around the code do not count). False when the file cannot be
/// read or holds no such line or an empty code. The comparison takes the same time wherever the
/// texts differ, and the bytes read are wiped before they are released.
[[nodiscard]] bool AccessCodeFileMatches(const std::string& path, const std::string& typed);

/// The message for an access-code file at path that is there but damaged (empty, no text of the
/// code page, cut short), which no typed code can match, or that has no "PAS:=" line or more than
/// one (the last one's code is the one): the path, the cause and what to do, never the code. Empty
/// when the file is missing or sound (one "PAS:=" line; an empty code on it closes the expert mode
/// on purpose). The bytes read are wiped before they are released.
[[nodiscard]] std::string AccessCodeFileProblem(const std::string& path);

/// Compares two texts in a time that depends on their lengths only.
[[nodiscard]] bool ConstantTimeEquals(const std::string& a, const std::string& b) noexcept;

}  // namespace TEV64vmqxcommA1
