/*
 * Writes a time-table line's moment into one record of a chart tab, and finds the nearest
 * rectification mark above a list line.
 */
#include "horoscope/tools/timetable_load.h"

#include "core/calendar.h"
#include "core/timescale.h"

namespace TEV64nptKZ203jikihyou {

double LoadTimeTableMoment(TEV64nptKZ001chartnpt::ChartVal& tab, const TTimeTableLine& line, double zoneDays,
                           TTimeTableTarget target, double ddu, int32_t flag, TZoneRoute route)
{
    using namespace TEV64vmqxcommA1;
    TEV64nptKZ001chartnpt::NatalDataRecord& r =
        target == TTimeTableTarget::Transit ? tab.TData
        : target == TTimeTableTarget::Natal2 ? tab.NData2[0]
                                             : tab.NData1[0];
    // The day number always comes from the table's zone and is returned, whichever route fills the
    // record.
    const double jd = DYDTtoJuliandays(line.Dymd, line.Dhms, zoneDays, flag);
    double y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
    if (route == TZoneRoute::EphemerisTime) {
        const int64_t et = DYDTtoEphmerisTime(line.Dymd, line.Dhms, zoneDays, flag);
        EphmerisTimeToYYMMDDHHMSSCDYDT(et, ddu, flag, y, m, d, h, mi, s, date, time);
    } else {
        JuliandaystoDYDT(jd, ddu, flag, y, m, d, h, mi, s, date, time);
    }
    r.Dymd = date;
    r.Dhms = time;
    r.Dnam = line.Title;
    // A transit load gives kind 5 for kinds above 4 and 0 otherwise; a natal load clears only the
    // place name.
    if (target == TTimeTableTarget::Transit) tab.TITRAN = tab.TITRAN > 4 ? 5 : 0;
    else r.Dnat.clear();
    return jd;
}

int32_t RectifyMarkAbove(const std::vector<std::string>& lines, int32_t index)
{
    if (index > static_cast<int32_t>(lines.size())) index = static_cast<int32_t>(lines.size());
    for (int32_t k = index - 1; k >= 1; --k)
        if (HasRectifyMark(lines[static_cast<size_t>(k)])) return k;
    return -1;
}

}  // namespace TEV64nptKZ203jikihyou
