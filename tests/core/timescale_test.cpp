#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>

#include "core/TEV64vmqxcommA1.h"

namespace {
using namespace TEV64vmqxcommA1;

struct TCivil {
    double Year, Month, Day, Hour, Minute, Second;
    bool operator==(const TCivil&) const = default;
};

void PrintTo(const TCivil& c, std::ostream* os)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.0f-%02.0f-%02.0f %02.0f:%02.0f:%02.0f", c.Year, c.Month,
                  c.Day, c.Hour, c.Minute, c.Second);
    *os << text;
}

int64_t ToEt(const TCivil& c, double zone, int32_t flag)
{
    return YYMMDDHHMSSCtoEphmerisTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, zone, flag);
}

TCivil FromEt(int64_t e, double zone, int32_t flag)
{
    TCivil c{};
    double pd, pt;
    EphmerisTimeToYYMMDDHHMSSCDYDT(e, zone, flag, c.Year, c.Month, c.Day, c.Hour, c.Minute,
                                   c.Second, pd, pt);
    return c;
}

// The local civil fields of a UT second counted from day 0, 0h.
TCivil CivilOfUtSecond(int64_t utSecond, double zone, int32_t flag)
{
    TCivil c{};
    double pd, pt;
    JuliandaystoDYDT(static_cast<double>(utSecond) / 86400, zone, flag, c.Year, c.Month, c.Day,
                     c.Hour, c.Minute, c.Second, pd, pt);
    return c;
}

int64_t UtSecondOf(double y, double m, double d)
{
    return static_cast<int64_t>(YYMMDDtoJuliandays(y, m, d, 0)) * 86400;
}

// Delta T in seconds at 0h UT of the given Gregorian dates (1 July for the mid-year rows).
TEST(JulianDaysToAtomicdaysDeltaTime, GivesTheTabulatedAndModelledValues)
{
    struct TCase { const char* Name; double Y, M, D; int64_t Want; };
    constexpr TCase cases[] = {
        {"knot 1700", 1700, 1, 1, -3},
        {"between knots 1897 and 1902", 1900, 1, 1, -3},
        {"mid-century", 1950, 7, 1, 30},
        {"before the first 30 June leap second", 1972, 6, 30, 42},
        {"after it", 1972, 7, 1, 43},
        {"no leap second since 2016", 2021, 1, 1, 69},
        {"TT - UTC still 69.184 s", 2022, 1, 1, 69},
        {"present day", 2024, 1, 1, 69},
        {"last tabulated day", 2026, 12, 31, 69},
        {"first day of the prediction, no jump", 2027, 1, 1, 69},
        {"prediction", 2035, 1, 1, 70},
        {"prediction just before 2050", 2049, 12, 31, 93},
        {"Espenak-Meeus 2050-2150 at its start", 2050, 1, 1, 93},
        {"Espenak-Meeus 2050-2150", 2100, 1, 1, 203},
        {"parabola 948-1599", 1000, 1, 1, 1557},
        {"last day of the 948-1599 parabola", 1599, 12, 31, 89},
        {"first knot", 1600, 1, 1, 80},
        {"parabola -3000..-391", -500, 1, 1, 16797},
        {"Morrison-Stephenson before -3000", -4000, 1, 1, 108370},
        {"Morrison-Stephenson after 2150", 3500, 1, 1, 9012},
        {"whole of 1971", 1971, 12, 31, 41},
        {"first day of 1972", 1972, 1, 1, 42},
        {"2016 after its leap second", 2017, 1, 1, 69},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(JulianDaysToAtomicdaysDeltaTime(YYMMDDtoJuliandays(c.Y, c.M, c.D, 0)), c.Want);
    }
}

TEST(JulianDaysToAtomicdaysDeltaTime, KeepsThe35625DivisorBefore1600)
{
    // With 35625 the 948-1599 parabola gives 1557 s on 1000-01-01; the Julian century (36525)
    // would give about 1480 s. The scale is kept as the suite has always used it.
    const double j = YYMMDDtoJuliandays(1000, 1, 1, 0);
    const double x = (j - 51545.5) / 35625;
    EXPECT_EQ(JulianDaysToAtomicdaysDeltaTime(j), std::llround(102 + 100 * x + 23.6 * x * x));
    const double xc = (j - 51545.5) / 36525;
    EXPECT_GT(JulianDaysToAtomicdaysDeltaTime(j) - (102 + 100 * xc + 23.6 * xc * xc), 50);
}

TEST(JulianDaysToAtomicdaysDeltaTime, JumpsAtTheEndsOfTheFormulaYears)
{
    // The years whose end the conversions must survive: Delta T steps by 3 s or more.
    struct TCase { double Year; int64_t MinJump; };
    for (const auto& c : {TCase{-391, 3}, TCase{1599, 3}}) {
        SCOPED_TRACE(c.Year);
        const double newYear = YYMMDDtoJuliandays(c.Year + 1, 1, 1, 0);
        const int64_t jump = JulianDaysToAtomicdaysDeltaTime(newYear) -
                             JulianDaysToAtomicdaysDeltaTime(newYear - 1.0 / 86400);
        EXPECT_GE(std::llabs(jump), c.MinJump);
    }
}

TEST(JulianDaysToAtomicdaysDeltaTime, JoinsTheTableAndThe2050FormulaWithoutAJump)
{
    // From the last tabulated leap-second year through the prediction into the Espenak-Meeus
    // formula of 2050: day by day, Delta T never moves by more than a second, and it never falls.
    int64_t previous = JulianDaysToAtomicdaysDeltaTime(YYMMDDtoJuliandays(2016, 1, 1, 0));
    for (double j = YYMMDDtoJuliandays(2016, 1, 2, 0); j < YYMMDDtoJuliandays(2060, 1, 1, 0); j += 1) {
        const int64_t dt = JulianDaysToAtomicdaysDeltaTime(j);
        ASSERT_GE(dt, previous) << j;
        ASSERT_LE(dt - previous, 1) << j;
        previous = dt;
    }
    // The seams themselves, to the second.
    for (const double y : {2021.0, 2026.0, 2049.0}) {
        SCOPED_TRACE(y);
        const double newYear = YYMMDDtoJuliandays(y + 1, 1, 1, 0);
        EXPECT_LE(std::llabs(JulianDaysToAtomicdaysDeltaTime(newYear) -
                             JulianDaysToAtomicdaysDeltaTime(newYear - 1.0 / 86400)),
                  1);
    }
}

TEST(EphmerisTimeToEphmerisTimeDeltaTime, AgreesWithDeltaTOfUniversalTime)
{
    for (double j : {-700000.0, -200000.0, 0.0, 45000.0, 51544.5, 60000.0, 400000.0}) {
        SCOPED_TRACE(j);
        const int64_t dt = JulianDaysToAtomicdaysDeltaTime(j);
        const int64_t e = static_cast<int64_t>(j * 86400) + dt;
        EXPECT_EQ(EphmerisTimeToEphmerisTimeDeltaTime(e), dt);
    }
}

TEST(LeapSecondTables, HoldTheBuiltInRows)
{
    EXPECT_EQ(Maxuruubyoudata, 27);
    EXPECT_EQ(UruubyouTDT[0], (std::array<int64_t, 8>{3569788842, 1972, 1, 1, 0, 0, 0, 42}));
    EXPECT_EQ(UruubyouTDT[1], (std::array<int64_t, 8>{3585513642, 1972, 6, 30, 23, 59, 60, 43}));
    EXPECT_EQ(UruubyouTDT[27], (std::array<int64_t, 8>{4989945668, 2016, 12, 31, 23, 59, 60, 69}));
    EXPECT_EQ(uruubyoudata[0], 197201);
    EXPECT_EQ(uruubyoudata[1], 197207);
    EXPECT_EQ(uruubyoudata[2], 197301);
    EXPECT_EQ(uruubyoudata[27], 201701);
    EXPECT_EQ(uruubyoudata[28], 0);
    EXPECT_EQ(UruubyouTDT[28][0], 0);
    for (int i = 1; i <= 27; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(UruubyouTDT[i][7], UruubyouTDT[i - 1][7] + 1);
        EXPECT_GT(UruubyouTDT[i][0], UruubyouTDT[i - 1][0]);
    }
}

struct TEtCase {
    const char* Name;
    TCivil Local;
    double Zone;
    int64_t Et;
};

const TEtCase EtCases[] = {
    {"J2000.0 noon UT at +09:00", {2000, 1, 1, 21, 0, 0}, 0.375, 4453444864},
    {"first leap second, UTC", {1972, 6, 30, 23, 59, 60}, 0, 3585513642},
    {"first leap second at +09:00", {1972, 7, 1, 8, 59, 60}, 0.375, 3585513642},
    {"second before it", {1972, 6, 30, 23, 59, 59}, 0, 3585513641},
    {"midnight after it", {1972, 7, 1, 0, 0, 0}, 0, 3585513643},
    {"2016 leap second: the second before", {2017, 1, 1, 8, 59, 59}, 0.375, 4989945667},
    {"2016 leap second", {2017, 1, 1, 8, 59, 60}, 0.375, 4989945668},
    {"2016 leap second: the second after", {2017, 1, 1, 9, 0, 0}, 0.375, 4989945669},
    {"start of the table", {1972, 1, 1, 0, 0, 0}, 0, 3569788842},
};

TEST(YYMMDDHHMSSCtoEphmerisTime, GivesTheAnchorsAndLeapSeconds)
{
    for (const auto& c : EtCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ToEt(c.Local, c.Zone, 0), c.Et);
        EXPECT_EQ(FromEt(c.Et, c.Zone, 0), c.Local);
    }
    EXPECT_EQ(DYDTtoEphmerisTime(20000101, 210000, 0.375, 0), 4453444864);
    EXPECT_EQ(FromEt(4453444864, -5.0 / 24, 0), (TCivil{2000, 1, 1, 7, 0, 0}));
}

TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, GivesPackedValues)
{
    TCivil c{};
    double pd = 0, pt = 0;
    EphmerisTimeToYYMMDDHHMSSCDYDT(4453444864, 0.375, 0, c.Year, c.Month, c.Day, c.Hour, c.Minute,
                                   c.Second, pd, pt);
    EXPECT_EQ(pd, 20000101);
    EXPECT_EQ(pt, 210000);
    const int64_t e = DYDTtoEphmerisTime(-1000505, 123456, 0, 1);
    EphmerisTimeToYYMMDDHHMSSCDYDT(e, 0, 1, c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second,
                                   pd, pt);
    EXPECT_EQ(pd, -1000505);
    EXPECT_EQ(pt, 123456);
}

TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, StartOfAYearIsMidnightOfFirstJanuary)
{
    for (double y : {-2000.0, 1000.0, 1600.0, 1800.0, 1973.0, 2000.0, 2022.0, 2100.0, 2500.0}) {
        SCOPED_TRACE(y);
        const double j = YYMMDDtoJuliandays(y, 1, 1, 0);
        const int64_t g = static_cast<int64_t>(j) * 86400 + JulianDaysToAtomicdaysDeltaTime(j);
        EXPECT_EQ(FromEt(g, 0, 0), (TCivil{y, 1, 1, 0, 0, 0}));
    }
}

TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, GivesTheJulianDateOnRequest)
{
    const int64_t e = ToEt({1582, 10, 15, 0, 0, 0}, 0, 0);
    EXPECT_EQ(FromEt(e, 0, 1), (TCivil{1582, 10, 5, 0, 0, 0}));
    // A leap second in Julian dates: 2016-12-31 is Julian 2016-12-18.
    EXPECT_EQ(FromEt(4989945668, 0, 1), (TCivil{2016, 12, 18, 23, 59, 60}));
}

TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, IsExactWhereDeltaTJumps)
{
    // Once came back as 11:59:57 when the seconds gained at the end of a year were spread over
    // the year. 1599 ends with a fall of 9 s, -391 with a rise.
    const TCivil noon{1599, 12, 31, 12, 0, 0};
    EXPECT_EQ(FromEt(ToEt(noon, 0.375, 0), 0.375, 0), noon);
    const TCivil last{-391, 12, 31, 23, 59, 59};
    const int64_t gain = JulianDaysToAtomicdaysDeltaTime(YYMMDDtoJuliandays(-390, 1, 1, 0)) -
                         JulianDaysToAtomicdaysDeltaTime(YYMMDDtoJuliandays(-391, 12, 31, 0) + 0.9);
    ASSERT_GT(gain, 1);
    EXPECT_EQ(FromEt(ToEt(last, 0, 0), 0, 0), last);
    EXPECT_EQ(FromEt(ToEt(last, 0, 0) + 1, 0, 0), last);  // second in progress in the gap
    EXPECT_EQ(ToEt({-390, 1, 1, 0, 0, 0}, 0, 0) - ToEt(last, 0, 0), 1 + gain);
}

// The seams of the present day: the last years of the table (no leap second since 2016), the
// start of the prediction and its end at 2050. Every second of the days around each seam comes
// back as itself.
TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, InvertsEveryCivilSecondAroundThePresentDaySeams)
{
    for (double year : {2021.0, 2026.0, 2049.0}) {
        const int64_t end = UtSecondOf(year + 1, 1, 1);
        SCOPED_TRACE(year);
        for (int64_t s = end - 86400; s < end + 86400; ++s) {
            const TCivil civil = CivilOfUtSecond(s, 0.375, 0);
            ASSERT_EQ(FromEt(ToEt(civil, 0.375, 0), 0.375, 0), civil);
        }
    }
}

// Every civil second of the days around the ends of the jump years, and of years beyond -3000
// and 3000, in both calendars. Where Delta T falls (1599 to 1600 by 9 s, at month ends before
// -3000, and by a second now and then inside the years before 1600), two civil seconds share
// one ephemeris second and only one of them can come back; this is by design, and the test
// checks that it happens only there, as often as Delta T falls, and never on a whole minute.
TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, InvertsEveryCivilSecondAroundTheJumps)
{
    for (double year : {-3500.0, -391.0, 1599.0, 3500.0}) {
        const int64_t end = UtSecondOf(year + 1, 1, 1);
        const int64_t fall = JulianDaysToAtomicdaysDeltaTime(static_cast<double>(end - 1) / 86400) -
                             JulianDaysToAtomicdaysDeltaTime(static_cast<double>(end) / 86400);
        const int64_t sharedAtTheEnd = fall > 0 ? fall : 0;
        for (int32_t flag : {0, 1}) {
            SCOPED_TRACE(testing::Message() << year << " flag " << flag);
            int64_t shared = 0;
            for (int64_t s = end - 2 * 86400; s < end + 2 * 86400; ++s) {
                const TCivil civil = CivilOfUtSecond(s, 0.375, flag);
                const int64_t e = ToEt(civil, 0.375, flag);
                const TCivil back = FromEt(e, 0.375, flag);
                if (back == civil) continue;
                ++shared;
                ASSERT_EQ(ToEt(back, 0.375, flag), e) << testing::PrintToString(civil);
                ASSERT_NE(civil.Second, 0) << testing::PrintToString(civil);
            }
            // Inside the days, the formula years before 1600 lose a second about every 24 days.
            EXPECT_GE(shared, sharedAtTheEnd);
            EXPECT_LE(shared, sharedAtTheEnd + 1);
        }
    }
}

TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, InvertsEveryLeapSecondInBothCalendarsAndZones)
{
    for (int32_t i = 1; i <= Maxuruubyoudata; ++i) {
        for (int32_t flag : {0, 1}) {
            for (double zone : {0.375, 0.0, -5.0 / 24}) {
                SCOPED_TRACE(testing::Message() << "row " << i << " flag " << flag << " zone " << zone);
                const int64_t leap = UruubyouTDT[i][0];
                for (int64_t e = leap - 1; e <= leap + 1; ++e) {
                    const TCivil civil = FromEt(e, zone, flag);
                    EXPECT_EQ(civil.Second, e == leap ? 60 : (e < leap ? 59 : 0));
                    EXPECT_EQ(ToEt(civil, zone, flag), e);
                }
            }
        }
    }
}

// Every hour over centuries chosen to cross every kind of year: the formula years before 1600
// and the jump at -391, the straight lines of 1600 to 1971 and the 1599 jump, the leap-second
// years (none, 30 June, 31 December, both), 2021 and the polynomials after it, and both ends of
// the years -3000 and 3000. The zones and calendars alternate from step to step.
TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, RoundTripsEveryHourOverCenturies)
{
    struct TSpan { double From, To; };
    constexpr TSpan spans[] = {{-3020, -2980}, {-420, -370}, {1000, 1010}, {1580, 1660},
                               {1960, 2060}, {2145, 2155}, {2990, 3010}};
    constexpr double zones[] = {0.375, 0, -5.0 / 24, 5.5 / 24};
    int64_t count = 0;
    for (const auto& span : spans) {
        const int64_t from = UtSecondOf(span.From, 1, 1);
        const int64_t to = UtSecondOf(span.To, 1, 1);
        for (int64_t s = from; s < to; s += 3600, ++count) {
            const int32_t flag = static_cast<int32_t>(count & 1);
            const double zone = zones[(count >> 1) & 3];
            const TCivil civil = CivilOfUtSecond(s, zone, flag);
            const TCivil back = FromEt(ToEt(civil, zone, flag), zone, flag);
            ASSERT_EQ(back, civil) << "zone " << zone << " flag " << flag;
        }
    }
    EXPECT_GT(count, 2000000);
}

TEST(EphmerisTimeToYYMMDDHHMSSCDYDT, HugeAndInvalidInputsGiveDefinedResults)
{
    // Outside about 5.4 million years of year 0 moments are clamped; nothing overflows.
    const double inf = std::numeric_limits<double>::infinity();
    for (double y : {1e300, -1e300, 1e12, inf, -inf, std::nan("")}) {
        SCOPED_TRACE(y);
        const int64_t e = YYMMDDHHMSSCtoEphmerisTime(y, 1, 1, 0, 0, 0, 0.375, 0);
        EXPECT_LE(std::llabs(e), int64_t{200000000000000});
    }
    for (int64_t e : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                      int64_t{0}}) {
        SCOPED_TRACE(e);
        const TCivil c = FromEt(e, 0.375, 1);
        EXPECT_GE(c.Month, 1);
        EXPECT_LE(c.Month, 12);
        EXPECT_GE(c.Day, 1);
        EXPECT_LE(c.Day, 31);
    }
}

TEST(ETplusYYMMDDHHMSSC, StepsInLocalTimeThroughLeapSeconds)
{
    const int64_t before = 4989945667;  // 2017-01-01 08:59:59 at +09:00
    EXPECT_EQ(ETplusYYMMDDHHMSSC(before, 0, 0, 0, 0, 0, 1, 0.375, 0), 4989945668);
    EXPECT_EQ(ETplusYYMMDDHHMSSC(before, 0, 0, 0, 0, 0, 2, 0.375, 0), 4989945670);
    EXPECT_EQ(ETplusYYMMDDHHMSSC(4989945668, 0, 0, 0, 0, 0, 0, 0.375, 0), 4989945668);
    EXPECT_EQ(ETplusYYMMDDHHMSSC(4453444864, 0, 1, 0, 0, 0, 0, 0.375, 0),
              ToEt({2000, 2, 1, 21, 0, 0}, 0.375, 0));
    EXPECT_EQ(ETplusYYMMDDHHMSSC(4453444864, -1, 0, 0, 0, 0, 0, 0.375, 0),
              ToEt({1999, 1, 1, 21, 0, 0}, 0.375, 0));
}

class Readuruubyoudata : public testing::Test {
protected:
    void SetUp() override
    {
        savedRows = UruubyouTDT;
        savedMonths = uruubyoudata;
        savedMax = Maxuruubyoudata;
        folder = std::filesystem::temp_directory_path() /
                 ("uruubyou_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        UruubyouTDT = savedRows;
        uruubyoudata = savedMonths;
        Maxuruubyoudata = savedMax;
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& text)
    {
        std::ofstream(folder / "uruubyou.dat", std::ios::binary) << text;
    }
    std::string Folder() const { return folder.string() + "/"; }

    std::array<std::array<int64_t, 8>, 101> savedRows{};
    std::array<double, 101> savedMonths{};
    int32_t savedMax = 0;
    std::filesystem::path folder;
};

TEST_F(Readuruubyoudata, AppendsNewLeapSecondsAndSkipsTheRest)
{
    Write("0\r\n201701\r\n197207\r\nabc\r\n\r\n202307\r\n 202401 \r\n12x\r\n");
    TEV64vmqxcommA1::Readuruubyoudata(Folder());
    ASSERT_EQ(Maxuruubyoudata, 29);
    EXPECT_EQ(uruubyoudata[28], 202307);
    EXPECT_EQ(uruubyoudata[29], 202401);
    const int64_t june = static_cast<int64_t>(YYMMDDtoJuliandays(2023, 6, 30, 0)) + 1;
    EXPECT_EQ(UruubyouTDT[28], (std::array<int64_t, 8>{june * 86400 + 69, 2023, 6, 30, 23, 59, 60, 70}));
    const int64_t dec = static_cast<int64_t>(YYMMDDtoJuliandays(2023, 12, 31, 0)) + 1;
    EXPECT_EQ(UruubyouTDT[29], (std::array<int64_t, 8>{dec * 86400 + 70, 2023, 12, 31, 23, 59, 60, 71}));
    // Both conversions find the new rows.
    EXPECT_EQ(ToEt({2023, 12, 31, 23, 59, 60}, 0, 0), dec * 86400 + 70);
    EXPECT_EQ(FromEt(dec * 86400 + 70, 0, 0), (TCivil{2023, 12, 31, 23, 59, 60}));
    // Around each added leap second the seconds run on one by one, as around a built-in one:
    // Delta T holds one second more from the midnight after it.
    for (const auto& [leap, after] : {std::pair{TCivil{2023, 6, 30, 23, 59, 60}, TCivil{2023, 7, 1, 0, 0, 0}},
                                      std::pair{TCivil{2023, 12, 31, 23, 59, 60}, TCivil{2024, 1, 1, 0, 0, 0}}}) {
        TCivil before = leap;
        before.Second = 59;
        SCOPED_TRACE(testing::PrintToString(leap));
        const int64_t e = ToEt(leap, 0, 0);
        EXPECT_EQ(ToEt(before, 0, 0), e - 1);
        EXPECT_EQ(ToEt(after, 0, 0), e + 1);
        EXPECT_EQ(FromEt(e - 1, 0, 0), before);
        EXPECT_EQ(FromEt(e + 1, 0, 0), after);
    }
    EXPECT_EQ(JulianDaysToAtomicdaysDeltaTime(YYMMDDtoJuliandays(2024, 6, 1, 0)), 71);
    EXPECT_EQ(JulianDaysToAtomicdaysDeltaTime(YYMMDDtoJuliandays(2016, 6, 1, 0)), 68);
}

TEST_F(Readuruubyoudata, SkipsALeapSecondNotAfterTheLastRow)
{
    // 202507 and 202503 both name 30 June 2025, and 202501 (31 December 2024) comes too late:
    // taken, they made rows that neither conversion found again.
    Write("202507\n202507\n202503\n202501\n202601\n");
    TEV64vmqxcommA1::Readuruubyoudata(Folder());
    ASSERT_EQ(Maxuruubyoudata, 29);
    EXPECT_EQ(uruubyoudata[28], 202507);
    EXPECT_EQ(uruubyoudata[29], 202601);
    for (int32_t row = 28; row <= 29; ++row) {
        const auto& r = UruubyouTDT[static_cast<size_t>(row)];
        const TCivil leap{static_cast<double>(r[1]), static_cast<double>(r[2]), static_cast<double>(r[3]), 23, 59, 60};
        EXPECT_EQ(ToEt(leap, 0, 0), r[0]);
        EXPECT_EQ(FromEt(r[0], 0, 0), leap);
    }
}

TEST_F(Readuruubyoudata, NeverWritesPastRow100)
{
    std::string text;
    for (int y = 2030; y < 2130; ++y) text += std::to_string(y * 100 + 7) + "\n";
    Write(text);
    TEV64vmqxcommA1::Readuruubyoudata(Folder());
    EXPECT_EQ(Maxuruubyoudata, 100);
    EXPECT_EQ(uruubyoudata[100], (2030 + 72) * 100 + 7);
}

TEST_F(Readuruubyoudata, MissingFileChangesNothing)
{
    TEV64vmqxcommA1::Readuruubyoudata(Folder());
    EXPECT_EQ(Maxuruubyoudata, savedMax);
    EXPECT_EQ(UruubyouTDT, savedRows);
}

}  // namespace
