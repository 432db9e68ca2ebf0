#pragma once
// The Four Pillars chart of one moment: pillars, hidden stems, ten gods, stages, luck pillars,
// flow years and months, void branches, tilt and body palaces, god colours and special stars.
#include <array>
#include <cstdint>
#include <string>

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

/// The current chart: the last one computed whole (SichuCalc). Its InEphemeris is false while
/// there is none, and then it holds no value of a read that failed.
extern TSichuChart Chart;
/// Flow year, the start-age switch (menu 大運切除) and the colour inputs of the module.
extern int32_t FlowYear;
extern int32_t StartAgeSwitch;

/// The inputs Chart was computed from, kept so that a refused computation can put them back.
struct TSichuInputs {
    TEV64vmqxcommA1::NatalDataRecord Person{};
    int64_t Moment = 0;  // ephemeris seconds
    int32_t FlowYear = 0;
    int32_t StartSwitch = 0;
};
/// The inputs of Chart while it is a whole chart; written by SichuCalc with Chart.
extern TSichuInputs ChartInputs;

/// Computes the chart of a moment (ephemeris seconds) for the given inputs.
[[nodiscard]] TSichuChart SichuChart(int64_t moment, const TSichuInput& in);

/// Results of SichuCalc.
enum : int32_t {
    ChartComputed = 0,  // the chart was whole: it is Chart now
    ChartRefused = 1,   // a Sun position could not be read: the chart before stays, with its inputs
    ChartNone = 2,      // refused, and there was no chart before (at start): Chart is empty
};

/// Computes the chart of the module's inputs (SichuPerson, FlowYear, StartAgeSwitch, the colour
/// set) at moment (ephemeris seconds) into a chart of its own, and takes it only when it is whole.
/// A refused one changes nothing that is shown: SichuPerson, FlowYear and StartAgeSwitch go back to
/// the inputs of the chart before (ChartInputs); without a chart before, Chart is emptied and the
/// inputs stay, so that the window names the refusal for them.
/// @return ChartComputed, ChartRefused or ChartNone
int32_t SichuCalc(int64_t moment);

/// Whether there is a whole chart, the only one that the window, "説明" and "印刷" may show.
[[nodiscard]] bool HasSichuChart() noexcept;

/// The message of a refused person (or other input) while the chart before stays: the person's
/// name, date and time, why (SichuRangeLines) and that the chart before is kept.
[[nodiscard]] std::string SichuRefusedText(const TEV64vmqxcommA1::NatalDataRecord& person);
/// The message of a command that needs a chart while there is none: "命式がありません。" and why.
[[nodiscard]] std::string SichuNoChartText();

/// Start age in whole years from the degrees e since the month's opening term.
[[nodiscard]] int32_t StartAge(double e, int32_t direction, int32_t startSwitch) noexcept;
/// Ten-god colours from the month's hidden-stem god and the god counts (steps in table order).
[[nodiscard]] std::array<int32_t, 11> GodColours(int32_t pattern, const std::array<int32_t, 11>& count, int32_t good,
                                                 int32_t bad, int32_t line) noexcept;
/// Special stars (神殺) of a chart whose pillars, branches and descending flag are set.
void ShinsatuSet(TSichuChart& c) noexcept;

}  // namespace TEV64sichu1
