#pragma once
#include <string>
#include <vector>

#include "dialogs/birthdata/natal_format.h"
#include "dialogs/birthdata/selection_state.h"

// The selection dialog's birth-data readers: they fill BornData and maxnatnumber of this unit,
// converting the file's universal time to local time at vmqxBaseSettei.ddu.

namespace TEV64vmqxcommC1 {

/// Lines of the file last read by this unit's readers that were skipped or could not be read whole
/// (empty when the file read cleanly); the dialog may show them with NatalProblemsText.
extern std::vector<TNatalLineProblem> NatalDataProblems;

/// The damage of the file last read by NatalDataReadNAT and NatalDataReadCSV (Fault None when it
/// is sound, missing or no birth-data file); the dialog tells it with NatalFileFaultText.
extern TNatalFileDamage NatalDataDamage;

/// Lenient check of a birth-data file (full path): never ".exe", ".dll", ".bmp", ".mpg" or a
/// missing file; a CSV file whose first line reads; a native file whose count and first record
/// read, or whose first record's text part has the form  "place","name",... .
[[nodiscard]] bool NatalDataFileCheck(const std::string& FileName);
/// Reads the file by its form when the lenient check passes; else BornData and maxnatnumber
/// stay as they were.
void NatalDataRead(const std::string& FileName);
/// Native reader into BornData: maxnatnumber := the records read, or -1 when nothing of the file
/// can be taken (missing, unreadable, no text, no count) or a sound file fails the lenient check;
/// unparseable lines are skipped and listed in NatalDataProblems, and damage is kept in
/// NatalDataDamage (a damaged file is read without the lenient check: what reads whole is taken).
void NatalDataReadNAT(const std::string& FileName);
/// CSV reader into BornData, as NatalDataReadNAT.
void NatalDataReadCSV(const std::string& FileName);

}  // namespace TEV64vmqxcommC1
