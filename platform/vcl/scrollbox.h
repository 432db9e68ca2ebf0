#pragma once
#include "platform/vcl/controls.h"

class QObject;
class QScrollArea;
class QScrollBar;

namespace vcl {

/// One scroll bar of a scroll box: its position (pixels scrolled) and range (the extent of the
/// box's controls).
class TControlScrollBar {
public:
    explicit TControlScrollBar(QScrollBar* (*bar)(QScrollArea*), QScrollArea* area, bool horizontal);
    TProperty<int> Position;
    /// Width (height) of the area the controls take up; the bar shows when it exceeds the box.
    TReadOnly<int> Range;
    /// Whether the bar may show at all.
    TProperty<bool> Visible;

private:
    QScrollArea* area_;
    QScrollBar* (*bar_)(QScrollArea*);
    bool horizontal_;
    bool visible_ = true;
};

/// A framed area whose controls may be larger than it: scroll bars show as needed and move the
/// controls. The scrolled area always reaches the right and bottom edges of its controls.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* Owner);
    ~TScrollBox() override;
    TControlScrollBar* const HorzScrollBar;
    TControlScrollBar* const VertScrollBar;
    /// Scrolls so that the control is wholly in view (as far as it fits).
    void ScrollInView(TControl* control);
    [[nodiscard]] QWidget* ClientWidget() const override;
    /// Sizes the scrolled area to the controls now (it follows them by itself).
    void UpdateRange();

private:
    QWidget* content_;
    QObject* watcher_;
};

}  // namespace vcl
