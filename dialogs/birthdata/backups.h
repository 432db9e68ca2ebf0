#pragma once
#include <cstdint>
#include <string>

// Backups of the maintenance window: before the first change of each file while the window is
// open, a byte copy of the file goes into the backup folder under a four-digit name ("0000",
// "0001", ...), and the index file gets the line  name + full path  (CP932, CR LF). Cancel copies
// every backup back; closing deletes them.
//
// Each process keeps its backups in its own folder  SYSTEMDAT + "ntemp/" + process id + "/",  so
// two programs with the window open never delete or restore each other's backups; the folders of
// processes that no longer run are removed when a window opens.

namespace TEV64vmqxcommC2 {

/// The backup folder of this process, ending in "/" (set by NatalDataTempPrepare).
extern std::string TempNatalDataDir;
/// The index file: TempNatalDataDir + "File_$$._$$".
extern std::string TempDataDirFile;
/// Set to 0 when the window opens; nothing else uses it.
extern int32_t TempDataFileNumber;

/// Prepares an empty backup folder and index under systemDat + "ntemp/"; errors are not reported.
void NatalDataTempPrepare(const std::string& systemDat);
/// Backs the file (full path) up unless it was backed up already since the window opened.
/// A file that cannot be copied, or a 10001st backup, raises rtl::EInOutError, so the caller
/// does not change the file either.
void NatalDataTempCeck(const std::string& FileName);
/// Copies every backup of this opening back over the file it was taken from, each through a
/// temporary file and a rename; only the files this process backed up are written, and a backup
/// that cannot be read leaves its file as it is.
/// @return empty when every file was put back; else for each file that could not be written its
///         path, the cause and what to do (rtl::UnwritableDetail), one paragraph each
std::string NatalDataRestore();
/// Deletes the backups and the index (the window closes); errors are not reported.
void NatalDataTempDelete();
/// Removes this process's backup folder after the window is gone; errors are not reported.
void NatalDataTempEnd();

}  // namespace TEV64vmqxcommC2
