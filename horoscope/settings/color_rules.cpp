/*
 * Builds the factory palette and turns a drop at a pixel position into a change of the working
 * colours KChartColor, Kcacolor and Kcaline. Each drop function first rejects the source or
 * position it does not serve, then finds the cell by integer division of the pixel by the cell
 * pitch (cell plus grid line), then writes the dropped colour or pen-style code. A true result
 * tells the dialog to repaint. No function here keeps state of its own: all writes go to the
 * shared working copies in TEV64nptKZ001chartnpt.
 */
#include "horoscope/settings/color_rules.h"

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

namespace {

// Packs the three channels low byte red, so Rgb(0xFF, 0, 0) is 0x0000FF and Rgb(0, 0, 0xFF) is
// 0xFF0000, the BBGGRR order used for every colour here.
constexpr int32_t Rgb(int32_t red, int32_t green, int32_t blue) noexcept { return (blue << 16) | (green << 8) | red; }

}  // namespace

std::array<int32_t, 77> FactoryPalette() noexcept
{
    static constexpr std::array<int32_t, 11> grey{0xFF, 0xF0, 0xE0, 0xC0, 0xA0, 0x80, 0x60, 0x40, 0x20, 0x10, 0x00};
    static constexpr std::array<int32_t, 11> on{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xE0, 0xC0, 0xA0, 0x80, 0x40};
    static constexpr std::array<int32_t, 11> off{0xE0, 0xC0, 0xA0, 0x80, 0x40, 0x00, 0, 0, 0, 0, 0};
    std::array<int32_t, 77> palette{};
    // Column c takes entries c*7 .. c*7+6. For column 6, G = 0x60, H = 0xE0 and L = 0, so its
    // yellow is Rgb(E0, E0, 0) = 0x00E0E0 and its red is Rgb(E0, 0, 0) = 0x0000E0.
    for (int32_t c = 0; c < 11; ++c) {
        const int32_t G = grey[c], H = on[c], L = off[c];
        int32_t* column = &palette[static_cast<size_t>(c * 7)];
        column[0] = Rgb(G, G, G);
        column[1] = Rgb(H, H, L);  // yellow
        column[2] = Rgb(H, L, L);  // red
        column[3] = Rgb(H, L, H);  // magenta
        column[4] = Rgb(L, H, L);  // green
        column[5] = Rgb(L, H, H);  // cyan
        column[6] = Rgb(L, L, H);  // blue
    }
    // Written after the loop so that it replaces the magenta the loop put at entry 59 (column 8,
    // row 3), which would otherwise be Rgb(A0, 0, A0) = 0xA000A0.
    palette[8 * 7 + 3] = 0x8000A0;
    return palette;
}

std::optional<int32_t> PaletteEntryAt(int32_t X, int32_t Y) noexcept
{
    if (X < 0 || Y < 0) return std::nullopt;
    // The pitch is 17 x 20, and a grid line counts to the cell on its left or above. Example: X =
    // 40 and Y = 45 give column 2 and row 2, so the entry is 2*7+2 = 16.
    const int32_t col = X / (PaletteCellWidth + PaletteLineWidth);
    const int32_t row = Y / (PaletteCellHeight + PaletteLineWidth);
    if (col >= PaletteColumns || row >= PaletteRows) return std::nullopt;
    return col * PaletteRows + row;
}

bool PreviewDrop(TDragSource source, int32_t X, int32_t Y, int32_t color) noexcept
{
    // Pen-style samples carry no colour, so they never change the preview.
    if (source.PenStyle || X < 0 || Y < 0) return false;
    const int32_t a = X / PreviewCellSize;
    const int32_t b = Y / PreviewCellSize;
    if (a > 24 || b > 4) return false;
    // Rows 0 and 1 are ring 0, rows 2 and 3 ring 1, and row 4 ring 2. The odd rows 1 and 3 show
    // points 24..47, the rest points 0..23.
    const int32_t r = b / 2;
    const int32_t first = (b == 1 || b == 3) ? 24 : 0;
    if (a == 0) {
        for (int32_t p = first; p < first + 24; ++p) cs::KChartColor.Plans[p][r] = color;
    } else {
        // Column a (1..24) is point first + a - 1. Example: X = 45 and Y = 25 give a = 2 and b =
        // 1, so ring 0 and point 24 + 2 - 1 = 25.
        cs::KChartColor.Plans[first + a - 1][r] = color;
    }
    return true;
}

void SetAllPointColors() noexcept
{
    // Writes Plan into every ring slot of every point, both halves included, not only the points
    // the preview shows.
    for (auto& point : cs::KChartColor.Plans) point.fill(cs::KChartColor.Plan);
}

std::optional<int32_t> ColorRowAt(int32_t Y) noexcept
{
    if (Y < 0) return std::nullopt;
    const int32_t row = Y / (ColorRowHeight + ColorRowLineWidth);
    // The pitch is 28 pixels, so Y = 139 is row 4 and Y = 140 is row 5, which is rejected.
    if (row > 4) return std::nullopt;
    return row;
}

int32_t ColorRowColor(int32_t row) noexcept
{
    switch (row) {
    case 0: return cs::KChartColor.Back;
    case 1: return cs::KChartColor.Line;
    case 2: return cs::KChartColor.Val;
    case 3: return cs::KChartColor.Sign;
    case 4: return cs::KChartColor.Plan;
    default: return 0;
    }
}

bool ColorRowDrop(TDragSource source, int32_t Y, int32_t color) noexcept
{
    if (source.PenStyle) return false;
    const auto row = ColorRowAt(Y);
    if (!row) return false;
    switch (*row) {
    case 0: cs::KChartColor.Back = color; break;
    case 1: cs::KChartColor.Line = color; break;
    case 2: cs::KChartColor.Val = color; break;
    case 3: cs::KChartColor.Sign = color; break;
    case 4:
        // The Plan row also recolours every point, so a preview edit made earlier is lost.
        cs::KChartColor.Plan = color;
        SetAllPointColors();
        break;
    }
    return true;
}

bool AspectColorDrop(TDragSource source, int32_t X, int32_t Y, int32_t color) noexcept
{
    // X = 36 is the one column neither the label branch (X < 36) nor the kind branch (X > 36)
    // takes, so it is rejected here.
    if (X < 0 || Y < 0 || Y > 240 || X == 36) return false;
    // A drop right of the last kind is pulled back onto it. X = 600 becomes 530: (530 - 40) / 17 =
    // 28, which then fails the kind test below.
    if (X > 531) X = 530;
    const int32_t diff = X - AspectColorLabelWidth;
    // Negative differences are set to -1 on purpose, because integer division rounds toward zero
    // and X = 39 would otherwise give kind 0. Example: X = 100 gives 60 / 17 = 3.
    const int32_t k = diff >= 0 ? diff / (AspectColorKindWidth + 1) : -1;
    // Y = 120 gives part 1 (tight). Y = 230 gives 2, which only the header case could use, and Y <
    // 37 always gives 0.
    const int32_t w = Y / 114;
    const bool header = Y < 37;
    if (!header && w > 1) return false;  // below the grid: there is no third part
    int32_t kindFirst = 0, kindLast = 25;
    // In the label column (X < 36) the range 0..25 from above stays, so a drop there colours the
    // whole row or both rows.
    if (X > 36) {
        if (k < 0 || k > 25) return false;
        kindFirst = kindLast = k;
    }
    // A header drop writes both parts of the chosen kinds. Elsewhere only part w is written.
    const int32_t partFirst = header ? 0 : w;
    const int32_t partLast = header ? 1 : w;
    for (int32_t kind = kindFirst; kind <= kindLast; ++kind)
        for (int32_t part = partFirst; part <= partLast; ++part) {
            if (source.PenStyle)
                cs::Kcaline[kind][part] = source.StyleCode;
            else
                cs::Kcacolor[kind][part] = color;
        }
    return true;
}

}  // namespace TEV64nptKZ701settei
