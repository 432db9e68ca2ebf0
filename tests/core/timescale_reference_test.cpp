// Day numbers, weekdays, Delta T and leap seconds against Swiss Ephemeris (swe_julday,
// swe_revjul, swe_day_of_week, swe_deltat, swe_utc_to_jd).
//
// Differences by design, not checked here:
// - Delta T before 1900: the suite keeps its own historical values (the parabolas with the
//   35625-day scale before 1600 and whole-second knots from 1600 to 1971); Swiss Ephemeris uses
//   the reconstruction of Stephenson, Morrison and Hohenkerk (2016) and differs by up to about
//   22 s in the 17th and 18th centuries and by minutes to hours in antiquity.
// - Delta T after 2035: the suite's prediction joins the Espenak-Meeus formula of 2050 (93 s in
//   2050, 203 s in 2100); Swiss Ephemeris keeps its own, flatter, one (75 s, 94 s).
// - The suite's Delta T is a whole number of seconds, and from 1972 on it is TT - UTC, where
//   Swiss Ephemeris gives TT - UT1 (|UT1 - UTC| < 0.9 s); the ephemeris time of a UTC moment is
//   TT less the 0.184 s that TT - TAI exceeds a whole second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <swephexp.h>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

constexpr double MjdToJd = 2400000.5;

int SweCalendar(int32_t flag) { return flag == 0 ? SE_GREG_CAL : SE_JUL_CAL; }

TEST(DayNumbersAgainstSwissEphemeris, AgreeInBothCalendarsOverTenThousandYears)
{
    // Every 37th day and a varying hour from -5000 to 5000, in both proleptic calendars.
    for (int32_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        for (double mjd = -2550000; mjd < 1100000; mjd += 37.0 + 5.0 / 24) {
            double y, m, d, h, mi, s, pd, pt;
            JuliandaystoDYDT(mjd, 0, flag, y, m, d, h, mi, s, pd, pt);
            int sy, sm, sd;
            double shour;
            swe_revjul(mjd + MjdToJd, SweCalendar(flag), &sy, &sm, &sd, &shour);
            ASSERT_EQ(y, sy) << mjd;
            ASSERT_EQ(m, sm) << mjd;
            ASSERT_EQ(d, sd) << mjd;
            // Seconds are truncated here and rounded by the reference.
            ASSERT_NEAR(h + mi / 60 + s / 3600, shour, 1.0 / 3600 + 1e-9) << mjd;
            const double back = YYMMDDHHMSSCtoJuliandays(y, m, d, h, mi, s, 0, flag);
            ASSERT_NEAR(back + MjdToJd, swe_julday(sy, sm, sd, h + mi / 60 + s / 3600,
                                                   SweCalendar(flag)),
                        1e-8)
                << mjd;
        }
    }
}

TEST(DayNumbersAgainstSwissEphemeris, WeekdaysAgree)
{
    // swe_day_of_week counts Monday as 0; youbistr starts with Wednesday at day 0.
    const char* const mondayFirst[] = {"月", "火", "水", "木", "金", "土", "日"};
    for (double mjd = -900000; mjd < 200000; mjd += 101) {
        const int64_t day = static_cast<int64_t>(mjd);
        const int64_t index = ((day % 7) + 7) % 7;
        ASSERT_EQ(youbistr[index], mondayFirst[swe_day_of_week(mjd + MjdToJd)]) << mjd;
    }
}

TEST(DeltaTAgainstSwissEphemeris, AgreesFrom1900To2035)
{
    struct TBlock { const char* Name; double FromYear, ToYear, Tolerance; };
    // 1900-1971: straight lines between whole-second knots. 1972-2026: TT - UTC in whole
    // seconds against TT - UT1. 2027-2035: the prediction against Swiss Ephemeris' own.
    constexpr TBlock blocks[] = {{"knots", 1900, 1972, 2.5},
                                 {"leap-second era", 1972, 2027, 1.0},
                                 {"prediction", 2027, 2036, 2.0}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.Name);
        double worst = 0;
        for (double mjd = YYMMDDtoJuliandays(b.FromYear, 1, 1, 0);
             mjd < YYMMDDtoJuliandays(b.ToYear, 1, 1, 0); mjd += 3.3) {
            const double reference = swe_deltat(mjd + MjdToJd) * 86400;
            const double diff = static_cast<double>(JulianDaysToAtomicdaysDeltaTime(mjd)) - reference;
            worst = std::fmax(worst, std::fabs(diff));
            ASSERT_LE(std::fabs(diff), b.Tolerance) << mjd;
        }
        RecordProperty(b.Name, std::to_string(worst));
    }
}

TEST(DeltaTAgainstSwissEphemeris, YearByYearFrom2016To2035)
{
    // The first day of each month, where the decimal year of the suite's formulas moves.
    for (double year = 2016; year <= 2035; ++year) {
        for (double month = 1; month <= 12; ++month) {
            const double mjd = YYMMDDtoJuliandays(year, month, 1, 0);
            const double reference = swe_deltat(mjd + MjdToJd) * 86400;
            EXPECT_NEAR(static_cast<double>(JulianDaysToAtomicdaysDeltaTime(mjd)), reference, 2.0)
                << year << "-" << month;
        }
    }
}

TEST(EphemerisTimeAgainstSwissEphemeris, MatchesTerrestrialTimeOfUtcIncludingLeapSeconds)
{
    // Every leap second of the table, the second before it and the midnight after it, and a
    // walk through 1972-2026 in steps of 1 day 1 h 1 min 1 s (no leap second since 2016).
    const auto check = [](double y, double m, double d, double h, double mi, double s) {
        double tt[2];
        char error[256] = "";
        ASSERT_EQ(swe_utc_to_jd(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d),
                                static_cast<int>(h), static_cast<int>(mi), s, SE_GREG_CAL, tt, error),
                  OK)
            << error;
        const double ttSeconds = (tt[0] - MjdToJd) * 86400;
        const int64_t et = YYMMDDHHMSSCtoEphmerisTime(y, m, d, h, mi, s, 0, 0);
        ASSERT_NEAR(ttSeconds - static_cast<double>(et), 0.184, 1e-3)
            << y << "-" << m << "-" << d << " " << h << ":" << mi << ":" << s;
        double by, bm, bd, bh, bmi, bs, pd, pt;
        EphmerisTimeToYYMMDDHHMSSCDYDT(et, 0, 0, by, bm, bd, bh, bmi, bs, pd, pt);
        ASSERT_EQ(by * 1e10 + bm * 1e8 + bd * 1e6 + bh * 1e4 + bmi * 1e2 + bs,
                  y * 1e10 + m * 1e8 + d * 1e6 + h * 1e4 + mi * 1e2 + s);
    };
    for (int32_t i = 1; i <= Maxuruubyoudata; ++i) {
        const auto& row = UruubyouTDT[i];
        const double y = static_cast<double>(row[1]), m = static_cast<double>(row[2]),
                     d = static_cast<double>(row[3]);
        check(y, m, d, 23, 59, 59);
        check(y, m, d, 23, 59, 60);
        check(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1, 0, 0, 0);
    }
    for (int64_t s = 0;; s += 90061) {
        const double mjd = YYMMDDtoJuliandays(1972, 1, 1, 0) + static_cast<double>(s) / 86400;
        double y, m, d, h, mi, sec, pd, pt;
        JuliandaystoDYDT(mjd, 0, 0, y, m, d, h, mi, sec, pd, pt);
        if (y >= 2027) break;
        check(y, m, d, h, mi, sec);
    }
}

}  // namespace
