// Solar terms of the pillar search against Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <array>
#include <cmath>
#include <string>

#include "fixture.h"
#include "east_asian/four_pillars/pillars.h"
#include "east_asian/sexagenary.h"

namespace {

using namespace TEV64sichu1;

constexpr double MjdToJd = 2400000.5;

// Swiss Ephemeris' crossing (TT) of the Sun's longitude x nearest after jdTT, as ephemeris seconds.
int64_t SweCrossing(double x, double jdTT, int32_t flags)
{
    char err[256] = {};
    const double jd = swe_solcross(x, jdTT, flags, err);
    return static_cast<int64_t>(std::llround((jd - MjdToJd) * 86400.0));
}

// Each term of several years, searched from ten days before it; the suite's apparent longitude
// with light time (mode 2) against Swiss Ephemeris' apparent longitude of date. The file is
// interpolated from 10-day blocks: 30 s of time is 0.0004° of solar motion.
TEST(SunIngressReference, SolarTermsMatchSwissEphemeris)
{
    sichu_test::UseJapan();
    SichuSettei.BUNTEN = 2;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double terms[] = {315, 345, 15, 45, 75, 90, 105, 135, 165, 195, 225, 255, 270, 285};
    for (int year : {1900, 1984, 2000, 2024, 2100}) {
        for (double x : terms) {
            // Ten days ahead of a rough date of the term.
            const double days = std::fmod(x - 280 + 360, 360) / 360 * 365.2422;
            const int64_t start = sichu_test::Jst(year, 1, 1, 0, 0, 0) + static_cast<int64_t>((days - 10) * 86400);
            const int64_t want = SweCrossing(x, start / 86400.0 + MjdToJd, SEFLG_SWIEPH);
            const int64_t got = SunIngress(start + 10 * 86400, x);
            SCOPED_TRACE(testing::Message() << year << " term " << x << " got " << got << " want " << want);
            EXPECT_LT(std::llabs(got - want), 30);
        }
    }
    swe_close();
}

// The year and month pillars turn a minute either side of Swiss Ephemeris' 立春 and 節 crossings,
// and LastIngress finds each crossing from an hour later. Expected pillars from the traditional
// rules: a year's branch and stem from (year - 4), the 寅 month's stem from the year's stem
// (甲 and 己 years begin with 丙寅, 乙 and 庚 with 戊寅, ...), one month per 30° from 315°.
TEST(SunIngressReference, PillarsTurnAtTheSectionalTerms)
{
    sichu_test::UseJapan();
    SichuSettei.BUNTEN = 2;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    for (int year : {1900, 1955, 2000, 2020, 2024, 2061, 2100}) {
        for (int k = 0; k < 12; ++k) {
            const double x = std::fmod(315.0 + 30.0 * k, 360.0);
            // 小寒 (285°) falls in January of the next civil year and closes the solar year.
            const int civil = x == 285 ? year + 1 : year;
            const double days = std::fmod(x - 280 + 360, 360) / 360 * 365.2422;
            const int64_t start = sichu_test::Jst(civil, 1, 1, 0, 0, 0) + static_cast<int64_t>((days - 10) * 86400);
            const int64_t crossing = SweCrossing(x, start / 86400.0 + MjdToJd, SEFLG_SWIEPH);
            SCOPED_TRACE(testing::Message() << "solar year " << year << " term " << x);
            EXPECT_LT(std::llabs(LastIngress(crossing + 3600, x) - crossing), 30);

            const int yearStem = EastAsian::Mod10(year - 4);
            const int firstMonthStem = EastAsian::Mod10(yearStem % 5 * 2 + 2);
            const TPillars after = SichuPillars(crossing + 60, 135, 0);
            EXPECT_EQ(after.P[0].Stem, yearStem);
            EXPECT_EQ(after.P[0].Branch, EastAsian::Mod12(year - 4));
            EXPECT_EQ(after.P[1].Stem, EastAsian::Mod10(firstMonthStem + k));
            EXPECT_EQ(after.P[1].Branch, EastAsian::Mod12(2 + k));

            const TPillars before = SichuPillars(crossing - 60, 135, 0);
            EXPECT_EQ(before.P[0].Stem, k == 0 ? EastAsian::Mod10(yearStem - 1) : yearStem);
            EXPECT_EQ(before.P[1].Stem, EastAsian::Mod10(firstMonthStem + k - 1));
            EXPECT_EQ(before.P[1].Branch, EastAsian::Mod12(1 + k));
        }
    }
    swe_close();
}

// The pillars need the Sun at the last 小寒 and 立春 before a moment, so the chart can be drawn
// from the first 小寒 the ephemeris file holds (Swiss Ephemeris: 1801-01-05) to the file's end
// (2399-12-26). Before and after, no pillar is drawn: the sample person of 660 BC, 1599, 1799
// and 2400, and also 1800, whose last 小寒 lies before the file's first day.
TEST(SichuChartRange, NoChartWhereTheFileLacksASunPositionItNeeds)
{
    sichu_test::UseJapan();
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    // The first crossing of 285 degrees after the file's first readable day (1800-01-11).
    const int64_t firstKanshou = SweCrossing(285, 2378506.5, SEFLG_SWIEPH);
    swe_close();
    struct TCase { const char* Name; int64_t Moment; bool Drawn; };
    const TCase cases[] = {
        {"the sample person, -660-02-11 12:00", sichu_test::Jst(-660, 2, 11, 12, 0, 0), false},
        {"1599-06-01", sichu_test::Jst(1599, 6, 1, 12, 0, 0), false},
        {"1799-06-01", sichu_test::Jst(1799, 6, 1, 12, 0, 0), false},
        {"1800-06-01, its 小寒 before the file", sichu_test::Jst(1800, 6, 1, 12, 0, 0), false},
        {"an hour before the first 小寒", firstKanshou - 3600, false},
        {"an hour after it", firstKanshou + 3600, true},
        {"1984-02-04", sichu_test::Jst(1984, 2, 4, 12, 0, 0), true},
        {"2399-12-25", sichu_test::Jst(2399, 12, 25, 12, 0, 0), true},
        {"2400-01-01", sichu_test::Jst(2400, 1, 1, 12, 0, 0), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSichuChart chart = SichuChart(c.Moment, TSichuInput{135});
        EXPECT_EQ(chart.InEphemeris, c.Drawn);
    }
    int64_t first = 0, end = 0;
    ASSERT_EQ(SichuSpan(first, end), 0);
    // Apparent longitude without aberration (mode 0) crosses a few minutes before Swiss
    // Ephemeris' apparent one.
    EXPECT_LT(std::llabs(first - firstKanshou), 1800);
    // The window names whole days at +09:00: the first 小寒 falls on 1801-01-06 JST (about 02:30,
    // hours from either midnight), so 1801-01-07 is the first day whose every moment gives
    // pillars; the file ends at 2399-12-27 0h TT, on 2399-12-27 JST, so 2399-12-26 is the last
    // whole day.
    namespace A1 = TEV64vmqxcommA1;
    EXPECT_GT(firstKanshou, sichu_test::Jst(1801, 1, 6, 1, 0, 0));
    EXPECT_LT(firstKanshou, sichu_test::Jst(1801, 1, 6, 23, 0, 0));
    const std::array<std::string, 2> lines = SichuRangeLines();
    EXPECT_EQ(lines[0], "天文暦の範囲外です");
    EXPECT_EQ(lines[1], "1801年01月07日～2399年12月26日");
    // Both named days give pillars at every moment; the day before and the day after do not.
    const auto drawn = [](int64_t t) { return SichuChart(t, TSichuInput{135}).InEphemeris; };
    EXPECT_TRUE(drawn(sichu_test::Jst(1801, 1, 7, 0, 0, 0)));
    EXPECT_TRUE(drawn(sichu_test::Jst(2399, 12, 26, 23, 59, 59)));
    EXPECT_FALSE(drawn(sichu_test::Jst(1801, 1, 6, 0, 0, 0)));
    EXPECT_FALSE(drawn(sichu_test::Jst(2399, 12, 27, 23, 59, 59)));
    // At UTC the first 小寒 falls on 1801-01-05 (about 17:30) and the file's last second late on
    // 2399-12-26, which is then not whole.
    SichuSettei.ddu = 0;
    EXPECT_EQ(SichuRangeLines()[1], "1801年01月06日～2399年12月25日");
    EXPECT_FALSE(drawn(A1::YYMMDDHHMSSCtoEphmerisTime(2399, 12, 26, 23, 59, 59, 0, 0)));
    EXPECT_TRUE(drawn(A1::YYMMDDHHMSSCtoEphmerisTime(2399, 12, 25, 23, 59, 59, 0, 0)));
    SichuSettei.ddu = 0.375;
    // Without a file there is no span to name and no chart.
    SichuSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    EXPECT_EQ(SichuSpan(first, end), 1);
    EXPECT_FALSE(SichuChart(sichu_test::Jst(1984, 2, 4, 12, 0, 0), TSichuInput{135}).InEphemeris);
}

}  // namespace
