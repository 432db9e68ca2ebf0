// The Four Pillars program's hand-over file "NatDTemp.tmp": the person it starts with.
#include <cmath>
#include <cstdint>
#include <string>

#include "east_asian/four_pillars/handover.h"
#include "core/coordinates.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sichu1;
    fuzz::WriteInput("NatDTemp.tmp", data, size);
    TEV64vmqxcommA1::NatalDataRecord person;
    // Whatever code comes back, the record must hold a finite place on the Earth, a calendar
    // moment and a sex code of 0 to 2, so a refused file still leaves usable values.
    const int32_t rc = NatDTempRead(fuzz::ScratchFolder().string() + "/", 0.375, person);
    FUZZ_CHECK(rc >= HandOverRead && rc <= HandOverBadValue);
    FUZZ_CHECK(std::isfinite(person.Dlon) && std::fabs(person.Dlon) <= 180.0);
    FUZZ_CHECK(std::isfinite(person.Dlat) && std::fabs(person.Dlat) <= 90.0);
    FUZZ_CHECK(TEV64vmqxcommA1::IsPackedCalendarMoment(person.Dymd, person.Dhms));
    FUZZ_CHECK(person.Dsex >= 0 && person.Dsex <= 2);
    // Each line alone, as the reader parses it.
    const std::string line(reinterpret_cast<const char*>(data), size < 512 ? size : 512);
    bool sexOk = false;
    const TEV64vmqxcommA1::NatalDataRecord one = ParseHandOverLine(line, sexOk);
    // Even a line the parser cannot make sense of must give a sex code in range.
    FUZZ_CHECK(one.Dsex >= 0 && one.Dsex <= 2);
    return 0;
}
