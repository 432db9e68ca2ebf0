#pragma once
// The start-up reader of the hand-over file "NatDTemp.tmp" of the Four Pillars program.
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64sichu1 {

/// One hand-over line: date and time (universal time), longitude and latitude, then the place,
/// name and remark in double quotes separated by `","` and the sex digit after the last comma.
/// Texts stay empty when a separator is missing; each text keeps at most 256 characters.
/// sexOk is false when the sex is not one of "0", "1", "2" (or cannot be found): the record then
/// holds sex 0.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord ParseHandOverLine(const std::string& line, bool& sexOk);

/// Results of NatDTempRead.
enum : int32_t {
    HandOverRead = 0,     // the first line was read
    HandOverNone = 1,     // no file or no line: the present person
    HandOverBadSex = 2,   // the first line was read, but its sex was not 0, 1 or 2: sex 0 taken
    HandOverBadValue = 3, // the first line's date, time or place is impossible: as HandOverNone
};

/// Reads the first record of "NatDTemp.tmp" in folder into person, with date and time turned
/// into local time at zone (days). A missing or empty file gives the present person (below),
/// and so does a line whose date or time is no moment of the
/// calendars (IsPackedCalendarMoment, also after the move to local time) or whose longitude or
/// latitude lies off the Earth (HandOverBadValue).
/// @return HandOverRead, HandOverNone, HandOverBadSex or HandOverBadValue
int32_t NatDTempRead(const std::string& folder, double zone, TEV64vmqxcommA1::NatalDataRecord& person);

/// The message shown at start-up when the hand-over file's sex could not be read.
inline constexpr const char* HandOverBadSexMessage =
    "人物データの受け渡しファイル NatDTemp.tmp の性別が 0（男）、1（女）、2 のどれでもないため、"
    "男として計算します。";

/// A person of the present moment: the date and time in the zone (days, the base settings' ddu)
/// at the home place of the installation, no name, sex 0.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord PresentPerson(double zone);

}  // namespace TEV64sichu1
