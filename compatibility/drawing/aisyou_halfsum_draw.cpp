// The half-sum tab: fourteen named midpoints of each person on the harmonic dial, sorted, with
// the points of the natal, progressed and transit charts that strike them.
#include <algorithm>
#include <limits>

#include "compatibility/aisyou_keisan.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/drawing/aisyou_frame.h"
#include "core/calendar.h"
#include "platform/rtl/numbers.h"

namespace TEV64aisyou1 {

namespace {

// Rows start at 3.5 cells and follow each other every 1.5 cells; the last of the fourteen ends
// at 24 cells.
constexpr int32_t HalfSumRows = 24;
constexpr int32_t Saturn = 6, Neptune = 8, Venus = 3, Jupiter = 5;

std::array<double, 24> Chart(int32_t set)
{
    std::array<double, 24> a{};
    for (std::size_t k = 0; k < 24; ++k) a[k] = AisyouPoints[k][static_cast<std::size_t>(set)];
    return a;
}

// Points 0..9 of a set. A set that could not be read holds zeros, which would strike every
// midpoint near 0; its points are given as not-a-number instead, which strikes nothing (every
// comparison with it is false), so the marks of the other sets keep their places.
std::array<double, 10> Planets(int32_t set)
{
    std::array<double, 10> a{};
    const bool valid = AisyouSetValid[static_cast<std::size_t>(set)];
    for (std::size_t k = 0; k < 10; ++k)
        a[k] = valid ? AisyouPoints[k][static_cast<std::size_t>(set)] : std::numeric_limits<double>::quiet_NaN();
    return a;
}

int32_t MarkColour(int32_t point)
{
    if (point == Saturn || point == Neptune) return AisyouSettings.BadColor;
    if (point == Venus || point == Jupiter) return AisyouSettings.GoodColor;
    return AisyouSettings.PointColor;
}

// One person's entry of a row: name, dial value and "=" from column x.
void Entry(double x, int32_t y, const THalfSumEntry& e)
{
    const THalfSumPair& p = HalfSumPairs[static_cast<std::size_t>(e.Pair)];
    const int32_t colour = p.Bad ? AisyouSettings.BadColor : AisyouSettings.GoodColor;
    // The two-letter glyph of an angle fills its whole cell; it stands a little apart from the
    // "/" so that the two keep clear of each other.
    const std::string head = std::string(p.Name) + AisyouPointGlyph(p.P) + "/";
    TabTextOut(CellPos(x), y, 1, head, colour);
    const int32_t gap = WidePointGlyph(p.Q) ? CellPos(0.15) : 0;
    TabTextOut(CellPos(x) + TabTextWidth(1, head) + gap, y, 1, AisyouPointGlyph(p.Q), colour);
    TabTextOut(CellPos(x + 5), y, 1, rtl::FormatFloat("000.00", e.M), AisyouSettings.ValueColor);
    TabTextOut(CellPos(x + 8), y, 1, "=", AisyouSettings.LineColor);
}

}  // namespace

void HalfSumDraw(vcl::TCanvas* canvas, int32_t width, int32_t height)
{
    // Midpoints of a chart whose positions could not be read are not shown; a harmonic of 0 or
    // below is no dial (the settings refuse it; a caller may not have).
    const double harmonic = AisyouSettings.HalfSumHarmonic;
    const bool rows = AisyouSetValid[SetNatalA] && AisyouSetValid[SetNatalB] && harmonic > 0;
    std::array<THalfSumEntry, 14> a{}, b{};
    THalfSumSets sets;
    double columns = 0;
    if (rows) {
        a = HalfSumEntries(Chart(SetNatalA), harmonic);
        b = HalfSumEntries(Chart(SetNatalB), harmonic);
        sets.NatalA = Planets(SetNatalA);
        sets.NatalB = Planets(SetNatalB);
        sets.ProgressA = Planets(SetProgressA);
        sets.ProgressB = Planets(SetProgressB);
        sets.Transit = Planets(SetTransit);
        // A row with many hits reaches past the tab's 38 cells; the unit then shrinks so that its
        // last mark stays on the picture (the marks' places measured with a fine unit).
        constexpr int32_t Fine = 1000;
        for (std::size_t j = 0; j < 14; ++j)
            for (const THalfSumMark& m : HalfSumRowMarks(a[j].M, b[j].M, sets, harmonic, AisyouSettings.HalfSumOrb, Fine))
                columns = std::max(columns, m.X / static_cast<double>(Fine) + 1.6);
        if (columns <= 38) columns = 0;
    }
    if (!BeginTabDrawing(TAisyouTab::HalfSum, canvas, width, height, HalfSumRows, columns)) return;
    PersonHeading(0, 1);
    double date = 0, time = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    (void)TEV64vmqxcommA1::JuliandaystoDYDT(ProgressDay, Zone, 0, y, mo, d, h, mi, s, date, time);
    TabTextOut(CellPos(11), HeadingLineTop(2, 1), HeadingLineSize(1),
               rtl::FormatFloat("00000000", date) + " " + rtl::FormatFloat("000000", time), AisyouSettings.LineColor);
    if (!rows) return;
    for (int32_t j = 0; j < 14; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const int32_t row = CellPos(3.5 + 1.5 * j);
        Entry(0, row, a[i]);
        Entry(19, row, b[i]);
        for (const THalfSumMark& m : HalfSumRowMarks(a[i].M, b[i].M, sets, harmonic, AisyouSettings.HalfSumOrb, Cell)) {
            TabTextOut(m.X, row, 1, AisyouPointGlyph(m.Point) + std::string(1, m.Tag), MarkColour(m.Point));
        }
    }
}

}  // namespace TEV64aisyou1
