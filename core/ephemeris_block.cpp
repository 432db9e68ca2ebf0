#include "core/ephemeris_block.h"

#include <cstdlib>
#include <cstring>

namespace TEV64vmqxcommA1 {

namespace {

constexpr int64_t UnitsPerDegree = 11900000;  // file integers per degree
constexpr int64_t FullTurn = 360 * UnitsPerDegree;
constexpr int64_t HalfTurn = 180 * UnitsPerDegree;
constexpr int64_t MaxDeclination = 90 * UnitsPerDegree;

constexpr int64_t Units(double degrees) { return static_cast<int64_t>(degrees * UnitsPerDegree + 0.5); }

// The change from one longitude field to the next, reduced into [-180, 180) degrees (file units).
// Branch-free: the loops over the Moon's samples stay straight.
inline int64_t LonStep(int32_t from, int32_t to) noexcept
{
    const int64_t d = static_cast<int64_t>(to) - from;
    return d + FullTurn * (static_cast<int64_t>(d < -HalfTurn) - static_cast<int64_t>(d >= HalfTurn));
}

inline int64_t Abs(int64_t x) noexcept { return x < 0 ? -x : x; }

// Bounds on the samples of one body (file units): on the fourth differences for the bodies of five
// samples a block and the Moon, on the motion between the two samples for a slot.
struct TBound {
    int32_t Offset;  // first integer of the body in the block
    int64_t Lon, Dec;
};

// The largest fourth differences in the file of 1800-2399 (degrees, longitude / declination) are
// Sun 0.000085 / 0.000090, Mercury 0.14 / 0.066, Venus 0.0058 / 0.0037, Mars 0.00090 / 0.00038,
// Jupiter 0.000069 / 0.000029, Saturn 0.000030 / 0.000013 (2-day steps).
constexpr TBound FiveSampleBodies[] = {
    {0, Units(0.0004), Units(0.0004)},      // Sun
    {130, Units(0.6), Units(0.3)},          // Mercury
    {140, Units(0.025), Units(0.015)},      // Venus
    {150, Units(0.004), Units(0.0016)},     // Mars
    {160, Units(0.0003), Units(0.00012)},   // Jupiter
    {170, Units(0.00013), Units(0.00006)},  // Saturn
};
// The Moon moves 1.96 to 2.57 degrees in longitude and at most 1.22 in declination in 4 hours in
// that file; over the ±180 border a longitude step reads 0.92 degree more (see MoonSmooth).
constexpr uint32_t MoonLonStepMin = static_cast<uint32_t>(Units(1.8));
constexpr uint32_t MoonLonStepSpan = static_cast<uint32_t>(Units(2.7 + 0.93 - 1.8));
constexpr uint32_t MoonDecStepMax = static_cast<uint32_t>(Units(1.5));

// The largest motion in 5 days in that file: Uranus 0.32 / 0.13, Neptune 0.19 / 0.075, Pluto
// 0.20 / 0.086, node 1.18 / 0.46, apogee 26.7 / 12.3 (the osculating apogee swings), Ceres 2.30 /
// 0.99, Pallas 3.06 / 2.25, Juno 2.99 / 1.15, Vesta 2.71 / 1.05, Chiron 0.74 / 0.27. Slots 10 and
// 11 are empty (zeros); a point there would move as slowly as a distant body.
constexpr TBound Slots[12] = {
    {180, Units(0.64), Units(0.26)},  {184, Units(0.4), Units(0.16)},   {188, Units(0.41), Units(0.18)},
    {192, Units(2.4), Units(0.92)},   {196, Units(54), Units(25)},      {200, Units(4.7), Units(2.0)},
    {204, Units(6.2), Units(4.5)},    {208, Units(6.0), Units(2.4)},    {212, Units(5.5), Units(2.2)},
    {216, Units(1.5), Units(0.55)},   {220, Units(2), Units(2)},        {224, Units(2), Units(2)},
};

// Chiron across three blocks, 5-day steps: the largest fourth differences in that file are
// 0.00099 / 0.00045, the largest third differences 0.0065 / 0.0027.
constexpr int32_t ChironOffset = 216;
constexpr TBound ChironFourth{ChironOffset, Units(0.004), Units(0.0018)};
constexpr TBound ChironThird{ChironOffset, Units(0.026), Units(0.011)};

// The integers of the bodies the writer fills: the Sun, the Moon, Mercury to Saturn and slots 0-9.
constexpr int32_t BodyInts = 220;

// The Gregorian date (proleptic, astronomical years) of a whole day number, day 0 being
// 1858-11-17, packed as year * 10000 + month * 100 + day as the writer and the calendar routines
// pack it (JuliandaystoDYDT gives the same fields); in integers after Hinnant's days-to-civil,
// since the judge runs for every block that enters the cache.
int64_t PackedGregorianDate(int64_t dayNumber) noexcept
{
    const int64_t z = dayNumber + 678881;  // days since 0000-03-01
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // from 1 March
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return year * 10000 + month * 100 + day;
}

bool FiveSamplesSmooth(const TEphemerisBlock& b, const TBound& bound) noexcept
{
    const int32_t* s = &b[static_cast<size_t>(bound.Offset)];
    const int64_t d0 = LonStep(s[0], s[2]), d1 = LonStep(s[2], s[4]), d2 = LonStep(s[4], s[6]),
                  d3 = LonStep(s[6], s[8]);
    const int64_t lon = d3 - 3 * d2 + 3 * d1 - d0;
    const int64_t dec = static_cast<int64_t>(s[9]) - 4 * static_cast<int64_t>(s[7]) + 6 * static_cast<int64_t>(s[5]) -
                        4 * static_cast<int64_t>(s[3]) + s[1];
    return Abs(lon) <= bound.Lon && Abs(dec) <= bound.Dec;
}

// The Moon's sixty samples by the steps between them, in 32-bit arithmetic modulo 2^32 and without
// branches: the check that runs over the most samples is the cheapest. The Moon only moves
// forwards; a longitude step over the ±180 border comes out 2^32 - 360 degrees of units
// (0.92 degree) too long, which the range of longitude steps takes in.
bool MoonSmooth(const TEphemerisBlock& b) noexcept
{
    constexpr size_t First = 10, Samples = 60;
    uint32_t rough = 0;
    for (size_t p = 0; p + 1 < Samples; ++p) {
        const size_t i = First + 2 * p;
        const uint32_t lon = static_cast<uint32_t>(b[i + 2]) - static_cast<uint32_t>(b[i]) - MoonLonStepMin;
        const uint32_t dec = static_cast<uint32_t>(b[i + 3]) - static_cast<uint32_t>(b[i + 1]) + MoonDecStepMax;
        rough |= static_cast<uint32_t>(lon > MoonLonStepSpan) | static_cast<uint32_t>(dec > 2 * MoonDecStepMax);
    }
    return rough == 0;
}

}  // namespace

bool EphemerisBlockInPlace(const TEphemerisBlock& b, int64_t k, int32_t first) noexcept
{
    const uint32_t day = static_cast<uint32_t>(first) + 10u * static_cast<uint32_t>(k);
    if (static_cast<uint32_t>(b[255]) != day) return false;
    if (PackedGregorianDate(b[255]) != b[254]) return false;
    constexpr auto Max = static_cast<uint32_t>(MaxDeclination);
    bool beyond = false;
    for (size_t i = 1; i < 252; i += 2) beyond |= static_cast<uint32_t>(b[i]) + Max > 2 * Max;  // |b[i]| > Max
    return !beyond;
}

bool EphemerisBlockSamplesWhole(const TEphemerisBlock& b) noexcept
{
    bool zero = false;
    for (size_t i = 0; i < BodyInts; i += 2) {
        uint64_t sample = 0;  // the longitude and the declination together
        std::memcpy(&sample, &b[i], sizeof sample);
        zero |= sample == 0;
    }
    if (zero) return false;
    for (const TBound& body : FiveSampleBodies)
        if (!FiveSamplesSmooth(b, body)) return false;
    for (const TBound& slot : Slots) {
        const auto i = static_cast<size_t>(slot.Offset);
        if (Abs(LonStep(b[i], b[i + 2])) > slot.Lon || Abs(static_cast<int64_t>(b[i + 3]) - b[i + 1]) > slot.Dec)
            return false;
    }
    return MoonSmooth(b);
}

bool EphemerisBlockNeedsNeighbours(const TEphemerisBlock& b) noexcept
{
    return b[ChironOffset + 3] >= 0 && b[ChironOffset + 3] < 65536;
}

bool EphemerisChironSmooth(const TEphemerisBlock* before, const TEphemerisBlock& b,
                           const TEphemerisBlock* after) noexcept
{
    // Chiron's samples in time order: two of each block there is.
    int32_t lon[6], dec[6];
    int32_t n = 0;
    for (const TEphemerisBlock* block : {before, &b, after}) {
        if (!block) continue;
        for (size_t i = 0; i < 2; ++i) {
            lon[n] = (*block)[ChironOffset + 2 * i];
            dec[n] = (*block)[ChironOffset + 2 * i + 1];
            ++n;
        }
    }
    if (n < 4) return true;
    int64_t dl[5], dd[5];
    for (int32_t i = 0; i + 1 < n; ++i) {
        dl[i] = LonStep(lon[i], lon[i + 1]);
        dd[i] = static_cast<int64_t>(dec[i + 1]) - dec[i];
    }
    if (n == 4) {
        return Abs(dl[2] - 2 * dl[1] + dl[0]) <= ChironThird.Lon && Abs(dd[2] - 2 * dd[1] + dd[0]) <= ChironThird.Dec;
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (Abs(dl[i + 3] - 3 * dl[i + 2] + 3 * dl[i + 1] - dl[i]) > ChironFourth.Lon) return false;
        if (Abs(dd[i + 3] - 3 * dd[i + 2] + 3 * dd[i + 1] - dd[i]) > ChironFourth.Dec) return false;
    }
    return true;
}

}  // namespace TEV64vmqxcommA1
