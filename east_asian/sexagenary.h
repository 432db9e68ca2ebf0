#pragma once
// Remainders and nine-star steps shared by the East Asian charts (Four Pillars, Nine Star, Sukuyō,
// Zi Wei Dou Shu). Every remainder is taken towards minus infinity, so negative counts (years before
// the cycle's origin, moments before day 0) still give 0..n-1.
#include <cstdint>

namespace EastAsian {

/// a mod n towards minus infinity: a - floor(a / n) * n, in 0..n-1 for n > 0.
[[nodiscard]] constexpr int64_t ModFloor(int64_t a, int64_t n) noexcept
{
    const int64_t r = a % n;
    return r < 0 ? r + n : r;
}

/// Nine-star number counted upwards: mod(a, 9) + 1, in 1..9.
[[nodiscard]] constexpr int32_t NineUp(int64_t a) noexcept { return static_cast<int32_t>(ModFloor(a, 9) + 1); }
/// Nine-star number counted downwards: 9 - mod(a, 9), in 1..9.
[[nodiscard]] constexpr int32_t NineDown(int64_t a) noexcept { return static_cast<int32_t>(9 - ModFloor(a, 9)); }
/// Stem of a count: mod(a, 10).
[[nodiscard]] constexpr int32_t Mod10(int64_t a) noexcept { return static_cast<int32_t>(ModFloor(a, 10)); }
/// Branch of a count: mod(a, 12).
[[nodiscard]] constexpr int32_t Mod12(int64_t a) noexcept { return static_cast<int32_t>(ModFloor(a, 12)); }

/// The k-th of twelve values for k = 0..11, and 0 for any other k.
template <typename T>
[[nodiscard]] constexpr T Pick12(int32_t k, T p0, T p1, T p2, T p3, T p4, T p5, T p6, T p7, T p8,
                                 T p9, T p10, T p11) noexcept
{
    const T values[12] = {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11};
    return (k >= 0 && k < 12) ? values[k] : T{};
}

}  // namespace EastAsian
