#pragma once
#include <cstdint>
#include <string>

#include "dialogs/settings/unit_state.h"

namespace TEV64vmqxcommB1 {

/// Most languages TEV64vmqxcommA1::languageData holds: display names in entries 0..10, language
/// codes in 11..21, code pages in 22..32.
inline constexpr int32_t MaxLanguages = 11;

/// Fills TEV64vmqxcommA1::languageData and MaxLanguageDataNumber from SYSTEMDAT of s +
/// "language.dat": three lines per language (display name, language code, code page text),
/// blanks around each trimmed, to the end of the file; a last group cut short gets empty texts.
/// A language whose code is not letters and digits only is left out; languages beyond the
/// eleventh are not read. Without the file the table holds the single language "日本語",
/// "jpn", "932". Leaves the program folder current.
/// @return 0 the file was read; 1 there is no such file
/// @throws rtl::EInOutError when the file exists but cannot be read
int32_t LanguageRead(const UvmqxBaseSettei& s);
/// LanguageRead that takes nothing from a damaged file and says so. A file that is empty or no
/// text of the code page (TextDamageCause) gives the single built-in language, as a missing one
/// does; one cut short gives the languages whose three lines lie wholly before the cut. A language
/// whose code page is no whole number from 1 to 65535 is left out (an empty one, of a last group
/// cut short at a line end, is not judged). Where no language is left, the built-in one stands in.
/// fault receives the text that names the file with its path, the cause and what to do; it is
/// emptied when the file was read whole or is not there.
int32_t LanguageRead(const UvmqxBaseSettei& s, std::string& fault);

/// Display name, language code and code page of language row i (0..10) of languageData.
[[nodiscard]] std::string LanguageName(int32_t row);
[[nodiscard]] std::string LanguageCode(int32_t row);
[[nodiscard]] std::string LanguageCodePage(int32_t row);

/// The text beside the language box: "No.= " + code page + gap + "\"." + code + "\"" (the
/// dialog's caption routine puts four blanks as the gap, the other places one).
[[nodiscard]] std::string LanguageNumberText(const std::string& codePage, const std::string& code,
                                             const std::string& gap);

}  // namespace TEV64vmqxcommB1
