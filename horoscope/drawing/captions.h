#pragma once
// Captions around the wheel (zone, equinox, harmonic notes, house system, progression, transit
// kind, node mode), the data lines of the persons and the transit moment, the side tables of each
// view, and the whole list view.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Writes the captions, data lines and side tables of the tab's view into pane.
void ChartCaptionsWrite(int32_t tab, int32_t pane);

}  // namespace TEV64nptKZ001chartnpt
