#pragma once
#include <memory>
#include <string>

#include "platform/vcl/controls.h"

class QTimer;

namespace vcl {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

/// A plain area that holds controls, with an optional bevel and caption.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* Owner);
    TProperty<std::string> Caption;
    TProperty<TBevelCut> BevelOuter;
    TProperty<TBevelCut> BevelInner;
    TProperty<int> BevelWidth;
    TProperty<TAlignment> Alignment;
    void HandlePaint(QPaintEvent* e) override;

private:
    std::string caption_;
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
    int bevelWidth_ = 1;
    TAlignment alignment_ = taCenter;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

/// A drawn frame or line.
class TBevel : public TControl {
public:
    explicit TBevel(TComponent* Owner);
    TProperty<TBevelShape> Shape;
    TProperty<TBevelStyle> Style;
    void HandlePaint(QPaintEvent* e) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

class TPicture;

/// A picture on the form. Its Canvas draws on the picture's bitmap, which is made the size of
/// the control when it is first used empty.
class TImage : public TControl {
public:
    explicit TImage(TComponent* Owner);
    ~TImage() override;
    TPicture* const Picture;
    TProperty<bool> Stretch;
    TProperty<bool> Center;
    TProperty<bool> Proportional;
    TProperty<bool> AutoSize;
    /// The bitmap's canvas; drawing on it makes an empty bitmap the size of the control first.
    TCanvas* const Canvas;
    void HandlePaint(QPaintEvent* e) override;

private:
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool autoSize_ = false;
};

/// An area that the program draws in OnPaint.
class TPaintBox : public TControl {
public:
    explicit TPaintBox(TComponent* Owner);
    ~TPaintBox() override;
    TCanvas* const Canvas;
    TNotifyEvent OnPaint;
    void HandlePaint(QPaintEvent* e) override;
};

/// Runs OnTimer every Interval milliseconds while Enabled.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* Owner);
    ~TTimer() override;
    TProperty<bool> Enabled;
    TProperty<int> Interval;
    TNotifyEvent OnTimer;

private:
    void Restart();
    QTimer* timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};

/// A bar between aligned controls; dragging it resizes the control before it.
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* Owner);
    TProperty<int> MinSize;
    TNotifyEvent OnMoved;
    void HandleMouseDown(QMouseEvent* e) override;
    void HandleMouseMove(QMouseEvent* e) override;
    void HandleMouseUp(QMouseEvent* e) override;

private:
    TControl* Neighbour() const;
    int minSize_ = 30;
    bool dragging_ = false;
    int startPos_ = 0;
    int startSize_ = 0;
};

}  // namespace vcl
