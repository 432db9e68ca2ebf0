#pragma once
// Japanese era dates (old lunisolar calendar before 1873), weekdays and the sexagenary tables.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// Old-calendar month table: from day -462312 (first day of the first month of 593) on, each
/// entry is the length of the next month (29 or 30 days); an entry 0 says that the month after
/// it is a leap month bearing the number of the month before it.
extern const std::array<int32_t, 16316> kyuM;

/// Weekday characters by day number modulo 7 (floored); day 0 was a Wednesday.
extern const std::array<std::string, 7> youbistr;
/// The ten heavenly stems, 甲 to 癸.
extern const std::array<std::string, 10> F10str;
/// The twelve earthly branches, 子 to 亥.
extern const std::array<std::string, 12> F12str;

/// The text of a Gregorian packed date as a Japanese era date (old calendar before 1873) followed
/// by the Julian-calendar date and the weekday, e.g. "令和6年02月29日　ユリウス暦2024年02月16日 (木)".
/// year, month, day receive the era date's own fields (month + 100 in a leap month), or 0, 0, 0
/// for a day without an era (before 593-02-09, Gregorian), whose text is the Julian part only.
[[nodiscard]] std::string Qgengoi(double packedDate, double& year, double& month, double& day);

}  // namespace TEV64vmqxcommA1
