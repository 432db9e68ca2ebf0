#pragma once
// The moment of the calendar window, without the window: the packed date yyyymmdd and time
// hhmmss taken apart into the numbers the calendar and the time picker hold, put together again,
// and the check that the calendar can show a moment at all.
#include <cstdint>
#include <string>

namespace TEV64nptKZ205inputdydt {

/// A date and time of day as numbers.
struct TCalendarMoment {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
};

/// Message when the calendar cannot show the date (a year below 1, as before the Christian era).
inline constexpr const char* DateOutsideCalendarText =
    "この日付はカレンダーで表示できません（西暦１年から９９９９年までの正しい日付に限ります）";
/// Message when the time is no time of day.
inline constexpr const char* TimeOutsideClockText = "この時刻はカレンダー入力で扱えません（0時0分0秒から23時59分59秒まで）";

/// The parts of yymmdd and hhmmss as the window reads them: year = Trunc(yymmdd / 10000), month
/// = Trunc(yymmdd / 100) mod 100, day = Trunc(yymmdd) mod 100; the time likewise (fractions of a
/// second dropped).
[[nodiscard]] TCalendarMoment CalendarMomentOf(double yymmdd, double hhmmss) noexcept;

/// Empty when the calendar and the time picker can show the moment (a Gregorian date of years
/// 1..9999, a time 0:00:00..23:59:59); else the message that says why not.
[[nodiscard]] std::string CalendarMomentProblem(double yymmdd, double hhmmss);

/// year * 10000 + month * 100 + day.
[[nodiscard]] double PackedDate(int32_t year, int32_t month, int32_t day) noexcept;
/// hour * 10000 + minute * 100 + second.
[[nodiscard]] double PackedTime(int32_t hour, int32_t minute, int32_t second) noexcept;

}  // namespace TEV64nptKZ205inputdydt
