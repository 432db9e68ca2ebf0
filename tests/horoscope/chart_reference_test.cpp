// The chart engine against Swiss Ephemeris: house cusps, solar and lunar returns, lunations and
// ingresses, secondary progressions and the eclipse check of lunation charts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "core/angles.h"
#include "core/ephemeris.h"
#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
using SweReference::JdOf;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

constexpr double Deg = 57.29577951308232;
// The ephemeris file holds geometric positions; equinox mode 0 adds the nutation: the same frame
// as Swiss Ephemeris without light time, aberration and deflection.
constexpr int32_t Frame = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;

int64_t MomentOf(const NatalDataRecord& r)
{
    return TEV64vmqxcommA1::DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, 0);
}
void SetMoment(NatalDataRecord& r, int64_t et)
{
    double y, mo, d, h, mi, s;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, 0, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
}
double SweLon(double jdTT, int32_t body)
{
    double xx[6];
    EXPECT_TRUE(SweReference::Calc(jdTT, body, Frame & ~SEFLG_SWIEPH, xx));
    return xx[0];
}

class ChartReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        SweReference::Init();
        ChartStateReset();
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        ChartV[0].dhp = 24;
        ChartV[0].HMN = 1;
        ChartV[0].TIHOUSE = 5;
    }
    static void Person(NatalDataRecord& r, int64_t et, double lon, double lat)
    {
        SetMoment(r, et);
        r.Dlon = lon;
        r.Dlat = lat;
    }
};

TEST_F(ChartReference, HouseCuspsOverLatitudesAndSiderealTimes)
{
    // Same sidereal angle and obliquity into both: this checks the house formulas alone. Our
    // iteration stops at 1e-10 radian; the engine's radian constant (57.29577954955794, off by
    // 6e-10 relative) shifts the angles by about 1e-7 degree, which the flat ecliptic near the
    // polar circle magnifies about tenfold: 1e-5 degree.
    struct System {
        int32_t ours;
        int hsys;
        int step;  // row of cusp k + 1 is k * step
        TWorst worst;
    };
    System systems[] = {{0, 'P', 1, {"Placidus"}},     {4, 'K', 1, {"Koch"}},      {2, 'R', 1, {"Regiomontanus"}},
                        {1, 'C', 2, {"Campanus"}},     {5, 'E', 1, {"Equal"}},      {10, 'W', 1, {"whole sign"}}};
    const double eps = 23.4392911;
    int compared = 0, agreedNoCusp = 0;
    for (System& s : systems) {
        for (double lat = -75.5; lat <= 75.5; lat += 3.5) {
            for (double armc = 0.5; armc < 360; armc += 7.5) {
                double cusps[13], ascmc[10];
                const int ret = swe_houses_armc(armc, lat, eps, s.hsys, cusps, ascmc);
                double rows[25] = {};
                const bool ok = HouseRows(s.ours, armc / ChartRad, eps / ChartRad, lat, ascmc[0], 0, rows);
                if (!ok) {
                    // Where a cusp is circumpolar ours says so (the chart falls back to Equal);
                    // Swiss Ephemeris reports an error there too (and gives Porphyry cusps).
                    EXPECT_LT(ret, 0) << char(s.hsys) << " lat " << lat << " armc " << armc;
                    ++agreedNoCusp;
                    continue;
                }
                // Swiss Ephemeris refuses Placidus and Koch anywhere inside the polar circle;
                // ours computes them there as long as every cusp exists.
                if (ret < 0) continue;
                // Inside the polar circle Swiss Ephemeris turns an Ascendant that lies on the
                // western horizon by 180 degrees; ours keeps the point the formulas give.
                if (std::fabs(lat) > 90 - eps && (s.hsys == 'R' || s.hsys == 'C')) continue;
                for (int k = 0; k < 12; ++k) {
                    const double e = DC180(rows[k * s.step] - cusps[k + 1]);
                    s.worst.Add(e, armc + 1000 * lat);
                    ASSERT_LT(std::fabs(e), 1e-5) << char(s.hsys) << " lat " << lat << " armc " << armc << " cusp " << k + 1;
                }
                ++compared;
            }
        }
        s.worst.Print("deg", 1e-5);
    }
    std::printf("  %d cusp sets compared, %d circumpolar cases agreed\n", compared, agreedNoCusp);
    EXPECT_GT(agreedNoCusp, 0);
}

TEST_F(ChartReference, HousesOfAChartMoment)
{
    // The whole chain (mean sidereal time from the moment, mean obliquity, 1e-6 rounding) against
    // swe_houses_ex, which uses the true sidereal time and true obliquity: the nutation (up to
    // 0.0048 degree in sidereal time, 0.0026 in obliquity) moves cusps by up to about 0.03 degree
    // at 60 degrees of latitude, where a cusp moves up to four times as fast as the sidereal
    // time; 0.05 holds with room for the whole-second Delta T.
    TWorst worst{"chart cusps (P, K, R, C)"};
    const struct {
        int32_t ours;
        int hsys;
        int step;
    } systems[] = {{0, 'P', 1}, {4, 'K', 1}, {2, 'R', 1}, {1, 'C', 2}};
    for (int64_t et = 2000000000; et < 8000000000; et += 123456789) {
        for (double lat : {0.0, 21.3, 35.7, 51.5, 60.0, -33.9}) {
            const double lon = 139.7;
            const double jdUT = JdOf(et - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(et));
            for (const auto& s : systems) {
                double cusps[13], ascmc[10];
                ASSERT_GE(swe_houses_ex(jdUT, 0, lat, lon, s.hsys, cusps, ascmc), 0);
                HOUSE(et, lon, lat, s.ours, 0, 0);
                for (int k = 0; k < 12; ++k) {
                    const double e = DC180(Ghouse[static_cast<std::size_t>(k * s.step)][0] - cusps[k + 1]);
                    worst.Add(e, jdUT);
                    EXPECT_LT(std::fabs(e), 0.05) << char(s.hsys) << " lat " << lat << " cusp " << k + 1;
                }
            }
        }
    }
    worst.Print("deg", 0.05);
}

TEST_F(ChartReference, SolarAndLunarReturns)
{
    // The return is where our Sun (Moon) reaches our natal Sun (Moon); Swiss Ephemeris finds where
    // its own body reaches its own natal longitude. The search stops within 2e-5 degree of the
    // Sun (about 0.9 s) and 6e-5 of the Moon (0.4 s) and stores whole seconds; the file's
    // interpolation adds about 1e-5 degree (1 s of Sun, under 0.1 s of Moon). 4 s holds both.
    TWorst sun{"solar return"}, moon{"lunar return"};
    const int64_t births[] = {1500000000, 2800000000, 3700000000, 4453444864, 5100000000, 6600000000};
    for (int64_t birth : births) {
        Person(ChartV[0].NData1[0], birth, 139.7, 35.7);
        for (int years : {1, 17, 45}) {
            for (uint8_t kind : {uint8_t(1), uint8_t(3)}) {
                ChartV[0].TITRAN = kind;
                const int64_t asked = birth + static_cast<int64_t>(years * 31556926.0) + 40 * 86400;
                SetMoment(ChartV[0].TData, asked);
                ASSERT_EQ(CulculatePoint(0, 1), 0);
                const int64_t found = MomentOf(ChartV[0].TData);
                const int32_t body = kind == 1 ? SE_SUN : SE_MOON;
                const double natal = SweLon(JdOf(birth), body);
                char err[AS_MAXCH] = {0};
                const double start = JdOf(found) - (kind == 1 ? 5 : 2);
                const double ref = kind == 1 ? swe_solcross(natal, start, Frame, err) : swe_mooncross(natal, start, Frame, err);
                ASSERT_GT(ref, start) << err;
                const double e = (JdOf(found) - ref) * 86400;
                (kind == 1 ? sun : moon).Add(e, ref);
                EXPECT_LT(std::fabs(e), 4.0) << "birth " << birth << " years " << years << " kind " << int(kind);
            }
        }
    }
    sun.Print("s", 4);
    moon.Print("s", 4);
}

// Swiss Ephemeris moment (JD TT) near jd when DC180(Moon - Sun - target) = 0 (Newton).
double SweElongation(double target, double jd)
{
    for (int i = 0; i < 20; ++i) {
        double m[6], s[6];
        swe_calc(jd, SE_MOON, Frame | SEFLG_SPEED, m, nullptr);
        swe_calc(jd, SE_SUN, Frame | SEFLG_SPEED, s, nullptr);
        const double f = DC180(m[0] - s[0] - target);
        jd -= f / (m[3] - s[3]);
        if (std::fabs(f) < 1e-9) break;
    }
    return jd;
}

TEST_F(ChartReference, LunationsAndIngresses)
{
    // The lunation search stops within 1e-6 degree of elongation (under 0.01 s) and steps in
    // whole seconds; the file's Moon and Sun add about 1e-5 degree of elongation (0.1 s). The
    // ingress comes at or after the moment, within the second. Tolerance 2 s.
    ChartV[0].TData.Dlon = 139.7;
    ChartV[0].TData.Dlat = 35.7;
    TWorst lunation{"new and full moons"}, ingress{"solar ingresses"};
    int64_t t = 1500000000;
    for (int i = 0; i < 60; ++i) {
        const double target = (i % 2) ? 180.0 : 0.0;
        const int64_t found = GETSUREI(t, target);
        ASSERT_FALSE(ChartSearchFailed);
        const double ref = SweElongation(target, JdOf(found));
        const double e = (JdOf(found) - ref) * 86400;
        lunation.Add(e, ref);
        EXPECT_LT(std::fabs(e), 2.0) << target << " near " << ref;
        t = found + 97 * 86400 + i * 7 * 86400;  // walk through the centuries with varied phases
        t += 211LL * 86400 * 10 * (i % 3);
    }
    int64_t s = 2500000000;
    for (int i = 0; i < 40; ++i) {
        const double lon = 90.0 * (i % 4);
        const int64_t found = SunIngress(s, lon);
        ASSERT_FALSE(ChartSearchFailed);
        char err[AS_MAXCH] = {0};
        const double ref = swe_solcross(lon, JdOf(found) - 3, Frame, err);
        const double e = (JdOf(found) - ref) * 86400;
        ingress.Add(e, ref);
        EXPECT_LT(std::fabs(e), 2.0) << lon << " near " << ref;
        s = found + 91 * 86400 + 13LL * 31556926 * (i % 2);
    }
    lunation.Print("s", 2);
    ingress.Print("s", 2);
}

TEST_F(ChartReference, SecondaryProgressions)
{
    // Day-for-a-year (method 1): the progressed positions are those at N + delta / 365.2422
    // (delta in seconds). Ours rounds that moment to the second (Moon 7.6e-5 degree) and reads
    // the installation's file, whose cubic through samples two days apart is good to 1e-5
    // degree for most bodies but 1.3e-4 for Venus and 0.0032 for Mercury near inferior
    // conjunction (measured against Swiss Ephemeris over 1800-2399). Tolerances per body follow.
    TWorst worst{"progressed Sun..Pluto"}, mercury{"progressed Mercury"};
    ChartV[0].TIPROG = 1;
    ChartV[0].TITRAN = 0;
    for (int64_t birth : {int64_t(1900000000), int64_t(4000000000), int64_t(5300000000)}) {
        Person(ChartV[0].NData1[0], birth, -73.9, 40.7);
        for (int64_t delta : {int64_t{86400} * 3000, int64_t{86400} * 11111, int64_t{86400} * 29000 + 777}) {
            Person(ChartV[0].TData, birth + delta, -73.9, 40.7);
            ASSERT_EQ(CulculatePoint(0, 1), 0);
            const double jd = JdOf(birth) + static_cast<double>(MomentOf(ChartV[0].TData) - birth) / 86400.0 / 365.2422;
            const int32_t bodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
            for (int k = 0; k < 10; ++k) {
                const double e = DC180(NPTPoints[static_cast<std::size_t>(k)][1][1].LP - SweLon(jd, bodies[k]));
                (k == 2 ? mercury : worst).Add(e, jd);
                const double tolerance[] = {1e-4, 1.5e-4, 4e-3, 3e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4};
                EXPECT_LT(std::fabs(e), tolerance[k]) << "point " << k << " at " << jd;
            }
        }
    }
    worst.Print("deg", 3e-4);
    mercury.Print("deg", 4e-3);
}

TEST_F(ChartReference, EclipsesOfLunationCharts)
{
    // Every new and full moon of 1995-2025 as a lunation chart (transit ring at the found moment)
    // against the eclipses Swiss Ephemeris finds. The check compares the distance of the centres
    // with a limit from mean radii and the shadow cone, so an eclipse that only grazes the limit
    // may go either way: a disagreement is accepted only where Swiss Ephemeris itself calls the
    // eclipse partial (solar) or penumbral (lunar), and at most 3 of each in 30 years.
    LanguageDataStr2[482] = "SOLAR";
    LanguageDataStr2[486] = "LUNAR";
    ChartV[0].TData.Dlon = 0;
    ChartV[0].TData.Dlat = 0;
    Person(ChartV[0].NData1[0], 4000000000, 0, 0);
    const double jd0 = 2449718.5, jd1 = 2460676.5;  // 1995-01-01 .. 2025-01-01
    std::vector<std::pair<double, int32_t>> solar, lunar;
    for (double jd = jd0;;) {
        double tret[10];
        char err[AS_MAXCH] = {0};
        const int32_t type = swe_sol_eclipse_when_glob(jd, SEFLG_SWIEPH, 0, tret, 0, err);
        if (type <= 0 || tret[0] > jd1) break;
        solar.emplace_back(tret[0], type);
        jd = tret[0] + 20;
    }
    for (double jd = jd0;;) {
        double tret[10];
        char err[AS_MAXCH] = {0};
        const int32_t type = swe_lun_eclipse_when(jd, SEFLG_SWIEPH, 0, tret, 0, err);
        if (type <= 0 || tret[0] > jd1) break;
        lunar.emplace_back(tret[0], type);
        jd = tret[0] + 20;
    }
    auto near = [](const std::vector<std::pair<double, int32_t>>& list, double jd) -> int32_t {
        for (const auto& [t, type] : list)
            if (std::fabs(t - jd) < 1.0) return type;
        return 0;
    };
    int solarHits = 0, lunarHits = 0, solarMiss = 0, lunarMiss = 0;
    int64_t t = static_cast<int64_t>((jd0 - 2400000.5) * 86400);
    const int64_t end = static_cast<int64_t>((jd1 - 2400000.5) * 86400);
    for (int i = 0; t < end; ++i) {
        const double target = (i % 2) ? 180.0 : 0.0;
        t = GETSUREI(t + 10 * 86400, target);
        ASSERT_FALSE(ChartSearchFailed);
        ChartV[0].TITRAN = 0;
        ASSERT_EQ(CulculatePoint(0, 1), 0);
        const std::string said = CheckEclips("none", NPTPoints, 2);
        const double jdUT = JdOf(t - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(t));
        if (target == 0) {
            const int32_t type = near(solar, jdUT);
            const bool ours = said == "SOLAR";
            if (ours && type) ++solarHits;
            if (ours != (type != 0)) {
                ++solarMiss;
                std::printf("  solar disagreement at JD %.2f: ours %d, reference type %d\n", jdUT, ours, type);
                EXPECT_TRUE(type == 0 || (type & SE_ECL_PARTIAL)) << jdUT;
            }
        } else {
            const int32_t type = near(lunar, jdUT);
            const bool umbral = (type & (SE_ECL_TOTAL | SE_ECL_PARTIAL)) != 0;
            const bool ours = said == "LUNAR";
            if (ours && umbral) ++lunarHits;
            if (ours != umbral) {
                ++lunarMiss;
                std::printf("  lunar disagreement at JD %.2f: ours %d, reference type %d\n", jdUT, ours, type);
                EXPECT_TRUE((type & SE_ECL_PENUMBRAL) || (type & SE_ECL_PARTIAL)) << jdUT;
            }
        }
    }
    std::printf("  solar eclipses %zu, found %d, disagreements %d; lunar eclipses %zu, umbral found %d, disagreements %d\n",
                solar.size(), solarHits, solarMiss, lunar.size(), lunarHits, lunarMiss);
    EXPECT_LE(solarMiss, 3);
    EXPECT_LE(lunarMiss, 3);
    EXPECT_GT(solarHits, 50);
    EXPECT_GT(lunarHits, 30);
}

}  // namespace
