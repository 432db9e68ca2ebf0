// The Zi Wei Dou Shu program's hand-over file "NatDTemp.tmp": the subject it starts with, a
// moment of the calendars and a place on the Earth, or the present moment.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/coordinates.h"
#include "east_asian/ziwei/sibi_subject.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sibi1;
    const std::string path = fuzz::WriteInput("NatDTemp.tmp", data, size);
    TEV64vmqxcommA1::NatalDataRecord r;
    const int32_t rc = SubjectRead(path, 0.375, 20240601, 120000, r);
    FUZZ_CHECK(rc >= SubjectFromFile && rc <= SubjectBadValue);
    FUZZ_CHECK(std::isfinite(r.Dlon) && std::fabs(r.Dlon) <= 180.0);
    FUZZ_CHECK(std::isfinite(r.Dlat) && std::fabs(r.Dlat) <= 90.0);
    FUZZ_CHECK(TEV64vmqxcommA1::IsPackedCalendarMoment(r.Dymd, r.Dhms));
    FUZZ_CHECK(r.Dsex >= 0 && r.Dsex <= 2);
    if (rc == SubjectNone || rc == SubjectBadValue) FUZZ_CHECK(r.Dymd == 20240601 && r.Dhms == 120000);
    return 0;
}
