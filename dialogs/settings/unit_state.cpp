/*
 * Holds the basic settings dialog's shared state (program folder, settings copy, texts, ephemeris
 * range, font folder, message hook) with small helpers around it. ProgramFolderCurrent fills the
 * program folder on first use before changing to it. CommonTextFile builds a path only from a code
 * IsLanguageCode accepts.
 */
#include "dialogs/settings/unit_state.h"

#include <cstdio>

#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommB1 {
namespace {

void MessageToStderr(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

std::string CurrentDir;
std::string CurrentDirP;
UvmqxBaseSettei Use92BaseSettei;
LanguageDataString LanguageDataStr;
int32_t MaxLanguageDataNumber = 0;
int32_t TimeZoneDataNumber = 0;
double fastD = 0;
double lastD = 0;
double fastj = 0;
double lastj = 0;
std::string CurrentWinDirStr;
TShowMessage ShowMessageProc = &MessageToStderr;

void ShowMessage(const std::string& text)
{
    (ShowMessageProc != nullptr ? ShowMessageProc : &MessageToStderr)(text);
}

void SetProgramFolder()
{
    CurrentDir = rtl::IncludeTrailingSlash(rtl::Trim(rtl::ProgramFolder()));
    CurrentDirP = CurrentDir;
}

void ProgramFolderCurrent()
{
    // Empty means SetProgramFolder has not run yet.
    if (CurrentDirP.empty())
        SetProgramFolder();
    rtl::ChDir(CurrentDirP);
}

bool IsLanguageCode(const std::string& code) noexcept
{
    for (const char c : code) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit)
            return false;
    }
    return true;
}

std::string CommonTextFile(const UvmqxBaseSettei& s)
{
    // A code such as "../x" gives no path, so it cannot lead out of the langu folder.
    if (!IsLanguageCode(s.LANGUAGES))
        return {};
    return rtl::IncludeTrailingSlash(s.SYSTEMDAT) + "langu/TEV64common." + s.LANGUAGES;
}

}  // namespace TEV64vmqxcommB1
