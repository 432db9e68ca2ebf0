#pragma once
// Drives forms of the vcl layer without a display: clicks, typing, choosing, dragging, answers
// to modal dialogs, and pictures of forms.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

class QFileDialog;
class QLineEdit;
class QPushButton;

namespace vcltest {

/// Answers the library's modal dialogs from a script and records every request.
class TScriptedDialogs : public vcl::TDialogService {
public:
    using TAnswerFn = std::function<vcl::TDialogAnswer(const vcl::TDialogRequest&)>;
    vcl::TDialogAnswer Run(const vcl::TDialogRequest& request) override;
    /// The next dialog is answered by `fn`.
    void Then(TAnswerFn fn) { script_.push_back(std::move(fn)); }
    /// The next dialog is answered with a modal result (and a text or file name).
    void ThenAnswer(int result, const std::string& value = {});
    std::vector<vcl::TDialogRequest> Requests;
    /// Requests that came when the script was empty (answered with mrCancel).
    int Unexpected = 0;

private:
    std::deque<TAnswerFn> script_;
};

/// Installs a scripted dialog service for the lifetime of the object.
class TDialogScript {
public:
    TDialogScript();
    ~TDialogScript();
    TScriptedDialogs& operator*() { return *service_; }
    TScriptedDialogs* operator->() { return service_.get(); }

private:
    std::shared_ptr<TScriptedDialogs> service_;
    std::shared_ptr<vcl::TDialogService> previous_;
};

/// Lets queued events run (paints, timers of 0 ms, posted calls).
void ProcessEvents();
/// Shows a form without making it modal and lets it lay out and paint.
void ShowForm(vcl::TForm* form);
/// Runs the form modally; `drive` runs once the modal loop has started and should end it.
/// With VCL_GRAB_DIR set, a picture of the form goes there first (named after its caption).
int RunModal(vcl::TForm* form, const std::function<void(vcl::TForm*)>& drive);
/// Runs `drive` on the next form that starts running modally (for forms that an entry routine
/// creates and shows itself).
void OnNextModal(std::function<void(vcl::TForm*)> drive);

/// A left click in the middle of a control (or at a client point).
void Click(vcl::TControl* control);
void ClickAt(vcl::TControl* control, int x, int y, vcl::TShiftState shift = {}, bool right = false);
void DoubleClickAt(vcl::TControl* control, int x, int y);
/// Moves the mouse over a control to a client point with no button held.
void MoveMouse(vcl::TControl* control, int x, int y);
/// Types text into the focused part of a control, key by key.
void TypeText(vcl::TWinControl* control, const std::string& text);
/// Presses and releases a key (a virtual key code) in a control.
void PressKey(vcl::TWinControl* control, uint16_t vk, vcl::TShiftState shift = {});
/// Chooses an item of a combo box as the user does (OnChange runs).
void ChooseItem(vcl::TComboBox* combo, int index);
/// Presses the left button on `source` at `from`, moves in steps to `to` on `target` (client
/// points of each) and releases there.
void Drag(vcl::TControl* source, vcl::TPoint from, vcl::TControl* target, vcl::TPoint to);
/// Gives a shown form's window a system command the way the desktop does from the title bar or
/// the window menu: vcl::SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE or SC_CLOSE.
void WindowCommand(vcl::TForm* form, uint32_t command);
/// Writes a picture of a control (or form) as PNG; returns false when it could not be written.
bool Grab(vcl::TControl* control, const std::string& pngFile);
/// Checks (gtest failures) that item row of a list is cut without scrolling and that scrolling
/// the list's horizontal bar to its end brings the end of the item's text, drawn 2 pixels in,
/// into view.
void ExpectItemEndScrollsIntoView(vcl::TListBox* list, int row);

/// true when the screen's available area is 1600 x 1000, the screen of the first-start tests
/// (ctest runs them with the offscreen platform's configuration tests/vcl/screen_1600x1000.json).
bool FirstStartScreen();

/// Makes the library see a desktop of known screens and a known window frame while the object
/// lives (vcl::SetDesktopGeometry), and the desktop seen before afterwards.
class TDesktopScope {
public:
    explicit TDesktopScope(vcl::TDesktopGeometry desktop);
    ~TDesktopScope();
    TDesktopScope(const TDesktopScope&) = delete;
    TDesktopScope& operator=(const TDesktopScope&) = delete;

private:
    std::optional<vcl::TDesktopGeometry> previous_;
};
/// One screen at the desktop's origin whose available area is the screen less a panel across
/// its top (panelTop pixels high) and one across its bottom (panelBottom), with `frame` around
/// every shown window (none: the frame the window system tells).
vcl::TDesktopGeometry OneScreenDesktop(int width, int height, int panelTop, int panelBottom,
                                       std::optional<vcl::TFrameMargins> frame = std::nullopt);
/// Checks (gtest failures) that a shown, non-maximised form's frame (its bounds and
/// FrameMargins) lies inside the available area of the screen it is on.
void ExpectFrameInsideWorkArea(vcl::TForm* form);
/// true when the offscreen platform runs with the configuration tests/vcl/screen_frameless.json:
/// a 2560 x 1440 screen and windows without the platform's own frame, so that the windows stand
/// exactly where the library puts them (the work-area tests set their desktop on top of it).
bool FramelessScreen();

/// Runs `open`, which shows a file dialog of the library, and `drive` on Qt's dialog once it is
/// up; a dialog still up after `drive` is cancelled. false when no file dialog came up.
bool WhileFileDialogUp(const std::function<void()>& open, const std::function<void(QFileDialog*)>& drive);
/// Double-clicks the entry of a folder in the file dialog's view, as a person goes into it, and
/// waits until the dialog shows that folder. false when the folder is not listed or not entered.
bool EnterFolder(QFileDialog* dialog, const std::string& folder);
/// The names of the files the dialog lists in the folder it shows, once `ready` holds of them
/// (the folder is read in the background), sorted.
std::vector<std::string> ListedFiles(QFileDialog* dialog, const std::function<bool(const std::vector<std::string>&)>& ready);
/// The name box of a file dialog and its open or save button.
QLineEdit* NameBox(QFileDialog* dialog);
QPushButton* AcceptButton(QFileDialog* dialog);

/// The folder the build wrote the program folder to (holds the symbol font).
std::string SuiteDir();
/// A program folder as a fresh installation has it, named after `name`: a copy of the
/// installation data with the built ephemeris file and an empty output folder. It becomes the
/// program and current folder, and the suite's symbol font is loaded.
std::string FreshInstallation(const std::string& name);
/// A folder for a test's files, emptied first.
std::string TempDir(const std::string& name);

}  // namespace vcltest
