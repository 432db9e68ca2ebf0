#pragma once
// Angle reduction, rounding, degree splitting, obliquity, coordinate conversions and refraction.
// Angles are in degrees unless a name says otherwise; the moment is ephemeris time (signed
// seconds of TT since MJD 0).
#include <cmath>
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// Reduces x into [0, 360): -30 gives 330 and 360 gives 0.
[[nodiscard]] inline double DC360(double x) noexcept
{
    // Inline, with shortcuts for values within a turn of the range: the aspect and search loops
    // call this millions of times. Each shortcut gives bit for bit what the floor form gives:
    // x / 360 rounds below 1 for every x below 360 (and below 2 below 720), and for x from -360
    // to -1e-300 it lies in [-1, 0) without underflowing to -0. 0 takes the floor form, which
    // turns -0 into +0.
    if (x > 0.0 && x < 360.0) return x;
    if (x >= 360.0 && x < 720.0) return x - 360.0;
    if (x >= -360.0 && x < -1e-300) return x + 360.0;
    // floor, not fmod: fmod keeps the sign of x, and -30 must come out as 330.
    return x - 360.0 * std::floor(x / 360.0);
}
/// Reduces x into [-180, 180): 180 gives -180.
[[nodiscard]] inline double DC180(double x) noexcept
{
    // The same shortcuts as DC360, on x + 180.
    const double shifted = x + 180.0;
    if (shifted >= 0.0 && shifted < 360.0) return x;
    if (shifted >= 360.0 && shifted < 720.0) return x - 360.0;
    if (shifted >= -360.0 && shifted < -1e-300) return x + 360.0;
    return x - 360.0 * std::floor(shifted / 360.0);
}
/// Degree within the 30-degree sign, clamped to [0, 29.9999] (mode 1) or [0, 29.99] (other modes).
[[nodiscard]] double DC30(double x, int32_t mode) noexcept;
/// Sign number 0 (Aries) to 11 (Pisces) of a longitude in [0, 360).
[[nodiscard]] int32_t signC(double x) noexcept;
/// Splits x into whole degrees, minutes and seconds, flooring at each step (-1.5 gives -2, 30, 0).
void DEGREED(double x, double& degrees, double& minutes, double& seconds) noexcept;
/// Splits |x| into degrees, minutes, seconds; sign is "+", "-" or " " for zero.
void DEGREEL(double x, double& degrees, double& minutes, double& seconds, std::string& sign);
/// Splits an angle in degrees into hours, minutes and seconds of time (15 degrees per hour).
void DEGREEH(double x, double& hours, double& minutes, double& seconds) noexcept;
/// a rounded to a multiple of 1/b, halves upwards (-1.25 with b = 10 gives -1.2).
[[nodiscard]] inline double Marume(double a, double b) noexcept
{
    // Inline: every stored chart value passes through here, eight times a point.
    return std::floor(a * b + 0.5) / b;
}
/// Integer a modulo b with the sign of b (-1 modulo 12 is 11).
[[nodiscard]] int32_t DCint(int32_t a, int32_t b) noexcept;
/// a reduced into [0, 360/n), one sector of the harmonic chart of number n.
[[nodiscard]] double DCx(double a, double n) noexcept;
/// a reduced into [-180/n, 180/n).
[[nodiscard]] double DCxc(double a, double n) noexcept;
/// Mean obliquity of the ecliptic in radians at ephemeris time t (T counted from MJD 51545.5).
[[nodiscard]] double EA(int64_t t) noexcept;
/// Equatorial to ecliptic of date; LP in [0, 360) is stored and returned.
double RADCTOLPBP(double RA, double DC, int64_t t, double& LP, double& BP) noexcept;
/// Ecliptic of date to equatorial; RA in [0, 360) is stored and returned.
double LPBPTORADC(double LP, double BP, int64_t t, double& RA, double& DC) noexcept;
/// Right ascension and ecliptic latitude from ecliptic longitude and declination.
void LpDcToRaBp(double LP, double DC, int64_t t, double& RA, double& BP) noexcept;
/// As LpDcToRaBp, plus the prime-vertical coordinates HX (0 east point, 90 nadir, 180 west point,
/// 270 zenith) and HZ (north positive); lst is the local sidereal time in radians.
void LpDcToRaBpHHxHHz(double LP, double DC, int64_t t, double lst, double lat, double& RA, double& BP,
                      double& HX, double& HZ) noexcept;
/// The obliquity of one moment and an observer's sidereal angle (radians) and latitude, as sines
/// and cosines: computed once for the many points of one chart ring.
struct THorizonFrame {
    double SinEps = 0, CosEps = 1;  // mean obliquity EA(t)
    double Lst = 0;                 // local sidereal angle, radians
    double SinPhi = 0, CosPhi = 1;  // latitude
};
/// The frame of LpDcToRaBpHHxHHz for moment t, sidereal angle lst (radians) and latitude lat.
[[nodiscard]] THorizonFrame HorizonFrame(int64_t t, double lst, double lat) noexcept;
/// LpDcToRaBpHHxHHz with the frame computed beforehand; the same values.
void LpDcToRaBpHHxHHz(double LP, double DC, const THorizonFrame& frame, double& RA, double& BP, double& HX,
                      double& HZ) noexcept;
/// LpDcToRaBpHHxHHz for count points of one frame: the same values, point by point, as the
/// single form. Up to HorizonBatchSize points go through each step together, so the independent
/// trigonometry of different points overlaps instead of waiting on one point's chain.
constexpr int32_t HorizonBatchSize = 24;
void LpDcToRaBpHHxHHz(const double* LP, const double* DC, int32_t count, const THorizonFrame& frame, double* RA,
                      double* BP, double* HX, double* HZ) noexcept;
/// Inverse of LpDcToRaBpHHxHHz; RA is not reduced. Returns LP.
double HHxHHzToRaDcLpBp(double HX, double HZ, int64_t t, double lst, double lat, double& RA, double& DC,
                        double& LP, double& BP) noexcept;
/// Atmospheric refraction in degrees at an apparent altitude in degrees (piecewise-linear table).
[[nodiscard]] double Taikisa(double x) noexcept;
/// Arc-seconds to degrees in [0, 360).
[[nodiscard]] double FNZSdou(double x) noexcept;

}  // namespace TEV64vmqxcommA1
