/*
 * Shows a grid of text cells in a Qt scroll area. The private view widget passes each paint,
 * mouse, key, scroll and resize event to the TStringGrid it belongs to. The grid keeps the text in
 * columns of rows, a width per column and a height per row, the fixed leading columns and rows,
 * the current cell (col_, row_) and the first scrolled column and row (left_, top_). Pixel
 * positions come from adding sizes plus the line width, first over the fixed cells and then from
 * left_ or top_. UpdateScrollRange turns left_ and top_ into scroll bar values counted past the
 * fixed cells, and ScrollTo turns bar moves back into cells. Every change of the current cell goes
 * through MoveTo, which asks OnSelectCell first.
 */
#include "platform/vcl/grids.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/vcl/bridge.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {

// The view looks up its grid again on each event and does nothing when the control behind it is
// not a TStringGrid.
class TGridView : public QAbstractScrollArea {
public:
    TGridView() { setFocusPolicy(Qt::StrongFocus); }
    TStringGrid* Grid() const { return dynamic_cast<TStringGrid*>(TControl::ControlOf(const_cast<TGridView*>(this))); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (TStringGrid* g = Grid()) g->PaintCells(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (TStringGrid* g = Grid()) g->MousePress(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        TStringGrid* g = Grid();
        if (!g) return;
        // The first press of a double click has already moved to the cell, so the second press is
        // only passed on when it lands on another cell; a point outside the cells gives -1, which
        // MousePress then ignores.
        int c = -1, r = -1;
        g->MouseToCell(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()), c, r);
        if (c != g->Col || r != g->Row) g->MousePress(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Keys the grid does not navigate with fall through to the scroll area's own handling.
        if (TStringGrid* g = Grid(); g && g->KeyNavigate(e)) return;
        QAbstractScrollArea::keyPressEvent(e);
    }
    // The pixel deltas are ignored: each bar value counts cells past the fixed ones, so a value of
    // 0 means left_ equals FixedCols.
    void scrollContentsBy(int, int) override
    {
        if (TStringGrid* g = Grid()) {
            g->ScrollTo(g->FixedCols + horizontalScrollBar()->value(), g->FixedRows + verticalScrollBar()->value());
        }
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QAbstractScrollArea::resizeEvent(e);
        // New room changes how far the grid can scroll, so the range is worked out again.
        if (TStringGrid* g = Grid()) g->UpdateScrollRange();
    }
};
}  // namespace

TStringGrid::TStringGrid(TComponent* owner)
    : TWinControl(owner, MakeBridge<TGridView>()),
      ColCount([this] { return cols_; }, [this](const int& v) { Resize(v, rows_); }),
      RowCount([this] { return rows_; }, [this](const int& v) { Resize(cols_, v); }),
      FixedCols([this] { return fixedCols_; },
                [this](const int& v) {
                    // At least one column stays scrollable: with 5 columns, a value of 9 becomes
                    // 4. Then the first shown column and the current column are pushed out of the
                    // fixed part.
                    fixedCols_ = std::clamp(v, 0, std::max(0, cols_ - 1));
                    left_ = std::max(left_, fixedCols_);
                    col_ = std::max(col_, fixedCols_);
                    UpdateScrollRange();
                }),
      FixedRows([this] { return fixedRows_; },
                [this](const int& v) {
                    fixedRows_ = std::clamp(v, 0, std::max(0, rows_ - 1));
                    top_ = std::max(top_, fixedRows_);
                    row_ = std::max(row_, fixedRows_);
                    UpdateScrollRange();
                }),
      DefaultColWidth([this] { return defW_; },
                      [this](const int& v) {
                          defW_ = v;
                          // Setting the default overwrites the width every column already has, not
                          // only that of new columns.
                          std::fill(widths_.begin(), widths_.end(), v);
                          UpdateScrollRange();
                      }),
      DefaultRowHeight([this] { return defH_; },
                       [this](const int& v) {
                           defH_ = v;
                           std::fill(heights_.begin(), heights_.end(), v);
                           UpdateScrollRange();
                       }),
      Col([this] { return col_; }, [this](const int& v) { MoveTo(v, row_, false); }),
      Row([this] { return row_; }, [this](const int& v) { MoveTo(col_, v, false); }),
      TopRow([this] { return top_; }, [this](const int& v) { ScrollTo(left_, v); }),
      LeftCol([this] { return left_; }, [this](const int& v) { ScrollTo(v, top_); }),
      Options([this] { return options_; },
              [this](const TGridOptions& v) {
                  options_ = v;
                  Invalidate();
              }),
      DefaultDrawing([this] { return defaultDrawing_; }, [this](const bool& v) { defaultDrawing_ = v; }),
      FixedColor([this] { return fixedColor_; },
                 [this](const TColor& v) {
                     fixedColor_ = v;
                     Invalidate();
                 }),
      GridLineWidth([this] { return lineWidth_; },
                    [this](const int& v) {
                        lineWidth_ = std::max(0, v);
                        UpdateScrollRange();
                        Invalidate();
                    }),
      Selection([this] { return sel_; },
                [this](const TGridRect& r) {
                    sel_ = r;
                    Invalidate();
                }),
      ColWidths([this](int c) { return c >= 0 && c < cols_ ? widths_[static_cast<size_t>(c)] : defW_; },
                [this](int c, const int& w) {
                    if (c < 0 || c >= cols_) return;
                    widths_[static_cast<size_t>(c)] = w;
                    UpdateScrollRange();
                }),
      RowHeights([this](int r) { return r >= 0 && r < rows_ ? heights_[static_cast<size_t>(r)] : defH_; },
                 [this](int r, const int& h) {
                     if (r < 0 || r >= rows_) return;
                     heights_[static_cast<size_t>(r)] = h;
                     UpdateScrollRange();
                 }),
      Canvas(new TCanvas)
{
    color_ = clWindow;
    static_cast<TGridView*>(Widget())->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A new grid starts with 5 columns and 5 rows.
    Resize(5, 5);
    SetBounds(0, 0, 320, 120);
    // The canvas draws with its own copy of the control's font; FontChanged and PaintCells copy it
    // again.
    Canvas->Font->Assign(*Font);
}

TStringGrid::~TStringGrid() { delete Canvas; }

QWidget* TStringGrid::ClientWidget() const { return static_cast<TGridView*>(Widget())->viewport(); }

void TStringGrid::FontChanged()
{
    TWinControl::FontChanged();
    Canvas->Font->Assign(*Font);
}

// Keeps at least one column and row. Existing widths, heights and texts stay where their indices
// remain, and new ones get the defaults. Cells are indexed [column][row].
void TStringGrid::Resize(int cols, int rows)
{
    cols_ = std::max(1, cols);
    rows_ = std::max(1, rows);
    widths_.resize(static_cast<size_t>(cols_), defW_);
    heights_.resize(static_cast<size_t>(rows_), defH_);
    cells_.resize(static_cast<size_t>(cols_));
    for (auto& c : cells_) c.resize(static_cast<size_t>(rows_));
    // Example: shrinking from 5 columns to 2 with 1 fixed keeps fixedCols_ at 1 and moves col_
    // from 4 to 1.
    fixedCols_ = std::min(fixedCols_, cols_ - 1);
    fixedRows_ = std::min(fixedRows_, rows_ - 1);
    col_ = std::clamp(col_, fixedCols_, cols_ - 1);
    row_ = std::clamp(row_, fixedRows_, rows_ - 1);
    left_ = std::clamp(left_, fixedCols_, cols_ - 1);
    top_ = std::clamp(top_, fixedRows_, rows_ - 1);
    UpdateScrollRange();
}

std::string TStringGrid::GetCell(int c, int r) const
{
    // Out of range, GetCell gives an empty string and SetCell does nothing.
    if (c < 0 || c >= cols_ || r < 0 || r >= rows_) return {};
    return cells_[static_cast<size_t>(c)][static_cast<size_t>(r)];
}

void TStringGrid::SetCell(int c, int r, const std::string& v)
{
    if (c < 0 || c >= cols_ || r < 0 || r >= rows_) return;
    cells_[static_cast<size_t>(c)][static_cast<size_t>(r)] = v;
    Invalidate();
}

int TStringGrid::ColX(int c) const
{
    int x = 0;
    for (int i = 0; i < fixedCols_; ++i) {
        if (i == c) return x;
        x += widths_[static_cast<size_t>(i)] + lineWidth_;
    }
    if (c < left_) return -1;
    for (int i = left_; i < c; ++i) x += widths_[static_cast<size_t>(i)] + lineWidth_;
    // A column that only starts inside the viewport counts as shown, even when it is cut off.
    return x < ClientWidget()->width() ? x : -1;
}

int TStringGrid::RowY(int r) const
{
    int y = 0;
    for (int i = 0; i < fixedRows_; ++i) {
        if (i == r) return y;
        y += heights_[static_cast<size_t>(i)] + lineWidth_;
    }
    if (r < top_) return -1;
    for (int i = top_; i < r; ++i) y += heights_[static_cast<size_t>(i)] + lineWidth_;
    return y < ClientWidget()->height() ? y : -1;
}

// Gives an empty rect for a cell out of range or out of view. The rect leaves out the grid line to
// its right and below.
TRect TStringGrid::CellRect(int c, int r) const
{
    if (c < 0 || c >= cols_ || r < 0 || r >= rows_) return {};
    const int x = ColX(c), y = RowY(r);
    if (x < 0 || y < 0) return {};
    return Bounds(x, y, widths_[static_cast<size_t>(c)], heights_[static_cast<size_t>(r)]);
}

void TStringGrid::MouseToCell(int x, int y, int& ACol, int& ARow) const
{
    ACol = -1;
    ARow = -1;
    for (int c = 0; c < cols_; ++c) {
        const int cx = ColX(c);
        if (cx >= 0 && x >= cx && x < cx + widths_[static_cast<size_t>(c)] + lineWidth_) {
            ACol = c;
            break;
        }
    }
    for (int r = 0; r < rows_; ++r) {
        const int ry = RowY(r);
        if (ry >= 0 && y >= ry && y < ry + heights_[static_cast<size_t>(r)] + lineWidth_) {
            ARow = r;
            break;
        }
    }
    if (ACol < 0 || ARow < 0) ACol = ARow = -1;
}

// Counts only the columns from left_ that fit wholly in the viewport, so a partly shown last
// column is not counted. Paging uses the row count.
int TStringGrid::VisibleColCount() const
{
    int n = 0;
    for (int c = left_; c < cols_ && ColX(c) >= 0; ++c) {
        if (ColX(c) + widths_[static_cast<size_t>(c)] <= ClientWidget()->width()) ++n;
    }
    return n;
}

int TStringGrid::VisibleRowCount() const
{
    int n = 0;
    for (int r = top_; r < rows_ && RowY(r) >= 0; ++r) {
        if (RowY(r) + heights_[static_cast<size_t>(r)] <= ClientWidget()->height()) ++n;
    }
    return n;
}

void TStringGrid::UpdateScrollRange()
{
    auto* view = static_cast<TGridView*>(Widget());
    // the last scroll position shows the last row (column) at the bottom (right)
    auto lastStart = [this](const std::vector<int>& sizes, int fixed, int avail) {
        int used = 0;
        for (int i = 0; i < fixed; ++i) used += sizes[static_cast<size_t>(i)] + lineWidth_;
        int start = static_cast<int>(sizes.size());
        int room = avail - used;
        while (start > fixed && room >= sizes[static_cast<size_t>(start - 1)] + lineWidth_) {
            room -= sizes[static_cast<size_t>(start - 1)] + lineWidth_;
            --start;
        }
        // The result stays between the fixed count and the last index.
        return std::max(fixed, std::min(start, static_cast<int>(sizes.size()) - 1));
    };
    int maxLeft = lastStart(widths_, fixedCols_, ClientWidget()->width());
    int maxTop = lastStart(heights_, fixedRows_, ClientWidget()->height());
    // Scroll bars shown earlier take room from the cells; when every cell fits in the room
    // without them, none is needed.
    const int inside = 2 * view->frameWidth();
    // This uses the whole widget less its frame, which is the room the cells would have with no
    // bars.
    if (lastStart(widths_, fixedCols_, view->width() - inside) == fixedCols_ &&
        lastStart(heights_, fixedRows_, view->height() - inside) == fixedRows_) {
        maxLeft = fixedCols_;
        maxTop = fixedRows_;
    }
    {
        // Blocking the bars' signals keeps setValue from reaching the scroll area, which would
        // call scrollContentsBy and ScrollTo again.
        const QSignalBlocker b1(view->horizontalScrollBar());
        const QSignalBlocker b2(view->verticalScrollBar());
        view->horizontalScrollBar()->setRange(0, std::max(0, maxLeft - fixedCols_));
        view->verticalScrollBar()->setRange(0, std::max(0, maxTop - fixedRows_));
        view->horizontalScrollBar()->setValue(left_ - fixedCols_);
        view->verticalScrollBar()->setValue(top_ - fixedRows_);
    }
    // The blocked range signals did not reach the scroll area: let it show or hide its bars, now
    // when it is visible, else when it next handles its events (a hidden grid laid out its bars
    // for its former size before it heard of the new one).
    view->setHorizontalScrollBarPolicy(view->horizontalScrollBarPolicy());
    view->setVerticalScrollBarPolicy(view->verticalScrollBarPolicy());
    QCoreApplication::postEvent(view, new QEvent(QEvent::LayoutRequest));
    // Any change here can move cells, so the whole view is repainted.
    Invalidate();
}

void TStringGrid::ScrollTo(int leftCol, int topRow)
{
    // Clamps to the scrollable part only; the bar range is set next.
    left_ = std::clamp(leftCol, fixedCols_, cols_ - 1);
    top_ = std::clamp(topRow, fixedRows_, rows_ - 1);
    UpdateScrollRange();
}

// The single path for changing the current cell. The target is clamped out of the fixed part, and
// OnSelectCell can refuse it by clearing can, in which case nothing changes and false is returned.
// user is true for mouse and key moves, which fire a click; the Col and Row properties pass false.
bool TStringGrid::MoveTo(int c, int r, bool user)
{
    c = std::clamp(c, fixedCols_, cols_ - 1);
    r = std::clamp(r, fixedRows_, rows_ - 1);
    bool can = true;
    Fire(OnSelectCell, this, c, r, can);
    if (!can) return false;
    col_ = c;
    row_ = r;
    // With goRowSelect the selection covers the whole scrollable row: 1 fixed column, 5 columns,
    // row 3 gives {1, 3, 4, 3}.
    sel_ = (options_ & goRowSelect) ? TGridRect{fixedCols_, r, cols_ - 1, r} : TGridRect{c, r, c, r};
    // keep the current cell in view
    if (r < top_) top_ = r;
    // top_ moves down one row at a time until the row fits. It stops at the row itself, so a row
    // taller than the viewport is shown from its top.
    while (RowY(r) < 0 || RowY(r) + heights_[static_cast<size_t>(r)] > ClientWidget()->height()) {
        if (top_ >= r) break;
        ++top_;
    }
    if (c < left_) left_ = c;
    while (ColX(c) < 0 || ColX(c) + widths_[static_cast<size_t>(c)] > ClientWidget()->width()) {
        if (left_ >= c) break;
        ++left_;
    }
    UpdateScrollRange();
    if (user) FireClick();
    return true;
}

void TStringGrid::MousePress(QMouseEvent* e)
{
    // Any mouse button takes focus, but only the left one selects, and clicks on fixed cells or
    // outside the cells are ignored.
    Widget()->setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) return;
    int c = -1, r = -1;
    const QPoint p = e->position().toPoint();
    MouseToCell(p.x(), p.y(), c, r);
    if (c < fixedCols_ || r < fixedRows_) return;
    MoveTo(c, r, true);
}

// Home and End move within the row only. Page keys move by the number of wholly shown rows, at
// least 1.
bool TStringGrid::KeyNavigate(QKeyEvent* e)
{
    int c = col_, r = row_;
    switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= std::max(1, VisibleRowCount()); break;
    case Qt::Key_PageDown: r += std::max(1, VisibleRowCount()); break;
    case Qt::Key_Home: c = fixedCols_; break;
    case Qt::Key_End: c = cols_ - 1; break;
    default: return false;
    }
    c = std::clamp(c, fixedCols_, cols_ - 1);
    r = std::clamp(r, fixedRows_, rows_ - 1);
    // Blocked moves, such as Up on the first scrollable row, call no MoveTo and fire no
    // OnSelectCell or click, but the key still counts as handled so the scroll area does not act
    // on it.
    if (c != col_ || r != row_) MoveTo(c, r, true);
    return true;
}

void TStringGrid::PaintCells(QPaintEvent* e)
{
    QWidget* vp = ClientWidget();
    QPainter painter(vp);
    // The background is filled in the control colour before any cell is drawn. The canvas borrows
    // this painter with the paint rect as its clip.
    painter.fillRect(vp->rect(), ToQColor(color_));
    Canvas->AttachPainter(&painter, FromQRect(e->rect()));
    const bool focused = Widget()->hasFocus();
    for (int r = 0; r < rows_; ++r) {
        const int y = RowY(r);
        if (y < 0) continue;
        for (int c = 0; c < cols_; ++c) {
            const int x = ColX(c);
            if (x < 0) continue;
            const TRect rect = Bounds(x, y, widths_[static_cast<size_t>(c)], heights_[static_cast<size_t>(r)]);
            const bool fixed = c < fixedCols_ || r < fixedRows_;
            TGridDrawState st;
            if (fixed) st.Bits |= gdFixed;
            const bool inSel = !fixed && c >= sel_.Left && c <= sel_.Right && r >= sel_.Top && r <= sel_.Bottom;
            const bool isFocus = !fixed && c == col_ && r == row_;
            if (inSel) st.Bits |= gdSelected;
            if (isFocus && focused) st.Bits |= gdFocused;
            // grid lines right and below the cell
            const bool vline = fixed ? (options_ & goFixedVertLine) : (options_ & goVertLine);
            const bool hline = fixed ? (options_ & goFixedHorzLine) : (options_ & goHorzLine);
            // Grid lines are black around fixed cells and light grey elsewhere. They are drawn in
            // the line gap right of and below each cell, which is outside the cell's rect.
            painter.setPen(fixed ? QColor(0, 0, 0) : QColor(192, 192, 192));
            if (lineWidth_ > 0) {
                const QColor lineColor = painter.pen().color();
                if (vline) painter.fillRect(rect.Right, rect.Top, lineWidth_, rect.Bottom - rect.Top + lineWidth_, lineColor);
                if (hline) painter.fillRect(rect.Left, rect.Bottom, rect.Right - rect.Left + lineWidth_, lineWidth_, lineColor);
            }
            // The font is reset for every cell because a highlight changes its colour and
            // OnDrawCell may change it too.
            Canvas->Font->Assign(*Font);
            Canvas->Brush->Style = bsSolid;
            // Selected cells are highlighted, except the current one unless goDrawFocusSelected or
            // goRowSelect is set.
            const bool highlight = inSel && (!isFocus || (options_ & goDrawFocusSelected) || (options_ & goRowSelect));
            if (fixed) {
                Canvas->Brush->Color = fixedColor_;
            } else if (highlight) {
                Canvas->Brush->Color = clHighlight;
                Canvas->Font->Color = clHighlightText;
            } else {
                Canvas->Brush->Color = color_;
            }
            // Clipping to the cell keeps the default text and the handler's drawing inside the
            // cell; restore drops the clip again.
            painter.save();
            painter.setClipRect(ToQRect(rect));
            if (defaultDrawing_) {
                Canvas->FillRect(rect);
                // The brush is clear while the text is drawn so TextOut does not fill the text box
                // again over the filled cell.
                Canvas->Brush->Style = bsClear;
                Canvas->TextOut(rect.Left + 2, rect.Top + 2, cells_[static_cast<size_t>(c)][static_cast<size_t>(r)]);
                Canvas->Brush->Style = bsSolid;
            }
            // OnDrawCell runs even when default drawing is off, and with it on the handler draws
            // over the default text.
            Fire(OnDrawCell, this, c, r, rect, st);
            painter.restore();
            // The focus rectangle comes after the handler so it stays on top, and only while the
            // grid has focus.
            if (defaultDrawing_ && st.Contains(gdFocused) && !(options_ & goRowSelect)) Canvas->DrawFocusRect(rect);
        }
    }
    // The painter is only detached once every cell is drawn. The font copy is reset, since the
    // last cell may have left a highlight colour or the handler's changes.
    Canvas->DetachPainter();
    Canvas->Font->Assign(*Font);
}

}  // namespace vcl
