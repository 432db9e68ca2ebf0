/*
 * Holds the storage for the chart state and the two aspect tables. ChartStateReset restores the
 * start-up values: equinox mode BUNTEN 2, node mode 1, no parallax, the default orbs, and only
 * conjunction and class-1 aspects switched on.
 */
#include "horoscope_small/chart_state.h"

#include "horoscope_small/chart_calc.h"

namespace TEV64horon001 {

const std::array<double, 26> AspectAngle = {0,     30,    36,  45,        51.42857, 60,  72,  90,  120,
                                            135,   144,   150, 180,       210,      216, 225, 240, 270,
                                            288,   300,   308.57143, 315, 324,      330, 0,   0};
const std::array<int32_t, 26> AspectClass = {0, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 2, 1,
                                             2, 2, 2, 1, 1, 2, 1, 2, 2, 2, 2, 2, 2};

NatalDataRecord ChartData;
int64_t ChartET = 0;
double RAMC = 0;
PlanetPoints RawPoints{};
ChartPointTable ChartPoints{};
CuspTable HouseCusps{};
uint8_t THO = 0;
int32_t CoordMode = 0;
UvmqxBaseSettei BaseSettei;
uint8_t NOD = 1;
uint8_t SIS = 0;
int64_t SyunbuntenTime = 0;
AspectUseTable AspectUse{};
OrbTable Orbs{};
LanguageDataString LanguageDataStr2;
void (*ShowChartMessage)(const std::string& text) = nullptr;

void ChartStateReset()
{
    ChartData = NatalDataRecord{};
    // ChartWrite draws nothing while this is false, so a reset chart stays blank until a
    // calculation sets it.
    ChartPointsValid = false;
    ChartET = 0;
    RAMC = 0;
    RawPoints = {};
    ChartPoints = {};
    HouseCusps = {};
    THO = 0;
    CoordMode = 0;
    BaseSettei = UvmqxBaseSettei{};
    BaseSettei.BUNTEN = 2;
    NOD = 1;
    SIS = 0;
    SyunbuntenTime = 0;
    // A 1 switches an aspect off, so every class-2 entry starts off, parallels 24 and 25 included.
    for (std::size_t i = 0; i < AspectUse.size(); ++i) AspectUse[i] = AspectClass[i] == 2 ? 1 : 0;
    Orbs = {6, 6, 3, 3, 3, 3, 1, 1, 1, 1};
}

}  // namespace TEV64horon001
