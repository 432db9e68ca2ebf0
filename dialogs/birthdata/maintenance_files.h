#pragma once
#include <cstdint>
#include <string>

#include "dialogs/birthdata/backups.h"
#include "dialogs/birthdata/maintenance_state.h"

// The maintenance window's birth-data readers and its writer, on the selection unit's table
// BornDataS and this unit's maxnatnumber; local time at vmqxBaseSettei.ddu in memory.

namespace TEV64vmqxcommC2 {

/// What the maintenance reader stores in BornDataS[0].Dnam for a file it cannot read.
inline constexpr const char* NotNatalDataText = "出生データファイルでないか読み込みに失敗しました。";

/// Strict check of Directory (a "/" added when missing) + FileName: a CSV file whose first line
/// reads; a native file whose count is 0, or whose count and first record read and whose text
/// part has the form  "place","name",... .
[[nodiscard]] bool NatalDataFileCheck(const std::string& Directory, const std::string& FileName);
/// Reads Directory + FileName by its form (NatalDataReadNAT, NatalDataReadCSV); a missing file
/// gives maxnatnumber -1.
void NatalDataRead(const std::string& Directory, const std::string& FileName);
/// Native reader into BornDataS (full path). A file of which nothing can be taken (missing,
/// unreadable, no text, no count) or a sound one that fails the strict check gives maxnatnumber
/// -1 and NotNatalDataText in entry 0's name. Lines that do not read are skipped, and they, a
/// count that does not match the lines or a file of more than 10000 records set
/// NatalDataReadOnly. Damage is kept in NatalDataDamage.
void NatalDataReadNAT(const std::string& FileName);
/// CSV reader into BornDataS, as NatalDataReadNAT.
void NatalDataReadCSV(const std::string& FileName);

/// Results of NatalDataWrite.
enum : int32_t {
    NatalWriteDone = 0,       // the file holds BornDataS[0 .. maxnatnumber-1]
    NatalWriteIoError = 1,    // writing failed; the file is as it was (show common text 117)
    NatalWriteReadOnly = 2,   // refused: the file is open read-only (NatalDataWriteMessage says why)
    NatalWriteBadRecord = 3,  // refused: a record the file's form cannot hold (message says which)
    NatalWriteTooMany = 4,    // refused: more than 10000 records
    NatalWriteNoFile = 5,     // refused: no readable file is loaded (maxnatnumber < 0)
    NatalWriteHeldBack = 6,   // refused: the file there is damaged and could not be set aside
};
/// Why the last NatalDataWrite refused (empty after a write or an I/O error).
extern std::string NatalDataWriteMessage;

/// Writes BornDataS[0 .. maxnatnumber-1] in universal time to UseNatalDataDir + FileName in the
/// form of its name. It refuses, leaving the file untouched, a read-only file, a record the form
/// cannot hold and more than 10000 records; else the file is backed up (NatalDataTempCeck: a
/// failed backup raises rtl::EInOutError and nothing is written), a file there that is damaged
/// (NatalFileParse finds a fault: it changed since it was read, or it is empty) is renamed to
/// name + ".unreadable" (rtl::MoveAside; when that fails nothing is written), and the file is
/// replaced through a temporary file and a rename. A CSV file without records gets the line "0".
/// @return one of the NatalWrite... codes
[[nodiscard]] int32_t NatalDataWrite(const std::string& FileName);

/// Why a typed name cannot be a birth-data file name of the folder (empty, a path separator, "."
/// or "..", a leading "." that hides it from the lists, control characters, longer than 255
/// bytes); the empty text when it can.
[[nodiscard]] std::string NatalFileNameProblem(const std::string& name);
/// Results of the file commands.
enum : int32_t {
    NatalFileDone = 0,
    NatalFileExists = 1,   // the new name is taken (new file: show common text 118)
    NatalFileBadName = 2,  // NatalFileNameProblem refused the name (message in the out-parameter)
    NatalFileFailed = 3,   // the file system refused (rename: show the path and common text 35)
};
/// The message of a name that is taken (NatalFileExists) at path: the program's text for a file of
/// that name (fileTaken), or "同じ名前のフォルダがあります" where a folder has it, and the path as the
/// user finds it.
[[nodiscard]] std::string NameTakenText(const std::string& path, const std::string& fileTaken);
/// Creates folder + name as the empty birth-data file (the single line "0"); a failed write
/// raises rtl::EInOutError with the file, the cause and what to do.
[[nodiscard]] int32_t NatalDataNewFile(const std::string& folder, const std::string& name,
                                       std::string& message);
/// Renames folder + oldName to folder + newName; an existing target is never replaced. A rename
/// the file system refuses leaves message: the file, the cause and what to do.
[[nodiscard]] int32_t NatalDataRenameFile(const std::string& folder, const std::string& oldName,
                                          const std::string& newName, std::string& message);
/// Deletes folder + name after backing it up, so that cancel brings it back (a failed backup
/// raises rtl::EInOutError and the file stays).
/// (A delete that fails leaves NatalDataWriteMessage: the file, the cause and what to do.)
[[nodiscard]] int32_t NatalDataDeleteFile(const std::string& folder, const std::string& name);

}  // namespace TEV64vmqxcommC2
