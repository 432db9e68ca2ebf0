#pragma once
// The fixed-star table without its window: the catalogue "fixdstar.txt" of the system-data
// folder, the moment its positions are carried to, and the rows of the table (header rows,
// each star's longitude of date, declination and aspects to the 24 points of one ring).
//
// Catalogue format: a text file in the ANSI code page, five lines a star, at most 111 stars
// (anything after them is ignored):
//   1 ecliptic longitude in degrees   (a number at the start of the line; the rest is ignored)
//   2 ecliptic latitude in degrees    (the same)
//   3 a signed value, the magnitude   (the same)
//   4 the star's name                 (the whole line)
//   5 its description                 (the whole line)
// Positions are referred to the mean equinox of the catalogue epoch FixedStarEpoch. The writer
// (tools/fixed_star_writer) gives longitudes in [0, 360) and ends every line with CR LF.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ507fixstar {

using TEV64nptKZ001chartnpt::aspectuse025;
using TEV64nptKZ001chartnpt::ORBs;
using TEV64nptKZ001chartnpt::PlanetPointData;

/// Stars of the catalogue.
inline constexpr int32_t FixedStarCount = 111;
/// Ephemeris time (seconds, TT) of the catalogue positions: modified Julian day 51543.0.
inline constexpr int64_t FixedStarEpoch = 4453315200;
/// Rows of the picture: 111 stars and a header row before every tenth take 123 of them.
inline constexpr int32_t FixedStarPictureRows = 135;
/// The catalogue's file name in the system-data folder.
inline constexpr const char* FixedStarFileName = "fixdstar.txt";

/// Ring of the table (natal, progressed, transit), set from the chart's view on each opening.
extern int32_t FixedStarNPTmode;

/// One record of the catalogue.
struct TFixedStar {
    double Lon = 0;    // ecliptic longitude at FixedStarEpoch, degrees
    double Lat = 0;    // ecliptic latitude, degrees
    double Value = 0;  // the third line: the magnitude
    std::string Name;
    std::string Description;
};

/// Values no star of a catalogue can have: a longitude more than a turn from 0, a latitude off
/// the sphere, a magnitude brighter than the Sun's (-26.7) or fainter than +40 (beyond what any
/// telescope reaches).
inline constexpr double FixedStarLonLimit = 360;
inline constexpr double FixedStarLatLimit = 90;
inline constexpr double FixedStarBrightestValue = -27;
inline constexpr double FixedStarFaintestValue = 40;

/// What kept the reader from the whole catalogue.
enum class TFixedStarFault : uint8_t {
    None,        // all FixedStarCount records were read
    Missing,     // no file there
    Unreadable,  // there, but it could not be opened or read
    Empty,       // no bytes at all
    Garbled,     // no text of the code page (zeros, other bytes, saved as UTF-16): no star is read
    CutShort,    // the file stops inside a line or before the last record
    BadValue,    // a number line holds no number at its start, or a value no star can have
    WrongCount,  // more lines than the catalogue's (a line repeated, after which every value
                 // would be taken in the place of another): no star is read
};

/// What the reader found.
struct TFixedStarCatalogue {
    std::vector<TFixedStar> Stars;  // the whole records read, at most FixedStarCount
    bool Complete = false;          // all FixedStarCount records were there
    TFixedStarFault Fault = TFixedStarFault::None;
    int32_t FaultLine = 0;          // BadValue: the 1-based line of the value; WrongCount: the
                                    // number of lines of the file
};

/// Reads the catalogue. A missing, unreadable, empty or garbled file gives no stars; a file cut
/// short gives the whole records before the cut (a record cut off inside is dropped, and so is
/// a line without its line end); a record with a value outside the limits above, or a number
/// line that starts with no number, ends the catalogue before it. Longitudes are reduced into
/// [0, 360). Never throws for a file fault.
[[nodiscard]] TFixedStarCatalogue ReadFixedStars(const std::string& path);

/// The message of a catalogue the reader could not read whole, naming the file (path as
/// installed), what is wrong with it, then `shownText` (the window's words for showing the stars
/// read so far) and what to do; empty when nothing is wrong.
[[nodiscard]] std::string FixedStarCatalogueMessage(const std::string& path, const TFixedStarCatalogue& catalogue,
                                                    const std::string& shownText);

/// The moment the positions are carried to: the fixed equinox epoch when the equinox mode is 4,
/// else the moment of the ring (0 natal, 1 progressed, 2 transit; other rings natal).
[[nodiscard]] int64_t FixedStarMoment(uint8_t equinoxMode, int64_t fixedEpoch, int32_t ring, int64_t natal,
                                      int64_t progressed, int64_t transit) noexcept;

/// Longitude of a catalogue longitude at moment t (ephemeris time): the chart's precession from
/// the catalogue epoch added, in [0, 360).
[[nodiscard]] double FixedStarLongitude(double catalogueLon, int64_t t) noexcept;

/// The chart values a table is computed from.
struct TFixedStarInput {
    std::array<PlanetPointData, 24> Points{};  // points 0..23 of the ring
    std::array<double, 24> Motion{};           // their mean daily motion
    ORBs Orbs{};
    aspectuse025 Use{};
    int64_t Moment = 0;        // the positions' moment (FixedStarMoment)
    int64_t EquinoxTime = 0;   // moment of the obliquity of the declinations (the chart's fixed epoch)
};

/// One row of the table.
struct TFixedStarRow {
    bool Header = false;  // the point glyphs (and, on the first, the epoch)
    int32_t Star = -1;    // index in the catalogue; -1 on a header row
    double Lon = 0;       // longitude of date, degrees [0, 360)
    double Dec = 0;       // declination, degrees
    std::array<int32_t, 24> Kind{};   // aspect kind 0..14 to point j, -1 no glyph
    std::array<int32_t, 24> Tight{};  // 1 within the tight limit
};

/// The rows in drawing order (row c is drawn at y = c x MFS): a header row before stars 0, 10,
/// 20, ..., then one row a star. Aspects in ecliptic longitude; kinds 15 and above draw nothing.
[[nodiscard]] std::vector<TFixedStarRow> FixedStarTable(const std::vector<TFixedStar>& stars,
                                                        const TFixedStarInput& in);

/// The texts of a star row in the position mode.
struct TFixedStarValueTexts {
    int32_t Sign = 0;      // sign 0..11 of the longitude
    std::string Degrees;   // "00.00" within the sign
    std::string Dec;       // "+00.00", "-00.00"
    std::string Value;     // "0.0" (followed on screen by the magnitude's unit)
};

/// precision: the chart's value precision option (1 allows 29.9999 within a sign).
[[nodiscard]] TFixedStarValueTexts FixedStarValues(const TFixedStarRow& row, const TFixedStar& star,
                                                   int32_t precision);

}  // namespace TEV64nptKZ507fixstar
