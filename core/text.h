#pragma once
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// The substring at 1-based byte position start, count bytes long, of the text's form in the ANSI
/// code page (a double-byte character counts 2), converted back; shorter when the text ends
/// sooner, empty when start lies past the end. All fixed columns of the suite's files use this.
[[nodiscard]] std::string copys(const std::string& text, int32_t start, int32_t count);
/// The text with every double quote replaced by a blank, then trimmed of blanks and control
/// characters at both ends (cleans CSV birth-data fields).
[[nodiscard]] std::string Extract34(const std::string& text);
/// The trimmed text as a real number with "." as the decimal point whatever the locale; an empty
/// or malformed text gives 0.
[[nodiscard]] double StringToFloatN(const std::string& text) noexcept;
/// The trimmed text as a whole number (optional sign, decimal digits); empty, malformed or
/// out-of-range text gives 0.
[[nodiscard]] int32_t StringToIntegerN(const std::string& text) noexcept;

/// The number of characters (code points) of a UTF-8 text.
[[nodiscard]] size_t CharCount(const std::string& text) noexcept;
/// Characters from 1-based character position start, at most count of them (Copy on characters).
[[nodiscard]] std::string CopyChars(const std::string& text, size_t start, size_t count);

}  // namespace TEV64vmqxcommA1
