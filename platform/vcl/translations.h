#pragma once
#include <string>

namespace vcl {

/// The language of the standard texts when the base settings name none: the suite's own.
inline constexpr const char* DefaultLanguage = "jpn";

/// The language code a base settings file names: the value of its last "LAG=" line (trailing
/// blanks dropped), empty when the file or the line is missing.
[[nodiscard]] std::string SettingsLanguage(const std::string& settingsFile);

/// Makes the desktop's standard texts (the buttons of message and input boxes, the file, folder,
/// colour, font and print dialogs) speak a language, named by the code of the base settings
/// ("jpn") or by a two-letter code ("ja"). Texts the desktop's translation lacks are given by the
/// library where it has its own. A code without a translation leaves the untranslated texts.
/// Replaces the texts of an earlier call; dialogs opened afterwards show the new ones.
/// @return true when translated texts of that language are in use
bool LoadStandardTexts(const std::string& language);

}  // namespace vcl
