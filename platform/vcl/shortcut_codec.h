#pragma once
// Menu shortcuts as the 16-bit codes the settings files keep, and their texts. No Qt here: the
// settings code that reads and writes shortcut files uses the same codec without a display.
#include <cstdint>
#include <string>

#include "platform/vcl/types.h"

namespace vcl {

/// A menu shortcut in the original 16-bit form: the virtual key code in the low byte, and
/// 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt. Settings files keep this number unchanged.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

/// The shortcut of a key with Shift, Ctrl and Alt as in `shift`.
[[nodiscard]] TShortCut ShortCut(uint16_t key, TShiftState shift) noexcept;
/// Splits a shortcut into its key and Shift, Ctrl and Alt.
void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift) noexcept;
/// The text of a shortcut, "Shift+", "Ctrl+", "Alt+" then the key name ("Ctrl+F11",
/// "Shift+Ctrl+A", "Del"); empty for 0 or a key without a name.
[[nodiscard]] std::string ShortCutToText(TShortCut shortCut);
/// The shortcut of a text as ShortCutToText writes it (letter case and blanks around "+" do not
/// matter); 0 when the text names no key.
[[nodiscard]] TShortCut TextToShortCut(const std::string& text);

}  // namespace vcl
