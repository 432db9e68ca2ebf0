/*
 * Turns stored paths, written with either separator, into POSIX paths and finds existing entries
 * without regard to ASCII letter case, then builds file and folder operations on that lookup.
 * ResolvePath walks a path one component at a time, keeping components that exist and otherwise
 * taking the alphabetically first case-insensitive match in the folder resolved so far.
 * ResolvePathForWrite resolves only the folder when the name does not exist yet, so new files keep
 * the case they were given. WriteFileAtomic replaces a file through a temporary file beside it:
 * TempNameBeside's counter keeps names distinct, and CommitTempFileErrno flushes the file before
 * renaming it. Failures are noted through NoteUnwritable and mapped to input/output codes.
 */
#include "platform/rtl/paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rtl {
namespace {

char LowerAscii(char c) noexcept
{
    // Only A to Z are folded; every other byte, including each byte of a UTF-8 sequence, must
    // match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) noexcept
{
    // Folding maps one byte to one byte, so names of different length can never match.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

bool Exists(const std::string& path) noexcept
{
    struct stat st {};
    // stat follows links, so a link whose target is missing counts as absent and is then looked up
    // by case.
    return ::stat(path.c_str(), &st) == 0;
}

/// Looks in folder for an entry whose name equals name without regard to case; the
/// alphabetically first match, so the choice does not depend on the folder's order.
bool FindIgnoringCase(const std::string& folder, std::string_view name, std::string& found)
{
    // An empty folder is the current one; this happens for the first component of a relative path,
    // where ResolvePath's resolved is still "".
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return false;
    bool any = false;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry(e->d_name);
        // Keeping the smallest name makes the result independent of readdir order: with "Data" and
        // "DATA" both present, "DATA" wins because uppercase bytes sort before lowercase ones.
        if (SameIgnoringCase(entry, name) && (!any || entry < found)) {
            found.assign(entry);
            any = true;
        }
    }
    ::closedir(dir);
    return any;
}

std::string JoinPath(const std::string& folder, std::string_view name)
{
    // An empty folder keeps a relative path relative, and a folder ending in "/" gets no second
    // separator: ("/", "x") gives "/x", ("a", "b") gives "a/b".
    if (folder.empty())
        return std::string(name);
    if (folder.back() == '/')
        return folder + std::string(name);
    return folder + "/" + std::string(name);
}

// Atomic, so concurrent TempNameBeside calls each get their own number.
std::atomic<unsigned> TempCounter{0};

}  // namespace

std::string NormalizePath(std::string_view path)
{
    std::string r(path);
    // Only the separator changes; doubled separators and anything else stay as given.
    std::replace(r.begin(), r.end(), '\\', '/');
    return r;
}

std::string IncludeTrailingSlash(std::string_view folder)
{
    std::string r = NormalizePath(folder);
    // An empty value becomes "/", the root, not the current folder.
    if (r.empty() || r.back() != '/')
        r += '/';
    return r;
}

std::string ExtractFilePath(std::string_view path)
{
    const std::string p = NormalizePath(path);
    const size_t slash = p.rfind('/');
    // The slash stays with the folder part: "a/b/c.txt" gives "a/b/", and "c.txt" gives "".
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

std::string ExtractFileName(std::string_view path)
{
    const std::string p = NormalizePath(path);
    const size_t slash = p.rfind('/');
    // A path ending in "/" gives an empty name.
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string ResolvePath(std::string_view path)
{
    const std::string normal = NormalizePath(path);
    // A path that exists is returned without reading any folder; the scan runs only when the exact
    // path is missing.
    if (normal.empty() || Exists(normal))
        return normal;
    // An absolute path is rebuilt from "/", a relative one from "", which JoinPath and
    // FindIgnoringCase treat as the current folder.
    std::string resolved = normal.front() == '/' ? "/" : "";
    size_t pos = 0;
    // With next clamped to the size, "<=" lets the final component without a trailing slash be
    // handled; the loop then leaves through the break on last.
    while (pos <= normal.size()) {
        size_t next = normal.find('/', pos);
        if (next == std::string::npos)
            next = normal.size();
        const std::string_view part(normal.data() + pos, next - pos);
        const bool last = next == normal.size();
        // The position moves past the separator before any continue, so empty parts cannot loop
        // forever.
        pos = next + 1;
        if (part.empty()) {  // a leading, doubled or trailing separator
            // A trailing separator is kept: "Dir/" resolved to "dir" becomes "dir/". A leading one
            // is already covered by the initial "/".
            if (last && !resolved.empty() && resolved.back() != '/')
                resolved += '/';
            continue;
        }
        std::string candidate = JoinPath(resolved, part);
        // "." and ".." are joined as written; any other missing component is replaced by a match
        // from the folder resolved so far. Example: "Docs/readme.TXT" with folder "docs" holding
        // "README.txt" gives "docs", then "docs/README.txt".
        if (part != "." && part != ".." && !Exists(candidate)) {
            std::string found;
            if (!FindIgnoringCase(resolved, part, found))
                return normal;
            candidate = JoinPath(resolved, found);
        }
        resolved = std::move(candidate);
        if (last)
            break;
    }
    return resolved;
}

std::string ResolvePathForWrite(std::string_view path)
{
    const std::string resolved = ResolvePath(path);
    // An existing entry, perhaps reached through case folding, is reused, so a write replaces it
    // instead of creating a second name differing only in case.
    if (Exists(resolved))
        return resolved;
    const std::string folder = ExtractFilePath(resolved);
    const std::string name = ExtractFileName(resolved);
    // A bare name stays relative to the current folder and keeps its case.
    if (folder.empty())
        return name;
    // ResolvePath returned the input unchanged because the name was missing, so the folder is
    // resolved again on its own: "Out/New.txt" with a folder "out" and no such file gives
    // "out/New.txt".
    return IncludeTrailingSlash(ResolvePath(folder)) + name;
}

bool FileExists(std::string_view path)
{
    struct stat st {};
    // stat follows links, so a link to a regular file counts as a file.
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path)
{
    struct stat st {};
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ProgramFolder()
{
    std::string buf(4096, '\0');
    // readlink adds no terminating zero, so n is taken as the length; on failure the current
    // folder is used instead.
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0)
        return IncludeTrailingSlash(GetCurrentDir());
    buf.resize(static_cast<size_t>(n));
    // ExtractFilePath keeps the trailing slash, as the IncludeTrailingSlash branch above does.
    return ExtractFilePath(buf);
}

std::string GetCurrentDir()
{
    std::vector<char> buf(4096);
    // getcwd returns null when the folder name does not fit the 4096-byte buffer, which gives the
    // empty result.
    if (::getcwd(buf.data(), buf.size()) == nullptr)
        return {};
    return std::string(buf.data());
}

bool SetCurrentDir(std::string_view folder)
{
    // An empty name fails without a system call.
    if (folder.empty())
        return false;
    return ::chdir(ResolvePath(folder).c_str()) == 0;
}

void ChDir(std::string_view folder, TIoMode mode)
{
    // In unchecked mode, with an error already pending, the call does nothing.
    if (mode == TIoMode::Unchecked && IoErrorPending())
        return;
    if (folder.empty() || ::chdir(ResolvePath(folder).c_str()) != 0) {
        // errno is read right after chdir, before anything else can change it; an empty name and a
        // missing entry are both reported as a missing path.
        const int code = folder.empty() ? ioerr::PathNotFound : IoCodeFromErrno(errno);
        RaiseIoError(mode, code == ioerr::FileNotFound ? ioerr::PathNotFound : code, std::string(folder));
    }
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists)
{
    const std::string src = ResolvePath(from);
    // The target is resolved for writing, so an existing file under another case is overwritten,
    // not duplicated.
    const std::string dst = ResolvePathForWrite(to);
    const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st {};
    // fstat on the open descriptor refuses folders and devices and supplies the mode to copy.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    // With failIfExists, O_EXCL makes the existence check and the creation one step; otherwise an
    // existing target is emptied first.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC);
    // The mode applies only when the file is created, narrowed by the umask; an existing target
    // keeps its own bits.
    const int out = ::open(dst.c_str(), flags, st.st_mode & 07777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            // EINTR retries the read; any other error ends the copy with false.
            ok = errno == EINTR;
            continue;
        }
        // write may take fewer bytes than asked, so the loop resumes at done until the whole chunk
        // is out.
        for (ssize_t done = 0; done < n && ok;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0)
                ok = errno == EINTR;
            else
                done += w;
        }
    }
    ::close(in);
    // A close error on the output counts as failure, since a delayed write error can surface only
    // there.
    if (::close(out) != 0)
        ok = false;
    return ok;
}

bool MoveFile(std::string_view from, std::string_view to)
{
    const std::string src = ResolvePath(from);
    const std::string dst = ResolvePathForWrite(to);
    // An existing target is refused, since rename would replace it; dst equal to src, where to
    // names the same entry perhaps in another case, is not counted as one.
    if (!Exists(src) || (Exists(dst) && dst != src))
        return false;
    return ::rename(src.c_str(), dst.c_str()) == 0;
}

bool DeleteFile(std::string_view path)
{
    const std::string p = ResolvePath(path);
    struct stat st {};
    // lstat makes a link itself the thing removed, never the file it names; folders are refused
    // because unlink does not remove them.
    if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(p.c_str()) == 0;
}

bool CreateDir(std::string_view folder)
{
    std::string p = NormalizePath(folder);
    // Trailing slashes go (a lone "/" stays), so "a/b/" splits into parent "a/" and name "b"
    // instead of an empty name.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    if (p.empty())
        return false;
    // The mode is narrowed by the umask; mkdir fails when the entry already exists.
    return ::mkdir(ResolvePathForWrite(p).c_str(), 0777) == 0;
}

bool ForceDirectories(std::string_view folder)
{
    std::string p = NormalizePath(folder);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    if (p.empty())
        return false;
    // Recursion stops at the first existing ancestor, and the root is never created.
    if (DirectoryExists(p))
        return true;
    const std::string parent = ExtractFilePath(p);
    // Example: "x/y/z" with only "x" present recurses into "x/y/", which recurses into "x/"
    // (exists), then creates "x/y" and finally "x/y/z".
    if (!parent.empty() && parent != "/" && !ForceDirectories(parent))
        return false;
    // A folder created meanwhile by someone else still counts as success.
    return CreateDir(p) || DirectoryExists(p);
}

bool RemoveDir(std::string_view folder)
{
    return ::rmdir(ResolvePath(folder).c_str()) == 0;
}

std::string TempNameBeside(std::string_view path)
{
    const std::string target = ResolvePathForWrite(path);
    // The temp file sits in the target's folder, so the later rename stays on one file system;
    // "dir/cfg.ini" gives "dir/.cfg.ini.tmp" plus pid, "-" and counter.
    return ExtractFilePath(target) + "." + ExtractFileName(target) + ".tmp" + std::to_string(::getpid()) + "-" +
           std::to_string(TempCounter.fetch_add(1));
}

void KeepPermissions(int fd, const std::string& targetPath) noexcept
{
    struct stat st {};
    // With no target yet the temporary file keeps its creation mode; a failed fchmod is ignored.
    if (::stat(targetPath.c_str(), &st) == 0)
        (void)::fchmod(fd, st.st_mode & 07777);
}

int CommitTempFileErrno(const std::string& tempPath, const std::string& targetPath)
{
    // fsync works on a read-only descriptor, so the finished file is reopened just to flush it.
    const int fd = ::open(tempPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return error;
    }
    const bool synced = ::fsync(fd) == 0;
    // errno is taken before close can overwrite it.
    const int syncError = errno;
    ::close(fd);
    if (!synced) {
        ::unlink(tempPath.c_str());
        // A zero errno is turned into EIO, so a failed flush never reads as success.
        return syncError == 0 ? EIO : syncError;
    }
    // The rename happens only after the data is on disk; on failure the temporary file is removed
    // and the target stays as it was.
    if (::rename(tempPath.c_str(), targetPath.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return error;
    }
    return 0;
}

int32_t CommitTempFile(const std::string& tempPath, const std::string& targetPath)
{
    const int error = CommitTempFileErrno(tempPath, targetPath);
    if (error == 0)
        return 0;
    // Input/output, full disk and quota errors all report as the disk write code; others go
    // through the general errno mapping.
    return error == EIO || error == ENOSPC || error == EDQUOT ? ioerr::DiskWriteError : IoCodeFromErrno(error);
}

std::string WriteTargetOf(const std::string& path)
{
    struct stat st {};
    // A path that is missing or no link is returned as given.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    // realpath with null allocates its result, freed below; it fails while the link leads nowhere,
    // and the link path itself is then used.
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string target = real;
    ::free(real);
    return target;
}

bool IsDeviceAt(const std::string& path)
{
    struct stat st {};
    // Anything else that exists (device, pipe, socket) counts; a missing path does not.
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

int32_t IoCodeOf(TUnwritable kind) noexcept
{
    // Access denied for a folder, a read-only file or an unwritable folder; path not found for a
    // missing folder; full disk and other kinds fall through to the disk write code.
    switch (kind) {
    case TUnwritable::None: return 0;
    case TUnwritable::Folder:
    case TUnwritable::ReadOnlyFile:
    case TUnwritable::FolderNotWritable: return ioerr::AccessDenied;
    case TUnwritable::NoFolder: return ioerr::PathNotFound;
    case TUnwritable::DiskFull:
    case TUnwritable::Other: break;
    }
    return ioerr::DiskWriteError;
}

namespace {

/// Writes all bytes to fd: 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes)
{
    // Short writes resume at done and EINTR retries; any other error returns at once.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<size_t>(w);
    }
    return 0;
}

/// A write that failed for kind: noted, given to why, and its code.
int32_t WriteRefused(TUnwritable kind, TUnwritable* why)
{
    // Noted as well as stored in why, so the last failure is known to both.
    NoteUnwritable(kind);
    if (why != nullptr)
        *why = kind;
    return IoCodeOf(kind);
}

/// WriteRefused for the kind of the failure with errno error while path was written.
int32_t WriteFailed(int error, const std::string& path, TUnwritable* why)
{
    // A zero errno is classed as EIO, so a failure never maps to no failure.
    return WriteRefused(UnwritableOf(error == 0 ? EIO : error, path), why);
}

}  // namespace

bool FileHolds(std::string_view path, std::string_view bytes)
{
    const std::string resolved = ResolvePath(path);
    // (only a regular file: a device gives what it gives, never what was written to it)
    struct stat st {};
    // Size is compared first, so a file of another length is rejected without reading it.
    if (::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) != bytes.size())
        return false;
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string held(bytes.size() + 1, '\0');  // (one more: a file grown since the look is no match)
    size_t got = 0;
    while (got < held.size()) {
        const ssize_t r = ::read(fd, held.data() + got, held.size() - got);
        // EINTR retries; an error or the end of file stops reading.
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    return got == bytes.size() && std::string_view(held.data(), got) == bytes;
}

int32_t WriteFileAtomic(std::string_view path, std::string_view bytes, TUnwritable* why)
{
    if (why != nullptr)
        *why = TUnwritable::None;
    NoteUnwritable(TUnwritable::None);  // (what an earlier write noted is no part of this one)
    // Resolved like every other write, so an existing file differing only in case is the one
    // replaced.
    const std::string named = ResolvePathForWrite(path);
    // Unchanged content returns success without touching the disk or needing write access.
    if (FileHolds(named, bytes))
        return 0;
    // A folder or a read-only file under the name is the user's: a rename would replace it.
    if (const TUnwritable seen = UnwritableAt(named); seen == TUnwritable::Folder || seen == TUnwritable::ReadOnlyFile)
        return WriteRefused(seen, why);
    // Following a link puts the temporary file beside the real file, and the rename replaces that
    // file while the link stays.
    const std::string target = WriteTargetOf(named);
    if (IsDeviceAt(target)) {
        // A device cannot be renamed over, so it is opened without creating or truncating and
        // written directly.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return WriteFailed(errno, named, why);
        int error = WriteAll(fd, bytes);
        // A close error counts only when every write succeeded, so the first failure is reported.
        if (::close(fd) != 0 && error == 0)
            error = errno;
        return error == 0 ? 0 : WriteFailed(error, named, why);
    }
    const std::string temp = TempNameBeside(target);
    // O_EXCL never takes over an existing entry; the mode is narrowed by the umask, then
    // KeepPermissions copies the target's bits.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return WriteFailed(errno, target, why);
    KeepPermissions(fd, target);
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // On a failed write the temporary file is removed and the target is left as it was.
    if (error != 0) {
        ::unlink(temp.c_str());
        return WriteFailed(error, target, why);
    }
    // CommitTempFileErrno removes the temporary file itself on failure; its errno lets
    // UnwritableOf classify the failure.
    if (const int commit = CommitTempFileErrno(temp, target); commit != 0)
        return WriteFailed(commit, target, why);
    return 0;
}

}  // namespace rtl
