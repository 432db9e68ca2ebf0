#pragma once
// The transit ring's moment: plain transit, solar and lunar returns, progressed returns and their
// converse forms.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Period (seconds) used to turn a longitude error into a time step: tropical year and
/// sidereal-ish month of the searched body.
inline constexpr double SolarReturnPeriod = 31556926;
inline constexpr double LunarReturnPeriod = 2360586;

/// Sets Ettrans from TData of tab and, for TITRAN != 0, searches the return of the kind
/// (TITRAN mod 5: 1 solar, 2 progressed solar, 3 lunar, 4 progressed lunar) nearest to it and
/// writes the found moment into TData (local time at ddu). Converse kinds (TITRAN > 4) search
/// near the mirror of TData about Etnatal and store the mirror of the found moment. Requires
/// Etnatal.
/// @return 0 done; 1 an ephemeris read failed: TData is left unchanged and Ettrans holds its moment
int32_t CulculatePointTransitK(int32_t tab);
/// The same for the averaged composite: the target is the Sun or Moon in PP on entry.
/// @return 0 done; 1 an ephemeris read failed (TData unchanged)
int32_t cCulculatePointTransitK(int32_t tab);

}  // namespace TEV64nptKZ001chartnpt
