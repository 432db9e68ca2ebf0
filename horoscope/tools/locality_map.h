#pragma once
// The astro-locality map of the full horoscope program (unit TEV64nptKZ506map), computation side:
// where on Earth a chart point stands on the upper or lower meridian, on the horizon or at a
// zenith distance equal to an aspect angle, as geographic samples and as the lines and labels
// over a map page. The window (TForm506) loads the page and paints.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace TEV64nptKZ506map {

/// Chart points 0..22 and line kinds 0..12 of the map.
inline constexpr int32_t MapPointCount = 23;
inline constexpr int32_t MapKindCount = 13;
/// Zenith distance K of each line kind in degrees (the chart's first 13 aspect angles): kind 0
/// is the MC line, 7 the horizon, 12 the IC line, the others circles of radius K.
inline constexpr std::array<double, MapKindCount> MapKindAngle = {0,   30,  36,  45,  51.42857, 60, 72,
                                                                   90,  120, 135, 144, 150,      180};
/// The order in which the kinds are drawn: IC, MC, horizon, then the circles.
inline constexpr std::array<int32_t, MapKindCount> MapKindOrder = {12, 0, 7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};
/// Width in pixels of one cell of the point and kind grids.
inline constexpr int32_t MapGridCellWidth = 20;
/// Colours (BBGGRR) of the MC and IC labels, which stand on black boxes.
inline constexpr int32_t MapIcColour = 0xC0C0C0;
inline constexpr int32_t MapMcColour = 0xFFFFFF;
/// Colours of the MC line (navy, dashed) and the IC line (dark magenta, dotted): dark enough to
/// stand out from the pale sea and land of the map pages.
inline constexpr int32_t MapMcLineColour = 0xA00000;
inline constexpr int32_t MapIcLineColour = 0x8C008C;
/// The horizon, the circles and an MC label moved to the top.
inline constexpr int32_t MapRed = 0x0000FF;

// ---- Module state (kept for the program run) ----
/// 1 = draw the lines of point p (0..22); written by the point grid and its presets.
extern std::array<int32_t, MapPointCount> mPbyte;
/// 1 = draw line kind k (0..12); written by the kind grid and its presets.
extern std::array<int32_t, MapKindCount> mAbyte;
/// Georeference of the page shown: pixel column of longitude 0, pixel row of latitude 0, pixels
/// per degree of longitude (east to the right) and of latitude (north up).
extern double mapPX, mapPY, mapOX, mapOY;
/// Whether the picture shown and mapPX..mapOY belong to one page that was read whole; no line is
/// drawn while it is false.
extern bool MapPageUsable;

/// The label of a line kind: "Mc", "AD", "Ic" or the aspect glyph of its angle.
[[nodiscard]] std::string MapKindLabel(int32_t kind);
/// The glyph of chart point p of the symbol font (U+E000 + p), UTF-8.
[[nodiscard]] std::string MapPointGlyph(int32_t point);

/// Point presets 0 none, 1 standard (points 0..11), 2 all; another preset changes nothing.
void MapPointPreset(int32_t preset, std::array<int32_t, MapPointCount>& flags) noexcept;
/// Kind presets 0 none, 1 IC-MC, 2 horizon, 3 IC-MC and horizon, 4 major (0, 60, 90, 120, 180),
/// 5 all; another preset changes nothing.
void MapKindPreset(int32_t preset, std::array<int32_t, MapKindCount>& flags) noexcept;
/// Toggles the flag of the grid cell under the click column x (cells MapGridCellWidth wide).
/// @return the cell toggled; -1 (nothing changed) left of the first or right of the last cell
int32_t MapGridToggle(std::span<int32_t> flags, int32_t x) noexcept;

/// Reads the georeference of page n (0..69) of the system folder into mapPX..mapOY.
/// @return 0 read; 1 the file is missing; 2 it is malformed (mapPX..mapOY unchanged on 1 and 2)
[[nodiscard]] int32_t ReadMapCalibration(const std::string& systemFolder, int32_t n);

// ---- Geometry (degrees; longitudes east positive, latitudes north positive) ----
/// Right ascension of the meridian at east longitude lon0 for a UT day number (MJD), by the
/// mean sidereal rate 1.002737909 turns per day from day 40000, in [0, 360).
[[nodiscard]] double MapRAMC(double dayUT, double lon0Deg) noexcept;
/// The longitude where a point of right ascension RA culminates: RA + lon0 - RAMC, not reduced.
[[nodiscard]] double MapSubPointLongitude(double RA, double lon0Deg, double RAMC) noexcept;
/// The latitude at which a point of right ascension RA and declination DC stands on the horizon
/// seen from longitude lon, in (-90, 90).
[[nodiscard]] double MapHorizonLatitude(double lonDeg, double RA, double DC, double lon0Deg, double RAMC) noexcept;
/// Sample j (0..720, bearing j / 2 degrees from due south through east) of the circle of places
/// that see the point at zenith distance K: longitude in [-180, 180] and latitude.
void MapCircleSample(int32_t j, double K, double RA, double DC, double lon0Deg, double RAMC, double& lonDeg,
                     double& latDeg) noexcept;

// ---- Lines over a page ----
/// The page: georeference, picture size in pixels and the label unit MFS.
struct TMapFrame {
    double PX = 0;
    double PY = 0;
    double OX = 0;
    double OY = 0;
    int32_t Width = 640;
    int32_t Height = 400;
    double MFS = 10;
};
enum class TMapPen : uint8_t { Solid, Dash, Dot };
struct TMapSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Colour = MapRed;
    TMapPen Pen = TMapPen::Solid;
};
/// A label: top-left corner, colour and text (point glyph and kind label).
struct TMapLabel {
    double X = 0, Y = 0;
    int32_t Colour = MapRed;
    int32_t Kind = 0;
    std::string Text;
};
struct TMapLines {
    std::vector<TMapSegment> Segments;
    std::vector<TMapLabel> Labels;
};

/// A column x into one turn of the page: x - W floor(x / W), W = Int(OX x 360); x as it is when W
/// is not above 0.
[[nodiscard]] double MapWrapX(const TMapFrame& frame, double x) noexcept;
/// Appends the lines and labels of the chosen kinds of one point to out, in the drawing order.
void MapLineGeometry(const TMapFrame& frame, int32_t point, double RA, double DC, double lon0Deg, double RAMC,
                     const std::array<int32_t, MapKindCount>& kinds, TMapLines& out);

/// Right ascension and declination of point p of ring (0 natal, 1 progressed, 2 transit) of the
/// current tab, the natal longitude lon0 and the RAMC of the ring's moment (the transit moment
/// for ring 2, the natal one otherwise) at lon0.
void MapPointOfChart(int32_t point, int32_t ring, double& RA, double& DC, double& lon0Deg, double& RAMC);

}  // namespace TEV64nptKZ506map
