#pragma once
// The output commands' state logic: the aspect line width from an answer, and the natal Sabian
// table (its lines and the next free "Hsab####.txt" name of the output folder).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64nptKZ001chartnpt {

/// Widest aspect line accepted.
inline constexpr int32_t MaxAspectLineWidth = 50;
/// Shown when the answer to the width question is no width.
inline constexpr const char* BadAspectLineWidthText = "座相線の幅は 1～50 の整数で入力してください";
/// Reads the answer to the width question: the whole trimmed text a whole number in
/// 1..MaxAspectLineWidth. @return false for any other answer (width unchanged)
[[nodiscard]] bool AspectLineWidthFromAnswer(const std::string& answer, int32_t& width) noexcept;

/// The fourteen angles of the Sabian table, in table order, with their six-character labels.
struct TSabianOffset {
    double Offset;
    const char* Label;
};
extern const std::array<TSabianOffset, 14> SabianOffsets;

/// Header line: date "00000000", " ", time "000000", " ", the name.
[[nodiscard]] std::string SabianTableHeader(double dymd, double dhms, const std::string& name);
/// The 24 x 14 lines of the table: glyph of point i, label, the Sabian text of the degree
/// trunc(DC360(longitude + offset)).
[[nodiscard]] std::vector<std::string> SabianTableLines(const std::array<double, 24>& longitudes,
                                                        const std::array<std::string, 24>& glyphs,
                                                        const std::array<std::string, 360>& texts);
/// Index in SabianTableLines of the line that shows the Sabian degree chosen on the chart: the
/// first point standing in that degree (its 0-degree line), else the first line of any angle
/// that reaches the degree; -1 for no degree (outside 0..359) or no such line.
[[nodiscard]] int32_t SabianTableLineOfDegree(const std::array<double, 24>& longitudes, int32_t degree);
/// Output folder + "/Hsab" + n + ".txt" for the smallest n in 0..9999 whose file does not exist;
/// empty when all 10,000 names are taken.
[[nodiscard]] std::string NextSabianFileName(const std::string& folder);

}  // namespace TEV64nptKZ001chartnpt
