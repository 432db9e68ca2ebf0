#include "core/chart_angles.h"

#include <cmath>
#include <numbers>

#include "core/angles.h"
#include "core/nutation.h"
#include "core/timescale.h"
#include "core/unit_state.h"

namespace TEV64vmqxcommA1 {
namespace {

struct TAngles {
    double Asc = 0, Mc = 0, Vertex = 0, East = 0;
    double Eps = 0;  // mean obliquity, radians
};

TAngles Angles(int64_t moment, double lon, double lat) noexcept
{
    const double u = static_cast<double>(moment - EphmerisTimeToEphmerisTimeDeltaTime(moment)) / 86400.0;
    // Mean sidereal time in turns: 0.671262 turns at MJD 40000.0, mean sidereal rate 1.002737909.
    const double turns = (u - 40000.0) * 1.002737909 + lon / 360.0 + 0.671262;
    const double th = 2.0 * std::numbers::pi * (turns - std::floor(turns));
    const double eps = EA(moment);
    const double phi = lat / rad;
    const double sp = std::sin(phi), cp = std::cos(phi), st = std::sin(th), ct = std::cos(th);
    const double se = std::sin(eps), ce = std::cos(eps);
    TAngles a;
    a.Asc = DC360(std::atan2(cp * ct, -sp * se - cp * st * ce) * rad);
    a.Mc = DC360(std::atan2(st, ct * ce) * rad);
    a.Vertex = DC360(std::atan2(-sp * ct, -cp * se + sp * st * ce) * rad);
    a.East = DC360(std::atan2(ct, -st * ce) * rad);
    a.Eps = eps;
    return a;
}

// Declination of the ecliptic point at longitude lonDeg: atan(sin l sin e / cos l * cos a) with
// a = atan2(sin l cos e, cos l) equals this atan2 form, which needs no division by cos l. se and
// ce are the sine and cosine of the obliquity.
double EclipticDeclination(double lonDeg, double se, double ce) noexcept
{
    const double l = lonDeg / rad;
    const double sl = std::sin(l);
    return std::atan2(sl * se, std::hypot(sl * ce, std::cos(l))) * rad;
}

// The longitude of an angle, moved to the epoch in mode 4; its declination is left to the caller.
void SetLongitude(PlanetPointData& p, double lonDeg, int64_t moment, int64_t epoch, uint8_t mode) noexcept
{
    p.LP = lonDeg;
    if (mode == 4) SaisaKeisan(moment, epoch, p.LP);
    p.DR = 0;
}

void SetAngle(PlanetPointData& p, double lonDeg, int64_t moment, int64_t epoch, uint8_t mode, double eps) noexcept
{
    SetLongitude(p, lonDeg, moment, epoch, mode);
    p.DC = EclipticDeclination(p.LP, std::sin(eps), std::cos(eps));
}
}  // namespace

void ASCE(int64_t moment, double lon, double lat, int64_t epoch, uint8_t mode, PlanetPoints& points) noexcept
{
    const TAngles a = Angles(moment, lon, lat);
    // Formed from the Ascendant of date and the Sun and Moon as the reader left them (moved in
    // mode 4), then moved once more with the others.
    const double fortune = DC360(a.Asc + points[1].LP - points[0].LP);
    SetLongitude(points[10], a.Asc, moment, epoch, mode);
    SetLongitude(points[11], a.Mc, moment, epoch, mode);
    SetLongitude(points[12], a.Vertex, moment, epoch, mode);
    SetLongitude(points[13], a.East, moment, epoch, mode);
    SetLongitude(points[14], fortune, moment, epoch, mode);
    // One obliquity sine and cosine for the four declinations, worked out side by side; the
    // East Point lies on the equator by definition.
    const double se = std::sin(a.Eps), ce = std::cos(a.Eps);
    constexpr std::size_t WithDeclination[4] = {10, 11, 12, 14};
    double sl[4], cl[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const double l = points[WithDeclination[i]].LP / rad;
        sl[i] = std::sin(l);
        cl[i] = std::cos(l);
    }
    for (std::size_t i = 0; i < 4; ++i)
        points[WithDeclination[i]].DC = std::atan2(sl[i] * se, std::hypot(sl[i] * ce, cl[i])) * rad;
    points[13].DC = 0;
}

PlanetPointData ASCE2(int64_t moment, double lon, double lat, int64_t epoch, uint8_t mode, int32_t point) noexcept
{
    const TAngles a = Angles(moment, lon, lat);
    PlanetPointData p{};
    switch (point) {
    case 10: SetAngle(p, a.Asc, moment, epoch, mode, a.Eps); break;
    case 11: SetAngle(p, a.Mc, moment, epoch, mode, a.Eps); break;
    case 12: SetAngle(p, a.Vertex, moment, epoch, mode, a.Eps); break;
    case 13:
        SetAngle(p, a.East, moment, epoch, mode, a.Eps);
        p.DC = 0;
        break;
    default: break;  // callers pass 10 to 13 only
    }
    return p;
}

}  // namespace TEV64vmqxcommA1
