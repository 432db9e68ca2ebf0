#pragma once
// The half-sum table of the full horoscope program (unit TEV64nptKZ505harfsum), computation
// side: half sums of one ring's points reduced to a harmonic dial, the 40 axes or all pairs,
// sorted by dial position, and where each text of the table goes. The window (TForm505) paints.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64nptKZ505harfsum {

/// Entries of the 40-axis table (40 axes, 11 single points) and of the table of all pairs
/// (253 pairs of points 0..22, 24 single points).
inline constexpr int32_t AxisEntries = 51;
inline constexpr int32_t PairEntries = 277;
/// The harmonic number that an empty, malformed, zero or negative one falls back to.
inline constexpr double DefaultHarmonic = 8;

/// Half sum of two longitudes (degrees) on the shorter arc: 340 and 20 give 0; two points
/// exactly 180 apart give their plain mean.
[[nodiscard]] double HalfSum(double a, double b) noexcept;
/// A value reduced to the dial of harmonic hn: v - Int(v / d) x d with d = 360 / hn. A number
/// hn that is not above 0 counts as the default.
[[nodiscard]] double DialReduce(double v, double hn) noexcept;
/// The largest harmonic number the half-sum dial takes (a dial of one degree).
inline constexpr double MaxDialHarmonic = 360;
/// Shown when the answer of the input box is no harmonic number.
inline constexpr const char* BadDialHarmonicText = "調波数は 0 より大きく 360 以下の数値で入力してください";
/// Reads the harmonic number of an answer of the input box: the whole trimmed text a number above
/// 0 and at most MaxDialHarmonic. @return false for any other answer (hn unchanged)
[[nodiscard]] bool HarmonicOfAnswer(const std::string& answer, double& hn) noexcept;

/// One table entry: a name, a glyph text (40-axis table only) and the dial position in degrees.
struct THalfSumEntry {
    std::string Name;
    std::string Glyphs;
    double Value = 0;
};

/// The names the table writes: the 40 axes' names, the suffix after them and the single
/// points' names (points 0..10 used).
struct THalfSumNames {
    std::array<std::string, 40> Axes{};
    std::string AxisSuffix;
    std::array<std::string, 24> Points{};
};

/// The unsorted entries of a mode (0: 40 axes, 1: all pairs) for the longitudes of points 0..23.
[[nodiscard]] std::vector<THalfSumEntry> HalfSumEntries(const std::array<double, 24>& lon, int32_t mode, double hn,
                                                        const THalfSumNames& names);
/// Ascending by value, by selection: of equal values the earlier entry keeps the earlier place.
void SelectionSort(std::vector<THalfSumEntry>& entries) noexcept;

/// Drawing unit of a picture: min(width / 36, height / 29), not truncated.
[[nodiscard]] double HalfSumUnit(int32_t width, int32_t height) noexcept;

/// Colour role of a text: the chart colours Line and Val.
enum class THalfSumColour : uint8_t { Line, Val };
/// One text on the picture: top-left corner and font height in pixels.
struct THalfSumText {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t FontHeight = 0;
    THalfSumColour Colour = THalfSumColour::Line;
    std::string Text;
};
/// Rows of the 40-axis table follow each other every AxisRowPitch units, its texts are 1.2 units
/// high: the kanji fill their whole em in the Japanese face, and a quarter of the text's height
/// keeps a clear line between rows (18 rows end at 28.2 units, within the picture's 29).
inline constexpr double AxisRowPitch = 1.5;
/// The texts of the sorted entries in the layout of the mode: 3 columns of 18 (mode 0) or 9
/// columns of 31 (mode 1).
[[nodiscard]] std::vector<THalfSumText> HalfSumLayout(const std::vector<THalfSumEntry>& entries, int32_t mode,
                                                      double mfs);

}  // namespace TEV64nptKZ505harfsum
