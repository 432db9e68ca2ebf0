// Redraw of the chart picture: the triple wheel of two persons with aspect lines into a
// 1280 x 900 pane, the same without the computation, and the four-pane redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "horoscope/drawing/chart_drawing.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"
#include "platform/vcl/vcl.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

std::unique_ptr<vcl::TBitmap> Panes[5];

void Setup()
{
    ChartStateReset();
    DrawingGeometryReset();
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    BaseSettei.ddu = 0.375;
    ChartColor.Back = 0xFFFFFF;
    ChartColor.Line = 0x404040;
    ChartColor.Sign = 0x0000B0;
    ChartColor.Val = 0x505050;
    for (auto& p : ChartColor.Plans) p = {0x800000, 0x007000, 0x0000A0};
    for (int p = 1; p <= 4; ++p) {
        Panes[p] = std::make_unique<vcl::TBitmap>();
        Panes[p]->SetSize(1280, 900);
        ChartPaneCanvas[p] = Panes[p]->Canvas;
    }
    ZasouSenMode = 1;
    for (auto& o : orb) o = {6, 6, 1, 1, 2, 2, 0.5, 0.5, 1, 0.3};
    ChartTabCount = 4;
    for (int t = 0; t < 4; ++t) {
        ChartVal& v = ChartV[t];
        v.dhp = 24;
        v.HMN = 1;
        v.VgamenMem = 0;  // both persons
        auto& n = v.NData1[0];
        n.Dymd = 19900101 + t;
        n.Dhms = 120000;
        n.Dlon = 139.6917;
        n.Dlat = 35.6895;
        n.Dnam = "Bench";
        v.NData2[0] = n;
        v.NData2[0].Dymd = 19850615;
        v.TData = n;
        v.TData.Dymd = 20261214;
    }
}

// Argument 0: every aspect kind used with 6-degree orbs (about 4200 lines); 1: the major aspects
// only with the same orbs; 2: the factory settings of a fresh installation (the points, aspects,
// orbs and colours a user sees first).
void BM_TripleWheelRedraw(benchmark::State& state)
{
    Setup();
    if (state.range(0) == 2) {
        BaseSettei.SYSTEMDAT = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/";
        TEV64nptKZ701settei::InsFactoryDefaults();
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        ZasouSenMode = 1;
    }
    if (state.range(0) == 1)
        for (auto& u : at) {
            u.fill(1);
            for (int k : {0, 5, 7, 8, 12, 16, 17, 19}) u[static_cast<std::size_t>(k)] = 0;
        }
    for (auto _ : state) ChartWriting1(0, 1);
    state.counters["lines"] = static_cast<double>(AspectLines(0, 1).size());
}
BENCHMARK(BM_TripleWheelRedraw)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The aspect-line geometry alone (no drawing) of a chart computed and drawn once; arguments as
// for BM_TripleWheelRedraw.
void BM_TripleWheelAspectLines(benchmark::State& state)
{
    Setup();
    if (state.range(0) == 1)
        for (auto& u : at) {
            u.fill(1);
            for (int k : {0, 5, 7, 8, 12, 16, 17, 19}) u[static_cast<std::size_t>(k)] = 0;
        }
    ChartWriting1(0, 1);
    for (auto _ : state) benchmark::DoNotOptimize(AspectLines(0, 1));
    state.counters["lines"] = static_cast<double>(AspectLines(0, 1).size());
}
BENCHMARK(BM_TripleWheelAspectLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The computation alone, to tell what the drawing adds.
void BM_TripleWheelComputation(benchmark::State& state)
{
    Setup();
    for (auto _ : state) benchmark::DoNotOptimize(CulculatePoint(0, 1));
}
BENCHMARK(BM_TripleWheelComputation)->Unit(benchmark::kMillisecond);

// The drawing alone: wheel, captions, tables and aspect lines of a chart computed once.
void BM_TripleWheelDrawingOnly(benchmark::State& state)
{
    Setup();
    ChartWriting1(0, 1);
    for (auto _ : state) {
        WheelWrite(0, 1);
        ChartCaptionsWrite(0, 1);
        CAspect(0, 1);
    }
    state.counters["lines"] = static_cast<double>(AspectLines(0, 1).size());
}
BENCHMARK(BM_TripleWheelDrawingOnly)->Unit(benchmark::kMillisecond);

void BM_FourPaneRedraw(benchmark::State& state)
{
    Setup();
    GamenBunkatu = 1;
    for (auto _ : state) ChartWritePanes();
}
BENCHMARK(BM_FourPaneRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const std::string eph = CHART_EPHEMERIS;
    vcl::LoadSymbolFont(eph.substr(0, eph.rfind("/eph/")) + "/vmqxeudc.tte");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
