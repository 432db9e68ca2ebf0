#pragma once
// What the tool windows need of the chart window that opens them. The chart window fills these
// when it is created and empties them when it goes; a tool window opened without it (a test of
// the window alone) finds them empty and does without.
#include <cstdint>

namespace vcl {
class TForm;
class TTimer;
}  // namespace vcl

namespace TEV64nptKZ001chartnpt {

/// The chart window itself (placement of the tool windows on it).
extern vcl::TForm* (*ChartWindowForm)();
/// The chart window's redraw of every pane (ChartWrite).
extern void (*ChartWindowRedraw)();
/// The chart window's animation timer (Timer1).
extern vcl::TTimer* (*ChartWindowTimer)();
/// The shortcut (a key code of the menus, 0 none) of the chart window's command item name.
extern uint16_t (*ChartWindowShortCut)(const char* name);
/// The chart window's coordinate commands: item 0, 1, 2 runs N101, N102, N103 (ZahyoMode 0, 2, 4
/// and the chart redrawn).
extern void (*ChartWindowCoordinates)(int32_t item);

}  // namespace TEV64nptKZ001chartnpt
