#include "platform/rtl/move_aside.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/rtl/paths.h"

namespace rtl {
namespace {

bool Taken(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

/// Renames from to to unless something is there already: 0, or the errno (EEXIST when taken).
int RenameNoReplace(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // a file system that cannot refuse to replace: look first
#endif
    if (Taken(to))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string MoveAside(std::string_view path)
{
    const std::string from = ResolvePath(path);
    // Only a file is set aside: a folder under the file's name is the user's, and stays.
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return {};
    // No number is the last: whatever earlier asides lie beside the file, the next free name
    // takes it. The names tried are finite in number only because the folder's entries are.
    for (uint64_t n = 1;; ++n) {
        const std::string aside = from + ".unreadable" + (n == 1 ? std::string() : std::to_string(n));
        if (Taken(aside))
            continue;
        const int error = RenameNoReplace(from, aside);
        if (error == 0)
            return aside;
        if (error != EEXIST)
            return {};
    }
}

}  // namespace rtl
