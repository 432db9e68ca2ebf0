#include <gtest/gtest.h>

#include <array>
#include <string>

#include "east_asian/nine_star/texts.h"

namespace {

using namespace TEV64sangen1;

TEST(ReadingTitle, PalaceAndMetStarInElevenCharacters)
{
    EXPECT_EQ(ReadingTitle(0), "巽宮にて一白水星掛かり");
    EXPECT_EQ(ReadingTitle(4 * 9 + 4), "中宮にて五黄土星掛かり");
    EXPECT_EQ(ReadingTitle(80), "乾宮にて九紫火星掛かり");
    for (int32_t i = 0; i < 81; ++i) EXPECT_EQ(CharCount(ReadingTitle(i)), 11) << i;
    EXPECT_EQ(ReadingTitle(81), "");
    EXPECT_EQ(ReadingTitle(-1), "");
}

// The chart shows characters 1-141 in three lines: every text must fit there, start with an
// ideographic blank and be padded to the full width.
TEST(ReadingText, StartsWithABlankFitsTheThreeLinesAndIsPadded)
{
    const std::string blank = "　";
    auto check = [&](const std::string& text) {
        EXPECT_EQ(CharCount(text), ReadingLength);
        EXPECT_EQ(CharSlice(text, 1, 1), blank);
        EXPECT_EQ(CharSlice(text, 142, 4), blank + blank + blank + blank);
        EXPECT_NE(CharSlice(text, 2, 1), blank);
    };
    for (int32_t i = 0; i < 81; ++i) {
        SCOPED_TRACE(i);
        check(ReadingText(i));
    }
    for (int32_t c = 0; c < 9; ++c) {
        SCOPED_TRACE(c);
        check(CellText(c));
        EXPECT_EQ(CharSlice(CellText(c), 2, 1), CellPalace[static_cast<size_t>(c)]);  // palace name first
    }
    // Each reading speaks of its own palace and its own met star.
    EXPECT_NE(ReadingText(3 * 9 + 6).find("震宮"), std::string::npos);
    EXPECT_NE(ReadingText(3 * 9 + 6).find("七赤金星"), std::string::npos);
}

// Japanese line breaking: punctuation never begins a line; it hangs at the end of the line
// before, and the text runs on unchanged.
TEST(ReadingLines, PunctuationHangsOnTheLineBefore)
{
    const std::string line47 = CharSlice(ReadingText(0), 1, 47);
    struct TLineCase {
        const char* Name;
        std::string Text;
        std::array<int32_t, 3> Lengths;  // characters per line
    };
    const TLineCase cases[] = {
        {"plain", line47 + line47 + line47, {47, 47, 47}},
        {"comma at 48", line47 + "、" + line47 + line47, {48, 47, 47}},
        {"full stop and bracket at 48", line47 + "。」" + line47 + line47, {49, 47, 47}},
        {"three never hang more than two", line47 + "。」）" + line47, {49, 47, 1}},
        {"small kana at 95", line47 + line47 + "っ" + line47, {47, 48, 47}},
        {"short text", "一、二", {3, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::array<std::string, 3> lines = ReadingLines(c.Text);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(CharCount(lines[i]), c.Lengths[i]) << "line " << i;
        EXPECT_EQ(lines[0] + lines[1] + lines[2], CharSlice(c.Text, 1, c.Lengths[0] + c.Lengths[1] + c.Lengths[2]));
    }
}

TEST(ReadingLines, NoReadingOrCellLineBeginsWithPunctuation)
{
    auto check = [](const std::string& text) {
        const std::array<std::string, 3> lines = ReadingLines(text);
        for (const std::string& line : lines) EXPECT_FALSE(NoLineStart(CharSlice(line, 1, 1))) << line;
        // Nothing of the text is lost: the lines still hold all of it before the padding.
        EXPECT_EQ(CharSlice(lines[0] + lines[1] + lines[2], 1, 141), CharSlice(text, 1, 141));
    };
    for (int32_t i = 0; i < 81; ++i) {
        SCOPED_TRACE(i);
        check(ReadingText(i));
    }
    for (int32_t c = 0; c < 9; ++c) {
        SCOPED_TRACE(c);
        check(CellText(c));
    }
}

TEST(CharSlice, CountsCharactersNotBytes)
{
    EXPECT_EQ(CharSlice("一二三四", 2, 2), "二三");
    EXPECT_EQ(CharSlice("一a三", 2, 5), "a三");
    EXPECT_EQ(CharSlice("一二", 3, 1), "");
    EXPECT_EQ(CharCount("ﾂ一a"), 3);
}

}  // namespace
