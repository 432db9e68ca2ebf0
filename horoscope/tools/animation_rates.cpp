#include "horoscope/tools/animation_rates.h"

#include <array>
#include <cstddef>

namespace TEV64nptKZ001chartnpt {

namespace {
// Steps per second of the positions 0..10; the timer waits Trunc(1000 / rate) ms between steps.
constexpr std::array<int32_t, 11> Rates{1, 2, 4, 5, 8, 10, 20, 50, 100, 200, 500};
}  // namespace

int32_t guruguruTtoP(int32_t rate) noexcept
{
    for (int32_t p = 1; p <= 10; ++p)
        if (Rates[static_cast<std::size_t>(p)] == rate) return p;
    return 0;
}

int32_t guruguruTtoI(int32_t position) noexcept
{
    if (position < 1 || position > 10) return 1;
    return Rates[static_cast<std::size_t>(position)];
}

}  // namespace TEV64nptKZ001chartnpt
