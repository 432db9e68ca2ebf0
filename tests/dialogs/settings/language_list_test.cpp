#include "dialogs/settings/language_list.h"

#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"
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

TEST_F(LanguageReadTest, EmptyFileGivesNoLanguage)
{
    languageData[0] = "stale";
    EXPECT_EQ(ReadList(""), 0);
    EXPECT_EQ(B1::MaxLanguageDataNumber, 0);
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
