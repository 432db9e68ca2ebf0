#pragma once
// State changes of the chart window's view commands that need no window: the aspect-line mode,
// the single-aspect limit, the active person and the exchange of the two persons.
#include <array>
#include <cstdint>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// The next aspect-line mode: 0, 1, 2 on a harmonic-dial tab (HMNT 2), else 0, 1.
[[nodiscard]] int32_t NextZasouSenMode(int32_t mode, int32_t hmnt) noexcept;

/// The aspect-use tables limited to aspect k (0..12): the working copy kat with aspect k (and
/// its mirror 24 - k for k = 1..11) on in sets 0..6, every other entry of set 6 off. A k out
/// of 0..12 gives kat unchanged with set 6 all off.
[[nodiscard]] std::array<aspectuse025, 8> LimitedAspectUse(const std::array<aspectuse025, 8>& kat,
                                                          int32_t k) noexcept;

/// The person whose points are active after a Left (step -1) or Right (step +1) arrow:
/// the cycle 0, 1, 2 forward and 0, 2, 1 backward.
[[nodiscard]] int32_t NextVgamenMem(int32_t mem, int32_t step) noexcept;

/// Exchanges the two natal sets of a tab; the composite counts and kinds stay.
void ExchangePersons(ChartVal& tab) noexcept;

/// A window size scaled by Page Up (factor the cube root of 2) or Page Down (its inverse),
/// centred on the screen. Page Up stops at the screen size; Page Down leaves a window of 300
/// pixels or narrower as it is.
struct TScaledWindow {
    bool Changed = false;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
[[nodiscard]] TScaledWindow ScaledWindow(bool up, int32_t width, int32_t height, int32_t screenWidth,
                                         int32_t screenHeight) noexcept;

}  // namespace TEV64nptKZ001chartnpt
