#pragma once
// Rules of the colour page of the settings dialog: the 77-colour palette, and what a drop at a
// pixel position of the point preview, the five chart colours or the aspect colour grid changes
// in the working colours KChartColor, Kcacolor and Kcaline. Pixel positions are relative to the
// target's client area. Colours are colour values BBGGRR.
//
// Geometry (pixels):
//   palette StringGrid7   11 x 7 cells of 16 x 19 with 1-pixel lines (pitch 17 x 20)
//   preview Image1        cells of 20 x 20: column 0 the labels N1 N2 P1 P2 Ｔ, columns 1..24 points
//   StringGrid6           one column, rows Back, Line, Val, Sign, Plan of 26 with 2-pixel lines
//   StringGrid4           column 0 40 wide, 26 kind columns 16 wide; rows 34, 18, 47, 18, 45 high
#include <array>
#include <cstdint>
#include <optional>

namespace TEV64nptKZ701settei {

inline constexpr int32_t PaletteColumns = 11;
inline constexpr int32_t PaletteRows = 7;
inline constexpr int32_t PaletteCellWidth = 16;
inline constexpr int32_t PaletteCellHeight = 19;
inline constexpr int32_t PaletteLineWidth = 1;
inline constexpr int32_t PreviewCellSize = 20;
inline constexpr int32_t ColorRowHeight = 26;
inline constexpr int32_t ColorRowLineWidth = 2;
inline constexpr std::array<int32_t, 5> AspectColorRowHeights{34, 18, 47, 18, 45};
inline constexpr int32_t AspectColorLabelWidth = 40;
inline constexpr int32_t AspectColorKindWidth = 16;

// The dialog keeps the palette (dragcolors, refilled from FactoryPalette when it is created), the
// entry under the pointer (dragnumber) and the dragged colour (dragcolor); the drops below take
// that colour as an argument.

/// The factory palette (entry column x 7 + row): per column a grey level and the six hues
/// yellow, red, magenta, green, cyan, blue at that column's on and off levels (column 8, row 3
/// is 8000A0).
[[nodiscard]] std::array<int32_t, 77> FactoryPalette() noexcept;
/// The palette entry (column x 7 + row) under (X, Y); empty outside the 11 x 7 cells (dragnumber
/// then stays).
[[nodiscard]] std::optional<int32_t> PaletteEntryAt(int32_t X, int32_t Y) noexcept;
/// The source of a drop: the palette (or the preview image, which drops as a colour too) or one
/// of the five pen-style samples, codes 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
struct TDragSource {
    bool PenStyle = false;
    uint8_t StyleCode = 0;
    [[nodiscard]] static TDragSource Palette() noexcept { return {}; }
    [[nodiscard]] static TDragSource Style(uint8_t code) noexcept { return {true, code}; }
};

/// Drop on the preview at (X, Y), only from the palette: a point cell sets Plans of that point
/// and ring to color; a label cell sets the row's 24 points (0..23 on N1, P1, Ｔ; 24..47 on N2,
/// P2). Cells outside columns 0..24, rows 0..4 store nothing. @return true when something changed.
bool PreviewDrop(TDragSource source, int32_t X, int32_t Y, int32_t color) noexcept;

/// The point colour of every point (0..47) on every ring := KChartColor.Plan (the 感受点色 button
/// and the Plan row).
void SetAllPointColors() noexcept;
/// The general colour row under Y (0 Back, 1 Line, 2 Val, 3 Sign, 4 Plan); empty outside.
[[nodiscard]] std::optional<int32_t> ColorRowAt(int32_t Y) noexcept;
/// The working colour of a row of StringGrid6 (for drawing); 0 outside rows 0..4.
[[nodiscard]] int32_t ColorRowColor(int32_t row) noexcept;
/// Drop on the colour rows at Y: a pen-style sample does nothing; any other source sets the
/// row's colour to color, the row Plan also every point colour (SetAllPointColors).
/// @return true when something changed.
bool ColorRowDrop(TDragSource source, int32_t Y, int32_t color) noexcept;

/// Drop on the aspect colour grid at (X, Y). A pen-style sample stores its code in Kcaline, any
/// other source color in Kcacolor. X above 531 counts as 530; kind k := (X - 40) / 17 rounded
/// down, part w := Y / 114 (0 wide, 1 tight). Y < 37 (the header) reaches both parts, otherwise
/// part w; X < 36 (the label column) reaches kinds 0..25, X > 36 kind k when 0 <= k <= 25.
/// X = 36, X < 0, Y < 0, Y > 240, kinds outside 0..25 and parts other than 0 and 1 store nothing.
/// @return true when something changed.
bool AspectColorDrop(TDragSource source, int32_t X, int32_t Y, int32_t color) noexcept;

}  // namespace TEV64nptKZ701settei
