#include "core/text_file_check.h"

#include <array>
#include <fstream>
#include <iterator>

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

TTextFileState TextBytesState(std::string_view bytes)
{
    const bool cut = !bytes.empty() && bytes.back() != '\n';
    if (IsGarbledText(bytes)) {
        // A cut inside a character leaves its first byte(s) alone at the end (up to three in
        // UTF-8): the file is cut, and text up to them.
        for (size_t k = 1; cut && k <= 3 && k <= bytes.size(); ++k) {
            if (static_cast<unsigned char>(bytes[bytes.size() - k]) < 0x80)
                break;
            if (!IsGarbledText(bytes.substr(0, bytes.size() - k)))
                return TTextFileState::CutShort;
        }
        return TTextFileState::Garbled;
    }
    return cut ? TTextFileState::CutShort : TTextFileState::Sound;
}

TTextFileState TextFileState(const std::string& path, std::string& bytes)
{
    bytes.clear();
    if (!rtl::FileExists(path))
        return TTextFileState::Missing;
    if (!ReadWholeFile(path, bytes))
        return TTextFileState::Unreadable;
    return TextBytesState(bytes);
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    std::ifstream in(rtl::ResolvePath(path), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        bytes.clear();
        return false;
    }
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
