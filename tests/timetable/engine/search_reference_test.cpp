// One year of natal-transit aspects and parallels from the search against a root scan of Swiss
// Ephemeris positions: every event must have a Swiss root of the same pair and aspect within one
// step, and at the event's moment the Swiss separation must be exact within the tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "core/angles.h"
#include "core/timescale.h"
#include "tests/core/swe_reference.h"
#include "timetable/engine/aspect_search.h"

namespace {
using namespace TEV64timeasp;
using SweReference::JdOf;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;

constexpr int32_t Frame = SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;
int32_t SweBody(int32_t point) { return point == 15 ? SE_TRUE_NODE : point; }  // 0..9 as numbered by Swiss

struct TSwePos {
    double Lon, Dec;
};
TSwePos Swe(int64_t t, int32_t point)
{
    double e[6], q[6];
    EXPECT_TRUE(SweReference::Calc(JdOf(t), SweBody(point), Frame, e));
    EXPECT_TRUE(SweReference::Calc(JdOf(t), SweBody(point), Frame | SEFLG_EQUATORIAL, q));
    return {e[0], q[1]};
}

// The bodies from the file's samples: 0.01 degree with the chords of the step; the true node from
// the lunar series: the core's 0.05 degree.
double Tolerance(int32_t point) { return point == 15 ? 0.05 : 0.01; }

struct TRoot {
    int32_t J, I, Aspect;
    int64_t T;
    double Window;  // how far an event may lie from it: one step plus the time the tolerance takes
    bool Used = false;
};

TEST(SearchReference, OneYearOfNatalTransitEventsAgainstASwissScan)
{
    NatalDataRecord person;
    person.Dymd = 19850310;
    person.Dhms = 83000;
    person.Dlon = 139.7;
    person.Dlat = 35.7;
    TTimeAspCharts charts;
    charts.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    charts.Settings.Equinox = 0;
    charts.Settings.NodeMode = 1;
    charts.Settings.Zone = 0.375;
    charts.Persons = {person};
    charts.Settings.EquinoxMoment = BirthMoment(person, 0.375, 0);
    TEphemerisChartSource source(charts, 139.7, 35.7);

    const int32_t natalPoints[] = {0, 1, 4, 5};
    const int32_t transitPoints[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15};  // the bodies and the true node
    TListingInputs in;
    for (auto& r : in.Points) r.fill(1);
    for (auto& r : in.AspectUse) r.fill(1);
    for (int32_t p : natalPoints) in.Points[RowN][p] = 0;
    for (int32_t p : transitPoints) in.Points[RowT][p] = 0;
    for (int32_t a = 0; a <= 13; ++a) in.AspectUse[1][a] = 0;
    in.StartValue = 20000101;
    in.EndValue = 20010101;
    in.Zone = 0.375;
    in.Person = person;

    std::vector<TAspectEvent> ours;
    TEventSink sink;
    sink.Event = [&](const TAspectEvent& e, bool) {
        ours.push_back(e);
        return true;
    };
    TAspectSearch search;
    search.Listing(in, source, sink, {});
    ASSERT_FALSE(search.Failed);
    const double step = search.Step;
    ASSERT_EQ(step, 17280);
    int64_t start, end;
    TAspectSearch::Period(in, start, end);
    const int64_t last = search.WindowStart + static_cast<int64_t>(4 * step);

    // Swiss natal points and a scan at a quarter of the step, each bracketed root bisected to 1 s.
    const int64_t B = charts.Birth;
    std::map<int32_t, TSwePos> natal;
    for (int32_t p : natalPoints) natal[p] = Swe(B, p);
    auto dist = [&](int32_t j, int32_t i, int32_t a, int32_t side, int64_t t) {
        const TSwePos s = Swe(t, i);
        if (a == ParallelColumn) return s.Dec - natal[j].Dec;
        return DC180(s.Lon - natal[j].Lon - side * AspectAngles[a]);
    };
    std::vector<TRoot> roots;
    const int64_t fine = static_cast<int64_t>(step / 4);
    for (int32_t i : transitPoints) {
        std::vector<TSwePos> grid;
        for (int64_t t = start; t <= last; t += fine) grid.push_back(Swe(t, i));
        for (int32_t j : natalPoints)
            for (int32_t a = 0; a <= 13; ++a)
                for (int32_t side : {1, -1}) {
                    if (side == -1 && (a == 0 || a == 4 || a == ParallelColumn)) continue;
                    auto h = [&](const TSwePos& s) {
                        if (a == ParallelColumn) return s.Dec - natal[j].Dec;
                        return DC180(s.Lon - natal[j].Lon - side * AspectAngles[a]);
                    };
                    for (size_t g = 0; g + 1 < grid.size(); ++g) {
                        const double h0 = h(grid[g]), h1 = h(grid[g + 1]);
                        if (!(std::fabs(h0) < 10 && std::fabs(h1) < 10)) continue;
                        if (!((h0 > 0 && h1 < 0) || (h0 < 0 && h1 > 0))) continue;
                        int64_t lo = start + static_cast<int64_t>(g) * fine, hi = lo + fine;
                        double hlo = h0;
                        while (hi - lo > 1) {
                            const int64_t mid = (lo + hi) / 2;
                            const double hm = dist(j, i, a, side, mid);
                            if ((hm > 0) == (hlo > 0)) {
                                lo = mid;
                                hlo = hm;
                            } else {
                                hi = mid;
                            }
                        }
                        // Slow motions make the moment ill-conditioned: a tiny angle is a long time.
                        const double rate = std::fabs(dist(j, i, a, side, lo + 3600) - dist(j, i, a, side, lo - 3600)) / 7200;
                        const double tol = a == ParallelColumn ? 0.02 : Tolerance(i);
                        roots.push_back({j, i, a, lo, step + std::min(tol / std::max(rate, 1e-12), 86400.0 * 30)});
                    }
                }
    }

    TWorst worstLon{"N-T aspects, bodies"}, worstNode{"N-T aspects, true node"}, worstDec{"N-T parallels"}, worstTime{"moment - Swiss root, s (step)"};
    int32_t unpairedOurs = 0;
    for (const TAspectEvent& e : ours) {
        ASSERT_EQ(e.Kind, 1);
        ASSERT_EQ(e.Phase, 0);
        TRoot* best = nullptr;
        for (TRoot& r : roots)
            if (!r.Used && r.J == e.First && r.I == e.Second && r.Aspect == e.Aspect &&
                std::llabs(r.T - e.Moment) <= r.Window &&
                (!best || std::llabs(r.T - e.Moment) < std::llabs(best->T - e.Moment)))
                best = &r;
        if (!best) {
            ++unpairedOurs;
            ADD_FAILURE() << "no Swiss root for event j " << e.First << " i " << e.Second << " aspect " << e.Aspect
                          << " at " << e.Moment;
            continue;
        }
        best->Used = true;
        worstTime.Add(static_cast<double>(best->T - e.Moment), JdOf(e.Moment));
        const TSwePos s = Swe(e.Moment, e.Second);
        if (e.Aspect == ParallelColumn) {
            const double err = s.Dec - natal[e.First].Dec;
            worstDec.Add(err, JdOf(e.Moment));
            EXPECT_NEAR(err, 0, 0.02) << "parallel j " << e.First << " i " << e.Second;
        } else {
            const double sep = DC180(s.Lon - natal[e.First].Lon);
            const double err = std::min(std::fabs(DC180(sep - AspectAngles[e.Aspect])),
                                        std::fabs(DC180(sep + AspectAngles[e.Aspect])));
            (e.Second == 15 ? worstNode : worstLon).Add(err, JdOf(e.Moment));
            EXPECT_LT(err, Tolerance(e.Second)) << "aspect " << e.Aspect << " j " << e.First << " i " << e.Second;
        }
    }
    // Swiss roots the search did not report: two crossings between the same two samples of the
    // search's step (a turn of the motion close to exactness), which no sampled sign shows.
    int32_t unpairedSwiss = 0;
    for (const TRoot& r : roots) {
        if (r.Used) continue;
        if (r.T < start || r.T >= last) continue;
        ++unpairedSwiss;
        bool twin = false;
        for (const TRoot& o : roots)
            if (&o != &r && o.J == r.J && o.I == r.I && o.Aspect == r.Aspect && std::llabs(o.T - r.T) < r.Window)
                twin = true;
        std::printf("  unpaired Swiss root: j %d i %d aspect %d at JD %.5f%s\n", r.J, r.I, r.Aspect, JdOf(r.T),
                    twin ? " (two crossings in one step)" : "");
        EXPECT_TRUE(twin) << "j " << r.J << " i " << r.I << " aspect " << r.Aspect << " at " << r.T;
    }
    std::printf("  %zu events, %zu Swiss roots, %d unpaired Swiss roots\n", ours.size(), roots.size(), unpairedSwiss);
    worstLon.Print("deg", 0.01);
    worstNode.Print("deg", 0.05);
    worstDec.Print("deg", 0.02);
    worstTime.Print("s", step);
    EXPECT_EQ(unpairedOurs, 0);
    EXPECT_GT(ours.size(), 1000u);
}

}  // namespace

namespace {

TEST(SearchReference, TheQuickScanEqualsThePlainScanEventForEvent)
{
    NatalDataRecord person;
    person.Dymd = 19640229;
    person.Dhms = 235959;
    person.Dlon = -0.1;
    person.Dlat = 51.5;
    TTimeAspCharts charts;
    charts.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    charts.Settings.Equinox = 2;
    charts.Settings.NodeMode = 1;
    charts.Persons = {person};
    TListingInputs in;
    for (auto& r : in.Points) r.fill(1);
    for (auto& r : in.AspectUse) r.fill(0);
    for (int32_t p = 0; p < 24; ++p) in.Points[RowN][p] = 0;
    for (int32_t p = 0; p < 24; ++p)
        if (p < 10 || p >= 15) in.Points[RowT][p] = 0;
    in.Points[RowP][0] = 0;
    in.Points[RowP][11] = 0;
    in.UserSign = 5;
    in.UserDegree = 12.5;
    in.OrbOn = true;
    in.Orb = 1.5;
    in.IngressOn = true;
    in.StartValue = 20240101;
    in.EndValue = 20240701;
    in.Person = person;
    std::vector<TAspectEvent> runs[2];
    for (int32_t plain = 0; plain < 2; ++plain) {
        TEphemerisChartSource source(charts, 139.7, 35.7);
        TAspectSearch search;
        search.PlainScan = plain == 1;
        TEventSink sink;
        sink.Event = [&](const TAspectEvent& e, bool) {
            runs[plain].push_back(e);
            return true;
        };
        search.Listing(in, source, sink, {});
        ASSERT_FALSE(search.Failed);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    EXPECT_GT(runs[0].size(), 5000u);
    for (size_t n = 0; n < runs[0].size(); ++n) {
        const TAspectEvent &a = runs[0][n], &b = runs[1][n];
        ASSERT_EQ(std::tie(a.Moment, a.Kind, a.First, a.Second, a.Aspect, a.Phase, a.Sign, a.Ingress),
                  std::tie(b.Moment, b.Kind, b.First, b.Second, b.Aspect, b.Phase, b.Sign, b.Ingress))
            << n;
        ASSERT_EQ(a.D0, b.D0) << n;
        ASSERT_EQ(a.F, b.F) << n;
    }
}

}  // namespace

namespace {

// Sign ingresses of the transiting Sun and Moon against the crossing searches of Swiss Ephemeris
// in the same frame (geometric with nutation, ephemeris time).
TEST(SearchReference, SunAndMoonIngressesAgainstSwissCrossings)
{
    NatalDataRecord person;
    person.Dymd = 19850310;
    person.Dhms = 83000;
    TTimeAspCharts charts;
    charts.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    charts.Settings.Equinox = 0;
    charts.Settings.NodeMode = 1;
    charts.Persons = {person};
    struct Case {
        int32_t Point;
        double Start, End;
        double Tolerance;  // seconds: the core's accuracy over the body's motion, the chords, Trunc
        const char* Name;
    };
    const Case cases[] = {{0, 19900101, 20300101, 30, "T Sun ingresses"}, {1, 20240101, 20250101, 60, "T Moon ingresses"}};
    for (const Case& c : cases) {
        TListingInputs in;
        for (auto& r : in.Points) r.fill(1);
        for (auto& r : in.AspectUse) r.fill(1);
        in.Points[RowT][c.Point] = 0;
        in.IngressOn = true;
        in.StartValue = c.Start;
        in.EndValue = c.End;
        in.Person = person;
        std::vector<TAspectEvent> events;
        TEphemerisChartSource source(charts, 139.7, 35.7);
        TEventSink sink;
        sink.Event = [&](const TAspectEvent& e, bool) {
            events.push_back(e);
            return true;
        };
        TAspectSearch search;
        search.Listing(in, source, sink, {});
        ASSERT_FALSE(search.Failed);
        TWorst worst{c.Name};
        for (const TAspectEvent& e : events) {
            ASSERT_TRUE(e.Ingress);
            ASSERT_FALSE(e.Backward);  // neither body moves backwards
            // Search the Swiss crossing from two days before the event.
            const double boundary = e.Sign * 30.0;
            char err[AS_MAXCH] = {0};
            const double from = JdOf(e.Moment) - (c.Point == 0 ? 2.0 : 0.5);
            const double jd = c.Point == 0 ? swe_solcross(boundary, from, Frame | SEFLG_SWIEPH, err)
                                           : swe_mooncross(boundary, from, Frame | SEFLG_SWIEPH, err);
            ASSERT_GT(jd, from) << err;
            const double diff = (JdOf(e.Moment) - jd) * 86400;
            worst.Add(diff, jd);
            EXPECT_NEAR(diff, 0, c.Tolerance) << c.Name << " sign " << e.Sign;
        }
        // Every sign once a year for the Sun, about thirteen times a year for the Moon.
        if (c.Point == 0) {
            EXPECT_EQ(events.size(), 40u * 12);
        } else {
            EXPECT_GE(events.size(), 12u * 13);
        }
        worst.Print("s", c.Tolerance);
    }
}

// The Sun's ingress into Aries in 2024 as the time table writes it: the civil moment (universal
// time) of the event against Swiss Ephemeris' crossing in universal time, within 2 s. It was 5 s
// early while Delta T ran 4 s ahead of TT - UTC after 2021.
TEST(SearchReference, SunIntoAries2024InUniversalTime)
{
    NatalDataRecord person;
    person.Dymd = 19850310;
    person.Dhms = 83000;
    TTimeAspCharts charts;
    charts.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    charts.Settings.Equinox = 0;
    charts.Settings.NodeMode = 1;
    charts.Persons = {person};
    TListingInputs in;
    for (auto& r : in.Points) r.fill(1);
    for (auto& r : in.AspectUse) r.fill(1);
    in.Points[RowT][0] = 0;
    in.IngressOn = true;
    in.StartValue = 20240301;
    in.EndValue = 20240401;
    in.Person = person;
    std::vector<TAspectEvent> events;
    TEphemerisChartSource source(charts, 139.7, 35.7);
    TEventSink sink;
    sink.Event = [&](const TAspectEvent& e, bool) {
        events.push_back(e);
        return true;
    };
    TAspectSearch search;
    search.Listing(in, source, sink, {});
    ASSERT_FALSE(search.Failed);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].Sign, 0);
    double y, mo, d, h, mi, sec, pd, pt;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(events[0].Moment, 0, 0, y, mo, d, h, mi, sec, pd, pt);
    const double shownUT = swe_julday(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d),
                                      h + mi / 60 + sec / 3600, SE_GREG_CAL);
    char err[AS_MAXCH] = {0};
    const double refUT = swe_solcross_ut(0, shownUT - 2, Frame | SEFLG_SWIEPH, err);
    ASSERT_GT(refUT, shownUT - 2) << err;
    EXPECT_NEAR((shownUT - refUT) * 86400, 0, 2.0);
}

}  // namespace
