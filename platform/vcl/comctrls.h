#pragma once
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/strings.h"

class QSlider;
class QTabWidget;
class QStatusBar;

namespace vcl {

enum TTrackBarOrientation { trHorizontal, trVertical };

/// A slider. OnChange runs whenever Position changes.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* Owner);
    TProperty<int> Min;
    TProperty<int> Max;
    TProperty<int> Position;
    TProperty<int> Frequency;
    TProperty<int> LineSize;
    TProperty<int> PageSize;
    TProperty<TTrackBarOrientation> Orientation;
    TNotifyEvent OnChange;
    [[nodiscard]] QSlider* Slider() const;
};

class TPageControl;

/// One page of a page control; its controls are placed on it.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* Owner);
    ~TTabSheet() override;
    TProperty<std::string> Caption;
    TProperty<TPageControl*> PageControl;
    TProperty<bool> TabVisible;
    [[nodiscard]] int PageIndex() const;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    std::string caption_;
};

/// Pages with tabs. OnChange runs after the user turns to another page.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* Owner);
    ~TPageControl() override;
    TProperty<TTabSheet*> ActivePage;
    TProperty<int> ActivePageIndex;
    TReadOnly<int> PageCount;
    TIndexedProperty<TTabSheet*> Pages;
    TNotifyEvent OnChange;
    [[nodiscard]] QTabWidget* Tabs() const;

private:
    friend class TTabSheet;
    void AddPage(TTabSheet* p);
    void RemovePage(TTabSheet* p);
    std::vector<TTabSheet*> pages_;
    bool programmatic_ = false;
};

/// A status line at the bottom of a form.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* Owner);
    TProperty<std::string> SimpleText;
    TProperty<bool> SimplePanel;
    [[nodiscard]] QStatusBar* Bar() const;
};

using TTabChangeEvent = std::function<void(TObject* Sender, int NewTab, bool& AllowChange)>;

/// A strip of tabs from Tabs, one of them selected (TabIndex), drawn on its own canvas so a
/// program can add marks after it has drawn (OnPaint). OnChange asks before the selection
/// moves; OnClick runs after a click has moved it.
class TTabSet : public TWinControl {
public:
    explicit TTabSet(TComponent* Owner);
    ~TTabSet() override;
    TStrings* const Tabs;
    TProperty<int> TabIndex;
    TProperty<int> TabHeight;
    TProperty<int> FirstIndex;
    TCanvas* const Canvas;
    TTabChangeEvent OnChange;
    /// Runs after the strip has drawn itself, with Canvas ready for extra marks.
    TNotifyEvent OnPaint;
    /// The tab under a client point, -1 none.
    [[nodiscard]] int ItemAtPos(const TPoint& pos) const;
    /// The client rectangle of a visible tab (empty when it is scrolled out of view).
    [[nodiscard]] TRect ItemRect(int index) const;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    void HandlePaint(QPaintEvent* e) override;
    void HandleMouseDown(QMouseEvent* e) override;
    void FontChanged() override;

private:
    [[nodiscard]] std::vector<TRect> Layout() const;
    bool SelectTab(int index, bool user);
    int tabIndex_ = -1;
    int tabHeight_ = 20;
    int first_ = 0;
};

}  // namespace vcl
