#include "timetable/settings/table_lines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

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

/// A line being put together in a buffer of the coder. Pieces, digit pairs and fixed texts are
/// written without a size check: the buffer starts with room for a line (LineRoom), and the
/// texts of unknown length (fallback numbers, long pieces, the time text) ask for more.
class TLineOut {
public:
    TLineOut(std::string& scratch, size_t reach) : s_(scratch)
    {
        if (s_.size() < reach) s_.resize(reach);
        p_ = s_.data();
        end_ = p_ + s_.size();
    }
    void Room(size_t n)
    {
        if (static_cast<size_t>(end_ - p_) < n + Slack) Grow(n);
    }
    void Put(const TLinePiece& x)
    {
        if (x.Size <= sizeof x.Head) {
            std::memcpy(p_, x.Head, sizeof x.Head);
            p_ += x.Size;
        } else {
            PutLong(x);
        }
    }
    void Put(char c) { *p_++ = c; }
    template <size_t N>
    void Put(const char (&text)[N])
    {
        std::memcpy(p_, text, N - 1);
        p_ += N - 1;
    }
    void Put(std::string_view text)
    {
        Room(text.size());
        std::memcpy(p_, text.data(), text.size());
        p_ += text.size();
    }
    void Pair(uint32_t n)  // two digits of 0..99
    {
        std::memcpy(p_, DigitPairs + 2 * n, 2);
        p_ += 2;
    }
    [[nodiscard]] std::string_view Text() const { return {s_.data(), static_cast<size_t>(p_ - s_.data())}; }
    /// Room kept after every checked write: more than the unchecked writes of a whole line
    /// (fewer than 24 blocks of 16 bytes, the fixed texts and the digit pairs).
    static constexpr size_t Slack = 512;

private:
    [[gnu::noinline]] void Grow(size_t n)
    {
        const size_t at = static_cast<size_t>(p_ - s_.data());
        s_.resize(s_.size() + n + Slack);
        p_ = s_.data() + at;
        end_ = s_.data() + s_.size();
    }
    [[gnu::noinline]] void PutLong(const TLinePiece& x)
    {
        Room(x.Size);
        std::memcpy(p_, x.Text.data(), x.Size);
        p_ += x.Size;
    }

    static constexpr char DigitPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    std::string& s_;
    char* p_ = nullptr;
    char* end_ = nullptr;
};

// The digits of a whole number, at least width of them.
void PutDigits(TLineOut& out, uint64_t n, int width)
{
    if (n < 100 && width == 2) {
        out.Pair(static_cast<uint32_t>(n));
        return;
    }
    char buf[24];
    char* p = buf + sizeof buf;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
        --width;
    } while (n != 0);
    while (width-- > 0) *--p = '0';
    out.Put(std::string_view(p, static_cast<size_t>(buf + sizeof buf - p)));
}

// FormatFloat with a pattern of width zeros ("00", "0000"). A whole number below 1e15 has its
// exact 15 significant digits, so it gives exactly its digits there ("-" before a negative
// one); anything else takes FormatFloat.
void PutWhole(TLineOut& out, double v, int width)
{
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        const auto n = static_cast<int64_t>(v);
        if (n < 0) out.Put('-');
        PutDigits(out, static_cast<uint64_t>(n < 0 ? -n : n), width);
        return;
    }
    out.Put(rtl::FormatFloat(width == 4 ? "0000" : "00", v));
}

// FormatFloat with "00.00" (intWidth 2) or "0.00" (intWidth 1). FormatFloat rounds to 15
// significant digits and then half away from zero at the hundredths. Below Bound the first
// rounding moves v * 100 by at most 5e-10, so a v whose hundredths are not within Margin of a
// half rounds the same way straight from its double; the rest (and negative, huge and
// non-finite values) take FormatFloat itself.
void PutFixed2(TLineOut& out, double v, int intWidth)
{
    constexpr double Bound = 1e4, Margin = 1e-7;
    if (v >= 0 && v < Bound) {
        const double x = v * 100;
        const double whole = std::floor(x);
        const double rest = x - whole;
        if (std::fabs(rest - 0.5) > Margin) {
            const auto n = static_cast<uint32_t>(whole) + (rest > 0.5 ? 1u : 0u);
            PutDigits(out, n / 100, intWidth);
            out.Put('.');
            out.Pair(n % 100);
            return;
        }
    }
    out.Put(rtl::FormatFloat(intWidth == 2 ? "00.00" : "0.00", v));
}

int32_t PointIndex(int32_t point) { return point >= 0 && point <= 24 ? point : 25; }
int32_t LabelIndex(int32_t chart) { return chart >= 0 && chart < 5 ? chart : 5; }
int32_t SignIndex(int32_t sign) { return ((sign % 12) + 12) % 12; }
int32_t AspectIndex(int32_t aspect) { return aspect >= 0 && aspect <= 14 ? aspect : 15; }

const TLinePiece& PointWithLabel(const TLineCoder& c, const TEventPoint& p)
{
    return c.PointLabels[PointIndex(p.Point)][LabelIndex(p.Chart)];
}

TLinePiece Piece(const std::string& text)
{
    TLinePiece x;
    x.Text = text;
    x.Size = static_cast<uint32_t>(text.size());
    std::memcpy(x.Head, text.data(), std::min(text.size(), sizeof x.Head));
    return x;
}

// The room a line starts with in its buffer.
constexpr size_t LineRoom = 2 * TLineOut::Slack;

// The time text of an event, as AspectEventTime describes it, with the civil fields it shows.
void WriteTime(TLineOut& out, const TLineCoder& c, double y, double mo, double d, double h, double mi, double s,
               bool hourOnly)
{
    PutWhole(out, y, 4);
    out.Put(c.Year);
    PutWhole(out, mo, 2);
    out.Put(c.Month);
    PutWhole(out, d, 2);
    out.Put(c.Day);
    PutWhole(out, h, 2);
    out.Put(c.Hour);
    if (c.Options.Resolution < 7) {
        if (hourOnly) {
            out.Put(c.HourOnlyGap);
        } else {
            PutWhole(out, mi, 2);
            out.Put(c.Minute);
            out.Put("  ");
        }
    } else {
        PutWhole(out, mi, 2);
        out.Put(c.Minute);
        if (hourOnly) {
            out.Put(c.HourOnlyGap);
        } else {
            PutWhole(out, s, 2);
            out.Put(c.Second);
            out.Put("  ");
        }
    }
}

void PutTime(TLineOut& out, TLineCoder& c, int64_t moment, bool hourOnly)
{
    TLineCoder::TTimeCache& cache = c.Times[hourOnly ? 1 : 0];
    if (moment < cache.From || moment >= cache.To) {
        const int32_t resolution = c.Options.Resolution;
        const double zone = c.Options.ZoneDays;
        double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, packedDate = 0, packedTime = 0;
        A1::EphmerisTimeToYYMMDDHHMSSCDYDT(moment, zone, 0, y, mo, d, h, mi, s, packedDate, packedTime);
        // The local civil span the text stands for: [first, last] minute of it, whole minutes.
        double firstMinute = mi, lastMinute = mi;
        if (resolution < 6) {
            mi = hourOnly ? 0 : std::floor(mi / 5) * 5;
            s = 0;
            firstMinute = mi;
            lastMinute = hourOnly ? 59 : mi + 4;
        } else if (resolution == 6) {
            s = 0;
            if (hourOnly) firstMinute = 0, lastMinute = 59;
        }
        {
            TLineOut text(cache.Text, LineRoom);
            WriteTime(text, c, y, mo, d, h, mi, s, hourOnly);
            cache.Text.resize(text.Text().size());
        }
        cache.From = moment;
        cache.To = moment + 1;
        if (resolution < 7 || hourOnly) {
            // The span's moments: from its first second up to, not including, its last one (at
            // the last one a repeated second could belong to the next minute). Where Delta T
            // steps down (the seam of two of its formulas) ephemeris time folds back on itself,
            // and moments near the fold can belong to civil seconds on its other side. So the
            // span is kept only when Delta T is the same from an hour before it to an hour after
            // it (each ephemeris interval as long as its civil one): no step of Delta T reaches
            // an hour, so then no other civil second maps into the span.
            constexpr int64_t Margin = 3600;
            const auto civilLength = static_cast<int64_t>(lastMinute - firstMinute) * 60 + 59;
            const auto at = [&](double minute, double second) {
                return A1::YYMMDDHHMSSCtoEphmerisTime(y, mo, d, h, minute, second, zone, 0);
            };
            const int64_t from = at(firstMinute, 0);
            const int64_t to = at(lastMinute, 59);
            if (from <= moment && moment < to && to - from == civilLength &&
                from - at(firstMinute, -static_cast<double>(Margin)) == Margin &&
                at(lastMinute, 59 + static_cast<double>(Margin)) - to == Margin) {
                cache.From = from;
                cache.To = to;
            }
        }
    }
    out.Put(std::string_view(cache.Text));
}

void PutDetail(TLineOut& out, const TLineCoder& c, const TAspectEvent& e)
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
    const TLinePiece& aspect = c.Aspects[AspectIndex(e.Aspect)];
    const TLinePiece& second = PointWithLabel(c, e.Second);
    const TLinePiece& sign2 = c.Signs[SignIndex(A1::signC(lon2))];
    const double degree2 = A1::DC30(lon2, 0);
    out.Put("  ");
    out.Put(PointWithLabel(c, e.First));
    out.Put(c.Signs[SignIndex(A1::signC(lon1))]);
    PutFixed2(out, A1::DC30(lon1, 0), 2);
    out.Put(' ');
    out.Put(aspect);
    out.Put(' ');
    out.Put(second);
    out.Put(sign2);
    PutFixed2(out, degree2, 2);
    if (c.Options.Resolution == 7) {
        const double decl1 = declAt(e.First);
        const double decl2 = declAt(e.Second);
        // The declination figure: the distance from parallel for the conjunction and the parallel,
        // from contra-parallel for the opposition and the contra-parallel, else the second point's
        // declination (without its sign) at the event.
        double x = std::fabs(decl2);
        if (e.Aspect == 0 || e.Aspect == 13) x = std::fabs(A1::DC180(decl1 - decl2));
        if (e.Aspect == 4 || e.Aspect == 14) x = std::fabs(A1::DC180(decl1 + decl2));
        out.Put(" / ");
        out.Put(second);
        out.Put(aspect);
        out.Put(PointWithLabel(c, e.First));
        PutWhole(out, rtl::Int(degree2), 2);
        out.Put(sign2);
        PutWhole(out, rtl::Int((lon2 - rtl::Int(lon2)) * 60), 2);
        out.Put(' ');
        PutWhole(out, rtl::Int(x), 2);
        out.Put(c.DegreeMark);
        PutWhole(out, rtl::Int((x - rtl::Int(x)) * 60), 2);
    }
    if ((e.Phase == 1 || e.Phase == 2) && e.Aspect < 13) {
        out.Put(" Orb=");
        PutFixed2(out, e.Orb, 1);
    }
}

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
    TLineOptions options;
    options.ZoneDays = zoneDays;
    options.Resolution = resolution;
    TLineCoder coder = MakeLineCoder(TLineForm::Utf8, options, texts);
    std::string text;
    AppendAspectEventTime(text, coder, ephemerisTime, hourOnly);
    return text;
}

std::string AspectEventDetail(const TAspectEvent& e, int32_t resolution)
{
    TLineOptions options;
    options.Resolution = resolution;
    TLineCoder coder = MakeLineCoder(TLineForm::Utf8, options);
    std::string text;
    AppendAspectEventDetail(text, coder, e);
    return text;
}

std::string AspectEventLine(const TAspectEvent& e, const TLineOptions& options, const TLineTexts& texts)
{
    TLineCoder coder = MakeLineCoder(TLineForm::Utf8, options, texts);
    std::string line;
    AppendAspectEventLine(line, coder, e);
    return line;
}

std::string SignIngressLine(int64_t moment, int32_t chart, int32_t point, int32_t sign, bool forward, bool hourOnly,
                            const TLineOptions& options, const TLineTexts& texts)
{
    TLineCoder coder = MakeLineCoder(TLineForm::Utf8, options, texts);
    std::string line;
    AppendSignIngressLine(line, coder, moment, chart, point, sign, forward, hourOnly);
    return line;
}

TLineCoder MakeLineCoder(TLineForm form, const TLineOptions& options, const TLineTexts& texts)
{
    const auto piece = [form](const std::string& utf8) {
        return Piece(form == TLineForm::CodePage ? rtl::ToAnsi(utf8) : utf8);
    };
    TLineCoder c;
    c.Form = form;
    c.Options = options;
    if (c.Options.Resolution < 0 || c.Options.Resolution > 7) c.Options.Resolution = 0;
    for (int32_t p = 0; p < 26; ++p)
        for (int32_t l = 0; l < 6; ++l) c.PointLabels[p][l] = piece(PointSymbol(p) + ChartLabel(l));
    for (int32_t s = 0; s < 12; ++s) c.Signs[s] = piece(SignSymbol(s));
    for (int32_t a = 0; a < 16; ++a) c.Aspects[a] = piece(AspectSymbol(a));
    c.Year = piece(texts.Year);
    c.Month = piece(texts.Month);
    c.Day = piece(texts.Day);
    c.Hour = piece(texts.Hour);
    c.Minute = piece(texts.Minute);
    c.Second = piece(texts.Second);
    c.HourOnlyGap = piece(HourOnlyGap);
    c.DegreeMark = piece(DegreeMark);
    c.Scratch.resize(LineRoom);
    return c;
}

void AppendAspectEventTime(std::string& out, TLineCoder& c, int64_t ephemerisTime, bool hourOnly)
{
    TLineOut line(c.Scratch, LineRoom);
    PutTime(line, c, ephemerisTime, hourOnly);
    out += line.Text();
}

void AppendAspectEventDetail(std::string& out, TLineCoder& c, const TAspectEvent& e)
{
    TLineOut line(c.Scratch, LineRoom);
    PutDetail(line, c, e);
    out += line.Text();
}

void AppendAspectEventLine(std::string& out, TLineCoder& c, const TAspectEvent& e)
{
    TLineOut line(c.Scratch, LineRoom);
    PutTime(line, c, e.Moment, e.HourOnly);
    line.Put(PointWithLabel(c, e.First));
    line.Put(c.Aspects[AspectIndex(e.Aspect)]);
    line.Put(PointWithLabel(c, e.Second));
    if (c.Options.OrbField) {
        if (e.Phase == 0 || e.Aspect >= 13)
            line.Put("       ");
        else if (e.Phase == 1)
            line.Put(e.D0 >= 0 ? "Orb out" : "Orb in ");
        else
            line.Put(e.D0 <= 0 ? "Orb out" : "Orb in ");
    }
    if (c.Options.Detail) PutDetail(line, c, e);
    out += line.Text();
}

void AppendSignIngressLine(std::string& out, TLineCoder& c, int64_t moment, int32_t chart, int32_t point,
                           int32_t sign, bool forward, bool hourOnly)
{
    TLineOut line(c.Scratch, LineRoom);
    PutTime(line, c, moment, hourOnly);
    line.Put(c.Signs[SignIndex(forward ? sign : sign + 11)]);
    line.Put(forward ? " 0in" : "29in");
    line.Put(c.PointLabels[PointIndex(point)][LabelIndex(chart)]);
    out += line.Text();
}

std::string TimeTableBytes(const std::string& utf8Line) { return rtl::ToAnsi(utf8Line); }

}  // namespace TEV64timeout
