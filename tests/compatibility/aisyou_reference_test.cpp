// The compatibility program's positions against Swiss Ephemeris: natal points, chart angles,
// Placidus cusps, progressed and transit charts, azimuths and the aspect grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "compatibility/aisyou_halfsum.h"
#include "compatibility/aisyou_keisan.h"
#include "core/angles.h"
#include "core/timescale.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64aisyou1;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

constexpr double Deg = 57.29577951308232;
// Equinox mode 0: geometric positions with the nutation in longitude.
constexpr int32_t Mode0Frame = SEFLG_SWIEPH | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_TRUEPOS;
constexpr int32_t Bodies[10] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
                                SE_URANUS, SE_NEPTUNE, SE_PLUTO};

double SweLonUt(double mjdUT, int32_t body)
{
    double xx[6];
    char err[AS_MAXCH] = {0};
    EXPECT_GE(swe_calc_ut(mjdUT + 2400000.5, body, Mode0Frame, xx, err), 0) << err;
    return xx[0];
}

struct TAngles {
    double asc, mc, vertex, eastPoint;
    double cusps[13];
};
TAngles SweAngles(double mjdUT, double lon, double lat)
{
    TAngles a{};
    double ascmc[10];
    EXPECT_GE(swe_houses_ex(mjdUT + 2400000.5, 0, lat, lon, 'P', a.cusps, ascmc), 0);
    a.asc = ascmc[0];
    a.mc = ascmc[1];
    a.vertex = ascmc[3];
    a.eastPoint = ascmc[4];
    return a;
}

// Error of chart angle 10 + j. The formula's Vertex (j = 2) is one of the two points where the
// prime vertical cuts the ecliptic, not always the western one of Swiss Ephemeris (mostly the
// eastern one south of the equator): the Vertex is compared as an axis.
double AngleError(std::size_t j, double ours, double reference)
{
    const double d = DC180(ours - reference);
    return j == 2 ? DC180(2 * d) / 2 : d;
}

// A person born at a random moment between 1930 and 2025 and a latitude of 10 to 60 degrees.
NatalDataRecord RandomPerson(std::mt19937& rng)
{
    std::uniform_int_distribution<int> year(1930, 2025), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    std::uniform_real_distribution<double> lon(-180, 180), lat(10, 60), sign(0, 1);
    NatalDataRecord r;
    r.Dymd = year(rng) * 10000 + month(rng) * 100 + day(rng);
    r.Dhms = hour(rng) * 10000 + minute(rng) * 100;
    r.Dlon = lon(rng);
    r.Dlat = lat(rng) * (sign(rng) < 0.3 ? -1 : 1);
    return r;
}

class AisyouReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        SweReference::Init();
        AisyouReset();
        BaseSettei = {};
        BaseSettei.EPHEMERIS = COMPAT_EPHEMERIS;
        BaseSettei.BUNTEN = 0;
        Zone = 0.375;
        ShowAisyouMessage = nullptr;
    }
};

TEST_F(AisyouReference, NatalProgressedAndTransitSets)
{
    std::mt19937 rng(2201);
    // Tolerances: 0.002 degree for the reader and the 0.001 rounding; Mercury 0.0035 (the
    // reader's own Mercury interpolation bound of 0.003 plus half the rounding step).
    constexpr double Planet = 0.002, Mercury = 0.0035;
    TWorst natal{"natal planets"}, mercury{"Mercury (all sets)"}, progressed{"progressed planets"},
        transit{"transit planets"}, natalAngles{"natal angles"}, progressedAngles{"progressed angles"},
        fortune{"progressed lot of Fortune"}, transitAngles{"transit angles"};
    for (int n = 0; n < 40; ++n) {
        PersonA = RandomPerson(rng);
        PersonB = RandomPerson(rng);
        AisyouStartMoments(20000101 + 10000 * (n % 30) + 100 * (n % 12));
        AisyouKeisan();
        for (int32_t p = 0; p < 2; ++p) {
            const auto k = static_cast<std::size_t>(p);
            const NatalDataRecord& r = p == 0 ? PersonA : PersonB;
            const auto natalSet = static_cast<std::size_t>(p == 0 ? SetNatalA : SetNatalB);
            const auto progSet = static_cast<std::size_t>(p == 0 ? SetProgressA : SetProgressB);
            ASSERT_TRUE(AisyouSetValid[natalSet] && AisyouSetValid[progSet]);
            const double b0 = BirthDay[k];
            const double t2 = b0 + (ProgressDay - b0) / 365.2422;
            const double t1 = b0 + (ProgressDay - b0) / 133401.8647;
            for (std::size_t i = 0; i < 10; ++i) {
                const double e = DC180(AisyouPoints[i][natalSet] - SweLonUt(b0, Bodies[i]));
                (i == 2 ? mercury : natal).Add(e, b0);
                EXPECT_LT(std::fabs(e), i == 2 ? Mercury : Planet) << "natal point " << i << " at " << b0;
                const double ep = DC180(AisyouPoints[i][progSet] - SweLonUt(t2, Bodies[i]));
                (i == 2 ? mercury : progressed).Add(ep, t2);
                EXPECT_LT(std::fabs(ep), i == 2 ? Mercury : Planet) << "progressed point " << i << " at " << t2;
            }
            const TAngles a = SweAngles(b0, r.Dlon, r.Dlat);
            const double natalExpected[4] = {a.asc, a.mc, a.vertex, a.eastPoint};
            const TAngles pa = SweAngles(t1, r.Dlon, r.Dlat);
            const double progExpected[4] = {pa.asc, pa.mc, pa.vertex, pa.eastPoint};
            for (std::size_t j = 0; j < 4; ++j) {
                const double e = AngleError(j, AisyouPoints[10 + j][natalSet], natalExpected[j]);
                natalAngles.Add(e, b0);
                EXPECT_LT(std::fabs(e), 0.05) << "natal angle " << 10 + j << " lat " << r.Dlat;
                const double ep = AngleError(j, AisyouPoints[10 + j][progSet], progExpected[j]);
                progressedAngles.Add(ep, t1);
                EXPECT_LT(std::fabs(ep), 0.05) << "progressed angle " << 10 + j << " lat " << r.Dlat;
            }
            // The progressed lot of Fortune: progressed Ascendant + progressed Moon - progressed Sun.
            const double pof = DC360(pa.asc + SweLonUt(t2, SE_MOON) - SweLonUt(t2, SE_SUN));
            const double ef = DC180(AisyouPoints[14][progSet] - pof);
            fortune.Add(ef, t2);
            EXPECT_LT(std::fabs(ef), 0.06);
        }
        // The transit set: local midnight of the start-up day at A's place.
        const double mjd = static_cast<double>(TransitET - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(TransitET)) / 86400.0;
        const double frac = std::fmod(mjd + Zone, 1.0);
        EXPECT_LT(std::fmin(frac, 1.0 - frac), 2e-5) << "transit moment " << mjd;
        for (std::size_t i = 0; i < 10; ++i) {
            const double e = DC180(AisyouPoints[i][SetTransit] - SweLonUt(mjd, Bodies[i]));
            (i == 2 ? mercury : transit).Add(e, mjd);
            EXPECT_LT(std::fabs(e), i == 2 ? Mercury : Planet) << "transit point " << i << " at " << mjd;
        }
        const TAngles ta = SweAngles(mjd, PersonA.Dlon, PersonA.Dlat);
        const double e = DC180(AisyouPoints[10][SetTransit] - ta.asc);
        transitAngles.Add(e, mjd);
        EXPECT_LT(std::fabs(e), 0.05);
    }
    for (const TWorst* w : {&natal, &progressed, &transit})
        w->Print("deg", Planet);
    mercury.Print("deg", Mercury);
    for (const TWorst* w : {&natalAngles, &progressedAngles, &transitAngles})
        w->Print("deg", 0.05);
    fortune.Print("deg", 0.06);
}

TEST_F(AisyouReference, ChartAnglesAndPlacidusCusps)
{
    // The program's own sidereal angle (mean, from universal time) and linear obliquity against
    // swe_houses_ex (true sidereal time and obliquity): within 0.05 degree for latitudes 10 to 60.
    TWorst angles{"angles of AisyouASCE"}, cusps{"Placidus cusps"};
    std::mt19937 rng(2202);
    std::uniform_real_distribution<double> day(20000, 70000), lon(-180, 180), lat(10, 60);
    for (int n = 0; n < 400; ++n) {
        const double d = day(rng), l = lon(rng), f = lat(rng) * (n % 3 == 0 ? -1 : 1);
        const TAngles a = SweAngles(d, l, f);
        WorkLP[0] = 10;
        WorkLP[1] = 70;
        AisyouASCE(d, l, f);
        const double expected[5] = {a.asc, a.mc, a.vertex, a.eastPoint, DC360(a.asc + 60)};
        for (std::size_t j = 0; j < 5; ++j) {
            const double e = AngleError(j, WorkLP[10 + j], expected[j]);
            angles.Add(e, d);
            EXPECT_LT(std::fabs(e), 0.05) << "angle " << 10 + j << " day " << d << " lat " << f;
        }
        AisyouHouse(d, l, f, 0);
        EXPECT_FALSE(AisyouHouseEqualFallback);
        for (std::size_t k = 0; k < 12; ++k) {
            const double e = DC180(AisyouCusps[k] - a.cusps[k + 1]);
            cusps.Add(e, d);
            EXPECT_LT(std::fabs(e), 0.05) << "cusp " << k + 1 << " day " << d << " lat " << f;
            EXPECT_GE(AisyouCusps[k], 0);
            EXPECT_LT(AisyouCusps[k], 360);
        }
        EXPECT_EQ(AisyouCusps[12], AisyouCusps[0]);
    }
    angles.Print("deg", 0.05);
    cusps.Print("deg", 0.05);
}

TEST_F(AisyouReference, AzimuthsAreCampanusHousePositions)
{
    // The azimuth of each natal point at the program's own sidereal angle and obliquity is its
    // Campanus house position: (swe_house_pos 'C' - 1) * 30 for its longitude and latitude.
    TWorst worst{"PointAzimuth"};
    std::mt19937 rng(2203);
    for (int n = 0; n < 30; ++n) {
        PersonA = RandomPerson(rng);
        PersonB = RandomPerson(rng);
        AisyouStartMoments(20240601);
        AisyouKeisan();
        for (int32_t p = 0; p < 2; ++p) {
            const auto k = static_cast<std::size_t>(p);
            const NatalDataRecord& r = p == 0 ? PersonA : PersonB;
            ASSERT_EQ(AisyouPositions(BirthET[k], r.Dlon, r.Dlat), 0);
            const double armc = AisyouSidereal(BirthDay[k], r.Dlon) * Deg;
            const double eps = TEV64vmqxcommA1::EA(BirthET[k]) * Deg;
            const double se = std::sin(eps / Deg), ce = std::cos(eps / Deg);
            for (std::size_t i = 0; i < AisyouPointCount; ++i) {
                // Ecliptic latitude of the point from its longitude and declination:
                // sin(dec) = sin(b) cos(eps) + cos(b) sin(eps) sin(lon).
                const double lam = WorkLP[i] / Deg, dec = WorkDC[i] / Deg;
                const double A = ce, B = se * std::sin(lam);
                const double b = std::asin(std::sin(dec) / std::hypot(A, B)) - std::atan2(B, A);
                double xpin[2] = {WorkLP[i], b * Deg};
                char err[AS_MAXCH] = {0};
                const double pos = swe_house_pos(armc, r.Dlat, eps, 'C', xpin, err);
                const double e = DC180(PointAzimuth[i][k] - (pos - 1) * 30);
                worst.Add(e, BirthDay[k]);
                EXPECT_LT(std::fabs(e), 1e-6) << "point " << i << " person " << p;
            }
        }
    }
    worst.Print("deg", 1e-6);
}

TEST_F(AisyouReference, DegreeGridMatchesSwissLongitudes)
{
    // Grid cells of natal A against natal B equal a classification of the Swiss longitudes;
    // pairs near an orb limit are skipped (0.01 degree for planets, 0.06 with an angle).
    std::mt19937 rng(2204);
    int compared = 0, found = 0;
    for (int n = 0; n < 40; ++n) {
        PersonA = RandomPerson(rng);
        PersonB = RandomPerson(rng);
        AisyouStartMoments(20240601);
        AisyouKeisan();
        std::array<double, 12> a{}, b{}, sa{}, sb{};
        for (std::size_t i = 0; i < 12; ++i) {
            a[i] = AisyouPoints[i][SetNatalA];
            b[i] = AisyouPoints[i][SetNatalB];
        }
        const TAngles aa = SweAngles(BirthDay[0], PersonA.Dlon, PersonA.Dlat);
        const TAngles ab = SweAngles(BirthDay[1], PersonB.Dlon, PersonB.Dlat);
        for (std::size_t i = 0; i < 10; ++i) {
            sa[i] = SweLonUt(BirthDay[0], Bodies[i]);
            sb[i] = SweLonUt(BirthDay[1], Bodies[i]);
        }
        sa[10] = aa.asc, sa[11] = aa.mc, sb[10] = ab.asc, sb[11] = ab.mc;
        const TAspectGrid g = DegreeGrid(a, b, 6, 3);
        for (std::size_t k = 0; k < 12; ++k) {
            for (std::size_t l = 0; l < 12; ++l) {
                const double d = std::fabs(DC180(sa[k] - sb[l]));
                const double nearest = std::round(d / 30.0);
                const double off = std::fabs(d - 30 * nearest);
                const double margin = (k >= 10 || l >= 10) ? 0.06 : 0.01;
                if (std::fabs(off - 6) < margin || std::fabs(off - 3) < margin) continue;
                const int32_t aspect = off <= 6 ? static_cast<int32_t>(nearest) : NoAspect;
                EXPECT_EQ(g.Cells[k][l].Aspect, aspect) << k << "/" << l << " d " << d;
                if (aspect != NoAspect) {
                    EXPECT_EQ(g.Cells[k][l].Tight, off <= 3 ? 1 : 0) << k << "/" << l << " d " << d;
                    ++found;
                }
                ++compared;
            }
        }
    }
    std::printf("  %d grid cells compared, %d with an aspect\n", compared, found);
    EXPECT_GT(found, 100);
}

}  // namespace
