// The Nine Star program's hand-over file "NatDTemp.tmp": the person it starts with, then the
// pillars of that moment as the first chart shows them.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/coordinates.h"
#include "east_asian/nine_star/pillars.h"
#include "east_asian/nine_star/reading_state.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sangen1;
    namespace A1 = TEV64vmqxcommA1;
    const std::string path = fuzz::WriteInput("NatDTemp.tmp", data, size);
    constexpr double zone = 0.375;
    A1::NatalDataRecord person;
    person.Dymd = 20240101;
    const int32_t rc = NatDTempRead(path, zone, person);
    FUZZ_CHECK(rc >= HandOverRead && rc <= HandOverBadValue);
    FUZZ_CHECK(std::isfinite(person.Dlon) && std::fabs(person.Dlon) <= 180.0);
    FUZZ_CHECK(std::isfinite(person.Dlat) && std::fabs(person.Dlat) <= 90.0);
    FUZZ_CHECK(A1::IsPackedMomentSize(person.Dymd, person.Dhms));
    FUZZ_CHECK(person.Dsex >= 0 && person.Dsex <= 2);
    if (rc == HandOverNone || rc == HandOverBadValue) FUZZ_CHECK(person.Dymd == 20240101);
    if (rc != HandOverRead && rc != HandOverBadSex) return 0;

    // The pillars, without an ephemeris file (the Sun then reads as 0): every index in its table.
    vmqxBaseSettei.ddu = zone;
    vmqxBaseSettei.EPHEMERIS = (fuzz::ScratchFolder() / "no-ephemeris.dat").string();
    const double day = A1::DYDTtoJuliandays(person.Dymd, person.Dhms, zone, 0);
    const TSangenPillars p = SichuPillars(day, person.Dlon, 0, 0);
    for (size_t i = 0; i < 4; ++i) {
        FUZZ_CHECK(p.Stem[i] >= 0 && p.Stem[i] <= 9 && p.Branch[i] >= 0 && p.Branch[i] <= 11);
        FUZZ_CHECK(p.Star[i] >= 1 && p.Star[i] <= 9);
    }
    return 0;
}
