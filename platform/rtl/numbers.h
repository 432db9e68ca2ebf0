#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

/// The shortest general decimal text with up to 15 significant digits (all next to the largest
/// double, to read back): 1 gives "1", 0.5 "0.5", 1e15 "1E15", 1e-6 "1E-6"; "." always.
[[nodiscard]] std::string FloatToStr(double value);

/// Formats a number by a pattern: "0" a digit always, "#" a digit only when significant, "." the
/// decimal point, "," anywhere turns on thousands grouping, ";" separates the sections for
/// positive, negative and zero values (a negative value in its own section loses its minus
/// sign), quoted text is copied without the quotes, every other character as it is. The value is
/// rounded half away from zero to the digits shown (after rounding to 15 significant digits, so
/// that 2.675 shows as 2.68); a value that rounds to zero takes the zero section and no sign.
/// More integer digits than placeholders are all written. An empty pattern gives FloatToStr.
[[nodiscard]] std::string FormatFloat(std::string_view pattern, double value);

/// Strict reading of a whole text as a decimal number: optional blanks around, optional sign,
/// digits, optional "." and exponent ("1.5E-3"), "." in any locale; false beyond the doubles.
[[nodiscard]] bool TryStrToFloat(std::string_view text, double& value) noexcept;
/// Strict reading of a whole text as a 32-bit whole number: optional blanks around, optional
/// sign, decimal digits; false when malformed or out of range.
[[nodiscard]] bool TryStrToInt(std::string_view text, int32_t& value) noexcept;
/// As TryStrToInt for 64-bit numbers.
[[nodiscard]] bool TryStrToInt64(std::string_view text, int64_t& value) noexcept;
/// Strict reading with a fallback for malformed text.
[[nodiscard]] double StrToFloatDef(std::string_view text, double fallback) noexcept;
/// Strict reading with a fallback for malformed or out-of-range text.
[[nodiscard]] int32_t StrToIntDef(std::string_view text, int32_t fallback) noexcept;

/// Lenient reading of a fixed-column field: leading blanks are skipped and the longest start that
/// forms a number counts (" 12.5kg" gives 12.5; "abc" and numbers beyond the doubles give 0).
[[nodiscard]] double ValFloat(std::string_view text) noexcept;
/// Lenient reading of a whole number: leading blanks skipped, sign and digits up to the first
/// other character ("12.5" gives 12); 0 when there is none; saturated to the 32-bit range.
[[nodiscard]] int32_t ValInt(std::string_view text) noexcept;

/// The text with blanks and control characters (bytes up to 32) removed at both ends.
[[nodiscard]] std::string_view TrimView(std::string_view text) noexcept;
/// The text with blanks and control characters removed at both ends.
[[nodiscard]] std::string Trim(std::string_view text);

/// The whole part of a real number, cut towards zero, as a real (Int(-2.7) is -2).
[[nodiscard]] double Int(double x) noexcept;
/// The fractional part, x - Int(x), with the sign of x.
[[nodiscard]] double Frac(double x) noexcept;
/// Cuts towards zero to a 64-bit integer; beyond the 64-bit range it saturates, NaN gives 0.
[[nodiscard]] int64_t Trunc(double x) noexcept;
/// The nearest integer with a half going to the even neighbour (2.5 gives 2, 3.5 gives 4);
/// saturates beyond the 64-bit range, NaN gives 0.
[[nodiscard]] int64_t Round(double x) noexcept;
/// The floor as a 32-bit integer, defined for every input: values below -2^31 give INT32_MIN,
/// values at or above 2^31 (and +infinity) give INT32_MAX, NaN gives 0.
[[nodiscard]] int32_t Floor32(double x) noexcept;

/// The decimal text of a whole number.
[[nodiscard]] std::string IntToStr(int64_t value);

}  // namespace rtl
