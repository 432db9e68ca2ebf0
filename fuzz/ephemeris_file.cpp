// The ephemeris file: the chart points of a moment inside the file's first days, read as a chart
// does, in every equinox mode and node source.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/ephemeris.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64vmqxcommA1;
    const std::string path = fuzz::WriteInput("TEV64eph.dat", data, size);
    EphemerisCacheClear();
    // A moment 15.25 days after the file's first day (integer 255 of block 0), as seconds.
    int32_t first = 0;
    if (size >= 1024) std::memcpy(&first, data + 255 * 4, sizeof first);
    const int64_t moment = (static_cast<int64_t>(first) * 4 + 61) * 21600;
    for (const uint8_t mode : {0, 1, 2, 4}) {
        PlanetPoints points{};
        points[0].LP = -1;
        int32_t rc = -1;
        try {
            rc = PlanetPointDataRead(moment, 139.7, 35.7, path, mode, mode % 3, mode & 1, 0, points);
        } catch (const rtl::EInOutError&) {
            FUZZ_CHECK(points[0].LP == -1);
            continue;
        }
        FUZZ_CHECK(rc == 0 || rc == 3);
        if (rc != 0) {
            FUZZ_CHECK(points[0].LP == -1);
            continue;
        }
        int32_t status = -1;
        const PlanetPointData moon = PlanetPointDataRead2(moment, 139.7, 35.7, path, mode, mode % 3, mode & 1, 0, 1, status);
        FUZZ_CHECK(status == 0);
        (void)moon;
    }
    EphemerisCacheClear();
    return 0;
}
