/*
 * Builds the aspect list of one chart point from a TSmallHintInput snapshot that ChartHintInput
 * takes of the chart state. It also holds the helpers hintview uses to split a line into coloured
 * pieces and size its lines.
 */
#include "horoscope_small/windows/hint_list.h"

#include <cmath>
#include <utility>

#include "horoscope/chart/drawing_geometry.h"
#include "horoscope_small/chart_calc.h"
#include "platform/rtl/numbers.h"

namespace TEV64horon999help {

std::vector<TSmallHintLine> SmallAspectHint(const TSmallHintInput& in, const TEV64nptKZ999help::TAspectTexts& texts)
{
    using TEV64nptKZ001chartnpt::AspectGlyphSide;
    std::vector<TSmallHintLine> lines;
    if (in.Code < 0) return lines;
    const int32_t P = in.Code % 100;
    if (P >= 24) return lines;  // a house area
    const auto p = static_cast<std::size_t>(P);
    // A point flagged 1 in AST gets no list.
    if (in.AspectLines[p] == 1) return lines;

    const std::string ownGlyph = TEV64horon001::PointGlyph(P);
    // Each line is the own glyph, the aspect piece, the other glyph, the orb to two decimals after
    // a space, then the text for this pair and text kind.
    auto add = [&](int32_t i, const std::string& aspect, double orb, int32_t textNo, int32_t colour) {
        TSmallHintLine l;
        l.Orb = orb;
        l.Color = colour;
        l.Text = ownGlyph + aspect + TEV64horon001::PointGlyph(i) + rtl::FormatFloat(" 0.00", orb) + " " +
                 texts[p][static_cast<std::size_t>(i)][static_cast<std::size_t>(textNo)];
        lines.push_back(std::move(l));
    };
    auto colour = [&](int32_t kind, int32_t tight) {
        // A tight value of 1 takes the tight colour; every other value takes the wide one.
        return in.Colours[static_cast<std::size_t>(kind)][tight == 1 ? 1 : 0];
    };

    for (int32_t i = 0; i < 24; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Skips the point itself and every point whose AST flag is not 0.
        if (i == P || in.AspectLines[k] != 0) continue;
        const TEV64horon001::Aspects a = TEV64horon001::ASPECT(in.Points[k], in.Points[p], in.Mode, in.Orbs, in.Use);
        if (a.Asp != -1 && in.Use[static_cast<std::size_t>(a.Asp)] == 0) {
            // Glyph table entries are shifted by one from the kind, so kind 0 reads entry 1; Aas 0
            // marks 接 and any other value 離.
            const std::string aspect = AspectGlyphSide[static_cast<std::size_t>(a.Asp + 1)] + (a.Aas == 0 ? "接" : "離");
            // The orb is listed as a positive number.
            add(i, aspect, std::fabs(a.Aor), TEV64nptKZ999help::AspectTextOfKind(a.Asp), colour(a.Asp, a.Ast));
        }
        // Tight parallels are listed whatever the use table says of them.
        if (a.Ppp == 24 && a.Ppt == 1) add(i, AspectGlyphSide[25] + "　", a.pop, 0, colour(24, a.Ppt));
        // Contra-parallels are treated the same way: code 25, tight flag 1, entry 26 and colour
        // 25.
        if (a.Ppc == 25 && a.Pct == 1) add(i, AspectGlyphSide[26] + "　", a.poc, 0, colour(25, a.Pct));
    }

    // The list is sorted once, after all 23 other points are tested.
    TEV64nptKZ999help::SortByOrb(lines);
    return lines;
}

TSmallHintInput ChartHintInput(int32_t code)
{
    namespace h = TEV64horon001;
    TSmallHintInput in;
    // Positions the ephemeris reader did not fill give no list.
    in.Code = h::ChartPointsValid ? code : -1;
    in.Points = h::ChartPoints;
    in.AspectLines = h::AST;
    in.Mode = h::CoordMode;
    in.Orbs = h::Orbs;
    in.Use = h::AspectUse;
    in.Colours = h::ChartColor.Aspect;
    return in;
}

std::array<std::string, 4> SmallHintPieces(const std::string& line)
{
    // code points of each piece: glyph 1, aspect 3, glyph 1, the rest
    return TEV64nptKZ999help::SplitCodePoints(line, std::array<int32_t, 3>{1, 3, 1});
}

double SmallHintLineHeight(int32_t mode, int32_t lastLine, int32_t clientWidth, int32_t clientHeight) noexcept
{
    return TEV64nptKZ999help::HintLineHeight(mode, lastLine, clientWidth, clientHeight, 32);
}

}  // namespace TEV64horon999help
