#pragma once
// The present moment: the system's UTC clock read in the zone of the base settings, so that
// every program shows the same "now" whatever zone the computer itself is set to.
#include <cstdint>

namespace TEV64vmqxcommA1 {

/// A civil moment in some zone: packed date yyyymmdd and packed time hhnnss, and its fields.
struct TZoneMoment {
    double Dymd = 0;    // yyyymmdd
    double Dhms = 0;    // hhnnss
    int32_t Year = 0;
    int32_t Month = 0;  // 1..12
    int32_t Day = 0;    // 1..31
    int32_t Hour = 0;   // 0..23
    int32_t Minute = 0;
    int32_t Second = 0;
};

/// Seconds of UTC since 1970-01-01 00:00:00 (POSIX time, no leap seconds) of the system clock.
[[nodiscard]] int64_t SystemUtcSeconds() noexcept;

/// The clock the present moment is read from, in POSIX seconds of UTC: SystemUtcSeconds unless
/// a test sets a fixed clock (and puts SystemUtcSeconds back afterwards).
extern int64_t (*UtcClock)();

/// The civil moment of POSIX seconds of UTC at a zone offset in days, east positive (+09:00 is
/// 0.375, -05:00 is -0.208333...); the offset is taken to the nearest second. The system's own
/// zone plays no part.
[[nodiscard]] TZoneMoment ZoneMoment(int64_t utcSeconds, double zoneDays) noexcept;

/// The present moment (UtcClock) at a zone offset in days, such as the base settings' ddu.
[[nodiscard]] TZoneMoment PresentZoneMoment(double zoneDays);

/// The present moment at a zone offset in days as packed date yyyymmdd and packed time hhnnss.
void PresentZoneMoment(double zoneDays, double& packedDate, double& packedTime);

}  // namespace TEV64vmqxcommA1
