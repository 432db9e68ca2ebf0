#pragma once
// The lines of the events a search finds, from the positions the search holds for the window the
// event was found in. Without Qt, so that the window and the search benchmarks write the same bytes.
#include <string>

#include "timetable/engine/aspect_search.h"
#include "timetable/settings/table_lines.h"

namespace TEV64timeout {

/// Appends the line of a found event (without the line end) in the coder's form.
/// @param orb the orb in degrees, shown on the lines of orb events
void AppendEventLine(std::string& out, TLineCoder& coder, const TEV64timeasp::TAspectSearch& search,
                     const TEV64timeasp::TAspectEvent& e, double orb = 0);

}  // namespace TEV64timeout
