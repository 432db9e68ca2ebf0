/*
 * Declares a string grid control whose settings are exposed as properties, whose drawing can be
 * handed to OnDrawCell, and whose text cells are reached through Cells[c][r]. That expression
 * builds two small proxies. TCells yields a TCellColumn for the column, whose index operator
 * yields a TCell for the row. Only assigning or reading that TCell calls SetCell or GetCell. The
 * paint, mouse, key and scroll methods in the public section are the hooks the grid's own widget
 * calls.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

namespace vcl {

// Each option is a distinct power of two, so a set of options is their bitwise OR held in a
// TGridOptions value.
enum TGridOption : uint32_t {
    goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4, goHorzLine = 8, goRangeSelect = 16,
    goDrawFocusSelected = 32, goRowSizing = 64, goColSizing = 128, goRowMoving = 256,
    goColMoving = 512, goEditing = 1024, goTabs = 2048, goRowSelect = 4096, goAlwaysShowEditor = 8192,
    goThumbTracking = 16384,
};
using TGridOptions = uint32_t;
enum TGridDrawFlag : uint32_t { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
struct TGridDrawState {
    uint32_t Bits = 0;
    // Tests one flag bit: for Bits = gdSelected | gdFocused = 3, Contains(gdFixed) gives 3 & 4 =
    // 0, so false.
    [[nodiscard]] bool Contains(TGridDrawFlag f) const noexcept { return (Bits & f) != 0; }
};
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

/// A grid of texts with fixed rows and columns at the top and left, drawn by the grid or by
/// OnDrawCell. Cells are addressed [column][row].
class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TComponent* Owner);
    ~TStringGrid() override;

    TProperty<int> ColCount;
    TProperty<int> RowCount;
    TProperty<int> FixedCols;
    TProperty<int> FixedRows;
    TProperty<int> DefaultColWidth;
    TProperty<int> DefaultRowHeight;
    TProperty<int> Col;
    TProperty<int> Row;
    TProperty<int> TopRow;
    TProperty<int> LeftCol;
    TProperty<TGridOptions> Options;
    TProperty<bool> DefaultDrawing;
    TProperty<TColor> FixedColor;
    /// Width in pixels of the lines between cells (default 1; 0 puts the cells side by side).
    TProperty<int> GridLineWidth;
    TProperty<TGridRect> Selection;
    TIndexedProperty<int> ColWidths;
    TIndexedProperty<int> RowHeights;
    TCanvas* const Canvas;
    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;

    /// `Cells[c][r]`.
    class TCellColumn {
    public:
        TCellColumn(TStringGrid* g, int c) : g_(g), c_(c) {}
        class TCell {
        public:
            TCell(TStringGrid* g, int c, int r) : g_(g), c_(c), r_(r) {}
            // Writes through to the grid at once; the proxy keeps no copy of the text.
            TCell& operator=(const std::string& v)
            {
                g_->SetCell(c_, r_, v);
                return *this;
            }
            // Each read calls GetCell again, so a value read earlier does not follow later writes.
            operator std::string() const { return g_->GetCell(c_, r_); }
            std::string operator()() const { return g_->GetCell(c_, r_); }
            friend bool operator==(const TCell& a, const std::string& b) { return a() == b; }
            friend std::string operator+(const TCell& a, const std::string& b) { return a() + b; }

        private:
            TStringGrid* g_;
            int c_, r_;
        };
        // Only records the row; nothing is read or checked until the returned TCell is used.
        TCell operator[](int r) const { return TCell(g_, c_, r); }

    private:
        TStringGrid* g_;
        int c_;
    };
    class TCells {
    public:
        explicit TCells(TStringGrid* g) : g_(g) {}
        TCellColumn operator[](int c) const { return TCellColumn(g_, c); }

    private:
        TStringGrid* g_;
    };
    // Built with this grid's address, so every Cells expression reaches this grid's GetCell and
    // SetCell.
    TCells Cells{this};

    [[nodiscard]] std::string GetCell(int c, int r) const;
    void SetCell(int c, int r, const std::string& v);
    /// The cell under a client point; -1, -1 outside the cells.
    void MouseToCell(int x, int y, int& ACol, int& ARow) const;
    /// The client rectangle of a visible cell (empty when scrolled out of view).
    [[nodiscard]] TRect CellRect(int ACol, int ARow) const;
    [[nodiscard]] int VisibleColCount() const;
    [[nodiscard]] int VisibleRowCount() const;

    [[nodiscard]] QWidget* ClientWidget() const override;
    void FontChanged() override;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }

    // ---- used by the grid's widget ----
    void PaintCells(QPaintEvent* e);
    void MousePress(QMouseEvent* e);
    bool KeyNavigate(QKeyEvent* e);
    void ScrollTo(int leftCol, int topRow);
    void UpdateScrollRange();

private:
    [[nodiscard]] int ColX(int c) const;  // x of a column's left edge, -1 when not visible
    [[nodiscard]] int RowY(int r) const;
    bool MoveTo(int c, int r, bool user);
    void Resize(int cols, int rows);
    int cols_ = 5, rows_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    int defW_ = 64, defH_ = 24;
    // Starting at 1 puts the current cell, top row and left column just past the single fixed
    // column and row set above.
    int col_ = 1, row_ = 1, top_ = 1, left_ = 1;
    // The starting options add up to 31: the four kinds of grid line plus range selection.
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    bool defaultDrawing_ = true;
    TColor fixedColor_ = clBtnFace;
    int lineWidth_ = 1;
    // Left, Top, Right and Bottom are all 1, a selection of the one cell at column 1, row 1.
    TGridRect sel_{1, 1, 1, 1};
    std::vector<int> widths_, heights_;
    std::vector<std::vector<std::string>> cells_;  // [column][row]
};

}  // namespace vcl
