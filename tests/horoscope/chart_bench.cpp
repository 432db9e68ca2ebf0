// One full chart tab and one solar-return search, ours beside the same work through Swiss
// Ephemeris.
#include <benchmark/benchmark.h>

#include <swephexp.h>

#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

constexpr int32_t Frame = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_SPEED;
constexpr ORBs Orbs = {8, 6, 2, 1.5, 3.5, 3, 1, 0.8, 1, 0.3};

void Setup()
{
    static bool done = false;
    if (done) return;
    done = true;
    ChartStateReset();
    BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
    BaseSettei.ddu = 0.375;
    ChartVal& v = ChartV[0];
    v.dhp = 24;
    v.HMN = 1;
    v.TIPROG = 1;
    v.NData1[0] = {19900515, 143000, 139.7, 35.7, "", "", "", 0, false};
    v.NData2[0] = {19850101, 60000, -0.1, 51.5, "", "", "", 0, false};
    v.TData = {20240301, 120000, 139.7, 35.7, "", "", "", 0, false};
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
}

// What a pass found in one test: the aspect, the parallel and the contra-parallel.
int Found(const Aspects& r)
{
    return static_cast<int>(r.Asp >= 0) + static_cast<int>(r.Ppp >= 0) + static_cast<int>(r.Ppc >= 0);
}

// Aspects among the three rings of the first person and between the two natal rings, with the
// orb and use sets prepared once for the pass, as the chart's own passes do.
int AspectPass(const PlanetPointNPT& t, int pane)
{
    const TAspectTest test = AspectTestOf(0, Orbs, at[0]);
    int found = 0;
    for (int r1 = 0; r1 < 3; ++r1)
        for (int r2 = r1; r2 < 3; ++r2)
            for (int a = 0; a < 24; ++a)
                for (int b = (r1 == r2 ? a + 1 : 0); b < 24; ++b)
                    found += Found(ASPECT(t[a][r1][pane], t[b][r2][pane], test));
    for (int a = 0; a < 24; ++a)
        for (int b = 24; b < 48; ++b) found += Found(ASPECT(t[a][0][pane], t[b][0][pane], test));
    return found;
}

// The same pass through the aspect test that takes the sets at every call.
int AspectPassPerCall(const PlanetPointNPT& t, int pane)
{
    int found = 0;
    for (int r1 = 0; r1 < 3; ++r1)
        for (int r2 = r1; r2 < 3; ++r2)
            for (int a = 0; a < 24; ++a)
                for (int b = (r1 == r2 ? a + 1 : 0); b < 24; ++b)
                    found += Found(ASPECT(t[a][r1][pane], t[b][r2][pane], 0, Orbs, 0, 0, at[0]));
    for (int a = 0; a < 24; ++a)
        for (int b = 24; b < 48; ++b)
            found += Found(ASPECT(t[a][0][pane], t[b][0][pane], 0, Orbs, 0, 0, at[0]));
    return found;
}

// The positions of the Swiss Ephemeris side of a full tab: 11 bodies (ecliptic and equatorial)
// and the houses at the five moments of the rings.
void SwissEphemerisRings(PlanetPointNPT& t)
{
    const double natal1 = 2448027.7292, natal2 = 2446066.375, transit = 2460370.625;
    const double moments[5] = {natal1, natal1 + (transit - natal1) / 365.2422, transit, natal2,
                               natal2 + (transit - natal2) / 365.2422};
    const int32_t bodies[11] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER,
                                SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_TRUE_NODE};
    for (int m = 0; m < 5; ++m) {
        const int ring = m == 0 || m == 3 ? 0 : m == 2 ? 2 : 1;
        const int offset = m >= 3 ? 24 : 0;
        for (int k = 0; k < 11; ++k) {
            double xx[6];
            swe_calc(moments[m], bodies[k], Frame, xx, nullptr);
            t[k + offset][ring][1].LP = xx[0];
            t[k + offset][ring][1].DX = xx[3];
            swe_calc(moments[m], bodies[k], Frame | SEFLG_EQUATORIAL, xx, nullptr);
            t[k + offset][ring][1].DC = xx[1];
        }
        double cusps[13], ascmc[10];
        swe_houses_ex(moments[m], 0, 35.7, 139.7, 'P', cusps, ascmc);
        benchmark::DoNotOptimize(cusps);
    }
}

void BM_FullTab(benchmark::State& state)
{
    Setup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CulculatePoint(0, 1));
        benchmark::DoNotOptimize(AspectPass(NPTPoints, 1));
    }
}
BENCHMARK(BM_FullTab);

void BM_FullTabSwissEphemeris(benchmark::State& state)
{
    Setup();
    static PlanetPointNPT t{};
    for (auto _ : state) {
        SwissEphemerisRings(t);
        benchmark::DoNotOptimize(AspectPass(t, 1));
    }
}
BENCHMARK(BM_FullTabSwissEphemeris);

// The two halves of a full tab on their own: the positions (ours, Swiss Ephemeris) and the
// aspect pass that both sides share.
void BM_TabPositions(benchmark::State& state)
{
    Setup();
    for (auto _ : state) benchmark::DoNotOptimize(CulculatePoint(0, 1));
}
BENCHMARK(BM_TabPositions);

void BM_TabPositionsSwissEphemeris(benchmark::State& state)
{
    Setup();
    static PlanetPointNPT t{};
    for (auto _ : state) {
        SwissEphemerisRings(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TabPositionsSwissEphemeris);

void BM_TabAspectPass(benchmark::State& state)
{
    Setup();
    (void)CulculatePoint(0, 1);
    for (auto _ : state) benchmark::DoNotOptimize(AspectPass(NPTPoints, 1));
}
BENCHMARK(BM_TabAspectPass);

void BM_TabAspectPassPerCall(benchmark::State& state)
{
    Setup();
    (void)CulculatePoint(0, 1);
    for (auto _ : state) benchmark::DoNotOptimize(AspectPassPerCall(NPTPoints, 1));
}
BENCHMARK(BM_TabAspectPassPerCall);

// An animation frame: the transit moment moves on by ten minutes at every tab.
void BM_AnimatedTab(benchmark::State& state)
{
    Setup();
    int64_t step = 0;
    for (auto _ : state) {
        ChartV[0].TData.Dhms = 120000 + 1000 * (step++ % 12);
        benchmark::DoNotOptimize(CulculatePoint(0, 1));
    }
    ChartV[0].TData.Dhms = 120000;
}
BENCHMARK(BM_AnimatedTab);

void BM_SolarReturnSearch(benchmark::State& state)
{
    Setup();
    ChartV[0].TITRAN = 1;
    Etnatal = TEV64vmqxcommA1::DYDTtoEphmerisTime(19900515, 143000, 0.375, 0);
    for (auto _ : state) {
        ChartV[0].TData.Dymd = 20240801;
        ChartV[0].TData.Dhms = 120000;
        benchmark::DoNotOptimize(CulculatePointTransitK(0));
    }
    ChartV[0].TITRAN = 0;
}
BENCHMARK(BM_SolarReturnSearch);

void BM_SolarReturnSearchSwissEphemeris(benchmark::State& state)
{
    Setup();
    double xx[6];
    swe_calc(2448027.7292, SE_SUN, Frame, xx, nullptr);
    char err[AS_MAXCH];
    for (auto _ : state) benchmark::DoNotOptimize(swe_solcross(xx[0], 2460523.0 - 120, Frame, err));
}
BENCHMARK(BM_SolarReturnSearchSwissEphemeris);

}  // namespace

BENCHMARK_MAIN();
