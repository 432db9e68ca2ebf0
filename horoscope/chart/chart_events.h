#pragma once
// Eclipse test of lunation charts, the discovery check, the altitude of a point and the 13-moon
// calendar text.
#include <cstdint>
#include <string>

#include "horoscope/chart/chart_tables.h"

namespace TEV64nptKZ001chartnpt {

/// Discovery masks of the last checkdiscover: 1 hides point k in ring r (and its aspect lines)
/// for that chart only. Recomputed by every check; the saved display tables Vbyte and Vbyte2 are
/// never changed by it.
extern TPointRingBytes DiscoverHide;
/// Point k of ring r is drawn: shown in Vbyte and discovered at the chart's moment.
[[nodiscard]] bool PointShown(int32_t k, int32_t r) noexcept;
/// The aspect lines of point k of ring r are drawn: shown in Vbyte2 and discovered.
[[nodiscard]] bool AspectLinesShown(int32_t k, int32_t r) noexcept;

/// Common language text 482 when the Sun and Moon of ring (pane 1) make a solar eclipse, 486 for
/// a lunar eclipse, else text unchanged. The moment is Ettrans, mirrored about Etnatal for the
/// converse kinds of the current tab; the Moon's distance is taken at that same moment.
[[nodiscard]] std::string CheckEclips(const std::string& text, const PlanetPointNPT& points, int32_t ring);

/// With DATAdiscover = 1, marks in DiscoverHide the bodies not yet discovered at the natal
/// moments (rings 0 and 1) and the transit moment (ring 2); with 0 clears the marks.
void checkdiscover(int64_t etNatal, int64_t etNatal2, int64_t etTransit);

/// Altitude in degrees [-180, 180) of the point (ecliptic longitude lp, declination dc) at
/// ephemeris time et and the place (east longitude, north latitude); azimuth in degrees from the
/// north through the east, [0, 360).
double KoudoHoui(int64_t et, double lp, double dc, double lon, double lat, double& azimuth, double& altitude);

/// 13-moon text (colour, tone, seal) of the current tab: kind 0 the first natal date, 1 the
/// second natal date, 4 the transit date; any other kind 23 blanks.
[[nodiscard]] std::string dream(int32_t kind);
/// Indices of the 13-moon texts of a local date: tone 0..12, seal 0..19, colour 0..3.
void DreamIndices(double year, double month, double day, int32_t& tone, int32_t& seal, int32_t& colour) noexcept;

}  // namespace TEV64nptKZ001chartnpt
