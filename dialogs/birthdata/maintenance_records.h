#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/birthdata/maintenance_state.h"

// The maintenance window's record commands on BornDataS and the temporary store BornDataT, in
// memory only: the window writes the file afterwards with NatalDataWrite and reads it again.

namespace TEV64vmqxcommC2 {

/// Appends a record at the end of BornDataS; false (nothing changed) when the file already holds
/// 10000 records, which is all a birth-data file can give back.
bool NatalDataAppend(const TEV64vmqxcommA1::NatalDataRecord& r);
/// Removes the records of the given lines (any order, repeats and lines past the end ignored);
/// the others keep their order. Returns the number removed.
int32_t NatalDataDeleteLines(const std::vector<int32_t>& lines);
/// Moves record from to place target (a target at or past the end, or below 0, is the last place);
/// the records between shift by one. Returns the place the record ended at (ListBoxLastNumber),
/// -1 when from names no record.
int32_t NatalDataMoveRecord(int32_t from, int32_t target);
/// Appends the records of the given lines, in list order, to the temporary store until it holds
/// 1000. Returns TempNumber.
int32_t NatalStoreCopy(const std::vector<int32_t>& lines);
/// Appends the whole store to BornDataS; the store keeps its records. False (nothing changed) when
/// the file would then hold more than 10000 records.
bool NatalStorePaste();

}  // namespace TEV64vmqxcommC2
