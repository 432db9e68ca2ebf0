// One tick of the chart animation: a one-day step of the transit moment and the redraw of the
// triple wheel with aspect lines into 1000 x 700 panes, in screen mode 0 (one pane) and 1 (four
// panes); beside it the step with the computation alone and the same positions through Swiss
// Ephemeris. Run under `taskset -c 0,1` for steady figures.
#include <benchmark/benchmark.h>

#include <swephexp.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "horoscope/drawing/chart_drawing.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"
#include "horoscope/tools/animation.h"
#include "platform/vcl/vcl.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

constexpr int PaneWidth = 1000;
constexpr int PaneHeight = 700;
std::unique_ptr<vcl::TBitmap> Panes[5];

// Four tabs of two persons each, the factory settings of a fresh installation, aspect lines on,
// a transit animation by one day per step.
void Setup(int32_t screenMode)
{
    ChartStateReset();
    DrawingGeometryReset();
    BaseSettei.SYSTEMDAT = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/";
    TEV64nptKZ701settei::InsFactoryDefaults();
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    BaseSettei.ddu = 0.375;
    ZasouSenMode = 1;
    GamenBunkatu = screenMode;
    for (int p = 1; p <= 4; ++p) {
        Panes[p] = std::make_unique<vcl::TBitmap>();
        Panes[p]->SetSize(PaneWidth, PaneHeight);
        ChartPaneCanvas[p] = Panes[p]->Canvas;
    }
    ChartTabCount = 4;
    for (int t = 0; t < 4; ++t) {
        ChartVal& v = ChartV[t];
        v.Vgamen = 0;  // triple wheel
        v.dhp = 24;
        v.HMN = 1;
        v.NData1[0] = {19900101.0 + t, 120000, 139.6917, 35.6895, "Bench", "", "", 0, false};
        v.NData2[0] = {19850615, 60000, 135.5, 34.7, "Second", "", "", 0, false};
        v.TData = {20261214, 120000, 139.6917, 35.6895, "", "", "", 0, false};
    }
    ChartTabNumber = 0;
    guruguruTarget = 1;
    guruguruKind = 0;
    guruguruDays = 1;
    guruguruHMS = 0;
}

// What the chart window's timer handler does at each tick, without the window's start fields.
void BM_AnimationTick(benchmark::State& state)
{
    Setup(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnimationStep(false, true));
        ChartWritePanes();
    }
    state.counters["lines"] = static_cast<double>(AspectLines(0, 1).size());
}
BENCHMARK(BM_AnimationTick)->ArgName("screen_mode")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The step and the chart computation of the current tab, no drawing.
void BM_AnimationTickComputation(benchmark::State& state)
{
    Setup(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnimationStep(false, false));
        benchmark::DoNotOptimize(CulculatePoint(0, 1));
    }
}
BENCHMARK(BM_AnimationTickComputation)->Unit(benchmark::kMillisecond);

// The same positions through Swiss Ephemeris: Sun to Pluto and the two nodes with speeds and
// the houses, for each of the three rings, the transit day advancing at every step.
void BM_AnimationTickSwissEphemeris(benchmark::State& state)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    constexpr int32_t Bodies[] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,      SE_JUPITER,
                                  SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_TRUE_NODE, SE_MEAN_NODE};
    const double natal = swe_julday(1990, 1, 1, 3, SE_GREG_CAL);
    double transit = swe_julday(2026, 12, 14, 3, SE_GREG_CAL);
    char err[AS_MAXCH];
    double xx[6], cusps[13], ascmc[10];
    for (auto _ : state) {
        transit += 1;
        // natal, progressed (a day for a year) and transit moments
        const double rings[3] = {natal, natal + (transit - natal) / 365.2422, transit};
        for (const double jd : rings) {
            for (const int32_t b : Bodies) benchmark::DoNotOptimize(swe_calc_ut(jd, b, SEFLG_SWIEPH | SEFLG_SPEED, xx, err));
            benchmark::DoNotOptimize(swe_houses_ex(jd, 0, 35.6895, 139.6917, 'P', cusps, ascmc));
        }
    }
}
BENCHMARK(BM_AnimationTickSwissEphemeris)->Unit(benchmark::kMillisecond);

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
