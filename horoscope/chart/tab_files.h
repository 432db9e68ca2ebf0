#pragma once
// Tab-set files (".hD", and the older ".h3" read only) and the start-up file: the writer and the
// two readers, without dialogs. Dates and times are stored in local time with the writer's zone
// offset on line 1 and converted to the current zone on reading.
#include <cstdint>
#include <string>

namespace TEV64nptKZ001chartnpt {

/// Results of the tab-set readers and writer.
enum TTabFileResult : int32_t {
    TabFileOk = 0,
    TabFileIoError = 1,     // open, read or write failed (what was read stays loaded)
    TabFileBadCount = 2,    // count line negative, above 101 or not a number: nothing loaded
};

/// Extension of tab-set files.
inline constexpr const char* TabSetFileExt = ".hD";

/// Writes tabs 0..ChartTabCount-1 and the options to path through a temporary file and a rename;
/// FastChartType := ChartTabNumber first. A name ending in ".h3" (any case) is written as ".hD".
/// @return TabFileOk or TabFileIoError (the old file is then untouched)
int32_t WriteTabSetFile(const std::string& path);
/// Reads a tab-set file; ".h3" (any letter case) selects the old single-person layout. On
/// TabFileBadCount nothing changes; ChartTabNumber := FastChartType clamped to the loaded tabs.
int32_t ReadTabSetFile(const std::string& path);
/// The start-up file SYSTEMDAT + StartupFileName.
[[nodiscard]] std::string StartupFilePath();
/// Reads the start-up file (created with "0","0","0" when missing). A bad count is reported by
/// the result, never by an exception; the program starts with what it had.
int32_t ReadStartupHoroscopeData();
/// Writes the start-up file (no dialog).
int32_t WriteStartupHoroscopeData();
/// Empties the start-up file: the zone line and "0".
int32_t ClearStartupFile();
/// File name proposed by the save dialog: the first tab's caption + ".hD", "：" and "．" made
/// ASCII and made safe as a file name (no separators, "..", control characters; never empty).
[[nodiscard]] std::string ProposedTabSetName();

}  // namespace TEV64nptKZ001chartnpt
