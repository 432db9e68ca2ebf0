// The one-wheel horoscope program's place file "NatHTemp.tmp": a place on the Earth or nothing,
// and what is written read back equal.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "horoscope_small/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64horon001;
    const std::string path = fuzz::WriteInput(PlaceFileName, data, size);
    NatalDataRecord r;
    r.Dlon = 139.75;
    r.Dlat = 35.5;
    r.Dnat = "東京";
    const bool taken = NatHTempRead(path, r);
    FUZZ_CHECK(std::isfinite(r.Dlon) && std::fabs(r.Dlon) <= 180.0);
    FUZZ_CHECK(std::isfinite(r.Dlat) && std::fabs(r.Dlat) <= 90.0);
    if (!taken) FUZZ_CHECK(r.Dlon == 139.75 && r.Dlat == 35.5 && r.Dnat == "東京");

    const std::string copy = (fuzz::ScratchFolder() / "NatHTemp_copy.tmp").string();
    FUZZ_CHECK(NatHTempWrite(copy, r) == 0);
    NatalDataRecord back;
    FUZZ_CHECK(NatHTempRead(copy, back));
    FUZZ_CHECK(back.Dlon == r.Dlon && back.Dlat == r.Dlat);
    // A place name or remark holding a line break cannot come back as one line.
    if (r.Dnat.find_first_of("\r\n") == std::string::npos && r.Dnay.find_first_of("\r\n") == std::string::npos)
        FUZZ_CHECK(back.Dnat == r.Dnat && back.Dnay == r.Dnay);
    return 0;
}
