/*
 * Test helpers that drive the library's Qt-backed windows without a person at the keyboard.
 * TScriptedDialogs answers modal dialogs from a queue, and TDialogScript swaps it in for its
 * lifetime. OnNextModal hooks the application's modal-begin event to run test code on the next
 * modal form. The remaining functions send synthetic clicks, drags, keys and combo choices to the
 * underlying widgets, or save screenshots. Each one ends with ProcessEvents so the effects are
 * visible to the test.
 */
#include "dialogs/window_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include "platform/vcl/qtglue.h"

namespace windowtest {

// Each request is recorded before answering. With the queue empty, the request counts as
// Unexpected and gets a default answer. An answer with an empty Value takes the request's Value,
// so an input box keeps its offered text.
vcl::TDialogAnswer TScriptedDialogs::Run(const vcl::TDialogRequest& request)
{
    Requests.push_back(request);
    if (answers_.empty()) {
        ++Unexpected;
        return {};
    }
    vcl::TDialogAnswer a = answers_.front();
    answers_.pop_front();
    if (a.Value.empty())
        a.Value = request.Value;
    return a;
}

void TScriptedDialogs::Then(int result, const std::string& value)
{
    vcl::TDialogAnswer a;
    a.Result = result;
    a.Value = value;
    answers_.push_back(a);
}

TDialogScript::TDialogScript() : service_(std::make_shared<TScriptedDialogs>())
{
    // The previous service is kept so the destructor can restore it, which lets scripts nest.
    previous_ = vcl::SetDialogService(service_);
}

TDialogScript::~TDialogScript()
{
    vcl::SetDialogService(previous_);
}

void ProcessEvents()
{
    // Several passes let events posted by handlers during an earlier pass run too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void OnNextModal(std::function<void(vcl::TForm*)> drive)
{
    // The drive function is held through a shared pointer so the handler lambda stays copyable.
    auto pending = std::make_shared<std::function<void(vcl::TForm*)>>(std::move(drive));
    vcl::Application->OnModalBegin = [pending](vcl::TObject* sender) {
        // fn is moved out first so it outlives the handler being cleared on the next line;
        // clearing it means only one modal form is driven.
        auto fn = std::move(*pending);
        vcl::Application->OnModalBegin = nullptr;
        ProcessEvents();
        if (fn)
            fn(dynamic_cast<vcl::TForm*>(sender));
    };
}

namespace {

QPoint Centre(vcl::TListBox* list, int i)
{
    const vcl::TRect r = list->ItemRect(i);
    // A rect at Left 0, Top 20 with width 100 and height 18 gives the point (50, 29).
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}

Qt::KeyboardModifiers Mods(vcl::TShiftState s)
{
    Qt::KeyboardModifiers m;
    if (s.Contains(vcl::ssShift))
        m |= Qt::ShiftModifier;
    if (s.Contains(vcl::ssCtrl))
        m |= Qt::ControlModifier;
    return m;
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void ClickLine(vcl::TListBox* list, int i, vcl::TShiftState shift)
{
    QWidget* w = list->ClientWidget();
    QTest::mouseClick(w, Qt::LeftButton, Mods(shift), Centre(list, i));
    ProcessEvents();
}

void DoubleClickLine(vcl::TListBox* list, int i)
{
    QWidget* w = list->ClientWidget();
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, Centre(list, i));
    ProcessEvents();
}

void PressKey(vcl::TWinControl* control, uint16_t vk)
{
    QWidget* w = control->Widget();
    w->setFocus();
    const int key = vcl::QtKeyFromVK(vk);
    // Only Return carries text, "\r".
    const QString text = vk == vcl::VK_RETURN ? QString("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
    ProcessEvents();
}

void ChooseItem(vcl::TComboBox* combo, int index)
{
    QComboBox* c = combo->Combo();
    c->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only on user choice.
    Q_EMIT c->activated(index);
    ProcessEvents();
}

void DragLine(vcl::TListBox* list, int from, vcl::TPoint to)
{
    QWidget* w = list->ClientWidget();
    const QPoint start = Centre(list, from);
    const QPoint end(to.X, to.Y);
    SendMouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    constexpr int Steps = 6;
    for (int i = 1; i <= Steps; ++i)
        SendMouse(w, QEvent::MouseMove, start + (end - start) * i / Steps, Qt::NoButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    ProcessEvents();
}

bool Grab(vcl::TForm* form, const std::string& pngFile)
{
    ProcessEvents();
    const QPixmap pix = form->Window()->grab();
    // Returns false if the grab is empty or the PNG cannot be saved.
    return !pix.isNull() && pix.save(vcl::Q(pngFile), "PNG");
}

}  // namespace windowtest
