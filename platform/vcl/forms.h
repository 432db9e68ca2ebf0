#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/desktop.h"

class QDialog;
class QApplication;

namespace vcl {

class TMainMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
/// fsStayOnTop keeps the window above the other windows of the desktop.
enum TFormStyle { fsNormal, fsStayOnTop };

/// The system-command message and the commands of a window's title bar and window menu, numbered
/// as on the original platform. The low four bits of a command belong to the platform: mask them
/// off (CmdType & 0xFFF0) before comparing.
inline constexpr uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr uint32_t SC_SIZE = 0xF000;
inline constexpr uint32_t SC_MOVE = 0xF010;
inline constexpr uint32_t SC_MINIMIZE = 0xF020;
inline constexpr uint32_t SC_MAXIMIZE = 0xF030;
inline constexpr uint32_t SC_CLOSE = 0xF060;
inline constexpr uint32_t SC_RESTORE = 0xF120;

/// One system command as the form receives it.
struct TWMSysCommand {
    uint32_t Msg = WM_SYSCOMMAND;
    uint32_t CmdType = 0;  // SC_xxx
    int32_t Result = 0;
};

/// Smallest and largest size a window may be resized to (0 = no limit).
class TSizeConstraints {
public:
    explicit TSizeConstraints(std::function<void()> changed);
    TProperty<int> MinWidth;
    TProperty<int> MinHeight;
    TProperty<int> MaxWidth;
    TProperty<int> MaxHeight;

private:
    std::function<void()> changed_;
    int minW_ = 0, minH_ = 0, maxW_ = 0, maxH_ = 0;
};

/// A window, built in code at the positions and sizes of its design. A form's constructor
/// creates and wires its controls and then calls its own creation handler (the base class runs
/// before the derived members exist, so it cannot); likewise its destructor the destroy handler.
///
/// A window stays inside the screen: when it is shown, when the program sets its bounds while it
/// is shown (and not maximised), and when the window system first tells its frame, the window is
/// moved, and made smaller where it must be, so that its frame (FrameMargins) lies inside the
/// available area of its screen (DesktopScreens, ScreenOfFrame). Each time it starts from the
/// bounds the program last asked for, so a window shrunk for the frame allowance grows back once
/// a thinner real frame is known. What the user does to the window is left alone.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    TProperty<std::string> Caption;
    TProperty<TFormBorderStyle> BorderStyle;
    TProperty<TPosition> Position;
    TProperty<TWindowState> WindowState;
    TProperty<TFormStyle> FormStyle;
    /// Setting it while the form runs modally ends ShowModal with that result once the current
    /// handler returns (unless a handler sets it back to mrNone first).
    TProperty<int> ModalResult;
    TProperty<TMainMenu*> Menu;
    TProperty<TWinControl*> ActiveControl;
    TSizeConstraints* const Constraints;
    /// The form's client area; draw on it in OnPaint.
    TCanvas* const Canvas;
    /// The form sees key events of its controls first (and can discard them by setting 0).
    bool KeyPreview = false;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;
    /// Fired once, when the window system has first framed the shown window (FrameMargins() is
    /// then its real frame). The window is then fitted to the screen again with that frame; a
    /// window centred on the screen whose size changes there is centred again with it.
    TNotifyEvent OnFrameKnown;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    /// Runs the form modally; returns its modal result.
    int ShowModal();
    void Show();
    /// Asks OnCloseQuery and OnClose, then hides (a modal form ends with mrCancel).
    void Close();
    /// Destroys the form once the current event has been handled.
    void Release();
    [[nodiscard]] bool Modal() const noexcept { return modal_; }
    /// The window system's frame around the window once it has framed it, FrameAllowance before.
    [[nodiscard]] TFrameMargins FrameMargins() const noexcept { return framed_ ? frame_ : FrameAllowance; }
    /// The bounds of the client area, in desktop pixels, that the program last asked for: the
    /// window has them unless it had to be moved or made smaller to fit the screen (or the user
    /// has moved or resized it since).
    [[nodiscard]] TRect RequestedBounds() const { return AskedBounds(); }

    /// Receives the system commands that the user gives through the window's title bar or window
    /// menu (minimise, maximise, restore, close). Override it to act on them; the base routine is
    /// the standard handling, and a command that does not reach it is dropped (the window keeps
    /// its state, or stays open).
    virtual void WMSysCommand(TWMSysCommand& Message);
    /// Gives the form a system command as its window menu does; false when it was dropped or a
    /// close was refused.
    bool SysCommand(uint32_t cmdType);

    QWidget* ClientWidget() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void HandleResize(QResizeEvent* e) override;
    void HandlePaint(QPaintEvent* e) override;
    void FontChanged() override;
    void ColorChanged() override;

    // ---- called by the form's window; not for program code ----
    /// OnCloseQuery and OnClose; true when the form may close.
    bool CloseRequested(bool fromSystem);
    /// The window is being shown; bySystem: by the window system (restored from an icon).
    void WindowShown(bool bySystem);
    void WindowResized();
    /// The window system reports the frame of the shown window.
    void WindowFramed(const TFrameMargins& frame);
    [[nodiscard]] QDialog* Window() const;
    void ProcessModalResult();
    /// A command the window system has already carried out (the state change or close request
    /// of the title bar); returns false when the form dropped it or refused to close.
    bool WindowSysCommand(uint32_t cmdType, int previousQtState);

private:
    void PlaceOnShow();
    /// The client bounds that centre a window of that size, frame included, on the available
    /// area of the primary screen.
    [[nodiscard]] TRect CentredOnScreen(int width, int height) const;
    /// The bounds the program asked for, or the window's own when something else (the user,
    /// the window system) has changed them since the library last set them.
    [[nodiscard]] TRect AskedBounds() const;
    /// Sets the client bounds without fitting them.
    void ApplyBounds(const TRect& r);
    /// Takes `asked` as the bounds the program asked for, fits them into the available area of
    /// their screen and sets them.
    void FitToScreen(const TRect& asked);
    /// Whether the window is one that gets fitted now: shown, or about to be, and neither
    /// maximised nor minimised.
    [[nodiscard]] bool Fittable() const;
    void ApplyBorder(bool fixSize = false);
    void LayoutClient();
    QWidget* client_ = nullptr;
    TMainMenu* menu_ = nullptr;
    int modalResult_ = 0;
    bool modal_ = false;
    bool placed_ = false;
    bool closing_ = false;
    bool framed_ = false;
    TFrameMargins frame_;
    TRect asked_;    // the client bounds the program (or the library's placing) last asked for
    TRect lastSet_;  // the window's bounds as the library last left them
    int boundsApplied_ = 0;  // counts the library's settings of the bounds
    TFormBorderStyle border_ = bsSizeable;
    TPosition position_ = poDesigned;
    TFormStyle formStyle_ = fsNormal;
    // set while the window system's own command is being handed to WMSysCommand
    bool fromWindowSystem_ = false;
    bool sysCommandDone_ = false;  // the standard handling ran (and a close was allowed)
};

/// Raised to end an event handler without a message (Abort()).
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] void Abort();

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

/// The program: one per process. Catches exceptions that escape event handlers, shows them in a
/// message box and goes on.
class TApplication : public TComponent {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    TProperty<std::string> Title;
    /// Full path of the running executable.
    std::string ExeName;
    /// Folder of the running executable, ending in "/".
    std::string ProgramFolder;
    TForm* MainForm = nullptr;
    bool Terminated = false;
    /// Replaces the message box for exceptions that escape handlers (tests record them here).
    TExceptionEvent OnException;
    /// Runs (queued) whenever a form starts running modally; Sender is that form.
    TNotifyEvent OnModalBegin;

    /// The text a program shows when its symbol font is there but cannot be used, for the path
    /// of the font file (the program's own words: this library has none for the suite's files).
    using TFontFaultText = std::string (*)(const std::string& path);
    /// Makes the program folder the current folder, loads the symbol font "vmqxeudc.tte" from it
    /// and the standard texts of the base settings' language. A font file that is there but
    /// cannot be loaded (it fails its checks: see SfntFault) is left unused and fontFaultText's
    /// text for it is shown, once for this application object however often this is called; the
    /// symbols then come from the desktop's fonts. A missing file is not told here, nor anything
    /// with a null fontFaultText.
    void Initialize(TFontFaultText fontFaultText);
    /// Creates a form owned by the application; the first one becomes the main form.
    template <typename T>
    void CreateForm(T*& ref)
    {
        ref = new T(this);
        if (!MainForm) MainForm = ref;
    }
    /// Shows the main form and runs the message loop until it closes.
    int Run();
    void Terminate();
    /// Handles the events that are waiting, so a long computation keeps the window alive.
    void ProcessMessages();
    /// Shows an exception as the platform does (or hands it to OnException).
    void ShowException(const std::exception& e);
    void HandleException(std::exception_ptr e);
    void Minimize();
    /// A message box with the Windows flags (MB_OK, MB_YESNO, MB_ICONxxx); returns IDOK etc.
    int MessageBox(const std::string& text, const std::string& caption, int flags);

private:
    std::unique_ptr<QApplication> app_;
    std::string title_;
    bool fontFaultTold_ = false;
};

/// The one application object (set by the TApplication constructor).
extern TApplication* Application;

enum : int { crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crSizeWE = -9,
             crHelp = -20, crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHandPoint = -21 };

/// The desktop: sizes, the pointer shape, the forms.
class TScreen {
public:
    TScreen();
    TProperty<int> Width;
    TProperty<int> Height;
    TProperty<int> WorkAreaWidth;
    TProperty<int> WorkAreaHeight;
    TProperty<int> PixelsPerInch;
    TProperty<int> Cursor;
    [[nodiscard]] TForm* ActiveForm() const;
    [[nodiscard]] std::vector<std::string> Fonts() const;

private:
    int cursor_ = crDefault;
};
extern TScreen* Screen;

}  // namespace vcl
