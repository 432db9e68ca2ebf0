#include "horoscope/chart/window_routines.h"
#include "horoscope/chart/drawing_geometry.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/calendar.h"
#include "core/coordinates.h"
#include "core/hand_over_file.h"
#include "core/home_place.h"
#include "core/present_moment.h"
#include "core/text.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/damaged_files.h"
#include "horoscope/chart/hit_test.h"
#include "core/text_file_check.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ001chartnpt {
namespace {

constexpr int32_t ChLast = static_cast<int32_t>(std::tuple_size_v<decltype(Ch)>) - 1;  // 256
// The hand-over file holds at most the 1001 members a natal set has room for.
constexpr int32_t HandOverMaxLines = 1001;
// The first double quote is looked for only this far into the line.
constexpr int32_t PlaceQuoteLimit = 100;

bool IsBlankLine(const std::string& line) noexcept
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// The next blank-separated word from pos on; pos is left on the character after it.
bool NextWord(const std::string& line, size_t& pos, std::string& word)
{
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    word.assign(line, start, pos - start);
    return !word.empty();
}

// Length of the text in Ch (up to its closing zero).
int32_t ChLength() noexcept
{
    int32_t n = 0;
    while (n < ChLast && Ch[static_cast<size_t>(n)] != 0) ++n;
    return n;
}

std::string ChRange(int32_t from, int32_t to)  // Ch[from .. to - 1]
{
    if (to <= from) return {};
    return CharsToUtf8(std::u16string_view(Ch.data() + from, static_cast<size_t>(to - from)));
}

/// Tells a hand-over file that cannot be taken through ChartMessage, in the suite's words: the file
/// with its path, what is wrong, that the chart stays as it was, and how to choose again.
void HandOverMessage(const TEV64vmqxcommA1::THandOverCheck& check)
{
    if (ChartMessage == nullptr) return;
    const TEV64vmqxcommA1::THandOverAdvice advice{"チャートは選ぶ前のままです。",
                                                  "出生データの選択で人物を選び直してください。"};
    ChartMessage(TEV64vmqxcommA1::HandOverFaultText(check, TEV64vmqxcommA1::THandOverKind::Persons, advice));
}

// One person of a hand-over line, as the file gives it (universal time).
struct THandOverLine {
    double Date = 0;
    double Time = 0;
    double Lon = 0;
    double Lat = 0;
    std::string Place;
    std::string Name;
    std::string Remark;
    int32_t Sex = 0;
};

// Reads four numbers, then the quoted place, name and remark and the sex digit from the rest of
// the line, which goes through Ch as the other line readers of the window use it.
bool ParseHandOverLine(const std::string& line, THandOverLine& out)
{
    size_t pos = 0;
    std::string word;
    double numbers[4] = {};
    for (double& v : numbers) {
        if (!NextWord(line, pos, word) || !rtl::TryStrToFloat(word, v)) return false;
    }
    // A date, time or place that cannot be makes the line as damaged as a missing number.
    if (!TEV64vmqxcommA1::IsPackedCalendarMoment(numbers[0], numbers[1]) || !TEV64vmqxcommA1::IsLongitude(numbers[2]) ||
        !TEV64vmqxcommA1::IsLatitude(numbers[3]))
        return false;
    LineToCh(line.substr(pos));
    const int32_t len = ChLength();

    int32_t i = 0;
    while (Ch[static_cast<size_t>(i)] != u'"' && i < PlaceQuoteLimit) ++i;
    int32_t start = i + 1;

    // Each field ends at the three characters double quote, comma, double quote; a line that
    // lacks one is damaged and must not be read past its end.
    auto findSeparator = [len](int32_t from, bool third) {
        const int32_t need = third ? 3 : 2;
        for (int32_t p = from; p + need <= len; ++p) {
            const auto at = [p](int32_t k) { return Ch[static_cast<size_t>(p + k)]; };
            if (at(0) == u'"' && at(1) == u',' && (!third || at(2) == u'"')) return p;
        }
        return -1;
    };
    int32_t p = findSeparator(start, true);
    if (p < 0) return false;
    out.Place = ChRange(start, p);
    start = p + 3;
    p = findSeparator(start, true);
    if (p < 0) return false;
    out.Name = ChRange(start, p);
    start = p + 3;
    p = findSeparator(start, false);
    if (p < 0 || p + 2 >= len) return false;
    out.Remark = ChRange(start, p);
    const char16_t sex = Ch[static_cast<size_t>(p + 2)];
    if (sex < u'0' || sex > u'2') return false;
    out.Sex = sex - u'0';
    out.Date = numbers[0];
    out.Time = numbers[1];
    out.Lon = numbers[2];
    out.Lat = numbers[3];
    return true;
}

void AppendUtf8(char32_t c, std::string& out) { out += GlyphText(c); }

}  // namespace

std::u16string Utf8ToChars(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = 0xFFFD;
        size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4;
        }
        if (n > 1) {
            if (i + n > text.size()) {
                n = 1;
            } else {
                c = b & (0x7F >> n);
                for (size_t k = 1; k < n; ++k) {
                    const auto t = static_cast<unsigned char>(text[i + k]);
                    if ((t & 0xC0) != 0x80) {
                        c = 0xFFFD;
                        n = k;
                        break;
                    }
                    c = (c << 6) | (t & 0x3F);
                }
            }
        }
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c);
        }
        i += n;
    }
    return out;
}

std::string CharsToUtf8(std::u16string_view chars)
{
    std::string out;
    out.reserve(chars.size() * 3);
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < chars.size() && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone half of a pair, cut off by the buffer
        }
        AppendUtf8(c, out);
    }
    return out;
}

void LineToCh(std::string_view line)
{
    const std::u16string chars = Utf8ToChars(line);
    const size_t n = std::min(chars.size(), static_cast<size_t>(ChLast));
    std::copy_n(chars.begin(), n, Ch.begin());
    std::fill(Ch.begin() + static_cast<std::ptrdiff_t>(n), Ch.end(), u'\0');
}

namespace {

/// The persons of a hand-over judged sound (check.Fault None or Missing) into records, each line
/// (UTF-8, without its end) given by next until it returns false; the result as ReadTempNData's.
int32_t TakeHandOverLines(TEV64vmqxcommA1::THandOverCheck& check, const std::function<bool(std::string&)>& next,
                          NatalDataRecordSet1000& records)
{
    int32_t n = 0;
    std::string line;
    int32_t lineNumber = 0;
    while (n < HandOverMaxLines && next(line)) {
        ++lineNumber;
        if (IsBlankLine(line)) continue;  // a stray empty line holds no person
        THandOverLine person;
        // The file holds universal time; the tabs hold local time at the zone of the settings.
        // The last hours of 9999 are already the year 10000 east of Greenwich.
        bool good = ParseHandOverLine(line, person);
        if (good) {
            JD = TEV64vmqxcommA1::DYDTtoJuliandays(person.Date, person.Time, 0, EPT);
            TEV64vmqxcommA1::JuliandaystoDYDT(JD, BaseSettei.ddu, EPT, YY, MM, DD, HH, MS, SC, YYMMDD, HHMMSS);
            good = TEV64vmqxcommA1::IsPackedMomentSize(YYMMDD, HHMMSS);
        }
        if (!good) {
            // A line the suite's rule lets through that this reader cannot take (a separator or
            // the sex missing): damaged as well, and named with its line.
            check.Fault = TEV64vmqxcommA1::THandOverFault::Damaged;
            check.Line = lineNumber;
            HandOverMessage(check);
            return HandOverBadLine;
        }
        NatalDataRecord& r = records[static_cast<size_t>(n)];
        r.Dlon = person.Lon;
        r.Dlat = person.Lat;
        r.Dnat = std::move(person.Place);
        r.Dnam = std::move(person.Name);
        r.Dnay = std::move(person.Remark);
        r.Dsex = person.Sex;
        r.Dymd = YYMMDD;
        r.Dhms = HHMMSS;
        ++n;
    }
    if (n == 0) {
        TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, records[0].Dymd, records[0].Dhms);
        TEV64vmqxcommA1::TakeHomePlace(records[0]);
        return 0;
    }
    return n - 1;
}

}  // namespace

int32_t ReadTempNData(NatalDataRecordSet1000& records)
{
    const std::string path = CurrentDirStr + "NatDTemp.tmp";
    // The suite's rule first: an empty, cut, garbled file, or one of a moment or place that
    // cannot be, is no choice of the selection dialog (which writes nothing when nothing is
    // chosen) and gives no person.
    TEV64vmqxcommA1::THandOverCheck check =
        TEV64vmqxcommA1::CheckHandOverFile(path, TEV64vmqxcommA1::THandOverKind::Persons, BaseSettei.ddu);
    if (TEV64vmqxcommA1::IsHandOverDamage(check.Fault)) {
        HandOverMessage(check);
        return check.Fault == TEV64vmqxcommA1::THandOverFault::Unreadable ? HandOverReadError : HandOverBadLine;
    }
    if (check.Fault != TEV64vmqxcommA1::THandOverFault::None)
        return TakeHandOverLines(check, [](std::string&) { return false; }, records);
    try {
        rtl::TTextFile f(path, rtl::TIoMode::Checked);
        f.Reset();
        const int32_t n = TakeHandOverLines(check, [&f](std::string& line) {
            if (f.Eof()) return false;
            f.ReadLn(line);
            return true;
        }, records);
        f.CloseFile();
        return n;
    } catch (const rtl::EInOutError&) {
        check.Fault = TEV64vmqxcommA1::THandOverFault::Unreadable;
        HandOverMessage(check);
        return HandOverReadError;
    }
}

int32_t ReadChosenHandOver(std::string_view bytes, NatalDataRecordSet1000& records)
{
    // Judged by the rule the file is judged by, and told as the file would be: a choice the
    // chart cannot take (a moment beyond the calendars in this zone) gives no person.
    TEV64vmqxcommA1::THandOverCheck check;
    check.Path = TEV64vmqxcommA1::InstalledPath(CurrentDirStr + "NatDTemp.tmp");
    check.Fault = bytes.empty() ? TEV64vmqxcommA1::THandOverFault::Missing
                                : TEV64vmqxcommA1::HandOverBytesFault(bytes, TEV64vmqxcommA1::THandOverKind::Persons,
                                                                      BaseSettei.ddu, check.Line);
    if (TEV64vmqxcommA1::IsHandOverDamage(check.Fault)) {
        HandOverMessage(check);
        return HandOverBadLine;
    }
    const std::vector<std::string_view> lines = TEV64vmqxcommA1::TextLines(bytes);
    size_t k = 0;
    return TakeHandOverLines(
        check,
        [&lines, &k](std::string& line) {
            if (k >= lines.size()) return false;
            line = rtl::FromAnsi(lines[k++]);
            return true;
        },
        records);
}

std::array<std::string, 360> ReadSabianTexts(const std::string& systemFolder, const std::string& language)
{
    std::string path = SabianFilePath(systemFolder, language);
    // Emptied, of other bytes or saved as UTF-16 it listed 360 blank or garbled texts.
    CheckSabianFile(path);
    std::array<std::string, 360> texts;
    rtl::TTextFile f(path, rtl::TIoMode::Checked);
    f.Reset();
    std::string line;
    for (std::string& text : texts) {
        for (int32_t k = 0; k < 8; ++k) {
            line = f.Eof() ? std::string() : f.ReadLn();
            if (k == 0) {
                // The first line carries a seven-character heading from its sixth character on.
                const size_t chars = TEV64vmqxcommA1::CharCount(line);
                line = TEV64vmqxcommA1::CopyChars(line, 1, 5) + (chars > 12 ? TEV64vmqxcommA1::CopyChars(line, 13, chars) : "");
            }
            text += rtl::TrimView(line);
        }
    }
    f.CloseFile();
    return texts;
}

void SabiantxtFileRead()
{
    sabiantxt = ReadSabianTexts(BaseSettei.SYSTEMDAT, BaseSettei.LANGUAGES);
}

std::string NPTstr12(int32_t point, int32_t ring)
{
    const char* person = point < 24 ? "1" : "2";
    switch (ring) {
    case 0: return std::string("n") + person;
    case 1: return std::string("p") + person;
    case 2: return "t ";
    default: return std::string("   ") + person;
    }
}

double StringToFloatN(const std::string& s) noexcept
{
    if (s.empty()) return 0;
    // The platform conversion lets blanks stand around the number, but no tab or line end.
    std::string_view v = s;
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    if (v.empty() || static_cast<unsigned char>(v.front()) < ' ' || static_cast<unsigned char>(v.back()) < ' ')
        return 0;
    double value = 0;
    return rtl::TryStrToFloat(v, value) ? value : 0;
}

int32_t StringToIntN(const std::string& s) noexcept
{
    int32_t value = 0;
    return rtl::TryStrToInt(rtl::TrimView(s), value) ? value : 0;
}

std::u16string MidStrChToChz(int32_t start, int32_t len)
{
    // Chz needs one place for its closing zero, so at most 256 characters are taken.
    std::u16string out;
    if (start >= 0 && start <= ChLast && len >= 0) {
        const int64_t count = std::min<int64_t>({int64_t{len} + 1, ChLast + 1 - start, ChLast});
        for (int32_t k = 0; k < count; ++k) {
            const char16_t c = Ch[static_cast<size_t>(start + k)];
            if (c == 0) break;
            out += c;
        }
    }
    std::copy(out.begin(), out.end(), Chz.begin());
    Chz[out.size()] = 0;
    return out;
}

}  // namespace TEV64nptKZ001chartnpt
