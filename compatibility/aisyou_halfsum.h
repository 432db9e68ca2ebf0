#pragma once
// The arithmetic of the grid and half-sum tabs: drawing settings, the drawing frame's unit, the
// aspect grids with their counts, the fourteen half sums and their hit marks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64aisyou1 {

/// Drawing settings of the chart tabs (colours 0x00BBGGRR).
struct TAisyouSettings {
    double WideOrb = 6;
    double TightOrb = 3;
    double HalfSumHarmonic = 8;
    double HalfSumOrb = 1;
    int32_t BackColor = 0x1C0000;
    int32_t LineColor = 0xFFFFFF;
    int32_t ValueColor = 0xFFFFFF;
    int32_t PointColor = 0xFFFFFF;
    int32_t SignColor = 0x00FFFF;
    int32_t GoodColor = 0x0000FF;
    int32_t BadColor = 0x008000;
    std::array<std::array<int32_t, 2>, 7> AspectColor{{{0xC0C0C0, 0xFFFFFF},
                                                       {0xFF00FF, 0x0000FF},
                                                       {0xFF00FF, 0x0000FF},
                                                       {0xFF0000, 0x00FF00},
                                                       {0xFF00FF, 0x0000FF},
                                                       {0xFF0000, 0x00FF00},
                                                       {0xFF0000, 0x00FF00}}};
};
extern TAisyouSettings AisyouSettings;
/// Takes a half-sum harmonic only when it is above 0 and the dial's span 360 / H is finite;
/// otherwise the previous value stays and false is returned (the caller marks the field).
bool SetHalfSumHarmonic(TAisyouSettings& settings, double harmonic) noexcept;

/// The chart tabs.
enum class TAisyouTab : int32_t { AspectGrid = 0, HalfSum = 1, Ascendant = 2, Score = 3 };
/// The layout unit and the print margin of a drawing of W by H pixels.
struct TFrameUnit {
    int32_t Cell = 0;
    int32_t Margin = 0;  // 0 on screen
    double FontHeight = 0;
};
[[nodiscard]] TFrameUnit FrameUnit(TAisyouTab tab, int32_t width, int32_t height, bool printing) noexcept;

/// One cell of a grid: the aspect (NoAspect for none) and its tight flag.
struct TGridCell {
    int32_t Aspect = 15;
    int32_t Tight = 0;
};
struct TAspectGrid {
    std::array<std::array<TGridCell, 12>, 12> Cells{};  // [A's point][B's point]
    std::array<int32_t, 7> Counts{};
};
/// By degree: A's points 0..11 against B's.
[[nodiscard]] TAspectGrid DegreeGrid(const std::array<double, 12>& a, const std::array<double, 12>& b, double wide,
                                     double tight) noexcept;
/// By whole sign (or by 30-degree sector of any angle).
[[nodiscard]] TAspectGrid SectorGrid(const std::array<double, 12>& a, const std::array<double, 12>& b, double wide,
                                     double tight) noexcept;
/// Each person's points measured from that person's own Ascendant (ascA, ascB).
[[nodiscard]] TAspectGrid AscendantGrid(const std::array<double, 12>& a, double ascA, const std::array<double, 12>& b,
                                        double ascB, double wide, double tight) noexcept;

/// One of the fourteen named pairs.
struct THalfSumPair {
    int32_t P = 0, Q = 0;
    const char* Name = "";
    bool Bad = false;
};
extern const std::array<THalfSumPair, 14> HalfSumPairs;
/// The nearer midpoint of two longitudes, reduced to the dial of harmonic h ([0, 360 / h)).
[[nodiscard]] double HalfSumMidpoint(double p, double q, double h) noexcept;
/// One sorted entry: the dial value and the pair it came from.
struct THalfSumEntry {
    double M = 0;
    int32_t Pair = 0;
};
/// The fourteen midpoints of one chart (longitudes by point number), sorted ascending by a selection sort (the first of equal
/// smallest values is taken and swapped into place).
[[nodiscard]] std::array<THalfSumEntry, 14> HalfSumEntries(const std::array<double, 24>& lon, double h) noexcept;
/// Whether a longitude strikes a dial midpoint within the orb.
[[nodiscard]] bool HalfSumStrikes(double m, double lon, double h, double orb) noexcept;

/// One mark of a row: x in pixels, the point and its tag ('n', 'p' or 't').
struct THalfSumMark {
    int32_t X = 0;
    int32_t Point = 0;
    char Tag = 'n';
    friend bool operator==(const THalfSumMark&, const THalfSumMark&) = default;
};
/// The hit marks of one row: A's midpoint mA against A natal, A progressed and transit, then B
/// natal and B progressed; B's midpoint mB against B natal, B progressed and transit, then A
/// natal and A progressed. Sets by point number 0..9 (points beyond are not tested).
struct THalfSumSets {
    std::array<double, 10> NatalA{}, NatalB{}, ProgressA{}, ProgressB{}, Transit{};
};
[[nodiscard]] std::vector<THalfSumMark> HalfSumRowMarks(double mA, double mB, const THalfSumSets& sets, double h,
                                                        double orb, int32_t cell);

}  // namespace TEV64aisyou1
