#pragma once
// What the programs make of a date, a time or a number that a person types into one of their own
// fields. A number is the whole text one decimal number within the field's range, or it is
// refused and the setting keeps its value. A date and time run through the day number, so the
// moment shown and stored afterwards is the moment the chart is computed for. Used by the East
// Asian charts, the smaller horoscope, the aspect time table and the compatibility program.
#include <cmath>
#include <string_view>

#include "core/calendar.h"
#include "platform/rtl/numbers.h"

namespace TypedInput {

/// Reads a typed number: the whole text (blanks around allowed) one decimal number within lo..hi.
/// @return false for an empty text, a text that is not wholly a number, or a number out of range
///         (value unchanged)
[[nodiscard]] inline bool ReadNumber(std::string_view text, double lo, double hi, double& value) noexcept
{
    double v = 0;
    if (!rtl::TryStrToFloat(text, v) || !std::isfinite(v) || v < lo || v > hi) return false;
    value = v;
    return true;
}

/// Carries a typed local date and time (packed yyyymmdd, negative for years before 0, and
/// hhnnss) into the real moment that the day number makes of them: a day or month past its end
/// runs on into the next (30 February is 1 March in a leap year, month 13 is January of the next
/// year, 24:00 is 0:00 of the next day). A real date and time come back unchanged (an inserted
/// leap second, 23:59:60, becomes 0:00 of the next day); a fraction of a second goes to the
/// nearest whole second, as the charts count.
inline void CarryMoment(double& packedDate, double& packedTime) noexcept
{
    namespace A1 = TEV64vmqxcommA1;
    // The civil fields do not depend on the zone: the same offset goes in and comes out. The
    // moment is taken in whole seconds, as the charts count: fields that carry (a minute of 60)
    // add up to a hair below the second they name, and thousands of years away the day number's
    // fraction is too coarse to be cut into seconds again. So the date comes from the day's noon
    // and the time of day from the whole seconds.
    const double seconds = std::floor(A1::DYDTtoJuliandays(packedDate, packedTime, 0, 0) * 86400 + 0.5);
    const double days = std::floor(seconds / 86400);
    const double ofDay = seconds - days * 86400;
    double year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, noonTime = 0;
    (void)A1::JuliandaystoDYDT(days + 0.5, 0, 0, year, month, day, hour, minute, second, packedDate, noonTime);
    const double h = std::floor(ofDay / 3600);
    const double m = std::floor((ofDay - h * 3600) / 60);
    packedTime = h * 10000 + m * 100 + (ofDay - h * 3600 - m * 60);
}

}  // namespace TypedInput
