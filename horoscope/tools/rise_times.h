#pragma once
// The rising-times table of the full horoscope program (unit TEV64nptKZ509risetime), computation
// side: for each listed point the moment near the natal day at which it rises over the horizon
// of the birth place (centre of the body, no refraction), with its longitude at that moment, and
// the texts and grid sizes of the table. The window (TForm509) only fills its grid from these.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64nptKZ509risetime {

/// The points of the table, in row order: Sun, Moon, Mercury to Pluto, the lunar node and
/// apogee and the further bodies of the ephemeris file (the angles and the lot of Fortune have
/// no rising of their own).
inline constexpr std::array<int32_t, 17> RisePoints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20, 21};
/// Rows and columns of the grid (rows 17 and 18 stay empty).
inline constexpr int32_t GridRows = 19;
inline constexpr int32_t GridCols = 4;
/// Face of the window and of its grid.
inline constexpr const char* GridFontName = "ＭＳ ゴシック";

/// The steps of the search stop on an altitude this small, degrees. The steps move by whole
/// seconds, and a second moves a body by up to 0.0042 degree of altitude.
inline constexpr double AcceptAltitude = 0.01;
/// Most steps of the search before it falls back to bracketing and bisection.
inline constexpr int32_t SearchSteps = 21;
/// How far the bracketing looks for the rising, seconds: a rising is expected within a day.
inline constexpr int64_t BracketSpan = 86400;

/// Texts in place of the moment when there is none: no rising within a day (the point stays
/// above or below the horizon) or a position that could not be read.
inline constexpr const char* NoDateText = "----/--/--";
inline constexpr const char* NoTimeText = "--:--";

/// The observer and the reading options of one table.
struct TRiseSetup {
    double Lon = 0;          // degrees, east positive
    double Lat = 0;          // degrees, north positive
    int64_t Epoch = 0;       // fixed equinox epoch, ephemeris time
    std::string Ephemeris;   // path of the ephemeris file
    uint8_t Bunten = 0;      // equinox mode of the base settings
    uint8_t NodeMode = 0;    // node option
    uint8_t Sisa = 0;        // 1: topocentric Moon
    double Zone = 0.375;     // local zone offset, days east
};

enum class TRiseState : uint8_t {
    Found,       // Moment is a rising
    NoRising,    // no rising within BracketSpan in the searched direction
    ReadFailed,  // a position could not be read (missing, damaged or too short ephemeris file)
};

/// One row of the table.
struct TRiseRow {
    int32_t Point = 0;
    TRiseState State = TRiseState::ReadFailed;
    double LP = 0;        // ecliptic longitude at Moment, degrees (Found only)
    int64_t Moment = 0;   // ephemeris time of the rising (Found only)
};

/// Where the search of a chart starts: 0h of the day number nearest to the local day number of
/// et, as an ephemeris time. zone in days east.
[[nodiscard]] int64_t RiseStartMoment(int64_t et, double zone) noexcept;

/// Altitude in degrees of a point of ecliptic longitude lp and declination dc (degrees) at
/// ephemeris time et for the observer; the obliquity is taken at epoch, as the chart does.
[[nodiscard]] double RiseAltitude(int64_t et, double lp, double dc, double lon, double lat, int64_t epoch) noexcept;

/// The rising of point from start: the previous one when the point is above the horizon at
/// start, the next one when it is below. Up to SearchSteps steps of 432 s per degree of
/// altitude; a moment with |altitude| < AcceptAltitude on the way up, on the searched side of
/// start and within a day of it, is taken. Otherwise the rising is bracketed in steps that no
/// crossing can slip through and bisected to one second.
[[nodiscard]] TRiseRow FindRising(int64_t start, const TRiseSetup& setup, int32_t point);

/// The 17 rows of the table for a chart moment et (ephemeris time), in RisePoints order.
[[nodiscard]] std::array<TRiseRow, 17> RiseRows(int64_t et, const TRiseSetup& setup);

/// The four texts of a row: the point's glyph; its sign glyph and "00.00" degrees within the
/// sign; the local Gregorian date "yyyy/mm/dd"; the local time "hh:mm" (seconds dropped).
/// Rows without a moment get NoDateText and NoTimeText and an empty position.
struct TRiseCells {
    std::string Glyph, Position, Date, Time;
};
[[nodiscard]] TRiseCells RiseCellTexts(const TRiseRow& row, double zone);

/// Column widths, default row height and font height of the grid for its width and the window's
/// client height, pixels.
struct TRiseGridSize {
    std::array<int32_t, 4> ColWidths{};
    int32_t RowHeight = 0;
    int32_t FontHeight = 0;
};
[[nodiscard]] TRiseGridSize RiseGridSize(int32_t gridWidth, int32_t clientHeight) noexcept;

}  // namespace TEV64nptKZ509risetime
