#include "horoscope/chart/aspects.h"

#include <cstring>

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

namespace {

// The septiles are kept at five decimals, as the orb tables were made for them.
constexpr std::array<double, 26> Angles = {0,   30,  36,  45,        51.42857, 60,  72,  90,  120,
                                           135, 144, 150, 180,       210,      216, 225, 240, 270,
                                           288, 300, 308.57143, 315, 324,      330, 0,   0};
constexpr std::array<int32_t, 26> Classes = {0, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 2, 1,
                                             2, 2, 2, 1, 1, 2, 1, 2, 2, 2, 2, 2, 2};
static_assert([] {
    uint32_t bits = 0;
    for (std::size_t i = 0; i < 24; ++i)
        if (Classes[i] == 2) bits |= 1u << i;
    return bits;
}() == AspectDetail::MinorAspects);

// The mark of a coordinate that a harmonic transformation left without meaning.
constexpr double NoMeaning = 100.0;
// The orb test takes only errors under this many degrees, whatever the orb set says.
constexpr double WindowLimit = 20.0;
// Parallel orbs up to this take the short test (see AspectDetail::Parallels).
constexpr double SmallOrbLimit = 179.0;

// Candidate tables by window w = 0..20 whole degrees: for each whole degree d of separation
// (0..360; 360 itself comes from DC360 of a tiny negative difference) bit i marks the aspects
// whose error can come under w somewhere in [d, d + 1): the bin's centre lies within w + 0.5 of
// the exact aspect. The margin of 1e-6 covers the rounding of the error, which stays below 1e-12.
constexpr int32_t WindowCount = 21;
constexpr std::size_t SeparationBins = 361;
using TCandidateTables = std::array<std::array<uint32_t, SeparationBins>, WindowCount>;
constexpr TCandidateTables CandidateTables = [] {
    TCandidateTables t{};
    for (int32_t w = 1; w < WindowCount; ++w)
        for (std::size_t d = 0; d < SeparationBins; ++d)
            for (std::size_t i = 0; i < 24; ++i) {
                double e = static_cast<double>(d) + 0.5 + Angles[i];
                while (e >= 180.0) e -= 360.0;
                const double reach = w + 0.5 + 1e-6;
                if (e > -reach && e < reach) t[static_cast<std::size_t>(w)][d] |= 1u << i;
            }
    return t;
}();

// The smallest table whose window covers both limits (limits are at most 20; NaN or
// non-positive limits match nothing).
const uint32_t* CandidatesFor(double limitA, double limitB) noexcept
{
    double w = 0;
    if (limitA > w) w = limitA;
    if (limitB > w) w = limitB;
    auto whole = static_cast<int32_t>(w);
    if (whole < w) ++whole;
    return CandidateTables[static_cast<std::size_t>(whole)].data();
}

// Bit i set where use[i] is 0, for the 24 aspects: eight entries at a time, as the bytes of a
// 64-bit word (byte j of the word is entry j on a little-endian machine).
uint32_t UsedAspects(const aspectuse025& use) noexcept
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
        constexpr uint64_t High = 0x8080808080808080ULL;
        // Times this, the bits 8j of a word land in bit 56 + j.
        constexpr uint64_t Gather = 0x0102040810204080ULL;
        uint32_t bits = 0;
        for (std::size_t w = 0; w < 3; ++w) {
            uint64_t x = 0;
            std::memcpy(&x, use.data() + 8 * w, sizeof x);
            // The top bit of each byte: set for a nonzero byte (no carry crosses a byte).
            const uint64_t nonzero = (((x & Low7) + Low7) | x) & High;
            const uint64_t zero = ~nonzero & High;
            bits |= static_cast<uint32_t>(((zero >> 7) * Gather) >> 56) << (8 * w);
        }
        return bits;
    } else {
        uint32_t bits = 0;
        for (std::size_t i = 0; i < 24; ++i) bits |= static_cast<uint32_t>(use[i] == 0) << i;
        return bits;
    }
}

// The error limit of one orb: the test is limit > |error| for orb > |error| && |error| < 20.
// NaN stays NaN and so matches nothing.
double LimitOf(double orb) noexcept
{
    return orb > WindowLimit ? WindowLimit : orb;
}

}  // namespace

const std::array<double, 26> AspectAngle = Angles;
const std::array<int32_t, 26> AspectClass = Classes;

namespace AspectDetail {

TParallels WideParallels(double b1, double b2, bool swap, const TAspectTest& test) noexcept
{
    TParallels a;
    if (b1 == NoMeaning || b2 == NoMeaning) return a;
    // The faster point's coordinate is subtracted.
    const double d = std::fabs(DC180(swap ? b1 - b2 : b2 - b1));
    const double s = std::fabs(DC180(b1 + b2));
    if (test.ParallelOrb > d) {
        a.Ppp = 24;
        a.pop = d;
        if (test.ParallelTight > d) a.Ppt = 1;
    }
    if (test.ParallelOrb > s) {
        a.Ppc = 25;
        a.poc = s;
        if (test.ParallelTight > s) a.Pct = 1;
    }
    return a;
}

TSeparation WideSeparation(double diff, const TAspectTest& test) noexcept
{
    const double sep = DC360(diff);
    // DC360 gives 360 itself for a tiny negative difference; NaN stays NaN (and matches nothing).
    if (sep >= 0.0 && sep <= 360.0) return {sep, CandidatesAt(test, static_cast<int32_t>(sep))};
    return {sep, AllAspects};
}

}  // namespace AspectDetail

TAspectTest AspectTestOf(int32_t system, const ORBs& orbs, const aspectuse025& use) noexcept
{
    TAspectTest t;
    if (system == 2) {
        t.Lon = &PlanetPointData::RA;
        t.Second = &PlanetPointData::BP;
    } else if (system == 4) {
        t.Lon = &PlanetPointData::HX;
        t.Second = &PlanetPointData::HZ;
    }
    t.WholeDegrees = DosuHikaku == 1;
    t.ParallelOrb = orbs[8];
    t.ParallelTight = orbs[9];
    // Both parallel tests ask orbs[8] > |difference|, which never holds unless orbs[8] > 0.
    t.Parallels = orbs[8] > 0;
    t.SmallParallelOrb = orbs[8] <= SmallOrbLimit;
    // Index 2 * minor + separating; orbs[0], [1] applying and separating, [4], [5] minor.
    t.Limit = {LimitOf(orbs[0]), LimitOf(orbs[1]), LimitOf(orbs[4]), LimitOf(orbs[5])};
    t.Tight = {orbs[2], orbs[3], orbs[6], orbs[7]};
    t.Used = UsedAspects(use);
    t.Candidates = CandidatesFor(t.Limit[0], t.Limit[1]);
    t.MinorCandidates = CandidatesFor(t.Limit[2], t.Limit[3]);
    return t;
}

Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2, int32_t system, const ORBs& orbs, double,
               double, const aspectuse025& use) noexcept
{
    return ASPECT(p1, p2, AspectTestOf(system, orbs, use));
}

}  // namespace TEV64nptKZ001chartnpt
