#pragma once
// A month calendar and a date or time picker. Dates and times go in and out as numeric parts
// (year, month, day; hour, minute, second), never as texts of the desktop's language settings,
// so a program reads the same values wherever it runs.
#include <stdexcept>
#include <string>

#include "platform/vcl/controls.h"

class QCalendarWidget;
class QDateTimeEdit;

namespace vcl {

/// The conversion error of the date controls: a date or time they cannot hold.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A calendar date by its parts (proleptic Gregorian, as the controls count).
struct TDateParts {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    friend bool operator==(const TDateParts&, const TDateParts&) = default;
};

/// A time of day by its parts.
struct TTimeParts {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    friend bool operator==(const TTimeParts&, const TTimeParts&) = default;
};

/// Earliest and latest year the date controls show (the platform's date range, 1..9999).
inline constexpr int FirstCalendarYear = 1;
inline constexpr int LastCalendarYear = 9999;

/// Whether y-m-d is a date of the controls: a real Gregorian date of years 1..9999.
[[nodiscard]] bool IsCalendarDate(int year, int month, int day) noexcept;
/// Whether h:m:s is a time of day (0..23, 0..59, 0..59).
[[nodiscard]] bool IsClockTime(int hour, int minute, int second) noexcept;

/// A month page with a selected day; the user moves the selection by mouse or keys.
/// OnClick runs when the user selects another date (not when a program sets Date).
class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent* Owner);
    /// The selected date. Setting a date that IsCalendarDate refuses raises EConvertError and
    /// keeps the selection.
    TProperty<TDateParts> Date;
    /// Week numbers (ISO 8601) in a column before the days.
    TProperty<bool> WeekNumbers;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    [[nodiscard]] QCalendarWidget* Calendar() const;
};

enum TDateTimeKind { dtkDate, dtkTime };

/// A spin field holding a date (shown yyyy/MM/dd) or a time of day (shown HH:mm:ss, 24 hours,
/// with seconds). OnChange runs whenever its value changes, by the user or a program.
class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent* Owner);
    TProperty<TDateTimeKind> Kind;
    /// The date part. An impossible date raises EConvertError and keeps the value.
    TProperty<TDateParts> Date;
    /// The time part. An impossible time raises EConvertError and keeps the value.
    TProperty<TTimeParts> Time;
    TNotifyEvent OnChange;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    [[nodiscard]] QDateTimeEdit* Editor() const;
};

}  // namespace vcl
