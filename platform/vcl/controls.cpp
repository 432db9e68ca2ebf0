/*
 * Implements the component and control layer over Qt widgets. TComponent keeps a list of what it
 * owns and deletes it; TControl holds one widget, linked back through IBridge so ControlOf can
 * find the control behind any widget, and a parent for placement that is separate from its owner;
 * it turns Qt mouse events into control events, clicks and drag and drop within one window.
 * TWinControl adds children, tab order, key routing with form key preview, font inheritance and
 * layout: on resize it moves anchored children by the size change, then Realign packs aligned
 * children into the client area. Geometry changes go through SetBounds, which realigns an aligned
 * control's parent.
 */
#include "platform/vcl/controls.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPalette>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

#include "platform/vcl/bridge.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

// Sets the geometry and, for a hidden widget whose size changed, sends the resize event at once so
// its HandleResize lays out children immediately.
void SetGeometryNow(QWidget* w, const QRect& g)
{
    const QSize old = w->size();
    w->setGeometry(g);
    if (!w->isVisible() && old != w->size()) {
        // a hidden widget hears of its new size only when shown; its children and parts (the
        // viewport of a list) must fit it now, for what programs compute before showing
        QResizeEvent e(w->size(), old);
        QApplication::sendEvent(w, &e);
    }
}

// ---- TComponent -----------------------------------------------------------------------------

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    // The owner's list holds components in creation order.
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    // Owned components go first, while this object is still whole and on its owner's list.
    DestroyComponents();
    if (owner_) {
        auto& list = owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TComponent::DestroyComponents()
{
    // Deleting from the back destroys owned components in reverse order of creation.
    while (!components_.empty()) {
        delete components_.back();  // its destructor takes it off the list
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    // Only directly owned components are searched; the first with a matching Name wins.
    for (TComponent* c : components_) {
        if (c->Name == name) return c;
    }
    return nullptr;
}

// ---- TControl -------------------------------------------------------------------------------

namespace {
constexpr int DefaultDragThreshold = 5;  // pixels the mouse moves before a drag begins

TMouseButton ButtonOf(Qt::MouseButton b)
{
    // Any other button, including none, counts as the left one.
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}
}  // namespace

// State behind s_; widget is a QPointer so it reads null once Qt has deleted the widget.
struct TControl::TState {
    QPointer<QWidget> widget;
    TWinControl* parent = nullptr;
    TAlign align = alNone;
    TAnchors anchors = akLeft | akTop;
    TDragMode dragMode = dmManual;
    int cursor = crDefault;
    bool parentFont = true;
    bool colorSet = false;
    bool showHint = false;
    std::string hint;
    bool pressed = false;  // left button went down on this control
    // dragging
    bool dragPending = false;
    bool dragActive = false;
    int dragThreshold = DefaultDragThreshold;
    QPoint dragStart;
    TControl* dragTarget = nullptr;
    bool dragAccepted = false;
    // the client size the anchored children were last placed for (windowed controls)
    QSize laidOutFor;
};

// Position and size properties read the widget's live geometry and all set through SetBounds; with
// no widget they read 0.
TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner),
      Parent([this] { return s_->parent; }, [this](TWinControl* const& p) { SetParentImpl(p); }),
      Left([this] { return s_->widget ? s_->widget->geometry().x() : 0; },
           [this](const int& v) { SetBounds(v, Top, Width, Height); }),
      Top([this] { return s_->widget ? s_->widget->geometry().y() : 0; },
          [this](const int& v) { SetBounds(Left, v, Width, Height); }),
      Width([this] { return s_->widget ? s_->widget->width() : 0; },
            [this](const int& v) { SetBounds(Left, Top, v, Height); }),
      Height([this] { return s_->widget ? s_->widget->height() : 0; },
             [this](const int& v) { SetBounds(Left, Top, Width, v); }),
      ClientWidth([this] { return ClientRect().Right; },
                  [this](const int& v) { SetBounds(Left, Top, v + (Width - ClientRect().Right), Height); }),
      ClientHeight([this] { return ClientRect().Bottom; },
                   [this](const int& v) { SetBounds(Left, Top, Width, v + (Height - ClientRect().Bottom)); }),
      Visible([this] { return s_->widget && !s_->widget->isHidden(); },
              [this](const bool& v) {
                  if (!s_->widget) return;
                  s_->widget->setVisible(v);
                  // Showing or hiding an aligned control changes the room its siblings get, so the
                  // parent lays them out again.
                  if (s_->parent && s_->align != alNone) s_->parent->Realign();
              }),
      // the control's own flag: a control in a disabled panel still says Enabled
      Enabled([this] { return s_->widget && !s_->widget->testAttribute(Qt::WA_ForceDisabled); },
              [this](const bool& v) {
                  if (s_->widget) s_->widget->setEnabled(v);
              }),
      Color([this] { return color_; },
            [this](const TColor& v) {
                color_ = v;
                // colorSet stays true from now on; until then ApplyColorToWidget leaves the
                // style's palette alone.
                s_->colorSet = true;
                ColorChanged();
            }),
      Font(new TFont),
      ParentFont([this] { return s_->parentFont; },
                 [this](const bool& v) {
                     s_->parentFont = v;
                     if (v && s_->parent) {
                         // The flag tells the font's OnChange this is inherited, so ParentFont
                         // stays true.
                         settingParentFont_ = true;
                         Font->Assign(*s_->parent->Font);
                         settingParentFont_ = false;
                     }
                 }),
      Hint([this] { return s_->hint; },
           [this](const std::string& v) {
               s_->hint = v;
               // The tooltip carries the hint only while ShowHint is on; the text is kept either
               // way.
               if (s_->widget) s_->widget->setToolTip(s_->showHint ? Q(v) : QString());
           }),
      ShowHint([this] { return s_->showHint; },
               [this](const bool& v) {
                   s_->showHint = v;
                   if (s_->widget) s_->widget->setToolTip(v ? Q(s_->hint) : QString());
               }),
      Align([this] { return s_->align; },
            [this](const TAlign& v) {
                s_->align = v;
                // Changing alignment lays out the siblings again.
                if (s_->parent) s_->parent->Realign();
            }),
      Anchors([this] { return s_->anchors; }, [this](const TAnchors& v) { s_->anchors = v; }),
      DragMode([this] { return s_->dragMode; }, [this](const TDragMode& v) { s_->dragMode = v; }),
      Cursor([this] { return s_->cursor; },
             [this](const int& v) {
                 s_->cursor = v;
                 if (!s_->widget) return;
                 // crDefault returns the widget to the cursor it inherits.
                 if (v == crDefault) s_->widget->unsetCursor();
                 else s_->widget->setCursor(CursorShapeOf(v));
             }),
      s_(std::make_unique<TState>())
{
    s_->widget = widget;
    // The back pointer is what ControlOf follows to route widget events to this control.
    if (auto* b = dynamic_cast<IBridge*>(widget)) b->Control = this;
    Font->OnChange = [this] {
        // Any font change not made by inheritance turns ParentFont off.
        if (!settingParentFont_) s_->parentFont = false;
        FontChanged();
    };
    // A control is placed on the windowed control that owns it; a form is a window of its own,
    // which its owner only keeps (placed there, it would also be laid out before it is built).
    auto* wc = dynamic_cast<TWinControl*>(owner);
    // Parenting comes after Font and its handler exist, since SetParentImpl copies the parent's
    // font.
    if (wc && !qobject_cast<QDialog*>(widget)) SetParentImpl(wc);
}

TControl::~TControl()
{
    // owned controls go first, each with its own widget, while this control's widget and lists
    // are still whole (derived parts may be gone already)
    DestroyComponents();
    // A drag in progress ends without a drop, firing OnEndDrag if it had started.
    EndDrag(false);
    if (s_->parent) {
        auto& list = s_->parent->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // children placed here but owned elsewhere lose their parent before the widget goes (the
    // derived parts are gone by now: no cast to the windowed control here)
    for (TControl* c : children_) c->s_->parent = nullptr;
    children_.clear();
    if (s_->widget) {
        // Back pointers are cleared before the delete so events raised while the widgets are
        // destroyed reach no half-destroyed control.
        if (auto* b = dynamic_cast<IBridge*>(s_->widget.data())) b->Control = nullptr;
        // widgets of controls owned elsewhere go down with this one: silence them first
        for (QObject* child : s_->widget->findChildren<QObject*>()) {
            if (auto* b = dynamic_cast<IBridge*>(child)) b->Control = nullptr;
        }
        // Qt deletes child widgets with their parent; the QPointers of those controls then read
        // null.
        delete s_->widget.data();
    }
    delete Font;
}

QWidget* TControl::Widget() const { return s_->widget.data(); }

TControl* TControl::ControlOf(QWidget* w)
{
    // Walks up the widget parents so an inner part finds its control; a bridge whose Control was
    // cleared is skipped and the search goes on upward.
    for (; w; w = w->parentWidget()) {
        if (auto* b = dynamic_cast<IBridge*>(w)) {
            if (b->Control) return b->Control;
        }
    }
    return nullptr;
}

void TControl::SetParentImpl(TWinControl* p)
{
    if (p == s_->parent) return;
    if (s_->parent) {
        auto& list = s_->parent->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    s_->parent = p;
    if (!s_->widget) return;
    // Read before setParent, which hides the widget; only a widget explicitly hidden stays hidden,
    // any other is shown in the new parent.
    const bool hidden = s_->widget->isHidden() && s_->widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (p) {
        if (auto* self = dynamic_cast<TWinControl*>(this)) {
            // a new windowed control comes last in the tab order of its parent
            int n = 0;
            // Counted before this control joins the list: with two windowed siblings, its tab
            // order is 2.
            for (TControl* c : p->children_) n += dynamic_cast<TWinControl*>(c) != nullptr;
            self->tabOrder_ = n;
        }
        p->children_.push_back(this);
        // Geometry is saved and restored around setParent so the widget keeps its bounds in the
        // new parent.
        const QRect g = s_->widget->geometry();
        s_->widget->setParent(p->ClientWidget());
        s_->widget->setGeometry(g);
        if (!hidden) s_->widget->show();
        if (s_->parentFont) {
            settingParentFont_ = true;
            Font->Assign(*p->Font);
            settingParentFont_ = false;
        }
        // An aligned control joining a parent takes its place in that parent's layout.
        if (s_->align != alNone) p->Realign();
    } else {
        // The widget is detached from the window; the control keeps it.
        s_->widget->setParent(nullptr);
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (!s_->widget) return;
    // Negative sizes become 0.
    width = std::max(0, width);
    height = std::max(0, height);
    SetGeometryNow(s_->widget, QRect(left, top, width, height));
    // An aligned control's own size change may move its siblings, so the parent lays them out
    // again.
    if (s_->parent && s_->align != alNone) s_->parent->Realign();
}

TRect TControl::BoundsRect() const
{
    return s_->widget ? FromQRect(s_->widget->geometry()) : TRect{};
}

TRect TControl::ClientRect() const
{
    if (auto* wc = dynamic_cast<const TWinControl*>(this)) {
        QWidget* c = wc->ClientWidget();
        // A windowed control with a separate inner client widget measures its client area by that
        // widget; otherwise by the whole widget.
        if (c && c != s_->widget) return {0, 0, c->width(), c->height()};
    }
    return s_->widget ? TRect{0, 0, s_->widget->width(), s_->widget->height()} : TRect{};
}

void TControl::Show() { Visible = true; }
void TControl::Hide() { Visible = false; }

void TControl::Invalidate()
{
    if (s_->widget) s_->widget->update();
}

void TControl::Repaint()
{
    if (s_->widget) s_->widget->repaint();
}

void TControl::Update()
{
    // Paints at once, as Repaint does.
    if (s_->widget) s_->widget->repaint();
}

void TControl::BringToFront()
{
    if (s_->widget) s_->widget->raise();
}

void TControl::SendToBack()
{
    if (s_->widget) s_->widget->lower();
}

TPoint TControl::ClientToScreen(const TPoint& p) const
{
    // Without a widget the point comes back unchanged; ScreenToClient below does the same.
    const QPoint q = s_->widget ? s_->widget->mapToGlobal(QPoint(p.X, p.Y)) : QPoint(p.X, p.Y);
    return {q.x(), q.y()};
}

TPoint TControl::ScreenToClient(const TPoint& p) const
{
    const QPoint q = s_->widget ? s_->widget->mapFromGlobal(QPoint(p.X, p.Y)) : QPoint(p.X, p.Y);
    return {q.x(), q.y()};
}

TForm* TControl::ParentForm() const
{
    // Follows parents, not owners, and returns the nearest form, this control included.
    for (const TControl* c = this; c; c = c->s_->parent) {
        if (auto* f = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(f);
    }
    return nullptr;
}

void TControl::FireClick() { Fire(OnClick, this); }
void TControl::Click() { FireClick(); }

void TControl::FontChanged()
{
    ApplyFontToWidget();
}

void TControl::ApplyFontToWidget()
{
    if (!s_->widget) return;
    s_->widget->setFont(Font->ToQFont());
    // Only the Active and Inactive groups get the font colour, below.
    QPalette pal = s_->widget->palette();
    const QColor fc = ToQColor(Font->Color);
    // The font colour is the text of an enabled control; a disabled one keeps the greyed text
    // of its style, so that it looks disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, fc);
        pal.setColor(group, QPalette::Text, fc);
        pal.setColor(group, QPalette::ButtonText, fc);
    }
    s_->widget->setPalette(pal);
}

void TControl::ColorChanged() { ApplyColorToWidget(); }

void TControl::ApplyColorToWidget()
{
    // Does nothing until Color has been set, so an untouched control keeps its style's colours.
    if (!s_->widget || !s_->colorSet) return;
    QPalette pal = s_->widget->palette();
    const QColor c = ToQColor(color_);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    s_->widget->setPalette(pal);
    // Without autofill the Window colour would not be painted behind the control.
    s_->widget->setAutoFillBackground(true);
}

// ---- mouse ----

void TControl::HandleMouseDown(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        s_->pressed = true;
        // Automatic drag mode arms a drag that starts once the mouse passes the threshold.
        if (s_->dragMode == dmAutomatic && !s_->dragActive) {
            s_->dragPending = true;
            s_->dragThreshold = DefaultDragThreshold;
            s_->dragStart = p;
        }
    }
    TShiftState shift = ShiftFrom(e->modifiers(), e->buttons());
    Fire(OnMouseDown, this, ButtonOf(e->button()), shift, p.x(), p.y());
    // The popup menu opens after OnMouseDown, at the click's screen position, only with AutoPopup
    // on.
    if (e->button() == Qt::RightButton && PopupMenu && PopupMenu->AutoPopup && s_->widget) {
        PopupMenu->PopupComponent = this;
        const QPoint g = s_->widget->mapToGlobal(p);
        PopupMenu->Popup(g.x(), g.y());
    }
}

void TControl::HandleMouseMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (s_->dragPending || s_->dragActive) {
        DragMove(e);
    }
    Fire(OnMouseMove, this, ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TControl::HandleMouseUp(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Taken before DragFinish clears dragActive, so a drag's release does not also click.
    const bool wasDragging = s_->dragActive;
    if (e->button() == Qt::LeftButton && (s_->dragActive || s_->dragPending)) {
        DragFinish(e);
    }
    Fire(OnMouseUp, this, ButtonOf(e->button()), ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
    if (e->button() == Qt::LeftButton) {
        const bool inside = s_->widget && s_->widget->rect().contains(p);
        // A click needs the press here, the release inside the widget, no drag, and a control that
        // clicks on release.
        if (s_->pressed && inside && !wasDragging && ClicksOnMouseUp()) FireClick();
        s_->pressed = false;
    }
}

void TControl::HandleDblClick(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // Marking pressed lets the release after a double click fire a click as well.
        s_->pressed = true;
        Fire(OnDblClick, this);
    }
}

bool TControl::HandleWheel(QWheelEvent* e)
{
    // Without a handler the wheel is reported unhandled.
    if (!OnMouseWheel) return false;
    bool handled = false;
    const QPoint p = e->position().toPoint();
    Fire(OnMouseWheel, this, ShiftFrom(e->modifiers(), e->buttons()), e->angleDelta().y(),
         TPoint{p.x(), p.y()}, handled);
    return handled;
}

bool TControl::HandleKeyDown(QKeyEvent*) { return true; }
bool TControl::HandleKeyUp(QKeyEvent*) { return true; }
void TControl::HandlePaint(QPaintEvent*) {}
// The event is not used, so callers may pass null.
void TControl::HandleResize(QResizeEvent*) { Fire(OnResize, this); }
void TControl::HandleFocus(bool) {}

// ---- dragging inside one form ----

void TControl::BeginDrag(bool immediate, int threshold)
{
    if (!s_->widget) return;
    // The drag starts from the cursor's current position in this control's coordinates.
    s_->dragStart = s_->widget->mapFromGlobal(QCursor::pos());
    // A negative threshold means the default of 5 pixels.
    s_->dragThreshold = threshold < 0 ? DefaultDragThreshold : threshold;
    if (immediate) {
        s_->dragPending = false;
        s_->dragActive = true;
        s_->dragTarget = nullptr;
        s_->dragAccepted = false;
    } else {
        s_->dragPending = true;
    }
}

bool TControl::Dragging() const { return s_->dragActive; }

void TControl::EndDrag(bool drop)
{
    // With no drag active or pending there is nothing to end.
    if (!s_->dragActive && !s_->dragPending) return;
    const bool wasActive = s_->dragActive;
    s_->dragActive = false;
    s_->dragPending = false;
    // A drop reaches a target only when it has accepted.
    TControl* target = drop && s_->dragAccepted ? s_->dragTarget : nullptr;
    s_->dragTarget = nullptr;
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // OnEndDrag runs only for a drag that started, always with point 0, 0; a pending one ends
    // silently.
    if (wasActive) Fire(OnEndDrag, this, target, 0, 0);
}

void TControl::DragMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (s_->dragPending) {
        // Example: with threshold 5, a move of 3 right and 1 down (4) stays pending; 3 and 2 (5)
        // starts the drag.
        if ((p - s_->dragStart).manhattanLength() < s_->dragThreshold) return;
        s_->dragPending = false;
        s_->dragActive = true;
        s_->dragTarget = nullptr;
        s_->dragAccepted = false;
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
    }
    // the control under the pointer, looked for inside this control's window
    QWidget* top = s_->widget->window();
    const QPoint inTop = s_->widget->mapTo(top, p);
    // childAt gives the deepest widget at the point, or null over the window itself, which then
    // stands as the target.
    QWidget* under = top->childAt(inTop);
    TControl* target = ControlOf(under ? under : top);
    // The previous target hears dsDragLeave; what it answers is ignored.
    if (target != s_->dragTarget && s_->dragTarget) {
        bool dummy = false;
        TControl* old = s_->dragTarget;
        const QPoint op = old->s_->widget ? old->s_->widget->mapFrom(top, inTop) : QPoint();
        Fire(old->OnDragOver, old, this, op.x(), op.y(), dsDragLeave, dummy);
    }
    const TDragState state = target != s_->dragTarget ? dsDragEnter : dsDragMove;
    s_->dragTarget = target;
    // Acceptance is asked anew on every move; a target without OnDragOver refuses.
    s_->dragAccepted = false;
    if (target && target->OnDragOver && target->s_->widget) {
        const QPoint tp = target->s_->widget->mapFrom(top, inTop);
        bool accept = false;
        Fire(target->OnDragOver, target, this, tp.x(), tp.y(), state, accept);
        s_->dragAccepted = accept;
    }
    if (QApplication::overrideCursor()) {
        // The cursor shows acceptance only while an override cursor is set.
        QApplication::changeOverrideCursor(s_->dragAccepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    }
}

void TControl::DragFinish(QMouseEvent* e)
{
    // Released before the threshold: no drag happened and no events fire.
    if (s_->dragPending) {
        s_->dragPending = false;
        return;
    }
    DragMove(e);  // the drop point decides the target
    TControl* target = s_->dragAccepted ? s_->dragTarget : nullptr;
    QPoint tp;
    if (target && target->s_->widget) {
        QWidget* top = s_->widget->window();
        tp = target->s_->widget->mapFrom(top, s_->widget->mapTo(top, e->position().toPoint()));
    }
    // State is cleared before the handlers run, so they see no drag in progress.
    s_->dragActive = false;
    s_->dragTarget = nullptr;
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // OnDragDrop comes before OnEndDrag, which gets a null target when the drop was refused.
    if (target) Fire(target->OnDragDrop, target, this, tp.x(), tp.y());
    Fire(OnEndDrag, this, target, tp.x(), tp.y());
}

// ---- TWinControl ----------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner, QWidget* widget)
    : TControl(owner, widget),
      TabOrder([this] { return tabOrder_; },
               [this](const int& v) {
                   TWinControl* p = Parent;
                   // An unparented control keeps the value as given.
                   if (!p) {
                       tabOrder_ = v;
                       return;
                   }
                   // renumber the windowed siblings with this one moved to place v
                   std::vector<TWinControl*> order;
                   for (TControl* c : p->children_) {
                       if (auto* w = dynamic_cast<TWinControl*>(c); w && w != this) order.push_back(w);
                   }
                   std::stable_sort(order.begin(), order.end(),
                                    [](TWinControl* a, TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
                   // Example: siblings ordered A, B, C and v = 1 give A, this, B, C, renumbered 0
                   // to 3; v beyond the end clamps to last.
                   order.insert(order.begin() + std::clamp(v, 0, static_cast<int>(order.size())), this);
                   for (size_t i = 0; i < order.size(); ++i) order[i]->tabOrder_ = static_cast<int>(i);
                   // The new order is applied to Qt's focus chain.
                   p->ChainTabOrder();
               }),
      TabStop([this] { return Widget() && Widget()->focusPolicy() != Qt::NoFocus; },
              [this](const bool& v) {
                  // StrongFocus takes focus from both Tab and clicks.
                  if (Widget()) Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
              })
{
    // Records the starting size so the first resize moves anchored children by the difference.
    if (widget) s_->laidOutFor = widget->size();
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

void TWinControl::ChainTabOrder()
{
    std::vector<TWinControl*> order;
    for (TControl* c : children_) {
        if (auto* w = dynamic_cast<TWinControl*>(c)) order.push_back(w);
    }
    std::stable_sort(order.begin(), order.end(), [](TWinControl* a, TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
    // Qt's chain is set pair by pair, each widget followed by the next in tab order.
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void TWinControl::SetFocus()
{
    if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Widget() && Widget()->hasFocus(); }

// isHidden checks only this widget's own flag, not its ancestors.
bool TWinControl::CanFocus() const { return Widget() && Widget()->isEnabled() && !Widget()->isHidden(); }

namespace {
// Qt hands a key a control leaves unused on to its parents; on the original platform only the
// focused control (and a previewing form) saw it.
bool OwnKey(const TWinControl* c)
{
    QWidget* f = QApplication::focusWidget();
    // With no focus widget, every control takes the key.
    return !f || TControl::ControlOf(f) == c;
}
}  // namespace

bool TWinControl::HandleKeyDown(QKeyEvent* e)
{
    // A key passed up from another focused control gets true, as an untouched key does.
    if (!OwnKey(this)) return true;
    uint16_t key = VKFromQtKey(e->key(), e->modifiers());
    // A key without a virtual key code (a kana of a Japanese layout) still types its character:
    // only a handler that clears a real code discards the key.
    const bool coded = key != 0;
    const TShiftState shift = ShiftFrom(e->modifiers());
    TForm* form = ParentForm();
    if (form && form != this && form->KeyPreview) {
        Fire(form->OnKeyDown, form, key, shift);
        // A preview handler that clears a real code stops the key before the control's OnKeyDown.
        if (coded && key == 0) return false;
    }
    Fire(OnKeyDown, this, key, shift);
    // Example: a key with no code returns true though handlers saw 0; a real code cleared by
    // OnKeyDown returns false.
    return !coded || key != 0;
}

bool TWinControl::HandleKeyUp(QKeyEvent* e)
{
    if (!OwnKey(this)) return true;
    uint16_t key = VKFromQtKey(e->key(), e->modifiers());
    const TShiftState shift = ShiftFrom(e->modifiers());
    TForm* form = ParentForm();
    if (form && form != this && form->KeyPreview) {
        Fire(form->OnKeyUp, form, key, shift);
        // Unlike key down, a key without a code starts at 0, so its release always yields false.
        if (key == 0) return false;
    }
    Fire(OnKeyUp, this, key, shift);
    return key != 0;
}

bool TWinControl::HandleKeyPress(QKeyEvent*, char16_t& c)
{
    if (!OwnKey(this)) return true;
    TForm* form = ParentForm();
    if (form && form != this && form->KeyPreview) {
        Fire(form->OnKeyPress, form, c);
        // A character cleared by the preview never reaches the control's OnKeyPress.
        if (c == 0) return false;
    }
    Fire(OnKeyPress, this, c);
    return c != 0;
}

void TWinControl::HandleFocus(bool in)
{
    if (in) Fire(OnEnter, this);
    else Fire(OnExit, this);
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* c : children_) {
        // Only children still inheriting take the font; each assignment runs that child's
        // FontChanged, so the font flows down the tree.
        if (c->s_->parentFont) {
            c->settingParentFont_ = true;
            c->Font->Assign(*Font);
            c->settingParentFont_ = false;
        }
    }
}

void TWinControl::HandleResize(QResizeEvent*)
{
    QWidget* client = ClientWidget();
    if (client) {
        const QSize now = client == Widget() ? Widget()->size() : client->size();
        const QSize before = s_->laidOutFor;
        // laidOutFor is invalid only for a control built without a widget; then nothing moves and
        // the current size is recorded.
        if (before.isValid() && now != before) {
            const int dw = now.width() - before.width();
            const int dh = now.height() - before.height();
            for (TControl* c : children_) {
                const TAnchors a = c->s_->anchors;
                // Aligned children are left to Realign, and left-top anchored ones stay put.
                if (c->s_->align != alNone || a == (akLeft | akTop) || !c->Widget()) continue;
                QRect g = c->Widget()->geometry();
                // Example: widened by 30, a left-and-right anchored child grows 30 wider; one
                // anchored right only moves 30 right.
                if (a & akRight) {
                    if (a & akLeft) g.setWidth(std::max(0, g.width() + dw));
                    else g.moveLeft(g.left() + dw);
                }
                if (a & akBottom) {
                    if (a & akTop) g.setHeight(std::max(0, g.height() + dh));
                    else g.moveTop(g.top() + dh);
                }
                c->SetBounds(g.x(), g.y(), g.width(), g.height());
            }
        }
        s_->laidOutFor = now;
    }
    // Anchors move first, then alignment; OnResize fires last, seeing the final layout.
    Realign();
    TControl::HandleResize(nullptr);
}

void TWinControl::Realign()
{
    QWidget* client = ClientWidget();
    if (!client) return;
    QRect r(0, 0, client == Widget() ? Widget()->width() : client->width(),
            client == Widget() ? Widget()->height() : client->height());
    auto place = [](TControl* c, const QRect& g) {
        // Only changed geometry is set: an aligned child's SetBounds calls Realign again, which
        // comes to rest once every child already fits.
        if (c->Widget()->geometry() != g) c->SetBounds(g.x(), g.y(), g.width(), g.height());
    };
    // Top, bottom, left and right children take edges in turn, in child-list order within a pass;
    // client children fill what remains.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : children_) {
            // Hidden children take no room.
            if (c->s_->align != pass || !c->Widget() || c->Widget()->isHidden()) continue;
            const QRect g = c->Widget()->geometry();
            switch (pass) {
            case alTop:
                place(c, QRect(r.x(), r.y(), r.width(), g.height()));
                r.setTop(r.top() + g.height());
                break;
            case alBottom:
                // bottom() is inclusive, hence the +1: client height 100 and a 20-pixel child give
                // top 80, leaving bottom 79.
                place(c, QRect(r.x(), r.bottom() + 1 - g.height(), r.width(), g.height()));
                r.setBottom(r.bottom() - g.height());
                break;
            case alLeft:
                place(c, QRect(r.x(), r.y(), g.width(), r.height()));
                r.setLeft(r.left() + g.width());
                break;
            case alRight:
                place(c, QRect(r.right() + 1 - g.width(), r.y(), g.width(), r.height()));
                r.setRight(r.right() - g.width());
                break;
            default:
                // Clamped for when earlier edges have used up the room; several client children
                // all get the same remaining rectangle.
                place(c, QRect(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height())));
                break;
            }
        }
    }
}

}  // namespace vcl
