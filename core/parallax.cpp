#include "core/parallax.h"

#include <cmath>
#include <numbers>

#include "core/angles.h"
#include "core/lunar_series.h"
#include "core/unit_state.h"

namespace TEV64vmqxcommA1 {
void SisaKeisan(int64_t t, double geoLon, double geoLat, double& longitude, double& declination) noexcept
{
    // Mean sidereal time in turns (0.671262 turns at MJD 40000, sidereal rate 1.002737909),
    // from the TT day number on purpose: the difference to UT is below the precision needed here.
    const double turns = (static_cast<double>(t) / 86400.0 - 40000.0) * 1.002737909 + geoLon / 360.0 + 0.671262;
    const double theta = 2.0 * std::numbers::pi * (turns - std::trunc(turns));
    const double phi = geoLat / rad;
    // Geocentric distance of the observer on the reference ellipsoid, km.
    const double rho = 6378.16 * (0.99832707 + 0.00167644 * std::cos(2 * phi) - 0.00000352 * std::cos(4 * phi));
    const double eps = EA(t);
    const double se = std::sin(eps), ce = std::cos(eps);
    const double x0 = rho * std::cos(phi) * std::cos(theta);
    const double y0 = rho * (std::sin(phi) * se + std::cos(phi) * std::sin(theta) * ce);
    const double z0 = rho * (std::sin(phi) * ce - std::cos(phi) * std::sin(theta) * se);

    double ra = 0, latDeg = 0;
    LpDcToRaBp(longitude, declination, t, ra, latDeg);
    const double lam = longitude / rad, beta = latDeg / rad;
    const double dist = TrueMoonPositionRR(t);
    const double X = dist * std::cos(beta) * std::cos(lam) - x0;
    const double Y = dist * std::cos(beta) * std::sin(lam) - y0;
    const double Z = dist * std::sin(beta) - z0;
    const double lamT = std::atan2(Y, X);
    // atan2(Z, hypot(X, Y)) is the stable form of atan2(Z, X / cos(lamT)): the same angle wherever
    // cos(lamT) is not zero, and no division by zero at 90 and 270 degrees.
    const double betaT = std::atan2(Z, std::hypot(X, Y));

    // Declination of (lamT, betaT): atan(num * cos(alpha) / x) with alpha = atan2(y, x) equals
    // atan2(num, hypot(x, y)), which needs no division by cos(lamT).
    const double x = std::cos(betaT) * std::cos(lamT);
    const double y = std::cos(betaT) * std::sin(lamT) * ce - std::sin(betaT) * se;
    const double decT = std::atan2(std::sin(betaT) * ce + std::cos(betaT) * std::sin(lamT) * se, std::hypot(x, y));
    longitude = DC360(lamT * rad);
    declination = decT * rad;
}

}  // namespace TEV64vmqxcommA1
