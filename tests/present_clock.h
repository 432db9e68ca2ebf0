#pragma once
// A fixed UTC clock for the present moment and a switch of the system zone, for tests of what the
// programs take as "now": the same UTC moment must give the same moment in the zone of the base
// settings whatever zone the computer is set to.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace testclock {

/// POSIX seconds of 2026-12-15 13:21:00 UTC: 22:21 at +09:00, 08:21 at -05:00.
inline constexpr int64_t Dec15At1321Utc = 1797340860;
/// POSIX seconds of 2026-12-15 15:00:00 UTC: 2026-12-16 00:00 at +09:00.
inline constexpr int64_t Dec15At1500Utc = 1797346800;

/// System zones the checks run under, written as POSIX rules so that they need no zone database:
/// UTC, America/New_York and Asia/Tokyo.
inline constexpr const char* SystemZones[] = {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "JST-9"};

inline int64_t FixedUtc = 0;
inline int64_t ReadFixedUtc() { return FixedUtc; }

/// Puts a fixed UTC moment in place of the clock for its lifetime, then restores the clock before
/// (the system clock, or the fixed moment of an outer TFixedUtcClock).
class TFixedUtcClock {
public:
    explicit TFixedUtcClock(int64_t utcSeconds)
    {
        FixedUtc = utcSeconds;
        TEV64vmqxcommA1::UtcClock = &ReadFixedUtc;
    }
    ~TFixedUtcClock()
    {
        TEV64vmqxcommA1::UtcClock = OldClock;
        FixedUtc = OldUtc;
    }
    TFixedUtcClock(const TFixedUtcClock&) = delete;
    TFixedUtcClock& operator=(const TFixedUtcClock&) = delete;

private:
    int64_t (*OldClock)() = TEV64vmqxcommA1::UtcClock;
    int64_t OldUtc = FixedUtc;
};

/// Sets the system zone (TZ) for its lifetime and restores the one before.
class TSystemZone {
public:
    explicit TSystemZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ")) Old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~TSystemZone()
    {
        if (Old)
            ::setenv("TZ", Old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TSystemZone(const TSystemZone&) = delete;
    TSystemZone& operator=(const TSystemZone&) = delete;

private:
    std::optional<std::string> Old;
};

}  // namespace testclock
