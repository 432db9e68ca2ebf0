/*
 * Turns the typed fields of the aspect time table's input window into values, with no window
 * needed. Dates are packed yyyymmdd numbers: SplitDate and Packed split and rebuild them,
 * Normalised carries them through the day number, and DateText renders them. PeriodEndText builds
 * the end field from these helpers. Hand-over files go ReadHandOver, then ReadHandOverBytes, then
 * HandOverLine for each line. No state is shared between the functions.
 */
#include "timetable/input/input_logic.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/access_code.h"
#include "core/calendar.h"
#include "core/coordinates.h"
#include "core/home_place.h"
#include "core/text.h"
#include "dialogs/date_entry.h"
#include "east_asian/typed_input.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "timetable/engine/aspect_search.h"
#include "timetable/settings/texts.h"
#include "platform/rtl/textfile.h"
#include "core/text_file_check.h"

namespace TEV64timeasp1 {

namespace A1 = TEV64vmqxcommA1;
namespace asp = TEV64timeasp;

namespace {

struct TFields {
    double Year = 0, Month = 0, Day = 0;
};

// yyyymmdd split into its fields; a negative number is a negative year.
TFields SplitDate(double v)
{
    // Works on the magnitude, and the sign goes back on the year only. For example, -20240315
    // gives year -2024, month 3 and day 15.
    const double a = std::fabs(v);
    TFields f;
    f.Year = std::trunc(a / 10000);
    f.Month = std::trunc((a - f.Year * 10000) / 100);
    f.Day = a - std::trunc(a / 100) * 100;
    if (v < 0) f.Year = -f.Year;
    return f;
}

double Packed(const TFields& f)
{
    // The sign of the year becomes the sign of the whole number, so {-2024, 3, 15} packs to
    // -20240315.
    const double a = std::fabs(f.Year) * 10000 + f.Month * 100 + f.Day;
    return f.Year < 0 ? -a : a;
}

// A date normalised through its day number (31 February becomes 2 or 3 March).
TFields Normalised(const TFields& f, double zone)
{
    // The time of day is 0 on the way in, and the hour, minute and second that come back are
    // dropped.
    const double jd = A1::DYDTtoJuliandays(Packed(f), 0, zone, 0);
    TFields out;
    double h, mi, s, pd, pt;
    A1::JuliandaystoDYDT(jd, zone, 0, out.Year, out.Month, out.Day, h, mi, s, pd, pt);
    return out;
}

bool IsBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r'; }

// Finds sep in text from pos, not beyond limit; npos when it is not there.
size_t FindBounded(const std::string& text, const std::string& sep, size_t pos, size_t limit)
{
    if (pos > limit) return std::string::npos;
    const size_t at = text.find(sep, pos);
    // A match must end within limit, not just start there, so a separator cut off at the limit
    // counts as not found.
    return at == std::string::npos || at + sep.size() > limit ? std::string::npos : at;
}

}  // namespace

std::string DateText(double dymd)
{
    const double a = std::fabs(dymd);
    // The eight-digit pattern pads short years with zeros, so 5000101 becomes "05000101", and
    // -5000101 becomes "-05000101".
    return (dymd < 0 ? "-" : "") + rtl::FormatFloat("00000000", a);
}

std::string DatePlusDays(double dymd, double days, double zone)
{
    const double jd = A1::DYDTtoJuliandays(dymd, 0, zone, 0) + days;
    double y, mo, d, h, mi, s, pd, pt;
    A1::JuliandaystoDYDT(jd, zone, 0, y, mo, d, h, mi, s, pd, pt);
    return DateText(Packed({y, mo, d}));
}

A1::NatalDataRecord PresentPerson(const TLocalMoment& now)
{
    A1::NatalDataRecord r;
    r.Dymd = now.Dymd;
    r.Dhms = now.Dhms;
    // Only the date and time come from now; every other field is left to TakeHomePlace.
    A1::TakeHomePlace(r);
    return r;
}

std::string PeriodEndText(int32_t periodMode, const std::string& startText, int32_t preset, double zone)
{
    const double v = A1::StringToFloatN(startText);
    // A preset outside the table, such as -1, adds 0 years in age mode, so the end equals the
    // start.
    const bool known = preset >= 0 && preset < static_cast<int32_t>(AgePresetYears.size());
    if (periodMode != 0) return rtl::FloatToStr(v + (known ? AgePresetYears[static_cast<size_t>(preset)] : 0));

    // Any fraction in the typed start is dropped before the date is split.
    TFields f = Normalised(SplitDate(std::trunc(v)), zone);
    switch (preset) {
    case Preset7Days: return DatePlusDays(Packed(f), 7, zone);
    case Preset1Month: f.Month += 1; break;
    case Preset1Year: f.Year += 1; break;
    case Preset2Years: f.Year += 2; break;
    case Preset5Years: f.Year += 5; break;
    case Preset10Years: f.Year += 10; break;
    case Preset50Years: f.Year += 50; break;
    case Preset100Years: f.Year += 100; break;
    default: break;
    }
    // Only Preset1Month can push the month past 12, and month 13 becomes January of the next year.
    // The day is never clamped, so 20240131 plus a month gives 20240231.
    if (f.Month > 12) {
        f.Month -= 12;
        f.Year += 1;
    }
    return DateText(Packed(f));
}

std::optional<NatalDataRecord> HandOverLine(const std::string& bytes, double zone)
{
    // the four numbers, blank-separated
    double numbers[4] = {};
    size_t pos = 0;
    // Each of the four numbers must be a non-empty run of non-blanks that parses as a number, or
    // the whole line is rejected.
    for (double& n : numbers) {
        while (pos < bytes.size() && IsBlank(bytes[pos])) ++pos;
        const size_t start = pos;
        while (pos < bytes.size() && !IsBlank(bytes[pos])) ++pos;
        if (pos == start || !rtl::TryStrToFloat(std::string_view(bytes).substr(start, pos - start), n))
            return std::nullopt;
    }
    NatalDataRecord r;
    // The rest of the line, at most 513 bytes; every scan stays inside it.
    const std::string rest = bytes.substr(pos, 513);
    const size_t limit = rest.size();
    // Returns the text from `from` up to sep and sets next just past it. When sep is missing, it
    // returns the rest of the text and sets next to npos, which stops the later fields.
    auto field = [&](size_t from, const std::string& sep, size_t& next) {
        const size_t at = FindBounded(rest, sep, from, limit);
        if (at == std::string::npos) {
            next = std::string::npos;
            return from < limit ? rest.substr(from) : std::string();
        }
        next = at + sep.size();
        return rest.substr(from, at - from);
    };
    // The opening quote counts only within the first 100 bytes of the rest. Without it, the place,
    // name, remark and sex stay as default.
    const size_t quote = FindBounded(rest, "\"", 0, std::min<size_t>(limit, 100));
    if (quote != std::string::npos) {
        size_t next = quote + 1;
        r.Dnat = rtl::FromAnsi(field(next, "\",\"", next));
        if (next != std::string::npos) r.Dnam = rtl::FromAnsi(field(next, "\",\"", next));
        if (next != std::string::npos) r.Dnay = rtl::FromAnsi(field(next, "\",", next));
        // The sex is a single digit directly after the closing `",` of the remark.
        if (next != std::string::npos && next < limit && rest[next] >= '0' && rest[next] <= '9')
            r.Dsex = static_cast<uint8_t>(rest[next] - '0');
    }
    // universal time in the file, local time at the zone in memory
    const double jd = A1::DYDTtoJuliandays(numbers[0], numbers[1], 0, 0);
    double y, mo, d, h, mi, s;
    A1::JuliandaystoDYDT(jd, zone, 0, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
    r.Dlon = numbers[2];
    r.Dlat = numbers[3];
    return r;
}

THandOver ReadHandOver(const std::string& path, double zone)
{
    // (a device or a pipe in its place, or a file larger than any text file, is not read)
    std::string bytes;
    if (!rtl::ReadFileBytes(path, bytes)) return {};
    return ReadHandOverBytes(bytes, zone);
}

THandOver ReadHandOverBytes(std::string_view bytes, double zone)
{
    THandOver out;
    for (const std::string_view view : A1::TextLines(bytes)) {
        const std::string line(view);
        const std::optional<NatalDataRecord> r = HandOverLine(line, zone);
        if (!r) continue;
        // Lines rejected by HandOverLine are skipped without counting. Only valid lines past
        // MaxHandOverPersons raise LinesIgnored.
        if (static_cast<int32_t>(out.Persons.size()) >= MaxHandOverPersons) {
            ++out.LinesIgnored;
            continue;
        }
        out.Persons.push_back(*r);
    }
    return out;
}

int32_t ResolutionNoteText(int32_t resolution) noexcept
{
    if (resolution == 6) return TextResolutionMinutes;
    if (resolution == 7) return TextResolutionSeconds;
    // Every resolution other than 6 or 7 gets the 5-minute note.
    return TextResolution5Minutes;
}

bool AccessCodeMatches(const std::string& systemFolder, const std::string& typed)
{
    return A1::AccessCodeFileMatches(rtl::IncludeTrailingSlash(systemFolder) + AccessCodeFileName, typed);
}

int32_t ReadNumberFields(const TNumberFields& fields, TNumbers& out)
{
    TNumbers n;
    // The period fields only need to parse, with no range check. Orb and HN also reject 0,
    // although 0 is inside the range ReadNumber is given.
    if (!rtl::TryStrToFloat(fields.PeriodStart, n.PeriodStart) || !rtl::TryStrToFloat(fields.PeriodEnd, n.PeriodEnd))
        return TextPeriodNoNumber;
    if (!TypedInput::ReadNumber(fields.Orb, 0, MaxOrb, n.Orb) || n.Orb == 0) return TextOrbNoNumber;
    if (!TypedInput::ReadNumber(fields.Degree, 0, MaxUserDegree, n.Degree)) return TextDegreeNoNumber;
    if (!TypedInput::ReadNumber(fields.HN, 0, MaxHN, n.HN) || n.HN == 0) return TextHNNoNumber;
    // out is written only after every check has passed.
    out = n;
    return 0;
}

bool ReadPeriodField(int32_t periodMode, const std::string& text, double& value, std::string& shown)
{
    double v = 0;
    if (periodMode != 0) {
        if (!TypedInput::ReadNumber(text, -MaxPeriodAge, MaxPeriodAge, v)) return false;
        value = v;
        shown = text;
        return true;
    }
    // A date is a whole yyyymmdd: a fraction of a day or a ninth digit names no date.
    if (!TypedInput::ReadNumber(text, -99999999, 99999999, v) || v != std::trunc(v)) return false;
    double time = 0;
    // The value CarryMoment leaves in v becomes both the value and the shown text. The time it
    // carries is discarded.
    TypedInput::CarryMoment(v, time);
    value = v;
    shown = DateText(v);
    return true;
}

bool ReadPeriod(int32_t periodMode, const std::string& startText, const std::string& endText,
                const NatalDataRecord& person, double zone, TPeriod& out)
{
    TPeriod p;
    if (!ReadPeriodField(periodMode, startText, p.Start, p.StartText) ||
        !ReadPeriodField(periodMode, endText, p.End, p.EndText))
        return false;
    asp::TListingInputs in;
    in.PeriodMode = periodMode;
    in.StartValue = p.Start;
    in.EndValue = p.End;
    in.Person = person;
    in.Zone = zone;
    int64_t start = 0, end = 0;
    // Both fields must parse before the search is asked for the moments. Both moments must then be
    // calendar moments before out is written.
    asp::TAspectSearch::Period(in, start, end);
    if (!A1::IsCalendarMoment(start) || !A1::IsCalendarMoment(end)) return false;
    out = p;
    return true;
}

std::string OutputPathOf(const std::string& name, const std::string& outputFolder)
{
    std::string path = name;
    // Backslashes are turned into slashes first, so the folder test below also sees Windows-style
    // names.
    for (char& c : path)
        if (c == '\\') c = '/';
    const std::string file = rtl::ExtractFileName(path);
    // Only the file name is checked for a dot, so a dot in a folder name does not count as an
    // extension. For example, "out\tab" becomes "out/tab.asp" and keeps its own folder.
    if (file.find('.') == std::string::npos) path += ".asp";
    if (path.find('/') == std::string::npos) path = rtl::IncludeTrailingSlash(outputFolder) + path;
    return path;
}

double EpochYear(int32_t century, int32_t year) noexcept
{
    const double y = std::abs(century) * 100.0 + year;
    // The sign comes from the century alone, so century -3 and year 50 give -350.
    return century < 0 ? -y : y;
}

}  // namespace TEV64timeasp1
