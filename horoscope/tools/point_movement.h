#pragma once
// The sensitive-point movement diagram of the full horoscope program (unit
// TEV64nptKZ503kanjutenedou), computation side: the positions of points 0..23 sampled at 101
// moments one step apart (transit positions at the transit place, or the progressed ring), which
// points are shown for a step, the spiral trails, the aspect lines at the chosen ring and the
// texts of the table. The window (TForm503) only paints what this gives.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ephemeris.h"
#include "horoscope/chart/aspect_lines.h"
#include "horoscope/chart/table_texts.h"

namespace TEV64nptKZ503kanjutenedou {

using TEV64vmqxcommA1::PlanetPointData;

/// Samples along each trail (sample i at F70FET + i x F70DET) and points sampled.
inline constexpr int32_t MoveSampleCount = 101;
inline constexpr int32_t MovePointCount = 24;
/// Rings of the diagram: ring k marks sample 10 k.
inline constexpr int32_t MoveRingCount = 11;

using TMoveSamples = std::array<std::array<PlanetPointData, MovePointCount>, MoveSampleCount>;

// ---- Module state; written by CulculateMovePoint and the window, read by the drawing ----
/// Sample i (0..100) of point j (0..23).
extern TMoveSamples MovePoint;
/// Whether sample i was read; a failed sample holds no position and breaks every trail there.
extern std::array<bool, MoveSampleCount> MoveSampleRead;
/// Steps of the last computation (100).
extern int32_t maxmoveint;
/// The selected ring, 0..10.
extern int32_t linenumber;
/// 1: aspect lines at the selected ring.
extern int32_t AspectViewMove;
/// Caption of the last chosen interval item; empty until one is chosen (kept for the program run).
extern std::string kankakustr;

/// One interval item: its caption and the step between samples in seconds (ten steps make one
/// ring, so a ring lies one caption's time from the next).
struct TMoveInterval {
    const char* Caption;
    int64_t Seconds;
};
inline constexpr std::array<TMoveInterval, 9> MoveIntervals{{
    {"10m", 60},
    {"1h", 360},
    {"6h", 2160},
    {"1d", 8640},
    {"7d", 60480},
    {"30d", 259200},
    {"1y", 3153600},
    {"5y", 15768000},
    {"10y", 31536000},
}};
/// The item checked when the window opens (1d).
inline constexpr int32_t OpeningInterval = 3;

/// Mode of the diagram (the chart's KanjutenProgress): 0 transit positions, 1 progressed ring.
inline constexpr int32_t TransitMode = 0;
inline constexpr int32_t ProgressedMode = 1;

/// The step (seconds) from which a point is hidden in transit mode: the trail would wind round
/// the disc too often to be read. Sun, Mercury, Venus, Mars 1y; Moon 7d; the angles and the lot
/// of Fortune (10..14) 6h. Jupiter to Pluto and points 15..23 move slowly enough for every item
/// up to 10y: their limit lies beyond all steps.
[[nodiscard]] int64_t MoveStepLimit(int32_t point) noexcept;
/// Whether a point is drawn and listed: progressed mode by its progressed-ring flag alone;
/// transit mode by its transit-ring flag and a step strictly below its limit (flags 0 = shown).
[[nodiscard]] bool PointShown(int32_t point, int32_t mode, int64_t step, uint8_t progressedFlag,
                              uint8_t transitFlag) noexcept;
/// PointShown with the chart's mode, F70DET and Vbyte.
[[nodiscard]] bool planetuse(int32_t j);

/// Seconds a character key moves the start by (c z a q 1 3 back, 4 2 w s x v forward, also the
/// shifted characters and the half-width kana of the same keys); 0 for any other character.
[[nodiscard]] int64_t MoveKeySeconds(char16_t key) noexcept;
/// The ring after ← (step -1) or → (step +1), wrapping between 0 and 10.
[[nodiscard]] int32_t NextRing(int32_t line, int32_t step) noexcept;

/// The last sample that was read (the outer end of the trails as far as the file reaches), or -1
/// when none was.
[[nodiscard]] int32_t LastReadSample() noexcept;

/// Samples every moment F70FET + i F70DET (i = 0..100) of the current tab into MovePoint: the
/// transit positions at the transit record's place, or the progressed ring (Ettrans set to each
/// moment). The chart's Ettrans, Etprogr, PP and progressed cusps are as before afterwards. A read
/// failure marks its sample (MoveSampleRead) and is reported once (the chart's text 164).
/// @return number of samples that could not be read
int32_t CulculateMovePoint();

// ---- Geometry of the picture ----
/// Drawing unit, centre and the inner and outer radii of the disc for a surface of w x h.
struct TMoveLayout {
    double MFS = 0;
    int32_t Cx = 0;
    int32_t Cy = 0;
    double H0 = 0;  // ring 0 (the start)
    double H1 = 0;  // the zodiac band's inner edge
};
/// Screen: MFS = min(w / 42, h / 35) (w / 51 with the fine precision); paper: min(w / 47, h / 31).
[[nodiscard]] TMoveLayout MoveLayout(int32_t w, int32_t h, int32_t precision, bool printing) noexcept;
/// Unrounded surface position of a longitude (degrees) at radius r: 0° Aries on the left,
/// counter-clockwise.
struct TMoveXY {
    double X = 0;
    double Y = 0;
};
[[nodiscard]] TMoveXY MovePolar(const TMoveLayout& l, double r, double lonDeg) noexcept;
/// Radius of sample k (0..100) on the spiral.
[[nodiscard]] double SampleRadius(const TMoveLayout& l, int32_t k) noexcept;

struct TMoveSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
/// The trail of one point: a segment between each two read samples that lie less than 18°
/// apart (a larger jump, or a failed sample, leaves a gap).
[[nodiscard]] std::vector<TMoveSegment> TrailSegments(const TMoveLayout& l, int32_t point);

/// Aspect lines between the shown points at ring line (sample 10 line): the transit-transit orbs
/// and use set, each line at the ring's radius in its aspect's colour and style. None when the
/// sample could not be read.
[[nodiscard]] std::vector<TEV64nptKZ001chartnpt::TChartLine> aspectmove(const TMoveLayout& l, int32_t line);

// ---- Texts ----
/// Local date and time of an ephemeris time at the base settings' zone: "yyyymmdd hhmmss".
[[nodiscard]] std::string MoveMomentText(int64_t et);
/// The sample's position in the chart's notation (sign glyph and degrees ...), as the pieces of a
/// row; precision, notation, coordinate setting and HMNT as the chart's own table.
[[nodiscard]] std::array<TEV64nptKZ001chartnpt::TTextPiece, 4> MovePositionPieces(const PlanetPointData& p);
/// Second value of a row: the declination at the normal precision, else the second coordinate of
/// the coordinate setting.
[[nodiscard]] std::string MoveSecondText(const PlanetPointData& p);
/// Motion mark of a sample: " ", "R" or "S" by DR.
[[nodiscard]] std::string MoveMotionMark(int32_t dr);
/// Glyph of a row: point 23 carries the marker of the user point's kind of the mode's ring.
[[nodiscard]] std::string MoveRowGlyph(int32_t point, int32_t mode);

}  // namespace TEV64nptKZ503kanjutenedou
