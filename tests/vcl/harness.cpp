/*
 * Test helpers that drive vcl forms through Qt as a user would: synthetic mouse and key input goes
 * to the Qt widget behind a control, and each helper then runs a few rounds of event processing so
 * the form reacts before the test checks it. Modal forms are driven through a one-shot
 * Application->OnModalBegin hook that OnNextModal sets and that clears itself before it runs.
 * Dialog answers come from a script installed for a scope. The file dialog helpers poll for Qt's
 * modal QFileDialog and work its folder view and model. The remaining helpers set the desktop
 * geometry for a scope and build a fresh program folder inside a per-process temp directory.
 */
#include "tests/vcl/harness.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/vcl/qtglue.h"

namespace vcltest {

// Every request is recorded first, even one that finds the script empty; scripted answers are used
// in the order they were queued, each once, and an empty script counts an Unexpected request and
// returns a default-constructed answer.
vcl::TDialogAnswer TScriptedDialogs::Run(const vcl::TDialogRequest& request)
{
    Requests.push_back(request);
    if (script_.empty()) {
        ++Unexpected;
        return {};
    }
    // The function is moved out before pop_front so that it outlives its slot in the deque.
    auto fn = std::move(script_.front());
    script_.pop_front();
    return fn(request);
}

// An empty value keeps the request's own Value and leaves Files at its default; a non-empty value
// becomes both Value and the single entry of Files. Color and FilterIndex are echoed from the
// request so that they come back unchanged.
void TScriptedDialogs::ThenAnswer(int result, const std::string& value)
{
    Then([result, value](const vcl::TDialogRequest& r) {
        vcl::TDialogAnswer a;
        a.Result = result;
        a.Value = value.empty() ? r.Value : value;
        if (!value.empty()) a.Files = {value};
        a.Color = r.Color;
        a.FilterIndex = r.FilterIndex;
        return a;
    });
}

TDialogScript::TDialogScript() : service_(std::make_shared<TScriptedDialogs>())
{
    // The replaced service is kept so the destructor can put it back; scopes nest only if they are
    // destroyed in reverse order.
    previous_ = vcl::SetDialogService(service_);
}

TDialogScript::~TDialogScript() { vcl::SetDialogService(previous_); }

void ProcessEvents()
{
    // Three rounds, so that events posted by handlers during one round still run in the next.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ShowForm(vcl::TForm* form)
{
    form->Show();
    ProcessEvents();
}

int RunModal(vcl::TForm* form, const std::function<void(vcl::TForm*)>& drive)
{
    // The hook must be set before ShowModal, which does not return until the modal loop ends; a
    // drive that never closes the form leaves the test hanging.
    OnNextModal(drive);
    return form->ShowModal();
}

void OnNextModal(std::function<void(vcl::TForm*)> drive)
{
    // Held in a shared_ptr so that the copyable lambda stored in OnModalBegin can own a drive that
    // was moved in once.
    auto pending = std::make_shared<std::function<void(vcl::TForm*)>>(std::move(drive));
    vcl::Application->OnModalBegin = [pending](vcl::TObject* sender) {
        // The hook is moved out and cleared before anything else runs, so it fires once, and a
        // modal form opened from within drive does not run it again.
        auto fn = std::move(*pending);
        vcl::Application->OnModalBegin = nullptr;
        // Lets the form lay out and paint before it is grabbed or driven.
        ProcessEvents();
        // VCL_GRAB_DIR=<folder>: a picture of every form a test runs modally, to look at
        if (const char* dir = std::getenv("VCL_GRAB_DIR"); dir && *dir && sender) {
            auto* form = dynamic_cast<vcl::TForm*>(sender);
            std::string name = form ? form->Caption() : std::string();
            // The caption becomes the file name with '/' and ' ' turned into '_', e.g. "Save as/x"
            // gives "Save_as_x.png"; an empty caption gives "form.png", and forms with the same
            // caption overwrite each other's picture.
            for (char& c : name) {
                if (c == '/' || c == ' ') c = '_';
            }
            Grab(form, std::string(dir) + "/" + (name.empty() ? "form" : name) + ".png");
        }
        // A sender that is not a TForm reaches drive as nullptr.
        if (fn) fn(dynamic_cast<vcl::TForm*>(sender));
    };
}

namespace {
// Input for a windowed control goes to its client widget, and to the control's own widget
// otherwise; the client points the helpers take are relative to that widget.
QWidget* Target(vcl::TControl* c)
{
    if (auto* wc = dynamic_cast<vcl::TWinControl*>(c)) return wc->ClientWidget();
    return c->Widget();
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods)
{
    // The event is sent synchronously, with its global position derived from the widget-local
    // point.
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

Qt::KeyboardModifiers Mods(vcl::TShiftState s)
{
    // Only Shift, Ctrl and Alt are mapped; any other flag of the shift state is ignored.
    Qt::KeyboardModifiers m;
    if (s.Contains(vcl::ssShift)) m |= Qt::ShiftModifier;
    if (s.Contains(vcl::ssCtrl)) m |= Qt::ControlModifier;
    if (s.Contains(vcl::ssAlt)) m |= Qt::AltModifier;
    return m;
}
}  // namespace

void Click(vcl::TControl* control)
{
    QWidget* w = Target(control);
    // The centre of the target widget, e.g. (40, 12) for an 80 x 24 widget.
    ClickAt(control, w->width() / 2, w->height() / 2);
}

void ClickAt(vcl::TControl* control, int x, int y, vcl::TShiftState shift, bool right)
{
    QWidget* w = Target(control);
    const Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    // Focus is given only to a widget that accepts it, as a real click would give it.
    if (w->focusPolicy() != Qt::NoFocus) w->setFocus();
    QTest::mouseClick(w, b, Mods(shift), QPoint(x, y));
    ProcessEvents();
}

void MoveMouse(vcl::TControl* control, int x, int y)
{
    SendMouse(Target(control), QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    ProcessEvents();
}

void DoubleClickAt(vcl::TControl* control, int x, int y)
{
    QWidget* w = Target(control);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    ProcessEvents();
}

void TypeText(vcl::TWinControl* control, const std::string& text)
{
    // Keys go to the control's outer widget, not to the client widget that Target picks.
    QWidget* w = control->Widget();
    w->setFocus();
    QTest::keyClicks(w, vcl::Q(text));
    ProcessEvents();
}

void PressKey(vcl::TWinControl* control, uint16_t vk, vcl::TShiftState shift)
{
    QWidget* w = control->Widget();
    w->setFocus();
    const int key = vcl::QtKeyFromVK(vk);
    QString text;
    // The event text is built as a real keyboard builds it: "\r" for Return, character 27 for
    // Escape, a space for Space, and for digits and letters without Ctrl or Alt the lower-case
    // character, e.g. Qt::Key_A gives "a". Other keys carry no text.
    if (vk == vcl::VK_RETURN) text = "\r";
    else if (vk == vcl::VK_ESCAPE) text = QString(QChar(27));
    else if (vk == vcl::VK_SPACE) text = " ";
    else if (key >= Qt::Key_0 && key <= Qt::Key_Z && !(shift.Contains(vcl::ssCtrl) || shift.Contains(vcl::ssAlt)))
        text = QString(QChar(key)).toLower();
    Qt::KeyboardModifiers mods = Mods(shift);
    // The numeric keypad digits and its operator keys carry KeypadModifier, as they do on a real
    // keyboard.
    const bool keypad = (vk >= vcl::VK_NUMPAD0 && vk <= vcl::VK_NUMPAD0 + 9) || vk == vcl::VK_MULTIPLY ||
                        vk == vcl::VK_ADD || vk == vcl::VK_SUBTRACT || vk == vcl::VK_DECIMAL ||
                        vk == vcl::VK_DIVIDE;
    if (keypad) mods |= Qt::KeypadModifier;
    // Press and release are sent directly, so the text and modifiers reach the widget exactly as
    // built here.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
    ProcessEvents();
}

void ChooseItem(vcl::TComboBox* combo, int index)
{
    QComboBox* c = combo->Combo();
    c->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which is the signal of a user's choice, so it
    // is emitted by hand; this happens even when the index was already current.
    Q_EMIT c->activated(index);
    ProcessEvents();
}

void Drag(vcl::TControl* source, vcl::TPoint from, vcl::TControl* target, vcl::TPoint to)
{
    QWidget* s = Target(source);
    QWidget* t = Target(target);
    const QPoint start(from.X, from.Y);
    // the end point in the source's coordinates: the source keeps the mouse while the button is down
    const QPoint end = s->mapFromGlobal(t->mapToGlobal(QPoint(to.X, to.Y)));
    // Every event goes to the source widget. With start (0, 0) and end (60, 30) the six moves land
    // at (10, 5), (20, 10) and so on up to (60, 30); integer division truncates, but the last step
    // always lands on the end point. The moves report no changing button while the left one is
    // held.
    SendMouse(s, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    constexpr int Steps = 6;
    for (int i = 1; i <= Steps; ++i) {
        const QPoint p = start + (end - start) * i / Steps;
        SendMouse(s, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    }
    SendMouse(s, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    ProcessEvents();
}

void WindowCommand(vcl::TForm* form, uint32_t command)
{
    // through the platform window, so that the form hears of it as of the desktop's own command
    QWindow* w = form->Window()->windowHandle();
    if (!w) return;
    const Qt::WindowStates st = w->windowStates();
    // The low four bits of the command are dropped before matching; a command with no window
    // handle or no known value does nothing.
    switch (command & 0xFFF0u) {
    case vcl::SC_MINIMIZE: w->setWindowStates(st | Qt::WindowMinimized); break;
    case vcl::SC_MAXIMIZE: w->setWindowStates(Qt::WindowMaximized); break;
    case vcl::SC_RESTORE:
        // Restoring a minimised window only removes the minimised flag, so a window that was
        // maximised before comes back maximised; restoring any other window clears it to the
        // normal state.
        w->setWindowStates(st & Qt::WindowMinimized ? st & ~Qt::WindowMinimized : Qt::WindowNoState);
        break;
    case vcl::SC_CLOSE: w->close(); break;
    default: break;
    }
    ProcessEvents();
}

bool Grab(vcl::TControl* control, const std::string& pngFile)
{
    QWidget* w = control->Widget();
    // Runs pending paints first so that they reach the picture; the result is false for a null
    // pixmap or a failed save.
    ProcessEvents();
    const QPixmap pix = w->grab();
    return !pix.isNull() && pix.save(vcl::Q(pngFile), "PNG");
}

void ExpectItemEndScrollsIntoView(vcl::TListBox* list, int row)
{
    auto* bar = static_cast<QAbstractScrollArea*>(list->Widget())->horizontalScrollBar();
    const int text = list->Canvas->TextWidth((*list->Items)[row]);
    // The first checks require a line longer than the client width, by its width plus the 2-pixel
    // indent, and a visible bar; the ASSERTs end the check early when either fails.
    ASSERT_GT(2 + text, list->ClientWidth()) << "the line is cut without scrolling";
    EXPECT_GE(list->ScrollWidth(), 2 + text);
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    ProcessEvents();
    // The text's end, drawn 2 pixels in and moved left by the scroll, is in view.
    const int end = 2 + text - bar->value();
    const QImage image = list->ClientWidget()->grab().toImage();
    const vcl::TRect band = list->ItemRect(row);
    // The background is taken from the band's first pixel; the scan goes from the right edge
    // inward and stops at the first column in the item's band that differs from it, leaving ink at
    // -1 when nothing is drawn.
    const QRgb back = image.pixel(0, band.Top);
    int ink = -1;
    for (int x = image.width() - 1; x >= 0 && ink < 0; --x)
        for (int y = band.Top; y < band.Bottom && y < image.height(); ++y)
            if (image.pixel(x, y) != back) {
                ink = x;
                break;
            }
    EXPECT_LT(end, list->ClientWidth());
    EXPECT_GE(ink, end - 4);
    EXPECT_LT(ink, end + 1);
}

bool WhileFileDialogUp(const std::function<void()>& open, const std::function<void(QFileDialog*)>& drive)
{
    bool seen = false;
    int tries = 0;
    QTimer poll;
    // The timer fires inside the modal loop that open() runs, polling every 5 ms and giving up
    // after 2000 polls without a dialog.
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++tries > 2000) poll.stop();
            return;
        }
        // Stopped before drive runs, so that drive is never entered twice; rejecting a dialog that
        // is still shown lets open() return.
        poll.stop();
        seen = true;
        drive(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    poll.start();
    open();
    // Also stops a timer that is still polling when no dialog ever came up.
    poll.stop();
    return seen;
}

namespace {

/// The view of a file dialog that shows the folder (the list or the detail view).
QAbstractItemView* FolderView(QFileDialog* dialog)
{
    // The list and detail views share the dialog's model; only the visible one counts.
    auto* model = dialog->findChild<QFileSystemModel*>();
    for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
        if (view->isVisible() && view->model() == model) return view;
    }
    return nullptr;
}

}  // namespace

bool EnterFolder(QFileDialog* dialog, const std::string& folder)
{
    auto* model = dialog->findChild<QFileSystemModel*>();
    QAbstractItemView* view = FolderView(dialog);
    if (!model || !view) return false;
    // Made absolute so that it compares equal to the paths of the model and of directory().
    const QString path = QDir(vcl::Q(folder)).absolutePath();
    QModelIndex index;
    // Waits, for QTest's default time, until the folder is a direct child of the shown root and
    // has been laid out, since the model reads folders in the background.
    const bool listed = QTest::qWaitFor([&] {
        index = model->index(path);
        return index.isValid() && index.parent() == view->rootIndex() && !view->visualRect(index).isEmpty();
    });
    if (!listed) return false;
    const QPoint p = view->visualRect(index).center();
    QWidget* w = view->viewport();
    // A press and release come first, then the double click and its release, as a real mouse
    // delivers them.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    return QTest::qWaitFor([&] { return dialog->directory().absolutePath() == path; });
}

std::vector<std::string> ListedFiles(QFileDialog* dialog, const std::function<bool(const std::vector<std::string>&)>& ready)
{
    std::vector<std::string> names;
    const auto read = [&] {
        names.clear();
        QAbstractItemView* view = FolderView(dialog);
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (!view || !model) return;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r) {
            const QModelIndex i = model->index(r, 0, root);
            // Only enabled entries that are not folders are kept, so names that the filter shows
            // disabled are left out.
            if (!model->isDir(i) && (model->flags(i) & Qt::ItemIsEnabled)) names.push_back(vcl::S(model->fileName(i)));
        }
        std::sort(names.begin(), names.end());
    };
    (void)QTest::qWaitFor([&] {
        read();
        return ready(names);
    });
    return names;
}

// Found by object name, so null when the dialog has no child of that name.
QLineEdit* NameBox(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

QPushButton* AcceptButton(QFileDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box) return nullptr;
    // Save button in save mode, Open otherwise; null when there is no button box.
    return box->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
}

// SUITE_DIR is a compile-time macro.
std::string SuiteDir() { return SUITE_DIR; }

bool FirstStartScreen()
{
    // false when there is no Screen.
    return vcl::Screen && vcl::Screen->WorkAreaWidth() == 1600 && vcl::Screen->WorkAreaHeight() == 1000;
}

TDesktopScope::TDesktopScope(vcl::TDesktopGeometry desktop) : previous_(vcl::DesktopGeometryOverride())
{
    vcl::SetDesktopGeometry(std::move(desktop));
}

TDesktopScope::~TDesktopScope() { vcl::SetDesktopGeometry(previous_); }

vcl::TDesktopGeometry OneScreenDesktop(int width, int height, int panelTop, int panelBottom,
                                       std::optional<vcl::TFrameMargins> frame)
{
    vcl::TDesktopGeometry d;
    // The available area runs from y = panelTop to y = height - panelBottom, e.g. from 30 to 960
    // for a height of 1000 with panels of 30 and 40.
    d.Screens.push_back({vcl::Bounds(0, 0, width, height), vcl::Rect(0, panelTop, width, height - panelBottom)});
    d.Frame = frame;
    return d;
}

void ExpectFrameInsideWorkArea(vcl::TForm* form)
{
    ASSERT_TRUE(form->Window()->isVisible()) << "the form is shown";
    ASSERT_EQ(form->WindowState(), vcl::wsNormal) << "a maximised window is the window system's to fit";
    const vcl::TRect c = vcl::FromQRect(form->Window()->geometry());
    const vcl::TFrameMargins f = form->FrameMargins();
    // The window geometry is the client area; the frame grows it by each margin, e.g. client (100,
    // 80)-(900, 680) with margins 4, 30, 4, 4 gives (96, 50)-(904, 684).
    const vcl::TRect frame{c.Left - f.Left, c.Top - f.Top, c.Right + f.Right, c.Bottom + f.Bottom};
    const vcl::TRect area = vcl::ScreenOfFrame(frame, vcl::DesktopScreens()).Available;
    auto text = [](const vcl::TRect& r) {
        return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + ", " +
               std::to_string(r.Bottom) + ")";
    };
    const std::string where = "frame " + text(frame) + ", available area " + text(area) + ", form \"" +
                              form->Caption() + "\"";
    EXPECT_GE(frame.Left, area.Left) << "past the left edge: " << where;
    EXPECT_GE(frame.Top, area.Top) << "past the top edge: " << where;
    EXPECT_LE(frame.Right, area.Right) << "past the right edge: " << where;
    EXPECT_LE(frame.Bottom, area.Bottom) << "past the bottom edge: " << where;
}

bool FramelessScreen()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // The available area equals the whole screen, so there are no panels.
    return s && s->geometry() == QRect(0, 0, 2560, 1440) && s->availableGeometry() == QRect(0, 0, 2560, 1440);
}

std::string FreshInstallation(const std::string& name)
{
    namespace fs = std::filesystem;
    // The static makes the symbol font load once per process; its result is not checked.
    static const bool fontLoaded = vcl::LoadSymbolFont(SuiteDir() + "/vmqxeudc.tte");
    (void)fontLoaded;
    // Each call empties and rebuilds the folder of that name; dir ends in '/', so names can be
    // appended directly.
    const std::string dir = TempDir(name);
    fs::copy(SUITE_DATA_DIR, dir, fs::copy_options::recursive);
    fs::create_directory_symlink(SuiteDir() + "/eph", dir + "eph");
    fs::create_directories(dir + "out");
    vcl::Application->ProgramFolder = dir;
    // Relative paths used later in the test resolve inside the new folder.
    fs::current_path(dir);
    return dir;
}

std::string TempDir(const std::string& name)
{
    // The process id in the path keeps test processes that run in parallel apart.
    const QString path = QDir::tempPath() + "/vcl_tests_" + QString::number(QCoreApplication::applicationPid()) + "/" + vcl::Q(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return vcl::S(path) + "/";
}

}  // namespace vcltest
