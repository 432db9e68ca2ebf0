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
#include <vector>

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

/// What keeps a time-table file from being listed.
enum class TTimeTableFault : uint8_t {
    None,
    Missing,     // no file there
    Unreadable,  // there, but it could not be opened or read
    Empty,       // no bytes at all
    Garbled,     // no text of the code page (zeros, other bytes, saved as UTF-16)
    CutShort,    // the last line has no line end, or the subject line is missing
    NoBanner,    // the first line is no banner of a time table with a zone of less than a day
    BadLine,     // a line after the subject line is neither blank nor a date and time that exist
    LongLine,    // a line no writer of the table writes: longer than any (MaxShortLineBytes), or
                 // with a CR left in it (a file saved with CR CR LF) or another control character
};

/// A time-table file as read: its lines, or why it cannot be listed.
struct TTimeTableFile {
    std::vector<std::string> Lines;  // every line as code-page bytes without its line end; empty on a fault
    TTimeTableFault Fault = TTimeTableFault::None;
    int32_t FaultLine = 0;           // NoBanner, BadLine, LongLine: the 1-based line
    std::string Cause;               // Garbled: the core's words for the bytes (the encoding, where told)
};

/// Reads a time-table file as the aspect time table writes it: the banner ("[Aspect Time]" or
/// "[Rectify Aspects]", the zone in hours from byte 30, less than 24 either way), the subject
/// line, then event lines whose year, month and day columns are digits of a date that exists
/// (a month 1..12, a day the month can have) and whose hour, minute and second, where their
/// labels stand, are 0..23, 0..59 and 0..60 (an inserted leap second). Blank lines pass (they
/// load nothing). Every line ends in a line end, and none is longer than a short line of the
/// suite's files or keeps a control character (LongLine). Never throws.
[[nodiscard]] TTimeTableFile ReadTimeTableFile(const std::string& path);

/// "時期表ファイル <path> を読めません（<cause>）。…" with the path as installed (InstalledPath),
/// that the chart stays as it was, and what to do; empty for a sound file.
[[nodiscard]] std::string TimeTableFileFaultText(const std::string& path, const TTimeTableFile& file);

}  // namespace TEV64nptKZ203jikihyou
