/*
 * Checks the calendar routines against fixed dates, by round trips through the day number and by
 * date arithmetic. Day numbers are modified Julian days and zones are fractions of a day, so
 * +09:00 is 0.375. Flag 0 selects the proleptic Gregorian calendar and flag 1 the Julian one, with
 * no switch in 1582. Most tests go through ToFields and then compare whole-number fields exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

// Local calendar fields held as doubles, in the order JuliandaystoDYDT writes them.
struct TFields {
    double Year, Month, Day, Hour, Minute, Second;
};

// Converts a day number to local fields, fails the test if JuliandaystoDYDT does not return 0, and
// optionally hands back the packed date and time it also computed.
TFields ToFields(double dayNumber, double zone, int32_t flag, double* packedDate = nullptr,
                 double* packedTime = nullptr)
{
    // Zero-initialised, so a failed call still yields defined fields for ExpectFields to report.
    TFields f{};
    double pd, pt;
    EXPECT_EQ(JuliandaystoDYDT(dayNumber, zone, flag, f.Year, f.Month, f.Day, f.Hour, f.Minute,
                               f.Second, pd, pt),
              0);
    if (packedDate) *packedDate = pd;
    if (packedTime) *packedTime = pt;
    return f;
}

// Exact equality is intended: every field the tests expect is a whole number, so any rounding slip
// shows up.
void ExpectFields(const TFields& got, const TFields& want)
{
    EXPECT_EQ(got.Year, want.Year);
    EXPECT_EQ(got.Month, want.Month);
    EXPECT_EQ(got.Day, want.Day);
    EXPECT_EQ(got.Hour, want.Hour);
    EXPECT_EQ(got.Minute, want.Minute);
    EXPECT_EQ(got.Second, want.Second);
}

// The expected flags follow the Gregorian rule (1900 and -100 are not leap years, 2000, 0 and -400
// are) and the Julian divisible-by-four rule, including year 0 and negative years.
TEST(Uruu, FollowsEachCalendarForAnyYear)
{
    struct TCase { double Year; int32_t Gregorian, Julian; };
    constexpr TCase cases[] = {
        {1900, 0, 1}, {2000, 1, 1}, {-4, 1, 1}, {1, 0, 0}, {0, 1, 1},
        {-100, 0, 1}, {-400, 1, 1}, {2024, 1, 1}, {2023, 0, 0}, {-1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        EXPECT_EQ(Uruu(c.Year, 0), c.Gregorian);
        EXPECT_EQ(Uruu(c.Year, 1), c.Julian);
        EXPECT_EQ(Uruu(c.Year, 7), c.Julian);  // any flag but 0 counts as Julian
    }
}

// tn must be the running sum of tn2 in both columns, so tn[12] gives the days in a common year
// (column 0) and a leap year (column 1).
TEST(MonthTables, AgreeWithEachOther)
{
    for (int leap = 0; leap < 2; ++leap)
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(tn[m][leap], tn[m - 1][leap] + tn2[m][leap]);
    EXPECT_EQ(tn[12][0], 365);
    EXPECT_EQ(tn[12][1], 366);
}

// Day numbers: the modified Julian day (MJD 0 = 1858-11-17); the 1582 and year-0 rows are the
// values of the standard proleptic calendars (Meeus ch. 7, JD - 2400000.5).
TEST(YYMMDDtoJuliandays, GivesTheModifiedJulianDay)
{
    // Day 0 and days past a month's end are normalised, not rejected. For example, 2024-03-00
    // equals 2024-02-29 (60369), and 2023-02-29 runs on to 2023-03-01, 365 days earlier (60004).
    struct TCase { const char* Name; double Y, M, D; int32_t Flag; double Want; };
    constexpr TCase cases[] = {
        {"day 0", 1858, 11, 17, 0, 0},
        {"J2000 date", 2000, 1, 1, 0, 51544},
        {"first Gregorian day", 1582, 10, 15, 0, -100840},
        {"last Julian day", 1582, 10, 4, 1, -100841},
        {"no switch: Gregorian 1582-10-10 exists", 1582, 10, 10, 0, -100845},
        {"year 0 Gregorian", 0, 1, 1, 0, -678941},
        {"year 0 Julian", 0, 1, 1, 1, -678943},
        {"year -100 Julian", -100, 5, 5, 1, -715343},
        {"leap day", 2024, 2, 29, 0, 60369},
        {"day 0 is the last of the month before", 2024, 3, 0, 0, 60369},
        {"day past the end runs on", 2023, 2, 29, 0, 60004},
        {"Julian leap day of 1900", 1900, 2, 29, 1, 15091},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(YYMMDDtoJuliandays(c.Y, c.M, c.D, c.Flag), c.Want);
    }
}

// The packed date's sign applies to the whole value, so -1000505 is year -100, month 5, day 5;
// year 0 packs as 101. The zone is subtracted: 09:00 at +0.375 is 0.375 - 0.375 = 0h UT.
TEST(DYDTtoJuliandays, UnpacksDateTimeAndZone)
{
    struct TCase { const char* Name; double Date, Time, Zone; int32_t Flag; double Want; };
    constexpr TCase cases[] = {
        {"noon UT", 20000101, 120000, 0, 0, 51544.5},
        {"09:00 at +09:00 is 0h UT", 20000101, 90000, 0.375, 0, 51544.0},
        {"year 0", 101, 0, 0, 0, -678941},
        {"negative packed date", -1000505, 0, 0, 1, -715343},
        {"seconds enter linearly", 20000101, 60, 0, 0, 51544 + 60.0 / 86400},
        {"hour 24 is the next day", 20000101, 240000, 0, 0, 51545},
        {"west of Greenwich", 19991231, 190000, -5.0 / 24, 0, 51544},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(DYDTtoJuliandays(c.Date, c.Time, c.Zone, c.Flag), c.Want, 1e-9);
    }
    // Repeats the noon case with exact equality: a half-day sum must come out exact, not just
    // within 1e-9.
    EXPECT_EQ(DYDTtoJuliandays(20000101, 120000, 0, 0), 51544.5);
}

// 51544.5 is noon UT; adding 0.375 for +09:00 gives 0.875 day, which is 21:00 local on 2000-01-01.
TEST(JuliandaystoDYDT, GivesLocalFieldsAndPackedValues)
{
    double pd, pt;
    ExpectFields(ToFields(51544.5, 0.375, 0, &pd, &pt), {2000, 1, 1, 21, 0, 0});
    EXPECT_EQ(pd, 20000101);
    EXPECT_EQ(pt, 210000);

    ExpectFields(ToFields(-715343, 0, 1, &pd, &pt), {-100, 5, 5, 0, 0, 0});
    EXPECT_EQ(pd, -1000505);
    ExpectFields(ToFields(-678941, 0, 0, &pd, &pt), {0, 1, 1, 0, 0, 0});
    EXPECT_EQ(pd, 101);
    ExpectFields(ToFields(-100841, 0, 1), {1582, 10, 4, 0, 0, 0});
    ExpectFields(ToFields(-100840, 0, 0), {1582, 10, 15, 0, 0, 0});
    // With flag 0 the same day number falls on 1582-10-14, since the Gregorian calendar runs on
    // backwards with no gap.
    ExpectFields(ToFields(-100841, 0, 0), {1582, 10, 14, 0, 0, 0});
    // The last second of a year and the first of the next.
    ExpectFields(ToFields(51544 - 1.0 / 86400, 0, 0), {1999, 12, 31, 23, 59, 59});
    ExpectFields(ToFields(51544, 0, 0), {2000, 1, 1, 0, 0, 0});
}

TEST(JuliandaystoDYDT, KeepsEverySecondOfADay)
{
    // 29 February 2024 12:34:56 at +09:00 and back: the tenth of a nanoday keeps the 56th second.
    const double j = YYMMDDHHMSSCtoJuliandays(2024, 2, 29, 12, 34, 56, 0.375, 0);
    // A leap day with a time of day survives the trip from fields to a day number and back.
    ExpectFields(ToFields(j, 0.375, 0), {2024, 2, 29, 12, 34, 56});
    // Every second of one day, far from day 0 and in the Julian calendar.
    for (int s = 0; s < 86400; s += 1) {
        // Integer division happens before the conversion to double, so h, mi and se are whole
        // hour, minute and second fields.
        const double h = s / 3600, mi = s / 60 % 60, se = s % 60;
        const double jj = YYMMDDHHMSSCtoJuliandays(-500, 12, 31, h, mi, se, 0.375, 1);
        const TFields f = ToFields(jj, 0.375, 1);
        // Compares the day and time collapsed into seconds, so a carry into the next field cannot
        // hide an error. ASSERT stops at the first failing second instead of reporting thousands.
        ASSERT_EQ(f.Day * 86400 + f.Hour * 3600 + f.Minute * 60 + f.Second, 31.0 * 86400 + s)
            << "second " << s;
    }
}

TEST(JuliandaystoDYDT, NeverGivesADayPastItsMonth)
{
    // A moment within the guard (a tenth of a nanoday) before midnight counts as midnight,
    // rather than as a 32nd of December; one 86 microseconds earlier stays in the old year.
    ExpectFields(ToFields(51544 - 3e-11, 0, 0), {2000, 1, 1, 0, 0, 0});
    // 1e-9 day is about 86 microseconds, outside the guard, so the time stays in 1999 and is
    // truncated to 23:59:59.
    ExpectFields(ToFields(51544 - 1e-9, 0, 0), {1999, 12, 31, 23, 59, 59});
}

TEST(JuliandaystoDYDT, HugeAndInvalidInputsGiveDefinedResults)
{
    // Beyond the domain the day number is clamped; the call ends and gives a valid date.
    for (double t : {1e300, -1e300, 3e9, -3e9, std::nan("")}) {
        SCOPED_TRACE(t);
        // NaN and values of ±1e300 must still give a month in 1..12 and a day in 1..31.
        const TFields f = ToFields(t, 0, 0);
        EXPECT_GE(f.Month, 1);
        EXPECT_LE(f.Month, 12);
        EXPECT_GE(f.Day, 1);
        EXPECT_LE(f.Day, 31);
    }
    // Near the edge of the domain the Julian estimate is decades off and still corrected.
    const double far = YYMMDDtoJuliandays(5000000, 6, 15, 1);
    // A Julian date five million years ahead must round-trip exactly, as must a Gregorian date as
    // far back.
    ExpectFields(ToFields(far, 0, 1), {5000000, 6, 15, 0, 0, 0});
    const double farBack = YYMMDDtoJuliandays(-5000000, 6, 15, 0);
    ExpectFields(ToFields(farBack, 0, 0), {-5000000, 6, 15, 0, 0, 0});
}

TEST(JDplusYYMMDDHHMSSC, CarriesOnceInEachUnit)
{
    struct TCase {
        const char* Name;
        double Date, Time, Y, Mo, D, H, Mi, S;
        // Each case starts from a packed date and time at +09:00 in the Gregorian calendar and
        // adds the year to second offsets.
        TFields Want;  // local fields at +09:00, Gregorian
    };
    // Month overflow carries into the day. For example, 31 January + 1 month is 31 February 2000,
    // and 2000 has 29 days in February, so the result is 2 March. In "one day and one month", 28
    // February 2001 + 1 day is 1 March, then + 1 month is 1 April.
    constexpr TCase cases[] = {
        {"plus one second at the turn of the year", 19991231, 235959, 0, 0, 0, 0, 0, 1,
         {2000, 1, 1, 0, 0, 0}},
        {"31 January plus one month", 20000131, 0, 0, 1, 0, 0, 0, 0, {2000, 3, 2, 0, 0, 0}},
        {"31 March minus one month", 20000331, 0, 0, -1, 0, 0, 0, 0, {2000, 3, 2, 0, 0, 0}},
        {"1 January minus one day", 20000101, 0, 0, 0, -1, 0, 0, 0, {1999, 12, 31, 0, 0, 0}},
        {"29 February plus one year", 20000229, 0, 1, 0, 0, 0, 0, 0, {2001, 3, 1, 0, 0, 0}},
        {"one day and one month in one call", 20010228, 0, 0, 1, 1, 0, 0, 0,
         {2001, 4, 1, 0, 0, 0}},
        {"minus one second at midnight", 20000101, 0, 0, 0, 0, 0, 0, -1,
         {1999, 12, 31, 23, 59, 59}},
        {"minus one hour at midnight", 20000301, 0, 0, 0, 0, -1, 0, 0, {2000, 2, 29, 23, 0, 0}},
        {"plus 90 minutes", 20000101, 234500, 0, 0, 0, 0, 90, 0, {2000, 1, 2, 1, 15, 0}},
        {"minus 13 months", 20000115, 0, 0, -13, 0, 0, 0, 0, {1998, 12, 15, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double j = JDplusYYMMDDHHMSSC(c.Date, c.Time, c.Y, c.Mo, c.D, c.H, c.Mi, c.S, 0.375, 0);
        ExpectFields(ToFields(j, 0.375, 0), c.Want);
    }
}

TEST(JDplusYYMMDDHHMSSC, NormalisesTheStart)
{
    // The start loses its fraction of a second and its out-of-range fields.
    const double j = JDplusYYMMDDHHMSSC(20000132, 125959.75, 0, 0, 0, 0, 0, 0, 0, 0);
    // 20000132 is 32 January, so it is read as 1 February, and the 0.75 second is dropped from
    // 12:59:59.75.
    ExpectFields(ToFields(j, 0, 0), {2000, 2, 1, 12, 59, 59});
}

// The offset is a fraction of a day added to the fields. A negative offset borrows from the day,
// month and year in turn, and the month length comes from the tables for that year and calendar.
TEST(ChangeChihouji, ShiftsByTheZoneWithEveryCarry)
{
    struct TCase { const char* Name; double Offset; TFields In, Want; };
    constexpr TCase cases[] = {
        {"back into the month before", -0.375, {1990, 5, 1, 5, 0, 0}, {1990, 4, 30, 20, 0, 0}},
        {"back into the year before", -0.375, {1990, 1, 1, 5, 0, 0}, {1989, 12, 31, 20, 0, 0}},
        {"back into a leap day", -0.375, {2000, 3, 1, 2, 0, 0}, {2000, 2, 29, 17, 0, 0}},
        {"on into the next year", 0.375, {1999, 12, 31, 20, 30, 0}, {2000, 1, 1, 5, 30, 0}},
        {"-05:30 is -6 hours +30 minutes", -5.5 / 24, {2000, 1, 1, 3, 45, 7},
         {1999, 12, 31, 22, 15, 7}},
        {"second untouched", 0.375, {2016, 12, 31, 23, 59, 60}, {2017, 1, 1, 8, 59, 60}},
        {"not a leap year", -0.375, {1900, 3, 1, 2, 0, 0}, {1900, 2, 28, 17, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFields f = c.In;
        ChangeChihouji(c.Offset, 0, f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
        EXPECT_EQ(f.Year, c.Want.Year);
        EXPECT_EQ(f.Month, c.Want.Month);
        EXPECT_EQ(f.Day, c.Want.Day);
        EXPECT_EQ(f.Hour, c.Want.Hour);
        // The minute comes from a fractional offset such as -5.5/24, so it is checked with a
        // tolerance; the other fields stay exact.
        EXPECT_NEAR(f.Minute, c.Want.Minute, 1e-9);
        EXPECT_EQ(f.Second, c.Want.Second);
    }
    // Julian 1900 is a leap year.
    TFields f{1900, 3, 1, 2, 0, 0};
    // The same input that gives 28 February under flag 0 must give 29 February under flag 1.
    ChangeChihouji(-0.375, 1, f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
    EXPECT_EQ(f.Day, 29);
}

TEST(ChangeChihouji, StaysInsideTheMonthTableForAnyMonth)
{
    // A month outside 1..12 counts by its place in the year; nothing is read past the tables.
    // Month 14, borrowing a day, looks up month 13 as a January.
    TFields f{2000, 14, 1, 2, 0, 0};
    // 02:00 minus 9 hours borrows a day from month 14. The expected result is 31 January 2001,
    // with the month and year folded back into range.
    ChangeChihouji(-0.375, 0, f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
    EXPECT_EQ(f.Year, 2001);
    EXPECT_EQ(f.Month, 1);
    EXPECT_EQ(f.Day, 31);
}

}  // namespace
