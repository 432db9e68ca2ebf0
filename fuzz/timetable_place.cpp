// The aspect time table's transit place file "NatPTemp.tmp": a place on the Earth, and what is
// written read back to the same text.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "timetable/settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64timeasp1;
    const std::string path = fuzz::WriteInput(NatPTempFileName, data, size);
    TTransitPlace p;
    (void)NatPTempRead(path, p);
    FUZZ_CHECK(std::isfinite(p.Dlon) && std::fabs(p.Dlon) <= 180.0);
    FUZZ_CHECK(std::isfinite(p.Dlat) && std::fabs(p.Dlat) <= 90.0);

    const std::string copy = (fuzz::ScratchFolder() / "NatPTemp_copy.tmp").string();
    FUZZ_CHECK(NatPTempWrite(copy, p) == 0);
    TTransitPlace back;
    FUZZ_CHECK(NatPTempRead(copy, back));
    // Three decimals are written: the text is the fixed point, not the double.
    FUZZ_CHECK(std::fabs(back.Dlon - p.Dlon) <= 0.0005 + 1e-9 && std::fabs(back.Dlat - p.Dlat) <= 0.0005 + 1e-9);
    TTransitPlace again;
    FUZZ_CHECK(NatPTempWrite(copy, back) == 0 && NatPTempRead(copy, again));
    FUZZ_CHECK(again.Dlon == back.Dlon && again.Dlat == back.Dlat);
    if ((p.Dnat + p.Dnay).find_first_of("\r\n") == std::string::npos)
        FUZZ_CHECK(back.Dnat == p.Dnat && back.Dnay == p.Dnay);
    return 0;
}
