#pragma once
#include <string>
#include <vector>

namespace vcl {

/// Starts a program file with an argument list, directly (no shell reads the arguments), in
/// `workingDir` (the current folder when empty), without waiting for it. true when it started;
/// otherwise false and the reason in `error`.
bool StartProgram(const std::string& file, const std::vector<std::string>& args, const std::string& workingDir,
                  std::string* error = nullptr);

/// The arguments of a parameter text as the original command lines were written: split at
/// blanks, a pair of double quotes keeps blanks inside one argument.
[[nodiscard]] std::vector<std::string> SplitParameters(const std::string& parameters);

/// Opens a document or folder with the desktop's program for it. false when nothing opened it.
bool OpenDocument(const std::string& path);

}  // namespace vcl
