#pragma once
// The character readings of the natal mansions shown beside the wheel.
#include <array>

namespace TEV64syuku1 {

/// One reading per mansion of the 27-mansion order (1 婁 .. 27 奎); entry 0 is empty.
extern const std::array<const char*, 28> SyukuReading;

}  // namespace TEV64syuku1
