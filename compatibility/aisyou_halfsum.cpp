/*
 * Turns two charts' longitudes into the data of the grid and half-sum tabs. Aspect grids compare
 * twelve points of A with twelve of B under one of three distance rules, classify each cell with
 * AspectClass and tally the results per aspect. Half sums take the pairs in HalfSumPairs, fold
 * each pair's midpoint onto a dial of the chosen harmonic and sort them. HalfSumRowMarks then
 * gives a pixel mark for every natal, progressed or transit point that strikes a row's midpoints.
 * FrameUnit sizes the layout cell that those pixel positions are measured in.
 */
#include "compatibility/aisyou_halfsum.h"

#include <algorithm>
#include <cmath>

#include "compatibility/aisyou_keisan.h"
#include "core/angles.h"

namespace TEV64aisyou1 {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;
using TEV64vmqxcommA1::DCxc;

TAisyouSettings AisyouSettings;

// Each entry gives two point numbers (indices into the longitude array of HalfSumEntries), a label
// and a flag; an entry's position here is the Pair value stored in its THalfSumEntry.
const std::array<THalfSumPair, 14> HalfSumPairs{{
    {0, 3, "愛情", false},  {0, 15, "家庭", false}, {1, 3, "愛情", false},  {2, 5, "活気", false},
    {3, 4, "愛欲", false},  {3, 5, "幸福", false},  {3, 6, "制愛", true},   {3, 7, "恋愛", false},
    {3, 8, "失恋", true},   {3, 9, "欲情", false},  {3, 10, "愛環", false}, {3, 11, "得恋", false},
    {5, 7, "転機", false},  {5, 15, "協調", false},
}};

// The negated comparison also turns NaN away, which a plain harmonic <= 0 test would let through.
bool SetHalfSumHarmonic(TAisyouSettings& settings, double harmonic) noexcept
{
    // So small a harmonic that the dial's 360 / H overflows would turn every midpoint into NaN.
    if (!(harmonic > 0) || !std::isfinite(harmonic) || !std::isfinite(360.0 / harmonic)) return false;
    settings.HalfSumHarmonic = harmonic;
    return true;
}

TFrameUnit FrameUnit(TAisyouTab tab, int32_t width, int32_t height, bool printing) noexcept
{
    struct Divisors {
        int32_t a, b, c, d;
    };
    static constexpr Divisors Table[4] = {{36, 23, 41, 24}, {38, 21, 42, 22}, {35, 22, 40, 23}, {35, 22, 40, 23}};
    // The table row is chosen by the tab's integer value. The cell is the smaller of the two fits,
    // so the layout fits both dimensions: a screen AspectGrid of 720 by 460 gives min(720 / 36,
    // 460 / 23) = 20.
    const Divisors& t = Table[static_cast<int32_t>(tab)];
    TFrameUnit u;
    if (printing) {
        u.Cell = std::min(width / t.c, height / t.d);
        u.FontHeight = std::trunc(u.Cell * 0.9);
        u.Margin = 3 * u.Cell;
    } else {
        // Integer division truncates, and on screen Margin keeps its 0; a width or height smaller
        // than its divisor gives a Cell of 0.
        u.Cell = std::min(width / t.a, height / t.b);
        u.FontHeight = std::trunc(u.Cell * 0.8);
    }
    return u;
}

namespace {

// Fills all 144 cells with AspectClass applied to distance(a[k], b[l]). Each result other than
// NoAspect is counted in Counts at its aspect number, which AspectClass keeps within 0..6.
TAspectGrid Grid(const std::array<double, 12>& a, const std::array<double, 12>& b, double wide, double tight,
                 double (*distance)(double, double))
{
    TAspectGrid g;
    for (std::size_t k = 0; k < 12; ++k) {
        for (std::size_t l = 0; l < 12; ++l) {
            TGridCell& c = g.Cells[k][l];
            AspectClass(distance(a[k], b[l]), wide, tight, c.Aspect, c.Tight);
            if (c.Aspect != NoAspect) ++g.Counts[static_cast<std::size_t>(c.Aspect)];
        }
    }
    return g;
}

}  // namespace

TAspectGrid DegreeGrid(const std::array<double, 12>& a, const std::array<double, 12>& b, double wide,
                       double tight) noexcept
{
    return Grid(a, b, wide, tight, [](double x, double y) { return std::fabs(DC180(x - y)); });
}

TAspectGrid SectorGrid(const std::array<double, 12>& a, const std::array<double, 12>& b, double wide,
                       double tight) noexcept
{
    return Grid(a, b, wide, tight, [](double x, double y) {
        // Each longitude is cut to the start of its 30-degree sector before the difference is
        // taken. Two points in one sector are therefore 0 apart, and 29.9 against 30.1 gives
        // sectors 0 and 1, which is 30 apart.
        return std::fabs(DC180((std::trunc(x / 30.0) - std::trunc(y / 30.0)) * 30.0));
    });
}

TAspectGrid AscendantGrid(const std::array<double, 12>& a, double ascA, const std::array<double, 12>& b, double ascB,
                          double wide, double tight) noexcept
{
    // Each set is shifted by its own Ascendant, so the grid compares positions relative to each
    // person's Ascendant. Values may fall below 0, and DegreeGrid only ever uses their difference.
    std::array<double, 12> ra{}, rb{};
    for (std::size_t k = 0; k < 12; ++k) {
        ra[k] = a[k] - ascA;
        rb[k] = b[k] - ascB;
    }
    return DegreeGrid(ra, rb, wide, tight);
}

double HalfSumMidpoint(double p, double q, double h) noexcept
{
    double m = DC360((p + q) / 2.0);
    // Where the two longitudes lie more than 180 apart, the plain average falls on the far arc, so
    // it is turned half a circle. For p = 350 and q = 10, the average is 180 and the result is 0.
    if (std::fabs(p - q) > 180) m = DC360(m - 180);
    const double span = 360.0 / h;
    // Whole dial spans are removed. With h = 8 the span is 45, so m = 100 gives trunc(100 / 45) =
    // 2 and a result of 10.
    m -= span * std::trunc(m / span);
    return m;
}

std::array<THalfSumEntry, 14> HalfSumEntries(const std::array<double, 24>& lon, double h) noexcept
{
    std::array<THalfSumEntry, 14> e{};
    for (std::size_t i = 0; i < 14; ++i) {
        const THalfSumPair& p = HalfSumPairs[i];
        e[i] = {HalfSumMidpoint(lon[static_cast<std::size_t>(p.P)], lon[static_cast<std::size_t>(p.Q)], h),
                static_cast<int32_t>(i)};
    }
    for (std::size_t j = 0; j < 14; ++j) {
        std::size_t best = j;
        for (std::size_t k = j + 1; k < 14; ++k)
            if (e[k].M < e[best].M) best = k;
        // Swapping can carry an earlier entry behind a later equal one, so ties do not keep pair
        // order.
        std::swap(e[j], e[best]);
    }
    return e;
}

bool HalfSumStrikes(double m, double lon, double h, double orb) noexcept
{
    // The orb is exclusive: a distance exactly equal to orb is no hit.
    return std::fabs(DCxc(m - lon, h)) < orb;
}

std::vector<THalfSumMark> HalfSumRowMarks(double mA, double mB, const THalfSumSets& s, double h, double orb,
                                          int32_t cell)
{
    std::vector<THalfSumMark> marks;
    // Converts a position given in cells to pixels, truncated; with a cell of 20, at(8.7) is 174.
    auto at = [cell](double cells) { return static_cast<int32_t>(std::trunc(cells * cell)); };
    int32_t x = at(8.7);
    for (std::size_t l = 0; l < 10; ++l) {
        const auto point = static_cast<int32_t>(l);
        // Appends a mark at the running x and moves x 1.5 cells right, so hits within a group sit
        // side by side.
        auto test = [&](double m, const std::array<double, 10>& set, char tag) {
            if (!HalfSumStrikes(m, set[l], h, orb)) return;
            marks.push_back({x, point, tag});
            x = static_cast<int32_t>(std::trunc(x + 1.5 * cell));
        };
        test(mA, s.NatalA, 'n');
        test(mA, s.ProgressA, 'p');
        test(mA, s.Transit, 't');
        // Each max moves x to the next group's fixed column unless earlier marks already passed
        // it. x is not reset between points, so a later point's marks continue to the right of all
        // earlier ones.
        x = std::max(x, at(13.5));
        test(mA, s.NatalB, 'n');
        test(mA, s.ProgressB, 'p');
        x = std::max(x, at(27.8));
        test(mB, s.NatalB, 'n');
        test(mB, s.ProgressB, 'p');
        test(mB, s.Transit, 't');
        x = std::max(x, at(32));
        test(mB, s.NatalA, 'n');
        test(mB, s.ProgressA, 'p');
    }
    return marks;
}

}  // namespace TEV64aisyou1
