/*
 * Builds the table of known programs from the menu language texts, then uses it to caption slots
 * by file name. KnownProgramsSet must run first, since RetitleSlots and KnownCaptionOf scan its
 * entries 0 to KnownCount. The other helpers resolve a slot's program path and compose the zone
 * and about texts.
 */
#include "menu/known_programs.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxvmq {

std::string LowerCaseAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool FitsMenuFile(const std::string& text)
{
    // A text the code page holds fully comes back unchanged; a character it lacks alters the
    // result, so the check fails.
    return rtl::FromAnsi(rtl::ToAnsi(text)) == text;
}

int32_t KnownProgramsSet(const TEV64vmqxcommA1::LanguageDataString& Texts, TKnownPrograms& Known)
{
    int32_t e = 101;
    for (int32_t n = MenuText::FirstKnown; n <= 100; ++n) {
        if (Texts[static_cast<size_t>(n)].empty()) {
            e = n;
            break;
        }
    }
    // With text 25 empty, e is 25 and count is (25 - 20) / 2 = 2.
    const int32_t count = (e - MenuText::FirstKnown) / 2;
    // The table ends one entry past the last full pair: with texts 20 to 29 filled and text 30
    // empty, entry 5 comes from texts 30 and 31. At most entry 40, from texts 100 and 101.
    for (int32_t j = 0; j <= count; ++j) {
        Known[static_cast<size_t>(j)].fname = Texts[static_cast<size_t>(MenuText::FirstKnown + 2 * j)];
        Known[static_cast<size_t>(j)].titol = Texts[static_cast<size_t>(MenuText::FirstKnown + 1 + 2 * j)];
    }
    return count;
}

void RetitleSlots(TMenuSlots& Slots, const TKnownPrograms& Known, int32_t KnownCount)
{
    // Only the known name is lower-cased, so a slot holding a full path or capitals keeps its
    // caption.
    for (PTNS& slot : Slots)
        for (int32_t j = 0; j <= KnownCount; ++j)
            if (slot.fname == LowerCaseAscii(Known[static_cast<size_t>(j)].fname))
                slot.titol = Known[static_cast<size_t>(j)].titol;
}

std::string KnownCaptionOf(const std::string& path, const TKnownPrograms& Known, int32_t KnownCount)
{
    // The folder is dropped so a full chosen path can match a bare known file name.
    const std::string name = LowerCaseAscii(rtl::ExtractFileName(rtl::NormalizePath(path)));
    std::string caption;
    for (int32_t j = 0; j <= KnownCount; ++j)
        if (name == LowerCaseAscii(Known[static_cast<size_t>(j)].fname))
            caption = Known[static_cast<size_t>(j)].titol;
    return caption;
}

std::string SlotProgramPath(const std::string& fname, const std::string& programFolder)
{
    std::string path = rtl::NormalizePath(fname);
    // Only a relative name goes under the program folder; an empty one stays empty.
    if (!path.empty() && path.front() != '/')
        path = rtl::IncludeTrailingSlash(programFolder) + path;
    return rtl::ResolvePath(path);
}

std::string ZoneLabelText(const std::string& heading, const TEV64vmqxcommA1::UvmqxBaseSettei& S)
{
    return "\n" + heading + "\n" + S.DTIMEZOME + "\n" + S.DTIMENAME;
}

std::string AboutText(const TEV64vmqxcommA1::LanguageDataString& Texts, const std::string& suiteVersion)
{
    return Texts[MenuText::About1] + suiteVersion + "\n\n" + Texts[MenuText::About2] + MenuVersion + "\n\n" +
           Texts[MenuText::About3];
}

}  // namespace TEV64vmqxvmq
