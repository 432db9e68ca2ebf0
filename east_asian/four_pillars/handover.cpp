/*
 * Reads the first line of the hand-over file into a natal record and converts its universal time
 * to local time at the given zone. ParseHandOverLine takes four numbers from the front, then three
 * quoted texts and a sex digit. NatDTempRead checks the date and place before the zone shift and
 * the moment size after it. Any read or check failure replaces the person with PresentPerson at
 * the zone. Cut256 caps each text by counting UTF-8 lead bytes.
 */
#include "east_asian/four_pillars/handover.h"

#include <sstream>

#include "core/coordinates.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64sichu1 {

using namespace TEV64vmqxcommA1;

namespace {

// Cuts a text to 256 characters (code points), as the record's fixed text buffers did.
std::string Cut256(const std::string& s)
{
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only bytes that are not continuation bytes (10xxxxxx) are counted. The cut falls just
        // before the 257th character's lead byte, so no character is split; 257 three-byte
        // characters give the first 768 bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++chars > 256) return s.substr(0, i);
    }
    return s;
}

}  // namespace

NatalDataRecord ParseHandOverLine(const std::string& line, bool& sexOk)
{
    NatalDataRecord r;
    sexOk = false;
    std::istringstream numbers(line);
    std::string a, b, c, d;
    numbers >> a >> b >> c >> d;
    r.Dymd = rtl::ValFloat(a);
    r.Dhms = rtl::ValFloat(b);
    r.Dlon = rtl::ValFloat(c);
    r.Dlat = rtl::ValFloat(d);

    const size_t q = line.find('"');
    // The opening quote must lie within the first 100 bytes; otherwise the texts stay empty and
    // sexOk stays false.
    if (q == std::string::npos || q >= 100) return r;
    const size_t placeEnd = line.find("\",\"", q + 1);
    if (placeEnd == std::string::npos) return r;
    const size_t nameEnd = line.find("\",\"", placeEnd + 3);
    if (nameEnd == std::string::npos) return r;
    const size_t remarkEnd = line.find("\",", nameEnd + 3);
    if (remarkEnd == std::string::npos) return r;
    r.Dnat = Cut256(line.substr(q + 1, placeEnd - q - 1));
    r.Dnam = Cut256(line.substr(placeEnd + 3, nameEnd - placeEnd - 3));
    r.Dnay = Cut256(line.substr(nameEnd + 3, remarkEnd - nameEnd - 3));
    // The sex digit is the character two past the closing quote of the remark: in `"remark",1`,
    // remarkEnd points at that quote and +2 reaches '1'.
    const char sex = remarkEnd + 2 < line.size() ? line[remarkEnd + 2] : '\0';
    sexOk = sex >= '0' && sex <= '2';
    r.Dsex = sexOk ? sex - '0' : 0;
    return r;
}

NatalDataRecord PresentPerson(double zone)
{
    NatalDataRecord person;
    TEV64vmqxcommA1::PresentZoneMoment(zone, person.Dymd, person.Dhms);
    TakeHomePlace(person);
    return person;
}

int32_t NatDTempRead(const std::string& folder, double zone, NatalDataRecord& person)
{
    std::string line;
    bool read = false;
    try {
        rtl::TTextFile f(folder + "NatDTemp.tmp");
        f.Reset();
        read = f.ReadLn(line);
        f.CloseFile();
    } catch (const rtl::EInOutError&) {
        // An I/O error while reading is treated the same as a missing file.
        read = false;
    }
    if (!read) {
        person = PresentPerson(zone);
        return HandOverNone;
    }
    bool sexOk = false;
    NatalDataRecord r = ParseHandOverLine(line, sexOk);
    // The record is checked before conversion so that DYDTtoJuliandays only ever receives a real
    // moment and a place on the Earth.
    if (!IsPackedCalendarMoment(r.Dymd, r.Dhms) || !IsLongitude(r.Dlon) || !IsLatitude(r.Dlat)) {
        person = PresentPerson(zone);
        return HandOverBadValue;
    }
    // Universal time in the file, local time at the zone in memory.
    const double dayNumber = DYDTtoJuliandays(r.Dymd, r.Dhms, 0, 0);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    JuliandaystoDYDT(dayNumber, zone, 0, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
    // The last hours of 9999 UT are already the year 10000 east of Greenwich.
    if (!IsPackedMomentSize(r.Dymd, r.Dhms)) {
        person = PresentPerson(zone);
        return HandOverBadValue;
    }
    person = r;
    // An unreadable sex keeps the record but reports HandOverBadSex, with sex 0 already set by
    // ParseHandOverLine.
    return sexOk ? HandOverRead : HandOverBadSex;
}

}  // namespace TEV64sichu1
