#pragma once
// The four pillars of a moment: year and month from the Sun's longitude, day and hour from the
// day count, with their nine-star numbers; solar ingress search; hidden stems, ten gods, stages.
#include <array>
#include <cstdint>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64sichu1 {

/// The program's base settings (zone offset ddu, EPHEMERIS, BUNTEN), filled at start-up.
extern TEV64vmqxcommA1::UvmqxBaseSettei SichuSettei;
/// The current person, local time at SichuSettei.ddu.
extern TEV64vmqxcommA1::NatalDataRecord SichuPerson;

/// The Sun's apparent longitude in degrees at an ephemeris time (seconds, TT), from the settings'
/// ephemeris file and equinox mode; 0 when the file cannot be read or does not hold the moment,
/// which counts one in SunReadFailures.
[[nodiscard]] double SunLongitude(int64_t moment);

/// Reads of the Sun that failed since the count was last set to 0 (SichuChart sets it).
extern int32_t SunReadFailures;
/// Whether one of those reads failed on a damaged ephemeris file (a block out of its place or
/// damaged inside): the cause of that chart, reset with the count. SichuRangeLines tells it.
extern bool SunReadDamaged;

/// The moments (ephemeris seconds) whose pillars the ephemeris file gives: from the first 小寒
/// (285°) the file holds, since the months and the year are counted from the last 小寒 and 立春
/// before a moment, up to the file's end (not included).
/// @return 0 the span is set; 1 the file is missing or cannot be read (first and end unchanged)
int32_t SichuSpan(int64_t& first, int64_t& end);

/// The two lines that say why a chart was not drawn: "天文暦の範囲外です" and the whole local days
/// (at the zone ddu of SichuSettei) of SichuSpan, "1801年01月07日～2399年12月26日" at +09:00
/// (empty when there are none), or, for a damaged ephemeris file or one that cannot be opened, the
/// file's path (with the cause) and what to do.
[[nodiscard]] std::array<std::string, 2> SichuRangeLines();

/// The moment (ephemeris seconds) nearest to moment at which the Sun's longitude equals
/// targetDeg; a target of exactly 360 or 0 met at the start jumps one tropical year ahead or back.
[[nodiscard]] int64_t SunIngress(int64_t moment, double targetDeg);

/// The moment (ephemeris seconds) at which the Sun last reached targetDeg before moment, to the
/// second: the opening of the current solar year (315°, 立春) or month (a 節).
[[nodiscard]] int64_t LastIngress(int64_t moment, double targetDeg);

/// One pillar: sexagenary number, stem 0..9, branch 0..11 and nine-star number 1..9.
struct TPillar {
    int32_t Number = 0;  // 0..179 for year, month and hour (the nine-star cycle), 0..59 for the day
    int32_t Stem = 0;
    int32_t Branch = 0;
    int32_t Star = 0;
};

/// The four pillars of a moment and the direction of the day and hour stars.
/// Year and month turn at 立春 and the 節 to the second; day, hour and the day star's direction
/// turn at 23:00 local mean time.
struct TPillars {
    std::array<TPillar, 4> P{};  // 0 year, 1 month, 2 day, 3 hour
    int32_t Descending = 0;      // 1 when the day and hour stars count downwards (陰遁)
};

/// The four pillars of a moment at east longitude lonDeg. mode 0 is the Four Pillars day star.
[[nodiscard]] TPillars SichuPillars(int64_t moment, double lonDeg, int32_t mode);

/// Hidden stem (蔵干) 0..9 of a branch, x days into the period on a 31-day scale.
[[nodiscard]] int32_t ZoukanIndex(double x, int32_t branch) noexcept;
/// Ten god 0..9 of stem s against the day stem d.
[[nodiscard]] int32_t TenGod(int32_t s, int32_t d) noexcept;
/// Twelve stage 0..11 of branch b against the day stem d.
[[nodiscard]] int32_t TwelveStage(int32_t b, int32_t d) noexcept;
/// Palace 1..9 of the natal year star on a board whose centre star is centre.
[[nodiscard]] int32_t PalaceOf(int32_t yearStar, int32_t centre) noexcept;

}  // namespace TEV64sichu1
