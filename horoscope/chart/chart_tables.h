#pragma once
// The computed chart tables that every drawing routine, the hit test, the commands and the tool
// windows read, and the small position routines the chart computation shares with them.
#include <array>
#include <cstdint>
#include <string>

#include "core/ephemeris.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::PlanetPoints;

/// Points 0..47 x ring 0..2 (natal, progressed, transit) x pane 1..4.
using PlanetPointNPT = std::array<std::array<TRangeArray<PlanetPointData, 1, 4>, 3>, 48>;
/// House cusps and angles: rows 0..24 first person, 25..49 second person; column = ring.
using houseDegree = std::array<std::array<double, 3>, 50>;

/// Angle constants of the chart engine: these values, not the exact multiples of pi.
inline constexpr double ChartTwoPi = 6.283185303179587;
inline constexpr double ChartPi = 3.1415926515897934;
inline constexpr double ChartHalfPi = 1.5707963257948967;
inline constexpr double ChartRad = 57.29577954955794;

// Written by CulculatePoint and the house, progression and return routines; overwritten by each
// computation; read by everything that draws or inspects a chart.
extern PlanetPointNPT NPTPoints;
extern PlanetPoints PP;    // working set of the last read or progression
extern PlanetPoints ppk;   // working set of the progressions; substitute of a failed read
extern houseDegree Ghouse;
extern Aspects Tasp;       // last aspect test result kept by the callers
extern int64_t Etnatal, Etnatal2, Etprogr, Etprogr2, Ettrans;  // ephemeris times, seconds
extern double r3H;         // local sidereal angle (radians) of the natal moment at the natal longitude
extern double r3Hlat;      // the latitude that goes with r3H: the house-space frame of the pane
extern std::array<std::array<double, 201>, 48> cPPL;  // composite members' longitudes
extern std::array<std::array<double, 201>, 48> cPPD;  // composite members' declinations
extern double Lp, Dc, Ra, Bp, HHx, HHz;               // scratch coordinates

/// Moment of the averaged-moment composite of the last computation (ephemeris time) and its local
/// date and time at ddu, kept here so that the member records never change.
extern int64_t GouseiMoment;
extern double GouseiDymd, GouseiDhms;

/// Ephemeris reads that failed since the last ChartReadClear.
extern int32_t ChartReadFailures;
/// Whether the failure has been reported to the user since the last ChartReadClear.
extern bool ChartFailureShown;
/// Per pane 1..4: the last computation read every position it needed.
extern TRangeArray<bool, 1, 4> ChartPaneValid;
/// The moment (ephemeris time) of the first read that failed since the last ChartReadClear, and
/// per pane 1..4 that of the pane's last computation (meaningful where ChartPaneValid is false).
extern int64_t ChartFailedMoment;
extern TRangeArray<int64_t, 1, 4> ChartPaneFailedMoment;

/// Set by the chart window: stops its animation timer. May stay null.
extern void (*ChartStopTimer)();
/// Set by the chart window: shows a text in a message box. May stay null.
extern void (*ChartMessage)(const std::string& text);
/// What a failed read of moment et from the ephemeris file says: the file's days (whole local
/// days at the zone) for a moment outside it, a damaged file as damaged, a file not set or not there with its path, else the
/// program's own text (program text 164; without the language texts a fixed one naming the file).
[[nodiscard]] std::string ChartEphemerisFailureText(const std::string& ephemerisFile, int64_t et, double zone);

/// What the last computation of pane (1..4) says about its failed read: ChartEphemerisFailureText
/// of the pane's first failed moment, for a window that shows that computation's positions.
[[nodiscard]] std::string ChartPaneFailureText(int32_t pane);
/// For a tool window that shows the positions of the last computation of pane (1..4): whether
/// they were read. When they were not, the first call with told false tells why through
/// ChartMessage (ChartPaneFailureText) and sets told, so that the window's redraws stay quiet.
[[nodiscard]] bool ChartPanePositionsRead(int32_t pane, bool& told);

/// Starts a computation or search: forgets earlier read failures and their report.
void ChartReadClear() noexcept;
/// The chart window's drawing of a pane (at every resize, tab change and the start-up's second
/// drawing): while one lives, a fault of the file or a moment outside it that was told already is
/// not told again. Commands and tool windows that compute on request tell it each time.
class TChartDrawingReads {
public:
    TChartDrawingReads() noexcept;
    ~TChartDrawingReads();
    TChartDrawingReads(const TChartDrawingReads&) = delete;
    TChartDrawingReads& operator=(const TChartDrawingReads&) = delete;
};
/// After a computation that read everything, or new base settings: every fault is told again.
void ChartToldFailuresForget() noexcept;

/// Reads points 0..23 for a moment and place with the chart options. On failure (missing file,
/// moment outside the file, damaged file) stops the animation timer, copies ppk into points,
/// counts the failure and reports it once (program language text 164).
/// @return 0 read; not 0 failed
int32_t ReadingPlanetPoint(int64_t et, double lon, double lat, const std::string& ephemerisFile, uint8_t equinoxMode,
                           uint8_t nodeMode, uint8_t parallax, int64_t epoch, PlanetPoints& points);
/// One point with the base settings and chart options; on failure reports text 164 (once) and
/// gives LP, DC, DR 0. status (optional) receives 0 or not 0.
PlanetPointData ReadingPlanetPoint2(int64_t et, double lon, double lat, int32_t point, int32_t extra);
PlanetPointData ReadingPlanetPoint2(int64_t et, double lon, double lat, int32_t point, int32_t extra,
                                    int32_t& status);
/// ReadingPlanetPoint with the ephemeris file, equinox mode, node mode, parallax and fixed
/// equinox of the base settings and chart options.
int32_t ReadChartPoints(int64_t et, double lon, double lat, PlanetPoints& points);

/// One point of ReadChartPoints (exactly the value that the whole read gives), for the searches
/// that follow one body. On failure p becomes that point of ppk and the failure is counted and
/// reported as by ReadingPlanetPoint.
/// @return 0 read; not 0 failed
int32_t ReadChartPoint(int64_t et, double lon, double lat, int32_t point, PlanetPointData& p);

/// Copies points 0..23 into ring and pane of table (first person) with RA, BP, HX, HZ, each
/// rounded to 1e-6 degree, and the ring's user point in point 23.
void SetPlanetsPointsLPRAHH(int32_t ring, int32_t pane, const PlanetPoints& points, PlanetPointNPT& table);
/// The same into points 24..47 (second person; rings 0 and 1), user point in point 47.
void SetPlanetsPointsLPRAHH2(int32_t ring, int32_t pane, const PlanetPoints& points, PlanetPointNPT& table);

/// One coordinate of a point: 0 LP, 1 DC, 2 RA, 3 BP, 4 HX, 5 HZ, 6 VX, 7 VY, 8 TH, 9 DX; else 0.
[[nodiscard]] double Zahyodata(const PlanetPointData& p, int32_t selector) noexcept;
/// Ring of a view mode: 0, 1, 2, 5, 8 -> 0; 3, 6 -> 1; 4, 7 -> 2; other 3.
[[nodiscard]] int32_t Hmode(int32_t viewMode) noexcept;
/// 3, 7 -> 1; 4 -> 2; other 0.
[[nodiscard]] int32_t Hmode3(int32_t viewMode) noexcept;
/// General precession in degrees from ephemeris time a to b (seconds); not normalised.
[[nodiscard]] double SaisaKeisan(double a, double b) noexcept;

/// Local mean sidereal angle in radians, [0, 2pi), of a UT day number (MJD) at an east longitude.
[[nodiscard]] double SiderealAngleOfDay(double dayUT, double lonDeg) noexcept;
/// The same for an ephemeris time (Delta T taken off first).
[[nodiscard]] double SiderealAngle(int64_t et, double lonDeg) noexcept;

}  // namespace TEV64nptKZ001chartnpt
