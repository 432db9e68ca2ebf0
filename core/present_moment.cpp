/*
 * Turns POSIX UTC seconds into a civil date and time at a fixed zone offset given in days. "Now"
 * comes from a replaceable clock pointer. ZoneMoment does all the arithmetic, and both
 * PresentZoneMoment overloads read UtcClock and pass the value through it.
 */
#include "core/present_moment.h"

#include <chrono>
#include <cmath>

namespace TEV64vmqxcommA1 {

int64_t SystemUtcSeconds() noexcept
{
    using namespace std::chrono;
    // system_clock counts POSIX time (UTC without leap seconds) on every platform we build for.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t (*UtcClock)() = &SystemUtcSeconds;

TZoneMoment ZoneMoment(int64_t utcSeconds, double zoneDays) noexcept
{
    using namespace std::chrono;
    // The offset is rounded to whole seconds, so 0.375 days adds 32400.
    const int64_t local = utcSeconds + std::llround(zoneDays * 86400.0);
    // floor division, so that moments before 1970 fall on the day before, not after
    int64_t days = local / 86400;
    int64_t secondOfDay = local % 86400;
    // The remainder is negative only for moments before the epoch. For example, local -1 gives
    // days -1 and secondOfDay 86399 (23:59:59).
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    TZoneMoment m;
    m.Year = static_cast<int32_t>(ymd.year());
    m.Month = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
    m.Day = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    m.Hour = static_cast<int32_t>(secondOfDay / 3600);
    m.Minute = static_cast<int32_t>(secondOfDay / 60 % 60);
    m.Second = static_cast<int32_t>(secondOfDay % 60);
    m.Dymd = m.Year * 10000.0 + m.Month * 100.0 + m.Day;
    // Packs 09:05:07 as 90507.
    m.Dhms = m.Hour * 10000.0 + m.Minute * 100.0 + m.Second;
    return m;
}

TZoneMoment PresentZoneMoment(double zoneDays) { return ZoneMoment(UtcClock(), zoneDays); }

void PresentZoneMoment(double zoneDays, double& packedDate, double& packedTime)
{
    const TZoneMoment m = PresentZoneMoment(zoneDays);
    packedDate = m.Dymd;
    packedTime = m.Dhms;
}

}  // namespace TEV64vmqxcommA1
