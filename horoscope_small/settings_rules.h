#pragma once
// What the one-wheel settings window's clicks, keys and buttons change in the live settings,
// without the window: the point and aspect-line flags, the aspects looked for, the orb presets and
// the fixed-equinox epoch chosen with three scroll bars. Pixel positions are relative to the
// grid's client area.
#include <cstdint>
#include <string>

namespace TEV64horon701settei {

/// Width of a cell of the two point grids (21 pixels, no grid lines); column 0 is empty.
inline constexpr int32_t PointCellWidth = 21;
/// The aspect grid: a first column 28 pixels wide, then 26 columns of 18 pixels.
inline constexpr int32_t AspectLabelWidth = 28;
inline constexpr int32_t AspectCellWidth = 18;

/// The point (0..23) under x on a point grid; -1 for the empty first column.
[[nodiscard]] int32_t PointAt(int32_t x) noexcept;
/// A click on the display grid: PLT of point k toggles and its AST follows it. k outside 0..23
/// changes nothing. @return true when a flag changed
bool PointFlagToggle(int32_t k) noexcept;
/// A click on the aspect-line grid: AST of point k toggles, but a point that is not drawn keeps
/// AST 1 (it has no aspect lines). @return true when a flag changed
bool LineFlagToggle(int32_t k) noexcept;
/// The six buttons of the display page (1..3 display grid, 4..6 aspect-line grid).
void PointGridButton(int32_t number) noexcept;

/// A click at x on the aspect grid: the first column turns every aspect off, a column of an
/// aspect toggles it, anything right of the last column changes nothing.
/// @return true when something changed
bool AspectGridClick(int32_t x) noexcept;
/// Toggles whether aspect index k (0..25) is looked for. @return true when k was valid
bool AspectToggle(int32_t k) noexcept;
/// The classic first-kind aspects: the conjunction and the major aspects on, the others off.
void Aspect1syuSet() noexcept;
/// The mark drawn under the glyph of aspect index k (0..25) in the aspect labels: "d" before the
/// opposition (1..11), "s" after it (13..23), a blank for the conjunction, the opposition and the
/// parallels.
[[nodiscard]] const char* AspectLabelMark(int32_t k) noexcept;
/// The aspect buttons 15 全, 16 一種, 17 無, 18 HN=12.
void AspectButton(int32_t number) noexcept;
/// The orb buttons 19 接近, 20 離反, 24 出生用, 34 初期化.
void OrbButton(int32_t number) noexcept;

/// The largest orb that an orb field takes, in degrees (the settings file holds no more).
inline constexpr double MaxTypedOrb = 180;
/// Reads an orb field: the whole text one number of degrees within 0..180.
/// @return false when it is not (orb unchanged)
[[nodiscard]] bool OrbFromText(const std::string& text, double& orb) noexcept;
/// What an orb field says when it is left holding a text it did not take.
inline constexpr const char* OrbRefusedMessage = "許容度は0～180の数字で入力して下さい。";

/// Positions of the three epoch scroll bars: the century (-200..100), the year in the century
/// (0..99) and the month (1..12).
struct TEpochBars {
    int32_t Century = 0;
    int32_t Year = 0;
    int32_t Month = 1;
    friend bool operator==(const TEpochBars&, const TEpochBars&) = default;
};
inline constexpr int32_t EpochCenturyMin = -200;
inline constexpr int32_t EpochCenturyMax = 100;
/// The two ﾘｾｯﾄ epochs: January 128 and June 294.
inline constexpr TEpochBars EpochReset128{1, 28, 1};
inline constexpr TEpochBars EpochReset294{2, 94, 6};

/// The bars of an epoch (ephemeris time) read as a local date at the zone of the base settings;
/// each bar is held within its range.
[[nodiscard]] TEpochBars EpochBarsOf(int64_t epoch) noexcept;
/// Packed date (yyyymmdd) of the first day of the bars' month: year 100 x century + year,
/// negative when the century is (century -1 and year 50 give year -50).
[[nodiscard]] double EpochPackedDate(const TEpochBars& bars) noexcept;
/// 0:00 local time of the first day of the bars' month as ephemeris time: the epoch the fixed
/// equinox mode uses once the bars are moved.
[[nodiscard]] int64_t EpochMoment(const TEpochBars& bars) noexcept;
/// The label of the bars: year, month and "1" with the common year, month and day markers.
[[nodiscard]] std::string EpochText(const TEpochBars& bars);
/// The label of an epoch moment: its local year, month and day.
[[nodiscard]] std::string EpochTextOf(int64_t epoch);

}  // namespace TEV64horon701settei
