#pragma once
// The interpretation hints of the chart picture: the four hint text files and how their blocks
// are addressed, the house a point stands in, the aspect list of a point with a text for each
// aspect, and the sizes of the hint window. Everything takes plain values (points, cusps, sets,
// options), never a chart tab, so that other programs can reuse it.
//
// Hint text files (system-data folder, name + "." + language, else name + ".txt"; code page text
// with CR LF; a missing or short file reads as empty lines):
//   PLANETS   84 blocks of 8 lines: domain d (1 人物, 2 物品, 3 場所, 4 動植物, 5 その他,
//             6 宝石金属色等) and hinted point p: block 14 (d - 1) + p
//   P_IN_H    168 blocks of 8 lines: house h (1..12) and hinted point p: block 14 (h - 1) + p
//   houses    12 blocks of 8 lines: block h - 1
//   aspects   91 blocks of 4 lines, one per pair of hinted points (0,1), (0,2) .. (0,13), (1,2)
//             .. (12,13): a heading line, then three lines whose text starts at the fifth byte
//             (a four-byte label before it): 0 conjunction and parallels, 1 soft, 2 hard aspects
// Hinted points: points 0..9 keep their number, points 17..20 are 10..13.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "horoscope/chart/chart_state.h"
#include "core/ephemeris.h"

namespace TEV64nptKZ999help {

using TEV64nptKZ001chartnpt::aspectuse025;
using TEV64nptKZ001chartnpt::ORBs;
using TEV64nptKZ001chartnpt::TPointRingBytes;
using TEV64vmqxcommA1::PlanetPointData;

/// Number of points that have hint texts.
inline constexpr int32_t HintedPointCount = 14;
/// Lines of a block of PLANETS, P_IN_H and houses.
inline constexpr int32_t HintBlockLines = 8;
/// Lines of a block of aspects.
inline constexpr int32_t AspectBlockLines = 4;
/// Blocks of each file.
inline constexpr int32_t PlanetBlocks = 6 * HintedPointCount;
inline constexpr int32_t PointInHouseBlocks = 12 * HintedPointCount;
inline constexpr int32_t HouseBlocks = 12;
inline constexpr int32_t AspectPairBlocks = HintedPointCount * (HintedPointCount - 1) / 2;

/// Hinted point (0..13) of a chart point number; -1 for a point without texts.
[[nodiscard]] int32_t HintedPoint(int32_t point) noexcept;
/// Chart point number of a hinted point 0..13 (the inverse of HintedPoint).
[[nodiscard]] int32_t PointOfHinted(int32_t hinted) noexcept;

/// Block of PLANETS for hint mode 1..6 and a hinted point; -1 when either is out of range.
[[nodiscard]] int32_t PlanetBlock(int32_t mode, int32_t hinted) noexcept;
/// Block of P_IN_H for a house 1..12 and a hinted point; -1 when either is out of range
/// (no house found, a point without texts): nothing is shown then.
[[nodiscard]] int32_t PointInHouseBlock(int32_t house, int32_t hinted) noexcept;
/// Block of houses for a house 1..12; -1 out of range.
[[nodiscard]] int32_t HouseBlock(int32_t house) noexcept;
/// Block of aspects of two different hinted points (either order); -1 out of range or equal.
[[nodiscard]] int32_t AspectPairBlock(int32_t a, int32_t b) noexcept;

/// A hint file of a system-data folder: name + "." + language when it exists, else name + ".txt".
[[nodiscard]] std::string HintFilePath(const std::string& systemFolder, const std::string& name,
                                       const std::string& language);
/// Lines of one block (UTF-8), each as read; all empty for block -1, a missing or short file.
[[nodiscard]] std::vector<std::string> ReadHintBlock(const std::string& path, int32_t block,
                                                     int32_t linesPerBlock = HintBlockLines);

/// Aspect texts by point numbers (0..23): [a][b][text 0..2], the same for [b][a]; empty for
/// points without texts.
using TAspectTexts = std::array<std::array<std::array<std::string, 3>, 24>, 24>;
/// Reads the aspects file: of each text line the bytes from the fifth on, at most 255.
[[nodiscard]] TAspectTexts ReadAspectTexts(const std::string& path);

/// Class of an aspect kind: 5/19 1, 7/17 2, 8/16 3, 12 4, 1/23 5, 3/21 6, 11/13 7, 2/22 8,
/// 4/20 9, 6/18 10, 9/15 11, 10/14 12, 24 (parallel) 13, 25 (contra-parallel) 14, else 0.
[[nodiscard]] int32_t FancHintaspect(int32_t kind) noexcept;
/// Text (0 conjunction and parallels, 1 soft, 2 hard) of an aspect kind through its class.
[[nodiscard]] int32_t AspectTextOfKind(int32_t kind) noexcept;

/// Cusp rows of one ring (Ghouse rows 0..24 of the person).
using TCuspRows = std::array<double, 25>;
/// House (1..12; 1..8 for house system 3) in which the coordinate x (degrees) lies, -1 for none.
/// Systems 1 (24 divisions) and 3 (16) count houses from the odd divisions; only the rows the
/// system writes are read (12, 24 or 16 of them, the last house wrapping to the first row).
[[nodiscard]] int32_t houseint(double x, const TCuspRows& cusps, int32_t houseSystem) noexcept;

/// The coordinate of a point that houseint compares with the cusps in coordinate system
/// coordMode: LP in system 0, RA in 2, HX in 4; 0 in the others.
[[nodiscard]] double HouseCoordinate(const PlanetPointData& p, int32_t coordMode) noexcept;

/// The lines a text mode of the hint window shows for chart point number point: the PLANETS
/// block in modes 1..6, the P_IN_H block of house (1..12) in mode 7, the houses block of the
/// point taken as a house number in mode 8; none in the other modes. Files as HintFilePath finds
/// them in systemFolder for language.
[[nodiscard]] std::vector<std::string> ReadHintText(const std::string& systemFolder, const std::string& language,
                                                    int32_t mode, int32_t point, int32_t house);

/// The hint file a mode of the hint window reads: aspects in mode 0, PLANETS in modes 1..6, P_IN_H
/// in mode 7, houses in mode 8 (as HintFilePath finds them); empty for other modes.
[[nodiscard]] std::string HintFileOfMode(const std::string& systemFolder, const std::string& language, int32_t mode);
/// The message for the hint file of a mode that is missing, cannot be read or is damaged
/// (TextDamage: empty, no text, cut inside a line; or fewer lines than its blocks take), with its
/// path and what to do; empty when it is whole.
[[nodiscard]] std::string HintFileProblem(const std::string& systemFolder, const std::string& language, int32_t mode);

/// Points 0..47 of rings 0..2 of one pane.
using TRingPoints = std::array<std::array<PlanetPointData, 3>, 48>;
/// Colours of the aspect kinds -1..25, ordinary [0] and tight [1] (cacolor from index -1 on).
using TAspectColours = std::array<std::array<int32_t, 2>, 27>;

/// What the aspect list of one point reads.
struct TAspectHintInput {
    int32_t Code = -1;          // chosen point: ring x 100 + point
    int32_t View = 0;           // Vgamen of the tab
    int32_t Persons = 0;        // whose points rings 0 and 1 offer: 1 first, 2 second, other both
    int32_t System = 0;         // coordinates of ASPECT: 0 ecliptic, 2 equatorial, 4 house space
    bool WholeDegrees = false;  // whole-degree comparison on (aspect set 7)
    int32_t SingleAspect = -1;  // single-aspect filter, -1 off (aspect set 6)
    TRingPoints Points{};       // positions of the pane
    TPointRingBytes AspectShown{};  // 0: the point takes part in aspects (Vbyte2)
    std::array<ORBs, 8> Orbs{};
    std::array<aspectuse025, 8> Use{};  // 0: the aspect is used
    TAspectColours Colours{};
};

/// One line of the aspect list.
struct THintLine {
    std::string Text;  // glyph, ring label, aspect, other glyph, its label, orb and text
    double Orb = 0;    // |error| in degrees
    int32_t Color = 0;
};

/// The aspects that the chosen point makes, each with its text, sorted by orb (a selection sort
/// that swaps, so lines of equal orb need not keep their order). No limit on the count.
[[nodiscard]] std::vector<THintLine> aspecthint(const TAspectHintInput& in, const TAspectTexts& texts);

/// Sorts the lines of an aspect list by orb, smallest first: a selection sort in which the first
/// smallest orb from position i on changes places with line i, so lines of equal orb need not
/// keep their order.
template <class TLine>
void SortByOrb(std::vector<TLine>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t best = i;
        for (std::size_t m = i + 1; m < lines.size(); ++m)
            if (lines[m].Orb < lines[best].Orb) best = m;
        if (best != i) std::swap(lines[i], lines[best]);
    }
}

/// The byte position count code points after pos in the UTF-8 text (the end of the text at most).
[[nodiscard]] std::size_t CodePointsEnd(const std::string& text, std::size_t pos, int32_t count) noexcept;

/// Splits a UTF-8 line into N runs of counts[i] code points each, then the rest of the line.
template <std::size_t N>
[[nodiscard]] std::array<std::string, N + 1> SplitCodePoints(const std::string& line,
                                                             const std::array<int32_t, N>& counts)
{
    std::array<std::string, N + 1> runs;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t end = CodePointsEnd(line, pos, counts[i]);
        runs[i] = line.substr(pos, end - pos);
        pos = end;
    }
    if (pos < line.size()) runs[N] = line.substr(pos);
    return runs;
}

/// The six drawn pieces of an aspect line: point glyph, ring label, aspect (glyph, side letter,
/// 接/離 or a blank), other glyph, its label, the rest; and where each piece starts in line heights.
[[nodiscard]] std::array<std::string, 6> HintLinePieces(const std::string& line);
inline constexpr std::array<double, 6> HintPieceX = {0, 1, 2, 4.5, 5.5, 6.5};

/// Line height of the hint window in pixels: the client height shared by lastLine + 2 lines in
/// mode 0 (lastLine: index of the last aspect line, -1 for none) or by 5 lines in the text modes,
/// and at most a widthShare-th (39th) of the client width.
[[nodiscard]] double HintLineHeight(int32_t mode, int32_t lastLine, int32_t clientWidth, int32_t clientHeight,
                                    int32_t widthShare = 39) noexcept;

/// The window position that keeps a window of the size on a screen of the size: moved up (left)
/// so that its bottom (right) edge stays 1 pixel inside, then never above (left of) 0.
struct TWindowPlace {
    int32_t Left = 0;
    int32_t Top = 0;
};
[[nodiscard]] TWindowPlace KeepOnScreen(int32_t left, int32_t top, int32_t width, int32_t height,
                                        int32_t screenWidth, int32_t screenHeight) noexcept;

/// Zoom of the hint window: Page Up multiplies both sides by 1.7320508, Page Down by 0.57735027,
/// truncated to whole pixels.
[[nodiscard]] std::array<int32_t, 2> ZoomedSize(int32_t width, int32_t height, bool up) noexcept;

}  // namespace TEV64nptKZ999help
