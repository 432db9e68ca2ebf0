#include "horoscope_small/windows/timetable_moment.h"

#include "core/calendar.h"
#include "horoscope/tools/timetable_lines.h"
#include "horoscope_small/chart_state.h"

namespace TEV64horon203jikihyou {

bool LoadTimeTableLine(const std::vector<std::string>& lines, int32_t index, TZoneRounding rounding)
{
    using namespace TEV64nptKZ203jikihyou;
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return false;
    const TTimeTableLine line = ParseTimeTableLine(lines[static_cast<std::size_t>(index)]);
    if (!IsEventLine(line)) return false;
    const double zoneDays = TimeTableZoneMinutes(lines[0], rounding == TZoneRounding::Downwards) / 1440.0;

    // The table's clock time becomes the program's clock time through the day number (UT); the
    // one-wheel program always counts in the Gregorian calendar.
    const double mjd = TEV64vmqxcommA1::DYDTtoJuliandays(line.Dymd, line.Dhms, zoneDays, 0);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
    TEV64vmqxcommA1::JuliandaystoDYDT(mjd, TEV64horon001::BaseSettei.ddu, 0, y, mo, d, h, mi, s, date, time);
    TEV64horon001::ChartData.Dymd = date;
    TEV64horon001::ChartData.Dhms = time;
    TEV64horon001::ChartData.Dnam = line.Title;
    return true;
}

}  // namespace TEV64horon203jikihyou
