#pragma once
#include <cstdint>
#include <string>

#include "dialogs/settings/unit_state.h"

namespace TEV64vmqxcommB1 {

/// Number of items of the zone box; item n stands for TimeZoneData and TimeZoneDataN entry
/// n + 1 and TimeZoneDataS entry n.
inline constexpr int32_t ZoneItemCount = 38;
/// The item chosen when a saved zone matches none: "+09:00" JST, the suite's home zone.
inline constexpr int32_t DefaultZoneItem = 28;

/// Fills TEV64vmqxcommA1::TimeZoneDataS from SYSTEMDAT + "langu/TEV64timezone." + LANGUAGES of
/// Use92BaseSettei: 39 lines, line k + 1 into entry k, lines past the end of the file empty.
/// Without the file (or with a language code that is not letters and digits) the table keeps
/// its texts. A damaged file gives no region that is not a whole line of text: one that is empty
/// or no text of the code page (TextDamageCause) leaves every entry empty, one cut short gives the
/// whole lines before the cut. Leaves the program folder current.
/// @return the text that names a damaged file with its path, the cause and what to do; empty when
///         the file was read whole or is not there
/// @throws rtl::EInOutError when the file exists but cannot be read
std::string timezoneDataRead();

/// The item of a zone offset text: the last item whose offset equals it exactly, else
/// DefaultZoneItem.
[[nodiscard]] int32_t ZoneItemOf(const std::string& offset) noexcept;
/// The item a step from an item leads to, wrapping between "-12:00" and "+14:00"; no item
/// (-1) counts as item 0.
[[nodiscard]] int32_t ZoneStep(int32_t item, int32_t step) noexcept;
/// The item whose offset a typed text names (blanks around it ignored; "00:00", "+00:00" and
/// "-00:00" name " 00:00"); -1 when it names none.
[[nodiscard]] int32_t ZoneItemOfTyped(const std::string& typed);

/// The zone to store when the dialog closes or saves: the selected item; with no item selected,
/// the item the typed text names; when it names none, the previous item, and message receives
/// the text that says so (else it is emptied). An empty zone is never stored, since it would
/// shift every stored moment to universal time.
[[nodiscard]] int32_t ZoneItemToStore(int32_t selected, const std::string& typed, int32_t previous,
                                      std::string& message);

}  // namespace TEV64vmqxcommB1
