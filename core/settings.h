#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64vmqxcommA1 {

/// The base settings record, filled from "VmqxTEV64.dat". Folder values end in "/" after reading;
/// colours are TColor values (0x00BBGGRR).
struct UvmqxBaseSettei {
    std::string SYSTEMDAT;  // SYS: system-data folder (language files, settings, tables)
    std::string NATALDATA;  // NAT: birth-data folder
    std::string EPHEMERIS;  // EPH: path of the ephemeris file
    std::string OUTPUTDAT;  // OUT: output folder
    std::string NATALMEMR;  // MEM: "0" remember the last choice and the histories, other numbers forget
    std::string DTIMEZOME;  // ZNE: zone offset text, sign, hh, ":", mm ("+09:00", " 00:00")
    std::string DTIMENAME;  // ZNN: zone name ("JST")
    std::string EQUINOXST;  // EQX: equinox mode as text
    std::string LANGUAGES;  // LAG: language code, the extension of the language files ("jpn")
    std::string GCODEPAGE;  // COP: code page as text ("932")
    int32_t SEXCOLORmt = 0;  // STM: text colour of male entries in the birth-data lists
    int32_t SEXCOLORft = 0;  // STF: text colour of female entries
    int32_t SEXCOLORnt = 0;  // STN: text colour of entries of neither sex
    int32_t SEXCOLORct = 0;  // STC: text colour of the selected entry
    int32_t SEXCOLORm = 0;   // SXM: background of male entries
    int32_t SEXCOLORf = 0;   // SXF: background of female entries
    int32_t SEXCOLORn = 0;   // SXN: background of entries of neither sex
    int32_t SEXCOLORc = 0;   // SXC: background of the selected entry
    double ddu = 0;          // zone offset in days, east positive (+09:00 is 0.375)
    uint8_t BUNTEN = 0;      // equinox mode 0..5, from EQX
    uint8_t NATALMEMRint = 0;  // 0 remember, anything else forget, from MEM
};

/// The name of the base settings file, in the current folder.
inline constexpr const char* BaseSettingsFileName = "VmqxTEV64.dat";

/// What stood in the way of the base settings file at the last read.
enum class TBaseSettingsFault : uint8_t {
    None,        // read whole
    Missing,     // not there
    Unreadable,  // there, but it could not be opened or read
    Damaged,     // no settings text: empty, no key line, bytes of no text (IsGarbledText) or cut
                 // short (its last line has no line end, which the settings writer never leaves)
    BadValues,   // read, but values of some keys cannot be read (a zone of no earth, a number that
                 // is no number, a value cut, a CR left in it) or keys are missing: the
                 // installation's values stand in for those keys; or a key is given more than once
                 // (the last line is taken)
};

/// What is wrong with one key of the file.
enum class TSettingFault : uint8_t {
    BadValue,  // its value cannot be read: the installation's stands in
    Missing,   // the file has no line of the key: the installation's value stands in
    Repeated,  // the file has more than one line of the key: the last one is taken
};

/// A key of the file that is not read as the settings writer leaves it, and how.
struct TBadSetting {
    std::string Key;    // "ZNE"
    std::string Value;  // the text after "=", a CR left in it included (Repeated: of the last line; Missing: empty)
    TSettingFault Fault = TSettingFault::BadValue;
    int32_t Lines = 1;    // the lines of the key the file holds (Repeated: two or more; Missing: 0)
    std::string StandIn;  // BadValue and Missing: the value the program works with instead, as shown
    friend bool operator==(const TBadSetting&, const TBadSetting&) = default;
};

/// A read of the base settings file: what was wrong, and where.
struct TBaseSettingsRead {
    TBaseSettingsFault Fault = TBaseSettingsFault::None;
    std::string Path;                   // the file as installed (letter case resolved, the current folder before it)
    std::vector<TBadSetting> BadValues;  // BadValues: the keys of values that cannot be read, in the order of
                                         // the file, then the keys missing and the keys repeated
};

/// Reads "VmqxTEV64.dat" of the current folder into the record like VMQXsettei and tells what was
/// wrong. Missing, Unreadable and Damaged leave the record as it was; BadValues fills it with the
/// file's readable keys and, for each key that cannot be read or that the file lacks, the
/// installation's value (InstallationBaseSettei of the file's folder; a bad zone takes the
/// installation's zone name with it, and a zone name that stands in for another zone than the
/// installation's is empty). A key given more than once is named too; its last line is taken.
[[nodiscard]] TBaseSettingsRead ReadBaseSettings(UvmqxBaseSettei& Settei);
/// ReadBaseSettings of a base settings file at path (another folder's).
[[nodiscard]] TBaseSettingsRead ReadBaseSettingsFile(const std::string& path, UvmqxBaseSettei& Settei);

/// The base settings a program works with: ReadBaseSettings, and when the file is missing,
/// unreadable or damaged the installation's settings of the file's folder (InstallationBaseSettei)
/// in place of the record, so that no folder, ephemeris or zone is built from nothing.
/// @return the read, to be told with BaseSettingsFaultText
[[nodiscard]] TBaseSettingsRead UseBaseSettings(UvmqxBaseSettei& Settei);

/// Why a value of a key cannot be read as the base settings reader reads it: empty when it can.
/// The key is given with its "=" ("ZNE="). A value is read whole or not at all: a CR in it, a
/// value longer than the reader takes, an empty folder, language or code page, a number with
/// letters, beyond its range or of no digits, a zone other than sign, hh:mm under a day.
[[nodiscard]] bool BaseSettingValueReadable(const std::string& keyWithEquals, const std::string& value);

/// Fills the record in place from "VmqxTEV64.dat" in the current folder; a key the file lacks
/// takes the installation's value, the last line of a key wins (ReadBaseSettings tells more).
/// @return 0 the file was read (values that cannot be read replaced by the installation's); 1 it is
///         missing, could not be read, or holds no settings text (empty, garbage, another
///         encoding, cut short): the record then stays as it was
[[nodiscard]] int32_t VMQXsettei(UvmqxBaseSettei& Settei);
/// Applies one line of the base settings file to the record (ignored unless it starts with a key).
void ApplySetteiLine(const std::string& line, UvmqxBaseSettei& Settei);

/// The zone of a fresh installation, the one the basic settings dialog proposes.
inline constexpr const char* InstallationZoneText = "+09:00";
inline constexpr const char* InstallationZoneName = "JST";
inline constexpr double InstallationZoneDays = 0.375;

/// The base settings of a fresh installation in folder (the program folder): the folders
/// "sysTEV64/", "nat/", "out/" and the ephemeris file in it, as the basic settings dialog proposes
/// them, equinox mode 2, the installation's zone, remembering on, Japanese texts in code page
/// 932, the colours of the birth-data lists the installation ships. The programs go on with it
/// when no base settings can be read.
[[nodiscard]] UvmqxBaseSettei InstallationBaseSettei(const std::string& folder);
/// Sets the zone of the record to the installation's (text, name and offset): the zone the
/// programs work in when no base settings could be read, as the dialog proposes it.
void TakeInstallationZone(UvmqxBaseSettei& Settei);
/// The ephemeris file the basic settings dialog proposes in folder: the first of the names the
/// installation may have that exists there, else folder + "eph/vmqxephemeris.dat".
[[nodiscard]] std::string InstallationEphemeris(const std::string& folder);

/// Who can set the base settings anew after a failed read.
enum class TBaseSettingsAdvice : uint8_t {
    HasDialog,  // the program has the basic settings dialog (it opens it when the file is missing or damaged)
    NoDialog,       // the program has no such dialog: the launcher or a horoscope program has it
};

/// The message for a failed read of the base settings: the file's path, what is wrong with it and
/// what to do; empty for a whole read. A program without the dialog goes on with the
/// installation's settings, and the text says so.
[[nodiscard]] std::string BaseSettingsFaultText(const TBaseSettingsRead& read, TBaseSettingsAdvice advice);

/// The suite's version text: the first line of SYSTEMDAT + "vmver.txt", "unknown" when it is not
/// there or cannot be read. A damaged file (emptied, no text of the code page, cut short:
/// TextDamageCause) gives a text in brackets that names it with its path, the cause and what to do.
[[nodiscard]] std::string VMQXvarsion(UvmqxBaseSettei Settei);

}  // namespace TEV64vmqxcommA1
