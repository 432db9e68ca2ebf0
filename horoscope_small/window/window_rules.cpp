/*
 * Window decisions that need no display. The hit test turns a mouse pixel into a point or
 * house-number index using the boxes of the last drawing, and PopupShownFor turns that index into
 * the pop-up items to show. Page Up and Page Down steps scale the window by a cube root of two,
 * and FirstStartSize repeats the Page Up step until the next size would not fit. The rest are the
 * live-mode clock text, the aspect-line width check and the version message.
 */
#include "horoscope_small/window/window_rules.h"

#include <cmath>
#include <cstdio>

#include "east_asian/typed_input.h"

namespace TEV64horon001 {

bool AspectLineWidthFromText(const std::string& text, double& width) noexcept
{
    // The accepted range is symmetric, so a minus sign is allowed; on refusal the width keeps its
    // old value.
    return TypedInput::ReadNumber(text, -MaxAspectLineWidth, MaxAspectLineWidth, width);
}

std::string ClockText(double ymd, double hms)
{
    char buf[40];
    // %08.0f and %06.0f round to whole numbers and pad with zeros, so an hms of 93005 becomes
    // 093005 and two readings within one clock second give the same text.
    std::snprintf(buf, sizeof buf, "%08.0f%06.0f", ymd, hms);
    return buf;
}

int32_t HitIndexAt(int32_t x, int32_t y, double unit, const std::array<TBox, 24>& points,
                   const std::array<TBox, 24>& houses, const std::array<uint8_t, 24>& plt, int32_t system) noexcept
{
    const TBox none{};
    int32_t hit = NoHit;
    const double glyph = unit * 1.3;
    // There is no early exit, so where glyph boxes overlap the highest matching k wins. A nonzero
    // PLT entry is a hidden point and an all-zero box was not drawn; both are skipped.
    for (int32_t k = 0; k < 24; ++k) {
        const TBox& b = points[static_cast<std::size_t>(k)];
        if (plt[static_cast<std::size_t>(k)] != 0 || b == none) continue;
        if (b.X < x && x < b.X + glyph && b.Y < y && y < b.Y + glyph) hit = k;
    }
    // A box the drawing left at its parking place would reach into the picture's top-left
    // corner once the unit is large; it names no house on the screen.
    const double number = unit * 1.2;
    // With THO 1 or 3, two house boxes name one house, so i = 5 gives 401 + 2 = 403. The house
    // loop runs after the point loop, so a house number over a glyph takes the hit.
    const bool paired = system == 1 || system == 3;
    for (int32_t i = 0; i < 24; ++i) {
        const TBox& b = houses[static_cast<std::size_t>(i)];
        if (b == none) continue;
        if (b.X < x && x < b.X + number && b.Y < y && y < b.Y + number) hit = HouseHitBase + (paired ? i / 2 : i);
    }
    return hit;
}

TPopupShown PopupShownFor(int32_t hit) noexcept
{
    TPopupShown s;
    // Points keep their index below 100, so c is the point itself; point 12 offers only the
    // aspects, while point 18 also offers the meanings and the house state.
    if (hit > 400) {
        s.HouseMeaning = true;
        return s;
    }
    const int32_t c = hit % 100;
    s.Aspect = true;
    const bool meaningful = c < 10 || (16 < c && c < 21);
    s.Meanings = meaningful;
    s.HouseState = meaningful;
    return s;
}

std::optional<TWindowSize> PageStepSize(int32_t cwx, int32_t cwy, int32_t screenWidth, bool up) noexcept
{
    double f = 0;
    if (up) {
        // With cwx 800 the step needs a screen wider than 1007.9; it then gives trunc(800 x
        // 1.25992105) = 1007.
        if (!(screenWidth > cwx * PageUpFactor)) return std::nullopt;
        f = PageUpFactor;
    } else {
        // At cwx 400 or below Page Down gives nothing, so the window never shrinks from a width of
        // 400 or less.
        if (!(cwx > 400)) return std::nullopt;
        f = PageDownFactor;
    }
    return TWindowSize{static_cast<int32_t>(std::trunc(cwx * f)), static_cast<int32_t>(std::trunc(cwy * f))};
}

TWindowSize FirstStartSize(int32_t cwx, int32_t cwy, int32_t availableWidth, int32_t availableHeight) noexcept
{
    TWindowSize s{cwx, cwy};
    // From 600 x 600 on an available 1920 x 1040: 755, then 951; the next step, 1198, is too tall,
    // so 951 x 951 stays. A step that gives the same size also ends the loop.
    while (const auto next = PageStepSize(s.W, s.H, availableWidth, true)) {
        if (next->W > availableWidth || next->H > availableHeight || *next == s) break;
        s = *next;
    }
    return s;
}

std::string VersionMessage(const std::string& suiteVersion)
{
    // The platform's message box breaks lines at a single carriage return.
    return std::string("ＶesmirothＱＪ ホロスコープシリーズ\r") + suiteVersion + "\r\r" + SmallProgramVersion +
           "\r\rProduct by Ｖesmiroth";
}

}  // namespace TEV64horon001
