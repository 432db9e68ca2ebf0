#pragma once
// The aspect table of every tab: for each tab the aspect matrices of the nine ring combinations
// of the 18 main points, written as comma-separated text in the ANSI code page.
#include <cstdint>
#include <string>

namespace TEV64nptKZ001chartnpt {

/// File name of the export for the current tab: "HoroAspectData2" + the first natal name made
/// safe as a file name + ".csv", in the output folder OUTPUTDAT.
[[nodiscard]] std::string AspectDataFileName();
/// Writes the table of all tabs to path through a temporary file and a rename, drawing each tab
/// into pane 1 as it goes. On failure returns not 0 and leaves ChartTabNumber and AspectGlyph as
/// they were; on success ChartTabNumber is the last tab. The names are those shown on the chart
/// (composite and eclipse names); private-use glyphs become the code page's user-defined
/// characters.
/// @return 0 written; 1 the file could not be written; 2 a tab's positions could not be read
int32_t WriteAspectTable(const std::string& path);
/// A date line of the table: "  yyyymmdd hhmmss", a negative date with " -" before its digits.
[[nodiscard]] std::string AspectDataDateText(double date, double time);

}  // namespace TEV64nptKZ001chartnpt
