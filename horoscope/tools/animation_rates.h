#pragma once
// The animation's rates: the speed bar's eleven positions and their steps per second.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// The speed-bar position of a rate; a rate that has no position from 1 to 10 gives 0.
[[nodiscard]] int32_t guruguruTtoP(int32_t rate) noexcept;
/// The rate of a speed-bar position; every position other than 1..10 gives 1.
[[nodiscard]] int32_t guruguruTtoI(int32_t position) noexcept;

}  // namespace TEV64nptKZ001chartnpt
