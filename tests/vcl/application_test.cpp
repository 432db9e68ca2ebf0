/*
 * Checks the Application object of the vcl layer. An exception escaping a click or timer handler
 * is shown as one error message, or passed to OnException when that is set, and the program goes
 * on; Abort ends a handler without a message. The tests also check the program folder and title,
 * and that start-up tells only once per program start, naming the path, about a symbol font file
 * cut short. The ApplicationStart fixture points the program folder at a temporary folder, then
 * restores it, the current folder and the standard texts after each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "platform/rtl/errors.h"
#include "platform/vcl/qtglue.h"
#include "platform/vcl/translations.h"
#include "platform/vcl/vcl.h"
#include "tests/damaged_font.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

// A form with three buttons: Button1 throws an EInOutError with code 2, Button2 counts its clicks,
// and Button3 calls Abort.
class TThrowingForm : public TForm {
public:
    explicit TThrowingForm(TComponent* owner) : TForm(owner)
    {
        Button1 = new TButton(this);
        Button1->SetBounds(8, 8, 80, 24);
        Button1->OnClick = [this](TObject* s) { Button1Click(s); };
        Button2 = new TButton(this);
        Button2->SetBounds(8, 40, 80, 24);
        Button2->OnClick = [this](TObject*) { ++Button2Clicks; };
        Button3 = new TButton(this);
        Button3->SetBounds(8, 72, 80, 24);
        Button3->OnClick = [](TObject*) { Abort(); };
    }
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    int Button2Clicks = 0;
    void Button1Click(TObject*) { throw rtl::EInOutError(2, "File not found"); }
};

TEST(Application, AnExceptionLeavingAHandlerIsShownAndTheProgramGoesOn)
{
    vcltest::TDialogScript dialogs;
    // One OK answer is queued for the error message. Unexpected counts any dialog beyond the
    // script.
    dialogs->ThenAnswer(mrOk);
    TThrowingForm form(Application);
    vcltest::ShowForm(&form);
    vcltest::Click(form.Button1);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Kind, dkMessage);
    EXPECT_EQ(dialogs->Requests[0].MsgType, mtError);
    EXPECT_EQ(dialogs->Requests[0].Text, "File not found");
    // Button2 still answering after the exception shows the program went on.
    vcltest::Click(form.Button2);
    EXPECT_EQ(form.Button2Clicks, 1);
    // Abort ends a handler without a message
    vcltest::Click(form.Button3);
    EXPECT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Unexpected, 0);
}

TEST(Application, OnExceptionReplacesTheMessageBoxAndCatchesTimerHandlers)
{
    std::vector<std::string> seen;
    Application->OnException = [&](TObject*, const std::exception& e) { seen.push_back(e.what()); };
    TTimer timer(nullptr);
    timer.Interval = 1;
    timer.OnTimer = [&](TObject*) {
        // The timer turns itself off before throwing, so it fires only once. The loop below gives
        // it up to 200 rounds of event processing.
        timer.Enabled = false;
        throw std::runtime_error("in the timer");
    };
    for (int i = 0; i < 200 && seen.empty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // The handler captures the local `seen`. It is cleared before the assertions so that a failing
    // ASSERT cannot leave it set after this test.
    Application->OnException = nullptr;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "in the timer");
}

TEST(Application, ProgramFolderIsTheFolderOfTheExecutable)
{
    // ProgramFolder ends in the separator, so the folder plus the executable's name is the full
    // executable path.
    EXPECT_EQ(Application->ProgramFolder + "vcl_tests", Application->ExeName);
    Application->Title = "出生データ";
    EXPECT_EQ(Application->Title(), "出生データ");
}

}  // namespace

/// The application object started from a program folder of the test's own.
class ApplicationStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = Application->ProgramFolder;
        current_ = QDir::currentPath();
        Application->ProgramFolder = vcltest::TempDir("application_start");
    }
    void TearDown() override
    {
        Application->ProgramFolder = folder_;
        QDir::setCurrent(current_);
        LoadStandardTexts("");
    }
    static std::string FontFaultText(const std::string& path) { return "記号フォントが壊れています: " + path; }

private:
    std::string folder_;
    QString current_;
};

TEST_F(ApplicationStart, TellsOnceThatTheSymbolFontIsDamagedNamingItsPath)
{
    vcltest::TDialogScript dialogs;
    const std::string font = Application->ProgramFolder + "vmqxeudc.tte";
    const std::string sound = testsupport::FileBytes(testsupport::BuiltSymbolFont(vcltest::SuiteDir()));
    ASSERT_FALSE(sound.empty());

    // Nothing to tell without a font (the desktop may have one) or with the intact one.
    Application->Initialize(FontFaultText);
    testsupport::WriteBytes(font, sound);
    Application->Initialize(FontFaultText);
    EXPECT_TRUE(dialogs->Requests.empty());

    // Cut to half: the font library would draw other shapes from it without a word.
    testsupport::WriteBytes(font, sound.substr(0, sound.size() / 2));
    // One OK answer is queued for the single damage message.
    dialogs->ThenAnswer(mrOk);
    Application->Initialize(FontFaultText);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Kind, dkMessage);
    EXPECT_EQ(dialogs->Requests[0].Text, "記号フォントが壊れています: " + font);
    // The program goes on: the current folder is the program folder, the standard texts are set.
    EXPECT_EQ(vcl::S(QDir::currentPath()) + "/", Application->ProgramFolder);

    // Once for a program start, however often the start-up runs.
    Application->Initialize(FontFaultText);
    EXPECT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Unexpected, 0);
}
