#pragma once
// Texts of the rows of the side tables: a point's position in pieces (degrees, sign, minutes),
// its second coordinate, the quarter mark of harmonic charts and the values of the house table,
// each with the width it takes in units of size x MFS. No canvas here.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64nptKZ001chartnpt {

/// 0..11 circled numbers of the house-space sectors, 12..15 motion marks for DR 0..3, 16..18 the
/// ring letters.
extern const std::array<std::string, 19> MarkStr;

/// One text of a row and the advance after it, in units of size x MFS (0: nothing, no advance).
struct TTextPiece {
    std::string Text;
    double Width = 0;
};

/// Position p (degrees) of a point row in the coordinate system mode (0 ecliptic, 2 right
/// ascension, 4 house space) as up to four pieces: T1 value, T2 sign or sector (sign colour),
/// T3 value, T4 value (fine precision only). Reads dg, DATAoutview and the current tab's HMNT.
[[nodiscard]] std::array<TTextPiece, 4> PositionPieces(double p, int32_t mode);
/// The same for a tab that is (dial) or is not a divided-harmonic dial.
[[nodiscard]] std::array<TTextPiece, 4> PositionPieces(double p, int32_t mode, bool dial);
/// Second coordinate (declination, ecliptic latitude, house-space latitude) of a point row.
[[nodiscard]] TTextPiece SecondCoordinatePiece(double c2);
/// Quarter mark of a harmonic position: "Ｃ", "Ｎ", "Ｆ" or "Ｍ" by the 10-degree step in 90.
[[nodiscard]] std::string QuarterMark(double c);

/// One value of the house table and where it stands, in units of size x MFS from the table's x.
struct THouseText {
    std::string Text;
    double Offset = 0;
    bool SignColour = false;
};
/// Values of one house-table row for cusp g (degrees): sign glyph and degrees by dg and precision;
/// twentyFour: the 24-division layout of Campanus houses.
[[nodiscard]] std::array<THouseText, 4> HouseCuspTexts(double g, bool twentyFour);

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ001chartnpt {

/// A data line: its text and whether it goes 0.1 x size lower at nine tenths of the size
/// (the degrees-minutes-seconds form of a place coordinate).
struct TDataLine {
    std::string Text;
    bool Small = false;
    bool Written = true;
};
/// Label, packed date (a blank or "-" and eight digits) and packed time (six digits).
[[nodiscard]] std::string DateLineText(const std::string& label, double date, double time);
/// Label, "N  " or "S  " and the latitude by dg and DATAoutview; not written for other precisions.
[[nodiscard]] TDataLine LatitudeLine(const std::string& label, double latitude);
/// Label, "E " or "W " and the longitude (taken in -180..180) by dg and DATAoutview.
[[nodiscard]] TDataLine LongitudeLine(const std::string& label, double longitude);
/// Moon-Sun elongation in whole degrees after the two glyphs.
[[nodiscard]] std::string ElongationText(double moon, double sun);
/// Lunar day 01..28 of the elongation, as "dd/28".
[[nodiscard]] std::string LunarDayText(double moon, double sun);

}  // namespace TEV64nptKZ001chartnpt
