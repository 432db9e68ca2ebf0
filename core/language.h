#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// One table of 501 display texts indexed 0..500, filled from one language file.
using LanguageDataString = std::array<std::string, 501>;

/// Fills entries of the table from a language file (a full path): per line the entry number in
/// characters 1-3 (leading blanks allowed), free notes in bytes 4-40, the text from byte 41 (at most
/// 255 bytes of the code page). Comment lines ("//"), lines under 5 characters and numbers outside
/// 0..500 are skipped; entries the file does not name keep their texts. The current folder is
/// the same afterwards (a failure to restore it throws rtl::EInOutError).
/// @return 0 the file was read; 1 it is missing, a read failed, its bytes are no text of the code
///         page (IsGarbledText) or it names no entry at all: the table then stays as it was; also
///         1 for a file cut short (TextFileState), whose entries before the cut are taken
[[nodiscard]] int32_t LanguageDataRead(const std::string& FileName, LanguageDataString& Table);
/// Reads the base settings afresh, then SYSTEMDAT + "langu/" + stem + "." + LANGUAGES like
/// LanguageDataRead.
[[nodiscard]] int32_t LanguageDataRead2(const std::string& Stem, LanguageDataString& Table);
/// Applies one language-file line to the table; false when the line is skipped.
bool ApplyLanguageLine(const std::string& line, LanguageDataString& Table);

}  // namespace TEV64vmqxcommA1
