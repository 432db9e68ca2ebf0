#pragma once
// The dates the lunar month tables of the Sukuyō and Zi Wei Dou Shu programs cover. Both tables
// count months from the first day of lunar year 1600 (1600-02-15, day count 1); the last day is
// the last day of the last month the program reads. The programs name the whole civil days of
// their zone in which a chart computes.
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

/// The message for a date outside a month table: "月の表の範囲外です" and, on a line of its own,
/// the whole local days in which the program computes every moment, "1600年02月15日～2125年02月01日".
struct TMonthTableRange {
    std::string Head;
    std::string Dates;
};

/// The first and the last whole civil day (day numbers of their 0h local) every second of which
/// covers(packedDate, packedTime) takes for a moment of a month table of days days; Last < First
/// when no whole day is. The table's days begin at 23:00 local mean time of the chart's place, not
/// at midnight of the zone, so the civil days they hold whole depend on the place and the zone:
/// covers is the program's own test of a local moment, and a day is named only when it computes
/// from its first second to its last.
struct TWholeDays {
    double First = 0;
    double Last = -1;
};
template <typename TCovers>
[[nodiscard]] TWholeDays MonthTableWholeDays(int64_t days, TCovers covers)
{
    TWholeDays r;
    if (days <= 0) return r;
    const auto whole = [&covers](double dayNumber) {
        double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
        TEV64vmqxcommA1::JuliandaystoDYDT(dayNumber, 0, 0, y, mo, d, h, mi, s, date, time);
        return covers(date, 0.0) && covers(date, 235959.0);
    };
    // A table day and the civil day of the same number lie less than two days apart, whatever the
    // longitude (12 hours either way), the zone (-12 to +14 hours) and the hour shift.
    const double first = MonthTableFirstDay, last = MonthTableFirstDay + static_cast<double>(days) - 1;
    bool found = false;
    for (double d = first - 2; d <= first + 2 && !found; ++d)
        if (whole(d)) {
            r.First = d;
            found = true;
        }
    for (double d = last + 2; d >= last - 2 && found; --d)
        if (whole(d)) {
            r.Last = d;
            break;
        }
    if (r.Last < r.First) r = TWholeDays{};
    return r;
}

/// The message for a moment outside a month table of days days, with the whole local days that
/// covers takes (MonthTableWholeDays); no dates when the table is empty.
template <typename TCovers>
[[nodiscard]] TMonthTableRange MonthTableRangeMessage(int64_t days, TCovers covers)
{
    TMonthTableRange m{"月の表の範囲外です", {}};
    const TWholeDays w = MonthTableWholeDays(days, covers);
    if (w.Last >= w.First) m.Dates = TEV64vmqxcommA1::DayRangeText(w.First, w.Last);
    return m;
}

}  // namespace EastAsian
