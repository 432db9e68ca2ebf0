// Accuracy harness: the reader on the installation's ephemeris file against Swiss Ephemeris at
// random moments 1800-2399, in each equinox mode, with the chart angles and the topocentric Moon.
// Prints the worst error of every body so that it can be followed from run to run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64vmqxcommA1;
using SweReference::Calc;
using SweReference::JdOf;
using SweReference::TWorst;

const std::string EphemerisPath = SUITE_EPHEMERIS_FILE;
constexpr int Moments = 300;

// The installation's file serves moments from 1800-01-11 to 2399-12-26 TT.
std::vector<int64_t> RandomMoments(uint32_t seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int64_t> pick(-21490LL * 86400, 197630LL * 86400);
    std::vector<int64_t> v;
    for (int i = 0; i < Moments; ++i) v.push_back(pick(rng));
    return v;
}

struct TBody {
    int32_t Point;
    int32_t Swe;
    double LonTol;  // degrees
    const char* Why;
};

// Tolerances. The file holds Swiss Ephemeris' own geometric positions to 1/11,900,000 degree, so
// what is left is the four-point interpolation over each body's sample interval, the reader's
// nutation (35 IAU 1980 terms against IAU 2000B: below 0.02") and its light time (a series
// distance within 1 %: below 1" of motion).
const TBody Bodies[] = {
    {0, SE_SUN, 0.0001, "2-day samples of a smooth motion"},
    {1, SE_MOON, 0.0003, "4-hour samples; the cubic leaves up to about 1e-4 degree"},
    {2, SE_MERCURY, 0.003, "2-day samples; Mercury near the Earth moves fastest and turns sharply"},
    {3, SE_VENUS, 0.0005, "2-day samples; Venus at inferior conjunction"},
    {4, SE_MARS, 0.0003, "2-day samples"},
    {5, SE_JUPITER, 0.0001, "2-day samples"},
    {6, SE_SATURN, 0.0001, "2-day samples"},
    {7, SE_URANUS, 0.0001, "5-day samples of a slow body"},
    {8, SE_NEPTUNE, 0.0001, "5-day samples of a slow body"},
    {9, SE_PLUTO, 0.0001, "5-day samples of a slow body"},
    {17, SE_CERES, 0.006, "5-day samples, turning within days near opposition; light time from a fixed mean distance (off by up to 1.2 au, 0.007 day)"},
    {18, SE_PALLAS, 0.006, "5-day samples, turning within days near opposition; light time from a fixed mean distance (off by up to 1.2 au, 0.007 day)"},
    {19, SE_JUNO, 0.006, "5-day samples, turning within days near opposition; light time from a fixed mean distance (off by up to 1.2 au, 0.007 day)"},
    {20, SE_VESTA, 0.006, "5-day samples, turning within days near opposition; light time from a fixed mean distance (off by up to 1.2 au, 0.007 day)"},
    {21, SE_CHIRON, 0.006, "light time from a fixed mean distance (13.6 au for 8.5 to 19 au)"},
};

constexpr int32_t NoDeflection = SEFLG_NOABERR | SEFLG_NOGDEFL;
// Swiss Ephemeris flags for each equinox mode: 1 geometric, 0 geometric with nutation, 3 light
// time without nutation, 2 light time with nutation. The reader applies no aberration (up to
// 20"), so mode 2 is compared with the apparent position less aberration.
int32_t FlagsFor(uint8_t mode)
{
    switch (mode) {
    case 0: return NoDeflection | SEFLG_TRUEPOS;
    case 1: return NoDeflection | SEFLG_TRUEPOS | SEFLG_NONUT;
    case 2: return SEFLG_NOGDEFL;
    default: return SEFLG_NOGDEFL | SEFLG_NONUT;
    }
}

class EphemerisReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(EphemerisPath)) GTEST_SKIP() << "no ephemeris file at " << EphemerisPath;
    }
};

TEST_F(EphemerisReference, BodiesInEveryEquinoxMode)
{
    const auto moments = RandomMoments(21);
    for (uint8_t mode : {1, 0, 3, 2}) {
        std::printf("equinox mode %d\n", mode);
        std::vector<TWorst> lon, dec;
        for (const auto& b : Bodies) {
            lon.push_back({"point " + std::to_string(b.Point) + " longitude"});
            dec.push_back({"point " + std::to_string(b.Point) + " declination"});
        }
        for (int64_t t : moments) {
            PlanetPoints p{};
            ASSERT_EQ(PlanetPointDataRead(t, 0, 0, EphemerisPath, mode, 0, 0, 0, p), 0) << t;
            for (size_t i = 0; i < std::size(Bodies); ++i) {
                const TBody& b = Bodies[i];
                double ecl[6], equ[6];
                ASSERT_TRUE(Calc(JdOf(t), b.Swe, FlagsFor(mode), ecl));
                // The file's declinations are on the mean equator: nutation never touches them.
                ASSERT_TRUE(Calc(JdOf(t), b.Swe, FlagsFor(mode) | SEFLG_NONUT | SEFLG_EQUATORIAL, equ));
                lon[i].Add(DC180(p[b.Point].LP - ecl[0]), JdOf(t));
                dec[i].Add(p[b.Point].DC - equ[1], JdOf(t));
            }
        }
        for (size_t i = 0; i < std::size(Bodies); ++i) {
            lon[i].Print("deg", Bodies[i].LonTol);
            dec[i].Print("deg", Bodies[i].LonTol);
            EXPECT_LT(lon[i].Worst, Bodies[i].LonTol) << lon[i].Name << " mode " << int(mode) << ": " << Bodies[i].Why;
            EXPECT_LT(dec[i].Worst, Bodies[i].LonTol) << dec[i].Name << " mode " << int(mode) << ": " << Bodies[i].Why;
        }
    }
}

TEST_F(EphemerisReference, LunarNodeAndApogeeFromTheFile)
{
    // Node source 0 reads the osculating node and apogee sampled every 5 days. Both swing with
    // periods of about two weeks (the apogee by tens of degrees), which 5-day samples follow
    // only roughly: these are the file's limits, printed here, not errors of the reader.
    TWorst node{"true node from the file"}, apogee{"osculating apogee from the file"};
    for (int64_t t : RandomMoments(22)) {
        PlanetPoints p{};
        ASSERT_EQ(PlanetPointDataRead(t, 0, 0, EphemerisPath, 1, 0, 0, 0, p), 0);
        double xx[6];
        ASSERT_TRUE(Calc(JdOf(t), SE_TRUE_NODE, FlagsFor(1), xx));
        node.Add(DC180(p[15].LP - xx[0]), JdOf(t));
        ASSERT_TRUE(Calc(JdOf(t), SE_OSCU_APOG, FlagsFor(1), xx));
        apogee.Add(DC180(p[16].LP - xx[0]), JdOf(t));
    }
    node.Print("deg", 0.5);
    apogee.Print("deg", 20);
    EXPECT_LT(node.Worst, 0.5);
    EXPECT_LT(apogee.Worst, 20);
}

TEST_F(EphemerisReference, TrueNodeMostlyRetrograde)
{
    // Over a year the true node moves backwards most of the time and forwards now and then;
    // the reader's direction agrees with the sign of Swiss Ephemeris' node speed.
    int32_t counts[3] = {0, 0, 0};
    int disagreements = 0;
    for (int64_t t = 4453444800; t < 4453444800 + 365LL * 86400; t += 6 * 3600) {
        PlanetPoints p{};
        ASSERT_EQ(PlanetPointDataRead(t, 0, 0, EphemerisPath, 1, 1, 0, 0, p), 0);
        ++counts[p[15].DR];
        double xx[6];
        ASSERT_TRUE(Calc(JdOf(t), SE_TRUE_NODE, FlagsFor(1) | SEFLG_SPEED, xx));
        if (std::fabs(xx[3]) > 0.01 && (xx[3] < 0) != (p[15].DR == 1)) ++disagreements;
    }
    std::printf("  true node over a year: %d direct, %d retrograde, %d stationary\n", counts[0], counts[1], counts[2]);
    EXPECT_GT(counts[1], 2 * counts[0]);  // about three quarters of the time
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(disagreements, 0);
}

TEST_F(EphemerisReference, TopocentricMoon)
{
    // As the parallax test of the series: the observer's direction takes the geodetic latitude
    // (up to 0.0034 degree of shift) and the mean sidereal time of the TT day number (Delta T
    // times 15"/s of turn): tolerance 0.004 degree plus 1 degree times that turn.
    TWorst lonErr{"topocentric Moon longitude"}, decErr{"topocentric Moon declination"};
    const double places[][2] = {{139.7, 35.7}, {-74.0, 40.7}, {0.0, 51.5}, {151.2, -33.9}};
    int k = 0;
    for (int64_t t : RandomMoments(23)) {
        const auto& pl = places[k++ % std::size(places)];
        PlanetPoints p{};
        ASSERT_EQ(PlanetPointDataRead(t, pl[0], pl[1], EphemerisPath, 1, 0, 1, 0, p), 0);
        swe_set_topo(pl[0], pl[1], 0);
        double ecl[6], equ[6];
        ASSERT_TRUE(Calc(JdOf(t), SE_MOON, FlagsFor(1) | SEFLG_TOPOCTR, ecl));
        ASSERT_TRUE(Calc(JdOf(t), SE_MOON, FlagsFor(1) | SEFLG_TOPOCTR | SEFLG_EQUATORIAL, equ));
        const double tol = 0.004 + std::fabs(swe_deltat(JdOf(t)) * 86400) * 15.0 / 3600 / 57.29577951308232 + 0.0003;
        const double eLon = DC180(p[1].LP - ecl[0]), eDec = p[1].DC - equ[1];
        lonErr.Add(eLon, JdOf(t));
        decErr.Add(eDec, JdOf(t));
        EXPECT_LT(std::fabs(eLon), tol) << JdOf(t);
        EXPECT_LT(std::fabs(eDec), tol) << JdOf(t);
    }
    lonErr.Print("deg (tol. 0.0043 + dT)", 0.0043);
    decErr.Print("deg (tol. 0.0043 + dT)", 0.0043);
}

TEST_F(EphemerisReference, ChartAngles)
{
    // Against swe_houses without nutation (mean obliquity, mean sidereal time) at the same UT.
    // What differs: the mean sidereal time here is a linear formula (0.671262 turns at MJD 40000,
    // rate 1.002737909), which drifts from IAU 1982 GMST by up to about 30" of turn over
    // 1800-2400 (measured: the Midheaven up to 0.03 degree at the ends of the range), and the
    // obliquity polynomial (0.15"). The Ascendant and Vertex move by up to about three times the
    // turn at latitudes within 60 degrees: tolerance 0.1 degree.
    TWorst asc{"Ascendant"}, mc{"Midheaven"}, vertex{"Vertex (axis)"}, east{"East Point"};
    int oppositeVertex = 0;
    std::mt19937 rng(24);
    std::uniform_real_distribution<double> lonD(-180, 180), latD(-60, 60);
    for (int64_t t : RandomMoments(25)) {
        const double lon = lonD(rng), lat = latD(rng);
        PlanetPoints p{};
        ASSERT_EQ(PlanetPointDataRead(t, lon, lat, EphemerisPath, 1, 0, 0, 0, p), 0);
        const double jdUT = JdOf(t - EphmerisTimeToEphmerisTimeDeltaTime(t));
        double cusps[13], ascmc[10];
        swe_houses_ex(jdUT, SEFLG_NONUT, lat, lon, 'P', cusps, ascmc);
        asc.Add(DC180(p[10].LP - ascmc[SE_ASC]), jdUT);
        mc.Add(DC180(p[11].LP - ascmc[SE_MC]), jdUT);
        // The formula's Vertex is one of the two points where the prime vertical cuts the
        // ecliptic, not always the western one that Swiss Ephemeris gives (at latitude 0 it is
        // 180 at every sidereal time, mostly the eastern point south of the equator). The
        // convention is kept; the comparison is of the axis, and the opposite cases are counted.
        const double dv = DC180(p[12].LP - ascmc[SE_VERTEX]);
        if (std::fabs(dv) > 90) ++oppositeVertex;
        vertex.Add(DC180(2 * dv) / 2, jdUT);
        east.Add(DC180(p[13].LP - ascmc[SE_EQUASC]), jdUT);
    }
    std::printf("  Vertex on the opposite point in %d of %d cases\n", oppositeVertex, Moments);
    for (TWorst* w : {&asc, &mc, &vertex, &east}) {
        w->Print("deg", 0.1);
        EXPECT_LT(w->Worst, 0.1) << w->Name;
    }
}
}  // namespace
