#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace rtl {

/// The run-time input/output error: thrown by checked file steps, carrying the error code
/// that an unchecked step would have left for IOResult (2 file not found, 3 path not found,
/// 5 access denied, 100 read past end, 101 disk write error, 103 file not open, 106 invalid
/// numeric format, ...).
class EInOutError : public std::runtime_error {
public:
    EInOutError(int32_t errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}
    int32_t ErrorCode;
};

/// Input/output error codes of the runtime, as IOResult and EInOutError carry them.
namespace ioerr {
inline constexpr int32_t FileNotFound = 2;
inline constexpr int32_t PathNotFound = 3;
inline constexpr int32_t TooManyOpenFiles = 4;
inline constexpr int32_t AccessDenied = 5;
inline constexpr int32_t WriteFault = 29;
inline constexpr int32_t ReadFault = 30;
inline constexpr int32_t ReadBeyondEnd = 100;
inline constexpr int32_t DiskWriteError = 101;
inline constexpr int32_t FileNotOpen = 103;
inline constexpr int32_t NotOpenForInput = 104;
inline constexpr int32_t NotOpenForOutput = 105;
inline constexpr int32_t InvalidNumber = 106;
}  // namespace ioerr

/// The English text of an input/output error code ("File not found" for 2), "I/O error" for others.
[[nodiscard]] const char* IoErrorText(int32_t errorCode) noexcept;

/// How a file step reports a failure: Checked throws EInOutError at once; Unchecked leaves the
/// code for IOResult and turns every later unchecked step of the thread into a no-op until
/// IOResult has been read.
enum class TIoMode : uint8_t { Checked, Unchecked };

/// Returns the code of the last failed unchecked file step of this thread (0 none) and clears it.
/// Checked steps neither read nor clear it.
[[nodiscard]] int32_t IOResult() noexcept;
/// True while an unchecked failure waits to be read by IOResult (unchecked steps are skipped then).
[[nodiscard]] bool IoErrorPending() noexcept;

/// Reports a failure of a file step in the given mode: throws in checked mode, else records the
/// code when none is pending. The path goes into the exception's message.
void RaiseIoError(TIoMode mode, int32_t errorCode, const std::string& path);
/// Maps a POSIX errno of an open or folder step to the runtime's code (2, 3, 4 or 5).
[[nodiscard]] int32_t IoCodeFromErrno(int errnoValue) noexcept;

}  // namespace rtl
