/*
 * Reads and writes the Sukuyō program's files: the settings file in two ways, the lunar month
 * table and the hand-over line of the chosen person. SyukuSetteiRead is lenient: it keeps defaults
 * for missing values, clamps bad ones and raises rtl I/O errors through ReadInteger and AllText.
 * SyukuSetteiTake is strict and returns a fault value while leaving the caller's settings
 * untouched. SyukuHandOverRead turns the hand-over line's universal time into local time of the
 * zone, and falls back to the present moment at the home place when no usable person is found.
 */
#include "east_asian/sukuyo/files.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "core/coordinates.h"
#include "east_asian/table_file_message.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64syuku1 {

namespace {

// Returns false only when the stream has no words left. A word that is not wholly a base-10
// integer raises InvalidNumber, for example "12x", where stoll stops after two characters; so does
// a word stoll rejects outright.
bool ReadInteger(std::istringstream& in, int32_t& value, const std::string& path)
{
    std::string word;
    if (!(in >> word))
        return false;
    size_t used = 0;
    try {
        const long long v = std::stoll(word, &used, 10);
        value = static_cast<int32_t>(v);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size())
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::InvalidNumber, path);
    return true;
}

// The lines are joined with "\n" so one istringstream can read numbers across them; a failed read
// raises through the Checked mode.
std::string AllText(const std::string& path)
{
    std::string text;
    for (const std::string& line : rtl::ReadAllLines(rtl::ResolvePath(path), rtl::TIoMode::Checked))
        text += line + "\n";
    return text;
}

}  // namespace

TSyukuSettei SyukuSetteiRead(const std::string& path)
{
    std::istringstream in(AllText(path));
    TSyukuSettei s;
    // The chain stops at the first missing value, so a file holding only two numbers keeps the
    // default Count and Method.
    if (ReadInteger(in, s.BackColor, path) && ReadInteger(in, s.TextColor, path) && ReadInteger(in, s.Count, path))
        (void)ReadInteger(in, s.Method, path);
    // For example, a saved count of 29 becomes 27.
    if (s.Count != 27 && s.Count != 28)
        s.Count = 27;
    if (s.Method < 0 || s.Method > 2)
        s.Method = 0;
    return s;
}

EastAsian::TOwnFileFault SyukuSetteiTake(std::string_view bytes, TSyukuSettei& settei, EastAsian::TOwnFileCount* count)
{
    using EastAsian::TOwnFileFault;
    // The bytes are judged before they are split, so an encoding fault is reported as such and not
    // as a wrong line count.
    if (const TOwnFileFault fault = EastAsian::OwnFileBytesFault(bytes, true); fault != TOwnFileFault::None)
        return fault;
    const std::vector<std::string> lines = EastAsian::OwnFileLines(bytes);
    if (const TOwnFileFault fault = EastAsian::OwnFileCountFault(lines.size(), 4, count); fault != TOwnFileFault::None)
        return fault;
    TSyukuSettei s;
    // out may be written even when its range check fails, but it belongs to the local s, so settei
    // changes only after all four lines pass.
    const auto whole = [&](size_t i, int32_t lo, int32_t hi, int32_t& out) {
        return rtl::TryStrToInt(rtl::TrimView(lines[i]), out) && out >= lo && out <= hi;
    };
    if (!whole(0, 0, 0xFFFFFF, s.BackColor) || !whole(1, 0, 0xFFFFFF, s.TextColor) || !whole(2, 27, 28, s.Count) ||
        !whole(3, 0, 2, s.Method))
        return TOwnFileFault::BadValue;
    settei = s;
    return TOwnFileFault::None;
}

EastAsian::TOwnFileFault SyukuSetteiLoad(const std::string& path, TSyukuSettei& settei, EastAsian::TOwnFileCount* count)
{
    std::string bytes;
    if (!TEV64vmqxcommA1::ReadWholeFile(path, bytes)) return EastAsian::TOwnFileFault::Unreadable;
    return SyukuSetteiTake(bytes, settei, count);
}

std::string SyukuSetteiText(const TSyukuSettei& s)
{
    char buf[64];
    // CRLF endings. Even four full-width int32 values, at most 52 characters, fit the 64-byte
    // buffer.
    std::snprintf(buf, sizeof buf, "%12d\r\n%12d\r\n%3d\r\n%2d\r\n", s.BackColor, s.TextColor, s.Count, s.Method);
    return buf;
}

std::string SyukuSetteiWrite(const std::string& path, const TSyukuSettei& s)
{
    rtl::TUnwritable why = rtl::TUnwritable::None;
    (void)rtl::WriteFileAtomic(path, SyukuSetteiText(s), &why);
    return rtl::UnwritableMessage(path, why);
}

void SyukuMonthTableRead(const std::string& path, TLunarMonthTable& table)
{
    // The bytes are held to the suite's one rule for its text files first: an empty file or one
    // of no text (another encoding among them) is named as such, not as a table cut short.
    const std::string bytes = EastAsian::TableFileBytes(path, false);
    // Months are taken by their place from the first: a year's line repeated or lost would move
    // every later date by a year's months.
    if (std::string cause = TEV64vmqxcommA1::LineCountCause(bytes, TEV64vmqxcommA1::LunarMonthTableLines);
        !cause.empty())
        throw EastAsian::ETableFileDamage(cause + "。", path);
    std::istringstream in(bytes);
    TLunarMonthTable read{};
    // ReadInteger returns false when the text ends before every entry is filled, which is reported
    // as reading beyond the end.
    for (int32_t& v : read)
        if (!ReadInteger(in, v, path))
            rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::ReadBeyondEnd, path);
    // The walk relies on month lengths of 29 or 30 days, each 0 (leap marker) before a length.
    for (size_t i = 0; i < read.size(); ++i) {
        const int32_t v = read[i];
        const bool length = v == 29 || v == 30;
        const bool marker = v == 0 && i + 1 < read.size() && (read[i + 1] == 29 || read[i + 1] == 30);
        if (!length && !marker)
            rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::InvalidNumber, path);
    }
    // The table is assigned only after every check, so a raised error leaves the caller's table as
    // it was.
    table = read;
}

int32_t SyukuHandOverLine(const std::string& line, TEV64vmqxcommA1::NatalDataRecord& rec)
{
    std::istringstream in(line);
    TEV64vmqxcommA1::NatalDataRecord r;
    if (!(in >> r.Dymd >> r.Dhms >> r.Dlon >> r.Dlat))
        return SyukuHandOverNone;
    // Numbers no date or place can have are no numbers of this line either.
    if (!TEV64vmqxcommA1::IsPackedCalendarMoment(r.Dymd, r.Dhms) || !TEV64vmqxcommA1::IsLongitude(r.Dlon) ||
        !TEV64vmqxcommA1::IsLatitude(r.Dlat))
        return SyukuHandOverNone;
    int32_t result = SyukuHandOverFound;
    std::string rest;
    std::getline(in, rest);
    // The rest is capped at 256 bytes before the field search.
    if (rest.size() > 256)
        rest.resize(256);
    // "place","name","remark",sex: the place opens at the first quote of the first 100 bytes.
    const size_t q = rest.substr(0, 100).find('"');
    if (q != std::string::npos) {
        // Each field ends at the next `","`. A missing separator lets the field run to the end of
        // rest and ends the chain: `"Tokyo` alone gives Dnat "Tokyo" and an empty name.
        const size_t placeEnd = rest.find("\",\"", q + 1);
        r.Dnat = rest.substr(q + 1, placeEnd == std::string::npos ? std::string::npos : placeEnd - q - 1);
        if (placeEnd != std::string::npos) {
            const size_t nameStart = placeEnd + 3;
            const size_t nameEnd = rest.find("\",\"", nameStart);
            r.Dnam = rest.substr(nameStart, nameEnd == std::string::npos ? std::string::npos : nameEnd - nameStart);
            if (nameEnd != std::string::npos) {
                const size_t remarkStart = nameEnd + 3;
                // The remark ends at `",`, so the sex is the character two past remarkEnd: in
                // `"r",1` that is '1'.
                const size_t remarkEnd = rest.find("\",", remarkStart);
                r.Dnay = rest.substr(remarkStart,
                                     remarkEnd == std::string::npos ? std::string::npos : remarkEnd - remarkStart);
                if (remarkEnd != std::string::npos) {
                    // A bad sex costs only the sex: the person is kept with the default 0.
                    const char c = remarkEnd + 2 < rest.size() ? rest[remarkEnd + 2] : ' ';
                    if (c >= '0' && c <= '2')
                        r.Dsex = c - '0';
                    else
                        result = SyukuHandOverBadSex;
                }
            }
        }
    }
    rec = r;
    return result;
}

TEV64vmqxcommA1::NatalDataRecord SyukuPersonNow(double zone)
{
    TEV64vmqxcommA1::NatalDataRecord person;
    TEV64vmqxcommA1::PresentZoneMoment(zone, person.Dymd, person.Dhms);
    TEV64vmqxcommA1::TakeHomePlace(person);
    return person;
}

int32_t SyukuHandOverRead(const std::string& path, double zone, TEV64vmqxcommA1::NatalDataRecord& person)
{
    TEV64vmqxcommA1::NatalDataRecord read;
    int32_t result = SyukuHandOverNone;
    // A missing file skips reading. The read is Unchecked and its pending I/O result is taken and
    // dropped, so an unreadable file counts as having no lines.
    if (rtl::FileExists(path)) {
        const std::vector<std::string> lines = rtl::ReadAllLines(rtl::ResolvePath(path), rtl::TIoMode::Unchecked);
        (void)rtl::IOResult();
        if (!lines.empty())
            result = SyukuHandOverLine(lines.front(), read);
    }
    if (result == SyukuHandOverNone) {
        person = SyukuPersonNow(zone);
        return result;
    }
    // The line's universal time becomes a Julian day, and converting it back at zone replaces Dymd
    // and Dhms with local time.
    const double jd = TEV64vmqxcommA1::DYDTtoJuliandays(read.Dymd, read.Dhms, 0, 0);
    double y, mo, d, h, mi, s;
    TEV64vmqxcommA1::JuliandaystoDYDT(jd, zone, 0, y, mo, d, h, mi, s, read.Dymd, read.Dhms);
    // The last hours of 9999 UT are already the year 10000 east of Greenwich.
    if (!TEV64vmqxcommA1::IsPackedMomentSize(read.Dymd, read.Dhms)) {
        person = SyukuPersonNow(zone);
        return SyukuHandOverNone;
    }
    person = read;
    return result;
}

}  // namespace TEV64syuku1
