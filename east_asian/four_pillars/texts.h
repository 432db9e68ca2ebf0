#pragma once
// The text table "四柱.dat", the built-in judgement sentences and the explanation list.
#include <array>
#include <functional>
#include <string_view>
#include <string>
#include <vector>

#include "east_asian/four_pillars/chart.h"

namespace TEV64sichu1 {

/// The text table, in the order of its 347 lines.
struct TSichuTexts {
    std::array<std::string, 120> Pillar{};   // stem (outer) x branch (inner); kept, not shown
    std::array<std::string, 10> Stem{};
    std::array<std::string, 12> Branch{};
    std::array<std::string, 100> Pairing{};  // pillar-stem god (outer) x hidden-stem god (inner)
    std::array<std::string, 48> Stage{};     // stage (outer) x pillar 0..3 (inner)
    std::array<std::string, 57> Star{};      // stars 1..57 at 0..56
};

/// The lines of the text table, one text each.
inline constexpr size_t SichuTextLines = 120 + 10 + 12 + 100 + 48 + 57;

/// The text table read at start-up, kept for the program's lifetime.
extern TSichuTexts SichuTexts;

/// The name of the text table in the system-data folder.
inline constexpr const char* SichuTextFileName = "四柱.dat";

/// The start-up message when the text table cannot be read (its path, what is wrong with it and
/// what to do follow it).
inline constexpr const char* TextTableMissingMessage =
    "説明文のファイル「四柱.dat」を読み込めませんでした。命式は表示しますが、説明の文は空になります。";

/// Reads the text table with checking on.
/// @throws rtl::EInOutError when the file is missing or holds another number of lines than
///         SichuTextLines (EastAsian::ETableFileDamage with the counts)
[[nodiscard]] TSichuTexts SichuTextRead(const std::string& path);

/// Judgement sentence of a twelve stage and a ten god (0..9); empty for other indices.
[[nodiscard]] std::string JudgementSentence(int32_t stage, int32_t god);

/// The lines of the explanation list of a chart: stems and branches of the pillars, the ten-god
/// pairs with their stages and judgements, then every special star of every column.
[[nodiscard]] std::vector<std::string> ExplanationLines(const TSichuChart& chart, const TSichuTexts& texts);

/// Breaks one line of the explanation list into lines no wider than maxWidth, as width measures
/// each character. Continuation lines are indented with ideographic blanks to where the line's
/// text starts (after the last blank among its first twelve characters, at most half the width);
/// no line begins with closing punctuation such as "、" "。" "」" or ends with "「" "（".
[[nodiscard]] std::vector<std::string> WrapExplanationLine(const std::string& line, int maxWidth,
                                                           const std::function<int(std::string_view)>& width);

}  // namespace TEV64sichu1
