/*
 * Carries out one animation step on the current tab's transit or natal data, decides whether a
 * latitude step passes the bounds, and tests the stop condition, which is an aspect between two
 * chart points. AnimationStep reads and writes the shared guruguru* settings and ChartV.
 * AnimationStopMet reads NPTPoints for a pane computed beforehand and leaves its aspect in Tasp.
 * The time helpers turn a packed hhmmss interval into a signed step, and ReadStartMoment turns the
 * start fields into a packed moment.
 */
#include "horoscope/tools/animation.h"

#include <cmath>
#include <initializer_list>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/typed_input.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/data_changes.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

// Starts null; while it is null, the timer treats both boxes as cleared.
TAnimationControls* AnimationControls = nullptr;

namespace {

bool OneOf(int32_t v, std::initializer_list<int32_t> set) noexcept
{
    for (int32_t s : set)
        if (v == s) return true;
    return false;
}

}  // namespace

THmsParts SplitHms(double hms) noexcept
{
    // The sign of hms is dropped, and only reverse in AnimationTimeStep sets the direction.
    const double x = std::fabs(hms);
    THmsParts p;
    // Example: 235604 gives Hours Int(23.5604) = 23, Minutes Int(5604 / 100) = 56, and Seconds
    // 235604 - 2356 x 100 = 4.
    p.Hours = rtl::Int(x / 10000);
    p.Minutes = rtl::Int((x - p.Hours * 10000) / 100);
    p.Seconds = rtl::Int(x - rtl::Int(x / 100) * 100);
    return p;
}

TTimeStep AnimationTimeStep(double days, double hms, bool reverse) noexcept
{
    const THmsParts p = SplitHms(hms);
    TTimeStep s;
    s.Days = rtl::Trunc(days);
    // Example: the one-year preset, 365 days and 054846, gives 365 days and 5 x 3600 + 48 x 60 +
    // 46 = 20926 seconds.
    s.Seconds = rtl::Trunc(p.Hours) * 3600 + rtl::Trunc(p.Minutes) * 60 + rtl::Trunc(p.Seconds);
    if (reverse) {
        s.Days = -s.Days;
        s.Seconds = -s.Seconds;
    }
    return s;
}

bool LatitudeStepRefused(double transitLat, double natalLat, double d, uint8_t houseSystem) noexcept
{
    const double t = std::fabs(transitLat + d);
    const double n = std::fabs(natalLat + d);
    if (t > 90 || n > 90) return true;
    // Placidus, Koch and their geodetic forms have no cusps inside the polar circles.
    const bool polarSensitive = OneOf(houseSystem, {0, 4, 8, 9});
    // Example: house system 0 with a transit at 60 and d 7 gives 67, so the step is refused; a
    // system outside 0, 4, 8 and 9 allows it up to 90.
    return polarSensitive && (t > 66 || n > 66);
}

int32_t AnimationStep(bool reverse, bool allTransits)
{
    // A target other than 1 or 2 leaves all data unchanged.
    if (guruguruTarget != 1 && guruguruTarget != 2) return AnimationNoTarget;
    ChartVal& tab = ChartV[ChartTabNumber];
    NatalDataRecord& moving = guruguruTarget == 1 ? tab.TData : tab.NData1[0];
    switch (guruguruKind) {
    case 0: {
        // The stored interval is made non-negative so that reverse alone sets the direction.
        guruguruHMS = std::fabs(guruguruHMS);
        const TTimeStep step = AnimationTimeStep(guruguruDays, guruguruHMS, reverse);
        // The same rule as the chart window's step commands: days keep the clock reading,
        // hours to seconds are elapsed time.
        StepMoment(moving, 0, step.Days, step.Seconds);
        if (guruguruTarget == 1 && allTransits) {
            for (int32_t i = 0; i < ChartTabCount; ++i) {
                ChartVal& other = ChartV[i];
                if (i == ChartTabNumber || other.Hogo) continue;  // a protected tab keeps its data
                // Only the date and time are copied; every other field of the other tabs' transit
                // data stays as it is.
                other.TData.Dymd = moving.Dymd;
                other.TData.Dhms = moving.Dhms;
            }
        }
        return AnimationMoved;
    }
    case 1: {
        const double d = reverse ? -static_cast<double>(guruguruT2Step) : static_cast<double>(guruguruT2Step);
        moving.Dlat = TEV64vmqxcommA1::DC180(moving.Dlat + d);
        // The test runs after the move. The moving latitude is therefore tested with d added once
        // more, and the other latitude with d added once.
        if (LatitudeStepRefused(tab.TData.Dlat, tab.NData1[0].Dlat, d, tab.TIHOUSE)) {
            // With the step at 0, later latitude ticks move by 0 degrees and return
            // AnimationMoved.
            guruguruT2Step = 0;
            // Subtracting the same d and wrapping again restores the latitude held before this
            // step.
            moving.Dlat = TEV64vmqxcommA1::DC180(moving.Dlat - d);
            return AnimationLatitudeBound;
        }
        return AnimationMoved;
    }
    case 2: {
        const double d = reverse ? -static_cast<double>(guruguruT2Step) : static_cast<double>(guruguruT2Step);
        moving.Dlon = TEV64vmqxcommA1::DC360(moving.Dlon + d);
        return AnimationMoved;
    }
    // Any other kind changes nothing and still reports AnimationMoved.
    default: return AnimationMoved;
    }
}

bool StopAspectMatches(const Aspects& t, int32_t choice) noexcept
{
    // Choices 0..23 compare Asp directly; 24..30 test a parallel, a contra-parallel or a group of
    // kinds.
    if (choice >= 0 && choice <= 23) return t.Asp == choice;
    switch (choice) {
    case 24: return t.Ppp == 24;
    case 25: return t.Ppc == 25;
    case 26: return t.Ppp == 24 || t.Ppc == 25;
    case 27: return OneOf(t.Asp, {0, 8, 16});
    case 28: return OneOf(t.Asp, {0, 7, 12, 17});
    case 29: return OneOf(t.Asp, {0, 12});
    case 30: return OneOf(t.Asp, {0, 5, 7, 8, 12, 16, 17, 19});
    default: return false;
    }
}

bool AnimationStopMet(int32_t pane)
{
    // A stop orb of 0 turns the stop test off.
    if (guruguruStopOrb == 0 || guruguruTarget == 0 || pane < 1 || pane > 4) return false;
    const int32_t p1 = guruguruStopPoint1, r1 = guruguruStopRing1;
    const int32_t p2 = guruguruStopPoint2, r2 = guruguruStopRing2;
    // Points must lie in 0..47 and rings in 0..2 before they index NPTPoints.
    if (p1 < 0 || p1 > 47 || p2 < 0 || p2 > 47 || r1 < 0 || r1 > 2 || r2 < 0 || r2 > 2) return false;
    const auto k1 = static_cast<std::size_t>(p1), k2 = static_cast<std::size_t>(p2);
    const auto g1 = static_cast<std::size_t>(r1), g2 = static_cast<std::size_t>(r2);
    static constexpr aspectuse025 AllKinds{};  // 0: every aspect kind in use
    // PointDailyMotion is indexed by k % 24, so points 24..47 take the daily motion of point k -
    // 24. The result is stored in the shared Tasp as well as tested.
    Tasp = ASPECT(NPTPoints[k1][g1][pane], NPTPoints[k2][g2][pane], ZahyoMode, ChartOrb,
                  PointDailyMotion[g1][k1 % 24], PointDailyMotion[g2][k2 % 24], AllKinds);
    return StopAspectMatches(Tasp, guruguruStopAspect);
}

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ201guruguru {

TStartMoment ReadStartMoment(const std::string& date, const std::string& time, int32_t calendarFlag) noexcept
{
    TStartMoment m;
    TEV64vmqxcommA1::TPackedMoment typed;
    // On a failed read, the default moment comes back: 0, 0 and Ok false.
    if (!TEV64vmqxcommA1::ReadTypedMoment(date, time, calendarFlag, typed)) return m;
    m.Dymd = typed.Date;
    m.Dhms = typed.Time;
    m.Ok = true;
    return m;
}

}  // namespace TEV64nptKZ201guruguru
