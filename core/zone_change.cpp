#include "core/zone_change.h"

#include "core/calendar.h"

namespace TEV64vmqxcommA1 {

void MoveToZone(NatalDataRecord& record, double fromZone, double toZone, int32_t flag) noexcept
{
    // Moved, a date 0 would become a day of the year -1 that no chart can be computed for.
    if (record.Dymd == 0 || fromZone == toZone) return;
    // Both ways in one calendar: a Gregorian reading one way and a Julian one the other would
    // shift the day as well.
    const double day = DYDTtoJuliandays(record.Dymd, record.Dhms, fromZone, flag);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    (void)JuliandaystoDYDT(day, toZone, flag, y, mo, d, h, mi, s, record.Dymd, record.Dhms);
}

}  // namespace TEV64vmqxcommA1
