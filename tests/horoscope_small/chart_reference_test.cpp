// The one-wheel chart against Swiss Ephemeris: house cusps, positions and house-space
// coordinates, solar ingresses, lunar phases and the eclipse note of lunation charts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope_small/chart_calc.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64horon001;
using SweReference::JdOf;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

constexpr double Deg = 57.29577951308232;
// The reader's frames: equinox mode 2 is the apparent position (without light deflection),
// mode 0 the geometric one; nutation in longitude in both, declinations on the mean equator.
constexpr int32_t Mode2Frame = SEFLG_SWIEPH | SEFLG_NOGDEFL;
constexpr int32_t Mode0Frame = SEFLG_SWIEPH | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_TRUEPOS;

int64_t Ut(int64_t et) { return et - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(et); }

void SetChartMoment(int64_t et)
{
    double y, mo, d, h, mi, s;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, 0, y, mo, d, h, mi, s, ChartData.Dymd,
                                                     ChartData.Dhms);
}

class SmallReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        SweReference::Init();
        ChartStateReset();
        BaseSettei.EPHEMERIS = SMALL_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        BaseSettei.BUNTEN = 2;
        SIS = 0;
        ChartData.Dlon = 139.7;
        ChartData.Dlat = 35.7;
        LanguageDataStr2[482] = "SOLAR";
        LanguageDataStr2[486] = "LUNAR";
    }
};

TEST_F(SmallReference, CuspsAtTheProgramsOwnSiderealAngleAndObliquity)
{
    // HOUSE with its own sidereal angle and obliquity of each moment, against swe_houses_armc
    // at the same two angles. Cusps are stored to 1e-6 degree; Placidus iterates well past the
    // 1e-5 radian stop (to 1e-10 radian), and the engine's radian constant (off by 6e-10
    // relative) moves cusps near the polar circle by up to 1e-5 degree.
    struct System {
        int32_t ours;
        int hsys;
        int step;  // entry of cusp k + 1 is k * step
        bool geodetic;
        TWorst worst;
    };
    System systems[] = {
        {0, 'P', 1, false, {"Placidus"}},      {4, 'K', 1, false, {"Koch"}},
        {2, 'R', 1, false, {"Regiomontanus"}}, {1, 'C', 2, false, {"Campanus"}},
        {5, 'E', 1, false, {"Equal"}},         {10, 'W', 1, false, {"whole sign"}},
        {8, 'P', 1, true, {"geodetic Placidus"}}, {9, 'K', 1, true, {"geodetic Koch"}},
    };
    int compared = 0, fellBack = 0;
    for (System& s : systems) {
        int64_t et = 3000000000;
        for (double lat = -75.9; lat <= 75.95; lat += 75.9 / 11) {
            for (double lon = -177.5; lon < 180; lon += 12.5) {
                et += 86400 * 97 + 3607;  // moments from 1953 on, at varied times of day
                const double theta = s.geodetic ? DC360(lon) : SiderealAngleOfMoment(et, lon) * Deg;
                const double eps = TEV64vmqxcommA1::EA(et) * Deg;
                double cusps[13], ascmc[10];
                const int ret = swe_houses_armc(theta, lat, eps, s.hsys, cusps, ascmc);
                RawPoints[10].LP = ascmc[0];  // Equal and whole sign start from the Ascendant
                THO = static_cast<uint8_t>(s.ours);
                HOUSE(et, lon, lat, s.ours);
                if (THO != s.ours) {
                    // A circumpolar cusp: Equal houses; Swiss Ephemeris reports an error there too.
                    EXPECT_LT(ret, 0) << char(s.hsys) << " lat " << lat << " theta " << theta;
                    ++fellBack;
                    continue;
                }
                // Swiss Ephemeris refuses Placidus and Koch inside the polar circle, and there
                // turns a western Ascendant of Regiomontanus and Campanus by 180 degrees.
                if (ret < 0) continue;
                if (std::fabs(lat) > 90 - eps && (s.hsys == 'R' || s.hsys == 'C')) continue;
                for (int k = 0; k < 12; ++k) {
                    const double e = DC180(HouseCusps[static_cast<std::size_t>(k * s.step)] - cusps[k + 1]);
                    s.worst.Add(e, et / 86400.0 + 2400000.5);
                    ASSERT_LT(std::fabs(e), 1e-5) << char(s.hsys) << " lat " << lat << " theta " << theta << " cusp " << k + 1;
                }
                ++compared;
            }
        }
        s.worst.Print("deg", 1e-5);
    }
    std::printf("  %d cusp sets compared, %d fallbacks agreed\n", compared, fellBack);
    EXPECT_GT(fellBack, 0);
}

TEST_F(SmallReference, CuspsOfAChartMoment)
{
    // The whole chain (ChartCalc: mean sidereal time from UT, mean obliquity) against
    // swe_houses_ex, which uses the true ones: the nutation (up to 0.005 degree in sidereal time,
    // 0.0026 in obliquity) moves the cusps by up to about 0.03 degree at 60 degrees.
    TWorst worst{"chart cusps (P, K, R, C)"};
    const struct {
        uint8_t ours;
        int hsys;
        int step;
    } systems[] = {{0, 'P', 1}, {4, 'K', 1}, {2, 'R', 1}, {1, 'C', 2}};
    for (int64_t et = 2000000000; et < 8000000000; et += 123456789) {
        SetChartMoment(et);
        for (double lat : {0.0, 21.3, 35.7, 51.5, 60.0, -33.9}) {
            ChartData.Dlat = lat;
            for (const auto& s : systems) {
                THO = s.ours;
                ChartCalc();
                double cusps[13], ascmc[10];
                ASSERT_GE(swe_houses_ex(JdOf(Ut(ChartET)), 0, lat, ChartData.Dlon, s.hsys, cusps, ascmc), 0);
                for (int k = 0; k < 12; ++k) {
                    const double e = DC180(HouseCusps[static_cast<std::size_t>(k * s.step)] - cusps[k + 1]);
                    worst.Add(e, JdOf(ChartET));
                    EXPECT_LT(std::fabs(e), 0.03) << char(s.hsys) << " lat " << lat << " cusp " << k + 1;
                }
            }
        }
    }
    worst.Print("deg", 0.03);
}

TEST_F(SmallReference, PointsAndHouseSpaceCoordinates)
{
    // LP, DC, RA and BP of the Sun to Pluto against swe_calc in the frame of equinox modes 0 and
    // 2; our equatorial coordinates use the mean obliquity (Swiss the true one: up to 0.0026
    // degree). HX is Campanus' house position at the chart's own sidereal angle and obliquity.
    TWorst lp{"LP"}, dc{"DC"}, ra{"RA"}, bp{"BP"}, hx{"HX"};
    const int32_t bodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    for (uint8_t mode : {uint8_t(0), uint8_t(2)}) {
        BaseSettei.BUNTEN = mode;
        const int32_t frame = mode == 0 ? Mode0Frame : Mode2Frame;
        for (int64_t et = 1000000000; et < 16000000000; et += 987654321) {
            SetChartMoment(et);
            ChartData.Dlat = DC180(static_cast<double>(et % 1000)) * 0.07;
            ChartCalc();
            ASSERT_TRUE(ChartPointsValid);
            const double jd = JdOf(ChartET);
            for (std::size_t k = 0; k < 10; ++k) {
                // Declinations of the file are on the mean equator; RA comes from LP (nutation
                // included) and DC: compared with the true equator's.
                double ecl[6], equ[6], tru[6];
                ASSERT_TRUE(SweReference::Calc(jd, bodies[k], frame, ecl));
                ASSERT_TRUE(SweReference::Calc(jd, bodies[k], frame | SEFLG_EQUATORIAL | SEFLG_NONUT, equ));
                ASSERT_TRUE(SweReference::Calc(jd, bodies[k], frame | SEFLG_EQUATORIAL, tru));
                const PlanetPointData& p = ChartPoints[k];
                const double e[4] = {DC180(p.LP - ecl[0]), p.DC - equ[1], DC180(p.RA - tru[0]), p.BP - ecl[1]};
                lp.Add(e[0], jd);
                dc.Add(e[1], jd);
                ra.Add(e[2], jd);
                bp.Add(e[3], jd);
                for (double x : e) EXPECT_LT(std::fabs(x), 0.004) << "point " << k << " mode " << int(mode) << " at " << jd;
            }
            for (std::size_t k = 0; k < 24; ++k) {
                const PlanetPointData& p = ChartPoints[k];
                double xpin[2] = {p.LP, p.BP};
                char err[AS_MAXCH] = {0};
                const double pos = swe_house_pos(RAMC * Deg, ChartData.Dlat, TEV64vmqxcommA1::EA(ChartET) * Deg, 'C', xpin, err);
                const double e = DC180(p.HX - (pos - 1) * 30);
                hx.Add(e, jd);
                EXPECT_LT(std::fabs(e), 1e-6) << "point " << k << " at " << jd;
            }
        }
    }
    for (const TWorst* w : {&lp, &dc, &ra, &bp}) w->Print("deg", 0.004);
    hx.Print("deg", 1e-6);
}

TEST_F(SmallReference, SeasonsAgainstSolcross)
{
    // Ingresses in equinox mode 2 against swe_solcross (apparent Sun, in TT so that the two Delta
    // T models do not enter). The search ends on the whole second at or after the crossing.
    TWorst worst{"春分 .. 冬至"};
    const struct {
        TJump jump;
        double lon;
    } seasons[] = {{TJump::Spring, 0}, {TJump::Summer, 90}, {TJump::Autumn, 180}, {TJump::Winter, 270}, {TJump::NextSpring, 0}};
    for (int64_t et = 1200000000; et < 15000000000; et += 876543219) {
        for (const auto& s : seasons) {
            bool failed = true;
            const int64_t found = JumpMoment(s.jump, et, failed);
            ASSERT_FALSE(failed);
            char err[AS_MAXCH] = {0};
            const double ref = swe_solcross(s.lon, JdOf(found) - 5, SEFLG_SWIEPH, err);
            const double e = (JdOf(found) - ref) * 86400;
            worst.Add(e, ref);
            EXPECT_LT(std::fabs(e), 3.0) << s.lon << " near " << ref;
            // The nearest crossing, forward or backward: within half a revolution of the Sun,
            // at most 187 days with the Sun slowest in July.
            EXPECT_LT(std::llabs(found - et), 187LL * 86400) << s.lon;
        }
    }
    worst.Print("s", 3);
}

TEST_F(SmallReference, SeasonJumpsOnAndAroundTheEquinox)
{
    // On the equinox 春分 goes a year back and 次春分 a year on; in autumn 春分 is the next
    // spring, in May 次春分 is the same spring as 春分.
    char err[AS_MAXCH] = {0};
    const double spring2024 = swe_solcross(0, 2460380.5, SEFLG_SWIEPH, err);  // 2024-03-20
    const int64_t on = static_cast<int64_t>(std::llround((spring2024 - 2400000.5) * 86400));
    auto yearsFrom = [&](int64_t t) { return (JdOf(t) - spring2024) / 365.2422; };
    bool failed = true;
    struct Case {
        const char* what;
        TJump jump;
        int64_t from;
        double years;
    };
    const Case cases[] = {
        {"on it, 春分", TJump::Spring, on, -1},
        {"on it, 次春分", TJump::NextSpring, on, 1},
        {"a second later, 春分", TJump::Spring, on + 1, -1},
        {"autumn, 春分", TJump::Spring, on + 200LL * 86400, 1},
        {"autumn, 次春分", TJump::NextSpring, on + 200LL * 86400, 1},
        {"May, 春分", TJump::Spring, on + 50LL * 86400, 0},
        {"May, 次春分", TJump::NextSpring, on + 50LL * 86400, 0},
        {"February, 次春分", TJump::NextSpring, on - 30LL * 86400, 0},
    };
    for (const Case& c : cases) {
        const int64_t found = JumpMoment(c.jump, c.from, failed);
        ASSERT_FALSE(failed);
        EXPECT_NEAR(yearsFrom(found), c.years, 0.01) << c.what;
        const double ref = swe_solcross(0, JdOf(found) - 5, SEFLG_SWIEPH, err);
        EXPECT_LT(std::fabs(JdOf(found) - ref) * 86400, 3.0) << c.what;
    }
}

// Swiss Ephemeris moment (JD TT) near jd when DC180(Moon - Sun - target) = 0, apparent positions.
double SweElongation(double target, double jd)
{
    for (int i = 0; i < 30; ++i) {
        double m[6], s[6];
        swe_calc(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, m, nullptr);
        swe_calc(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, s, nullptr);
        const double f = DC180(m[0] - s[0] - target);
        jd -= f / (m[3] - s[3]);
        if (std::fabs(f) < 1e-9) break;
    }
    return jd;
}

TEST_F(SmallReference, LunarPhasesAgainstAnElongationSearch)
{
    TWorst worst{"新月 .. 下弦"};
    const struct {
        TJump jump;
        double target;
    } phases[] = {{TJump::NewMoon, 0},      {TJump::FirstQuarter, 90}, {TJump::FullMoon, 180},
                  {TJump::LastQuarter, 270}, {TJump::NextNewMoon, 0}};
    for (int64_t et = 1200000000; et < 15000000000; et += 276543219) {
        for (const auto& p : phases) {
            bool failed = true;
            const int64_t found = JumpMoment(p.jump, et, failed);
            ASSERT_FALSE(failed);
            const double ref = SweElongation(p.target, JdOf(found));
            const double e = (JdOf(found) - ref) * 86400;
            worst.Add(e, ref);
            EXPECT_LT(std::fabs(e), 2.0) << p.target << " near " << ref;
            EXPECT_LT(std::llabs(found - et), 16LL * 86400) << p.target;
        }
    }
    worst.Print("s", 2);

    // On a new moon 新月 gives the previous one and 次新月 the next.
    bool failed = true;
    const int64_t on = JumpMoment(TJump::NewMoon, 5000000000, failed);
    const struct {
        TJump jump;
        int64_t from;
        double months;
    } cases[] = {{TJump::NewMoon, on, -1}, {TJump::NextNewMoon, on, 1}, {TJump::NewMoon, on + 5, -1}, {TJump::NextNewMoon, on - 5, 1}};
    for (const auto& c : cases) {
        const int64_t found = JumpMoment(c.jump, c.from, failed);
        ASSERT_FALSE(failed);
        EXPECT_NEAR(static_cast<double>(found - on) / 2551443.0, c.months, 0.05);
        EXPECT_LT(std::fabs(JdOf(found) - SweElongation(0, JdOf(found))) * 86400, 2.0);
    }
}

// Present-day jumps in universal time, as the chart shows them: the civil moment of the found
// ephemeris time against the Swiss Ephemeris moment converted with its own Delta T. Until Delta T
// followed TT - UTC past 2021 these were 4 to 5 s early.
TEST_F(SmallReference, PresentDayJumpsInUniversalTime)
{
    const struct {
        const char* Name;
        TJump Jump;
        double Y, M, D;  // a day before the event
        bool Lunar;
        double Target;
    } cases[] = {
        {"新月 2024-04-08", TJump::NextNewMoon, 2024, 4, 7, true, 0},
        {"満月 2022-11-08", TJump::FullMoon, 2022, 11, 9, true, 180},
        {"春分 2024-03-20", TJump::NextSpring, 2024, 3, 19, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const int64_t from = TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(c.Y, c.M, c.D, 0, 0, 0, 0, 0);
        bool failed = true;
        const int64_t found = JumpMoment(c.Jump, from, failed);
        ASSERT_FALSE(failed);
        ASSERT_LT(std::llabs(found - from), 3LL * 86400);
        double y, mo, d, h, mi, sec, pd, pt;
        TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(found, 0, 0, y, mo, d, h, mi, sec, pd, pt);
        const double shownUT = swe_julday(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d),
                                          h + mi / 60 + sec / 3600, SE_GREG_CAL);
        double refUT;
        if (c.Lunar) {
            const double refTT = SweElongation(c.Target, JdOf(found));
            refUT = refTT - swe_deltat(refTT);
        } else {
            char err[AS_MAXCH] = {0};
            refUT = swe_solcross_ut(c.Target, shownUT - 2, SEFLG_SWIEPH, err);
            ASSERT_GT(refUT, shownUT - 2) << err;
        }
        EXPECT_NEAR((shownUT - refUT) * 86400, 0, 2.0);
    }
}

TEST_F(SmallReference, EclipseNoteOfLunationCharts)
{
    // Every new and full moon of 2000-2030 as a chart at 0, 0: the eclipses Swiss Ephemeris finds
    // (solar of any kind, lunar with an umbral phase) get the note, lunations without an eclipse
    // do not. The note compares centre distances with mean radii and the shadow cone, so
    // eclipses of magnitude below 0.05 (and penumbral ones) are listed, not failed.
    ChartData.Dlon = 0;
    ChartData.Dlat = 0;
    const double jd0 = 2451544.5, jd1 = 2462502.5;  // 2000-01-01 .. 2030-01-01
    struct Eclipse {
        double jd;
        int32_t type;
        double magnitude;
    };
    std::vector<Eclipse> solar, lunar;
    for (double jd = jd0;;) {
        double tret[10], attr[20], geopos[10];
        char err[AS_MAXCH] = {0};
        const int32_t type = swe_sol_eclipse_when_glob(jd, SEFLG_SWIEPH, 0, tret, 0, err);
        if (type <= 0 || tret[0] > jd1) break;
        swe_sol_eclipse_where(tret[0], SEFLG_SWIEPH, geopos, attr, err);
        solar.push_back({tret[0], type, attr[0]});
        jd = tret[0] + 20;
    }
    for (double jd = jd0;;) {
        double tret[10], attr[20];
        char err[AS_MAXCH] = {0};
        const int32_t type = swe_lun_eclipse_when(jd, SEFLG_SWIEPH, 0, tret, 0, err);
        if (type <= 0 || tret[0] > jd1) break;
        const double geopos[3] = {0, 0, 0};
        swe_lun_eclipse_how(tret[0], SEFLG_SWIEPH, const_cast<double*>(geopos), attr, err);
        lunar.push_back({tret[0], type, attr[0]});  // umbral magnitude (0 for a penumbral one)
        jd = tret[0] + 20;
    }
    auto near = [](const std::vector<Eclipse>& list, double jd) -> const Eclipse* {
        for (const Eclipse& e : list)
            if (std::fabs(e.jd - jd) < 1.0) return &e;
        return nullptr;
    };
    int noted = 0, ordinary = 0, listed = 0;
    int64_t t = static_cast<int64_t>((jd0 - 2400000.5) * 86400);
    const int64_t end = static_cast<int64_t>((jd1 - 2400000.5) * 86400);
    for (int i = 0; t < end; ++i) {
        const bool full = i % 2 == 1;
        bool failed = true;
        t = JumpMoment(full ? TJump::FullMoon : TJump::NewMoon, t + 10 * 86400, failed);
        ASSERT_FALSE(failed);
        SetChartMoment(t);
        ChartCalc();
        ASSERT_TRUE(ChartPointsValid);
        const std::string note = CheckEclips("title", ChartPoints);
        const bool ours = note == (full ? "LUNAR" : "SOLAR");
        EXPECT_TRUE(ours || note == "title");
        const double jdUT = JdOf(Ut(t));
        const Eclipse* ecl = near(full ? lunar : solar, jdUT);
        const bool umbral = ecl != nullptr && (!full || (ecl->type & (SE_ECL_TOTAL | SE_ECL_PARTIAL)) != 0);
        if (ecl != nullptr && (ecl->magnitude < 0.05 || !umbral)) {
            std::printf("  %s eclipse at JD %.2f, type %d, magnitude %.3f: ours %s\n", full ? "lunar" : "solar", ecl->jd,
                        ecl->type, ecl->magnitude, ours ? "noted" : "not noted");
            ++listed;
            continue;
        }
        if (umbral) {
            EXPECT_TRUE(ours) << (full ? "lunar" : "solar") << " eclipse at JD " << ecl->jd;
            noted += ours;
        } else {
            EXPECT_FALSE(ours) << "no eclipse at JD " << jdUT;
            ++ordinary;
        }
    }
    std::printf("  %zu solar and %zu lunar eclipses; %d noted, %d listed, %d ordinary lunations\n", solar.size(),
                lunar.size(), noted, listed, ordinary);
    EXPECT_GT(noted, 80);
    EXPECT_GT(ordinary, 600);
}

}  // namespace
