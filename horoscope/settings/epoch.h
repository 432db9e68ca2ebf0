#pragma once
// The fixed-equinox epoch of the settings dialog: three scroll bars (century -200..100, year in
// the century 0..99, month 1..12) for the first day of a month at 00:00 at the base zone, their
// positions from an epoch moment, and the date text beside them.
#include <cstdint>
#include <string>

namespace TEV64nptKZ701settei {

/// Positions of the three epoch scroll bars.
struct TEpochBars {
    int32_t Century = 0;  // ScrollBar4, -200..100
    int32_t Year = 0;     // ScrollBar5, 0..99
    int32_t Month = 1;    // ScrollBar6, 1..12
    friend bool operator==(const TEpochBars&, const TEpochBars&) = default;
};
inline constexpr int32_t EpochCenturyMin = -200;
inline constexpr int32_t EpochCenturyMax = 100;
/// The reset (ﾘｾｯﾄ) epoch: 0128-01-01.
inline constexpr TEpochBars EpochResetBars{1, 28, 1};

/// The bars of a local civil year and month: century = year / 100 rounded down, so that year
/// -50 is century -1, year 50 (EpochPackedDate packs it back to -50). The century is held to
/// -200..100 and the month to 1..12.
[[nodiscard]] TEpochBars EpochBarsOfDate(double year, double month) noexcept;
/// The bars of an epoch moment (ephemeris time), read as a local date at BaseSettei.ddu in the
/// calendar EPT; day and time of day are dropped (the bars hold the month only).
[[nodiscard]] TEpochBars EpochBarsOf(int64_t ephemerisTime) noexcept;
/// The day number (UT) of 00:00 local time of the first day of the bars' month.
[[nodiscard]] double EpochDayNumber(const TEpochBars& bars) noexcept;
/// The epoch text of the bars: year + common text 420 + month + common text 421 + "1" + common
/// text 422 ("128年1月1日"); year and month as the calendar gives them for the packed date.
[[nodiscard]] std::string EpochText(const TEpochBars& bars);
/// The epoch text of a moment, as the dialog shows it when it opens: year, month and day of the
/// local date at BaseSettei.ddu.
[[nodiscard]] std::string EpochTextOf(int64_t ephemerisTime);

}  // namespace TEV64nptKZ701settei
