// What the class library says to the user when something fails: Japanese sentences that name
// the file and what to do, never an English text of the library or of Qt.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <fstream>
#include <functional>

#include "platform/rtl/errors.h"
#include "platform/vcl/vcl.h"
#include "tests/english_words.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

/// The text of what `step` raises; empty (and a failure) when it raises nothing.
std::string RaisedText(const std::function<void()>& step)
{
    // Only std::exception is caught here; anything else thrown by the step leaves this function
    // and fails the calling test.
    try {
        step();
    } catch (const std::exception& e) {
        return e.what();
    }
    // ADD_FAILURE records a failure without stopping the test, so the empty text returned next
    // also fails the caller's ExpectJapanese.
    ADD_FAILURE() << "the step raises";
    return {};
}

// The text must be non-empty and hold no English words. The names are handed to EnglishWords too,
// so a file path is not counted as English, and each name must appear verbatim so the user learns
// which file or value failed.
void ExpectJapanese(const std::string& text, const std::vector<std::string>& names = {})
{
    EXPECT_FALSE(text.empty());
    const auto english = testtext::EnglishWords(text, names);
    EXPECT_TRUE(english.empty()) << testtext::Joined(english) << "\n" << text;
    for (const std::string& name : names) EXPECT_NE(text.find(name), std::string::npos) << text;
}

TEST(UserMessages, PicturesThatCannotBeReadOrWrittenNameTheFile)
{
    const std::string dir = vcltest::TempDir("messages_pictures");
    std::ofstream(dir + "not a picture.bmp") << "plain text, no picture\n";
    const std::string missingFolder = dir + "no such folder/";
    TBitmap bmp;
    bmp.SetSize(4, 3);
    TJPEGImage jpeg;
    // The JPEG gets the bitmap's 4 by 3 picture, so its save has content and fails only because
    // the folder is missing.
    jpeg.Assign(&bmp);
    struct TCase {
        const char* Name;
        std::string File;
        std::function<void(const std::string&)> Step;
    };
    // Each case pairs a file with a step that must refuse it: missing, not a picture, or inside a
    // folder that does not exist.
    const TCase cases[] = {
        {"missing bitmap", dir + "missing.bmp", [](const std::string& f) { TBitmap b; b.LoadFromFile(f); }},
        {"bitmap of text", dir + "not a picture.bmp", [](const std::string& f) { TBitmap b; b.LoadFromFile(f); }},
        {"bitmap into a missing folder", missingFolder + "chart.bmp", [&](const std::string& f) { bmp.SaveToFile(f); }},
        {"missing JPEG", dir + "missing.jpg", [](const std::string& f) { TJPEGImage j; j.LoadFromFile(f); }},
        {"JPEG into a missing folder", missingFolder + "chart.jpg", [&](const std::string& f) { jpeg.SaveToFile(f); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text;
        try {
            c.Step(c.File);
            ADD_FAILURE() << "the step raises";
        } catch (const rtl::EInOutError& e) {
            text = e.what();
        }
        ExpectJapanese(text, {c.File});
    }
}

TEST(UserMessages, APdfThatCannotBeWrittenNamesTheFile)
{
    TPrinter* p = Printer();
    // The check runs only where Printers() lists none.
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    const std::string file = vcltest::TempDir("messages_pdf") + "no/such/folder/chart.pdf";
    p->OutputFileName = file;
    const std::string text = RaisedText([p] { p->BeginDoc(); });
    // The path is cleared before any expectation, so a failed check below still leaves the shared
    // printer without the unwritable file.
    p->OutputFileName.clear();
    // A BeginDoc that could not open its file must leave no document in progress.
    EXPECT_FALSE(p->Printing());
    ExpectJapanese(text, {file});
    // Steps out of order are refused in Japanese too.
    ExpectJapanese(RaisedText([p] { p->NewPage(); }));
    ExpectJapanese(RaisedText([p] { p->EndDoc(); }));
}

TEST(UserMessages, ImpossibleDatesTimesAndListPlaces)
{
    TForm form(nullptr);
    auto* date = new TDateTimePicker(&form);
    auto* time = new TDateTimePicker(&form);
    time->Kind = dtkTime;
    vcltest::ShowForm(&form);
    // 1990 has no 30 February, and the message must quote the date as "1990/2/30".
    ExpectJapanese(RaisedText([date] { date->Date = TDateParts{1990, 2, 30}; }), {"1990/2/30"});
    // Hour 24 is past the last hour of a day.
    ExpectJapanese(RaisedText([time] { time->Time = TTimeParts{24, 0, 0}; }), {"24:0:0"});
    TStringList list;
    list.Add("一");
    // The list holds one string, so place 3 is out of range.
    ExpectJapanese(RaisedText([&list] { (void)list.Strings[3](); }));
}

class TStrangeThrowForm : public TForm {
public:
    explicit TStrangeThrowForm(TComponent* owner) : TForm(owner)
    {
        Button1 = new TButton(this);
        Button1->SetBounds(8, 8, 80, 24);
        // An int does not derive from std::exception.
        Button1->OnClick = [](TObject*) { throw 42; };  // no std::exception: the library knows nothing of it
    }
    TButton* Button1;
};

TEST(UserMessages, AnExceptionOfNoKnownKindIsReportedInJapanese)
{
    vcltest::TDialogScript dialogs;
    // The error box is answered with mrOk, so the click returns without a person.
    dialogs->ThenAnswer(mrOk);
    TStrangeThrowForm form(Application);
    vcltest::ShowForm(&form);
    vcltest::Click(form.Button1);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].MsgType, mtError);
    ExpectJapanese(dialogs->Requests[0].Text);
}

TEST(UserMessages, ProgramsThatCannotStartAreNamed)
{
    const std::string dir = vcltest::TempDir("messages_shell");
    std::ofstream(dir + "plain.txt") << "text\n";
    // One path does not exist; the other exists but is a text file, not a program.
    for (const std::string& file : {dir + "missing", dir + "plain.txt"}) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_FALSE(StartProgram(file, {}, "", &error));
        ExpectJapanese(error, {file});
    }
}

}  // namespace
