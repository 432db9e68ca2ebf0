#include "dialogs/settings/language_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommB1 {

using TEV64vmqxcommA1::languageData;

namespace {

/// Whether a code page text of the list can be one: empty (a last group cut short at a line end),
/// or a whole number from 1 to 65535.
bool PossibleCodePage(const std::string& page)
{
    if (page.empty())
        return true;
    if (page.find_first_not_of("0123456789") != std::string::npos || page.size() > 9)
        return false;
    const int64_t value = std::stoll(page);
    return value >= 1 && value <= 65535;
}

void BuiltInLanguage()
{
    languageData[0] = "日本語";
    languageData[MaxLanguages] = "jpn";
    languageData[2 * MaxLanguages] = "932";
    MaxLanguageDataNumber = 1;
}

constexpr const char* BuiltInOnly = "言語は決まった日本語だけを選べます。";
constexpr const char* ReplaceIt = "インストールしたときのファイルに置き換えてください。";

}  // namespace

int32_t LanguageRead(const UvmqxBaseSettei& s)
{
    std::string fault;
    return LanguageRead(s, fault);
}

int32_t LanguageRead(const UvmqxBaseSettei& s, std::string& fault)
{
    fault.clear();
    MaxLanguageDataNumber = 0;
    const std::string path = rtl::IncludeTrailingSlash(s.SYSTEMDAT) + "language.dat";
    // (a folder, a device or a pipe under the name is there, and named below)
    if (!rtl::FileExists(path) && !TEV64vmqxcommA1::IsTakenByOther(path)) {
        BuiltInLanguage();
        ProgramFolderCurrent();
        return 1;
    }
    const std::string shown = TEV64vmqxcommA1::InstalledPath(path);
    std::string bytes;
    const TEV64vmqxcommA1::TTextFileState state = TEV64vmqxcommA1::TextFileState(path, bytes);
    if (state == TEV64vmqxcommA1::TTextFileState::Unreadable) {
        // A folder under the name, or a file that cannot be opened: there, but no list.
        BuiltInLanguage();
        fault = "言語一覧ファイル " + shown + TEV64vmqxcommA1::CannotOpenText(path) + BuiltInOnly +
                TEV64vmqxcommA1::CannotOpenAdvice(path);
        ProgramFolderCurrent();
        return 0;
    }
    const std::string cause = TEV64vmqxcommA1::TextDamageCause(bytes);
    const bool cut = state == TEV64vmqxcommA1::TTextFileState::CutShort;
    if (!cause.empty() && !cut) {
        // No line of bytes that are no text is a language.
        BuiltInLanguage();
        fault = "言語一覧ファイル " + shown + " を読めません（" + cause + "）。" + BuiltInOnly + ReplaceIt;
        ProgramFolderCurrent();
        return 0;
    }
    // Of a file cut short only the languages before the cut are whole.
    const int64_t wholeLines = cut ? std::count(bytes.begin(), bytes.end(), '\n') : INT64_MAX;
    std::string impossible;
    rtl::TTextFile f(path);
    f.Reset();
    for (int64_t line = 0; !f.Eof() && MaxLanguageDataNumber < MaxLanguages && line + 3 <= wholeLines; line += 3) {
        std::array<std::string, 3> row;
        for (std::string& field : row)
            field = rtl::Trim(f.ReadLn());  // past the end: the empty text
        if (!IsLanguageCode(row[1]))
            continue;
        if (!PossibleCodePage(row[2])) {
            impossible += (impossible.empty() ? "" : "、") + row[0] + ": " + row[2];
            continue;
        }
        const int32_t n = MaxLanguageDataNumber++;
        languageData[n] = row[0];
        languageData[n + MaxLanguages] = row[1];
        languageData[n + 2 * MaxLanguages] = row[2];
    }
    f.CloseFile();
    const bool none = MaxLanguageDataNumber == 0;
    if (none)
        BuiltInLanguage();
    if (cut)
        fault = "言語一覧ファイル " + shown + " を読めません（" + cause + "）。" +
                (none && impossible.empty() ? BuiltInOnly : "切れた所から後の言語は選べません。");
    if (!impossible.empty())
        fault += (cut ? std::string("また、") : "言語一覧ファイル " + shown + " の") + "コードページにありえない値があります（" +
                 impossible + "）。その言語は選べません。" + (none ? BuiltInOnly : "");
    if (!fault.empty())
        fault += ReplaceIt;
    ProgramFolderCurrent();
    return 0;
}

std::string LanguageName(int32_t row)
{
    return row >= 0 && row < MaxLanguages ? languageData[row] : std::string();
}

std::string LanguageCode(int32_t row)
{
    return row >= 0 && row < MaxLanguages ? languageData[row + MaxLanguages] : std::string();
}

std::string LanguageCodePage(int32_t row)
{
    return row >= 0 && row < MaxLanguages ? languageData[row + 2 * MaxLanguages] : std::string();
}

std::string LanguageNumberText(const std::string& codePage, const std::string& code, const std::string& gap)
{
    return "No.= " + codePage + gap + "\"." + code + "\"";
}

}  // namespace TEV64vmqxcommB1
