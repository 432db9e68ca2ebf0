#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace rtl {

/// What the user can do about an input/output error code, one Japanese sentence.
[[nodiscard]] const char* IoErrorAdvice(int32_t errorCode) noexcept;
/// The message a checked step's EInOutError carries: the code and its text (IoErrorText), the
/// file (when given) on a line of its own, and what to do.
[[nodiscard]] std::string IoErrorMessage(int32_t errorCode, const std::string& path);

/// What stands in the way of reading a file that is there.
enum class TUnreadable : uint8_t {
    None,          // a regular file that opens for reading
    Folder,        // a folder (or another entry that is no file) under the file's name
    NoPermission,  // the permissions forbid reading it
    Other,         // it could not be opened or read for another reason
};
/// The kind for an entry that is a folder (isFolder) or whose open for reading failed with the
/// POSIX errno (0: it opened).
[[nodiscard]] TUnreadable UnreadableOf(bool isFolder, int errnoValue) noexcept;
/// Looks at the path (letter case resolved): None for a readable file and for nothing there.
[[nodiscard]] TUnreadable UnreadableAt(const std::string& path);
/// The cause in the words of the programs' messages, without a full stop ("ファイルではなく
/// フォルダです", "読み取りの権限がありません", "読み込めません"); empty for None.
[[nodiscard]] const char* UnreadableCause(TUnreadable kind) noexcept;
/// What the user can do about it, one Japanese sentence; empty for None.
[[nodiscard]] const char* UnreadableAdvice(TUnreadable kind) noexcept;

/// The text of an exception for a message box: the message of an EInOutError and every other
/// text of the suite as it is; the runtime library's English texts (a failed stream step, a file
/// system error, no memory) in Japanese, naming the file where the error carries one, with what
/// to do.
[[nodiscard]] std::string ExceptionText(const std::exception& e);

}  // namespace rtl
