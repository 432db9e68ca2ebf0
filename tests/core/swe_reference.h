#pragma once
// Swiss Ephemeris as the independent reference of the astronomy tests (test executables only).
#include <swephexp.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace SweReference {

/// Folder of the Swiss Ephemeris data files of the Debian package swe-basic-data.
inline const char* EphePath = "/usr/share/libswe/ephe";

inline void Init()
{
    static bool done = false;
    if (!done) {
        swe_set_ephe_path(const_cast<char*>(EphePath));
        done = true;
    }
}

/// Julian day of an ephemeris time (seconds of TT since MJD 0).
inline double JdOf(int64_t t) { return static_cast<double>(t) / 86400.0 + 2400000.5; }

/// Longitude, latitude, distance (xx[0..2]) or, with SEFLG_EQUATORIAL, RA, declination, distance.
/// Returns false (and prints the reason) when the computation fails.
inline bool Calc(double jdTT, int32_t body, int32_t flags, double xx[6])
{
    Init();
    char err[AS_MAXCH] = {0};
    const int32_t ret = swe_calc(jdTT, body, flags | SEFLG_SWIEPH, xx, err);
    if (ret < 0 || (ret & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "swe_calc(%f, %d): %s\n", jdTT, body, err);
        return false;
    }
    return true;
}

/// Tracks the worst absolute error of one quantity and prints it, so that it can be followed.
struct TWorst {
    std::string Name;
    double Worst = 0;
    double At = 0;
    void Add(double err, double at)
    {
        if (err < 0) err = -err;
        if (err > Worst) {
            Worst = err;
            At = at;
        }
    }
    void Print(const char* unit, double tolerance) const
    {
        std::printf("  %-28s worst %.6g %s at JD %.4f (tolerance %.6g)\n", Name.c_str(), Worst, unit, At, tolerance);
    }
};

}  // namespace SweReference
