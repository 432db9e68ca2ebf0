/*
 * Implements Qt-backed common controls: a slider whose properties read and write the QSlider
 * directly, a page control whose tab sheets live in a list kept in the same order as the
 * QTabWidget's tabs, a single-message status bar, and a tab strip it draws itself. Sheets and page
 * control reach into each other's private members: a sheet's PageControl setter calls AddPage or
 * RemovePage, so a sheet's PageIndex is both its list position and its tab index. The
 * programmatic_ flag, raised around the code's own tab additions, removals and index changes,
 * keeps OnChange for page turns by the user. The tab strip recomputes its tab rectangles from the
 * font and FirstIndex on every paint and hit test.
 */
#include "platform/vcl/comctrls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "platform/vcl/bridge.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

// ---- TTrackBar ------------------------------------------------------------------------------

TTrackBar::TTrackBar(TComponent* owner)
    : TWinControl(owner, MakeBridge<QSlider>(Qt::Horizontal)),
      Min([this] { return Slider()->minimum(); }, [this](const int& v) { Slider()->setMinimum(v); }),
      Max([this] { return Slider()->maximum(); }, [this](const int& v) { Slider()->setMaximum(v); }),
      Position([this] { return Slider()->value(); }, [this](const int& v) { Slider()->setValue(v); }),
      Frequency([this] { return Slider()->tickInterval(); }, [this](const int& v) { Slider()->setTickInterval(v); }),
      LineSize([this] { return Slider()->singleStep(); }, [this](const int& v) { Slider()->setSingleStep(v); }),
      PageSize([this] { return Slider()->pageStep(); }, [this](const int& v) { Slider()->setPageStep(v); }),
      Orientation([this] { return Slider()->orientation() == Qt::Horizontal ? trHorizontal : trVertical; },
                  [this](const TTrackBarOrientation& o) {
                      Slider()->setOrientation(o == trHorizontal ? Qt::Horizontal : Qt::Vertical);
                  })
{
    // Defaults before a program sets anything: range 0 to 10 with a tick at every step below the
    // groove.
    Slider()->setRange(0, 10);
    Slider()->setTickPosition(QSlider::TicksBelow);
    Slider()->setTickInterval(1);
    SetBounds(0, 0, 150, 45);
    // valueChanged is also emitted when a program sets Position, so OnChange runs whoever moved
    // the value.
    QObject::connect(Slider(), &QSlider::valueChanged, [this](int) { Fire(OnChange, this); });
}

QSlider* TTrackBar::Slider() const { return static_cast<QSlider*>(Widget()); }

// ---- TTabSheet, TPageControl ----------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner)
    : TWinControl(owner, MakeBridge<QWidget>()),
      Caption([this] { return caption_; },
              [this](const std::string& v) {
                  caption_ = v;
                  // The tab is found through PageIndex, which relies on pages_ and the tab widget
                  // sharing one order.
                  if (pageControl_) pageControl_->Tabs()->setTabText(PageIndex(), Q(v));
              }),
      PageControl([this] { return pageControl_; },
                  [this](TPageControl* const& pc) {
                      // Setting the same control again does nothing; otherwise the sheet leaves
                      // its old control before joining the new one, so it is never on two lists at
                      // once.
                      if (pc == pageControl_) return;
                      if (pageControl_) pageControl_->RemovePage(this);
                      if (pc) pc->AddPage(this);
                  }),
      TabVisible([this] { return pageControl_ && pageControl_->Tabs()->isTabVisible(PageIndex()); },
                 [this](const bool& v) {
                     if (pageControl_) pageControl_->Tabs()->setTabVisible(PageIndex(), v);
                 })
{
}

TTabSheet::~TTabSheet()
{
    // Leaving here removes the tab and the list entry, so the page control holds no pointer to a
    // destroyed sheet.
    if (pageControl_) pageControl_->RemovePage(this);
}

int TTabSheet::PageIndex() const
{
    // -1 without a page control; otherwise the position in pages_, which is also the tab index.
    if (!pageControl_) return -1;
    const auto& p = pageControl_->pages_;
    return static_cast<int>(std::find(p.begin(), p.end(), this) - p.begin());
}

TPageControl::TPageControl(TComponent* owner)
    : TWinControl(owner, MakeBridge<QTabWidget>()),
      ActivePage([this]() -> TTabSheet* {
                     const int i = Tabs()->currentIndex();
                     // The check turns -1 (no current tab) and any index past the list into null.
                     return i >= 0 && i < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(i)] : nullptr;
                 },
                 [this](TTabSheet* const& p) {
                     const auto it = std::find(pages_.begin(), pages_.end(), p);
                     // A sheet that is not one of this control's pages is ignored.
                     if (it == pages_.end()) return;
                     // The flag keeps the currentChanged this causes from firing OnChange.
                     programmatic_ = true;
                     Tabs()->setCurrentIndex(static_cast<int>(it - pages_.begin()));
                     programmatic_ = false;
                 }),
      ActivePageIndex([this] { return Tabs()->currentIndex(); },
                      [this](const int& i) {
                          programmatic_ = true;
                          Tabs()->setCurrentIndex(i);
                          programmatic_ = false;
                      }),
      PageCount([this] { return static_cast<int>(pages_.size()); }),
      Pages([this](int i) { return pages_.at(static_cast<size_t>(i)); }, [](int, TTabSheet* const&) {})
{
    SetBounds(0, 0, 289, 193);
    QObject::connect(Tabs(), &QTabWidget::currentChanged, [this](int) {
        if (!programmatic_) Fire(OnChange, this);
    });
}

TPageControl::~TPageControl()
{
    // sheets it owns are destroyed after this list is gone, and sheets owned elsewhere outlive it
    for (TTabSheet* p : pages_) p->pageControl_ = nullptr;
    pages_.clear();
}

QTabWidget* TPageControl::Tabs() const { return static_cast<QTabWidget*>(Widget()); }

void TPageControl::AddPage(TTabSheet* p)
{
    // The sheet is appended to pages_ just as addTab appends its tab, keeping list position equal
    // to tab index.
    p->pageControl_ = this;
    pages_.push_back(p);
    // Parenting moves the sheet's widget onto this control's client widget and copies the font if
    // it inherits one; addTab then takes the widget over as a page.
    p->Parent = this;
    programmatic_ = true;
    // Adding the first page makes it current and emits currentChanged, which the flag silences.
    Tabs()->addTab(p->Widget(), Q(p->caption_));
    programmatic_ = false;
    // Only the page in front shows; the tab widget shows the others when they are turned to.
    p->Widget()->setVisible(Tabs()->currentWidget() == p->Widget());
}

void TPageControl::RemovePage(TTabSheet* p)
{
    const auto it = std::find(pages_.begin(), pages_.end(), p);
    // A sheet that is not listed is left alone, so a second removal does nothing.
    if (it == pages_.end()) return;
    programmatic_ = true;
    // The tab index is taken from the iterator before erase invalidates it.
    Tabs()->removeTab(static_cast<int>(it - pages_.begin()));
    programmatic_ = false;
    pages_.erase(it);
    p->pageControl_ = nullptr;
}

// ---- TStatusBar -----------------------------------------------------------------------------

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner, MakeBridge<QStatusBar>()),
      SimpleText([this] { return S(Bar()->currentMessage()); }, [this](const std::string& v) { Bar()->showMessage(Q(v)); }),
      SimplePanel([] { return true; }, [](const bool&) {})
{
    Bar()->setSizeGripEnabled(false);
    SetBounds(0, 0, 200, 19);
    // Bottom alignment makes the parent's Realign stretch the bar across the client width at its
    // 19-pixel height.
    Align = alBottom;
}

QStatusBar* TStatusBar::Bar() const { return static_cast<QStatusBar*>(Widget()); }

// ---- TTabSet --------------------------------------------------------------------------------

TTabSet::TTabSet(TComponent* owner)
    : TWinControl(owner, MakeBridge<QWidget>()),
      Tabs(new TStringList),
      TabIndex([this] { return tabIndex_; }, [this](const int& v) { SelectTab(v, false); }),
      TabHeight([this] { return tabHeight_; },
                [this](const int& v) {
                    // Heights below 1 are raised to 1.
                    tabHeight_ = std::max(1, v);
                    Invalidate();
                }),
      FirstIndex([this] { return first_; },
                 [this](const int& v) {
                     // Example: with 5 tabs, 7 becomes 4 and -2 becomes 0; with no tabs the only
                     // value is 0.
                     first_ = std::clamp(v, 0, std::max(0, Tabs->Count - 1));
                     Invalidate();
                 }),
      Canvas(new TCanvas)
{
    Widget()->setAutoFillBackground(true);
    // OnMouseMove hears the mouse passing over the strip, not only while a button is held.
    Widget()->setMouseTracking(true);
    SetBounds(0, 0, 185, 21);
    // After the list changes, the selection and first visible tab are pulled back inside the new
    // count; emptied, tabIndex_ becomes -1 and first_ 0.
    Tabs->OnChange = [this] {
        if (tabIndex_ >= Tabs->Count) tabIndex_ = Tabs->Count - 1;
        if (first_ >= Tabs->Count) first_ = std::max(0, Tabs->Count - 1);
        Invalidate();
    };
    // The canvas font starts as a copy of the control's font and is refreshed in FontChanged and
    // before each OnPaint.
    Canvas->Font->Assign(*Font);
}

TTabSet::~TTabSet()
{
    delete Canvas;
    delete Tabs;
}

void TTabSet::FontChanged()
{
    TWinControl::FontChanged();
    Canvas->Font->Assign(*Font);
}

std::vector<TRect> TTabSet::Layout() const
{
    // tabs side by side from FirstIndex, each as wide as its text plus a margin
    std::vector<TRect> out(static_cast<size_t>(Tabs->Count));
    const QFontMetrics fm(Font->ToQFont());
    int x = 2;
    for (int i = first_; i < Tabs->Count; ++i) {
        // Example: text 40 pixels wide gives a 52-pixel tab; tabs before first_ keep empty
        // rectangles.
        const int w = fm.horizontalAdvance(Q(Tabs->Strings[i])) + 12;
        // A tab starting at or past the right edge stays empty, and so do all after it; the last
        // one placed may overrun the edge.
        if (x >= Widget()->width()) break;
        out[static_cast<size_t>(i)] = Bounds(x, 0, w, std::min(tabHeight_, Widget()->height()));
        x += w;
    }
    return out;
}

TRect TTabSet::ItemRect(int index) const
{
    const auto l = Layout();
    // Indices outside the tab list give an empty rectangle.
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<size_t>(index)] : TRect{};
}

int TTabSet::ItemAtPos(const TPoint& pos) const
{
    const auto l = Layout();
    for (size_t i = 0; i < l.size(); ++i) {
        // The first rectangle holding the point wins.
        if (l[i].Contains(pos)) return static_cast<int>(i);
    }
    return -1;
}

bool TTabSet::SelectTab(int index, bool user)
{
    // -1 clears the selection; choosing the tab already selected returns false without asking
    // OnChange.
    if (index < -1 || index >= Tabs->Count || index == tabIndex_) return false;
    bool allow = true;
    (void)user;  // a program's change asks OnChange too, as a click does
    // A handler vetoes the move by setting allow to false; nothing changes then.
    Fire(OnChange, this, index, allow);
    if (!allow) return false;
    tabIndex_ = index;
    Invalidate();
    return true;
}

void TTabSet::HandleMouseDown(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        const int i = ItemAtPos({p.x(), p.y()});
        // OnClick runs only when the click moved the selection; ClicksOnMouseUp is false, so the
        // release does not click again.
        if (i >= 0 && SelectTab(i, true)) FireClick();
    }
    // The base handler still fires OnMouseDown, arms automatic dragging and opens the popup menu.
    TWinControl::HandleMouseDown(e);
}

void TTabSet::HandlePaint(QPaintEvent* e)
{
    QPainter p(Widget());
    // The canvas draws through this painter only for this paint; DetachPainter unbinds it at the
    // end.
    Canvas->AttachPainter(&p, FromQRect(e->rect()));
    const auto l = Layout();
    const QFont f = Font->ToQFont();
    const QFontMetrics fm(f);
    p.setFont(f);
    for (size_t i = 0; i < l.size(); ++i) {
        const TRect& r = l[i];
        // Tabs not laid out (before FirstIndex or past the right edge) have zero width and are
        // skipped.
        if (r.Width() == 0) continue;
        const bool sel = static_cast<int>(i) == tabIndex_;
        QRect q = ToQRect(r);
        p.fillRect(q, sel ? QColor(255, 255, 255) : QColor(224, 224, 224));
        p.setPen(QColor(128, 128, 128));
        // Shrinking by one pixel keeps the outline inside the filled rectangle.
        p.drawRect(q.adjusted(0, 0, -1, -1));
        p.setPen(ToQColor(Font->Color));
        const QString text = Q(Tabs->Strings[static_cast<int>(i)]);
        const TCellMetrics m = CellMetrics(f);
        // Text is centred horizontally by its advance and vertically by the cell height, the
        // baseline one ascent below the cell top.
        p.drawText(q.x() + (q.width() - fm.horizontalAdvance(text)) / 2, q.y() + (q.height() - m.Height()) / 2 + m.Ascent, text);
    }
    // Reset after the strip's own drawing so OnPaint starts from the control's font.
    Canvas->Font->Assign(*Font);
    Fire(OnPaint, this);
    Canvas->DetachPainter();
}

}  // namespace vcl
