// Search A: one person, natal points 0-23 and a user point against transit points 0-9 and 15-23,
// all fifteen columns, ingresses on, one year; the events go to a counting sink.
#include <benchmark/benchmark.h>

#include "timetable/engine/aspect_search.h"

namespace {
using namespace TEV64timeasp;

void SearchA(benchmark::State& state)
{
    NatalDataRecord person;
    person.Dymd = 19850310;
    person.Dhms = 83000;
    person.Dlon = 139.7;
    person.Dlat = 35.7;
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
    in.UserSign = 5;
    in.UserDegree = 12;
    in.IngressOn = true;
    in.StartValue = 20000101;
    in.EndValue = 20010101;
    in.Person = person;
    int64_t events = 0;
    for (auto _ : state) {
        TEphemerisChartSource source(charts, 139.7, 35.7);
        TAspectSearch search;
        TEventSink sink;
        events = 0;
        sink.Event = [&](const TAspectEvent&, bool) {
            ++events;
            return true;
        };
        search.Listing(in, source, sink, [] {});
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(SearchA)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
