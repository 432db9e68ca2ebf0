#pragma once
// Small routines of the chart window's unit that need no window: the reader of the hand-over file
// "NatDTemp.tmp", the Sabian text loader, the ring label of a point, the lenient number readers of
// the chart module and the fixed-column cut of the line readers.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// Result of ReadTempNData when the file is there but cannot be opened or read (a message naming
/// it has been shown through ChartMessage).
inline constexpr int32_t HandOverReadError = -2;
/// Result of ReadTempNData when the file is damaged: empty, cut short, no text of the code page,
/// a date, time or place that cannot be (CheckHandOverFile), or a line this reader cannot take
/// (fewer than four numbers, a missing separator, a sex field other than 0, 1 or 2). A message
/// naming the file (and the line) has been shown through ChartMessage; records is unchanged past
/// the entries read before.
inline constexpr int32_t HandOverBadLine = -3;

/// Reads the hand-over file "NatDTemp.tmp" of CurrentDirStr into records[0..n], converting
/// universal time to local time at BaseSettei.ddu, and returns n (0 for one person). A missing
/// file gives the present moment in records[0] (Dymd and Dhms) at the home place and 0. A file
/// that is there but cannot be taken gives no person: negative results are errors
/// (HandOverReadError, HandOverBadLine), told with the file's path, and never a member count.
///
/// Line layout (as the selection dialog writes it): date yyyymmdd, time hhmmss, longitude (east
/// positive), latitude (north positive), blank-separated; then "place","name","remark",sex.
/// The place starts after the first double quote within the first 100 characters of the rest of
/// the line (else at character 101). Only Dymd, Dhms, Dlon, Dlat, Dnam, Dnat, Dnay and Dsex are
/// written; at most 1001 lines are read; empty lines are skipped. YYMMDD, HHMMSS and JD keep the
/// values of the last line.
int32_t ReadTempNData(NatalDataRecordSet1000& records);
/// ReadTempNData on the bytes of a hand-over held in memory (the choice the selection dialog
/// accepted: TEV64vmqxcommC1::ChosenHandOver), never on the file: the persons chosen also where
/// the file could not be written. A choice that cannot be taken is told naming the hand-over
/// file and gives HandOverBadLine; empty bytes give the present moment, as a missing file does.
int32_t ReadChosenHandOver(std::string_view bytes, NatalDataRecordSet1000& records);

/// Loads sabiantxt from SYSTEMDAT "sabian." + LANGUAGES (else "sabian.txt"): eight lines per
/// degree, each trimmed, joined without separator, the first line without its seven characters
/// from character 6. A short file leaves the remaining degrees empty. sabiantxt is changed only
/// when the whole read succeeded.
/// @throws rtl::EInOutError when the file cannot be opened or read, or is damaged (its text then
///         names the file: CheckSabianFile)
void SabiantxtFileRead();
/// The 360 Sabian texts of a system folder ("sabian." + language, else "sabian.txt"), read as
/// SabiantxtFileRead reads them.
/// @throws rtl::EInOutError when the file cannot be opened or read, or is damaged
[[nodiscard]] std::array<std::string, 360> ReadSabianTexts(const std::string& systemFolder, const std::string& language);

/// Ring label of a chart point: "n1", "p2", "t " ... (ring 0 n, 1 p, 2 "t "; others three blanks).
[[nodiscard]] std::string NPTstr12(int32_t point, int32_t ring);

/// The decimal value of s, not trimmed (blanks around the number are allowed, tabs and line ends
/// are not); empty counts as "0"; anything unreadable gives 0.
[[nodiscard]] double StringToFloatN(const std::string& s) noexcept;
/// The integer value of s trimmed of blanks; empty counts as "0"; anything unreadable gives 0.
[[nodiscard]] int32_t StringToIntN(const std::string& s) noexcept;

/// Ch[start .. start + len] (stopping at a zero character), left in Chz with a closing zero.
/// Arguments outside the 257-character buffers are clamped to them; at most 256 characters are
/// taken so that the closing zero always fits.
std::u16string MidStrChToChz(int32_t start, int32_t len);

/// Puts a line (UTF-8) into Ch as the line readers use it: at most 256 UTF-16 characters, the
/// rest of Ch zero.
void LineToCh(std::string_view line);
/// UTF-8 text as UTF-16 characters (malformed bytes become U+FFFD).
[[nodiscard]] std::u16string Utf8ToChars(std::string_view text);
/// UTF-16 characters (such as a Chz field) as UTF-8 text; a lone surrogate becomes U+FFFD.
[[nodiscard]] std::string CharsToUtf8(std::u16string_view chars);

}  // namespace TEV64nptKZ001chartnpt
