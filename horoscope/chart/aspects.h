#pragma once
// The aspect test between two chart points and the tables of the 24 aspects.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/angles.h"
#include "core/ephemeris.h"
#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::PlanetPointData;

/// One aspect test result.
struct Aspects {
    int32_t Asp = -1;    // aspect index 0..23 of the last match; -1 none
    int32_t Ast = 0;     // 1 within the tight limit
    int32_t Aas = 0;     // 1 separating, 0 applying (or equal speeds)
    double Aor = 100;    // signed error in degrees; 100 none
    int32_t Ppp = -1;    // 24 parallel, else -1
    int32_t Ppt = 0;     // 1 parallel within the tight limit
    int32_t Ppc = -1;    // 25 contra-parallel, else -1
    int32_t Pct = 0;     // 1 contra-parallel within the tight limit
    double pop = 100;    // |difference| of the second coordinates when parallel, else 100
    double poc = 100;    // |sum| of the second coordinates when contra-parallel, else 100
};

/// Angles of the 24 aspects (each a and 360 - a), then parallel and contra-parallel (0).
extern const std::array<double, 26> AspectAngle;
/// Classes: 0 conjunction, 1 major, 2 minor.
extern const std::array<int32_t, 26> AspectClass;

/// Tests two points for the 24 aspects and for parallels of the second coordinate. system selects
/// the coordinates: 2 (RA, BP), 4 (HX, HZ), other (LP, DC). Reads DosuHikaku (1 truncates both
/// longitudes to whole degrees). A second coordinate of 100 (a harmonic point, whose second
/// coordinate has no meaning) is never parallel or contra-parallel to anything.
[[nodiscard]] Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2, int32_t system, const ORBs& orbs,
                             double extra1, double extra2, const aspectuse025& use) noexcept;

/// What stays the same through a pass of aspect tests: the coordinates, the orb and use sets and
/// the whole-degree comparison, prepared once by AspectTestOf. A plain value: passes on several
/// threads each hold their own.
struct TAspectTest {
    double PlanetPointData::*Lon = &PlanetPointData::LP;     // the compared longitude
    double PlanetPointData::*Second = &PlanetPointData::DC;  // the coordinate of parallels
    bool WholeDegrees = false;                               // DosuHikaku 1: longitudes truncated
    bool Parallels = false;                                  // the parallel orb is above 0
    bool SmallParallelOrb = false;                           // ... and at most 179 degrees
    double ParallelOrb = 0;                                  // orbs[8], orbs[9]
    double ParallelTight = 0;
    uint32_t Used = 0;                                       // bit i: aspect i is tested
    // Per whole degree of separation 0..360, bit i: aspect i may match there; for the
    // conjunction and major aspects and for the minor ones (tables of their widest orbs).
    const uint32_t* Candidates = nullptr;
    const uint32_t* MinorCandidates = nullptr;
    // By 2 * (minor class) + (1 separating): the error must stay strictly below Limit (the orb,
    // at most 20 degrees); Tight is the tight limit.
    std::array<double, 4> Limit{};
    std::array<double, 4> Tight{};
};

/// Prepares the aspect tests of a pass with these arguments of ASPECT; reads DosuHikaku now.
[[nodiscard]] TAspectTest AspectTestOf(int32_t system, const ORBs& orbs, const aspectuse025& use) noexcept;

/// ASPECT with the arguments that a pass keeps the same prepared by AspectTestOf: the same result.
[[nodiscard, gnu::always_inline]] inline Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2,
                                                        const TAspectTest& test) noexcept;

// The prepared test itself, inline because a pass calls it for every pair of points
// (thousands of times per redraw); the rare cases go to the out-of-line routines.
namespace AspectDetail {

// Bit i: aspect i is of the minor class (orbs [4..7] of the set).
constexpr uint32_t MinorAspects = 0xF4EE5E;
constexpr uint32_t AllAspects = (1u << 24) - 1;

// The parallel and contra-parallel fields of a result.
struct TParallels {
    int32_t Ppp = -1;
    int32_t Ppt = 0;
    int32_t Ppc = -1;
    int32_t Pct = 0;
    double pop = 100;
    double poc = 100;
};
// The parallel tests for second coordinates beyond +-90 degrees, the mark 100 of a harmonic
// point or a parallel orb above 179 degrees.
TParallels WideParallels(double b1, double b2, bool swap, const TAspectTest& test) noexcept;
// DC360 of a difference of longitudes outside [-360, 360) or within a rounding of 0 below it,
// and the candidates there.
struct TSeparation {
    double Sep;
    uint32_t Candidates;
};
TSeparation WideSeparation(double diff, const TAspectTest& test) noexcept;

inline uint32_t CandidatesAt(const TAspectTest& test, int32_t bin) noexcept
{
    return (test.Candidates[bin] & ~MinorAspects) | (test.MinorCandidates[bin] & MinorAspects);
}

// DC180 of a separation plus an aspect angle, y in [0, 690]. There floor((y + 180) / 360) is
// exactly the count of the thresholds 360 and 720 that y + 180 reaches (y / 360 rounds below a
// whole number wherever y is below it), so these comparisons give DC180's value without its
// division and without branches; other values take DC180 itself.
inline double AspectError(double y) noexcept
{
    if (!(y >= 0.0 && y < 720.0)) [[unlikely]]
        return TEV64vmqxcommA1::DC180(y);
    const double shifted = y + 180.0;
    const double turns = (shifted >= 360.0 ? 1.0 : 0.0) + (shifted >= 720.0 ? 1.0 : 0.0);
    return y - 360.0 * turns;
}

inline TParallels Parallels(double b1, double b2, bool swap, const TAspectTest& test) noexcept
{
    // With both coordinates within +-90 the difference and the sum lie within +-180, where DC180
    // changes nothing below 179 degrees; from 179 on neither form is under an orb of at most 179.
    // So their magnitudes decide as DC180's would, whichever point comes first.
    if (!((std::fabs(b1) <= 90.0) & (std::fabs(b2) <= 90.0) & test.SmallParallelOrb)) [[unlikely]]
        return WideParallels(b1, b2, swap, test);
    const double d = std::fabs(b2 - b1);
    const double s = std::fabs(b1 + b2);
    const bool parallel = test.ParallelOrb > d;
    const bool contra = test.ParallelOrb > s;
    TParallels p;
    p.Ppp = parallel ? 24 : -1;
    p.Ppt = static_cast<int32_t>(parallel & (test.ParallelTight > d));
    p.Ppc = contra ? 25 : -1;
    p.Pct = static_cast<int32_t>(contra & (test.ParallelTight > s));
    p.pop = parallel ? d : 100.0;
    p.poc = contra ? s : 100.0;
    return p;
}

}  // namespace AspectDetail

inline Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2, const TAspectTest& test) noexcept
{
    double lon1 = p1.*test.Lon;
    double lon2 = p2.*test.Lon;
    if (test.WholeDegrees) {
        lon1 = std::trunc(lon1);
        lon2 = std::trunc(lon2);
    }
    // The faster point comes first, so that the index tells on which side of the slower it stands.
    const double v = TEV64vmqxcommA1::DC180(p2.DX - p1.DX);
    const bool swap = v > 0;
    // Unequal speeds: an error behind the faster point's exact place is separating.
    const bool moving = swap | (v < 0);

    Aspects a;
    if (test.Parallels) {
        const AspectDetail::TParallels p = AspectDetail::Parallels(p1.*test.Second, p2.*test.Second, swap, test);
        a.Ppp = p.Ppp;
        a.Ppt = p.Ppt;
        a.Ppc = p.Ppc;
        a.Pct = p.Pct;
        a.pop = p.pop;
        a.poc = p.poc;
    }

    // DC360 of the difference: for one in [-360, 360) the difference itself, or 360 more when
    // negative (+0 for -0, as DC360 gives); the rest, and 360 itself, take DC360.
    const double diff = swap ? lon1 - lon2 : lon2 - lon1;
    double sep = diff + (diff < 0.0 ? 360.0 : 0.0);
    uint32_t candidates = 0;
    if ((sep >= 0.0) & (sep < 360.0)) [[likely]] {
        candidates = AspectDetail::CandidatesAt(test, static_cast<int32_t>(sep));
    } else {
        const AspectDetail::TSeparation wide = AspectDetail::WideSeparation(diff, test);
        sep = wide.Sep;
        candidates = wide.Candidates;
    }
    candidates &= test.Used;
    // The last matching index wins: look from the top down and stop at the first match.
    while (candidates != 0) {
        const int32_t i = 31 - std::countl_zero(candidates);
        candidates ^= 1u << i;
        const double e = AspectDetail::AspectError(sep + AspectAngle[static_cast<std::size_t>(i)]);
        const double fe = std::fabs(e);
        const int32_t m = static_cast<int32_t>(e < 0) & static_cast<int32_t>(moving);
        const auto k =
            static_cast<std::size_t>(2 * static_cast<int32_t>((AspectDetail::MinorAspects >> i) & 1u) + m);
        if (test.Limit[k] > fe) {
            a.Asp = i;
            a.Aor = e;
            a.Aas = m;
            a.Ast = test.Tight[k] > fe ? 1 : 0;
            break;
        }
    }
    return a;
}

}  // namespace TEV64nptKZ001chartnpt
