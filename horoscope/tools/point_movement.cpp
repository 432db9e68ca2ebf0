/*
 * Samples the 24 points at 101 evenly spaced moments into the module arrays, then turns those
 * samples into what the movement diagram draws: spiral trails, aspect lines at one ring, and row
 * texts. CulculateMovePoint must run first, because TrailSegments, aspectmove and LastReadSample
 * read only MovePoint and MoveSampleRead. In progressed mode it drives the chart's progression
 * routine and puts back the chart globals that routine writes. In transit mode it reads positions
 * directly at the tab's place. Layout helpers map a sample index to a radius and a longitude to
 * surface coordinates.
 */
#include "horoscope/tools/point_movement.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/progressions.h"
#include "horoscope/tools/ephemeris_table.h"

namespace TEV64nptKZ503kanjutenedou {

namespace chart = TEV64nptKZ001chartnpt;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

TMoveSamples MovePoint{};
// A false entry means that sample's MovePoint row is value-initialised, and every reader must skip
// it.
std::array<bool, MoveSampleCount> MoveSampleRead{};
// Reset to MoveSampleCount - 1 at each computation, even one that fails on the tab check.
int32_t maxmoveint = 100;
int32_t linenumber = 0;
int32_t AspectViewMove = 0;
std::string kankakustr;

namespace {

// Degrees in one radian as the diagram turns longitudes into angles.
constexpr double DegreesPerRadian = 180.0 / 3.14159265358979;
// Two samples this far apart or more are not joined: the point went round or the step is too
// coarse to say which way it went.
constexpr double TrailJump = 18.0;

// Key characters and their moves: the plain key, its shifted character and the half-width kana
// the same key types under the kana input mode.
struct TKeyMove {
    char16_t Keys[4];
    int64_t Seconds;
};
// A negative value moves the start back and a positive one moves it forward.
constexpr TKeyMove KeyMoves[] = {
    {{u'c', u'C', u'ｿ', 0}, -31556926},
    {{u'z', u'Z', u'ﾂ', 0}, -604800},
    {{u'a', u'A', u'ﾁ', 0}, -86400},
    {{u'q', u'Q', u'ﾀ', 0}, -3600},
    {{u'1', u'!', u'ﾇ', 0}, -60},
    {{u'3', u'#', u'ｱ', 0}, -1},
    {{u'4', u'$', u'ｳ', 0}, 1},
    {{u'2', u'"', u'ﾌ', 0}, 60},
    {{u'w', u'W', u'ﾃ', 0}, 3600},
    {{u's', u'S', u'ﾄ', 0}, 86400},
    {{u'x', u'X', u'ｻ', 0}, 604800},
    {{u'v', u'V', u'ﾋ', 0}, 31556926},
};

}  // namespace

// The limits equal interval captions' steps (60480 is "7d", 3153600 is "1y", 2160 is "6h"), and
// PointShown needs the step strictly below them. So the Moon shows at "1d" (8640) but hides at
// "7d".
int64_t MoveStepLimit(int32_t point) noexcept
{
    if (point == 1) return 60480;
    if (point == 0 || (point >= 2 && point <= 4)) return 3153600;
    if (point >= 10 && point <= 14) return 2160;
    return std::numeric_limits<int64_t>::max();  // Jupiter to Pluto and points 15..23
}

// Any mode other than ProgressedMode takes the transit rule, and llabs makes a negative step count
// like a positive one.
bool PointShown(int32_t point, int32_t mode, int64_t step, uint8_t progressedFlag, uint8_t transitFlag) noexcept
{
    if (point < 0 || point >= MovePointCount) return false;
    if (mode == ProgressedMode) return progressedFlag == 0;
    return transitFlag == 0 && std::llabs(step) < MoveStepLimit(point);
}

// The range check comes before Vbyte is indexed. Column 1 is passed as the progressed flag and
// column 2 as the transit flag, with the chart's F70DET as the step.
bool planetuse(int32_t j)
{
    if (j < 0 || j >= MovePointCount) return false;
    const auto k = static_cast<std::size_t>(j);
    return PointShown(j, chart::KanjutenProgress, chart::F70DET, chart::Vbyte[k][1], chart::Vbyte[k][2]);
}

int64_t MoveKeySeconds(char16_t key) noexcept
{
    // Without this return a zero key would match the zero padding of the first entry and return
    // its seconds.
    if (key == 0) return 0;
    for (const TKeyMove& m : KeyMoves)
        for (char16_t c : m.Keys)
            if (c == key) return m.Seconds;
    return 0;
}

int32_t NextRing(int32_t line, int32_t step) noexcept
{
    const int32_t l = ((line % MoveRingCount) + MoveRingCount) % MoveRingCount;
    return (l + (step < 0 ? MoveRingCount - 1 : 1)) % MoveRingCount;
}

int32_t LastReadSample() noexcept
{
    for (int32_t i = MoveSampleCount - 1; i >= 0; --i)
        if (MoveSampleRead[static_cast<std::size_t>(i)]) return i;
    return -1;
}

int32_t CulculateMovePoint()
{
    // One diagram is one computation: its read failures are reported once, not once a sample.
    chart::ChartReadClear();
    // The batch lives across every sample read below.
    const TEV64vmqxcommA1::TEphemerisBatch batch;
    maxmoveint = MoveSampleCount - 1;
    const int32_t tab = chart::ChartTabNumber;
    int32_t failed = 0;
    // A bad tab marks every sample unread and counts all 101 as failed, leaving MovePoint
    // untouched.
    if (tab < 0 || tab > 100) {
        MoveSampleRead.fill(false);
        return MoveSampleCount;
    }
    if (chart::KanjutenProgress == ProgressedMode) {
        // The progression writes the chart's working set, progressed moment and cusps and reads
        // the transit moment: the chart must look as it did once the samples are taken.
        const int64_t keptTrans = chart::Ettrans;
        const int64_t keptProgr = chart::Etprogr;
        const chart::PlanetPoints keptPP = chart::PP;
        std::array<double, 25> keptCusps{};
        for (std::size_t i = 0; i < keptCusps.size(); ++i) keptCusps[i] = chart::Ghouse[i][1];
        for (int32_t i = 0; i < MoveSampleCount; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // Sample i sits i steps after F70FET; with "1d" (8640 s), sample 10 is 86400 s later,
            // so each ring is one day.
            chart::Ettrans = chart::F70FET + i * chart::F70DET;
            // A failed progression shows only as ChartReadFailures growing across the call.
            const int32_t before = chart::ChartReadFailures;
            chart::CulculatePointProgress(tab);
            MoveSampleRead[s] = chart::ChartReadFailures == before;
            if (!MoveSampleRead[s]) ++failed;
            for (std::size_t j = 0; j < MovePointCount; ++j)
                MovePoint[s][j] = MoveSampleRead[s] ? chart::PP[j] : PlanetPointData{};
        }
        chart::Ettrans = keptTrans;
        chart::Etprogr = keptProgr;
        chart::PP = keptPP;
        for (std::size_t i = 0; i < keptCusps.size(); ++i) chart::Ghouse[i][1] = keptCusps[i];
        return failed;
    }
    const chart::NatalDataRecord& place = chart::ChartV[tab].TData;
    chart::PlanetPoints points{};
    for (int32_t i = 0; i < MoveSampleCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const int64_t t = chart::F70FET + i * chart::F70DET;
        // ReadChartPoints returns 0 on success; positions are taken at the tab record's Dlon and
        // Dlat.
        MoveSampleRead[s] = chart::ReadChartPoints(t, place.Dlon, place.Dlat, points) == 0;
        if (!MoveSampleRead[s]) ++failed;
        for (std::size_t j = 0; j < MovePointCount; ++j)
            MovePoint[s][j] = MoveSampleRead[s] ? points[j] : PlanetPointData{};
    }
    return failed;
}

// MFS takes the smaller ratio so the disc fits both ways. For a screen of 840 x 700 at precision
// 0, MFS = min(20, 20) = 20, giving Cx 350, Cy 350, H0 60 and H1 290.
TMoveLayout MoveLayout(int32_t w, int32_t h, int32_t precision, bool printing) noexcept
{
    TMoveLayout l;
    if (printing)
        l.MFS = std::min(w / 47.0, h / 31.0);
    else
        l.MFS = std::min(w / (precision == 1 ? 51.0 : 42.0), h / 35.0);
    l.Cx = static_cast<int32_t>(std::trunc(17.5 * l.MFS));
    l.Cy = static_cast<int32_t>(std::trunc(h / 2.0));
    l.H0 = 3 * l.MFS;
    l.H1 = l.H0 + 11.5 * l.MFS;
    return l;
}

// Longitude 0 lands at (Cx - r, Cy); Y grows with sin because surface y runs downward.
TMoveXY MovePolar(const TMoveLayout& l, double r, double lonDeg) noexcept
{
    const double a = lonDeg / DegreesPerRadian;
    return {l.Cx - r * std::cos(a), l.Cy + r * std::sin(a)};
}

// Sample 0 is at H0 and sample 100 at H0 + 10 MFS. Sample 10k lands at H0 + k MFS, the ring radius
// aspectmove uses.
double SampleRadius(const TMoveLayout& l, int32_t k) noexcept
{
    return l.H0 + 10 * l.MFS * k / 100.0;
}

std::vector<TMoveSegment> TrailSegments(const TMoveLayout& l, int32_t point)
{
    std::vector<TMoveSegment> out;
    if (point < 0 || point >= MovePointCount) return out;
    const auto j = static_cast<std::size_t>(point);
    for (int32_t k = 1; k < MoveSampleCount; ++k) {
        const auto a = static_cast<std::size_t>(k - 1), b = static_cast<std::size_t>(k);
        // Segment k joins samples k-1 and k, so one unread sample removes both segments touching
        // it.
        if (!MoveSampleRead[a] || !MoveSampleRead[b]) continue;
        const double la = MovePoint[a][j].LP, lb = MovePoint[b][j].LP;
        if (std::fabs(DC180(lb - la)) >= TrailJump) continue;
        const TMoveXY p = MovePolar(l, SampleRadius(l, k - 1), la);
        const TMoveXY q = MovePolar(l, SampleRadius(l, k), lb);
        out.push_back({p.X, p.Y, q.X, q.Y});
    }
    return out;
}

std::vector<chart::TChartLine> aspectmove(const TMoveLayout& l, int32_t line)
{
    std::vector<chart::TChartLine> out;
    if (line < 0 || line >= MoveRingCount) return out;
    // Ring line shows sample 10 x line, so ring 3 is sample 30.
    const auto s = static_cast<std::size_t>(10 * line);
    if (!MoveSampleRead[s]) return out;
    const double r = l.H0 + line * l.MFS;
    const chart::aspectuse025& use = chart::at[5];
    // Each pair i < j is tested once, and only when both points are shown.
    for (int32_t i = 0; i < MovePointCount - 1; ++i) {
        if (!planetuse(i)) continue;
        for (int32_t j = i + 1; j < MovePointCount; ++j) {
            if (!planetuse(j)) continue;
            const PlanetPointData& a = MovePoint[s][static_cast<std::size_t>(i)];
            const PlanetPointData& b = MovePoint[s][static_cast<std::size_t>(j)];
            const chart::Aspects asp =
                chart::ASPECT(a, b, chart::ZahyoMode, chart::orb[5], chart::PointDailyMotion[2][static_cast<std::size_t>(i)],
                              chart::PointDailyMotion[2][static_cast<std::size_t>(j)], use);
            // The range check guards the indexing of use, caline and cacolor; a use entry of 0 is
            // the only value that keeps the aspect.
            if (asp.Asp < 0 || asp.Asp > 23 || use[static_cast<std::size_t>(asp.Asp)] != 0) continue;
            // Ast picks the column of caline and cacolor.
            const int32_t tight = asp.Ast != 0 ? 1 : 0;
            const uint8_t code = chart::caline[asp.Asp][static_cast<std::size_t>(tight)];
            const TMoveXY p = MovePolar(l, r, a.LP);
            const TMoveXY q = MovePolar(l, r, b.LP);
            // A style code beyond LineStyleTable falls back to entry 0.
            out.push_back({p.X, p.Y, q.X, q.Y, chart::cacolor[asp.Asp][static_cast<std::size_t>(tight)],
                           static_cast<int32_t>(chart::LineStyleTable[code < chart::LineStyleTable.size() ? code : 0])});
        }
    }
    return out;
}

std::string MoveMomentText(int64_t et)
{
    return TEV64nptKZ502TENMONRK::MomentText(et, chart::BaseSettei.ddu, chart::EPT);
}

std::array<chart::TTextPiece, 4> MovePositionPieces(const PlanetPointData& p)
{
    const int32_t tab = chart::ChartTabNumber;
    // ChartV is indexed only for a tab in 0..100; any other tab gives no dial.
    const bool dial = tab >= 0 && tab <= 100 && chart::ChartV[tab].HMNT == 2;
    return chart::PositionPieces(DC360(p.LP), chart::ZahyoMode, dial);
}

std::string MoveSecondText(const PlanetPointData& p)
{
    // With DATAoutview 0 the row shows the declination, else Zahyodata of the coordinate after
    // ZahyoMode.
    const double c2 = chart::DATAoutview == 0 ? p.DC : chart::Zahyodata(p, chart::ZahyoMode + 1);
    return chart::SecondCoordinatePiece(c2).Text;
}

std::string MoveMotionMark(int32_t dr)
{
    if (dr == 1) return "R";
    if (dr == 2) return "S";
    return " ";
}

std::string MoveRowGlyph(int32_t point, int32_t mode)
{
    if (point < 0 || point >= MovePointCount) return {};
    const std::string& glyph = chart::PointGlyph[point];
    if (point != 23) return glyph;
    // The user point takes UserPointT entry 2 in progressed mode and entry 4 otherwise.
    return chart::UserPointMark(chart::UserPointT[mode == ProgressedMode ? 2 : 4], glyph);
}

}  // namespace TEV64nptKZ503kanjutenedou
