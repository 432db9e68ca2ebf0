// A time-table line into a tab record of its own (no chart window): the zone conversion, the
// fields each target takes, and the search for the marked line of a rectification table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "horoscope/tools/timetable_load.h"

namespace {
using namespace TEV64nptKZ203jikihyou;
using TEV64nptKZ001chartnpt::ChartVal;

// The line's clock is in the table's zone and is stored in the program's zone; both zones are
// passed in days (hours / 24). For example, 14:07:33 at -5 is 19:07:33 UT, which is 04:07:33 of
// the next day at +9.
TEST(LoadTimeTableMoment, ConvertsFromTheTablesZoneToTheProgramsZone)
{
    struct TCase {
        const char* Name;
        const char* Line;
        double ZoneHours, ProgramHours;
        double Dymd, Dhms;  // reckoned by hand from the offsets
    };
    const TCase cases[] = {
        {"same zone keeps the clock", "2024年03月15日10時20分  a", 9, 9, 20240315, 102000},
        {"+9 read at +8", "2024年03月15日10時20分  a", 9, 8, 20240315, 92000},
        {"-5 read at +9, next day", "2024年03月05日14時07分33秒  a", -5, 9, 20240306, 40733},
        {"+5:45 read at +9", "2024年03月15日10時20分  a", 5.75, 9, 20240315, 133500},
        {"+9 read at UT, day before", "2024年03月01日05時00分  a", 9, 0, 20240229, 200000},
        {"year -500 in the same zone", "-0500年03月15日06時05分  a", 9, 9, -5000315, 60500},
    };
    // Both conversion routes must give the same date and time for every case.
    for (const TZoneRoute route : {TZoneRoute::DayNumber, TZoneRoute::EphemerisTime}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (route == TZoneRoute::DayNumber ? " by day number" : " by ET"));
            const auto tab = std::make_unique<ChartVal>();
            LoadTimeTableMoment(*tab, ParseTimeTableLine(c.Line), c.ZoneHours / 24, TTimeTableTarget::Natal1,
                                c.ProgramHours / 24, 0, route);
            EXPECT_EQ(tab->NData1[0].Dymd, c.Dymd);
            EXPECT_EQ(tab->NData1[0].Dhms, c.Dhms);
        }
    }
}

// Only the record the target names is rewritten. Transit loses the place name of the record it
// replaces, and the natal targets lose theirs. TITRAN changes only for Transit: 3 and 4 become 0,
// and 5 and 7 become 5.
TEST(LoadTimeTableMoment, EachTargetTakesItsFields)
{
    const TTimeTableLine line = ParseTimeTableLine("2024年03月15日10時20分  title ");
    struct TCase {
        TTimeTableTarget Target;
        uint8_t KindBefore, KindAfter;
    };
    for (const TCase& c : {TCase{TTimeTableTarget::Transit, 3, 0}, TCase{TTimeTableTarget::Transit, 4, 0},
                           TCase{TTimeTableTarget::Transit, 5, 5}, TCase{TTimeTableTarget::Transit, 7, 5},
                           TCase{TTimeTableTarget::Natal1, 7, 7}, TCase{TTimeTableTarget::Natal2, 3, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.Target) * 100 + c.KindBefore);
        const auto tab = std::make_unique<ChartVal>();
        for (auto* r : {&tab->TData, &tab->NData1[0], &tab->NData2[0]}) {
            r->Dymd = 19991231, r->Dhms = 235959, r->Dnam = "old", r->Dnat = "place", r->Dlon = 139.75;
        }
        tab->TITRAN = c.KindBefore;
        // Both zones are 0.375 day, which is 9 hours. The return value is the modified Julian day
        // in UT: 10:20 at +9 is 01:20 UT.
        const double jd = LoadTimeTableMoment(*tab, line, 0.375, c.Target, 0.375, 0, TZoneRoute::DayNumber);
        // 2024-03-15 01:20 UT: JD 2460384.5 + 80 / 1440.
        EXPECT_NEAR(jd, 2460384.5 + 80.0 / 1440 - 2400000.5, 1e-6) << "the modified Julian day";
        const TEV64nptKZ001chartnpt::NatalDataRecord& r = c.Target == TTimeTableTarget::Transit ? tab->TData
                                                          : c.Target == TTimeTableTarget::Natal1 ? tab->NData1[0]
                                                                                                 : tab->NData2[0];
        EXPECT_EQ(r.Dymd, 20240315);
        EXPECT_EQ(r.Dhms, 102000);
        EXPECT_EQ(r.Dnam, "title");
        EXPECT_EQ(r.Dnat, c.Target == TTimeTableTarget::Transit ? "place" : "") << "natal targets lose the place name";
        EXPECT_EQ(r.Dlon, 139.75);
        EXPECT_EQ(tab->TITRAN, c.KindAfter);
        // Exactly the two records outside the target must still hold their old date and name.
        int untouched = 0;
        for (auto* o : {&tab->TData, &tab->NData1[0], &tab->NData2[0]})
            if (o != &r && o->Dymd == 19991231 && o->Dnam == "old") ++untouched;
        EXPECT_EQ(untouched, 2);
    }
}

TEST(RectifyMarkAbove, FindsTheNearestMarkedLineBelowTheBanner)
{
    const std::vector<std::string> lines = {
        "[Rectify Aspects]            9    JST",  // 0: never counts, even with a mark
        "2024年03月15日10時20分  **one",         // 1
        "2024年03月15日10時25分  birth",          // 2
        "2024年03月15日10時30分  **two",         // 3
        "2024年03月15日10時35分  birth",          // 4
        "2024年03月15日10時40分  birth",          // 5
    };
    struct TCase { int32_t Index, Want; };
    for (const TCase c : {TCase{0, -1}, TCase{1, -1}, TCase{2, 1}, TCase{3, 1}, TCase{4, 3}, TCase{5, 3},
                          TCase{99, 3}}) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(RectifyMarkAbove(lines, c.Index), c.Want);
    }
    EXPECT_EQ(RectifyMarkAbove({"**", "**"}, 1), -1) << "line 0 is the banner";
}

}  // namespace
