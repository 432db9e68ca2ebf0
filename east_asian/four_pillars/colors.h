#pragma once
// The five colour sets of the chart and the colours derived from the current one.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64sichu1 {

/// One colour set; colours are TColor values (blue * 65536 + green * 256 + red).
struct TColorSet {
    int32_t Daikichi = 255;      // 大吉
    int32_t Shoukichi = 16711935;  // 小吉
    int32_t Daikyou = 32768;     // 大凶
    int32_t Shoukyou = 16711680;   // 小凶
    int32_t Back = 16777215;     // background
    int32_t Line = 0;            // lines and plain texts
};

/// Colours that follow the current set: one per stage, palace (1..9 at 0..8) and cycle position.
struct TDerivedColors {
    std::array<int32_t, 12> Stage{};
    std::array<int32_t, 9> Palace{};
    std::array<int32_t, 12> Cycle{};
};

/// The current set, its number 0..4, the five set names and the colours derived from the set.
extern TColorSet ColorSet;
extern int32_t ColorSetNo;
extern std::array<std::string, 5> ColorSetNames;
/// The names of the sets when the names file cannot be read: "設定１" … "設定５".
extern const std::array<std::string, 5> DefaultSetNames;
extern TDerivedColors Derived;
/// The luck and flow rows draw stages and palaces in the default set's colours, whatever the set.
extern const TDerivedColors FixedColors;

/// The colours derived from a set.
[[nodiscard]] TDerivedColors DeriveColors(const TColorSet& set) noexcept;
/// Derived := DeriveColors(ColorSet).
void ColorSetApply() noexcept;

/// Path of set n: SYSTEMDAT + "Sichuc" + n + ".ivm".
[[nodiscard]] std::string ColorSetPath(const std::string& systemFolder, int32_t n);
/// Reads set n into ColorSet (the default set when the file cannot be read or holds fewer than
/// six whole numbers), sets ColorSetNo and applies it. @return true when the file was read
bool ColorSetLoad(const std::string& systemFolder, int32_t n);
/// Writes ColorSet as set n: six integers right-aligned in ten characters, no line end.
/// @return true on success
[[nodiscard]] bool ColorSetSave(const std::string& systemFolder, int32_t n);
/// Reads the five set names from SYSTEMDAT + "Sichucc.ivm"; the defaults when it cannot be read,
/// and for the sets after the last line of a short file. @return true when five lines were read
bool ColorNameLoad(const std::string& systemFolder);
/// Writes the five set names, one a line. @return true on success
[[nodiscard]] bool ColorNameSave(const std::string& systemFolder);

}  // namespace TEV64sichu1
