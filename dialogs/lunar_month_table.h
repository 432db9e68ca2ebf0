#pragma once
// The lunar month table that the date dialogs load.
//
// File SYSTEMDAT + "VMSQ%B.DAT": decimal integers separated by blanks or line ends, from the first
// month of lunar year 1600 on. Each value is a month length in days (29 or 30); a 0 says that the
// month after it is a leap month: the historical old calendar to lunar year 1872, reckoned after
// it. Written by tools/lunar_month_writer.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64vmqxcommB2 {

/// The table's file name in the system-data folder.
inline constexpr const char* LunarMonthTableFileName = "VMSQ%B.DAT";

/// Reads the first 3801 values of the table file into table; on a failure table is unchanged.
/// The file's bytes are judged by core's text rule (TextFileState) before any value is taken.
/// @return 0 read; 1 the file cannot be opened, is no text the writer leaves (another encoding,
///         control bytes, cut short), holds fewer values or a value that is no number
[[nodiscard]] int32_t LunarMonthTableRead(const std::string& path, std::array<int32_t, 3801>& table);

/// What follows "<path> が読めません" when LunarMonthTableRead refused the file at path: the cause
/// in brackets (no file, a folder under its name, no read permission, the bytes' damage, values
/// that are no numbers or too few) and what to do, "（<cause>）。<advice>".
[[nodiscard]] std::string LunarMonthTableFaultText(const std::string& path);

}  // namespace TEV64vmqxcommB2
