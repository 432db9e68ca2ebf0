// The Sukuyo program's hand-over file: the person it starts with.
#include <cmath>
#include <cstdint>
#include <string>

#include "east_asian/sukuyo/files.h"
#include "core/coordinates.h"
#include "fuzz/fuzz_support.h"

// Reads the Sukuyo hand-over file at a zone of 0.375 day (+09:00) and checks that the result is
// one of three codes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64syuku1;
    const std::string path = fuzz::WriteInput("NatDTemp.tmp", data, size);
    TEV64vmqxcommA1::NatalDataRecord person;
    const int32_t rc = SyukuHandOverRead(path, 0.375, person);
    FUZZ_CHECK(rc == SyukuHandOverFound || rc == SyukuHandOverNone || rc == SyukuHandOverBadSex);
    // These checks hold for every code, so even a refused or empty file must leave coordinates on
    // the Earth, a packed calendar moment and a sex code from 0 to 2.
    FUZZ_CHECK(std::isfinite(person.Dlon) && std::fabs(person.Dlon) <= 180.0);
    FUZZ_CHECK(std::isfinite(person.Dlat) && std::fabs(person.Dlat) <= 90.0);
    FUZZ_CHECK(TEV64vmqxcommA1::IsPackedCalendarMoment(person.Dymd, person.Dhms));
    FUZZ_CHECK(person.Dsex >= 0 && person.Dsex <= 2);
    return 0;
}
