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

/// Fills S from the base settings file in the current folder at program start. When that fails,
/// says SettingsNeededText, runs the dialog and reads again; when it fails again, says
/// SettingsStillMissingText. The program carries on with what was read in either case.
/// @return the result of the last VMQXsettei: 0 read, 1 still missing or unreadable
int32_t StartUpSettei(UvmqxBaseSettei& S, TSettingsDialog dialog);

}  // namespace TEV64vmqxcommB1
