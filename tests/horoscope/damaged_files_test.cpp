// Damaged text files of the full horoscope program: what tells them from a file as its writer
// leaves it, and the program's language files judged the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "horoscope/chart/damaged_files.h"
#include "platform/rtl/codepage.h"
#include "tests/horoscope/damaged_text_files.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
namespace fs = std::filesystem;

TEST(TextDamage, TellsTheWritersTextFromDamage)
{
    const struct {
        const char* Name;
        std::string Bytes;
        TTextDamage Want;
    } cases[] = {
        {"lines with CR LF", "CBA:= 1\r\nCLI:= 2\r\n", TTextDamage::None},
        {"lone LF line ends", "a\nb\n", TTextDamage::None},
        {"a tab and blanks", "N101  F1\t\r\n", TTextDamage::None},
        // Shift-JIS trail bytes reach down to 0x40: "表" is 0x95 0x5C, "ソ" 0x83 0x5C.
        {"Japanese in the code page", rtl::ToAnsi("表示ソフト　ホロスコープ\r\n"), TTextDamage::None},
        {"half-width katakana", "\xB1\xB2\xB3\r\n", TTextDamage::None},
        {"one line end", "\r\n", TTextDamage::None},
        {"nothing", "", TTextDamage::Empty},
        {"the last line without its end", "a\r\nb", TTextDamage::CutShort},
        {"cut between CR and LF", "a\r", TTextDamage::CutShort},
        {"a NUL inside", std::string("a\0b\r\n", 5), TTextDamage::NotText},
        {"a control byte", "a\x1A\r\n", TTextDamage::NotText},
        {"DEL", "a\x7F\r\n", TTextDamage::NotText},
        {"UTF-16 little-endian mark", "\xFF\xFE" "a\r\n", TTextDamage::NotText},
        {"UTF-16 big-endian mark", "\xFE\xFF" "a\r\n", TTextDamage::NotText},
        {"UTF-8 mark", "\xEF\xBB\xBF" "a\r\n", TTextDamage::NotText},
        {"UTF-16 without a mark", std::string("a\0\r\0\n\0", 6), TTextDamage::NotText},
    };
    for (const auto& c : cases) EXPECT_EQ(TextDamage(c.Bytes), c.Want) << c.Name;
    // Every damage kind of the tests is found in a file of some length, whatever its text.
    const std::string whole = rtl::ToAnsi("000 window title                        ホロスコープ\r\n001 menu\r\n");
    for (const damaged_text::TDamage& d : damaged_text::Kinds())
        EXPECT_NE(TextDamage(d.Make(whole)), TTextDamage::None) << d.Name;
}

TEST(TextDamage, ReasonsInWords)
{
    EXPECT_EQ(TextDamageReason(TTextDamage::None), "");
    EXPECT_EQ(TextDamageReason(TTextDamage::Empty), "空のファイルです");
    EXPECT_EQ(TextDamageReason(TTextDamage::CutShort), "途中で切れています");
    EXPECT_EQ(TextDamageReason(TTextDamage::NotText).rfind("文字のファイルではありません。UTF-16", 0), 0u);
    EXPECT_EQ(KeptAsideText("/a/b.unreadable"), "元のファイルは /a/b.unreadable に名前を変えて残しました。");
    EXPECT_FALSE(KeptAsideText("").empty());
}

class LanguageFileDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/language_damage_testXXXXXX";
        Dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(Dir); }
    std::string Write(const std::string& bytes) const
    {
        const std::string path = Dir + "/TEV64horoKZ.jpn";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }
    std::string Dir;
};

// The program's language file (and any file of entry lines) judged by its bytes, then by whether
// any line names an entry: a file that reads without a failure and gives no text is damaged.
TEST_F(LanguageFileDamageTest, FilesOfNoEntryAreDamaged)
{
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/langu/TEV64horoKZ.jpn", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 1000u);
    EXPECT_EQ(LanguageFileDamage(Write(whole)), TTextDamage::None);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        const TTextDamage damage = LanguageFileDamage(Write(d.Make(whole)));
        EXPECT_NE(damage, TTextDamage::None) << d.Name;
        EXPECT_NE(LanguageFileDamagedText(Dir + "/TEV64horoKZ.jpn", damage).find(d.Cause), std::string::npos) << d.Name;
    }
    EXPECT_EQ(LanguageFileDamage(Write("// notes only\r\nno entry here\r\n")), TTextDamage::Format);
    EXPECT_EQ(LanguageFileDamage(Dir + "/missing.jpn"), TTextDamage::None) << "a missing file has its own message";
    const std::string text = LanguageFileDamagedText("/s/langu/TEV64horoKZ.jpn", TTextDamage::Format);
    EXPECT_EQ(text.rfind("言語ファイル /s/langu/TEV64horoKZ.jpn を読めません（形式の違うファイルです）。", 0), 0u) << text;
    EXPECT_NE(text.find("入れ直して"), std::string::npos) << text;
}

}  // namespace
