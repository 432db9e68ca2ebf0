#include "core/language.h"

#include "core/settings.h"
#include "core/text.h"
#include "core/text_file_check.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommA1 {
namespace {

/// The entry number of characters 1-3: leading blanks, an optional sign and digits to the end of
/// the three; anything else (a trailing blank, letters) is no number.
bool EntryNumber(const std::string& first3, int32_t& number) noexcept
{
    size_t i = 0;
    while (i < first3.size() && first3[i] == ' ')
        ++i;
    bool negative = false;
    if (i < first3.size() && (first3[i] == '+' || first3[i] == '-'))
        negative = first3[i++] == '-';
    if (i == first3.size())
        return false;
    int32_t v = 0;
    for (; i < first3.size(); ++i) {
        if (first3[i] < '0' || first3[i] > '9')
            return false;
        v = v * 10 + (first3[i] - '0');
    }
    number = negative ? -v : v;
    return true;
}

}  // namespace

bool ApplyLanguageLine(const std::string& line, LanguageDataString& Table)
{
    if (CharCount(line) < 5 || line.starts_with("//"))
        return false;
    int32_t number = -1;
    if (!EntryNumber(CopyChars(line, 1, 3), number) || number < 0 || number >= static_cast<int32_t>(Table.size()))
        return false;
    Table[static_cast<size_t>(number)] = copys(line, 41, 255);
    return true;
}

int32_t LanguageDataRead(const std::string& FileName, LanguageDataString& Table)
{
    const std::string startFolder = rtl::GetCurrentDir();
    int32_t result = 1;
    std::string bytes;
    const TTextFileState state = TextFileState(FileName, bytes);
    // A file of no text (emptied, zeros, random bytes, another encoding) gives no entries: it is
    // told as unreadable like a missing one, and the table keeps what it held. A file cut short
    // gives the entries before the cut, and is told all the same.
    if (state == TTextFileState::Sound || state == TTextFileState::CutShort) {
        try {
            LanguageDataString read = Table;
            bool anyEntry = false;
            rtl::TTextFile f(FileName);
            f.Reset();
            std::string line;
            while (!f.Eof()) {
                f.ReadLn(line);
                anyEntry = ApplyLanguageLine(line, read) || anyEntry;
            }
            f.CloseFile();
            if (anyEntry) {
                Table = std::move(read);
                result = state == TTextFileState::Sound ? 0 : 1;
            }
        } catch (const rtl::EInOutError&) {
            result = 1;
        }
    }
    if (!startFolder.empty())
        rtl::ChDir(startFolder);
    return result;
}

int32_t LanguageDataRead2(const std::string& Stem, LanguageDataString& Table)
{
    UvmqxBaseSettei settei;
    (void)UseBaseSettings(settei);
    std::string path = settei.SYSTEMDAT;
    path.append("langu/").append(Stem).append(".").append(settei.LANGUAGES);
    return LanguageDataRead(path, Table);
}

}  // namespace TEV64vmqxcommA1
