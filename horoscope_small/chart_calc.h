#pragma once
// The computing layer of the one-wheel horoscope program: positions, coordinates, house cusps,
// aspects, the ingress and lunation searches, the eclipse note and the moment jumps of the menu.
#include <cstdint>
#include <string>

#include "horoscope_small/chart_state.h"

namespace TEV64horon001 {

/// Set by ChartCalc: points 0..23 of ChartPoints come from a successful read (nothing may be
/// drawn from them otherwise).
extern bool ChartPointsValid;
/// Failed ephemeris reads since the current command began.
extern int32_t ChartReadFailures;

/// One command of the window: the failure message is shown at most once while the outermost
/// scope lives, and ChartReadFailures counts from its start.
class TCommandScope {
public:
    TCommandScope() noexcept;
    ~TCommandScope();
    TCommandScope(const TCommandScope&) = delete;
    TCommandScope& operator=(const TCommandScope&) = delete;
};

/// Recomputes ChartET, RAMC, RawPoints, HouseCusps and ChartPoints from ChartData and the
/// settings. May set THO to 5 (high latitudes).
void ChartCalc();

/// The chart: its record, what the last ChartCalc computed, and the settings it read.
struct TKeptChart {
    NatalDataRecord Data;
    int64_t ET = 0;
    double Ramc = 0;
    PlanetPoints Raw{};
    ChartPointTable Points{};
    CuspTable Cusps{};
    uint8_t Houses = 0;      // THO
    int64_t Epoch = 0;       // SyunbuntenTime
    UvmqxBaseSettei Settei;
    bool Valid = false;      // ChartPointsValid
};
/// The chart as it stands.
[[nodiscard]] TKeptChart KeepChart();
/// Puts kept back as the chart, ChartData included.
void PutBackChart(const TKeptChart& kept);

/// One change of the chart by a command (a moment, a person, a place, a jump, the base
/// settings): it keeps the chart as the command finds it. Once the changed chart is computed,
/// Settle puts the kept chart back when the new one's points could not be read (the reader has
/// said why) while the kept one's could, so that the window, the tool windows, printing and the
/// place file written at closing go on from the last chart that could be computed. One failure
/// message for the whole command.
class TChartChange {
public:
    TChartChange();
    /// Whether the changed chart stands (false: the kept one is back).
    bool Settle();
    /// Puts the kept chart back whatever was computed since (a command given up).
    void PutBack() const;

private:
    TCommandScope command_;
    TKeptChart kept_;
};
/// What the failed read of the chart's points (ChartPointsValid false) says, as its report said
/// it: for a tool window that would show them.
[[nodiscard]] std::string ChartFailureText();

/// Points 0..23 through the ephemeris reader; a failure (any result but 0, or a damaged file) is
/// reported and the table keeps what it held. Returns the reader's result (2 for a damaged file).
int32_t ReadingPlanetPoint(int64_t et, double lon, double lat, const std::string& fileName, uint8_t type,
                           uint8_t kind, uint8_t flag, int64_t epoch, PlanetPoints& points);
/// One point with the base settings; on a failure it is reported and LP, DC and DR are 0.
[[nodiscard]] PlanetPointData ReadingPlanetPoint2(int64_t et, double lon, double lat, int32_t index);

/// Latitude folded back into [-90, 90] over the poles, symmetrically (100 -> 80, -100 -> -80).
[[nodiscard]] double FoldLatitude(double lat) noexcept;
/// Local mean sidereal angle in radians, [0, 2pi), of an ephemeris time (Delta T taken off).
[[nodiscard]] double SiderealAngleOfMoment(int64_t et, double lon) noexcept;
/// Whether a house system is one of the quadrant-like systems that fall back to Equal at high
/// latitudes and follow the fixed epoch (0 to 4, 8, 9).
[[nodiscard]] bool IsQuadrantSystem(int32_t system) noexcept;
/// Fills HouseCusps for the system; quadrant systems at |lat| >= 76, and Placidus or Koch where a
/// cusp does not exist, give Equal houses and set THO to 5.
void HOUSE(int64_t et, double lon, double lat, int32_t system);

/// The aspect between two points in coordinate mode 0, 2 or 4.
[[nodiscard]] Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2, int32_t mode, const OrbTable& orbs,
                             const AspectUseTable& use) noexcept;

/// Moment nearest to et at which the Sun's longitude is target (0, 90, 180, 270, 360).
[[nodiscard]] int64_t SunIngress(int64_t et, double target);
/// Moment nearest to et at which the Moon's longitude minus the Sun's is target.
[[nodiscard]] int64_t GETSUREI(int64_t et, double target);

/// The eclipse note of a new-moon or full-moon chart: the solar or lunar eclipse text when an
/// eclipse is possible, else title.
[[nodiscard]] std::string CheckEclips(const std::string& title, const ChartPointTable& points);
/// Whether a chart title calls for the eclipse test (the new-moon and full-moon titles).
[[nodiscard]] bool EclipseTestApplies(const std::string& title);

/// Orbs to their defaults.
void OrbDefault();

/// The moment jumps of the menu: menu numbers 2 to 6 (春分, 夏至, 秋分, 冬至, 次春分) and 8 to 12
/// (新月, 上弦, 満月, 下弦, 次新月).
enum class TJump : int32_t {
    Spring = 2, Summer = 3, Autumn = 4, Winter = 5, NextSpring = 6,
    NewMoon = 8, FirstQuarter = 9, FullMoon = 10, LastQuarter = 11, NextNewMoon = 12,
};
/// The moment the jump finds from ET (the search and the rule for a result within 1 s of ET).
/// failed is set when an ephemeris read failed.
[[nodiscard]] int64_t JumpMoment(TJump jump, int64_t et, bool& failed);
/// Title a jump gives the chart.
[[nodiscard]] std::string JumpTitle(TJump jump);
/// Runs a jump on ChartData: the found moment in local time, the title, then ChartCalc. A failed
/// read leaves moment and title as they were (and computes nothing). Returns true on success.
bool ChartJump(TJump jump);

}  // namespace TEV64horon001
