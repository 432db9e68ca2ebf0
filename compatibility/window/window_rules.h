#pragma once
// Decisions of the compatibility window that need no display: the time-step keys, the window
// size keys, the drops on the two colour grids and the version message.
#include <cstdint>
#include <optional>
#include <string>

#include "compatibility/aisyou_halfsum.h"

namespace TEV64aisyou1 {

/// The step of a time-step key in days (the plain key, its shifted character and the half-width
/// kana the same key types in kana mode). @return false for a key that steps nothing
[[nodiscard]] bool AisyouStepKeyDays(char16_t key, double& days) noexcept;

/// A window size in pixels.
struct TWindowSize {
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TWindowSize&, const TWindowSize&) = default;
};
/// Page Up: both sides grow by 2^(1/4), each truncated, and stop at the screen's size.
[[nodiscard]] TWindowSize PageUpSize(TWindowSize window, TWindowSize screen) noexcept;
/// Page Down: both sides shrink by 2^(-1/4), each truncated, only while the width is above 620.
/// @return nothing when the window keeps its size
[[nodiscard]] std::optional<TWindowSize> PageDownSize(TWindowSize window) noexcept;
/// The window size of a start: the largest size that Page Up reaches from the design size and
/// that fits the screen's available area (the design size when even that does not fit).
[[nodiscard]] TWindowSize StartWindowSize(TWindowSize design, TWindowSize available) noexcept;

/// Roles of the role colour grid, top to bottom.
enum class TColourRole : int32_t { Back = 0, Line, Value, Sign, Point, Good, Bad };
inline constexpr int32_t ColourRoleCount = 7;
/// Row of the role grid under a drop at y (rows of 26 pixels and a 1-pixel line).
/// @return the role row 0..6, or -1 when the drop changes nothing
[[nodiscard]] int32_t RoleGridDropRow(int32_t y) noexcept;

/// Cell of the aspect colour grid that a drop sets: aspect 0..6 and band 0 wide, 1 tight.
struct TAspectColourDrop {
    int32_t Aspect = 0;
    int32_t Band = 0;
    friend bool operator==(const TAspectColourDrop&, const TAspectColourDrop&) = default;
};
/// The drop at (x, y) on the aspect colour grid (a label column of 62 pixels, then seven aspect
/// columns counted at 30 pixels; the wide row from y 28 to 60, the tight row from 61 to 92).
[[nodiscard]] std::optional<TAspectColourDrop> AspectColourDropAt(int32_t x, int32_t y) noexcept;

/// The number fields of the settings tab: ワイド (Edit9), タイト (Edit3), the half-sum harmonic
/// (Edit2) and the half-sum orb (Edit1).
enum class TNumberField : int32_t { WideOrb = 0, TightOrb, HalfSumHarmonic, HalfSumOrb };
/// The largest orb an orb field takes, in degrees.
inline constexpr double MaxTypedOrb = 180;
/// Takes the text of a number field into the settings: an orb is the whole text one number of
/// degrees within 0..180, the harmonic one number above 0 (as SetHalfSumHarmonic takes it).
/// @return false when the text is anything else; the settings are then unchanged
bool TakeNumberField(TAisyouSettings& settings, TNumberField field, const std::string& text) noexcept;
/// What a number field says when it is left holding a text it did not take.
[[nodiscard]] const char* NumberFieldMessage(TNumberField field) noexcept;

/// The text of the version message: the product line with the suite's version, the program's
/// version line and the closing line, one per line.
[[nodiscard]] std::string AisyouVersionText(const std::string& text18, const std::string& version,
                                            const std::string& text19, const std::string& text20);

}  // namespace TEV64aisyou1
