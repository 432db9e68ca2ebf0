#pragma once
// The chart animation without its window: one step of the moving moment, latitude or longitude
// of the current tab, the latitude bound, the stop condition on an aspect between two chart
// points, and the small decisions of the animation window (interval presets, view items, start
// fields). The chart window's timer and the animation window call these; so do the tests.
#include <array>
#include <cstdint>
#include <string>

#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// What the animation window shows and offers to the timer of the chart window. The open
/// animation window registers itself in AnimationControls; a tick without it reads both boxes
/// as cleared.
class TAnimationControls {
public:
    virtual ~TAnimationControls() = default;
    /// "逆行": steps go backwards.
    [[nodiscard]] virtual bool Reverse() const = 0;
    /// "全ての経過に適用する": a transit step moves the transit of every unprotected tab.
    [[nodiscard]] virtual bool AllTransits() const = 0;
    /// Shows the moved moment (packed date yyyymmdd and time hhmmss) in the start fields.
    virtual void ShowMoment(double dymd, double dhms) = 0;
};
/// The open animation window (null while none is open).
extern TAnimationControls* AnimationControls;

/// Hours, minutes and seconds of an interval packed as hhmmss (its absolute value):
/// Int(x / 10000), Int((x - h * 10000) / 100), Int(x - Int(x / 100) * 100).
struct THmsParts {
    double Hours = 0;
    double Minutes = 0;
    double Seconds = 0;
};
[[nodiscard]] THmsParts SplitHms(double hms) noexcept;

/// One time step: whole days (kept as clock reading) and elapsed seconds, both negative backwards.
struct TTimeStep {
    int64_t Days = 0;
    int64_t Seconds = 0;
};
/// The step of the interval days + hhmmss: Trunc(days) days and h * 3600 + m * 60 + s seconds of
/// |hhmmss|; negated when reverse.
[[nodiscard]] TTimeStep AnimationTimeStep(double days, double hms, bool reverse) noexcept;

/// Whether a latitude step of d degrees is refused one step ahead: |transit + d| or |natal + d|
/// beyond 90, or beyond 66 under the house systems that fail near the poles (0 Placidus, 4 Koch,
/// 8 and 9 the geodetic ones).
[[nodiscard]] bool LatitudeStepRefused(double transitLat, double natalLat, double d, uint8_t houseSystem) noexcept;

/// Results of AnimationStep.
inline constexpr int32_t AnimationMoved = 0;          // the chart moved (or a step of 0 degrees)
inline constexpr int32_t AnimationLatitudeBound = 1;  // the latitude bound refused the step: undone
inline constexpr int32_t AnimationNoTarget = 2;       // guruguruTarget 0: nothing moves

/// One step of the current tab by guruguruTarget (1 transit TData, 2 natal NData1[0]) and
/// guruguruKind (0 time by guruguruDays/guruguruHMS, 1 latitude and 2 longitude by
/// guruguruT2Step degrees). A transit time step with allTransits moves the transit of every other
/// unprotected tab to the same moment. A refused latitude step is taken back and sets
/// guruguruT2Step := 0. The timer's handler shows the message and stops the timer.
/// @return AnimationMoved, AnimationLatitudeBound or AnimationNoTarget
int32_t AnimationStep(bool reverse, bool allTransits);

/// Whether an aspect test result meets the stop choice 0..30: 0..23 that aspect kind, 24 a
/// parallel, 25 a contra-parallel, 26 either, 27 kinds 0/8/16, 28 kinds 0/7/12/17, 29 kinds 0/12,
/// 30 kinds 0/5/7/8/12/16/17/19.
[[nodiscard]] bool StopAspectMatches(const Aspects& t, int32_t choice) noexcept;

/// The stop test on the chart computed into pane (1..4): the aspect between guruguruStopPoint1
/// of guruguruStopRing1 and guruguruStopPoint2 of guruguruStopRing2 with the orbs ChartOrb, all
/// aspect kinds allowed, in the coordinate system ZahyoMode; the result is left in Tasp. False
/// while guruguruTarget or guruguruStopOrb is 0 or a point or ring is out of range.
[[nodiscard]] bool AnimationStopMet(int32_t pane);

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ201guruguru {

/// The interval presets "1日", "恒星日", "1年", "1分", "10分", "１時間" (RadioButton1..6).
struct TIntervalPreset {
    double Days = 0;
    double Hms = 0;  // hhmmss
};
inline constexpr std::array<TIntervalPreset, 6> IntervalPresets{{
    {1, 0}, {0, 235604}, {365, 54846}, {0, 100}, {0, 1000}, {0, 10000},
}};

/// The window's view items (menu "表示") and the view mode Vgamen each stores; the same values
/// as the chart window's commands of the same names.
struct TViewItem {
    const char* Name;
    int32_t Vgamen;
};
inline constexpr std::array<TViewItem, 9> ViewItems{{
    {"N110", 0}, {"N111", 1}, {"N112", 2}, {"N113", 3}, {"N114", 4},
    {"N116", 5}, {"N117", 6}, {"N118", 7}, {"N115", 8},
}};

/// The start fields read: a calendar date yyyymmdd (a leading "-" a negative year) and a time
/// hhmmss, as the real moment they name (30 February is 1 March, 25:70 is 01:10 of the next day).
struct TStartMoment {
    double Dymd = 0;
    double Dhms = 0;
    bool Ok = false;
};
/// Reads the start fields strictly and carries them into the real moment in the calendar of the
/// flag (0 Gregorian, 1 Julian); a text that is no packed date or time gives Ok false.
[[nodiscard]] TStartMoment ReadStartMoment(const std::string& date, const std::string& time, int32_t calendarFlag) noexcept;

/// The stop orb above which a run or a step is refused.
inline constexpr double MaxStopOrb = 8.0;

}  // namespace TEV64nptKZ201guruguru
