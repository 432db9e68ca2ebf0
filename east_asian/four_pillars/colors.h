#pragma once
// The five colour sets of the chart and the colours derived from the current one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "east_asian/own_file_message.h"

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
/// Takes the bytes of a set file as ColorSetSave writes them: six whole numbers separated by
/// white space (on one line or several; the writer ends none). The text is judged first
/// (OwnFileBytesFault, without a line end to look for).
/// @return None when all six were taken (set then holds them); otherwise what is wrong (fewer
///         than six: CutShort; more: WrongCount; a word or a number past the integers: BadValue),
///         set unchanged; count (when given) receives the counts of a WrongCount
[[nodiscard]] EastAsian::TOwnFileFault ColorSetTake(std::string_view bytes, TColorSet& set,
                                                    EastAsian::TOwnFileCount* count = nullptr);
/// Reads set n into ColorSet (the default set unless it was taken whole), sets ColorSetNo and
/// applies it. @return None when the file was taken; Unreadable when it is missing or cannot be
/// read; otherwise what is wrong with it (ColorSetTake)
[[nodiscard]] EastAsian::TOwnFileFault ColorSetLoad(const std::string& systemFolder, int32_t n,
                                                    EastAsian::TOwnFileCount* count = nullptr);
/// Writes ColorSet as set n: six integers right-aligned in ten characters, no line end; a failed
/// write leaves the file as it was.
/// @return empty on success; else the file's path, the cause and what to do (rtl::UnwritableDetail)
[[nodiscard]] std::string ColorSetSave(const std::string& systemFolder, int32_t n);
/// Path of the set names: SYSTEMDAT + "Sichucc.ivm".
[[nodiscard]] std::string ColorNamePath(const std::string& systemFolder);
/// Takes the bytes of the names file as ColorNameSave writes them: five ended lines, any text.
/// @return None when all five were taken (names then holds them); otherwise what is wrong
///         (OwnFileBytesFault; more or fewer than five lines: WrongCount), names unchanged
[[nodiscard]] EastAsian::TOwnFileFault ColorNameTake(std::string_view bytes, std::array<std::string, 5>& names,
                                                     EastAsian::TOwnFileCount* count = nullptr);
/// Reads the five set names into ColorSetNames; the defaults unless the file was taken whole.
/// @return as ColorSetLoad
[[nodiscard]] EastAsian::TOwnFileFault ColorNameLoad(const std::string& systemFolder,
                                                     EastAsian::TOwnFileCount* count = nullptr);
/// Writes the five set names, one a line. @return as ColorSetSave
[[nodiscard]] std::string ColorNameSave(const std::string& systemFolder);

}  // namespace TEV64sichu1
