#pragma once
// Texts of the Sukuyō wheel's header lines.
#include <string>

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
/// The calendar start moved by months (yyyymm01 form kept as yyyymmdd with the day ignored).
[[nodiscard]] int32_t SyukuCalendarStep(int32_t yyyymmdd, int32_t months) noexcept;

}  // namespace TEV64syuku1
