#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/settings/unit_state.h"

namespace TEV64vmqxcommB1 {

/// The 18 lines of the base settings file for a record, in the order SYS, NAT, EPH, OUT, the
/// eight colours (SXM, STM, SXF, STF, SXN, STN, SXC, STC), EQX, ZNE, ZNN, MEM, LAG, COP. Texts
/// stand as they are from column 5 (cut at a line break, which would end the line early); a
/// colour is a signed decimal right-aligned in 12 characters, so that colours 0..16777215 lie
/// whole in columns 9-16, where the reader takes them from.
[[nodiscard]] std::vector<std::string> SetteiLines(const UvmqxBaseSettei& s);

/// What keeps the record from being saved: the values of it that the base settings reader could
/// not read (an empty ephemeris, folder or language, a zone that is none, ...), named with their
/// keys and what to do; empty when every value reads back.
[[nodiscard]] std::string UnsavableSettingsText(const UvmqxBaseSettei& s);

/// Writes the record as "VmqxTEV64.dat" into a folder, in the ANSI code page with CR LF. The
/// new file is written beside the old one and renamed over it, so a failed write leaves the old
/// file whole. An old file that cannot be read (ReadBaseSettingsFile: damaged or unreadable) is
/// first renamed to "VmqxTEV64.dat.unreadable" (MoveAside), so its bytes stay.
/// @return 0 written; else the input/output error code (the old file is unchanged)
[[nodiscard]] int32_t SetteiWriteTo(const std::string& folder, const UvmqxBaseSettei& s);

/// Writes Use92BaseSettei to "VmqxTEV64.dat" in the program folder; when that fails it shows the
/// folder in double quotes, a blank and common text 39. Leaves the program folder current.
void SetteiWrite();

/// Checks that SYSTEMDAT + "Natalpo.dat" and the ephemeris file of Use92BaseSettei can be
/// opened. A missing place list sets SYSTEMDAT to the program folder + "sys/" and shows it with
/// text 40; a missing ephemeris file shows its path with text 38. Leaves the program folder current.
void SetteiKakunin();

}  // namespace TEV64vmqxcommB1
