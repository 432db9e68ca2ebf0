#pragma once
// The text table "四柱.dat", the built-in judgement sentences and the explanation list.
#include <array>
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

/// The text table read at start-up, kept for the program's lifetime.
extern TSichuTexts SichuTexts;

/// The name of the text table in the system-data folder.
inline constexpr const char* SichuTextFileName = "四柱.dat";

/// Reads the text table with checking on.
/// @throws rtl::EInOutError when the file is missing or holds fewer than 347 lines
[[nodiscard]] TSichuTexts SichuTextRead(const std::string& path);

/// Judgement sentence of a twelve stage and a ten god (0..9); empty for other indices.
[[nodiscard]] std::string JudgementSentence(int32_t stage, int32_t god);

/// The lines of the explanation list of a chart: stems and branches of the pillars, the ten-god
/// pairs with their stages and judgements, then every special star of every column.
[[nodiscard]] std::vector<std::string> ExplanationLines(const TSichuChart& chart, const TSichuTexts& texts);

}  // namespace TEV64sichu1
