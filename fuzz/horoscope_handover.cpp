// The horoscope program's hand-over file "NatDTemp.tmp": the subject and the members of a
// composite, in local time of the base settings' zone.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/coordinates.h"
#include "fuzz/fuzz_support.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/window_routines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64nptKZ001chartnpt;
    fuzz::WriteInput("NatDTemp.tmp", data, size);
    // The input was just written to the scratch folder, and CurrentDirStr points there, ending in
    // a slash.
    CurrentDirStr = fuzz::ScratchFolder().string() + "/";
    // The zone of the base settings, in which the hand-over moments are local time.
    BaseSettei.ddu = 0.375;
    ChartMessage = nullptr;
    // Static keeps the large record set off the stack; every record is reset below because static
    // storage would otherwise keep the last input's values.
    static NatalDataRecordSet1000 records;
    for (auto& r : records) r = TEV64vmqxcommA1::NatalDataRecord{};
    const int32_t n = ReadTempNData(records);
    // n is the index of the last record filled, not a count: 0 means the subject alone; negative
    // results are the two error codes.
    FUZZ_CHECK(n == HandOverReadError || n == HandOverBadLine || (n >= 0 && n <= 1000));
    if (n < 0) return 0;
    for (int32_t i = 0; i <= n; ++i) {
        const auto& r = records[static_cast<size_t>(i)];
        FUZZ_CHECK(TEV64vmqxcommA1::IsPackedMomentSize(r.Dymd, r.Dhms));
        FUZZ_CHECK(std::isfinite(r.Dlon) && std::fabs(r.Dlon) <= 180.0);
        FUZZ_CHECK(std::isfinite(r.Dlat) && std::fabs(r.Dlat) <= 90.0);
        FUZZ_CHECK(r.Dsex >= 0 && r.Dsex <= 2);
    }
    return 0;
}
