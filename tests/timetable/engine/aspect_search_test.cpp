// The search on synthetic charts whose points move linearly, so that every exact moment is
// known in closed form.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/timescale.h"
#include "timetable/engine/aspect_search.h"

namespace {
using namespace TEV64timeasp;
using TEV64vmqxcommA1::DC360;

// A point's longitude and declination are straight lines in days from the reference moment: Lon0 +
// Rate * days and Dec0 + DecRate * days. Fields left at zero give a point fixed at 0 degrees.
struct TLinear {
    double Lon0 = 0, Rate = 0, Dec0 = 0, DecRate = 0;  // at the reference moment; per day
};

// Chart source for the search: Natal hands back a fixed chart, and Row computes every point of a
// row from Motion at the asked moment. A counter lets one chosen Row call fail.
class TSynthetic : public TChartSource {
public:
    TCurrentChart NatalChart;
    int64_t BirthT = 0;
    int64_t Ref = 0;
    // Indexed as [row][point] with the row number Row receives; Row fills all 24 points of that
    // row.
    std::array<std::array<TLinear, 24>, 5> Motion{};
    // The default -1 never equals Calls, which starts at 0 and only grows, so no Row call fails.
    int32_t FailAtCall = -1;  // the Row call (0-based) that fails
    int32_t Calls = 0;
    bool NatalFails = false;

    // The chart and birth moment are filled even when NatalFails makes the call return false.
    bool Natal(TCurrentChart& chart, int64_t& birth) override
    {
        chart = NatalChart;
        birth = BirthT;
        return !NatalFails;
    }
    bool Row(int32_t row, int64_t t, TCurrentChart& c) override
    {
        // Post-increment compares the old count, so FailAtCall = 9 fails the tenth call; a failing
        // call still counts.
        if (Calls++ == FailAtCall) return false;
        // Moments before Ref give negative days, as in the converse case where RT is sampled
        // before the start.
        const double days = static_cast<double>(t - Ref) / 86400.0;
        for (int32_t p = 0; p < 24; ++p) {
            const TLinear& m = Motion[row][p];
            // Longitude goes through DC360, while declination stays an unbounded line.
            c.Lon[p] = DC360(m.Lon0 + m.Rate * days);
            c.Dec[p] = m.Dec0 + m.DecRate * days;
        }
        return true;
    }
};

// Every point and aspect starts at 1 and the cases clear entries to 0 to choose them. The period
// runs in date mode from 2000-01-01 to 2000-01-03 in zone 0, for a person born 1990-06-15 at
// 12:00:00.
TListingInputs BaseInputs()
{
    TListingInputs in;
    for (auto& r : in.Points) r.fill(1);
    for (auto& r : in.AspectUse) r.fill(1);
    in.PeriodMode = 0;
    in.StartValue = 20000101;
    in.EndValue = 20000103;
    in.Zone = 0;
    in.Person.Dymd = 19900615;
    in.Person.Dhms = 120000;
    return in;
}

// The period start serves as Ref, so the Days and Motion values in the cases count from the first
// sample.
int64_t StartOf(const TListingInputs& in)
{
    int64_t s, e;
    TAspectSearch::Period(in, s, e);
    return s;
}

// Collects what the sink receives in call order; ToList runs parallel to Events.
struct TRun {
    std::vector<TAspectEvent> Events;
    std::vector<bool> ToList;
    int32_t ListFull = 0;
    std::vector<int32_t> Failures;
    int32_t Yields = 0;
};

// The sink's Event always returns true, so only Stop, a failed chart or the period end ends the
// run. onYield gets the 0-based yield number before it is counted, so a case can press Stop at a
// chosen yield.
TRun Search(TAspectSearch& search, const TListingInputs& in, TSynthetic& src, std::function<void(TAspectSearch&, int32_t)> onYield = {})
{
    TRun run;
    TEventSink sink;
    sink.Event = [&](const TAspectEvent& e, bool toList) {
        run.Events.push_back(e);
        run.ToList.push_back(toList);
        return true;
    };
    sink.ListFull = [&] { ++run.ListFull; };
    sink.Failure = [&](int32_t t) { run.Failures.push_back(t); };
    search.Listing(in, src, sink, [&] {
        if (onYield) onYield(search, run.Yields);
        ++run.Yields;
    });
    return run;
}

// ---------------------------------------------------------------------------------------------
// Crossings of one transit point against one natal point (or the user point).

struct TExpected {
    double Days;  // exact moment after the start, days
    int32_t Aspect;
    int32_t Phase;
};
struct TCrossCase {
    const char* Name;
    double NatalLon, NatalDec;
    TLinear Transit;
    std::vector<int32_t> Columns;  // used columns of the N-T row
    bool Orb;
    // 0 makes natal point 0 the partner; otherwise the user point at UserSign and UserDegree takes
    // its place, and events carry UserPoint as First.
    int32_t UserSign;
    double UserDegree;
    std::vector<TExpected> Expected;
};

class CrossingCases : public ::testing::TestWithParam<TCrossCase> {};

TEST_P(CrossingCases, FindsEachExactMomentOnce)
{
    const TCrossCase& c = GetParam();
    TListingInputs in = BaseInputs();
    // Three days, so the orb exit at 2.5 days still falls inside the period.
    in.EndValue = 20000104;
    // A fifth of a day per sample puts the 0.5-day moments between samples, not on them.
    in.Points[RowT][0] = 0;  // T Sun: samples 17,280 seconds apart
    // The natal Sun is chosen only when no user point replaces it.
    if (c.UserSign == 0) in.Points[RowN][0] = 0;
    in.UserSign = c.UserSign;
    in.UserDegree = c.UserDegree;
    for (int32_t col : c.Columns) in.AspectUse[1][col] = 0;
    in.OrbOn = c.Orb;
    // Orb of 1 degree: transit at 98.5 moving 1 per day is 1 degree short of 100 at 0.5 day
    // (entry, phase 1), exact at 1.5 (phase 0) and 1 degree past at 2.5 (exit, phase 2).
    in.Orb = 1;
    TSynthetic src;
    src.Ref = StartOf(in);
    src.BirthT = src.Ref - 86400 * 3650;
    src.NatalChart.Lon[0] = c.NatalLon;
    src.NatalChart.Dec[0] = c.NatalDec;
    src.Motion[RowT][0] = c.Transit;
    TAspectSearch search;
    const TRun run = Search(search, in, src);
    // ASSERT stops the case on a count mismatch, so the indexing below stays in range.
    ASSERT_EQ(run.Events.size(), c.Expected.size()) << c.Name;
    for (size_t n = 0; n < c.Expected.size(); ++n) {
        const TAspectEvent& e = run.Events[n];
        const double exact = static_cast<double>(src.Ref) + c.Expected[n].Days * 86400.0;
        // The found moment must lie within one second of the closed-form moment Ref + Days *
        // 86400.
        EXPECT_NEAR(static_cast<double>(e.Moment), exact, 1.0) << c.Name << " event " << n;
        EXPECT_EQ(e.Aspect, c.Expected[n].Aspect) << c.Name;
        EXPECT_EQ(e.Phase, c.Expected[n].Phase) << c.Name;
        EXPECT_EQ(e.Kind, 1) << c.Name;
        EXPECT_EQ(e.First, c.UserSign ? UserPoint : 0) << c.Name;
        EXPECT_STREQ(e.FirstLabel, "n ");
        EXPECT_STREQ(e.SecondLabel, "t ");
        EXPECT_FALSE(e.HourOnly);
    }
}

// About 51.4286 degrees, so transit 51 at 1 per day reaches it after about 0.4286 day.
const double Septile = 360.0 / 7;

// Worked values: the waning square has transit 9.5 against natal 100, a separation of 269.5 that
// reaches 270 at 0.5 day. In the sample case, 99 at 5 per day reaches 100 at 0.2 day, exactly the
// first 17,280-second sample, and no event is expected. User sign 2, degree 10 lies at 40 degrees,
// which transit 39.5 reaches at 0.5 day. The parallel cases move declination from 9.5 to 10, or to
// the mirror of -10, at 0.5 day.
INSTANTIATE_TEST_SUITE_P(
    Table, CrossingCases,
    ::testing::Values(
        TCrossCase{"conjunction", 100, 0, {99.5, 1}, {0}, false, 0, 0, {{0.5, 0, 0}}},
        TCrossCase{"conjunction across 0/360", 0.2, 0, {359.9, 1}, {0}, false, 0, 0, {{0.3, 0, 0}}},
        TCrossCase{"retrograde conjunction", 100, 0, {100.5, -1}, {0}, false, 0, 0, {{0.5, 0, 0}}},
        TCrossCase{"opposition through separation 180", 10, 0, {189.7, 1}, {4}, false, 0, 0, {{0.3, 4, 0}}},
        TCrossCase{"waning square (separation above 180)", 100, 0, {9.5, 1}, {2}, false, 0, 0, {{0.5, 2, 0}}},
        TCrossCase{"septile is a seventh of the circle", 0, 0, {51, 1}, {9}, false, 0, 0, {{Septile - 51, 9, 0}}},
        TCrossCase{"exact zero at a sample is no event", 100, 0, {99, 5}, {0}, false, 0, 0, {}},
        TCrossCase{"aspect not used", 100, 0, {99.5, 1}, {2}, false, 0, 0, {}},
        TCrossCase{"orb entry, exact, exit", 100, 0, {98.5, 1}, {0}, true, 0, 0, {{0.5, 0, 1}, {1.5, 0, 0}, {2.5, 0, 2}}},
        TCrossCase{"parallel", 50, 10, {200, 0, 9.5, 1}, {13}, false, 0, 0, {{0.5, 13, 0}}},
        TCrossCase{"contra-parallel", 50, -10, {200, 0, 9.5, 1}, {14}, false, 0, 0, {{0.5, 14, 0}}},
        TCrossCase{"user point conjunction", 0, 0, {39.5, 1}, {0}, false, 2, 10, {{0.5, 0, 0}}},
        TCrossCase{"user point orb phases", 0, 0, {38.5, 1}, {0}, true, 2, 10, {{0.5, 0, 1}, {1.5, 0, 0}, {2.5, 0, 2}}},
        TCrossCase{"user point parallel is an equator crossing", 0, 0, {200, 0, -0.5, 1}, {13}, false, 2, 10, {{0.5, 13, 0}}},
        TCrossCase{"user point contra-parallel is skipped", 0, 0, {200, 0, -0.5, 1}, {14}, false, 2, 10, {}}),
    [](const auto& info) {
        // Parameter names may hold only letters, digits and underscores, so spaces and slashes
        // become '_'.
        std::string s = info.param.Name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// ---------------------------------------------------------------------------------------------

struct TIngressCase {
    const char* Name;
    TLinear Transit;
    // The 0-based sign entered at 0.5 day: 29.5 forward crosses 30 into sign 1, and 30.5 backward
    // crosses 30 into sign 0.
    int32_t Sign;
    bool Backward;
};
class IngressCases : public ::testing::TestWithParam<TIngressCase> {};

TEST_P(IngressCases, EntersTheSignInTheDirectionOfMotion)
{
    const TIngressCase& c = GetParam();
    TListingInputs in = BaseInputs();
    // All aspects stay unused from BaseInputs, so the single expected event is the ingress.
    in.Points[RowT][0] = 0;
    in.IngressOn = true;
    TSynthetic src;
    src.Ref = StartOf(in);
    src.Motion[RowT][0] = c.Transit;
    TAspectSearch search;
    const TRun run = Search(search, in, src);
    ASSERT_EQ(run.Events.size(), 1u) << c.Name;
    const TAspectEvent& e = run.Events[0];
    EXPECT_TRUE(e.Ingress);
    EXPECT_EQ(e.Sign, c.Sign) << c.Name;
    EXPECT_EQ(e.Backward, c.Backward) << c.Name;
    EXPECT_STREQ(e.SecondLabel, "t ");
    EXPECT_NEAR(static_cast<double>(e.Moment), static_cast<double>(src.Ref) + 0.5 * 86400, 1.0) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Table, IngressCases,
                         ::testing::Values(TIngressCase{"forward", {29.5, 1}, 1, false},
                                           TIngressCase{"backward", {30.5, -1}, 0, true},
                                           TIngressCase{"forward into Aries", {359.5, 1}, 0, false},
                                           TIngressCase{"backward into Pisces", {0.5, -1}, 11, true}),
                         [](const auto& info) {
                             std::string s = info.param.Name;
                             for (char& ch : s)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

// ---------------------------------------------------------------------------------------------

TEST(AspectSearch, StepFollowsTheFastestChosenTransitPoint)
{
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> Chosen;  // row, point
        double Step;
    };
    // Steps in seconds: 172800 is two days, 86400 one, 43200 half, 17280 a fifth and 864 a
    // hundredth of a day. With several points chosen, the smallest step among them is expected.
    const Case cases[] = {
        {{}, 172800},
        {{{RowN, 1}, {RowP, 10}}, 172800},  // natal and progressed points do not matter
        {{{RowT, 9}}, 86400},
        {{{RowRT, 4}}, 43200},
        {{{RowT, 5}, {RowT, 4}}, 43200},
        {{{RowT, 2}}, 17280},
        {{{RowRT, 1}}, 17280},
        {{{RowT, 0}}, 17280},
        {{{RowT, 15}, {RowRT, 14}}, 864},
        {{{RowT, 10}}, 864},
    };
    for (const Case& c : cases) {
        TListingInputs in = BaseInputs();
        for (auto [r, p] : c.Chosen) in.Points[r][p] = 0;
        EXPECT_EQ(TAspectSearch::StepFor(in), c.Step);
    }
}

TEST(AspectSearch, HarmonicsOfTheNatalLongitudes)
{
    struct Case {
        double HN;
        int32_t Kind;
        int32_t Divided;
        double In, Out;
    };
    // A harmonic: 100 * 3 = 300, and 100 * 4 = 400 reduces to 40. K harmonic: 20 lies 5 degrees
    // into sector 1, so it lands 5 degrees into sign 1, at 35.
    const Case cases[] = {
        {1, 1, -1, 100, 100},            // HN 1: nothing
        {0.5, 1, -1, 100, 100},          // below 1: nothing
        {3, 1, -1, 100, 300},            // A harmonic: times HN
        {4, 1, -1, 100, 40},             // and reduced
        {2, 0, -1, 20, 35},              // K harmonic: sector 1 of 15 degrees moves to sign 1
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        TListingInputs in = BaseInputs();
        in.HN = c.HN;
        in.HarmonicKind = c.Kind;
        in.DividedHarmonic = c.Divided;
        std::array<double, 24> lon{};
        lon.fill(c.In);
        TAspectSearch::ApplyHarmonics(in, lon);
        // Every entry gets the same input, so one index stands for all.
        EXPECT_NEAR(lon[5], c.Out, 1e-9) << "case " << n;
    }
    // K harmonic 2 of 190: sector n = 12 of 15 degrees, sign 0, cycle 1: 360 + 15 + 10.
    TListingInputs in = BaseInputs();
    in.HN = 2;
    in.HarmonicKind = 0;
    std::array<double, 24> lon{};
    lon.fill(190);
    TAspectSearch::ApplyHarmonics(in, lon);
    // 360 + 15 + 10 = 385, reduced by 360.
    EXPECT_NEAR(lon[0], 25, 1e-9);
    // Divided harmonic on point 1 at 90 degrees: factor 1.25 for every longitude.
    in.HN = 1;
    in.DividedHarmonic = 1;
    lon.fill(200);
    lon[1] = 90;
    TAspectSearch::ApplyHarmonics(in, lon);
    EXPECT_NEAR(lon[1], 112.5, 1e-9);
    EXPECT_NEAR(lon[0], 250, 1e-9);
}

TEST(AspectSearch, DateModeStartsAtMidnightAndAgeModeAddsYearsToTheBirth)
{
    TListingInputs in = BaseInputs();
    // Both ends are midnight in this zone, converted with the same zone argument.
    in.Zone = 0.375;
    int64_t s, e;
    TAspectSearch::Period(in, s, e);
    EXPECT_EQ(s, TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(2000, 1, 1, 0, 0, 0, 0.375, 0));
    EXPECT_EQ(e, TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(2000, 1, 3, 0, 0, 0, 0.375, 0));
    // StartValue packs year * 10000 + month * 100 + day, so -7000101 is year -700, January 1.
    in.StartValue = -7000101;  // a negative year
    TAspectSearch::Period(in, s, e);
    EXPECT_EQ(s, TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(-700, 1, 1, 0, 0, 0, 0.375, 0));
    // Age mode: 30 and 31 years are added to the birth moment 1990-06-15 12:00 of BaseInputs.
    in.PeriodMode = 1;
    in.StartValue = 30;
    in.EndValue = 31;
    TAspectSearch::Period(in, s, e);
    EXPECT_EQ(s, TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(2020, 6, 15, 12, 0, 0, 0.375, 0));
    EXPECT_EQ(e, TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(2021, 6, 15, 12, 0, 0, 0.375, 0));
}

// Sorting, pair loops and the kinds of the converse charts.
TEST(AspectSearch, WindowEventsAreSelectionSortedByMoment)
{
    TListingInputs in = BaseInputs();
    in.Points[RowN][0] = 0;
    in.Points[RowN][1] = 0;
    in.Points[RowT][0] = 0;
    in.Points[RowT][2] = 0;
    in.AspectUse[1][0] = 0;  // N-T conjunction
    in.AspectUse[4][0] = 0;  // T-T conjunction
    TSynthetic src;
    src.Ref = StartOf(in);
    src.NatalChart.Lon[0] = 100;
    src.NatalChart.Lon[1] = 100;  // both natal points meet T Sun at the same moment
    src.Motion[RowT][0] = {99.3, 1};  // meets both natal points at 0.7 day
    src.Motion[RowT][2] = {99.0, 2};  // meets both at 0.5 day and T Sun at 0.3 day
    TAspectSearch search;
    // Transit 2 at 99 + 2d meets T Sun at 99.3 + d when d = 0.3, and meets 100 at 0.5 day. T Sun
    // meets 100 at 0.7 day.
    const TRun run = Search(search, in, src);
    // Found in the order (kind 1, i = 0: 0.7, j = 0 then 1), (kind 1, i = 2: 0.5), (kind 4: 0.3).
    // The selection sort swaps the smallest into place, so equal moments need not keep their
    // search order: the swaps leave j = 1 before j = 0 at 0.7.
    struct Want {
        int32_t Kind, First, Second;
        double Days;
    };
    // The one kind 4 entry is the T-T pair with First 2 and Second 0.
    const Want want[] = {{4, 2, 0, 0.3}, {1, 0, 2, 0.5}, {1, 1, 2, 0.5}, {1, 1, 0, 0.7}, {1, 0, 0, 0.7}};
    ASSERT_EQ(run.Events.size(), std::size(want));
    for (size_t n = 0; n < std::size(want); ++n) {
        EXPECT_EQ(run.Events[n].Kind, want[n].Kind) << n;
        EXPECT_EQ(run.Events[n].First, want[n].First) << n;
        EXPECT_EQ(run.Events[n].Second, want[n].Second) << n;
        EXPECT_NEAR(static_cast<double>(run.Events[n].Moment), src.Ref + want[n].Days * 86400, 1.0) << n;
    }
    // The two natal points share longitude 100, so each of these moments must match exactly, not
    // just within a second.
    EXPECT_EQ(run.Events[1].Moment, run.Events[2].Moment);
    EXPECT_EQ(run.Events[3].Moment, run.Events[4].Moment);
}

TEST(AspectSearch, ConverseChartsAreSampledAtTheReflectedMoment)
{
    TListingInputs in = BaseInputs();
    in.Points[RowRT][5] = 0;
    in.Points[RowT][5] = 0;
    in.AspectUse[4][0] = 0;  // kind 10 RT-T takes the T-T row
    TSynthetic src;
    src.Ref = StartOf(in);
    src.BirthT = src.Ref - 86400;  // RT at t is the chart of 2B - t: one day per day earlier
    src.Motion[RowT][5] = {12, 4};
    src.Motion[RowRT][5] = {27.2, 4};
    // T at day d: 12 + 4d; RT is sampled at day -2 - d: 27.2 + 4(-2 - d) = 19.2 - 4d. They meet
    // where -7.2 + 8d = 0: d = 0.9.
    TAspectSearch search;
    const TRun run = Search(search, in, src);
    ASSERT_EQ(run.Events.size(), 1u);
    // Kind 10 pairs an RT point with a T point, and the first label is "rt".
    EXPECT_EQ(run.Events[0].Kind, 10);
    EXPECT_STREQ(run.Events[0].FirstLabel, "rt");
    EXPECT_NEAR(static_cast<double>(run.Events[0].Moment), static_cast<double>(src.Ref) + 0.9 * 86400, 1.0);
}

TEST(AspectSearch, StopFinishesTheCurrentWindow)
{
    TListingInputs in = BaseInputs();
    in.EndValue = 20000201;
    in.Points[RowN][0] = 0;
    in.Points[RowT][0] = 0;
    in.AspectUse[1][0] = 0;
    in.AspectUse[1][4] = 0;
    TSynthetic src;
    src.Ref = StartOf(in);
    src.NatalChart.Lon[0] = 100;
    // 40 degrees per day against a 17,280-second step gives 8 degrees per sample. The conjunction
    // comes 0.5 / 40 days after the start.
    src.Motion[RowT][0] = {99.5, 40};  // conjunction at 0.0125 day, then further aspects
    TAspectSearch search;
    // The stop is pressed at the second yield (after sampling the first window).
    const TRun run = Search(search, in, src, [](TAspectSearch& s, int32_t n) {
        if (n == 1) s.Stop();
    });
    // Stopping at yield 1 still leaves four yields in all.
    EXPECT_EQ(run.Yields, 4);
    ASSERT_FALSE(run.Events.empty());
    // Nothing is reported past four samples, the end of the first window.
    for (const auto& e : run.Events) EXPECT_LT(e.Moment, src.Ref + 4 * 17280);
    // After Stop, EndMoment reports StopEnd rather than the period end.
    EXPECT_EQ(search.EndMoment(), StopEnd);
}

TEST(AspectSearch, AShortPeriodIsOneWholeWindow)
{
    TListingInputs in = BaseInputs();
    // Start equals end, yet the search covers a whole window of four steps (0.8 day), and the
    // 0.5-day event is reported beyond EndMoment.
    in.EndValue = 20000101;  // end = start
    in.Points[RowN][0] = 0;
    in.Points[RowT][0] = 0;
    in.AspectUse[1][0] = 0;
    TSynthetic src;
    src.Ref = StartOf(in);
    src.NatalChart.Lon[0] = 100;
    src.Motion[RowT][0] = {99.5, 1};  // exact at 0.5 day, after the end moment
    TAspectSearch search;
    const TRun run = Search(search, in, src);
    ASSERT_EQ(run.Events.size(), 1u);
    EXPECT_GT(run.Events[0].Moment, search.EndMoment());
    EXPECT_EQ(run.Yields, 4);
}

TEST(AspectSearch, AFailedChartEndsTheSearchWithOneMessageAndNothingFromIt)
{
    TListingInputs in = BaseInputs();
    in.EndValue = 20000201;
    in.Points[RowN][0] = 0;
    in.Points[RowT][0] = 0;
    in.AspectUse[1][0] = 0;
    TSynthetic src;
    src.Ref = StartOf(in);
    src.NatalChart.Lon[0] = 100;
    // Aspect columns 0 to 12 of the N-T row are all used, so a transit at 40 degrees per day meets
    // several aspects per window.
    for (int32_t a = 0; a <= 12; ++a) in.AspectUse[1][a] = 0;
    src.Motion[RowT][0] = {0, 40};  // several aspects per window
    src.FailAtCall = 9;  // window 0: 5 samples; window 1: 4 new ones; window 2 fails
    TAspectSearch search;
    const TRun run = Search(search, in, src);
    EXPECT_TRUE(search.Failed);
    // One failure message with code 112, the same code whether Row or Natal fails.
    EXPECT_EQ(run.Failures, std::vector<int32_t>{112});
    ASSERT_FALSE(run.Events.empty());
    // Windows 0 and 1 together reach sample 8, and nothing from the failed window 2 is reported.
    for (const auto& e : run.Events) EXPECT_LT(e.Moment, src.Ref + 8 * 17280);

    TSynthetic natalFails = src;
    natalFails.NatalFails = true;
    natalFails.Calls = 0;
    TAspectSearch s2;
    const TRun r2 = Search(s2, in, natalFails);
    EXPECT_TRUE(r2.Events.empty());
    EXPECT_EQ(r2.Failures, std::vector<int32_t>{112});
    // After a failed natal chart, Row is never called.
    EXPECT_EQ(natalFails.Calls, 0);
}

TEST(AspectSearch, ASinkErrorEndsTheSearch)
{
    TListingInputs in = BaseInputs();
    in.EndValue = 20000201;
    in.Points[RowN][0] = 0;
    in.Points[RowT][0] = 0;
    in.AspectUse[1][0] = 0;
    TSynthetic src;
    src.Ref = StartOf(in);
    src.NatalChart.Lon[0] = 100;
    for (int32_t a = 0; a <= 12; ++a) in.AspectUse[1][a] = 0;
    src.Motion[RowT][0] = {0, 40};
    TAspectSearch search;
    int32_t calls = 0;
    TEventSink sink;
    // The sink refuses the third event. Exactly three calls show that no event is handed on after
    // the refusal.
    sink.Event = [&](const TAspectEvent&, bool) { return ++calls < 3; };
    search.Listing(in, src, sink, {});
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(search.Failed);
}

TEST(AspectSearch, TheListStopsAtItsLimitWhileEveryEventIsStillHandedOn)
{
    TListingInputs in = BaseInputs();
    in.EndValue = 20000715;
    in.OrbOn = true;
    in.Orb = 1;
    for (int32_t p = 0; p < 24; ++p) in.Points[RowN][p] = 0;
    for (int32_t p = 0; p < 10; ++p) in.Points[RowT][p] = 0;
    for (int32_t a = 0; a <= 12; ++a) in.AspectUse[1][a] = 0;
    TSynthetic src;
    src.Ref = StartOf(in);
    for (int32_t p = 0; p < 24; ++p) src.NatalChart.Lon[p] = p * 15.0 + 0.37;
    // Ten transit points 36 degrees apart, moving about 40 degrees per day against 24 natal points
    // 15 degrees apart, give events well past the list limit over half a year.
    for (int32_t p = 0; p < 10; ++p) src.Motion[RowT][p] = {p * 36.0, 40 + p * 0.1};
    TAspectSearch search;
    int64_t listed = 0, fileOnly = 0, windowMax = 0, windowEvents = 0, lastStart = -1;
    int32_t fullCalls = 0;
    bool sawFileOnly = false, listedAfterFull = false;
    TEventSink sink;
    sink.Event = [&](const TAspectEvent& e, bool toList) {
        // A new WindowStart resets the per-window count, so windowMax ends as the largest number
        // of events in one window.
        if (e.WindowStart != lastStart) {
            windowEvents = 0;
            lastStart = e.WindowStart;
        }
        windowMax = std::max(windowMax, ++windowEvents);
        if (toList) {
            ++listed;
            // This becomes true if any listed event comes after a file-only one, which the list
            // must never allow.
            listedAfterFull = listedAfterFull || sawFileOnly;
        } else {
            ++fileOnly;
            sawFileOnly = true;
        }
        return true;
    };
    sink.ListFull = [&] { ++fullCalls; };
    search.Listing(in, src, sink, {});
    EXPECT_EQ(fullCalls, 1);
    EXPECT_GT(fileOnly, 0);
    EXPECT_FALSE(listedAfterFull);
    // The list stays within ListLineLimit - 2 lines, yet falls short of that by less than one
    // window's worth of events.
    EXPECT_LE(listed, ListLineLimit - 2);
    EXPECT_GT(listed, ListLineLimit - 2 - windowMax);
    // LineCounter counts 2 plus every event, whether listed or file-only.
    EXPECT_EQ(search.LineCounter, 2 + listed + fileOnly);
}

}  // namespace
