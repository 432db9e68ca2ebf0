// Positions, chart angles, group means and the ten progression methods of the time table, against
// Swiss Ephemeris where the quantity is astronomical.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>
#include <unistd.h>

#include "core/angles.h"
#include "core/ephemeris.h"
#include "core/timescale.h"
#include "tests/core/swe_reference.h"
#include "tests/damaged_ephemeris.h"
#include "timetable/engine/aspect_search.h"
#include "timetable/engine/time_positions.h"

namespace {
using namespace TEV64timeasp;
using SweReference::JdOf;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::LpDcToRaBpHHxHHz;

constexpr double Deg = 180.0 / 3.14159265358979323846;
// Equinox mode 0: geometric positions with nutation; the Swiss frame without light time,
// aberration and deflection.
constexpr int32_t Frame = SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;

NatalDataRecord Person(double ymd, double hms, double lon, double lat)
{
    NatalDataRecord r;
    r.Dymd = ymd;
    r.Dhms = hms;
    r.Dlon = lon;
    r.Dlat = lat;
    return r;
}

TTimeAspCharts Charts(std::vector<NatalDataRecord> persons, int32_t method)
{
    TTimeAspCharts c;
    c.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    c.Settings.Equinox = 0;
    c.Settings.NodeMode = 1;
    c.Settings.Parallax = 0;
    c.Settings.Zone = 0.375;
    c.Settings.Method = method;
    c.Persons = std::move(persons);
    c.Settings.EquinoxMoment = BirthMoment(c.Persons[0], 0.375, 0);  // X = B: no precession between them
    return c;
}

double SweLon(int64_t t, int32_t body)
{
    double xx[6];
    EXPECT_TRUE(SweReference::Calc(JdOf(t), body, Frame, xx));
    return xx[0];
}

const NatalDataRecord Tokyo = Person(19850310, 83000, 139.7, 35.7);

TEST(TimeAspCharts, EveryMethodGivesTheNatalChartAtBirth)
{
    TWorst worstPoint{"points at t = B"}, worstAngle{"angles of methods 0, 9"}, worstDec{"declinations"};
    for (int32_t method = 0; method <= 9; ++method) {
        TTimeAspCharts c = Charts({Tokyo}, method);
        ASSERT_TRUE(c.TimeAspNatalSet());
        const TCurrentChart natal = c.Chart;
        ASSERT_TRUE(c.CulculatePointProgress(c.Birth)) << method;
        for (int32_t p = 0; p < ChartPointCount; ++p) {
            const double dl = DC180(c.Chart.Lon[p] - natal.Lon[p]);
            const bool angle = p >= 10 && p <= 14;
            // Methods 0 and 9 take the angles from the sidereal-time formulas, not the core's.
            if (angle && (method == 0 || method == 9)) {
                worstAngle.Add(dl, method);
                EXPECT_NEAR(dl, 0, 0.1) << "method " << method << " point " << p;
                continue;
            }
            worstPoint.Add(dl, method);
            // The solar arc of methods 2 to 4 is the difference of two readings of the natal Sun.
            EXPECT_NEAR(dl, 0, 1e-4) << "method " << method << " point " << p;
            if (method == 9 && !(p <= 3)) {
                EXPECT_EQ(c.Chart.Dec[p], 100) << p;  // outside every declination
            } else {
                worstDec.Add(c.Chart.Dec[p] - natal.Dec[p], method);
                EXPECT_NEAR(c.Chart.Dec[p], natal.Dec[p], 1e-4) << "method " << method << " point " << p;
            }
        }
    }
    worstPoint.Print("deg", 1e-4);
    worstDec.Print("deg", 1e-4);
    worstAngle.Print("deg", 0.1);
}

TEST(TimeAspCharts, CircularMeans)
{
    struct Case {
        std::vector<double> In;
        double Mean;
    };
    const Case cases[] = {{{350, 10}, 0}, {{170, 190}, 180}, {{10, 20, 30}, 20}, {{359, 1, 0}, 0}, {{-10, 10}, 0}};
    for (const Case& c : cases) {
        const double m = CircularMean(c.In.data(), static_cast<int32_t>(c.In.size()));
        EXPECT_NEAR(DC180(m - c.Mean), 0, 1e-9);
    }
}

TEST(TimeAspCharts, AGroupOfOnePersonTwiceIsThatPerson)
{
    TTimeAspCharts one = Charts({Tokyo}, 1);
    TTimeAspCharts two = Charts({Tokyo, Tokyo}, 1);
    ASSERT_TRUE(one.TimeAspNatalSet());
    ASSERT_TRUE(two.TimeAspNatalSet());
    EXPECT_TRUE(two.IsGroup());
    for (int32_t p = 0; p < ChartPointCount; ++p) {
        EXPECT_NEAR(DC180(two.Chart.Lon[p] - one.Chart.Lon[p]), 0, 1e-9) << p;
        EXPECT_NEAR(two.Chart.Dec[p], one.Chart.Dec[p], 1e-6) << p;
    }
    const int64_t t = one.Birth + 86400LL * 365 * 20;
    ASSERT_TRUE(one.CulculatePointProgress(t));
    ASSERT_TRUE(two.cCulculatePointProgress(t));
    for (int32_t p = 0; p < ChartPointCount; ++p)
        EXPECT_NEAR(DC180(two.Chart.Lon[p] - one.Chart.Lon[p]), 0, 1e-9) << p;

    // Two persons half a day apart: the group's Moon lies between theirs.
    NatalDataRecord later = Tokyo;
    later.Dhms = 203000;
    TTimeAspCharts pair = Charts({Tokyo, later}, 1);
    TTimeAspCharts second = Charts({later}, 1);
    ASSERT_TRUE(pair.TimeAspNatalSet());
    ASSERT_TRUE(second.TimeAspNatalSet());
    ASSERT_TRUE(one.TimeAspNatalSet());
    const double a = one.Chart.Lon[1], b = second.Chart.Lon[1];
    EXPECT_GT(std::fabs(DC180(b - a)), 3);
    EXPECT_NEAR(DC180(pair.Chart.Lon[1] - (a + DC180(b - a) / 2)), 0, 1e-9);
    EXPECT_EQ(pair.Birth, one.Birth);  // the first record's birth stays the search's

    // Only 201 members are used.
    TTimeAspCharts many = Charts(std::vector<NatalDataRecord>(230, Tokyo), 1);
    EXPECT_EQ(many.MemberCount(), MaxGroupMembers);
    ASSERT_TRUE(many.TimeAspNatalSet());
    ASSERT_TRUE(one.TimeAspNatalSet());
    EXPECT_NEAR(DC180(many.Chart.Lon[0] - one.Chart.Lon[0]), 0, 1e-9);
}

TEST(TimeAspCharts, YearForDayAndMonthForYearAgainstSwiss)
{
    // Methods 1 and 8: the positions at B + E / 365.2422 and B + E / 27.3216 days (E in days).
    TWorst w1{"method 1"}, w8{"method 8"};
    const int32_t bodies[][2] = {{0, SE_SUN}, {1, SE_MOON}, {2, SE_MERCURY}, {4, SE_MARS}, {5, SE_JUPITER}};
    for (double years : {0.5, 17.25, 42.0}) {
        TTimeAspCharts c1 = Charts({Tokyo}, 1);
        TTimeAspCharts c8 = Charts({Tokyo}, 8);
        ASSERT_TRUE(c1.TimeAspNatalSet());
        c8.TimeAspNatalSet();
        const int64_t B = c1.Birth;
        const int64_t t = B + static_cast<int64_t>(years * 365.2422 * 86400);
        const double E = static_cast<double>(t - B);
        ASSERT_TRUE(c1.CulculatePointProgress(t));
        ASSERT_TRUE(c8.CulculatePointProgress(t));
        const double jd1 = JdOf(B) + E / 86400 / 365.2422;
        const double jd8 = JdOf(B) + E / 86400 / 27.3216;
        for (const auto& b : bodies) {
            double xx[6];
            ASSERT_TRUE(SweReference::Calc(jd1, b[1], Frame, xx));
            w1.Add(DC180(c1.Chart.Lon[b[0]] - xx[0]), jd1);
            EXPECT_NEAR(DC180(c1.Chart.Lon[b[0]] - xx[0]), 0, 0.003) << b[0];
            ASSERT_TRUE(SweReference::Calc(jd8, b[1], Frame, xx));
            w8.Add(DC180(c8.Chart.Lon[b[0]] - xx[0]), jd8);
            // The moment is truncated to the second: the Moon moves 0.00015 degree in it.
            EXPECT_NEAR(DC180(c8.Chart.Lon[b[0]] - xx[0]), 0, 0.003) << b[0];
        }
    }
    w1.Print("deg", 0.003);
    w8.Print("deg", 0.003);
}

TEST(TimeAspCharts, SolarArcDirectionsAgainstSwiss)
{
    // Method 2 moves every point by the Sun's secondary-progressed arc; methods 3 and 4 by the
    // progressed Sun's arc in right ascension and prime-vertical angle, which differ from it.
    TWorst w{"solar arc (method 2)"}, wra{"RA arc (method 3)"}, whx{"HX arc (method 4)"};
    for (double years : {1.0, 23.5, 61.0}) {
        TTimeAspCharts c = Charts({Tokyo}, 2);
        ASSERT_TRUE(c.TimeAspNatalSet());
        const TCurrentChart natal = c.Chart;
        const int64_t t = c.Birth + static_cast<int64_t>(years * 365.2422 * 86400);
        ASSERT_TRUE(c.CulculatePointProgress(t));
        const int64_t PT = c.Birth + static_cast<int64_t>(std::trunc(static_cast<double>(t - c.Birth) / 365.2422));
        const double arc = DC180(SweLon(PT, SE_SUN) - SweLon(c.Birth, SE_SUN));
        for (int32_t p : {0, 1, 4, 9, 11}) {
            const double moved = DC180(c.Chart.Lon[p] - natal.Lon[p]);
            w.Add(moved - arc, years);
            EXPECT_NEAR(moved, arc, 0.001) << p;
        }
        // Methods 3 and 4 carry each point by the progressed Sun's arc in right ascension and in
        // prime-vertical angle: the natal Sun arrives at the progressed Sun's value of it.
        double sun[6];
        ASSERT_TRUE(SweReference::Calc(JdOf(PT), SE_SUN, Frame | SEFLG_EQUATORIAL, sun));
        double sunEcl[6];
        ASSERT_TRUE(SweReference::Calc(JdOf(PT), SE_SUN, Frame, sunEcl));
        for (int32_t m : {3, 4}) {
            TTimeAspCharts d = Charts({Tokyo}, m);
            ASSERT_TRUE(d.TimeAspNatalSet());
            ASSERT_TRUE(d.CulculatePointProgress(t));
            const int64_t X = d.Settings.EquinoxMoment;
            double ra, bp, hx, hz;
            const double theta = SiderealAngle(static_cast<double>(d.Birth) / 86400.0, Tokyo.Dlon);
            LpDcToRaBpHHxHHz(d.Chart.Lon[0], d.Chart.Dec[0], X, theta, Tokyo.Dlat, ra, bp, hx, hz);
            if (m == 3) {
                // RA of date at B (= X here) against Swiss RA of date at PT: the precession
                // between them (50" a year of age / 365) is below 0.0002 degree.
                wra.Add(DC180(ra - sun[0]), years);
                EXPECT_NEAR(DC180(ra - sun[0]), 0, 0.001) << years;
            } else {
                double ra2, bp2, hx2, hz2;
                LpDcToRaBpHHxHHz(sunEcl[0], sun[1], X, theta, Tokyo.Dlat, ra2, bp2, hx2, hz2);
                whx.Add(DC180(hx - hx2), years);
                // The prime-vertical angle magnifies the Sun's position error (1e-4 degree) a few times.
                EXPECT_NEAR(DC180(hx - hx2), 0, 0.003) << years;
            }
        }
    }
    w.Print("deg", 0.001);
    wra.Print("deg", 0.001);
    whx.Print("deg", 0.003);
}

// The vertex formula gives the point on the prime vertical's western side north of the equator
// and its opposite point south of it; Swiss Ephemeris always gives the western one. Both lie on
// one axis, which is what is compared for the vertex.
double AngleError(int32_t q, double diff)
{
    const double e = DC180(diff);
    return q == 2 ? e - 180 * std::round(e / 180) : e;
}

TEST(TimeAspCharts, ChartAnglesAgainstSwiss)
{
    TWorst own[4] = {{"Asc at own theta, eps"}, {"MC at own theta, eps"}, {"Vertex at own theta, eps"},
                     {"East Point at own theta, eps"}};
    TWorst ex[3] = {{"Asc vs swe_houses_ex"}, {"MC vs swe_houses_ex"}, {"Vertex vs swe_houses_ex"}};
    TWorst dec{"declination of the angles"};
    TTimeAspCharts c = Charts({Tokyo}, 1);
    int32_t n = 0;
    for (int64_t t = 4453444864 - 86400LL * 365 * 40; t < 4453444864 + 86400LL * 365 * 40; t += 86400LL * 97 + 7919) {
        for (double lat : {-60.0, -33.9, 0.0, 12.5, 35.7, 51.5, 60.0}) {
            const double lon = std::fmod(n * 37.3, 360.0) - 180;
            ++n;
            c.Chart.Lon[0] = 10;
            c.Chart.Lon[1] = 250;
            c.TimeAspAngles(t, lon, lat);
            const double d = static_cast<double>(t - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(t)) / 86400.0;
            const double armc = SiderealAngle(d, lon) * Deg;
            const double eps = 23.43928 - (d - 51545.5) * 0.01301 / 36525;
            double cusps[13], ascmc[10];
            ASSERT_EQ(swe_houses_armc(armc, lat, eps, 'P', cusps, ascmc), 0);
            const double ref[4] = {ascmc[0], ascmc[1], ascmc[3], ascmc[4]};
            for (int32_t q = 0; q < 4; ++q) {
                const double e = AngleError(q, c.Chart.Lon[10 + q] - ref[q]);
                own[q].Add(e, d + 2400000.5);
                EXPECT_NEAR(e, 0, 1e-6) << q << " lat " << lat;
            }
            EXPECT_NEAR(DC180(c.Chart.Lon[14] - (c.Chart.Lon[10] + 240)), 0, 1e-9);
            for (int32_t p = 10; p <= 14; ++p) {
                const double want = p == 13 ? 0 : std::asin(std::sin(c.Chart.Lon[p] / Deg) * std::sin(eps / Deg)) * Deg;
                dec.Add(c.Chart.Dec[p] - want, d);
                EXPECT_NEAR(c.Chart.Dec[p], want, 1e-9) << p;
            }
            ASSERT_EQ(swe_houses_ex(d + 2400000.5, 0, lat, lon, 'P', cusps, ascmc), 0);
            const double ref2[3] = {ascmc[0], ascmc[1], ascmc[3]};
            for (int32_t q = 0; q < 3; ++q) {
                const double e = AngleError(q, c.Chart.Lon[10 + q] - ref2[q]);
                ex[q].Add(e, d + 2400000.5);
                // The vertex lies on the ecliptic where the prime vertical meets it; near the
                // equator it moves fast with the sidereal time, so its error there is larger.
                EXPECT_NEAR(e, 0, q == 2 && std::fabs(lat) < 5 ? 0.5 : 0.05) << q << " lat " << lat;
            }
        }
    }
    for (auto& w : own) w.Print("deg", 1e-6);
    for (auto& w : ex) w.Print("deg", 0.05);
    dec.Print("deg", 1e-9);
}

TEST(TimeAspCharts, FailedReadsGiveZerosAndAreReported)
{
    TTimeAspCharts c = Charts({Tokyo}, 1);
    std::vector<int32_t> reports;
    c.OnReadFailure = [&](int32_t t) { reports.push_back(t); };
    ASSERT_TRUE(c.TimeAspPositions(c.Birth, 139.7, 35.7));
    const int64_t farPast = TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(-20000, 1, 1, 0, 0, 0, 0, 0);
    EXPECT_FALSE(c.TimeAspPositions(farPast, 139.7, 35.7));
    for (int32_t p = 0; p < ChartPointCount; ++p) {
        EXPECT_EQ(c.Chart.Lon[p], 0);
        EXPECT_EQ(c.Chart.Dec[p], 0);
    }
    bool ok = true;
    const PlanetPointData d = c.ReadingPlanetPoint2(farPast, 0, 0, 0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(d.LP, 0);
    EXPECT_EQ(reports, (std::vector<int32_t>{0, 112}));
    // A missing file is a failed read, not an exception.
    c.Settings.Ephemeris = "/nonexistent/TEV64eph.dat";
    EXPECT_FALSE(c.TimeAspNatalSet());
    EXPECT_FALSE(c.CulculatePointProgress(c.Birth + 1000));
}

TEST(TimeAspCharts, AFailedReadOutsideTheFileNamesItsDates)
{
    TTimeAspCharts c = Charts({Tokyo}, 1);
    const std::string file = c.Settings.Ephemeris;
    const struct {
        int32_t year, month, day;
        const char* text;
    } cases[] = {
        {-660, 2, 11, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {1799, 12, 31, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {2400, 1, 1, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {2000, 1, 1, ""},  // read: nothing to say
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.year);
        const int64_t t = TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(k.year, k.month, k.day, 12, 0, 0, 0, 0);
        c.OutsideText = "stale";
        const bool read = c.TimeAspPositions(t, 139.7, 35.7);
        EXPECT_EQ(read, *k.text == 0);
        if (!read) {
            EXPECT_EQ(c.OutsideText, k.text);
        }
        bool ok = true;
        (void)c.ReadingPlanetPoint2(t, 0, 0, 0, &ok);
        EXPECT_EQ(ok, *k.text == 0);
        if (!ok) {
            EXPECT_EQ(c.OutsideText, k.text);
        }
    }
    // Inside the years without the file: no dates to name.
    c.Settings.Ephemeris = "/nonexistent/TEV64eph.dat";
    EXPECT_FALSE(c.TimeAspPositions(TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(2000, 1, 1, 12, 0, 0, 0, 0), 0, 0));
    EXPECT_EQ(c.OutsideText, "");
    // Zeros over the blocks of the moment in a copy of the file: the file is named as damaged,
    // for the whole chart and for the single point (had said nothing).
    const std::string damaged = ::testing::TempDir() + std::to_string(::getpid()) + "_timetable_middle.dat";
    testsupport::WriteEphemerisZeroedAround(file, damaged, testsupport::EphemerisDayNumber(2000, 1, 1));
    c.Settings.Ephemeris = damaged;
    const int64_t t = TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(2000, 1, 1, 12, 0, 0, 0, 0);
    c.OutsideText = "stale";
    EXPECT_FALSE(c.TimeAspPositions(t, 139.7, 35.7));
    EXPECT_EQ(c.OutsideText, testsupport::DamagedEphemerisMessage(damaged));
    c.OutsideText = "stale";
    bool ok = true;
    (void)c.ReadingPlanetPoint2(t, 0, 0, 0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(c.OutsideText, testsupport::DamagedEphemerisMessage(damaged));
    std::filesystem::remove(damaged);
    c.Settings.Ephemeris = file;
}

}  // namespace

namespace {

TEST(TimeAspCharts, TheSearchTakesTheGroupForPAndTheFirstPersonForRP)
{
    NatalDataRecord later = Tokyo;
    later.Dymd = 19870921;
    TTimeAspCharts group = Charts({Tokyo, later}, 1);
    TTimeAspCharts first = Charts({Tokyo}, 1);
    first.Settings.EquinoxMoment = group.Settings.EquinoxMoment;
    TEphemerisChartSource source(group, 135.0, 34.7);
    TCurrentChart natal;
    int64_t birth = 0;
    ASSERT_TRUE(source.Natal(natal, birth));
    EXPECT_EQ(birth, BirthMoment(Tokyo, 0.375, 0));
    const int64_t t = birth + 86400LL * 365 * 30;
    TCurrentChart p, rp, tr;
    ASSERT_TRUE(source.Row(RowP, t, p));
    ASSERT_TRUE(source.Row(RowRP, 2 * birth - t, rp));
    ASSERT_TRUE(source.Row(RowT, t, tr));
    ASSERT_TRUE(group.cCulculatePointProgress(t));
    ASSERT_TRUE(first.CulculatePointProgress(2 * birth - t));
    for (int32_t q = 0; q < ChartPointCount; ++q) {
        EXPECT_EQ(p.Lon[q], group.Chart.Lon[q]) << q;
        EXPECT_EQ(rp.Lon[q], first.Chart.Lon[q]) << q;
    }
    // The transits are the positions at the transit place.
    EXPECT_NEAR(DC180(tr.Lon[0] - SweLon(t, SE_SUN)), 0, 0.001);
    // The group's progressed Sun lies between the two members' Suns.
    TTimeAspCharts second = Charts({later}, 1);
    ASSERT_TRUE(first.CulculatePointProgress(t));
    ASSERT_TRUE(second.CulculatePointProgress(t));
    const double a = first.Chart.Lon[0], b = second.Chart.Lon[0];
    EXPECT_NEAR(DC180(p.Lon[0] - (a + DC180(b - a) / 2)), 0, 1e-9);
}

}  // namespace
