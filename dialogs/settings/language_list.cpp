#include "dialogs/settings/language_list.h"

#include <array>

#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommB1 {

using TEV64vmqxcommA1::languageData;

int32_t LanguageRead(const UvmqxBaseSettei& s)
{
    MaxLanguageDataNumber = 0;
    const std::string path = rtl::IncludeTrailingSlash(s.SYSTEMDAT) + "language.dat";
    int32_t result = 1;
    if (rtl::FileExists(path)) {
        result = 0;
        rtl::TTextFile f(path);
        f.Reset();
        while (!f.Eof() && MaxLanguageDataNumber < MaxLanguages) {
            std::array<std::string, 3> row;
            for (std::string& field : row)
                field = rtl::Trim(f.ReadLn());  // past the end: the empty text
            if (!IsLanguageCode(row[1]))
                continue;
            const int32_t n = MaxLanguageDataNumber++;
            languageData[n] = row[0];
            languageData[n + MaxLanguages] = row[1];
            languageData[n + 2 * MaxLanguages] = row[2];
        }
        f.CloseFile();
    }
    if (result == 1) {
        languageData[0] = "日本語";
        languageData[MaxLanguages] = "jpn";
        languageData[2 * MaxLanguages] = "932";
        MaxLanguageDataNumber = 1;
    }
    ProgramFolderCurrent();
    return result;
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
