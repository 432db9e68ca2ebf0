#pragma once
// The pane renderer of the chart window: which tab goes into which pane for the screen mode, the
// surface set-up of each pane (or the printer page), the computation, the wheel of the tab's view,
// captions, side tables, aspect lines and the animation stop test.
#include <cstdint>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/drawing/captions.h"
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
/// Names shown for tab, whose chart was just computed into pane: a composite bears program text
/// 175 (position vectors) or 176 (middle moment); a natal name or transit title equal to common
/// text 490 or 492 becomes the eclipse name of its ring when the chart makes an eclipse. The
/// records keep their names.
[[nodiscard]] TChartDisplayNames ChartDisplayNames(int32_t tab, int32_t pane);
/// The animation stop test on the chart just computed into pane: leaves the aspect test result
/// in Tasp and returns whether the stop aspect guruguruStopAspect (0..30) is met; false when
/// guruguruStopOrb or guruguruTarget is 0.
[[nodiscard]] bool ChartStopConditionMet(int32_t pane);

/// A part of the printer page, in dots.
struct TPageRegion {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
};
/// The part of a page of width x height that pane takes in screen mode mode: the whole page in
/// mode 0 (and for unknown modes or panes), a quarter in mode 1, the top or bottom half in mode 2
/// (panes 1 and 3), the left or right half in mode 3 (panes 1 and 2).
[[nodiscard]] TPageRegion PrintedPaneRegion(int32_t mode, int32_t pane, int32_t width, int32_t height) noexcept;
/// The redraw without the tab strip: composite and empty captions of the current tab, then the
/// panes of GamenBunkatu. TForm001::ChartWrite calls it and selects the tab in the strip.
void ChartWritePanes();

}  // namespace TEV64nptKZ001chartnpt
