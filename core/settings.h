#pragma once
#include <cstdint>
#include <string>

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

/// Fills the record in place from "VmqxTEV64.dat" in the current folder; a key the file lacks
/// leaves its field as it was, the last line of a key wins.
/// @return 0 the file was read; 1 it is missing, a read failed (fields read before stay set) or
///         it holds no line of a key (an empty or garbage file: the record stays as it was)
[[nodiscard]] int32_t VMQXsettei(UvmqxBaseSettei& Settei);
/// Applies one line of the base settings file to the record (ignored unless it starts with a key).
void ApplySetteiLine(const std::string& line, UvmqxBaseSettei& Settei);

/// The suite's version text: the first line of SYSTEMDAT + "vmver.txt", "unknown" when it cannot
/// be read (an empty file gives the empty text).
[[nodiscard]] std::string VMQXvarsion(UvmqxBaseSettei Settei);

}  // namespace TEV64vmqxcommA1
