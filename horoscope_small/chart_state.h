#pragma once
// Chart state of the one-wheel horoscope program: the chart record, the computed points and
// cusps, the house system, the equinox settings and the aspect tables. It lives for the program's
// lifetime; ChartCalc fills it and the window, the drawing and the settings read it.
#include <array>
#include <cstdint>
#include <string>

#include "core/ephemeris.h"
#include "core/language.h"
#include "core/natal_record.h"
#include "core/settings.h"

namespace TEV64horon001 {

using TEV64vmqxcommA1::LanguageDataString;
using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommA1::PlanetPointData;
using TEV64vmqxcommA1::PlanetPoints;
using TEV64vmqxcommA1::UvmqxBaseSettei;

/// One aspect test result.
struct Aspects {
    int32_t Asp = -1;  // aspect index 0..23 of the last match; -1 none
    int32_t Ast = 0;   // 1 once a match lies within its tight limit
    int32_t Aas = 0;   // motion case of the last match: 0 applying, 1 separating
    double Aor = 100;  // signed error of the last match in degrees; 100 none
    int32_t Ppp = -1;  // 24 parallel, else -1
    int32_t Ppt = 0;   // 1 parallel within the tight limit
    int32_t Ppc = -1;  // 25 contra-parallel, else -1
    int32_t Pct = 0;   // 1 contra-parallel within the tight limit
    double pop = 100;  // |difference| of the latitude-like coordinates when parallel, else 100
    double poc = 100;  // |sum| of them when contra-parallel, else 100
};

using OrbTable = std::array<double, 10>;
using AspectUseTable = std::array<uint8_t, 26>;
using CuspTable = std::array<double, 25>;
using ChartPointTable = std::array<PlanetPointData, 24>;

/// Angles of the 24 aspects in degrees (index 24 parallel and 25 contra-parallel: 0).
extern const std::array<double, 26> AspectAngle;
/// Class of each aspect: 0 conjunction, 1 major, 2 the others (parallels included).
extern const std::array<int32_t, 26> AspectClass;

/// The chart moment (local time at the zone ddu), place and title.
extern NatalDataRecord ChartData;
/// The chart moment as ephemeris time.
extern int64_t ChartET;
/// Sidereal angle of the chart moment in radians, for the house-space coordinates.
extern double RAMC;
/// Points 0..23 as the ephemeris reader left them.
extern PlanetPoints RawPoints;
/// Points 0..23 with the three coordinate pairs, rounded to 1e-6 degree.
extern ChartPointTable ChartPoints;
/// House cusps in degrees, [0, 360), rounded to 1e-6; entries a system does not write keep their
/// values.
extern CuspTable HouseCusps;
/// House system: 0 Placidus, 1 Campanus, 2 Regiomontanus, 3 Egypt, 4 Koch, 5 Equal, 6 SolarSign,
/// 7 Solar, 8 Geodetic.Pla., 9 Geodetic.Koch, 10 AsnSign.
extern uint8_t THO;
/// Coordinate mode: 0 ecliptic (LP, DC), 2 equatorial (RA, BP), 4 house space (HX, HZ).
extern int32_t CoordMode;
/// The program's base settings (EPHEMERIS, ddu, BUNTEN ...).
extern UvmqxBaseSettei BaseSettei;
/// Node mode (0 from the file, 1 true, 2 mean) and parallax flag (1 topocentric Moon).
extern uint8_t NOD;
extern uint8_t SIS;
/// Epoch of equinox mode 4 (ephemeris time).
extern int64_t SyunbuntenTime;
/// 0 = the aspect is looked for.
extern AspectUseTable AspectUse;
/// Orbs: first class applying/separating wide, then tight; second class the same; parallels
/// wide and tight.
extern OrbTable Orbs;
/// The suite's common texts.
extern LanguageDataString LanguageDataStr2;

/// Common texts of the eclipse notes and of the lunation titles that call for the eclipse test.
inline constexpr int32_t SolarEclipseText = 482;
inline constexpr int32_t LunarEclipseText = 486;
inline constexpr int32_t NewMoonTitleText = 490;
inline constexpr int32_t FullMoonTitleText = 492;

/// Shown when the ephemeris file is missing or does not cover the moment.
inline constexpr const char* EphemerisMissingMessage = "天文暦が無いか範囲外です。";

/// Where messages go (the window sets it; nothing is shown while it is empty).
extern void (*ShowChartMessage)(const std::string& text);

/// Puts the whole chart state back to its start-up values (tests and start-up).
void ChartStateReset();

}  // namespace TEV64horon001
