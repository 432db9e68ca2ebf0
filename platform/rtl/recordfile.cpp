/*
 * Stores fixed-size records over a raw descriptor: record n lives at byte n times Size and is read
 * and written with pread and pwrite, so Position is the only cursor. AssignFile names the file,
 * Reset or Rewrite opens it at record 0, Seek, Read and Write move the position, and CloseFile
 * releases it; the destructor closes anything still open. Each step first checks Skip, and
 * failures go through Fail to RaiseIoError in the file's mode.
 */
#include "platform/rtl/recordfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/paths.h"

namespace rtl {

// A size of zero or less becomes 1, so offsets and FileSize's division never use a zero or
// negative size.
TRecordFile::TRecordFile(int32_t recordSize, TIoMode mode) : Size(recordSize > 0 ? recordSize : 1), Mode(mode) {}

TRecordFile::~TRecordFile()
{
    // Closes without reporting; only CloseFile reports a failed close.
    if (Fd >= 0)
        ::close(Fd);
}

void TRecordFile::AssignFile(std::string path)
{
    Path = std::move(path);
}

bool TRecordFile::Skip() const noexcept
{
    return Mode == TIoMode::Unchecked && IoErrorPending();
}

bool TRecordFile::Fail(int32_t code)
{
    RaiseIoError(Mode, code, Path);
    return false;
}

bool TRecordFile::CheckOpen()
{
    return Fd >= 0 || Fail(ioerr::FileNotOpen);
}

void TRecordFile::Reset(bool readOnly)
{
    if (Skip())
        return;
    // Reopening closes the old descriptor first, so reading restarts at record 0.
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
    const std::string resolved = ResolvePath(Path);
    Fd = ::open(resolved.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (Fd < 0) {
        // A missing file inside a missing folder is reported as a missing path instead.
        int32_t code = IoCodeFromErrno(errno);
        if (code == ioerr::FileNotFound && !ExtractFilePath(resolved).empty() &&
            !DirectoryExists(ExtractFilePath(resolved)))
            code = ioerr::PathNotFound;
        Fail(code);
        return;
    }
    // A folder opens read-only here; the original platform refused it with access denied.
    if (struct stat st {}; ::fstat(Fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(Fd);
        Fd = -1;
        Fail(ioerr::AccessDenied);
        return;
    }
    Position = 0;
}

void TRecordFile::Rewrite()
{
    if (Skip())
        return;
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
    const std::string target = ResolvePathForWrite(Path);
    // O_TRUNC empties an existing file; the mode is narrowed by the umask.
    Fd = ::open(target.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Fd < 0) {
        Fail(IoCodeFromErrno(errno));
        return;
    }
    Position = 0;
}

void TRecordFile::CloseFile()
{
    if (Skip() || !CheckOpen())
        return;
    const int r = ::close(Fd);
    // Fd is cleared even when close fails, so the descriptor is never closed twice.
    Fd = -1;
    if (r != 0)
        Fail(ioerr::DiskWriteError);
}

void TRecordFile::Seek(int64_t record)
{
    if (Skip() || !CheckOpen())
        return;
    if (record < 0) {
        // Only negative records are refused; a position past the end fails later, at Read.
        Fail(ioerr::ReadBeyondEnd);
        return;
    }
    Position = record;
}

bool TRecordFile::Read(std::span<std::byte> out)
{
    if (Skip() || !CheckOpen())
        return false;
    if (out.size() < static_cast<size_t>(Size))
        return Fail(ioerr::ReadFault);
    // Example: Size 1024 at Position 3 starts at byte 3072.
    const off_t offset = static_cast<off_t>(Position) * Size;
    size_t done = 0;
    while (done < static_cast<size_t>(Size)) {
        const ssize_t n = ::pread(Fd, out.data() + done, static_cast<size_t>(Size) - done,
                                  offset + static_cast<off_t>(done));
        // A zero read means the end came before the record was whole, so a partial last record
        // also reports reading past the end.
        if (n == 0)
            return Fail(ioerr::ReadBeyondEnd);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno == EBADF ? ioerr::NotOpenForInput : ioerr::ReadFault);
        }
        done += static_cast<size_t>(n);
    }
    ++Position;
    return true;
}

bool TRecordFile::Write(std::span<const std::byte> record)
{
    if (Skip() || !CheckOpen())
        return false;
    if (record.size() < static_cast<size_t>(Size))
        return Fail(ioerr::WriteFault);
    // pwrite past the end extends the file, and any gap before the record reads back as zero
    // bytes.
    const off_t offset = static_cast<off_t>(Position) * Size;
    size_t done = 0;
    while (done < static_cast<size_t>(Size)) {
        const ssize_t n = ::pwrite(Fd, record.data() + done, static_cast<size_t>(Size) - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // After Reset(true) the descriptor is read-only, so pwrite fails with EBADF and
            // reports not open for output.
            return Fail(errno == EBADF ? ioerr::NotOpenForOutput : ioerr::DiskWriteError);
        }
        done += static_cast<size_t>(n);
    }
    ++Position;
    return true;
}

int64_t TRecordFile::FileSize()
{
    if (Skip() || !CheckOpen())
        return 0;
    struct stat st {};
    if (::fstat(Fd, &st) != 0) {
        Fail(ioerr::ReadFault);
        return 0;
    }
    // Integer division drops a trailing partial record: 2560 bytes with Size 1024 give 2.
    return static_cast<int64_t>(st.st_size) / Size;
}

}  // namespace rtl
