#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "menu/menu_file.h"

namespace TEV64vmqxvmq {

/// The programs the menu knows by file name, with their captions in the current language.
/// Room for 101 entries; entries 0 to KnownCount are filled.
using TKnownPrograms = std::array<PTNS, 101>;

/// Menu language texts and what they are used for.
namespace MenuText {
inline constexpr int Caption = 0;         // window caption
inline constexpr int BirthData = 1;       // birth-data button and menu item
inline constexpr int BaseSettings = 2;    // basic settings button and menu item
inline constexpr int Product = 3;         // product label (shows the about message)
inline constexpr int ZoneHeading = 4;     // heading of the zone label
inline constexpr int About1 = 5;          // about message, before the suite's version
inline constexpr int About2 = 6;          // about message, before the menu's version
inline constexpr int About3 = 7;          // about message, last part
inline constexpr int CaptionPromptTitle = 8;
inline constexpr int CaptionPrompt = 9;   // the program path follows it
inline constexpr int ProgramFilter = 10;  // file-type filter of the program file dialog
inline constexpr int EditMode = 11;       // label of the edit-mode check box
inline constexpr int ClearQuestion = 12;  // whether to clear the slot
inline constexpr int FirstKnown = 20;     // 20 + 2j file name, 21 + 2j caption of known program j
}  // namespace MenuText

/// The menu's own version, shown in the about message.
inline constexpr const char* MenuVersion = "ｖ14.02";

/// Fills the known-program table from the menu texts: e is the lowest entry from 20 to 100
/// whose text is empty (101 when none is), KnownCount = (e - 20) / 2, and entry j (0 to
/// KnownCount) takes its file name from text 20 + 2j and its caption from text 21 + 2j.
/// @return KnownCount, 0 to 40
int32_t KnownProgramsSet(const TEV64vmqxcommA1::LanguageDataString& Texts, TKnownPrograms& Known);

/// Gives every slot whose fname is exactly the lower-case file name of a known program that
/// program's caption (a later entry overrides an earlier one). Full paths keep their captions.
void RetitleSlots(TMenuSlots& Slots, const TKnownPrograms& Known, int32_t KnownCount);

/// The caption of a chosen program file by its name without folder, compared without regard to
/// ASCII letter case with the known file names (a later entry wins); empty when none matches.
[[nodiscard]] std::string KnownCaptionOf(const std::string& path, const TKnownPrograms& Known, int32_t KnownCount);

/// The file a slot starts: its fname as a path, a relative one taken in the program folder.
[[nodiscard]] std::string SlotProgramPath(const std::string& fname, const std::string& programFolder);

/// The zone label: the heading, the zone offset text and the zone name, each on a line of its
/// own after an empty first line.
[[nodiscard]] std::string ZoneLabelText(const std::string& heading, const TEV64vmqxcommA1::UvmqxBaseSettei& S);

/// The about message: text 5, the suite's version, text 6, the menu's version, text 7, the
/// parts separated by empty lines.
[[nodiscard]] std::string AboutText(const TEV64vmqxcommA1::LanguageDataString& Texts, const std::string& suiteVersion);

/// Whether a text survives the menu file: its code-page form reads back as the same text (a path
/// with a character the code page lacks would come back with "?" in its place).
[[nodiscard]] bool FitsMenuFile(const std::string& text);

/// ASCII letters in lower case; other bytes (Japanese text) unchanged.
[[nodiscard]] std::string LowerCaseAscii(std::string s);

}  // namespace TEV64vmqxvmq
