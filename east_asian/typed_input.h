#pragma once
// What the programs make of a date, a time or a number that a person types into one of their own
// fields, by the one rule of the shared dialogs (core/typed_input.h): a number is the whole text one
// decimal number within the field's range, or it is refused and the setting keeps its value; a
// date and time are carried into the real moment they name, so the moment shown and stored
// afterwards is the moment the chart is computed for. Used by the East Asian charts, the smaller
// horoscope, the aspect time table and the compatibility program.
#include <string>
#include <string_view>

#include "core/typed_input.h"

namespace TypedInput {

/// Reads a typed number: the whole text (blanks around allowed) one decimal number within lo..hi.
/// @return false for an empty text, a text that is not wholly a number, or a number out of range
///         (value unchanged)
[[nodiscard]] inline bool ReadNumber(std::string_view text, double lo, double hi, double& value) noexcept
{
    return TEV64vmqxcommA1::ReadTypedNumber(std::string(text), lo, hi, value);
}

/// Carries a typed local date and time (packed yyyymmdd, negative for years before 0, and
/// hhnnss, whole numbers) of the Gregorian calendar into the real moment they name: 30 February is
/// 1 March, month 13 January of the next year, 24:00 0:00 of the next day; second 60 of a real
/// minute is kept as an inserted leap second.
inline void CarryMoment(double& packedDate, double& packedTime) noexcept
{
    const TEV64vmqxcommA1::TPackedMoment carried = TEV64vmqxcommA1::CarryPackedMoment(packedDate, packedTime, 0);
    packedDate = carried.Date;
    packedTime = carried.Time;
}

}  // namespace TypedInput
