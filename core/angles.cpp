/*
 * Converts positions between the ecliptic, the equator and the prime-vertical frame of an
 * observer, and reduces, rounds and splits angles for display. Each conversion takes the mean
 * obliquity from EA(t) at the moment given. The horizon forms share RaBpOf and LatitudeFromLonDec
 * with LpDcToRaBp. THorizonFrame holds the obliquity and latitude as sines and cosines once, so
 * the single and batch LpDcToRaBpHHxHHz run the same expressions on them. Refraction comes from a
 * quadratic near the horizon and a piecewise-linear table above it.
 */
#include "core/angles.h"

#include <cmath>
#include <cstdlib>

#include "core/unit_state.h"

namespace TEV64vmqxcommA1 {
namespace {

// A row of the refraction table: from `start` degrees the refraction falls from `base`
// arc-minutes by `slope` arc-minutes per degree. Rows run up to the next row's start.
struct TRefractionRow {
    // Taikisa picks the last row whose From is at most the floored altitude; Start equals From in
    // every row.
    int32_t From;  // first whole degree of the row
    double Start;
    double Base;
    double Slope;
};
// Refraction of a mean atmosphere (10 C, 1010 hPa), arc-minutes; rows join continuously.
constexpr TRefractionRow RefractionRows[] = {
    {1, 1, 24.283, 6.066},   {2, 2, 18.217, 3.884},   {3, 3, 14.333, 2.65},    {4, 4, 11.683, 1.866},
    {5, 5, 9.817, 1.4},      {6, 6, 8.417, 1.05},     {7, 7, 7.367, 0.85},     {8, 8, 6.517, 0.667},
    {9, 9, 5.850, 0.567},    {10, 10, 5.283, 0.425},  {12, 12, 4.433, 0.3165}, {14, 14, 3.8, 0.2415},
    {16, 16, 3.317, 0.192},  {18, 18, 2.933, 0.15},   {20, 20, 2.633, 0.1132}, {25, 25, 2.067, 0.08},
    {30, 30, 1.667, 0.0568}, {35, 35, 1.383, 0.0466}, {40, 40, 1.15, 0.0366},  {45, 45, 0.967, 0.03},
    {50, 50, 0.817, 0.0268}, {55, 55, 0.683, 0.0266}, {60, 60, 0.55, 0.02},    {65, 65, 0.45, 0.02},
    {70, 70, 0.35, 0.0166},  {75, 75, 0.267, 0.02},   {80, 80, 0.167, 0.0168}, {85, 85, 0.083, 0.0166},
};

// sin(beta) = sin(dec) cos(eps) ... solved for beta from the sines of longitude and declination
// and the obliquity's sine and cosine; shared by LpDcToRaBp and the lunar parallax. Radians.
double LatitudeFromLonDec(double sl, double sd, double se, double ce) noexcept
{
    // sin(dec) = cos(eps) sin(beta) + sin(eps) sin(lambda) cos(beta) is written as r sin(beta +
    // phi), with r this amplitude and phi = atan2(se sl, ce), which is subtracted at the end.
    const double r = std::sqrt(ce * ce + se * se * sl * sl);
    // q is cos squared of beta + phi; it drops to zero or below once |sd| reaches r.
    const double q = 1.0 - sd * sd / (r * r);
    // An impossible declination for this longitude (q <= 0) puts beta on the far side.
    const double root = q > 0 ? std::sqrt(q) : -std::sqrt(std::fabs(q));
    return std::atan2(sd / r, root) - std::atan2(se * sl, ce);
}

// LpDcToRaBp with the obliquity's sine and cosine and the declination's sine given.
inline void RaBpOf(double LP, double sd, double se, double ce, double& RA, double& BP) noexcept
{
    const double l = LP / rad;
    const double sl = std::sin(l);
    const double b = LatitudeFromLonDec(sl, sd, se, ce);
    // The usual ecliptic-to-equatorial right ascension, taken with the latitude just solved rather
    // than a given one.
    const double a = std::atan2(std::cos(b) * sl * ce - std::sin(b) * se, std::cos(b) * std::cos(l));
    RA = DC360(a * rad);
    BP = DC180(b * rad);
}
}  // namespace

double DC30(double x, int32_t mode) noexcept
{
    // The floor form keeps negatives in the sign: -5 gives 25.
    double y = x - 30.0 * std::floor(x / 30.0);
    if (y < 0) y = 0;
    // The clamp keeps a value such as 29.99995 from showing as the next sign's 30: mode 1 gives
    // 29.9999.
    const double limit = mode == 1 ? 29.9999 : 29.99;
    return y > limit ? limit : y;
}

int32_t signC(double x) noexcept
{
    // Dividing before the reduction keeps in-range longitudes in [0, 12): 95 gives 3.1667, so 3.
    return static_cast<int32_t>(std::floor(DC360(x / 30.0)));
}

void DEGREED(double x, double& degrees, double& minutes, double& seconds) noexcept
{
    degrees = std::floor(x);
    // Whole arc-seconds of the fraction, floored: 12.9999 gives 3599 seconds, so 12, 59, 59.
    const double s = std::floor((x - degrees) * 3600.0);
    minutes = std::floor(s / 60.0);
    seconds = std::floor(s - 60.0 * minutes);
}

void DEGREEL(double x, double& degrees, double& minutes, double& seconds, std::string& sign)
{
    DEGREED(std::fabs(x), degrees, minutes, seconds);
    sign = " ";
    if (x > 0) sign = "+";
    if (x < 0) sign = "-";
}

void DEGREEH(double x, double& hours, double& minutes, double& seconds) noexcept
{
    hours = std::floor(x / 15.0);
    // 100 degrees gives hour 6; the 10 degrees left times 240 makes 2400 seconds, so 40 minutes
    // and 0 seconds.
    const double s = std::floor((x - 15.0 * hours) * 240.0);  // seconds of time
    minutes = std::floor(s / 60.0);
    seconds = std::floor(s - 60.0 * minutes);
}

int32_t DCint(int32_t a, int32_t b) noexcept
{
    // The quotient is floored through a double, not truncated as integer division would be.
    const auto q = static_cast<int32_t>(std::floor(static_cast<double>(a) / b));
    return a - b * q;
}

double DCx(double a, double n) noexcept
{
    // With n = 3 the sector is 120: 250 gives floor(750 / 360) = 2, so 10.
    return a - (360.0 / n) * std::floor(a * n / 360.0);
}

double DCxc(double a, double n) noexcept
{
    // Half a sector added before the floor centres the range: 100 with n = 3 gives floor(160 * 3 /
    // 360) = 1, so -20.
    return a - (360.0 / n) * std::floor((a + 180.0 / n) * n / 360.0);
}

double EA(int64_t t) noexcept
{
    // Laskar-type polynomial without a T^2 term, T from MJD 51545.5.
    const double T = (static_cast<double>(t) / 86400.0 - 51545.5) / 36525.0;
    // At T = 0 this is 23.43928 degrees; dividing by rad gives radians.
    const double eps = 23.43928 - (0.013 * T - 5.551e-7 * T * T * T + 1.41e-10 * T * T * T * T);
    return eps / rad;
}

double RADCTOLPBP(double RA, double DC, int64_t t, double& LP, double& BP) noexcept
{
    const double eps = EA(t);
    const double a = RA / rad, d = DC / rad;
    const double x = std::cos(d) * std::cos(a);
    double lon = 0, lat = 0;
    // x near zero means a right ascension near 90 or 270 degrees or a pole, where the general
    // formulas are not used.
    if (std::fabs(x) > 1e-7) {
        const double y = std::sin(d) * std::sin(eps) + std::cos(d) * std::sin(a) * std::cos(eps);
        lon = std::atan2(y, x) * rad;
        lat = std::atan2(std::sin(d) * std::cos(eps) - std::cos(d) * std::sin(a) * std::sin(eps),
                         std::sqrt(x * x + y * y)) *
              rad;
    } else {
        // On the solstitial colure the ecliptic latitude is the declination less or plus the obliquity.
        const double epsDeg = eps * rad;
        // Only a right ascension within 0.1 of 90 takes the 90 side; every other point of this
        // branch takes 270.
        if (std::fabs(RA - 90.0) < 0.1) {
            lat = DC - epsDeg;
            lon = 90.0;
        } else {
            lat = DC + epsDeg;
            lon = 270.0;
        }
        // Past a pole the latitude folds back and the longitude turns half a circle: declination
        // 80 at 270 gives 103.44, so 76.56 at longitude 90.
        if (lat > 90.0) {
            lat = 180.0 - lat;
            lon += 180.0;
        }
        if (lat < -90.0) {
            lat = -180.0 - lat;
            lon += 180.0;
        }
    }
    LP = DC360(lon);
    BP = lat;
    return LP;
}

double LPBPTORADC(double LP, double BP, int64_t t, double& RA, double& DC) noexcept
{
    const double eps = EA(t);
    const double l = LP / rad, b = BP / rad;
    const double x = std::cos(b) * std::cos(l);
    double ra = 0, dec = 0;
    if (std::fabs(x) > 1e-7) {
        const double y = std::cos(b) * std::sin(l) * std::cos(eps) - std::sin(b) * std::sin(eps);
        ra = std::atan2(y, x) * rad;
        dec = std::atan2(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(l) * std::sin(eps),
                         std::sqrt(x * x + y * y)) *
              rad;
    } else {
        const double epsDeg = eps * rad;
        // The mirror of the branch in RADCTOLPBP: longitude near 90 adds the obliquity, any other
        // point here subtracts it.
        if (std::fabs(LP - 90.0) < 0.1) {
            dec = BP + epsDeg;
            ra = 90.0;
        } else {
            dec = BP - epsDeg;
            ra = 270.0;
        }
        if (dec > 90.0) {
            dec = 180.0 - dec;
            ra += 180.0;
        }
        if (dec < -90.0) {
            dec = -180.0 - dec;
            ra += 180.0;
        }
    }
    RA = DC360(ra);
    DC = dec;
    return RA;
}

void LpDcToRaBp(double LP, double DC, int64_t t, double& RA, double& BP) noexcept
{
    const double eps = EA(t);
    RaBpOf(LP, std::sin(DC / rad), std::sin(eps), std::cos(eps), RA, BP);
}

THorizonFrame HorizonFrame(int64_t t, double lst, double lat) noexcept
{
    // Only the latitude is converted; lst is taken already in radians.
    const double eps = EA(t), phi = lat / rad;
    return {std::sin(eps), std::cos(eps), lst, std::sin(phi), std::cos(phi)};
}

void LpDcToRaBpHHxHHz(double LP, double DC, const THorizonFrame& f, double& RA, double& BP, double& HX,
                      double& HZ) noexcept
{
    // The declination's sine and cosine together (one sincos), the sine shared with RaBpOf.
    const double d = DC / rad;
    const double sd = std::sin(d), cd = std::cos(d);
    RaBpOf(LP, sd, f.SinEps, f.CosEps, RA, BP);
    // The hour angle in radians.
    const double h = f.Lst - RA / rad;
    const double ch = std::cos(h);
    double z = f.SinPhi * sd + f.CosPhi * cd * ch;
    const double w = cd * std::sin(h);
    const double n = f.CosPhi * sd - f.SinPhi * cd * ch;
    // A zero z is nudged below zero so the division for HZ stays finite.
    if (z == 0.0) z = -1e-9;
    const double c = std::atan2(w, z);
    // The altitude above the prime vertical, from the north component over z, projected by cos(c).
    HZ = std::atan(n / z * std::cos(c)) * rad;
    // Measured from the east point: c of 0 gives 270, the zenith; c of 90 degrees gives 180.
    HX = DC360(270.0 - c * rad);
}

void LpDcToRaBpHHxHHz(const double* LP, const double* DC, int32_t count, const THorizonFrame& f, double* RA,
                      double* BP, double* HX, double* HZ) noexcept
{
    // Longer runs go through in slices of HorizonBatchSize points.
    for (; count > HorizonBatchSize; count -= HorizonBatchSize) {
        LpDcToRaBpHHxHHz(LP, DC, HorizonBatchSize, f, RA, BP, HX, HZ);
        LP += HorizonBatchSize, DC += HorizonBatchSize, RA += HorizonBatchSize;
        BP += HorizonBatchSize, HX += HorizonBatchSize, HZ += HorizonBatchSize;
    }
    // A count of zero or below writes nothing.
    if (count <= 0) return;
    const int32_t n = count;
    // The steps of the single form, each over all the points; every expression is the single
    // form's, so each point's bits are the same.
    double sl[HorizonBatchSize], cl[HorizonBatchSize], sd[HorizonBatchSize], cd[HorizonBatchSize];
    double b[HorizonBatchSize], cb[HorizonBatchSize], sb[HorizonBatchSize];
    for (int32_t i = 0; i < n; ++i) {
        const double l = LP[i] / rad;
        sl[i] = std::sin(l);
        cl[i] = std::cos(l);
        const double d = DC[i] / rad;
        sd[i] = std::sin(d);
        cd[i] = std::cos(d);
    }
    for (int32_t i = 0; i < n; ++i) b[i] = LatitudeFromLonDec(sl[i], sd[i], f.SinEps, f.CosEps);
    for (int32_t i = 0; i < n; ++i) {
        sb[i] = std::sin(b[i]);
        cb[i] = std::cos(b[i]);
    }
    for (int32_t i = 0; i < n; ++i) {
        const double a = std::atan2(cb[i] * sl[i] * f.CosEps - sb[i] * f.SinEps, cb[i] * cl[i]);
        RA[i] = DC360(a * rad);
        BP[i] = DC180(b[i] * rad);
    }
    double z[HorizonBatchSize], w[HorizonBatchSize], nn[HorizonBatchSize], c[HorizonBatchSize];
    for (int32_t i = 0; i < n; ++i) {
        const double h = f.Lst - RA[i] / rad;
        const double ch = std::cos(h);
        z[i] = f.SinPhi * sd[i] + f.CosPhi * cd[i] * ch;
        w[i] = cd[i] * std::sin(h);
        nn[i] = f.CosPhi * sd[i] - f.SinPhi * cd[i] * ch;
        // The same nudge as the single form, so the bits still match.
        if (z[i] == 0.0) z[i] = -1e-9;
    }
    for (int32_t i = 0; i < n; ++i) c[i] = std::atan2(w[i], z[i]);
    for (int32_t i = 0; i < n; ++i) {
        HZ[i] = std::atan(nn[i] / z[i] * std::cos(c[i])) * rad;
        HX[i] = DC360(270.0 - c[i] * rad);
    }
}

void LpDcToRaBpHHxHHz(double LP, double DC, int64_t t, double lst, double lat, double& RA, double& BP,
                      double& HX, double& HZ) noexcept
{
    LpDcToRaBpHHxHHz(LP, DC, HorizonFrame(t, lst, lat), RA, BP, HX, HZ);
}

double HHxHHzToRaDcLpBp(double HX, double HZ, int64_t t, double lst, double lat, double& RA, double& DC,
                        double& LP, double& BP) noexcept
{
    // The forward relation HX = 270 - c read backwards.
    const double c = DC360(270.0 - HX) / rad;
    const double hz = HZ / rad, phi = lat / rad;
    const double z = std::cos(phi) * std::cos(hz) * std::cos(c) - std::sin(phi) * std::sin(hz);
    const double h = std::atan2(std::cos(hz) * std::sin(c), z);
    DC = DC180(std::atan((std::cos(phi) * std::sin(hz) + std::sin(phi) * std::cos(hz) * std::cos(c)) / z *
                         std::cos(h)) *
               rad);
    RA = (lst - h) * rad;
    return RADCTOLPBP(RA, DC, t, LP, BP);
}

double Taikisa(double x) noexcept
{
    const double ax = std::fabs(x);
    const double a = std::fabs(std::floor(x));
    double r = 0;
    // a is |floor(x)|, so only [0, 1) and altitudes past 90 take the quadratic; 0 gives 34.4
    // arc-minutes, 0.5733 degrees.
    if (a == 0.0 || a > 90.0) {
        r = 2.766 * x * x - 12.883 * ax + 34.4;
    } else if (a >= 89.0) {
        r = 0;
    } else {
        const TRefractionRow* row = &RefractionRows[0];
        for (const auto& candidate : RefractionRows) {
            // Rows rise in From, so the last match is the nearest row below: 12.5 takes the 12
            // row, 4.433 - 0.5 * 0.3165 = 4.27475 arc-minutes, 0.07125 degrees.
            if (candidate.From <= a) row = &candidate;
        }
        r = row->Base - (ax - row->Start) * row->Slope;
    }
    return r / 60.0;
}

double FNZSdou(double x) noexcept
{
    constexpr double Circle = 1296000.0;  // arc-seconds in a full turn
    // trunc removes whole turns toward zero and the floor below lifts negatives: -3600 gives
    // 1292400, so 359 degrees.
    const double y = x - Circle * std::trunc(x / Circle);
    return (y - Circle * std::floor(y / Circle)) / 3600.0;
}

}  // namespace TEV64vmqxcommA1
