// The month calendar and the date and time picker: values by numeric parts, impossible dates
// refused with the conversion error, the user's changes reported.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLocale>
#include <QTest>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

// IsCalendarDate accepts only Gregorian dates of years 1 to 9999. IsClockTime accepts hours 0 to
// 23 and minutes and seconds 0 to 59.
TEST(IsCalendarDate, GregorianDatesOfYearsOneTo9999)
{
    struct Row { const char* Name; int Y, M, D; bool Ok; };
    const Row rows[] = {
        {"first day", 1, 1, 1, true},
        {"year zero", 0, 12, 31, false},
        {"negative year", -500, 3, 1, false},
        {"last day", 9999, 12, 31, true},
        {"past the last year", 10000, 1, 1, false},
        {"leap day of a leap year", 2024, 2, 29, true},
        {"1900 is no leap year", 1900, 2, 29, false},
        {"2000 is a leap year", 2000, 2, 29, true},
        {"day zero", 1990, 1, 0, false},
        {"month 13", 1990, 13, 1, false},
        {"31 April", 1990, 4, 31, false},
        // Proleptic Gregorian: the days the 1582 reform skipped are ordinary dates here.
        {"inside the 1582 gap", 1582, 10, 10, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(IsCalendarDate(r.Y, r.M, r.D), r.Ok);
    }
    EXPECT_TRUE(IsClockTime(23, 59, 59));
    EXPECT_FALSE(IsClockTime(24, 0, 0));
    EXPECT_FALSE(IsClockTime(12, 60, 0));
    EXPECT_FALSE(IsClockTime(12, 0, 60)) << "a leap second is no time of the picker";
    EXPECT_FALSE(IsClockTime(-1, 0, 0));
}

// A 400 by 300 form holding a month calendar and a picker in time kind, shown before each test.
// TearDown deletes only the form, which both controls were created with as owner.
class Calendars : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = new TForm(nullptr);
        Form->ClientWidth = 400;
        Form->ClientHeight = 300;
        Calendar = new TMonthCalendar(Form);
        Calendar->SetBounds(8, 8, 260, 190);
        Picker = new TDateTimePicker(Form);
        Picker->SetBounds(8, 210, 120, 24);
        Picker->Kind = dtkTime;
        vcltest::ShowForm(Form);
    }
    void TearDown() override { delete Form; }
    TForm* Form = nullptr;
    TMonthCalendar* Calendar = nullptr;
    TDateTimePicker* Picker = nullptr;
};

// Setting Date must read back the same parts and turn the calendar to that date's month, under
// both an English and a German default locale.
TEST_F(Calendars, DatesGoInAndOutByParts)
{
    // Whatever language the desktop speaks, the parts are the parts.
    const QLocale before;
    for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(l.name().toStdString());
        QLocale::setDefault(l);
        for (const TDateParts d : {TDateParts{1990, 1, 1}, TDateParts{1, 1, 1}, TDateParts{9999, 12, 31},
                                   TDateParts{2024, 2, 29}, TDateParts{1582, 10, 10}}) {
            Calendar->Date = d;
            EXPECT_EQ(Calendar->Date(), d);
            EXPECT_EQ(Calendar->Calendar()->yearShown(), d.Year) << "the page of the date is shown";
            EXPECT_EQ(Calendar->Calendar()->monthShown(), d.Month);
        }
    }
    // The default locale is restored so later tests start with the one this test found.
    QLocale::setDefault(before);
}

// Each impossible date throws EConvertError from both the calendar and the picker, and the
// calendar keeps 1990-06-15. An hour of 24 or a second of 60 throws from the picker's Time, which
// keeps 01:02:03.
TEST_F(Calendars, AnImpossibleDateIsRefusedAndTheSelectionStays)
{
    Calendar->Date = TDateParts{1990, 6, 15};
    for (const TDateParts bad : {TDateParts{0, 1, 1}, TDateParts{-500, 3, 1}, TDateParts{1990, 2, 29},
                                 TDateParts{1990, 13, 1}, TDateParts{10000, 1, 1}}) {
        SCOPED_TRACE(bad.Year * 10000 + bad.Month * 100 + bad.Day);
        EXPECT_THROW(Calendar->Date = bad, EConvertError);
        EXPECT_EQ(Calendar->Date(), (TDateParts{1990, 6, 15}));
        EXPECT_THROW(Picker->Date = bad, EConvertError);
    }
    Picker->Time = TTimeParts{1, 2, 3};
    EXPECT_THROW(Picker->Time = (TTimeParts{24, 0, 0}), EConvertError);
    EXPECT_THROW(Picker->Time = (TTimeParts{0, 0, 60}), EConvertError);
    EXPECT_EQ(Picker->Time(), (TTimeParts{1, 2, 3}));
}

TEST_F(Calendars, WeekNumbersAreShownOnRequest)
{
    EXPECT_FALSE(Calendar->WeekNumbers);
    Calendar->WeekNumbers = true;
    EXPECT_TRUE(Calendar->WeekNumbers);
    EXPECT_EQ(Calendar->Calendar()->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(Calendar->Calendar()->firstDayOfWeek(), Qt::Sunday) << "weeks run from Sunday as on Japanese calendars";
}

// Setting Date from code fires no OnClick. A Right key in the calendar's item view moves from 31
// January to 1 February and fires it once.
TEST_F(Calendars, OnlyTheUsersChoiceIsAClick)
{
    int clicks = 0;
    Calendar->OnClick = [&clicks](TObject*) { ++clicks; };
    Calendar->Date = TDateParts{1990, 1, 31};
    EXPECT_EQ(clicks, 0) << "a program's choice is no click";
    auto* view = Calendar->Calendar()->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    // The key goes to the view found inside the calendar widget, after it is given focus, so the
    // step is the user's.
    QTest::keyClick(view, Qt::Key_Right);  // the next day, across the month's end
    vcltest::ProcessEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Calendar->Date(), (TDateParts{1990, 2, 1}));
}

// Unlike the calendar's OnClick, the picker's OnChange also fires for a value set from code, so
// the first set counts 1. The Up key on the seconds section then steps 58 to 59 and counts a
// second change.
TEST_F(Calendars, PickerKeepsSecondsAndReportsTheUsersSteps)
{
    int changes = 0;
    Picker->OnChange = [&changes](TObject*) { ++changes; };
    Picker->Time = TTimeParts{23, 59, 58};
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Picker->Time(), (TTimeParts{23, 59, 58}));
    EXPECT_EQ(Picker->Editor()->text().toStdString(), "23:59:58") << "24 hours with seconds, no locale form";

    QDateTimeEdit* e = Picker->Editor();
    e->setFocus();
    e->setCurrentSection(QDateTimeEdit::SecondSection);
    QTest::keyClick(e, Qt::Key_Up);
    vcltest::ProcessEvents();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Picker->Time(), (TTimeParts{23, 59, 59}));

    // In date kind the text is year/month/day with a four-digit year, so year 1 shows as 0001.
    Picker->Kind = dtkDate;
    Picker->Date = TDateParts{1, 1, 1};
    EXPECT_EQ(Picker->Date(), (TDateParts{1, 1, 1}));
    EXPECT_EQ(Picker->Editor()->text().toStdString(), "0001/01/01");
}

}  // namespace
