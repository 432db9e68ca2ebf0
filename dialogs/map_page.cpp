/*
 * Builds the file paths of a map page, reads and checks its georeference file, and converts
 * between picture pixels and longitude and latitude with that georeference. A page's georeference
 * is read once with GeoreferenceRead and then passed to the conversion functions, which keep no
 * state of their own. The row functions step the row of page buttons round in a circle.
 */
#include "dialogs/map_page.h"

#include <cmath>
#include <cstdio>

#include "core/text_file_check.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommD2 {

std::string MapPagePath(const std::string& systemFolder, int32_t page, const std::string& extension)
{
    char name[32];
    // Three digits with leading zeros: page 7 gives "g/VMSM007".
    std::snprintf(name, sizeof name, "g/VMSM%03d", static_cast<int>(page));
    return rtl::ResolvePath(rtl::NormalizePath(systemFolder + name + extension));
}

int32_t GeoreferenceRead(const std::string& path, TGeoreference& geo)
{
    double numbers[4] = {};
    // The four values are taken by their place: one repeated or lost would put the origin into
    // the scale or the scale into the origin.
    if (std::string bytes; TEV64vmqxcommA1::ReadWholeFile(path, bytes) &&
                           !TEV64vmqxcommA1::CountCause(TEV64vmqxcommA1::TextValues(bytes).size(), 4,
                                                        TEV64vmqxcommA1::TCounted::Values)
                                .empty())
        return 2;
    try {
        rtl::TTextFile file(path, rtl::TIoMode::Checked);
        try {
            file.Reset();
        } catch (const rtl::EInOutError&) {
            // Only a failed open gives 1; any other I/O error while reading gives 2.
            return 1;
        }
        for (double& n : numbers) {
            // Fewer than four numbers ends the read here, with geo still untouched.
            if (file.Eof()) return 2;
            n = file.ReadFloat();
        }
        file.CloseFile();
    } catch (const rtl::EInOutError&) {
        return 2;
    }
    const TGeoreference read{numbers[0], numbers[1], numbers[2], numbers[3]};
    for (double n : numbers)
        if (!std::isfinite(n)) return 2;
    // A zero scale is refused here because MapPixelToLonLat divides by it.
    if (read.mapOX == 0 || read.mapOY == 0) return 2;
    geo = read;
    return 0;
}

double MapHundredths(double v) noexcept
{
    // Adding 0.49999999 rather than 0.5 sends exact halves down: 0.125 gives 12.99999999, floor
    // 12, so 0.12.
    return rtl::Floor32(v * 100.0 + 0.49999999) / 100.0;
}

double MapWrap(double v) noexcept
{
    // Example: 180 gives floor(540.00001 / 360) = 1, so -180; 190 gives -170.
    return v - rtl::Floor32((v + 180.00001) / 360.0) * 360.0;
}

bool MapPixelToLonLat(const TGeoreference& geo, double x, double y, double& lon, double& lat) noexcept
{
    if (!(std::isfinite(geo.mapOX) && std::isfinite(geo.mapOY)) || geo.mapOX == 0 || geo.mapOY == 0) return false;
    lon = MapWrap(MapHundredths((x - geo.mapPX) / geo.mapOX));
    lat = MapWrap(MapHundredths((geo.mapPY - y) / geo.mapOY));
    return true;
}

void MapLonLatToPixel(const TGeoreference& geo, double lon, double lat, double& x, double& y) noexcept
{
    x = geo.mapPX + lon * geo.mapOX;
    y = geo.mapPY - lat * geo.mapOY;
}

std::string MapPointText(double lon, double lat)
{
    return "E" + rtl::FloatToStr(lon) + "  N" + rtl::FloatToStr(lat);
}

int32_t MapRowUp(int32_t row) noexcept
{
    // Taking row % MapPageRows first and then adding MapPageRows keeps the result non-negative:
    // row 0 gives (0 + 7 - 1) % 7 = 6.
    return ((row % MapPageRows) + MapPageRows - 1) % MapPageRows;
}

int32_t MapRowDown(int32_t row) noexcept
{
    return ((row % MapPageRows) + MapPageRows + 1) % MapPageRows;
}

}  // namespace TEV64vmqxcommD2
