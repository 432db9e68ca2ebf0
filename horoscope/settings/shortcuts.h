#pragma once
// The menu shortcuts of the chart window: 177 commands whose shortcut codes (menuitemsSh of the
// chart unit) come from the shortcut file "TEV64horoKZshortcut.ivm" in the system-data folder;
// its factory twin "TEV64horoKZshortcut.ivmbk" restores the assignment the suite comes with.
//
// Shortcut file: CR LF lines in the ANSI code page, one per command in menuitemsId order: the id
// padded with blanks to 6 characters, then the shortcut text ("Ctrl+F11", "Shift+Alt+BkSp"),
// nothing when the command has none. Readers take characters 1..5 (trimmed) as the id and 6..261
// (trimmed) as the text.
//
// Shortcut code: 16 bits, the virtual key code in the low byte and 0x2000 Shift, 0x4000 Ctrl,
// 0x8000 Alt, the class library's encoding (the files keep texts, memory keeps codes).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/text_file_check.h"
#include "horoscope/chart/damaged_files.h"
#include "platform/vcl/shortcut_codec.h"

namespace TEV64nptKZ701settei {

/// Number of commands with a shortcut entry (indices 0..176, ShortcutMax).
inline constexpr int32_t ShortcutCount = 177;
/// The command ids in table order; each is the name of its menu item, except "NA002", which
/// stands for the item "NA02".
extern const std::array<std::string_view, 177> menuitemsId;
/// The 340 shortcut texts the shortcut editor accepts and lists, in its order.
extern const std::array<std::string, 340> menuitemsKey;

// Codes and texts of the shortcuts are the class library's (no Qt in that codec).
using vcl::scAlt;
using vcl::scCtrl;
using vcl::scShift;
using vcl::ShortCutToText;
using vcl::TextToShortCut;

/// The code of a key (virtual key code 1..255) with the modifiers held; 0 for a code above 255.
[[nodiscard]] uint16_t ShortCut(uint16_t key, bool shift, bool ctrl, bool alt) noexcept;

/// The name of the factory shortcut file: ShortcutFileName + "bk".
[[nodiscard]] std::string FactoryShortcutFileName();

/// Reads SYSTEMDAT + FileName into menuitemsSh, which starts empty: each line with a known id
/// and a text sets that command's code (0 when the text names no key); other lines are skipped,
/// and commands with an empty text or no line have no shortcut; a repeated id takes its last
/// line. A missing, unreadable or damaged file (ReadShortcutFile) changes nothing.
/// @return 0 read; else the input/output code (106 damaged)
int32_t readshotcut(const std::string& FileName);
/// readshotcut telling what is wrong with a file that was read: its TextDamage, or Format when
/// no line holds a command id (a text of something else); None otherwise.
int32_t ReadShortcutFile(const std::string& FileName, TEV64nptKZ001chartnpt::TTextDamage& damage);
/// ReadShortcutFile telling too which command ids of menuitemsId a file that was read lacks (the
/// command has no shortcut) or gives more than once (the last line is taken).
int32_t ReadShortcutFile(const std::string& FileName, TEV64nptKZ001chartnpt::TTextDamage& damage,
                         TEV64vmqxcommA1::TKeyFaults& keys);
/// The message for a shortcut file at path (the factory file when factory) that was read but
/// lacks command ids or gives one more than once: the ids, what was taken and what to do.
[[nodiscard]] std::string ShortcutKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& keys,
                                              bool factory);
/// Reads the shortcut file ShortcutFileName as the chart window does at start-up and before the
/// editor opens. A damaged one is renamed aside (rtl::MoveAside; the editor writes the file
/// again), the factory file stands in, and both are named through ChartMessage when damaged. A
/// file read that lacks a command id or gives one twice is named too (ShortcutKeysMessage).
/// @return readshotcut's result for ShortcutFileName
int32_t LoadShortcuts();
/// The message for a damaged factory shortcut file: its path, the cause and what to do.
[[nodiscard]] std::string FactoryShortcutsDamagedMessage(TEV64nptKZ001chartnpt::TTextDamage damage);
/// The message of a factory shortcut file that cannot be opened (a folder under its name, no read
/// permission): the file, the cause and what to do; empty when nothing stands in the way.
[[nodiscard]] std::string FactoryShortcutsUnreadableMessage();
/// Writes menuitemsSh to SYSTEMDAT + ShortcutFileName, replacing the file whole.
/// @throws rtl::EInOutError when the file cannot be written (the table stays as it is)
void writeshotcut();
/// The 177 lines of a shortcut file for the given codes.
[[nodiscard]] std::vector<std::string> ShortcutLines(const std::array<uint16_t, 177>& codes);

/// The titles the shortcut editor lists for the 177 commands (menuitemsTi), from the program
/// language texts: the menu's text, "/", the command's text, and for commands of a sub-menu "/"
/// and the sub-menu item's text (N141: texts 10, 25 and 26).
[[nodiscard]] std::array<std::string, 177> ShortcutTitles(const TEV64vmqxcommA1::LanguageDataString& texts);

/// One menu item and the shortcut it is to carry (0: none).
struct TMenuShortcut {
    std::string MenuItem;  // component name of the chart window's menu item ("N101", "NA02")
    uint16_t ShortCut = 0;
};
/// What setshotcut applies: for each of the 177 commands in table order its menu item's name and
/// its code from menuitemsSh. A code already given to an earlier command in the table is given
/// as 0 here, so that no key stands for two menu items (a menu would then run neither); the
/// table itself keeps it. The chart window sets each item's shortcut to the code (0 removes it).
[[nodiscard]] std::vector<TMenuShortcut> ShortcutAssignments();

/// The shortcut editor's key press on the row of command index: when the code's text is one of
/// menuitemsKey the command takes the code; whatever the key, every other command holding the
/// code loses it.
/// @return true when the command took the code
bool AssignShortcutKey(int32_t index, uint16_t shortCut);

}  // namespace TEV64nptKZ701settei
