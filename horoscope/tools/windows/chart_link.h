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

}  // namespace TEV64nptKZ001chartnpt
