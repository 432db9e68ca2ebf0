// State changes of the natal and transit data commands without the window; the steps across a
// leap second against Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/data_changes.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

// Every test starts from three tabs whose natal name, transit name and caption carry the tab's
// index ("n1", "t1", "tab1") and whose transit date is 20000101, so a changed value shows exactly
// which tab and field a command reached.
class DataChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset first so that state left by an earlier test in the same process cannot reach these
        // tabs; TearDown resets again for the tests that follow.
        ChartStateReset();
        ChartTabCount = 3;
        for (int i = 0; i < 3; ++i) {
            ChartV[i].NData1[0].Dnam = "n" + std::to_string(i);
            ChartV[i].TData.Dnam = "t" + std::to_string(i);
            ChartV[i].TData.Dymd = 20000101;
            ChartV[i].TabName = "tab" + std::to_string(i);
        }
        // Tab 1 gets Hogo set; the expectations below look for that tab to keep its date, transit
        // name and caption through SetTransitMomentOfTabs.
        ChartV[1].Hogo = true;
    }
    void TearDown() override { ChartStateReset(); }
};

TEST_F(DataChanges, AllTransitsFromTheCalendarSkipProtectedTabsAndNameEveryTab)
{
    // The calendar command empties the transit name first; captions must not end up empty.
    ChartV[0].TData.Dnam.clear();
    // With the third argument true, tabs 0 and 2 get the new date and time, an empty transit name
    // and their natal name as caption; tab 0's caption still comes out "n0" although its transit
    // name was cleared beforehand.
    SetTransitMomentOfTabs(20240101, 101010, true);
    for (int i : {0, 2}) {
        EXPECT_EQ(ChartV[i].TData.Dymd, 20240101) << i;
        EXPECT_EQ(ChartV[i].TData.Dhms, 101010) << i;
        EXPECT_EQ(ChartV[i].TData.Dnam, "") << i;
        EXPECT_EQ(ChartV[i].TabName, "n" + std::to_string(i)) << i;
    }
    EXPECT_EQ(ChartV[1].TData.Dymd, 20000101);
    EXPECT_EQ(ChartV[1].TData.Dnam, "t1");
    EXPECT_EQ(ChartV[1].TabName, "tab1");
}

TEST_F(DataChanges, MomentOnlyLeavesNamesAndCaptions)
{
    // With the third argument false only the date and time move: tab 2 keeps "t2" and "tab2", and
    // protected tab 1 keeps 20000101.
    SetTransitMomentOfTabs(20240101, 0, false);
    EXPECT_EQ(ChartV[2].TData.Dymd, 20240101);
    EXPECT_EQ(ChartV[2].TData.Dnam, "t2");
    EXPECT_EQ(ChartV[2].TabName, "tab2");
    EXPECT_EQ(ChartV[1].TData.Dymd, 20000101);
}

TEST_F(DataChanges, NegativePackedDatesUnpackAsTheCoreReadsThem)
{
    double y, mo, d, h, mi, s;
    // The packed date -5000301 reads as year -500, month 3, day 1, so the sign goes with the year
    // while month and day come from the last four digits; 123456 reads as 12:34:56.
    UnpackMoment(-5000301, 123456, y, mo, d, h, mi, s);
    EXPECT_EQ(y, -500);
    EXPECT_EQ(mo, 3);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(mi, 34);
    EXPECT_EQ(s, 56);
}

TEST_F(DataChanges, TitranAfterAMomentChange)
{
    // Each pair is input and expected output: 0, 1 and 4 give 0, while 5 and 9 give 5.
    for (const auto& [in, out] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{4, 0}, std::pair{5, 5}, std::pair{9, 5}})
        EXPECT_EQ(TitranAfterMomentChange(static_cast<uint8_t>(in)), out) << in;
}

}  // namespace

// Steps across the inserted second 2016-12-31 23:59:60 UTC against Swiss Ephemeris: second to
// hour steps are elapsed time, day steps keep the clock reading.
namespace {
using namespace TEV64nptKZ001chartnpt;

// Converts a packed UTC moment into seconds on the TT scale that swe_utc_to_jd returns in tt[0],
// so the difference of two calls counts the inserted second as elapsed time.
double TtSeconds(double dymd, double dhms)
{
    double y, mo, d, h, mi, s;
    UnpackMoment(dymd, dhms, y, mo, d, h, mi, s);
    double tt[2];
    // swe_utc_to_jd writes its reason into this buffer when it fails; the EXPECT prints it.
    char error[256] = "";
    EXPECT_EQ(swe_utc_to_jd(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), static_cast<int>(h),
                            static_cast<int>(mi), s, SE_GREG_CAL, tt, error),
              OK)
        << error;
    return tt[0] * 86400.0;
}

TEST(DataChangesReference, StepsAcrossTheLeapSecondOf2016)
{
    ChartStateReset();
    BaseSettei.ddu = 0;
    EPT = 0;
    struct Case {
        double Dymd, Dhms;
        int64_t Day, Second;
    };
    // Worked cases: 23:59:59 plus 1 s lands on 23:59:60, and 23:59:30 plus 60 s lands on 00:00:29,
    // each 1 s or 60 s of elapsed TT; the last case starts 2016-12-28 23:59:00 and seven days
    // later must read 2017-01-04 23:59:00.
    const Case cases[] = {
        {20161231, 235959, 0, 1},     {20161231, 235930, 0, 60}, {20161231, 233000, 0, 3600},
        {20170101, 0, 0, -1},         {20170101, 3000, 0, -3600}, {20161231, 120000, 1, 0},
        {20170101, 120000, -1, 0},    {20161228, 235960 - 60, 7, 0},
    };
    double worst = 0;
    for (const Case& c : cases) {
        NatalDataRecord r;
        r.Dymd = c.Dymd;
        r.Dhms = c.Dhms;
        StepMoment(r, 0, c.Day, c.Second);
        const double elapsed = TtSeconds(r.Dymd, r.Dhms) - TtSeconds(c.Dymd, c.Dhms);
        // Second, minute and hour steps must match the elapsed TT seconds within 1 ms; the largest
        // difference is kept for the line printed at the end.
        if (c.Day == 0) {
            worst = std::max(worst, std::fabs(elapsed - static_cast<double>(c.Second)));
            EXPECT_NEAR(elapsed, static_cast<double>(c.Second), 1e-3) << c.Dymd << " " << c.Dhms;
        } else {
            // Day steps keep the clock reading unchanged, even across the day with the inserted
            // second.
            EXPECT_EQ(r.Dhms, c.Dhms) << c.Dymd;
            // The expected date is the Julian day at 0 h of the start date plus the day count,
            // turned back into a calendar date and packed as yyyymmdd for comparison.
            const double jd = swe_julday(static_cast<int>(c.Dymd / 10000), static_cast<int>(c.Dymd / 100) % 100,
                                         static_cast<int>(c.Dymd) % 100, 0, SE_GREG_CAL) +
                              static_cast<double>(c.Day);
            int y, m, d;
            double h;
            swe_revjul(jd, SE_GREG_CAL, &y, &m, &d, &h);
            EXPECT_EQ(r.Dymd, y * 10000.0 + m * 100 + d) << c.Dymd;
        }
    }
    std::printf("worst elapsed-time error of the second steps: %.6f s\n", worst);
    ChartStateReset();
}

}  // namespace
