#pragma once
// The solar and lunar timing tables of the full horoscope program (unit
// TEV64nptKZ510viewsunmoontime): where each point stands inside its house, read as a fraction of
// the house and turned into a moment on the scale of a solar year and of a lunar month, for six
// pairings of a house ring with a point ring. Also what the window's batch export of
// solar-return pictures does without a display: the seed of each year, the file name.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64nptKZ510viewsunmoontime {

/// Periods of the two blocks, in days: the upper block the solar year, the lower the lunar month.
inline constexpr double SolarYearDays = 365.2422;
inline constexpr double LunarMonthDays = 29.53;
inline constexpr std::array<double, 2> BlockPeriod{SolarYearDays, LunarMonthDays};

inline constexpr int32_t TimingColumns = 6;
inline constexpr int32_t TimingRows = 22;

/// A column of the tables: the ring of the houses and the ring of the points (0 N, 1 P, 2 T).
struct TTimingPairing {
    int32_t HouseRing;
    int32_t PointRing;
    const char* Heading;
};
extern const std::array<TTimingPairing, TimingColumns> TimingPairings;

/// The point listed in a row: 0..9 for rows 0..9, then 12..23 (Ascendant and Midheaven left out).
[[nodiscard]] int32_t TimingPointOfRow(int32_t row) noexcept;

/// Which cusp rows a house system writes: house j runs from row j * Step to row
/// (j + 1) * Step modulo Rows, for j = 0 .. Houses - 1.
struct TTimingHouseRows {
    int32_t Houses;
    int32_t Rows;
    int32_t Step;
};
/// Campanus (1) writes 24 rows, Egypt (3) 16 rows of 8 houses (both read every second row);
/// every other system 12 rows.
[[nodiscard]] TTimingHouseRows TimingHouseRows(int32_t system) noexcept;

/// +1 for the mirrored transit methods (5 and above: moments before the start), else -1.
[[nodiscard]] double TimingDirection(int32_t titran) noexcept;

/// The moment of a point at longitude lon inside the house from cusp a to cusp b: start plus the
/// fraction of the way from a to the point times period, after start for direction -1 and before
/// it for +1. False (moment untouched) when the point is not strictly between the cusps.
bool TimingMoment(double lon, double cuspA, double cuspB, double start, double direction, double period,
                  double& moment) noexcept;

/// What the tables are computed from.
struct TTimingInput {
    std::array<std::array<double, 24>, 3> Lon{};    // [ring][point] longitude
    std::array<std::array<double, 25>, 3> Cusps{};  // [ring][row] cusp rows of the first person
    int32_t HouseSystem = 0;
    int32_t Titran = 0;
    double Start = 0;  // day number (UT) of the start moment
};

struct TTimingCell {
    bool Found = false;
    double Moment = 0;
};
/// [column][row]; a point between two cusp pairs keeps the later pair's moment.
using TTimingBlock = std::array<std::array<TTimingCell, TimingRows>, TimingColumns>;

[[nodiscard]] TTimingBlock TimingBlock(const TTimingInput& in, double period);

/// The table input of a chart tab as last computed (first pane; transit record as start).
[[nodiscard]] TTimingInput TimingInputOfTab(int32_t tab);

/// "00000000 000000": the local date and time of a day number at zone (days) and calendar flag.
[[nodiscard]] std::string TimingDateText(double dayNumber, double zone, int32_t ept);
/// The point's glyph of the symbol font (U+E000 + point) as UTF-8.
[[nodiscard]] std::string TimingGlyph(int32_t point);

// ---- the batch export of solar-return pictures ----

/// The natal year of a packed date: trunc(date / 10000).
[[nodiscard]] int32_t TimingNatalYear(double packedDate) noexcept;
/// The natal month and day in year y as a packed date (negated as a whole for a negative year).
[[nodiscard]] double ReturnSeedDate(double natalDate, int32_t year) noexcept;
/// Seeds the transit record of a tab at the natal month, day and time of year y and makes the tab
/// a solar return (TITRAN 1, tab name common text 495). The chart computation then searches the
/// return nearest to that seed, which is that year's return.
void SeedSolarReturn(int32_t tab, int32_t year);
/// The person's name made safe as part of a file name: path separators, "..", control characters,
/// characters that names may not hold and characters the code page lacks become "_".
[[nodiscard]] std::string TimingPersonStem(const std::string& name);
/// The picture's path: folder + person part + year + "回帰.jpg". False when the result would not
/// lie directly inside folder (path untouched).
bool TimingExportPath(const std::string& folder, const std::string& person, int32_t year, std::string& path);

}  // namespace TEV64nptKZ510viewsunmoontime
