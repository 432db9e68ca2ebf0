// What a person types into the shared dialogs: a date and time come back as the real moment the
// dialog's texts show (an impossible day or hour carried into the next unit), a text that is no
// date or no number is refused with the dialog's message, and nothing changes, and while it is
// typed the texts say that it is none; a coordinate is a whole number or a whole
// degrees-and-minutes text on the Earth.
#include <functional>
#include <string>

#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/TEV64vmqxcommC3.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "forms_fixture.h"

namespace {
using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommA1::NatPoDataRecord;
using TEV64vmqxcommB2::TForm93;
using TEV64vmqxcommC3::TForm96;
using TEV64vmqxcommD1::TForm97;
using formtest::TFormTest;

class TypedEntries : public TFormTest {};

// These are the exact texts the dialogs show when they refuse an entry.
const char* const DateMessage = "日付と時刻は数字で入力してください";
const char* const CoordinateMessage = "緯度・経度を正しく入力してください";

// The value selects the dialog a row is typed into: TForm93 through DyDtDataIn, or TForm96 through
// NatalDataIn.
enum class TDateEntry { DateDialog, BirthInput };

// Dates are yyyymmdd and times hhmmss, both read back as doubles. For example, 20241231 at 257000
// is 25:70:00; the 70 minutes carry to 26:10, which is 02:10 of 20250101, so the row expects
// 21000.
struct TDateRow {
    const char* Name;
    TDateEntry Entry;
    const char* Date;
    const char* Time;
    bool Accepted;  // false: refused with the date message; OK then gives the opening moment
    double WantDate, WantTime;
};

// Opening moment of every row: 2000-01-01 12:00:00.
constexpr TDateRow DateRows[] = {
    {"date dialog: 30 February is 1 March", TDateEntry::DateDialog, "20240230", "93000", true, 20240301, 93000},
    {"date dialog: 25:70 is 02:10 of the next day", TDateEntry::DateDialog, "20241231", "257000", true, 20250101, 21000},
    {"date dialog: month 13", TDateEntry::DateDialog, "20231301", "0", true, 20240101, 0},
    {"date dialog: a real date stays", TDateEntry::DateDialog, "19690720", "201700", true, 19690720, 201700},
    {"date dialog: slashes", TDateEntry::DateDialog, "2024/02/30", "0", false, 20000101, 120000},
    {"date dialog: a fraction", TDateEntry::DateDialog, "20240101.5", "0", false, 20000101, 120000},
    {"date dialog: negative time", TDateEntry::DateDialog, "20240101", "-1", false, 20000101, 120000},
    {"birth input: 30 February is 1 March", TDateEntry::BirthInput, "20240230", "93000", true, 20240301, 93000},
    {"birth input: 25:70", TDateEntry::BirthInput, "20241231", "257000", true, 20250101, 21000},
    {"birth input: colons", TDateEntry::BirthInput, "20240101", "9:30", false, 20000101, 120000},
    {"birth input: a fraction of a second", TDateEntry::BirthInput, "20240101", "0.5", false, 20000101, 120000},
};

TEST_F(TypedEntries, DatesComeBackAsTheRealMomentOrAreRefused)
{
    for (const TDateRow& row : DateRows) {
        SCOPED_TRACE(row.Name);
        Dialogs->Messages.clear();
        bool stayedOpen = false;
        double date = 0, time = 0;
        // After a refusal the dialog stays open with no ModalResult. The opening moment is then
        // typed and accepted so the call returns, which is why every refused row expects 20000101
        // and 120000.
        const auto type = [&](vcl::TForm* f, vcl::TEdit* dateEdit, vcl::TEdit* timeEdit, vcl::TButton* ok) {
            dateEdit->Text = row.Date;
            timeEdit->Text = row.Time;
            ok->Click();
            stayedOpen = f->ModalResult() == vcl::mrNone;  // a refusal leaves no result
            if (stayedOpen) {  // put the opening moment back and accept it
                dateEdit->Text = "20000101";
                timeEdit->Text = "120000";
                ok->Click();
            }
        };
        if (row.Entry == TDateEntry::DateDialog) {
            // WhenOpen runs the handler when the form is shown modally, so the typing happens
            // inside the blocking call below.
            WhenOpen<TForm93>([&](TForm93* f) { type(f, f->Edit1, f->Edit2, f->Button1); });
            double mjd = 0;
            bool ticked = false;
            EXPECT_TRUE(TEV64vmqxcommB2::DyDtDataIn(20000101, 120000, 0.375, 0, false, "", date, time, mjd, ticked));
        } else {
            WhenOpen<TForm96>([&](TForm96* f) { type(f, f->Edit1, f->Edit2, f->Button1); });
            NatalDataRecord start;
            start.Dymd = 20000101;
            start.Dhms = 120000;
            // Dcan is true only when the dialog was closed with OK, which every row ends with.
            const NatalDataRecord r = TEV64vmqxcommC3::NatalDataIn(start);
            EXPECT_TRUE(r.Dcan);
            date = r.Dymd;
            time = r.Dhms;
        }
        // The dialog stays open exactly for the refused rows, and only those show the date
        // message.
        EXPECT_EQ(stayedOpen, !row.Accepted);
        if (row.Accepted) {
            EXPECT_TRUE(Dialogs->Messages.empty());
        } else {
            ASSERT_EQ(Dialogs->Messages.size(), 1u);
            EXPECT_EQ(Dialogs->Messages[0], DateMessage);
        }
        EXPECT_EQ(date, row.WantDate);
        EXPECT_EQ(time, row.WantTime);
    }
}

// A row is one state of the two edits and the four preview texts the dialog should then show. For
// example, 20240230 is previewed as 2024年3月1日, the same carry OK gives.
struct TPreviewRow {
    const char* Date;
    const char* Time;
    const char* DateText;       // the calendar text shown
    const char* TimeText;       // the time text shown
    const char* DayNumberHead;  // the day-number text begins so ("" none shown)
    const char* Era;            // within the era text ("" none shown)
};

// Typed one after the other into one open dialog, with a key released after each: a text that is
// no date or no time is said to be none, also right after a real moment was shown.
constexpr TPreviewRow PreviewRows[] = {
    {"19690720", "201700", "1969年7月20日", "20時17分0秒", "準ユリウス日40422", "昭和44年"},
    {"2024x0230", "93000", "日付ではありません", "9時30分0秒", "", ""},
    {"abcd", "93000", "日付ではありません", "9時30分0秒", "", ""},
    {"", "93000", "日付ではありません", "9時30分0秒", "", ""},
    {"20240230", "93000", "2024年3月1日", "9時30分0秒", "準ユリウス日60370", "令和6年"},
    {"20240101", "25:70", "2024年1月1日", "時刻ではありません", "", ""},
    {"20240101", "", "2024年1月1日", "時刻ではありません", "", ""},
    {"abcd", "x", "日付ではありません", "時刻ではありません", "", ""},
    {"20241231", "257000", "2025年1月1日", "2時10分0秒", "準ユリウス日60675", "令和7年"},
};

template <typename TForm>
void ExpectPreviews(TForm* f, const std::function<void(TForm*)>& keyUp)
{
    // The rows are typed in order into one open dialog. A refused row right after an accepted one
    // shows that the earlier moment's texts are replaced.
    for (const TPreviewRow& row : PreviewRows) {
        SCOPED_TRACE(std::string(row.Date) + " " + row.Time);
        f->Edit1->Text = row.Date;
        f->Edit2->Text = row.Time;
        // Each dialog recomputes its previews on a key released in a different edit, so the caller
        // passes the event to raise.
        keyUp(f);
        EXPECT_EQ(std::string(f->StaticText12->Caption), row.DateText);
        EXPECT_EQ(std::string(f->StaticText13->Caption), row.TimeText);
        const std::string dayNumber = f->StaticText14->Caption;
        const std::string era = f->StaticText9->Caption;
        // rfind with position 0 tests that the day-number text begins with the expected head.
        if (*row.DayNumberHead) EXPECT_EQ(dayNumber.rfind(row.DayNumberHead, 0), 0u) << dayNumber;
        else EXPECT_EQ(dayNumber, "");
        if (*row.Era) EXPECT_NE(era.find(row.Era), std::string::npos) << era;
        else EXPECT_EQ(era, "");
        // The preview never rewrites what was typed, so the carried 20240230 still reads 20240230
        // in the edit.
        EXPECT_EQ(std::string(f->Edit1->Text), row.Date);  // the edits stay as typed
    }
}

TEST_F(TypedEntries, ThePreviewSaysWhenAnEditHoldsNoDateOrTime)
{
    bool dateDialogSeen = false, birthInputSeen = false;
    WhenOpen<TForm93>([&](TForm93* f) {
        dateDialogSeen = true;
        ExpectPreviews<TForm93>(f, [](TForm93* form) {
            uint16_t key = 0;
            form->Edit2->OnKeyUp(form->Edit2, key, {});
        });
        // Button2 closes the dialog without accepting, so DyDtDataIn returns false.
        f->Button2->Click();
    });
    double date = 0, time = 0, mjd = 0;
    bool ticked = false;
    EXPECT_FALSE(TEV64vmqxcommB2::DyDtDataIn(20000101, 120000, 0.375, 0, false, "", date, time, mjd, ticked));

    WhenOpen<TForm96>([&](TForm96* f) {
        birthInputSeen = true;
        ExpectPreviews<TForm96>(f, [](TForm96* form) {
            uint16_t key = 0;
            form->Edit1->OnKeyUp(form->Edit1, key, {});
        });
        f->Button2->Click();
    });
    NatalDataRecord start;
    start.Dymd = 20000101;
    start.Dhms = 120000;
    // Closing without OK leaves Dcan false. No message is expected, because previews never refuse
    // anything.
    EXPECT_FALSE(TEV64vmqxcommC3::NatalDataIn(start).Dcan);
    EXPECT_TRUE(dateDialogSeen);
    EXPECT_TRUE(birthInputSeen);
    EXPECT_TRUE(Dialogs->Messages.empty());
}

enum class TNumberEntry { PlaceLatitude, PlaceLongitude, BirthLongitude, BirthLatitude };

// An accepted text gives Want. For example, W135ﾟ30' is 135 + 30/60 = 135.5 degrees, made negative
// by W, so -135.5.
struct TNumberRow {
    const char* Name;
    TNumberEntry Entry;
    const char* Text;
    bool Accepted;  // false: refused with the coordinate message, the dialog stays open
    double Want;    // the value returned for the field (the other field is 135 or 35)
};

constexpr TNumberRow NumberRows[] = {
    {"place list: a slip inside the latitude", TNumberEntry::PlaceLatitude, "3x.5", false, 0},
    {"place list: a slip inside the longitude", TNumberEntry::PlaceLongitude, "13x.5", false, 0},
    {"place list: a mark after the number", TNumberEntry::PlaceLatitude, "35.5N", false, 0},
    {"place list: minutes past 59", TNumberEntry::PlaceLatitude, "35ﾟ60'", false, 0},
    {"place list: past the pole", TNumberEntry::PlaceLatitude, "N90.5", false, 0},
    {"place list: decimal latitude", TNumberEntry::PlaceLatitude, "34.5", true, 34.5},
    {"place list: degrees and minutes", TNumberEntry::PlaceLongitude, "W135ﾟ30'", true, -135.5},
    {"place list: blank between degrees and minutes", TNumberEntry::PlaceLatitude, "S35 30", true, -35.5},
    {"birth input: a slip inside the longitude", TNumberEntry::BirthLongitude, "13x.5", false, 0},
    {"birth input: a slip inside the latitude", TNumberEntry::BirthLatitude, "3x.5", false, 0},
    {"birth input: a comma for the point", TNumberEntry::BirthLatitude, "35,5", false, 0},
    {"birth input: past the date line", TNumberEntry::BirthLongitude, "-180.5", false, 0},
    {"birth input: decimal longitude", TNumberEntry::BirthLongitude, " 139.75 ", true, 139.75},
};

TEST_F(TypedEntries, CoordinatesAreWholeNumbersOnTheEarthOrAreRefused)
{
    for (const TNumberRow& row : NumberRows) {
        SCOPED_TRACE(row.Name);
        Dialogs->Messages.clear();
        bool stayedOpen = false;
        // As with dates, a refused text is followed by a good one and a second OK, so the call
        // returns.
        const auto type = [&](vcl::TForm* f, vcl::TEdit* field, const char* good, vcl::TButton* ok) {
            field->Text = row.Text;
            ok->Click();
            stayedOpen = f->ModalResult() == vcl::mrNone;  // a refusal leaves no result
            if (stayedOpen) {
                field->Text = good;
                ok->Click();
            }
        };
        double lon = 0, lat = 0;
        if (row.Entry == TNumberEntry::PlaceLatitude || row.Entry == TNumberEntry::PlaceLongitude) {
            WhenOpen<TForm97>([&](TForm97* f) {
                // Both place fields start valid, so only the field of the row can be refused.
                f->Edit1->Text = "35";
                f->Edit2->Text = "135";
                if (row.Entry == TNumberEntry::PlaceLatitude) type(f, f->Edit1, "35", f->Button1);
                else type(f, f->Edit2, "135", f->Button1);
            });
            // The place list dialog is opened with an empty argument, and its OK gives Dcan.
            const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
            EXPECT_TRUE(r.Dcan);
            lon = r.Dlon;
            lat = r.Dlat;
        } else {
            WhenOpen<TForm96>([&](TForm96* f) {
                if (row.Entry == TNumberEntry::BirthLongitude) type(f, f->Edit3, "135", f->Button1);
                else type(f, f->Edit4, "35", f->Button1);
            });
            // The birth input opens at longitude 135 and latitude 35, so the field not typed into
            // keeps that value.
            NatalDataRecord start;
            start.Dymd = 20000101;
            start.Dlon = 135;
            start.Dlat = 35;
            const NatalDataRecord r = TEV64vmqxcommC3::NatalDataIn(start);
            EXPECT_TRUE(r.Dcan);
            lon = r.Dlon;
            lat = r.Dlat;
        }
        EXPECT_EQ(stayedOpen, !row.Accepted);
        if (row.Accepted) {
            EXPECT_TRUE(Dialogs->Messages.empty());
        } else {
            ASSERT_EQ(Dialogs->Messages.size(), 1u);
            EXPECT_EQ(Dialogs->Messages[0], CoordinateMessage);
        }
        const bool latitudeRow = row.Entry == TNumberEntry::PlaceLatitude || row.Entry == TNumberEntry::BirthLatitude;
        // A refused row ends with the good text typed after the refusal, so it wants 35 or 135
        // instead of Want.
        const double want = row.Accepted ? row.Want : (latitudeRow ? 35 : 135);
        EXPECT_DOUBLE_EQ(latitudeRow ? lat : lon, want);
        // The other coordinate must come back unchanged as 135 or 35, so a typed field never leaks
        // into its neighbour.
        EXPECT_DOUBLE_EQ(latitudeRow ? lon : lat, latitudeRow ? 135 : 35);
    }
}

}  // namespace
