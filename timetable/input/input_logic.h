#pragma once
// Decisions of the aspect time table's input window that need no window: the period presets, the
// hand-over reader, the output-resolution switch, the checks of the number fields, the output
// path and the access code of the fine resolutions. No Qt here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/natal_record.h"
#include "timetable/settings/settings_file.h"

namespace TEV64timeasp1 {

using TEV64vmqxcommA1::NatalDataRecord;

/// The period presets of the "計算期間" group, in its order.
enum TPeriodPreset : int32_t { Preset7Days = 0, Preset1Month, Preset1Year, Preset2Years, Preset5Years,
                               Preset10Years, Preset50Years, Preset100Years };
/// Ages in years that the presets add in age mode: 7 days is 0.01917 years, a month 0.08488.
inline constexpr std::array<double, 8> AgePresetYears = {0.01917, 0.08488, 1, 2, 5, 10, 50, 100};

/// The end field from the start field and a preset (-1 none: the start itself).
/// Date mode: the start yyyymmdd (StringToFloatN; a leading "-" for a negative year) normalised
/// through its day number at the zone, then 7 days added through the day number, or months or
/// years added to the fields with month 13 carried into the next year; the day is kept as it is
/// (31 January plus a month gives 20xx0231). Age mode: the start age plus the preset's years.
[[nodiscard]] std::string PeriodEndText(int32_t periodMode, const std::string& startText, int32_t preset,
                                        double zone);

/// A packed local date and time (yyyymmdd, hhmmss).
struct TLocalMoment {
    double Dymd = 0;
    double Dhms = 0;
};
/// A person of the present moment now: at the home place of the installation, no name, sex 0.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord PresentPerson(const TLocalMoment& now);
/// yyyymmdd text of a packed date, "-" in front of a negative year.
[[nodiscard]] std::string DateText(double dymd);
/// The date text of a packed date plus whole days (through the day number).
[[nodiscard]] std::string DatePlusDays(double dymd, double days, double zone);

/// What one hand-over file gives.
struct THandOver {
    std::vector<NatalDataRecord> Persons;  // local time at the zone; at most MaxHandOverPersons
    int32_t LinesIgnored = 0;              // record lines beyond MaxHandOverPersons
};
/// The group tables hold this many persons.
inline constexpr int32_t MaxHandOverPersons = 201;
/// Reads one line of the hand-over file (code-page bytes without line end): date, time,
/// longitude and latitude (universal time), then "place","name","remark",sex. The separator
/// scans stop at the end of the line's first 513 bytes: a field without its closing separator
/// takes the rest of that text, the fields after it stay empty and the sex 0.
/// @return nothing when the four numbers are missing
[[nodiscard]] std::optional<NatalDataRecord> HandOverLine(const std::string& bytes, double zone);
/// Reads the hand-over file: one person per line with its four numbers, at most
/// MaxHandOverPersons; a missing file gives no person.
[[nodiscard]] THandOver ReadHandOver(const std::string& path, double zone);
/// ReadHandOver on the bytes of a hand-over file (the choice the selection dialog accepted, held
/// in memory).
[[nodiscard]] THandOver ReadHandOverBytes(std::string_view bytes, double zone);

/// The output-resolution byte after a click with Shift, Ctrl and Alt: one up, 8 back to 0.
/// Reaching 6 asks for the access code; codeAccepted is asked only then, and a wrong code (or
/// none) puts the byte back to 0.
template <typename TAsk>
[[nodiscard]] uint8_t NextResolution(uint8_t resolution, TAsk&& codeAccepted)
{
    uint8_t next = static_cast<uint8_t>(resolution + 1);
    if (next >= 8) next = 0;
    if (next == 6 && !codeAccepted()) next = 0;
    return next;
}
/// The own language text of the resolution note: 44 minutes at 6, 45 seconds at 7, else 43.
[[nodiscard]] int32_t ResolutionNoteText(int32_t resolution) noexcept;

/// The file that holds the suite's access code (system-data folder): its line "PAS:= <code>".
inline constexpr const char* AccessCodeFileName = "TEV64horoKZexpert.ivm";
/// True when typed equals the suite's access code (SYSTEMDAT + AccessCodeFileName) exactly.
/// False when the file cannot be read or holds no code. The code is compared in a time that does
/// not depend on where the texts differ and is wiped afterwards; it is never shown or logged.
[[nodiscard]] bool AccessCodeMatches(const std::string& systemFolder, const std::string& typed);

/// The number fields that the start and the save read.
struct TNumberFields {
    std::string PeriodStart, PeriodEnd, Orb, Degree, HN;
};
/// Their values when every field holds a number.
struct TNumbers {
    double PeriodStart = 0, PeriodEnd = 0, Orb = 0, Degree = 0, HN = 1;
};
/// The ranges of the typed numbers, as the settings file keeps them: the orb above 0 up to 3
/// degrees, the user point's degree 0..30 within its sign, HN above 0 up to 1000.
inline constexpr double MaxOrb = 3, MaxUserDegree = 30, MaxHN = 1000;
/// Checks the fields in the order period, orb, degree, HN: each must be wholly a number (blanks
/// around allowed), the orb, the degree and HN within their ranges.
/// @return 0 and the values in out when each is; else the own language text that names the
///         first field that is not (119 period, 115 orb, 116 degree, 117 HN), out unchanged
[[nodiscard]] int32_t ReadNumberFields(const TNumberFields& fields, TNumbers& out);

/// The period that the search runs over, as the two fields give it.
struct TPeriod {
    double Start = 0, End = 0;          // yyyymmdd (date mode) or ages in years (age mode)
    std::string StartText, EndText;     // what the fields show and the settings file keeps
};
/// The oldest and the youngest age the age mode takes, in years.
inline constexpr double MaxPeriodAge = 20000;
/// Reads one period field. Date mode: a whole yyyymmdd of at most eight digits (a "-" in front
/// for a negative year), carried into the real date it names (20240230 is 20240301, 20241345 is
/// 20250214); its text is the carried date. Age mode: a number of years within
/// -MaxPeriodAge..MaxPeriodAge, its text as typed.
/// @return false when the field is neither (value and text unchanged)
[[nodiscard]] bool ReadPeriodField(int32_t periodMode, const std::string& text, double& value, std::string& shown);
/// Reads both period fields as ReadPeriodField does and checks that the moments they give (ages
/// counted from the person's birth at the zone) are moments the calendars show.
/// @return false when either is not; out is then unchanged
[[nodiscard]] bool ReadPeriod(int32_t periodMode, const std::string& startText, const std::string& endText,
                              const NatalDataRecord& person, double zone, TPeriod& out);

/// The time-table file of an output name: ".asp" added when the name has no extension, the
/// output folder put in front when it has no folder part ("\" read as "/").
[[nodiscard]] std::string OutputPathOf(const std::string& name, const std::string& outputFolder);

/// The signed year of the epoch scroll bars: |century| × 100 + year, negative with the century.
[[nodiscard]] double EpochYear(int32_t century, int32_t year) noexcept;

}  // namespace TEV64timeasp1
