// The chart animation without its window: the time, latitude and longitude steps, the latitude
// bound, the stop choices and the start fields.
#include "horoscope/tools/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ201guruguru::ReadStartMoment;

// Fixture shared by the step tests. Each SetUp resets the chart state and gives tabs 0 to 2 the
// same transit record (2024-01-01 12:00) and natal record (1990-01-01 12:00) at 139.7, 35.7, so
// any change a step makes shows against these values.
class AnimationStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        // 0.375 of a day is nine hours, the same offset as 9 / 24.
        BaseSettei.ddu = 0.375;  // Japan
        EPT = 0;
        // Three tabs are in use. Tab 3 keeps whatever ChartStateReset leaves, which the all-tabs
        // test reads as Dymd 0.
        ChartTabCount = 3;
        for (int t = 0; t < 3; ++t) {
            ChartV[t].TData = {20240101, 120000, 139.7, 35.7, "", "", "", 0, false};
            ChartV[t].NData1[0] = {19900101, 120000, 139.7, 35.7, "", "", "", 0, false};
        }
        ChartTabNumber = 0;
    }
};

// The step of an interval: whole days and elapsed seconds of the packed hhmmss.
TEST(AnimationTimeStep, IntervalPresetsAndReverse)
{
    struct Row { const char* Name; double Days, Hms; bool Reverse; int64_t WantDays, WantSeconds; };
    // Worked values: 235604 is 23 h 56 min 4 s, or 86164 s. A reversed step negates both days and
    // seconds. A negative hhmmss counts by its size, so -10000 is one hour. Days of 1.9 truncate
    // to 1.
    const Row rows[] = {
        {"1日", 1, 0, false, 1, 0},
        {"恒星日 23:56:04", 0, 235604, false, 0, 23 * 3600 + 56 * 60 + 4},
        {"1年 365 d 5:48:46", 365, 54846, false, 365, 5 * 3600 + 48 * 60 + 46},
        {"1年 backwards", 365, 54846, true, -365, -(5 * 3600 + 48 * 60 + 46)},
        {"1分", 0, 100, false, 0, 60},
        {"a negative hhmmss counts by its size", 0, -10000, false, 0, 3600},
        {"days count whole", 1.9, 0, false, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // Days and seconds come back as separate counts rather than one total.
        const TTimeStep s = AnimationTimeStep(r.Days, r.Hms, r.Reverse);
        EXPECT_EQ(s.Days, r.WantDays);
        EXPECT_EQ(s.Seconds, r.WantSeconds);
    }
}

// Calendar arithmetic done by hand; the leap second is the one at the end of 2016 (08:59:60 JST).
TEST_F(AnimationStepTest, TimeStepsMoveTheTargetByTheInterval)
{
    struct Row {
        const char* Name; int32_t Target; double Dymd, Dhms, Days, Hms; bool Reverse; double WantYmd, WantHms;
    };
    // For the backward year, 2025-01-01 00:00 less 365 days is 2024-01-02 00:00, since 2024 has
    // 366 days, and less 5:48:46 is 2024-01-01 18:11:14. Across the leap second, 08:30 JST plus
    // 3600 elapsed seconds reads 09:29:59, while a whole day lands on the same 12:00.
    const Row rows[] = {
        {"one day into a leap day", 1, 20240228, 120000, 1, 0, false, 20240229, 120000},
        {"one hour over the year's end", 1, 20241231, 233000, 0, 10000, false, 20250101, 3000},
        {"one day back over the leap day", 1, 20240301, 0, 1, 0, true, 20240229, 0},
        {"sidereal day", 1, 20240101, 0, 0, 235604, false, 20240101, 235604},
        {"1年 backwards", 1, 20250101, 0, 365, 54846, true, 20240101, 181114},
        {"natal moment, one minute", 2, 19900101, 125959, 0, 100, false, 19900101, 130059},
        {"a day keeps the clock over a leap second", 1, 20161231, 120000, 1, 0, false, 20170101, 120000},
        {"an hour is elapsed time over a leap second", 1, 20170101, 83000, 0, 10000, false, 20170101, 92959},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // Each row needs a fresh state, since the fixture instance and the globals are shared by
        // all rows.
        SetUp();
        // Target 1 moves the current tab's transit record; target 2 moves its first natal entry.
        NatalDataRecord& moving = r.Target == 1 ? ChartV[0].TData : ChartV[0].NData1[0];
        moving.Dymd = r.Dymd;
        moving.Dhms = r.Dhms;
        guruguruTarget = r.Target;
        guruguruKind = 0;
        guruguruDays = r.Days;
        guruguruHMS = r.Hms;
        EXPECT_EQ(AnimationStep(r.Reverse, false), AnimationMoved);
        EXPECT_EQ(moving.Dymd, r.WantYmd);
        EXPECT_EQ(moving.Dhms, r.WantHms);
        EXPECT_EQ(guruguruHMS, std::abs(r.Hms)) << "the step keeps the interval by its size";
    }
}

TEST_F(AnimationStepTest, AllTransitsReachEveryUnprotectedTabOnly)
{
    // Tab 1 is protected. Tab 0 gets a second natal entry and Gousei 1, so the natal run below can
    // show that only entry 0 moves.
    ChartV[1].Hogo = true;
    ChartV[0].NData1[1] = {19800101, 0, 0, 0, "member", "", "", 0, false};
    ChartV[0].Gousei = 1;
    guruguruKind = 0;
    guruguruDays = 1;
    guruguruHMS = 0;

    // Target 1 with the all-tabs flag moves tabs 0 and 2 by one day and skips the protected tab 1.
    guruguruTarget = 1;
    ASSERT_EQ(AnimationStep(false, true), AnimationMoved);
    EXPECT_EQ(ChartV[0].TData.Dymd, 20240102);
    EXPECT_EQ(ChartV[1].TData.Dymd, 20240101) << "a protected tab keeps its transit";
    EXPECT_EQ(ChartV[2].TData.Dymd, 20240102);
    EXPECT_EQ(ChartV[3].TData.Dymd, 0) << "no tab beyond the tabs in use";

    // ChartTabNumber is 0, so without the flag tab 0 moves alone, to 2024-01-03.
    ASSERT_EQ(AnimationStep(false, false), AnimationMoved);
    EXPECT_EQ(ChartV[0].TData.Dymd, 20240103);
    EXPECT_EQ(ChartV[2].TData.Dymd, 20240102) << "without the box only the current tab moves";

    // The natal animation has no all-tabs option and moves entry 0 only, not the members.
    guruguruTarget = 2;
    ASSERT_EQ(AnimationStep(false, true), AnimationMoved);
    EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900102);
    EXPECT_EQ(ChartV[0].NData1[1].Dymd, 19800101);
    EXPECT_EQ(ChartV[2].NData1[0].Dymd, 19900101);
    EXPECT_EQ(ChartV[2].TData.Dymd, 20240102);

    guruguruTarget = 0;  // window closed
    // With target 0 the step reports AnimationNoTarget, and every date stays as the two runs above
    // left it.
    EXPECT_EQ(AnimationStep(false, true), AnimationNoTarget);
    EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900102);
    EXPECT_EQ(ChartV[0].TData.Dymd, 20240103);
}

TEST_F(AnimationStepTest, LatitudeStepsStopOneStepBeforeTheBound)
{
    constexpr uint8_t Placidus = 0, Koch = 4, Equal = 5, GeoPlacidus = 8, GeoKoch = 9;
    struct Row {
        const char* Name; int32_t Target; uint8_t House; double TransitLat, NatalLat; int32_t Step; bool Reverse;
        int WantMoves;     // steps taken before the refused one
        double WantLat;    // latitude of the moving record at the stop
    };
    // The counted moves show each system's bound. Placidus, geodetic Placidus and geodetic Koch
    // accept 65 and refuse 66; Koch at 88 is refused at once; Equal accepts 89 and refuses 90,
    // southward too for Placidus at -65. A step is also refused when the record that is not moving
    // already lies past the bound (natal 66), and a natal run with step 10 is refused beside a
    // transit at 60.
    const Row rows[] = {
        {"Koch at 88: the first step is refused", 1, Koch, 88, 35, 1, false, 0, 88},
        {"Equal at 88: 89, then refused at 90", 1, Equal, 88, 35, 1, false, 1, 89},
        {"natal run stopped by the transit 60 + 10", 2, Placidus, 60, 35, 10, false, 0, 35},
        {"Placidus from 60 stops at 65", 1, Placidus, 60, 35, 1, false, 5, 65},
        {"Equal from 60 stops at 89", 1, Equal, 60, 35, 1, false, 29, 89},
        {"backwards to the south", 1, Placidus, -60, 35, 1, true, 5, -65},
        {"the other record passes the bound", 1, Placidus, 0, 66, 1, false, 0, 0},
        {"geodetic Placidus", 1, GeoPlacidus, 60, 35, 1, false, 5, 65},
        {"geodetic Koch", 2, GeoKoch, 35, 60, 1, false, 5, 65},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUp();
        // TIHOUSE picks the house system whose latitude bound the step is checked against.
        ChartV[0].TIHOUSE = r.House;
        ChartV[0].TData.Dlat = r.TransitLat;
        ChartV[0].NData1[0].Dlat = r.NatalLat;
        const NatalDataRecord& moving = r.Target == 1 ? ChartV[0].TData : ChartV[0].NData1[0];
        const NatalDataRecord& still = r.Target == 1 ? ChartV[0].NData1[0] : ChartV[0].TData;
        // Copied before stepping, so the test can check afterwards that only the moving record's
        // latitude changed.
        const double stillLat = still.Dlat;
        guruguruTarget = r.Target;
        guruguruKind = 1;
        guruguruT2Step = r.Step;
        int moves = 0;
        while (moves < 200 && AnimationStep(r.Reverse, false) == AnimationMoved) ++moves;
        EXPECT_EQ(moves, r.WantMoves);
        EXPECT_DOUBLE_EQ(moving.Dlat, r.WantLat);
        EXPECT_EQ(still.Dlat, stillLat);
        EXPECT_EQ(guruguruT2Step, 0) << "the refused step sets the step to 0";
    }
}

TEST_F(AnimationStepTest, LongitudeStepsStayInTheCircle)
{
    struct Row { const char* Name; int32_t Target; double Lon; int32_t Step; bool Reverse; double Want; };
    // Longitudes wrap into 0 to 360: 355 + 10 gives 5, a western -120 plus 1 comes out as 241, and
    // 5 - 10 backwards gives 355. A zero step leaves 139.7 unchanged and still reports
    // AnimationMoved.
    const Row rows[] = {
        {"355 + 10", 1, 355, 10, false, 5},
        {"359 + 1", 1, 359, 1, false, 0},
        {"a western longitude", 2, -120, 1, false, 241},
        {"backwards over 0", 1, 5, 10, true, 355},
        {"a step field of 0.4 rounds to 0", 1, 139.7, 0, false, 139.7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUp();
        NatalDataRecord& moving = r.Target == 1 ? ChartV[0].TData : ChartV[0].NData1[0];
        moving.Dlon = r.Lon;
        guruguruTarget = r.Target;
        guruguruKind = 2;
        guruguruT2Step = r.Step;
        EXPECT_EQ(AnimationStep(r.Reverse, false), AnimationMoved);
        EXPECT_DOUBLE_EQ(moving.Dlon, r.Want);
        // A longitude step leaves the latitude at SetUp's 35.7.
        EXPECT_EQ(moving.Dlat, 35.7);
    }
}

TEST(StopAspectMatches, ChoicesOfTheStopList)
{
    Aspects conj, trine, sextile, parallel, contra, none;
    conj.Asp = 0;
    trine.Asp = 8;
    sextile.Asp = 5;
    parallel.Ppp = 24;
    contra.Ppc = 25;
    struct Row { const char* Name; const Aspects& A; int32_t Choice; bool Want; };
    // A single-kind choice matches by Asp number, so a trine (8) fails choice 16. Choice 24 is
    // parallel (read from Ppp), 25 is contra-parallel (from Ppc) and 26 is either. Choices 27 to
    // 30 are the groups 0/120/240, 0/90/180/270, 0/180 and the majors. A default Aspects matches
    // neither choice 0 nor group 30, and choices above 30 or below 0 match nothing.
    const Row rows[] = {
        {"conjunction, choice 0", conj, 0, true},
        {"conjunction is no sextile", conj, 5, false},
        {"trine by its kind", trine, 8, true},
        {"240° is another kind", trine, 16, false},
        {"0/120/240 group", trine, 27, true},
        {"0/90/180/270 group", trine, 28, false},
        {"0/180 group", conj, 29, true},
        {"major group: sextile", sextile, 30, true},
        {"0/180 group: sextile", sextile, 29, false},
        {"parallel only", parallel, 24, true},
        {"parallel is no contra-parallel", parallel, 25, false},
        {"contra-parallel only", contra, 25, true},
        {"contra-parallel is no parallel", contra, 24, false},
        {"either: parallel", parallel, 26, true},
        {"either: contra-parallel", contra, 26, true},
        {"a parallel is no conjunction", parallel, 0, false},
        {"nothing found", none, 0, false},
        {"nothing found, group", none, 30, false},
        {"choice beyond the list", conj, 31, false},
        {"negative choice", conj, -1, false},
    };
    for (const Row& r : rows) EXPECT_EQ(StopAspectMatches(r.A, r.Choice), r.Want) << r.Name;
}

TEST(ReadStartMoment, StartFieldsAreTheRealMomentTheyName)
{
    // An impossible day, month, hour or minute is carried into the next unit, as the date dialogs
    // carry it, so that the chart is drawn for the moment the fields show after the step.
    struct Row { const char* Name; const char* Date; const char* Time; int32_t Flag; bool Ok; double WantDate, WantTime; };
    // Worked carries: day 0 of January 2024 is 2023-12-31, month 13 of 2024 is 2025-01, hour 24 is
    // 00:00 the next day, and minute 60 is 13:00. Flag 1 reads the date as Julian, where
    // 1900-02-29 exists. 235960 on 2016-12-31 stands as a leap second. Year -500 is packed as
    // -5000101. Letters, an empty field, a fraction or a negative time give Ok false.
    const Row rows[] = {
        {"leap day", "20240229", "120000", 0, true, 20240229, 120000},
        {"no leap day in 2023", "20230229", "120000", 0, true, 20230301, 120000},
        {"1900 is leap in the Julian calendar", "19000229", "0", 1, true, 19000229, 0},
        {"but not in the Gregorian", "19000229", "0", 0, true, 19000301, 0},
        {"month 13", "20241301", "0", 0, true, 20250101, 0},
        {"day 0", "20240100", "0", 0, true, 20231231, 0},
        {"year -500", "-5000101", "0", 0, true, -5000101, 0},
        {"hour 24", "20240101", "240000", 0, true, 20240102, 0},
        {"minute 60", "20240101", "126000", 0, true, 20240101, 130000},
        {"a leap second", "20161231", "235960", 0, true, 20161231, 235960},
        {"letters", "2024O101", "0", 0, false, 0, 0},
        {"empty date", "", "0", 0, false, 0, 0},
        {"empty time", "20240101", "", 0, false, 0, 0},
        {"fraction", "20240101.5", "0", 0, false, 0, 0},
        {"negative time", "20240101", "-100", 0, false, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto m = ReadStartMoment(r.Date, r.Time, r.Flag);
        EXPECT_EQ(m.Ok, r.Ok);
        // Date and time are compared only when Ok is true, since the rows give no expected moment
        // for a refused input.
        if (m.Ok) {
            EXPECT_EQ(m.Dymd, r.WantDate);
            EXPECT_EQ(m.Dhms, r.WantTime);
        }
    }
}

}  // namespace
