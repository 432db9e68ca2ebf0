#pragma once
// The one-wheel program's character keys: the live present-moment toggle and the keys that step
// the chart moment (the plain key, its shifted character and the half-width kana the same key of
// the Japanese keyboard types in kana mode).
#include <cstdint>

#include "core/natal_record.h"

namespace TEV64horon001 {

/// Seconds of the year step (the tropical year, rounded).
inline constexpr int64_t YearStepSeconds = 31556926;

/// True for the keys that switch live mode: d, D and ｼ.
[[nodiscard]] bool IsLiveModeKey(char16_t key) noexcept;
/// The step of a key in seconds; 0 when the key steps nothing.
[[nodiscard]] int64_t StepKeySeconds(char16_t key) noexcept;

/// What a key press does.
enum class TKeyAction : int32_t { None, LiveOn, LiveOff, Step };

/// The key-press rule: a live-mode key toggles live (LiveOn / LiveOff); while live is on every
/// other key does nothing; otherwise a step key gives Step with its seconds in step.
[[nodiscard]] TKeyAction KeyPressAction(char16_t key, bool liveMode, int64_t& step) noexcept;

/// Moves the record's moment (Dymd, Dhms, local time at zone days east) by seconds of ephemeris
/// time and empties its title (Dnam).
void StepChartMoment(TEV64vmqxcommA1::NatalDataRecord& record, int64_t seconds, double zone) noexcept;

}  // namespace TEV64horon001
