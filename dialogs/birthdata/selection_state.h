#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64vmqxcommC1 {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommA1::NatCois;

/// The most records a birth-data file yields (table entries 0..9999; entry 10000 is a work slot).
inline constexpr int32_t NatalDataMax = 10000;
/// Capacity of the maintenance window's temporary store.
inline constexpr int32_t NatalStoreMax = 1000;

/// A record table of the birth-data dialogs: entries 0..10000.
using TNatalTable = std::array<NatalDataRecord, NatalDataMax + 1>;

/// Records of the file shown by the selection dialog, in list order, local time (selection readers).
extern TNatalTable BornData;
/// Number of records in BornData; -1 the file is not a readable birth-data file.
extern int32_t maxnatnumber;
/// Records of the maintenance window's current file, local time (maintenance readers and writer).
extern TNatalTable BornDataS;
/// The maintenance window's temporary store, entries 0..999 used; kept while the process runs.
extern std::array<NatalDataRecord, NatalStoreMax + 1> BornDataT;
/// Work record of the sorts, the maintenance window and the input dialog.
extern NatalDataRecord BornDataK;
/// The current choice of folder, file and record line.
extern NatCois n;
/// Record sort order of the selection dialog's record list, 0..10.
extern int32_t sorttype;
/// Record list lines of the selection dialog: false name only, true detail.
extern bool NatalDataViewType;
/// File list lines (shared with the maintenance window): false name only, true detail.
extern bool NatalFileViewType;
/// File sort key (0 none, 1 name, 2 size, 3 time) and direction (0 ascending, 1 descending).
extern int32_t ColumnToSortA;
extern int32_t ColumnToSortB;
/// The selection dialog's file list in list order, and the work copies it is collected in.
extern std::vector<std::string> viewfilename, kviewfilename;
extern std::vector<int32_t> viewfilesize, viewfiletime, kviewfilesize, kviewfiletime;
/// Width of the file list's name column (bytes) and size column (digits).
extern int32_t maxlennam;
extern int32_t maxlensiz;
/// 1 once the user clicked a record or a file since the dialog opened.
extern int32_t NatalDataFastCois;
/// True when OK accepted a choice in the current dialog call.
extern bool ResultType;
/// The common texts, read at each entry of the dialogs.
extern TEV64vmqxcommA1::LanguageDataString LanguageDataStr;
/// The program folder with a trailing "/" in both (the hand-over and history files live there).
extern std::string CurrentDir;
extern std::string CurrentDirP;
/// Last mouse position over a file list.
extern int32_t ListBoxMouseX;
extern int32_t ListBoxMouseY;
/// Scratch of the date conversions: day number (UT), packed date and time and their parts.
extern double Jd, yymmdd, hhmmss, YY, MM, DD, HH, MS, SC, DY, DT;
/// Calendar flag of the birth-data conversions; nothing changes it, so they are Gregorian.
extern int32_t EPT;
/// Scratch of the birth-data file checks.
extern double DataLon, DataLat;
/// Kept for the shared library's export list; nothing reads or writes them.
extern double kDataLon, kDataLat;
extern int32_t ListBoxFastNumber, ListBoxLastNumber, maxfilenumber;
extern std::array<std::string, 12> comboxstr;

}  // namespace TEV64vmqxcommC1
