#pragma once
// One change of the charts by a command. A command that changes a tab's persons, moments, place
// or the settings the computation reads runs as one change: when the chart it leaves on the
// current tab cannot be computed (a read refused, a moment outside the ephemeris, a damaged
// block), the charts as they last could be computed come back, so that the window, the tool
// windows, printing, the saved tab sets and the hand-over go on from them. The refusal itself is
// told by the computation.
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// What a command may change of the charts: the tabs in use, which of them is current, and the
/// settings the computation reads.
struct TKeptCharts {
    std::vector<ChartVal> Tabs;  // tabs 0..TabCount-1
    int32_t TabCount = 1;
    int32_t TabNumber = 0;
    int32_t TabSource = 0;
    UvmqxBaseSettei Settei;
    int64_t Epoch = 0;       // SyunbuntenTime
    uint8_t NodeMode = 0;    // nodemode
    uint8_t Parallax = 0;    // sisa
};

/// The charts as they stand.
[[nodiscard]] TKeptCharts KeepCharts();
/// Puts kept back as the charts.
void PutBackCharts(const TKeptCharts& kept);

/// A command that changes the charts, for its lifetime (nested ones count as the outermost).
/// It keeps the charts as the command finds them; see ChartChangeDrawn.
class TChartChange {
public:
    TChartChange();
    ~TChartChange();
    TChartChange(const TChartChange&) = delete;
    TChartChange& operator=(const TChartChange&) = delete;
};

/// Whether a change is open.
[[nodiscard]] bool ChartChangeOpen() noexcept;

/// Tells a refusal met while the change computes its charts: at once outside a change; in one,
/// once the charts are drawn again (ChartChangeTellHeld) or the change is over, so that the window
/// behind the message shows the charts it settled on (those that came back) and not a chart half
/// drawn.
void ChartChangeTell(const std::string& text);
/// Tells what ChartChangeTell held, in order; called once the charts are drawn.
void ChartChangeTellHeld();

/// Called after each drawing of the current tab into pane 1 (not onto paper). While a change is
/// open: a chart that was computed becomes the kept one; one that could not be puts the kept
/// charts back, when they could be computed, and returns true: the caller draws them again.
/// Outside a change, and for a chart that never could be computed, nothing and false.
[[nodiscard]] bool ChartChangeDrawn();

/// How many times ChartChangeDrawn has put kept charts back since the program started. A command
/// that draws one chart after another inside its change compares it around each drawing: when it
/// grew, the chart it asked for was refused and what pane 1 shows is the kept one.
[[nodiscard]] uint64_t ChartsPutBackCount() noexcept;

}  // namespace TEV64nptKZ001chartnpt
