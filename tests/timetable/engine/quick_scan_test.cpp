// The quick search (steps that cannot reach an aspect skipped, the windows sorted through a
// minimum tree) against the plain scan, on varied searches: every event and its order must be the
// same, with the same samples and the same distances, so the lines are the same byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "timetable/engine/aspect_search.h"

namespace {
using namespace TEV64timeasp;

struct TQuickCase {
    const char* Name;
    std::vector<int32_t> Natal, Progressed, Transit, ConverseP, ConverseT;
    int32_t Method = 1;
    int32_t Members = 1;
    double Start = 20240101, End = 20250101;
    double HN = 1;
    int32_t HarmonicKind = 0;
    int32_t Divided = -1;
    int32_t UserSign = 0;
    bool Orb = false;
    bool Ingress = false;
    // Aspects used in every row (0..14); empty: all.
    std::vector<int32_t> Aspects;
};

void PrintTo(const TQuickCase& c, std::ostream* os) { *os << c.Name; }

std::vector<int32_t> Range(int32_t from, int32_t to)
{
    std::vector<int32_t> r;
    for (int32_t p = from; p <= to; ++p) r.push_back(p);
    return r;
}

NatalDataRecord Member(int32_t m)
{
    NatalDataRecord r;
    r.Dymd = 19640229 + 10000 * m;
    r.Dhms = 235959 - 10000 * m;
    r.Dlon = -0.1 + 20 * m;
    r.Dlat = 51.5 - 5 * m;
    return r;
}

// One record of what a line is made of: the event and the samples around it.
struct TLineData {
    TAspectEvent E;
    double L[4];
    double D[4];
};

std::vector<TLineData> Search(const TQuickCase& c, bool plain)
{
    TTimeAspCharts charts;
    charts.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    charts.Settings.Equinox = 2;
    charts.Settings.NodeMode = 1;
    charts.Settings.Method = c.Method;
    for (int32_t m = 0; m < c.Members; ++m) charts.Persons.push_back(Member(m));
    TListingInputs in;
    for (auto& r : in.Points) r.fill(1);
    const std::vector<int32_t>* rows[5] = {&c.Natal, &c.Progressed, &c.Transit, &c.ConverseP, &c.ConverseT};
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t p : *rows[r]) in.Points[r][p] = 0;
    for (auto& r : in.AspectUse) {
        r.fill(c.Aspects.empty() ? 0 : 1);
        for (int32_t a : c.Aspects) r[a] = 0;
    }
    in.StartValue = c.Start;
    in.EndValue = c.End;
    in.Person = charts.Persons[0];
    in.HN = c.HN;
    in.HarmonicKind = c.HarmonicKind;
    in.DividedHarmonic = c.Divided;
    in.UserSign = c.UserSign;
    in.UserDegree = 17.25;
    in.OrbOn = c.Orb;
    in.Orb = 2.5;
    in.IngressOn = c.Ingress;

    TEphemerisChartSource source(charts, 139.7, 35.7);
    TAspectSearch search;
    search.PlainScan = plain;
    std::vector<TLineData> out;
    TEventSink sink;
    sink.Event = [&](const TAspectEvent& e, bool) {
        TLineData d{e, {}, {}};
        const int32_t k = e.Sample;
        const int32_t rows2[2] = {e.FirstRow, e.SecondRow};
        const int32_t points[2] = {e.First, e.Second};
        for (int32_t s = 0; s < 2; ++s) {
            const int32_t k0 = rows2[s] == RowN ? 0 : k, k1 = rows2[s] == RowN ? 0 : k + 1;
            d.L[2 * s] = search.Longitude(rows2[s], points[s], k0);
            d.L[2 * s + 1] = search.Longitude(rows2[s], points[s], k1);
            d.D[2 * s] = search.Declination(rows2[s], points[s], k0);
            d.D[2 * s + 1] = search.Declination(rows2[s], points[s], k1);
        }
        out.push_back(d);
        return true;
    };
    search.Listing(in, source, sink, {});
    EXPECT_FALSE(search.Failed) << c.Name;
    return out;
}

class QuickScanCases : public ::testing::TestWithParam<TQuickCase> {};

TEST_P(QuickScanCases, EqualsThePlainScanLineForLine)
{
    const TQuickCase& c = GetParam();
    const std::vector<TLineData> quick = Search(c, false), plain = Search(c, true);
    ASSERT_EQ(quick.size(), plain.size());
    ASSERT_GT(plain.size(), 100u) << "the case must find events to compare";
    int32_t ties = 0;
    for (size_t n = 0; n < plain.size(); ++n) {
        const TAspectEvent &a = quick[n].E, &b = plain[n].E;
        ASSERT_EQ(std::tie(a.Moment, a.Ingress, a.Kind, a.FirstRow, a.SecondRow, a.First, a.Second, a.Aspect, a.Phase,
                           a.Sign, a.Backward, a.HourOnly, a.Sample, a.WindowStart),
                  std::tie(b.Moment, b.Ingress, b.Kind, b.FirstRow, b.SecondRow, b.First, b.Second, b.Aspect, b.Phase,
                           b.Sign, b.Backward, b.HourOnly, b.Sample, b.WindowStart))
            << c.Name << " line " << n;
        ASSERT_EQ(std::strcmp(a.FirstLabel, b.FirstLabel), 0) << n;
        ASSERT_EQ(std::strcmp(a.SecondLabel, b.SecondLabel), 0) << n;
        // Bit for bit: the detail of a line is printed from these.
        ASSERT_EQ(std::memcmp(&a.D0, &b.D0, sizeof a.D0), 0) << n;
        ASSERT_EQ(std::memcmp(&a.F, &b.F, sizeof a.F), 0) << n;
        ASSERT_EQ(std::memcmp(quick[n].L, plain[n].L, sizeof quick[n].L), 0) << n;
        ASSERT_EQ(std::memcmp(quick[n].D, plain[n].D, sizeof quick[n].D), 0) << n;
        if (n > 0 && plain[n - 1].E.Moment == b.Moment) ++ties;
    }
    if (c.Transit.size() == 24) {
        EXPECT_GT(ties, 0) << "the finest step must give events of one moment";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, QuickScanCases,
    ::testing::Values(
        // A year of every pair kind, orbs, a user point and ingresses.
        TQuickCase{"AllPairKinds", {0, 1, 4, 9, 11}, {0, 1, 10}, {0, 1, 2, 5, 15}, {0, 3}, {1, 6},
                   1, 1, 20240101, 20250101, 1, 0, -1, 7, true, true, {}},
        // The finest step: every transit point with the angles, one week; many events share a moment.
        TQuickCase{"FinestStepAngles", Range(0, 23), {}, Range(0, 23), {}, {},
                   1, 1, 20240301, 20240308, 1, 0, -1, 3, false, true, {}},
        // K harmonic with a divided-harmonic point, a few aspects only.
        TQuickCase{"KHarmonicSomeAspects", Range(0, 16), {}, Range(0, 9), {}, {},
                   1, 1, 20240101, 20250101, 5, 0, 2, 0, false, false, {0, 4, 5, 9, 13}},
        // A harmonic, orbs, converse transits.
        TQuickCase{"AHarmonicConverse", Range(0, 23), {}, {0, 1, 4}, {}, {0, 1, 4},
                   1, 1, 20240101, 20250101, 7, 1, -1, 11, true, false, {}},
        // A group with the CPS method: progressed longitudes beyond 360 degrees.
        TQuickCase{"GroupCpsUnreducedLongitudes", {0, 1, 5, 6}, {0, 1, 5, 6, 7}, {0, 2}, {5, 6}, {},
                   9, 3, 20240101, 20260101, 1, 0, -1, 1, true, true, {}}),
    [](const ::testing::TestParamInfo<TQuickCase>& info) { return std::string(info.param.Name); });

}  // namespace
