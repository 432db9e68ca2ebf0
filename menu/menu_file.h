#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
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

/// The lines of the menu file: a program line and a caption line for each slot, as MenuWrite
/// writes them.
inline constexpr size_t MenuFileLines = 2 * SlotCount;

/// What stood in the way of the menu file at a read. The file may be made by hand (the
/// installation's is), so a last line without its line end is no damage by itself. Its values
/// are taken by their place, so a file of other than MenuFileLines lines is refused whole: a line
/// repeated or lost would put every later caption on another program. Of a file refused for any
/// cause nothing is taken.
enum class TMenuFileFault : uint8_t {
    None,      // read (a hand-made file as it stands)
    Missing,   // no file there: nothing was read
    NoText,    // empty, or bytes of no text of the code page (IsGarbledText: zeros, random bytes,
               // another encoding)
    CutShort,  // fewer than MenuFileLines lines, the last without its line end: cut off
    BadLine,   // one of its first 64 lines is no program name or caption (IsBadShortLine: a CR
               // left of a file saved with CR CR LF, a control character, longer than any name)
    WrongCount,  // whole lines, but more or fewer than MenuFileLines (Cause: both counts)
    Unreadable,  // there but not to be read (a folder under its name, no read permission)
};

/// A read of the menu file: what was wrong, and where.
struct TMenuFileRead {
    TMenuFileFault Fault = TMenuFileFault::None;
    std::string Path;  // the file as installed (letter case resolved, the current folder before it)
    std::string Cause; // NoText: what is wrong with its bytes (TextDamageCause); BadLine: which line;
                       // WrongCount: the counts (core's CountCause)
};

/// Whether the read refused a file that is there (every fault but None and Missing).
[[nodiscard]] inline bool IsRefused(const TMenuFileRead& read)
{
    return read.Fault != TMenuFileFault::None && read.Fault != TMenuFileFault::Missing;
}

/// Fills slots from a menu file (text, one value a line: slot i's fname on line 2i+1 and its
/// titol on line 2i+2, MenuFileLines lines). Nothing happens when the file does not exist, and
/// nothing is taken from a file the read refuses (IsRefused): the slots keep what they held.
/// Raises rtl::EInOutError when a read fails.
TMenuFileRead MenuRead(const std::string& FileName, TMenuSlots& Slots);

/// Writes all 32 slots to the menu file anew: always 64 lines, an empty slot as two empty lines.
/// The old file stays whole until the new one is complete. Raises rtl::EInOutError on failure.
void MenuWrite(const std::string& FileName, const TMenuSlots& Slots);

/// MenuWrite that first keeps a damaged menu file: while damaged is set (the file at FileName is
/// one MenuRead found damaged) the file is moved aside (rtl::MoveAside) and damaged turns false,
/// as it does when the file is gone. A damaged file that cannot be moved is not written over.
/// @return false when nothing was written for that reason
bool MenuWriteKeepingDamaged(const std::string& FileName, const TMenuSlots& Slots, bool& damaged);

/// The message for a refused menu file (IsRefused): its path, what is wrong, what the menu
/// shows and what to do, with editModeLabel the caption of the edit-mode check box. Empty for
/// None and Missing (a first start shows empty slots without a word).
[[nodiscard]] std::string MenuFileFaultText(const TMenuFileRead& read, const std::string& editModeLabel);

/// The message when a damaged menu file at path could not be moved aside and so was not written.
[[nodiscard]] std::string MenuFileKeptText(const std::string& path);

}  // namespace TEV64vmqxvmq
