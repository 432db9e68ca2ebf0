// A birth re-expressed in another zone: the same instant on the other zone's clock, across days,
// years, leap days of either calendar and years before 1, to the second and back again.
#include <gtest/gtest.h>

#include "core/zone_change.h"

namespace {

using TEV64vmqxcommA1::MoveToZone;
using TEV64vmqxcommA1::NatalDataRecord;

constexpr double Hours = 1.0 / 24;

TEST(ZoneChange, TheSameInstantOnTheClockOfTheNewZone)
{
    struct Row {
        const char* Name;
        double Date, Time, From, To;
        int32_t Flag;
        double DateAfter, TimeAfter;
    };
    const Row rows[] = {
        {"+09:00 to +05:30", 19800101, 123000, 9 * Hours, 5.5 * Hours, 0, 19800101, 90000},
        {"back into the year before", 19800101, 10000, 9 * Hours, -5 * Hours, 0, 19791231, 110000},
        {"over a Gregorian leap day", 20240229, 230000, 0, 14 * Hours, 0, 20240301, 130000},
        {"onto a Julian leap day", 19000228, 230000, 0, 2 * Hours, 1, 19000229, 10000},
        {"no such day in the Gregorian calendar", 19000228, 230000, 0, 2 * Hours, 0, 19000301, 10000},
        {"a year before 1", -440315, 120000, 0, 14 * Hours, 1, -440316, 20000},
        {"the last second of a day", 19991231, 235959, 5.5 * Hours, 9 * Hours, 0, 20000101, 32959},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        NatalDataRecord p;
        p.Dymd = r.Date;
        p.Dhms = r.Time;
        p.Dlon = 139.767;
        p.Dnam = "山田太郎";
        MoveToZone(p, r.From, r.To, r.Flag);
        EXPECT_EQ(p.Dymd, r.DateAfter);
        EXPECT_EQ(p.Dhms, r.TimeAfter);
        EXPECT_EQ(p.Dlon, 139.767);
        EXPECT_EQ(p.Dnam, "山田太郎");
        MoveToZone(p, r.To, r.From, r.Flag);  // and back: the reading it had, to the second
        EXPECT_EQ(p.Dymd, r.Date);
        EXPECT_EQ(p.Dhms, r.Time);
    }
}

TEST(ZoneChange, ARecordWithoutAMomentStaysWithoutOne)
{
    NatalDataRecord none;  // a tab without a second person
    MoveToZone(none, 9 * Hours, -12 * Hours, 0);
    EXPECT_EQ(none.Dymd, 0);
    EXPECT_EQ(none.Dhms, 0);
}

}  // namespace
