#pragma once
// The start-up reader of the hand-over file "NatDTemp.tmp" of the Four Pillars program.
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64sichu1 {

/// One hand-over line: date and time (universal time), longitude and latitude, then the place,
/// name and remark in double quotes separated by `","` and the sex digit after the last comma.
/// Texts stay empty when a separator is missing; each text keeps at most 256 characters.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord ParseHandOverLine(const std::string& line);

/// Reads the first record of "NatDTemp.tmp" in folder into person, with date and time turned
/// into local time at zone (days). A missing or empty file gives the present moment from the
/// system clock and empty texts. @return true when a line was read
bool NatDTempRead(const std::string& folder, double zone, TEV64vmqxcommA1::NatalDataRecord& person);

/// The system clock's local date and time as yyyymmdd and hhnnss.
void PresentMoment(double& packedDate, double& packedTime);

}  // namespace TEV64sichu1
