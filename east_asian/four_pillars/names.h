#pragma once
// Names of the Four Pillars chart: ten gods, twelve stages, nine palaces and numerals, nayin and
// self-seat marks of the sixty pillars, cycle names of the twelve-year cycle, special stars.
#include <array>
#include <string_view>

namespace TEV64sichu1 {

/// Ten gods 0..9 and, at 10, the day stem itself (two ideographic blanks).
inline constexpr std::array<std::string_view, 11> GodNames = {
    "比肩", "劫財", "食神", "傷官", "偏財", "正財", "偏官", "正官", "偏印", "印綬", "　　"};
/// Twelve stages 0..11, every name two characters wide.
inline constexpr std::array<std::string_view, 12> StageNames = {
    "長生", "沐浴", "冠帯", "建禄", "帝旺", "衰　", "病　", "死　", "墓　", "絶　", "胎　", "養　"};
/// Nine palaces 1..9 at index 0..8 (palace 5 is the centre).
inline constexpr std::array<std::string_view, 9> PalaceNames = {"坎", "坤", "震", "巽", "中",
                                                                "乾", "兌", "艮", "離"};
/// Nine-star numerals 1..9 at index 0..8.
inline constexpr std::array<std::string_view, 9> StarNumerals = {"一", "二", "三", "四", "五",
                                                                 "六", "七", "八", "九"};
/// Cycle names, position 0..11 counted from the cycle origin.
inline constexpr std::array<std::string_view, 12> CycleNames = {
    "ゼロ", "清算", "開拓", "生長", "決定", "健康", "人気", "浮気", "再開", "経済", "充実", "背信"};
/// Pillar labels: year, month, day, hour.
inline constexpr std::array<std::string_view, 4> PillarLabels = {"年", "月", "日", "時"};

/// Nayin of the sexagenary number n (0..59); numbers 0, 5, ... 55 carry one trailing blank.
[[nodiscard]] std::string_view NayinName(int n) noexcept;
/// Self-seat mark of the sexagenary number n (0..59); numbers 0, 5, ... 55 carry a trailing blank.
[[nodiscard]] std::string_view SelfSeatMark(int n) noexcept;
/// Special star 1..57; 0 and any other number give the empty name.
[[nodiscard]] std::string_view StarName(int n) noexcept;

}  // namespace TEV64sichu1
