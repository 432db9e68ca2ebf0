#pragma once
// The decisions of the one-wheel program's main window that need no display: the clock text of
// the live mode, the glyph and house-number hit test with the pop-up items it offers, the window
// size steps of Page Up and Page Down and the version text. The window (form1.h) calls them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "horoscope_small/wheel_geometry.h"

namespace TEV64horon001 {

/// The clock text of a moment: "yyyymmdd" followed by "hhnnss" (zero-padded).
[[nodiscard]] std::string ClockText(double ymd, double hms);

/// No point or house number under the mouse.
inline constexpr int32_t NoHit = -1;
/// Hit index of the first house number (house 1); 401 + house index.
inline constexpr int32_t HouseHitBase = 401;

/// The hit index of image pixel (x, y): a shown point (PLT 0) whose glyph box (x0, y0) has
/// x0 < x < x0 + 1.3 unit and y0 < y < y0 + 1.3 unit (the last such point), then a drawn house
/// number box within 1.2 unit, which gives 401 + i, or 401 + i / 2 for Campanus and Egypt (THO 1
/// and 3). Boxes the last drawing did not fill are skipped. NoHit when nothing is there.
[[nodiscard]] int32_t HitIndexAt(int32_t x, int32_t y, double unit, const std::array<TBox, 24>& points,
                                 const std::array<TBox, 24>& houses, const std::array<uint8_t, 24>& plt,
                                 int32_t system) noexcept;

/// Which items of the chart's pop-up menu a hit index shows.
struct TPopupShown {
    bool Aspect = false;        // 座相
    bool Meanings = false;      // 感受点意味 and its six items
    bool HouseState = false;    // ハウス状況
    bool HouseMeaning = false;  // ハウス意味
    friend bool operator==(const TPopupShown&, const TPopupShown&) = default;
};
/// Above 400 only the house meaning; otherwise the aspects, and the meanings and house state for
/// points 0 to 9 and 17 to 20.
[[nodiscard]] TPopupShown PopupShownFor(int32_t hit) noexcept;

/// Size of the window in pixels.
struct TWindowSize {
    int32_t W = 0;
    int32_t H = 0;
    friend bool operator==(const TWindowSize&, const TWindowSize&) = default;
};
/// One cube root of 2 up and down: Page Up grows the window by this factor, Page Down shrinks it
/// by its inverse.
inline constexpr double PageUpFactor = 1.25992105;
inline constexpr double PageDownFactor = 0.793700526;
/// The window size after Page Up (up) or Page Down from cwx x cwy: Page Up only while the screen
/// is wider than cwx x PageUpFactor, Page Down only while cwx exceeds 400; nothing otherwise.
[[nodiscard]] std::optional<TWindowSize> PageStepSize(int32_t cwx, int32_t cwy, int32_t screenWidth, bool up) noexcept;
/// The window size of a first start, when no size is stored yet: the largest size that Page Up
/// reaches from cwx x cwy and that fits the screen's available area (cwx x cwy when no step does).
[[nodiscard]] TWindowSize FirstStartSize(int32_t cwx, int32_t cwy, int32_t availableWidth, int32_t availableHeight) noexcept;

/// The aspect-line width in dots that the width box takes: -100..100 (a negative width also
/// widens the lines on the screen; past a hundred dots the lines cover the chart).
inline constexpr double MaxAspectLineWidth = 100;
/// Reads the width box's answer: the whole text one number within -100..100.
/// @return false when it is not (width unchanged)
[[nodiscard]] bool AspectLineWidthFromText(const std::string& text, double& width) noexcept;
/// What the width box says when its answer is refused.
inline constexpr const char* AspectLineWidthMessage = "線幅は-100～100の数字で入力して下さい。";

/// Version of the one-wheel program, as its version message names it.
inline constexpr const char* SmallProgramVersion = "ホロスコープ単円 Ver.5.10";
/// The version message: the product line, the suite's version text, the program's version and
/// the author line, separated as the message box of the platform separates lines.
[[nodiscard]] std::string VersionMessage(const std::string& suiteVersion);

}  // namespace TEV64horon001
