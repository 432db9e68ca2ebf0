#pragma once
// The Qt side of every control: a widget class that hands its events to its TControl. Only the
// library's own sources include this header.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWidget>
#include <exception>
#include <utility>

#include "platform/vcl/controls.h"

namespace vcl {

/// Shows an exception that escaped an event handler and lets the program go on (the
/// application object's handler; silent for EAbort).
void HandleEventException(std::exception_ptr e);

/// Sets a widget's geometry and, when it is hidden, lets it and its control react at once.
void SetGeometryNow(QWidget* w, const QRect& g);

/// Calls an event handler when one is set; an exception it lets escape goes to the application.
template <typename F, typename... A>
void Fire(const F& handler, A&&... args)
{
    if (!handler) return;
    try {
        handler(std::forward<A>(args)...);
    } catch (...) {
        HandleEventException(std::current_exception());
    }
}

/// Runs a piece of the library's own event processing that calls program code.
template <typename F>
void Guard(F&& f)
{
    try {
        f();
    } catch (...) {
        HandleEventException(std::current_exception());
    }
}

/// What every bridged widget carries: the control it reports to (nullptr once that is gone).
struct IBridge {
    virtual ~IBridge() = default;
    TControl* Control = nullptr;
};

template <typename QBase>
class TBridge : public QBase, public IBridge {
public:
    template <typename... A>
    explicit TBridge(A&&... args) : QBase(std::forward<A>(args)...)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QBase::mousePressEvent(e);
        if (Control) Control->HandleMouseDown(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QBase::mouseMoveEvent(e);
        if (Control) Control->HandleMouseMove(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QBase::mouseReleaseEvent(e);
        if (Control) Control->HandleMouseUp(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QBase::mouseDoubleClickEvent(e);
        if (Control) Control->HandleDblClick(e);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        if (Control && Control->HandleWheel(e)) return;
        QBase::wheelEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (Control && !Control->HandleKeyDown(e)) return;
        auto* wc = dynamic_cast<TWinControl*>(Control);
        if (wc && !e->text().isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            char16_t c = e->text().at(0).unicode();
            if (!wc->HandleKeyPress(e, c)) return;
            if (c != e->text().at(0).unicode()) {
                QKeyEvent changed(e->type(), e->key(), e->modifiers(), QString(QChar(c)));
                QBase::keyPressEvent(&changed);
                return;
            }
        }
        QBase::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (Control && !Control->HandleKeyUp(e)) return;
        QBase::keyReleaseEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QBase::paintEvent(e);
        if (Control) Control->HandlePaint(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QBase::resizeEvent(e);
        if (Control) Control->HandleResize(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QBase::focusInEvent(e);
        if (Control) Control->HandleFocus(true);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QBase::focusOutEvent(e);
        if (Control) Control->HandleFocus(false);
    }
};

/// Creates a bridged widget of type QBase for a control; the control sets itself in afterwards.
template <typename QBase, typename... A>
TBridge<QBase>* MakeBridge(A&&... args)
{
    return new TBridge<QBase>(std::forward<A>(args)...);
}

}  // namespace vcl
