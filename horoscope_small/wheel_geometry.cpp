/*
 * Holds the drawing state that the wheel drawing reads (size unit, print flags, point visibility,
 * colours, hit boxes) and the canvas-free calculations behind the wheel. SizeUnit and WheelOf turn
 * the picture size into a unit and radii, and WheelRotation and Coord give angles. SpreadGlyphs
 * pushes crowded glyphs apart through the PPPL/PPPK tables and PPPPCALCU2. The remaining helpers
 * build dash pieces, degree and place texts and symbol-font glyphs. WheelStateReset restores the
 * start-up values of the globals but leaves PPPL and PPPK as they are.
 */
#include "horoscope_small/wheel_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "platform/rtl/numbers.h"

namespace TEV64horon001 {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC30;
using TEV64vmqxcommA1::DC360;
using TEV64vmqxcommA1::DEGREED;
using TEV64vmqxcommA1::DEGREEH;

double MFS = 10;
int32_t PrintingNow = 0;
int32_t PrintMargin = 0;
// 600 dots per inch expressed per millimetre, about 23.62.
double PrintDotPerMM = 600.0 / 25.4;
int32_t DOV = 0;
int32_t DegreeFormat = 0;
double AspectLineWidth = 1;
int32_t AspectLineSwitch = 1;
// All zero at start: every point is shown and gets aspect lines.
std::array<uint8_t, 24> PLT{};
std::array<uint8_t, 24> AST{};
TChartColors ChartColor;
std::array<TBox, 24> PointBox;
std::array<TBox, 24> HouseBox;
// 26 slots: up to 25 angles (n capped at 24) plus the sentinel that PPPPCALCU2 puts at n + 1.
std::array<double, 26> PPPL{};
std::array<int32_t, 26> PPPK{};

void WheelStateReset()
{
    MFS = 10;
    PrintingNow = 0;
    PrintMargin = 0;
    PrintDotPerMM = 600.0 / 25.4;
    DOV = 0;
    DegreeFormat = 0;
    AspectLineWidth = 1;
    AspectLineSwitch = 1;
    PLT.fill(0);
    AST.fill(0);
    ChartColor = TChartColors{};
    PointBox.fill(TBox{});
    HouseBox.fill(TBox{});
}

namespace {

constexpr double Rad = 3.14159265358979323846 / 180.0;
// More passes than any 24 points need; guards against a cycle of cluster moves.
constexpr int MaxSpreadPasses = 1000;

// Encodes c as UTF-8 in one to three bytes; for example 0xE000 gives EE 80 80.
std::string Utf8(uint32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Slot i must leave room for i gaps below it and n - i + 1 gaps above it. For example, with n = 2
// and gap 7.8, p[1] is kept within 7.8..344.4 and p[2] within 15.6..352.2; p[0] is only lifted to
// at least 0.
void Bound(std::array<double, 27>& p, int32_t n, double gap)
{
    for (int i = 0; i <= n; ++i) p[i] = std::max(p[i], i * gap);
    for (int i = n; i >= 1; --i) p[i] = std::min(p[i], 360 - (n - i + 1) * gap);
}

}  // namespace

void PPPPCALCU2(int32_t n, double gap)
{
    // n is the index of the last filled slot, so -1 (no shown points) leaves the tables untouched.
    if (n < 0) return;
    if (n > 24) n = 24;
    std::array<double, 27> p{};
    if (n < 1) {
        p[0] = PPPL[0];
    } else {
        // Selection sort by angle; PPPK is swapped along so each slot keeps its point number.
        for (int i = 0; i <= n; ++i) {
            int m = i;
            for (int j = i + 1; j <= n; ++j)
                if (PPPL[j] < PPPL[m]) m = j;
            std::swap(PPPL[i], PPPL[m]);
            std::swap(PPPK[i], PPPK[m]);
        }
        // The sentinel 500 lies far past the last angle, so the comparisons with p[n + 1] never
        // find it close.
        PPPL[n + 1] = 500;
        for (int i = 0; i <= n + 1; ++i) p[i] = PPPL[i];
        Bound(p, n, gap);
        std::array<int, 26> f{};
        for (int pass = 0; pass < MaxSpreadPasses; ++pass) {
            // Flag bit 1 means too close to the next angle, and bit 2 means too close to the
            // previous one.
            f[0] = p[1] - p[0] <= gap ? 1 : 0;
            for (int i = 1; i <= n - 1; ++i) f[i] = (p[i + 1] - p[i] <= gap ? 1 : 0) + (p[i] - p[i - 1] <= gap ? 2 : 0);
            f[n] = p[n] - p[n - 1] <= gap ? 2 : 0;
            for (int i = 0; i <= n; ++i) {
                // A run from a point flagged 1 or 3 to the first later point flagged 2 is respaced
                // gap apart around its mean. For example, 10, 12 and 14 with gap 7.8 have mean 12
                // and become 4.2, 12 and 19.8.
                if (f[i] != 1 && f[i] != 3) continue;
                int j = i + 1;
                while (j <= n && f[j] != 2) ++j;
                if (j > n) continue;
                const int t = j - i + 1;
                double mean = 0;
                for (int v = i; v <= j; ++v) mean += p[v];
                mean /= t;
                for (int v = i; v <= j; ++v) p[v] = mean - gap * (t - 1) / 2 + (v - i) * gap;
            }
            bool close = false;
            for (int i = 0; i <= n; ++i)
                if (p[i + 1] - p[i] + 0.001 < gap) close = true;
            if (!close) break;
        }
        // Respacing can push a run below 0 or past 360 minus the needed gaps, so the bounds are
        // applied again.
        Bound(p, n, gap);
    }
    std::array<double, 26> sorted{};
    for (int i = 0; i <= n; ++i) sorted[i] = p[i];
    // Writes each spread angle back by point number, so afterwards PPPL[k] belongs to point k
    // rather than to sorted slot k.
    for (int i = 0; i <= n; ++i)
        if (PPPK[i] >= 0 && PPPK[i] < 26) PPPL[PPPK[i]] = sorted[i];
}

int32_t ShownCount() noexcept
{
    return static_cast<int32_t>(std::count(PLT.begin(), PLT.end(), 0));
}

double SizeUnit(int32_t shown, double width, double height, int32_t dov, bool printing) noexcept
{
    // The width needs 37 units plus 0.9 per shown point beyond the first. For example, 10 points
    // in 726 x 454 on screen give 726 / 45.1 ≈ 16.10 against 454 / 28.5 ≈ 15.93, so the unit is
    // 15.93.
    const double s = (shown - 1) * 0.9 + 37;
    if (printing) return std::min(width / s, height / 31);
    const double u = dov == 1 ? width / 47 : width / s;
    return std::min(u, height / 28.5);
}

TWheel WheelOf(double m) noexcept
{
    TWheel w;
    // For example, with unit 16: Cx = 217, Cy = trunc(228.2) = 228 and R2 = trunc(172.8) = 172.
    // GlyphR and AspectR stay fractional.
    w.Cx = static_cast<int32_t>(std::trunc(m * 13.5 + 1));
    w.Cy = static_cast<int32_t>(std::trunc(m * 14.2 + 1));
    w.R1 = static_cast<int32_t>(std::trunc(m * 3));
    w.R2 = static_cast<int32_t>(std::trunc(m * 10.8));
    w.Rn = static_cast<int32_t>(std::trunc(m * 6));
    w.GlyphR = m * 8.1;
    w.DegreeR = static_cast<int32_t>(std::trunc(m * 9.4));
    w.AspectR = m * 7.5;
    return w;
}

TPointD WheelPoint(const TWheel& w, double r, double a) noexcept
{
    // Angle 0 lies left of the centre and 90 degrees directly below it, because screen y grows
    // downwards.
    return {w.Cx - r * std::cos(a), w.Cy + r * std::sin(a)};
}

double Coord(const PlanetPointData& p, int32_t mode) noexcept
{
    return mode == 2 ? p.RA : mode == 4 ? p.HX : p.LP;
}

double Coord2(const PlanetPointData& p, int32_t mode) noexcept
{
    return mode == 2 ? p.BP : mode == 4 ? p.HZ : p.DC;
}

double WheelRotation(const CuspTable& cusps, int32_t system, double sun, int32_t mode) noexcept
{
    if (mode == 4) return 0;
    double t = cusps[0];
    // Systems 6 and 10 rotate to the start of a 30-degree sign: that of the Sun, or that of the
    // first cusp. For example, a Sun at 47.3 gives 30.
    if (system == 6) t = 30 * std::floor(sun / 30);
    if (system == 10) t = 30 * std::floor(cusps[0] / 30);
    return t * Rad;
}

void SpreadGlyphs(ChartPointTable& points, int32_t mode)
{
    // Angles are taken relative to point 0, so the bounds of PPPPCALCU2 work in a frame that
    // starts at that point.
    const double sun = Coord(points[0], mode);
    int n = 0;
    for (int k = 0; k < 24; ++k) {
        if (PLT[k] != 0) continue;
        PPPL[n] = DC360(Coord(points[k], mode) - sun);
        PPPK[n] = k;
        ++n;
    }
    // PPPPCALCU2 takes the index of the last slot, hence n - 1.
    PPPPCALCU2(n - 1, 7.8);
    for (int k = 0; k < 24; ++k)
        if (PLT[k] == 0) points[k].TH = (PPPL[k] + sun) * Rad;
}

std::vector<TDashPiece> DashPieces(double x1, double y1, double x2, double y2, int32_t style, double dpm, double w)
{
    std::vector<TDashPiece> out;
    if (style == 5) return out;
    const double d = std::hypot(x2 - x1, y2 - y1);
    double periods = 0;
    std::vector<std::pair<double, double>> pieces;
    const double aw = std::fabs(w / 10);
    switch (style) {
    // The period is a length in millimetres that grows with the width. For example, a 10 mm line
    // with w = 1 gives 10 / 2.6 → 3 periods, each drawn over its first half.
    case 1: periods = std::trunc(d / dpm / (aw + 2.5)); pieces = {{0, 0.5}}; break;
    case 2: periods = std::trunc(d / dpm); pieces = {{0, 0.4}}; break;
    case 3: periods = std::trunc(d / dpm / (aw + 4)); pieces = {{0, 0.5}, {0.7, 0.8}}; break;
    case 4: periods = std::trunc(d / dpm / (aw + 6)); pieces = {{0, 0.5}, {0.6, 0.7}, {0.8, 0.9}}; break;
    default: break;
    }
    // Solid styles, and a broken line shorter than one period, are one plain piece.
    if (pieces.empty() || periods < 1) {
        out.push_back({x1, y1, x2, y2});
        return out;
    }
    const double tx = (x2 - x1) / periods, ty = (y2 - y1) / periods;
    const double step = std::hypot(tx, ty);
    for (int i = 0; i <= static_cast<int>(periods); ++i)
        for (auto [f1, f2] : pieces)
            if (step * (i + f2) < d) out.push_back({x1 + tx * (i + f1), y1 + ty * (i + f1), x1 + tx * (i + f2), y1 + ty * (i + f2)});
    return out;
}

TTwoLines DegreeTexts(double v, int32_t format, int32_t mode, int32_t dov)
{
    TTwoLines t;
    if (format == 0) {
        // Cut, not rounded, to hundredths before the split. For example, mode 2 and 123.456 give
        // "123" and "45".
        v = std::floor(v * 100) / 100;
        if (mode == 2) {
            const std::string s = rtl::FormatFloat("000.00", DC360(v));
            t.First = s.substr(0, 3);
            t.Second = s.size() > 4 ? s.substr(4, 2) : "";
        } else {
            const std::string s = rtl::FormatFloat("00.00", DC30(v, dov));
            t.First = s.substr(0, 2);
            t.Second = s.size() > 3 ? s.substr(3, 2) : "";
        }
        return t;
    }
    double a = 0, b = 0, c = 0;
    if (mode == 2) {
        DEGREEH(v, a, b, c);
        t.First = rtl::FormatFloat("00", a);
        // The third part is folded into the second as a fraction of 60, then cut to one decimal.
        t.Second = rtl::FormatFloat("00.0", std::floor((b + c / 60) * 10) / 10);
    } else {
        DEGREED(v, a, b, c);
        t.First = rtl::FormatFloat("00", DC30(a, dov));
        t.Second = rtl::FormatFloat("00", b);
    }
    return t;
}

std::string DateTimeText(const std::string& prefix, double date, double time)
{
    // The two-section format keeps eight digits, with a leading space for positive dates and a
    // minus for negative ones.
    return prefix + rtl::FormatFloat(" 00000000;-00000000", date) + " " + rtl::FormatFloat("000000", time);
}

TTwoLines PlaceTexts(const std::string& prefix, double value, bool longitude, int32_t format, int32_t dov)
{
    TTwoLines t;
    double v = 0;
    if (longitude) {
        // The longitude is first folded by DC180, so the sign chooses W or E and the text shows
        // the magnitude.
        t.First = prefix + (DC180(value) < 0 ? "W " : "E ");
        v = std::fabs(DC180(value));
    } else {
        t.First = prefix + (value < 0 ? "S " : "N ");
        v = std::fabs(value);
    }
    double d = 0, m = 0, s = 0;
    DEGREED(v, d, m, s);
    const std::string deg = "ﾟ";
    if (format == 0)
        t.Second = dov == 1 ? rtl::FormatFloat(longitude ? "000.0000" : "00.0000", v)
                            : rtl::FormatFloat(longitude ? "000.00" : " 00.00", v);
    else if (dov == 1)
        t.Second = rtl::FormatFloat(longitude ? "000" : "00", d) + deg + rtl::FormatFloat("00", m) + "'" +
                   rtl::FormatFloat("00", s) + "\"";
    else
        t.Second = rtl::FormatFloat(longitude ? "000" : " 00", d) + deg + rtl::FormatFloat("00", m) + "'";
    return t;
}

double LunarPhase(double moon, double sun) noexcept
{
    // Adding 3 before cutting to thousandths lets values just under a step reach it. For example,
    // 179.9975 gives trunc(179997.5 + 3) / 1000 = 180.0.
    double phi = DC360(std::trunc((moon - sun) * 1000 + 3) / 1000);
    if (phi > 360) phi -= 360;
    return phi;
}

std::string PointGlyph(int32_t k)
{
    return Utf8(0xE000 + static_cast<uint32_t>(k));
}

std::string SignGlyph(int32_t k)
{
    // k is reduced into 0..11 even when negative; for example -1 gives 11, that is 0xE03A.
    return Utf8(0xE02F + static_cast<uint32_t>(((k % 12) + 12) % 12));
}

std::string AspectGlyph(int32_t i)
{
    static constexpr std::array<uint32_t, 26> glyphs = {
        0xE01F, 0xE024, 0xE027, 0xE025, 0xE028, 0xE020, 0xE029, 0xE021, 0xE022, 0xE02A, 0xE02B, 0xE026, 0xE023,
        0xE026, 0xE02B, 0xE02A, 0xE022, 0xE021, 0xE029, 0xE020, 0xE028, 0xE025, 0xE027, 0xE024, 0xE02C, 0xE02D};
    // For 1..23, index i and index 24 - i share a glyph; indexes outside 0..25 give an empty
    // string.
    if (i < 0 || i > 25) return "";
    return Utf8(glyphs[static_cast<std::size_t>(i)]);
}

std::string CircledNumber(int32_t k)
{
    // Taken modulo 12, so 12 gives ① again.
    return Utf8(0x2460 + static_cast<uint32_t>(((k % 12) + 12) % 12));
}

}  // namespace TEV64horon001
