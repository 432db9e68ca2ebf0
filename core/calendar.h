#pragma once
// Civil calendars (Gregorian and Julian, astronomical year numbers) and the suite's day numbers.
//
// Day number: a double counting days from 17 November 1858, 0h (the modified Julian day), the
// fraction being the time of day; universal time unless a routine says otherwise.
// 1 January 2000, 0h, is 51544.
// Packed date: |year| * 10000 + month * 100 + day, negated as a whole for a negative year
// (year -100, 5 May is -1000505). Packed time: hour * 10000 + minute * 100 + second.
// Zone offset: days, east positive; local time = universal time + offset (+09:00 = 0.375).
// Calendar flag: 0 Gregorian, 1 Julian, for every date whatever its year (no switch in 1582).
#include <array>
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// Days in months 1 to k together; column 0 common years, column 1 leap years.
inline constexpr std::array<std::array<double, 2>, 13> tn{{
    {0, 0}, {31, 31}, {59, 60}, {90, 91}, {120, 121}, {151, 152}, {181, 182},
    {212, 213}, {243, 244}, {273, 274}, {304, 305}, {334, 335}, {365, 366},
}};

/// Days in month k; column 0 common years, column 1 leap years.
inline constexpr std::array<std::array<double, 2>, 13> tn2{{
    {0, 0}, {31, 31}, {28, 29}, {31, 31}, {30, 30}, {31, 31}, {30, 30},
    {31, 31}, {31, 31}, {30, 30}, {31, 31}, {30, 30}, {31, 31},
}};

/// Leap-year test: 1 leap year, 0 common year. Any flag other than 0 means Julian.
/// Negative years follow the same rule (-4 and 0 are leap years).
[[nodiscard]] int32_t Uruu(double year, int32_t flag) noexcept;

/// Day number of 0h of a civil date. The day enters linearly: day 0 is the last day of the
/// month before, a day past the month's end runs on into the next month.
[[nodiscard]] double YYMMDDtoJuliandays(double year, double month, double day, int32_t flag) noexcept;

/// Day number (UT) of a local civil moment; hours, minutes and seconds enter linearly.
[[nodiscard]] double YYMMDDHHMSSCtoJuliandays(double year, double month, double day, double hour,
                                              double minute, double second, double zone,
                                              int32_t flag) noexcept;

/// Day number (UT) of a local moment given as packed date and packed time.
[[nodiscard]] double DYDTtoJuliandays(double packedDate, double packedTime, double zone,
                                      int32_t flag) noexcept;

/// Local civil fields of a day number (UT) at a zone offset. Seconds are truncated, never
/// rounded up. Day numbers beyond +-2e9 (about 5.4 million years) are clamped to that range.
/// @return always 0
int32_t JuliandaystoDYDT(double dayNumber, double zone, int32_t flag, double& year, double& month,
                         double& day, double& hour, double& minute, double& second,
                         double& packedDate, double& packedTime) noexcept;

/// Day number (UT) of a local moment shifted by years, months, days, hours, minutes and seconds.
/// Each carry is made once; the day of the month is kept when months or years are added
/// (31 January plus one month is 31 February, that is 2 or 3 March).
[[nodiscard]] double JDplusYYMMDDHHMSSC(double packedDate, double packedTime, double years,
                                        double months, double days, double hours, double minutes,
                                        double seconds, double zone, int32_t flag) noexcept;

/// Adds years, months, days, hours, minutes and seconds to civil fields in place, one carry per
/// unit, in the order seconds, minutes, hours, days, months, years. A second of 60 is kept (it
/// may be an inserted leap second); 61 and more carry into the minute.
void AddToCivilFields(double years, double months, double days, double hours, double minutes,
                      double seconds, int32_t flag, double& year, double& month, double& day,
                      double& hour, double& minute, double& second) noexcept;

/// Shifts civil fields by an offset in days (within one day either way), with every carry.
/// Whole hours are taken toward minus infinity: -05:30 is -6 hours and +30 minutes.
/// The second is not touched.
void ChangeChihouji(double offset, int32_t flag, double& year, double& month, double& day,
                    double& hour, double& minute, double& second) noexcept;

/// The Gregorian dates of two day numbers as "1800年01月11日～2399年12月26日": the first and the
/// last day of a range that a table or file covers (each day number's own date, no zone).
[[nodiscard]] std::string DayRangeText(double firstDayNumber, double lastDayNumber);

}  // namespace TEV64vmqxcommA1
