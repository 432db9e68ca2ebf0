// The output commands' tables: the aspect line width of an answer and the natal Sabian table.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "horoscope/chart/output_tables.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

// Each of the 24 points gets 14 lines, one per offset, and the text index is the shifted longitude
// truncated and wrapped: 359.6 gives 359, +90 gives 449.6, that is 89, and a point at 0.0 shifted
// by -90 gives 270.
TEST(OutputTables, SabianLinesAndWidths)
{
    std::array<double, 24> lon{};
    std::array<std::string, 24> glyph{};
    std::array<std::string, 360> text{};
    for (int d = 0; d < 360; ++d) text[static_cast<size_t>(d)] = std::to_string(d);
    for (int i = 0; i < 24; ++i) glyph[static_cast<size_t>(i)] = "g" + std::to_string(i);
    lon[0] = 359.6;
    lon[1] = 0.0;
    lon[2] = 45.99;
    const auto lines = SabianTableLines(lon, glyph, text);
    ASSERT_EQ(lines.size(), 24u * 14u);
    EXPECT_EQ(lines[0], "g0   0ﾟ 359");
    EXPECT_EQ(lines[1], "g0 +90ﾟ 89");
    EXPECT_EQ(lines[3], "g0+180ﾟ 179");
    EXPECT_EQ(lines[13], "g0-144ﾟ 215");
    EXPECT_EQ(lines[14 + 2], "g1 -90ﾟ 270");
    EXPECT_EQ(lines[14 + 7], "g1-120ﾟ 240");
    EXPECT_EQ(lines[28 + 10], "g2 +72ﾟ 117");
    // Every label is five ASCII characters plus the degree mark, which takes three bytes in UTF-8.
    for (const TSabianOffset& o : SabianOffsets) EXPECT_EQ(std::string(o.Label).size(), 5u + 3u) << o.Label;
    // The time is padded to six digits, so 90000 becomes 090000.
    EXPECT_EQ(SabianTableHeader(20000101, 90000, "名"), "20000101 090000 名");
}


TEST(OutputTables, LineWidthOfAnAnswer)
{
    // A width is the whole answer, a whole number 1..50; anything else keeps the width in force (4).
    struct Row { const char* Answer; bool Ok; int32_t Width; };
    const Row rows[] = {{"", false, 4},   {"0", false, 4},    {"1", true, 1},      {" 7 ", true, 7},
                        {"7.99", false, 4}, {"-3", false, 4}, {"x", false, 4},     {"3x", false, 4},
                        {"50", true, 50}, {"51", false, 4},   {"1e300", false, 4}};
    for (const Row& r : rows) {
        // The width starts at 4 for every row, so a rejected answer must leave it untouched.
        int32_t width = 4;
        EXPECT_EQ(AspectLineWidthFromAnswer(r.Answer, width), r.Ok) << r.Answer;
        EXPECT_EQ(width, r.Width) << r.Answer;
    }
}

TEST(OutputTables, SabianFileNamesTakeTheFirstFreeNumber)
{
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart, and removing first clears what an earlier run with
    // the same id left.
    const fs::path dir = fs::temp_directory_path() / ("hsab_names_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EXPECT_EQ(NextSabianFileName(dir.string()), (dir / "Hsab0000.txt").string());
    std::ofstream(dir / "Hsab0000.txt") << "x";
    std::ofstream(dir / "Hsab0002.txt") << "x";
    // The lowest unused number is taken, not one past the highest: with 0000 and 0002 present the
    // answer is 0001, and a trailing slash on the directory gives no doubled separator.
    EXPECT_EQ(NextSabianFileName(dir.string() + "/"), (dir / "Hsab0001.txt").string());
    fs::remove_all(dir);
}

}  // namespace
