#include "core/language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "core/missing_file_texts.h"
#include "core/settings.h"
#include "platform/rtl/paths.h"
#include "tests/damaged_text.h"
#include "tests/rtl/temp_dir.h"

namespace {

using TEV64vmqxcommA1::LanguageDataString;

/// A language line: the number columns, notes padded to byte 40, then the text.
std::string Line(const std::string& number, const std::string& text)
{
    std::string line = number;
    line.resize(40, ' ');
    return line + text;
}

TEST(ApplyLanguageLine, TakesOrSkipsLines)
{
    struct TCase { const char* Name; std::string Line; int Entry; const char* Want; };
    const std::vector<TCase> cases{
        {"three digits", Line("001", "OK"), 1, "OK"},
        {"leading blank before two digits", Line(" 12", "twelve"), 12, "twelve"},
        {"two leading blanks", Line("  7", "seven"), 7, "seven"},
        {"last entry", Line("500", "end"), 500, "end"},
        {"notes in columns 4 to 40 are not text", Line("003 note about the entry", "text"), 3, "text"},
        {"short line sets the empty text", "004 note", 4, ""},
        {"exactly five characters", "005ab", 5, ""},
        {"double-byte text from byte 41", Line("006", "\xE6\xB1\xBA\xE3\x80\x80\xE5\xAE\x9A"), 6,
         "\xE6\xB1\xBA\xE3\x80\x80\xE5\xAE\x9A"},
        {"symbol glyph in the text", Line("007", "\xEE\x80\x80" "x"), 7, "\xEE\x80\x80" "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LanguageDataString t;
        t[static_cast<size_t>(c.Entry)] = "old";
        EXPECT_TRUE(TEV64vmqxcommA1::ApplyLanguageLine(c.Line, t));
        EXPECT_EQ(t[static_cast<size_t>(c.Entry)], c.Want);
    }
}

TEST(ApplyLanguageLine, SkipsMalformedLines)
{
    const std::vector<std::pair<const char*, std::string>> cases{
        {"comment", Line("//1", "x")},
        {"letters", Line("abc", "x")},
        {"out of range", Line("999", "x")},
        {"minus sign", Line("-12", "x")},
        {"blank in column 3", Line("12 ", "x")},
        {"fewer than five characters", "001 "},
        {"empty", ""},
        {"blanks only", Line("   ", "x")},
    };
    for (const auto& [name, line] : cases) {
        SCOPED_TRACE(name);
        LanguageDataString t;
        t[12] = "keep";
        t[1] = "keep";
        EXPECT_FALSE(TEV64vmqxcommA1::ApplyLanguageLine(line, t));
        EXPECT_EQ(t[12], "keep");
        EXPECT_EQ(t[1], "keep");
    }
}

TEST(ApplyLanguageLine, CutsTextAfterByte295)
{
    LanguageDataString t;
    EXPECT_TRUE(TEV64vmqxcommA1::ApplyLanguageLine(Line("010", std::string(300, 'x')), t));
    EXPECT_EQ(t[10], std::string(255, 'x'));
}

class LanguageFileTest : public ::testing::Test {
protected:
    TTempDir Dir;
};

TEST_F(LanguageFileTest, ReadsAFileAndKeepsUnnamedEntries)
{
    // Shift-JIS bytes, CR LF: 決定 at 4, a later line for 4 wins, a comment line.
    std::string bytes = "//comment\r\n";
    bytes += Line("004", "\x8C\x88\x92\xE8") + "\r\n";
    bytes += Line("002", "\x92\x86\x8E\x7E") + "\r\n";
    bytes += Line("004", "OK") + "\n";
    const std::string path = Dir.WriteBytes("langu/TEV64common.jpn", bytes);
    LanguageDataString t;
    t[3] = "untouched";
    const std::string before = rtl::GetCurrentDir();
    EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(path, t), 0);
    EXPECT_EQ(rtl::GetCurrentDir(), before);
    EXPECT_EQ(t[2], "\xE4\xB8\xAD\xE6\xAD\xA2");  // 中止
    EXPECT_EQ(t[4], "OK");
    EXPECT_EQ(t[3], "untouched");
}

TEST_F(LanguageFileTest, MissingFileKeepsTheTable)
{
    LanguageDataString t;
    t[1] = "keep";
    EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(Dir.Path + "none.jpn", t), 1);
    EXPECT_EQ(t[1], "keep");
}

// The common language file emptied, overwritten or saved as UTF-16 had read as a file of no
// texts: every program stood with blank menus and captions and said nothing. Each damage is now a
// failed read that leaves the table as it was (a program's fixed captions stay), and the one text
// of every program names the file and the cause; a file cut short gives what stands before the cut.
TEST_F(LanguageFileTest, DamagedCommonFileIsAFailedReadAndToldAsDamaged)
{
    const std::string shipped = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/langu/TEV64common.jpn";
    std::string intact;
    {
        std::ifstream in(shipped, std::ios::binary);
        intact.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(intact.empty());
    LanguageDataString whole;
    ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(shipped, whole), 0);
    ASSERT_FALSE(whole[0].empty());
    ASSERT_FALSE(whole[500].empty() && whole[400].empty() && whole[17].empty());

    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        const std::string_view name = d.Name;
        const std::string path = Dir.WriteBytes("langu/TEV64common.jpn", d.Bytes);
        LanguageDataString t;
        t[0] = "fixed caption";
        EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(path, t), 1);
        const std::string text = TEV64vmqxcommA1::LanguageFileMissingText(path);
        // A text saved in another encoding is named as such (UTF-16 here), other bytes as no text.
        const std::string cause = name == "empty"       ? std::string(TEV64vmqxcommA1::EmptyFileCause)
                                  : name == "cut short" ? std::string(TEV64vmqxcommA1::CutShortFileCause)
                                  : name == "UTF-16"
                                      ? "文字のファイルではありません。UTF-16 で保存されています（読めるのはシフトJIS で保存したファイルです）"
                                      : std::string(TEV64vmqxcommA1::GarbledFileCause);
        EXPECT_EQ(text.rfind("言語ファイル " + path + " を読めません（" + cause + "）。", 0), 0u) << text;
        EXPECT_NE(text.find("インストールしたときのファイルに置き換えてください"), std::string::npos) << text;
        EXPECT_EQ(text.find("システムデータのフォルダを確かめてください"), std::string::npos) << text;
        if (name == "cut short") {
            EXPECT_EQ(t[0], whole[0]);  // the entries before the cut
        } else {
            EXPECT_EQ(t[0], "fixed caption");
            for (size_t i = 1; i < t.size(); ++i) ASSERT_EQ(t[i], "") << i;
        }
    }
    // A missing file keeps its own words: the folder of the settings is where to look.
    const std::string none = Dir.Path + "langu/TEV64none.jpn";
    EXPECT_NE(TEV64vmqxcommA1::LanguageFileMissingText(none).find("システムデータのフォルダを確かめてください"),
              std::string::npos);
}

// Every program's own language file is told in the same words, the cause the one its bytes show.
TEST_F(LanguageFileTest, EveryLanguageFileIsToldWithItsCause)
{
    for (const char* file : {"TEV64horoKZ.jpn", "TEV64timeasp.jpn", "TEV64aisyou.jpn", "TEV64vmqx.jpn"}) {
        std::string intact;
        std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/langu/" + file, std::ios::binary);
        intact.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(intact.size(), 1000u) << file;
        for (const auto& d : testsupport::TextDamages(intact)) {
            SCOPED_TRACE(std::string(file) + ": " + d.Name);
            const std::string path = Dir.WriteBytes(std::string("langu/") + file, d.Bytes);
            LanguageDataString t;
            EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(path, t), 1);
            const std::string text = TEV64vmqxcommA1::LanguageFileMissingText(path);
            EXPECT_EQ(text.rfind("言語ファイル " + path + " を読めません（" +
                                     TEV64vmqxcommA1::TextDamageCause(d.Bytes) + "）。",
                                 0),
                      0u)
                << text;
            EXPECT_FALSE(TEV64vmqxcommA1::TextDamageCause(d.Bytes).empty());
        }
        // A stray control character at the end of a caption had shown in the menus as a box.
        std::string stray = intact;
        stray.insert(stray.find("\r\n", stray.size() / 2), 1, '\x01');
        const std::string path = Dir.WriteBytes(std::string("langu/") + file, stray);
        LanguageDataString t;
        t[0] = "fixed caption";
        EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(path, t), 1) << file;
        EXPECT_EQ(t[0], "fixed caption") << file;
        EXPECT_NE(TEV64vmqxcommA1::LanguageFileMissingText(path).find(TEV64vmqxcommA1::GarbledFileCause),
                  std::string::npos);
    }
}

TEST_F(LanguageFileTest, FileOfNoEntryLineIsAFailedRead)
{
    for (const std::string& bytes : {std::string("// only a comment\r\n"), std::string("\r\n\r\n")}) {
        const std::string path = Dir.WriteBytes("langu/TEV64vmqx.jpn", bytes);
        LanguageDataString t;
        t[1] = "keep";
        EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(path, t), 1);
        EXPECT_EQ(t[1], "keep");
        const std::string text = TEV64vmqxcommA1::LanguageFileMissingText(path);
        EXPECT_EQ(text.rfind("言語ファイル " + path + " を読めません（形式の違うファイルです）。", 0), 0u) << text;
    }
}

TEST_F(LanguageFileTest, SecondReaderFindsTheFileThroughTheSettings)
{
    Dir.WriteBytes("VmqxTEV64.dat", "SYS=" + Dir.Path + "sys\r\nLAG=eng\r\n");
    Dir.WriteBytes("sys/langu/TEV64vmqx.eng", Line("001", "Menu") + "\r\n");
    const std::string before = rtl::GetCurrentDir();
    ASSERT_TRUE(rtl::SetCurrentDir(Dir.Path));
    LanguageDataString t;
    EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead2("TEV64vmqx", t), 0);
    EXPECT_EQ(t[1], "Menu");
    EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead2("TEV64none", t), 1);
    rtl::SetCurrentDir(before);
}

}  // namespace
