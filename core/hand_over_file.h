#pragma once
// The small files through which the programs of the suite hand persons and places to each other,
// in the program folder: "NatDTemp.tmp" (the persons the selection dialog chose) and the
// compatibility program's "NatDTemp1.tmp" and "NatDTemp2.tmp" (one person per line), the aspect
// time table's "NatPTemp.tmp" and the smaller horoscope's "NatHTemp.tmp" (a place in four lines).
// One rule for such a file that is there but cannot be taken, applied before a program reads it
// and before a program writes it anew.
//
// No writer of the suite leaves one of these files empty: the selection dialog writes nothing
// when nothing is chosen, the compatibility program refuses to copy a hand-over without a line
// and otherwise copies bytes as they are, and the place files always get their four lines. An
// empty file therefore means no hand-over of ours: it is damaged, as a cut one is.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace TEV64vmqxcommA1 {

/// What a hand-over file holds.
enum class THandOverKind : uint8_t {
    Persons,  // one person per line: date yyyymmdd, time hhmmss (universal time), longitude,
              // latitude, blank-separated, then "place","name","remark",sex
    Place,    // four lines: longitude, latitude, place name, remark
};

/// The lines of a place hand-over file (THandOverKind::Place).
inline constexpr size_t PlaceHandOverLines = 4;

/// What stands in the way of a hand-over file.
enum class THandOverFault : uint8_t {
    None,        // there and sound: the program reads it as it always has
    Missing,     // not there: the program does what it does without a hand-over, and says nothing
    Unreadable,  // there, but it could not be opened or read
    Damaged,     // no hand-over text: empty, cut short (the last line has no line end), bytes that
                 // are no text of the code page (zeros, other bytes, another encoding), a line
                 // whose numbers are missing or no numbers
    WrongCount,  // a place file of whole lines, but more or fewer than four: a line repeated or
                 // lost, after which the latitude, the place or the remark would be another's
    Impossible,  // a value no calendar or map holds: a date or time that does not exist (also once
                 // moved into the zone of the base settings), a longitude or latitude off the Earth
};

/// A judged hand-over file.
struct THandOverCheck {
    THandOverFault Fault = THandOverFault::Missing;
    std::string Path;  // the file as installed (letter case resolved, the current folder before it)
    int32_t Line = 0;  // Damaged or Impossible within a line: its number from 1; WrongCount: the
                       // number of lines; else 0
};

/// True for the faults a program must tell (Unreadable, Damaged, Impossible): the file is there
/// and nothing of it may reach a chart.
[[nodiscard]] constexpr bool IsHandOverDamage(THandOverFault fault) noexcept
{
    return fault != THandOverFault::None && fault != THandOverFault::Missing;
}

/// Judges the bytes of a hand-over file of kind. zone (days east, the base settings' ddu) is where
/// the persons' universal times are shown. line receives the line at fault (0 for the whole file).
/// @return None, Damaged or Impossible
[[nodiscard]] THandOverFault HandOverBytesFault(std::string_view bytes, THandOverKind kind, double zone,
                                                int32_t& line);
/// Reads the file at path (letter case resolved): Missing or Unreadable, else what judge says of
/// its bytes (None, Damaged or Impossible, with the line at fault). Files of the program folder
/// other than hand-over files (the last choice, the histories) are judged this way too.
[[nodiscard]] THandOverCheck CheckFileBytes(const std::string& path,
                                            const std::function<THandOverFault(std::string_view, int32_t&)>& judge);
/// Reads and judges the hand-over file at path (letter case resolved).
[[nodiscard]] THandOverCheck CheckHandOverFile(const std::string& path, THandOverKind kind, double zone);

/// What the program does instead of the hand-over, and how the user sets it right; each a whole
/// Japanese sentence.
struct THandOverAdvice {
    std::string GoOn;  // "現在の日時で始めます。"
    std::string Redo;  // "…で人物を選び直してください。"
};
/// The advice of a program that takes its person from "NatDTemp.tmp": the present moment at the
/// home place, and the person chosen again in the launcher or in the program.
[[nodiscard]] THandOverAdvice PersonHandOverAdvice();

/// The message for a hand-over file that cannot be taken: the file with its path, what is wrong
/// with it (the line, where check names one), what the program does instead, what to do, and that
/// its bytes are kept when it is written anew; empty for None and Missing.
[[nodiscard]] std::string HandOverFaultText(const THandOverCheck& check, THandOverKind kind,
                                            const THandOverAdvice& advice);

/// Before a program writes the hand-over file at path anew: a file there that cannot be taken
/// (IsHandOverDamage) is renamed beside itself with rtl::MoveAside, so that the new file does not
/// take the place of its bytes.
/// @return false when such a file is there and could not be renamed: it stays as it is, and the
///         caller writes nothing (HandOverHeldBackText says so)
[[nodiscard]] bool SetDamagedHandOverAside(const std::string& path, THandOverKind kind, double zone);
/// The message for a write held back by SetDamagedHandOverAside, naming the file.
[[nodiscard]] std::string HandOverHeldBackText(const std::string& path, THandOverKind kind);

}  // namespace TEV64vmqxcommA1
