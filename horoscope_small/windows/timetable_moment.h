#pragma once
// A line of a time-table file (".asp") put into the one-wheel chart: the reader window's preview
// and the main window's 時期表読込 command share it. The line layout and its parser are the
// time-table reader's of the full program (horoscope/tools/timetable_lines.h).
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64horon203jikihyou {

/// How the zone of the banner line becomes whole minutes: the reader window cuts towards zero,
/// the 時期表読込 command rounds downwards.
enum class TZoneRounding : uint8_t { TowardZero, Downwards };

/// Loads event line `index` of a time table (lines as UTF-8 list items, the banner line first)
/// into ChartData: Dymd, Dhms and Dnam from the line, the moment moved from the table's zone to
/// the program's zone ddu (Gregorian), place and place name kept. Nothing changes and false comes
/// back when the index is outside the list or the line holds no date (the banner, the subject
/// line, month outside 1..12, day outside 1..31).
bool LoadTimeTableLine(const std::vector<std::string>& lines, int32_t index,
                       TZoneRounding rounding = TZoneRounding::TowardZero);

}  // namespace TEV64horon203jikihyou
