#pragma once
// What lies under the mouse on the chart picture of pane 1: the glyph hit test over the hit
// tables the renderer fills, the items of the chart's pop-up menu that a found code offers, and
// the Sabian lines of a clicked degree. No window here: the chart window's handlers call these.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// Top-left corner (x, y) of each glyph per point (0..47) and ring, NotDrawn (-20) where none.
using TGlyphCorners = std::array<std::array<std::array<int32_t, 2>, 3>, 48>;
/// Top-left corner of each house-number label (index as the wheel draws it), NotDrawn where none.
using THouseLabelCorners = std::array<std::array<int32_t, 2>, 25>;

/// Code of nothing found.
inline constexpr int32_t NoHit = -1;
/// Codes above this denote houses: HouseCodeBase + house number.
inline constexpr int32_t HouseCodeBase = 400;

/// The glyph under the pixel (x, y) of pane 1: k + 100 r for point k of ring r, NoHit for none.
/// Boxes are open (x0 < x < x0 + w, y0 < y < y0 + w); a glyph recorded as NotDrawn is never
/// found. Rings are scanned inner to outer, points upwards, and the last hit wins, so an outer
/// ring's glyph wins over an inner one and a higher point over a lower one.
///   view 0 (triple wheel): rings 0, 1 and 2 (ring 2 over points 0..23), w = 0.7 unit;
///   views 2, 3, 4 (one ring): ring view - 2, points hidden in shown (not 0) skipped, w = unit;
///   views 5, 6, 7 (two rings): the inner ring (0 for 5 and 6, 1 for 7), then the outer ring
///   (2 for 5 and 7, 1 for 6), w = 0.8 unit; other views: NoHit.
/// persons picks the points of rings 0 and 1: 1 points 0..23, 2 points 24..47, other 0..47.
[[nodiscard]] int32_t GlyphAt(int32_t x, int32_t y, int32_t view, int32_t persons, const TGlyphCorners& corners,
                              double unit, const TPointRingBytes& shown) noexcept;

/// The house label under (x, y): HouseCodeBase + house number, NoHit for none. The wheels of the
/// house systems with 24 or 16 divisions (1 and 3) label every other division (index i shows
/// house i / 2 + 1), the others index i as house i + 1. The label box is one unit square.
[[nodiscard]] int32_t HouseLabelAt(int32_t x, int32_t y, int32_t houseSystem, const THouseLabelCorners& corners,
                                   double unit) noexcept;

/// Which items of the chart's pop-up menu a code offers.
struct TPopupItems {
    bool Aspects = false;        // N1000
    bool Meanings = false;       // N1010 and its six items
    bool HouseState = false;     // N1020
    bool HouseMeaning = false;   // N1030
};
/// The items of code c: aspects for c <= 400; meanings and house state besides when c mod 100
/// (truncated, so -1 stays -1) is 0..9 or 17..20; house meaning for c > 400.
[[nodiscard]] TPopupItems PopupItemsOf(int32_t code) noexcept;

/// The hint kind that a pop-up item sets (N1000 0, N1011 1, N1012 2, N1013 3, N1014 4, N1016 5,
/// N1015 6, N1020 7, N1030 8); -1 for any other name.
[[nodiscard]] int32_t HintKindOfItem(std::string_view item) noexcept;

/// The Sabian text file of a system-data folder: "sabian." + language when it exists, else
/// "sabian.txt".
[[nodiscard]] std::string SabianFilePath(const std::string& systemFolder, const std::string& language);

/// Whole degree 0..359 of a coordinate in degrees (a value at or past 360, or below 0, is taken
/// round the circle first).
[[nodiscard]] int32_t WholeDegreeOf(double coordDeg) noexcept;

/// The first two lines of group degree (0..359, eight lines a group) of a Sabian text file,
/// each trimmed; a short file gives empty lines.
/// @throws rtl::EInOutError when the file cannot be opened or read, or is damaged (its text then
///         names the file: CheckSabianFile)
void SabianGroupLines(const std::string& path, int32_t degree, std::string& first, std::string& second);

}  // namespace TEV64nptKZ001chartnpt
