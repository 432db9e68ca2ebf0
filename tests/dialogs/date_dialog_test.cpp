/*
 * Drives the TForm93 date dialog through DyDtDataIn. Each test first registers a lambda with
 * WhenOpen, then calls DyDtDataIn, which shows the dialog. The lambda sets Edit1 (packed date
 * digits) and Edit2 (time digits), presses step buttons by number and copies captions out. It then
 * closes the dialog with Button1, which makes the call return true, or with Button2 or Close,
 * which make it return false. The outputs date, time, mjd and ticked, along with
 * Dialogs->Messages, are checked only after the call returns.
 */
#include <string>

#include "dialogs/TEV64vmqxcommB2.h"
#include "forms_fixture.h"
#include "tests/present_clock.h"

namespace {
using namespace TEV64vmqxcommB2;
using formtest::TFormTest;

class DyDtDataIn : public TFormTest {};

// Looks the button up on the form and clicks it, so the step runs through the button's own event
// handler as a user's press would.
void Press(TForm93* f, int32_t number)
{
    f->StepButtonNamed(number)->Click();
}

TEST_F(DyDtDataIn, StepsAcrossMonthYearAndDayEndsAndReturnsTheEdits)
{
    std::string afterMonth, afterYear, afterSecondText, eraBefore1873, time9, refreshed;
    WhenOpen<TForm93>([&](TForm93* f) {
        // The opening edits are the first two arguments of the DyDtDataIn call below.
        EXPECT_EQ(std::string(f->Edit1->Text), "20240131");
        EXPECT_EQ(std::string(f->Edit2->Text), "120000");
        Press(f, 53);  // +1 month from 31 January 2024: 31 February is 2 March
        afterMonth = f->Edit1->Text;
        Press(f, 54);  // +1 year
        afterYear = f->Edit1->Text;
        f->Edit1->Text = "20240101";
        f->Edit2->Text = "0";
        Press(f, 66);  // -1 second from midnight of New Year
        // One string carries both edits and both captions, so the borrow back into 2023 is checked
        // in all four at once.
        afterSecondText = std::string(f->Edit1->Text) + " " + std::string(f->Edit2->Text) + " " +
                          std::string(f->StaticText12->Caption) + " " + std::string(f->StaticText13->Caption);
        f->Edit1->Text = "18680101";
        f->Edit2->Text = "80000";
        Press(f, 75);  // +1 hour: nine o'clock shows without a leading zero
        time9 = f->Edit2->Text;
        // StaticText9 holds the era caption; for a moment before 1873 it gives the old-calendar
        // date checked below.
        eraBefore1873 = f->StaticText9->Caption;
        Screenshot(f, "date_dialog");
        // A key released in an edit refreshes the texts and leaves the edit as typed.
        f->Edit1->Text = "20000230";
        uint16_t key = 0;
        // The handler is called directly with key 0 and no shift state; the caption reads 30
        // February 2000 as 1 March, while the edit keeps the typed text.
        f->Edit1->OnKeyUp(f->Edit1, key, {});
        refreshed = std::string(f->StaticText12->Caption) + " " + std::string(f->Edit1->Text);
        // Reset to 1868 before accepting, so the returned date is this one, and the time is the
        // 90000 left by the hour step.
        f->Edit1->Text = "18680101";
        f->Button1->Click();
    });
    double date = 0, time = 0, mjd = 0;
    bool ticked = true;
    EXPECT_TRUE(TEV64vmqxcommB2::DyDtDataIn(20240131, 120000, 0, 0, false, "", date, time, mjd, ticked));
    EXPECT_EQ(afterMonth, "20240302");
    EXPECT_EQ(afterYear, "20250302");
    EXPECT_EQ(afterSecondText, "20231231 235959 2023年12月31日 23時59分59秒");
    EXPECT_EQ(time9, "90000");
    EXPECT_EQ(refreshed, "2000年3月1日 20000230");
    // 1 January 1868 was 慶応3年12月7日 of the old calendar.
    EXPECT_NE(eraBefore1873.find("慶応3年12月07日"), std::string::npos) << eraBefore1873;
    EXPECT_EQ(date, 18680101);
    EXPECT_EQ(time, 90000);
    // ticked was set true before the call, so this false was written by DyDtDataIn.
    EXPECT_FALSE(ticked);
    // The day number out is that of the opening moment: 2024-01-31 12:00 JST.
    EXPECT_NEAR(mjd, 60340.125, 1e-9);
    EXPECT_TRUE(Dialogs->Messages.empty());  // the lunar month table was read
}

TEST_F(DyDtDataIn, AStepOnTextThatIsNoMomentKeepsTheTextAndSaysWhatItIsNot)
{
    struct TCase {
        const char* Date;
        const char* Time;
        const char* DateText;
        const char* TimeText;
    };
    // In each case one or both edits cannot be read; the step changes neither edit, and only the
    // unreadable field's caption says so.
    constexpr TCase cases[] = {
        {"2024x0230", "120000", "日付ではありません", "12時0分0秒"},
        {"abcd", "", "日付ではありません", "時刻ではありません"},
        {"20240131", "25:70", "2024年1月31日", "時刻ではありません"},
    };
    WhenOpen<TForm93>([&](TForm93* f) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Date);
            f->Edit1->Text = c.Date;
            f->Edit2->Text = c.Time;
            Press(f, 51);  // +1 day
            EXPECT_EQ(std::string(f->Edit1->Text), c.Date);
            EXPECT_EQ(std::string(f->Edit2->Text), c.Time);
            EXPECT_EQ(std::string(f->StaticText12->Caption), c.DateText);
            EXPECT_EQ(std::string(f->StaticText13->Caption), c.TimeText);
        }
        // A readable pair steps normally afterwards (31 January plus one day is 1 February), so
        // the failed steps left nothing behind.
        f->Edit1->Text = "20240131";
        f->Edit2->Text = "120000";
        Press(f, 51);
        EXPECT_EQ(std::string(f->Edit1->Text), "20240201");
        f->Button1->Click();
    });
    double date = 0, time = 0, mjd = 0;
    bool ticked = true;
    EXPECT_TRUE(TEV64vmqxcommB2::DyDtDataIn(20240131, 120000, 0, 0, false, "", date, time, mjd, ticked));
    EXPECT_EQ(date, 20240201);
}

TEST_F(DyDtDataIn, TypedDateIsReturnedCarriedAndANonNumberIsRefusedWithAMessage)
{
    int stage = 0;
    WhenOpen<TForm93>([&](TForm93* f) {
        f->Edit1->Text = "20240230";
        // The date 20240230 is readable, so the refusal comes from the time edit alone.
        f->Edit2->Text = "x";
        f->Button1->Click();  // refused: the dialog stays open
        // Modal() still true right after the refused click means the dialog stayed open.
        stage = f->Modal() ? 1 : 0;
        f->Edit2->Text = "93000";
        f->Button1->Click();
    });
    double date = 0, time = 0, mjd = 0;
    bool ticked = false;
    EXPECT_TRUE(TEV64vmqxcommB2::DyDtDataIn(20240131, 120000, 0, 0, false, "", date, time, mjd, ticked));
    EXPECT_EQ(stage, 1);
    ASSERT_EQ(Dialogs->Messages.size(), 1u);
    EXPECT_EQ(Dialogs->Messages[0], "日付と時刻は数字で入力してください");
    EXPECT_EQ(date, 20240301);  // the real date of what was typed: 30 February is 1 March
    EXPECT_EQ(time, 93000);
}

// Date and time 0 open the dialog at the system's UTC in the zone of the base settings (+09:00):
// 13:21 UTC is 22:21 there, whatever zone the computer is set to.
TEST_F(DyDtDataIn, ZeroOpensAtThePresentMomentOfTheBaseSettingsZone)
{
    // Every system zone must give the same opening, since the moment is built from the fixed UTC
    // clock and the +09:00 of the base settings.
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        std::string opening;
        WhenOpen<TForm93>([&](TForm93* f) {
            opening = std::string(f->Edit1->Text) + " " + std::string(f->Edit2->Text);
            f->Button2->Click();
        });
        double date = 0, time = 0, mjd = 0;
        bool ticked = false;
        // Cancel returns false, yet date and time still carry the opening moment taken from the
        // clock.
        EXPECT_FALSE(TEV64vmqxcommB2::DyDtDataIn(0, 0, 0, 0, false, "", date, time, mjd, ticked));
        EXPECT_EQ(opening, "20261215 222100");
        EXPECT_EQ(date, 20261215);
        EXPECT_EQ(time, 222100);
    }
}

TEST_F(DyDtDataIn, CancelWithANonNumberGivesFalseAndTheOpeningMomentAndTheTick)
{
    WhenOpen<TForm93>([&](TForm93* f) {
        // Visibility and caption of the check box come from the true and the caption text passed
        // to the call below.
        EXPECT_TRUE(f->CheckBox1->Visible);
        EXPECT_EQ(std::string(f->CheckBox1->Caption), "全タブ");
        f->CheckBox1->Checked = true;
        // An empty date edit brings no message, because cancelling does not read the edits.
        f->Edit1->Text = "";
        f->Button2->Click();
    });
    double date = 0, time = 0, mjd = 0;
    bool ticked = false;
    EXPECT_FALSE(TEV64vmqxcommB2::DyDtDataIn(-5000315, 10203, 0, 0, true, "全タブ", date, time, mjd, ticked));
    // The opening date and time come back unchanged on cancel, even a negative packed date.
    EXPECT_EQ(date, -5000315);
    EXPECT_EQ(time, 10203);
    // True only because the box was ticked before cancelling.
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(Dialogs->Messages.empty());
}

// Each step button runs the handler named after it, and that handler steps by the button's own
// amount: from 15 June 2024 12:30:30 no step carries into another field.
TEST_F(DyDtDataIn, EachStepButtonHasItsOwnNamedHandler)
{
    // Handler points to the member handler named after the button; it is called directly with a
    // null sender and then through a click, and both must give the same edits.
    struct TCase { int32_t Number; void (TForm93::*Handler)(vcl::TObject*); const char* Date; const char* Time; };
    // 41–46 step back by 100, 10 and 1 years, a month, 10 days and a day; 51–56 step forward in
    // the reverse order; 61–66 and 71–76 do the same for hours, minutes and seconds. The ten-hour
    // step back gives 02:30:30, shown as "23030" without a leading zero.
    constexpr TCase cases[] = {
        {41, &TForm93::Button41Click, "19240615", "123030"}, {42, &TForm93::Button42Click, "20140615", "123030"},
        {43, &TForm93::Button43Click, "20230615", "123030"}, {44, &TForm93::Button44Click, "20240515", "123030"},
        {45, &TForm93::Button45Click, "20240605", "123030"}, {46, &TForm93::Button46Click, "20240614", "123030"},
        {51, &TForm93::Button51Click, "20240616", "123030"}, {52, &TForm93::Button52Click, "20240625", "123030"},
        {53, &TForm93::Button53Click, "20240715", "123030"}, {54, &TForm93::Button54Click, "20250615", "123030"},
        {55, &TForm93::Button55Click, "20340615", "123030"}, {56, &TForm93::Button56Click, "21240615", "123030"},
        {61, &TForm93::Button61Click, "20240615", "23030"},  {62, &TForm93::Button62Click, "20240615", "113030"},
        {63, &TForm93::Button63Click, "20240615", "122030"}, {64, &TForm93::Button64Click, "20240615", "122930"},
        {65, &TForm93::Button65Click, "20240615", "123020"}, {66, &TForm93::Button66Click, "20240615", "123029"},
        {71, &TForm93::Button71Click, "20240615", "123031"}, {72, &TForm93::Button72Click, "20240615", "123040"},
        {73, &TForm93::Button73Click, "20240615", "123130"}, {74, &TForm93::Button74Click, "20240615", "124030"},
        {75, &TForm93::Button75Click, "20240615", "133030"}, {76, &TForm93::Button76Click, "20240615", "223030"},
    };
    WhenOpen<TForm93>([&](TForm93* f) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Number);
            f->Edit1->Text = "20240615";
            f->Edit2->Text = "123030";
            (f->*c.Handler)(nullptr);
            EXPECT_EQ(std::string(f->Edit1->Text) + " " + std::string(f->Edit2->Text), std::string(c.Date) + " " + c.Time);
            // The edits are reset so that the click starts from the same moment as the direct
            // call.
            f->Edit1->Text = "20240615";
            f->Edit2->Text = "123030";
            ASSERT_NE(f->StepButtonNamed(c.Number), nullptr);
            f->StepButtonNamed(c.Number)->Click();
            EXPECT_EQ(std::string(f->Edit1->Text) + " " + std::string(f->Edit2->Text), std::string(c.Date) + " " + c.Time);
        }
        f->Button2->Click();
    });
    double date = 0, time = 0, mjd = 0;
    bool ticked = false;
    EXPECT_FALSE(TEV64vmqxcommB2::DyDtDataIn(20240615, 123030, 0, 0, false, "", date, time, mjd, ticked));
}

TEST_F(DyDtDataIn, BeforeDayZeroShowsTheJulianDayAndAfterAStepBoth)
{
    std::string opening, stepped;
    WhenOpen<TForm93>([&](TForm93* f) {
        // StaticText14 holds the day-number caption; 1 January 1800 is before MJD 0 (17 November
        // 1858), so it opens with the Julian day only.
        opening = f->StaticText14->Caption;
        Press(f, 51);
        stepped = f->StaticText14->Caption;
        f->Close();
    });
    double date = 0, time = 0, mjd = 0;
    bool ticked = false;
    EXPECT_FALSE(TEV64vmqxcommB2::DyDtDataIn(18000101, 90000, 0, 0, false, "", date, time, mjd, ticked));
    // rfind with position 0 finds the text only as a prefix.
    EXPECT_EQ(opening.rfind("ユリウス日", 0), 0u) << opening;
    EXPECT_NE(stepped.find("準ユリウス日"), std::string::npos);
    // After a step, both numbers are shown, separated by full-width spaces.
    EXPECT_NE(stepped.find("　　ユリウス日"), std::string::npos);
}

}  // namespace
