#include "dialogs/lunar_month_table.h"

#include <cstddef>
#include <string_view>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"

namespace TEV64vmqxcommB2 {

int32_t LunarMonthTableRead(const std::string& path, std::array<int32_t, 3801>& table)
{
    // The bytes are judged by the text rule before a value is taken: a file that is no text the
    // writer leaves (another encoding, zeros or random bytes, cut short) is refused whole, whatever
    // the numbers before its damage would have made (a NUL of UTF-16 text reads as a blank).
    std::string bytes;
    if (TEV64vmqxcommA1::TextFileState(path, bytes) != TEV64vmqxcommA1::TTextFileState::Sound) return 1;
    // Months are taken by their place from the first: a year's line repeated or lost would move
    // every later date by a year's months.
    if (!TEV64vmqxcommA1::LineCountCause(bytes, TEV64vmqxcommA1::LunarMonthTableLines).empty()) return 1;
    std::array<int32_t, 3801> read{};
    size_t count = 0;
    const std::string_view text(bytes);
    size_t pos = 0;
    while (count < read.size()) {
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = pos;
        while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ') ++end;
        if (!rtl::TryStrToInt(text.substr(pos, end - pos), read[count])) return 1;
        ++count;
        pos = end;
    }
    if (count < read.size()) return 1;
    table = read;
    return 0;
}

std::string LunarMonthTableFaultText(const std::string& path)
{
    const std::string reinstall =
        "インストールしたときのファイルをシステムデータのフォルダに入れ直すか、スイートを入れ直してください。";
    std::string bytes;
    const TEV64vmqxcommA1::TTextFileState state = TEV64vmqxcommA1::TextFileState(path, bytes);
    if (state == TEV64vmqxcommA1::TTextFileState::Missing) return "（ファイルがありません）。" + reinstall;
    if (state == TEV64vmqxcommA1::TTextFileState::Unreadable) {
        const rtl::TUnreadable kind = rtl::UnreadableAt(path);
        const rtl::TUnreadable shown = kind == rtl::TUnreadable::None ? rtl::TUnreadable::Other : kind;
        return std::string("（") + rtl::UnreadableCause(shown) + "）。" + rtl::UnreadableAdvice(shown);
    }
    std::string cause = TEV64vmqxcommA1::TextDamageCause(bytes);
    if (cause.empty()) cause = TEV64vmqxcommA1::LineCountCause(bytes, TEV64vmqxcommA1::LunarMonthTableLines);
    if (cause.empty()) cause = "数値でない値があるか、値が足りません";
    return "（" + cause + "）。" + reinstall;
}

}  // namespace TEV64vmqxcommB2
