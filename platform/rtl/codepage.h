#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

/// The ANSI code page of the suite's files when nothing else is set: Japanese Shift-JIS (Windows 932).
inline constexpr int32_t DefaultCodePage = 932;

/// Sets the process-wide ANSI code page (932, 936, 949, 950, 1250..1258, 437, 874, 65001);
/// returns false and keeps the current one when iconv has no converter for it.
bool SetCodePage(int32_t codePage);
/// Sets the code page from a settings text such as "932"; false (nothing changed) when it is no number or unknown.
bool SetCodePageText(std::string_view codePageText);
/// The process-wide ANSI code page number.
[[nodiscard]] int32_t CodePage() noexcept;

/// Converts UTF-8 text to the ANSI code page; a character the code page lacks becomes "?".
[[nodiscard]] std::string ToAnsi(std::string_view utf8);
/// Converts ANSI code-page bytes to UTF-8; a byte sequence the code page does not define becomes "?".
[[nodiscard]] std::string FromAnsi(std::string_view ansi);
/// True when every byte sequence of ansi is a character of the code page (no undefined byte, no
/// lead byte without its trail byte); what FromAnsi would turn into "?" makes it false.
[[nodiscard]] bool IsAnsiDefined(std::string_view ansi);
/// The length of the text's ANSI form in bytes (a double-byte character counts 2).
[[nodiscard]] int32_t AnsiLength(std::string_view utf8);
/// Byte-column cut: from 1-based byte position start, count bytes of the ANSI form, converted back
/// to UTF-8; fewer when the text ends sooner, empty when start lies past the end or count < 1.
/// A start below 1 counts from 1. A lead byte left alone at the end becomes "?"; a trail byte
/// left alone at the start reads as the single-byte character of that value.
[[nodiscard]] std::string CopyAnsiBytes(std::string_view utf8, int32_t start, int32_t count);

}  // namespace rtl
