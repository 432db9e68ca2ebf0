#pragma once
// A zone changed in the base settings: the births a program holds are instants, shown as clock
// readings of the zone they were read in; every program re-expresses them by this one rule, so
// that the next computation uses the same instant as a start of the program in the new zone.
#include <cstdint>

#include "core/natal_record.h"

namespace TEV64vmqxcommA1 {

/// The local moment of a record (at the zone offset fromZone, days east) as the same instant in
/// the clock of toZone, in the calendar of flag both ways. A record of date 0 holds no moment (a
/// tab without a second person) and stays without one. Place, name and the rest stay.
void MoveToZone(NatalDataRecord& record, double fromZone, double toZone, int32_t flag) noexcept;

}  // namespace TEV64vmqxcommA1
