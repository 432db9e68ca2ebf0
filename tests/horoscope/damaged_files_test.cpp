// Damaged text files of the full horoscope program: what tells them from a file as its writer
// leaves it (the core's rule in the program's terms), and the program's language file told in the
// words every program uses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/language.h"
#include "core/missing_file_texts.h"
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
        // The core's rule finds what the program's own had let through as text.
        {"a byte the code page does not define", "CBA:= 1\xFD\r\n", TTextDamage::NotText},
        {"a lead byte without its trail", "CPS:= \x8C\r\n", TTextDamage::NotText},
        // ... and tells a cut inside a double-byte character as the cut it is.
        {"cut inside a double-byte character", "a\r\n\x8C", TTextDamage::CutShort},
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

// The program's language file read by the core's reader: each damage is a failed read, told by
// the text every program shows for its language file, with the cause in the program's words.
TEST_F(LanguageFileDamageTest, FilesOfNoEntryAreDamaged)
{
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/langu/TEV64horoKZ.jpn", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 1000u);
    TEV64vmqxcommA1::LanguageDataString table;
    EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(Write(whole), table), 0);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        const std::string path = Write(d.Make(whole));
        EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(path, table), 1) << d.Name;
        const std::string text = TEV64vmqxcommA1::LanguageFileMissingText(path);
        EXPECT_EQ(text.rfind("言語ファイル " + path + " を読めません（" + d.Cause, 0), 0u) << d.Name << ": " << text;
    }
    const std::string notes = Write("// notes only\r\nno entry here\r\n");
    EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(notes, table), 1);
    const std::string text = TEV64vmqxcommA1::LanguageFileMissingText(notes);
    EXPECT_EQ(text.rfind("言語ファイル " + notes + " を読めません（形式の違うファイルです）。", 0), 0u) << text;
    EXPECT_NE(text.find("インストールしたときのファイルに置き換えてください"), std::string::npos) << text;
    EXPECT_NE(TEV64vmqxcommA1::LanguageFileMissingText(Dir + "/missing.jpn").find("システムデータのフォルダ"),
              std::string::npos)
        << "a missing file has its own message";
}

}  // namespace
