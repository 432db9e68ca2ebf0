// The astro-locality map's geography against Swiss Ephemeris: the MC longitude against the point's
// right ascension less swe_sidtime, and the horizon and circle samples against the altitude that
// swe_azalt (equatorial to horizontal) gives for the same right ascension and declination there.
// The map uses the mean sidereal rate, swe_sidtime the apparent sidereal time: 0.02 degree.
#include <gtest/gtest.h>

#include <cmath>

#include "horoscope/tools/locality_map.h"
#include "tests/core/swe_reference.h"

namespace TEV64nptKZ506map {
namespace {

constexpr double Tolerance = 0.02;  // degrees

struct TMoment { int Year, Month, Day; double HourUT; };
constexpr TMoment Moments[] = {
    {1900, 1, 1, 0}, {1950, 6, 21, 7.5}, {1990, 1, 1, 3}, {2000, 1, 1, 12}, {2024, 3, 20, 3.1}, {2050, 12, 31, 23.9},
};
constexpr double Longitudes[] = {139.7667, 0, -74.006, 179.9};
struct TPoint { double RA, DC; };
constexpr TPoint Points[] = {{0, 0}, {123.4, 23.44}, {281.7, -23.44}, {45, 0.25}, {200, -60}, {350, 75}};

double JdOf(const TMoment& m)
{
    return swe_julday(m.Year, m.Month, m.Day, m.HourUT, SE_GREG_CAL);
}

// The altitude (degrees, no refraction) of RA and DC at a place, by Swiss Ephemeris.
double Altitude(double jdUT, double lon, double lat, const TPoint& p)
{
    double geo[3] = {lon, lat, 0};
    double in[3] = {p.RA, p.DC, 1};
    double az[3] = {0, 0, 0};
    swe_azalt(jdUT, SE_EQU2HOR, geo, 0, 10, in, az);
    return az[1];
}

TEST(LocalityMapReference, McLongitudeAgainstSiderealTime)
{
    SweReference::TWorst worst{"MC longitude"};
    for (const TMoment& m : Moments) {
        const double jd = JdOf(m);
        for (const double lon0 : Longitudes)
            for (const TPoint& p : Points) {
                const double sub = MapSubPointLongitude(p.RA, lon0, MapRAMC(jd - 2400000.5, lon0));
                const double want = p.RA - swe_sidtime(jd) * 15;
                const double err = std::remainder(sub - want, 360.0);
                worst.Add(err, jd);
                EXPECT_LT(std::fabs(err), Tolerance) << m.Year << " lon0 " << lon0 << " RA " << p.RA;
            }
    }
    worst.Print("deg", Tolerance);
}

TEST(LocalityMapReference, HorizonAndCircleSamplesAtTheirAltitude)
{
    SweReference::TWorst horizon{"horizon altitude"};
    SweReference::TWorst circle{"circle altitude"};
    for (const TMoment& m : Moments) {
        const double jd = JdOf(m);
        const double lon0 = 139.7667;
        const double ramc = MapRAMC(jd - 2400000.5, lon0);
        for (const TPoint& p : Points) {
            for (double lon = -180; lon < 180; lon += 7.5) {
                const double lat = MapHorizonLatitude(lon, p.RA, p.DC, lon0, ramc);
                const double err = Altitude(jd, lon, lat, p);
                horizon.Add(err, jd);
                EXPECT_LT(std::fabs(err), Tolerance) << m.Year << " RA " << p.RA << " DC " << p.DC << " lon " << lon;
            }
            for (int32_t kind = 1; kind < MapKindCount - 1; ++kind) {
                if (kind == 7) continue;
                const double K = MapKindAngle[static_cast<std::size_t>(kind)];
                for (int32_t j = 0; j <= 720; j += 9) {
                    double lon = 0, lat = 0;
                    MapCircleSample(j, K, p.RA, p.DC, lon0, ramc, lon, lat);
                    const double err = Altitude(jd, lon, lat, p) - (90 - K);
                    circle.Add(err, jd);
                    EXPECT_LT(std::fabs(err), Tolerance)
                        << m.Year << " RA " << p.RA << " DC " << p.DC << " K " << K << " j " << j;
                }
            }
        }
    }
    horizon.Print("deg", Tolerance);
    circle.Print("deg", Tolerance);
}

}  // namespace
}  // namespace TEV64nptKZ506map
