/*
 * Tests the conversion between UTF-8 and the current ANSI code page, which starts as 932. The
 * tests cover byte pairs per character, a round trip of the whole private-use range, '?' for text
 * that has no mapping, and lengths and cuts that are counted in code-page bytes. The last test
 * switches to 1252 and then back to 932. The earlier tests expect 932.
 */
#include "platform/rtl/codepage.h"

#include <gtest/gtest.h>

namespace {

// Code-page bytes from the CP932 table (Microsoft's cp932 mapping file).
struct TCodePageCase {
    const char* Name;
    const char* Utf8;
    const char* Ansi;
};
// Each case is checked in both directions, so each UTF-8 text and its bytes must map one-to-one.
constexpr TCodePageCase CP932Cases[] = {
    {"ASCII stays as it is", "SYS=sysTEV64/", "SYS=sysTEV64/"},
    {"kanji", "\xE6\xBC\xA2\xE5\xAD\x97", "\x8A\xBF\x8E\x9A"},                       // 漢字
    {"hiragana", "\xE3\x81\x82", "\x82\xA0"},                                      // あ
    {"half-width katakana is one byte", "\xEF\xBD\xB1\xEF\xBE\x9F", "\xB1\xDF"},    // ｱﾟ
    {"full-width Latin", "\xEF\xBC\xA1", "\x82\x60"},                              // Ａ
    {"ideographic space", "\xE3\x80\x80", "\x81\x40"},
    {"first private-use character", "\xEE\x80\x80", "\xF0\x40"},                   // U+E000
    {"sign glyph of the symbol font", "\xEE\x80\xAF", "\xF0\x6F"},                 // U+E02F
    {"last private-use character", "\xEE\x9D\x97", "\xF9\xFC"},                    // U+E757
    {"NEC special: circled one", "\xE2\x91\xA0", "\x87\x40"},                      // ①
    {"horizontal bar", "\xE2\x80\x95", "\x81\x5C"},                                // ―
};

TEST(CodePage, ConvertsBothWaysInCP932)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    for (const auto& c : CP932Cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(rtl::ToAnsi(c.Utf8), c.Ansi);
        EXPECT_EQ(rtl::FromAnsi(c.Ansi), c.Utf8);
    }
}

TEST(CodePage, EveryPrivateUseCharacterRoundTrips)
{
    // The symbol glyphs live at U+E000.. and must survive a trip through every text file.
    for (char32_t cp = 0xE000; cp <= 0xE757; ++cp) {
        // Builds the three-byte UTF-8 form by hand. For U+E000 that gives 0xE0|0xE, 0x80|0,
        // 0x80|0, which is EE 80 80.
        const std::string utf8{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (cp & 0x3F))};
        const std::string ansi = rtl::ToAnsi(utf8);
        // ASSERT ends the loop at the first bad code point instead of reporting hundreds, and
        // prints that point in hex.
        ASSERT_EQ(ansi.size(), 2u) << std::hex << static_cast<uint32_t>(cp);
        const auto lead = static_cast<unsigned char>(ansi[0]);
        // The table puts U+E000 at F0 40 and U+E757 at F9 FC, so every lead byte falls in F0..F9.
        EXPECT_GE(lead, 0xF0);
        EXPECT_LE(lead, 0xF9);
        ASSERT_EQ(rtl::FromAnsi(ansi), utf8) << std::hex << static_cast<uint32_t>(cp);
    }
}

TEST(CodePage, UnmappableTextBecomesQuestionMarks)
{
    // The four-byte emoji becomes a single '?', not one for each byte.
    EXPECT_EQ(rtl::ToAnsi("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no CP932 form
    // The unassigned pair counts as one character, so it gives one '?'.
    EXPECT_EQ(rtl::FromAnsi("x\x85\x40y"), "x?y");  // 0x85 0x40 is an unassigned pair: one character
    EXPECT_EQ(rtl::FromAnsi("x\x8A"), "x?");                   // a lead byte cut off at the end
}

TEST(CodePage, AnsiLengthCountsDoubleBytesTwice)
{
    EXPECT_EQ(rtl::AnsiLength("abc"), 3);
    // 漢 takes two bytes in CP932, while a and the half-width ｱ take one each, so the length is 4.
    EXPECT_EQ(rtl::AnsiLength("\xE6\xBC\xA2" "a\xEF\xBD\xB1"), 4);  // 漢 a ｱ
    EXPECT_EQ(rtl::AnsiLength(""), 0);
}

// Start is a one-based byte column and Count is a byte count, both in the code page; Want is
// UTF-8.
struct TCutCase {
    const char* Name;
    const char* Text;
    int32_t Start;
    int32_t Count;
    const char* Want;
};
// For "漢字ab", columns 3 and 4 are 字; a cut that keeps only a lead byte, as in "a漢" from 1 for 2,
// gives '?'.
constexpr TCutCase CutCases[] = {
    {"second kanji of two kanji and two letters", "\xE6\xBC\xA2\xE5\xAD\x97" "ab", 3, 2, "\xE5\xAD\x97"},
    {"letters after the kanji", "\xE6\xBC\xA2\xE5\xAD\x97" "ab", 5, 10, "ab"},
    {"start past the end", "abc", 5, 1, ""},
    {"start exactly at the end", "abc", 3, 5, "c"},
    {"zero count", "abc", 1, 0, ""},
    {"negative count", "abc", 1, -3, ""},
    {"start below one counts from one", "abc", -4, 2, "ab"},
    {"half-width katakana is one column", "\xEF\xBD\xB1\xEF\xBD\xB2\xEF\xBD\xB3", 2, 1, "\xEF\xBD\xB2"},
    {"private-use glyph is two columns", "A\xEE\x80\x80" "B", 2, 2, "\xEE\x80\x80"},
    {"lead byte cut off at the end", "a\xE6\xBC\xA2", 1, 2, "a?"},
};

TEST(CopyAnsiBytes, CutsByteColumnsOfTheCodePage)
{
    for (const auto& c : CutCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(rtl::CopyAnsiBytes(c.Text, c.Start, c.Count), c.Want);
    }
}

TEST(CodePage, CanBeSwitchedAndRejectsUnknownPages)
{
    // A refused page number or text leaves 932 in place, which the next check confirms.
    EXPECT_FALSE(rtl::SetCodePage(12345));
    EXPECT_FALSE(rtl::SetCodePageText("abc"));
    EXPECT_EQ(rtl::CodePage(), 932);
    // Surrounding spaces in the text are allowed.
    ASSERT_TRUE(rtl::SetCodePageText(" 1252 "));
    EXPECT_EQ(rtl::ToAnsi("\xC3\xA9"), "\xE9");  // é in Windows-1252
    EXPECT_EQ(rtl::FromAnsi("\x80"), "\xE2\x82\xAC");  // the euro sign
    // Puts 932 back, so the page is the one the other tests expect.
    ASSERT_TRUE(rtl::SetCodePage(932));
    EXPECT_EQ(rtl::ToAnsi("\xE3\x81\x82"), "\x82\xA0");
}

}  // namespace
