// The mansion calculation on the suite's real lunar month table and ephemeris file, against
// published calendar facts and Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "east_asian/sukuyo/files.h"
#include "east_asian/sukuyo/mansions.h"

namespace {
using namespace TEV64syuku1;

class SyukuReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        SyukuMonthTableRead(SUITE_LUNAR_MONTH_FILE, LunarMonths);
        SyukuSettei.EPHEMERIS = SUITE_EPHEMERIS_FILE;
        SyukuSettei.BUNTEN = 0;
        SyukuSettei.ddu = 0.375;  // +09:00, as the moments of Jst
        SyukuCount = 27;
        SyukuMethod = 0;
        SyukuLon = 135;  // the JST meridian: local mean time is Japan standard time
        SyukuLat = 35;
    }
    // Ephemeris-free moment (UT seconds since day 0) of a JST date and time.
    static int64_t Jst(double ymd, double hms)
    {
        return static_cast<int64_t>(std::trunc(TEV64vmqxcommA1::DYDTtoJuliandays(ymd, hms, 0.375, 0) * 86400.0));
    }
};

// Which table bounds each method: the month table (from the first day of lunar year 1600,
// 1600-02-15, NAOJ via kyuM.txt, to the last day of the values the program reads, 2125-02-02,
// whose last hour from 23:00 belongs to the next day: at 135 E the whole days end on 2125-02-01)
// for the old calendar; the ephemeris file (whole days 1800-01-12 to 2399-12-26 at +09:00) for the
// Moon's longitude. Outside, no mansion, and the lines that say why name the dates.
TEST_F(SyukuReference, EachMethodSaysWhichRangeAMomentLiesOutside)
{
    struct TCase { const char* Name; double Ymd; bool TableHas; bool FileHas; };
    constexpr TCase cases[] = {
        {"the sample person of 660 BC", -6600211, false, false},
        {"1599-12-31", 15991231, false, false},
        {"1600-02-14", 16000214, false, false},
        {"1600-02-15", 16000215, true, false},
        {"1799-12-31", 17991231, true, false},
        {"1800-01-12", 18000112, true, true},
        {"2124-12-31", 21241231, true, true},
        {"2200-01-01", 22000101, false, true},
        {"2399-12-25", 23991225, false, true},
        {"2400-01-01", 24000101, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (int32_t method : {0, 1, 2}) {
            SCOPED_TRACE(method);
            SyukuMethod = method;
            SyukuKeisan(Jst(c.Ymd, 120000));
            const bool has = method == 0 ? c.TableHas : c.FileHas;
            EXPECT_EQ(SyukuNo != 0, has);
            EXPECT_EQ(SyukuOutside, has ? 0 : method == 0 ? 1 : 2);
            if (has) continue;
            const TSyukuRangeLines lines = SyukuRangeLines();
            EXPECT_EQ(lines.Head, method == 0 ? "月の表の範囲外です" : "天文暦の範囲外です");
            EXPECT_EQ(lines.Dates, method == 0 ? "1600年02月15日～2125年02月01日" : "1800年01月12日～2399年12月26日");
        }
    }
}

// The old-calendar days the message names in Tokyo (139.68 E): every second of them gives a
// mansion, on the wheel (ephemeris time) and for the natal mansion (universal time), and the day
// after holds a moment that gives none. The table's last day, 2125-02-02, turns at 23:00 local
// mean time: 22:41:17 JST in universal time, some minutes earlier in ephemeris time.
TEST_F(SyukuReference, EveryMomentOfTheNamedDaysGivesAMansion)
{
    SyukuLon = 139.68;
    SyukuKeisan(Jst(30000101, 0));
    ASSERT_EQ(SyukuOutside, 1);
    const TSyukuRangeLines lines = SyukuRangeLines();
    EXPECT_EQ(lines.Dates, "1600年02月15日～2125年02月01日");
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    ASSERT_EQ(std::sscanf(lines.Dates.c_str(), "%d年%d月%d日～%d年%d月%d日", &y1, &m1, &d1, &y2, &m2, &d2), 6);
    const double first = y1 * 10000.0 + m1 * 100 + d1, last = y2 * 10000.0 + m2 * 100 + d2;
    struct TCase { const char* Name; double Ymd, Hms; bool Wheel, Natal; };
    constexpr TCase cases[] = {
        {"the first day named, 00:00", 16000215, 0, true, true},
        {"the last day named, 00:00", 21250201, 0, true, true},
        {"the last day named, 23:59:59", 21250201, 235959, true, true},
        {"the day after, 22:41", 21250202, 224100, false, true},
        {"the day after, 22:42", 21250202, 224200, false, false},
        {"the day after, 23:30", 21250202, 233000, false, false},
        {"the next day, 00:00", 21250203, 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SyukuKeisan(TEV64vmqxcommA1::DYDTtoEphmerisTime(c.Ymd, c.Hms, 0.375, 0));
        EXPECT_EQ(SyukuNo != 0, c.Wheel);
        const bool wheel = SyukuNo != 0;
        SyukuKeisan(Jst(c.Ymd, c.Hms));
        EXPECT_EQ(SyukuNo != 0, c.Natal);
        if (c.Ymd >= first && c.Ymd <= last) {
            EXPECT_TRUE(wheel && SyukuNo != 0) << "a moment of the days named";
        }
    }
}

// Old-calendar dates as published in the National Astronomical Observatory of Japan's 暦要項
// (旧暦 new years and leap months).
TEST_F(SyukuReference, OldCalendarDatesMatchPublishedCalendars)
{
    struct TCase { const char* Name; double Ymd; int32_t Year, Month, Day, Leap; };
    constexpr TCase cases[] = {
        {"2017 new year", 20170128, 2017, 1, 1, 0},
        {"2023 new year", 20230122, 2023, 1, 1, 0},
        {"day before it", 20230121, 2022, 12, 30, 0},
        {"2024 new year", 20240210, 2024, 1, 1, 0},
        {"2025 new year", 20250129, 2025, 1, 1, 0},
        {"2023 leap 2nd month", 20230322, 2023, 2, 1, 1},
        {"2020 leap 4th month", 20200523, 2020, 4, 1, 1},
        {"2025 leap 6th month", 20250725, 2025, 6, 1, 1},
        {"2025 7th month after the leap", 20250823, 2025, 7, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SyukuKeisan(Jst(c.Ymd, 120000));
        EXPECT_EQ(SyukuKyu.Year, c.Year);
        EXPECT_EQ(SyukuKyu.Month, c.Month);
        EXPECT_EQ(SyukuKyu.Day, c.Day);
        EXPECT_EQ(SyukuKyu.Leap, c.Leap);
    }
    // 旧正月 is 室宿 in every year of the 27-mansion calendar.
    SyukuKeisan(Jst(20240210, 120000));
    EXPECT_STREQ(SyukuName27[SyukuNo], "室");
}

// Every old-calendar month begins on the JST day of a new moon (Swiss Ephemeris, Moshier).
TEST_F(SyukuReference, MonthsBeginOnTheDayOfTheNewMoon)
{
    double jdUT = 2451550.1;  // the new moon of 2000-01-06
    for (int32_t i = 0; i < 40; ++i, jdUT += 29.530588 * 7.3) {
        // Converge on the new moon near jdUT.
        double t = jdUT;
        for (int32_t k = 0; k < 20; ++k) {
            double m[6], s[6];
            char err[AS_MAXCH];
            swe_calc_ut(t, SE_MOON, SEFLG_MOSEPH, m, err);
            swe_calc_ut(t, SE_SUN, SEFLG_MOSEPH, s, err);
            const double e = std::remainder(m[0] - s[0], 360.0);
            t -= e / 12.19;
        }
        const double mjdJst = t - 2400000.5 + 0.375;
        const double dayStart = std::floor(mjdJst);
        // Skip new moons within ten minutes of JST midnight, where the table's rounding decides.
        if (mjdJst - dayStart < 0.007 || mjdJst - dayStart > 0.993)
            continue;
        SCOPED_TRACE(t);
        SyukuKeisan(static_cast<int64_t>((dayStart - 0.375 + 0.5) * 86400.0));  // JST noon
        EXPECT_EQ(SyukuKyu.Day, 1);
        SyukuKeisan(static_cast<int64_t>((dayStart - 0.375 - 0.5) * 86400.0));  // noon the day before
        EXPECT_GE(SyukuKyu.Day, 29);
    }
}

// Methods 1 and 2 take the Moon's longitude from the ephemeris file; Swiss Ephemeris gives the
// apparent geocentric longitude to compare with.
TEST_F(SyukuReference, LongitudeMethodsFollowTheMoon)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    for (int32_t i = 0; i < 30; ++i) {
        const double mjdUT = 51544.5 + i * 97.3;
        const int64_t T = static_cast<int64_t>(mjdUT * 86400.0);
        double m[6];
        char err[AS_MAXCH];
        swe_calc_ut(mjdUT + 2400000.5, SE_MOON, SEFLG_MOSEPH, m, err);
        SCOPED_TRACE(m[0]);
        SyukuMethod = 1;
        SyukuCount = 28;
        SyukuKeisan(T);
        EXPECT_NEAR(SyukuMoonLon, m[0], 0.05);
        // Away from a boundary, the mansion is the one of the reference longitude.
        const double part = m[0] * 28 / 360.0;
        if (std::fabs(part - std::round(part)) > 0.01) {
            EXPECT_EQ(SyukuNo, static_cast<int32_t>(part) + 1);
        }
        SyukuMethod = 2;
        SyukuCount = 27;
        SyukuKeisan(T);
        EXPECT_EQ(SyukuNo, SyukuOfWidths(m[0], 27));
    }
}

}  // namespace
