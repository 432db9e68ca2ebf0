// The aspect-grid tab (A's natal points against B's by degree and by whole sign, progressed pairs,
// each person's Venus) and the ascendant tab (each chart turned to its own Ascendant, and by
// azimuth sector).
#include <cmath>

#include "compatibility/aisyou_keisan.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/drawing/aisyou_frame.h"
#include "core/angles.h"
#include "platform/rtl/numbers.h"

namespace TEV64aisyou1 {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

namespace {

// Every x of these two tabs lies 5 pixels right of its cell.
constexpr int32_t Shift = 5;

int32_t X(double cells) noexcept
{
    return CellPos(cells) + Shift;
}

int32_t Y(double cells) noexcept
{
    return CellPos(cells);
}

double Lon(int32_t point, int32_t set)
{
    return AisyouPoints[static_cast<std::size_t>(point)][static_cast<std::size_t>(set)];
}

bool Valid(int32_t set)
{
    return AisyouSetValid[static_cast<std::size_t>(set)];
}

std::array<double, 12> FirstTwelve(int32_t set)
{
    std::array<double, 12> a{};
    for (int32_t k = 0; k < 12; ++k) a[static_cast<std::size_t>(k)] = Lon(k, set);
    return a;
}

int32_t AspectColour(int32_t aspect, int32_t tight)
{
    return AisyouSettings.AspectColor[static_cast<std::size_t>(aspect)][tight != 0 ? 1 : 0];
}

// One aspect glyph in its colour, when there is one.
void AspectCell(int32_t x, int32_t y, int32_t aspect, int32_t tight)
{
    if (aspect < 0 || aspect > 6) return;
    TabTextOut(x, y, 1, AisyouAspectGlyph(aspect), AspectColour(aspect, tight));
}

// The aspect of the angular distance of two longitudes, drawn at (x, y).
void AspectOf(int32_t x, int32_t y, double lon1, double lon2)
{
    int32_t aspect = NoAspect, tight = 0;
    AspectClass(std::fabs(DC180(lon1 - lon2)), AisyouSettings.WideOrb, AisyouSettings.TightOrb, aspect, tight);
    AspectCell(x, y, aspect, tight);
}

// Line 3: the glyphs of points 0..11 over both grids and the two column headings between them.
void ColumnHeads(double size)
{
    for (int32_t l = 0; l < 12; ++l) {
        PointTextOut(X(l + 1), Y(3), 1, l, AisyouSettings.PointColor);
        PointTextOut(X(l + 22), Y(3), 1, l, AisyouSettings.PointColor);
    }
    // The two headings stand over the sign and degree columns between the grid lines at 17.5 and
    // 21 cells; a longer text is drawn smaller rather than across a line.
    TabTextOut(X(15.5), Y(3), FitSize(LanguageDataStr[13], size, 1.9), LanguageDataStr[13], AisyouSettings.LineColor);
    TabTextOut(X(19), Y(3), FitSize(LanguageDataStr[14], size, 1.9), LanguageDataStr[14], AisyouSettings.LineColor);
}

// Cells of one grid: rows 4..15, columns first + l.
void GridCells(const TAspectGrid& g, int32_t first)
{
    for (int32_t k = 0; k < 12; ++k)
        for (int32_t l = 0; l < 12; ++l) {
            const TGridCell& c = g.Cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)];
            AspectCell(X(l + first), Y(k + 4), c.Aspect, c.Tight);
        }
}

// Row labels: point glyph k at the given columns.
void RowLabels(std::initializer_list<double> columns)
{
    for (int32_t k = 0; k < 12; ++k)
        for (double x : columns) PointTextOut(X(x), Y(k + 4), 1, k, AisyouSettings.PointColor);
}

// Line 16: each aspect's glyph with its count in the degree grid and in the sector grid.
void Totals(const TAspectGrid& degree, const TAspectGrid& sector, double size)
{
    for (int32_t a = 0; a < 7; ++a) {
        const auto i = static_cast<std::size_t>(a);
        TabTextOut(X(0.5 + 2.3 * a), Y(16), size,
                   AisyouAspectGlyph(a) + rtl::FormatFloat("00", degree.Counts[i]), AisyouSettings.PointColor);
        TabTextOut(X(18.5 + 2.3 * a), Y(16), size,
                   AisyouAspectGlyph(a) + rtl::FormatFloat("00", sector.Counts[i]), AisyouSettings.PointColor);
    }
}

void GridLines()
{
    for (int32_t y = 3; y <= 16; ++y) TabLineOut(X(0), Y(y), X(35), Y(y), AisyouSettings.LineColor, 0, vcl::pmCopy);
    auto vertical = [](double x) { TabLineOut(X(x), Y(3), X(x), Y(16), AisyouSettings.LineColor, 0, vcl::pmCopy); };
    for (int32_t x = 0; x <= 14; ++x) vertical(x);
    vertical(17.5);
    for (int32_t x = 21; x <= 35; ++x) vertical(x);
}

// Lines 17..21: the progressed pairs of points 0..4, and the aspects of each person's natal Venus
// to that person's own points 0..21.
void ProgressedAndVenus(double size)
{
    const bool progressed = Valid(SetProgressA) && Valid(SetProgressB);
    for (int32_t o = 0; o < 5; ++o) {
        const int32_t y = Y(17 + o);
        const std::string label = AisyouPointGlyph(o) + "p";
        TabTextOut(X(0), y, size, label, AisyouSettings.PointColor);
        TabTextOut(X(2.5), y, size, label, AisyouSettings.PointColor);
        if (!progressed) continue;
        const double a = Lon(o, SetProgressA), b = Lon(o, SetProgressB);
        AspectOf(X(1.5), y, a, b);
        TabTextOut(X(4), y, size, SignOfText(a), AisyouSettings.SignColor);
        TabTextOut(X(5), y, size, DegreeInSignText(a), AisyouSettings.ValueColor);
        TabTextOut(X(7.5), y, size, SignOfText(b), AisyouSettings.SignColor);
        TabTextOut(X(8.5), y, size, DegreeInSignText(b), AisyouSettings.ValueColor);
    }
    TabTextOut(X(11.5), Y(17), size, LanguageDataStr[16], AisyouSettings.LineColor);
    constexpr int32_t Venus = 3;
    for (int32_t person = 0; person < 2; ++person) {
        const int32_t set = person == 0 ? SetNatalA : SetNatalB;
        const int32_t heads = person == 0 ? 18 : 20;
        for (int32_t v = 0; v <= 21; ++v) {
            PointTextOut(X(11.5 + v), Y(heads), 1, v, AisyouSettings.PointColor);
            if (v == Venus)
                PointTextOut(X(11.5 + v), Y(heads + 1), 1, Venus, AisyouSettings.PointColor);
            else if (Valid(set))
                AspectOf(X(11.5 + v), Y(heads + 1), Lon(v, set), Lon(Venus, set));
        }
    }
}

// The heading rows of the two grid tabs: the persons, the titles (texts leftTitle and rightTitle)
// over the left and right grid, the column heads and the row labels.
void GridTabHeading(double size, int32_t leftTitle, int32_t rightTitle)
{
    PersonHeading(Shift, size);
    const int32_t titles = HeadingLineTop(2, size);
    TabTextOut(X(0), titles, HeadingLineSize(size), LanguageDataStr[leftTitle], AisyouSettings.LineColor);
    TabTextOut(X(21), titles, HeadingLineSize(size), LanguageDataStr[rightTitle], AisyouSettings.LineColor);
    ColumnHeads(size);
    RowLabels({0, 13, 21, 34});
}

}  // namespace

void AspectGridDraw(vcl::TCanvas* canvas, int32_t width, int32_t height)
{
    AisyouKeisan();
    if (!BeginTabDrawing(TAisyouTab::AspectGrid, canvas, width, height)) return;
    constexpr double Size = 0.9;
    GridTabHeading(Size, 11, 12);
    // A failed read leaves its set invalid: its cells, counts and values stay empty.
    const bool natal = Valid(SetNatalA) && Valid(SetNatalB);
    TAspectGrid degree, sector;
    if (natal) {
        const std::array<double, 12> a = FirstTwelve(SetNatalA), b = FirstTwelve(SetNatalB);
        degree = DegreeGrid(a, b, AisyouSettings.WideOrb, AisyouSettings.TightOrb);
        sector = SectorGrid(a, b, AisyouSettings.WideOrb, AisyouSettings.TightOrb);
        GridCells(degree, 1);
        GridCells(sector, 22);
        for (int32_t k = 0; k < 12; ++k) {
            const int32_t y = Y(k + 4);
            TabTextOut(X(14.2), y, Size, SignOfText(a[static_cast<std::size_t>(k)]), AisyouSettings.SignColor);
            TabTextOut(X(15.2), y, Size, DegreeInSignText(a[static_cast<std::size_t>(k)]), AisyouSettings.ValueColor);
            TabTextOut(X(17.7), y, Size, SignOfText(b[static_cast<std::size_t>(k)]), AisyouSettings.SignColor);
            TabTextOut(X(18.7), y, Size, DegreeInSignText(b[static_cast<std::size_t>(k)]), AisyouSettings.ValueColor);
        }
    }
    Totals(degree, sector, Size);
    ProgressedAndVenus(Size);
    GridLines();
}

void AscendantDraw(vcl::TCanvas* canvas, int32_t width, int32_t height)
{
    AisyouKeisan();
    if (!BeginTabDrawing(TAisyouTab::Ascendant, canvas, width, height)) return;
    constexpr double Size = 1;
    GridTabHeading(Size, 43, 44);
    const bool natal = Valid(SetNatalA) && Valid(SetNatalB);
    TAspectGrid turned, sectors;
    if (natal) {
        const std::array<double, 12> a = FirstTwelve(SetNatalA), b = FirstTwelve(SetNatalB);
        constexpr int32_t Asc = 10;
        turned = AscendantGrid(a, a[Asc], b, b[Asc], AisyouSettings.WideOrb, AisyouSettings.TightOrb);
        std::array<double, 12> azA{}, azB{};
        for (std::size_t k = 0; k < 12; ++k) {
            azA[k] = PointAzimuth[k][0];
            azB[k] = PointAzimuth[k][1];
        }
        sectors = SectorGrid(azA, azB, AisyouSettings.WideOrb, AisyouSettings.TightOrb);
        GridCells(turned, 1);
        GridCells(sectors, 22);
        for (int32_t k = 0; k < 12; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const int32_t y = Y(k + 4);
            TabTextOut(X(14.2), y, Size, rtl::FormatFloat("000.00", DC360(a[i] - a[Asc])), AisyouSettings.ValueColor);
            TabTextOut(X(17.7), y, Size, rtl::FormatFloat("000.00", DC360(b[i] - b[Asc])), AisyouSettings.ValueColor);
        }
    }
    Totals(turned, sectors, Size);
    GridLines();
}

}  // namespace TEV64aisyou1
