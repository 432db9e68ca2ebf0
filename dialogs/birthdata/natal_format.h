#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TEV64vmqxcommA1.h"

// The two birth-data file forms (native and CSV), one record line at a time.
//
// Native file: line 1 the record count; then one line per record, universal time:
//   cols 1-8 date "00000000" (a "-" in front for a negative year), 9 blank, 10-15 time "000000",
//   16 blank, 17-24 longitude " 000.000"/"-000.000", 25 blank, 26-33 latitude the same, 34 blank,
//   then  "place","name","remark",sex   (text fields unescaped, sex one digit, nothing after it).
// CSV file: no count line; one record per line, universal time:
//   00000000,000000, 000.000, 000.000,"place","name","remark",sex
// Both: ANSI code page (CP932), CR LF, "." decimal point. The CSV form is chosen by the extension
// ".csv" in any letter case; every other name is native.

namespace TEV64vmqxcommC1 {

using TEV64vmqxcommA1::NatalDataRecord;

/// True when the file name's extension, lower-cased, is ".csv".
[[nodiscard]] bool IsNatalCsvName(const std::string& fileName);

/// Moves a packed local moment from one zone offset to another (days, east positive) through the
/// day number, Gregorian calendar: the birth-data files hold zone 0, memory holds ddu.
void ShiftPackedMoment(double dymd, double dhms, double fromZone, double toZone, double& outYmd,
                       double& outHms);

/// The native record line of a record held in local time at zone ddu (no line end).
[[nodiscard]] std::string NatalLineNative(const NatalDataRecord& r, double ddu);
/// The CSV record line of a record held in local time at zone ddu (no line end).
[[nodiscard]] std::string NatalLineCsv(const NatalDataRecord& r, double ddu);

/// Parses one native record line into r (local time at ddu; Dcan untouched). A date and time
/// must be a moment of the calendars (IsPackedCalendarMoment), in the file and at ddu.
/// @return the empty text when the line reads whole; else why it does not (r then unchanged)
[[nodiscard]] std::string ParseNatalLineNative(const std::string& line, double ddu, NatalDataRecord& r);
/// Parses one CSV record line into r; a comma inside a double-quoted field stays in the field.
/// @return the empty text when the line reads whole; else why it does not (r then unchanged)
[[nodiscard]] std::string ParseNatalLineCsv(const std::string& line, double ddu, NatalDataRecord& r);

/// Why a record cannot be stored in the given form without changing on reading back (a double
/// quote or a control character other than tab in a text, a character the code page lacks, a sex outside 0..9,
/// an impossible date or time, blanks at the ends of a CSV text, a native text part longer than
/// 256 bytes); the empty text when it can. The text is shown to the user as it is.
[[nodiscard]] std::string NatalRecordProblem(const NatalDataRecord& r, bool csv, double ddu);

/// One line of a birth-data file that could not be taken as it stands.
struct TNatalLineProblem {
    int32_t Line = 0;    // 1-based line number in the file
    std::string Reason;  // what is wrong, for the user
};

/// How a birth-data file is damaged: what it holds is not the records its form would give. A file
/// without damage may still hold what no table takes (more than 10000 records) or characters that
/// a rewrite would change; those are Problems, not damage.
enum class TNatalFileFault : uint8_t {
    None,
    Unreadable,  // there, but it could not be opened or read (set by the callers of NatalFileParse)
    Empty,       // nothing but blanks and line ends: no record and no count (no writer of ours leaves it)
    NotText,     // no text of the code page (IsGarbledText): zeros, other bytes, another encoding
    NoCount,     // native: the first line holds no record count
    CutShort,    // it ends inside a record (a last line without its line end that does not read
                 // whole), or before the records that its count line promises
    BadLines,    // lines that do not read as records: an impossible date, time or coordinate,
                 // fields missing or of another kind, or record lines beyond the count
};

/// The content of a birth-data file as read, in local time at the zone given to the reader.
struct TNatalFileContent {
    bool Readable = false;                     // the file has the shape of its form, or is Empty
    std::vector<NatalDataRecord> Records;      // at most 10000, in file order
    std::vector<TNatalLineProblem> Problems;   // lines skipped or read with a loss, and cut tails
    int32_t DeclaredCount = 0;                 // native: the count of line 1
    TNatalFileFault Fault = TNatalFileFault::None;  // NotText and NoCount are not Readable: nothing of
                                                    // the file is taken; the other faults keep
                                                    // the records that read whole
};

/// Reads a whole birth-data file in the given form (csv true: CSV, else native). Unparseable lines are skipped and listed in
/// Problems; so are a count that does not match the lines, and records beyond 10000.
/// Checked file steps: an unreadable file raises rtl::EInOutError.
[[nodiscard]] TNatalFileContent NatalFileParse(const std::string& path, double ddu, bool csv);
/// NatalFileParse of the file's bytes. Lines end in LF (a CR before it is dropped); a CSV file, and
/// a native one, may lack the last line end when its last line reads whole.
[[nodiscard]] TNatalFileContent NatalBytesParse(std::string_view bytes, double ddu, bool csv);

/// A birth-data file that a reader of the birth-data dialogs found damaged.
struct TNatalFileDamage {
    TNatalFileFault Fault = TNatalFileFault::None;
    std::string Path;                         // as installed (letter case resolved, full path)
    std::vector<TNatalLineProblem> Problems;  // the lines at fault
    int32_t Shown = 0;                        // records the reader took from it
};
/// The damage of a content read from path (Fault None when it is sound).
[[nodiscard]] TNatalFileDamage NatalFileDamageOf(const TNatalFileContent& content, const std::string& path);

/// Which window tells the damage: the selection dialog shows what it took; the maintenance
/// window also opens the file read-only; a command that appends a record adds nothing to it.
enum class TNatalReader : uint8_t { Selection, Maintenance, Append };
/// The message for a damaged birth-data file: the file with its path, what is wrong (with up to
/// ten of its lines), what the window shows of it and what the user can do; empty for None.
[[nodiscard]] std::string NatalFileFaultText(const TNatalFileDamage& damage, TNatalReader reader);

/// Moves the parsed records into a record table, at most its size, keeping each entry's accepted
/// flag (the readers never touch it); the number of records placed.
int32_t NatalRecordsInto(std::vector<NatalDataRecord>& records, std::span<NatalDataRecord> table);

/// The message that explains why a file with problems is shown read-only (empty when none).
[[nodiscard]] std::string NatalProblemsText(const std::vector<TNatalLineProblem>& problems);

}  // namespace TEV64vmqxcommC1
