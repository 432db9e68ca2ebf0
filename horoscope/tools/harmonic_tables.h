#pragma once
// The harmonic table and the divided-harmonic vibration table without their windows: the
// harmonic columns of the current tab's 24 natal points, their sorting and contact marks, the
// table picture as a list of things to draw, and the vibration counts with their bar chart.
// The windows (tools/windows/form406, form407) read the controls and draw what is computed here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ406hnchart {

using TEV64nptKZ001chartnpt::TRangeArray;

/// Points of the table (the first person's natal points 0..23).
inline constexpr int32_t PointCount = 24;
/// Highest column index the arrays hold.
inline constexpr int32_t MaxColumn = 200;
/// The "count" buttons "14", "24", "100" and the last column index each gives.
inline constexpr std::array<int32_t, 3> HarmoCounts = {13, 23, 99};
/// The "Sort" buttons: 0 no sort, then the modulus in degrees.
inline constexpr std::array<int32_t, 8> HarmoSortModulus = {0, 360, 180, 120, 90, 60, 45, 30};
/// Height of the table picture and of one row of it.
inline constexpr int32_t PictureHeight = 404;
inline constexpr int32_t RowHeight = 15;

/// Kinds of harmonic.
enum : int32_t { KindAddey = 0, KindK = 1, KindDivided = 2 };

// ---- module state (keeps its values from one opening of the window to the next) ----
extern int32_t HarmoType;        // 0 Addey ("Ａ"), 1 K ("Ｋ"), 2 divided ("Ｄ")
extern int32_t HarmoZahyo;       // 0 ecliptic longitude, 2 right ascension, 4 house space
extern int32_t HarmoCount;       // index of the last column
extern int32_t HarmoSortIndex;   // 0..7 into HarmoSortModulus
extern double orbd;              // contact orb in degrees
extern int32_t HarmoSelColumn;   // the selected column
extern int32_t HarmoHideMarked;  // 1: marked points are left out of the table
extern int32_t HarmoColumnWidth; // column width in pixels
extern std::array<double, PointCount> pltemp;                         // radix values in [0, 360)
extern TRangeArray<std::array<double, PointCount>, -1, MaxColumn> pl;   // row -1 radix, then columns
extern TRangeArray<std::array<double, PointCount>, -1, MaxColumn> plt;  // pl modulo the sort modulus
extern TRangeArray<std::array<int32_t, PointCount>, -1, MaxColumn> pli; // point shown at each place

/// The last column index of a count button (0..2) and kind: the divided kind always has 24;
/// a button outside the table counts as "100".
[[nodiscard]] int32_t CountOf(int32_t countButton, int32_t kind) noexcept;
/// The orb of the orb bar's position (tenths of a degree).
[[nodiscard]] double OrbOfPosition(int32_t position) noexcept;
/// The modulus label under the "Sort" buttons: one twenty-fourth of the modulus and "ﾟ";
/// empty without a sort.
[[nodiscard]] std::string ModulusLabel(int32_t sortIndex);

/// Addey harmonic n of a position: DC360(p * n) cut to hundredths.
[[nodiscard]] double AddeyValue(double p, int32_t n) noexcept;
/// K harmonic n of a position, cut to hundredths: sectors of 30 / n degrees stretched to signs,
/// each full round of twelve sectors shifted by one more sector.
[[nodiscard]] double KValue(double p, int32_t n) noexcept;
/// Factor of a divided-harmonic point at p: DC360(p / 360 + 1).
[[nodiscard]] double DividedFactor(double p) noexcept;
/// A position multiplied by a divided-harmonic factor, cut to hundredths.
[[nodiscard]] double DividedValue(double p, double factor) noexcept;

/// The radix values of pane 1's natal ring in a coordinate (0 LP, 2 RA, 4 HX), in [0, 360).
[[nodiscard]] std::array<double, PointCount> RadixValues(int32_t zahyo);
/// Fills pltemp, pl, plt and pli from the radix values with HarmoType, HarmoCount and
/// HarmoSortIndex.
void CalculateColumns(const std::array<double, PointCount>& radix);

/// Whether a contacts b at step m within orb: |a - b - m * Floor((a - b + m/2) / m)| <= orb.
[[nodiscard]] bool Contact(double a, double b, double m, double orb) noexcept;

/// The text of a value in a coordinate: glyph of the point, then the sign glyph and "00.00" of
/// the degree in the sign (0), "000.00" (2), or the circled house number and "00.00" (4).
[[nodiscard]] std::string ValueText(int32_t point, double v, int32_t zahyo);
/// The header text of a column.
[[nodiscard]] std::string ColumnHeader(int32_t kind, int32_t column);

/// One cell of the table picture.
struct TCell {
    int32_t Column = 0;
    int32_t Place = 0;   // 0..23 from the top
    int32_t Point = 0;
    double Value = 0;
    int32_t X = 0, Y = 0;  // text position
    std::string Text;
    bool Marked = false;    // greyed
    bool Selected = false;  // on aqua: the selected column's cell of the list's selected row
    std::array<bool, 4> Marks{};  // first degree of a sign, contacts the reference, contacts
                                  // another of the column, contacts the selected cell
    bool Tick = false;            // with a sort: the tick from the column's edge
    int32_t TickY = 0;
};
/// One column header.
struct THeader {
    int32_t X = 0, Y = 0;
    std::string Text;
    bool Selected = false;
};
/// What the table picture shows.
struct TTablePicture {
    int32_t Width = 0;
    int32_t Height = PictureHeight;
    int32_t TextOffset = 3;  // x of a text within its column
    std::string Title;
    std::vector<THeader> Headers;
    std::vector<TCell> Cells;
};
/// The title line of a natal record: name, remark, date, time, place, latitude, longitude.
[[nodiscard]] std::string TitleOf(const TEV64vmqxcommA1::NatalDataRecord& r);
/// The picture of the columns computed last. selectedRow is the list's selected row (1..24);
/// marked[k] says whether point k is marked.
[[nodiscard]] TTablePicture TablePicture(int32_t selectedRow, const std::array<bool, PointCount>& marked,
                                         const std::string& title);
/// The selected column one to the right (right) or left, wrapping at both ends.
[[nodiscard]] int32_t NextColumn(int32_t column, bool right, int32_t count) noexcept;

}  // namespace TEV64nptKZ406hnchart

namespace TEV64nptKZ407dhchart {

inline constexpr int32_t PointCount = 24;
/// Size of the bar chart beside the grid.
inline constexpr int32_t ChartWidth = 130;
inline constexpr int32_t ChartHeight = 438;

/// The vibration counts and their bar chart.
struct TVibration {
    /// count[m][a]: points that factor point m puts into degree a of a sign; [m][30] the row sum.
    std::array<std::array<int32_t, 31>, PointCount> Count{};
    /// total[a] over the factor points; [30] the sum of the row sums.
    std::array<int32_t, 31> Total{};
    double Average = 0;   // sum of total[0..29] / 30
    double Scale = 0;     // pixels per count
    bool Bars = false;    // false when every total is 0: no bars, no average line
    int32_t AverageX = 0;
    std::array<int32_t, 30> BarRight{};  // right end of each degree's bar
};
/// Counts the degrees of sign that each factor point's divided harmonic gives the 24 longitudes;
/// a marked factor point (natal display flag off) counts nothing.
[[nodiscard]] TVibration Vibration(const std::array<double, PointCount>& longitude,
                                   const std::array<bool, PointCount>& marked);

}  // namespace TEV64nptKZ407dhchart
