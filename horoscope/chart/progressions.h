#pragma once
// The progressed ring: ten progression methods for the first person, the second person and the
// averaged composite.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Progressed points 0..23 of the first person of tab into PP, Etprogr, and the progressed cusps
/// into column 1 of Ghouse rows 0..24. Reads Etnatal and the forward transit moment Ettrans; for
/// the converse kinds (TITRAN > 4) every progressed moment runs backwards from the natal moment
/// and Ettrans is left mirrored about Etnatal on exit (the converse ring's moment).
/// Method (TIPROG): 0 day for a year, angles at the angle moment; 1 day for a year, angles too;
/// 2, 3, 4 solar arc in longitude, right ascension, house space; 5, 6, 7 one degree per year in
/// the same three; 8 month for a year; 9 CPS (Sun to Venus day for a year, the rest a degree per
/// year). Other values leave PP unchanged.
void CulculatePointProgress(int32_t tab);
/// The same for the second person (Etnatal2, NData2[0], Etprogr2, HOUSE2 into rows 25..49).
/// Takes the forward transit moment from Ettrans as the first person left it and leaves Ettrans
/// unchanged; the converse rule is the first person's.
void CulculatePointProgress2(int32_t tab);
/// The progressed averaged composite of NData1 members into PP points 0..23 (LP and DC vector
/// means); no cusps. Leaves Etnatal and Etprogr at the last member's values; the member
/// progressions go to cPPL and cPPD.
void cCulculatePointProgress(int32_t tab);

/// Days of progression per year of life (tropical year in days).
inline constexpr double ProgressYearDays = 365.2422;

}  // namespace TEV64nptKZ001chartnpt
