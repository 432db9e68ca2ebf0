#include "core/text_file_check.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommA1 {
namespace {

/// Byte-order marks of the encodings a text editor may save in; UTF-32 LE starts like UTF-16 LE.
constexpr std::array<std::string_view, 4> ByteOrderMarks{
    std::string_view("\xEF\xBB\xBF", 3),
    std::string_view("\xFF\xFE", 2),
    std::string_view("\xFE\xFF", 2),
    std::string_view("\x00\x00\xFE\xFF", 4),
};

}  // namespace

bool IsGarbledText(std::string_view bytes)
{
    // UTF-8 is the code page itself where 65001 is set: its mark is no damage there.
    for (const std::string_view mark : ByteOrderMarks) {
        if (bytes.starts_with(mark) && !(mark.size() == 3 && rtl::CodePage() == 65001))
            return true;
    }
    for (const char c : bytes) {
        // No double-byte character of the code pages in use has a byte below 0x40 or 0x7F in
        // it, so each such byte is a character of its own.
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F)
            return true;
    }
    return !rtl::IsAnsiDefined(bytes);
}

std::string_view WithoutCutCharacter(std::string_view bytes)
{
    if (bytes.empty() || bytes.back() == '\n' || !IsGarbledText(bytes))
        return bytes;
    // The longest character of a code page takes four bytes: at most three of it can be left.
    // They are the start of a character when some bytes after them make one (0xA1 follows a lead
    // byte in every double-byte code page, and continues a character in UTF-8).
    for (size_t drop = 1; drop <= 3 && drop < bytes.size(); ++drop) {
        if (static_cast<unsigned char>(bytes[bytes.size() - drop]) < 0x80)
            break;
        const std::string_view kept = bytes.substr(0, bytes.size() - drop);
        if (IsGarbledText(kept))
            continue;
        std::string completed(bytes.substr(kept.size()));
        for (int more = 0; more < 3; ++more) {
            completed += '\xA1';
            if (rtl::IsAnsiDefined(completed))
                return kept;
        }
        return bytes;
    }
    return bytes;
}

TTextFileState TextBytesState(std::string_view bytes)
{
    if (IsGarbledText(bytes)) {
        // A cut through the last double-byte character leaves its lead byte alone at the end:
        // text cut short, which a trail byte would complete (0x41 and 0xA1 are trail bytes in
        // every double-byte code page the suite takes).
        if (bytes.back() != '\n') {
            const std::string_view head = bytes.substr(0, bytes.size() - 1);
            const bool leadByteCut = !IsGarbledText(head) && (!IsGarbledText(std::string(bytes) + '\x41') ||
                                                              !IsGarbledText(std::string(bytes) + '\xA1'));
            if (leadByteCut)
                return TTextFileState::CutShort;
        }
        return TTextFileState::Garbled;
    }
    if (!bytes.empty() && bytes.back() != '\n')
        return TTextFileState::CutShort;
    return TTextFileState::Sound;
}

TTextFileState TextFileState(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // A folder under the file's name is there, and no file: it is told, not taken for a file
    // that was never written.
    if (!rtl::FileExists(path) && !IsTakenByOther(path))
        return TTextFileState::Missing;
    if (!ReadWholeFile(path, bytes))
        return TTextFileState::Unreadable;
    return TextBytesState(bytes);
}

bool IsTakenByOther(const std::string& path)
{
    struct stat st {};
    return ::stat(rtl::ResolvePath(path).c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // Read with the system's own calls: a stream over a folder throws from deep inside the
    // library with an English text, and a pipe would wait for a writer.
    const int fd = ::open(rtl::ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            bytes.clear();
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

std::string InstalledPath(const std::string& path)
{
    std::string found = rtl::ResolvePath(path);
    if (!found.starts_with('/')) {
        const std::string here = rtl::GetCurrentDir();
        if (!here.empty())
            found = rtl::IncludeTrailingSlash(here) + (found.starts_with("./") ? found.substr(2) : found);
    }
    return found;
}

}  // namespace TEV64vmqxcommA1
