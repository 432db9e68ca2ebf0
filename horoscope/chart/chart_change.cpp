#include "horoscope/chart/chart_change.h"

#include <algorithm>
#include <optional>

#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ001chartnpt {

namespace {

// The open change: its depth, the last charts that could be computed in it (or that it found),
// and whether those were computed.
int32_t ChangeDepth = 0;
std::optional<TKeptCharts> Kept;
bool KeptComputed = false;
uint64_t PutBackCount = 0;
// What the change's computations refused, told when it is over.
std::vector<std::string> Held;

// Pane 1 shows the current tab, computed from every read it needed.
bool CurrentChartComputed() noexcept
{
    return ChartTabNumber >= 0 && ChartPaneTab[1] == ChartTabNumber && ChartPaneValid[1];
}

}  // namespace

TKeptCharts KeepCharts()
{
    TKeptCharts k;
    const int32_t count = std::clamp(ChartTabCount, 0, ChartTabMax);
    k.Tabs.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) k.Tabs.push_back(ChartV[i]);
    k.TabCount = ChartTabCount;
    k.TabNumber = ChartTabNumber;
    k.TabSource = ChartTabSource;
    k.Settei = BaseSettei;
    k.Epoch = SyunbuntenTime;
    k.NodeMode = nodemode;
    k.Parallax = sisa;
    return k;
}

void PutBackCharts(const TKeptCharts& kept)
{
    for (size_t i = 0; i < kept.Tabs.size(); ++i) ChartV[static_cast<int32_t>(i)] = kept.Tabs[i];
    ChartTabCount = kept.TabCount;
    ChartTabNumber = kept.TabNumber;
    ChartTabSource = kept.TabSource;
    BaseSettei = kept.Settei;
    SyunbuntenTime = kept.Epoch;
    nodemode = kept.NodeMode;
    sisa = kept.Parallax;
}

TChartChange::TChartChange()
{
    if (ChangeDepth++ > 0) return;
    Kept = KeepCharts();
    KeptComputed = CurrentChartComputed();
}

TChartChange::~TChartChange()
{
    if (--ChangeDepth > 0) return;
    Kept.reset();
    KeptComputed = false;
    try {
        ChartChangeTellHeld();
    } catch (...) {
        // a message that cannot be shown while the command ends is lost, never the program
    }
}

bool ChartChangeOpen() noexcept { return ChangeDepth > 0; }

void ChartChangeTell(const std::string& text)
{
    if (ChangeDepth > 0) {
        Held.push_back(text);
        return;
    }
    if (ChartMessage != nullptr) ChartMessage(text);
}

void ChartChangeTellHeld()
{
    const std::vector<std::string> held = std::move(Held);
    Held.clear();
    for (const std::string& text : held)
        if (ChartMessage != nullptr) ChartMessage(text);
}

bool ChartChangeDrawn()
{
    if (ChangeDepth == 0 || !Kept || PrintingNow == 1) return false;
    if (ChartTabNumber < 0 || ChartPaneTab[1] != ChartTabNumber) return false;  // pane 1 was not computed
    if (ChartPaneValid[1]) {
        Kept = KeepCharts();
        KeptComputed = true;
        return false;
    }
    if (!KeptComputed) return false;  // nothing better to go back to: the chart says why it is empty
    PutBackCharts(*Kept);
    ++PutBackCount;
    return true;
}

uint64_t ChartsPutBackCount() noexcept { return PutBackCount; }

}  // namespace TEV64nptKZ001chartnpt
