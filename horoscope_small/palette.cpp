#include "horoscope_small/palette.h"

namespace TEV64horon001 {

const std::array<int32_t, PaletteSize> PaletteFactoryColours = {
    0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xA4A0A0, 0x808080, 0x000000,  // whites to black
    0xF0F0FF, 0xD0D0FF, 0xFF00FF, 0xF00080, 0x900050, 0x300030,  // pinks and purples
    0x90E0FF, 0x30AFFF, 0x0070F0, 0x0000FF, 0x000080, 0x000040,  // oranges and reds
    0xA0FFFF, 0x00FFFF, 0x00E0E0, 0x00AFAF, 0x008080, 0x003030,  // yellows and olives
    0xE0FFD0, 0x00FF00, 0x00C000, 0x008000, 0x006000, 0x003000,  // greens
    0xFFFFE0, 0xFFFF00, 0xFFB070, 0xFF0000, 0x800000, 0x300000,  // cyans and blues
};

namespace {
// Floor division: a point left of or above the grid must not land in cell 0.
constexpr int32_t FloorDiv(int32_t a, int32_t b) noexcept
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Geometry of the aspect grid: a label column 36 pixels wide, then 26 columns of 18 pixels and
// a 1-pixel line each; a heading row of 36 pixels and its line; two bands (colour row and line
// row) of 114 pixels.
constexpr int32_t LabelColumnEdge = 36;
constexpr int32_t AspectColumnPitch = 19;
constexpr int32_t HeadingRowEdge = 37;
constexpr int32_t BandPitch = 114;
constexpr int32_t GridBottom = 240;
constexpr int32_t RightBorder = 530;
constexpr int32_t AspectCount = 26;
}  // namespace

int32_t PaletteEntryAt(int32_t x, int32_t y) noexcept
{
    const int32_t column = FloorDiv(x, PaletteCellPitch);
    const int32_t row = FloorDiv(y, PaletteCellPitch);
    if (column < 0 || column >= PaletteSide || row < 0 || row >= PaletteSide) return -1;
    return PaletteEntryOfCell(column, row);
}

std::optional<TAspectGridDrop> AspectGridDropAt(int32_t x, int32_t y) noexcept
{
    if (x < 0 || y < 0 || y > GridBottom || x == LabelColumnEdge) return std::nullopt;
    // The right border line would give aspect index 26, which does not exist.
    if (x >= RightBorder) return std::nullopt;
    TAspectGridDrop drop;
    if (x < LabelColumnEdge) {
        drop.FirstAspect = 0;
        drop.LastAspect = AspectCount - 1;
    } else {
        const int32_t a = (x - LabelColumnEdge) / AspectColumnPitch;
        if (a >= AspectCount) return std::nullopt;
        drop.FirstAspect = drop.LastAspect = a;
    }
    if (y < HeadingRowEdge) {
        drop.Wide = drop.Tight = true;
    } else {
        const int32_t band = y / BandPitch;
        drop.Wide = band == 0;
        drop.Tight = band == 1;
        if (!drop.Wide && !drop.Tight) return std::nullopt;
    }
    return drop;
}

int32_t ColourListDropRow(int32_t y, int32_t rowPitch, int32_t rowCount) noexcept
{
    if (rowPitch <= 0) return -1;
    const int32_t row = FloorDiv(y, rowPitch);
    return row >= 0 && row < rowCount ? row : -1;
}

}  // namespace TEV64horon001
