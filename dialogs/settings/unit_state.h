#pragma once
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64vmqxcommB1 {

using TEV64vmqxcommA1::LanguageDataString;
using TEV64vmqxcommA1::StringToIntegerN;
using TEV64vmqxcommA1::UvmqxBaseSettei;

/// The program folder (the folder of the running program file) with a trailing "/"; set by the
/// entry of the basic settings dialog. Both hold the same text.
extern std::string CurrentDir;
extern std::string CurrentDirP;
/// The basic settings dialog's own copy of the base settings.
extern UvmqxBaseSettei Use92BaseSettei;
/// The dialog's common texts (the writer uses 39, the folder check 38 and 40).
extern LanguageDataString LanguageDataStr;
/// Number of languages filled in TEV64vmqxcommA1::languageData (0..11).
extern int32_t MaxLanguageDataNumber;
/// The zone item the dialog shows, 0..37 (TimeZoneData entry item + 1).
extern int32_t TimeZoneDataNumber;
/// Range of the ephemeris file last probed: first date (yyyymmdd) and MJD of the first and of
/// the last 10-day block.
extern double fastD;
extern double lastD;
extern double fastj;
extern double lastj;
/// The user's font folder with a trailing "/", where the symbol font is installed.
extern std::string CurrentWinDirStr;

/// How the unit shows a message to the user. The window layer sets it to its message box;
/// until then messages go to the standard error stream. Tests set it to collect them.
using TShowMessage = void (*)(const std::string& text);
extern TShowMessage ShowMessageProc;
/// Shows a message through ShowMessageProc.
void ShowMessage(const std::string& text);

/// Sets CurrentDir and CurrentDirP to the folder of the running program file.
void SetProgramFolder();
/// Makes the program folder current (set from the running program first when it is still
/// empty). @throws rtl::EInOutError when that fails
void ProgramFolderCurrent();

/// Language codes name language files: only letters and digits (ASCII) are accepted, so a code
/// from a file can never lead a path out of the language folder. The empty code passes.
[[nodiscard]] bool IsLanguageCode(const std::string& code) noexcept;
/// The common language file of a settings record, SYSTEMDAT + "langu/TEV64common." + LANGUAGES;
/// empty when the language code is not acceptable.
[[nodiscard]] std::string CommonTextFile(const UvmqxBaseSettei& s);

}  // namespace TEV64vmqxcommB1
