#pragma once
#include <cstdint>
#include <string>

namespace TEV64vmqxcommB1 {

/// Probes the date range of an ephemeris file (1024-byte blocks of 256 little-endian int32;
/// integer 254 of a block is its first date yyyymmdd, integer 255 its first TT day number).
/// Fills the day number and date of the first block and of the last block; the last date is the
/// first day of the last 10-day block, not the last day the file covers.
/// @return 0 both blocks were read; 1 the file does not exist (the outputs stay as they were)
/// @throws rtl::EInOutError when the file exists but a whole block cannot be read (the outputs
/// stay as they were)
int32_t checkEphemeris(const std::string& FileName, double& firstDay, double& lastBlockDay, double& firstDate,
                       double& lastBlockDate);

/// The range text beside the ephemeris file: both dates as eight digits (FormatFloat
/// "00000000") joined by the separator (" ～ " when the dialog opens, "～" after browsing).
[[nodiscard]] std::string EphemerisRangeText(double firstDate, double lastBlockDate, const std::string& separator);

/// Beside a damaged ephemeris file (see TEV64vmqxcommA1::EphemerisFileState).
inline constexpr const char* EphemerisDamagedLabel = "壊れています。入れ直してください";

/// What the dialog shows beside the ephemeris file at path: the first and the last whole local
/// day (at the zone offset in days) that the chart programs give positions for, as eight digits
/// joined by the separator ("18000112 ～ 23991226" at +09:00), or EphemerisDamagedLabel for a
/// damaged file; empty for a missing or unreadable file (the dialog keeps its own text then).
[[nodiscard]] std::string EphemerisDaysText(const std::string& path, double zone, const std::string& separator);

}  // namespace TEV64vmqxcommB1
