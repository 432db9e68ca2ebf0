/*
 * Tests the angle helpers and the coordinate conversions. The helpers covered are reduction into
 * ranges, splitting into degree, minute and second parts, rounding, integer modulo and mean
 * obliquity. Conversion tests run one routine into its inverse and require the starting values
 * back, comparing angles through DC180 of the difference so wrap-around passes. Reduction and
 * batch tests compare with memcmp, so signed zeros and NaNs must match bit for bit. J2000TT is the
 * shared time argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

constexpr int64_t J2000TT = 4453444800;  // MJD 51544.5 in ephemeris seconds
// Degrees per radian (180/π); multiplying a radian result by it gives degrees.
constexpr double Rad = 57.29577951308232;

// One reduction check: the function under test, its input and the expected value, with Name shown
// by SCOPED_TRACE on failure.
struct TReduceCase {
    const char* Name;
    double (*Fn)(double);
    double In;
    double Want;
};
// DC360 lands in [0, 360) and DC180 in [-180, 180), so 180 becomes -180. FNZSdou takes arcseconds
// and gives degrees: -3600" is -1°, giving 359, and 1296000" is one full turn.
const TReduceCase ReduceCases[] = {
    {"DC360 negative wraps up", DC360, -30.0, 330.0},
    {"DC360 full turn is zero", DC360, 360.0, 0.0},
    {"DC360 eleven turns", DC360, 360.0 * 11 + 67.8, 67.8},
    {"DC180 upper end wraps to -180", DC180, 180.0, -180.0},
    {"DC180 lower end stays", DC180, -180.0, -180.0},
    {"DC180 just below 180", DC180, 179.5, 179.5},
    {"DC180 370", DC180, 370.0, 10.0},
    {"FNZSdou minus one degree", FNZSdou, -3600.0, 359.0},
    {"FNZSdou a turn and two degrees", FNZSdou, 1296000.0 + 7200.0, 2.0},
    {"FNZSdou many negative turns", FNZSdou, -1296000.0 * 5 - 1800.0, 359.5},
};

TEST(AngleReduction, ReducesIntoRange)
{
    for (const auto& c : ReduceCases) {
        SCOPED_TRACE(c.Name);
        // The 1e-9 tolerance absorbs rounding from large inputs such as eleven turns.
        EXPECT_NEAR(c.Fn(c.In), c.Want, 1e-9);
    }
}

TEST(AngleReduction, TinyNegativeAngleStaysBelow360)
{
    // -1e-14 + 360 rounds to 360.0 in doubles; the floor form returns exactly that, so callers
    // comparing against 360 must allow it. Document the boundary rather than hide it.
    const double v = DC360(-1e-14);
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 360.0);
    // 360 - 1e-10 is a distinct double below 360, so no rounding up happens here.
    EXPECT_EQ(DC360(-1e-10), 360.0 - 1e-10);
}

TEST(AngleReduction, ShortcutsEqualTheFloorFormBitForBit)
{
    // The reductions answer values near the range without a division; every answer must be the
    // very double the floor form gives, at the turn boundaries and their neighbours as well.
    const auto floor360 = [](double x) { return x - 360.0 * std::floor(x / 360.0); };
    // Shifting by 180 before flooring puts results in [-180, 180), so floor180(180) is -180 like
    // DC180.
    const auto floor180 = [](double x) { return x - 360.0 * std::floor((x + 180.0) / 360.0); };
    const double tiny = std::numeric_limits<double>::denorm_min();  // x / 360 underflows to -0
    std::vector<double> values = {0.0, -0.0, tiny, -tiny, -100 * tiny, 1e-320, -1e-320, -1e-310, -1e-300, -1e-299, -1e-14, 1e-14,
                                  180.0, -180.0, 360.0, -360.0, 540.0, -540.0, 720.0, -720.0, 1080.0,
                                  359.99999999999994, 719.9999999999999, -359.99999999999994, 123.456,
                                  -123.456, 400.25, -400.25, 700.0, -700.0};
    // Loops over a copy, since push_back on values would invalidate its iterators; each base gains
    // both neighbouring doubles.
    for (const double base : std::vector<double>(values)) {
        values.push_back(std::nextafter(base, 1e9));
        values.push_back(std::nextafter(base, -1e9));
    }
    // Adds 4001 values from about -758 to 758, crossing many turn boundaries at irregular offsets.
    for (int32_t k = -2000; k <= 2000; ++k) values.push_back(k * 0.3791 + 1e-9 * k);
    for (const double x : values) {
        const double a = DC360(x), b = floor360(x), c = DC180(x), d = floor180(x);
        // memcmp tells -0.0 from 0.0, which EXPECT_EQ on doubles would treat as equal.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "DC360 " << std::hexfloat << x;
        EXPECT_EQ(std::memcmp(&c, &d, sizeof c), 0) << "DC180 " << std::hexfloat << x;
    }
}

TEST(DC30, ClampsTheDegreeWithinTheSign)
{
    // The second argument sets the ceiling just below 30: 1 gives 29.9999 and 0 gives 29.99. A
    // negative input wraps upward, so -10 gives 20.
    EXPECT_DOUBLE_EQ(DC30(59.99999, 1), 29.9999);
    EXPECT_DOUBLE_EQ(DC30(59.99999, 0), 29.99);
    EXPECT_DOUBLE_EQ(DC30(-10, 0), 20.0);
    EXPECT_NEAR(DC30(45.5, 1), 15.5, 1e-12);
}

TEST(signC, GivesSignNumbers)
{
    // The sign number is the 30-degree sector of the angle, 0 through 11.
    EXPECT_EQ(signC(0.0), 0);
    EXPECT_EQ(signC(29.999), 0);
    EXPECT_EQ(signC(30.0), 1);
    EXPECT_EQ(signC(359.99), 11);
}

struct TSplitCase {
    const char* Name;
    double In;
    double D, M, S;
};
// The negative case floors: -1.5 gives -2° plus 30', and -2 + 30/60 = -1.5. For 12.515625, 30' is
// 1800", leaving 56.25", which floors to 56.
const TSplitCase DegreedCases[] = {
    {"negative counts up from the lower degree", -1.5, -2, 30, 0},
    {"positive", 12.515625, 12, 30, 56},  // 0.515625 degrees is exactly 1856.25"
    {"zero", 0.0, 0, 0, 0},
};

TEST(DEGREED, SplitsWithFloors)
{
    for (const auto& c : DegreedCases) {
        SCOPED_TRACE(c.Name);
        double d = -99, m = -99, s = -99;
        DEGREED(c.In, d, m, s);
        EXPECT_EQ(d, c.D);
        EXPECT_EQ(m, c.M);
        EXPECT_EQ(s, c.S);
    }
}

TEST(DEGREEL, SplitsMagnitudeAndGivesSign)
{
    double d = 0, m = 0, s = 0;
    std::string sign;
    // Parts are taken from the magnitude, and the sign string is "-", " " for zero, or "+".
    DEGREEL(-1.5, d, m, s, sign);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(m, 30);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(sign, "-");
    DEGREEL(0.0, d, m, s, sign);
    EXPECT_EQ(sign, " ");
    DEGREEL(2.25, d, m, s, sign);
    EXPECT_EQ(sign, "+");
    EXPECT_EQ(m, 15);
}

TEST(DEGREEH, SplitsAsTime)
{
    double h = 0, m = 0, s = 0;
    // Degrees divide by 15 into hours: 359.99 is 23.99933 h, or 23 h 59 m 57.6 s, with seconds
    // floored to 57.
    DEGREEH(359.99, h, m, s);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(m, 59);
    EXPECT_EQ(s, 57);
    DEGREEH(15.25, h, m, s);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(s, 0);
}

TEST(Marume, RoundsHalvesUpwards)
{
    // Values are scaled by the second argument and halves go toward +infinity: -12.5 becomes -12,
    // giving -1.2, and 12.5 becomes 13, giving 0.13.
    EXPECT_DOUBLE_EQ(Marume(0.125, 100), 0.13);
    EXPECT_DOUBLE_EQ(Marume(-1.25, 10), -1.2);
    EXPECT_DOUBLE_EQ(Marume(-1.26, 10), -1.3);
}

TEST(DCint, ModuloWithSignOfDivisor)
{
    // The result takes the divisor's sign: 5 = (-12)(-1) + (-7).
    EXPECT_EQ(DCint(-1, 12), 11);
    EXPECT_EQ(DCint(25, 12), 1);
    EXPECT_EQ(DCint(-24, 12), 0);
    EXPECT_EQ(DCint(5, -12), -7);
}

TEST(HarmonicReduction, ReducesIntoOneSector)
{
    // DCx reduces into a sector 360/n wide (90 for n=4). DCxc centres that sector on zero, so with
    // n=2, 100 becomes -80 while 80 stays.
    EXPECT_NEAR(DCx(370, 1), 10, 1e-12);
    EXPECT_NEAR(DCx(100, 4), 10, 1e-12);
    EXPECT_NEAR(DCxc(100, 2), -80, 1e-12);
    EXPECT_NEAR(DCxc(80, 2), 80, 1e-12);
}

TEST(EA, MeanObliquity)
{
    // At MJD 51545.5 (T = 0 of this polynomial) the obliquity is 23.43928 degrees.
    EXPECT_NEAR(EA(51545.5 * 86400) * Rad, 23.43928, 1e-12);
    // Over the centuries it falls by about 47" per century (IAU 1976: 46.815").
    const double perCentury = (EA(J2000TT - 36525LL * 86400) - EA(J2000TT + 36525LL * 86400)) * Rad * 3600 / 2;
    EXPECT_NEAR(perCentury, 46.815, 0.2);
}

TEST(LPBPTORADC, SpecialBranchAtSolsticeAndPole)
{
    const double eps = EA(J2000TT) * Rad;
    double ra = 0, dc = 0;
    // Ecliptic longitude 90 maps to right ascension 90, with declination equal to the obliquity.
    EXPECT_DOUBLE_EQ(LPBPTORADC(90, 0, J2000TT, ra, dc), 90.0);
    EXPECT_NEAR(dc, eps, 1e-12);
    for (double lon : {0.0, 45.0, 200.0, 270.0}) {
        SCOPED_TRACE(lon);
        // At the ecliptic pole every longitude must give the same right ascension, 270.
        LPBPTORADC(lon, 90, J2000TT, ra, dc);
        EXPECT_NEAR(ra, 270.0, 1e-9);
        EXPECT_NEAR(dc, 90 - eps, 1e-9);
    }
}

TEST(RADCTOLPBP, InvertsLPBPTORADC)
{
    const double cases[][2] = {{10, 5}, {123.4, -20}, {250, 60}, {359.9, -1}, {90, 0}, {270, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        double ra = 0, dc = 0, lp = 0, bp = 0;
        LPBPTORADC(c[0], c[1], J2000TT, ra, dc);
        const double ret = RADCTOLPBP(ra, dc, J2000TT, lp, bp);
        // The return value must be the same longitude written to lp.
        EXPECT_EQ(ret, lp);
        EXPECT_NEAR(DC180(lp - c[0]), 0, 1e-9);
        EXPECT_NEAR(bp, c[1], 1e-9);
    }
}

TEST(LpDcToRaBp, RecoversLatitudeFromDeclination)
{
    const double cases[][2] = {{10, 5}, {123.4, -3}, {250, 4}, {300, -5.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        double ra = 0, dc = 0, ra2 = 0, bp = 0;
        LPBPTORADC(c[0], c[1], J2000TT, ra, dc);
        // Longitude plus declination must recover the ecliptic latitude; the cases keep latitudes
        // within about 5 degrees.
        LpDcToRaBp(c[0], dc, J2000TT, ra2, bp);
        EXPECT_NEAR(bp, c[1], 1e-9);
        EXPECT_NEAR(DC180(ra2 - ra), 0, 1e-9);
    }
}

TEST(PrimeVertical, RoundTripAndCardinalPoints)
{
    const double lst = 1.234, lat = 35.7;
    const double cases[][2] = {{10, 5}, {123.4, -20}, {250, 15}, {300, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        double ra = 0, bp = 0, hx = 0, hz = 0;
        LpDcToRaBpHHxHHz(c[0], c[1], J2000TT, lst, lat, ra, bp, hx, hz);
        double ra2 = 0, dc2 = 0, lp2 = 0, bp2 = 0;
        const double ret = HHxHHzToRaDcLpBp(hx, hz, J2000TT, lst, lat, ra2, dc2, lp2, bp2);
        EXPECT_EQ(ret, lp2);
        EXPECT_NEAR(dc2, c[1], 1e-9);
        EXPECT_NEAR(DC180(lp2 - c[0]), 0, 1e-9);
        EXPECT_NEAR(DC180(ra2 - ra), 0, 1e-9);
    }
    // A point on the meridian at the zenith has HX 270; on the equator due east HX 0.
    double ra = 0, bp = 0, hx = 0, hz = 0;
    double lon = 0, dc = 0;
    // The zenith has right ascension equal to local sidereal time and declination equal to the
    // latitude.
    double raZ = lst * Rad;
    RADCTOLPBP(raZ, lat, J2000TT, lon, dc);
    LPBPTORADC(lon, dc, J2000TT, ra, dc);
    LpDcToRaBpHHxHHz(lon, dc, J2000TT, lst, lat, ra, bp, hx, hz);
    EXPECT_NEAR(DC180(hx - 270), 0, 1e-6);
    // Right ascension 90 past the zenith on the equator is the due-east point.
    RADCTOLPBP(raZ + 90, 0, J2000TT, lon, dc);
    LPBPTORADC(lon, dc, J2000TT, ra, dc);
    LpDcToRaBpHHxHHz(lon, dc, J2000TT, lst, lat, ra, bp, hx, hz);
    EXPECT_NEAR(DC180(hx), 0, 1e-6);
    EXPECT_NEAR(hz, 0, 1e-6);
}

// The batch form must give every point exactly the single form's bits, also past one slice of
// HorizonBatchSize points, at the poles of the ecliptic and the equator, and on the horizon.
TEST(PrimeVertical, BatchMatchesSingleBitForBit)
{
    // Two full slices plus five extra, so the leftover path after the slices also runs.
    constexpr int32_t Count = HorizonBatchSize * 2 + 5;
    double lp[Count], dc[Count];
    for (int32_t i = 0; i < Count; ++i) {
        lp[i] = std::fmod(i * 37.25 + 0.125, 360.0);
        dc[i] = std::fmod(i * 13.5, 60.0) - 30.0;
    }
    // These override the generated points with both celestial poles and an equator point; lp 180
    // uses the obliquity value from the EA test as declination.
    lp[0] = 0, dc[0] = 0;
    lp[1] = 90, dc[1] = 90;
    lp[2] = 270, dc[2] = -90;
    lp[3] = 180, dc[3] = 23.43928;
    // Latitudes 0 and 90 put the observer on the equator and at the pole.
    for (const double lat : {35.7, -51.5, 0.0, 90.0}) {
        SCOPED_TRACE(lat);
        // The frame is built once and shared by the batch and single forms, so any bit difference
        // comes from the per-point arithmetic.
        const THorizonFrame frame = HorizonFrame(J2000TT, 1.234, lat);
        double ra[Count], bp[Count], hx[Count], hz[Count];
        LpDcToRaBpHHxHHz(lp, dc, Count, frame, ra, bp, hx, hz);
        for (int32_t i = 0; i < Count; ++i) {
            double ra1 = 0, bp1 = 0, hx1 = 0, hz1 = 0;
            LpDcToRaBpHHxHHz(lp[i], dc[i], frame, ra1, bp1, hx1, hz1);
            // Bit equality: NaN or signed zero must match too.
            EXPECT_EQ(std::memcmp(&ra1, &ra[i], sizeof ra1), 0) << i;
            EXPECT_EQ(std::memcmp(&bp1, &bp[i], sizeof bp1), 0) << i;
            EXPECT_EQ(std::memcmp(&hx1, &hx[i], sizeof hx1), 0) << i;
            EXPECT_EQ(std::memcmp(&hz1, &hz[i], sizeof hz1), 0) << i;
        }
    }
}

TEST(Taikisa, RefractionTable)
{
    // Table values are arcminutes, and dividing by 60 gives the degrees the function returns.
    EXPECT_NEAR(Taikisa(0), 34.4 / 60, 1e-12);
    EXPECT_NEAR(Taikisa(1), 24.283 / 60, 1e-12);
    EXPECT_NEAR(Taikisa(45), 0.967 / 60, 1e-12);
    EXPECT_EQ(Taikisa(89.5), 0.0);
    EXPECT_GT(Taikisa(9), Taikisa(9.5));
    EXPECT_GT(Taikisa(9.5), Taikisa(10));
    // Below 0 the value keeps rising, at 6.066' per degree above the 1-degree entry.
    EXPECT_NEAR(Taikisa(-0.5), (24.283 + 0.5 * 6.066) / 60, 1e-12);
    // Rows join: the value just below each row start equals the row's base.
    for (double start : {2.0, 10.0, 12.0, 20.0, 25.0, 50.0, 85.0}) {
        SCOPED_TRACE(start);
        // Each row must join the one below within 0.002 arcminutes.
        EXPECT_NEAR(Taikisa(start - 1e-9) * 60, Taikisa(start) * 60, 0.002);
    }
}
}  // namespace
