#pragma once
// Lunar mansions (宿) of the Sukuyō calendar: the 27- and 28-mansion name tables, the fixed cycle
// of 27 relations to the natal mansion, and SyukuKeisan, which finds the mansion of a moment by
// the old lunisolar calendar, by equal division of the Moon's longitude or by the traditional
// mansion widths.
#include <array>
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64syuku1 {

/// Months in the lunar month table that the program loads (from lunar year 1600 on).
inline constexpr int32_t LunarMonthCount = 6686;
using TLunarMonthTable = std::array<int32_t, LunarMonthCount>;

/// Mansion names and readings by mansion number; entry 0 is empty.
extern const std::array<const char*, 28> SyukuName27;
extern const std::array<const char*, 28> SyukuYomi27;
extern const std::array<const char*, 29> SyukuName28;
extern const std::array<const char*, 29> SyukuYomi28;
/// Tables by relation position 1..27 (1 is the natal mansion); entry 0 is empty.
extern const std::array<const char*, 28> SyukuRelation;   // 命 栄 衰 安 危 成 壊 友 親 ...
extern const std::array<const char*, 28> SyukuWheelMark;  // ☆ ◎ ○ × △ △ × ○ ◎, three times
extern const std::array<const char*, 28> SyukuCalMark;    // day marks of the calendar view
extern const std::array<const char*, 28> SyukuSpecial;    // 命 意 事 克 聚 同 at 1 4 10 13 16 20

/// Name and reading of mansion m in the table of count mansions (28: the table with 牛 as 22;
/// any other count: the 27-mansion table); empty for a number outside the table.
[[nodiscard]] const char* SyukuNameOf(int32_t m, int32_t count) noexcept;
[[nodiscard]] const char* SyukuYomiOf(int32_t m, int32_t count) noexcept;

/// Any integer into 1..27 (0 gives 27, 28 gives 1).
[[nodiscard]] int32_t Syuku27(int64_t a) noexcept;
/// Any integer into 1..28.
[[nodiscard]] int32_t Syuku28(int64_t a) noexcept;
/// Relation position (1..27) of mansion m counted from the natal mansion n.
[[nodiscard]] int32_t SyukuPosition(int32_t m, int32_t n) noexcept;

/// A date of the old lunisolar calendar.
struct TKyuDate {
    int32_t Year = 0;
    int32_t Month = 0;    // 1..12; a leap month carries the number of the month before it
    int32_t Day = 0;      // 1..length of the month
    int32_t Leap = 0;     // 1 in a leap month
    double Fraction = 0;  // day within the month with its fraction (Day = trunc(Fraction))
};

/// Old-calendar date of a day count d (day 1 = the first day of lunar year 1600) by walking the
/// month table. @return 0 found; 1 d lies before the table or past its last month (or the table
/// is empty), date then left as it was
[[nodiscard]] int32_t KyuDateOfDayCount(double d, const TLunarMonthTable& table, TKyuDate& date) noexcept;
/// Mansion of an old-calendar date (count 27 or 28) from the fixed start mansion of each month.
[[nodiscard]] int32_t SyukuOfKyuDate(const TKyuDate& date, int32_t count) noexcept;
/// Mansion of a Moon longitude (degrees) divided into count equal parts from 0 (婁).
[[nodiscard]] int32_t SyukuOfEqualDivision(double lonDeg, int32_t count) noexcept;
/// Mansion of a Moon longitude (degrees) by the traditional unequal widths (366 parts a circle).
[[nodiscard]] int32_t SyukuOfWidths(double lonDeg, int32_t count) noexcept;

// Module state. Settings and inputs are written by the window unit; results by SyukuKeisan.
extern int32_t SyukuCount;                       // 27 or 28
extern int32_t SyukuMethod;                      // 0 old calendar, 1 equal division, 2 widths
extern double SyukuLon;                          // the subject's longitude, degrees east
extern double SyukuLat;                          // the subject's latitude, degrees north
extern TEV64vmqxcommA1::UvmqxBaseSettei SyukuSettei;  // EPHEMERIS and BUNTEN are used
extern TLunarMonthTable LunarMonths;             // all 0 until a table is loaded
extern int32_t SyukuNo;                          // result: mansion 1..count, 0 outside the month table
extern double SyukuMoonLon;                      // result of methods 1 and 2: Moon longitude
extern TKyuDate SyukuKyu;                        // result of method 0
/// Result: why SyukuNo is 0. 0 it is not; 1 the date lies outside the month table (method 0);
/// 2 the moment lies outside the ephemeris file or the file cannot be read (methods 1 and 2).
extern int32_t SyukuOutside;
/// Result of methods 1 and 2: whether the Moon's read failed on a damaged ephemeris file (a block
/// out of its place or damaged inside), the cause SyukuRangeLines tells for that moment.
extern bool SyukuEphemerisDamaged;

/// The two lines that say why the last SyukuKeisan gave no mansion: "月の表の範囲外です" or
/// "天文暦の範囲外です", then the whole local days (at SyukuSettei.ddu) in which the table or the
/// file gives a mansion, at SyukuLon for the table (empty when unknown).
struct TSyukuRangeLines {
    std::string Head;
    std::string Dates;
};
[[nodiscard]] TSyukuRangeLines SyukuRangeLines();

/// Whether the old-calendar method gives a mansion for the local moment packedDate packedTime at
/// SyukuSettei.ddu and SyukuLon, both for its ephemeris time (the wheel) and for its universal
/// time (the natal mansion of a chosen person and the calendar's days).
[[nodiscard]] bool SyukuTableCovers(double packedDate, double packedTime);

/// Sets SyukuNo (and SyukuMoonLon or SyukuKyu by method) for moment T in seconds since day 0 of
/// the modified Julian day count. Method 0 counts days in local mean time of SyukuLon, a day
/// starting at 23:00; it sets SyukuNo 0 when the date is outside the month table.
void SyukuKeisan(int64_t T);

}  // namespace TEV64syuku1
