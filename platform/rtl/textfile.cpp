#include "platform/rtl/textfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace rtl {
namespace {

constexpr size_t BufferSize = 64 * 1024;

bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

/// The code for a failed open: a missing folder gives 3 rather than 2.
int32_t OpenFailureCode(int errnoValue, const std::string& path)
{
    int32_t code = IoCodeFromErrno(errnoValue);
    if (code == ioerr::FileNotFound) {
        const std::string folder = ExtractFilePath(path);
        if (!folder.empty() && !DirectoryExists(folder))
            code = ioerr::PathNotFound;
    }
    return code;
}

}  // namespace

TTextFile::~TTextFile()
{
    if (File != nullptr)
        std::fclose(File);
    if (!TempPath.empty())
        ::unlink(TempPath.c_str());
}

void TTextFile::AssignFile(std::string path)
{
    Path = std::move(path);
}

bool TTextFile::Skip() const noexcept
{
    return Mode == TIoMode::Unchecked && IoErrorPending();
}

bool TTextFile::Fail(int32_t code)
{
    RaiseIoError(Mode, code, Path);
    return false;
}

void TTextFile::Reset()
{
    if (Skip())
        return;
    if (File != nullptr) {  // reopening rewinds, as the original runtime did
        std::fclose(File);
        File = nullptr;
    }
    Open = TOpen::None;
    const std::string resolved = ResolvePath(Path);
    // Opened without waiting: a pipe under the name would wait here for a writer.
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Fail(OpenFailureCode(errno, resolved));
        return;
    }
    // A folder opens for reading here but gives no bytes; the original platform refused it at
    // the open, with access denied. A device or a pipe is no file either (one gives bytes without
    // end, the other waits for a writer): refused alike, as every reader of the suite refuses it.
    // A file larger than any text file is refused before its bytes are read.
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    if (stated && !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(ioerr::AccessDenied);
        return;
    }
    if (stated && static_cast<uint64_t>(st.st_size) > MaxTextFileBytes) {
        ::close(fd);
        Fail(ioerr::NoSensibleSize);
        return;
    }
    File = ::fdopen(fd, "rb");
    if (File == nullptr) {
        const int error = errno;
        ::close(fd);
        Fail(IoCodeFromErrno(error));
        return;
    }
    Open = TOpen::Input;
    OpenedPath = resolved;
    Buffer.resize(BufferSize);
    BufPos = BufEnd = 0;
    AtEnd = false;
    Taken = 0;
}

void TTextFile::OpenForWrite(const char* how, bool atomic)
{
    if (Skip())
        return;
    if (File != nullptr) {
        std::fclose(File);
        File = nullptr;
    }
    Open = TOpen::None;
    Unwritable = TUnwritable::None;
    NoteUnwritable(TUnwritable::None);  // (what an earlier write noted is no part of this one)
    WriteErrno = 0;
    OpenedPath = ResolvePathForWrite(Path);
    // A folder or a read-only file under the name is the user's: it is neither replaced nor
    // emptied.
    if (const TUnwritable seen = UnwritableAt(OpenedPath); seen == TUnwritable::Folder || seen == TUnwritable::ReadOnlyFile) {
        FailWrite(seen, ioerr::AccessDenied);
        return;
    }
    // A link is followed to its file, which is replaced while the link stays; a device is
    // written in place.
    CommitPath = WriteTargetOf(OpenedPath);
    if (atomic && IsDeviceAt(CommitPath))
        atomic = false;
    const std::string target = atomic ? TempNameBeside(CommitPath) : OpenedPath;
    File = std::fopen(target.c_str(), how);
    if (File == nullptr) {
        const int error = errno;
        FailWrite(UnwritableOf(error, atomic ? CommitPath : OpenedPath), OpenFailureCode(error, target));
        return;
    }
    if (atomic) {
        TempPath = target;
        KeepPermissions(::fileno(File), CommitPath);
    }
    Open = TOpen::Output;
}

bool TTextFile::FailWrite(TUnwritable kind, int32_t code)
{
    Unwritable = kind;
    NoteUnwritable(kind);
    if (Mode == TIoMode::Checked)
        throw EInOutError(code, UnwritableMessage(Path, kind));
    RaiseIoError(Mode, code, Path);
    return false;
}

void TTextFile::Rewrite()
{
    OpenForWrite("wb", false);
}

void TTextFile::RewriteAtomic()
{
    OpenForWrite("wb", true);
}

void TTextFile::Append()
{
    OpenForWrite("ab", false);
}

void TTextFile::CloseFile()
{
    if (Skip())
        return;
    if (File == nullptr) {
        Fail(ioerr::FileNotOpen);
        return;
    }
    const bool output = Open == TOpen::Output;
    const bool writeFailed = output && std::ferror(File) != 0;
    const bool closeFailed = std::fclose(File) != 0;
    const int closeError = closeFailed ? errno : 0;
    File = nullptr;
    Open = TOpen::None;
    const int error = closeError != 0 ? closeError : WriteErrno != 0 ? WriteErrno : EIO;
    if (!TempPath.empty()) {
        const std::string temp = std::move(TempPath);
        TempPath.clear();
        if (writeFailed || closeFailed) {
            ::unlink(temp.c_str());
            FailWrite(UnwritableOf(error, CommitPath), ioerr::DiskWriteError);
            return;
        }
        if (const int commit = CommitTempFileErrno(temp, CommitPath); commit != 0) {
            const TUnwritable kind = UnwritableOf(commit, CommitPath);
            FailWrite(kind, kind == TUnwritable::DiskFull || kind == TUnwritable::Other ? ioerr::DiskWriteError
                                                                                         : IoCodeFromErrno(commit));
        }
        return;
    }
    if (writeFailed || closeFailed) {
        if (output)
            FailWrite(UnwritableOf(error, OpenedPath), ioerr::DiskWriteError);
        else
            Fail(ioerr::DiskWriteError);
    }
}

bool TTextFile::CheckInput()
{
    if (File == nullptr)
        return Fail(ioerr::FileNotOpen);
    if (Open != TOpen::Input)
        return Fail(ioerr::NotOpenForInput);
    return true;
}

bool TTextFile::CheckOutput()
{
    if (File == nullptr)
        return Fail(ioerr::FileNotOpen);
    if (Open != TOpen::Output)
        return Fail(ioerr::NotOpenForOutput);
    return true;
}

bool TTextFile::Fill()
{
    if (BufPos < BufEnd)
        return true;
    if (AtEnd)
        return false;
    BufPos = 0;
    BufEnd = std::fread(Buffer.data(), 1, Buffer.size(), File);
    if (BufEnd == 0) {
        AtEnd = true;
        if (std::ferror(File) != 0)
            return Fail(ioerr::ReadFault);
        return false;
    }
    // A file can grow while it is read: its bytes are taken only up to the size of any text file.
    Taken += BufEnd;
    if (Taken > MaxTextFileBytes) {
        BufPos = BufEnd = 0;
        AtEnd = true;
        return Fail(ioerr::NoSensibleSize);
    }
    return true;
}

bool TTextFile::TooLong()
{
    // Nothing after such a line is read: the file ends here for every later step.
    BufPos = BufEnd = 0;
    AtEnd = true;
    return Fail(ioerr::NoSensibleLength);
}

bool TTextFile::ReadLnBytes(std::string& bytes)
{
    bytes.clear();
    if (Skip() || !CheckInput())
        return false;
    if (!Fill())
        return false;
    while (true) {
        const char* start = Buffer.data() + BufPos;
        const void* lf = std::memchr(start, '\n', BufEnd - BufPos);
        const size_t n = lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - start) : BufEnd - BufPos;
        // (one byte more for the CR of the line end, which is no part of the line)
        if (bytes.size() + n > MaxLineBytes + 1) {
            bytes.clear();
            return TooLong();
        }
        bytes.append(start, n);
        if (lf != nullptr) {
            BufPos += n + 1;
            break;
        }
        BufPos = BufEnd;
        if (!Fill())
            break;
    }
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    if (bytes.size() > MaxLineBytes) {
        bytes.clear();
        return TooLong();
    }
    return true;
}

bool TTextFile::ReadLn(std::string& line)
{
    if (!ReadLnBytes(Scratch)) {
        line.clear();
        return false;
    }
    line = FromAnsi(Scratch);
    return true;
}

std::string TTextFile::ReadLn()
{
    std::string line;
    ReadLn(line);
    return line;
}

bool TTextFile::Eof()
{
    if (File == nullptr || Open != TOpen::Input)
        return true;
    if (Skip())
        return true;
    return !Fill();
}

bool TTextFile::ReadToken(std::string& token)
{
    token.clear();
    if (Skip() || !CheckInput())
        return false;
    while (Fill() && IsBlank(Buffer[BufPos]))
        ++BufPos;
    while (Fill() && !IsBlank(Buffer[BufPos])) {
        if (token.size() >= MaxLineBytes) {
            token.clear();
            return TooLong();
        }
        token += Buffer[BufPos++];
    }
    return true;
}

int32_t TTextFile::ReadInt()
{
    if (!ReadToken(Scratch) || Scratch.empty())
        return 0;
    int32_t value = 0;
    if (!TryStrToInt(Scratch, value)) {
        Fail(ioerr::InvalidNumber);
        return 0;
    }
    return value;
}

double TTextFile::ReadFloat()
{
    if (!ReadToken(Scratch) || Scratch.empty())
        return 0;
    double value = 0;
    if (!TryStrToFloat(Scratch, value)) {
        Fail(ioerr::InvalidNumber);
        return 0;
    }
    return value;
}

void TTextFile::Write(std::string_view text)
{
    if (Skip() || !CheckOutput())
        return;
    const std::string ansi = ToAnsi(text);
    if (std::fwrite(ansi.data(), 1, ansi.size(), File) != ansi.size())
        FailWrite(UnwritableOf(WriteErrno = errno, OpenedPath), ioerr::DiskWriteError);
}

void TTextFile::WriteLn(std::string_view text)
{
    if (Skip() || !CheckOutput())
        return;
    std::string ansi = ToAnsi(text);
    ansi += "\r\n";
    if (std::fwrite(ansi.data(), 1, ansi.size(), File) != ansi.size())
        FailWrite(UnwritableOf(WriteErrno = errno, OpenedPath), ioerr::DiskWriteError);
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // Read with the system's own calls: a stream over a folder throws from deep inside the
    // library with an English text, and a pipe would wait for a writer. A device or a pipe is no
    // file (one gives bytes without end), and a file larger than any text file is not read.
    const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > MaxTextFileBytes) {
        ::close(fd);
        return false;
    }
    bytes.reserve(static_cast<size_t>(st.st_size));
    std::vector<char> buffer(BufferSize);
    while (true) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            bytes.clear();
            return false;
        }
        bytes.append(buffer.data(), static_cast<size_t>(n));
        // (a file that grows while it is read is taken no further than that)
        if (bytes.size() > MaxTextFileBytes) {
            ::close(fd);
            bytes.clear();
            return false;
        }
    }
    ::close(fd);
    return true;
}

std::vector<std::string> ReadAllLines(const std::string& path, TIoMode mode)
{
    std::vector<std::string> lines;
    TTextFile f(path, mode);
    f.Reset();
    std::string line;
    while (!f.Eof() && f.ReadLn(line))
        lines.push_back(line);
    if (f.IsOpen())
        f.CloseFile();
    return lines;
}

namespace {

/// The bytes a text file of these lines holds: each in the code page, ended with CR LF.
std::string LinesBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += ToAnsi(line);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

TUnwritable WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines, TIoMode mode)
{
    if (FileHolds(path, LinesBytes(lines))) {
        NoteUnwritable(TUnwritable::None);
        return TUnwritable::None;
    }
    TTextFile f(path, mode);
    f.RewriteAtomic();
    for (const std::string& line : lines)
        f.WriteLn(line);
    if (f.IsOpen())
        f.CloseFile();
    return f.WriteFailure();
}

TUnwritable SaveText(const std::string& path, std::string_view text)
{
    if (FileHolds(path, ToAnsi(text))) {
        NoteUnwritable(TUnwritable::None);
        return TUnwritable::None;
    }
    TTextFile f(path, TIoMode::Checked);
    try {
        f.RewriteAtomic();
        f.Write(text);
        f.CloseFile();
    } catch (const EInOutError&) {
        return f.WriteFailure() == TUnwritable::None ? TUnwritable::Other : f.WriteFailure();
    }
    return TUnwritable::None;
}

TUnwritable SaveLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return SaveText(path, text);
}

}  // namespace rtl
