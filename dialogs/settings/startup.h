#pragma once
#include <cstdint>

#include "dialogs/settings/unit_state.h"

namespace TEV64vmqxcommB1 {

/// The basic settings dialog as the start-up retry runs it (BasicVMQXSettei in the programs).
using TSettingsDialog = bool (*)(UvmqxBaseSettei& S);

/// First message of the start-up retry, before the dialog opens.
inline constexpr const char* SettingsNeededText = "基本設定の必要があります";
/// Message when the base settings still cannot be read after the dialog.
inline constexpr const char* SettingsStillMissingText = "基本設定の必要があります。正常な動作ができません";

/// Fills S from the base settings file in the current folder (the program folder) at program
/// start. A missing file says SettingsNeededText, a damaged or unreadable one is named with what
/// is wrong (BaseSettingsFaultText); then the dialog runs and the file is read again. When that
/// fails again, it says SettingsStillMissingText and S becomes the installation's settings
/// (InstallationBaseSettei), which the dialog proposed. A file whose zone alone is impossible is
/// named and runs on the installation's zone, without the dialog.
/// @return 0 read; 1 still missing or unreadable (S holds the installation's settings)
int32_t StartUpSettei(UvmqxBaseSettei& S, TSettingsDialog dialog);

}  // namespace TEV64vmqxcommB1
