#pragma once
// The ephemeris table of the full horoscope program (unit TEV64nptKZ502TENMONRK), computation
// side: rows of moments at a fixed interval, the chosen points' values read at each, their texts
// in the chart's notation, the placement of every text on the picture and the clipboard text.
// The window (TForm502) only collects the fields and paints what this gives.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64nptKZ502TENMONRK {

/// Rows on the picture and in the copied text.
inline constexpr int32_t RowsDrawn = 20;
inline constexpr int32_t RowsCopied = 21;
/// Point lists of the window; an entry -1 is an empty list.
inline constexpr int32_t ListCount = 6;
/// Height of the control band above the picture, pixels.
inline constexpr int32_t ControlBand = 48;
/// The window never narrows below this when it fits the table to its width, pixels.
inline constexpr int32_t NarrowestTable = 340;

/// The interval DELTA in seconds: days plus a packed hhmmss (9999 counts as 99 min 99 s), rounded.
[[nodiscard]] int64_t IntervalSeconds(double days, double hms) noexcept;

/// Width in pixels that the table asks for: n chosen points of 6 units each (10 with the
/// declinations) plus 9 units of date, in units of mfs.
[[nodiscard]] int32_t TableWidth(int32_t mfs, int32_t chosen, bool twoData) noexcept;

/// Number of entries other than -1.
[[nodiscard]] int32_t ChosenCount(const std::array<int32_t, ListCount>& points) noexcept;

/// Colour role of a text: the chart colours Line, Sign and Val.
enum class TTextColour : uint8_t { Line, Sign, Val };

/// One piece of a value's notation and the advance after it, in units of the drawing unit.
struct TNotationPiece {
    std::string Text;
    TTextColour Colour = TTextColour::Val;
    double Advance = 0;
};

/// The notation of a value (degrees) by the display mode dg (0 decimal, 1 degrees and minutes)
/// and the coordinate system (0 ecliptic, 2 equatorial, 4 house space); precision is DATAoutview.
/// Any other dg gives no pieces.
[[nodiscard]] std::vector<TNotationPiece> ValueNotation(double v, int32_t dg, int32_t zahyoMode, int32_t precision);

/// Motion mark: "*" for the Moon when the parallax option is on, else by DR: " ", "R", "S".
[[nodiscard]] std::string MotionMark(int32_t point, int32_t dr, uint8_t sisa);

/// Declination text: dg 0 "+23.44", dg 1 "+23ﾟ26'"; any other dg an empty text.
[[nodiscard]] std::string DeclinationText(double dc, int32_t dg);

/// Local date and time of an ephemeris time as "yyyymmdd hhmmss".
[[nodiscard]] std::string MomentText(int64_t et, double zone, int32_t calendar);

/// What one table is drawn or copied from.
struct TTableSetup {
    int64_t FET = 0;    // start moment, ephemeris seconds
    int64_t DELTA = 0;  // interval, seconds (may be 0 or negative)
    double Lon = 0;     // place of the positions, degrees east
    double Lat = 0;     // degrees north
    std::array<int32_t, ListCount> Points{0, -1, -1, -1, -1, -1};  // 0..23, -1 none
    bool TwoData = false;    // declinations too
    int32_t Dg = 0;          // 0 decimal, 1 degrees and minutes
    int32_t ZahyoMode = 0;   // 0 ecliptic, 2 equatorial, 4 house space
    int32_t Precision = 0;   // DATAoutview
    uint8_t Sisa = 0;        // topocentric Moon
    double Zone = 0.375;     // days
    int32_t Calendar = 0;    // 0 Gregorian, 1 Julian
};

/// One point at one row's moment. Value is the ecliptic longitude, or the right ascension in
/// the equatorial system; a cell that could not be read has Valid false and shows no value.
struct TTableCell {
    int32_t Point = 0;
    bool Valid = false;
    double Value = 0;  // degrees
    double Dc = 0;     // declination, degrees
    int32_t DR = 0;    // 0 direct, 1 retrograde, 2 stationary
};

/// One row: its moment and one cell per chosen point, in list order.
struct TTableRow {
    int64_t Et = 0;
    std::string Moment;  // "yyyymmdd hhmmss", local
    std::vector<TTableCell> Cells;
};

/// Reads rows 0..count-1 at FET + i x DELTA with the chart's base settings and options. One
/// read failure or many: the chart's failure text is shown once for the whole call.
[[nodiscard]] std::vector<TTableRow> ReadTableRows(const TTableSetup& setup, int32_t count);

/// One text on the picture: top-left corner in pixels, font height in pixels, colour role.
struct TPlacedText {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t FontHeight = 0;
    TTextColour Colour = TTextColour::Line;
    std::string Text;
};

/// Where each text of the table goes on a picture with the drawing unit mfs (pixels). Values
/// are cut to hundredths before they are written; failing cells keep their glyph and leave the
/// value, mark and declination blank.
[[nodiscard]] std::vector<TPlacedText> TableLayout(const std::vector<TTableRow>& rows, const TTableSetup& setup,
                                                   int32_t mfs);

/// The clipboard text: a header line of glyphs, then one line per row, each ended by CR LF.
/// Values are written as read (the number patterns round them).
[[nodiscard]] std::string TableCopyText(const std::vector<TTableRow>& rows, const TTableSetup& setup);

/// Reads a field as a number: plain decimal text with optional blanks, sign, fraction and
/// exponent. False for anything else (the caller keeps its last value).
[[nodiscard]] bool ReadNumberField(const std::string& text, double& value) noexcept;

/// Message when a field holds no number.
inline constexpr const char* NotANumberText = "数値を入力してください";

}  // namespace TEV64nptKZ502TENMONRK
