#include "horoscope/chart/houses.h"

#include <cmath>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

namespace {

constexpr double Micro = 1000000.0;
// Step limit of the Placidus iteration; it converges in well under twenty steps wherever a cusp
// exists, so reaching the limit means the cusp does not exist.
constexpr int32_t PlacidusSteps = 100;
constexpr double PlacidusTolerance = 1e-10;  // radians

// Right ascensions of the four intermediate Placidus cusps: each is the point whose hour angle
// is the given fraction of its own diurnal (above the horizon) or nocturnal semi-arc. Semi-arcs
// from the ascensional difference AD = asin(tan(lat) tan(dec)), tan(dec) = sin(RA) tan(eps) on
// the ecliptic. Each cusp iterates on its own, but the four advance side by side so that their
// independent sines and arcsines overlap; every cusp takes exactly the steps it would alone.
// False when a cusp has no semi-arc (circumpolar) or does not settle.
bool PlacidusRAs(double theta, double eps, double phi, double (&R)[4]) noexcept
{
    constexpr double Fraction[4] = {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0};
    constexpr bool Above[4] = {true, true, false, false};
    const double k = std::tan(eps) * std::tan(phi);
    bool running[4];
    for (int i = 0; i < 4; ++i) {
        R[i] = Above[i] ? theta + Fraction[i] * ChartHalfPi : theta + ChartPi - Fraction[i] * ChartHalfPi;
        running[i] = true;
    }
    int left = 4;
    for (int32_t step = 0; step < PlacidusSteps && left > 0; ++step) {
        for (int i = 0; i < 4; ++i) {
            if (!running[i]) continue;
            const double t = std::sin(R[i]) * k;
            if (!(std::fabs(t) < 1.0)) return false;  // circumpolar: no semi-arc
            const double ad = std::asin(t);
            const double next = Above[i] ? theta + Fraction[i] * (ChartHalfPi + ad)
                                         : theta + ChartPi - Fraction[i] * (ChartHalfPi - ad);
            if (std::fabs(next - R[i]) <= PlacidusTolerance) {
                running[i] = false;
                --left;
            }
            R[i] = next;
        }
    }
    return left == 0;
}

double EclipticOfRA(double R, double eps) noexcept
{
    return std::atan2(std::sin(R), std::cos(R) * std::cos(eps)) * ChartRad;
}

double Ascendant(double theta, double eps, double phi) noexcept
{
    return std::atan2(std::cos(phi) * std::cos(theta),
                      -std::sin(phi) * std::sin(eps) - std::cos(phi) * std::sin(theta) * std::cos(eps)) *
           ChartRad;
}

double Midheaven(double theta, double eps) noexcept
{
    return std::atan2(std::sin(theta), std::cos(theta) * std::cos(eps)) * ChartRad;
}

// Rows 3..8 mirror rows 9, 10, 11, 0, 1, 2; row 12 repeats row 0.
void MirrorQuadrants(double (&rows)[25]) noexcept
{
    const int src[6] = {9, 10, 11, 0, 1, 2};
    for (int i = 0; i < 6; ++i) rows[3 + i] = rows[src[i]] + 180.0;
    rows[12] = rows[0];
}

bool Placidus(double theta, double eps, double phi, double (&rows)[25]) noexcept
{
    double R[4];  // cusps 11, 12, 2 and 3
    if (!PlacidusRAs(theta, eps, phi, R)) return false;
    const double r11 = R[0], r12 = R[1], r2 = R[2], r3 = R[3];
    rows[0] = Ascendant(theta, eps, phi);
    rows[9] = Midheaven(theta, eps);
    rows[10] = EclipticOfRA(r11, eps);
    rows[11] = EclipticOfRA(r12, eps);
    rows[1] = EclipticOfRA(r2, eps);
    rows[2] = EclipticOfRA(r3, eps);
    MirrorQuadrants(rows);
    return true;
}

// Divisions of the prime vertical projected onto the ecliptic through the north and south
// points of the horizon (Campanus).
double PrimeVerticalDivision(double theta, double eps, double phi, double g) noexcept
{
    const double sf = std::sin(phi), cf = std::cos(phi), st = std::sin(theta), ct = std::cos(theta);
    const double se = std::sin(eps), ce = std::cos(eps);
    const double nx = -sf * ct, ny0 = -sf * st, nz0 = cf;
    const double vx = st * std::cos(g) + ct * cf * std::sin(g);
    const double vy0 = -ct * std::cos(g) + st * cf * std::sin(g);
    const double vz0 = sf * std::sin(g);
    const double ny = ce * ny0 + se * nz0, nz = -se * ny0 + ce * nz0;
    const double vy = ce * vy0 + se * vz0, vz = -se * vy0 + ce * vz0;
    return std::atan2(vz * ny - vy * nz, vz * nx - vx * nz) * ChartRad;
}

bool Koch(double theta, double eps, double phi, double (&rows)[25]) noexcept
{
    const double s = std::sin(theta) * std::tan(eps) * std::tan(phi);
    if (!(std::fabs(s) < 1.0)) return false;  // the Midheaven never rises: no Koch cusps
    const double d = std::atan(s / std::sqrt(1.0 - s * s));
    for (int i = 0; i < 6; ++i) {
        const double l = theta - d + (d + ChartHalfPi) / 3.0 * i;
        const double c = std::atan2(std::sin(l), std::cos(l) * std::cos(eps) - std::tan(phi) * std::sin(eps)) * ChartRad;
        rows[(i + 9) % 12] = c;
        rows[(i + 15) % 12] = c + 180.0;
    }
    rows[12] = rows[0];
    return true;
}

bool IsQuadrant(int32_t system) noexcept
{
    return system < 5 || system == 8 || system == 9;
}

void Compute(int64_t et, double lon, double lat, int32_t system, int32_t ring, int32_t tab, int32_t firstRow)
{
    if (std::fabs(lat) >= 90) lat = DC180(lat);
    if (lat > 90) lat = 180 - lat;
    if (lat < -90) lat = -180 - lat;
    const auto column = static_cast<std::size_t>(ring);
    if (ring < 0 || ring > 2) return;

    auto fallBack = [&] {
        system = 5;
        if (tab >= -1 && tab <= 100) ChartV[tab].TIHOUSE = 5;
    };
    if (IsQuadrant(system) && std::fabs(lat) >= HouseFallbackLatitude) fallBack();

    double theta = SiderealAngle(et, lon);
    if (system == 8 || system == 9) theta = lon / 180.0 * ChartPi;
    const double eps = EA(et);

    double rows[25];
    for (int i = 0; i < 25; ++i) rows[i] = Ghouse[static_cast<std::size_t>(firstRow + i)][column];
    if (!HouseRows(system, theta, eps, lat, PP[10].LP, PP[0].LP, rows)) {
        // Between the polar circle and the fallback latitude a cusp may be circumpolar.
        fallBack();
        (void)HouseRows(system, theta, eps, lat, PP[10].LP, PP[0].LP, rows);
    }
    if (BaseSettei.BUNTEN == 4 && IsQuadrant(system) && system >= 0) {
        const double p = SaisaKeisan(static_cast<double>(et), static_cast<double>(SyunbuntenTime));
        for (double& r : rows) r += p;
    }
    for (int i = 0; i < 25; ++i)
        Ghouse[static_cast<std::size_t>(firstRow + i)][column] = Marume(DC360(rows[i]), Micro);
}

}  // namespace

bool HouseRows(int32_t system, double theta, double eps, double latDeg, double ascDeg, double sunDeg,
               double (&rows)[25]) noexcept
{
    const double phi = latDeg / ChartRad;
    switch (system) {
    case 0:
    case 8:
        return Placidus(theta, eps, phi, rows);
    case 1:
        for (int i = 0; i < 12; ++i) {
            rows[i] = PrimeVerticalDivision(theta, eps, phi, i * 0.2617993876324828);
            rows[12 + i] = rows[i] + 180.0;
        }
        rows[24] = rows[0];
        return true;
    case 3:
        for (int i = 0; i < 8; ++i) {
            rows[i] = PrimeVerticalDivision(theta, eps, phi, i * -0.3926990814487242);
            rows[8 + i] = rows[i] + 180.0;
        }
        return true;
    case 2:
        // Regiomontanus: the cusp h degrees of right ascension past the Midheaven lies on the
        // house circle whose pole height p has tan p = tan(lat) sin h (an "ascendant" at p). The
        // form with tan(theta + h) loses the quadrant beyond the polar circle; this one keeps it.
        for (int i = 0; i < 6; ++i) {
            const double h = DC360(30.0 * i + 90.0) / ChartRad;
            const double l = theta + h;
            const double tanPole = std::tan(phi) * std::sin(h);
            rows[i] = std::atan2(std::sin(l), std::cos(l) * std::cos(eps) - tanPole * std::sin(eps)) * ChartRad;
            rows[i + 6] = DC180(rows[i] + 180.0);
        }
        rows[12] = rows[0];
        return true;
    case 4:
    case 9:
        return Koch(theta, eps, phi, rows);
    case 5:
        for (int k = 0; k <= 12; ++k) rows[k] = ascDeg + 30.0 * k;
        return true;
    case 6:
        for (int k = 0; k <= 12; ++k) rows[k] = std::trunc(sunDeg / 30.0) * 30.0 + 30.0 * k;
        return true;
    case 7:
        for (int k = 0; k <= 12; ++k) rows[k] = sunDeg + 30.0 * k;
        return true;
    case 10:
        for (int k = 0; k <= 12; ++k) rows[k] = std::trunc(ascDeg / 30.0) * 30.0 + 30.0 * k;
        return true;
    default:
        return true;
    }
}

void HOUSE(int64_t et, double lon, double lat, int32_t system, int32_t ring, int32_t tab)
{
    Compute(et, lon, lat, system, ring, tab, 0);
}

void HOUSE2(int64_t et, double lon, double lat, int32_t system, int32_t ring, int32_t tab)
{
    Compute(et, lon, lat, system, ring, tab, 25);
}

}  // namespace TEV64nptKZ001chartnpt
