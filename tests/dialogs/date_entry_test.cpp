/*
 * Tests the date dialog's form-free helpers. StepButtons and StepButtonOf give each step button
 * its single amount. StepMoment and EditMoment turn edit texts into a Julian day at a zone offset,
 * and JuliandaystoDYDT turns that day back into packed date and time for the checks. MomentTexts
 * and DayNumberText build the captions, while OpeningDateEdit, OpeningTimeEdit and ReadEditStrict
 * give the opening edit texts and the strict reading used on accept.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/date_entry.h"

namespace {
using namespace TEV64vmqxcommB2;
using TEV64vmqxcommA1::JuliandaystoDYDT;
using TEV64vmqxcommA1::LanguageDataString;

// The zone offset in days: nine hours / 24 = 0.375, the +09:00 the dialog tests expect.
constexpr double Jst = 0.375;

const TStepButton& Button(int32_t number)
{
    return StepButtonOf(number);
}

TEST(StepButtons, TwentyFourButtonsEachWithOneAmountAndTheirTexts)
{
    // Text indexes run one after another from 53 in table order, one per button.
    int32_t text = 53;
    for (const TStepButton& b : StepButtons) {
        SCOPED_TRACE(b.Number);
        EXPECT_EQ(b.TextIndex, text++);
        const double amounts[] = {b.Years, b.Months, b.Days, b.Hours, b.Minutes, b.Seconds};
        int32_t nonZero = 0;
        // A comparison adds as 0 or 1, so the count must be exactly one nonzero amount per button.
        for (double a : amounts) nonZero += a != 0;
        EXPECT_EQ(nonZero, 1);
    }
    EXPECT_EQ(Button(41).Years, -100);
    EXPECT_EQ(Button(56).Years, 100);
    EXPECT_EQ(Button(66).Seconds, -1);
    EXPECT_EQ(Button(76).Hours, 10);
    // A number of no button steps by nothing.
    for (int32_t number : {0, 40, 47, 50, 77}) {
        // Numbers between the groups still yield an entry, with Number 0 and every amount zero.
        const TStepButton& none = Button(number);
        EXPECT_EQ(none.Number, 0);
        EXPECT_EQ(none.Years + none.Months + none.Days + none.Hours + none.Minutes + none.Seconds, 0);
    }
}

// Steps across month, year and calendar ends (carries and borrows as the calendar routines do:
// the day of the month is kept, so 31 January plus a month is 31 February, that is 2 March).
TEST(StepMoment, StepsAcrossMonthYearAndDayEnds)
{
    struct TCase { const char* Name; const char* Date; const char* Time; int32_t Button; double WantDate, WantTime; };
    constexpr TCase cases[] = {
        {"month from 31 January, leap year", "20240131", "120000", 53, 20240302, 120000},
        {"year from 29 February", "20240229", "000000", 54, 20250301, 0},
        {"second back from midnight of New Year", "20240101", "000000", 66, 20231231, 235959},
        {"ten hours on past midnight", "20241231", "200000", 76, 20250101, 60000},
        {"a hundred years back over year 0", "501231", "000000", 41, -501231, 0},
        {"ten days back over the Gregorian start", "15821020", "120000", 45, 15821010, 120000},
        {"minute on at 23:59", "20240229", "235900", 73, 20240301, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The day number from StepMoment is read back at the same offset, so dy and dt are the
        // packed date and time the dialog would show.
        const double jd = StepMoment(c.Date, c.Time, Button(c.Button), Jst);
        double y, m, d, h, mi, s, dy, dt;
        JuliandaystoDYDT(jd, Jst, 0, y, m, d, h, mi, s, dy, dt);
        EXPECT_EQ(dy, c.WantDate);
        EXPECT_EQ(dt, c.WantTime);
    }
}

TEST(StepMoment, UnreadableEditCountsAsZero)
{
    // Unreadable text counts as zero, so "abc" and an empty time step exactly as "0" and "0" do.
    EXPECT_EQ(StepMoment("abc", "", Button(51), Jst), StepMoment("0", "0", Button(51), Jst));
    EXPECT_EQ(EditMoment(" 20240229 ", "x", Jst), EditMoment("20240229", "0", Jst));
}

LanguageDataString UnitTexts()
{
    // Only indexes 420 to 425 are filled, with the year, month, day, hour, minute and second
    // units; MomentTexts takes its units from these.
    LanguageDataString t{};
    t[420] = "年"; t[421] = "月"; t[422] = "日"; t[423] = "時"; t[424] = "分"; t[425] = "秒";
    return t;
}

TEST(MomentTexts, TextsAndEditsOfAMoment)
{
    // 2024-02-29 09:05:07 JST.
    const double jd = EditMoment("20240229", "90507", Jst);
    const TMomentTexts t = MomentTexts(jd, Jst, 0, TDayNumberForm::Both, UnitTexts());
    EXPECT_EQ(t.DateText, "2024年2月29日");
    EXPECT_EQ(t.TimeText, "9時5分7秒");
    EXPECT_EQ(t.DateEdit, "20240229");
    EXPECT_EQ(t.TimeEdit, "90507");  // no leading zero after a step
    EXPECT_NE(t.EraText.find("令和6年"), std::string::npos) << t.EraText;
    // Before 1873 the era text gives the old-calendar date: the last day of it, 31 December 1872,
    // was 明治5年12月2日.
    const TMomentTexts old = MomentTexts(EditMoment("18721231", "120000", Jst), Jst, 0, TDayNumberForm::Both, UnitTexts());
    EXPECT_NE(old.EraText.find("明治5年12月02日"), std::string::npos) << old.EraText;
}

TEST(DayNumberText, FormsBySign)
{
    // The Julian day is the MJD plus 2400000.5, so MJD -1 is 2399999.5.
    EXPECT_EQ(DayNumberText(-1, TDayNumberForm::Both), "準ユリウス日-1　　ユリウス日2399999.5");
    // MjdFromZero shows the MJD from 0 up and the Julian day below 0; MjdAboveZero shows the MJD
    // only above 0.
    EXPECT_EQ(DayNumberText(-1, TDayNumberForm::MjdFromZero), "ユリウス日2399999.5");
    EXPECT_EQ(DayNumberText(0, TDayNumberForm::MjdFromZero), "準ユリウス日0");
    EXPECT_EQ(DayNumberText(0, TDayNumberForm::MjdAboveZero), "ユリウス日2400000.5");
    EXPECT_EQ(DayNumberText(60369.5, TDayNumberForm::MjdAboveZero), "準ユリウス日60369.5");
}

TEST(Edits, OpeningTextsAndStrictReading)
{
    // Opening edits are zero-padded to eight date digits after the sign and six time digits,
    // unlike the edits after a step.
    EXPECT_EQ(OpeningDateEdit(90101), "00090101");
    EXPECT_EQ(OpeningTimeEdit(90000), "090000");
    EXPECT_EQ(OpeningDateEdit(-5000315), "-05000315");
    double v = 7;
    // Each failed reading leaves v at 7.
    for (const char* bad : {"", "  ", "abc", "2024x", "20,24"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadEditStrict(bad, v));
        EXPECT_EQ(v, 7);
    }
    // Spaces around the digits are accepted.
    EXPECT_TRUE(ReadEditStrict(" 20240230 ", v));
    EXPECT_EQ(v, 20240230);  // what was typed, impossible date or not
    EXPECT_TRUE(ReadEditStrict("-5000315", v));
    EXPECT_EQ(v, -5000315);
}

}  // namespace
