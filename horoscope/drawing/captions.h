#pragma once
// Captions around the wheel (zone, equinox, harmonic notes, house system, progression, transit
// kind, node mode), the data lines of the persons and the transit moment, the side tables of each
// view, and the whole list view.
#include <cstdint>
#include <string>

namespace TEV64nptKZ001chartnpt {

/// Names shown for a tab: the first natal name and the transit title, after the composite and
/// eclipse naming. The records themselves keep their names.
struct TChartDisplayNames {
    std::string Natal;
    std::string Transit;
};

/// Writes the captions, data lines and side tables of the tab's view into pane, with the names
/// of the tab's records.
void ChartCaptionsWrite(int32_t tab, int32_t pane);
/// The same with the names to show.
void ChartCaptionsWrite(int32_t tab, int32_t pane, const TChartDisplayNames& names);

}  // namespace TEV64nptKZ001chartnpt
