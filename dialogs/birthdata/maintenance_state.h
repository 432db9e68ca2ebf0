#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/birthdata/natal_format.h"

namespace TEV64vmqxcommC2 {

/// Number of records in BornDataS; -1 the current file is not a readable birth-data file;
/// -2 no file chosen.
extern int32_t maxnatnumber;
/// The folder shown in the maintenance window, ending in "/"; NatalDataWrite writes into it.
extern std::string UseNatalDataDir;
/// The maintenance window's file list in list order, and the work copies it is collected in.
extern std::vector<std::string> viewfilename, kviewfilename;
extern std::vector<int32_t> viewfilesize, viewfiletime, kviewfilesize, kviewfiletime;
/// Record list lines of the maintenance window: false name only, true detail.
extern bool NatalDataViewType;
/// Records in the temporary store BornDataT (0..1000); kept from one opening to the next.
extern int32_t TempNumber;
/// Record last clicked in the record list, and where the last drop put the dragged record.
extern int32_t ListBoxFastNumber;
extern int32_t ListBoxLastNumber;
/// Declared for the shared library's export list; the window does not use them.
extern int32_t ColumnToSort2A, ColumnToSort2B;
extern bool ChipHintView;
extern std::string CurrentDirectory;

/// True when the file in BornDataS may not be written back: it had lines that did not read, or
/// more lines than its count or the table holds, so a rewrite would lose them. The window shows
/// NatalDataReadOnlyText and keeps the record commands off.
extern bool NatalDataReadOnly;
/// The lines behind NatalDataReadOnly, as the last maintenance read found them.
extern std::vector<TEV64vmqxcommC1::TNatalLineProblem> NatalDataProblems;
/// The damage of the file the last maintenance read found (Fault None when it is sound); the
/// window tells it with NatalFileFaultText.
extern TEV64vmqxcommC1::TNatalFileDamage NatalDataDamage;
/// The message for the window about the last read's problems (empty when it read cleanly).
[[nodiscard]] std::string NatalDataReadOnlyText();

}  // namespace TEV64vmqxcommC2
