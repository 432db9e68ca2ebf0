#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/rtl/io_messages.h"

// The window geometry files of the birth-data windows in the system-data folder: seven lines of
// one decimal integer each. Selection dialog: width, height, top, left, left pane width, left
// pane height, state. Maintenance window: top, left, width, height, left pane width, left pane
// height, state. State 0 normal, 1 minimised, 2 maximised.

namespace TEV64vmqxcommC1 {

inline constexpr const char* SelectionGeometryFileName = "TEV64nataldataopperation1.ivm";
inline constexpr const char* MaintenanceGeometryFileName = "TEV64nataldataopperation2.ivm";

/// The seven values of a geometry file, in file order.
using TWindowGeometry = std::array<int32_t, 7>;

/// Reads the seven values into g; false when the file is missing or a line is no integer (the
/// values read before the failure stay in g, the rest as they were).
bool GeometryFileRead(const std::string& path, TWindowGeometry& g);
/// Writes the seven values through a temporary file and a rename; false when that failed (why,
/// when given, then takes what stood in the way).
bool GeometryFileWrite(const std::string& path, const TWindowGeometry& g, rtl::TUnwritable* why = nullptr);
/// The close rule: in the normal state the current values are written; minimised or maximised,
/// lines 1 to 6 keep the file's last normal geometry (current's when the file cannot be read)
/// and line 7 takes the state. False when the write failed (why as GeometryFileWrite).
bool GeometryFileClose(const std::string& path, const TWindowGeometry& current, rtl::TUnwritable* why = nullptr);
/// GeometryFileClose at the close of a window, and what to tell of it: the message of a failed
/// write (its path, the cause and what to do). The windows write the file at every close, so a
/// failure is told the first time only in a run for each file: an installation whose system-data
/// folder cannot be written would else hear it at every close of a dialog. Empty when written, or
/// when a write of that file failed and was told before in this run.
[[nodiscard]] std::string GeometryFileCloseText(const std::string& path, const TWindowGeometry& current);

}  // namespace TEV64vmqxcommC1
