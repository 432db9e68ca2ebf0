// The pure astronomy routines against Swiss Ephemeris (DE431-based files, 1800-2400).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/TEV64vmqxcommA1.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64vmqxcommA1;
using SweReference::Calc;
using SweReference::JdOf;
using SweReference::TWorst;

constexpr double Rad = 57.29577951308232;
constexpr int64_t T1800 = -21504LL * 86400;   // 1800-01-01 0h TT (MJD -21504)..
constexpr int64_t T2399 = 197641LL * 86400;   // ..2400-01-01 0h TT (MJD 197641)

std::vector<int64_t> RandomMoments(int count, uint32_t seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int64_t> pick(T1800 + 86400, T2399 - 86400);
    std::vector<int64_t> v;
    for (int i = 0; i < count; ++i) v.push_back(pick(rng));
    return v;
}

constexpr int32_t Geometric = SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;

TEST(MoonSeriesReference, PositionAndDistance)
{
    // Truncated ELP 2000-82B against the JPL-based lunar ephemeris: the truncation is worth about
    // 0.1" and 0.2 km, and the 1982 theory's secular terms drift from the modern ephemeris as T^2,
    // to about 0.006 degree and 2.3 km at 1800 and 2400.
    TWorst lon{"longitude"}, lat{"latitude"}, dist{"distance"};
    for (int64_t t : RandomMoments(300, 11)) {
        double xx[6];
        ASSERT_TRUE(Calc(JdOf(t), SE_MOON, Geometric, xx));
        lon.Add(DC180(TrueMoonPositionLP(t) - xx[0]), JdOf(t));
        lat.Add(TrueMoonPositionBP(t) - xx[1], JdOf(t));
        dist.Add(TrueMoonPositionRR(t) - xx[2] * 149597870.7, JdOf(t));
    }
    lon.Print("deg", 0.01);
    lat.Print("deg", 0.002);
    dist.Print("km", 3.0);
    EXPECT_LT(lon.Worst, 0.01);
    EXPECT_LT(lat.Worst, 0.002);
    EXPECT_LT(dist.Worst, 3.0);
}

TEST(MoonSeriesReference, TrueNodeAndApogee)
{
    // The series node is the osculating node to the precision of its 22 terms; the apogee is the
    // series perigee plus 180 degrees; its 58 perigee terms follow the osculating apogee to about
    // half a degree (the osculating apogee itself swings by up to 30 degrees around the mean one).
    TWorst node{"true node"}, apogee{"true apogee"};
    for (int64_t t : RandomMoments(300, 12)) {
        double xx[6];
        ASSERT_TRUE(Calc(JdOf(t), SE_TRUE_NODE, Geometric, xx));
        node.Add(DC180(TrueMoonPositionND(t) - xx[0]), JdOf(t));
        ASSERT_TRUE(Calc(JdOf(t), SE_OSCU_APOG, Geometric, xx));
        double lat = 0;
        apogee.Add(DC180(TrueMoonEnchiten(t, lat) - xx[0]), JdOf(t));
    }
    node.Print("deg", 0.05);
    apogee.Print("deg", 1.0);
    EXPECT_LT(node.Worst, 0.05);
    EXPECT_LT(apogee.Worst, 1.0);
}

TEST(LightTimeReference, PlanetsWithinOnePercent)
{
    // One per cent of the distance is the design limit: it moves a position by well under 1".
    const int32_t bodies[] = {SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    const int32_t points[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto moments = RandomMoments(300, 13);
    for (size_t b = 0; b < std::size(bodies); ++b) {
        TWorst rel{"light time, point " + std::to_string(points[b])};
        for (int64_t t : moments) {
            double xx[6];
            ASSERT_TRUE(Calc(JdOf(t), bodies[b], Geometric, xx));
            const double want = xx[2] * 149597870.7 / 25902068371.2;
            rel.Add((DistanceP(t, points[b]) - want) / want, JdOf(t));
        }
        rel.Print("(relative)", 0.01);
        EXPECT_LT(rel.Worst, 0.01) << rel.Name;
    }
}

TEST(NutationReference, LongitudeAndObliquity)
{
    // 35 of the 106 IAU 1980 terms: the rest sum to a few 0.001"; Swiss Ephemeris uses IAU 2000B,
    // which differs from IAU 1980 by a few 0.001" more.
    TWorst nut{"nutation in longitude"}, obl{"mean obliquity"};
    for (int64_t t : RandomMoments(300, 14)) {
        double xx[6];
        ASSERT_TRUE(Calc(JdOf(t), SE_ECL_NUT, 0, xx));
        nut.Add((PP4(static_cast<double>(t) / 86400) - xx[2]) * 3600, JdOf(t));
        obl.Add((EA(t) * Rad - xx[1]) * 3600, JdOf(t));
    }
    nut.Print("arcsec", 0.05);
    obl.Print("arcsec", 1.0);
    EXPECT_LT(nut.Worst, 0.05);
    EXPECT_LT(obl.Worst, 1.0);
}

TEST(ParallaxReference, TopocentricMoonShift)
{
    // Compare the shift (topocentric minus geocentric) that SisaKeisan applies with Swiss
    // Ephemeris' shift. Our sidereal time is the mean one from the TT day number, so the observer
    // is placed Delta T (times 15"/s) too far east: the shift, at most about 1 degree, turns by
    // that angle; and the observer's direction takes the geodetic latitude for the geocentric
    // one (up to 11.5' apart), which turns the shift by up to 1 degree x 11.5' = 0.0034 degree.
    // Tolerance: 1 degree times the Delta T angle in radians, plus 0.004 degree.
    TWorst lonShift{"parallax in longitude"}, decShift{"parallax in declination"};
    const double places[][2] = {{139.7, 35.7}, {-74.0, 40.7}, {0.0, 51.5}, {151.2, -33.9}, {18.4, -33.9}, {25.0, 69.0}};
    int k = 0;
    bool allWithin = true;
    for (int64_t t : RandomMoments(300, 15)) {
        const auto& p = places[k++ % std::size(places)];
        double geo[6], topo[6], geoEq[6], topoEq[6];
        swe_set_topo(p[0], p[1], 0);
        ASSERT_TRUE(Calc(JdOf(t), SE_MOON, Geometric, geo));
        ASSERT_TRUE(Calc(JdOf(t), SE_MOON, Geometric | SEFLG_TOPOCTR, topo));
        ASSERT_TRUE(Calc(JdOf(t), SE_MOON, Geometric | SEFLG_EQUATORIAL, geoEq));
        ASSERT_TRUE(Calc(JdOf(t), SE_MOON, Geometric | SEFLG_EQUATORIAL | SEFLG_TOPOCTR, topoEq));
        // Feed our routine the reference's own geocentric Moon, so that only the parallax is compared.
        double lon = geo[0], dec = geoEq[1];
        SisaKeisan(t, p[0], p[1], lon, dec);
        const double dtSec = swe_deltat(JdOf(t)) * 86400;
        const double tol = 1.0 * (std::fabs(dtSec) * 15.0 / 3600 / Rad) + 0.004;
        const double eLon = DC180((lon - geo[0]) - (topo[0] - geo[0]));
        const double eDec = (dec - geoEq[1]) - (topoEq[1] - geoEq[1]);
        lonShift.Add(eLon, JdOf(t));
        decShift.Add(eDec, JdOf(t));
        if (std::fabs(eLon) > tol || std::fabs(eDec) > tol) {
            allWithin = false;
            ADD_FAILURE() << "JD " << JdOf(t) << " lon err " << eLon << " dec err " << eDec << " tol " << tol;
        }
    }
    lonShift.Print("deg (tol. 0.004 + dT)", 0.004);
    decShift.Print("deg (tol. 0.004 + dT)", 0.004);
    EXPECT_TRUE(allWithin);
}

TEST(CoordinateReference, EclipticToEquatorial)
{
    // swe_cotrans with our own obliquity: the conversions must agree to rounding.
    std::mt19937 rng(16);
    std::uniform_real_distribution<double> lonD(0, 360), latD(-89, 89);
    for (int i = 0; i < 200; ++i) {
        const int64_t t = 4453444800 + i * 8640000LL;
        const double lp = lonD(rng), bp = latD(rng);
        double in[3] = {lp, bp, 1}, out[3];
        swe_cotrans(in, out, -EA(t) * Rad);
        double ra = 0, dc = 0;
        LPBPTORADC(lp, bp, t, ra, dc);
        ASSERT_NEAR(DC180(ra - out[0]), 0, 1e-9);
        ASSERT_NEAR(dc - out[1], 0, 1e-9);
    }
}
}  // namespace
