#pragma once
// The one-wheel program's settings record against the live state the computation and the
// drawing read: the point flags, the colours and line styles, the degree format and precision,
// and the chart-state values (aspects, orbs, house system, equinox mode and epoch, node mode,
// parallax).
#include "horoscope_small/settings_file.h"

namespace TEV64horon001 {

/// Puts every setting of settei into the live state (start-up, defaults, a preset read).
void SetteiToLiveState(const THoronSettei& settei);
/// Copies the live state into settei; the window-only fields (GOU, CWX, CWY, WSF) stay.
void SetteiFromLiveState(THoronSettei& settei);

}  // namespace TEV64horon001
