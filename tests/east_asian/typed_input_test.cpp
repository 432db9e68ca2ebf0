// The programs' reading of typed numbers and the carry of typed dates and times into the real
// moment, the carry checked against a plain count of days in the proleptic Gregorian calendar
// written here with whole numbers only.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "east_asian/typed_input.h"

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (any month 1..12 and day 1..31 of it).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The carried packed date and time of typed fields: months past 12 run into the next years, days
// and seconds past their ends into the next units.
void Reference(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second, double& date,
               double& time)
{
    year += FloorDiv(month - 1, 12);
    month = month - 1 - 12 * FloorDiv(month - 1, 12) + 1;
    const int64_t seconds = hour * 3600 + minute * 60 + second;
    const int64_t days = DaysFromCivil(year, month, 1) + day - 1 + FloorDiv(seconds, 86400);
    const int64_t rest = seconds - 86400 * FloorDiv(seconds, 86400);
    int64_t y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    const double packed = static_cast<double>((y < 0 ? -y : y) * 10000 + m * 100 + d);
    date = y < 0 ? -packed : packed;
    time = static_cast<double>(rest / 3600 * 10000 + rest / 60 % 60 * 100 + rest % 60);
}

TEST(TypedNumber, OnlyAWholeNumberTextInRangeIsRead)
{
    struct TCase {
        const char* Text;
        bool Read;
        double Value;
    };
    const TCase cases[] = {
        {"12.5", true, 12.5},  {" -3 ", true, -3},  {"1E1", true, 10},   {"0", true, 0},
        {"100", true, 100},    {"", false, 0},      {"  ", false, 0},    {"3x.5", false, 0},
        {"13x.5", false, 0},   {"12度", false, 0},  {"1,5", false, 0},   {"100.01", false, 0},
        {"-100.5", false, 0},  {"1e999", false, 0}, {"nan", false, 0},  {"inf", false, 0},
        {"0x10", false, 0},    {"１２", false, 0},  {"--1", false, 0},   {"1.2.3", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        double v = 42;
        EXPECT_EQ(TypedInput::ReadNumber(c.Text, -100, 100, v), c.Read);
        EXPECT_DOUBLE_EQ(v, c.Read ? c.Value : 42);
    }
}

TEST(TypedMoment, ImpossibleDatesAndTimesCarryIntoTheNextUnit)
{
    struct TCase {
        const char* Name;
        double Date, Time;
        double WantDate, WantTime;
    };
    const TCase cases[] = {
        {"a real moment stays", 20240621, 93015, 20240621, 93015},
        {"29 February of a leap year stays", 20240229, 0, 20240229, 0},
        {"30 February of a leap year", 20240230, 0, 20240301, 0},
        {"29 February of a common year", 20230229, 120000, 20230301, 120000},
        {"29 February 1900 (no leap year)", 19000229, 0, 19000301, 0},
        {"29 February 2000 (a leap year)", 20000229, 0, 20000229, 0},
        {"31 April", 20230431, 0, 20230501, 0},
        {"month 13, day 45", 20241345, 0, 20250214, 0},
        {"month 20 as the calendar counts it", 20242001, 0, 20250803, 0},
        {"month 0 is December before", 20240015, 0, 20231215, 0},
        {"day 0 is the month's last day before", 20240300, 0, 20240229, 0},
        {"24:00 is the next day", 20231231, 240000, 20240101, 0},
        {"minute 60, second 75", 20240101, 106075, 20240101, 110115},
        {"23:59:60 of a real minute is a leap second and stays", 20161231, 235960, 20161231, 235960},
        {"second 60 of a carried date stays", 20230229, 235960, 20230301, 235960},
        {"a negative year", -5000230, 0, -5000302, 0},
        {"year -4 is a leap year", -40230, 0, -40301, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        double date = c.Date, time = c.Time;
        TypedInput::CarryMoment(date, time);
        EXPECT_EQ(date, c.WantDate);
        EXPECT_EQ(time, c.WantTime);
    }
}

// Typed fields in years -9000..9000, against the plain count of days: days, hours, minutes and
// seconds of two digits each, months 0..14. (Past month 14 the calendar counts months of an
// average length, so that month 20 of 2024 is 3 August 2025; the carry hands back that moment,
// the one the charts are computed for.)
TEST(TypedMoment, CarryAgreesWithAPlainDayCount)
{
    std::mt19937 rng(20240230);
    std::uniform_int_distribution<int> year(-9000, 9000), months(0, 14), field(0, 99);
    for (int i = 0; i < 20000; ++i) {
        const int64_t y = year(rng), m = months(rng), d = field(rng), h = field(rng), mi = field(rng), s = field(rng);
        if (s == 60 && mi <= 59 && h <= 23) continue;  // a leap second stays (the table above)
        const double packed = static_cast<double>((y < 0 ? -y : y) * 10000 + m * 100 + d);
        double date = y < 0 ? -packed : packed;
        double time = static_cast<double>(h * 10000 + mi * 100 + s);
        double wantDate = 0, wantTime = 0;
        Reference(y, m, d, h, mi, s, wantDate, wantTime);
        SCOPED_TRACE(::testing::Message() << std::fixed << date << " " << time);
        TypedInput::CarryMoment(date, time);
        ASSERT_EQ(date, wantDate) << std::fixed << date << " " << wantDate;
        ASSERT_EQ(time, wantTime);
    }
}

}  // namespace
