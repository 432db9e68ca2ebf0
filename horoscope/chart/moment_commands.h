#pragma once
// The lunation, season, personal-chart, phase re-placing and return commands of the chart window
// without the window: each moves the natal moment (entry 0 of NData1) or the transit moment
// (TData) of the current tab to an event and names the data after it. Also the rows of the
// return list drawn over a return chart.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace TEV64nptKZ001chartnpt {

/// The search behind a moment command.
enum class TMomentSearch : uint8_t {
    Lunation,            // GETSUREI: transit Moon - Sun elongation
    ProgressedLunation,  // GETSUREIP: progressed elongation
    Season,              // SunIngress from the moment itself
    NextSeason,          // SunIngress from the moment one tropical year later
    PersonalIngress,     // PersonalSunIngress: transit Sun at natal Sun + target
    PersonalLunation,    // tukiichi: transit Moon at natal Sun + target
};

/// One command that moves a moment to the event a search finds.
struct TMomentCommand {
    std::string_view Item;  // menu item
    bool Transit = false;   // moves TData; else entry 0 of NData1
    TMomentSearch Search = TMomentSearch::Lunation;
    double Target = 0;      // degrees, as the search takes it
    bool ResetsTitran = false;  // TITRAN := 0 afterwards
    bool CommonText = false;    // the name is a common text (else a program text)
    int32_t TextNo = 0;         // text that names the moved data
};

/// N211..N215, N221..N225, N311..N315, N321..N325, N341..N350 and N360..N364.
[[nodiscard]] std::span<const TMomentCommand> MomentCommands() noexcept;
/// The moment command of a menu item; nullptr for another item.
[[nodiscard]] const TMomentCommand* FindMomentCommand(std::string_view item) noexcept;

/// Tropical year (seconds) the season commands step by.
inline constexpr double SeasonYearSeconds = 31556926.08;

/// Runs a moment command on the current tab. The personal commands read the natal Sun from pane 1
/// (ring 0), as the last drawing left it. The natal commands empty the remark; the lunation
/// search also leaves its result in the transit moment, so a natal lunation command ends with the
/// transit moment at the natal one.
/// @return 0 moved; 1 a search could not read the ephemeris (already reported): nothing changed
int32_t RunMomentCommand(const TMomentCommand& command);

/// Transit phase re-placing: the transit moment moves to the next (forward) or previous moment
/// whose Moon - Sun phase equals the natal one (read at the natal moment and place); TITRAN := 0,
/// transit name := program text 179.
/// @return 0 moved; 1 an ephemeris read failed: nothing changed
int32_t ReplacePhase(bool forward);

/// Rounds of the progressed re-placing before it settles for its best estimate.
inline constexpr int32_t ProgressedReplaceRounds = 50;
/// Span of transit time (seconds) in which the progressed Moon - Sun phase completes one cycle.
inline constexpr double ProgressedPhaseCycle = 930929319.36;

/// First estimate (ephemeris time) of the moment before (forward false) or after h when the
/// progressed phase equals the natal phase, at the mean rate of the progressed phase.
/// natalPhase and progressedPhase in degrees, DC360(Moon - Sun).
[[nodiscard]] int64_t ProgressedPhaseEstimate(int64_t h, double natalPhase, double progressedPhase,
                                              bool forward) noexcept;

/// Progressed phase re-placing: the transit moment moves to the previous (forward false) or
/// next moment when the progressed Moon - Sun phase equals the natal phase (both from pane 1 as
/// drawn). Each round recomputes the tab into pane 1; at most ProgressedReplaceRounds rounds,
/// after which the estimate whose phase came nearest stands. TITRAN := 0; transit name :=
/// program text 198 (back) or 199.
/// @return 0 moved; 1 a computation failed: the transit moment is put back
int32_t ReplaceProgressedPhase(bool forward);

/// One return command.
struct TReturnCommand {
    std::string_view Item;
    uint8_t Titran = 0;        // return kind written into TITRAN
    int32_t Body = 0;          // moving and reference point: 0 Sun, 1 Moon
    int32_t ReferenceRing = 0; // 0 natal, 1 progressed
    double Period = 0;         // seconds
    double Tolerance = 0;      // degrees within which the transit moment is a return already
    double Offset = 0;         // degrees added before wrapping
    bool Forward = false;
    int32_t TextNo = 0;        // common text naming the transit
};

/// N331..N338.
[[nodiscard]] std::span<const TReturnCommand> ReturnCommands() noexcept;
[[nodiscard]] const TReturnCommand* FindReturnCommand(std::string_view item) noexcept;

/// The estimate of the return moment (ephemeris time) from the transit moment et: a period back
/// or forward when et is a return already, else the return before the latest one (back) or the
/// next one (forward) at the mean rate. Longitudes in degrees.
[[nodiscard]] int64_t ReturnEstimate(const TReturnCommand& command, int64_t et, double movingLon,
                                     double referenceLon) noexcept;

/// Writes the estimate into the current tab's transit moment with the return kind and name; the
/// chart computation then settles the exact return near it. Longitudes from pane 1 as drawn.
void RunReturnCommand(const TReturnCommand& command);

/// One line of the return list: the point and its local moment.
struct TReturnListRow {
    int32_t Point = 0;  // 0..23 without 10, 11
    double Dymd = 0;
    double Dhms = 0;
};
/// The lines of the return list: at most 22 (the Ascendant and Midheaven never).
struct TReturnList {
    int32_t Count = 0;
    std::array<TReturnListRow, 22> Rows{};
};

/// The return list of a tab from pane 1 as drawn (transit longitudes and transit cusps, column 2
/// of Ghouse): empty when its TITRAN is 0. Cusp rows stay within 0..24.
[[nodiscard]] TReturnList ReturnListRows(int32_t tab);

}  // namespace TEV64nptKZ001chartnpt
