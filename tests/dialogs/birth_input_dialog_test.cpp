#include <string>

#include "dialogs/TEV64vmqxcommC3.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "forms_fixture.h"
#include "tests/present_clock.h"

namespace {
using namespace TEV64vmqxcommC3;
using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommD1::TForm97;
using formtest::TFormTest;

class NatalDataIn : public TFormTest {};

NatalDataRecord Sample()
{
    NatalDataRecord r;
    r.Dymd = 18680101;
    r.Dhms = 0;
    r.Dlon = 139.6917;
    r.Dlat = 35.6895;
    r.Dnam = "試験 花子";
    r.Dnat = "東京";
    r.Dnay = "備考";
    r.Dsex = 1;
    return r;
}

void KeyUp(TForm96* f)
{
    uint16_t key = 0;
    f->Edit1KeyUp(f->Edit1, key, {});
}

TEST_F(NatalDataIn, EditsTheRecordWithStepsTypingAndThePlaceList)
{
    std::string era, afterTyping, dayNumber;
    vcl::Application->OnModalBegin = [&](vcl::TObject* sender) {
        if (auto* list = dynamic_cast<TForm97*>(sender)) {
            list->ListBox1->ItemIndex = 4;  // 大阪 in the top list
            list->ListBox1DblClick(list->ListBox1);
            return;
        }
        auto* f = dynamic_cast<TForm96*>(sender);
        ASSERT_NE(f, nullptr);
        era = f->StaticText9->Caption;
        EXPECT_EQ(std::string(f->Edit1->Text), "18680101");
        EXPECT_EQ(std::string(f->Edit2->Text), "000000");
        EXPECT_EQ(f->ComboBox1->ItemIndex, 1);
        f->StepButtonNamed(66)->Click();  // -1 second from midnight: the last second of 1867
        EXPECT_EQ(std::string(f->Edit1->Text), "18671231");
        EXPECT_EQ(std::string(f->Edit2->Text), "235959");
        f->Edit1->Text = "1867x231";  // a slip: a step keeps it and says it is no date
        f->StepButtonNamed(51)->Click();
        EXPECT_EQ(std::string(f->Edit1->Text), "1867x231");
        EXPECT_EQ(std::string(f->StaticText12->Caption), "日付ではありません");
        EXPECT_EQ(std::string(f->Edit2->Text), "235959");
        f->Edit1->Text = "20000230";  // typed: 30 February shows as 1 March
        f->Edit2->Text = "120000";
        KeyUp(f);
        afterTyping = f->StaticText12->Caption;
        dayNumber = f->StaticText14->Caption;
        f->Button3->Click();  // place list: 大阪
        f->Edit6->Text = "メモ";
        Screenshot(f, "birth_input_dialog");
        f->Button1->Click();
    };
    const NatalDataRecord r = TEV64vmqxcommC3::NatalDataIn(Sample());
    EXPECT_NE(era.find("慶応3年12月07日"), std::string::npos) << era;
    EXPECT_EQ(afterTyping, "2000年3月1日");
    EXPECT_EQ(dayNumber, "準ユリウス日51604.125");
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dymd, 20000301);
    EXPECT_EQ(r.Dhms, 120000);
    EXPECT_EQ(r.Dnat, "大阪");
    EXPECT_NEAR(r.Dlon, 135.52, 1e-9);
    EXPECT_NEAR(r.Dlat, 34.6863, 1e-9);
    EXPECT_EQ(r.Dnay, "メモ");  // the place's remark is not taken
    EXPECT_EQ(r.Dnam, "試験 花子");
    EXPECT_EQ(r.Dsex, 1);
}

TEST_F(NatalDataIn, APastedDateIsStoredAndBadDatesOrCoordinatesAreRefused)
{
    int refusals = 0;
    WhenOpen<TForm96>([&](TForm96* f) {
        f->Edit1->Text = "";  // not a number: refused
        f->Button1->Click();
        refusals += f->Modal();
        f->Edit1->Text = "19690720";  // pasted, no key release
        f->Edit3->Text = "139.75E";  // a unit mark after the digits: refused
        f->Button1->Click();
        refusals += f->Modal();
        f->Edit3->Text = "+0";  // zero can be typed, with a plus sign
        f->Edit4->Text = "0";
        f->ComboBox1->ItemIndex = -1;
        f->Edit5->Text = "a\",b";  // the quote-comma pair warns, and is still accepted
        f->Button1->Click();
    });
    const NatalDataRecord r = TEV64vmqxcommC3::NatalDataIn(Sample());
    EXPECT_EQ(refusals, 2);
    ASSERT_EQ(Dialogs->Messages.size(), 3u);
    EXPECT_EQ(Dialogs->Messages[0], "日付と時刻は数字で入力してください");
    EXPECT_EQ(Dialogs->Messages[1], "緯度・経度を正しく入力してください");
    EXPECT_EQ(Dialogs->Messages[2].rfind("「\",」", 0), 0u);
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dymd, 19690720);
    EXPECT_EQ(r.Dhms, 0);
    EXPECT_EQ(r.Dlon, 0);
    EXPECT_EQ(r.Dlat, 0);
    EXPECT_EQ(r.Dsex, -1);
    EXPECT_EQ(r.Dnam, "a\",b");
}

TEST_F(NatalDataIn, CancelAndCloseAreNotAcceptedAndDateZeroOpensAtTheClock)
{
    // the system's UTC in the zone of the base settings (+09:00): 15:00 UTC is the first second
    // of the next day there, whatever zone the computer is set to
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1500Utc);
        std::string opening;
        WhenOpen<TForm96>([&](TForm96* f) {
            opening = std::string(f->Edit1->Text) + " " + std::string(f->Edit2->Text);
            f->Button2->Click();
        });
        NatalDataRecord zero = Sample();
        zero.Dymd = 0;
        zero.Dhms = 123456;
        EXPECT_FALSE(TEV64vmqxcommC3::NatalDataIn(zero).Dcan);
        EXPECT_EQ(opening, "20261216 000000");
    }
    WhenOpen<TForm96>([&](TForm96* f) { f->Close(); });
    EXPECT_FALSE(TEV64vmqxcommC3::NatalDataIn(Sample()).Dcan);
}

TEST(AddPathDirectory, AppendsOneBackslash)
{
    EXPECT_EQ(AddPathDirectory("C:\\nat"), "C:\\nat\\");
    EXPECT_EQ(AddPathDirectory("C:\\nat\\"), "C:\\nat\\");
    EXPECT_EQ(AddPathDirectory(""), "");
}

}  // namespace
