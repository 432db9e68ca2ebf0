#pragma once
// The Arabic parts table of the full horoscope program (unit TEV64nptKZ504arabic), computation
// side: nineteen parts of one ring of the chart, their signs and degrees, their aspects to the
// chart points 0..23, and where each text and line of the table goes. The window (TForm504)
// paints.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/chart/aspects.h"

namespace TEV64nptKZ504arabic {

using TEV64nptKZ001chartnpt::PlanetPointData;

inline constexpr int32_t PartCount = 19;
/// The aspect kind whose cells stay empty (225 degrees).
inline constexpr int32_t HiddenAspect = 15;

/// Modern sign rulers, Aries .. Pisces: Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Pluto,
/// Jupiter, Saturn, Uranus, Neptune.
[[nodiscard]] int32_t ModernRuler(double lon) noexcept;

/// What the parts are made of: the ring's longitudes of points 0..23, its cusps 1..12 (element
/// k - 1) and the clock time hhmmss of the ring's moment.
struct TArabicInput {
    std::array<double, 24> Lon{};
    std::array<double, 12> Cusps{};
    double ClockHMS = 0;
};

/// The nineteen part longitudes, each in [0, 360).
[[nodiscard]] std::array<double, PartCount> ArabicParts(const TArabicInput& in) noexcept;

/// The table is 24 units high; one more unit keeps it clear of the window's bottom edge.
inline constexpr int32_t ArabicUnitsHigh = 25;
/// Drawing unit of a picture: min(trunc(w / 40), trunc(h / 25)).
[[nodiscard]] int32_t ArabicUnit(int32_t width, int32_t height) noexcept;

/// "00.00" of the degrees in the sign (DC30 with the precision option). A value that would round
/// up to the next sign shows as "29.99".
[[nodiscard]] std::string DegreeInSignText(double lon, int32_t precision);

/// What the aspect columns compare: the ring's points 0..23, the orb set and the use set.
struct TArabicAspects {
    std::array<PlanetPointData, 24> Points{};
    TEV64nptKZ001chartnpt::ORBs Orbs{};
    TEV64nptKZ001chartnpt::aspectuse025 Use{};
};

/// The aspect kind between point p and a part at longitude lon (-1 none) and whether it is tight.
struct TArabicAspect {
    int32_t Kind = -1;
    int32_t Tight = 0;
};
[[nodiscard]] TArabicAspect PartAspect(const PlanetPointData& p, double lon, const TArabicAspects& a) noexcept;

/// Colour roles: the chart colours, a point's ring colour or an aspect colour.
enum class TArabicColour : uint8_t { Line, Sign, Val, Point, Aspect };
struct TArabicText {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t FontHeight = 0;
    TArabicColour Colour = TArabicColour::Line;
    int32_t Index = 0;  // Point: the point; Aspect: the kind (-1..25)
    int32_t Tight = 0;  // Aspect: 1 tight
    std::string Text;
};
struct TArabicLine {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
};
struct TArabicTable {
    std::array<double, PartCount> Parts{};
    std::vector<TArabicLine> Lines;
    std::vector<TArabicText> Texts;
};

/// The names and reading texts of the rows (the chart's APC and apsTR) and the precision option.
struct TArabicNames {
    std::array<std::string, 20> Names{};
    std::array<std::string, 20> Meanings{};
    int32_t Precision = 0;
};

/// How far the part names stand in from the window's left edge, in drawing units.
inline constexpr double ArabicNameIndent = 0.3;

/// The whole table at drawing unit mfs in a picture pictureWidth pixels wide: its rules end
/// inside the picture, closed by a vertical line on the right.
[[nodiscard]] TArabicTable ArabicLayout(const TArabicInput& in, const TArabicAspects& aspects,
                                        const TArabicNames& names, int32_t mfs, int32_t pictureWidth);

}  // namespace TEV64nptKZ504arabic
