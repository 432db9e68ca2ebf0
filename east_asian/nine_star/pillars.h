#pragma once
// Pillars and nine-star centre stars of the Nine Star chart, counted on day numbers (UT).
//
// Counts: stems 0..9 (甲..癸), branches 0..11 (子..亥), sexagenary numbers with 0 = 甲子; the year,
// month and hour pillars carry a 180-count (three sexagenary cycles, the three eras of the stars),
// the day pillar a 60-count. The day and the hour 子 begin at 23:00 local mean time of the
// reading longitude: every day count is shifted by u = longitude / 360 + 1/24.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64sangen1 {

/// Base settings of the program (zone offset, ephemeris file, equinox mode); written at start-up.
extern TEV64vmqxcommA1::UvmqxBaseSettei vmqxBaseSettei;

/// Day-star modes: 0 switch at the solstice's 甲子 at once, 1 nearest 甲子 with a 30-day leap,
/// 2 nearest 甲子 without leap, 3 always the following 甲子.
enum : int32_t { DayStarImmediate = 0, DayStarNearLeap = 1, DayStarNearNoLeap = 2, DayStarAfterOnly = 3 };

/// The four pillars of one moment. Index 0 year, 1 month, 2 day, 3 hour.
struct TSangenPillars {
    std::array<int32_t, 4> Number{};  // 0..179 for year, month and hour; 0..59 for the day
    std::array<int32_t, 4> Stem{};    // 0..9
    std::array<int32_t, 4> Branch{};  // 0..11
    std::array<int32_t, 4> Star{};    // nine-star number 1..9 (the centre star of the board)
    int32_t Descending = 0;           // 1 while the day and hour stars count downwards (陰遁)
    bool InEphemeris = false;         // every Sun position was read; else the stars mean nothing
};

/// Ephemeris time (whole seconds, TT) of a UT day number: round(a * 86400) + Delta T.
[[nodiscard]] int64_t MomentOfDay(double dayNumber) noexcept;

/// The Sun's longitude in degrees at an ephemeris time, from the ephemeris file and equinox mode
/// of vmqxBaseSettei. A moment the file does not hold, or a file that cannot be read, gives 0 and
/// counts one in SunReadFailures.
[[nodiscard]] double SunLongitude(int64_t moment, double lonDeg, double latDeg);
/// Reads of the Sun that failed since the count was last set to 0 (SichuPillars sets it).
extern int32_t SunReadFailures;
/// Whether one of those reads failed on a damaged ephemeris file (a block out of its place or
/// damaged inside): the cause of the last SichuPillars, reset with the count.
extern bool SunReadDamaged;

/// The UT day number at which the Sun's longitude equals targetDeg, searched from the ephemeris
/// time startMoment (the crossing within half a year of it); lonDeg and latDeg are the place the
/// Sun is read for.
[[nodiscard]] double SunIngress(int64_t startMoment, double targetDeg, double lonDeg = 0, double latDeg = 0);

/// The four pillars of a UT day number for a place of east longitude lonDeg, with a day-star
/// mode 0..3 and a year-star rule (0 usual, 1 "年真伝": the year star three steps on).
/// Civil dates are taken at the zone offset ddu of vmqxBaseSettei, Gregorian.
[[nodiscard]] TSangenPillars SichuPillars(double dayNumber, double lonDeg, int32_t mode, int32_t yearRule);

/// The 甲子 day that starts a half-year of day stars for a solstice at UT day number solsticeDay:
/// Base is a shifted local day count (u = day shift of the longitude), Leap the days that mode 1
/// takes off the count when it moves the base 30 days on.
struct TSolsticeBase {
    double Base = 0;
    int64_t Leap = 0;
};
[[nodiscard]] TSolsticeBase DayStarBase(double solsticeDay, double lonDeg, int32_t mode);

/// Reading state of the program: the pillars of the last SangenKeisan.
extern TSangenPillars Sangen;
/// Reading settings: longitude of the day and hour counts, day-star mode, year-star rule.
extern double SangenLongitude;
extern int32_t SangenMode;
extern int32_t SangenYearRule;

/// Computes the pillars of a UT day number with the reading settings into Sangen.
void SangenKeisan(double dayNumber);

/// The natal star: the year star of a local birth moment (packed date and time at ddu) for the
/// given settings; 0 when the ephemeris file does not give the Sun positions it needs.
[[nodiscard]] int32_t NatalStarOf(double packedDate, double packedTime, double lonDeg, int32_t mode, int32_t yearRule);

/// The first and the last local civil day (packed dates yyyymmdd at the zone ddu of
/// vmqxBaseSettei) every moment of which gives a board with the day-star mode, and every day
/// between: the year and month boards need the Sun on 1 January of the civil year, the day star
/// the solstices (the coming one in mode 0, those of the year before and of the year in the
/// others), all from the ephemeris file. false when the file gives no whole day.
[[nodiscard]] bool SangenSpan(int32_t mode, double& firstDate, double& lastDate);

/// The two lines that say why the last SichuPillars gave no board with the day-star mode:
/// "天文暦の範囲外です" and the days of SangenSpan (empty when there are none), or, for an ephemeris
/// file that is damaged (as a whole, or in a block that computation read), missing or cannot be
/// read, the file's path, what is wrong and what to do.
[[nodiscard]] std::array<std::string, 2> SangenRangeLines(int32_t mode);

}  // namespace TEV64sangen1
