#pragma once
// The 6 x 6 colour palette of the settings windows and the drop rules of the colour grids it is
// dragged onto. No Qt: the windows call these with grid pixel coordinates.
#include <array>
#include <cstdint>
#include <optional>

namespace TEV64horon001 {

/// Number of palette entries and the side of the palette grid in cells.
inline constexpr int32_t PaletteSize = 36;
inline constexpr int32_t PaletteSide = 6;
/// Side of one palette cell in pixels as the mouse handlers count it (cell plus grid line).
inline constexpr int32_t PaletteCellPitch = 28;

/// The palette the programs start with (TColor, 0x00BBGGRR), index 0 to 35; each column of the
/// grid shows six consecutive entries.
extern const std::array<int32_t, PaletteSize> PaletteFactoryColours;

/// The palette of the running program (the "その他" button may replace entry 0).
using TPalette = std::array<int32_t, PaletteSize>;

/// Palette entry shown in cell (column, row): 6 x column + row.
[[nodiscard]] constexpr int32_t PaletteEntryOfCell(int32_t column, int32_t row) noexcept
{
    return PaletteSide * column + row;
}

/// Palette entry under a point of the palette grid (pixels from its top-left corner):
/// 6 x floor(x / 28) + floor(y / 28). @return the entry 0..35, or -1 outside the 6 x 6 cells
[[nodiscard]] int32_t PaletteEntryAt(int32_t x, int32_t y) noexcept;

/// What a drop on the aspect colour and style grid (StringGrid4 of the one-wheel settings) sets.
struct TAspectGridDrop {
    int32_t FirstAspect = 0;  // aspect indices FirstAspect..LastAspect (0..25)
    int32_t LastAspect = 0;
    bool Wide = false;        // the wide value of those aspects
    bool Tight = false;       // the tight value of those aspects
};

/// The cells a drop at (x, y) (grid pixels) on the aspect grid sets: the label column (x < 36)
/// means all 26 aspects, the heading row (y < 37) both bands, rows below it the wide (y < 114)
/// or tight band. x of 530 and more (the right border, no aspect there), x = 36, a negative
/// coordinate and y above 240 set nothing.
[[nodiscard]] std::optional<TAspectGridDrop> AspectGridDropAt(int32_t x, int32_t y) noexcept;

/// Writes value into the wide and tight tables as a drop selects.
template <typename T, std::size_t N>
void ApplyAspectGridDrop(const TAspectGridDrop& drop, T value, std::array<T, N>& wide, std::array<T, N>& tight) noexcept
{
    for (int32_t a = drop.FirstAspect; a <= drop.LastAspect; ++a) {
        if (a < 0 || static_cast<std::size_t>(a) >= N) continue;
        if (drop.Wide) wide[static_cast<std::size_t>(a)] = value;
        if (drop.Tight) tight[static_cast<std::size_t>(a)] = value;
    }
}

/// Row of a one-column colour list (chart colours) under a drop at y: floor(y / rowPitch).
/// @return the row 0..rowCount-1, or -1 for a drop outside the rows (nothing changes)
[[nodiscard]] int32_t ColourListDropRow(int32_t y, int32_t rowPitch, int32_t rowCount) noexcept;

/// The five chart colours of the one-wheel settings' colour list, top to bottom.
enum class TChartColourRow : int32_t { Back = 0, Line = 1, Val = 2, Sign = 3, Plan = 4 };
/// Row pitch (26-pixel rows and 2-pixel lines, so that a drop lands on the row under the
/// pointer all the way down the list) and row count of that list.
inline constexpr int32_t ChartColourRowPitch = 28;
inline constexpr int32_t ChartColourRowCount = 5;

}  // namespace TEV64horon001
