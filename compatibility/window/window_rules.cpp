/*
 * Display-free decisions behind the compatibility window: which typed character steps the time by
 * how many days, how Page Up, Page Down and the start grow or shrink the window by a fourth root
 * of two, which colour-grid cell a drop position hits, and how a number field's text enters the
 * settings. The window's handlers pass plain numbers and strings in and apply the results to
 * controls themselves, so every rule here can be checked without a window.
 */
#include "compatibility/window/window_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "east_asian/typed_input.h"

namespace TEV64aisyou1 {

namespace {

// One time-step key: three characters that all select the same step, in days; negative steps go
// back in time.
struct TStepKey {
    char16_t Plain, Shifted, Kana;
    double Days;
};

// Rows of the keyboard's left block: the outer keys step by a year and a week, the inner ones
// by a day, an hour, a minute and a second; the left hand goes back, the right hand forward.
constexpr std::array<TStepKey, 12> StepKeys{{
    {u'c', u'C', u'ｿ', -365.2422},
    {u'z', u'Z', u'ﾂ', -7},
    {u'a', u'A', u'ﾁ', -1},
    {u'q', u'Q', u'ﾀ', -1.0 / 24},
    {u'1', u'!', u'ﾇ', -1.0 / 1440},
    {u'3', u'#', u'ｱ', -1.0 / 86400},
    {u'4', u'$', u'ｳ', 1.0 / 86400},
    {u'2', u'"', u'ﾌ', 1.0 / 1440},
    {u'w', u'W', u'ﾃ', 1.0 / 24},
    {u's', u'S', u'ﾄ', 1},
    {u'x', u'X', u'ｻ', 7},
    {u'v', u'V', u'ﾋ', 365.2422},
}};

// Four Page Up presses roughly double each side (1.189207^4 ≈ 2); ShrinkFactor is its reciprocal,
// so one Page Down roughly undoes one Page Up, before truncation.
constexpr double GrowFactor = 1.189207;    // 2^(1/4)
constexpr double ShrinkFactor = 0.840896;  // 2^(-1/4)
// Page Down does nothing on a window narrower than this, which keeps the window from shrinking
// without limit.
constexpr int32_t SmallestShrinkableWidth = 621;

}  // namespace

// The first table row that holds the character wins; on false, days keeps whatever the caller put
// in it.
bool AisyouStepKeyDays(char16_t key, double& days) noexcept
{
    for (const TStepKey& k : StepKeys) {
        if (key == k.Plain || key == k.Shifted || key == k.Kana) {
            days = k.Days;
            return true;
        }
    }
    return false;
}

// Example: 800x600 on a 1920x1080 screen gives 951x713 (800*1.189207 = 951.36 and 600*1.189207 =
// 713.52, both truncated). A side past the screen is set to the screen's side, or kept when it was
// already larger, so Page Up never shrinks a side. A zero screen side sets no limit.
TWindowSize PageUpSize(TWindowSize window, TWindowSize screen) noexcept
{
    TWindowSize s{static_cast<int32_t>(window.Width * GrowFactor), static_cast<int32_t>(window.Height * GrowFactor)};
    // A window larger than the screen could no longer be reached by its edges.
    if (screen.Width > 0 && s.Width > screen.Width) s.Width = std::max(window.Width, screen.Width);
    if (screen.Height > 0 && s.Height > screen.Height) s.Height = std::max(window.Height, screen.Height);
    return s;
}

// Grows by the Page Up factor until the next step would not fit. Example: design 640x480 in
// 1000x800 goes to 761x570, then 904x677; the next step's 1075 is wider than 1000, so 904x677 is
// returned. The next == s test ends the loop when truncation no longer changes the size, as with a
// 0x0 design.
TWindowSize StartWindowSize(TWindowSize design, TWindowSize available) noexcept
{
    TWindowSize s = design;
    for (;;) {
        const TWindowSize next{static_cast<int32_t>(s.Width * GrowFactor), static_cast<int32_t>(s.Height * GrowFactor)};
        if (next.Width > available.Width || next.Height > available.Height || next == s) return s;
        s = next;
    }
}

// Example: 800x600 gives 672x504. A width of 620 or less gives nothing, and the caller then leaves
// the window as it is.
std::optional<TWindowSize> PageDownSize(TWindowSize window) noexcept
{
    if (window.Width < SmallestShrinkableWidth) return std::nullopt;
    return TWindowSize{static_cast<int32_t>(window.Width * ShrinkFactor),
                       static_cast<int32_t>(window.Height * ShrinkFactor)};
}

// Each row takes 27 pixels: 26 for the cell and 1 for the grid line. Example: y 60 gives 60/27 =
// row 2 (Value), while y 189 gives row 7, which is past the last role and so returns -1.
int32_t RoleGridDropRow(int32_t y) noexcept
{
    if (y < 0) return -1;
    const int32_t row = y / 27;
    return row < ColourRoleCount ? row : -1;
}

// Columns are counted from x 62 in steps of 30. Example: x 100, y 70 gives aspect (100-62)/30 = 1
// in band 1 (tight). An x of 272 gives aspect 7, which does not exist. A y below 28 lands on the
// glyph row and sets nothing.
std::optional<TAspectColourDrop> AspectColourDropAt(int32_t x, int32_t y) noexcept
{
    if (x <= 62) return std::nullopt;
    const int32_t aspect = (x - 62) / 30;
    if (aspect < 0 || aspect > 6) return std::nullopt;
    if (y >= 28 && y <= 60) return TAspectColourDrop{aspect, 0};
    if (y >= 61 && y <= 92) return TAspectColourDrop{aspect, 1};
    return std::nullopt;
}

std::string AisyouVersionText(const std::string& text18, const std::string& version, const std::string& text19,
                              const std::string& text20)
{
    // The program's own version is fixed here; only the suite's version comes from the caller.
    return text18 + version + "\n" + text19 + " Ver.14.00" + "\n" + text20;
}

// The orb value is assigned only after ReadNumber accepts the text, so a refused text leaves the
// settings as they were. The harmonic is read against an open upper bound, and SetHalfSumHarmonic
// then decides whether it is taken.
bool TakeNumberField(TAisyouSettings& settings, TNumberField field, const std::string& text) noexcept
{
    double v = 0;
    if (field == TNumberField::HalfSumHarmonic)
        return TypedInput::ReadNumber(text, 0, HUGE_VAL, v) && SetHalfSumHarmonic(settings, v);
    if (!TypedInput::ReadNumber(text, 0, MaxTypedOrb, v)) return false;
    switch (field) {
    case TNumberField::WideOrb: settings.WideOrb = v; break;
    case TNumberField::TightOrb: settings.TightOrb = v; break;
    case TNumberField::HalfSumOrb: settings.HalfSumOrb = v; break;
    case TNumberField::HalfSumHarmonic: break;
    }
    return true;
}

// The harmonic field asks for a number greater than 0; every orb field asks for a number from 0 to
// 180.
const char* NumberFieldMessage(TNumberField field) noexcept
{
    if (field == TNumberField::HalfSumHarmonic) return "ハーモ数は0より大きい数字で入力してください。";
    return "許容度は0～180の数字で入力してください。";
}

}  // namespace TEV64aisyou1
