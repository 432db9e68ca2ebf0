#pragma once
// Light time from a body to the Earth, for apparent positions.
#include <cstdint>

namespace TEV64vmqxcommA1 {

/// Light time in days from the body with chart point number `body` (0 Sun, 1 Moon, 2-9 Mercury to
/// Pluto, 17-23 further bodies at fixed mean distances) to the Earth at ephemeris time t; 0 for
/// any other number. The series run on universal time (t less Delta T).
[[nodiscard]] double DistanceP(int64_t t, int32_t body) noexcept;

}  // namespace TEV64vmqxcommA1
