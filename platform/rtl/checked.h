#pragma once
// The one way a computed real (a day count, a coordinate turned into a table index) becomes an
// integer: a value that is not a number, is infinite or lies beyond the integer type is refused
// instead of being converted, which C++ leaves undefined.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace rtl {

/// Cuts x towards zero into value when the whole part fits T; false, with value left alone, for
/// NaN, the infinities and whole parts outside T's range. For a floor, pass std::floor(x).
template <typename T>
[[nodiscard]] bool CheckedTrunc(double x, T& value) noexcept
{
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "a signed whole-number type");
    if (!std::isfinite(x))
        return false;
    const double whole = std::trunc(x);
    // Both bounds are powers of two and exact as doubles: [-2^k, 2^k).
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double beyond = -lowest;
    if (whole < lowest || whole >= beyond)
        return false;
    value = static_cast<T>(whole);
    return true;
}

}  // namespace rtl
