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

/// Display name, language code and code page of language row i (0..10) of languageData.
[[nodiscard]] std::string LanguageName(int32_t row);
[[nodiscard]] std::string LanguageCode(int32_t row);
[[nodiscard]] std::string LanguageCodePage(int32_t row);

/// The text beside the language box: "No.= " + code page + gap + "\"." + code + "\"" (the
/// dialog's caption routine puts four blanks as the gap, the other places one).
[[nodiscard]] std::string LanguageNumberText(const std::string& codePage, const std::string& code,
                                             const std::string& gap);

}  // namespace TEV64vmqxcommB1
