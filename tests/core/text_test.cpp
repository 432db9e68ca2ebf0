/*
 * Checks the text helpers: cutting a substring out of mixed multibyte text by columns, turning
 * quotes into blanks and trimming, and strict number parsing that gives zero on malformed input
 * and ignores the numeric locale. Each table-driven case is tagged with SCOPED_TRACE, so a failure
 * names its row.
 */
#include "core/text.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "platform/rtl/numbers.h"

namespace {

TEST(copys, CutsByteColumnsOfMixedText)
{
    // Start is 1-based and counts columns, not characters. In the first row, two two-column
    // characters fill columns 1 to 4, so Start 3 with Count 2 gives the second one. A Start past
    // the end gives an empty string.
    struct TCase { const char* Name; const char* Text; int32_t Start; int32_t Count; const char* Want; };
    constexpr TCase cases[] = {
        {"second kanji of two kanji and two letters", "\xE5\xB1\xB1\xE7\x94\xB0" "ab", 3, 2, "\xE7\x94\xB0"},
        {"from position 5 of a three-letter text", "abc", 5, 1, ""},
        {"letters after the kanji", "\xE5\xB1\xB1\xE7\x94\xB0" "ab", 5, 2, "ab"},
        {"half-width katakana", "a\xEF\xBD\xB1\xEF\xBE\x9D" "b", 2, 2, "\xEF\xBD\xB1\xEF\xBE\x9D"},
        {"private-use glyphs", "\xEE\x80\x80\xEE\x80\xAF" "x", 3, 3, "\xEE\x80\xAF" "x"},
        {"count past the end", "ab\xE5\xB1\xB1", 2, 100, "b\xE5\xB1\xB1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TEV64vmqxcommA1::copys(c.Text, c.Start, c.Count), c.Want);
    }
}

TEST(Extract34, BlanksQuotesAndTrims)
{
    EXPECT_EQ(TEV64vmqxcommA1::Extract34("  \"word\" "), "word");
    // A quote becomes a blank instead of being removed, and only the ends are trimmed, so this
    // inner blank stays.
    EXPECT_EQ(TEV64vmqxcommA1::Extract34("a\"b"), "a b");
    EXPECT_EQ(TEV64vmqxcommA1::Extract34("\t\"\xE6\x9D\xB1\xE4\xBA\xAC\"\r"), "\xE6\x9D\xB1\xE4\xBA\xAC");
    EXPECT_EQ(TEV64vmqxcommA1::Extract34("\"\""), "");
}

TEST(StringToNumberN, MalformedTextGivesZero)
{
    // Int and Float are checked separately. Decimals and values beyond int32 give 0 as integers
    // but still parse as floats, and surrounding whitespace is accepted.
    struct TCase { const char* Text; int32_t Int; double Float; };
    constexpr TCase cases[] = {
        {"", 0, 0},           {"a1", 0, 0},         {" 42 ", 42, 42},     {"-7", -7, -7},
        {"+7", 7, 7},         {"1.5", 0, 1.5},      {"135.5", 0, 135.5},  {"-33.25\t", 0, -33.25},
        {"1,5", 0, 0},        {"2147483648", 0, 2147483648.0},            {"12abc", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TEV64vmqxcommA1::StringToIntegerN(c.Text), c.Int);
        EXPECT_DOUBLE_EQ(TEV64vmqxcommA1::StringToFloatN(c.Text), c.Float);
    }
}

TEST(StringToFloatN, IgnoresTheLocale)
{
    // A comma locale must not turn coordinates into 0: "." is the point in the suite's files.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    bool set = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"})
        set = set || std::setlocale(LC_NUMERIC, name) != nullptr;
    if (!set)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_DOUBLE_EQ(TEV64vmqxcommA1::StringToFloatN("139.75"), 139.75);
    EXPECT_EQ(rtl::FloatToStr(139.75), "139.75");
    EXPECT_EQ(rtl::FormatFloat("000.00", 5.5), "005.50");
    // Restores the saved locale so that later tests run under the original one.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
