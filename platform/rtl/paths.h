#pragma once
#include "platform/rtl/io_messages.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/errors.h"

namespace rtl {

/// The path with every "\" turned into "/" (stored paths may carry either separator).
[[nodiscard]] std::string NormalizePath(std::string_view path);
/// A folder value: normalised, and ending in "/" (an empty value becomes "/").
[[nodiscard]] std::string IncludeTrailingSlash(std::string_view folder);
/// The folder part of a path with its trailing "/" ("" when the path has no folder).
[[nodiscard]] std::string ExtractFilePath(std::string_view path);
/// The name part of a path, after the last separator.
[[nodiscard]] std::string ExtractFileName(std::string_view path);

/// Finds the file or folder a path names: the path itself when it exists, else the entry found by
/// comparing each missing component without regard to ASCII letter case ("VMSQ%B.DAT" reaches
/// "vmsq%b.dat"); when no such entry exists, the normalised path unchanged.
[[nodiscard]] std::string ResolvePath(std::string_view path);
/// The path a new file should be written to: an existing entry found by ResolvePath, else the
/// resolved folder plus the name as given.
[[nodiscard]] std::string ResolvePathForWrite(std::string_view path);

/// True when a regular file (or a link to one) exists under the path, letter case resolved.
[[nodiscard]] bool FileExists(std::string_view path);
/// True when a folder exists under the path, letter case resolved.
[[nodiscard]] bool DirectoryExists(std::string_view path);

/// The folder of the running executable, ending in "/" (from /proc/self/exe).
[[nodiscard]] std::string ProgramFolder();
/// The current folder, without a trailing "/"; empty when it cannot be read.
[[nodiscard]] std::string GetCurrentDir();
/// Makes a folder current; false when that fails.
bool SetCurrentDir(std::string_view folder);
/// Makes a folder current; a failure is reported in the given mode (code 3 in most cases).
void ChDir(std::string_view folder, TIoMode mode = TIoMode::Checked);

/// Copies a file (bytes and permission bits); with failIfExists an existing target makes it fail.
bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);
/// Moves or renames a file or folder; fails when the target exists.
bool MoveFile(std::string_view from, std::string_view to);
/// Deletes a file; false when it does not exist or cannot be removed.
bool DeleteFile(std::string_view path);
/// Creates one folder; false when it exists already or its parent is missing.
bool CreateDir(std::string_view folder);
/// Creates a folder and every missing parent; true when it exists afterwards.
bool ForceDirectories(std::string_view folder);
/// Removes an empty folder.
bool RemoveDir(std::string_view folder);

/// Replaces a file's content all at once: writes a temporary file beside it, flushes it to disk and
/// renames it over the target, so readers see either the old or the new file, never a part.
/// @return 0 on success, else the input/output error code (the target is then unchanged)
/// A file that holds these bytes already is left alone (nothing is written, success): a save
/// that changes nothing is no failure where the file or its folder may not be written.
/// A link is followed: the file it names is replaced and the link stays; a device (no regular
/// file) is written in place. A folder or a read-only file under the name is not replaced.
/// why (when given) receives what stood in the way (TUnwritable::None on success); the kind is
/// also noted for TakeLastUnwritable.
[[nodiscard]] int32_t WriteFileAtomic(std::string_view path, std::string_view bytes, TUnwritable* why = nullptr);
/// True when a regular file (a link followed; letter case resolved) stands under the path and
/// holds exactly these bytes: a write of them would change nothing.
[[nodiscard]] bool FileHolds(std::string_view path, std::string_view bytes);
/// The file a write of path replaces: the file a link names (the path itself when it is no link
/// or the link leads nowhere yet).
[[nodiscard]] std::string WriteTargetOf(const std::string& path);
/// True when a device (no regular file, no folder) stands under the path: written in place.
[[nodiscard]] bool IsDeviceAt(const std::string& path);
/// The input/output error code of a failed write of the kind (5 no access, 3 no folder, 101 else).
[[nodiscard]] int32_t IoCodeOf(TUnwritable kind) noexcept;
/// The name of a fresh temporary file beside the target, for an atomic rewrite.
[[nodiscard]] std::string TempNameBeside(std::string_view path);
/// Gives a temporary file (open as fd) the permission bits of the file it will replace, if any.
void KeepPermissions(int fd, const std::string& targetPath) noexcept;
/// Renames a finished temporary file over its target after flushing it (0 or an error code).
[[nodiscard]] int32_t CommitTempFile(const std::string& tempPath, const std::string& targetPath);
/// As CommitTempFile, the errno of the failed step instead of a code (0 on success).
[[nodiscard]] int CommitTempFileErrno(const std::string& tempPath, const std::string& targetPath);

}  // namespace rtl
