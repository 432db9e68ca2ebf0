#pragma once
#include <cstddef>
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
/// A line longer than any line of a text file (MaxLineBytes): the file is refused without
/// reading the rest.
inline constexpr int32_t NoSensibleLength = 107;
/// A text file larger than any (MaxTextFileBytes): refused before it is read.
inline constexpr int32_t NoSensibleSize = 108;
}  // namespace ioerr

/// The longest line of a text file of the suite taken: the writers write lines of some hundred
/// bytes (a record of birth data, a line of a place list, a text of a language file, a line of
/// colour values), a user's lines are of the same kind. A line of up to some megabytes is still
/// read, so that its reader can name the value in it that it cannot take (a value of a megabyte
/// in the base settings is named with its key); a longer line is no line of any such file (a file
/// written over, zeros without a line end), and reading it on would take memory without end.
inline constexpr size_t MaxLineBytes = 4 * 1024 * 1024;
/// The largest text file of the suite read whole: the aspect time table writes tables of some
/// hundred megabytes (a year of every point is some 150 MB), far beyond any settings or birth-data
/// file; a larger file is not taken into memory.
inline constexpr size_t MaxTextFileBytes = size_t{2} * 1024 * 1024 * 1024;

/// The causes of the two, in the words of the programs' messages, without a full stop.
inline constexpr const char* NoSensibleLengthCause = "あり得ない長さの行があります";
inline constexpr const char* NoSensibleSizeCause = "ファイルが大きすぎます（2 GB を超えています）";

namespace ioerr {
/// Whether the code is one of a file refused for its length (NoSensibleLength, NoSensibleSize).
[[nodiscard]] constexpr bool OfNoSensibleLength(int32_t code) noexcept
{
    return code == NoSensibleLength || code == NoSensibleSize;
}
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
