#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/rtl/errors.h"

namespace rtl {

/// A file of fixed-size binary records (the ephemeris file: 1024-byte blocks), read and written by
/// record number. Steps report failures in the file's mode like TTextFile: 100 when a read runs
/// past the last whole record, 103 when the file is not open. Reads use pread: no allocation.
class TRecordFile {
public:
    explicit TRecordFile(int32_t recordSize, TIoMode mode = TIoMode::Checked);
    ~TRecordFile();
    TRecordFile(const TRecordFile&) = delete;
    TRecordFile& operator=(const TRecordFile&) = delete;

    /// Names the file the next Reset or Rewrite opens.
    void AssignFile(std::string path);
    /// Switches between checked and unchecked reporting.
    void SetMode(TIoMode mode) noexcept { Mode = mode; }
    /// Opens an existing file for reading (and writing when readOnly is false) at record 0.
    void Reset(bool readOnly = true);
    /// Creates or empties the file for reading and writing.
    void Rewrite();
    /// Closes the file (103 when it is not open).
    void CloseFile();
    [[nodiscard]] bool IsOpen() const noexcept { return Fd >= 0; }

    /// Moves to a record number; a position past the end is allowed until something is read.
    void Seek(int64_t record);
    /// Reads the record at the position into out (recordSize bytes) and moves to the next one;
    /// false after a failure (out may then hold part of a record).
    bool Read(std::span<std::byte> out);
    /// Writes one record at the position and moves on.
    bool Write(std::span<const std::byte> record);
    /// The number of whole records in the file (0 after a failure).
    [[nodiscard]] int64_t FileSize();
    /// The current record number.
    [[nodiscard]] int64_t FilePos() const noexcept { return Position; }
    [[nodiscard]] int32_t RecordSize() const noexcept { return Size; }
    [[nodiscard]] const std::string& FileName() const noexcept { return Path; }

private:
    bool Skip() const noexcept;
    bool Fail(int32_t code);
    bool CheckOpen();

    int32_t Size;
    TIoMode Mode;
    std::string Path;
    int Fd = -1;
    int64_t Position = 0;
};

}  // namespace rtl
