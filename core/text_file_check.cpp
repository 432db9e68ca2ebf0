#include "core/text_file_check.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommA1 {
namespace {

/// Byte-order marks of the encodings a text editor may save in; UTF-32 LE starts like UTF-16 LE.
constexpr std::array<std::string_view, 4> ByteOrderMarks{
    std::string_view("\xEF\xBB\xBF", 3),
    std::string_view("\xFF\xFE", 2),
    std::string_view("\xFE\xFF", 2),
    std::string_view("\x00\x00\xFE\xFF", 4),
};

/// Whether the bytes are UTF-8 holding at least one character of the ranges Japanese text is
/// written in (U+3000 to U+9FFF, U+FF00 to U+FFEF: kana, kanji, full-width forms), all of them
/// whole (a cut at the end leaves a start that passes). Two-byte characters alone do not count:
/// half-width katakana of the code page run in pairs that are also whole UTF-8 ("ﾃｽ" is C3 BD).
bool IsUtf8BeyondAscii(std::string_view bytes) noexcept
{
    bool japanese = false;
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (n == 0)
            return false;
        uint32_t code = b & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k) {
            if (i + k >= bytes.size())
                return japanese;
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        // an overlong form or a surrogate is no UTF-8 a program writes
        if ((n == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) || (n == 4 && code < 0x10000))
            return false;
        japanese = japanese || (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
        i += n;
    }
    return japanese;
}

/// Whether the bytes read as UTF-16 text of the given byte order: at least one line end, and no
/// unit that text holds none of (NUL, a control character other than tab, CR and LF, a surrogate
/// out of its pair, a non-character). Zeros and random bytes fail at once; a last odd byte (a cut)
/// is left out.
bool IsUtf16Text(std::string_view bytes, bool bigEndian) noexcept
{
    bool lineEnd = false;
    bool highSurrogate = false;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = bigEndian ? (a << 8) | b : (b << 8) | a;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (highSurrogate != low)
            return false;
        highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
        if ((unit < 0x20 && unit != '\t' && unit != '\r' && unit != '\n') || (unit >= 0x7F && unit <= 0x9F) ||
            unit >= 0xFFFE)
            return false;
        lineEnd = lineEnd || unit == '\n';
    }
    return lineEnd && !highSurrogate;
}

/// Whether the bytes are UTF-16 without a mark, in either byte order.
bool IsUtf16WithoutMark(std::string_view bytes) noexcept
{
    return IsUtf16Text(bytes, false) || IsUtf16Text(bytes, true);
}

/// Whether the bytes are text as the suite's writers leave it: every byte sequence a character of
/// the code page, and no control character but tab, CR and LF. No double-byte character of the
/// code pages in use has a byte below 0x40 or 0x7F in it, so each such byte is a character of its
/// own.
bool IsCodePageText(std::string_view bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F)
            return false;
    }
    return rtl::IsAnsiDefined(bytes);
}

}  // namespace

std::string_view OtherEncoding(std::string_view bytes)
{
    // Text of the code page is the code page's, whatever else it could be: the writers of the
    // suite write any character of it, and a caption such as "貊ｿ" (E6 BB BF) is also a whole
    // UTF-8 character. Only bytes that no writer of the suite can have left are named.
    if (IsCodePageText(bytes))
        return {};
    const bool utf8CodePage = rtl::CodePage() == 65001;
    if (bytes.starts_with(ByteOrderMarks[3]) || bytes.starts_with(std::string_view("\xFF\xFE\x00\x00", 4)))
        return "UTF-32";
    if (bytes.starts_with(ByteOrderMarks[1]) || bytes.starts_with(ByteOrderMarks[2]) || IsUtf16WithoutMark(bytes))
        return "UTF-16";
    if (!utf8CodePage && (bytes.starts_with(ByteOrderMarks[0]) || IsUtf8BeyondAscii(bytes)))
        return "UTF-8";
    return {};
}

std::string CodePageName()
{
    const int32_t page = rtl::CodePage();
    return page == 932 ? std::string("シフトJIS") : "コードページ " + std::to_string(page);
}

bool LineNumber(std::string_view line, double& value) noexcept
{
    if (IsBadShortLine(line))
        return false;
    // TryStrToFloat takes no NaN nor infinity, and no value beyond the doubles.
    return rtl::TryStrToFloat(line, value);
}

bool LineNumber(std::string_view line, int32_t& value) noexcept
{
    return !IsBadShortLine(line) && rtl::TryStrToInt(line, value);
}

bool IsBadShortLine(std::string_view line) noexcept
{
    if (line.size() > MaxShortLineBytes)
        return true;
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\t') || b == 0x7F)
            return true;
    }
    return false;
}

bool HoldsLineOfNoSensibleLength(std::string_view bytes) noexcept
{
    for (size_t from = 0; from < bytes.size();) {
        size_t end = bytes.find('\n', from);
        if (end == std::string_view::npos) end = bytes.size();
        size_t length = end - from;
        if (length > 0 && bytes[end - 1] == '\r') --length;
        if (length > rtl::MaxLineBytes) return true;
        from = end + 1;
    }
    return false;
}

std::vector<std::string_view> TextLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    for (size_t from = 0; from < bytes.size();) {
        size_t end = bytes.find('\n', from);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

namespace {
// Why a count that differs matters to the user: it is not one value that is wrong.
constexpr const char* ShiftedValues = "重なった行や抜けた行があると、それから後の値がずれて読まれます";
}  // namespace

std::string CountCause(size_t found, size_t expected, TCounted what)
{
    if (found == expected) return {};
    const bool lines = what == TCounted::Lines;
    const char* unit = lines ? " 行" : " 個";
    const std::string head = found > expected ? (lines ? "行が多すぎます" : "値が多すぎます")
                                              : (lines ? "行が足りません" : "値が足りません");
    return head + "（このファイルは " + std::to_string(expected) + unit + "のはずが " + std::to_string(found) + unit +
           (found > expected ? "あります。" : "しかありません。") + ShiftedValues + "）";
}

std::string CountCause(TCounted what)
{
    return std::string(what == TCounted::Lines ? "行の数" : "値の数") + "が書かれたときと違います（" + ShiftedValues + "）";
}

std::string LineCountCause(std::string_view bytes, size_t expected)
{
    return CountCause(TextLines(bytes).size(), expected, TCounted::Lines);
}

std::vector<std::string_view> TextValues(std::string_view bytes)
{
    std::vector<std::string_view> values;
    size_t pos = 0;
    for (;;) {
        while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) <= ' ') ++pos;
        if (pos >= bytes.size()) break;
        size_t end = pos;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) > ' ') ++end;
        values.push_back(bytes.substr(pos, end - pos));
        pos = end;
    }
    return values;
}

std::vector<std::string_view> LineKeys(const std::vector<std::string_view>& lines, size_t width)
{
    std::vector<std::string_view> keys;
    keys.reserve(lines.size());
    for (const std::string_view line : lines) keys.push_back(line.substr(0, width));
    return keys;
}

std::vector<std::string_view> LineKeys(const std::vector<std::string>& lines, size_t width)
{
    return LineKeys(std::vector<std::string_view>(lines.begin(), lines.end()), width);
}

std::vector<TLineKey> WrittenKeys(const std::vector<std::string_view>& lineKeys)
{
    std::vector<TLineKey> keys;
    for (const std::string_view k : lineKeys) {
        const auto known = std::find_if(keys.begin(), keys.end(), [k](const TLineKey& key) { return key.Key == k; });
        if (known != keys.end())
            ++known->Written;
        else
            keys.push_back({std::string(k)});
    }
    return keys;
}

std::vector<TLineKey> KeysWrittenIn(const std::vector<std::string>& writerLines, size_t width)
{
    return WrittenKeys(LineKeys(writerLines, width));
}

TKeyFaults KeyFaults(const std::vector<std::string_view>& lineKeys, const std::vector<TLineKey>& keys)
{
    TKeyFaults faults;
    for (const TLineKey& key : keys) {
        size_t found = 0;
        for (const std::string_view k : lineKeys)
            if (k == key.Key || (!key.Other.empty() && k == key.Other))
                ++found;
        if (found == 0)
            faults.Missing.emplace_back(key.Key);
        else if (found > key.Written)
            faults.Repeated.push_back({key.Key, key.Written});
    }
    return faults;
}

std::string KeyFaultsText(const TKeyFaults& faults, std::string_view standIn)
{
    const auto listed = [](std::string& list, const std::string& key) { list += (list.empty() ? "" : "、") + key; };
    std::string text;
    if (!faults.Missing.empty()) {
        std::string keys;
        for (const std::string& k : faults.Missing) listed(keys, k);
        text = "に " + keys + " の行がありません（" + std::string(standIn) + "）";
    }
    if (!faults.Repeated.empty()) {
        // Keys the writer writes more than once (a file of two blocks) are told with their count.
        std::string counts;
        std::vector<size_t> written;
        for (const TRepeatedKey& r : faults.Repeated)
            if (std::find(written.begin(), written.end(), r.Written) == written.end()) written.push_back(r.Written);
        for (const size_t w : written) {
            std::string keys;
            for (const TRepeatedKey& r : faults.Repeated)
                if (r.Written == w) listed(keys, r.Key);
            counts += (counts.empty() ? "" : "、") + keys + " の行が " + std::to_string(w + 1) + " 行以上あり";
        }
        text += (text.empty() ? "に " : "。また ") + counts + "ます（後の行の値を使います）";
    }
    return text;
}

bool IsGarbledText(std::string_view bytes)
{
    // Whatever encoding OtherEncoding names, the bytes are no text of the code page.
    return !IsCodePageText(bytes);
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

bool IsAnythingAt(const std::string& path)
{
    return rtl::FileExists(path) || IsTakenByOther(path);
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    return rtl::ReadFileBytes(path, bytes);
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
