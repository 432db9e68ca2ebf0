#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/settings.h"

namespace TEV64vmqxcommA1 {

/// The settings instance the birth-data dialogs fill when they open; the leap-second reader
/// takes SYSTEMDAT from it.
extern UvmqxBaseSettei vmqxBaseSettei;
/// The program folder without a trailing "/", set by the date dialog and the maintenance window.
extern std::string CurrentDir;
/// The program folder with a trailing "/".
extern std::string CurrentDirP;
/// Kept for the shared library's export list; nothing reads or writes it.
extern double testD;

/// Zone offset texts, index 0 empty, 1..38 from "-12:00" to "+14:00" (zero written " 00:00").
/// The sign is character 1, hours 2-3, minutes 5-6, as the base settings reader takes them apart.
extern const std::array<std::string, 39> TimeZoneData;
/// Zone abbreviations by the index of TimeZoneData (1..38; entry 0 unused): only 15 "UTC" and
/// 29 "JST" hold text.
extern const std::array<std::string, 39> TimeZoneDataN;
/// Localised zone region texts 0..38, filled from the zone-names file by the settings dialog.
extern std::array<std::string, 39> TimeZoneDataS;
/// Installed languages, three columns of eleven: display names 0..10, language codes 11..21,
/// code pages 22..32; filled from "language.dat" by the settings dialog.
extern std::array<std::string, 33> languageData;
/// Lunar month lengths loaded by the date dialogs (indices 0..3800); nothing reads them.
extern std::array<int32_t, 3801> tq;

/// Pi as the unit's constant.
extern const double pi;
/// Degrees per radian.
extern const double rad;

}  // namespace TEV64vmqxcommA1
