/*
 * Checks that ZoneMoment turns a UTC second and a zone offset in days into a civil date yyyymmdd
 * and time hhmmss, whatever zone the process itself runs under. Each TSystemZone sets that process
 * zone for its scope, and each TFixedUtcClock makes PresentZoneMoment read the given second as
 * now. The second test feeds a ZNE= line through ApplySetteiLine, so the offset it leaves in ddu
 * decides the day.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "core/TEV64vmqxcommA1.h"
#include "tests/present_clock.h"

namespace {
using namespace TEV64vmqxcommA1;

struct TZoneCase {
    const char* Name;
    int64_t Utc;
    // Offset as a fraction of a day: 0.375 is 9 h, so 13:21 UTC gives 22:21, read as Dhms 222100.
    double ZoneDays;
    double Dymd, Dhms;
};

// Expected civil moments worked out by hand from the UTC moment and the offset.
constexpr TZoneCase ZoneCases[] = {
    {"22:21 JST is 13:21 UTC", testclock::Dec15At1321Utc, 0.375, 20261215, 222100},
    {"15:00 UTC is midnight of the next day in JST", testclock::Dec15At1500Utc, 0.375, 20261216, 0},
    {"just before that midnight", testclock::Dec15At1500Utc - 1, 0.375, 20261215, 235959},
    {"13:21 UTC at -05:00", testclock::Dec15At1321Utc, -5.0 / 24, 20261215, 82100},
    {"03:00 UTC is the day before at -05:00", testclock::Dec15At1500Utc - 12 * 3600, -5.0 / 24, 20261214, 220000},
    {"half-hour zone +05:30", testclock::Dec15At1321Utc, 5.5 / 24, 20261215, 185100},
    {"zone 00:00", testclock::Dec15At1321Utc, 0, 20261215, 132100},
    {"2024-02-29 23:30 UTC is 1 March in JST", 1709249400, 0.375, 20240301, 83000},
    {"second before 1970 at UTC", -1, 0, 19691231, 235959},
    {"new year at -12:00", 1798761600 + 11 * 3600, -0.5, 20261231, 230000},
};

TEST(PresentMoment, UtcMomentInTheZoneOfTheBaseSettingsWhateverTheSystemZone)
{
    for (const char* tz : testclock::SystemZones) {
        const testclock::TSystemZone zone(tz);
        for (const TZoneCase& c : ZoneCases) {
            SCOPED_TRACE(std::string(c.Name) + " under TZ=" + tz);
            const TZoneMoment m = ZoneMoment(c.Utc, c.ZoneDays);
            EXPECT_EQ(m.Dymd, c.Dymd);
            EXPECT_EQ(m.Dhms, c.Dhms);
            // The separate fields must pack to the same numbers as Dymd and Dhms.
            EXPECT_EQ(m.Year * 10000 + m.Month * 100 + m.Day, static_cast<int32_t>(c.Dymd));
            EXPECT_EQ(m.Hour * 10000 + m.Minute * 100 + m.Second, static_cast<int32_t>(c.Dhms));

            const testclock::TFixedUtcClock clock(c.Utc);
            double date = 0, time = 0;
            PresentZoneMoment(c.ZoneDays, date, time);
            EXPECT_EQ(date, c.Dymd);
            EXPECT_EQ(time, c.Dhms);
            EXPECT_EQ(PresentZoneMoment(c.ZoneDays).Dymd, c.Dymd);
        }
    }
    // Once the fixed clocks are out of scope, the system clock must be back in use.
    EXPECT_EQ(UtcClock, &SystemUtcSeconds);
}

TEST(PresentMoment, ZoneOfTheBaseSettingsFileDecidesTheDay)
{
    // the zone as the base settings reader leaves it in ddu
    const testclock::TSystemZone zone("UTC0");
    const testclock::TFixedUtcClock clock(testclock::Dec15At1500Utc);
    // At 15:00 UTC, -05:00 gives 10:00 the same day (100000), and +09:00 gives midnight of the
    // 16th.
    for (const auto& [line, date, time] : {std::tuple{"ZNE=+09:00", 20261216.0, 0.0},
                                           std::tuple{"ZNE=-05:00", 20261215.0, 100000.0},
                                           std::tuple{"ZNE= 00:00", 20261215.0, 150000.0}}) {
        SCOPED_TRACE(line);
        UvmqxBaseSettei settei;
        ApplySetteiLine(line, settei);
        const TZoneMoment m = PresentZoneMoment(settei.ddu);
        EXPECT_EQ(m.Dymd, date);
        EXPECT_EQ(m.Dhms, time);
    }
}

}  // namespace
