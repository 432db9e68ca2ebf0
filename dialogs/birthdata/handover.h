#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hand_over_file.h"
#include "dialogs/birthdata/selection_state.h"
#include "platform/rtl/io_messages.h"

// The hand-over and history files in the program folder CurrentDirP (CP932, CR LF, written whole
// through a temporary file and a rename):
//   "NatDTemp.tmp"  the chosen record(s): one native record line each, universal time
//   "NatDmen.tmp"   the last twelve single choices, newest first, one record line or empty each
//   "NatCmen.tmp"   the last twelve birth-data files, newest first, full paths or empty
//   "NatCTemp.tmp"  the last choice: folder (no trailing "/" but for the root), file name, line

namespace TEV64vmqxcommC1 {

inline constexpr const char* HandOverFileName = "NatDTemp.tmp";
inline constexpr const char* RecordHistoryFileName = "NatDmen.tmp";
inline constexpr const char* FileHistoryFileName = "NatCmen.tmp";
inline constexpr const char* LastChoiceFileName = "NatCTemp.tmp";

/// Twelve history lines, newest first.
using TNatalHistory = std::array<std::string, 12>;

/// Puts e at the top of the history: a line equal to e (case-sensitive) is taken out, the rest
/// moves down, and the oldest drops out when e was not among them.
void NatalHistoryUpdate(TNatalHistory& lines, const std::string& e);
/// Reads a history file; missing lines, a missing or unreadable file give empty lines.
[[nodiscard]] TNatalHistory NatalHistoryRead(const std::string& path);
/// Writes twelve lines; false (the file unchanged) when the write failed.
bool NatalHistoryWrite(const std::string& path, const TNatalHistory& lines);

/// The two history files: the birth-data files ("NatCmen.tmp") and the persons ("NatDmen.tmp").
enum class TNatalHistoryKind : uint8_t { Files, Records };
/// Judges the bytes of a history file: lines of text of the code page, each with its line end, as
/// the writer leaves them (fewer or more than twelve lines, as a hand edit leaves them, pass); in
/// the record history every line empty or a record line. Damaged: empty, cut short, no text, a
/// record line that does not read. line receives the line at fault (0 for the whole file).
/// @return None or Damaged
[[nodiscard]] TEV64vmqxcommA1::THandOverFault NatalHistoryBytesFault(std::string_view bytes, TNatalHistoryKind kind,
                                                                     int32_t& line);
/// Reads and judges the history file at path.
[[nodiscard]] TEV64vmqxcommA1::THandOverCheck NatalHistoryCheck(const std::string& path, TNatalHistoryKind kind);
/// The message for a history file that cannot be taken: the file with its path, what is wrong,
/// that the dialog lists nothing of it, what to do, and that its bytes are kept when the next
/// choice is written; empty for None and Missing.
[[nodiscard]] std::string NatalHistoryFaultText(const TEV64vmqxcommA1::THandOverCheck& check, TNatalHistoryKind kind);
/// Puts entry at the top of the history file at path. A history file there that cannot be taken
/// (NatalHistoryCheck) gives nothing to the new list and is first renamed to name + ".unreadable"
/// (rtl::MoveAside, whatever earlier asides lie beside it); when it cannot be, it stays and
/// nothing is written.
/// @return true when the history was written; false when it was held back or the write failed
bool NatalHistoryPush(const std::string& path, TNatalHistoryKind kind, const std::string& entry);
/// The history NatalHistoryPush last made for the file at path in this process where it could not
/// write it (held back or failed): the dialog lists it in place of what the file still holds.
/// Nothing once a push has written the file.
[[nodiscard]] std::optional<TNatalHistory> NatalHistoryNotWritten(const std::string& path);
/// The message for a history that NatalHistoryPush did not write: the file with its path, that
/// the choice is not in the list, and what to do.
[[nodiscard]] std::string NatalHistoryNotWrittenText(const std::string& path, TNatalHistoryKind kind);

/// What a choice could not write, for the one message after OK: the files held back (their texts
/// first) and the files whose write failed, in their order.
struct TNotWritten {
    std::vector<std::string> HeldBack;
    std::vector<rtl::TUnwrittenFile> Files;
    /// The message: each text held back, then the files (rtl::UnwritableFilesText: the files of
    /// one folder that failed for its cause told together); empty when everything was written.
    [[nodiscard]] std::string Text() const;
};

/// The record lines OK hands over: the selected lines that hold records of BornData (a "no
/// records" or "not a birth-data file" placeholder line never does), in increasing order; with
/// none selected, nothing clicked since the dialog opened (fastCois 0) and a current record line,
/// that line. Empty means nothing is chosen (the dialog shows common text 96).
[[nodiscard]] std::vector<int32_t> NatalDataChosenLines(std::vector<int32_t> selected, int32_t currentLine,
                                                        int32_t fastCois, int32_t recordCount);
/// Writes BornData[lines] in universal time to the hand-over file, and a single choice also to
/// the top of the record history. False (nothing written) when lines is empty or names no record.
/// A hand-over file there that the programs cannot read is first moved aside whole
/// (SetDamagedHandOverAside); when it cannot be, it stays and the choice is not written. The
/// choice stands whatever failed; notWritten (when given) receives each file that was not
/// written (nothing when both were).
bool NatalDataHandOver(const std::vector<int32_t>& lines, TNotWritten* notWritten = nullptr);
/// The hand-over of the choice last accepted in this process: the bytes NatalDataHandOver or
/// NatalDataHistoryChoice put into the hand-over file (the chosen records in universal time, in
/// the code page with CR LF, as the file holds them), kept whether or not the file could be
/// written. The program that opened the dialog takes its persons from these and never reads the
/// file back; the file serves the other programs. Empty when no choice was accepted since the
/// dialog last opened.
[[nodiscard]] const std::string& ChosenHandOver();
/// Whether the hand-over file took the choice ChosenHandOver gives (false when nothing is chosen):
/// where it did not, it holds another's persons or none, and the caller never reads it back.
[[nodiscard]] bool ChosenHandOverWritten();
/// Sets what ChosenHandOver and ChosenHandOverWritten give (the dialog empties it when it opens; a
/// window test's stand-in for the dialog puts its choice there).
void SetChosenHandOver(std::string bytes, bool written = true);
/// Hands over a line chosen from the record history and moves it to the top there (when that
/// file exists). False (nothing written) when the text is no record line; notWritten as above.
bool NatalDataHistoryChoice(const std::string& text, TNotWritten* notWritten = nullptr);

/// Writes the last choice (folder and name of path, index) and puts path at the top of the file
/// history. A last-choice file there that is damaged (LastChoiceCheck) is first renamed to
/// name + ".unreadable" (rtl::MoveAside); when it cannot be, it stays and the last choice is not
/// written. Always 0; notWritten (when given) receives each of the two files that was not
/// written.
int32_t NatalDataFileChoisWrite(const std::string& path, int32_t index, TNotWritten* notWritten = nullptr);
/// The last choice made safe to use: an existing file (or a folder under its name, which the reader
/// then names) with its remembered line, found in its folder or else in NATALDATA; or no file and
/// -1 (also when the settings say to forget, and when the last-choice file is damaged). A choice
/// that NatalDataFileChoisWrite could not write in this process stands in for the file.
[[nodiscard]] NatCois NatalDataFileChoisRead();
/// NatalDataFileChoisRead, with the judgement of the last-choice file in check.
[[nodiscard]] NatCois NatalDataFileChoisRead(TEV64vmqxcommA1::THandOverCheck& check);

/// The lines of a last-choice file: folder, file name, record line.
inline constexpr size_t LastChoiceLines = 3;
/// Judges the bytes of a last-choice file: three lines (folder, file name, record line), each
/// with its line end, in text of the code page. Damaged: empty, cut short, no text, a record line
/// that is no whole number; WrongCount: more or fewer lines (line receives their count);
/// Impossible: a record line below -1 or beyond the 32-bit range. line receives the line at fault
/// (0 for the whole file).
/// @return None, Damaged, WrongCount or Impossible
[[nodiscard]] TEV64vmqxcommA1::THandOverFault LastChoiceBytesFault(std::string_view bytes, int32_t& line);
/// Reads and judges the last-choice file in the program folder CurrentDirP.
[[nodiscard]] TEV64vmqxcommA1::THandOverCheck LastChoiceCheck();
/// The message for a last-choice file that cannot be taken: the file with its path, what is
/// wrong, that the dialog opens the birth-data folder without a file, what to do, and that its
/// bytes are kept when the next choice is written; empty for None and Missing.
[[nodiscard]] std::string LastChoiceFaultText(const TEV64vmqxcommA1::THandOverCheck& check);

}  // namespace TEV64vmqxcommC1
