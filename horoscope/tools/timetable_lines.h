#pragma once
// The lines of a time-table file (".asp"): the banner line with the zone offset of the table,
// a subject line and one line per event with its date and time in fixed byte columns of the
// code page. The time-table window and the chart window's loading commands read them here.
//
// Event line, 1-based byte columns (every column one byte further right when the line starts
// with "-", a negative year):
//   year 1-4 (1-5 with the sign), month 7-8, day 11-12,
//   hour 15-16 when 17-18 hold "時", minute 19-20 when 21-22 hold "分",
//   second 23-24 when 25-26 hold "秒", title the 80 bytes from 23 (from 27 after a "秒").
// Banner line: the zone offset in hours as a decimal number in the 5 bytes from byte 30.
#include <cstdint>
#include <string>
#include <string_view>

namespace TEV64nptKZ203jikihyou {

/// The fields of one line. Numbers are read leniently: a field that starts with no number is 0,
/// a label that is missing leaves its field 0.
struct TTimeTableLine {
    int32_t Year = 0;    // negative for a line that starts with "-"
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    double Dymd = 0;     // |year| * 10000 + month * 100 + day, negated for a negative year
    double Dhms = 0;     // hour * 10000 + minute * 100 + second
    std::string Title;   // UTF-8, blanks trimmed at both ends
};

/// Reads a line given as the file's code-page bytes.
[[nodiscard]] TTimeTableLine ParseTimeTableLineBytes(std::string_view bytes);
/// Reads a line given as UTF-8 text (a list item); it is converted to the code page first.
[[nodiscard]] TTimeTableLine ParseTimeTableLine(std::string_view utf8);

/// Whether the line holds a date that can be loaded: month 1..12 and day 1..31. The banner and
/// subject lines, and lines of other files, read as month 0 or day 0 and are refused.
[[nodiscard]] bool IsEventLine(const TTimeTableLine& line) noexcept;

/// Said when the line to load holds no date (the banner, the subject line, a month outside
/// 1..12 or a day outside 1..31).
inline constexpr const char* NotAnEventLineText = "この行は日時の行ではないため読み込めません";

/// The zone offset of the table in whole minutes, from bytes 30-34 of its banner line (code-page
/// bytes): the hours times 60, cut towards zero, or downwards when `downwards` is set.
[[nodiscard]] int32_t TimeTableZoneMinutesBytes(std::string_view bannerBytes, bool downwards = false);
/// As TimeTableZoneMinutesBytes for the banner line as UTF-8 text.
[[nodiscard]] int32_t TimeTableZoneMinutes(std::string_view bannerUtf8, bool downwards = false);

/// Whether the banner line starts with "[Rectify Aspects]" (a rectification table, whose lines
/// marked "**" are the events the birth moment is tested against).
[[nodiscard]] bool IsRectifyTable(std::string_view bannerUtf8);
/// Whether bytes 25-26 of the line hold "**".
[[nodiscard]] bool HasRectifyMark(std::string_view lineUtf8);

}  // namespace TEV64nptKZ203jikihyou
