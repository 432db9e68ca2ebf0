#include "dialogs/settings/language_list.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"
#include "tests/dialogs/settings/b1_fixture.h"

namespace {

namespace B1 = TEV64vmqxcommB1;
using TEV64vmqxcommA1::languageData;

class LanguageReadTest : public b1test::TB1Test {
protected:
    int32_t ReadList(const std::string& utf8Lines)
    {
        Dir.WriteBytes("sys/language.dat", rtl::ToAnsi(utf8Lines));
        TEV64vmqxcommA1::UvmqxBaseSettei s;
        s.SYSTEMDAT = Dir.Path + "sys";  // the trailing "/" is added by the reader
        return B1::LanguageRead(s);
    }
};

TEST_F(LanguageReadTest, ThreeLinesPerLanguageAndAShortLastGroup)
{
    EXPECT_EQ(ReadList("日本語\r\njpn\r\n932\r\nEnglish\r\n"), 0);
    EXPECT_EQ(B1::MaxLanguageDataNumber, 2);
    EXPECT_EQ(B1::LanguageName(0), "日本語");
    EXPECT_EQ(B1::LanguageCode(0), "jpn");
    EXPECT_EQ(B1::LanguageCodePage(0), "932");
    EXPECT_EQ(B1::LanguageName(1), "English");
    EXPECT_EQ(B1::LanguageCode(1), "");
    EXPECT_EQ(B1::LanguageCodePage(1), "");
    EXPECT_EQ(languageData[12], "");  // the code column of row 1
}

// A damaged list offers nothing read from it: the built-in language stands in, and the fault text
// names the file with its path, the cause and what to do.
TEST_F(LanguageReadTest, DamagedListGivesTheBuiltInLanguageAndNamesTheFile)
{
    // every cut falls inside the first language
    const std::string intact = rtl::ToAnsi("English\r\neng\r\n1252\r\n日本語\r\njpn\r\n932\r\n");
    std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
    damages.push_back({"cut to 10 bytes", intact.substr(0, 10)});
    damages.push_back({"cut inside the first code page", intact.substr(0, 15)});
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        Dir.WriteBytes("sys/language.dat", d.Bytes);
        languageData = {};
        languageData[1] = "stale";
        TEV64vmqxcommA1::UvmqxBaseSettei s;
        s.SYSTEMDAT = "sys/";  // as the base settings hold it: from the program folder
        std::string fault = "old";
        EXPECT_EQ(B1::LanguageRead(s, fault), 0);
        ASSERT_EQ(B1::MaxLanguageDataNumber, 1);
        EXPECT_EQ(B1::LanguageName(0), "日本語");
        EXPECT_EQ(B1::LanguageCode(0), "jpn");
        EXPECT_EQ(B1::LanguageCodePage(0), "932");
        EXPECT_EQ(fault, "言語一覧ファイル " + Dir.Path + "sys/language.dat を読めません（" +
                             TEV64vmqxcommA1::TextDamageCause(d.Bytes) +
                             "）。言語は決まった日本語だけを選べます。インストールしたときのファイルに置き換えてください。");
        EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
    }
    // a folder under the list's name: there, but no list; named as a folder, never as missing
    std::filesystem::remove(Dir.Path + "sys/language.dat");
    std::filesystem::create_directory(Dir.Path + "sys/language.dat");
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    s.SYSTEMDAT = "sys/";
    std::string fault;
    EXPECT_EQ(B1::LanguageRead(s, fault), 0);
    ASSERT_EQ(B1::MaxLanguageDataNumber, 1);
    EXPECT_EQ(B1::LanguageCode(0), "jpn");
    const std::string path = Dir.Path + "sys/language.dat";
    EXPECT_EQ(fault, "言語一覧ファイル " + path + " を開けません（ファイルではなくフォルダです）。言語は決まった日本語だけを選べます。" +
                         TEV64vmqxcommA1::CannotOpenAdvice(path));
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
}

// Cut inside its second language, the list keeps the whole first one and says it is cut.
TEST_F(LanguageReadTest, CutListKeepsTheWholeLanguagesBeforeTheCut)
{
    const std::string bytes = rtl::ToAnsi("English\r\neng\r\n1252\r\n日本語\r\njp");
    Dir.WriteBytes("sys/language.dat", bytes);
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    s.SYSTEMDAT = Dir.Path + "sys";
    std::string fault;
    EXPECT_EQ(B1::LanguageRead(s, fault), 0);
    ASSERT_EQ(B1::MaxLanguageDataNumber, 1);
    EXPECT_EQ(B1::LanguageName(0), "English");
    EXPECT_EQ(B1::LanguageCodePage(0), "1252");
    EXPECT_EQ(B1::LanguageName(1), "");
    EXPECT_EQ(fault, "言語一覧ファイル " + Dir.Path + "sys/language.dat を読めません（" +
                         std::string(TEV64vmqxcommA1::CutShortFileCause) +
                         "）。切れた所から後の言語は選べません。インストールしたときのファイルに置き換えてください。");
}

// A code page that no code page can be is named; that language is left out, the others stay, and
// the built-in language stands in when none is left.
TEST_F(LanguageReadTest, ImpossibleCodePageLeavesThatLanguageOut)
{
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    s.SYSTEMDAT = Dir.Path + "sys/";
    const std::string file = Dir.Path + "sys/language.dat";
    std::string fault;

    Dir.WriteBytes("sys/language.dat", rtl::ToAnsi("日本語\r\njpn\r\n99999999999\r\nEnglish\r\neng\r\n1252\r\n"));
    EXPECT_EQ(B1::LanguageRead(s, fault), 0);
    ASSERT_EQ(B1::MaxLanguageDataNumber, 1);
    EXPECT_EQ(B1::LanguageName(0), "English");
    EXPECT_EQ(fault, "言語一覧ファイル " + file +
                         " のコードページにありえない値があります（日本語: 99999999999）。その言語は選べません。"
                         "インストールしたときのファイルに置き換えてください。");

    for (const char* page : {"0", "65536", "-932", "9.32", "932x", "x"}) {
        SCOPED_TRACE(page);
        Dir.WriteBytes("sys/language.dat", rtl::ToAnsi(std::string("日本語\r\njpn\r\n") + page + "\r\n"));
        languageData = {};
        EXPECT_EQ(B1::LanguageRead(s, fault), 0);
        ASSERT_EQ(B1::MaxLanguageDataNumber, 1);
        EXPECT_EQ(B1::LanguageCodePage(0), "932");  // the built-in language
        EXPECT_EQ(fault, "言語一覧ファイル " + file + " のコードページにありえない値があります（日本語: " + page +
                             "）。その言語は選べません。言語は決まった日本語だけを選べます。"
                             "インストールしたときのファイルに置き換えてください。");
    }
}

// What the format allows is read without a word: the shipped list, blanks around the lines, any
// code page from 1 to 65535, a last group cut short at a line end (empty texts), a missing file.
TEST_F(LanguageReadTest, SoundListsAreReadWithoutFault)
{
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    s.SYSTEMDAT = Dir.Path + "sys/";
    std::string fault = "old";
    Dir.WriteBytes("sys/language.dat",
                   rtl::ToAnsi(" 日本語 \r\n jpn\r\n 932 \r\nA\r\na\r\n1\r\nB\r\nb\r\n65535\r\nC\r\nc\r\n065001\n"
                               "English\r\n"));
    EXPECT_EQ(B1::LanguageRead(s, fault), 0);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(B1::MaxLanguageDataNumber, 5);
    EXPECT_EQ(B1::LanguageCodePage(0), "932");
    EXPECT_EQ(B1::LanguageCodePage(3), "065001");
    EXPECT_EQ(B1::LanguageCodePage(4), "");

    fault = "old";
    s.SYSTEMDAT = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/";
    EXPECT_EQ(B1::LanguageRead(s, fault), 0);
    EXPECT_EQ(fault, "");
    fault = "old";
    s.SYSTEMDAT = Dir.Path + "nothing/";
    EXPECT_EQ(B1::LanguageRead(s, fault), 1);
    EXPECT_EQ(fault, "");
}

TEST_F(LanguageReadTest, MissingFileGivesJapaneseAlone)
{
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    s.SYSTEMDAT = Dir.Path + "nothing/";
    EXPECT_EQ(B1::LanguageRead(s), 1);
    EXPECT_EQ(B1::MaxLanguageDataNumber, 1);
    EXPECT_EQ(languageData[0], "日本語");
    EXPECT_EQ(languageData[11], "jpn");
    EXPECT_EQ(languageData[22], "932");
}

TEST_F(LanguageReadTest, ReadsElevenLanguagesAtMost)
{
    std::string lines;
    for (int i = 0; i < 14; ++i)
        lines += "L" + std::to_string(i) + "\r\nc" + std::to_string(i) + "\r\n" + std::to_string(1250 + i) + "\r\n";
    EXPECT_EQ(ReadList(lines), 0);
    EXPECT_EQ(B1::MaxLanguageDataNumber, 11);
    EXPECT_EQ(B1::LanguageName(10), "L10");
    EXPECT_EQ(B1::LanguageCode(10), "c10");
    EXPECT_EQ(languageData[32], "1260");  // the last entry of the table
    EXPECT_EQ(B1::LanguageName(11), "");   // no row beyond the table
}

TEST_F(LanguageReadTest, CodesOtherThanLettersAndDigitsAreLeftOut)
{
    const std::string lines =
        "Up\r\n../../etc/passwd\r\n932\r\n"
        "Slash\r\nj/pn\r\n932\r\n"
        "Dot\r\njpn.bak\r\n932\r\n"
        "Padded\r\n  eng  \r\n1252\r\n"
        "Kanji\r\n日本\r\n932\r\n"
        "Plain\r\nkor2\r\n949\r\n";
    EXPECT_EQ(ReadList(lines), 0);
    ASSERT_EQ(B1::MaxLanguageDataNumber, 2);
    EXPECT_EQ(B1::LanguageName(0), "Padded");
    EXPECT_EQ(B1::LanguageCode(0), "eng");
    EXPECT_EQ(B1::LanguageName(1), "Plain");
    EXPECT_EQ(B1::LanguageCodePage(1), "949");
}

TEST_F(LanguageReadTest, CommonTextFileOnlyForAcceptableCodes)
{
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    s.SYSTEMDAT = "/opt/sys/";
    s.LANGUAGES = "jpn";
    EXPECT_EQ(B1::CommonTextFile(s), "/opt/sys/langu/TEV64common.jpn");
    s.LANGUAGES = "../x";
    EXPECT_EQ(B1::CommonTextFile(s), "");
}

TEST_F(LanguageReadTest, ShippedListNamesJapanese)
{
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    s.SYSTEMDAT = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/";
    EXPECT_EQ(B1::LanguageRead(s), 0);
    ASSERT_GE(B1::MaxLanguageDataNumber, 1);
    EXPECT_EQ(B1::LanguageName(0), "日本語");
    EXPECT_EQ(B1::LanguageCode(0), "jpn");
    EXPECT_EQ(B1::LanguageCodePage(0), "932");
    EXPECT_EQ(B1::LanguageNumberText("932", "jpn", "    "), "No.= 932    \".jpn\"");
}

}  // namespace
