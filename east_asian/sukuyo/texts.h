#pragma once
// Texts of the Sukuyō wheel's header lines.
#include <string>
#include <vector>

#include "east_asian/sukuyo/mansions.h"

namespace TEV64syuku1 {

/// "実月位置" + the sign glyph (symbol font, U+E02F + sign) + degree in the sign "00.00".
[[nodiscard]] std::string SyukuMoonText(double lonDeg);
/// "A.D.2024年2月10日12時5分 LT=(JST)": numbers without leading zeros.
[[nodiscard]] std::string SyukuBirthText(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                         const std::string& zoneName);
/// "旧暦2024年閏3月1日".
[[nodiscard]] std::string SyukuKyuText(const TKyuDate& k);
/// "出生地  東京   N35.65  E139.70": W for a longitude ≥ 180 or < 0; a southern latitude keeps
/// its minus sign.
[[nodiscard]] std::string SyukuPlaceText(const std::string& place, double lonDeg, double latDeg);
/// The coordinates of the place line alone: "N35.65  E139.70".
[[nodiscard]] std::string SyukuCoordinatesText(double lonDeg, double latDeg);
/// The head line of a calendar month: "2024年 2月", 15 ideographic blanks, the natal mansion's
/// name from the table of count mansions + "宿 " + the person's name.
[[nodiscard]] std::string SyukuCalendarHeader(int32_t year, int32_t month, int32_t natal, int32_t count,
                                              const std::string& personName);
/// A reading cut into lines of lineBytes bytes of its code-page form (a full-width character
/// counts 2). A character that may not begin a line in Japanese text (、。」） and the like) hangs
/// at the end of the line before, at most two of them; a character is never split.
[[nodiscard]] std::vector<std::string> SyukuReadingLines(const std::string& text, int32_t lineBytes);
/// True for a character (UTF-8) that may not begin a line.
[[nodiscard]] bool SyukuNoLineStart(const std::string& character) noexcept;
/// The calendar start moved by months (yyyymm01 form kept as yyyymmdd with the day ignored).
[[nodiscard]] int32_t SyukuCalendarStep(int32_t yyyymmdd, int32_t months) noexcept;

}  // namespace TEV64syuku1
