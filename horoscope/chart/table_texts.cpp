/*
 * Builds the side-table texts from a position in degrees. Each builder picks a layout by dg (0
 * decimal degrees, 1 degrees-minutes-seconds) and by DATAoutview (0 coarse, 1 fine), and returns
 * pieces or lines with the widths or offsets the drawing advances by. Decimal values are truncated
 * to their shown places before formatting. The two-argument PositionPieces reads the current tab
 * through DialTab, so ChartTabNumber must already name the tab being drawn.
 */
#include "horoscope/chart/table_texts.h"

#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

using rtl::FormatFloat;
using TEV64vmqxcommA1::DC30;
using TEV64vmqxcommA1::DC360;
using TEV64vmqxcommA1::signC;

const std::array<std::string, 19> MarkStr = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                             "⑪", "⑫", " ", "R", "S", " ", "Ｎ", "Ｐ", "Ｔ"};

namespace {

// ChartTabNumber may be -1, the scratch element; outside -1..100 the tab is not indexed and counts
// as no dial.
bool DialTab()
{
    const int32_t t = ChartTabNumber;
    return t >= -1 && t <= 100 && ChartV[t].HMNT == 2;
}

// The glyph comes from the sign index of the position first brought into 0..360 by DC360.
const std::string& Sign(double x)
{
    return SignGlyph[static_cast<std::size_t>(signC(DC360(x)))];
}

// Same index as Sign, but it picks the circled sector number from MarkStr.
const std::string& Sector(double x)
{
    return MarkStr[static_cast<std::size_t>(signC(DC360(x)))];
}

}  // namespace

std::array<TTextPiece, 4> PositionPieces(double p, int32_t mode)
{
    return PositionPieces(p, mode, DialTab());
}

// A dg other than 0 or 1, or a mode other than 0, 2 or 4, returns four empty pieces, which draw
// nothing.
std::array<TTextPiece, 4> PositionPieces(double p, int32_t mode, bool dial)
{
    std::array<TTextPiece, 4> t{};
    const int32_t fine = DATAoutview;
    if (fine == 0) {
        // Truncation keeps a value from rounding up into the next sign: 29.999 shows as 29.99, not
        // 30.00. The degree split below still uses the untruncated p.
        const double v = std::trunc(p * 100) / 100;
        double d, m, s, h, mh, sh;
        TEV64vmqxcommA1::DEGREED(p, d, m, s);
        TEV64vmqxcommA1::DEGREEH(p, h, mh, sh);
        if (dg == 0) {
            if (mode == 0 && dial) {
                // A dial shows the whole 0..360 value with no sign piece.
                t[2] = {FormatFloat("000.00", v), 2.9};
            } else if (mode == 0) {
                t[1] = {Sign(v), 1.2};
                t[2] = {FormatFloat("00.00", DC30(v, fine)), 2.6};
            } else if (mode == 2) {
                t[2] = {FormatFloat("000.00", v), 3.2};
            } else if (mode == 4) {
                t[1] = {Sector(v), 1.2};
                t[2] = {FormatFloat("00.00", DC30(v, fine)), 2.6};
            }
        } else if (dg == 1) {
            if (mode == 0 && dial) {
                t[0] = {FormatFloat("000ﾟ", d), 2};
                t[2] = {FormatFloat("00", m), 1.2};
            } else if (mode == 0) {
                t[0] = {FormatFloat("00", DC30(d, fine)), 1.1};
                t[1] = {Sign(p), 1.2};
                t[2] = {FormatFloat("00", m), 1.2};
            } else if (mode == 2) {
                // Right ascension is shown in hours and minutes from DEGREEH.
                t[0] = {FormatFloat("00h", h), 1.6};
                t[2] = {FormatFloat("00.0m", mh), 2.7};
            } else if (mode == 4) {
                t[0] = {FormatFloat("00", DC30(d, fine)), 1.0};
                t[1] = {Sector(d), 1.2};
                t[2] = {FormatFloat("00", m), 1.2};
            }
        }
        return t;
    }
    // The fine layout keeps four places, for example 123.456789 becomes 123.4567.
    const double v = std::trunc(p * 10000) / 10000;
    double d, m, s, h, mh, sh;
    TEV64vmqxcommA1::DEGREED(v, d, m, s);
    TEV64vmqxcommA1::DEGREEH(v, h, mh, sh);
    const TTextPiece minutes{FormatFloat("00", m) + "'", 1.5};
    const TTextPiece seconds{FormatFloat("00", s) + "\"", 1.5};
    if (dg == 0) {
        if (mode == 0 && dial) {
            t[2] = {FormatFloat("000.0000", v), 3.4};
        } else if (mode == 0) {
            t[1] = {Sign(v), 1.6};
            t[2] = {FormatFloat("00.0000", DC30(v, fine)), 3.5};
        } else if (mode == 2) {
            t[2] = {FormatFloat("000.0000", DC360(v)), 4.5};
        } else if (mode == 4) {
            // The sector is computed here from v / 30 rather than through Sector: 45.5 gives 1,
            // shown as "②".
            t[1] = {MarkStr[static_cast<std::size_t>(static_cast<int>(std::trunc(v / 30)) % 12)], 1.6};
            t[2] = {FormatFloat("00.0000", DC30(v, fine)), 3.5};
        }
    } else if (dg == 1) {
        if (mode == 0 && dial) {
            // The sexagesimal layouts share the minutes and seconds pieces built above.
            t = {TTextPiece{FormatFloat("000ﾟ", std::trunc(d)), 2}, TTextPiece{}, minutes, seconds};
        } else if (mode == 0) {
            t = {TTextPiece{FormatFloat("00", std::trunc(DC30(d, fine))), 1.1}, TTextPiece{Sign(v), 1.0}, minutes,
                 seconds};
        } else if (mode == 2) {
            t = {TTextPiece{FormatFloat("00h", h), 1.6}, TTextPiece{}, TTextPiece{FormatFloat("00m", mh), 1.6},
                 TTextPiece{FormatFloat("00.0s", sh), 2.5}};
        } else if (mode == 4) {
            t = {TTextPiece{FormatFloat("00", DC30(d, fine)), 1.0}, TTextPiece{Sector(v), 1.2}, minutes, seconds};
        }
    }
    return t;
}

// With dg 0 the three-section pattern writes "+" before a positive value, "-" before a negative
// one and a blank before zero, so the columns line up. A dg other than 0 or 1 gives an empty
// piece.
TTextPiece SecondCoordinatePiece(double c2)
{
    const bool fine = DATAoutview != 0;
    if (dg == 0)
        return fine ? TTextPiece{FormatFloat("+00.0000;-00.0000; 00.0000", c2), 3.1}
                    : TTextPiece{FormatFloat("+00.00;-00.00; 00.00", c2), 2.3};
    if (dg == 1) {
        double d, m, s;
        std::string sign;
        TEV64vmqxcommA1::DEGREEL(c2, d, m, s, sign);
        std::string t = sign + FormatFloat("00ﾟ", d) + FormatFloat("00", m) + "'";
        if (!fine) return {t, 1.5};
        return {t + FormatFloat("00", s) + "\"", 3.0};
    }
    return {};
}

// The 10-degree shift centres the marks within each 90 degrees. A position within 10 degrees of a
// multiple of 90 gives "Ｃ", 20..40 gives "Ｆ", 50..70 gives "Ｍ", and the gaps between give "Ｎ". For
// example c = 25 becomes 35, step 3, "Ｆ"; c = 85 becomes 95, 95 % 90 = 5, step 0, "Ｃ".
std::string QuarterMark(double c)
{
    const auto q = static_cast<int>(std::floor((static_cast<int64_t>(std::trunc(DC360(c + 10))) % 90) / 10.0));
    switch (q) {
    case 0: case 1: return "Ｃ";
    case 3: case 4: return "Ｆ";
    case 6: case 7: return "Ｍ";
    default: return "Ｎ";
    }
}

std::array<THouseText, 4> HouseCuspTexts(double g, bool twentyFour)
{
    std::array<THouseText, 4> t{};
    const bool fine = DATAoutview != 0;
    // The sexagesimal row places its values by Offset and colours only the sign glyph.
    if (dg != 0) {
        double d, m, s;
        TEV64vmqxcommA1::DEGREED(g, d, m, s);
        t[0] = {FormatFloat("00", DC30(d, DATAoutview)), 1.3, false};
        t[1] = {SignGlyph[static_cast<std::size_t>(signC(DC360(d)))], 2.3, true};
        t[2] = {FormatFloat("00", m) + (fine ? "'" : ""), 3.3, false};
        if (fine) t[3] = {FormatFloat("00", s) + "\"", 4.8, false};
        return t;
    }
    // Truncation again comes first, so 29.99999 shows as 29.9999.
    const std::string value = fine ? FormatFloat("00.0000", DC30(std::trunc(g * 10000) / 10000, DATAoutview))
                                   : FormatFloat("00.00", DC30(std::trunc(g * 100) / 100, DATAoutview));
    // The 24-division layout starts the glyph and the value further left.
    t[0] = {SignGlyph[static_cast<std::size_t>(signC(DC360(g)))], twentyFour ? 0.7 : 1.3, true};
    t[1] = {value, twentyFour ? 1.8 : 2.3, false};
    return t;
}

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ001chartnpt {

// A positive date gets a leading blank so it aligns with a negative one's "-".
std::string DateLineText(const std::string& label, double date, double time)
{
    return label + FormatFloat(" 00000000;-00000000", date) + " " + FormatFloat("000000", time);
}

namespace {

// Written is false for any precision other than 0 or 1. Small is set only for the fine
// degrees-minutes-seconds form.
TDataLine PlaceCoordinate(const std::string& head, double value, const char* wholePattern, const char* fine2,
                          const char* fine4)
{
    if (DATAoutview != 0 && DATAoutview != 1) return {head, false, false};
    if (dg == 0) return {head + FormatFloat(DATAoutview == 0 ? fine2 : fine4, value), false, true};
    double d, m, s;
    TEV64vmqxcommA1::DEGREED(value, d, m, s);
    std::string t = head + FormatFloat(wholePattern, d) + "ﾟ" + FormatFloat("00", m) + "'";
    if (DATAoutview == 0) return {t, false, true};
    return {t + FormatFloat("00", s) + "\"", true, true};
}

}  // namespace

TDataLine LatitudeLine(const std::string& label, double latitude)
{
    // The hemisphere comes from the sign and the magnitude is printed: -35.5 gives "S  " and
    // 35ﾟ30'.
    return PlaceCoordinate(label + (latitude < 0 ? "S  " : "N  "), std::fabs(latitude), "00", "00.00", "00.0000");
}

TDataLine LongitudeLine(const std::string& label, double longitude)
{
    // The longitude is brought into -180..180 first, so 200 becomes -160 and prints as "W " 160.
    const double l = TEV64vmqxcommA1::DC180(longitude);
    return PlaceCoordinate(label + (l < 0 ? "W " : "E "), std::fabs(l), "000", "000.00", "000.0000");
}

std::string ElongationText(double moon, double sun)
{
    // Normalising the difference handles the wrap past 0: moon 10 and sun 350 give "020ﾟ".
    return GlyphText(0xE000) + "-" + GlyphText(0xE001) + " " + FormatFloat("000ﾟ", std::trunc(DC360(moon - sun)));
}

std::string LunarDayText(double moon, double sun)
{
    // The elongation becomes a day of 28: 100 degrees gives 7.78, truncated to 7, plus 1 gives
    // "08/28". An elongation of 0 gives 01, and one just under 360 gives 28.
    return FormatFloat("00", std::trunc(DC360(moon - sun) / 360 * 28) + 1) + "/28";
}

}  // namespace TEV64nptKZ001chartnpt
