/*
 * Computes the Moon's longitude, latitude and distance, and the longitudes of its true perigee,
 * node and apogee, from the term lists of lunar_series_data. TimePowers turns ephemeris seconds
 * into T and the scaled powers T2..T4. MainSum and LinearSum add up sine or cosine terms, and each
 * MP routine binds one list to one of them. The TrueMoonPosition routines add those sums to a mean
 * polynomial and reduce the result with DC360, DC180 or ReduceLongitude. TrueMoonEnchiten is built
 * on TrueMoonPositionPE and TrueMoonPositionND; nothing keeps state between calls.
 */
#include "core/lunar_series.h"

#include <cmath>
#include <span>

#include "core/angles.h"
#include "core/lunar_series_data.h"
#include "core/unit_state.h"

namespace TEV64vmqxcommA1 {
namespace {
using LunarSeriesData::TLunarLinearTerm;
using LunarSeriesData::TLunarMainTerm;

// T and the scaled powers, in the form the main term lists expect.
struct TTimePowers {
    double T = 0, T2 = 0, T3 = 0, T4 = 0;
};

// Julian centuries of TT from J2000.0 and the scaled powers the term lists are written for.
TTimePowers TimePowers(int64_t t) noexcept
{
    TTimePowers p;
    // Seconds over 86400 give the day number, so t = 51544.5 * 86400 gives T = 0. At T = 10 the
    // scaled powers are T2 = 0.01, T3 = 0.001 and T4 = 0.0001.
    p.T = (static_cast<double>(t) / 86400.0 - 51544.5) / 36525.0;
    p.T2 = p.T * p.T / 1e4;
    p.T3 = p.T2 * p.T / 100.0;
    p.T4 = p.T3 * p.T / 100.0;
    return p;
}

double MainSum(std::span<const TLunarMainTerm> terms, double T, double T2, double T3, double T4,
               bool cosine) noexcept
{
    double sum = 0;
    for (const auto& k : terms) {
        // The argument is in degrees; dividing by rad turns it into the radians that std::sin and
        // std::cos take.
        const double theta = (k.C0 + k.C1 * T + k.C2 * T2 + k.C3 * T3 + k.C4 * T4) / rad;
        // The cosine is taken only for the distance lists (MPR1); every other main list uses the
        // sine.
        sum += k.A * (cosine ? std::cos(theta) : std::sin(theta));
    }
    return sum;
}

double LinearSum(std::span<const TLunarLinearTerm> terms, double T, bool cosine) noexcept
{
    double sum = 0;
    for (const auto& k : terms) {
        const double theta = (k.Phi + k.Omega * T) / rad;
        sum += k.A * (cosine ? std::cos(theta) : std::sin(theta));
    }
    return sum;
}

// x reduced modulo 36000 keeping its sign, then into [0, 360).
double ReduceLongitude(double x) noexcept
{
    return DC360(36000.0 * (x / 36000.0 - std::trunc(x / 36000.0)));
}
}  // namespace

double MPV1(double T, double T2, double T3, double T4) noexcept
{
    return MainSum(LunarSeriesData::MPV1Terms, T, T2, T3, T4, false);
}
double MPU1(double T, double T2, double T3, double T4) noexcept
{
    return MainSum(LunarSeriesData::MPU1Terms, T, T2, T3, T4, false);
}
double MPR1(double T, double T2, double T3, double T4) noexcept
{
    return MainSum(LunarSeriesData::MPR1Terms, T, T2, T3, T4, true);
}
double MPP1(double T, double T2, double T3, double T4) noexcept
{
    return MainSum(LunarSeriesData::MPP1Terms, T, T2, T3, T4, false);
}
double MPN1(double T, double T2, double T3, double T4) noexcept
{
    return MainSum(LunarSeriesData::MPN1Terms, T, T2, T3, T4, false);
}
// Of the linear lists, only MPR2 to MPR4 (distance) pass cosine = true.
double MPV2(double T) noexcept { return LinearSum(LunarSeriesData::MPV2Terms, T, false); }
double MPV3(double T) noexcept { return LinearSum(LunarSeriesData::MPV3Terms, T, false); }
double MPV4(double T) noexcept { return LinearSum(LunarSeriesData::MPV4Terms, T, false); }
double MPU2(double T) noexcept { return LinearSum(LunarSeriesData::MPU2Terms, T, false); }
double MPU3(double T) noexcept { return LinearSum(LunarSeriesData::MPU3Terms, T, false); }
double MPU4(double T) noexcept { return LinearSum(LunarSeriesData::MPU4Terms, T, false); }
double MPR2(double T) noexcept { return LinearSum(LunarSeriesData::MPR2Terms, T, true); }
double MPR3(double T) noexcept { return LinearSum(LunarSeriesData::MPR3Terms, T, true); }
double MPR4(double T) noexcept { return LinearSum(LunarSeriesData::MPR4Terms, T, true); }
double MPP2(double T) noexcept { return LinearSum(LunarSeriesData::MPP2Terms, T, false); }
double MPN2(double T) noexcept { return LinearSum(LunarSeriesData::MPN2Terms, T, false); }
double MPN3(double T) noexcept { return LinearSum(LunarSeriesData::MPN3Terms, T, false); }

double TrueMoonPositionLP(int64_t t) noexcept
{
    const auto [T, T2, T3, T4] = TimePowers(t);
    // Each product of the mean longitude is reduced first so that large T keeps its precision.
    const double mean = DC360(481267.88134 * T) - DC360(13.268 * T2) + DC360(1.856 * T3) - DC360(1.534 * T4);
    // The corrections of the V2..V4 lists are weighted by 1, T and the scaled T2, divided by 1000,
    // and added with the constant 218.31665 before one final reduction.
    return DC360(mean + MPV1(T, T2, T3, T4) + (MPV2(T) + T * MPV3(T) + T2 * MPV4(T)) / 1000.0 + 218.31665);
}

double TrueMoonPositionBP(int64_t t) noexcept
{
    const auto [T, T2, T3, T4] = TimePowers(t);
    // The latitude needs no mean term: the series alone give it, and DC180 keeps it signed.
    return DC180(MPU1(T, T2, T3, T4) + (MPU2(T) + T * MPU3(T) + T2 * MPU4(T)) / 1000.0);
}

double TrueMoonPositionRR(int64_t t) noexcept
{
    const auto [T, T2, T3, T4] = TimePowers(t);
    // Here the R2..R4 sums are added without any division by 1000, on top of the constant
    // 385000.57 km.
    return MPR1(T, T2, T3, T4) + MPR2(T) + T * MPR3(T) + T2 * MPR4(T) + 385000.57;
}

double TrueMoonPositionPE(int64_t t) noexcept
{
    const auto [T, T2, T3, T4] = TimePowers(t);
    // The perigee advances about 4069 degrees per century; only the single MPP2 term enters,
    // weighted by T.
    const double x = 4069.0137 * T - 103.238 * T2 - 12.492 * T3 + 5.263 * T4 + MPP1(T, T2, T3, T4) +
                     T * MPP2(T) / 1000.0 + 83.353;
    return ReduceLongitude(x);
}

double TrueMoonPositionND(int64_t t) noexcept
{
    const auto [T, T2, T3, T4] = TimePowers(t);
    // The bracketed polynomial is subtracted from 125.0446, so the node moves backwards (about
    // 1934 degrees per century). The MPN sums therefore carry a minus sign inside the brackets.
    const double x = 125.0446 - (1934.13618 * T - 20.762 * T2 - 2.139 * T3 + 1.65 * T4 - MPN1(T, T2, T3, T4) -
                                 (MPN2(T) + T * MPN3(T)) / 1000.0);
    return ReduceLongitude(x);
}

double TrueMoonEnchiten(int64_t t, double& latitude) noexcept
{
    // The apogee is the perigee plus 180 degrees on the ecliptic; its latitude follows from the
    // mean inclination of the lunar orbit and its distance from the true node.
    const double a = TrueMoonPositionPE(t) + 180.0;
    // The latitude is the inclination times the sine of the apogee's distance from the node. At
    // the node it is 0; 90 degrees past the node it reaches +5.157.
    latitude = 5.15668983 * std::sin(DC360(a - TrueMoonPositionND(t)) / rad);
    return DC360(a);
}

}  // namespace TEV64vmqxcommA1
