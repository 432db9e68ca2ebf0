// One recomputation and redraw of the one-wheel chart at 1600 x 1000, the work of every command
// and of each live-mode tick: positions, houses and aspects, then the whole picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "core/language.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/drawing/chart_write.h"
#include "horoscope_small/live_settings.h"
#include "horoscope_small/settings_file.h"
#include "platform/vcl/vcl.h"

namespace {
using namespace TEV64horon001;

void BM_ChartCalcAndWrite(benchmark::State& state)
{
    ChartStateReset();
    WheelStateReset();
    (void)TEV64vmqxcommA1::LanguageDataRead(SUITE_SOURCE_DIR "/data/sysTEV64/langu/TEV64common.jpn", LanguageDataStr2);
    SetteiToLiveState(DefaultHoronSettei(0));
    BaseSettei.EPHEMERIS = SMALL_EPHEMERIS;
    BaseSettei.ddu = 0.375;
    ChartData.Dymd = 19900101;
    ChartData.Dhms = 120000;
    ChartData.Dlon = 139.6917;
    ChartData.Dlat = 35.6895;
    auto image = std::make_unique<vcl::TBitmap>();
    ChartImage = image.get();
    for (auto _ : state) {
        ChartCalc();
        ChartWrite(1600, 1000);
        ++ChartData.Dhms;  // a new second, as the live mode draws
    }
    if (!ChartPointsValid) state.SkipWithError("the ephemeris file was not read");
    ChartImage = nullptr;
}
BENCHMARK(BM_ChartCalcAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    (void)vcl::LoadSymbolFont(SYMBOL_FONT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
