// The settings dialog's user-point coordinates and epoch day numbers against Swiss Ephemeris.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"
#include "tests/core/swe_reference.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
using SweReference::JdOf;
using SweReference::TWorst;

/// Right ascension and declination of an ecliptic point by Swiss Ephemeris, with the mean
/// obliquity of date.
void SweRaDc(double lon, double lat, int64_t t, double& ra, double& dc)
{
    // SE_ECL_NUT fills nut[0] with the true obliquity and nut[1] with the mean obliquity of date;
    // only the mean one is used.
    double nut[6] = {0};
    char err[AS_MAXCH] = {0};
    ASSERT_GE(swe_calc(JdOf(t), SE_ECL_NUT, 0, nut, err), 0) << err;
    double ecl[3] = {lon, lat, 1}, equ[3];
    // A negative obliquity makes swe_cotrans turn ecliptic into equatorial coordinates. The
    // distance 1 only fills the third slot.
    swe_cotrans(ecl, equ, -nut[1]);
    ra = equ[0];
    dc = equ[1];
}

/// The two numbers of a decimal RA/DC text "RA=123.456ﾟ DC=-012.250ﾟ   ".
void ParseDecimalText(const std::string& text, double& ra, double& dc)
{
    // rfind at position 0 checks the prefix. atof then stops at the first non-numeric byte, so
    // "123.456ﾟ" reads as 123.456.
    ASSERT_EQ(text.rfind("RA=", 0), 0u) << text;
    ra = std::atof(text.c_str() + 3);
    const auto at = text.find("DC=");
    ASSERT_NE(at, std::string::npos) << text;
    dc = std::atof(text.c_str() + at + 3);
}

TEST(SettingsReference, UserPointRaDcAgainstSweCotrans)
{
    cs::ChartStateReset();
    cs::BaseSettei.ddu = 0.375;
    constexpr double Tolerance = 0.001;
    TWorst worstRa{"user point RA"}, worstDc{"user point DC"}, worstText{"user point RA/DC text"};
    // Epoch moments: the factory epoch, 1900, 2000 and 2100.
    for (const double date : {st::FactoryEpochDate, 19000101.0, 20000101.0, 21000615.0}) {
        const int64_t t = TEV64vmqxcommA1::DYDTtoEphmerisTime(date, 0, cs::BaseSettei.ddu, 0);
        cs::SyunbuntenTime = t;
        // Five hand-picked points, then 24 longitudes × 9 latitudes (−80..80). The grid is offset
        // by 0.37/0.11 so no point sits on a round value, giving 221 points per epoch.
        std::vector<std::pair<double, double>> points{{95, -2}, {90, 0}, {95.7, -2.6}, {270, 0}, {0, -0.5}};
        for (double lon = 0; lon < 360; lon += 15)
            for (double lat = -80; lat <= 80; lat += 20) points.emplace_back(lon + 0.37, lat + 0.11);
        for (const auto& [lon, lat] : points) {
            double wantRa = 0, wantDc = 0, ra = 0, dc = 0;
            SweRaDc(lon, lat, t, wantRa, wantDc);
            TEV64vmqxcommA1::LPBPTORADC(lon, lat, t, ra, dc);
            // The RA error is scaled by cos(declination) so it measures arc on the sky. Near ±80°
            // a large RA difference is a small angular one.
            worstRa.Add(TEV64vmqxcommA1::DC180(ra - wantRa) * std::cos(wantDc * M_PI / 180), JdOf(t));
            worstDc.Add(dc - wantDc, JdOf(t));
            EXPECT_NEAR(TEV64vmqxcommA1::DC180(ra - wantRa) * std::cos(wantDc * M_PI / 180), 0, Tolerance) << lon << " " << lat;
            EXPECT_NEAR(dc, wantDc, Tolerance) << lon << " " << lat;
            // The dialog's text of the point, through the working copies, in decimal display.
            cs::KUserPoint[0] = lon;
            cs::KUserPointB[0] = lat;
            // Kdg 0 selects the decimal text that ParseDecimalText expects; any other form fails
            // its "RA=" assertion.
            cs::Kdg = 0;
            double textRa = 0, textDc = 0;
            ParseDecimalText(st::UserPointText(0), textRa, textDc);
            // The text's RA error is taken without the cosine factor, so it is held to the
            // tolerance in raw degrees.
            worstText.Add(std::max(std::fabs(TEV64vmqxcommA1::DC180(textRa - wantRa)), std::fabs(textDc - wantDc)), JdOf(t));
            EXPECT_NEAR(TEV64vmqxcommA1::DC180(textRa - wantRa), 0, Tolerance) << st::UserPointText(0);
            EXPECT_NEAR(textDc, wantDc, Tolerance) << st::UserPointText(0);
        }
    }
    worstRa.Print("deg", Tolerance);
    worstDc.Print("deg", Tolerance);
    worstText.Print("deg", Tolerance);
}

TEST(SettingsReference, EpochDayNumbersAgainstSweJulday)
{
    cs::ChartStateReset();
    cs::EPT = 0;
    const struct {
        st::TEpochBars Bars;
        // Astronomical year expected from bars {c, y, m}: c×100 + y. For example, {−13, 99, 12}
        // gives −1300 + 99 = −1201. This matches swe_julday's numbering, where year 0 exists.
        int32_t Year;
    } cases[] = {
        {{1, 28, 1}, 128},   {{2, 28, 1}, 228},    {{2, 94, 6}, 294},   {{0, 0, 1}, 0},
        {{-1, 0, 1}, -100},  {{-1, 50, 3}, -50},   {{-5, 0, 2}, -500},  {{-13, 99, 12}, -1201},
        {{-47, 12, 3}, -4688}, {{-200, 0, 1}, -20000}, {{20, 0, 3}, 2000}, {{100, 99, 12}, 10099},
    };
    // Zones are in days: 0.375 is +9 h, −0.25 is −6 h. Local midnight at +9 h falls 0.375 day
    // before UT midnight, so adding the zone back must give swe_julday's value exactly.
    for (const double zone : {0.375, 0.0, -0.25}) {
        cs::BaseSettei.ddu = zone;
        for (const auto& c : cases) {
            const int32_t month = c.Bars.Month;
            // Subtracting 2400000.5 turns the Julian day at 0h UT into a Modified Julian Date.
            const double want = swe_julday(c.Year, month, 1, 0, SE_GREG_CAL) - 2400000.5;
            // The bars give local 00:00; the day number is universal time.
            EXPECT_EQ(st::EpochDayNumber(c.Bars) + zone, want) << c.Year << "-" << month << " zone " << zone;
        }
    }
    std::printf("  epoch day numbers: %zu dates x 3 zones equal to swe_julday\n", std::size(cases));
}

}  // namespace
