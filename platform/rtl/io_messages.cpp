/*
 * Works out why a file or a folder cannot be written and turns that into messages. UnwritableAt
 * looks at the path on disk, UnwritableOf combines a failed open's errno with that look, and each
 * kind has a cause and an advice text. UnwritableDetail, UnwritableMessage, UnmadeFolderDetail and
 * UnwritableFilesText put these together with the path as ShownPath gives it. A write step can
 * note its cause with NoteUnwritable for FailedWriteOf to take later; taking it clears it.
 */
#include "platform/rtl/io_messages.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/paths.h"

namespace rtl {
namespace {

// Set by NoteUnwritable, read and reset by TakeLastUnwritable; per thread, so causes noted by
// different threads never mix.
thread_local TUnwritable LastUnwritable = TUnwritable::None;

/// The folder of a path for the look at it ("." for a name alone).
std::string FolderOf(const std::string& resolved)
{
    const std::string folder = ExtractFilePath(resolved);
    return folder.empty() ? std::string(".") : folder;
}

/// What the folder of the file says: missing, not writable, or nothing in the way.
TUnwritable FolderState(const std::string& resolved)
{
    const std::string folder = FolderOf(resolved);
    struct stat st {};
    // A missing folder and a path part that is a file both count as NoFolder.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return TUnwritable::NoFolder;
    // Making an entry in a folder needs both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return TUnwritable::FolderNotWritable;
    return TUnwritable::None;
}

}  // namespace

TUnwritable UnwritableAt(const std::string& path)
{
    const std::string resolved = ResolvePathForWrite(path);
    struct stat st {};
    // When nothing is at the path, only its folder is asked, below.
    if (::stat(resolved.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return TUnwritable::Folder;
        if (::access(resolved.c_str(), W_OK) != 0) {
            // A read-only file system is reported as Other, neither as a read-only file nor as an
            // unwritable folder.
            if (errno == EROFS)
                return TUnwritable::Other;
            // A file is saved whole through its folder: where that cannot be written either (a
            // copy of an installation the user may not write), the folder is what stands in the
            // way, and a file made writable alone would still not be saved.
            if (S_ISREG(st.st_mode) && FolderState(resolved) == TUnwritable::FolderNotWritable)
                return TUnwritable::FolderNotWritable;
            return TUnwritable::ReadOnlyFile;
        }
        // A writable regular file still depends on its folder, since the file is saved through it.
        if (!S_ISREG(st.st_mode))
            return TUnwritable::None;  // a device: written in place, its folder is not asked
    }
    return FolderState(resolved);
}

TUnwritable UnwritableOf(int errnoValue, const std::string& path)
{
    switch (errnoValue) {
    // The disk-full errnos are decided without looking at the path.
    case 0: return TUnwritable::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return TUnwritable::DiskFull;
    case EISDIR: return TUnwritable::Folder;
    default: break;
    }
    // The errno of an open says "no access" alike for the file and its folder: the path tells
    // which of the two it was.
    const TUnwritable seen = path.empty() ? TUnwritable::None : UnwritableAt(path);
    if (seen != TUnwritable::None)
        return seen;
    // These apply only when the look found nothing: an EACCES on a path whose file and folder both
    // look fine still yields FolderNotWritable.
    if (errnoValue == ENOENT || errnoValue == ENOTDIR)
        return TUnwritable::NoFolder;
    if (errnoValue == EACCES || errnoValue == EPERM)
        return TUnwritable::FolderNotWritable;
    return TUnwritable::Other;
}

const char* UnwritableCause(TUnwritable kind) noexcept
{
    switch (kind) {
    case TUnwritable::None: return "";
    case TUnwritable::Folder: return "ファイルではなくフォルダです";
    case TUnwritable::ReadOnlyFile: return "ファイルが読み取り専用です";
    case TUnwritable::FolderNotWritable: return "フォルダに書き込みの権限がありません";
    case TUnwritable::NoFolder: return "フォルダがありません";
    case TUnwritable::DiskFull: return "ディスクに空きがありません";
    case TUnwritable::Other: break;
    }
    return "書き込めません";
}

const char* UnwritableAdvice(TUnwritable kind) noexcept
{
    switch (kind) {
    case TUnwritable::None: return "";
    case TUnwritable::Folder:
        return "その名前のフォルダを別の場所に移すか名前を変えてから、もう一度保存してください。";
    case TUnwritable::ReadOnlyFile: return "ファイルの読み取り専用を外してから、もう一度保存してください。";
    case TUnwritable::FolderNotWritable:
        return "フォルダの書き込みの権限を確かめるか、書き込めるフォルダにインストールし直してください。";
    case TUnwritable::NoFolder: return "フォルダの場所と名前を確かめてから、もう一度保存してください。";
    case TUnwritable::DiskFull: return "ディスクの空きを増やしてから、もう一度保存してください。";
    case TUnwritable::Other: break;
    }
    return "ファイルとフォルダを確かめてから、もう一度保存してください。";
}

std::string ShownPath(const std::string& path)
{
    std::string found = ResolvePath(path);
    // A relative result gets the current folder put in front, with a leading "./" dropped;
    // "./a.dat" in /home/u becomes "/home/u/a.dat". When the current folder is unknown, the path
    // stays relative.
    if (!found.starts_with('/')) {
        const std::string here = GetCurrentDir();
        if (!here.empty())
            found = IncludeTrailingSlash(here) + (found.starts_with("./") ? found.substr(2) : found);
    }
    return found;
}

std::string UnwritableDetail(const std::string& path, TUnwritable kind)
{
    if (kind == TUnwritable::None)
        return {};
    std::string text = ShownPath(path) + "\nファイルを書き込めません（" + UnwritableCause(kind) + "）。\n";
    // A failed save never leaves half a file: the file as it was stays (see TTextFile::RewriteAtomic).
    struct stat st {};
    // The remark that the file remains is added only when something, even a dangling link, is at
    // the path, and never for the Folder kind.
    if (kind != TUnwritable::Folder && ::lstat(ResolvePath(path).c_str(), &st) == 0)
        text += "ファイルは前のまま残っています。\n";
    return text + UnwritableAdvice(kind);
}

// Walks up from the folder to its nearest existing ancestor and returns that in where, with a
// trailing slash. With only /a existing, "/a/b/c" gives where "/a/", and FolderNotWritable when /a
// cannot be written, else Other.
TUnwritable UnmadeFolderOf(const std::string& folder, std::string& where)
{
    where.clear();
    std::string above = ResolvePath(folder);
    // Trailing slashes are stripped so that the search for the last slash finds the parent's
    // separator.
    while (!above.empty() && above.back() == '/')
        above.pop_back();
    if (DirectoryExists(above))
        return TUnwritable::None;
    for (;;) {
        const size_t slash = above.find_last_of('/');
        if (slash == std::string::npos) {
            above = ".";
        } else {
            // A slash at position 0 keeps "/" itself as the parent.
            above.erase(slash == 0 ? 1 : slash);
        }
        if (DirectoryExists(above))
            break;
        // Reaching "." or "/" without an existing folder gives NoFolder with where left empty.
        if (above == "." || above == "/")
            return TUnwritable::NoFolder;
    }
    where = IncludeTrailingSlash(above);
    return ::access(above.c_str(), W_OK | X_OK) != 0 ? TUnwritable::FolderNotWritable : TUnwritable::Other;
}

std::string UnmadeFolderDetail(const std::string& folder)
{
    std::string where;
    const TUnwritable kind = UnmadeFolderOf(folder, where);
    if (kind == TUnwritable::None)
        return {};
    // The line naming the existing ancestor appears only when one was found.
    return (where.empty() ? std::string() : ShownPath(where) + "\n") + "フォルダ " + ShownPath(folder) + " を作れません（" +
           UnwritableCause(kind) + "）。\n" + UnwritableAdvice(kind);
}

std::string UnwritableMessage(const std::string& path, TUnwritable kind)
{
    if (kind == TUnwritable::None)
        return {};
    const std::string shown = ShownPath(path);
    const size_t slash = shown.find_last_of('/');
    // The first line names only the file's last path part; the detail after it gives the full
    // path.
    return "「" + (slash == std::string::npos ? shown : shown.substr(slash + 1)) + "」を保存できませんでした。\n" +
           UnwritableDetail(path, kind);
}

namespace {

/// A cause that lies in the file's folder or disk, not in the file: one for all its files.
bool FolderCause(TUnwritable kind) noexcept
{
    return kind == TUnwritable::FolderNotWritable || kind == TUnwritable::NoFolder || kind == TUnwritable::DiskFull;
}

bool SameCause(const TUnwrittenFile& a, const TUnwrittenFile& b)
{
    return a.Kind == b.Kind && FolderOf(ShownPath(a.Path)) == FolderOf(ShownPath(b.Path));
}

bool IsThere(const std::string& path)
{
    struct stat st {};
    return ::lstat(ResolvePath(path).c_str(), &st) == 0;
}

}  // namespace

std::string UnwritableFilesText(const std::vector<TUnwrittenFile>& files)
{
    std::string text;
    std::vector<bool> told(files.size(), false);
    // Files with a cause in their folder or disk are grouped by kind and folder into one paragraph
    // with one advice; every other file gets a paragraph of its own. told keeps each file in one
    // paragraph only, and files of kind None are left out.
    for (size_t i = 0; i < files.size(); ++i) {
        if (told[i] || files[i].Kind == TUnwritable::None)
            continue;
        std::vector<size_t> group{i};
        if (FolderCause(files[i].Kind))
            for (size_t k = i + 1; k < files.size(); ++k)
                if (!told[k] && SameCause(files[i], files[k]))
                    group.push_back(k);
        if (!text.empty())
            text += "\n\n";
        const TUnwrittenFile& first = files[i];
        if (group.size() == 1) {
            text += first.What + " " + ShownPath(first.Path) + " に書き込めませんでした。" + first.Consequence + "\n" +
                    UnwritableDetail(first.Path, first.Kind);
            told[i] = true;
            continue;
        }
        std::string folder = FolderOf(ShownPath(first.Path));
        // The trailing slash is dropped for the text, except for the root "/".
        if (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        text += "フォルダ " + folder + " の次のファイルを書き込めません（" + UnwritableCause(first.Kind) + "）。\n";
        for (const size_t k : group) {
            text += files[k].What + " " + ShownPath(files[k].Path) + "：" + files[k].Consequence +
                    (IsThere(files[k].Path) ? "ファイルは前のまま残っています。" : "") + "\n";
            told[k] = true;
        }
        text += UnwritableAdvice(first.Kind);
    }
    return text;
}

TUnwritable TakeLastUnwritable() noexcept
{
    const TUnwritable kind = LastUnwritable;
    LastUnwritable = TUnwritable::None;
    return kind;
}

TUnwritable FailedWriteOf(const std::string& path)
{
    // A noted cause comes first; without one the path is looked at as for an EIO failure, which
    // gives Other when the look finds nothing.
    if (const TUnwritable noted = TakeLastUnwritable(); noted != TUnwritable::None)
        return noted;
    return UnwritableOf(EIO, path);
}

void NoteUnwritable(TUnwritable kind) noexcept
{
    LastUnwritable = kind;
}

}  // namespace rtl
