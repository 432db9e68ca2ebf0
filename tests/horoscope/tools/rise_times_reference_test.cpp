// The risings of the table against Swiss Ephemeris' swe_rise_trans (centre of the disc, no
// refraction): points 0-9 at Tokyo, on the equator and at 50 degrees north and south, on 24
// dates of 2000-2030. The Moon is read topocentric (parallax option on), as Swiss Ephemeris
// rises it. Each moment is also checked to be the rising the table means: the next one when the
// point is below the horizon at the start of the search, the previous one when it is above.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/timescale.h"
#include "horoscope/tools/rise_times.h"
#include "tests/core/swe_reference.h"

namespace {
namespace rt = TEV64nptKZ509risetime;

constexpr double Jst = 0.375;
constexpr double ToleranceSeconds = 30;
// Too close to the horizon at the start to say from which side the search goes.
constexpr double UnclearAltitude = 0.05;

// UT day number (JD) of an ephemeris time: the clock time the table shows comes from it.
double JdUTOf(int64_t et)
{
    return static_cast<double>(et - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(et)) / 86400.0 + 2400000.5;
}

// Swiss Ephemeris' next rising after jdUT; 0 when it finds none.
double SweRise(double jdUT, int32_t body, double lon, double lat)
{
    double geopos[3] = {lon, lat, 0};
    double tret = 0;
    char err[AS_MAXCH] = {0};
    const int32_t r = swe_rise_trans(jdUT, body, nullptr, SEFLG_SWIEPH,
                                     SE_CALC_RISE | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION, geopos, 0, 0, &tret, err);
    EXPECT_GE(r, -2) << err;
    return r == 0 ? tret : 0;
}

// True altitude of the body's centre (topocentric), degrees.
double SweAltitude(double jdUT, int32_t body, double lon, double lat)
{
    double geopos[3] = {lon, lat, 0};
    swe_set_topo(lon, lat, 0);
    double xx[6];
    char err[AS_MAXCH] = {0};
    EXPECT_GE(swe_calc_ut(jdUT, body, SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR, xx, err), 0) << err;
    double az[3];
    swe_azalt(jdUT, SE_EQU2HOR, geopos, 0, 0, xx, az);
    return az[1];
}

TEST(RiseTimesReference, RisingsAgreeWithSwissEphemeris)
{
    SweReference::Init();
    struct TPlace {
        const char* Name;
        double Lon, Lat;
    };
    const TPlace places[] = {
        {"Tokyo", 139.6917, 35.6895},
        {"equator", -78.5, 0.0},
        {"50N", 14.42, 50.0},
        {"50S", -69.2, -50.0},
    };
    SweReference::TWorst worst{"rising vs swe_rise_trans"};
    SweReference::TWorst worstMoon{"Moon rising (topocentric)"};
    int checkedSide = 0;
    for (int i = 0; i < 24; ++i) {
        // 2000-01-15 to 2030-05: 471 days apart, at a clock time that moves through the day.
        const double jd0 = swe_julday(2000, 1, 15, 0, SE_GREG_CAL) + i * 471.0 + std::fmod(i * 0.2203, 1.0);
        const int64_t et = std::llround((jd0 - 2400000.5) * 86400.0) + 64;
        const int64_t start = rt::RiseStartMoment(et, Jst);
        const double startUT = JdUTOf(start);
        for (const TPlace& place : places) {
            for (int32_t p = 0; p <= 9; ++p) {
                SCOPED_TRACE(testing::Message() << place.Name << " point " << p << " date " << i);
                rt::TRiseSetup s;
                s.Lon = place.Lon;
                s.Lat = place.Lat;
                s.Ephemeris = CHART_EPHEMERIS;
                s.Sisa = p == 1 ? 1 : 0;
                s.Zone = Jst;
                const rt::TRiseRow row = rt::FindRising(start, s, p);
                ASSERT_EQ(row.State, rt::TRiseState::Found);
                const double ours = JdUTOf(row.Moment);
                const double swe = SweRise(ours - 0.5, p, place.Lon, place.Lat);
                ASSERT_NE(swe, 0) << "Swiss Ephemeris finds a rising";
                const double err = (ours - swe) * 86400;
                EXPECT_LE(std::fabs(err), ToleranceSeconds);
                (p == 1 ? worstMoon : worst).Add(err, ours);

                // The same rising: the next one from a start below the horizon, the previous
                // one (no other rising in between) from a start above it.
                const double h = SweAltitude(startUT, p, place.Lon, place.Lat);
                if (std::fabs(h) < UnclearAltitude) continue;
                ++checkedSide;
                if (h < 0) {
                    EXPECT_LE(std::fabs(SweRise(startUT, p, place.Lon, place.Lat) - ours) * 86400, ToleranceSeconds);
                } else {
                    EXPECT_LE(ours, startUT + ToleranceSeconds / 86400);
                    EXPECT_GT(SweRise(ours + 120.0 / 86400, p, place.Lon, place.Lat), startUT);
                }
            }
        }
    }
    EXPECT_GT(checkedSide, 900);
    worst.Print("s", ToleranceSeconds);
    worstMoon.Print("s", ToleranceSeconds);
}

TEST(RiseTimesReference, NoRisingWhereSwissEphemerisFindsNone)
{
    SweReference::Init();
    struct TCase {
        int Year, Month, Day;
        double Lat;
        int32_t Point;
    };
    const TCase cases[] = {
        {2010, 6, 21, 75, 0}, {2010, 12, 21, 75, 0}, {2020, 12, 21, -75, 0}, {2020, 6, 1, 80, 3},
    };
    for (const TCase& c : cases) {
        const int64_t start = TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(c.Year, c.Month, c.Day, 9, 0, 0, Jst, 0);
        rt::TRiseSetup s;
        s.Lon = 20;
        s.Lat = c.Lat;
        s.Ephemeris = CHART_EPHEMERIS;
        EXPECT_EQ(rt::FindRising(start, s, c.Point).State, rt::TRiseState::NoRising) << c.Year << "-" << c.Month;
        // Swiss Ephemeris finds none within the next day either.
        const double from = JdUTOf(start);
        const double swe = SweRise(from, c.Point, s.Lon, s.Lat);
        EXPECT_TRUE(swe == 0 || swe > from + 1) << c.Year << "-" << c.Month;
    }
}

}  // namespace
