#pragma once
// The five user points of the settings dialog (rows N1, N2, P1, P2, Ｔ; index k = 0..4 of
// KUserPointT, KUserPoint, KUserPointB): what the row's controls show, how their values are taken
// into the working copies, and the right ascension and declination text beside each row.
#include <cstdint>
#include <string>

namespace TEV64nptKZ701settei {

/// What one user-point row of the dialog shows.
struct TUserPointRow {
    int32_t Type = 0;          // type choice: 0 none, 1 Ｕ (entered point), 2 DSC, 3 opposite node, 4 AV
    int32_t Sign = 0;          // sign list item 0..11 (Aries .. Pisces)
    int32_t ScrollBar = 0;     // degree scroll bar, the whole degree in the sign 0..29
    std::string Degree;        // degree field: the degree in the sign, fraction kept
    std::string Latitude;      // latitude field, fraction kept
    bool InputsEnabled = false;  // sign list, degree field, scroll bar, latitude field, RA/DC text
};

/// The kind of a user point entered as a longitude and latitude (Ｕ).
inline constexpr int32_t UserPointEntered = 1;
/// The labels of the rows k = 0..4.
inline constexpr const char* UserPointRowLabel[5] = {"N1", "N2", "P1", "P2", "Ｔ"};

/// The inputs of a row are enabled exactly for type 1 (Ｕ).
[[nodiscard]] constexpr bool UserPointInputsEnabled(int32_t type) noexcept { return type == UserPointEntered; }

/// The controls of row k loaded from the working copies. The longitude is first reduced into
/// [0, 360), so a sign is always selected; the degree and latitude fields keep their fractions
/// (general decimal form), the scroll bar takes the whole degree. Taking the row back with
/// UserPointTake gives the same point: loading and applying never cut a point to whole degrees.
[[nodiscard]] TUserPointRow UserPointRowOf(int32_t k);

/// Takes row k's controls into the working copies: KUserPoint[k] := degree field + 30 x sign
/// (sign -1, a list without selection, counts as -30), KUserPointB[k] := latitude field. A field
/// whose text is no number in its range (degrees from 0 up to 30, latitude -90..90), as while it is
/// being typed, keeps its value (a bad degree field keeps the whole longitude); the dialog refuses such text when it applies the settings
/// (DialogValuesProblem). The type is not touched (the type choice sets it at once).
void UserPointTake(int32_t k, int32_t sign, const std::string& degreeText, const std::string& latitudeText) noexcept;

/// The text of a right ascension ra (0 <= ra < 360) and a declination dc, in degrees:
///  dg != 0: "RA=08h13.8m DC=-012ﾟ15.0" (hours and minutes of time to 0.1; degrees and arc
///           minutes to 0.1, a declination between -1 and 0 keeping its minus sign);
///  dg == 0: "RA=123.456ﾟ DC=-012.250ﾟ   " (three decimals).
/// Rounding never shows 60 minutes or a right ascension of 24h or 360.
[[nodiscard]] std::string RaDcFormat(double ra, double dc, int32_t dg);
/// The RA/DC text (RaDcFormat) of a point at longitude lon and latitude lat (degrees), converted
/// with the mean obliquity at ephemeris time t (LPBPTORADC).
[[nodiscard]] std::string RaDcText(double lon, double lat, int64_t t, int32_t dg);

/// The RA/DC text of row k from the working copies, at SyunbuntenTime, in the display Kdg.
[[nodiscard]] std::string UserPointText(int32_t k);

}  // namespace TEV64nptKZ701settei
