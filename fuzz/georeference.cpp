// A map page's georeference file, and the pixel-to-place conversion that follows a click.
#include <cmath>
#include <cstdint>
#include <string>

#include "dialogs/map_page.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64vmqxcommD2;
    const std::string path = fuzz::WriteInput("VMSM000.g2", data, size);
    TGeoreference geo;
    // Four distinct markers let a refused read be told apart from one that changed any of the
    // fields.
    geo.mapPX = 1;
    geo.mapPY = 2;
    geo.mapOX = 3;
    geo.mapOY = 4;
    const int32_t rc = GeoreferenceRead(path, geo);
    // Only 0 (taken) and 2 (refused) may come back.
    FUZZ_CHECK(rc == 0 || rc == 2);
    if (rc != 0) {
        FUZZ_CHECK(geo.mapPX == 1 && geo.mapPY == 2 && geo.mapOX == 3 && geo.mapOY == 4);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(geo.mapOX) && geo.mapOX != 0);
    FUZZ_CHECK(std::isfinite(geo.mapOY) && geo.mapOY != 0);
    // Whole, half and edge pixels; a pixel that MapPixelToLonLat turns down is skipped, and the
    // rest must get through the text and the reverse conversion without failing.
    for (const double x : {0.0, 1.0, 319.5, 640.0}) {
        for (const double y : {0.0, 240.0, 479.0}) {
            double lon = 0, lat = 0;
            if (!MapPixelToLonLat(geo, x, y, lon, lat)) continue;
            (void)MapPointText(lon, lat);
            double px = 0, py = 0;
            // Only run, not compared, so rounding in the round trip cannot break the check.
            MapLonLatToPixel(geo, lon, lat, px, py);
        }
    }
    return 0;
}
