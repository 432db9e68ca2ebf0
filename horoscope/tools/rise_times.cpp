#include "horoscope/tools/rise_times.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/angles.h"
#include "core/ephemeris.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ509risetime {

namespace {

using rtl::FormatFloat;

constexpr double Rad = 180.0 / std::numbers::pi;
// The steps of the search: 432 seconds per degree of altitude (1/200 day).
constexpr double StepSecondsPerDegree = 86400.0 / 200.0;
// No body's altitude changes faster than 18 degrees an hour (the sky turns 15, the Moon's
// parallax and motion add less than the rest), so a walk of 200 s per degree of altitude never
// steps over a horizon crossing; near the horizon it still takes MinBracketStep.
constexpr double SafeSecondsPerDegree = 200.0;
constexpr int64_t MinBracketStep = 30;
// The rising check: the altitude grows over this many seconds.
constexpr int64_t RisingCheck = 30;

int32_t Tr(double x) noexcept { return static_cast<int32_t>(rtl::Trunc(x)); }

// One reading of the point and its altitude.
struct TSample {
    int64_t M = 0;
    double H = 0;
    double LP = 0;
};

bool Sample(int64_t m, const TRiseSetup& s, int32_t point, TSample& out)
{
    int32_t status = 1;
    TEV64vmqxcommA1::PlanetPointData p;
    try {
        p = TEV64vmqxcommA1::PlanetPointDataRead2(m, s.Lon, s.Lat, s.Ephemeris, s.Bunten, s.NodeMode, s.Sisa, s.Epoch,
                                                  point, status);
    } catch (const rtl::EInOutError&) {
        return false;  // an empty or damaged file reads as no file at all
    }
    if (status != 0) return false;
    out.M = m;
    out.H = RiseAltitude(m, p.LP, p.DC, s.Lon, s.Lat, s.Epoch);
    out.LP = p.LP;
    return true;
}

TRiseRow Failed(int32_t point) { return {point, TRiseState::ReadFailed, 0, 0}; }

TRiseRow Rising(int32_t point, const TSample& at) { return {point, TRiseState::Found, at.LP, at.M}; }

}  // namespace

int64_t RiseStartMoment(int64_t et, double zone) noexcept
{
    return 86400 * rtl::Trunc(static_cast<double>(et) / 86400.0 + zone + 0.5);
}

double RiseAltitude(int64_t et, double lp, double dc, double lon, double lat, int64_t epoch) noexcept
{
    double ra = 0, bp = 0;
    TEV64vmqxcommA1::LpDcToRaBp(lp, dc, epoch, ra, bp);
    const double h = TEV64nptKZ001chartnpt::SiderealAngle(et, lon) - ra / Rad;
    const double d = dc / Rad, f = lat / Rad;
    return std::asin(std::clamp(std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(h), -1.0, 1.0)) * Rad;
}

TRiseRow FindRising(int64_t start, const TRiseSetup& setup, int32_t point)
{
    // One file throughout the search: its identity is checked once, not at every reading.
    const TEV64vmqxcommA1::TEphemerisBatch batch;
    TSample first;
    if (!Sample(start, setup, point, first)) return Failed(point);
    const bool up = first.H > 0;

    // The steps move the moment by whole seconds and overshoot where the sky turns fastest, so
    // they may never settle; a moment they reach near the horizon counts only when it is the
    // rising wanted: on the searched side of start, within a day, with the altitude growing.
    TSample cur = first;
    for (int32_t k = 1; k <= SearchSteps; ++k) {
        if (k > 1) {
            const int64_t m = cur.M - rtl::Trunc(cur.H * StepSecondsPerDegree);
            if (!Sample(m, setup, point, cur)) return Failed(point);
        }
        if (std::fabs(cur.H) >= AcceptAltitude) continue;
        const int64_t away = up ? start - cur.M : cur.M - start;
        TSample later;
        if (away >= 0 && away < BracketSpan) {
            if (!Sample(cur.M + RisingCheck, setup, point, later)) return Failed(point);
            if (later.H > cur.H) return Rising(point, cur);
        }
        break;
    }

    // Walk from start towards the rising (back while the point is up, on while it is down)
    // until the point is on the other side of the horizon, then halve the bracket to a second.
    const int64_t dir = up ? -1 : 1;
    TSample near = first, far;
    int64_t walked = 0;
    for (;;) {
        int64_t step = std::max<int64_t>(MinBracketStep, rtl::Trunc(std::fabs(near.H) * SafeSecondsPerDegree));
        step = std::min(step, BracketSpan - walked);
        if (step <= 0) return {point, TRiseState::NoRising, 0, 0};
        if (!Sample(near.M + dir * step, setup, point, far)) return Failed(point);
        walked += step;
        if ((far.H > 0) != up) break;
        near = far;
    }
    TSample lo = up ? far : near;  // below the horizon, earlier
    TSample hi = up ? near : far;  // above it, later
    while (hi.M - lo.M > 1) {
        TSample mid;
        if (!Sample(lo.M + (hi.M - lo.M) / 2, setup, point, mid)) return Failed(point);
        (mid.H > 0 ? hi : lo) = mid;
    }
    return Rising(point, std::fabs(lo.H) < std::fabs(hi.H) ? lo : hi);
}

std::array<TRiseRow, 17> RiseRows(int64_t et, const TRiseSetup& setup)
{
    const TEV64vmqxcommA1::TEphemerisBatch batch;
    const int64_t start = RiseStartMoment(et, setup.Zone);
    std::array<TRiseRow, 17> rows{};
    for (std::size_t i = 0; i < RisePoints.size(); ++i) rows[i] = FindRising(start, setup, RisePoints[i]);
    return rows;
}

TRiseCells RiseCellTexts(const TRiseRow& row, double zone)
{
    using TEV64nptKZ001chartnpt::GlyphText;
    TRiseCells c;
    c.Glyph = GlyphText(0xE000 + static_cast<char32_t>(row.Point));
    if (row.State != TRiseState::Found) {
        c.Date = NoDateText;
        c.Time = NoTimeText;
        return c;
    }
    // In the equinox-of-epoch mode longitudes come in [-180, 180); the sign is of the full circle.
    const double lp = TEV64vmqxcommA1::DC360(row.LP);
    const int32_t sign = std::clamp(static_cast<int32_t>(std::floor(lp / 30)), 0, 11);
    c.Position = GlyphText(0xE02F + static_cast<char32_t>(sign)) + FormatFloat("00.00", lp - sign * 30.0);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(row.Moment, zone, 0, y, mo, d, h, mi, s, date, time);
    c.Date = FormatFloat("0000", y) + "/" + FormatFloat("00", mo) + "/" + FormatFloat("00", d);
    c.Time = FormatFloat("00", h) + ":" + FormatFloat("00", mi);
    return c;
}

TRiseGridSize RiseGridSize(int32_t gridWidth, int32_t clientHeight) noexcept
{
    TRiseGridSize g;
    const double w = gridWidth;
    g.ColWidths = {Tr(w * 24 / 265), Tr(w * 71 / 265), Tr(w * 97 / 265), Tr(w * 57 / 265)};
    g.RowHeight = Tr(clientHeight / 20.0);
    g.FontHeight = Tr(clientHeight / 30.0);
    return g;
}

}  // namespace TEV64nptKZ509risetime
