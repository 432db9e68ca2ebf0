#pragma once
// Small routines of the chart window's unit that need no window: the reader of the hand-over file
// "NatDTemp.tmp", the Sabian text loader, the ring label of a point, the lenient number readers of
// the chart module and the fixed-column cut of the line readers.
#include <cstdint>
#include <string>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// Result of ReadTempNData when the file reported a read error (entries read so far are kept).
inline constexpr int32_t HandOverReadError = -2;
/// Result of ReadTempNData when a line is malformed (no separators, bad sex field); a message
/// has been shown through ChartMessage and records is unchanged past the entries read before.
inline constexpr int32_t HandOverBadLine = -3;

/// Reads the hand-over file "NatDTemp.tmp" of CurrentDirStr into records[0..n], converting
/// universal time to local time at BaseSettei.ddu, and returns n (0 for one person). A missing or
/// empty file gives the present moment in records[0] and 0. Negative results are errors
/// (HandOverReadError, HandOverBadLine) and never a member count.
int32_t ReadTempNData(NatalDataRecordSet1000& records);

/// Loads sabiantxt from SYSTEMDAT "sabian." + LANGUAGES (else "sabian.txt"): eight lines per
/// degree joined, the first line without its seven characters from character 6.
/// @throws rtl::EInOutError when the file cannot be opened or read
void SabiantxtFileRead();

/// Ring label of a chart point: "n1", "p2", "t " ... (ring 0 n, 1 p, 2 "t "; others three blanks).
[[nodiscard]] std::string NPTstr12(int32_t point, int32_t ring);

/// The decimal value of s, not trimmed; empty counts as "0"; anything unreadable gives 0.
[[nodiscard]] double StringToFloatN(const std::string& s) noexcept;
/// The integer value of s trimmed of blanks; empty counts as "0"; anything unreadable gives 0.
[[nodiscard]] int32_t StringToIntN(const std::string& s) noexcept;

/// Ch[start .. start + len] (stopping at a zero character), left in Chz with a closing zero.
/// Arguments outside the 257-character buffers are clamped to them.
std::u16string MidStrChToChz(int32_t start, int32_t len);

}  // namespace TEV64nptKZ001chartnpt
