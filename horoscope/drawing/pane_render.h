#pragma once
// The pane renderer of the chart window: which tab goes into which pane for the screen mode, the
// surface set-up of each pane (or the printer page), the computation, the wheel of the tab's view,
// captions, side tables, aspect lines and the animation stop test.
#include <cstdint>

#include "horoscope/chart/chart_state.h"
#include "platform/vcl/extctrls.h"

namespace TEV64nptKZ001chartnpt {

/// The pane images 1..4 of the chart window (set by the window; null: no such pane).
extern TRangeArray<vcl::TImage*, 1, 4> ChartPaneImage;
/// Client area of the chart window; each pane bitmap is given this size. Set by the window.
extern int32_t (*ChartClientWidth)();
extern int32_t (*ChartClientHeight)();
/// Whether the animation timer runs, and whether its window's "全ての経過に適用する" is ticked.
/// Null counts as false.
extern bool (*ChartAnimationRunning)();
extern bool (*ChartAnimationAllPanes)();
/// The chart window's menu refresh (MENUENCKeck); null in tests.
extern void (*ChartMenuRefresh)();

/// Draws tab (0..100) into pane (1..4), or onto the printer page while PrintingNow is 1 (the
/// pane's quarter or half of the page in the divided screen modes).
void ChartWriting1(int32_t tab, int32_t pane);
/// The redraw without the tab strip: composite and empty captions of the current tab, then the
/// panes of GamenBunkatu. TForm001::ChartWrite calls it and selects the tab in the strip.
void ChartWritePanes();

}  // namespace TEV64nptKZ001chartnpt
