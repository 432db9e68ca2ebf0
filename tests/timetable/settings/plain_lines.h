/*
 * PlainLine and PlainIngress both begin with PlainTime, so any change to the time text shifts the
 * byte columns of every line kind built here. The zone and resolution come from TLineOptions and
 * the unit texts from TLineTexts. Each piece is appended in the order the reader expects: time,
 * first point, aspect, second point, orb field, detail, declination figure and orb text.
 */
#pragma once
// Time-table lines put together the plain way, as the reference the line coder must equal: every
// number through FormatFloat, every date through EphmerisTimeToYYMMDDHHMSSCDYDT, every text as it
// is (TimeTableBytes gives a line's code-page form). Shared by the coder's tests and its fuzz target.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/angles.h"
#include "core/timescale.h"
#include "platform/rtl/numbers.h"
#include "timetable/settings/table_lines.h"

namespace plain_lines {
using namespace TEV64timeout;
namespace A1 = TEV64vmqxcommA1;

// Pads to at least two digits, as 3 gives "03". It is used for the calendar fields and for the
// resolution-7 degree and minute figures.
inline std::string Two(double v) { return rtl::FormatFloat("00", v); }

inline std::string PlainTime(int64_t t, double zone, int32_t res, bool hourOnly, const TLineTexts& x)
{
    // A resolution outside 0..7 is treated as 0, so 9 rounds minutes exactly as 0 does.
    if (res < 0 || res > 7) res = 0;
    double y, mo, d, h, mi, s, pd, pt;
    A1::EphmerisTimeToYYMMDDHHMSSCDYDT(t, zone, 0, y, mo, d, h, mi, s, pd, pt);
    // Below resolution 6 the minute is rounded down to a multiple of five, so 47 becomes
    // floor(9.4)*5 = 45. Hour-only lines zero the minute.
    if (res < 6) mi = hourOnly ? 0 : std::floor(mi / 5) * 5;
    std::string text = rtl::FormatFloat("0000", y) + x.Year + Two(mo) + x.Month + Two(d) + x.Day + Two(h) + x.Hour;
    // Two blanks, an ideographic space and two blanks take the same six code-page bytes as "45分
    // ", so hour-only lines keep the columns of full ones.
    const std::string gap = "  \u3000  ";
    // Only resolution 7 reaches the seconds. Hour-only lines at 7 still show the minute and put
    // the gap where the seconds would be.
    if (res < 7) return text + (hourOnly ? gap : Two(mi) + x.Minute + "  ");
    return text + Two(mi) + x.Minute + (hourOnly ? gap : Two(s) + x.Second + "  ");
}

inline std::string PlainLine(const TAspectEvent& e, const TLineOptions& o, const TLineTexts& x)
{
    // A point's symbol followed by its chart label, as the Sun plus "n ".
    const auto pl = [](const TEventPoint& p) { return PointSymbol(p.Point) + ChartLabel(p.Chart); };
    std::string line = PlainTime(e.Moment, o.ZoneDays, o.Resolution, e.HourOnly, x) + pl(e.First) +
                       AspectSymbol(e.Aspect) + pl(e.Second);
    if (o.OrbField) {
        // A seven-character field that is blank for phase 0 and for aspects 13 and up. A D0 of
        // exactly 0 reads "Orb out" in phase 1 and in phase 2.
        if (e.Phase == 0 || e.Aspect >= 13) line += "       ";
        else if (e.Phase == 1) line += e.D0 >= 0 ? "Orb out" : "Orb in ";
        else line += e.D0 <= 0 ? "Orb out" : "Orb in ";
    }
    // Without Detail the line ends after the orb field, or after the second label when there is no
    // orb field.
    if (!o.Detail) return line;
    // f is the event's fraction of the sampling step, as D0 0.25 over F 1 gives 0.25. A zero F or
    // a non-finite quotient puts the event at the first sample.
    const double f = e.F != 0 && std::isfinite(e.D0 / e.F) ? e.D0 / e.F : 0.0;
    // The step difference goes through DC180 before it is scaled, and the sum goes through DC360.
    // Moving from 100 to 101 with f 0.25 gives 100.25.
    const auto lon = [f](const TEventPoint& p) { return A1::DC360(p.Lon0 + A1::DC180(p.Lon1 - p.Lon0) * f); };
    const auto decl = [f](const TEventPoint& p) { return A1::DC180(p.Decl0 + A1::DC180(p.Decl1 - p.Decl0) * f); };
    const double l1 = lon(e.First), l2 = lon(e.Second);
    line += "  " + pl(e.First) + SignSymbol(A1::signC(l1)) + rtl::FormatFloat("00.00", A1::DC30(l1, 0)) + " " +
            AspectSymbol(e.Aspect) + " " + pl(e.Second) + SignSymbol(A1::signC(l2)) +
            rtl::FormatFloat("00.00", A1::DC30(l2, 0));
    if (o.Resolution == 7) {
        double v = std::fabs(decl(e.Second));
        // Conjunction and parallel measure the distance between the two declinations. With Sun 5
        // and Moon 20.5 that is 15.5.
        if (e.Aspect == 0 || e.Aspect == 13) v = std::fabs(A1::DC180(decl(e.First) - decl(e.Second)));
        // Opposition and contra-parallel use the sum of the two declinations instead, 25.5 for the
        // same points.
        if (e.Aspect == 4 || e.Aspect == 14) v = std::fabs(A1::DC180(decl(e.First) + decl(e.Second)));
        // The minutes come from the longitude's fraction. For 100.25 that is 0.25*60 = 15, printed
        // after the degree in sign, 10.
        line += " / " + pl(e.Second) + AspectSymbol(e.Aspect) + pl(e.First) + Two(rtl::Int(A1::DC30(l2, 0))) +
                SignSymbol(A1::signC(l2)) + Two(rtl::Int((l2 - rtl::Int(l2)) * 60)) + " " + Two(rtl::Int(v)) +
                "\uFF9F" + Two(rtl::Int((v - rtl::Int(v)) * 60));
    }
    // The orb text appears only in phases 1 and 2 for aspects below 13, with two decimals: an orb
    // of 1.5 gives " Orb=1.50".
    if ((e.Phase == 1 || e.Phase == 2) && e.Aspect < 13) line += " Orb=" + rtl::FormatFloat("0.00", e.Orb);
    return line;
}

inline std::string PlainIngress(int64_t t, int32_t chart, int32_t point, int32_t sign, bool forward, bool hourOnly,
                         const TLineOptions& o, const TLineTexts& x)
{
    // A backward ingress names the sign left behind through sign + 11, so sign 0 gives 11 and
    // "29in".
    return PlainTime(t, o.ZoneDays, o.Resolution, hourOnly, x) + SignSymbol(forward ? sign : sign + 11) +
           (forward ? " 0in" : "29in") + PointSymbol(point) + ChartLabel(chart);
}

}  // namespace plain_lines
