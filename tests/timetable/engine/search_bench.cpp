// Search benchmarks, each beside the same scan fed by Swiss Ephemeris positions (swe_calc_ut at the
// same step, the chart angles from swe_houses_ex), so that the figures compare.
//  A: one person, natal points 0-23 and a user point against transit points 0-9 and 15-23, all
//     fifteen columns, ingresses on, one year; the events go to a counting sink.
//  B: the same with all 24 transit points, the angles included, so the finest step (864 s); one
//     year, the list capped and every line written to a file in a temporary folder. The Swiss side
//     of B runs over one week.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/angles.h"
#include "core/timescale.h"
#include "timetable/engine/aspect_search.h"
#include "timetable/settings/event_lines.h"

namespace {
using namespace TEV64timeasp;
using TEV64vmqxcommA1::DC360;

constexpr double Rad = 180.0 / 3.14159265358979323846;

NatalDataRecord Person()
{
    NatalDataRecord person;
    person.Dymd = 19850310;
    person.Dhms = 83000;
    person.Dlon = 139.7;
    person.Dlat = 35.7;
    return person;
}

TTimeAspCharts Charts()
{
    TTimeAspCharts charts;
    charts.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    charts.Settings.Equinox = 2;
    charts.Settings.NodeMode = 1;
    charts.Persons = {Person()};
    return charts;
}

TListingInputs Inputs(bool angles, double start, double end)
{
    TListingInputs in;
    for (auto& r : in.Points) r.fill(1);
    for (auto& r : in.AspectUse) r.fill(0);
    for (int32_t p = 0; p < 24; ++p) in.Points[RowN][p] = 0;
    for (int32_t p = 0; p < 24; ++p)
        if (angles || p < 10 || p >= 15) in.Points[RowT][p] = 0;
    in.UserSign = 5;
    in.UserDegree = 12;
    in.IngressOn = true;
    in.StartValue = start;
    in.EndValue = end;
    in.Person = Person();
    return in;
}

// Chart points taken from Swiss Ephemeris: the bodies by number, the angles from the houses.
class TSwissChartSource : public TChartSource {
public:
    TSwissChartSource(const TListingInputs& in, double lon, double lat) : In_(in), Lon_(lon), Lat_(lat)
    {
        static bool pathSet = false;
        if (!pathSet) {
            swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
            pathSet = true;
        }
    }
    bool Natal(TCurrentChart& chart, int64_t& birth) override
    {
        const NatalDataRecord r = Person();
        birth = BirthMoment(r, In_.Zone, In_.Calendar);
        std::array<int32_t, 25> all{};
        return Compute(birth, r.Dlon, r.Dlat, all, chart);
    }
    bool Row(int32_t row, int64_t t, TCurrentChart& chart) override
    {
        return Compute(t, Lon_, Lat_, In_.Points[row], chart);
    }

private:
    const TListingInputs& In_;
    double Lon_, Lat_;

    static int32_t Body(int32_t p)
    {
        static const int32_t further[] = {SE_CHIRON, SE_PHOLUS, SE_CERES, SE_PALLAS, SE_JUNO, SE_VESTA, SE_MEAN_APOG};
        if (p <= 9) return p;
        if (p == 15) return SE_TRUE_NODE;
        if (p == 16) return SE_OSCU_APOG;
        return further[p - 17];
    }

    // Longitudes and declinations of the chosen points (cell 0) at the ephemeris time t.
    bool Compute(int64_t t, double lon, double lat, const std::array<int32_t, 25>& chosen, TCurrentChart& c)
    {
        char err[AS_MAXCH];
        const double jdTT = static_cast<double>(t) / 86400.0 + 2400000.5;
        const double jdUT = jdTT - swe_deltat(jdTT);
        double nut[6];
        if (swe_calc_ut(jdUT, SE_ECL_NUT, 0, nut, err) < 0) return false;
        const double eps = nut[0];
        auto declination = [&](double l, double b) {
            double in[3] = {l, b, 1}, out[3];
            swe_cotrans(in, out, -eps);
            return out[1];
        };
        bool angles = false;
        for (int32_t p = 10; p <= 14; ++p) angles = angles || chosen[p] == 0;
        const bool needSunMoon = chosen[14] == 0;
        for (int32_t p = 0; p < ChartPointCount; ++p) {
            if (p >= 10 && p <= 14) continue;
            if (chosen[p] != 0 && !(needSunMoon && p <= 1)) continue;
            double x[6];
            if (swe_calc_ut(jdUT, Body(p), SEFLG_SWIEPH, x, err) < 0) return false;
            c.Lon[p] = x[0];
            c.Dec[p] = declination(x[0], x[1]);
        }
        if (angles) {
            double cusps[13], ascmc[10];
            if (swe_houses_ex(jdUT, 0, lat, lon, 'P', cusps, ascmc) < 0) return false;
            c.Lon[10] = ascmc[SE_ASC];
            c.Lon[11] = ascmc[SE_MC];
            c.Lon[12] = ascmc[SE_VERTEX];
            c.Lon[13] = ascmc[SE_EQUASC];
            c.Lon[14] = DC360(c.Lon[10] + c.Lon[1] - c.Lon[0]);
            for (int32_t p = 10; p <= 14; ++p) c.Dec[p] = declination(c.Lon[p], 0);
        }
        return true;
    }
};

struct TRun {
    int64_t Events = 0;
    int64_t Listed = 0;
    uintmax_t FileBytes = 0;
};

// One search; with a file, every line goes to it in its code-page form, one window at a time as
// the result window writes it, and the list is counted.
TRun Search(const TListingInputs& in, TChartSource& source, const std::filesystem::path& file)
{
    TAspectSearch search;
    TEventSink sink;
    TRun run;
    std::FILE* out = file.empty() ? nullptr : std::fopen(file.c_str(), "wb");
    TEV64timeout::TLineCoder coder = TEV64timeout::MakeLineCoder(TEV64timeout::TLineForm::CodePage, {});
    std::string bytes;
    bool written = true;
    const auto write = [&] {
        written = written && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        bytes.clear();
    };
    sink.Event = [&](const TAspectEvent& e, bool toList) {
        ++run.Events;
        if (toList) ++run.Listed;
        if (out) {
            TEV64timeout::AppendEventLine(bytes, coder, search, e);
            bytes += "\r\n";
        }
        return written;
    };
    sink.WindowDone = [&](int64_t, int32_t) {
        if (out) write();
    };
    search.Listing(in, source, sink, [] {});
    if (out) {
        write();
        std::fclose(out);
        run.FileBytes = std::filesystem::file_size(file);
    }
    if (search.Failed || !written) run.Events = -1;
    return run;
}

void Report(benchmark::State& state, const TRun& run)
{
    state.counters["events"] = static_cast<double>(run.Events);
    if (run.Listed) state.counters["listed"] = static_cast<double>(run.Listed);
    if (run.FileBytes) state.counters["file_bytes"] = static_cast<double>(run.FileBytes);
    if (run.Events < 0) state.SkipWithError("the search failed");
}

std::filesystem::path TempFile(const char* name)
{
    const auto folder = std::filesystem::temp_directory_path() / "timetable_bench";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// One benchmark run: our positions or the Swiss side's, search A (false) or B (true), from
// 2000-01-01 to the end date, the lines written to a temporary file when a file name is given.
enum class TSide { Ours, Swiss };

void RunSearch(benchmark::State& state, TSide side, bool finest, double endValue, const char* fileName)
{
    TTimeAspCharts charts = Charts();
    const TListingInputs in = Inputs(finest, 20000101, endValue);
    const std::filesystem::path file = fileName != nullptr ? TempFile(fileName) : std::filesystem::path{};
    TRun run;
    for (auto _ : state) {
        if (side == TSide::Swiss) {
            TSwissChartSource source(in, 139.7, 35.7);
            run = Search(in, source, file);
        } else {
            TEphemerisChartSource source(charts, 139.7, 35.7);
            run = Search(in, source, file);
        }
        benchmark::DoNotOptimize(run.Events);
    }
    if (!file.empty()) std::filesystem::remove(file);
    Report(state, run);
}

// A: one year, events counted; ours and the Swiss side.
BENCHMARK_CAPTURE(RunSearch, SearchA, TSide::Ours, false, 20010101, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, SearchA_Swiss, TSide::Swiss, false, 20010101, nullptr)->Unit(benchmark::kMillisecond);
// B: one year with every line written to the file, and the search alone.
BENCHMARK_CAPTURE(RunSearch, SearchB, TSide::Ours, true, 20010101, "search_b.asp")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(RunSearch, SearchB_CountOnly, TSide::Ours, true, 20010101, nullptr)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// B over one week, both sides, with the file and without.
BENCHMARK_CAPTURE(RunSearch, SearchB_OneWeek, TSide::Ours, true, 20000108, "search_b_week.asp")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, SearchB_Swiss_OneWeek, TSide::Swiss, true, 20000108, "search_b_swiss.asp")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, SearchB_OneWeek_CountOnly, TSide::Ours, true, 20000108, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, SearchB_Swiss_OneWeek_CountOnly, TSide::Swiss, true, 20000108, nullptr)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
