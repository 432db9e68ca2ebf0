#include "dialogs/settings/time_zones.h"

#include <algorithm>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommB1 {

using TEV64vmqxcommA1::TimeZoneData;
using TEV64vmqxcommA1::TimeZoneDataN;
using TEV64vmqxcommA1::TimeZoneDataS;

namespace {

/// Said when a typed zone is kept out; the common text 41 replaces it where the language has one.
constexpr const char* ZoneKeptText = "は地方時の一覧にありません。地方時は前の設定のままです：";

}  // namespace

std::string timezoneDataRead()
{
    const UvmqxBaseSettei& s = Use92BaseSettei;
    const std::string path =
        rtl::IncludeTrailingSlash(s.SYSTEMDAT) + "langu/TEV64timezone." + s.LANGUAGES;
    std::string fault;
    std::string bytes;
    if (IsLanguageCode(s.LANGUAGES) && TEV64vmqxcommA1::IsAnythingAt(path) &&
        TEV64vmqxcommA1::TextFileState(path, bytes) == TEV64vmqxcommA1::TTextFileState::Unreadable) {
        // A folder under the name, or a file that cannot be opened: there, but no region names.
        TimeZoneDataS.fill(std::string());
        fault = "地方時の地域名のファイル " + TEV64vmqxcommA1::InstalledPath(path) + TEV64vmqxcommA1::CannotOpenText(path) +
                "地域名は出ません。" + TEV64vmqxcommA1::CannotOpenAdvice(path);
    } else if (IsLanguageCode(s.LANGUAGES) && rtl::FileExists(path)) {
        const TEV64vmqxcommA1::TTextFileState state = TEV64vmqxcommA1::TextFileState(path, bytes);
        std::string cause = TEV64vmqxcommA1::TextDamageCause(bytes);
        // Each zone's regions are taken by their line: a line repeated or lost would show every
        // later zone with the regions of another.
        const bool wrongCount = cause.empty() &&
                                !(cause = TEV64vmqxcommA1::LineCountCause(bytes, TimeZoneDataS.size())).empty();
        // Bytes that are no text give no region; a cut leaves the whole lines before it.
        size_t wholeLines = TimeZoneDataS.size();
        if (!cause.empty()) {
            wholeLines = !wrongCount && state == TEV64vmqxcommA1::TTextFileState::CutShort
                             ? static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'))
                             : 0;
            fault = "地方時の地域名のファイル " + TEV64vmqxcommA1::InstalledPath(path) + " を読めません（" + cause +
                    "）。地域名は出ません。インストールしたときのファイルに置き換えてください。";
        }
        try {
            rtl::TTextFile f(path);
            f.Reset();
            for (size_t k = 0; k < TimeZoneDataS.size(); ++k)
                TimeZoneDataS[k] = k < wholeLines ? f.ReadLn() : std::string();  // past the end: empty
            f.CloseFile();
        } catch (const rtl::EInOutError&) {
            ProgramFolderCurrent();
            throw;
        }
    }
    ProgramFolderCurrent();
    return fault;
}

int32_t ZoneItemOf(const std::string& offset) noexcept
{
    int32_t item = -1;
    for (int32_t n = 0; n < ZoneItemCount; ++n) {
        if (TimeZoneData[n + 1] == offset)
            item = n;
    }
    return item >= 0 ? item : DefaultZoneItem;
}

int32_t ZoneStep(int32_t item, int32_t step) noexcept
{
    const int32_t from = item >= 0 && item < ZoneItemCount ? item : 0;
    return ((from + step) % ZoneItemCount + ZoneItemCount) % ZoneItemCount;
}

int32_t ZoneItemOfTyped(const std::string& typed)
{
    std::string text = rtl::Trim(typed);
    if (text == "00:00" || text == "+00:00" || text == "-00:00")
        text = " 00:00";
    for (int32_t n = 0; n < ZoneItemCount; ++n) {
        if (TimeZoneData[n + 1] == text)
            return n;
    }
    return -1;
}

int32_t ZoneItemToStore(int32_t selected, const std::string& typed, int32_t previous, std::string& message)
{
    message.clear();
    if (selected >= 0 && selected < ZoneItemCount)
        return selected;
    if (const int32_t item = ZoneItemOfTyped(typed); item >= 0)
        return item;
    const int32_t kept = previous >= 0 && previous < ZoneItemCount ? previous : DefaultZoneItem;
    const std::string& said = LanguageDataStr[41].empty() ? std::string(ZoneKeptText) : LanguageDataStr[41];
    message = "\"" + typed + "\" " + said + rtl::Trim(TimeZoneData[kept + 1]);
    if (!TimeZoneDataN[kept + 1].empty())
        message += " " + TimeZoneDataN[kept + 1];
    return kept;
}

}  // namespace TEV64vmqxcommB1
