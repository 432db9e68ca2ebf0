/*
 * Builds and lays out the half-sum table. HalfSumEntries turns one ring's 24 longitudes into named
 * entries, either the 40 axes plus points 0..10 or every pair of points 0..22 plus all 24 points,
 * each reduced to the dial by DialReduce. SelectionSort then orders them by value, and
 * HalfSumLayout places their texts in units from HalfSumUnit.
 */
#include "horoscope/tools/half_sums.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/typed_input.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ505harfsum {

namespace {

int32_t Tr(double x) noexcept { return static_cast<int32_t>(rtl::Trunc(x)); }
// Point glyphs are private-use code points, point n at U+E000 + n.
std::string Glyph(int32_t point) { return TEV64nptKZ001chartnpt::GlyphText(0xE000 + static_cast<char32_t>(point)); }

}  // namespace

double HalfSum(double a, double b) noexcept
{
    using TEV64vmqxcommA1::DC360;
    double m = DC360((a + b) / 2);
    // The plain mean lies on the longer arc when the points are more than 180 apart, so it is
    // turned half a circle: 340 and 20 give 180, lie 320 apart, and end at 0.
    if (std::fabs(a - b) > 180) m = DC360(m - 180);
    return m;
}

double DialReduce(double v, double hn) noexcept
{
    // The negated test also catches NaN; an infinite hn would make d zero.
    if (!(hn > 0) || !std::isfinite(hn)) hn = DefaultHarmonic;
    const double d = 360 / hn;
    // With hn 8 the dial is 45 degrees, so 100 becomes 100 - 2 x 45 = 10.
    return v - rtl::Int(v / d) * d;
}

bool HarmonicOfAnswer(const std::string& answer, double& hn) noexcept
{
    double read = 0;
    // read is local, so hn changes only after the answer passes both the range check and the
    // non-zero test.
    if (!TEV64vmqxcommA1::ReadTypedNumber(answer, 0, MaxDialHarmonic, read) || read == 0) return false;
    hn = read;
    return true;
}

std::vector<THalfSumEntry> HalfSumEntries(const std::array<double, 24>& lon, int32_t mode, double hn,
                                          const THalfSumNames& names)
{
    using TEV64nptKZ001chartnpt::mp40p1;
    using TEV64nptKZ001chartnpt::mp40p2;
    const auto L = [&lon](int32_t p) { return lon[static_cast<std::size_t>(p)]; };
    std::vector<THalfSumEntry> out;
    if (mode == 0) {
        out.reserve(AxisEntries);
        for (std::size_t i = 0; i < 40; ++i) {
            const int32_t a = mp40p1[i], b = mp40p2[i];
            out.push_back({names.Axes[i] + names.AxisSuffix, Glyph(a) + "／" + Glyph(b), DialReduce(HalfSum(L(a), L(b)), hn)});
        }
        for (int32_t p = 0; p <= 10; ++p)
            out.push_back({names.Points[static_cast<std::size_t>(p)], "／" + Glyph(p) + "／", DialReduce(L(p), hn)});
    } else {
        out.reserve(PairEntries);
        // Any mode other than 0 lands here: pairs a < b of points 0..22 give 23 x 22 / 2 = 253
        // entries, and 24 single points make 277.
        for (int32_t a = 0; a <= 21; ++a)
            for (int32_t b = a + 1; b <= 22; ++b) out.push_back({Glyph(a) + Glyph(b), {}, DialReduce(HalfSum(L(a), L(b)), hn)});
        for (int32_t p = 0; p <= 23; ++p) out.push_back({Glyph(p) + "／", {}, DialReduce(L(p), hn)});
    }
    return out;
}

void SelectionSort(std::vector<THalfSumEntry>& entries) noexcept
{
    const std::size_t n = entries.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        std::size_t least = k;
        for (std::size_t j = k + 1; j < n; ++j)
            if (entries[j].Value < entries[least].Value) least = j;  // strictly smaller only
        // Each pass moves the smallest remaining value to place k; the strict comparison picks the
        // first of equal minima.
        if (least != k) std::swap(entries[k], entries[least]);
    }
}

double HalfSumUnit(int32_t width, int32_t height) noexcept
{
    // The picture is 36 units wide and 29 high: 720 x 580 pixels give min(20, 20) = 20.
    return std::min(width / 36.0, height / 29.0);
}

std::vector<THalfSumText> HalfSumLayout(const std::vector<THalfSumEntry>& entries, int32_t mode, double mfs)
{
    std::vector<THalfSumText> out;
    if (mode == 0) {
        const int32_t h = Tr(mfs * 1.2);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            // 18 rows to a column: with mfs 20, entry 20 is column 1, row 2, at x = 14 x 20 = 280
            // and y = 3 x 20 x 1.5 = 90.
            const auto c = static_cast<int32_t>(k / 18), r = static_cast<int32_t>(k % 18);
            const int32_t x = Tr((c * 13 + 1) * mfs), y = Tr((r + 1) * mfs * AxisRowPitch);
            out.push_back({x, y, h, THalfSumColour::Line, entries[k].Name});
            out.push_back({x + Tr(mfs * 4), y, h, THalfSumColour::Line, entries[k].Glyphs});
            out.push_back({x + Tr(mfs * 8), y, h, THalfSumColour::Val, rtl::FormatFloat("000.00", entries[k].Value)});
        }
    } else {
        const int32_t h = Tr(mfs * 0.8);
        for (std::size_t l = 0; l < entries.size(); ++l) {
            // 31 rows to a column from y 0, 0.85 units apart; 277 entries reach column 8, the
            // ninth.
            const auto c = static_cast<int32_t>(l / 31), r = static_cast<int32_t>(l % 31);
            const int32_t x = Tr(c * 4.1 * mfs + mfs), y = Tr(r * mfs * 0.85);
            out.push_back({x, y, h, THalfSumColour::Line, entries[l].Name});
            out.push_back({x + Tr(mfs * 1.85), y, h, THalfSumColour::Val, rtl::FormatFloat("000.0", entries[l].Value)});
        }
    }
    return out;
}

}  // namespace TEV64nptKZ505harfsum
