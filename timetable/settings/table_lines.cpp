#include "timetable/settings/table_lines.h"

#include <cmath>

#include "core/angles.h"
#include "core/timescale.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"

namespace TEV64timeout {

namespace A1 = TEV64vmqxcommA1;

namespace {

/// UTF-8 form of a code point of the Basic Multilingual Plane.
std::string Utf8(uint32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

std::string Two(double v) { return rtl::FormatFloat("00", v); }

constexpr const char* Banner = "[Aspect Time] by VesmirothTEV";
constexpr const char* HourOnlyGap = "  \u3000  ";  // 2 blanks, an ideographic space, 2 blanks
constexpr const char* DegreeMark = "\uFF9F";       // half-width semi-voiced mark, one byte

/// A point with its chart label.
std::string PointWithLabel(const TEventPoint& p) { return PointSymbol(p.Point) + ChartLabel(p.Chart); }

}  // namespace

const char* ChartLabel(int32_t chart) noexcept
{
    static constexpr const char* Labels[5] = {"n ", "p ", "t ", "rp", "rt"};
    return chart >= 0 && chart < 5 ? Labels[chart] : "  ";
}

std::string PointSymbol(int32_t point)
{
    if (point >= 0 && point <= 23) return Utf8(0xE000 + static_cast<uint32_t>(point));
    if (point == 24) return "Ｕ";
    return "?";
}

std::string SignSymbol(int32_t sign)
{
    const int32_t s = ((sign % 12) + 12) % 12;
    return Utf8(0xE02F + static_cast<uint32_t>(s));
}

std::string AspectSymbol(int32_t aspect)
{
    if (aspect >= 0 && aspect <= 14) return Utf8(0xE01F + static_cast<uint32_t>(aspect));
    return "?";
}

std::string TimeAspHeaderLine(double zoneDays, const std::string& zoneName, int32_t year, int32_t month,
                              int32_t day)
{
    return std::string(Banner) + rtl::FloatToStr(zoneDays * 24) + "    " + zoneName + "  " +
           rtl::FormatFloat("0000", year) + "/" + Two(month) + "/" + Two(day);
}

std::string TimeAspSubjectLine(const TSubject& subject, const TLineTexts& texts)
{
    if (subject.TransitOnly) return "  Transit";
    const A1::NatalDataRecord& p = subject.Person;
    const double packed = std::fabs(p.Dymd);
    const double year = rtl::Int(packed / 10000);
    const double month = rtl::Int((packed - year * 10000) / 100);
    const double day = packed - year * 10000 - month * 100;
    const double hour = rtl::Int(p.Dhms / 10000);
    const double minute = rtl::Int((p.Dhms - hour * 10000) / 100);
    std::string line = "     " + p.Dnam + " " + rtl::FormatFloat("0000", p.Dymd < 0 ? -year : year) + texts.Year +
                       Two(month) + texts.Month + Two(day) + texts.Day + Two(hour) + texts.Hour + Two(minute) +
                       texts.Minute + " " + p.Dnay;
    if (subject.Dh >= 0 && subject.Dh <= 23) line += " " + PointSymbol(subject.Dh) + "dh";
    if (subject.HN != 1)
        line += " HN=" + rtl::FloatToStr(subject.HN) + (subject.HNKind == 1 ? texts.AHarmonic : texts.KHarmonic);
    return line;
}

std::string AspectEventTime(int64_t ephemerisTime, double zoneDays, int32_t resolution, bool hourOnly,
                            const TLineTexts& texts)
{
    if (resolution < 0 || resolution > 7) resolution = 0;
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, packedDate = 0, packedTime = 0;
    A1::EphmerisTimeToYYMMDDHHMSSCDYDT(ephemerisTime, zoneDays, 0, y, mo, d, h, mi, s, packedDate, packedTime);
    if (resolution < 6) {
        mi = hourOnly ? 0 : std::floor(mi / 5) * 5;
        s = 0;
    } else if (resolution == 6) {
        s = 0;
    }
    std::string text = rtl::FormatFloat("0000", y) + texts.Year + Two(mo) + texts.Month + Two(d) + texts.Day +
                       Two(h) + texts.Hour;
    if (resolution < 7) {
        text += hourOnly ? std::string(HourOnlyGap) : Two(mi) + texts.Minute + "  ";
    } else {
        text += Two(mi) + texts.Minute;
        text += hourOnly ? std::string(HourOnlyGap) : Two(s) + texts.Second + "  ";
    }
    return text;
}

std::string AspectEventDetail(const TAspectEvent& e, int32_t resolution)
{
    // The event lies at the fraction D0 / F of the step; a step without motion puts it at its start.
    const double fraction = e.F != 0 && std::isfinite(e.D0 / e.F) ? e.D0 / e.F : 0.0;
    auto lonAt = [fraction](const TEventPoint& p) {
        return A1::DC360(p.Lon0 + A1::DC180(p.Lon1 - p.Lon0) * fraction);
    };
    auto declAt = [fraction](const TEventPoint& p) {
        return A1::DC180(p.Decl0 + A1::DC180(p.Decl1 - p.Decl0) * fraction);
    };
    const double lon1 = lonAt(e.First);
    const double lon2 = lonAt(e.Second);
    std::string text = "  " + PointWithLabel(e.First) + SignSymbol(A1::signC(lon1)) +
                       rtl::FormatFloat("00.00", A1::DC30(lon1, 0)) + " " + AspectSymbol(e.Aspect) + " " +
                       PointWithLabel(e.Second) + SignSymbol(A1::signC(lon2)) +
                       rtl::FormatFloat("00.00", A1::DC30(lon2, 0));
    if (resolution == 7) {
        const double decl1 = declAt(e.First);
        const double decl2 = declAt(e.Second);
        // The declination figure: the distance from parallel for the conjunction and the parallel,
        // from contra-parallel for the opposition and the contra-parallel, else the second point's
        // declination (without its sign) at the event.
        double x = std::fabs(decl2);
        if (e.Aspect == 0 || e.Aspect == 13) x = std::fabs(A1::DC180(decl1 - decl2));
        if (e.Aspect == 4 || e.Aspect == 14) x = std::fabs(A1::DC180(decl1 + decl2));
        text += " / " + PointWithLabel(e.Second) + AspectSymbol(e.Aspect) + PointWithLabel(e.First) +
                Two(rtl::Int(A1::DC30(lon2, 0))) + SignSymbol(A1::signC(lon2)) +
                Two(rtl::Int((lon2 - rtl::Int(lon2)) * 60)) + " " + Two(rtl::Int(x)) + DegreeMark +
                Two(rtl::Int((x - rtl::Int(x)) * 60));
    }
    if ((e.Phase == 1 || e.Phase == 2) && e.Aspect < 13) text += " Orb=" + rtl::FormatFloat("0.00", e.Orb);
    return text;
}

std::string AspectEventLine(const TAspectEvent& e, const TLineOptions& options, const TLineTexts& texts)
{
    std::string line = AspectEventTime(e.Moment, options.ZoneDays, options.Resolution, e.HourOnly, texts) +
                       PointWithLabel(e.First) + AspectSymbol(e.Aspect) + PointWithLabel(e.Second);
    if (options.OrbField) {
        if (e.Phase == 0 || e.Aspect >= 13)
            line += "       ";
        else if (e.Phase == 1)
            line += e.D0 >= 0 ? "Orb out" : "Orb in ";
        else
            line += e.D0 <= 0 ? "Orb out" : "Orb in ";
    }
    if (options.Detail) line += AspectEventDetail(e, options.Resolution);
    return line;
}

std::string SignIngressLine(int64_t moment, int32_t chart, int32_t point, int32_t sign, bool forward, bool hourOnly,
                            const TLineOptions& options, const TLineTexts& texts)
{
    return AspectEventTime(moment, options.ZoneDays, options.Resolution, hourOnly, texts) +
           SignSymbol(forward ? sign : sign + 11) + (forward ? " 0in" : "29in") + PointSymbol(point) +
           ChartLabel(chart);
}

std::string TimeTableBytes(const std::string& utf8Line) { return rtl::ToAnsi(utf8Line); }

}  // namespace TEV64timeout
