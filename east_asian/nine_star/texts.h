#pragma once
// Names and readings of the Nine Star chart (UTF-8).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace TEV64sangen1 {

/// Star numerals "一".."九" at index star - 1.
extern const std::array<const char*, 9> StarNumeral;
/// Star names "一白水星".."九紫火星" at index star - 1.
extern const std::array<const char*, 9> StarName;
/// Palace names of the cells 0..8: "巽", "離", "坤", "震", "中", "兌", "艮", "坎", "乾".
extern const std::array<const char*, 9> CellPalace;
/// Row titles of the four rows.
extern const std::array<const char*, 4> RowTitle;
/// Relation names "中吉", "大吉", "大凶".
extern const std::array<const char*, 3> RelationName;
/// Curse names: none, "神の崇", "仏の崇", "生霊の崇".
extern const std::array<const char*, 4> CurseName;
/// Day-star mode names "即切替", "近方閏有", "近方閏無", "後のみ".
extern const std::array<const char*, 4> DayStarModeName;
/// Year-star rule names: three ideographic blanks, "年真伝".
extern const std::array<const char*, 2> YearRuleName;
/// Pillar labels "年", "月", "日", "時".
extern const std::array<const char*, 4> PillarLabel;
/// Stem names 甲..癸 and branch names 子..亥.
extern const std::array<const char*, 10> StemName;
extern const std::array<const char*, 12> BranchName;

/// Characters of every reading and cell text: an ideographic blank first, padded with ideographic
/// blanks; the chart shows the first 141 in three lines of 47.
inline constexpr int32_t ReadingLength = 145;
inline constexpr int32_t ReadingLineLength = 47;

/// Title of reading 0..80 (cell * 9 + met - 1), 11 characters: "巽宮にて一白水星掛かり".
[[nodiscard]] std::string ReadingTitle(int32_t index);
/// Text of reading 0..80, ReadingLength characters.
[[nodiscard]] std::string ReadingText(int32_t index);
/// Text of the cell 0..8, ReadingLength characters, the palace name first.
[[nodiscard]] std::string CellText(int32_t cell);

/// The three lines of ReadingLineLength characters in which the chart shows a reading or cell
/// text. A character that may not begin a line in Japanese text (、。」） and the like) stays at
/// the end of the line before, which may so run one or two characters longer.
[[nodiscard]] std::array<std::string, 3> ReadingLines(const std::string& text);
/// True for a character (UTF-8) that may not begin a line: closing brackets and punctuation,
/// small kana, the prolonged sound mark and the iteration marks.
[[nodiscard]] bool NoLineStart(const std::string& character) noexcept;

/// Characters first..first + count - 1 (1-based) of a UTF-8 text, counted in characters.
[[nodiscard]] std::string CharSlice(const std::string& text, int32_t first, int32_t count);
/// Number of characters of a UTF-8 text.
[[nodiscard]] int32_t CharCount(const std::string& text) noexcept;

}  // namespace TEV64sangen1
