// The calendar window's moment: the packed date and time taken apart and put together again, and
// which moments the calendar cannot show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "horoscope/tools/date_input.h"

namespace {

using namespace TEV64nptKZ205inputdydt;

// Each part of the packed numbers is cut off toward zero, not rounded: 123456.75 gives 12 h 34 min
// 56 s, and -5000301 gives year -500, month -3 and day -1, so every part keeps the minus sign.
TEST(CalendarMomentOf, PartsByTruncation)
{
    struct Row { const char* Name; double Ymd, Hms; TCalendarMoment Want; };
    const Row rows[] = {
        {"plain", 19900101, 120000, {1990, 1, 1, 12, 0, 0}},
        {"seconds kept", 20241231, 235959, {2024, 12, 31, 23, 59, 59}},
        {"fraction of a second dropped", 20000229, 123456.75, {2000, 2, 29, 12, 34, 56}},
        {"year one", 10101, 5, {1, 1, 1, 0, 0, 5}},
        {"zero", 0, 0, {0, 0, 0, 0, 0, 0}},
        // A negative year stays negative, so no check can take it for a year after Christ.
        {"year -500", -5000301, 0, {-500, -3, -1, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        // The loop shares one set of checks, so the row name is what tells a failing row apart in
        // the output.
        SCOPED_TRACE(r.Name);
        const TCalendarMoment m = CalendarMomentOf(r.Ymd, r.Hms);
        EXPECT_EQ(m.Year, r.Want.Year);
        EXPECT_EQ(m.Month, r.Want.Month);
        EXPECT_EQ(m.Day, r.Want.Day);
        EXPECT_EQ(m.Hour, r.Want.Hour);
        EXPECT_EQ(m.Minute, r.Want.Minute);
        EXPECT_EQ(m.Second, r.Want.Second);
    }
}

// An empty result means the calendar can show the moment; otherwise the result is one of two
// texts. Years must lie from 1 to 9999, and leap days follow the Gregorian rule, so 1900 has no 29
// February. Hours run 0 to 23 and minutes and seconds 0 to 59, so a leap second is refused.
TEST(CalendarMomentProblem, OnlyShowableMomentsPass)
{
    struct Row { const char* Name; double Ymd, Hms; const char* Want; };
    const std::string none;
    const Row rows[] = {
        {"plain", 19900101, 120000, ""},
        {"first day of year one", 10101, 0, ""},
        {"last day of 9999", 99991231, 235959, ""},
        {"leap day", 20240229, 0, ""},
        {"year zero", 1231, 0, DateOutsideCalendarText},
        {"zero date", 0, 0, DateOutsideCalendarText},
        {"year -500", -5000301, 0, DateOutsideCalendarText},
        {"year 10000", 100000101, 0, DateOutsideCalendarText},
        {"no leap day in 1900", 19000229, 0, DateOutsideCalendarText},
        {"month 13", 19901301, 0, DateOutsideCalendarText},
        {"day 0", 19900100, 0, DateOutsideCalendarText},
        {"31 June", 19900631, 0, DateOutsideCalendarText},
        {"hour 24", 19900101, 240000, TimeOutsideClockText},
        {"minute 60", 19900101, 126000, TimeOutsideClockText},
        {"leap second", 19981231, 235960, TimeOutsideClockText},
        {"negative time", 19900101, -1, TimeOutsideClockText},
        {"huge date", 1e300, 0, DateOutsideCalendarText},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0, DateOutsideCalendarText},
        {"time not a number", 19900101, std::numeric_limits<double>::infinity(), TimeOutsideClockText},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // The expected value is wrapped in std::string so the strings are compared by content, not
        // by pointer.
        EXPECT_EQ(CalendarMomentProblem(r.Ymd, r.Hms), std::string(r.Want));
    }
}

// A packed date is year·10000 + month·100 + day, so 1990, 1, 1 gives 19900101; a packed time is
// hour·10000 + minute·100 + second.
TEST(PackedMoment, PartsBackIntoNumbers)
{
    EXPECT_EQ(PackedDate(1990, 1, 1), 19900101.0);
    EXPECT_EQ(PackedDate(1, 1, 1), 10101.0);
    EXPECT_EQ(PackedDate(9999, 12, 31), 99991231.0);
    EXPECT_EQ(PackedTime(0, 0, 0), 0.0);
    EXPECT_EQ(PackedTime(23, 59, 59), 235959.0);
    // Taking apart and putting together again gives the same numbers for every showable moment.
    for (const double ymd : {19900101.0, 20240229.0, 10101.0, 99991231.0}) {
        // 123456 splits into 12, 34 and 56 and packs back into 123456, so no digit moves between
        // the fields.
        const TCalendarMoment m = CalendarMomentOf(ymd, 123456);
        EXPECT_EQ(PackedDate(m.Year, m.Month, m.Day), ymd);
        EXPECT_EQ(PackedTime(m.Hour, m.Minute, m.Second), 123456.0);
    }
}

}  // namespace
