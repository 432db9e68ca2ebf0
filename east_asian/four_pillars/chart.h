#pragma once
// The Four Pillars chart of one moment: pillars, hidden stems, ten gods, stages, luck pillars,
// flow years and months, void branches, tilt and body palaces, god colours and special stars.
#include <array>
#include <cstdint>

#include "east_asian/four_pillars/pillars.h"

namespace TEV64sichu1 {

/// One row of the luck pillars (大運).
struct TLuckRow {
    int32_t Stem = 0, Branch = 0, Star = 0;
    int32_t God = 0, Stage = 0, Palace = 0;  // palace 1..9
};

/// One flow-year or flow-month row.
struct TFlowRow {
    int32_t God = 0, Stage = 0, Palace = 0;
};

/// Star lists of one column: favourable and unfavourable star numbers 1..57.
struct TStarList {
    std::array<int32_t, 57> Good{};
    std::array<int32_t, 57> Bad{};
    int32_t GoodCount = 0;
    int32_t BadCount = 0;
};

/// The whole chart. Columns 0 year, 1 month, 2 day, 3 hour, 4 life palace (命).
struct TSichuChart {
    bool InEphemeris = false;  // every Sun position was read; else the pillars below mean nothing
    std::array<int32_t, 4> Number{};  // pillar numbers, 0..59 after the chart is complete
    std::array<int32_t, 4> Stem{};
    std::array<int32_t, 5> Branch{};  // [4] the life palace; its stem is not computed
    std::array<int32_t, 4> Star{};    // nine-star numbers 1..9
    int32_t Descending = 0;
    std::array<int32_t, 5> Hidden{};    // hidden stems of the five branches
    std::array<int32_t, 4> StemGod{};   // the day pillar holds 10
    std::array<int32_t, 4> HiddenGod{};
    std::array<int32_t, 5> Stage{};
    int32_t Direction = 1;  // +1 forwards, -1 backwards
    int32_t StartAge = 0;   // whole years
    std::array<TLuckRow, 12> Luck{};
    int32_t FirstFlowYear = 0;
    std::array<TFlowRow, 12> FlowYear{};
    int32_t FlowMonthBase = 0;  // sexagenary number P of the 寅 month of the flow year
    std::array<TFlowRow, 12> FlowMonth{};
    int32_t Void = 0;         // first void branch X; the pair is X and X + 1 (mod 12)
    int32_t CycleOrigin = 0;  // branch of position 0 of the twelve-year cycle
    int32_t Tilt = 0;         // tilt palace (傾斜) 1..9
    int32_t Body = 0;         // body palace (身) 1..9
    std::array<int32_t, 11> GodColour{};
    std::array<int32_t, 11> GodCount{};
    std::array<TStarList, 5> Stars{};
};

/// The inputs of a chart besides the moment.
struct TSichuInput {
    double Lon = 0;          // east longitude, degrees
    int32_t Sex = 0;         // 0 male, 1 female, 2 neither
    int32_t FlowYear = 0;    // first year of the flow months
    int32_t StartSwitch = 0; // 0 three days a year counted on the Sun's mean motion, 1 rounded thirds
    int32_t Good = 255;      // 大吉 colour
    int32_t Bad = 32768;     // 大凶 colour
    int32_t Line = 0;        // line colour
};

/// The current chart, rewritten by SichuCalc.
extern TSichuChart Chart;
/// Flow year, the start-age switch (menu 大運切除) and the colour inputs of the module.
extern int32_t FlowYear;
extern int32_t StartAgeSwitch;

/// Computes the chart of a moment (ephemeris seconds) for the given inputs.
[[nodiscard]] TSichuChart SichuChart(int64_t moment, const TSichuInput& in);
/// Fills Chart for the moment from the module state (person, flow year, switch, colour set).
void SichuCalc(int64_t moment);

/// Start age in whole years from the degrees e since the month's opening term.
[[nodiscard]] int32_t StartAge(double e, int32_t direction, int32_t startSwitch) noexcept;
/// Ten-god colours from the month's hidden-stem god and the god counts (steps in table order).
[[nodiscard]] std::array<int32_t, 11> GodColours(int32_t pattern, const std::array<int32_t, 11>& count, int32_t good,
                                                 int32_t bad, int32_t line) noexcept;
/// Special stars (神殺) of a chart whose pillars, branches and descending flag are set.
void ShinsatuSet(TSichuChart& c) noexcept;

}  // namespace TEV64sichu1
