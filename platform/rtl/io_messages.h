#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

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
    TooLarge,      // a file larger than any text file (MaxTextFileBytes): its bytes are not read
    Other,         // it could not be opened or read for another reason
};
/// The kind for an entry that is a folder (isFolder) or whose open for reading failed with the
/// POSIX errno (0: it opened).
[[nodiscard]] TUnreadable UnreadableOf(bool isFolder, int errnoValue) noexcept;
/// Looks at the path (letter case resolved): None for a readable file and for nothing there; a
/// device or a pipe is Other.
[[nodiscard]] TUnreadable UnreadableAt(const std::string& path);
/// The cause in the words of the programs' messages, without a full stop ("ファイルではなく
/// フォルダです", "読み取りの権限がありません", "読み込めません"); empty for None.
[[nodiscard]] const char* UnreadableCause(TUnreadable kind) noexcept;
/// What the user can do about it, one Japanese sentence; empty for None.
[[nodiscard]] const char* UnreadableAdvice(TUnreadable kind) noexcept;

/// What stood in the way of saving a file: the kind of a failed write.
enum class TUnwritable : uint8_t {
    None,               // written
    Folder,             // a folder (or another entry that is no file) under the file's name
    ReadOnlyFile,       // the file is there, and read-only
    FolderNotWritable,  // its folder does not allow writing in it (a new file, or the temporary
                        // file that replaces the old one, cannot be made there)
    NoFolder,           // its folder is not there
    DiskFull,           // no room left on the disk
    Other,              // another failure of the system
};
/// The kind of a failed open, write, flush, close or rename of the file at path, from its POSIX
/// errno and a look at the path (letter case resolved) and its folder.
[[nodiscard]] TUnwritable UnwritableOf(int errnoValue, const std::string& path);
/// What stands in the way before a file is replaced: a folder under its name, a read-only file,
/// its folder missing or without write permission (also for a read-only file there: the folder is
/// what must change); None when nothing is seen (a write may still fail, on a full disk for one).
[[nodiscard]] TUnwritable UnwritableAt(const std::string& path);
/// The cause in the words of the programs' messages, without a full stop ("ファイルではなく
/// フォルダです", "ファイルが読み取り専用です", ...); empty for None.
[[nodiscard]] const char* UnwritableCause(TUnwritable kind) noexcept;
/// What the user can do about it, one Japanese sentence; empty for None.
[[nodiscard]] const char* UnwritableAdvice(TUnwritable kind) noexcept;
/// The path as the user finds it: letter case resolved, a relative path completed with the
/// current folder.
[[nodiscard]] std::string ShownPath(const std::string& path);
/// What follows a writer's own first line: the file's path as the user finds it, the cause
/// ("ファイルを書き込めません（...）。") and what to do, one per line, and that the file as it was
/// is kept where it was there; empty for None.
[[nodiscard]] std::string UnwritableDetail(const std::string& path, TUnwritable kind);
/// What stands in the way of making a folder that is not there (with the missing folders above
/// it): the nearest folder above it that is there, in where; FolderNotWritable when that one does
/// not allow writing in it, NoFolder when none is there, Other else; None when the folder is there.
[[nodiscard]] TUnwritable UnmadeFolderOf(const std::string& folder, std::string& where);
/// The lines of a folder that could not be made (what is the matter: UnmadeFolderOf): the folder
/// that stands in the way as the user finds it, "フォルダ <folder> を作れません（cause）。" and what to
/// do; empty when the folder is there.
[[nodiscard]] std::string UnmadeFolderDetail(const std::string& folder);
/// The whole message of a failed save: "「name」を保存できませんでした。" and UnwritableDetail.
[[nodiscard]] std::string UnwritableMessage(const std::string& path, TUnwritable kind);

/// One of several files that a step could not write.
struct TUnwrittenFile {
    std::string What;         // what the file is, before its path ("人物の引き継ぎファイル")
    std::string Path;         // as given to the write
    TUnwritable Kind = TUnwritable::None;
    std::string Consequence;  // what its failure means for the user, whole sentences
};
/// The message of the files a step could not write, in their order. Files that failed for the
/// cause of their folder (its write permission, the folder missing, the disk full) and share it
/// with another file of that folder are told together, the cause and what to do once: "フォルダ
/// <folder> の次のファイルを書き込めません（<cause>）。", a line for each file ("<What> <path>：
/// <Consequence>", and that it is kept where it is there), then the advice. Every other file
/// has its message of its own: "<What> <path> に書き込めませんでした。<Consequence>" and
/// UnwritableDetail on the lines below. Paragraphs are parted by an empty line; empty for none.
[[nodiscard]] std::string UnwritableFilesText(const std::vector<TUnwrittenFile>& files);

/// The kind of the last failed write of this thread (a text file's open, write or close, an
/// atomic write), for writers that learn only of a failure code; None after it is taken.
[[nodiscard]] TUnwritable TakeLastUnwritable() noexcept;
/// The kind of the failed write of path just reported by a step that gives only a code: the kind
/// its step noted (TakeLastUnwritable), else what a look at the path finds (Other at least).
[[nodiscard]] TUnwritable FailedWriteOf(const std::string& path);
/// Notes the kind of a failed write for TakeLastUnwritable.
void NoteUnwritable(TUnwritable kind) noexcept;

/// The text of an exception for a message box: the message of an EInOutError and every other
/// text of the suite as it is; the runtime library's English texts (a failed stream step, a file
/// system error, no memory) in Japanese, naming the file where the error carries one, with what
/// to do.
[[nodiscard]] std::string ExceptionText(const std::exception& e);

}  // namespace rtl
