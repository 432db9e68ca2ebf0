/*
 * Builds the ephemeris table's rows, placed texts and clipboard text. ReadTableRows reads each
 * chosen point at evenly spaced moments into TTableRow cells. TableLayout and TableCopyText then
 * both turn those cells into text through ValueNotation, MotionMark and DeclinationText, so that
 * the picture and the copy follow the same notation. TableLayout measures every horizontal step in
 * multiples of mfs, and TableWidth gives the width those steps need.
 */
#include "horoscope/tools/ephemeris_table.h"

#include <cmath>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ502TENMONRK {

namespace {

using rtl::FormatFloat;
using rtl::Int;
using rtl::Trunc;

// Truncates toward zero, so every pixel position and font height is cut to a whole number rather
// than rounded.
int32_t Tr(double x) noexcept { return static_cast<int32_t>(Trunc(x)); }

std::string PointGlyphOf(int32_t point) { return TEV64nptKZ001chartnpt::GlyphText(0xE000 + static_cast<char32_t>(point)); }
std::string SignGlyphOf(int32_t sign) { return TEV64nptKZ001chartnpt::GlyphText(0xE02F + static_cast<char32_t>(sign)); }
// "①".."⑫" for the signs 0..11 (house-space notation).
std::string CircledOf(int32_t sign) { return TEV64nptKZ001chartnpt::GlyphText(0x2460 + static_cast<char32_t>(sign)); }

}  // namespace

// hms is unpacked by decimal digits. For example, days 1 and hms 13045 give h 1, m Int(3045 / 100)
// = 30 and s 13045 - 130 * 100 = 45, so the result is 86400 + 3600 + 1800 + 45 = 91845.
int64_t IntervalSeconds(double days, double hms) noexcept
{
    const double h = Int(hms / 10000);
    const double m = Int((hms - h * 10000) / 100);
    const double s = hms - Int(hms / 100) * 100;
    return rtl::Round(days * 86400 + h * 3600 + m * 60 + s);
}

int32_t TableWidth(int32_t mfs, int32_t chosen, bool twoData) noexcept
{
    // With mfs 10, two points and no declinations, this gives 10 * (2 * 6 + 9) = 210 pixels.
    return Tr(mfs * (chosen * (twoData ? 10.0 : 6.0) + 9));
}

int32_t ChosenCount(const std::array<int32_t, ListCount>& points) noexcept
{
    int32_t n = 0;
    for (int32_t p : points)
        if (p != -1) ++n;
    return n;
}

// The Advance values are the steps TableLayout takes after each piece. The sign is taken once from
// v and is used by both notations.
std::vector<TNotationPiece> ValueNotation(double v, int32_t dg, int32_t zahyoMode, int32_t precision)
{
    using TEV64vmqxcommA1::DC30;
    using TEV64vmqxcommA1::DC360;
    const int32_t sign = TEV64vmqxcommA1::signC(v);
    std::vector<TNotationPiece> out;
    if (dg == 0) {
        if (zahyoMode == 2) {
            // In the equatorial system the value is cut to hundredths before it is reduced to
            // 0..360, so the pattern never rounds it up.
            out.push_back({FormatFloat("000.00", DC360(static_cast<double>(Trunc(v * 100)) / 100)), TTextColour::Val, 3.4});
        } else if (zahyoMode == 4) {
            out.push_back({CircledOf(sign), TTextColour::Sign, 1.2});
            out.push_back({FormatFloat("00.00", DC30(v, precision)), TTextColour::Val, 3.1});
        } else {
            out.push_back({SignGlyphOf(sign), TTextColour::Sign, 1.2});
            out.push_back({FormatFloat("00.00", DC30(v, precision)), TTextColour::Val, 2.8});
        }
    } else if (dg == 1) {
        double a = 0, b = 0, c = 0;
        if (zahyoMode == 2) {
            TEV64vmqxcommA1::DEGREEH(v, a, b, c);
            out.push_back({FormatFloat("00h", a), TTextColour::Val, 1.6});
            // The seconds become tenths of a minute by truncation: c 45 gives Trunc(7.5) = 7, so
            // 0.7 is added to the minutes.
            out.push_back({FormatFloat("00.0m", b + static_cast<double>(Trunc(c / 6)) / 10), TTextColour::Val, 2.5});
        } else if (zahyoMode == 4) {
            TEV64vmqxcommA1::DEGREED(v, a, b, c);
            out.push_back({FormatFloat("00", a), TTextColour::Val, 1.1});
            out.push_back({CircledOf(sign), TTextColour::Sign, 1.2});
            out.push_back({"'" + FormatFloat("00", b), TTextColour::Val, 1.2});
        } else {
            TEV64vmqxcommA1::DEGREED(v, a, b, c);
            out.push_back({FormatFloat("00", DC30(a, precision)), TTextColour::Val, 1.1});
            out.push_back({SignGlyphOf(sign), TTextColour::Sign, 1.2});
            out.push_back({FormatFloat("00", b), TTextColour::Val, 1.5});
        }
    }
    return out;
}

std::string MotionMark(int32_t point, int32_t dr, uint8_t sisa)
{
    // For point 1 the parallax option takes precedence over the direction, so that cell never
    // shows R or S.
    if (sisa == 1 && point == 1) return "*";
    switch (dr) {
    case 1: return "R";
    case 2: return "S";
    default: return " ";
    }
}

std::string DeclinationText(double dc, int32_t dg)
{
    // The pattern has positive, negative and zero sections, so a zero declination is written as
    // "+00.00".
    if (dg == 0) return FormatFloat("+00.00;-00.00;+00.00", dc);
    if (dg != 1) return {};
    double d = 0, m = 0, s = 0;
    std::string sign;
    TEV64vmqxcommA1::DEGREEL(dc, d, m, s, sign);
    return sign + FormatFloat("00ﾟ", d) + FormatFloat("00", m) + "'";
}

std::string MomentText(int64_t et, double zone, int32_t calendar)
{
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, zone, calendar, y, mo, d, h, mi, s, date, time);
    return FormatFloat("00000000", date) + FormatFloat(" 000000", time);
}

std::vector<TTableRow> ReadTableRows(const TTableSetup& setup, int32_t count)
{
    // One table is one computation: its failures are reported once, not once a cell.
    TEV64nptKZ001chartnpt::ChartReadClear();
    std::vector<TTableRow> rows;
    rows.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i) {
        TTableRow row;
        // A negative DELTA steps backwards from FET.
        row.Et = setup.FET + i * setup.DELTA;
        row.Moment = MomentText(row.Et, setup.Zone, setup.Calendar);
        for (int32_t point : setup.Points) {
            // Entries outside 0..23, including the -1 of an empty list, are skipped. A row can
            // therefore hold fewer cells than the list has entries.
            if (point < 0 || point > 23) continue;
            int32_t status = 0;
            const auto p = TEV64nptKZ001chartnpt::ReadingPlanetPoint2(row.Et, setup.Lon, setup.Lat, point, 0, status);
            TTableCell cell;
            cell.Point = point;
            // Any nonzero status leaves the cell at its defaults, with Value, Dc and DR all 0.
            cell.Valid = status == 0;
            if (cell.Valid) {
                cell.Value = p.LP;
                cell.Dc = p.DC;
                cell.DR = p.DR;
                if (setup.ZahyoMode == 2) {
                    // The equatorial system lists the right ascension, not the longitude.
                    double ra = 0, bp = 0;
                    TEV64vmqxcommA1::LpDcToRaBp(p.LP, p.DC, row.Et, ra, bp);
                    cell.Value = TEV64vmqxcommA1::DC360(ra);
                }
            }
            row.Cells.push_back(cell);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TPlacedText> TableLayout(const std::vector<TTableRow>& rows, const TTableSetup& setup, int32_t mfs)
{
    // fabs keeps the font height positive even when mfs is negative.
    const auto height = [mfs](double size) { return Tr(std::fabs(mfs * size)); };
    std::vector<TPlacedText> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TTableRow& row = rows[i];
        // Each row sits 1.2 units below the one before it, with the first row at 0.
        const int32_t y = Tr(mfs * static_cast<double>(i) * 1.2);
        out.push_back({0, y, height(0.8), TTextColour::Line, row.Moment});
        // The first cell starts 8.8 units in, past the moment text.
        int32_t x = Tr(mfs * 8.8);
        for (const TTableCell& cell : row.Cells) {
            out.push_back({x, y, height(0.8), TTextColour::Line, PointGlyphOf(cell.Point)});
            x = Tr(x + mfs * 1.1);
            // The picture shows the value cut to hundredths (10.456 shows as 10.45).
            const double v = Int(cell.Value * 100) / 100;
            for (const TNotationPiece& piece : ValueNotation(v, setup.Dg, setup.ZahyoMode, setup.Precision)) {
                if (cell.Valid) out.push_back({x, y, height(0.8), piece.Colour, piece.Text});
                // x moves forward even for a cell that could not be read, so the columns after it
                // stay aligned.
                x = Tr(x + mfs * piece.Advance);
            }
            if (cell.Valid)
                out.push_back({x, Tr(y + mfs * 0.2), height(0.7), TTextColour::Line,
                               MotionMark(cell.Point, cell.DR, setup.Sisa)});
            if (setup.TwoData) {
                x = Tr(x + mfs * 0.4);
                if (cell.Valid) out.push_back({x, y, height(0.8), TTextColour::Val, DeclinationText(cell.Dc, setup.Dg)});
                x = Tr(x + mfs * 4.0);
            }
            // In the ecliptic decimal notation a cell takes 1.1 + 1.2 + 2.8 + 0.5 = 5.6 units.
            // That stays inside the 6 units per point that TableWidth allows.
            x = Tr(x + mfs * 0.5);
        }
    }
    return out;
}

std::string TableCopyText(const std::vector<TTableRow>& rows, const TTableSetup& setup)
{
    // Nine blanks come first, then each glyph is preceded by seven blanks, and six more follow it
    // when declinations are shown.
    std::string text(9, ' ');
    for (int32_t point : setup.Points) {
        if (point < 0 || point > 23) continue;
        text += std::string(7, ' ') + PointGlyphOf(point);
        if (setup.TwoData) text += std::string(6, ' ');
    }
    text += "\r\n";
    for (const TTableRow& row : rows) {
        text += row.Moment + " ";
        for (const TTableCell& cell : row.Cells) {
            // A cell that could not be read adds only the separating blank.
            if (cell.Valid) {
                // The value is used as read, without the cut to hundredths that TableLayout makes,
                // so the number patterns round it.
                for (const TNotationPiece& piece : ValueNotation(cell.Value, setup.Dg, setup.ZahyoMode, setup.Precision))
                    text += piece.Text;
                text += MotionMark(cell.Point, cell.DR, setup.Sisa);
                if (setup.TwoData) text += DeclinationText(cell.Dc, setup.Dg);
            }
            text += " ";
        }
        text += "\r\n";
    }
    return text;
}

bool ReadNumberField(const std::string& text, double& value) noexcept
{
    double v = 0;
    // NaN and infinities are rejected as well as text that does not parse. value is changed only
    // on success.
    if (!rtl::TryStrToFloat(text, v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

}  // namespace TEV64nptKZ502TENMONRK
