#pragma once
// Tab-set files (".hD", and the older ".h3" read only) and the start-up file: the writer and the
// two readers, without dialogs. Dates and times are stored in local time with the writer's zone
// offset on line 1 and converted to the current zone on reading.
//
// Layout, one value per line (text in the code page, CR LF):
//   zone offset ddu in days ("+0.3750000 "), tab count n (0..101),
//   n tab blocks: TabName, chartnumber, VgamenMem * 100 + Vgamen, person block 1 (NData1),
//     person block 2 (NData2; absent in ".h3" files), TData as a person record, TIHOUSE, TIPROG,
//     TITRAN, dhp, HMN, hnt, HMNT (hnp is not stored);
//   12 options: ZasouSenMode, DreamSpellView, ZahyoMode, dg, sisa, nodemode, GouseiSettei,
//     BaseSettei.BUNTEN, SyunbuntenTime, GamenBunkatu, FastChartType (the current tab), DosuHikaku;
//   n protection lines "1"/"0".
//   Person block: a plain chart is one person record; a composite is its member count (Gousei),
//   "-100", the composite kind, then count + 1 person records.
//   Person record, 8 lines: Dymd, Dhms, Dlon, Dlat, Dnam, Dnat, Dnay, Dsex.
// A missing or unreadable number line reads as 0, and so does a value no calendar or map holds:
// a zone of a day or more, a date or time that is no moment of the calendars (date and time 0),
// a longitude or latitude off the Earth, an epoch outside the calendars' years, an option outside
// the values its menu sets (chart_state.h). A first line without "." is an old file
// without a zone line: its moments count as written at the present zone, and the tab-set reader
// takes that line as the count.
#include <cstdint>
#include <string>

#include "horoscope/chart/damaged_files.h"

namespace TEV64nptKZ001chartnpt {

/// Results of the tab-set readers and writer.
enum TTabFileResult : int32_t {
    TabFileOk = 0,
    TabFileIoError = 1,     // open, read or write failed (what was read stays loaded)
    TabFileBadCount = 2,    // count line negative, above 101 or not a number (in a tab-set file
                            // also blank): nothing loaded, nothing changed
    TabFileDamaged = 3,     // the file is damaged (TabFileDamage tells how): bytes that are no
                            // text of the writer (TextDamage), a file that ends before its count
                            // line or inside its tab blocks (CutShort), a composite member count
                            // outside 0..1000, a number not read whole or a line of no value
                            // (BadValue, TabFileBadLine), lines after the last one the file's
                            // count calls for (WrongCount): nothing loaded, nothing changed
};

/// Set by both readers: what is wrong with the file when they return TabFileDamaged; None
/// otherwise.
extern TTextDamage TabFileDamage;
/// Set by both readers with TabFileDamage: for BadValue, the 1-based line that could not be taken
/// (a number not read whole, a text line no writer writes); for WrongCount, the lines the file's
/// own count and composites call for; 0 otherwise.
extern int32_t TabFileBadLine;
/// Set by both readers with TabFileDamage WrongCount: the lines the file holds (more than
/// TabFileBadLine: a line repeated, after which every value stood in the place of another).
extern int32_t TabFileLinesFound;
/// Set by both readers: whether they took the file's tabs (false for every file refused whole,
/// and for one that could not be opened: the open tabs, and which of them is shown, are as they
/// were).
extern bool TabFileTaken;
/// Set by ReadStartupHoroscopeData: where a damaged start-up file (TabFileDamaged or
/// TabFileBadCount) was renamed to (rtl::MoveAside); empty otherwise, or when it could not be.
extern std::string StartupFileAside;

/// Which reading of a tab file a message is about.
enum class TTabFileRead : uint8_t {
    TabSet,   // a tab-set file the user opened
    AtStart,  // the start-up file as the program starts
    Command,  // the start-up file read again by its command
};
/// The message for a tab file at path that a reader refused with result (TabFileBadCount,
/// TabFileDamaged, or TabFileIoError: not there, or there and not readable): the file, the cause,
/// what the program does and, for the start-up file, where it went and what to do; empty for
/// other results.
[[nodiscard]] std::string TabFileProblemText(const std::string& path, int32_t result, TTabFileRead read);
/// The message for a tab file at path that could not be written: text (the program's "ファイルの
/// 読み書きができませんでした", a fixed one where the language gives none), the file, and what to do.
[[nodiscard]] std::string TabFileWriteFailedText(const std::string& text, const std::string& path);

/// Extension of tab-set files.
inline constexpr const char* TabSetFileExt = ".hD";

/// Set by both readers: true when the file held a fixed-equinox epoch (a non-zero SyunbuntenTime
/// line), which the reader then put into SyunbuntenTime; false when it held none and
/// SyunbuntenTime kept its value. Start-up sets its default epoch (the start of the current
/// month) only when the start-up file stored none, so that a fixed epoch (BUNTEN 4) survives.
extern bool SyunbuntenTimeStored;

/// The path a tab set is written to: a name without extension gets ".hD", and ".h3" (any letter
/// case) becomes ".hD", because the writer always writes second-person blocks, which the reader
/// of ".h3" files does not expect.
[[nodiscard]] std::string TabSetWritePath(const std::string& path);
/// Writes tabs 0..ChartTabCount-1 and the options to TabSetWritePath(path) through a temporary
/// file and a rename; FastChartType := ChartTabNumber first.
/// @return TabFileOk or TabFileIoError (the old file is then untouched)
int32_t WriteTabSetFile(const std::string& path);
/// Reads a tab-set file; ".h3" (any letter case) selects the old single-person layout (views
/// shifted: 6 to 4, below 4 to 0; VgamenMem 1; no second-person block). Replaces tabs 0..n-1,
/// eleven options (GouseiSettei is not taken) and the protection flags; 0 tabs leave one tab
/// (tab 0 as it was). A file that ends inside its tab blocks is TabFileDamaged (option lines
/// missing after them leave their options as they are). On TabFileBadCount and TabFileDamaged
/// nothing changes; otherwise FastChartType is clamped to the loaded tabs and ChartTabNumber :=
/// FastChartType. A missing file gives TabFileIoError and changes nothing. Views, house
/// systems, progression and transit kinds, dhp and harmonic numbers outside their ranges
/// (IsHarmonicNumber) read as the values of a fresh tab (HMN 1, hnt 0).
int32_t ReadTabSetFile(const std::string& path);
/// The start-up file SYSTEMDAT + StartupFileName.
[[nodiscard]] std::string StartupFilePath();
/// Reads the start-up file (created with "0","0","0" when missing) like ReadTabSetFile, with the
/// second-person blocks always, GouseiSettei taken, the line after an old first line as the count
/// (a blank count is no tab) and composites named by program texts 175 (vectors) and 176 (middle
/// moment). FastChartType is clamped to the loaded tabs; ChartTabNumber only when it lies past
/// them. A bad count or a damaged file is reported by the result, never by an exception; the file
/// is then renamed aside (StartupFileAside), since registering the tabs writes it again, and the
/// program starts with what it had.
int32_t ReadStartupHoroscopeData();
/// Writes the start-up file (no dialog), through a temporary file and a rename.
int32_t WriteStartupHoroscopeData();
/// Empties the start-up file: the zone line and "0" (through a temporary file and a rename).
int32_t ClearStartupFile();
/// File name proposed by the save dialog: the first tab's caption + ".hD", "：" and "．" made
/// ASCII and made safe as a file name (no separators, "..", control characters; never empty).
[[nodiscard]] std::string ProposedTabSetName();

}  // namespace TEV64nptKZ001chartnpt
