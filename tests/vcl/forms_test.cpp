// The form's system commands (title bar and window menu) and its stay-on-top style.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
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

}  // namespace
