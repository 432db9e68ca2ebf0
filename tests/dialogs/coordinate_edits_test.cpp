// The edit boxes of the place and birth-input dialogs take coordinates on the Earth and dates of
// the packed fields only; anything else is refused with the dialog's message, and the dialog
// stays open.
#include <string>

#include "dialogs/TEV64vmqxcommC3.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "forms_fixture.h"

namespace {
using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommA1::NatPoDataRecord;
using TEV64vmqxcommC3::TForm96;
using TEV64vmqxcommD1::TForm97;
using formtest::TFormTest;

// An empty subclass that only names the suite; WhenOpen and the recorded Dialogs messages come
// from TFormTest.
class CoordinateEdits : public TFormTest {};

// Both dialogs give this one text for refused coordinates, so each refused click must record
// exactly it.
const char* const CoordinateMessage = "緯度・経度を正しく入力してください";

TEST_F(CoordinateEdits, PlaceDialogRefusesCoordinatesOffTheEarth)
{
    struct TCase { const char* Lat; const char* Lon; };
    // Each pair puts one coordinate just past its range, with and without a hemisphere letter:
    // latitude past 90 either way, longitude past 180, and 999 far off.
    const TCase refused[] = {{"90.5", "0"}, {"S90.5", "0"}, {"0", "180.5"}, {"0", "W181"}, {"0", "999"}};
    int stayedOpen = 0;
    WhenOpen<TForm97>([&](TForm97* f) {
        for (const TCase& c : refused) {
            f->Edit1->Text = c.Lat;
            f->Edit2->Text = c.Lon;
            f->Button1->Click();
            // Modal() is still true after a refused click, so five refusals must count five.
            stayedOpen += f->Modal() ? 1 : 0;
        }
        f->Edit1->Text = "-90";  // the ends of the ranges are places
        f->Edit2->Text = "180";
        f->Button1->Click();
    });
    // This call shows the dialog the lambda above drives, so the record holds what the final
    // accepted click took.
    const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
    EXPECT_EQ(stayedOpen, 5);
    ASSERT_EQ(Dialogs->Messages.size(), 5u);
    for (const std::string& m : Dialogs->Messages) EXPECT_EQ(m, CoordinateMessage);
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dlat, -90);
    EXPECT_EQ(r.Dlon, 180);
}

TEST_F(CoordinateEdits, BirthInputRefusesImpossibleCoordinatesAndDates)
{
    NatalDataRecord sample;
    sample.Dymd = 20000101;
    sample.Dlon = 135;
    sample.Dlat = 35;
    // Four hundred nines are far past the largest double (about 1.8e308), so any reading of this
    // text overflows.
    const std::string digits400(400, '9');
    int stayedOpen = 0;
    WhenOpen<TForm96>([&](TForm96* f) {
        // 0x1p7 is the hex float 128, inside the longitude range, so it is refused for its form
        // and not its value; 180.001 sits just past the end.
        const std::string lonTexts[] = {"1e22", "inf", "nan", "0x1p7", digits400, "180.001"};
        for (const std::string& lon : lonTexts) {
            f->Edit3->Text = lon;
            f->Button1->Click();
            stayedOpen += f->Modal() ? 1 : 0;
        }
        f->Edit3->Text = "135";
        // The longitude is made good first, so only the latitude can cause this refusal.
        f->Edit4->Text = "-90.001";
        f->Button1->Click();
        stayedOpen += f->Modal() ? 1 : 0;
        f->Edit4->Text = "35";
        f->Edit1->Text = "1e22";  // a date no packed field holds
        f->Button1->Click();
        stayedOpen += f->Modal() ? 1 : 0;
        f->Edit1->Text = "20000101";
        f->Button1->Click();
    });
    const NatalDataRecord r = TEV64vmqxcommC3::NatalDataIn(sample);
    // Six longitudes, one latitude and one date make eight refusals; the date is the only one with
    // its own message.
    EXPECT_EQ(stayedOpen, 8);
    ASSERT_EQ(Dialogs->Messages.size(), 8u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Dialogs->Messages[i], CoordinateMessage) << i;
    EXPECT_EQ(Dialogs->Messages[7], "日付と時刻は数字で入力してください");
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dlon, 135);
    EXPECT_EQ(r.Dlat, 35);
    EXPECT_EQ(r.Dymd, 20000101);
}

}  // namespace
