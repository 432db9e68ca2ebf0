#pragma once
// The chart tabs as state: adding, deleting, reordering, protecting and the captions of the tab
// strip. The chart window's tab strip and menus call these and then redraw.
#include <cstdint>
#include <string>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// Caption of tab i in the strip: "*" before TabName when the tab is protected.
[[nodiscard]] std::string TabCaption(int32_t i);
/// Caption of the add button after the last tab.
[[nodiscard]] std::string AddTabCaption();
/// TabName := first natal name followed by the transit title when it is empty.
void FillEmptyTabName(ChartVal& v);

/// Appends a copy of ChartTabSource (or, while ChartTabNumber < 0, a chart of the present moment)
/// as the last tab and makes it current. A source that is no tab in use (the add button reporting
/// its own index) copies the current tab, else the last tab. false at 101 tabs: nothing added, the
/// last tab becomes current and the caller shows program text 496.
bool AddTabState();
/// Deletes the current tab (never the last remaining one; nothing while no tab in use is current).
/// The tabs after it move one place down (an empty caption is filled on the way); the current
/// index stays, or becomes the last tab when it was the last.
void DelTabState();
/// Moves tab from to position to (the tabs between shift by one); false when either is not a
/// tab in use. The moved tab becomes current.
bool MoveTabState(int32_t from, int32_t to);

}  // namespace TEV64nptKZ001chartnpt
