#pragma once
// The compatibility program's files, without its window: the person files "NatDTemp1.tmp" and
// "NatDTemp2.tmp" beside the program, the keeping of the suite's hand-over file "NatDTemp.tmp"
// while a person is chosen, the ten settings sets "aisyouNN.ivm" and their names file
// "aisyouc.ivm" in the system-data folder, the presets and the program's language tables.
// Text files are in the code page with CR LF; every rewrite goes through a temporary file and a
// rename, so a failed write leaves the old file whole. Messages go to ShowAisyouMessage.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compatibility/aisyou_halfsum.h"
#include "compatibility/aisyou_keisan.h"
#include "core/language.h"

namespace TEV64aisyou1 {

inline constexpr const char* HandOverFile = "NatDTemp.tmp";
inline constexpr const char* HandOverKeptFile = "NatDTemp.tm";
inline constexpr const char* PersonAFile = "NatDTemp1.tmp";
inline constexpr const char* PersonBFile = "NatDTemp2.tmp";
inline constexpr const char* SetNamesFile = "aisyouc.ivm";
inline constexpr int32_t SetteiCount = 10;

/// The folder of the program file, ending in "/"; the hand-over and person files live there.
extern std::string ProgramFolder;
/// The common texts (langu/TEV64common.<lang>) and the program's own (langu/TEV64aisyou.<lang>).
extern TEV64vmqxcommA1::LanguageDataString CommonLanguage;
extern TEV64vmqxcommA1::LanguageDataString AisyouLanguage;
/// Names of the ten settings sets, "設定0" to "設定9" until the names file is read.
extern std::array<std::string, SetteiCount> AisyouNames;

/// Reads both language tables from SYSTEMDAT of BaseSettei for its language code (entries a file
/// does not hold keep their texts). When the program's own file cannot be read (missing, damaged),
/// its empty entries take the installation's Japanese texts, captions and chart texts alike.
/// @return 0 both read; 1 one of them is missing or unreadable
int32_t AisyouLanguageRead();
/// AisyouLanguageRead that also names the files not read (the common one first); empty when both
/// were read.
int32_t AisyouLanguageRead(std::vector<std::string>& unread);
/// Entry n of the program's own table ("" outside 0..500).
[[nodiscard]] std::string AisyouText(int32_t n);

// ---- persons -------------------------------------------------------------------------------

/// Results of the person-file reader.
enum : int32_t { PersonFileRead = 0, PersonFileNoLine = 1, PersonFileBadValue = 2 };

/// The file a person is read from: folder + name (a file or a folder under the name), or folder +
/// "NatDTemp.tmp" when nothing is there.
[[nodiscard]] std::string PersonFilePath(const std::string& folder, const std::string& fileName);
/// Reads the first line of a person file (date yyyymmdd, time hhmmss in universal time, east
/// longitude, north latitude, then "place","name","remark",sex) into person, date and time local
/// at zone (days). A missing file, an empty first line or numbers that are no date, time or place
/// on the Earth give a fresh record: today (yyyymmdd) and now (hhmmss) at the home place of the
/// installation, no name, sex 0.
/// A line without the quoted texts leaves them empty; a sex that is no 0, 1 or 2 reads as 0.
/// @return PersonFileRead, PersonFileNoLine or PersonFileBadValue
int32_t NatDTempRead(const std::string& path, double zone, double today, double now,
                     TEV64vmqxcommA1::NatalDataRecord& person);
/// The first line of a person file (without its line end, UTF-8) read as NatDTempRead reads the
/// file's.
int32_t PersonLineRead(const std::string& line, double zone, double today, double now,
                       TEV64vmqxcommA1::NatalDataRecord& person);
/// The person of the line the dialog chose (code-page bytes, held in memory) at Zone, for person
/// which (0 A, 1 B); false, person unchanged and a message naming the hand-over file of
/// ProgramFolder and the button that chooses again, when the suite's rule refuses it.
bool ChosenPersonRead(std::string_view line, int32_t which, TEV64vmqxcommA1::NatalDataRecord& person);
/// The person of a file of ProgramFolder (with the fallback above) at Zone, fresh at the clock's
/// present moment when no line is read. A file that is there but cannot be taken (empty, cut,
/// garbled, impossible values: CheckHandOverFile) gives the fresh person and a message naming it
/// and the button that chooses the person again.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord NatDTempRead(const std::string& fileName);
/// The persons A and B of the program's start, each read as NatDTempRead does; where both come
/// from the hand-over file (no person file of their own) a fault of it is told once, naming both
/// buttons.
void StartPersonsRead(TEV64vmqxcommA1::NatalDataRecord& a, TEV64vmqxcommA1::NatalDataRecord& b);
/// The present local date (yyyymmdd) and time (hhmmss) of the machine's clock.
void AisyouNow(double& today, double& now);

/// The outcome of one file step: 0 or the input/output error code, and the file it concerned.
struct TFileStep {
    int32_t Code = 0;
    std::string Path;
    bool Reading = false;  // the failure was a read (else a write)
};
/// The message of a failed file step, naming the path ("" when the step succeeded).
[[nodiscard]] std::string FileStepMessage(const TFileStep& step);

/// What HandOverKeep found: whether this run kept a hand-over file, its bytes, and whether the copy
/// "NatDTemp.tm" was written.
struct THandOverKeep {
    bool Kept = false;
    std::string Bytes;
    bool CopyWritten = false;
};
/// Before the person dialog: keeps the whole "NatDTemp.tmp" of folder (every line of a composite)
/// in keep and copies it into "NatDTemp.tm" for the other programs; a copy that cannot be written
/// is no failure (the bytes kept here serve). No hand-over file: nothing kept, success. A hand-over
/// file that cannot be read: nothing kept, the failure returned, no file changed.
TFileStep HandOverKeep(const std::string& folder, THandOverKeep& keep);
/// After the dialog: puts back into "NatDTemp.tmp" what keep holds (never an older copy from
/// another run; nothing written where the file holds it still) and removes the "NatDTemp.tm" this
/// run wrote. With nothing kept the file the dialog wrote stays. On a failure "NatDTemp.tmp" is as
/// the dialog left it and "NatDTemp.tm" still holds the copy.
TFileStep HandOverRestore(const std::string& folder, const THandOverKeep& keep);
/// Code of PersonFileWrite when the choice holds no line (no input/output code is 1).
inline constexpr int32_t HandOverEmpty = 1;
/// Code of PersonFileWrite when the person file there could not be read and could not be moved
/// aside (SetDamagedHandOverAside): it is kept, and nothing is written.
inline constexpr int32_t PersonFileHeldBack = -1;
/// Writes the first line of chosen (the hand-over bytes of the dialog's choice, held in memory)
/// into the person file of folder (a one-line file, the bytes as they are); a person file there
/// that cannot be read is first moved aside. On a failure, HandOverEmpty or PersonFileHeldBack,
/// the person file is unchanged.
TFileStep PersonFileWrite(const std::string& folder, const std::string& personFile, std::string_view chosen);

/// Per person (A, B): true when the person was chosen in this run and its person file could not
/// be written, so that the file holds another; the person is then held in memory alone.
extern std::array<bool, 2> PersonOnlyInMemory;
/// After the basic settings (the program starts over and reads its person files in the new zone):
/// a person held in memory alone (PersonOnlyInMemory) is never taken back from its file, but is
/// before[person] as the same instant in the clock of Zone (zoneBefore the zone it was read in).
void KeepPersonsOnlyInMemory(const std::array<NatalDataRecord, 2>& before, double zoneBefore);

/// Results of AisyouPersonChoose.
enum : int32_t { PersonChosen = 0, PersonNotChosen = 1, PersonChoiceFailed = 2, PersonRefused = 3 };
/// Chooses person 0 (A) or 1 (B) through the selection dialog choose() (the hand-over bytes of the
/// choice the user accepted, nothing when the dialog was cancelled; the dialog writes
/// "NatDTemp.tmp" of ProgramFolder for the other programs): keeps the hand-over file, runs the
/// dialog, takes the first chosen line into PersonA or PersonB and into the person file, and
/// restores the hand-over file. The person is taken from the choice itself, also where the
/// hand-over or the person file could not be written (that is told with its path); a choice
/// without a line, or one the suite's rule refuses, changes nothing and is told. take() (when
/// given) then computes the charts with the new person and says whether they were taken; when
/// not (PersonRefused), the person and the person file are the ones before again. The caller
/// redraws on PersonChosen and PersonRefused.
int32_t AisyouPersonChoose(int32_t person, const std::function<std::optional<std::string>()>& choose,
                           const std::function<bool()>& take = {});

// ---- settings sets -------------------------------------------------------------------------

/// Path of settings set n (0..9): SYSTEMDAT + "aisyou" + two digits + ".ivm".
[[nodiscard]] std::string AisyouSetteiPath(int32_t set);
/// Path of the names file: SYSTEMDAT + "aisyouc.ivm".
[[nodiscard]] std::string AisyouNamesPath();

/// The thirteen lines a settings set holds (UTF-8, without line ends).
[[nodiscard]] std::vector<std::string> AisyouSetteiLines(const TAisyouSettings& settings);

/// What reading a settings set found.
struct TSetteiRead {
    bool Found = false;             // the file was there and was taken
    bool HarmonicRefused = false;   // a half-sum harmonic of 0 or below was not taken (mark the field)
    int32_t BadLine = 0;            // 1-based line of a malformed value (0 none); nothing was taken
    std::vector<std::string> MissingKeys;   // the tags ("OOA:=") of which the set has no line
    std::vector<std::string> RepeatedKeys;  // the tags of which the set has more than one line
    std::string Message;            // what was shown, empty when nothing
};
/// Reads the lines of a settings set into settings: "CAW:=", "CAT:=" seven colours; "CBA:=",
/// "CLI:=", "CPL:=", "CSI:=", "CVA:=", "CBN:=", "CMA:=" one colour; "OOA:=", "OOB:=" one number;
/// "DGT:=" or "HHN:=" the half-sum harmonic, "SIS:=" or "HOB:=" the half-sum orb. Other tags are
/// skipped, values past those needed ignored, later lines win. A value that is no number, a
/// colour outside 0..0xFFFFFF or a missing value makes the whole read fail: settings unchanged,
/// BadLine set. A harmonic of 0 or below keeps the previous one and sets HarmonicRefused. The
/// tags the lines lack (the value in force stays) and those given more than once (the later line
/// wins; "DGT:=" and "HHN:=", "SIS:=" and "HOB:=" count as one) are listed: no writer of the
/// set leaves them so.
TSetteiRead AisyouSetteiParse(const std::vector<std::string>& lines, TAisyouSettings& settings);
/// Loads set n into AisyouSettings. A missing file shows text 396 (when not empty) and sets the
/// defaults; a malformed value or an unreadable file shows a message naming the file (and the
/// line) and leaves the settings in force unchanged.
TSetteiRead AisyouSetteiRead(int32_t set);
/// Writes AisyouSettings as set n. A failed write shows a message with the path and keeps both the
/// settings in force and the old file. @return 0, or the input/output error code
int32_t AisyouSetteiWrite(int32_t set);
/// AisyouSettings to its defaults (the dark preset "黒").
void AisyouSetteiDefault();
/// The light preset "白": orbs 6 and 3, harmonic 8, orb 1, white background, dark texts.
void AisyouSetteiWhite(TAisyouSettings& settings);
void AisyouSetteiWhite();

/// Reads the names file: its first ten lines (missing lines give empty names); a missing file gives
/// "設定0" to "設定9". So does a file that is there but is no text the names writer leaves (a
/// folder under its name, no read permission, emptied, saved in another encoding, overwritten, cut
/// short: core's text rule, TextFileState; or one of its first ten lines that IsBadShortLine), and
/// it is named with its path and cause through ShowAisyouMessage; the file stays as it is.
void AisyouNameRead();
/// Rewrites the names file with the ten names, only when it exists (a missing file is not made).
/// A failed write shows a message with the path. @return 0 (also when there is no file), or the
/// input/output error code
int32_t AisyouNameWrite();

/// The message of a failed write of one of the program's files, naming the path.
[[nodiscard]] std::string AisyouWriteFailedMessage(const std::string& path, int32_t errorCode);

}  // namespace TEV64aisyou1
