/*
 * Checks how typed dates, times and numbers become values: CarryPackedMoment folds out-of-range
 * fields of a packed date (sign, then yyyymmdd) and time (hhmmss) into a real moment, and the
 * readers ReadTypedMoment, ReadTypedNumber and ReadTypedWhole accept only whole texts of the right
 * form and range. Each reader returns whether it accepted, and a refused text must leave the
 * output variable as it was, which every test checks against a preset value.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

// Calendar facts: month lengths and leap years of the Gregorian and Julian calendars (year 0 and
// -100 by the astronomical year count: 0 is a leap year in both, -100 only in the Julian).
struct TCarryCase {
    const char* Name;
    // Packed as in the cases: -1000229 is year -100, 29 February; 257000 is 25:70:00.
    double Date, Time;
    // 0 takes the Gregorian leap rule and 1 the Julian one, as the 1900 and -100 cases show.
    int32_t Flag;
    double WantDate, WantTime;
};
// Example of the carry order, seconds before minutes before hours before days: 999999 gives 99 s =
// 1 min 39 s; 99+1 = 100 min = 1 h 40 min; 99+1 = 100 h = 4 days 4 h. So 20240101 99:99:99 becomes
// 20240105 04:40:39. Second 60 stays only at 23:59:60.
constexpr TCarryCase CarryCases[] = {
    {"a real moment stays", 20240229, 123456, 0, 20240229, 123456},
    {"30 February of a leap year is 1 March", 20240230, 93000, 0, 20240301, 93000},
    {"29 February of a common year is 1 March", 20230229, 0, 0, 20230301, 0},
    {"1900 is no Gregorian leap year", 19000229, 0, 0, 19000301, 0},
    {"but a Julian one", 19000229, 0, 1, 19000229, 0},
    {"day 32 of December", 20241232, 0, 0, 20250101, 0},
    {"day 0 is the last day of the month before", 20240300, 0, 0, 20240229, 0},
    {"month 13 is January of the next year", 20241315, 0, 0, 20250115, 0},
    {"month 0 is December of the year before", 20240015, 0, 0, 20231215, 0},
    {"hour 25 minute 70", 20240101, 257000, 0, 20240102, 21000},
    {"24:00:00 is the next midnight", 20241231, 240000, 0, 20250101, 0},
    {"second 60 is an inserted leap second", 20161231, 235960, 0, 20161231, 235960},
    {"a leap second of a carried date", 20230229, 235960, 0, 20230301, 235960},
    {"second 60 of minute 60 carries", 20240101, 126060, 0, 20240101, 130100},
    {"hour 99 minute 99 second 99", 20240101, 999999, 0, 20240105, 44039},
    {"year 0 is a leap year", 229, 0, 0, 229, 0},
    {"year -100 is no Gregorian leap year", -1000229, 120000, 0, -1000301, 120000},
    {"year -100 is a Julian one", -1000229, 120000, 1, -1000229, 120000},
    {"far in the past no second is lost", -99991231, 235959, 0, -99991231, 235959},
    {"far in the future either", 99991231, 235959, 0, 99991231, 235959},
};

TEST(CarryPackedMoment, CarriesEveryFieldIntoTheRealMoment)
{
    for (const TCarryCase& c : CarryCases) {
        SCOPED_TRACE(c.Name);
        // Each case runs alone under its name, so one failure names the row without stopping the
        // rest.
        const TPackedMoment m = CarryPackedMoment(c.Date, c.Time, c.Flag);
        EXPECT_EQ(m.Date, c.WantDate);
        EXPECT_EQ(m.Time, c.WantTime);
        // The chart computed from the carried moment is the chart of the typed one.
        EXPECT_NEAR(DYDTtoJuliandays(m.Date, m.Time, 0.375, c.Flag), DYDTtoJuliandays(c.Date, c.Time, 0.375, c.Flag),
                    1e-6);
    }
}

TEST(ReadTypedMoment, TakesWholeNumbersOfThePackedFieldsOnly)
{
    struct TCase { const char* Name; const char* Date; const char* Time; bool Ok; double WantDate, WantTime; };
    // A whole number written with an exponent is accepted, but a fraction is not. 99999999 carries
    // month 99, day 99 past year 9999 and is refused.
    const TCase cases[] = {
        {"an impossible date is carried", "20240230", "93000", true, 20240301, 93000},
        {"blanks around", " 20240230 ", "\t093000 ", true, 20240301, 93000},
        {"an exponent is still a number", "2.024023e7", "0", true, 20240301, 0},
        {"a negative year", "-5000315", "10203", true, -5000315, 10203},
        {"date with slashes", "2024/02/30", "0", false, 0, 0},
        {"a unit mark after the date", "20240230x", "0", false, 0, 0},
        {"a time with colons", "20240101", "9:30", false, 0, 0},
        {"empty date", "", "0", false, 0, 0},
        {"empty time", "20240101", "", false, 0, 0},
        {"a fraction of a day", "20240101.5", "0", false, 0, 0},
        {"a fraction of a second", "20240101", "93000.5", false, 0, 0},
        {"a negative time", "20240101", "-93000", false, 0, 0},
        {"more than eight digits", "1e22", "0", false, 0, 0},
        {"more than six digits of time", "20240101", "1000000", false, 0, 0},
        {"carried past year 9999", "99999999", "0", false, 0, 0},
        {"no number at all", "nan", "inf", false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // 7 and 8 are no result of any case, so an unchanged field proves the reader wrote nothing
        // on refusal.
        TPackedMoment m{7, 8};
        EXPECT_EQ(ReadTypedMoment(c.Date, c.Time, 0, m), c.Ok);
        EXPECT_EQ(m.Date, c.Ok ? c.WantDate : 7);
        EXPECT_EQ(m.Time, c.Ok ? c.WantTime : 8);
    }
}

TEST(ReadTypedNumber, WholeTextInTheRange)
{
    struct TCase { const char* Text; bool Ok; double Want; };
    // The range -90..90 includes its ends: +90 passes, 90.001 fails. Only ASCII decimal text with
    // blanks around it is taken, so a comma, a full-width digit, hex, a unit sign or an inner
    // blank is refused.
    const TCase cases[] = {
        {"3.5", true, 3.5},   {" -90 ", true, -90},  {"+90", true, 90},    {"1e1", true, 10},
        {"3x.5", false, 0},   {"3.5°", false, 0},    {"90.001", false, 0}, {"-90.5", false, 0},
        {"", false, 0},       {"  ", false, 0},      {"nan", false, 0},    {"inf", false, 0},
        {"1,5", false, 0},    {"３", false, 0},      {"0x10", false, 0},   {"1 2", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // 99 lies outside the range, so finding it after a refusal shows the output was left
        // alone.
        double v = 99;
        EXPECT_EQ(ReadTypedNumber(c.Text, -90, 90, v), c.Ok);
        EXPECT_EQ(v, c.Ok ? c.Want : 99);
    }
}

TEST(ReadTypedWhole, WholeTextDigitsInTheRange)
{
    struct TCase { const char* Text; bool Ok; int32_t Want; };
    // The range is 1..500 and needs plain digits: a plus sign passes, but a minus sign, an
    // exponent or a fraction fails. 99999999999 is refused rather than wrapped.
    const TCase cases[] = {
        {"1", true, 1},     {" 500 ", true, 500}, {"+7", true, 7},     {"0", false, 0},  {"501", false, 0},
        {"2.5", false, 0},  {"1e2", false, 0},    {"5x", false, 0},    {"", false, 0},   {"-3", false, 0},
        {"99999999999", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        int32_t v = 99;
        EXPECT_EQ(ReadTypedWhole(c.Text, 1, 500, v), c.Ok);
        EXPECT_EQ(v, c.Ok ? c.Want : 99);
    }
}

}  // namespace
