#include "east_asian/ziwei/sibi_subject.h"

#include <string_view>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "core/coordinates.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64sibi1 {

namespace {

// A number read leniently: blanks skipped, then the field up to the next blank or double quote,
// as far as its start forms a decimal number (no number gives 0; the C library's words,
// hexadecimal forms and overflowing digits are no numbers).
double LenientNumber(const std::string& s, size_t& pos)
{
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    const size_t start = pos;
    while (pos < s.size() && s[pos] != ' ' && s[pos] != '\t' && s[pos] != '"') ++pos;
    return rtl::ValFloat(std::string_view(s).substr(start, pos - start));
}

}  // namespace

int32_t HandOverLineRead(const std::string& line, double ddu, TEV64vmqxcommA1::NatalDataRecord& rec)
{
    using namespace TEV64vmqxcommA1;
    NatalDataRecord r;
    size_t pos = 0;
    const double ymd = LenientNumber(line, pos);
    const double hms = LenientNumber(line, pos);
    r.Dlon = LenientNumber(line, pos);
    r.Dlat = LenientNumber(line, pos);
    const double jd = DYDTtoJuliandays(ymd, hms, 0, 0);
    double y, m, d, h, n, s;
    JuliandaystoDYDT(jd, ddu, 0, y, m, d, h, n, s, r.Dymd, r.Dhms);

    const std::string text = line.substr(pos, 256);
    int32_t code = 1;
    const size_t q = text.find('"');
    if (q != std::string::npos && q < 100) {
        const size_t placeEnd = text.find("\",\"", q + 1);
        const size_t nameEnd = placeEnd == std::string::npos ? placeEnd : text.find("\",\"", placeEnd + 3);
        const size_t remarkEnd = nameEnd == std::string::npos ? nameEnd : text.find("\",", nameEnd + 3);
        if (remarkEnd != std::string::npos) {
            r.Dnat = text.substr(q + 1, placeEnd - q - 1);
            r.Dnam = text.substr(placeEnd + 3, nameEnd - placeEnd - 3);
            r.Dnay = text.substr(nameEnd + 3, remarkEnd - nameEnd - 3);
            const size_t sexAt = remarkEnd + 2;
            if (sexAt < text.size() && text[sexAt] >= '0' && text[sexAt] <= '2') {
                r.Dsex = text[sexAt] - '0';
                code = 0;
            } else {
                code = 2;
            }
        }
    }
    rec = r;
    return code;
}

TEV64vmqxcommA1::NatalDataRecord PresentSubject(double nowPackedDate, double nowPackedTime)
{
    TEV64vmqxcommA1::NatalDataRecord r;
    r.Dymd = nowPackedDate;
    r.Dhms = nowPackedTime;
    TEV64vmqxcommA1::TakeHomePlace(r);
    return r;
}

int32_t SubjectRead(const std::string& path, double ddu, double nowPackedDate, double nowPackedTime,
                    TEV64vmqxcommA1::NatalDataRecord& rec)
{
    TEV64vmqxcommA1::NatalDataRecord r = PresentSubject(nowPackedDate, nowPackedTime);
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    (void)rtl::IOResult();  // errors are ignored: the record stays at the present moment
    int32_t code = SubjectNone;
    if (!lines.empty() && !lines[0].empty()) {
        // The numbers as they stand in the file: a date, time or place no calendar or map holds
        // is refused before the conversion to local time.
        size_t pos = 0;
        double v[4] = {};
        for (double& x : v) x = LenientNumber(lines[0], pos);
        if (!TEV64vmqxcommA1::IsPackedCalendarMoment(v[0], v[1]) || !TEV64vmqxcommA1::IsLongitude(v[2]) ||
            !TEV64vmqxcommA1::IsLatitude(v[3])) {
            rec = r;
            return SubjectBadValue;
        }
        TEV64vmqxcommA1::NatalDataRecord local = r;
        code = HandOverLineRead(lines[0], ddu, local) == 2 ? SubjectBadSex : SubjectFromFile;
        // The last hours of 9999 UT are already the year 10000 east of Greenwich.
        if (!TEV64vmqxcommA1::IsPackedMomentSize(local.Dymd, local.Dhms)) {
            rec = r;
            return SubjectBadValue;
        }
        r = local;
    }
    rec = r;
    return code;
}

}  // namespace TEV64sibi1
