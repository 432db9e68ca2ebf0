#pragma once
// The colour presets of the settings dialog: "TEV64horoKZColorWhite.ivm", "TEV64horoKZColorBlue.ivm"
// and "TEV64horoKZColorBlack.ivm" in the system-data folder, which come with the suite. Each holds
// the ten colour lines of a slot file (same keys, value counts and meanings):
//   CAW CAT   aspect line colours, wide and tight, kinds 0..25
//   CLW CLT   aspect line pen-style codes (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot)
//   CBA CLI CPL CSI CVA   background, lines, point glyphs, sign glyphs, values
//   CPS       point colours: ring 0 points 0..47, ring 1 points 0..47, ring 2 points 0..23
// Colours are BBGGRR values.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text_file_check.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/damaged_files.h"

namespace TEV64nptKZ701settei {

/// The names of the three presets without folder, from ProgramPrefix.
[[nodiscard]] std::string ColorWhiteFileName();
[[nodiscard]] std::string ColorBlueFileName();
[[nodiscard]] std::string ColorBlackFileName();

/// Hard-aspect flags by kind 0..25 (45, 90, 135, 150, 180 degrees and their mirrors), which the
/// dialog's good-and-hard line-style button draws differently.
extern const std::array<uint8_t, 26> HardAspectFlag;

/// The colours a preset carries.
struct TColorPreset {
    TEV64nptKZ001chartnpt::TRangeArray<std::array<int32_t, 2>, -1, 25> Cacolor{};
    TEV64nptKZ001chartnpt::TRangeArray<std::array<uint8_t, 2>, -1, 25> Caline{};
    TEV64nptKZ001chartnpt::UChartColor ChartColor{};
};

/// Reads the ten colour keys of a keyed file's bytes into preset; other keys are skipped, keys
/// that do not occur leave their values, values read before a failure stay.
/// @return 0 read to the end; else the input/output code of the failure
int32_t ParseColorPreset(const std::string& bytes, TColorPreset& preset);
/// The ten lines of a preset in the order CAW CAT CLW CLT CBA CLI CPL CSI CVA CPS.
[[nodiscard]] std::vector<std::string> ColorPresetLines(const TColorPreset& preset);

/// What reading a preset file found: Code the input/output code (2 missing), Damage what is wrong
/// with a file that was read (TextDamage; BadValue a value that cannot be read; Format no line of
/// a colour key).
struct TPresetRead {
    int32_t Code = 0;
    TEV64nptKZ001chartnpt::TTextDamage Damage = TEV64nptKZ001chartnpt::TTextDamage::None;
    /// Of a file that was read: the keys of the ten it lacks (those colours stayed as they were)
    /// or gives more than once (the last line was taken).
    TEV64vmqxcommA1::TKeyFaults Keys;
};
/// Loads a preset file (full path) into the given colour tables; what it does not name stays. A
/// file that cannot be read or is damaged changes nothing.
[[nodiscard]] TPresetRead ReadColorFile(const std::string& path,
                                        TEV64nptKZ001chartnpt::TRangeArray<std::array<int32_t, 2>, -1, 25>& cacolor,
                                        TEV64nptKZ001chartnpt::TRangeArray<std::array<uint8_t, 2>, -1, 25>& caline,
                                        TEV64nptKZ001chartnpt::UChartColor& chartColor);
/// ReadColorFile as a code.
/// @return 0 read; 2 missing; 106 damaged; another input/output code when it could not be read
int32_t ReadColorInto(const std::string& path, TEV64nptKZ001chartnpt::TRangeArray<std::array<int32_t, 2>, -1, 25>& cacolor,
                      TEV64nptKZ001chartnpt::TRangeArray<std::array<uint8_t, 2>, -1, 25>& caline,
                      TEV64nptKZ001chartnpt::UChartColor& chartColor);
/// The message for a damaged preset file: its path, the cause, the consequence given and what to
/// do.
[[nodiscard]] std::string PresetDamagedMessage(const std::string& path, TEV64nptKZ001chartnpt::TTextDamage damage,
                                               const std::string& consequence);
/// The message for a preset file that was read but lacks one of the ten keys or gives one more
/// than once: its path, the keys, what was taken and what to do.
[[nodiscard]] std::string PresetKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& keys);
/// Loads a preset file (full path) into the working copies Kcacolor, Kcaline and KChartColor,
/// as the dialog's 白, 紺 and 黒 buttons do. A damaged file changes nothing and is named through
/// ChartMessage (PresetDamagedMessage); a missing one is silent; one that lacks a key or gives one
/// twice is taken as it stands and named (PresetKeysMessage). Hiding and refreshing the
/// dialog's grids around it is the dialog's part.
/// @return as ReadColorInto
int32_t ReadColor(const std::string& FileName);
/// Writes a preset file (full path) from the given colours, replacing it whole.
/// @return 0 written; else the input/output code
int32_t WriteColor(const std::string& path, const TColorPreset& preset);

}  // namespace TEV64nptKZ701settei
