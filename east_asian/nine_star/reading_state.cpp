/*
 * Reads, checks and writes the Nine Star program's six-line settings file, reads the first record
 * of the hand-over file, builds the chart header and maps keys to moment steps. Settings have two
 * readers. SangenSetteiRead reads line by line, throws rtl::EInOutError on a number line that is
 * no number or a longitude off the Earth, and pulls out-of-range choices back to 0.
 * SangenSetteiTake judges the whole bytes and refuses any bad value. Both fill a copy and assign
 * settei only at the end, and SangenSetteiWrite writes the lines in the order both readers expect.
 */
#include "east_asian/nine_star/reading_state.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/coordinates.h"
#include "core/hand_over_line.h"
#include "east_asian/nine_star/texts.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64sangen1 {

namespace A1 = TEV64vmqxcommA1;

namespace {

// A blank line reads as 0, so a line missing at the end of the file gives 0; other text must parse
// whole, or the read throws with the file's path in its message.
double NumberLine(const std::string& line, const std::string& path)
{
    const std::string_view t = rtl::TrimView(line);
    if (t.empty()) return 0;
    double v = 0;
    if (!rtl::TryStrToFloat(t, v))
        throw rtl::EInOutError(rtl::ioerr::InvalidNumber, rtl::IoErrorMessage(rtl::ioerr::InvalidNumber, path));
    return v;
}

int32_t IntegerLine(const std::string& line, const std::string& path)
{
    const std::string_view t = rtl::TrimView(line);
    if (t.empty()) return 0;
    int32_t v = 0;
    if (!rtl::TryStrToInt(t, v))
        throw rtl::EInOutError(rtl::ioerr::InvalidNumber, rtl::IoErrorMessage(rtl::ioerr::InvalidNumber, path));
    return v;
}

// The int32_t settings arrive here as double, so the %f formats print them without decimals:
// scheme 2 with "%6.0f" gives five blanks and "2".
std::string Printf(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

struct TKeyStep {
    const char* Character;
    double Days;
};
// The keys of a Japanese keyboard in kana mode give the half-width kana of the same key.
constexpr double Minute = 1.0 / 1440;
constexpr double Hour = 1.0 / 24;
// Each step has three keys: the plain key, its shifted character and its kana. The keys pair up as
// opposites: z/x ±7 days, a/s ±1 day, q/w ±1 hour, 1/2 ±1 minute.
constexpr std::array<TKeyStep, 24> KeySteps{{
    {"z", -7}, {"Z", -7}, {"ﾂ", -7},
    {"a", -1}, {"A", -1}, {"ﾁ", -1},
    {"q", -Hour}, {"Q", -Hour}, {"ﾀ", -Hour},
    {"1", -Minute}, {"!", -Minute}, {"ﾇ", -Minute},
    {"2", Minute}, {"\"", Minute}, {"ﾌ", Minute},
    {"w", Hour}, {"W", Hour}, {"ﾃ", Hour},
    {"s", 1}, {"S", 1}, {"ﾄ", 1},
    {"x", 7}, {"X", 7}, {"ｻ", 7},
}};

}  // namespace

bool SchemeColors(int32_t scheme, TSangenColors& colors) noexcept
{
    // The values are in TColor order, with blue in the high byte, so 0x800000 is navy and 0x0000FF
    // is red.
    static constexpr std::array<TSangenColors, 3> Schemes{{
        {0x000000, 0xFFFFFF, 0xFFFF00, 0x0000FF, 0x00FF00},  // black: white, aqua, red, lime
        {0xFFFFFF, 0x000000, 0xFF0000, 0xFF00FF, 0x008000},  // white: black, blue, magenta, green
        {0x800000, 0xFFFFFF, 0xFFFF00, 0x0000FF, 0x00FF00},  // navy: white, aqua, red, lime
    }};
    // A scheme outside 0..2 leaves colors as they were.
    if (scheme < 0 || scheme > 2) return false;
    colors = Schemes[static_cast<size_t>(scheme)];
    return true;
}

// The packed date is yyyymmdd, with a negative sign for years before year 0. The sign is dropped
// before month and day are cut. 20240115 with time 93005 gives 2024, 01, 15, 09, 30, 05. -1230405
// gives year -123, month 4, day 5.
std::string SangenHeaderText(double packedDate, double packedTime, const TSangenSettei& settei)
{
    const double date = std::fabs(packedDate);
    double year = std::floor(date / 10000);
    if (packedDate < 0) year = -year;
    const double month = std::floor((date - std::fabs(year) * 10000) / 100);
    const double day = date - std::fabs(year) * 10000 - month * 100;
    const double hour = std::floor(packedTime / 10000);
    const double minute = std::floor((packedTime - hour * 10000) / 100);
    const double second = packedTime - hour * 10000 - minute * 100;
    // An out-of-range mode or rule shows the name of entry 0 rather than indexing outside the name
    // tables.
    const auto mode = static_cast<size_t>(settei.DayStarMode >= 0 && settei.DayStarMode <= 3 ? settei.DayStarMode : 0);
    const auto rule = static_cast<size_t>(settei.YearRule == 1 ? 1 : 0);
    return rtl::FormatFloat("0000", year) + "年" + rtl::FormatFloat("00", month) + "月" + rtl::FormatFloat("00", day) +
           "日" + rtl::FormatFloat("00", hour) + "時" + rtl::FormatFloat("00", minute) + "分" +
           rtl::FormatFloat("00", second) + "秒" + "  暦" + DayStarModeName[mode] + "  " + YearRuleName[rule] +
           "  " + settei.PlaceName + rtl::FormatFloat("  経度0000.00", settei.Longitude) + " ";
}

void SangenSetteiRead(const std::string& path, TSangenSettei& settei)
{
    rtl::TTextFile f(path, rtl::TIoMode::Checked);
    f.Reset();
    std::array<std::string, 6> lines;
    // Lines past the end of the file stay empty and so read as 0 or as an empty text.
    for (auto& line : lines) {
        if (!f.Eof()) line = f.ReadLn();
    }
    f.CloseFile();
    // Everything is filled into a copy, so settei changes only if no throw happens before the last
    // line.
    TSangenSettei s = settei;
    s.Longitude = NumberLine(lines[0], path);
    // A longitude off the Earth is refused as a line that is no number.
    if (!A1::IsLongitude(s.Longitude))
        throw rtl::EInOutError(rtl::ioerr::InvalidNumber, rtl::IoErrorMessage(rtl::ioerr::InvalidNumber, path));
    s.ColorScheme = IntegerLine(lines[1], path);
    s.PlaceName = lines[2];
    s.DayStarMode = IntegerLine(lines[3], path);
    s.YearRule = IntegerLine(lines[4], path);
    s.FontName = lines[5];
    // A scheme number without colours would draw the chart black on black.
    if (s.ColorScheme < 0 || s.ColorScheme > 2) s.ColorScheme = 0;
    if (s.DayStarMode < 0 || s.DayStarMode > 3) s.DayStarMode = 0;
    if (s.YearRule != 0 && s.YearRule != 1) s.YearRule = 0;
    settei = s;
}

EastAsian::TOwnFileFault SangenSetteiTake(std::string_view bytes, TSangenSettei& settei,
                                          EastAsian::TOwnFileCount* count)
{
    using EastAsian::TOwnFileFault;
    // The bytes are judged before they are split into lines. Six is the number of lines
    // SangenSetteiLine writes.
    if (const TOwnFileFault fault = EastAsian::OwnFileBytesFault(bytes, true); fault != TOwnFileFault::None)
        return fault;
    const std::vector<std::string> lines = EastAsian::OwnFileLines(bytes);
    if (const TOwnFileFault fault = EastAsian::OwnFileCountFault(lines.size(), 6, count); fault != TOwnFileFault::None)
        return fault;
    TSangenSettei s = settei;
    // A line is taken only if it parses as an integer within lo..hi. A failure abandons the copy
    // s, so the partly written out never reaches settei.
    const auto whole = [&](size_t i, int32_t lo, int32_t hi, int32_t& out) {
        return rtl::TryStrToInt(rtl::TrimView(lines[i]), out) && out >= lo && out <= hi;
    };
    // The checks stop at the first bad line and return BadValue. Place and font names are not
    // checked, since any text is allowed there.
    if (!rtl::TryStrToFloat(rtl::TrimView(lines[0]), s.Longitude) || !A1::IsLongitude(s.Longitude) ||
        !whole(1, 0, 2, s.ColorScheme) || !whole(3, 0, 3, s.DayStarMode) || !whole(4, 0, 1, s.YearRule))
        return TOwnFileFault::BadValue;
    s.PlaceName = lines[2];
    s.FontName = lines[5];
    settei = s;
    return TOwnFileFault::None;
}

EastAsian::TOwnFileFault SangenSetteiLoad(const std::string& path, TSangenSettei& settei,
                                          EastAsian::TOwnFileCount* count)
{
    std::string bytes;
    if (!A1::ReadWholeFile(path, bytes)) return EastAsian::TOwnFileFault::Unreadable;
    return SangenSetteiTake(bytes, settei, count);
}

std::string SangenSetteiLine(int32_t line, const TSangenSettei& settei)
{
    switch (line) {
    case 0: return Printf("%6.6f", settei.Longitude);
    case 1: return Printf("%6.0f", settei.ColorScheme);
    case 2: return settei.PlaceName;
    case 3: return Printf("%2.0f", settei.DayStarMode);
    case 4: return Printf("%2.0f", settei.YearRule);
    case 5: return settei.FontName;
    default: return {};
    }
}

std::string SangenSetteiWrite(const std::string& path, const TSangenSettei& settei)
{
    std::vector<std::string> lines;
    for (int32_t i = 0; i < 6; ++i) lines.push_back(SangenSetteiLine(i, settei));
    // (a failed write leaves the old file)
    return rtl::UnwritableMessage(path, rtl::SaveLines(path, lines));
}

bool NatDTempTexts(const std::string& rest, A1::NatalDataRecord& record)
{
    // The fields are cleared first, so each early return leaves the texts empty and the sex 0, yet
    // still reports true.
    record.Dnat.clear();
    record.Dnam.clear();
    record.Dnay.clear();
    record.Dsex = 0;
    const std::string cut = rest.substr(0, 256);
    const size_t open = cut.find('"');
    // The expected layout is "place","name","remark",sex, with the first quote within the first
    // 100 characters and all separators within 256. For the text "Tokyo","Taro","",1 this gives
    // Tokyo, Taro, an empty remark and sex 1.
    if (open == std::string::npos || open >= 100) return true;
    const size_t placeEnd = cut.find("\",\"", open + 1);
    if (placeEnd == std::string::npos) return true;
    const size_t nameEnd = cut.find("\",\"", placeEnd + 3);
    if (nameEnd == std::string::npos) return true;
    const size_t remarkEnd = cut.find("\",", nameEnd + 3);
    if (remarkEnd == std::string::npos) return true;
    record.Dnat = cut.substr(open + 1, placeEnd - open - 1);
    record.Dnam = cut.substr(placeEnd + 3, nameEnd - placeEnd - 3);
    record.Dnay = cut.substr(nameEnd + 3, remarkEnd - nameEnd - 3);
    // The sex digit sits two characters past the closing quote of the remark, just after its
    // comma.
    const char sex = remarkEnd + 2 < rest.size() ? rest[remarkEnd + 2] : '\0';
    if (sex < '0' || sex > '2') return false;
    record.Dsex = sex - '0';
    return true;
}

int32_t NatDTempRead(const std::string& path, double zone, A1::NatalDataRecord& record)
{
    if (!rtl::FileExists(path)) return HandOverNone;
    // The read is unchecked, and IOResult is called to clear any error it left.
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    (void)rtl::IOResult();
    if (lines.empty() || rtl::TrimView(lines[0]).empty()) return HandOverNone;
    const std::string& line = lines[0];
    // Each check before the assignment to record returns with the caller's record unchanged.
    A1::NatalDataRecord r = record;
    // Four numbers separated by blanks, then the quoted texts.
    size_t pos = 0;
    // HandOverNumbers leaves pos where the quoted texts begin.
    const std::array<double, 4> v = A1::HandOverNumbers(line, pos);
    if (!A1::IsPackedCalendarMoment(v[0], v[1]) || !A1::IsLongitude(v[2]) || !A1::IsLatitude(v[3]))
        return HandOverBadValue;
    const bool sexRead = NatDTempTexts(line.substr(pos), r);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The moment is read as universal time (zone 0) and then written back out at the local zone.
    const double ut = A1::DYDTtoJuliandays(v[0], v[1], 0, 0);
    A1::JuliandaystoDYDT(ut, zone, 0, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
    // The last hours of 9999 UT are already the year 10000 east of Greenwich.
    if (!A1::IsPackedMomentSize(r.Dymd, r.Dhms))
        return HandOverBadValue;
    r.Dlon = v[2];
    r.Dlat = v[3];
    record = r;
    // A bad sex digit still stores the whole record; only the result code reports it.
    return sexRead ? HandOverRead : HandOverBadSex;
}

double StepReading(double dayNumber, double stepDays) noexcept
{
    // The 0.001 of a minute stops a product such as 1234567.9999999 from truncating to the minute
    // before.
    return rtl::Int((dayNumber + stepDays) * 1440 + 0.001) / 1440;
}

double StepReadingSeconds(double dayNumber, double stepDays) noexcept
{
    // A millisecond over the whole second, so that the civil fields (seconds truncated) show it.
    return (static_cast<double>(rtl::Round((dayNumber + stepDays) * 86400)) + 0.001) / 86400;
}

bool KeyStep(const std::string& character, double& stepDays) noexcept
{
    // Whole texts are compared, so an input of several characters matches nothing and stepDays is
    // left unchanged.
    for (const TKeyStep& k : KeySteps) {
        if (character == k.Character) {
            stepDays = k.Days;
            return true;
        }
    }
    return false;
}

}  // namespace TEV64sangen1
