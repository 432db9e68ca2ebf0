#include "horoscope/chart/aspects.h"

#include <cmath>

#include "core/angles.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

// The septiles are kept at five decimals, as the orb tables were made for them.
const std::array<double, 26> AspectAngle = {0,   30,  36,  45,        51.42857, 60,  72,  90,  120,
                                            135, 144, 150, 180,       210,      216, 225, 240, 270,
                                            288, 300, 308.57143, 315, 324,      330, 0,   0};
const std::array<int32_t, 26> AspectClass = {0, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 2, 1,
                                             2, 2, 2, 1, 1, 2, 1, 2, 2, 2, 2, 2, 2};

namespace {

// The mark of a coordinate that a harmonic transformation left without meaning.
constexpr double NoMeaning = 100.0;

void Pick(const PlanetPointData& p, int32_t system, double& lon, double& second) noexcept
{
    if (system == 2) {
        lon = p.RA;
        second = p.BP;
    } else if (system == 4) {
        lon = p.HX;
        second = p.HZ;
    } else {
        lon = p.LP;
        second = p.DC;
    }
}

}  // namespace

Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2, int32_t system, const ORBs& orbs, double,
               double, const aspectuse025& use) noexcept
{
    double lonF = 0, betaF = 0, lonS = 0, betaS = 0;
    Pick(p1, system, lonF, betaF);
    Pick(p2, system, lonS, betaS);
    if (DosuHikaku == 1) {
        lonF = std::trunc(lonF);
        lonS = std::trunc(lonS);
    }
    // The faster point comes first, so that the index tells on which side of the slower it stands.
    double v = DC180(p2.DX - p1.DX);
    if (v > 0) {
        std::swap(lonF, lonS);
        std::swap(betaF, betaS);
        v = -v;
    }

    Aspects a;
    if (betaF != NoMeaning && betaS != NoMeaning) {
        const double d = std::fabs(DC180(betaS - betaF));
        if (orbs[8] > d) {
            a.Ppp = 24;
            a.pop = d;
            if (orbs[9] > d) a.Ppt = 1;
        }
        const double s = std::fabs(DC180(betaS + betaF));
        if (orbs[8] > s) {
            a.Ppc = 25;
            a.poc = s;
            if (orbs[9] > s) a.Pct = 1;
        }
    }

    const double sep = DC360(lonS - lonF);
    for (int32_t i = 0; i < 24; ++i) {
        if (use[static_cast<std::size_t>(i)] != 0) continue;
        const double e = DC180(sep + AspectAngle[static_cast<std::size_t>(i)]);
        if (!(std::fabs(e) < 20)) continue;
        const int32_t m = (e < 0 && v < 0) ? 1 : 0;
        const bool minor = AspectClass[static_cast<std::size_t>(i)] == 2;
        const double o = orbs[static_cast<std::size_t>((minor ? 4 : 0) + m)];
        const double tight = orbs[static_cast<std::size_t>((minor ? 6 : 2) + m)];
        if (o > std::fabs(e)) {
            a.Asp = i;
            a.Aor = e;
            a.Aas = m;
            a.Ast = tight > std::fabs(e) ? 1 : 0;
        }
    }
    return a;
}

}  // namespace TEV64nptKZ001chartnpt
