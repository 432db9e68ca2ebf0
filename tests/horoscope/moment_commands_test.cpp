// The lunation, season, personal-chart, re-placing and return commands without the window: which
// moment moves where, the names and return kinds they leave, the edge cases of standing on an
// event, and the rows of the return list. Their moments against Swiss Ephemeris are in
// moment_reference_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/moment_commands.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

constexpr int64_t Day = 86400;
constexpr double SynodicMonth = 29.530589 * Day;
constexpr double TropicalYear = 365.24219 * Day;

int64_t MomentOf(const NatalDataRecord& r)
{
    return TEV64vmqxcommA1::DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, EPT);
}
void SetMoment(NatalDataRecord& r, int64_t et)
{
    double y, mo, d, h, mi, s;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
}

class MomentCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        ChartV[0].dhp = 24;
        ChartV[0].HMN = 1;
        ChartV[0].TIHOUSE = 5;
        // Markers in place of the language files: "P n" program texts, "C n" common texts.
        for (int n = 0; n < 501; ++n) {
            LanguageDataStr[static_cast<std::size_t>(n)] = "P" + std::to_string(n);
            LanguageDataStr2[static_cast<std::size_t>(n)] = "C" + std::to_string(n);
        }
        NatalDataRecord& natal = ChartV[0].NData1[0];
        natal = {19840210, 30000, 139.7667, 35.6833, "natal", "Tokyo", "remark", 1, false};
        NatalDataRecord& transit = ChartV[0].TData;
        transit = {20050617, 101500, 135.5, 34.7, "transit", "Osaka", "", 0, false};
        Draw();
    }
    void TearDown() override { ChartStateReset(); }
    /// Pane 1 as the redraw leaves it.
    static void Draw() { ASSERT_EQ(CulculatePoint(0, 1), 0); }
    static int32_t Run(const char* item)
    {
        const TMomentCommand* c = FindMomentCommand(item);
        EXPECT_NE(c, nullptr) << item;
        return c ? RunMomentCommand(*c) : -1;
    }
    // Moon - Sun at a moment at the transit place, as the searches read it.
    static double Elongation(int64_t et)
    {
        const NatalDataRecord& t = ChartV[0].TData;
        return DC360(ReadingPlanetPoint2(et, t.Dlon, t.Dlat, 1, 0).LP - ReadingPlanetPoint2(et, t.Dlon, t.Dlat, 0, 0).LP);
    }
};

TEST_F(MomentCommandsTest, EachCommandMovesItsMomentAndNamesIt)
{
    // Names and kinds as the menu's table gives them; the natal commands also clear the remark.
    struct Row {
        const char* Item;
        bool Transit;
        const char* Name;
        int Titran;  // TITRAN afterwards; -1 unchanged (started at 3)
    };
    const Row rows[] = {
        {"N211", false, "C46", -1},  {"N212", false, "C47", -1},  {"N213", false, "C48", -1},
        {"N214", false, "C49", -1},  {"N215", false, "C46", 0},   {"N311", true, "C490", 0},
        {"N312", true, "C491", 0},   {"N313", true, "C492", 0},   {"N314", true, "C493", 0},
        {"N315", true, "C490", 0},   {"N360", true, "P271", 0},   {"N361", true, "P272", 0},
        {"N362", true, "P273", 0},   {"N363", true, "P274", 0},   {"N364", true, "P275", 0},
        {"N221", false, "P52", -1},  {"N222", false, "P53", -1},  {"N223", false, "P54", -1},
        {"N224", false, "P55", -1},  {"N225", false, "P52", -1},  {"N321", true, "P52", 0},
        {"N322", true, "P53", 0},    {"N323", true, "P54", 0},    {"N324", true, "P55", 0},
        {"N325", true, "P52", 0},    {"N341", true, "P91", 0},    {"N342", true, "P92", 0},
        {"N343", true, "P93", 0},    {"N344", true, "P94", 0},    {"N345", true, "P91", 0},
        {"N346", true, "P96", 0},    {"N347", true, "P97", 0},    {"N348", true, "P98", 0},
        {"N349", true, "P99", 0},    {"N350", true, "P96", 0},
    };
    EXPECT_EQ(MomentCommands().size(), std::size(rows));
    const NatalDataRecord natal0 = ChartV[0].NData1[0];
    const NatalDataRecord transit0 = ChartV[0].TData;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Item);
        ChartV[0].NData1[0] = natal0;
        ChartV[0].TData = transit0;
        ChartV[0].TITRAN = 3;
        Draw();
        ASSERT_EQ(Run(r.Item), 0);
        const NatalDataRecord& moved = r.Transit ? ChartV[0].TData : ChartV[0].NData1[0];
        const NatalDataRecord& kept = r.Transit ? ChartV[0].NData1[0] : ChartV[0].TData;
        const NatalDataRecord& before = r.Transit ? transit0 : natal0;
        EXPECT_EQ(moved.Dnam, r.Name);
        EXPECT_NE(MomentOf(moved), MomentOf(before));
        EXPECT_EQ(moved.Dlon, before.Dlon) << "the place stays";
        EXPECT_EQ(kept.Dnam, r.Transit ? natal0.Dnam : transit0.Dnam);
        if (!r.Transit) EXPECT_EQ(ChartV[0].NData1[0].Dnay, "");
        else EXPECT_EQ(ChartV[0].NData1[0].Dnay, "remark");
        EXPECT_EQ(ChartV[0].TITRAN, r.Titran < 0 ? 3 : r.Titran);
    }
}

TEST_F(MomentCommandsTest, NatalLunationLeavesTheTransitAtTheNatalMoment)
{
    ASSERT_EQ(Run("N213"), 0);
    EXPECT_EQ(MomentOf(ChartV[0].TData), MomentOf(ChartV[0].NData1[0]));
    EXPECT_NEAR(Elongation(MomentOf(ChartV[0].NData1[0])), 180.0, 1e-4);
}

TEST_F(MomentCommandsTest, StandingOnAnEventGoesToThePreviousOrNextOne)
{
    // Each row: first put the moment on the event with the first command, then run the second
    // and compare how far it moved with the event's cycle (in cycles; 0 is the same event).
    struct Row {
        const char* Name;
        const char* Onto;
        const char* Then;
        bool Transit;
        double Cycle;      // seconds
        double WantCycles; // -1 previous, 0 nearest (the same), +1 next
    };
    const Row rows[] = {
        {"new moon, back", "N311", "N311", true, SynodicMonth, -1},
        {"new moon, next", "N311", "N315", true, SynodicMonth, +1},
        {"natal new moon, back", "N211", "N211", false, SynodicMonth, -1},
        {"natal new moon, next", "N211", "N215", false, SynodicMonth, +1},
        {"natal equinox, back", "N221", "N221", false, TropicalYear, -1},
        {"natal equinox, next", "N221", "N225", false, TropicalYear, +1},
        {"transit equinox, back", "N321", "N321", true, TropicalYear, -1},
        {"transit equinox, next", "N321", "N325", true, TropicalYear, +1},
        {"solstice again", "N322", "N322", true, TropicalYear, 0},
        {"personal ingress, back", "N341", "N341", true, TropicalYear, -1},
        {"personal ingress, next", "N341", "N345", true, TropicalYear, +1},
        {"personal lunation, back", "N346", "N346", true, 27.3216 * Day, -1},
        {"personal lunation, next", "N346", "N350", true, 27.3216 * Day, +1},
    };
    const NatalDataRecord natal0 = ChartV[0].NData1[0];
    const NatalDataRecord transit0 = ChartV[0].TData;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        ChartV[0].NData1[0] = natal0;
        ChartV[0].TData = transit0;
        Draw();
        ASSERT_EQ(Run(r.Onto), 0);
        Draw();
        const int64_t on = MomentOf(r.Transit ? ChartV[0].TData : ChartV[0].NData1[0]);
        ASSERT_EQ(Run(r.Then), 0);
        const int64_t after = MomentOf(r.Transit ? ChartV[0].TData : ChartV[0].NData1[0]);
        // Cycles vary: lunations by up to 7 hours, personal lunations by about half a day.
        EXPECT_NEAR((after - on) / r.Cycle, r.WantCycles, 0.03);
    }
}

TEST_F(MomentCommandsTest, OffAnEventBothLunationCommandsFindTheNearestNewMoon)
{
    int32_t n = 0;
    for (int64_t shift : {-9 * Day, -3 * Day, 5 * Day, 11 * Day}) {
        SCOPED_TRACE(shift);
        SetMoment(ChartV[0].TData, 4300000000LL + n++ * 40 * Day);
        ASSERT_EQ(Run("N311"), 0);
        const int64_t newMoon = MomentOf(ChartV[0].TData);
        SetMoment(ChartV[0].TData, newMoon + shift);
        ASSERT_EQ(Run("N311"), 0);
        EXPECT_LE(std::llabs(MomentOf(ChartV[0].TData) - newMoon), 2);
        SetMoment(ChartV[0].TData, newMoon + shift);
        ASSERT_EQ(Run("N315"), 0);
        EXPECT_LE(std::llabs(MomentOf(ChartV[0].TData) - newMoon), 2);
    }
}

TEST_F(MomentCommandsTest, PhaseReplacingKeepsTheNatalPhase)
{
    // Rows: natal moment on a new moon (phase 0, the wrap) and at an ordinary phase.
    for (bool natalNewMoon : {true, false}) {
        SCOPED_TRACE(natalNewMoon);
        SetUp();
        if (natalNewMoon) {
            ASSERT_EQ(Run("N211"), 0);
        }
        const int64_t natalEt = MomentOf(ChartV[0].NData1[0]);
        const NatalDataRecord& n = ChartV[0].NData1[0];
        const double b = DC360(ReadingPlanetPoint2(natalEt, n.Dlon, n.Dlat, 1, 0).LP -
                               ReadingPlanetPoint2(natalEt, n.Dlon, n.Dlat, 0, 0).LP);
        // Start on a moment with the natal phase: "+" and "-" then go one month either way.
        SetMoment(ChartV[0].TData, 4400000000LL);
        ChartV[0].TITRAN = 1;
        ASSERT_EQ(ReplacePhase(true), 0);
        const int64_t on = MomentOf(ChartV[0].TData);
        EXPECT_NEAR(DC180(Elongation(on) - b), 0.0, 1e-4);
        EXPECT_EQ(ChartV[0].TITRAN, 0);
        EXPECT_EQ(ChartV[0].TData.Dnam, "P179");
        for (bool forward : {true, false}) {
            SetMoment(ChartV[0].TData, on);
            ASSERT_EQ(ReplacePhase(forward), 0);
            const int64_t t = MomentOf(ChartV[0].TData);
            EXPECT_NEAR((t - on) / SynodicMonth, forward ? 1.0 : -1.0, 0.03) << forward;
            EXPECT_NEAR(DC180(Elongation(t) - b), 0.0, 1e-4);
        }
    }
}

TEST_F(MomentCommandsTest, PhaseReplacingForwardFromANewMoonWithANatalPhaseOfZero)
{
    // A natal phase within 1e-5 degree above 0 is asked as 360; the lunation search reads 360 on
    // a new moon as "the next new moon", which would make "+" skip a month. Find such a natal moment
    // among whole seconds around a few new moons.
    bool found = false;
    SetMoment(ChartV[0].NData1[0], 4200000000LL);
    for (int lunation = 0; lunation < 40 && !found; ++lunation) {
        ASSERT_EQ(Run("N215"), 0);
        const int64_t newMoon = MomentOf(ChartV[0].NData1[0]);
        for (int64_t s = -3; s <= 3 && !found; ++s) {
            const NatalDataRecord& n = ChartV[0].NData1[0];
            const double b = DC360(ReadingPlanetPoint2(newMoon + s, n.Dlon, n.Dlat, 1, 0).LP -
                                   ReadingPlanetPoint2(newMoon + s, n.Dlon, n.Dlat, 0, 0).LP);
            if (b >= 0 && b < 1e-5) {
                SetMoment(ChartV[0].NData1[0], newMoon + s);
                found = true;
            }
        }
        if (!found) SetMoment(ChartV[0].NData1[0], newMoon);
    }
    ASSERT_TRUE(found);
    SetMoment(ChartV[0].TData, MomentOf(ChartV[0].NData1[0]) + 400 * Day);
    ASSERT_EQ(Run("N311"), 0);  // the transit on a new moon
    const int64_t on = MomentOf(ChartV[0].TData);
    ASSERT_EQ(ReplacePhase(true), 0);
    EXPECT_NEAR((MomentOf(ChartV[0].TData) - on) / SynodicMonth, 1.0, 0.03);
    SetMoment(ChartV[0].TData, on);
    ASSERT_EQ(ReplacePhase(false), 0);
    EXPECT_NEAR((MomentOf(ChartV[0].TData) - on) / SynodicMonth, -1.0, 0.03);
}

TEST_F(MomentCommandsTest, ProgressedEstimateAimsAtTheLastOrNextMeeting)
{
    const int64_t h = 5000000000LL;
    const double p = ProgressedPhaseCycle;
    struct Row {
        const char* Name;
        double Natal, Progressed;
        bool Forward;
        double WantCycles;  // (estimate - h) / cycle
    };
    const Row rows[] = {
        {"a quarter past, back", 100, 190, false, -0.25},
        {"a quarter past, forward", 100, 190, true, 0.75},
        {"just reached, back a cycle", 100, 100.01, false, -1.0},
        {"just reached, forward a cycle", 100, 100.001, true, 1.0},
        {"past the forward window", 100, 100.01, true, 1.0 - 0.01 / 360},
        {"just short of it, back", 100, 99.99, false, -(359.99 / 360)},
        {"across 0/360, back", 359.5, 0.5, false, -(1.0 / 360)},
        {"across 0/360, forward", 359.5, 0.5, true, 359.0 / 360},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const int64_t e = ProgressedPhaseEstimate(h, r.Natal, r.Progressed, r.Forward);
        EXPECT_NEAR((e - h) / p, r.WantCycles, 2.0 / p);
    }
}

TEST_F(MomentCommandsTest, ProgressedReplacingSettlesOnTheNatalPhase)
{
    // Natal moments with the natal phase near the wrap (on a new moon) and elsewhere.
    struct Row {
        const char* Name;
        const char* NatalOnto;  // nullptr: keep the natal moment
    };
    const Row rows[] = {{"ordinary phase", nullptr}, {"natal new moon", "N211"}, {"natal full moon", "N213"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetUp();
        if (r.NatalOnto) {
            ASSERT_EQ(Run(r.NatalOnto), 0);
        }
        SetMoment(ChartV[0].TData, MomentOf(ChartV[0].NData1[0]) + static_cast<int64_t>(40 * TropicalYear));
        Draw();
        const double b = DC360(NPTPoints[1][0][1].LP - NPTPoints[0][0][1].LP);
        const int64_t h = MomentOf(ChartV[0].TData);
        for (bool forward : {false, true}) {
            SetMoment(ChartV[0].TData, h);
            Draw();
            ChartV[0].TITRAN = 2;
            ASSERT_EQ(ReplaceProgressedPhase(forward), 0);
            const int64_t t = MomentOf(ChartV[0].TData);
            EXPECT_EQ(ChartV[0].TITRAN, 0);
            EXPECT_EQ(ChartV[0].TData.Dnam, forward ? "P199" : "P198");
            EXPECT_TRUE(forward ? t > h : t < h) << forward;
            EXPECT_LT(std::llabs(t - h), static_cast<int64_t>(ProgressedPhaseCycle * 1.2));
            Draw();
            EXPECT_LE(std::fabs(DC180(NPTPoints[1][1][1].LP - NPTPoints[0][1][1].LP - b)), 1e-4) << forward;
        }
    }
}

TEST_F(MomentCommandsTest, ReturnEstimates)
{
    // From a moment q degrees past the return (mean rate): back aims one period before the latest
    // return, forward at the next one; within the tolerance the moment steps a whole period.
    const int64_t et = 4500000000LL;
    struct Row {
        const char* Item;
        double Past;        // moving - reference, degrees
        double WantPeriods; // (estimate - et) / period
    };
    const Row rows[] = {
        {"N332", 90, 0.75},        {"N331", 90, -1.25},       {"N336", 270, 0.25},
        {"N335", 270, -1.75},      {"N332", 0.5e-4, 1.0},     {"N331", -0.5e-4, -1.0},
        {"N334", 2e-4, 1.0},       {"N333", -2e-4, -1.0},     {"N338", 2.9e-4, 1.0},
        {"N337", 180, -1.5},       {"N334", 180, 0.5},        {"N332", -0.001, 0.001 / 360},
        {"N331", -0.001, -1.0 - 359.999 / 360},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.Item) + " " + std::to_string(r.Past));
        const TReturnCommand* c = FindReturnCommand(r.Item);
        ASSERT_NE(c, nullptr);
        const double reference = 123.0;
        const int64_t e = ReturnEstimate(*c, et, DC360(reference + r.Past), reference);
        // The offset added before wrapping shifts by up to 1e-4 degree (about 9 s of the Sun).
        EXPECT_NEAR((e - et) / c->Period, r.WantPeriods, 12.0 / c->Period);
    }
}

TEST_F(MomentCommandsTest, SolarReturnsForwardTwiceAndBack)
{
    // Forward twice: two returns one year apart. Back from three months after a return: the
    // return one year before that latest one.
    RunReturnCommand(*FindReturnCommand("N332"));
    EXPECT_EQ(ChartV[0].TITRAN, 1);
    EXPECT_EQ(ChartV[0].TData.Dnam, "C495");
    Draw();  // the chart computation settles the exact return
    const int64_t first = MomentOf(ChartV[0].TData);
    EXPECT_NEAR(DC180(NPTPoints[0][2][1].LP - NPTPoints[0][0][1].LP), 0.0, 1e-4);
    RunReturnCommand(*FindReturnCommand("N332"));
    Draw();
    const int64_t second = MomentOf(ChartV[0].TData);
    EXPECT_NEAR((second - first) / TropicalYear, 1.0, 0.001);
    SetMoment(ChartV[0].TData, second + 91 * Day);
    ChartV[0].TITRAN = 0;
    Draw();
    RunReturnCommand(*FindReturnCommand("N331"));
    Draw();
    EXPECT_LE(std::llabs(MomentOf(ChartV[0].TData) - first), 5);
}

TEST_F(MomentCommandsTest, ReturnListOfAReturnChart)
{
    EXPECT_EQ(ReturnListRows(0).Count, 0) << "a plain transit lists nothing";
    RunReturnCommand(*FindReturnCommand("N332"));
    Draw();
    const double jd = TEV64vmqxcommA1::DYDTtoJuliandays(ChartV[0].TData.Dymd, ChartV[0].TData.Dhms, BaseSettei.ddu, EPT);
    const TReturnList list = ReturnListRows(0);
    EXPECT_GT(list.Count, 0);
    EXPECT_LE(list.Count, 22);
    for (int32_t n = 0; n < list.Count; ++n) {
        const TReturnListRow& r = list.Rows[static_cast<std::size_t>(n)];
        EXPECT_NE(r.Point, 10);
        EXPECT_NE(r.Point, 11);
        if (n > 0) {
            EXPECT_GT(r.Point, list.Rows[static_cast<std::size_t>(n - 1)].Point);
        }
        // A solar return lists moments within the year after it.
        const double at = TEV64vmqxcommA1::DYDTtoJuliandays(r.Dymd, r.Dhms, BaseSettei.ddu, EPT);
        EXPECT_GE(at, jd - 1e-5) << r.Point;
        EXPECT_LE(at, jd + 365.2425 + 1e-5) << r.Point;
    }
}

TEST_F(MomentCommandsTest, ReturnListReadsOnlyTheFirstPersonsCuspRows)
{
    // Rows 0..24 with no interval around any point; rows 25..49 (the second person's) spread over
    // the circle. Every second row is taken for a solar return: pairs must end at row 24.
    ChartV[0].TITRAN = 1;
    for (int r = 0; r < 50; ++r) Ghouse[static_cast<std::size_t>(r)][2] = r <= 24 ? 0.0 : 15.0 * (r - 25);
    for (int i = 0; i < 24; ++i) NPTPoints[static_cast<std::size_t>(i)][2][1].LP = 10.0 + 14.0 * i;
    EXPECT_EQ(ReturnListRows(0).Count, 0);
    // The same points between real cusps are listed: the test above is not empty by accident.
    for (int r = 0; r <= 24; ++r) Ghouse[static_cast<std::size_t>(r)][2] = DC360(15.0 * r);
    EXPECT_EQ(ReturnListRows(0).Count, 22);
}

TEST_F(MomentCommandsTest, AnUnreadableEphemerisChangesNothing)
{
    BaseSettei.EPHEMERIS = "/nonexistent/TEV64eph.dat";
    const ChartVal before = ChartV[0];
    for (const char* item : {"N211", "N311", "N321", "N225", "N341", "N346", "N360"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(Run(item), 1);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, before.NData1[0].Dymd);
        EXPECT_EQ(ChartV[0].NData1[0].Dnam, before.NData1[0].Dnam);
        EXPECT_EQ(ChartV[0].TData.Dymd, before.TData.Dymd);
        EXPECT_EQ(ChartV[0].TData.Dhms, before.TData.Dhms);
        EXPECT_EQ(ChartV[0].TData.Dnam, before.TData.Dnam);
    }
    EXPECT_EQ(ReplacePhase(true), 1);
    EXPECT_EQ(ReplaceProgressedPhase(false), 1);
    EXPECT_EQ(ChartV[0].TData.Dhms, before.TData.Dhms);
    EXPECT_EQ(ChartV[0].TData.Dnam, before.TData.Dnam);
}

TEST_F(MomentCommandsTest, ProgressedReplacingIsBoundedWhereThePhaseOutrunsTheMeanRate)
{
    // Month for a year moves the progressed phase about twelve times faster than the mean rate
    // the correction assumes, so the rounds overshoot and wander; they must end (an unbounded
    // loop hangs here), and no worse off than the first estimate.
    ChartV[0].TIPROG = 8;
    SetMoment(ChartV[0].TData, MomentOf(ChartV[0].NData1[0]) + static_cast<int64_t>(10 * TropicalYear));
    Draw();
    const double b = DC360(NPTPoints[1][0][1].LP - NPTPoints[0][0][1].LP);
    const double d = DC360(NPTPoints[1][1][1].LP - NPTPoints[0][1][1].LP);
    const int64_t h = MomentOf(ChartV[0].TData);
    auto phaseError = [&] {
        Draw();
        return std::fabs(DC180(NPTPoints[1][1][1].LP - NPTPoints[0][1][1].LP - b));
    };
    for (bool forward : {false, true}) {
        SCOPED_TRACE(forward);
        SetMoment(ChartV[0].TData, ProgressedPhaseEstimate(h, b, d, forward));
        const double first = phaseError();
        SetMoment(ChartV[0].TData, h);
        Draw();
        ASSERT_EQ(ReplaceProgressedPhase(forward), 0);
        EXPECT_LE(phaseError(), first) << "never worse than the first estimate";
        EXPECT_EQ(ChartV[0].TData.Dnam, forward ? "P199" : "P198");
        SetMoment(ChartV[0].TData, h);
        Draw();
    }
}

}  // namespace
