#pragma once
// What a person types into a date, time or number field, read by one rule for every window: a
// field holds a number only when its whole text is one (no unit mark, no second number, nothing
// after it) and the number lies in the field's range; a typed date and time stand for the real
// calendar moment they name, with an impossible day, month, hour, minute or second carried into
// the next unit. The windows show their own message when a reading fails and change nothing.
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// A packed local date (yyyymmdd, negative for years before 0) and time (hhmmss).
struct TPackedMoment {
    double Date = 0;
    double Time = 0;
};

/// The real calendar moment that a packed date and time name, in the calendar of the flag
/// (0 Gregorian, 1 Julian): 20240230 is 20240301, time 257000 is 021000 of the next day, month 13
/// is January of the next year, day 0 the last day of the month before; every field is carried
/// as the day-number conversion does (DYDTtoJuliandays), so the carried moment has the same day
/// number as the typed one. Second 60 of a real hour and minute stays: it is an inserted leap
/// second (235960 of an impossible date is 235960 of the carried date). Both must be whole
/// numbers; the time must not be negative.
[[nodiscard]] TPackedMoment CarryPackedMoment(double date, double time, int32_t flag) noexcept;

/// Reads a typed packed date and time: each whole trimmed text a whole number (an optional sign
/// on the date only), of at most eight and six digits, carried into the real moment
/// (CarryPackedMoment), which must also fit the packed fields.
/// @return false for anything else (moment unchanged)
[[nodiscard]] bool ReadTypedMoment(const std::string& dateText, const std::string& timeText, int32_t flag,
                                   TPackedMoment& moment) noexcept;

/// Reads a typed number: the whole trimmed text a finite decimal number ("." as the point,
/// optional sign and exponent) within [low, high].
/// @return false for empty or malformed text or a number out of range (value unchanged)
[[nodiscard]] bool ReadTypedNumber(const std::string& text, double low, double high, double& value) noexcept;

/// Reads a typed whole number: the whole trimmed text an optional sign and decimal digits, within
/// [low, high]. @return false otherwise (value unchanged)
[[nodiscard]] bool ReadTypedWhole(const std::string& text, int32_t low, int32_t high, int32_t& value) noexcept;

}  // namespace TEV64vmqxcommA1
