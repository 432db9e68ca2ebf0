#include "core/access_code.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommA1 {

namespace {

constexpr std::string_view CodeKey = "PAS:=";

bool IsBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r'; }

// Wipes a text that held the code before it is released.
void Wipe(std::string& text) noexcept
{
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
    text.clear();
}

// The code of the last "PAS:=" line (blanks around it removed); empty when there is none.
std::string CodeOf(const std::string& bytes)
{
    std::string code;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        if (bytes.compare(pos, CodeKey.size(), CodeKey) == 0 && pos + CodeKey.size() <= end) {
            size_t first = pos + CodeKey.size();
            size_t last = end;
            while (first < last && IsBlank(bytes[first])) ++first;
            while (last > first && IsBlank(bytes[last - 1])) --last;
            Wipe(code);
            code.assign(bytes, first, last - first);
        }
        pos = end + 1;
    }
    return code;
}

}  // namespace

bool ConstantTimeEquals(const std::string& a, const std::string& b) noexcept
{
    const size_t n = std::max(a.size(), b.size());
    unsigned diff = a.size() == b.size() ? 0u : 1u;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned>(x ^ y);
    }
    return diff == 0;
}

std::string AccessCodeFileProblem(const std::string& path)
{
    const std::string named = "エキスパート設定のファイル " + InstalledPath(path);
    std::string bytes;
    const TTextFileState state = TextFileState(path, bytes);
    if (state == TTextFileState::Missing) return {};
    // A folder under its name, or a file without read permission: there, and no code can match.
    if (state == TTextFileState::Unreadable)
        return named + CannotOpenText(path) + "パスワードを確かめられません。" + CannotOpenAdvice(path);
    std::string cause = TextDamageCause(bytes);
    // A code line of no code's length (a megabyte run into it, a CR left in it) is no code either.
    const std::vector<std::string_view> lines = TextLines(bytes);
    for (size_t i = 0; cause.empty() && i < lines.size(); ++i)
        if (lines[i].starts_with("PAS:=") && IsBadShortLine(lines[i]))
            cause = std::to_string(i + 1) + " 行目がパスワードの行ではありません";
    // The file holds its code on one line: without it no code can match, and with two the
    // second stands (the keys only are named, never a code).
    const TKeyFaults keys = cause.empty() ? KeyFaults(LineKeys(lines, CodeKey.size()), {{std::string(CodeKey)}})
                                          : TKeyFaults{};
    std::fill(bytes.begin(), bytes.end(), '\0');  // the code is kept no longer than the judgement
    constexpr const char* Advice = "インストールしたときのファイルに入れ直すか、スイートを入れ直してください。";
    if (keys.Any())
        return named + " " + KeyFaultsText(keys, "パスワードを確かめられません") + "。" + Advice;
    if (cause.empty()) return {};
    return named + " を読めません（" + cause + "）。パスワードを確かめられません。" + Advice;
}

bool AccessCodeFileMatches(const std::string& path, const std::string& typed)
{
    if (!rtl::FileExists(path)) return false;
    std::string bytes;
    const bool readFault = !ReadWholeFile(path, bytes);
    std::string code = readFault ? std::string() : CodeOf(bytes);
    Wipe(bytes);
    const bool match = !code.empty() && ConstantTimeEquals(typed, code);
    Wipe(code);
    return match;
}

}  // namespace TEV64vmqxcommA1
