#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "menu/known_programs.h"
#include "menu/menu_file.h"

namespace TEV64vmqxvmq {

// The menu's state for the whole run; the start-up of TForm1 fills it, the slot commands change
// MenuSlots.
extern TEV64vmqxcommA1::UvmqxBaseSettei vmqxBaseSettei;   // read at start-up and after the settings dialog
extern TEV64vmqxcommA1::LanguageDataString LanguageCommon;  // "langu/TEV64common." + language
extern TEV64vmqxcommA1::LanguageDataString LanguageVmqx;    // "langu/TEV64vmqx." + language
extern TMenuSlots MenuSlots;
extern TKnownPrograms KnownPrograms;
extern int32_t KnownCount;       // index of the last filled entry of KnownPrograms
extern std::string ProgramFolder;  // folder of the program file, ending in "/"
/// True while the menu file is one the start-up found damaged (told once) and has not yet been
/// moved aside: the next write of the menu file moves it first.
extern bool MenuFileDamaged;

// The shared dialogs the menu opens, as replaceable calls so that tests can put recorders
// here; both are connected from the start. An empty one makes its command say so in a message box.
/// The basic settings dialog on the program's base settings.
extern std::function<void(TEV64vmqxcommA1::UvmqxBaseSettei&)> BasicSetteiDialog;
/// The birth-data selection dialog with several choices allowed; the menu ignores its record.
extern std::function<void()> BirthDataDialog;

/// The path of the menu file: the program folder + "VmqxTEV64MENU.dat".
[[nodiscard]] std::string MenuFilePath();

}  // namespace TEV64vmqxvmq
