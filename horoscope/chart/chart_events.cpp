/*
 * Derives per-chart display facts from computed positions and moments. checkdiscover fills
 * DiscoverHide, which PointShown and AspectLinesShown combine with the saved Vbyte tables.
 * CheckEclips tests one ring's Sun and Moon against eclipse limits at the tab's transit moment,
 * and KoudoHoui turns a point into horizon coordinates. dream converts a tab's date into calendar
 * indices through DreamIndices and looks up their texts. The visibility queries read whatever
 * masks the last checkdiscover left, so it runs first for each chart.
 */
#include "horoscope/chart/chart_events.h"

#include <cmath>

#include "core/angles.h"
#include "core/lunar_series.h"
#include "core/timescale.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

TPointRingBytes DiscoverHide{};

namespace {

struct TDiscovery {
    int32_t Point;
    double Day;  // ephemeris day number (ephemeris time / 86400)
};
// Uranus 1781, Neptune 1846, Pluto 1930, and the further bodies of the ephemeris file.
constexpr TDiscovery Discoveries[] = {{7, -28373}, {8, -4437},   {9, 26024},   {17, -21140}, {18, -20689},
                                      {19, -19801}, {20, -18862}, {21, 43447}, {22, 48863},  {23, 52932}};

// 13-moon month offsets of the tone and the seal, month 1..12.
constexpr int32_t ToneOffset[12] = {2, 7, 9, 1, 5, 10, 1, 5, 10, 1, 6, 10};
constexpr int32_t SealOffset[12] = {18, 9, 17, 8, 18, 9, 19, 5, 16, 6, 17, 7};

// Remainder in [0, n) for positive n: FloorMod(-3, 13) gives -3 + 13 = 10, where % alone gives -3.
int64_t FloorMod(int64_t a, int64_t n) noexcept
{
    const int64_t r = a % n;
    return r < 0 ? r + n : r;
}

// Angle between two directions, from the dot product of their unit vectors. The clamp keeps
// rounding just past ±1 from making acos return NaN.
double Separation(double l1, double b1, double l2, double b2) noexcept
{
    const double r = 1.0 / ChartRad;
    const double c = std::cos(b1 * r) * std::cos(l1 * r) * std::cos(b2 * r) * std::cos(l2 * r) +
                     std::cos(b1 * r) * std::sin(l1 * r) * std::cos(b2 * r) * std::sin(l2 * r) +
                     std::sin(b1 * r) * std::sin(b2 * r);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * ChartRad;
}

}  // namespace

bool PointShown(int32_t k, int32_t r) noexcept
{
    // Out-of-range indices count as hidden rather than reading outside the tables; 0 in both
    // tables means drawn.
    if (k < 0 || k > 47 || r < 0 || r > 2) return false;
    return Vbyte[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] == 0 &&
           DiscoverHide[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] == 0;
}

bool AspectLinesShown(int32_t k, int32_t r) noexcept
{
    if (k < 0 || k > 47 || r < 0 || r > 2) return false;
    return Vbyte2[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] == 0 &&
           DiscoverHide[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] == 0;
}

std::string CheckEclips(const std::string& text, const PlanetPointNPT& points, int32_t ring)
{
    if (ring < 0 || ring > 2) return text;
    const PlanetPointData& s = points[0][static_cast<std::size_t>(ring)][1];
    const PlanetPointData& m = points[1][static_cast<std::size_t>(ring)][1];
    // Within 1.614 degrees of longitude the pair is tested as a solar eclipse. Beyond 178.4 it is
    // tested as a lunar one against the point opposite the Moon (longitude - 180, latitude
    // negated); anything between returns at once.
    const double a = std::fabs(DC180(s.LP - m.LP));
    bool solar = false;
    double d = 0;
    if (a < 1.614) {
        solar = true;
        d = Separation(s.LP, s.BP, m.LP, m.BP);
    } else if (a > 178.4) {
        d = Separation(s.LP, s.BP, m.LP - 180.0, -m.BP);
    } else {
        return text;
    }
    const int32_t tab = ChartTabNumber;
    // The tab bound is checked before ChartV is indexed; TITRAN above 4 mirrors the transit moment
    // about the natal one.
    const int64_t t = (tab >= -1 && tab <= 100 && ChartV[tab].TITRAN > 4) ? 2 * Etnatal - Ettrans : Ettrans;
    // Seconds become days, then centuries of 36525 days from day 51544.5.
    const double T = (static_cast<double>(t) / 86400.0 - 51544.5) / 36525.0;
    // Sun's distance: the leading periodic terms of the Earth's radius vector (VSOP87 R0, R1).
    const double rS =
        149597870.0 * (1.00014 + 0.016706 * std::cos(628.302 * T + 3.09848) + 0.000139 * std::cos(1256.6 * T + 3.05433) -
                       0.000042 * T * std::cos(628.301 * T + 3.10669) + 0.000031 * std::cos(7771.38 * T + 5.20108) +
                       0.000016 * std::cos(575.33 * T + 1.18682) + 0.000016 * std::cos(786.061 * T + 2.86234) +
                       0.000005 * std::cos(393.031 * T + 4.06662) + 0.000005 * std::cos(588.49 * T + 3.94444));
    const double rM = TrueMoonPositionRR(t);
    const double x = rS * 6378.0 / 689622.0;  // length of the Earth's shadow cone, km
    const double L = std::atan(1738.0 / rM) * ChartRad +
                     std::atan((solar ? x + rM : x - rM) * 6378.0 / x / rM) * ChartRad;
    // The comparison is strict, so a separation exactly at the limit is no eclipse.
    if (L > d) return LanguageDataStr2[solar ? 482 : 486];
    return text;
}

void checkdiscover(int64_t etNatal, int64_t etNatal2, int64_t etTransit)
{
    // Cleared before the DATAdiscover test, so with 0 no earlier marks survive.
    DiscoverHide = {};
    if (DATAdiscover == 0) return;
    const double dN = static_cast<double>(etNatal) / 86400.0;
    const double dN2 = static_cast<double>(etNatal2) / 86400.0;
    const double dT = static_cast<double>(etTransit) / 86400.0;
    for (const TDiscovery& e : Discoveries) {
        const auto p = static_cast<std::size_t>(e.Point);
        if (dN < e.Day) DiscoverHide[p][0] = DiscoverHide[p][1] = 1;
        // The second natal chart's copies of the points sit 24 further on; the transit moment
        // marks only ring 2 of the first set.
        if (dN2 < e.Day) DiscoverHide[p + 24][0] = DiscoverHide[p + 24][1] = 1;
        if (dT < e.Day) DiscoverHide[p][2] = 1;
    }
}

double KoudoHoui(int64_t et, double lp, double dc, double lon, double lat, double& azimuth, double& altitude)
{
    double ra = 0, bp = 0;
    LpDcToRaBp(lp, dc, SyunbuntenTime, ra, bp);
    // Hour angle in radians: sidereal angle at the place minus the right ascension from
    // LpDcToRaBp.
    const double h = SiderealAngle(et, lon) - ra / ChartRad;
    const double d = dc / ChartRad, f = lat / ChartRad;
    altitude = DC180(std::asin(std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(h)) * ChartRad);
    // atan2 of the east and north components measures azimuth from north through east; DC360 maps
    // it into [0, 360).
    azimuth = DC360(std::atan2(-std::cos(d) * std::sin(h), std::sin(d) * std::cos(f) - std::cos(d) * std::cos(h) * std::sin(f)) *
                    ChartRad);
    return altitude;
}

void DreamIndices(double year, double month, double day, int32_t& tone, int32_t& seal, int32_t& colour) noexcept
{
    const auto Y = static_cast<int64_t>(year);
    const auto M = static_cast<int32_t>(month);
    const auto D = static_cast<int64_t>(day);
    // Dates before 26 July count with the previous cycle year (b = 1), and 26 to 31 July use
    // offset -26 for both cycles. For 1 January 2000: b = 1, g = 2, m = 2012, tone 10; u = 2*5 +
    // 18 + 4 = 32, seal 33 mod 20 = 13, colour 1.
    const int64_t b = (M < 7 || (M == 7 && D < 26)) ? 1 : 0;
    const bool lateJuly = M == 7 && D > 25;
    const int64_t g = lateJuly ? -26 : ToneOffset[(M + 11) % 12];
    const int64_t w = lateJuly ? -26 : SealOffset[(M + 11) % 12];
    // Floored remainders: years before year 0 continue the cycles instead of mirroring them.
    const int64_t m = (Y + 10) - b + g + D;
    tone = static_cast<int32_t>(FloorMod(m, 13));
    const int64_t u = FloorMod((Y + 3) - b, 4) * 5 + w + 4;
    const int64_t c = u + D;
    seal = static_cast<int32_t>(FloorMod(c, 20));
    colour = seal % 4;
}

std::string dream(int32_t kind)
{
    const int32_t tab = ChartTabNumber;
    // An out-of-range tab or an unknown kind gives 23 blanks in place of the text.
    if (tab < -1 || tab > 100 || (kind != 0 && kind != 1 && kind != 4)) return std::string(23, ' ');
    const ChartVal& c = ChartV[tab];
    const NatalDataRecord& r = kind == 0 ? c.NData1[0] : kind == 1 ? c.NData2[0] : c.TData;
    // The record's date is turned into ephemeris time and back, so the indices come from the
    // calendar date under the current settings.
    const int64_t et = DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, EPT);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, pd = 0, pt = 0;
    EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, pd, pt);
    int32_t tone = 0, seal = 0, colour = 0;
    DreamIndices(y, mo, d, tone, seal, colour);
    return LanguageDataStr2[static_cast<std::size_t>(460 + colour)] + LanguageDataStr2[static_cast<std::size_t>(427 + tone)] +
           LanguageDataStr2[static_cast<std::size_t>(440 + seal)];
}

}  // namespace TEV64nptKZ001chartnpt
