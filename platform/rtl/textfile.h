#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"

namespace rtl {

/// A text file read or written line by line in the ANSI code page: lines in memory are UTF-8,
/// lines in the file end in CR LF (LF alone is accepted on reading, a lone CR stays in the line).
/// Each step reports a failure in the file's mode (see TIoMode): checked steps throw EInOutError,
/// unchecked ones leave the code for IOResult and are skipped while a code is pending.
class TTextFile {
public:
    explicit TTextFile(TIoMode mode = TIoMode::Checked) : Mode(mode) {}
    /// Names the file; letter case is resolved when it is opened.
    explicit TTextFile(std::string path, TIoMode mode = TIoMode::Checked) : Mode(mode), Path(std::move(path)) {}
    ~TTextFile();
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    /// Names the file the next Reset, Rewrite or Append opens (no file step).
    void AssignFile(std::string path);
    /// Switches between checked and unchecked reporting for the following steps.
    void SetMode(TIoMode mode) noexcept { Mode = mode; }
    [[nodiscard]] TIoMode GetMode() const noexcept { return Mode; }

    /// Opens the file for reading from its start (2 not found, 3 folder missing, 5 no access, a
    /// folder, a device or a pipe in its place; NoSensibleSize for a file larger than
    /// MaxTextFileBytes).
    void Reset();
    /// Creates the file or empties it, for writing.
    void Rewrite();
    /// Like Rewrite, but writes a temporary file beside the target that CloseFile renames over it,
    /// so the old content stays whole until the new one is complete.
    void RewriteAtomic();
    /// Opens the file for writing at its end (creating it when missing).
    void Append();
    /// Closes the file; an atomic rewrite is committed here (103 when the file is not open).
    void CloseFile();
    /// True while the file is open.
    [[nodiscard]] bool IsOpen() const noexcept { return File != nullptr; }

    /// Reads the next line, without its line end, as UTF-8; at the end of the file the empty text.
    /// A line longer than MaxLineBytes fails with NoSensibleLength as soon as its bytes pass the
    /// bound, and the file then ends for every later step.
    [[nodiscard]] std::string ReadLn();
    /// Reads the next line into line; false (line empty) when the file is at its end or a step failed.
    bool ReadLn(std::string& line);
    /// Reads the next line as the raw code-page bytes, without its line end.
    bool ReadLnBytes(std::string& bytes);
    /// Reads a whole number after white space and line ends; 0 at the end of the file, 106 when
    /// the characters there form no number.
    [[nodiscard]] int32_t ReadInt();
    /// Reads a real number ("." decimal point) after white space and line ends; as ReadInt.
    [[nodiscard]] double ReadFloat();
    /// True when no more bytes are left to read (also after a failure or when the file is not open
    /// for reading).
    [[nodiscard]] bool Eof();

    /// Writes text (UTF-8, converted to the code page) without a line end.
    void Write(std::string_view text);
    /// Writes text and CR LF.
    void WriteLn(std::string_view text = {});

    /// What stood in the way of the last write (TUnwritable::None when nothing failed): a
    /// checked step's EInOutError carries the message of the failed write (UnwritableMessage).
    [[nodiscard]] TUnwritable WriteFailure() const noexcept { return Unwritable; }

    /// The path named by AssignFile.
    [[nodiscard]] const std::string& FileName() const noexcept { return Path; }

private:
    enum class TOpen : uint8_t { None, Input, Output };
    bool Skip() const noexcept;
    bool Fail(int32_t code);
    bool FailWrite(TUnwritable kind, int32_t code);
    bool Fill();
    bool CheckInput();
    bool CheckOutput();
    void OpenForWrite(const char* how, bool atomic);
    bool ReadToken(std::string& token);
    bool TooLong();

    TIoMode Mode = TIoMode::Checked;
    std::string Path;
    std::FILE* File = nullptr;
    TOpen Open = TOpen::None;
    std::string OpenedPath;
    std::string TempPath;     // set during an atomic rewrite
    std::string CommitPath;   // the file an atomic rewrite replaces (a link followed)
    int WriteErrno = 0;       // the errno of a failed write step
    TUnwritable Unwritable = TUnwritable::None;
    std::vector<char> Buffer;  // read buffer
    size_t BufPos = 0;
    size_t BufEnd = 0;
    bool AtEnd = false;
    size_t Taken = 0;  // bytes read from the file
    std::string Scratch;  // conversion buffer, reused between lines
};

/// Reads the whole file at path (letter case resolved) into bytes, as they are.
/// @return false when it cannot be opened or read, is no regular file (a folder, a device, a
/// pipe: UnreadableAt tells which) or is larger than MaxTextFileBytes (bytes are then empty)
[[nodiscard]] bool ReadFileBytes(const std::string& path, std::string& bytes);

/// Reads every line of a text file in the code page; the mode decides how a failure is reported
/// (unchecked: the lines read so far, and the code for IOResult).
[[nodiscard]] std::vector<std::string> ReadAllLines(const std::string& path, TIoMode mode = TIoMode::Checked);
/// Writes lines with CR LF in the code page through an atomic rewrite; a file that holds those
/// bytes already is left alone (as WriteFileAtomic does).
/// @return what stood in the way (None when written); checked: EInOutError with the message
TUnwritable WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                         TIoMode mode = TIoMode::Checked);
/// Saves lines as WriteAllLinesAtomic (a file that holds them already left alone), whatever
/// failure of another file waits for IOResult; never throws. A failed save leaves the file as it was.
/// @return what stood in the way (None when saved): UnwritableMessage tells it
[[nodiscard]] TUnwritable SaveLines(const std::string& path, const std::vector<std::string>& lines);
/// As SaveLines, the text (UTF-8, converted to the code page) as it is.
[[nodiscard]] TUnwritable SaveText(const std::string& path, std::string_view text);

}  // namespace rtl
