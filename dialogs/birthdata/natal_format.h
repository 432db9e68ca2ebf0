#pragma once
#include <cstdint>
#include <span>
#include <string>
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

/// The content of a birth-data file as read, in local time at the zone given to the reader.
struct TNatalFileContent {
    bool Readable = false;                     // the file exists and has the shape of its form
    std::vector<NatalDataRecord> Records;      // at most 10000, in file order
    std::vector<TNatalLineProblem> Problems;   // lines skipped or read with a loss, and cut tails
    int32_t DeclaredCount = 0;                 // native: the count of line 1
};

/// Reads a whole birth-data file in the given form (csv true: CSV, else native). Unparseable lines are skipped and listed in
/// Problems; so are a count that does not match the lines, and records beyond 10000.
/// Checked file steps: an unreadable file raises rtl::EInOutError.
[[nodiscard]] TNatalFileContent NatalFileParse(const std::string& path, double ddu, bool csv);

/// Moves the parsed records into a record table, at most its size, keeping each entry's accepted
/// flag (the readers never touch it); the number of records placed.
int32_t NatalRecordsInto(std::vector<NatalDataRecord>& records, std::span<NatalDataRecord> table);

/// The message that explains why a file with problems is shown read-only (empty when none).
[[nodiscard]] std::string NatalProblemsText(const std::vector<TNatalLineProblem>& problems);

}  // namespace TEV64vmqxcommC1
