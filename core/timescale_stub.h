#pragma once
// Temporary stand-in for the time-scale routines until they are merged; removed then.
#include <cstdint>
#include <cmath>

namespace TEV64vmqxcommA1 {
inline int64_t EphmerisTimeToEphmerisTimeDeltaTime(int64_t t) noexcept
{
    const double year = 2000.0 + (static_cast<double>(t) / 86400.0 - 51544.5) / 365.25;
    const double u = (year - 1820.0) / 100.0;
    return static_cast<int64_t>(std::lround(-20.0 + 32.0 * u * u));
}
}  // namespace TEV64vmqxcommA1
