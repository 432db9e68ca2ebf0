#pragma once
// Rules of the point, aspect-kind and orb grids of the settings dialog, as plain functions over
// the working copies KVbyte, KVbyte2, Kat and Korb of the chart unit. The dialog draws each cell
// from the *Flag functions, passes mouse positions (pixels, relative to the grid's client area)
// and focused cells to the click functions and repaints afterwards. Nothing here touches the
// live settings.
//
// Grid geometry (pixels):
//   StringGrid1, StringGrid2  25 columns x 5 (6) rows of 21 x 21, no grid lines; column 0 labels
//   StringGrid3               label column 33 wide, 26 kind columns 18 wide, rows 19 high,
//                             1-pixel lines (a pitch of 19 across, 20 down)
//   StringGrid5               11 x 6 cells of 36 x 16, 2-pixel lines (pitch 38 x 18); column 0 labels
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace TEV64nptKZ701settei {

/// A grid cell: column and row as the grid counts them (column 0 is the label column).
struct TGridCell {
    int32_t Col = 0;
    int32_t Row = 0;
    friend bool operator==(const TGridCell&, const TGridCell&) = default;
};

// ---- Geometry ----
inline constexpr int32_t PointGridCellSize = 21;
inline constexpr int32_t PointGridColumns = 25;  // label + points 0..23 (or 24..47)
inline constexpr int32_t PointGridRows = 5;      // N1, N2, P1, P2, T
inline constexpr int32_t AspectKindLabelWidth = 33;
inline constexpr int32_t AspectKindColumnWidth = 18;
inline constexpr int32_t AspectKindRowHeight = 19;
inline constexpr int32_t AspectKindLineWidth = 1;
inline constexpr int32_t OrbGridCellWidth = 36;
inline constexpr int32_t OrbGridCellHeight = 16;
inline constexpr int32_t OrbGridLineWidth = 2;

/// Row labels of the point grids (rows 0..4) and of the aspect-kind and orb grids (rows 0..5).
extern const std::array<std::string, 5> PointGridRowLabel;   // "N1", "N2", "P1", "P2", "Ｔ"
extern const std::array<std::string, 6> RingPairLabel;       // "N-N", "N-P", "N-T", "P-P", "P-T", "T-T"

// ---- Point grids (StringGrid1: KVbyte, StringGrid2: KVbyte2) ----
enum class TPointGrid { Points, Lines };

/// The ring (0 N, 1 P, 2 T) of a point-grid row: row / 2.
[[nodiscard]] constexpr int32_t PointGridRing(int32_t row) noexcept { return row / 2; }
/// The point of a cell: column - 1 on rows 0, 2, 4 and column + 23 on rows 1, 3; -1 for the
/// label column.
[[nodiscard]] int32_t PointGridPoint(int32_t col, int32_t row) noexcept;
/// The flag a cell is drawn with: KVbyte (Points) or KVbyte2 (Lines) of its point and ring; 0
/// for the label column and for cells outside columns 0..24, rows 0..4.
[[nodiscard]] uint8_t PointGridFlag(TPointGrid grid, int32_t col, int32_t row) noexcept;
/// The cell a mouse release at (X, Y) acts on: column X / 21 (a column right of 24 counts as
/// 24), row Y / 21. Empty for rows other than 0..4 and for X < 0.
[[nodiscard]] std::optional<TGridCell> PointGridCellAt(int32_t X, int32_t Y) noexcept;
/// A click (or the space bar) on a cell:
///  Points, point cell: KVbyte flips and KVbyte2 takes the same value.
///  Points, label: when the row's first point is shown the whole row (24 points) and its lines
///    are hidden, else all are shown.
///  Lines, point cell: KVbyte2 := 0 when the point is shown and its line is off, else 1 (a line
///    can be switched on only while its point is shown).
///  Lines, label: that rule for each of the row's 24 points.
/// Cells outside columns 0..24, rows 0..4 do nothing. @return true when the cell is inside.
bool PointGridClick(TPointGrid grid, TGridCell cell) noexcept;
/// A mouse release at pixel (X, Y): PointGridClick on PointGridCellAt. @return true when a cell was hit.
bool PointGridMouseUp(TPointGrid grid, int32_t X, int32_t Y) noexcept;

/// What a released key asks of the point grids.
enum class TGridKeyResult { Nothing, Repaint, CloseDialog };
/// Key released in a point grid with the focus on a cell: Esc (27) closes the dialog (modal
/// result 1); the space bar (32) acts as a click on the focused cell, then the grid repaints.
TGridKeyResult PointGridKeyUp(TPointGrid grid, int32_t key, TGridCell focused) noexcept;

/// Buttons of the points page, all three rings, by their number 1..6:
///  1 全表示 all points and lines shown; 2 標準 points 0..11 and 24..35 and their lines shown,
///  the others hidden; 3 非表示 all hidden; 4 全表示 lines shown wherever the point is;
///  5 標準 the same for 0..11 and 24..35, lines of 12..23 and 36..47 hidden; 6 非表示 all lines
///  hidden. Other numbers do nothing.
void PointGridButton(int32_t button) noexcept;

// ---- Aspect-kind grid (StringGrid3: Kat sets 0..5) ----
inline constexpr int32_t AspectKindLabelColumn = -1;
/// The flag a cell is drawn with: Kat[row][col - 1]; 0 for the label column and for cells
/// outside columns 0..26, rows 0..5.
[[nodiscard]] uint8_t AspectKindFlag(int32_t col, int32_t row) noexcept;
/// The ring pair (row) and kind of a mouse release at (X, Y): kind (X - 32) / 19 rounded down,
/// row Y / 20. The kind is AspectKindLabelColumn on the label column. Empty outside rows 0..5,
/// for X < 0 and for kinds above 25.
struct TAspectKindHit {
    int32_t Set = 0;
    int32_t Kind = 0;
    friend bool operator==(const TAspectKindHit&, const TAspectKindHit&) = default;
};
[[nodiscard]] std::optional<TAspectKindHit> AspectKindAt(int32_t X, int32_t Y) noexcept;
/// A mouse release at (X, Y): the label column sets every kind of the ring pair to not used (it
/// never switches kinds on); a kind cell flips Kat[set][kind]. @return true when something was hit.
bool AspectKindMouseUp(int32_t X, int32_t Y) noexcept;
/// Key released with the focus on a cell: the space bar flips Kat[row][col - 1] (columns 1..26,
/// rows 0..5) and asks for a repaint; Esc and other keys do nothing.
TGridKeyResult AspectKindKeyUp(int32_t key, TGridCell focused) noexcept;
/// Conjunction and major aspects used, minor ones (parallels included) not, in Kat[s].
void Aspect1syuSet(int32_t s) noexcept;
/// Buttons of the aspect-kind grid, sets 0..5, by their number: 15 全 all used; 16 一種
/// Aspect1syuSet; 17 無 none used; 18 HN=12 Aspect1syuSet plus kinds 1, 11, 13, 23 (every
/// multiple of 30 degrees). Other numbers do nothing.
void AspectKindButton(int32_t button) noexcept;

// ---- Orb grid (StringGrid5: Korb sets 0..5) ----
/// The text of cell (col, row): the row label in column 0, Korb[row][col - 1] in the general
/// decimal form in columns 1..10; empty outside.
[[nodiscard]] std::string OrbGridCellText(int32_t col, int32_t row);
/// The cell under (X, Y): pitch 38 across, 18 down; a point on a grid line counts as the cell
/// before it. Empty outside the 11 x 6 cells.
[[nodiscard]] std::optional<TGridCell> OrbGridCellAt(int32_t X, int32_t Y) noexcept;
/// The largest orb the settings dialog takes, in degrees: no two points lie further apart.
inline constexpr double MaxOrbCell = 180.0;
/// The editor of cell (col, row) changed its text: Korb[row][col - 1] := the number when the
/// whole text is one from 0 to MaxOrbCell; other text (blank, half typed, a decimal comma) keeps
/// the orb, and the dialog refuses it when it applies the settings. Columns 1..10, rows 0..5 only.
void OrbGridSetEditText(int32_t col, int32_t row, const std::string& value) noexcept;
/// Orb presets of sets 0..5 by button number: 19 接近 (separating orbs 0), 20 離反 (applying
/// orbs 0), 24 tight１ﾟ (wide orbs at least 1, tight limits 1), 25 Wide1.5ﾟ (wide orbs 1.5),
/// 26 All 1.0ﾟ (elements 0..7 := 1, parallels 0), 34 初期化 (setOrb). Other numbers do nothing.
void OrbButton(int32_t button) noexcept;
/// The four special-orb fields Edit8..Edit11: TokOrbW, TokOrbT, TpkOrbW - 1, TpkOrbT - 1 in the
/// general decimal form.
[[nodiscard]] std::array<std::string, 4> SpecialOrbFieldTexts();

}  // namespace TEV64nptKZ701settei
