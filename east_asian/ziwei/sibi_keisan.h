#pragma once
// Zi Wei Dou Shu (紫微斗数) chart: old-calendar date, palaces, bureau, the 68 stars, the four
// transformations, brightness, decade and minor periods and the flow-year rings.
//
// Numbering: branches 1 (子) to 12 (亥), stems 1 (甲) to 10 (癸), old-calendar months 1 to 12 and
// days 1 to 30; every array below indexed by such a number keeps entry 0 unused.
#include <array>
#include <cstdint>
#include <string>

#include "east_asian/month_table_range.h"

namespace TEV64sibi1 {

/// Number of values of the program's lunar month table.
inline constexpr int32_t MonthTableSize = 6686;
/// Month lengths (29 or 30) from the first month of lunar year 1600; a 0 marks that the next value
/// is a leap month repeating the month number before it.
using TMonthTable = std::array<int32_t, MonthTableSize>;

/// Most star lines one palace keeps (the window draws the first ten).
inline constexpr int32_t StarLineMax = 15;

/// x mapped into 1..n: x - n * floor((x - 1) / n); Wrap(0, 12) is 12, Wrap(13, 12) is 1.
[[nodiscard]] int32_t Wrap(int32_t x, int32_t n) noexcept;

/// An old-calendar date found by the month-table walk.
struct TOldDate {
    int32_t Year = 0;   // lunar year, 1600 on
    int32_t Month = 0;  // 1..12
    int32_t Day = 0;    // 1..30
    int32_t Leap = 0;   // 1 in a leap month
};

/// The old-calendar date of day count d (day 1 is the first day of lunar year 1600, local time).
/// The walk stops at the table's last month: a later d gives a day past that month's length.
/// A table that opens with a leap marker makes its first month the leap twelfth month of 1599.
[[nodiscard]] TOldDate MonthTableWalk(const TMonthTable& table, double d) noexcept;

/// Everything one chart computation gives.
struct TSibiResult {
    bool InTable = false;                    // the birth lies within the month table; else nothing below is set
    int32_t Yl = 0, M = 0, D = 0, Leap = 0;  // old-calendar date of the birth
    int32_t H = 0;                           // hour branch 1..12
    int32_t V = 0, S = 0, Yb = 0;            // year cycle number 1..60, its stem and branch
    int32_t B = 0;                           // life palace (命宮) branch
    int32_t Body = 0;                        // body palace (身宮) branch
    int32_t Bureau = 0;                      // element bureau 2..6
    int32_t Z = 0;                           // 紫微 branch (0 when the day is out of range)
    std::array<int32_t, 13> PalaceOfBranch{};  // palace number 1..12 by branch
    std::array<int32_t, 13> StemOfBranch{};    // stem 1..10 by branch
    std::array<int32_t, 69> StarBranch{};      // branch of stars 1..68 (0 nowhere)
    std::array<int32_t, 69> Brightness{};      // brightness label 0..7 of stars 1..68
    std::array<std::string, 69> StarName;      // plain name, plus a transformation suffix
    std::array<int32_t, 13> DecadeAge{};       // decade start age by branch
    std::array<int32_t, 13> MinorAge{};        // minor-period age 1..12 by branch
    std::array<int32_t, 13> FlowMonth{};       // flow month 1..12 by branch
    std::array<std::array<std::string, StarLineMax>, 13> StarLines;  // "label name" lines
    std::array<int32_t, 13> StarLineCount{};
    std::array<std::string, 13> RingText;      // yearly ring names by branch
    int32_t Yf = 0;                            // flow-year branch
    int32_t Doukun = 0;                        // flow-month palace (斗君) branch
};

/// Whether day number T (MJD, UT) at longitude lonDeg falls on a day of the month table (the day
/// counted in local mean time from 23:00, as the chart counts it).
[[nodiscard]] bool MonthTableCovers(const TMonthTable& table, double T, double lonDeg) noexcept;

/// The message for a moment outside the month table, naming the whole civil days of the zone
/// (offset in days, east positive) in which a chart at longitude lonDeg computes.
[[nodiscard]] EastAsian::TMonthTableRange SibiRangeMessage(const TMonthTable& table, double lonDeg, double zone);

/// The chart of day number T (MJD, UT) at longitude lonDeg (east positive) for sex (0 male,
/// 1 female, 2 neither) and flow year flowYear, with the month table given. A moment outside the
/// table gives no chart: InTable false and every other field as a default result.
[[nodiscard]] TSibiResult SibiCompute(double T, double lonDeg, int32_t sex, int32_t flowYear,
                                      const TMonthTable& table);

/// Palace names by palace number 1..12 (entry 0 empty).
extern const std::array<std::string, 13> PalaceName;
/// Star names by star number 1..68 (entry 0 empty).
extern const std::array<std::string, 69> StarPlainName;
/// Yearly ring names 1..24 (entry 0 empty).
extern const std::array<std::string, 25> RingName;
/// Brightness labels 0..7.
extern const std::array<std::string, 8> BrightnessLabel;

// Module state of the program, written by its window unit and by SibiKeisan.
extern TMonthTable SibiMonthTable;  // loaded at start-up
extern int32_t FY;                  // the flow year
extern int32_t SibiSex;             // Dsex of the subject
extern TSibiResult Sibi;            // the results of the last SibiKeisan

/// Fills Sibi for day number T (MJD, UT) and longitude lon from SibiSex, FY and SibiMonthTable.
void SibiKeisan(double T, double lon);

}  // namespace TEV64sibi1
