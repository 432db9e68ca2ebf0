#pragma once
#include <array>
#include <string>

namespace TEV64vmqxvmq {

/// One menu entry. Empty texts mean an empty slot.
struct PTNS {
    std::string titol;  // the button caption
    std::string fname;  // the program file: a path as chosen, or a bare name as the file holds it
    friend bool operator==(const PTNS&, const PTNS&) = default;
};

/// The 32 slots of the menu; slot i belongs to Button(i+1) and Image(i+1).
inline constexpr int SlotCount = 32;
using TMenuSlots = std::array<PTNS, SlotCount>;

/// The menu file's name; the program keeps it in its own folder.
inline constexpr const char* MenuFileName = "VmqxTEV64MENU.dat";

/// Fills slots from a menu file (text, one value a line: slot i's fname on line 2i+1 and its
/// titol on line 2i+2), pair by pair up to the end of the file, at most 32 pairs. A last line
/// without its partner gives that slot an empty caption; slots after the last pair read keep what
/// they held; lines after the 64th are ignored. Nothing happens when the file does not exist.
/// Raises rtl::EInOutError when a read fails.
void MenuRead(const std::string& FileName, TMenuSlots& Slots);

/// Writes all 32 slots to the menu file anew: always 64 lines, an empty slot as two empty lines.
/// The old file stays whole until the new one is complete. Raises rtl::EInOutError on failure.
void MenuWrite(const std::string& FileName, const TMenuSlots& Slots);

}  // namespace TEV64vmqxvmq
