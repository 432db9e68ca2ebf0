#include "core/nutation.h"

#include <cmath>

#include "core/angles.h"
#include "core/unit_state.h"

namespace TEV64vmqxcommA1 {
namespace {

// One term of the nutation in longitude: (A + AT*T) sin(d*D + m*M + mm*M' + f*F + o*Om),
// amplitudes in units of 0.0001 arc-second.
struct TNutationTerm {
    int8_t D, M, Mm, F, Om;
    double A, AT;
};
// IAU 1980 theory of nutation (Seidelmann 1982), longitude terms with |A| >= 0.0010",
// as tabulated in Meeus, Astronomical Algorithms, table 22.A.
constexpr TNutationTerm NutationTerms[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},         {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},           {-2, 0, 0, 2, 0, -22, 0},       {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},        {2, 0, -1, 0, 1, 16, 0},        {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},          {-2, 0, 1, 0, 1, -13, 0},       {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},          {2, 0, -1, 2, 1, -10, 0},
};
static_assert(std::size(NutationTerms) == 35);

double ArgumentRad(double c0, double c1, double c2, double T) noexcept
{
    return DC360(c0 + c1 * T + c2 * T * T) / rad;
}

// Nutation in longitude, degrees, at a TT day number.
double Nutation(double d) noexcept
{
    const double T = (d - 51544.5) / 36525.0;
    // Mean elements of the Sun and the Moon, degrees (Meeus ch. 22 uses the Delaunay forms directly).
    const double sunLon = ArgumentRad(280.466457, 36000.769750833, 0.000303333, T);
    const double sunPerigee = ArgumentRad(282.937348, 1.719459722, -0.00045694, T);
    const double node = ArgumentRad(125.04455, -1934.136185, 0.0012076, T);
    const double moonLon = ArgumentRad(218.316646, 481267.8811, -0.00133, T);
    const double moonPerigee = ArgumentRad(83.353243, 4069.013568, -0.0103217, T);
    const double l = moonLon - moonPerigee;
    const double lSun = sunLon - sunPerigee;
    const double f = moonLon - node;
    const double dElong = moonLon - sunLon;
    double sum = 0;
    for (const auto& k : NutationTerms) {
        const double arg = k.D * dElong + k.M * lSun + k.Mm * l + k.F * f + k.Om * node;
        sum += (k.A + k.AT * T) * std::sin(arg);
    }
    return sum / 1e4 / 3600.0;
}
}  // namespace

double PP4(double d) noexcept
{
    // The readers of one moment ask several times (a search reads the Sun and the Moon apart):
    // the last value is kept, one per thread; it depends on d alone.
    thread_local bool known = false;
    thread_local double lastDay = 0, lastNutation = 0;
    if (known && d == lastDay) return lastNutation;
    known = true;
    lastDay = d;
    lastNutation = Nutation(d);
    return lastNutation;
}

double SaisaKeisan(int64_t t1, int64_t t2, double& longitude) noexcept
{
    const double d1 = static_cast<double>(t1) / 86400.0;
    const double d2 = static_cast<double>(t2) / 86400.0;
    // General precession in longitude, arc-seconds per Julian year at the interval's mid-point
    // (103089 is twice MJD 51544.5).
    const double rate = 50.3878 + 6.707734e-8 * (d1 + d2 - 103089.0);
    const double shift = rate * (d2 - d1) / 1314900.0;  // 1314900 = 3600 * 365.25
    longitude = DC180(longitude + shift);
    return longitude;
}

}  // namespace TEV64vmqxcommA1
