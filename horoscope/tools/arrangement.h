#pragma once
// The planet arrangement: the points of one ring on a circle in zodiac order, spread so that
// their glyphs keep apart, each linked to the ruler of its sign (its dispositor), with marks for
// points in their own sign and for mutual receptions and the counts by element, quality and
// polarity. Everything here works on plain values (longitudes, cusps, flags, sizes), so that every
// program that draws an arrangement shares it; the window only paints what comes out.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64nptKZ501hairetsu {

/// Points an arrangement can hold: 0..23; the ten planets are 0..9.
inline constexpr int32_t ArrangementPointCount = 24;
inline constexpr int32_t ArrangementPlanetCount = 10;
/// Least distance in degrees between two neighbouring glyphs on the circle.
inline constexpr double ArrangementGap = 10.0;
/// Degrees in one radian, the divisor that turns the rotation into radians.
inline constexpr double ArrangementDegreesPerRadian = 57.29577951308232;

/// Ring the arrangement opens on for a view mode: the progressed ring (1) for natal + progressed
/// (6), the transit ring (2) for natal + transit (5), the natal ring (0) for every other view.
[[nodiscard]] int32_t ArrangementRingOfView(int32_t viewMode) noexcept;

/// What the rotation of the circle depends on. Coordinates in degrees, of the natal ring, in the
/// chart's coordinate system.
struct TArrangementRotationInput {
    double AscendantCoord = 0;
    double SunCoord = 0;
    double FirstCusp = 0;          // first house cusp
    int32_t HouseSystem = 0;       // 0..10; 6 solar sign, 7 solar, 10 whole-sign from the first cusp
    int32_t DividedHarmonicPoint = 24;  // 24: no divided harmonic
    double Harmonic = 1;           // harmonic number; 1 or less: none
    int32_t CoordinateSystem = 0;  // 0 ecliptic, 2 equatorial, 4 house space
};

/// Angle in degrees drawn at the left of the circle. Each rule below overrides the ones before:
/// the Ascendant; house system 6 the start of the Sun's sign; 7 the Sun; 0 for a harmonic chart;
/// house system 7 and above the first cusp; 10 the start of the first cusp's sign; 0 in house
/// space. (So a solar or higher house system keeps its cusp even in a harmonic chart.)
[[nodiscard]] double ArrangementRotation(const TArrangementRotationInput& in) noexcept;

/// Sizes in pixels from the unit E = min(Trunc(width / 15), Trunc(height / 20)).
struct TArrangementLayout {
    int32_t E = 0;
    int32_t Cx = 0;            // centre of the circle
    int32_t Cy = 0;
    int32_t CircleRadius = 0;  // the circle drawn
    int32_t R1 = 0;            // glyphs
    int32_t R2 = 0;            // own-sign and reception marks
    int32_t R3 = 0;            // ends of the dispositor lines
    int32_t Y0 = 0;            // top of the table of counts
};
[[nodiscard]] TArrangementLayout ArrangementLayout(int32_t width, int32_t height) noexcept;

/// One ring of a chart, as the arrangement reads it.
struct TArrangementInput {
    std::array<double, ArrangementPointCount> Lon{};  // ecliptic longitude of each point, degrees
    std::array<bool, ArrangementPointCount> Shown{};  // the point is shown in this ring
    bool TenPlanets = false;  // draw the ten planets whatever Shown says (the counts still obey it)
    double RotationDeg = 0;   // ArrangementRotation
    int32_t Width = 0;        // size of the picture
    int32_t Height = 0;
};

struct TArrangementPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

/// A point drawn on the circle: its spread angle and the top-left corner of its glyph.
struct TArrangementGlyph {
    int32_t Point = 0;
    double SpreadDeg = 0;  // angle from the left, counter-clockwise, after spreading
    double Theta = 0;      // the same in radians
    TArrangementPoint Glyph;
};

/// What one drawn point gets beside its glyph, in drawing order: the reception mark, the own-sign
/// mark over it, then the line to its ruler (from the point's end to the middle in the line
/// colour, from the middle to the ruler's end in the sign colour).
struct TArrangementDispositor {
    int32_t Point = 0;
    int32_t Ruler = 0;      // ruler of the point's sign
    bool Reception = false; // the ruler of the ruler's sign is the point: own sign or mutual reception
    bool OwnSign = false;   // the point rules its own sign
    bool Line = false;      // the ruler is shown in this ring
    int32_t MarkLeft = 0, MarkTop = 0, MarkRight = 0, MarkBottom = 0;  // box of the mark circle
    TArrangementPoint A, Mid, B;
};

/// Points counted by sign: element fire, earth, air, water; quality cardinal, fixed, mutable;
/// polarity of the even-numbered signs (Aries, Gemini ...) and of the odd-numbered ones.
struct TArrangementCounts {
    std::array<int32_t, 4> Element{};
    std::array<int32_t, 3> Quality{};
    std::array<int32_t, 2> Polarity{};
    friend bool operator==(const TArrangementCounts&, const TArrangementCounts&) = default;
};

struct TArrangementPlan {
    TArrangementLayout Layout;
    std::vector<TArrangementGlyph> Glyphs;            // in point order
    std::vector<TArrangementDispositor> Dispositors;  // in point order
    TArrangementCounts Counts;
};

/// Sign 0 (Aries) .. 11 (Pisces) of a longitude in any range.
[[nodiscard]] int32_t ArrangementSign(double lonDeg) noexcept;
/// The counts of the shown points 0..23, or 0..9 with tenPlanets.
[[nodiscard]] TArrangementCounts ArrangementCounts(const TArrangementInput& in) noexcept;
/// A glyph spreader: the angles (degrees) of count points and their point numbers in, each
/// point's spread angle (degrees) out under its point number.
using TArrangementSpreader = void (*)(const std::array<double, ArrangementPointCount>& angles,
                                      const std::array<int32_t, ArrangementPointCount>& points, int32_t count,
                                      double gap, std::array<double, ArrangementPointCount>& spreadByPoint);
/// Everything the arrangement draws. Spreads the glyphs with spreader, or with the chart's glyph
/// spreader (and its scratch lists) when it is null.
[[nodiscard]] TArrangementPlan ArrangementPlan(const TArrangementInput& in, TArrangementSpreader spreader = nullptr);

/// One text of the table of counts; X and Y are truncated when drawn.
struct TArrangementCell {
    double X = 0;
    double Y = 0;
    std::string Text;
};
/// The table under the circle: each count beside its label. labels: polarity even, odd; quality
/// cardinal, fixed, mutable; element fire, earth, air, water (in that order).
[[nodiscard]] std::vector<TArrangementCell> ArrangementTable(const TArrangementCounts& counts, int32_t e, int32_t y0,
                                                             const std::array<std::string, 9>& labels);

/// Decimal text of |n| after Trunc(2 - n / 10) blanks (none when that is 0 or less), so that
/// counts below 20 line up: "  0", " 7", " 10", "12".
[[nodiscard]] std::string InttostringFixWidth(int32_t n);

/// Window size after a zoom key: Page Up (33) enlarges by 1.4142 unless that would pass the
/// screen (maxWidth x maxHeight), Page Down (34) shrinks by 0.7071 while the width is above 300
/// (both truncated); false when the size stays.
[[nodiscard]] bool ArrangementZoom(uint16_t key, int32_t& width, int32_t& height, int32_t maxWidth,
                                   int32_t maxHeight) noexcept;

}  // namespace TEV64nptKZ501hairetsu
