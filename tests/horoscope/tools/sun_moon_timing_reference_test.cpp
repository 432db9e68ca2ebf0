// The solar-return export's moments against Swiss Ephemeris: each year seeded at the natal month,
// day and time and computed by the chart engine lands within 4 s of swe_solcross_ut (the natal
// Sun's longitude, searched from 10 days before that year's birthday) and within 2 days of the
// birthday. The moments are compared in terrestrial time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/sun_moon_timing.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
namespace sm = TEV64nptKZ510viewsunmoontime;

constexpr double Zone = 9.0;  // JST, hours east
// The ephemeris file holds geometric positions with the nutation.
constexpr int32_t Frame = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;

// UT day number (Julian) of a JST clock moment: the suite's clock times are universal time plus
// the zone, without leap seconds.
double JdUT(int year, int month, int day, int hour, int minute, int second)
{
    return swe_julday(year, month, day, hour + minute / 60.0 + second / 3600.0 - Zone, SE_GREG_CAL);
}

double JdUTOfPacked(double date, double time)
{
    const int64_t dt = static_cast<int64_t>(date), tm = static_cast<int64_t>(time);
    return JdUT(static_cast<int>(dt / 10000), static_cast<int>(dt / 100 % 100), static_cast<int>(dt % 100),
                static_cast<int>(tm / 10000), static_cast<int>(tm / 100 % 100), static_cast<int>(tm % 100));
}

TEST(SolarReturnExportReference, EachYearsReturnAgainstSwissEphemeris)
{
    SweReference::Init();
    ChartStateReset();
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    BaseSettei.ddu = Zone / 24;
    EPT = 0;
    ChartTabCount = 1;
    ChartTabNumber = 0;
    ChartVal& tab = ChartV[0];
    tab.dhp = 24;
    tab.HMN = 1;
    tab.TIHOUSE = 0;

    struct Birth { double Date, Time; };
    // New Year noon, a year-end birth whose return may fall in the next civil year, a leap day,
    // a birth just after midnight.
    const Birth births[] = {{19900101, 120000}, {19721231, 233000}, {19880229, 60000}, {19650715, 1000}};
    SweReference::TWorst worst{"return minus solcross (s)"};
    SweReference::TWorst fromBirthday{"return minus birthday (d)"};
    for (const Birth& b : births) {
        tab.NData1[0] = {b.Date, b.Time, 139.7667, 35.6833, "", "", "", 0, false};
        tab.TData = tab.NData1[0];
        tab.TITRAN = 0;
        ASSERT_EQ(CulculatePoint(0, 1), 0);
        // Compared in terrestrial time: the engine's Delta T and Swiss Ephemeris' part by seconds
        // in the years to come, which says nothing about the return search.
        double sun[6];
        ASSERT_TRUE(SweReference::Calc(SweReference::JdOf(Etnatal), SE_SUN, Frame, sun));
        char err[AS_MAXCH] = {0};
        for (int year = 1991; year <= 2040; year += 7) {
            SCOPED_TRACE(testing::Message() << b.Date << " in " << year);
            sm::SeedSolarReturn(0, year);
            ASSERT_EQ(CulculatePoint(0, 1), 0);
            const double ours = SweReference::JdOf(Ettrans);
            const double shown = JdUTOfPacked(tab.TData.Dymd, tab.TData.Dhms);
            // The birthday of that year; 29 February in a common year is 1 March.
            const int month = static_cast<int>(static_cast<int64_t>(b.Date) / 100 % 100);
            const int day = static_cast<int>(static_cast<int64_t>(b.Date) % 100);
            const int64_t tm = static_cast<int64_t>(b.Time);
            const double birthday = swe_julday(year, month, 1, 0, SE_GREG_CAL) + (day - 1) +
                                    (tm / 10000 + tm / 100 % 100 / 60.0 + tm % 100 / 3600.0 - Zone) / 24;
            const double ref = swe_solcross(sun[0], birthday - 10, Frame, err);
            ASSERT_GT(ref, birthday - 10) << err;
            const double errSeconds = (ours - ref) * 86400;
            EXPECT_LE(std::fabs(errSeconds), 4.0);
            EXPECT_LE(std::fabs(shown - birthday), 2.0);
            EXPECT_LE(std::fabs(shown - ours) * 86400, 120) << "the tab shows the found moment";
            worst.Add(errSeconds, ours);
            fromBirthday.Add(shown - birthday, ours);
        }
    }
    worst.Print("s", 4);
    fromBirthday.Print("d", 2);
}

// The 2024 return of a New Year birth as the tab shows it (JST clock) against swe_solcross_ut:
// within 2 s in universal time. It was 4 s early while Delta T ran ahead of TT - UTC after 2021.
TEST(SolarReturnExportReference, PresentDayReturnInUniversalTime)
{
    SweReference::Init();
    ChartStateReset();
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    BaseSettei.ddu = Zone / 24;
    EPT = 0;
    ChartTabCount = 1;
    ChartTabNumber = 0;
    ChartVal& tab = ChartV[0];
    tab.dhp = 24;
    tab.HMN = 1;
    tab.TIHOUSE = 0;
    tab.NData1[0] = {19900101, 120000, 139.7667, 35.6833, "", "", "", 0, false};
    tab.TData = tab.NData1[0];
    tab.TITRAN = 0;
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    double sun[6];
    ASSERT_TRUE(SweReference::Calc(SweReference::JdOf(Etnatal), SE_SUN, Frame, sun));
    sm::SeedSolarReturn(0, 2024);
    ASSERT_EQ(CulculatePoint(0, 1), 0);
    const double shown = JdUTOfPacked(tab.TData.Dymd, tab.TData.Dhms);
    char err[AS_MAXCH] = {0};
    const double ref = swe_solcross_ut(sun[0], JdUT(2023, 12, 25, 0, 0, 0), Frame, err);
    ASSERT_GT(ref, JdUT(2023, 12, 25, 0, 0, 0)) << err;
    EXPECT_NEAR((shown - ref) * 86400, 0, 2.0);
}

}  // namespace
