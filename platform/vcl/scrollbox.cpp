/*
 * Keeps a QScrollArea's inner widget sized to the extent of its visible child controls, so the
 * scroll bars cover exactly the area those controls take up. An event filter sits on the inner
 * widget and on each widget added to it. Whenever children come, go, move, resize, show or hide,
 * the filter calls TScrollBox::UpdateRange, which measures the children with Extent and resizes
 * the inner widget. TControlScrollBar reads and sets the area's bars through a function that picks
 * one of the two bars.
 */
#include "platform/vcl/scrollbox.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/vcl/bridge.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {

// Follows the controls placed in the scrolled area: any of them added, removed, moved, resized,
// shown or hidden sizes the area again.
class TRangeWatcher : public QObject {
public:
    TRangeWatcher(QWidget* content, TScrollBox* box) : QObject(content), content_(content), box_(box)
    {
        content->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ChildAdded:
            if (watched == content_) {
                auto* ce = static_cast<QChildEvent*>(e);
                // Only widget children get the filter, so later moves and resizes of each control
                // itself are seen too.
                if (ce->child()->isWidgetType()) ce->child()->installEventFilter(this);
            }
            box_->UpdateRange();
            break;
        case QEvent::ChildRemoved:
            if (watched == content_) box_->UpdateRange();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // Events on the inner widget itself are ignored, so the resize done by UpdateRange
            // does not trigger it again.
            if (watched != content_) box_->UpdateRange();
            break;
        default: break;
        }
        // Returns false so that every event still reaches its widget.
        return false;
    }

private:
    QWidget* content_;
    TScrollBox* box_;
};

QScrollBar* Horizontal(QScrollArea* a) { return a->horizontalScrollBar(); }
QScrollBar* Vertical(QScrollArea* a) { return a->verticalScrollBar(); }

// Extent of the visible child widgets of the scrolled area.
QSize Extent(const QWidget* content)
{
    int w = 0, h = 0;
    for (QObject* o : content->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isHidden()) continue;
        // QRect::right() is left + width - 1: a child at x 10 that is 50 wide ends at 59, so the
        // extent reaches 60.
        w = std::max(w, c->geometry().right() + 1);
        h = std::max(h, c->geometry().bottom() + 1);
    }
    return {w, h};
}

}  // namespace

TControlScrollBar::TControlScrollBar(QScrollBar* (*bar)(QScrollArea*), QScrollArea* area, bool horizontal)
    : Position([this] { return bar_(area_)->value(); }, [this](const int& v) { bar_(area_)->setValue(v); }),
      Range([this] {
          // Computed from the controls on each read, not taken from the Qt bar's maximum.
          const QSize s = Extent(area_->widget());
          return horizontal_ ? s.width() : s.height();
      }),
      Visible([this] { return visible_; },
              [this](const bool& v) {
                  visible_ = v;
                  // Turning the bar on lets it show only when needed, never always.
                  const Qt::ScrollBarPolicy p = v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
                  if (horizontal_) area_->setHorizontalScrollBarPolicy(p);
                  else area_->setVerticalScrollBarPolicy(p);
              }),
      area_(area),
      bar_(bar),
      horizontal_(horizontal)
{
}

TScrollBox::TScrollBox(TComponent* owner)
    : TWinControl(owner, MakeBridge<QScrollArea>()),
      HorzScrollBar(new TControlScrollBar(&Horizontal, static_cast<QScrollArea*>(Widget()), true)),
      VertScrollBar(new TControlScrollBar(&Vertical, static_cast<QScrollArea*>(Widget()), false)),
      content_(new QWidget),
      watcher_(nullptr)
{
    auto* area = static_cast<QScrollArea*>(Widget());
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Not resizable, so the inner widget keeps the size UpdateRange gives it instead of being
    // stretched to the viewport.
    area->setWidgetResizable(false);
    content_->resize(0, 0);
    area->setWidget(content_);
    watcher_ = new TRangeWatcher(content_, this);
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox()
{
    // The base destroys the area's controls afterwards: the watcher must not follow them then.
    delete watcher_;
    delete HorzScrollBar;
    delete VertScrollBar;
}

QWidget* TScrollBox::ClientWidget() const { return content_; }

void TScrollBox::UpdateRange()
{
    const QSize s = Extent(content_);
    if (content_->size() != s) content_->resize(s);
}

void TScrollBox::ScrollInView(TControl* control)
{
    if (!control || !control->Widget()) return;
    // The area is sized first, so the bars' ranges already reach the control.
    UpdateRange();
    const QRect g = control->Widget()->geometry();
    auto* area = static_cast<QScrollArea*>(Widget());
    // Per axis: the near edge when the control does not fit, else just enough to show it all.
    auto bring = [](QScrollBar* bar, int from, int to, int view) {
        int pos = bar->value();
        // Example with a 100-pixel view at position 0: a control from 150 to 180 fits but ends
        // past 100, so the position becomes 80. A control 120 wide does not fit, so the position
        // goes to its left edge, 150; setValue then clamps it to the bar's range.
        if (to - from > view || from < pos) pos = from;
        else if (to > pos + view) pos = to - view;
        bar->setValue(pos);
    };
    bring(area->horizontalScrollBar(), g.left(), g.right() + 1, area->viewport()->width());
    bring(area->verticalScrollBar(), g.top(), g.bottom() + 1, area->viewport()->height());
}

}  // namespace vcl
