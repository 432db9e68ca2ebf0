/*
 * Computes the Arabic parts from the chart's longitudes and house cusps and lays them out as a
 * table of lines and texts. Each row shows a part's name, sign, degree in sign, aspects to 24
 * chart points and meaning. ArabicLayout calls ArabicParts once and then PartAspect for every part
 * and point. It scales every position by the unit mfs, and the returned table only describes what
 * to draw.
 */
#include "horoscope/tools/arabic_parts.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ504arabic {

namespace {

using TEV64vmqxcommA1::DC360;

// Truncation moves toward zero, so a negative coordinate moves up rather than down.
int32_t Tr(double x) noexcept { return static_cast<int32_t>(rtl::Trunc(x)); }

// Indices into in.Lon used by the part formulas.
constexpr int32_t Sun = 0, Moon = 1, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7, Neptune = 8;

}  // namespace

int32_t ModernRuler(double lon) noexcept
{
    // Example: lon 95 gives sign 3. The clamp keeps the index within the 12 entries even if the
    // reduced value reaches 360.
    const auto sign = static_cast<std::size_t>(std::clamp(static_cast<int32_t>(DC360(lon) / 30.0), 0, 11));
    return TEV64nptKZ001chartnpt::SignRuler[sign];
}

std::array<double, PartCount> ArabicParts(const TArabicInput& in) noexcept
{
    auto L = [&in](int32_t p) { return in.Lon[static_cast<std::size_t>(p)]; };
    auto cusp = [&in](int32_t k) { return in.Cusps[static_cast<std::size_t>(k - 1)]; };
    // rulerOf(k) is the longitude of the point that ModernRuler gives for the sign on cusp k.
    // Cusps are numbered from 1.
    auto rulerOf = [&](int32_t k) { return L(ModernRuler(cusp(k))); };
    const double A = L(10);
    std::array<double, PartCount> p{};
    // Example: A 100, Moon 50, Sun 200 give -50 here, which the final loop reduces to 310.
    p[0] = A + L(Moon) - L(Sun);
    p[1] = A - L(Moon) + L(Sun);
    p[2] = A + L(Sun) - L(Venus);
    p[3] = A - L(Sun) + L(Venus);
    p[4] = 2 * A - L(Venus) + 180;
    p[5] = A + L(Sun) - L(Saturn);
    p[6] = A + L(Moon) - L(Venus);
    p[7] = A + L(Jupiter) - L(Moon);
    p[8] = A + L(Venus) - L(Moon);
    p[9] = A + L(Mars) - L(Saturn);
    p[10] = A + L(Jupiter) - L(Saturn);
    p[11] = A + cusp(9) - rulerOf(9);
    p[12] = A - L(Saturn) + rulerOf(8);
    p[13] = A + L(Sun) - L(Jupiter);
    // Part 14 uses part 0 after its reduction, so p[0] must already be set.
    const double part0 = DC360(p[0]);
    // Decided by the clock, not by the Sun's place: after noon one way, up to noon the other.
    p[14] = in.ClockHMS > 120000 ? A + L(Sun) - part0 : A - L(Sun) + part0;
    p[15] = A + cusp(8) - L(Moon);
    p[16] = A + cusp(12) - rulerOf(12);
    p[17] = A + L(Neptune) - L(Sun);
    p[18] = A + L(Uranus) - L(Sun);
    // Reduction happens only here, so the intermediate values may be negative or above 360.
    for (double& v : p) v = DC360(v);
    return p;
}

int32_t ArabicUnit(int32_t width, int32_t height) noexcept
{
    // The width is split into 40 units and the height into ArabicUnitsHigh. The smaller quotient
    // wins, and a negative result gives 0.
    return std::max(std::min(width / 40, height / ArabicUnitsHigh), 0);
}

std::string DegreeInSignText(double lon, int32_t precision)
{
    std::string s = rtl::FormatFloat("00.00", TEV64vmqxcommA1::DC30(lon, precision));
    // The finer cap 29.9999 would round to "30.00", a degree the sign does not have.
    if (s == "30.00") s = "29.99";
    return s;
}

TArabicAspect PartAspect(const PlanetPointData& p, double lon, const TArabicAspects& a) noexcept
{
    PlanetPointData part;
    part.LP = lon;  // a point with the longitude only; it does not move
    const TEV64nptKZ001chartnpt::Aspects r = TEV64nptKZ001chartnpt::ASPECT(p, part, 0, a.Orbs, 0, 0, a.Use);
    // The tight value is kept only when an aspect was found (Asp >= 0); otherwise it is 0.
    return {r.Asp, r.Asp >= 0 ? r.Ast : 0};
}

TArabicTable ArabicLayout(const TArabicInput& in, const TArabicAspects& aspects, const TArabicNames& names,
                          int32_t mfs, int32_t pictureWidth)
{
    TArabicTable t;
    t.Parts = ArabicParts(in);
    const double u = mfs;
    // The rules end inside the picture, with a line that closes the table, as far in from the
    // right edge as the names stand from the left one.
    const int32_t right = std::min(Tr(45 * u), pictureWidth - 1 - Tr(ArabicNameIndent * u));
    // The bottom rule sits 2 pixels above 24 units.
    const int32_t bottom = Tr(24 * u) - 2;

    for (int32_t i = 0; i < 24; ++i) {
        // Each column's rule stands 0.05 units left of its header glyph. Example: u 20, i 0 gives
        // a rule at 149 and text at 150.
        const int32_t x = Tr((i + 7.45) * u);
        t.Lines.push_back({x, 0, x, bottom});
        t.Texts.push_back({Tr((i + 7.5) * u), 0, Tr(u * 0.7), TArabicColour::Point, i, 0,
                           TEV64nptKZ001chartnpt::GlyphText(0xE000 + static_cast<char32_t>(i))});
    }
    // This rule closes the point columns: the 24 columns end at 24 + 7.45 = 31.45 units.
    t.Lines.push_back({Tr(31.45 * u), 0, Tr(31.45 * u), bottom});
    t.Lines.push_back({right, 0, right, bottom});

    const int32_t h = Tr(u * 0.7);
    for (int32_t n = 0; n < PartCount; ++n) {
        const auto sn = static_cast<std::size_t>(n);
        // Rows are 1.2 units apart, starting one row down so that the header glyphs keep row 0.
        // Example: u 20, n 0 gives y 24.
        const int32_t y = Tr((n + 1) * u * 1.2);
        const double lon = t.Parts[sn];
        t.Texts.push_back({Tr(ArabicNameIndent * u), y, h, TArabicColour::Line, 0, 0, names.Names[sn]});
        t.Texts.push_back({Tr(4 * u), y, h, TArabicColour::Sign, 0, 0,
                           TEV64nptKZ001chartnpt::SignGlyph[static_cast<std::size_t>(
                               std::clamp(static_cast<int32_t>(lon / 30.0), 0, 11))]});
        t.Texts.push_back({Tr(5 * u), y, h, TArabicColour::Val, 0, 0, DegreeInSignText(lon, names.Precision)});
        for (int32_t i = 0; i < 24; ++i) {
            const TArabicAspect a = PartAspect(aspects.Points[static_cast<std::size_t>(i)], lon, aspects);
            // A cell whose kind is HiddenAspect gets no text at all.
            if (a.Kind == HiddenAspect) continue;
            // The glyph alone (the ideographic space when there is none), without its side letter.
            const std::string glyph = TEV64nptKZ001chartnpt::AspectGlyph[static_cast<std::size_t>(a.Kind + 1)];
            t.Texts.push_back({Tr((i + 7.5) * u), y, h, TArabicColour::Aspect, a.Kind, a.Tight, glyph});
        }
        t.Texts.push_back({Tr(32 * u), y, h, TArabicColour::Line, 0, 0, names.Meanings[sn]});
        // Each row gets a rule 2 pixels above its y, running from the left edge to the closing
        // line.
        t.Lines.push_back({0, y - 2, right, y - 2});
    }
    // The bottom rule that closes the table is added after every row.
    t.Lines.push_back({0, bottom, right, bottom});
    return t;
}

}  // namespace TEV64nptKZ504arabic
