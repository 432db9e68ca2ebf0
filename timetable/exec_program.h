#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64timeout {

/// What stands in the way of starting a program file.
enum class TProgramFileState : int32_t { Ready = 0, Missing = 1, NotExecutable = 2 };

/// Whether a path names an existing executable regular file (letter case resolved).
[[nodiscard]] TProgramFileState ProgramFileState(const std::string& path);

/// The path ExecProgram starts: FileName with "\" read as "/", a relative name taken in
/// Directory (the current folder when Directory is empty), letter case resolved as on the
/// original platform.
[[nodiscard]] std::string ProgramPathOf(const std::string& FileName, const std::string& Directory);

/// Starts a program file directly (no shell, documents are not opened with another program)
/// with the blank-separated Parameters as its arguments ("..." keeps blanks in one argument),
/// in Directory (the current folder when empty), without waiting. Paths and parameters are
/// taken whole, whatever their length. ShowCommand is accepted for the callers' sake; the
/// desktop shows the new program's window as it does any other.
/// A missing or non-executable file, or a failed start, is reported in a message box.
/// @return true when the program started
bool ExecProgram(const std::string& FileName, const std::string& Parameters, const std::string& Directory,
                 int32_t ShowCommand);
/// As above with the arguments given one by one: each reaches the program whole, whatever it holds.
bool ExecProgram(const std::string& FileName, const std::vector<std::string>& Arguments,
                 const std::string& Directory, int32_t ShowCommand);

}  // namespace TEV64timeout
