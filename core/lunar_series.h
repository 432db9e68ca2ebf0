#pragma once
// The Moon from trigonometric series (ELP 2000-82B, truncated): longitude, latitude, distance,
// true perigee, true node and true apogee, mean ecliptic and mean equinox of date, no nutation,
// no light time. Every routine takes ephemeris time (signed seconds of TT since MJD 0).
#include <cstdint>

namespace TEV64vmqxcommA1 {

/// Geocentric ecliptic longitude of the Moon, degrees in [0, 360).
[[nodiscard]] double TrueMoonPositionLP(int64_t t) noexcept;
/// Geocentric ecliptic latitude of the Moon, degrees in [-180, 180).
[[nodiscard]] double TrueMoonPositionBP(int64_t t) noexcept;
/// Distance between the centres of the Earth and the Moon, km.
[[nodiscard]] double TrueMoonPositionRR(int64_t t) noexcept;
/// Longitude of the true (osculating) perigee, degrees in [0, 360).
[[nodiscard]] double TrueMoonPositionPE(int64_t t) noexcept;
/// Longitude of the true ascending node, degrees in [0, 360).
[[nodiscard]] double TrueMoonPositionND(int64_t t) noexcept;
/// Longitude of the true apogee, degrees in [0, 360); its latitude (degrees) goes into latitude.
double TrueMoonEnchiten(int64_t t, double& latitude) noexcept;

// Sums of the single term lists. The main lists take the scaled time powers T, T2 = T^2/1e4,
// T3 = T2*T/100, T4 = T3*T/100 (T in Julian centuries of TT from J2000.0); the others take T.
// Results are raw sums, before any factor T or T2 and before any division by 1000.
[[nodiscard]] double MPV1(double T, double T2, double T3, double T4) noexcept;
[[nodiscard]] double MPU1(double T, double T2, double T3, double T4) noexcept;
[[nodiscard]] double MPR1(double T, double T2, double T3, double T4) noexcept;
[[nodiscard]] double MPP1(double T, double T2, double T3, double T4) noexcept;
[[nodiscard]] double MPN1(double T, double T2, double T3, double T4) noexcept;
[[nodiscard]] double MPV2(double T) noexcept;
[[nodiscard]] double MPV3(double T) noexcept;
[[nodiscard]] double MPV4(double T) noexcept;
[[nodiscard]] double MPU2(double T) noexcept;
[[nodiscard]] double MPU3(double T) noexcept;
[[nodiscard]] double MPU4(double T) noexcept;
[[nodiscard]] double MPR2(double T) noexcept;
[[nodiscard]] double MPR3(double T) noexcept;
[[nodiscard]] double MPR4(double T) noexcept;
[[nodiscard]] double MPP2(double T) noexcept;
[[nodiscard]] double MPN2(double T) noexcept;
[[nodiscard]] double MPN3(double T) noexcept;

}  // namespace TEV64vmqxcommA1
