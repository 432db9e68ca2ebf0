/*
 * Backs the month calendar and the date-or-time picker with Qt's calendar widget and date-time
 * edit, converting between the numeric date and time parts and QDate and QTime. Each property
 * getter reads the widget. Each setter first checks the parts with IsCalendarDate or IsClockTime
 * and throws EConvertError before the widget is touched, so a refused value leaves the shown one
 * as it was. Both constructors set a fixed Japanese locale and the years 1 to 9999. The calendar
 * turns a selection change into a click, and the picker turns every date-time change into
 * OnChange.
 */
#include "platform/vcl/calendars.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateTimeEdit>
#include <QLocale>
#include <QTime>

#include "platform/vcl/bridge.h"

namespace vcl {

namespace {

QDate ToQDate(const TDateParts& d) { return QDate(d.Year, d.Month, d.Day); }
TDateParts FromQDate(const QDate& d) { return {d.year(), d.month(), d.day()}; }

const QDate FirstDate(FirstCalendarYear, 1, 1);
const QDate LastDate(LastCalendarYear, 12, 31);

void CheckDate(const TDateParts& d)
{
    // The message is built from the raw parts, so a refused 2024/2/30 is shown exactly as it was
    // given.
    if (!IsCalendarDate(d.Year, d.Month, d.Day))
        throw EConvertError("「" + std::to_string(d.Year) + "/" + std::to_string(d.Month) + "/" + std::to_string(d.Day) +
                            "」は正しい日付ではありません。\n日付を確かめてください。");
}

// The desktop's language decides neither the values nor their order: the pages are laid out as
// a Japanese calendar is (weeks from Sunday), whatever the desktop says.
QLocale CalendarLocale() { return QLocale(QLocale::Japanese, QLocale::Japan); }

}  // namespace

bool IsCalendarDate(int year, int month, int day) noexcept
{
    // Years are bounded before QDate checks month and day, so year 0 or 10000 fails here, while
    // February 29 of a non-leap year fails in QDate::isValid.
    if (year < FirstCalendarYear || year > LastCalendarYear) return false;
    return QDate::isValid(year, month, day);
}

bool IsClockTime(int hour, int minute, int second) noexcept
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// ---- TMonthCalendar --------------------------------------------------------------------------

TMonthCalendar::TMonthCalendar(TComponent* owner)
    : TWinControl(owner, MakeBridge<QCalendarWidget>()),
      Date([this] { return FromQDate(Calendar()->selectedDate()); },
           [this](const TDateParts& d) {
               CheckDate(d);
               const QDate q = ToQDate(d);
               // The blocker keeps selectionChanged from reaching the FireClick connection made in
               // the constructor, and it lifts at the end of the scope.
               const QSignalBlocker quiet(Calendar());  // a program's choice is no click
               Calendar()->setSelectedDate(q);
               // This turns the shown page to the month of the new selection.
               Calendar()->setCurrentPage(q.year(), q.month());
           }),
      WeekNumbers([this] { return Calendar()->verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers; },
                  [this](const bool& v) {
                      // The getter reports true only for ISO week numbers, so any other header
                      // format reads as false.
                      Calendar()->setVerticalHeaderFormat(v ? QCalendarWidget::ISOWeekNumbers
                                                            : QCalendarWidget::NoVerticalHeader);
                  })
{
    QCalendarWidget* c = Calendar();
    c->setLocale(CalendarLocale());
    c->setFirstDayOfWeek(Qt::Sunday);
    // This keeps user selection within the same years IsCalendarDate accepts.
    c->setDateRange(FirstDate, LastDate);
    c->setGridVisible(false);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    SetBounds(0, 0, 225, 160);
    // Only user selections arrive here, because program-set dates are silenced in the Date setter.
    QObject::connect(c, &QCalendarWidget::selectionChanged, [this] { FireClick(); });
}

QCalendarWidget* TMonthCalendar::Calendar() const { return static_cast<QCalendarWidget*>(Widget()); }

// ---- TDateTimePicker -------------------------------------------------------------------------

TDateTimePicker::TDateTimePicker(TComponent* owner)
    : TWinControl(owner, MakeBridge<QDateTimeEdit>()),
      Kind([this] { return Editor()->displayFormat() == "HH:mm:ss" ? dtkTime : dtkDate; },
           [this](const TDateTimeKind& k) {
               // The getter reads the kind back from this format string, so any format other than
               // "HH:mm:ss" reads as dtkDate.
               Editor()->setDisplayFormat(k == dtkTime ? "HH:mm:ss" : "yyyy/MM/dd");
               Editor()->setCalendarPopup(k == dtkDate);
               // A time-only format pins the date range to the date held; a date format needs the
               // whole range back.
               if (k == dtkDate) Editor()->setDateRange(FirstDate, LastDate);
           }),
      Date([this] { return FromQDate(Editor()->date()); },
           [this](const TDateParts& d) {
               CheckDate(d);
               // This changes only the date and keeps the time part as it was.
               Editor()->setDate(ToQDate(d));
           }),
      Time([this] {
               const QTime t = Editor()->time();
               return TTimeParts{t.hour(), t.minute(), t.second()};
           },
           [this](const TTimeParts& t) {
               if (!IsClockTime(t.Hour, t.Minute, t.Second))
                   throw EConvertError("「" + std::to_string(t.Hour) + ":" + std::to_string(t.Minute) + ":" +
                                       std::to_string(t.Second) + "」は正しい時刻ではありません。\n時刻を確かめてください。");
               // This changes only the time and keeps the date part as it was.
               Editor()->setTime(QTime(t.Hour, t.Minute, t.Second));
           })
{
    QDateTimeEdit* e = Editor();
    e->setLocale(CalendarLocale());
    // Universal time: the picker holds a clock reading, which no daylight-saving gap may move.
    e->setTimeSpec(Qt::UTC);
    // Both parts start defined: before any setter runs, Date reads 2000/1/1 and Time reads 0:0:0.
    e->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC));
    // Assigning Kind runs its setter, which sets the date format, the calendar popup and the full
    // date range.
    Kind = dtkDate;
    SetBounds(0, 0, 186, 21);
    // This fires for program sets through Date, Time and Kind as well as for user edits.
    QObject::connect(e, &QDateTimeEdit::dateTimeChanged, [this](const QDateTime&) { Fire(OnChange, this); });
}

QDateTimeEdit* TDateTimePicker::Editor() const { return static_cast<QDateTimeEdit*>(Widget()); }

}  // namespace vcl
