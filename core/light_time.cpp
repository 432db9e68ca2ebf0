#include "core/light_time.h"

#include <cmath>
#include <span>

#include "core/light_time_data.h"
#include "core/timescale.h"

namespace TEV64vmqxcommA1 {
namespace {
using LightTimeData::TLightTimeTerm;

constexpr double AuKm = 149597870.0;
constexpr double LightDayKm = 25902068371.2;  // 299792.458 km/s * 86400 s
constexpr double MoonMeanDistanceKm = 384400.0;
// Mean distances (au) of Ceres, Pallas, Juno, Vesta, Chiron, the hypothetical point 22 and the
// user point 23: their light time changes little enough to be taken as fixed.
constexpr double FurtherBodyDistanceAu[] = {2.776, 2.773, 2.667, 2.362, 13.621, 43.933, 50.0};

// The Sun's geocentric longitude (rad, mean equinox of date) and distance (au): a low-precision
// solar theory, amplitudes and arguments in radians per Julian century.
constexpr TLightTimeTerm SunLongitudeTerms[] = {
    {0.033417819188, 0, 628.302, 4.66911},          {0.0003490658504, 0, 1256.6, 4.62687},
    {-0.000083775804096, 1, 628.301, 4.67748},      {0.00003490658504, 0, 575.33, 2.75762},
    {0.000031415926536, 0, 0.331613, 2.77507},      {0.0000314159265359, 0, 7771.38, 3.63029},
    {0.00002617993878, 0, 786.061, 4.43314},        {0.000022689280276, 0, 393.031, 6.14356},
    {0.000012217304764, 0, 1150.68, 0.785398},      {0.000012217304764, 0, 52.9707, 1.91986},
    {0.000012217304764, 0, 157.743, 1.11701},       {0.000010471975512, 0, 588.49, 5.51524},
    {0.00000872664626, 0, 2.70526, 2.05949},        {0.00000872664626, 0, 39.811, 3.85718},
    {0.00000698131700798, 0, 522.377, 0.837758},    {0.00000698131700798, 0, 550.774, 2.80998},
};
constexpr TLightTimeTerm SunDistanceTerms[] = {
    {0.016706, 0, 628.302, 3.09848}, {0.000139, 0, 1256.6, 3.05433},  {-0.000042, 1, 628.301, 3.10669},
    {0.000031, 0, 7771.38, 5.20108}, {0.000016, 0, 575.33, 1.18682},  {0.000016, 0, 786.061, 2.86234},
    {0.000005, 0, 393.031, 4.06662}, {0.000005, 0, 588.49, 3.94444},
};

double SeriesSum(std::span<const TLightTimeTerm> terms, double T) noexcept
{
    double sum = 0;
    for (const auto& k : terms) {
        const double c = k.A * std::cos(k.Omega * T + k.Phi);
        sum += k.Kind == 1 ? c * T : c;
    }
    return sum;
}
}  // namespace

TLightTimeSun LightTimeSun(int64_t t) noexcept
{
    // The readers of one moment ask several times: the last result is kept, one per thread; it
    // depends on t alone.
    thread_local bool known = false;
    thread_local int64_t lastMoment = 0;
    thread_local TLightTimeSun last;
    if (known && t == lastMoment) return last;
    TLightTimeSun s;
    s.T = (static_cast<double>(t - EphmerisTimeToEphmerisTimeDeltaTime(t)) / 86400.0 - 51544.5) / 36525.0;
    s.Lon = 4.89505339457 + 628.331961027 * s.T + SeriesSum(SunLongitudeTerms, s.T);
    s.Dist = 1.00014 + SeriesSum(SunDistanceTerms, s.T);
    known = true;
    lastMoment = t;
    last = s;
    return s;
}

double DistanceP(int64_t t, int32_t body) noexcept
{
    return DistanceP(LightTimeSun(t), body);
}

double DistanceP(const TLightTimeSun& sun, int32_t body) noexcept
{
    const double T = sun.T, sunLon = sun.Lon, sunDist = sun.Dist;
    double distAu = 0;
    if (body == 0) {
        distAu = sunDist;
    } else if (body == 1) {
        distAu = MoonMeanDistanceKm / AuKm;
    } else if (body >= 2 && body <= 9) {
        const auto& p = LightTimeData::PlanetSeries[body - 2];
        const double l = p.L0 + p.L1 * T + SeriesSum(p.L, T);
        const double b = p.B0 + SeriesSum(p.B, T);
        const double r = p.R0 + SeriesSum(p.R, T);
        // Heliocentric planet plus geocentric Sun gives the geocentric planet.
        const double x = r * std::cos(b) * std::cos(l) + sunDist * std::cos(sunLon);
        const double y = r * std::cos(b) * std::sin(l) + sunDist * std::sin(sunLon);
        const double z = r * std::sin(b);
        distAu = std::sqrt(x * x + y * y + z * z);
    } else if (body >= 17 && body <= 23) {
        distAu = FurtherBodyDistanceAu[body - 17];
    }
    return distAu * AuKm / LightDayKm;
}

}  // namespace TEV64vmqxcommA1
