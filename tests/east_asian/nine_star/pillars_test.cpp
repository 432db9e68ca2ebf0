#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "east_asian/nine_star/pillars.h"
#include "east_asian/nine_star/reading_state.h"
#include "east_asian/sexagenary.h"
#include "tests/damaged_ephemeris.h"

namespace {

using namespace TEV64sangen1;
namespace A1 = TEV64vmqxcommA1;

class Pillars : public ::testing::Test {
protected:
    void SetUp() override
    {
        vmqxBaseSettei = {};
        vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
        vmqxBaseSettei.ddu = 0.375;  // +09:00
        vmqxBaseSettei.BUNTEN = 0;
    }
    // Pillars of a local moment at +09:00, longitude 135° east.
    static TSangenPillars At(double date, double time, int32_t mode = 0, int32_t rule = 0)
    {
        return SichuPillars(A1::DYDTtoJuliandays(date, time, 0.375, 0), 135, mode, rule);
    }
};

struct TPillarCase {
    const char* Name;
    double Date, Time;
    int32_t Pillar;  // 0 year, 1 month, 2 day, 3 hour
    int32_t Stem, Branch, Star;  // Star 0: not checked
};

// Sexagenary years, months and days as printed in any Japanese almanac (万年暦, e.g. 高島易断所
// 本部編纂 神宮館 万年暦): 1984 is 甲子 (七赤) from 立春 on 4 February, 1983 癸亥 (八白), 2000 庚辰
// (九紫), 2024 甲辰 (三碧); 寅 months of 子 years are 丙寅 八白, of 辰 years 丙寅 五黄; 1 January
// 2000 is a 戊午 day and 1 January 2024 a 甲子 day; the 子 month of 1983 (December) is 甲子.
TEST_F(Pillars, YearMonthAndDayAgreeWithTheAlmanac)
{
    const TPillarCase cases[] = {
        {"1984 after 立春", 19840210, 120000, 0, 0, 0, 7},
        {"20 January is still 1983", 19840120, 120000, 0, 9, 11, 8},
        {"1 January is still 1983", 19840101, 0, 0, 9, 11, 8},
        {"2000 庚辰", 20000210, 120000, 0, 6, 4, 9},
        {"2024 甲辰", 20240210, 120000, 0, 0, 4, 3},
        {"1984 寅 month", 19840210, 120000, 1, 2, 2, 8},
        {"1984 丑 month", 19840110, 120000, 1, 1, 1, 9},
        {"early January: 子 month of the year before", 19840103, 120000, 1, 0, 0, 1},
        {"2024 寅 month", 20240210, 120000, 1, 2, 2, 5},
        {"2000-01-01 戊午", 20000101, 120000, 2, 4, 6, 0},
        {"2024-01-01 甲子", 20240101, 120000, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSangenPillars p = At(c.Date, c.Time);
        const auto i = static_cast<size_t>(c.Pillar);
        EXPECT_EQ(p.Stem[i], c.Stem);
        EXPECT_EQ(p.Branch[i], c.Branch);
        if (c.Star != 0) {
            EXPECT_EQ(p.Star[i], c.Star);
        }
    }
}

TEST_F(Pillars, NumbersRunOverThreeCyclesForYearMonthAndHour)
{
    const TSangenPillars p = At(19840210, 120000);
    EXPECT_EQ(p.Number[0], 120);  // 1984 + 116 = 2100 ≡ 120
    EXPECT_EQ(p.Number[1], 2);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p.Stem[i], EastAsian::Mod10(p.Number[i]));
        EXPECT_EQ(p.Branch[i], EastAsian::Mod12(p.Number[i]));
    }
}

TEST_F(Pillars, YearRuleOneMovesTheYearStarThreeOnAndLeavesTheMonth)
{
    const TSangenPillars usual = At(19840210, 120000, 0, 0);
    const TSangenPillars shinden = At(19840210, 120000, 0, 1);
    EXPECT_EQ(shinden.Star[0], 9);
    EXPECT_EQ(shinden.Star[1], usual.Star[1]);
    EXPECT_EQ(NatalStarOf(19840210, 120000, 135, 0, 1), 9);
    EXPECT_EQ(NatalStarOf(19840210, 120000, 135, 0, 0), 7);
}

// The boards and the natal star need the Sun from the ephemeris file (1800-01-11 to 2399-12-26)
// back to the last 立春 and 節: outside, no star is given.
TEST_F(Pillars, OutsideTheEphemerisFileNoStarIsGiven)
{
    struct TCase { const char* Name; double Date; bool Given; };
    constexpr TCase cases[] = {
        {"the sample person of 660 BC", -6600211, false},
        {"1599-06-01", 15990601, false},
        {"1799-06-01", 17990601, false},
        {"1984-02-10", 19840210, true},
        {"2399-06-01", 23990601, true},
        {"2399-12-25, the day star's next solstice past the file", 23991225, false},
        {"2400-01-01", 24000101, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(At(c.Date, 120000).InEphemeris, c.Given);
        const int32_t star = NatalStarOf(c.Date, 120000, 135, 0, 0);
        if (c.Given) {
            EXPECT_GE(star, 1);
            EXPECT_LE(star, 9);
        } else {
            EXPECT_EQ(star, 0);
        }
    }
}

// A birth of 1800-01-20 gave no star while the message named the file's days from 1800-01-11:
// the year and month boards need the Sun on 1 January of the civil year (the file begins on
// 1800-01-11), the day star of mode 0 the coming solstice (the last the file holds falls at about
// 18:36 JST on 2399-12-22 by Swiss Ephemeris, so 2399-12-21 is the last whole day), those of modes 1 to 3 the solstices of the year (the file's last whole day
// at +09:00 is 2399-12-26). The named days give boards at every moment; the day before (at its
// midnight) and the day after (at its last second) do not.
TEST_F(Pillars, SpanNamesTheDaysThatGiveBoards)
{
    struct TCase { int32_t Mode; double LastFrom, LastTo; };
    constexpr TCase cases[] = {
        {DayStarImmediate, 23991221, 23991221},
        {DayStarNearLeap, 23991226, 23991226},
        {DayStarNearNoLeap, 23991226, 23991226},
        {DayStarAfterOnly, 23991226, 23991226},
    };
    const auto day = [](double date, double time, double days) {
        return A1::DYDTtoJuliandays(date, time, 0.375, 0) + days;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        double first = 0, last = 0;
        ASSERT_TRUE(SangenSpan(c.Mode, first, last));
        EXPECT_EQ(first, 18010101);
        EXPECT_GE(last, c.LastFrom);
        EXPECT_LE(last, c.LastTo);
        EXPECT_TRUE(SichuPillars(day(first, 0, 0), 135, c.Mode, 0).InEphemeris);
        EXPECT_TRUE(SichuPillars(day(first, 235959, 0), 135, c.Mode, 0).InEphemeris);
        EXPECT_TRUE(SichuPillars(day(last, 0, 0), 135, c.Mode, 0).InEphemeris);
        EXPECT_TRUE(SichuPillars(day(last, 235959, 0), 135, c.Mode, 0).InEphemeris);
        EXPECT_FALSE(SichuPillars(day(first, 0, -1), 135, c.Mode, 0).InEphemeris);
        EXPECT_FALSE(SichuPillars(day(last, 235959, 1), 135, c.Mode, 0).InEphemeris);
        const std::array<std::string, 2> lines = SangenRangeLines(c.Mode);
        EXPECT_EQ(lines[0], "天文暦の範囲外です");
        EXPECT_EQ(lines[1], A1::LocalDayRangeText(first, last));
    }
    EXPECT_EQ(SangenRangeLines(DayStarNearLeap)[1], "1801年01月01日～2399年12月26日");
    // The birth of the report lies before the days named.
    EXPECT_FALSE(At(18000120, 120000).InEphemeris);
    EXPECT_EQ(NatalStarOf(18000120, 120000, 135, 0, 0), 0);
}

// A damaged file is named with its path and what to do, not as a span read from its noise.
TEST_F(Pillars, DamagedEphemerisFileIsReportedAsDamaged)
{
    const auto files = testsupport::WriteDamagedEphemerisFiles(std::filesystem::path(::testing::TempDir()) / ("sangen_damaged_" + std::to_string(::getpid())));
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        vmqxBaseSettei.EPHEMERIS = f.Path;
        EXPECT_FALSE(At(19840210, 120000).InEphemeris);
        double first = 0, last = 0;
        EXPECT_FALSE(SangenSpan(0, first, last));
        const std::array<std::string, 2> lines = SangenRangeLines(0);
        EXPECT_EQ(lines[0] + "。" + lines[1] + "。", testsupport::DamagedEphemerisMessage(f.Path));
    }
    // Zeros over the blocks of the days asked for in a copy of the installation's file, whose
    // ends stand in place: had been told as a moment outside the file's days.
    const std::string middle = (std::filesystem::path(::testing::TempDir()) / ("sangen_damaged_" + std::to_string(::getpid())) / "middle.dat").string();
    testsupport::WriteEphemerisZeroedAround(NINE_STAR_EPHEMERIS, middle, testsupport::EphemerisDayNumber(1984, 2, 10));
    vmqxBaseSettei.EPHEMERIS = middle;
    EXPECT_FALSE(At(19840210, 120000).InEphemeris);
    const std::array<std::string, 2> lines = SangenRangeLines(0);
    EXPECT_EQ(lines[0] + "。" + lines[1] + "。", testsupport::DamagedEphemerisMessage(middle));
    std::filesystem::remove_all(std::filesystem::path(::testing::TempDir()) / ("sangen_damaged_" + std::to_string(::getpid())));
}

// At 135° east local mean time is the zone time: the day and the hour 子 begin at 23:00.
TEST_F(Pillars, DayAndHourChangeAt23Hours)
{
    const TSangenPillars before = At(20000101, 225900);
    const TSangenPillars after = At(20000101, 230100);
    EXPECT_EQ(before.Number[2], 54);  // 戊午
    EXPECT_EQ(after.Number[2], 55);   // 己未
    EXPECT_EQ(before.Branch[3], 11);  // 亥
    EXPECT_EQ(after.Branch[3], 0);    // 子
    // 己 days begin with the hour 甲子 (甲己 days: 甲子 hour).
    EXPECT_EQ(after.Stem[3], 0);
}

// The 甲子 day after the winter solstice of 2023 (22 December, a 甲寅 day) is 1 January 2024:
// the ascending day stars start there with 一白, and its first hour 甲子 is 一白 as well.
TEST_F(Pillars, AscendingHalfStartsWithOneOnItsJiaziDay)
{
    const TSangenPillars p = At(20240101, 3000);
    EXPECT_EQ(p.Number[2], 0);
    EXPECT_EQ(p.Descending, 0);
    EXPECT_EQ(p.Star[2], 1);
    EXPECT_EQ(p.Number[3], 0);
    EXPECT_EQ(p.Star[3], 1);
    const TSangenPillars next = At(20240102, 120000);
    EXPECT_EQ(next.Star[2], 2);
}

// In 2024 every solstice day lies 30 or more days after its 甲子 (k = 50, 52, 55), so all four
// modes take the following 甲子 and must count the same day stars; the descending half runs
// from the 甲子 after the summer solstice (29 June 2024) to the next one. Only mode 0 turns at
// the solstice itself, counting down towards the coming 甲子 until it is reached.
TEST_F(Pillars, ModesAgreeWhenNoSolsticeIsNearItsJiazi)
{
    const double start = A1::DYDTtoJuliandays(20240110, 120000, 0.375, 0);
    const double summerSolstice = 60482, summerJiazi = 60490;  // 2024-06-21, 2024-06-29
    const double winterSolstice = 60665, winterJiazi = 60670;  // 2024-12-21, 2024-12-26
    for (int32_t day = 0; day < 340; day += 3) {
        const double a = start + day;
        if ((a >= summerSolstice && a < summerJiazi) || (a >= winterSolstice && a < winterJiazi)) continue;
        SCOPED_TRACE(day);
        const TSangenPillars m0 = SichuPillars(a, 135, 0, 0);
        for (int32_t mode = 1; mode <= 3; ++mode) {
            const TSangenPillars m = SichuPillars(a, 135, mode, 0);
            EXPECT_EQ(m.Star[2], m0.Star[2]) << "mode " << mode;
            EXPECT_EQ(m.Descending, m0.Descending) << "mode " << mode;
            EXPECT_EQ(m.Star[3], m0.Star[3]) << "mode " << mode;
        }
    }
    EXPECT_EQ(At(20240628, 120000, 2).Descending, 0);
    EXPECT_EQ(At(20240628, 120000, 2).Star[2], 9);  // 179 days after 1 January 2024
    EXPECT_EQ(At(20240629, 120000, 2).Descending, 1);
    EXPECT_EQ(At(20240629, 120000, 2).Star[2], 9);
    // Mode 0 between the solstice and its 甲子: already descending, one day before 九 is 一.
    EXPECT_EQ(At(20240628, 120000, 0).Descending, 1);
    EXPECT_EQ(At(20240628, 120000, 0).Star[2], 1);
    EXPECT_EQ(At(20240629, 120000, 0).Star[2], 9);
}

struct TBaseCase {
    const char* Name;
    int32_t K;      // sexagenary number of the solstice's day
    int32_t Mode;
    int32_t Shift;  // base after the 甲子 at or before the solstice, in days
    int32_t Leap;
};
TEST_F(Pillars, SolsticeBaseByMode)
{
    const TBaseCase cases[] = {
        {"immediate keeps the base", 40, 0, 0, 0},
        {"near, leap: 27 keeps", 27, 1, 0, 0},
        {"near, leap: 28 leaps", 28, 1, 30, 30},
        {"near, leap: 30 leaps", 30, 1, 30, 30},
        {"near, leap: 31 takes the next", 31, 1, 60, 0},
        {"near, no leap: 29 keeps", 29, 2, 0, 0},
        {"near, no leap: 30 takes the next", 30, 2, 60, 0},
        {"after only: 0 takes the next", 0, 3, 60, 0},
    };
    // Day number 60010 (2023-03-07) is a 甲子 day (2024-01-01, day 60310, is 甲子 too).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double solstice = 60010 + c.K + 0.3;  // 0.3 + 0.4167 stays within the day
        const TSolsticeBase b = DayStarBase(solstice, 135, c.Mode);
        EXPECT_DOUBLE_EQ(b.Base, 60010 + c.Shift);
        EXPECT_EQ(b.Leap, c.Leap);
    }
}

// Day stars of consecutive local days around the base day of one mode, at 135° east and +09:00.
struct TDayStarDay {
    double Date;
    int32_t Star;
    int32_t Descending;
};
struct TDayStarSwitch {
    const char* Name;
    int32_t Mode;
    std::array<TDayStarDay, 4> Days;  // consecutive days
};

// Winter 2019/20, the one half-year in which the three modes take three different bases.
// Solstices by Swiss Ephemeris (swe_solcross): 2019-06-22 00:54 JST, a 庚寅 day (k = 26, the day
// counted from 23:00), and 2019-12-22 13:19 JST, a 癸巳 day (k = 29); 甲子 days 2019-05-27,
// 2019-07-26, 2019-11-23 and 2020-01-22, 甲午 2019-12-23 (1 January 2000 is 戊午, as in every 万年暦).
//   mode 1: summer base 2019-05-27; winter k = 29 lies in 28..30, so the base is the 甲午
//           2019-12-23 with a leap of 30: descending 209 days on 12-22 (七), ascending
//           count -30 on 12-23 (七) and -29 on 12-24 (八).
//   mode 2: summer base 2019-05-27, winter base the earlier 甲子 2019-11-23 (k < 30):
//           descending 178 and 179 days (二, 一), then ascending 0 and 1 (一, 二).
//   mode 3: always the following 甲子: 2019-07-26 and 2020-01-22, the same counts as mode 2.
// Each day's star holds from 23:00 of the day before to 22:59.
constexpr TDayStarSwitch DayStarSwitches[] = {
    {"mode 1 leap to 甲午", 1, {{{20191221, 8, 1}, {20191222, 7, 1}, {20191223, 7, 0}, {20191224, 8, 0}}}},
    {"mode 2 earlier 甲子", 2, {{{20191121, 2, 1}, {20191122, 1, 1}, {20191123, 1, 0}, {20191124, 2, 0}}}},
    {"mode 3 following 甲子", 3, {{{20200120, 2, 1}, {20200121, 1, 1}, {20200122, 1, 0}, {20200123, 2, 0}}}},
};

TEST_F(Pillars, DayStarHoldsForTheWholeLocalDayInEveryMode)
{
    struct TClock {
        double Time;
        bool NextDay;  // 23:00 already belongs to the next day
    };
    constexpr TClock Clocks[] = {{0, false}, {85900, false}, {90000, false}, {225900, false}, {230000, true}};
    for (const auto& s : DayStarSwitches) {
        for (size_t i = 0; i < s.Days.size(); ++i) {
            for (const TClock& clock : Clocks) {
                if (clock.NextDay && i + 1 == s.Days.size()) continue;
                const TDayStarDay& want = clock.NextDay ? s.Days[i + 1] : s.Days[i];
                SCOPED_TRACE(::testing::Message() << s.Name << " " << s.Days[i].Date << " " << clock.Time);
                const TSangenPillars p = At(s.Days[i].Date, clock.Time, s.Mode);
                EXPECT_EQ(p.Star[2], want.Star);
                EXPECT_EQ(p.Descending, want.Descending);
            }
        }
    }
}

// Without a settings file the reading stands at the home place (Tokyo, 139°41' E), where local
// mean time runs 18m44s ahead of the zone clock: at 22:50 JST the hour 子 and the next day have
// begun there (23:09 local mean time), while at 135° E, the zone's meridian, it is still 亥.
TEST_F(Pillars, ReadingWithoutSettingsTakesTheHourOfTheHomePlace)
{
    const double a = A1::DYDTtoJuliandays(20240515, 225000, 0.375, 0);
    const TSangenPillars home = SichuPillars(a, TSangenSettei{}.Longitude, 0, 0);
    const TSangenPillars zone = SichuPillars(a, 135, 0, 0);
    EXPECT_EQ(home.Branch[3], 0);   // 子
    EXPECT_EQ(zone.Branch[3], 11);  // 亥
    EXPECT_EQ(home.Number[2], (zone.Number[2] + 1) % 60) << "the day has turned";
    const TSangenPillars before = SichuPillars(A1::DYDTtoJuliandays(20240515, 223500, 0.375, 0),
                                               TSangenSettei{}.Longitude, 0, 0);
    EXPECT_EQ(before.Branch[3], 11) << "22:35 JST is 22:54 in Tokyo";
}

}  // namespace
