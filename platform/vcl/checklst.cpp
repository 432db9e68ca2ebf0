/*
 * Builds the tick-box list from Qt check boxes placed by hand inside a frame, one per item. Any
 * change to Items rebuilds every box through Items->OnChange, while checked_ keeps the ticks by
 * index across rebuilds. Arrange lays the boxes out again on each rebuild, resize, font change and
 * Columns change. A user toggle records the tick, makes the item current and runs OnClickCheck,
 * while the Checked setter blocks the box's signals so that a program's change runs nothing.
 */
#include "platform/vcl/checklst.h"

#include <QCheckBox>
#include <QFrame>
#include <algorithm>

#include "platform/vcl/bridge.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {
// An item's cell: a click anywhere in it counts, not only on the box and its text.
class TCheckCell : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Making the whole cell rectangle the hit area is what lets a click beside the text toggle the
    // tick.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace

TCheckListBox::TCheckListBox(TComponent* owner)
    : TWinControl(owner, MakeBridge<QFrame>()),
      Items(new TStringList),
      Checked([this](int i) { return i >= 0 && i < static_cast<int>(checked_.size()) && checked_[static_cast<size_t>(i)]; },
              [this](int i, const bool& v) {
                  // An index outside the items is ignored silently.
                  if (i < 0 || i >= static_cast<int>(checked_.size())) return;
                  checked_[static_cast<size_t>(i)] = v;
                  QCheckBox* b = boxes_[static_cast<size_t>(i)];
                  // With signals blocked, the toggled handler connected in Rebuild does not run,
                  // so itemIndex_ and OnClickCheck stay untouched.
                  b->blockSignals(true);
                  b->setChecked(v);
                  b->blockSignals(false);
              }),
      ItemIndex([this] { return itemIndex_; },
                [this](const int& v) { itemIndex_ = v >= 0 && v < static_cast<int>(boxes_.size()) ? v : -1; }),
      Columns([this] { return columns_; },
              [this](const int& v) {
                  // Out-of-range values are clamped: 20 becomes 16 and -3 becomes 0; Arrange
                  // treats 0 and 1 alike as one column.
                  columns_ = std::clamp(v, 0, 16);
                  Arrange();
              })
{
    color_ = clWindow;
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    // Together with auto-fill, this paints the frame's background in the window colour.
    pal.setColor(QPalette::Window, ToQColor(clWindow));
    frame->setPalette(pal);
    SetBounds(0, 0, 121, 97);
    Items->OnChange = [this] { Rebuild(); };
}

// Items is created in the constructor and owned here.
TCheckListBox::~TCheckListBox() { delete Items; }

QCheckBox* TCheckListBox::BoxOf(int i) const
{
    return i >= 0 && i < static_cast<int>(boxes_.size()) ? boxes_[static_cast<size_t>(i)] : nullptr;
}

void TCheckListBox::FontChanged()
{
    TWinControl::FontChanged();
    for (QCheckBox* b : boxes_) b->setFont(Widget()->font());
    // The row height depends on the font, so the boxes are placed again.
    Arrange();
}

void TCheckListBox::Rebuild()
{
    for (QCheckBox* b : boxes_) delete b;
    boxes_.clear();
    const int n = Items->Count;
    // Ticks stay with their index while the list keeps at least that many items.
    checked_.resize(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        auto* b = new TCheckCell(Q(Items->Strings[i]), Widget());
        b->setFont(Widget()->font());
        // An item added beyond the old count starts unticked from the resize. The tick is set
        // before connect, so no handler fires.
        b->setChecked(checked_[static_cast<size_t>(i)]);
        b->show();
        // The lambda captures i by value, so each box reports its own index until the next rebuild
        // replaces it.
        QObject::connect(b, &QCheckBox::toggled, [this, i](bool on) {
            checked_[static_cast<size_t>(i)] = on;
            itemIndex_ = i;
            Fire(OnClickCheck, this);
        });
        boxes_.push_back(b);
    }
    // A current item that the shorter list no longer holds becomes -1.
    if (itemIndex_ >= n) itemIndex_ = -1;
    Arrange();
}

void TCheckListBox::Arrange()
{
    if (boxes_.empty()) return;
    const int n = static_cast<int>(boxes_.size());
    const int cols = std::max(1, columns_);
    const QRect inner = Widget()->contentsRect();
    const int h = CellMetrics(Widget()->font()).Height() + 4;
    // The items run down the first column, then the next, the columns as even as they go.
    const int rows = (n + cols - 1) / cols;
    const int w = std::max(1, inner.width() / cols);
    for (int i = 0; i < n; ++i) {
        // Each cell starts 2 pixels into its column and is 2 pixels narrower than the column.
        boxes_[static_cast<size_t>(i)]->setGeometry(inner.left() + 2 + (i / rows) * w, inner.top() + (i % rows) * h,
                                                    w - 2, h);
    }
}

void TCheckListBox::HandleResize(QResizeEvent* e)
{
    // The boxes are placed for the new contents rectangle before the base class handles the
    // resize.
    Arrange();
    TWinControl::HandleResize(e);
}

}  // namespace vcl
