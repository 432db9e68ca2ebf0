#pragma once
// The world map pages and their georeference.
//
// Page n (0..69) is SYSTEMDAT + "g/VMSM" + n in three digits + ".BMP" (the picture) and + ".g2"
// (the georeference): four decimal numbers separated by white space,
//   mapPX  pixel column of longitude 0 (may lie outside the picture)
//   mapPY  pixel row of latitude 0
//   mapOX  pixels per degree of longitude, eastward
//   mapOY  pixels per degree of latitude, northward (rows grow southward)
// so a page is an equirectangular grid: X = mapPX + lon * mapOX, Y = mapPY - lat * mapOY, X and Y
// counted from 0 at the top left pixel. Written by tools/map_pages.
#include <cstdint>
#include <string>

namespace TEV64vmqxcommD2 {

/// The number of map pages, seven rows of ten.
inline constexpr int32_t MapPageCount = 70;
/// Pages on one row of page buttons.
inline constexpr int32_t MapPagesPerRow = 10;
/// Rows of page buttons.
inline constexpr int32_t MapPageRows = 7;

/// The georeference of one page.
struct TGeoreference {
    double mapPX = 0;  // pixel column of longitude 0
    double mapPY = 0;  // pixel row of latitude 0
    double mapOX = 0;  // pixels per degree of longitude
    double mapOY = 0;  // pixels per degree of latitude
};

/// The path of page n's file with the extension (".BMP" or ".g2"), case resolved.
[[nodiscard]] std::string MapPagePath(const std::string& systemFolder, int32_t page, const std::string& extension);

/// Reads a georeference file into geo; geo is unchanged unless the whole file is good.
/// @return 0 read; 1 the file cannot be opened; 2 it holds more or fewer than four values, a text
///         that is no number, or a scale that is zero or not finite
[[nodiscard]] int32_t GeoreferenceRead(const std::string& path, TGeoreference& geo);

/// A value to the nearest 0.01, a value halfway between two hundredths going to the lower one.
[[nodiscard]] double MapHundredths(double v) noexcept;
/// A longitude into [-180, 180): 180 becomes -180.
[[nodiscard]] double MapWrap(double v) noexcept;

/// The longitude and latitude of pixel (x, y), rounded to hundredths and wrapped into [-180, 180).
/// @return false (outputs unchanged) when a scale of geo is zero or not finite
[[nodiscard]] bool MapPixelToLonLat(const TGeoreference& geo, double x, double y, double& lon, double& lat) noexcept;
/// The pixel (fractional) at which a longitude and latitude lie.
void MapLonLatToPixel(const TGeoreference& geo, double lon, double lat, double& x, double& y) noexcept;

/// The status text of a point: "E" longitude "  N" latitude; west and south as negative numbers.
[[nodiscard]] std::string MapPointText(double lon, double lat);

/// The page row after the up button (row 0 goes to row 6) or the down button (row 6 to row 0).
[[nodiscard]] int32_t MapRowUp(int32_t row) noexcept;
[[nodiscard]] int32_t MapRowDown(int32_t row) noexcept;

}  // namespace TEV64vmqxcommD2
