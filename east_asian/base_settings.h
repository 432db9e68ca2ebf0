#pragma once
// The base settings as the East Asian programs read them at start. They have no basic settings
// dialog of their own: a file they cannot read is named with what to do (the launcher's dialog),
// and they go on with the installation's settings instead of folders and an ephemeris of nothing,
// which had them blame their tables or the ephemeris for it.
#include <string>

#include "core/settings.h"

namespace EastAsian {

/// Fills settings from the base settings file of the current folder. A file unreadable or damaged,
/// or a missing one while the record holds no folder and no ephemeris yet (the program's start),
/// gives the installation's settings of programFolder (InstallationBaseSettei); values
/// that cannot be read give the installation's values for them and the file's other keys.
/// @return the message to show: the file's path, what is wrong and what to do; empty when read
///         whole or missing
[[nodiscard]] inline std::string StartUpBaseSettings(TEV64vmqxcommA1::UvmqxBaseSettei& settings,
                                                     const std::string& programFolder)
{
    using TEV64vmqxcommA1::TBaseSettingsFault;
    const TEV64vmqxcommA1::TBaseSettingsRead read = TEV64vmqxcommA1::ReadBaseSettings(settings);
    if (read.Fault == TBaseSettingsFault::None) return {};
    // The first start of an installation goes through the launcher, whose dialog makes the file
    // and says so: until then the installation's settings stand in for a record nothing has
    // filled yet, without a word.
    if (read.Fault == TBaseSettingsFault::Missing) {
        if (settings.SYSTEMDAT.empty() && settings.EPHEMERIS.empty())
            settings = TEV64vmqxcommA1::InstallationBaseSettei(programFolder);
        return {};
    }
    if (read.Fault != TBaseSettingsFault::BadValues)
        settings = TEV64vmqxcommA1::InstallationBaseSettei(programFolder);
    return TEV64vmqxcommA1::BaseSettingsFaultText(read, TEV64vmqxcommA1::TBaseSettingsAdvice::NoDialog);
}

}  // namespace EastAsian
