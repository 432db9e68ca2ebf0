// The form's system commands (title bar and window menu), its stay-on-top style, its frame, and
// the rule that keeps a window's frame inside the screen's available area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTest>
#include <optional>
#include <vector>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

// Records each system command; passes it on to the standard handling unless told to drop it.
class TCommandForm : public TForm {
public:
    explicit TCommandForm(TComponent* owner) : TForm(owner)
    {
        SetBounds(40, 40, 300, 200);
        OnCloseQuery = [this](TObject*, bool& canClose) { canClose = AllowClose; };
    }
    std::vector<uint32_t> Commands;
    std::vector<TWindowState> StateSeen;  // the form's state when each command arrived
    uint32_t Drop = 0;
    bool AllowClose = true;
    void WMSysCommand(TWMSysCommand& Message) override
    {
        EXPECT_EQ(Message.Msg, WM_SYSCOMMAND);
        Commands.push_back(Message.CmdType & 0xFFF0u);
        StateSeen.push_back(WindowState);
        if ((Message.CmdType & 0xFFF0u) == Drop) return;
        TForm::WMSysCommand(Message);
    }
};

TEST(FormSysCommand, CommandCodesAreThoseOfTheOriginalPlatform)
{
    EXPECT_EQ(WM_SYSCOMMAND, 0x0112u);
    EXPECT_EQ(SC_MINIMIZE, 0xF020u);
    EXPECT_EQ(SC_MAXIMIZE, 0xF030u);
    EXPECT_EQ(SC_CLOSE, 0xF060u);
    EXPECT_EQ(SC_RESTORE, 0xF120u);
}

TEST(FormSysCommand, TheWindowsCommandsReachTheFormInOrder)
{
    auto* form = new TCommandForm(Application);
    vcltest::ShowForm(form);
    vcltest::WindowCommand(form, SC_MAXIMIZE);
    EXPECT_EQ(form->WindowState, wsMaximized);
    vcltest::WindowCommand(form, SC_MINIMIZE);
    EXPECT_EQ(form->WindowState, wsMinimized);
    vcltest::WindowCommand(form, SC_RESTORE);
    EXPECT_EQ(form->WindowState, wsMaximized);  // back to what it was before the minimise
    vcltest::WindowCommand(form, SC_RESTORE);
    EXPECT_EQ(form->WindowState, wsNormal);
    vcltest::WindowCommand(form, SC_CLOSE);
    EXPECT_FALSE(form->Window()->isVisible());
    const std::vector<uint32_t> want = {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE, SC_RESTORE, SC_CLOSE};
    EXPECT_EQ(form->Commands, want);
    form->Release();
    vcltest::ProcessEvents();
}

TEST(FormSysCommand, ChangesMadeByTheProgramAreNoSystemCommands)
{
    auto* form = new TCommandForm(Application);
    vcltest::ShowForm(form);
    form->WindowState = wsMaximized;
    vcltest::ProcessEvents();
    form->WindowState = wsNormal;
    vcltest::ProcessEvents();
    form->Close();
    vcltest::ProcessEvents();
    EXPECT_TRUE(form->Commands.empty());
    form->Release();
    vcltest::ProcessEvents();
}

TEST(FormSysCommand, ADroppedCommandLeavesTheWindowAsItWas)
{
    auto* form = new TCommandForm(Application);
    vcltest::ShowForm(form);
    form->Drop = SC_MAXIMIZE;
    vcltest::WindowCommand(form, SC_MAXIMIZE);
    EXPECT_EQ(form->WindowState, wsNormal);
    form->Drop = SC_CLOSE;
    vcltest::WindowCommand(form, SC_CLOSE);
    EXPECT_TRUE(form->Window()->isVisible());
    // the standard handling of a close still asks OnCloseQuery
    form->Drop = 0;
    form->AllowClose = false;
    vcltest::WindowCommand(form, SC_CLOSE);
    EXPECT_TRUE(form->Window()->isVisible());
    form->AllowClose = true;
    vcltest::WindowCommand(form, SC_CLOSE);
    EXPECT_FALSE(form->Window()->isVisible());
    EXPECT_EQ(form->Commands.size(), 4u);
    form->Release();
    vcltest::ProcessEvents();
}

TEST(FormSysCommand, TheProgramCanGiveTheCommandsItself)
{
    auto* form = new TCommandForm(Application);
    vcltest::ShowForm(form);
    EXPECT_TRUE(form->SysCommand(SC_MAXIMIZE));
    vcltest::ProcessEvents();
    EXPECT_EQ(form->WindowState, wsMaximized);
    EXPECT_TRUE(form->SysCommand(SC_MINIMIZE | 0x0002u));  // the low bits are the platform's
    vcltest::ProcessEvents();
    EXPECT_EQ(form->WindowState, wsMinimized);
    EXPECT_TRUE(form->SysCommand(SC_RESTORE));
    vcltest::ProcessEvents();
    EXPECT_EQ(form->WindowState, wsMaximized);
    form->Drop = SC_RESTORE;
    EXPECT_FALSE(form->SysCommand(SC_RESTORE));
    EXPECT_EQ(form->WindowState, wsMaximized);
    form->AllowClose = false;
    EXPECT_FALSE(form->SysCommand(SC_CLOSE));
    EXPECT_TRUE(form->Window()->isVisible());
    form->AllowClose = true;
    EXPECT_TRUE(form->SysCommand(SC_CLOSE));
    EXPECT_FALSE(form->Window()->isVisible());
    form->Release();
    vcltest::ProcessEvents();
}

TEST(FormStyle, StayOnTopMapsToTheWindowHintAndSurvivesBorderChanges)
{
    auto* form = new TForm(Application);
    EXPECT_EQ(form->FormStyle, fsNormal);
    EXPECT_FALSE(form->Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    form->FormStyle = fsStayOnTop;
    EXPECT_EQ(form->FormStyle, fsStayOnTop);
    EXPECT_TRUE(form->Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    // the border rebuilds the window's flags: the style must stay
    form->BorderStyle = bsDialog;
    EXPECT_TRUE(form->Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    vcltest::ShowForm(form);
    EXPECT_TRUE(form->Window()->isVisible());
    EXPECT_TRUE(form->Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    // changed while shown: the window stays shown
    form->FormStyle = fsNormal;
    vcltest::ProcessEvents();
    EXPECT_FALSE(form->Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->Window()->isVisible());
    form->Release();
    vcltest::ProcessEvents();
}

// A window's position is that of its frame: a form centred on the screen is centred with the frame
// allowance until the window system frames it (offscreen: 2 pixels all round), and again with the
// real frame when the form fits itself to that frame. Later frames are only recorded.
TEST(FormFrame, CentredWithItsFrameAndFittedOnceWhenFramed)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto* form = new TForm(Application);
    form->Position = poScreenCenter;
    form->ClientWidth = 300;
    form->ClientHeight = 200;
    int known = 0;
    form->OnFrameKnown = [&](TObject*) {
        ++known;
        const TFrameMargins f = form->FrameMargins();
        form->ClientHeight = area.height() - f.Top - f.Bottom;  // as high as the screen holds it
    };
    EXPECT_EQ(form->FrameMargins(), FrameAllowance);
    vcltest::ShowForm(form);
    EXPECT_EQ(known, 1);
    ASSERT_EQ(form->FrameMargins(), (TFrameMargins{2, 2, 2, 2}));
    EXPECT_EQ(form->Height(), area.height() - 4);
    const QPoint at = form->Window()->pos();
    EXPECT_EQ(at.x(), area.x() + (area.width() - (300 + 4)) / 2);
    EXPECT_EQ(at.y(), area.y());
    // a frame that changes later (a maximised window loses its borders) is recorded, nothing more
    form->WindowFramed({0, 20, 0, 0});
    EXPECT_EQ(known, 1);
    EXPECT_EQ(form->FrameMargins(), (TFrameMargins{0, 20, 0, 0}));
    EXPECT_EQ(form->Window()->pos(), at);
    form->Release();
    vcltest::ProcessEvents();
}

// ---- the work area ----

// Rows of the rule itself: a client rectangle with a frame around it, fitted into an area.
struct TFitCase {
    const char* Name;
    TRect Client;
    TRect Want;
};
constexpr TFrameMargins Frame{1, 20, 1, 5};
constexpr TRect Area{0, 32, 1024, 768};  // a 1024 x 768 screen under a 32-pixel panel

TEST(FitFrameInArea, MovesInAndShrinksOnlyWhatMust)
{
    const TFitCase cases[] = {
        {"inside stays", Bounds(100, 200, 400, 300), Bounds(100, 200, 400, 300)},
        {"touching every edge stays", Bounds(1, 52, 1022, 711), Bounds(1, 52, 1022, 711)},
        {"under the panel comes down", Bounds(100, 40, 400, 300), Bounds(100, 52, 400, 300)},
        {"frame one pixel past the left edge", Bounds(0, 200, 400, 300), Bounds(1, 200, 400, 300)},
        {"past the right and bottom edges", Bounds(900, 600, 400, 300), Bounds(623, 463, 400, 300)},
        {"one pixel too wide", Bounds(1, 52, 1023, 300), Bounds(1, 52, 1022, 300)},
        {"too high, width kept", Bounds(300, 0, 400, 1000), Bounds(300, 52, 400, 711)},
        {"too large both ways", Bounds(-50, -50, 1500, 1000), Bounds(1, 52, 1022, 711)},
        {"far off to the lower left", Bounds(-3000, 5000, 200, 100), Bounds(1, 663, 200, 100)},
    };
    for (const TFitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FitFrameInArea(c.Client, Frame, Area), c.Want);
    }
}

TEST(ScreenOfFrame, CentreThenOverlapThenPrimary)
{
    // two screens side by side, the primary on the right
    const std::vector<TScreenArea> screens = {{Bounds(1920, 0, 1280, 1024), Bounds(1920, 0, 1280, 1000)},
                                              {Bounds(0, 0, 1920, 1080), Bounds(0, 32, 1920, 1048)}};
    EXPECT_EQ(&ScreenOfFrame(Bounds(100, 100, 800, 600), screens), &screens[1]) << "wholly on the left";
    EXPECT_EQ(&ScreenOfFrame(Bounds(1600, 100, 800, 600), screens), &screens[0]) << "centre on the right";
    EXPECT_EQ(&ScreenOfFrame(Bounds(1400, 1000, 800, 600), screens), &screens[1])
        << "centre below both: the left one holds more of it";
    EXPECT_EQ(&ScreenOfFrame(Bounds(5000, 5000, 100, 100), screens), &screens[0]) << "on none: the primary";
}

// A desktop whose one screen does not start at the origin (the windows of the offscreen platform
// stay clear of its top-left corner), with a panel across the top and the test frame.
class FormWorkArea : public ::testing::Test {
protected:
    static constexpr int X0 = 200, Y0 = 100;
    /// framed: windows get the test frame as they are shown; else no frame is told until a
    /// later desktop gives one
    static TDesktopGeometry Desktop(bool framed)
    {
        TDesktopGeometry d;
        d.Screens.push_back({Bounds(X0, Y0, 1024, 768), Rect(X0, Y0 + 32, X0 + 1024, Y0 + 768)});
        d.Frame = Frame;
        d.FrameWithheld = !framed;
        return d;
    }
    void TearDown() override
    {
        for (TForm* f : Forms) delete f;
        vcltest::ProcessEvents();
    }
    TForm* NewForm(int left, int top, int width, int height)
    {
        auto* f = new TForm(nullptr);
        Forms.push_back(f);
        f->SetBounds(left, top, width, height);
        return f;
    }
    static TRect BoundsOf(TForm* f) { return Bounds(f->Left, f->Top, f->Width, f->Height); }
    std::vector<TForm*> Forms;
};

TEST_F(FormWorkArea, ShowingFitsTheFrameIntoTheAvailableArea)
{
    vcltest::TDesktopScope desktop(Desktop(true));
    TForm* large = NewForm(X0, Y0, 1500, 1000);
    TForm* offEdge = NewForm(X0 + 900, Y0 + 600, 400, 300);
    TForm* saved = NewForm(X0 + 100, Y0 + 200, 400, 300);
    for (TForm* f : {large, offEdge, saved}) vcltest::ShowForm(f);
    EXPECT_EQ(BoundsOf(large), Bounds(X0 + 1, Y0 + 52, 1022, 711)) << "made smaller on both sides";
    EXPECT_EQ(large->ClientWidth(), 1022) << "the content follows the window";
    EXPECT_EQ(large->RequestedBounds(), Bounds(X0, Y0, 1500, 1000)) << "what the program asked for is kept";
    EXPECT_EQ(BoundsOf(offEdge), Bounds(X0 + 623, Y0 + 463, 400, 300)) << "moved in, its size kept";
    EXPECT_EQ(BoundsOf(saved), Bounds(X0 + 100, Y0 + 200, 400, 300)) << "a saved place inside is kept";
    for (TForm* f : {large, offEdge, saved}) {
        EXPECT_EQ(f->FrameMargins(), Frame);
        vcltest::ExpectFrameInsideWorkArea(f);
    }
    // the work area that programs size themselves by is the one the windows are fitted into
    EXPECT_EQ(Screen->Width(), 1024);
    EXPECT_EQ(Screen->Height(), 768);
    EXPECT_EQ(Screen->WorkAreaWidth(), 1024);
    EXPECT_EQ(Screen->WorkAreaHeight(), 736);
}

TEST_F(FormWorkArea, AWindowShownThroughVisibleIsFittedToo)
{
    vcltest::TDesktopScope desktop(Desktop(true));
    TForm* form = NewForm(X0 + 100, Y0 + 100, 400, 300);
    vcltest::ShowForm(form);
    form->Visible = false;
    form->SetBounds(X0 + 900, Y0 - 50, 400, 300);  // while hidden: as asked
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 900, Y0 - 50, 400, 300));
    form->Visible = true;
    vcltest::ProcessEvents();
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 623, Y0 + 52, 400, 300));
    vcltest::ExpectFrameInsideWorkArea(form);
}

TEST_F(FormWorkArea, AFixedSizeDialogGetsTheSmallerFixedSize)
{
    vcltest::TDesktopScope desktop(Desktop(true));
    TForm* dialog = NewForm(X0 + 50, Y0 + 50, 600, 900);
    dialog->BorderStyle = bsDialog;
    int seen = 0;
    vcltest::RunModal(dialog, [&](TForm* f) {
        ++seen;
        EXPECT_EQ(BoundsOf(f), Bounds(X0 + 50, Y0 + 52, 600, 711));
        EXPECT_EQ(f->Window()->minimumSize(), QSize(600, 711));
        EXPECT_EQ(f->Window()->maximumSize(), QSize(600, 711));
        vcltest::ExpectFrameInsideWorkArea(f);
        f->ModalResult = mrOk;
    });
    EXPECT_EQ(seen, 1);
}

TEST_F(FormWorkArea, BoundsSetWhileShownAreFittedAndTheUsersAreNot)
{
    vcltest::TDesktopScope desktop(Desktop(true));
    TForm* form = NewForm(X0 + 100, Y0 + 100, 400, 300);
    vcltest::ShowForm(form);
    form->Height = 2000;
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 100, Y0 + 52, 400, 711));
    form->Left = X0 + 900;
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 623, Y0 + 52, 400, 711)) << "moved in; the height asked for stays";
    form->SetBounds(X0 + 10, Y0 + 60, 500, 400);
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 10, Y0 + 60, 500, 400)) << "a size that fits is kept";
    vcltest::ExpectFrameInsideWorkArea(form);
    // the user drags the window half off the screen: it stays there, also when its frame is told
    // again, and a program that then changes only its width leaves the user's place
    form->Window()->setGeometry(X0 + 800, Y0 + 500, 500, 400);
    vcltest::ProcessEvents();
    form->WindowFramed(Frame);
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 800, Y0 + 500, 500, 400));
    form->Width = 300;
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 723, Y0 + 363, 300, 400));
}

TEST_F(FormWorkArea, TheRealFrameRefitsFromTheProgramsSize)
{
    // the window system has not framed the window yet: the allowance (40 + 8 high) counts
    vcltest::TDesktopScope unframed(Desktop(false));
    TForm* form = NewForm(X0 + 100, Y0 + 40, 1000, 705);
    vcltest::ShowForm(form);
    ASSERT_EQ(form->FrameMargins(), FrameAllowance);
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 16, Y0 + 72, 1000, 688));
    vcltest::ExpectFrameInsideWorkArea(form);
    // it frames the window (as the window manager does, with a move) with a 20-pixel title bar:
    // 705 fits under it after all, and the window goes as near to where it was asked as it fits
    vcltest::TDesktopScope framed(Desktop(true));
    QMoveEvent moved(form->Window()->pos(), form->Window()->pos());
    QApplication::sendEvent(form->Window(), &moved);
    ASSERT_EQ(form->FrameMargins(), Frame);
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 23, Y0 + 52, 1000, 705));
    EXPECT_EQ(form->ClientHeight(), 705);
    vcltest::ExpectFrameInsideWorkArea(form);
}

// A window manager that frames the window where it was asked to be sends no event that tells
// it: the window asks for its frame a few times after it is shown.
TEST_F(FormWorkArea, AFrameToldWithoutAnEventIsFoundAfterTheShow)
{
    vcltest::TDesktopScope unframed(Desktop(false));
    TForm* form = NewForm(X0 + 100, Y0 + 40, 1000, 705);
    vcltest::ShowForm(form);
    ASSERT_EQ(form->FrameMargins(), FrameAllowance);
    vcltest::TDesktopScope framed(Desktop(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->FrameMargins() == Frame; }, 2000));
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 23, Y0 + 52, 1000, 705));
}

TEST_F(FormWorkArea, ACentredWindowIsCentredWithTheRealFrame)
{
    vcltest::TDesktopScope unframed(Desktop(false));
    TForm* form = NewForm(0, 0, 600, 700);
    form->Position = poScreenCenter;
    vcltest::ShowForm(form);
    // 736 high less 48 of the allowance leaves 688
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 212, Y0 + 72, 600, 688));
    vcltest::TDesktopScope framed(Desktop(true));
    QMoveEvent moved(form->Window()->pos(), form->Window()->pos());
    QApplication::sendEvent(form->Window(), &moved);
    // 700 fits under the real frame (25 high): centred again, 32 + (736 - 725) / 2 + 20 down
    EXPECT_EQ(BoundsOf(form), Bounds(X0 + 212, Y0 + 57, 600, 700));
}

}  // namespace
