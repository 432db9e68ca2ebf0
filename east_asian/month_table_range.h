#pragma once
// The dates the lunar month tables of the Sukuyō and Zi Wei Dou Shu programs cover. Both tables
// count months from the first day of lunar year 1600 (1600-02-15, day count 1); the last day is
// the last day of the last month the program reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calendar.h"

namespace EastAsian {

/// Day number (MJD) of day count 1 of the month tables, the first day of lunar year 1600.
inline constexpr double MonthTableFirstDay = -94508.0;

/// Days a month table covers: the sum of its month lengths (a 0 marks a leap month and adds none).
template <std::size_t N>
[[nodiscard]] int64_t MonthTableDays(const std::array<int32_t, N>& table) noexcept
{
    int64_t days = 0;
    for (int32_t v : table)
        if (v > 0) days += v;
    return days;
}

/// The message for a date outside a month table that covers days days from day count 1:
/// "月の表の範囲外です" and, on a line of its own, "1600年02月15日～2125年02月02日".
struct TMonthTableRange {
    std::string Head;
    std::string Dates;
};
[[nodiscard]] inline TMonthTableRange MonthTableRangeMessage(int64_t days)
{
    TMonthTableRange m{"月の表の範囲外です", {}};
    if (days > 0)
        m.Dates = TEV64vmqxcommA1::DayRangeText(MonthTableFirstDay, MonthTableFirstDay + static_cast<double>(days) - 1);
    return m;
}

}  // namespace EastAsian
