#pragma once
// Planet series for the light time (generated data in light_time_data.cpp).
#include <cstdint>
#include <span>

namespace TEV64vmqxcommA1::LightTimeData {

/// One term: A cos(Omega*T + Phi) (Kind 0) or A*T cos(Omega*T + Phi) (Kind 1); T in Julian
/// centuries, Omega in radians per century, Phi in radians, A in radians or astronomical units.
struct TLightTimeTerm {
    double A = 0;
    int32_t Kind = 0;
    double Omega = 0;
    double Phi = 0;
};

/// Heliocentric series of one planet: L = L0 + L1*T + sum, B = B0 + sum, R = R0 + sum.
struct TPlanetSeries {
    double L0 = 0, L1 = 0, B0 = 0, R0 = 0;
    std::span<const TLightTimeTerm> L, B, R;
};

/// Mercury to Pluto.
extern const TPlanetSeries PlanetSeries[8];

}  // namespace TEV64vmqxcommA1::LightTimeData
