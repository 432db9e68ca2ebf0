// The installation's fixed-star catalogue and the table's longitudes of date against Swiss
// Ephemeris (swe_fixstar2_ut, mean equinox and ecliptic of date: no nutation, aberration or
// deflection), and the catalogue against Swiss Ephemeris' own star list.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "horoscope/tools/fixed_stars.h"

namespace {

using namespace TEV64nptKZ507fixstar;

constexpr const char* EpheFolder = "/usr/share/libswe/ephe";

double AngleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The traditional name at the start of a catalogue name ("Regulus (α Leo)" gives "Regulus").
std::string TraditionalName(const std::string& name)
{
    const size_t p = name.find(" (");
    return p == std::string::npos ? name : name.substr(0, p);
}

// Total proper motion, degrees per year, of the first record of a name in the star list.
double ProperMotion(const std::string& name)
{
    std::ifstream f(std::string(EpheFolder) + "/sefstars.txt");
    for (std::string line; std::getline(f, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string x; std::getline(ss, x, ',');) fields.push_back(x);
        if (fields.size() < 14) continue;
        const size_t e = fields[0].find_last_not_of(' ');
        if (e == std::string::npos || fields[0].substr(0, e + 1) != name) continue;
        const double pmRa = std::stod(fields[9]);   // 0.001" a year, times cos(declination)
        const double pmDec = std::stod(fields[10]);
        return std::hypot(pmRa, pmDec) / 3.6e6;
    }
    return -1;
}

// The designations that the star list gives a traditional name (some names stand for two stars).
std::vector<std::string> Designations(const std::string& name)
{
    std::vector<std::string> out;
    std::ifstream f(std::string(EpheFolder) + "/sefstars.txt");
    for (std::string line; std::getline(f, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t c1 = line.find(',');
        const size_t c2 = line.find(',', c1 + 1);
        if (c1 == std::string::npos || c2 == std::string::npos) continue;
        std::string n = line.substr(0, c1);
        n.erase(n.find_last_not_of(' ') + 1);
        if (n != name) continue;
        std::string d = line.substr(c1 + 1, c2 - c1 - 1);
        d.erase(0, d.find_first_not_of(' '));
        d.erase(d.find_last_not_of(' ') + 1);
        out.push_back(d);
    }
    return out;
}

// Ephemeris time (TT seconds from modified Julian day 0) of a UT Julian day.
int64_t EphemerisTimeOfUT(double jdUT)
{
    const double jdTT = jdUT + swe_deltat(jdUT);
    return static_cast<int64_t>(std::llround((jdTT - 2400000.5) * 86400.0));
}

class FixedStarCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        swe_set_ephe_path(const_cast<char*>(EpheFolder));
        catalogue_ = ReadFixedStars(FIXED_STAR_FILE);
        ASSERT_TRUE(catalogue_.Complete) << FIXED_STAR_FILE;
    }
    const TFixedStar* Find(const std::string& name) const
    {
        for (const TFixedStar& s : catalogue_.Stars)
            if (TraditionalName(s.Name) == name) return &s;
        return nullptr;
    }
    TFixedStarCatalogue catalogue_;
};

TEST_F(FixedStarCatalogue, LongitudesOfDateAgainstSwissEphemeris)
{
    const char* names[] = {"Regulus", "Spica", "Aldebaran", "Antares", "Fomalhaut"};
    const int years[] = {1900, 2000, 2100};
    const int32_t flags = SEFLG_SWIEPH | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
    double worst = 0;
    std::string worstAt;
    for (const char* name : names) {
        const TFixedStar* s = Find(name);
        ASSERT_NE(s, nullptr) << name;
        const double pm = ProperMotion(name);
        ASSERT_GE(pm, 0) << name;
        for (int y : years) {
            SCOPED_TRACE(testing::Message() << name << " " << y);
            const double jdUT = swe_julday(y, 1, 1, 0.0, SE_GREG_CAL);
            char star[SE_MAX_STNAME + 1];
            std::snprintf(star, sizeof star, "%s", name);
            double x[6];
            char err[AS_MAXCH];
            ASSERT_GE(swe_fixstar2_ut(star, jdUT, flags, x, err), 0) << err;
            const double ours = FixedStarLongitude(s->Lon, EphemerisTimeOfUT(jdUT));
            const double centuries = std::fabs(y - 2000) / 100.0;
            const double tolerance = 0.005 + 0.004 * centuries + pm * std::fabs(y - 2000);
            const double error = AngleDiff(ours, x[0]);
            EXPECT_LE(std::fabs(error), tolerance) << "ours " << ours << " Swiss Ephemeris " << x[0];
            if (std::fabs(error) > std::fabs(worst)) {
                worst = error;
                worstAt = std::string(name) + " " + std::to_string(y);
            }
        }
    }
    std::printf("fixed stars: worst longitude error %.5f deg (%s)\n", worst, worstAt.c_str());
}

TEST_F(FixedStarCatalogue, EveryRecordIsTheListsStarAtTheEpoch)
{
    // The catalogue epoch, modified Julian day 51543.0 TT.
    const double jdTT = 2400000.5 + static_cast<double>(FixedStarEpoch) / 86400.0;
    const int32_t flags = SEFLG_SWIEPH | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
    std::set<std::string> names;
    double previous = -1;
    double faintest = -10;
    double worst = 0;
    for (const TFixedStar& s : catalogue_.Stars) {
        SCOPED_TRACE(s.Name);
        const std::string name = TraditionalName(s.Name);
        EXPECT_TRUE(names.insert(name).second) << "one record a star";
        EXPECT_GE(s.Lon, previous) << "in order of longitude";
        EXPECT_LT(s.Lon, 360);
        previous = s.Lon;
        EXPECT_NE(s.Name.find(" ("), std::string::npos) << "name and designation";
        EXPECT_TRUE(s.Description.find(s.Lat >= 0 ? "黄道の北" : "黄道の南") != std::string::npos) << s.Description;
        // The record is one of the stars of that name in the list, at the epoch.
        const std::vector<std::string> designations = Designations(name);
        ASSERT_FALSE(designations.empty());
        double best = 360;
        double bestLat = 0;
        double mag = 0;
        for (const std::string& d : designations) {
            char star[SE_MAX_STNAME + 2];
            std::snprintf(star, sizeof star, ",%s", d.c_str());
            double x[6];
            char err[AS_MAXCH];
            ASSERT_GE(swe_fixstar2(star, jdTT, flags, x, err), 0) << err;
            if (std::fabs(AngleDiff(s.Lon, x[0])) < std::fabs(best)) {
                best = AngleDiff(s.Lon, x[0]);
                bestLat = x[1];
                std::snprintf(star, sizeof star, ",%s", d.c_str());
                ASSERT_EQ(swe_fixstar2_mag(star, &mag, err), OK) << err;
            }
        }
        EXPECT_NEAR(best, 0, 2e-6);
        EXPECT_NEAR(s.Lat, bestLat, 2e-6);
        worst = std::max(worst, std::fabs(best));
        EXPECT_NEAR(s.Value, mag, 0.005);
        faintest = std::max(faintest, mag);
    }
    // The 111 brightest: none of the five reference stars is missing, and no catalogue star is
    // fainter than the third magnitude.
    EXPECT_LT(faintest, 3.0);
    for (const char* n : {"Sirius", "Canopus", "Regulus", "Spica", "Aldebaran", "Antares", "Fomalhaut", "Polaris"})
        EXPECT_TRUE(names.count(n)) << n;
    std::printf("fixed stars: %zu records, worst longitude at the epoch %.7f deg\n", catalogue_.Stars.size(), worst);
}

}  // namespace
