#include "platform/vcl/forms.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/rtl/errors.h"
#include "platform/vcl/bridge.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fonts.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qtglue.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/translations.h"
#include "platform/rtl/io_messages.h"

namespace vcl {

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

void Abort() { throw EAbort(); }

void HandleEventException(std::exception_ptr e)
{
    if (Application) {
        Application->HandleException(e);
    } else {
        std::rethrow_exception(e);
    }
}

// ---- the form's window ----------------------------------------------------------------------

namespace {
class TFormWindow : public QDialog {
public:
    explicit TFormWindow(TForm* form) : QDialog(nullptr), Form(form) {}
    TForm* Form;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The library itself never closes the window (its Close hides it), so a close event is
        // the title bar's button or the window menu: the form's system command. (Qt routes even a
        // program's own QWidget::close through the platform window, so no flag tells them apart.)
        const bool mayClose = !Form || Form->WindowSysCommand(SC_CLOSE, windowState().toInt());
        if (!mayClose) {
            e->ignore();
            return;
        }
        e->accept();
    }
    void changeEvent(QEvent* e) override
    {
        QDialog::changeEvent(e);
        // the window system has minimised, maximised or restored the window already; a change made
        // by the program (setWindowState) arrives here too, but not spontaneously
        if (!Form || e->type() != QEvent::WindowStateChange || !e->spontaneous()) return;
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        const Qt::WindowStates now = windowState();
        const bool wasMin = before & Qt::WindowMinimized, isMin = now & Qt::WindowMinimized;
        const bool wasMax = before & Qt::WindowMaximized, isMax = now & Qt::WindowMaximized;
        uint32_t command = 0;
        if (isMin && !wasMin) command = SC_MINIMIZE;
        else if (wasMin && !isMin) command = SC_RESTORE;
        else if (isMax && !wasMax) command = SC_MAXIMIZE;
        else if (wasMax && !isMax) command = SC_RESTORE;
        if (command) Form->WindowSysCommand(command, before.toInt());
    }
    void reject() override
    {
        if (Form) Form->Close();
    }
    /// Keys reach the window itself when no control has the focus: they are the form's own.
    bool FormOwnsKey() const
    {
        QWidget* f = QApplication::focusWidget();
        return !f || f == this || f == Form->ClientWidget();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (Form && FormOwnsKey()) {
            uint16_t key = VKFromQtKey(e->key(), e->modifiers());
            Fire(Form->OnKeyUp, Form, key, ShiftFrom(e->modifiers()));
        }
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Enter presses the default button and Esc the cancel button; without one they do nothing
        if (!Form) return;
        if (FormOwnsKey()) {
            uint16_t key = VKFromQtKey(e->key(), e->modifiers());
            // a key without a virtual key code (a kana) still types its character
            const bool coded = key != 0;
            Fire(Form->OnKeyDown, Form, key, ShiftFrom(e->modifiers()));
            if (coded && key == 0) return;
            if (!e->text().isEmpty()) {
                char16_t c = e->text().at(0).unicode();
                Fire(Form->OnKeyPress, Form, c);
            }
        }
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const bool esc = e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
        if (enter || esc) {
            for (QPushButton* b : findChildren<QPushButton*>()) {
                auto* button = dynamic_cast<TButton*>(TControl::ControlOf(b));
                if (!button || !b->isVisible() || !b->isEnabled()) continue;
                if ((enter && button->Default) || (esc && button->Cancel)) {
                    b->click();
                    return;
                }
            }
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        if (Form) Form->WindowShown(e->spontaneous());
        CheckFrame();
        // A window manager frames the mapped window a moment later, and where it leaves the
        // window where it was asked to be no event tells it: ask again a few times.
        if (!frameTold_) WatchFrame(FrameWatchTries);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QDialog::resizeEvent(e);
        if (Form) Form->WindowResized();
        CheckFrame();
    }
    void moveEvent(QMoveEvent* e) override
    {
        QDialog::moveEvent(e);
        // the window manager moves the window as it puts its frame around it
        CheckFrame();
    }
    /// Hands the window system's frame to the form once it reports one (a desktop set by
    /// SetDesktopGeometry may give a frame of its own, or withhold it).
    void CheckFrame()
    {
        if (!Form || !isVisible() || !windowHandle()) return;
        if (const auto& desktop = DesktopGeometryOverride(); desktop && (desktop->FrameWithheld || desktop->Frame)) {
            if (desktop->FrameWithheld) return;
            frameTold_ = true;
            Form->WindowFramed(*desktop->Frame);
            return;
        }
        const QMargins m = windowHandle()->frameMargins();
        if (m.isNull()) return;
        frameTold_ = true;
        Form->WindowFramed({m.left(), m.top(), m.right(), m.bottom()});
    }
    static constexpr int FrameWatchTries = 20;
    static constexpr int FrameWatchMs = 50;
    void WatchFrame(int tries)
    {
        QTimer::singleShot(FrameWatchMs, this, [this, tries] {
            CheckFrame();
            if (!frameTold_ && tries > 1 && isVisible()) WatchFrame(tries - 1);
        });
    }
    bool frameTold_ = false;
};

int MenuBarHeight(TMainMenu* m)
{
    if (!m || !m->Bar()) return 0;
    return m->Bar()->sizeHint().height();
}
}  // namespace

// ---- TSizeConstraints -----------------------------------------------------------------------

TSizeConstraints::TSizeConstraints(std::function<void()> changed)
    : MinWidth([this] { return minW_; }, [this](const int& v) { minW_ = v; changed_(); }),
      MinHeight([this] { return minH_; }, [this](const int& v) { minH_ = v; changed_(); }),
      MaxWidth([this] { return maxW_; }, [this](const int& v) { maxW_ = v; changed_(); }),
      MaxHeight([this] { return maxH_; }, [this](const int& v) { maxH_ = v; changed_(); }),
      changed_(std::move(changed))
{
}

// ---- TForm ----------------------------------------------------------------------------------

TForm::TForm(TComponent* owner)
    : TWinControl(owner, new TFormWindow(this)),
      Caption([this] { return S(Window()->windowTitle()); },
              [this](const std::string& v) { Window()->setWindowTitle(Q(v)); }),
      BorderStyle([this] { return border_; },
                  [this](const TFormBorderStyle& v) {
                      border_ = v;
                      ApplyBorder();
                  }),
      Position([this] { return position_; }, [this](const TPosition& v) { position_ = v; }),
      WindowState([this] {
                      const auto st = Window()->windowState();
                      if (st & Qt::WindowMinimized) return wsMinimized;
                      if (st & Qt::WindowMaximized) return wsMaximized;
                      return wsNormal;
                  },
                  [this](const TWindowState& v) {
                      Window()->setWindowState(v == wsMaximized   ? Qt::WindowMaximized
                                               : v == wsMinimized ? Qt::WindowMinimized
                                                                  : Qt::WindowNoState);
                  }),
      FormStyle([this] { return formStyle_; },
                [this](const TFormStyle& v) {
                    formStyle_ = v;
                    ApplyBorder();
                }),
      ModalResult([this] { return modalResult_; },
                  [this](const int& v) {
                      modalResult_ = v;
                      if (modal_ && v != mrNone) {
                          // ends the modal loop after the running handler, as the message loop did
                          QTimer::singleShot(0, Window(), [this] { ProcessModalResult(); });
                      }
                  }),
      Menu([this] { return menu_; },
           [this](TMainMenu* const& m) {
               if (menu_ && menu_->Bar()) menu_->Bar()->setParent(nullptr);
               menu_ = m;
               if (m && m->Bar()) {
                   m->Bar()->setParent(Window());
                   m->Bar()->show();
               }
               LayoutClient();
           }),
      ActiveControl([this]() -> TWinControl* {
                        return dynamic_cast<TWinControl*>(ControlOf(Window()->focusWidget()));
                    },
                    [this](TWinControl* const& c) {
                        if (c) c->SetFocus();
                    }),
      Constraints(new TSizeConstraints([this] { ApplyBorder(); })),
      Canvas(new TCanvas)
{
    auto* client = MakeBridge<QWidget>(Window());
    client->Control = this;
    client->setAutoFillBackground(true);
    client_ = client;
    color_ = clBtnFace;
    Window()->setAttribute(Qt::WA_DeleteOnClose, false);
    Window()->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Font->Name = "Tahoma";
    Font->Height = -11;
    SetBounds(0, 0, 640, 480);
    ApplyBorder();
}

TForm::~TForm()
{
    DestroyComponents();
    if (auto* w = dynamic_cast<TFormWindow*>(Window())) w->Form = nullptr;
    delete Constraints;
    delete Canvas;
    if (Application && Application->MainForm == this) Application->MainForm = nullptr;
}

QDialog* TForm::Window() const { return static_cast<QDialog*>(Widget()); }

QWidget* TForm::ClientWidget() const { return client_; }

void TForm::LayoutClient()
{
    if (!client_) return;
    const int mh = MenuBarHeight(menu_);
    if (menu_ && menu_->Bar()) menu_->Bar()->setGeometry(0, 0, Window()->width(), mh);
    SetGeometryNow(client_, QRect(0, mh, Window()->width(), std::max(0, Window()->height() - mh)));
}

void TForm::WindowResized() { LayoutClient(); }

void TForm::SetBounds(int left, int top, int width, int height)
{
    // Width = ... passes the current left, top and height along: a value the program passes
    // unchanged keeps what it asked for before the window was fitted, so that only what the
    // program changes is new and a shrunk height can still grow back.
    const TRect now = FromQRect(Window()->geometry());
    const TRect asked = AskedBounds();
    width = std::max(0, width);
    height = std::max(0, height);
    asked_ = Bounds(left != now.Left ? left : asked.Left, top != now.Top ? top : asked.Top,
                    width != now.Width() ? width : asked.Width(), height != now.Height() ? height : asked.Height());
    if (Window()->isVisible() && Fittable()) FitToScreen(asked_);
    else ApplyBounds(asked_);
}

void TForm::ApplyBounds(const TRect& r)
{
    QDialog* w = Window();
    const bool wasFixed = w->minimumSize() == w->maximumSize() && w->minimumSize() != QSize(0, 0);
    if (wasFixed) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // The window's resize handlers run while it takes the bounds and may set others: they see
    // the bounds as the library's, and what they set is what the library last set.
    lastSet_ = r;
    const int applying = ++boundsApplied_;
    TWinControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
    LayoutClient();  // also when the size did not change and no resize event came
    if (wasFixed) w->setFixedSize(w->size());
    if (boundsApplied_ == applying) lastSet_ = FromQRect(w->geometry());  // its limits may have held it
}

TRect TForm::AskedBounds() const
{
    // the position and the size each: the window system may place a window as it maps it and
    // still leave its size alone
    const TRect now = FromQRect(Window()->geometry());
    const bool samePlace = now.Left == lastSet_.Left && now.Top == lastSet_.Top;
    const bool sameSize = now.Width() == lastSet_.Width() && now.Height() == lastSet_.Height();
    return Bounds(samePlace ? asked_.Left : now.Left, samePlace ? asked_.Top : now.Top,
                  sameSize ? asked_.Width() : now.Width(), sameSize ? asked_.Height() : now.Height());
}

bool TForm::Fittable() const
{
    const QDialog* w = Window();
    return w->isWindow() && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void TForm::FitToScreen(const TRect& asked)
{
    asked_ = asked;
    const TFrameMargins f = FrameMargins();
    const TRect frame{asked_.Left - f.Left, asked_.Top - f.Top, asked_.Right + f.Right, asked_.Bottom + f.Bottom};
    const std::vector<TScreenArea> screens = DesktopScreens();
    ApplyBounds(FitFrameInArea(asked_, f, ScreenOfFrame(frame, screens).Available));
}

void TForm::HandleResize(QResizeEvent* e)
{
    // the client area reports here; the window's own size is already passed on to it
    TWinControl::HandleResize(e);
}

void TForm::ApplyBorder(bool fixSize)
{
    QDialog* w = Window();
    const bool fixed = border_ == bsDialog || border_ == bsSingle || border_ == bsToolWindow || border_ == bsNone;
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border_ == bsNone) f = Qt::Dialog | Qt::FramelessWindowHint;
    if (border_ == bsSizeable || border_ == bsSingle) f |= Qt::WindowMinimizeButtonHint;
    if (border_ == bsSizeable) f |= Qt::WindowMaximizeButtonHint;
    if (formStyle_ == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
    const bool visible = w->isVisible();
    w->setWindowFlags(f);
    if (fixed) {
        if (fixSize) w->setFixedSize(w->size());
    } else {
        w->setMinimumSize(Constraints->MinWidth, Constraints->MinHeight);
        w->setMaximumSize(Constraints->MaxWidth > 0 ? Constraints->MaxWidth() : QWIDGETSIZE_MAX,
                          Constraints->MaxHeight > 0 ? Constraints->MaxHeight() : QWIDGETSIZE_MAX);
    }
    if (visible) w->show();
}

void TForm::PlaceOnShow()
{
    if (placed_) return;
    placed_ = true;
    TRect asked = AskedBounds();
    const int width = asked.Width(), height = asked.Height();
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        asked = CentredOnScreen(width, height);
    } else if (position_ == poMainFormCenter || position_ == poOwnerFormCenter) {
        TForm* other = Application ? Application->MainForm : nullptr;
        if (position_ == poOwnerFormCenter) {
            for (TComponent* o = Owner(); o; o = o->Owner()) {
                if (auto* f = dynamic_cast<TForm*>(o)) {
                    other = f;
                    break;
                }
            }
        }
        if (other && other != this && other->Window()->isVisible()) {
            const TRect area = FromQRect(other->Window()->geometry());
            asked = Bounds(area.Left + (area.Width() - width) / 2, area.Top + (area.Height() - height) / 2, width, height);
        } else {
            asked = CentredOnScreen(width, height);
        }
    } else {
        return;
    }
    asked_ = asked;
    ApplyBounds(asked);
}

TRect TForm::CentredOnScreen(int width, int height) const
{
    // the frame is what gets centred
    const TRect area = DesktopScreens().front().Available;
    const TFrameMargins f = FrameMargins();
    return Bounds(area.Left + (area.Width() - (width + f.Left + f.Right)) / 2 + f.Left,
                  area.Top + (area.Height() - (height + f.Top + f.Bottom)) / 2 + f.Top, width, height);
}

void TForm::WindowFramed(const TFrameMargins& frame)
{
    const bool first = !framed_;
    framed_ = true;
    frame_ = frame;
    if (!first) return;
    const TRect before = FromQRect(Window()->geometry());
    Fire(OnFrameKnown, this);
    if (!Fittable()) return;
    // Fitted again with the real frame, from what the program asked for: a window made smaller
    // for the allowance grows back when the frame is thinner. A centred window whose size that
    // changes is centred again with its frame.
    TRect asked = AskedBounds();
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        const TFrameMargins f = FrameMargins();
        const TRect fitted = FitFrameInArea(asked, f, DesktopScreens().front().Available);
        if (fitted.Width() != before.Width() || fitted.Height() != before.Height())
            asked = CentredOnScreen(asked.Width(), asked.Height());
    }
    FitToScreen(asked);
}

void TForm::WindowShown(bool bySystem)
{
    // Show and ShowModal have fitted the window already; one the program shows through Visible
    // is fitted here, before it appears. A window the window system shows again (from an icon)
    // is left where the user had it.
    if (!bySystem && Fittable()) FitToScreen(AskedBounds());
    LayoutClient();
    Fire(OnShow, this);
}

void TForm::Show()
{
    // a fixed border keeps the size the form has when it opens
    ApplyBorder(true);
    PlaceOnShow();
    if (!Window()->isVisible() && Fittable()) FitToScreen(AskedBounds());
    Window()->show();
    if (QGuiApplication::platformName() != "offscreen") {  // it cannot raise windows
        Window()->raise();
        Window()->activateWindow();
    }
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    modal_ = true;
    ApplyBorder(true);
    PlaceOnShow();
    if (!Window()->isVisible() && Fittable()) FitToScreen(AskedBounds());
    Window()->setWindowModality(Qt::ApplicationModal);
    if (Application && Application->OnModalBegin) {
        QTimer::singleShot(0, Window(), [this] { Fire(Application->OnModalBegin, this); });
    }
    Window()->exec();
    modal_ = false;
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return modalResult_;
}

void TForm::ProcessModalResult()
{
    if (!modal_ || modalResult_ == mrNone || closing_) return;
    if (!CloseRequested(false)) {
        modalResult_ = mrNone;
        return;
    }
    Window()->done(modalResult_);
}

bool TForm::CloseRequested(bool fromSystem)
{
    if (closing_) return true;
    closing_ = true;
    bool canClose = true;
    Fire(OnCloseQuery, this, canClose);
    TCloseAction action = caHide;
    if (canClose) Fire(OnClose, this, action);
    closing_ = false;
    if (!canClose || action == caNone) return false;
    if (modal_) {
        if (fromSystem) {
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
            Window()->done(modalResult_);
        }
        return true;
    }
    if (action == caMinimize) {
        Window()->showMinimized();
        return false;
    }
    if (action == caFree) Release();
    Fire(OnHide, this);
    return true;
}

void TForm::Close()
{
    if (modal_) {
        modalResult_ = mrCancel;
        ProcessModalResult();
        return;
    }
    if (CloseRequested(false)) Window()->hide();
    if (Application && Application->MainForm == this) Application->Terminate();
}

void TForm::WMSysCommand(TWMSysCommand& Message)
{
    sysCommandDone_ = true;
    const uint32_t command = Message.CmdType & 0xFFF0u;
    if (command == SC_CLOSE) {
        if (fromWindowSystem_) {
            sysCommandDone_ = CloseRequested(true);
        } else {
            Close();
            sysCommandDone_ = !Window()->isVisible();
        }
        return;
    }
    // the window system has carried out its own commands already
    if (fromWindowSystem_) return;
    QDialog* w = Window();
    const Qt::WindowStates st = w->windowState();
    switch (command) {
    case SC_MINIMIZE:
        if (!(st & Qt::WindowMinimized)) w->setWindowState(st | Qt::WindowMinimized);
        break;
    case SC_MAXIMIZE:
        if (st != Qt::WindowMaximized) w->setWindowState(Qt::WindowMaximized);
        break;
    case SC_RESTORE:
        // from minimised back to what the window was before; from maximised to its normal size
        if (st & Qt::WindowMinimized) w->setWindowState(st & ~Qt::WindowMinimized);
        else if (st & Qt::WindowMaximized) w->setWindowState(Qt::WindowNoState);
        break;
    default:
        break;
    }
}

bool TForm::SysCommand(uint32_t cmdType)
{
    TWMSysCommand message;
    message.CmdType = cmdType;
    const bool outer = fromWindowSystem_;
    fromWindowSystem_ = false;
    sysCommandDone_ = false;
    WMSysCommand(message);
    fromWindowSystem_ = outer;
    return sysCommandDone_;
}

bool TForm::WindowSysCommand(uint32_t cmdType, int previousQtState)
{
    TWMSysCommand message;
    message.CmdType = cmdType;
    fromWindowSystem_ = true;
    sysCommandDone_ = false;
    WMSysCommand(message);
    fromWindowSystem_ = false;
    const bool done = sysCommandDone_;
    // a dropped minimise, maximise or restore: the window goes back to how it was
    if (!done && cmdType != SC_CLOSE) Window()->setWindowState(Qt::WindowStates::fromInt(previousQtState));
    return done;
}

void TForm::Release()
{
    QTimer::singleShot(0, [this] { delete this; });
}

void TForm::HandlePaint(QPaintEvent* e)
{
    if (!OnPaint) return;
    QPainter painter(client_);
    Canvas->AttachPainter(&painter, FromQRect(e->rect()));
    Canvas->Font->Assign(*Font);
    Canvas->Brush->Color = color_;
    Fire(OnPaint, this);
    Canvas->DetachPainter();
}

void TForm::FontChanged()
{
    TWinControl::FontChanged();
    Canvas->Font->Assign(*Font);
}

void TForm::ColorChanged()
{
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, ToQColor(color_));
    client_->setPalette(pal);
}

// ---- TApplication ---------------------------------------------------------------------------

namespace {
/// Catches what escapes an event handler inside Qt's own dispatching, as a last line.
class TQtApplication : public QApplication {
public:
    TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (...) {
            HandleEventException(std::current_exception());
            return false;
        }
    }
};

/// The runtime library's English texts are put in Japanese (rtl::ExceptionText); the suite's own stay.
std::string MessageOf(const std::exception& e) { return rtl::ExceptionText(e); }
}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr),
      Title([this] { return title_; },
            [this](const std::string& v) {
                title_ = v;
                QGuiApplication::setApplicationDisplayName(Q(v));
            })
{
    if (!QApplication::instance()) app_ = std::make_unique<TQtApplication>(argc, argv);
    Application = this;
    if (!Screen) Screen = new TScreen;
    const QString exe = QCoreApplication::applicationFilePath();
    ExeName = S(exe);
    ProgramFolder = S(QFileInfo(exe).absolutePath()) + "/";
    title_ = S(QFileInfo(exe).completeBaseName());
}

TApplication::~TApplication()
{
    DestroyComponents();
    if (Application == this) Application = nullptr;
    delete Screen;
    Screen = nullptr;
}

void TApplication::Initialize(TFontFaultText fontFaultText)
{
    QDir::setCurrent(Q(ProgramFolder));
    const std::string symbolFont = ProgramFolder + "vmqxeudc.tte";
    const bool fontRefused = !LoadSymbolFont(symbolFont) && QFileInfo::exists(Q(symbolFont));
    const std::string language = SettingsLanguage(ProgramFolder + "VmqxTEV64.dat");
    LoadStandardTexts(language.empty() ? DefaultLanguage : language);
    // Told after the standard texts are in place, so that the message box speaks the language.
    if (fontRefused && !fontFaultTold_ && fontFaultText) {
        fontFaultTold_ = true;
        ShowMessage(fontFaultText(symbolFont));
    }
}

int TApplication::Run()
{
    if (MainForm) {
        MainForm->Show();
        QObject::connect(qApp, &QApplication::lastWindowClosed, [] { QApplication::quit(); });
    }
    if (Terminated) return 0;
    return QApplication::exec();
}

void TApplication::Terminate()
{
    Terminated = true;
    QApplication::quit();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Minimize()
{
    if (MainForm) MainForm->Window()->showMinimized();
}

void TApplication::ShowException(const std::exception& e)
{
    if (OnException) {
        OnException(this, e);
        return;
    }
    MessageDlg(MessageOf(e), mtError, mbOK, 0);
}

void TApplication::HandleException(std::exception_ptr ep)
{
    try {
        std::rethrow_exception(ep);
    } catch (const EAbort&) {
        // a silent end of the handler
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(std::runtime_error("原因のわからないエラーが起きました。\n操作をやり直してください。"));
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    TDialogRequest r;
    r.Kind = dkMessage;
    r.Caption = caption;
    r.Text = text;
    switch (flags & 0x0F) {
    case MB_OKCANCEL: r.Buttons = mbOK | mbCancel; break;
    case MB_ABORTRETRYIGNORE: r.Buttons = mbAbort | mbRetry | mbIgnore; break;
    case MB_YESNOCANCEL: r.Buttons = mbYes | mbNo | mbCancel; break;
    case MB_YESNO: r.Buttons = mbYes | mbNo; break;
    case MB_RETRYCANCEL: r.Buttons = mbRetry | mbCancel; break;
    default: r.Buttons = mbOK; break;
    }
    switch (flags & 0xF0) {
    case MB_ICONERROR: r.MsgType = mtError; break;
    case MB_ICONQUESTION: r.MsgType = mtConfirmation; break;
    case MB_ICONWARNING: r.MsgType = mtWarning; break;
    case MB_ICONINFORMATION: r.MsgType = mtInformation; break;
    default: r.MsgType = mtCustom; break;
    }
    return DialogService().Run(r).Result;  // mrXxx equal the IDxxx values
}

// ---- TScreen --------------------------------------------------------------------------------

namespace {
/// The primary screen, whole or its available area: the same area the windows are fitted into.
TRect ScreenRect(bool available)
{
    const TScreenArea s = DesktopScreens().front();
    return available ? s.Available : s.Bounds;
}

Qt::CursorShape ShapeOf(int c) { return CursorShapeOf(c); }
}  // namespace

Qt::CursorShape CursorShapeOf(int c)
{
    switch (c) {
    case crArrow: return Qt::ArrowCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

TScreen::TScreen()
    : Width([] { return ScreenRect(false).Width(); }, [](const int&) {}),
      Height([] { return ScreenRect(false).Height(); }, [](const int&) {}),
      WorkAreaWidth([] { return ScreenRect(true).Width(); }, [](const int&) {}),
      WorkAreaHeight([] { return ScreenRect(true).Height(); }, [](const int&) {}),
      PixelsPerInch([] { return ScreenPixelsPerInch; }, [](const int&) {}),
      Cursor([this] { return cursor_; },
             [this](const int& c) {
                 if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
                 cursor_ = c;
                 if (c != crDefault) QApplication::setOverrideCursor(ShapeOf(c));
             })
{
}

TForm* TScreen::ActiveForm() const
{
    if (QWidget* m = QApplication::activeModalWidget()) {
        if (auto* w = dynamic_cast<TFormWindow*>(m)) return w->Form;
    }
    if (QWidget* a = QApplication::activeWindow()) {
        if (auto* w = dynamic_cast<TFormWindow*>(a)) return w->Form;
    }
    return nullptr;
}

std::vector<std::string> TScreen::Fonts() const
{
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(S(f));
    return out;
}

}  // namespace vcl
