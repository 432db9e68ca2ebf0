// A place list file: entries, the rows of both views, and the coordinate texts read back.
#include <cmath>
#include <cstdint>
#include <string>

#include "dialogs/place_list.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64vmqxcommD1;
    const std::string path = fuzz::WriteInput("NATALPO.dat", data, size);
    static TNatPoDataTable table;
    int32_t count = -1;
    FUZZ_CHECK(PlaceListRead(path, table, count) == 0);
    FUZZ_CHECK(count >= 0 && count <= MaxPlaceEntries);
    const int32_t width = PlaceNameWidth(table, count);
    for (int32_t i = 0; i < count; ++i) {
        const NatPoDataRecord& e = table[static_cast<size_t>(i)];
        FUZZ_CHECK(std::isfinite(e.Dlon) && std::fabs(e.Dlon) <= 180.0);
        FUZZ_CHECK(std::isfinite(e.Dlat) && std::fabs(e.Dlat) <= 90.0);
        (void)PlaceDataRow(e, width, true);
        (void)PlaceDataRow(e, width, false);
        (void)IsSubList(e);
        // The edit fields show a coordinate as plain decimals and read it back.
        for (const double v : {e.Dlon, e.Dlat}) {
            const std::string shown = CoordinateText(v, true);
            FUZZ_CHECK(shown.find_first_of("eE") == std::string::npos);
            double back = 12345;
            FUZZ_CHECK(chachstr60(shown, back));
            FUZZ_CHECK(std::fabs(back - v) <= 1e-6);
            (void)CoordinateText(v, false);
        }
    }
    (void)PlaceListColumns(count, 400, 16);
    // The edit boxes read what the user types with the same reader.
    const std::string text(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    double typed = 0;
    if (chachstr60(text, typed)) FUZZ_CHECK(std::isfinite(typed));
    return 0;
}
