#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/vcl/property.h"
#include "platform/vcl/types.h"

class QWidget;
class QMouseEvent;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

namespace vcl {

class TWinControl;
class TPopupMenu;
class TForm;

/// Root of the library's classes; event handlers receive their sender as a TObject*.
class TObject {
public:
    virtual ~TObject() = default;
};

/// A component owns the components created with it as owner and destroys them with itself,
/// the last created first. Every link between two components (owner, parent, page control) is
/// cut at both ends by whichever of them goes first, so they may be destroyed in any order.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    [[nodiscard]] TComponent* Owner() const noexcept { return owner_; }
    [[nodiscard]] int ComponentCount() const noexcept { return static_cast<int>(components_.size()); }
    [[nodiscard]] TComponent* Components(int i) const { return components_.at(static_cast<size_t>(i)); }
    /// The owned component of that name, or nullptr.
    [[nodiscard]] TComponent* FindComponent(const std::string& name) const;

    /// Destroys the owned components now, the last created first.
    void DestroyComponents();

    std::string Name;
    intptr_t Tag = 0;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

/// A visible control over one Qt widget. A control created with a windowed control (a form, a
/// panel, a group box) as owner is placed on it; `Parent` moves it elsewhere.
class TControl : public TComponent {
public:
    ~TControl() override;

    TProperty<TWinControl*> Parent;
    TProperty<int> Left;
    TProperty<int> Top;
    TProperty<int> Width;
    TProperty<int> Height;
    TProperty<int> ClientWidth;
    TProperty<int> ClientHeight;
    TProperty<bool> Visible;
    TProperty<bool> Enabled;
    TProperty<TColor> Color;
    /// The control's font; it follows the parent's font until it is changed itself.
    TFont* const Font;
    TProperty<bool> ParentFont;
    TProperty<std::string> Hint;
    TProperty<bool> ShowHint;
    TProperty<TAlign> Align;
    TProperty<TAnchors> Anchors;
    TProperty<TDragMode> DragMode;
    /// The mouse cursor over the control (crDefault, crHelp, ...).
    TProperty<int> Cursor;
    TPopupMenu* PopupMenu = nullptr;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TNotifyEvent OnResize;

    virtual void SetBounds(int left, int top, int width, int height);
    [[nodiscard]] TRect BoundsRect() const;
    [[nodiscard]] TRect ClientRect() const;
    void Show();
    void Hide();
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();
    void BringToFront();
    void SendToBack();
    [[nodiscard]] TPoint ClientToScreen(const TPoint& p) const;
    [[nodiscard]] TPoint ScreenToClient(const TPoint& p) const;
    /// Starts dragging this control: at once, or after the mouse has moved by the threshold.
    void BeginDrag(bool immediate, int threshold = -1);
    void EndDrag(bool drop);
    [[nodiscard]] bool Dragging() const;
    /// The form this control is on (itself for a form).
    [[nodiscard]] TForm* ParentForm() const;

    /// The Qt widget of this control.
    [[nodiscard]] QWidget* Widget() const;
    /// The control whose widget is w or holds w, or nullptr.
    [[nodiscard]] static TControl* ControlOf(QWidget* w);

    // ---- called by the widget bridge; not for program code ----
    virtual void HandleMouseDown(QMouseEvent* e);
    virtual void HandleMouseMove(QMouseEvent* e);
    virtual void HandleMouseUp(QMouseEvent* e);
    virtual void HandleDblClick(QMouseEvent* e);
    virtual bool HandleWheel(QWheelEvent* e);
    /// false when a handler set the key to 0, so the widget must not act on it.
    virtual bool HandleKeyDown(QKeyEvent* e);
    virtual bool HandleKeyUp(QKeyEvent* e);
    virtual void HandlePaint(QPaintEvent* e);
    virtual void HandleResize(QResizeEvent* e);
    virtual void HandleFocus(bool in);
    virtual void Click();
    virtual void FontChanged();
    virtual void ColorChanged();
    /// Whether a press and release of the left button is a click of this control.
    [[nodiscard]] virtual bool ClicksOnMouseUp() const { return true; }

protected:
    /// Takes the widget over (the control owns it from then on) and places it on the owner
    /// when the owner is windowed.
    TControl(TComponent* Owner, QWidget* widget);
    void FireClick();

    TColor color_ = clBtnFace;

private:
    friend class TWinControl;
    void SetParentImpl(TWinControl* p);
    void ApplyFontToWidget();
    void ApplyColorToWidget();
    void DragMove(QMouseEvent* e);
    void DragFinish(QMouseEvent* e);

    struct TState;
    std::unique_ptr<TState> s_;
    bool settingParentFont_ = false;
    // The controls placed on this one (only a windowed control has any). The list belongs to the
    // base part, so it stays whole until the last destructor has run: controls owned by a derived
    // windowed control are destroyed after its own parts are gone and still take themselves off it.
    std::vector<TControl*> children_;
};

/// A control that holds other controls and takes the keyboard focus.
class TWinControl : public TControl {
public:
    TProperty<int> TabOrder;
    TProperty<bool> TabStop;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    [[nodiscard]] int ControlCount() const noexcept { return static_cast<int>(children_.size()); }
    [[nodiscard]] TControl* Controls(int i) const { return children_.at(static_cast<size_t>(i)); }
    void SetFocus();
    [[nodiscard]] bool Focused() const;
    [[nodiscard]] bool CanFocus() const;
    /// Places the aligned children (top, bottom, left, right, then client) again.
    void Realign();

    /// The widget children are placed on (the client area).
    [[nodiscard]] virtual QWidget* ClientWidget() const;

    bool HandleKeyDown(QKeyEvent* e) override;
    bool HandleKeyUp(QKeyEvent* e) override;
    /// The typed character through OnKeyPress; false when a handler discarded it (set it to 0),
    /// with `replacement` set when it changed it.
    bool HandleKeyPress(QKeyEvent* e, char16_t& replacement);
    void HandleResize(QResizeEvent* e) override;
    void HandleFocus(bool in) override;
    void FontChanged() override;

protected:
    TWinControl(TComponent* Owner, QWidget* widget);

private:
    friend class TControl;
    void ChainTabOrder();
    int tabOrder_ = 0;
};

/// A control of the original platform that draws itself without a window of its own; here it is
/// a widget too, but holds no children.
using TGraphicControl = TControl;

}  // namespace vcl
