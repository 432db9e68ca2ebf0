#include "horoscope/chart/aspects.h"

#include <bit>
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

// The orb test below takes only errors under 20 degrees. For each whole degree of separation
// this table marks (bit i) the aspects whose error can come within 22 degrees there; the loop
// visits only those, in the same order, and computes their error exactly as before.
constexpr double AspectWindow = 22.0;
// Built at start-up from AspectAngle (constant-initialised, so ready before this).
const std::array<uint32_t, 360> AspectCandidates = [] {
    std::array<uint32_t, 360> t{};
    for (int32_t d = 0; d < 360; ++d)
        for (int32_t i = 0; i < 24; ++i) {
            double e = d + 0.5 + AspectAngle[static_cast<std::size_t>(i)];
            while (e >= 180.0) e -= 360.0;
            if (e > -AspectWindow && e < AspectWindow) t[static_cast<std::size_t>(d)] |= 1u << i;
        }
    return t;
}();
constexpr uint32_t AllAspects = (1u << 24) - 1;

// DC180 of a separation plus an aspect angle, y in [0, 690). There floor((y + 180) / 360) is
// exactly the count of the thresholds 360 and 720 that y + 180 reaches (y / 360 rounds below a
// whole number wherever y is below it), so these comparisons give DC180's value without its
// division and without branches; other values take DC180 itself.
double AspectError(double y) noexcept
{
    if (!(y >= 0.0 && y < 720.0)) return DC180(y);
    const double shifted = y + 180.0;
    const double turns = (shifted >= 360.0 ? 1.0 : 0.0) + (shifted >= 720.0 ? 1.0 : 0.0);
    return y - 360.0 * turns;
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
    // DC360 may give 360 itself for a tiny negative difference (and NaN stays NaN): all aspects then.
    uint32_t candidates = sep >= 0.0 && sep < 360.0 ? AspectCandidates[static_cast<std::size_t>(sep)] : AllAspects;
    while (candidates != 0) {
        const int32_t i = std::countr_zero(candidates);
        candidates &= candidates - 1;
        if (use[static_cast<std::size_t>(i)] != 0) continue;
        const double e = AspectError(sep + AspectAngle[static_cast<std::size_t>(i)]);
        if (!(std::fabs(e) < 20)) continue;
        // Written without && and ?: so that the compiler needs no branch here.
        const int32_t m = static_cast<int32_t>(e < 0) & static_cast<int32_t>(v < 0);
        const auto orbBase = static_cast<std::size_t>(4 * static_cast<int32_t>(AspectClass[static_cast<std::size_t>(i)] == 2) + m);
        const double o = orbs[orbBase];
        const double tight = orbs[orbBase + 2];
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
