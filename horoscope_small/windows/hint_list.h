#pragma once
// The aspect list of the one-wheel program's hint window: the aspects one chart point makes with
// the other 23, each with its interpretation text, sorted by orb. No rings and no second person:
// a line is the point's glyph, the aspect, the other glyph, the orb and the text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/tools/hints.h"
#include "horoscope_small/chart_state.h"
#include "horoscope_small/wheel_geometry.h"

namespace TEV64horon999help {

/// One line of the list.
struct TSmallHintLine {
    std::string Text;  // glyph, aspect glyph + side letter + 接/離/　, other glyph, orb, text
    double Orb = 0;    // |error| in degrees
    int32_t Color = 0; // 0xBBGGRR
};

/// What the list reads of the chart.
struct TSmallHintInput {
    int32_t Code = -1;  // chosen code; the point is code mod 100
    TEV64horon001::ChartPointTable Points{};
    std::array<uint8_t, 24> AspectLines{};  // AST: 1 = the point has no aspect lines
    int32_t Mode = 0;                       // CoordMode
    TEV64horon001::OrbTable Orbs{};
    TEV64horon001::AspectUseTable Use{};    // 0 = the aspect is looked for
    std::array<std::array<int32_t, 2>, 26> Colours{};  // aspect colours, wide [0] and tight [1]
};

/// The aspects of the chosen point (empty when its AST flag is 1 or the code is no point):
/// every other point with AST 0 is tested (the other point first); an aspect is listed when its
/// kind is in use, a tight parallel or contra-parallel whatever the use table says.
[[nodiscard]] std::vector<TSmallHintLine> SmallAspectHint(const TSmallHintInput& in,
                                                          const TEV64nptKZ999help::TAspectTexts& texts);

/// The input from the chart state of the program (ChartPoints, CoordMode, Orbs, AspectUse, AST,
/// the aspect colours).
[[nodiscard]] TSmallHintInput ChartHintInput(int32_t code);

/// The four drawn pieces of a line (glyph, aspect, other glyph, the rest) and where each starts in
/// line heights.
[[nodiscard]] std::array<std::string, 4> SmallHintPieces(const std::string& line);
inline constexpr std::array<double, 4> SmallHintPieceX = {0, 1, 3.5, 5.5};

/// Line height of the window: the client height over lastLine + 2 lines in mode 0, over 5 lines
/// in the others, never more than a 32nd of the client width.
[[nodiscard]] double SmallHintLineHeight(int32_t mode, int32_t lastLine, int32_t clientWidth,
                                         int32_t clientHeight) noexcept;

}  // namespace TEV64horon999help
