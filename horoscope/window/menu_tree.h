#pragma once
// The menus of the chart window as data: every item of the menu bar and of the two pop-up menus,
// with its component name, the item it hangs under, the program language text that gives its
// caption at start-up and the caption it has before that.
#include <cstdint>
#include <span>
#include <string_view>

namespace TEV64nptKZ001chartnpt {

/// Where a menu item lives.
enum class TMenuHome : uint8_t { MainMenu, ChartPopup, TabPopup };

/// One menu item. Items are listed parents first, each menu's items in their order.
struct TMenuEntry {
    std::string_view Name;     // component name ("N001", "NA100", ...)
    std::string_view Parent;   // name of the item it hangs under; empty: top level of Home
    TMenuHome Home = TMenuHome::MainMenu;
    int32_t TextNo = -1;       // program language text of its caption; -1 keeps DefaultCaption
    std::string_view DefaultCaption;
};

/// The whole menu tree of the chart window, parents before their items.
[[nodiscard]] std::span<const TMenuEntry> ChartMenuEntries() noexcept;

/// The entry of a component name, or nullptr.
[[nodiscard]] const TMenuEntry* FindMenuEntry(std::string_view name) noexcept;

/// Items whose commands this window runs; every other command item starts disabled.
[[nodiscard]] bool MenuCommandBuilt(std::string_view name) noexcept;

/// Items whose commands may change the charts (a tab's persons, moments, places, view, the
/// settings the computation reads, the tabs read from a file): the items of the view, aspect,
/// natal, transit, harmonic and settings menus, and the two readings of tab sets. The window runs
/// each of them as one change of the charts. Tab add, delete and move, the tools, the output and
/// the file saves change no chart.
[[nodiscard]] bool MenuCommandChangesCharts(std::string_view name) noexcept;

}  // namespace TEV64nptKZ001chartnpt
