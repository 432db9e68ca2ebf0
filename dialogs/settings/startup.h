#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/settings/unit_state.h"

namespace TEV64vmqxcommB1 {

/// The basic settings dialog as the start-up retry runs it (BasicVMQXSettei in the programs).
using TSettingsDialog = std::function<void(UvmqxBaseSettei& S)>;
/// Where the start-up's messages go (the unit's ShowMessage when none is given).
using TStartUpMessage = void (*)(const std::string& text);

/// First message of the start-up retry, before the dialog opens.
inline constexpr const char* SettingsNeededText = "基本設定の必要があります";
/// Message when the base settings still cannot be read after the dialog.
inline constexpr const char* SettingsStillMissingText = "基本設定の必要があります。正常な動作ができません";

/// Fills S from the base settings file in the current folder (the program folder) at program
/// start. A missing file says SettingsNeededText, a damaged or unreadable one is named with what
/// is wrong (BaseSettingsFaultText); then the dialog runs and the file is read again. When that
/// fails again, it says SettingsStillMissingText and the program carries on with the
/// installation's settings (UseBaseSettings), which the dialog proposed. A file whose values
/// alone cannot be read is named and runs on the installation's values for them, without the
/// dialog.
/// @return 0 read; 1 still missing or unreadable
int32_t StartUpSettei(UvmqxBaseSettei& S, const TSettingsDialog& dialog, TStartUpMessage show = nullptr);

}  // namespace TEV64vmqxcommB1
