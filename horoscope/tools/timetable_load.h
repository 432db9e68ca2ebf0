#pragma once
// Putting the moment of a time-table line into a chart tab: the time-table window's preview and
// the chart window's loading commands share it.
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/timetable_lines.h"

namespace TEV64nptKZ203jikihyou {

/// The record of a tab that a line fills; the values are those of TypeNT.
enum class TTimeTableTarget : int32_t {
    Transit = 1,  // TData, and the transit kind
    Natal1 = 2,   // entry 0 of NData1
    Natal2 = 3,   // entry 0 of NData2
};

/// How the local moment of the table becomes the local moment of the program's zone.
enum class TZoneRoute : uint8_t {
    DayNumber,      // through the day number (UT)
    EphemerisTime,  // through the ephemeris time, which keeps an inserted leap second
};

/// Loads the date, time and title of an event line into the target record of the tab, the
/// moment converted from the table's zone (zoneDays, days east of Greenwich) to the zone ddu
/// (days) in the calendar flag. A natal target loses its place name (longitude and latitude
/// stay); the transit target sets the transit kind to 5 (mirrored) when it was above 4, else 0.
/// @return the day number (UT) of the moment
double LoadTimeTableMoment(TEV64nptKZ001chartnpt::ChartVal& tab, const TTimeTableLine& line, double zoneDays,
                           TTimeTableTarget target, double ddu, int32_t flag, TZoneRoute route);

/// The index of the nearest line above index that holds "**" at bytes 25-26; line 0 (the
/// banner) never counts. -1 when there is none.
[[nodiscard]] int32_t RectifyMarkAbove(const std::vector<std::string>& lines, int32_t index);

}  // namespace TEV64nptKZ203jikihyou
