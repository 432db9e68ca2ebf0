/*
 * Builds harmonic tables of 24 chart points and the bar chart of divided-harmonic vibrations.
 * CalculateColumns turns radix values into the columns pl, with row -1 the radix and column i
 * harmonic i + 1. It reduces them by the chosen sort modulus into plt and, when sorting, reorders
 * pl, plt and pli together so that pli names the point at each place. TablePicture then reads
 * those module arrays and the Harmo* settings to list headers and cells with their contact marks,
 * so it must follow CalculateColumns with unchanged settings. Vibration works only on its
 * arguments and touches no module state.
 */
#include "horoscope/tools/harmonic_tables.h"
#include "horoscope/chart/drawing_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ406hnchart {

using TEV64vmqxcommA1::DC30;
using TEV64vmqxcommA1::DC360;
using TEV64vmqxcommA1::signC;

int32_t HarmoType = KindAddey;
int32_t HarmoZahyo = 0;
// 99 is the last column index that the "100" count button gives, so the table opens at its widest.
int32_t HarmoCount = 99;
int32_t HarmoSortIndex = 0;
double orbd = 1.0;
int32_t HarmoSelColumn = 0;
int32_t HarmoHideMarked = 0;
int32_t HarmoColumnWidth = 100;
std::array<double, PointCount> pltemp{};
// Rows are indexed from -1: pl[-1] holds the radix row and pl[0..HarmoCount] the harmonic columns;
// plt and pli share this layout.
TRangeArray<std::array<double, PointCount>, -1, MaxColumn> pl{};
TRangeArray<std::array<double, PointCount>, -1, MaxColumn> plt{};
TRangeArray<std::array<int32_t, PointCount>, -1, MaxColumn> pli{};

namespace {

std::string Utf8(char32_t c) { return TEV64nptKZ001chartnpt::GlyphText(c); }

// Points map to consecutive code points from 0xE000, so point 3 is U+E003.
std::string PointGlyph(int32_t point) { return Utf8(static_cast<char32_t>(0xE000 + point)); }

// Cut towards zero to hundredths.
double Hundredths(double x) noexcept { return rtl::Int(x * 100) / 100; }

}  // namespace

// Example: button 1 gives HarmoCounts[1] = 23, so 24 columns; button -1 or 3 falls outside, gets 0
// and so 99. The divided kind returns 24 whatever the button: one column for the radix copy plus
// one for each point's factor.
int32_t CountOf(int32_t countButton, int32_t kind) noexcept
{
    if (kind == KindDivided) return PointCount;
    int32_t count = countButton >= 0 && countButton < static_cast<int32_t>(HarmoCounts.size())
                        ? HarmoCounts[static_cast<std::size_t>(countButton)]
                        : 0;
    // No button chosen: the widest table, that of "100".
    if (count < 1) count = HarmoCounts.back();
    return count;
}

// Example: position 15 gives an orb of 1.5 degrees.
double OrbOfPosition(int32_t position) noexcept { return position / 10.0; }

std::string ModulusLabel(int32_t sortIndex)
{
    if (sortIndex <= 0 || sortIndex >= static_cast<int32_t>(HarmoSortModulus.size())) return "";
    // Example: index 3 holds 120, and 120 / 24 gives the label "5ﾟ".
    return rtl::FloatToStr(HarmoSortModulus[static_cast<std::size_t>(sortIndex)] / 24.0) + "ﾟ";
}

// Example: p = 100 and n = 4 give 400, which DC360 reduces to 40.
double AddeyValue(double p, int32_t n) noexcept { return Hundredths(DC360(p * n)); }

double KValue(double p, int32_t n) noexcept
{
    // e is the sector width, d the sector that p falls in, and f how many full rounds of twelve
    // sectors lie below it. Example: n = 2 and p = 200 give e = 15, d = 13, f = 1 and a value of
    // 390 + 15 + 5 = 410, reduced to 50. With n = 1 the value equals p.
    const double e = 30.0 / n;
    const int64_t d = rtl::Trunc(p / e);
    const int64_t f = (d - d % 12) / 12;
    const double value = 30.0 * static_cast<double>(d) + static_cast<double>(f) * e + (p - static_cast<double>(d) * e);
    return Hundredths(DC360(value));
}

// For p in [0, 360) the factor lies in [1, 2): p = 90 gives 1.25.
double DividedFactor(double p) noexcept { return DC360(p / 360 + 1); }

double DividedValue(double p, double factor) noexcept { return Hundredths(DC360(p * factor)); }

// zahyo 2 reads RA, 4 reads HX, and any other value reads LP.
std::array<double, PointCount> RadixValues(int32_t zahyo)
{
    using TEV64nptKZ001chartnpt::NPTPoints;
    std::array<double, PointCount> radix{};
    for (int32_t k = 0; k < PointCount; ++k) {
        const auto& pt = NPTPoints[static_cast<std::size_t>(k)][0][1];
        const double v = zahyo == 2 ? pt.RA : zahyo == 4 ? pt.HX : pt.LP;
        radix[static_cast<std::size_t>(k)] = DC360(v);
    }
    return radix;
}

void CalculateColumns(const std::array<double, PointCount>& radix)
{
    // The clamp keeps the columns inside the arrays' -1..MaxColumn range; the divided kind always
    // has columns 0..24.
    HarmoCount = std::clamp(HarmoCount, 0, MaxColumn);
    if (HarmoType == KindDivided) HarmoCount = PointCount;
    // pltemp keeps the radix in point order, which the divided factors below index by point, while
    // the sort later reorders pl[-1].
    pltemp = radix;
    pl[-1] = pltemp;
    for (int32_t i = 0; i <= HarmoCount; ++i) {
        const int32_t n = i + 1;
        for (int32_t k = 0; k < PointCount; ++k) {
            const double p = pltemp[static_cast<std::size_t>(k)];
            double v = 0;
            switch (HarmoType) {
            case KindK: v = KValue(p, n); break;
            case KindDivided:
                // Column 0 copies the radix; column i multiplies by the factor of point i - 1, so
                // column 1 uses point 0's factor.
                v = i == 0 ? p : DividedValue(p, DividedFactor(pltemp[static_cast<std::size_t>(i - 1)]));
                break;
            default: v = AddeyValue(p, n); break;
            }
            pl[i][static_cast<std::size_t>(k)] = v;
        }
    }
    // Out-of-range sort indexes are clamped into the table; modulus 0 means no sort.
    const int32_t sortIndex = std::clamp(HarmoSortIndex, 0, static_cast<int32_t>(HarmoSortModulus.size()) - 1);
    const double b = HarmoSortModulus[static_cast<std::size_t>(sortIndex)];
    for (int32_t row = -1; row <= HarmoCount; ++row) {
        auto& values = pl[row];
        auto& mod = plt[row];
        auto& points = pli[row];
        for (int32_t k = 0; k < PointCount; ++k) points[static_cast<std::size_t>(k)] = k;
        // Without a sort, plt mirrors pl and pli stays the identity, so place k shows point k.
        if (b == 0) {
            mod = values;
            continue;
        }
        // Floor keeps each remainder in [0, b): with b = 90, a value of 200 gives 20.
        for (std::size_t k = 0; k < PointCount; ++k) mod[k] = values[k] - b * std::floor(values[k] / b);
        // Selection sort by the remainder; only a strictly smaller value moves, so equal
        // remainders keep the earlier point in front.
        for (std::size_t place = 0; place + 1 < PointCount; ++place) {
            std::size_t smallest = place;
            for (std::size_t j = place + 1; j < PointCount; ++j) {
                if (mod[j] < mod[smallest]) smallest = j;
            }
            if (smallest == place) continue;
            std::swap(mod[place], mod[smallest]);
            std::swap(values[place], values[smallest]);
            std::swap(points[place], points[smallest]);
        }
    }
}

// d is brought to its nearest multiple of m, which leaves a residual in [-m/2, m/2). Example: a =
// 95, b = 4 and m = 90 give d = 91 and Floor(136 / 90) = 1, so the residual is 1, a contact at orb
// 1.
bool Contact(double a, double b, double m, double orb) noexcept
{
    const double d = a - b;
    return std::fabs(d - m * std::floor((d + m / 2) / m)) <= orb;
}

std::string ValueText(int32_t point, double v, int32_t zahyo)
{
    const std::string glyph = PointGlyph(point);
    // degree is the position within its sign taken from DC30 and is shown only by modes 0 and 4;
    // mode 2 shows the whole value instead.
    const std::string degree = rtl::FormatFloat("00.00", rtl::Int(DC30(v, 0) * 100) / 100);
    if (zahyo == 2) return glyph + rtl::FormatFloat("000.00", rtl::Int(DC360(v) * 100) / 100);
    const int32_t sign = signC(DC360(v));
    // The house mode picks from the circled-number block at U+2460, offset by signC's result; the
    // default mode picks from code points offset from 0xE02F.
    if (zahyo == 4) return glyph + Utf8(static_cast<char32_t>(0x2460 + sign)) + degree;
    return glyph + Utf8(static_cast<char32_t>(0xE02F + sign)) + degree;
}

std::string ColumnHeader(int32_t kind, int32_t column)
{
    switch (kind) {
    case KindK: return "HNK=" + std::to_string(column + 1);
    // Divided column 0, the radix copy, gets a full-width blank; column c carries the glyph of
    // point c - 1, whose factor made it.
    case KindDivided: return (column == 0 ? std::string("　") : PointGlyph(column - 1)) + "DH";
    default: return "HNA=" + std::to_string(column + 1);
    }
}

std::string TitleOf(const TEV64vmqxcommA1::NatalDataRecord& r)
{
    // The fields are joined by two spaces, and the numeric ones go through FloatToStr.
    const std::string gap = "  ";
    return r.Dnam + gap + r.Dnay + gap + rtl::FloatToStr(r.Dymd) + gap + rtl::FloatToStr(r.Dhms) + gap + r.Dnat +
           gap + rtl::FloatToStr(r.Dlat) + gap + rtl::FloatToStr(r.Dlon);
}

TTablePicture TablePicture(int32_t selectedRow, const std::array<bool, PointCount>& marked, const std::string& title)
{
    TTablePicture pic;
    const int32_t count = std::clamp(HarmoCount, 0, MaxColumn);
    const int32_t w = HarmoColumnWidth;
    // Example: count 13 with width 100 gives 1401 pixels, one more than the 14 columns.
    pic.Width = (count + 1) * w + 1;
    pic.Title = title;
    const int32_t sortIndex = std::clamp(HarmoSortIndex, 0, static_cast<int32_t>(HarmoSortModulus.size()) - 1);
    const double b = HarmoSortModulus[static_cast<std::size_t>(sortIndex)];
    const bool sorted = b > 0;
    // A sort moves the texts 30 pixels right to leave room for the tick.
    pic.TextOffset = sorted ? 30 : 3;
    // Contacts are counted at steps of m: the sort modulus, else 120 for the divided kind and 90
    // for the others.
    const double m = sorted ? b : HarmoType == KindDivided ? 120 : 90;
    const bool firstDegreeMark = sorted || HarmoType != KindDivided;
    // selectedRow 1..24 becomes place 0..23; s is the radix row's value at that place and c is the
    // selected column's remainder there.
    const std::size_t sel = static_cast<std::size_t>(std::clamp(selectedRow, 1, PointCount) - 1);
    const double s = pl[-1][sel];
    const int32_t selColumn = std::clamp(HarmoSelColumn, 0, count);
    const double c = plt[selColumn][sel];
    auto isMarked = [&](int32_t point) { return point >= 0 && point < PointCount && marked[static_cast<std::size_t>(point)]; };

    for (int32_t i = 0; i <= count; ++i) {
        THeader h;
        h.X = i * w + pic.TextOffset + 5;
        h.Y = RowHeight;
        h.Text = ColumnHeader(HarmoType, i);
        // The header compares against the unclamped HarmoSelColumn, while c uses the clamped
        // selColumn.
        h.Selected = i == HarmoSelColumn;
        pic.Headers.push_back(h);
        for (int32_t k = 0; k < PointCount; ++k) {
            const std::size_t ks = static_cast<std::size_t>(k);
            TCell cell;
            cell.Column = i;
            cell.Place = k;
            cell.Point = pli[i][ks];
            cell.Value = pl[i][ks];
            cell.Marked = isMarked(cell.Point);
            // A hidden marked cell is dropped, but its place still sets the y of the cells after
            // it, which leaves a gap.
            if (HarmoHideMarked == 1 && cell.Marked) continue;
            cell.X = i * w + pic.TextOffset;
            cell.Y = RowHeight * k + 30;
            cell.Text = ValueText(cell.Point, cell.Value, HarmoZahyo);
            cell.Selected = i == HarmoSelColumn && static_cast<std::size_t>(k) == sel;
            if (!cell.Marked) {
                const double v = cell.Value;
                // Marks[0] holds for a value in the first whole degree of a sign: 60.5 gives
                // Int(0.5) = 0.
                cell.Marks[0] = firstDegreeMark && rtl::Int(v - 30 * std::floor(v / 30)) == 0;
                cell.Marks[1] = Contact(v, s, m, orbd);
                // The loop skips the cell itself and stops at the first contact with the remainder
                // of another unmarked point in the same column.
                for (int32_t j = 0; j < PointCount && !cell.Marks[2]; ++j) {
                    if (j == k || isMarked(pli[i][static_cast<std::size_t>(j)])) continue;
                    cell.Marks[2] = Contact(plt[i][ks], plt[i][static_cast<std::size_t>(j)], m, orbd);
                }
                cell.Marks[3] = Contact(v, c, m, orbd);
                if (sorted) {
                    cell.Tick = true;
                    // The tick lies at the remainder scaled to 360 pixels, plus 15. Example: b =
                    // 90 and v = 200 leave a remainder of 20, and 20 * 360 / 90 = 80 gives TickY
                    // 95.
                    cell.TickY = static_cast<int32_t>(rtl::Trunc((v - b * rtl::Int(v / b)) * 360 / b + 15));
                }
            }
            pic.Cells.push_back(std::move(cell));
        }
    }
    return pic;
}

// Example: with count 13, moving right from 13 gives 0 and moving left from 0 gives 13.
int32_t NextColumn(int32_t column, bool right, int32_t count) noexcept
{
    if (right) return column >= count ? 0 : column + 1;
    return column <= 0 ? count : column - 1;
}

}  // namespace TEV64nptKZ406hnchart

namespace TEV64nptKZ407dhchart {

// Each unmarked factor point m scales all 24 longitudes by longitude[m] / 360 + 1 and counts each
// product's degree within a sign, so every unmarked row sums to 24. Example: with all 24 points
// unmarked, the degree totals sum to 576 and Average is 19.2.
TVibration Vibration(const std::array<double, PointCount>& longitude, const std::array<bool, PointCount>& marked)
{
    TVibration r;
    for (std::size_t m = 0; m < PointCount; ++m) {
        if (marked[m]) continue;  // a marked factor point's counts are cleared
        const double factor = longitude[m] / 360 + 1;
        for (std::size_t b = 0; b < PointCount; ++b) {
            const double x = longitude[b] * factor;
            const int64_t degree = rtl::Trunc(x - 30 * rtl::Int(x / 30));
            // Int cuts toward zero, so a negative product leaves a negative remainder; the clamp
            // counts it at degree 0.
            r.Count[m][static_cast<std::size_t>(std::clamp<int64_t>(degree, 0, 29))] += 1;
        }
    }
    // largest covers degrees 0..29 only; Total[30], the sum of the row sums, is left out.
    int32_t largest = 0;
    for (std::size_t m = 0; m < PointCount; ++m) {
        for (std::size_t a = 0; a < 30; ++a) r.Count[m][30] += r.Count[m][a];
    }
    for (std::size_t a = 0; a <= 30; ++a) {
        for (std::size_t m = 0; m < PointCount; ++m) r.Total[a] += r.Count[m][a];
        if (a < 30) largest = std::max(largest, r.Total[a]);
    }
    int32_t sum = 0;
    for (std::size_t a = 0; a < 30; ++a) sum += r.Total[a];
    r.Average = sum / 30.0;
    // Every factor point marked leaves nothing to scale: no bars and no average line.
    r.Bars = largest > 0;
    if (!r.Bars) return r;
    // A whole number of pixels per count while a count fits; beyond 130 the bars shrink to fit.
    r.Scale = largest > ChartWidth ? static_cast<double>(ChartWidth) / largest
                                   : static_cast<double>(rtl::Trunc(static_cast<double>(ChartWidth) / largest));
    // Example: largest 40 gives Trunc(3.25) = 3 pixels per count, and Average 19.2 then gives
    // AverageX Trunc(57.6) = 57; largest 200 would give 0.65.
    r.AverageX = static_cast<int32_t>(rtl::Trunc(r.Average * r.Scale));
    for (std::size_t a = 0; a < 30; ++a) r.BarRight[a] = static_cast<int32_t>(rtl::Trunc(r.Total[a] * r.Scale));
    return r;
}

}  // namespace TEV64nptKZ407dhchart
