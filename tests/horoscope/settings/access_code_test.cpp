#include <gtest/gtest.h>
#include <cctype>
#include <filesystem>

#include "settings_fixture.h"
#include "tests/horoscope/damaged_text_files.h"

namespace {

namespace st = TEV64nptKZ701settei;
using settings_test::SettingsFolder;

TEST_F(SettingsFolder, ExpertCodeIsReadFromTheSettingFile)
{
    settings_test::WriteBytes(Path("TEV64horoKZexpert.ivm"), "TOW:= 3\r\nPAS:=  Zq7Kx \r\nCBA:= 1\r\n");
    const struct {
        const char* Typed;
        bool Opens;
    } cases[] = {
        {"Zq7Kx", true},   // blanks around the setting are not part of the code
        {"zq7Kx", false},  // case-sensitive
        {"Zq7K", false},   // a prefix
        {"Zq7Kxx", false}, // longer
        {" Zq7Kx", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(st::ExpertCodeMatches(c.Typed), c.Opens) << c.Typed;

    // The last PAS line counts, with lone LF line ends too.
    settings_test::WriteBytes(Path("TEV64horoKZexpert.ivm"), "PAS:= old\nPAS:= new");
    EXPECT_TRUE(st::ExpertCodeMatches("new"));
    EXPECT_FALSE(st::ExpertCodeMatches("old"));
    EXPECT_TRUE(settings_test::Messages.empty());  // nothing is ever shown
}

TEST_F(SettingsFolder, ExpertModeStaysClosedWithoutACode)
{
    // No file, a file without the key, an empty code: nothing opens, not even an empty answer.
    EXPECT_FALSE(st::ExpertCodeMatches(""));
    EXPECT_FALSE(st::ExpertCodeMatches("anything"));
    for (const char* file : {"CBA:= 1\r\n", "PAS:=\r\n", "PAS:=   \r\n", "PAS\r\n"}) {
        settings_test::WriteBytes(Path("TEV64horoKZexpert.ivm"), file);
        EXPECT_FALSE(st::ExpertCodeMatches("")) << file;
        EXPECT_FALSE(st::ExpertCodeMatches("PAS")) << file;
    }
}

// A damaged code file can match no typed code: the settings dialog names it after a refused code
// (ExpertCodeFileProblem), where it had stayed closed as if the code were wrong. No file and an
// empty code close the expert mode on purpose and are no damage.
TEST_F(SettingsFolder, DamagedExpertCodeFileIsNamed)
{
    const std::string path = Path("TEV64horoKZexpert.ivm");
    const std::string whole = "PAS:= Zq7Kx9a\r\n";
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(d.Name);
        settings_test::WriteBytes(path, d.Make(whole));
        EXPECT_FALSE(st::ExpertCodeMatches("Zq7Kx9a"));
        const std::string problem = st::ExpertCodeFileProblem();
        EXPECT_EQ(problem.rfind("エキスパート設定のファイル " + path + " を読めません（" + d.Cause, 0), 0u) << problem;
        EXPECT_EQ(problem.find("Zq7Kx9a"), std::string::npos) << "the code is never shown";
    }
    for (const char* file : {"PAS:= Zq7Kx9a\r\n", "PAS:=\r\n"}) {
        settings_test::WriteBytes(path, file);
        EXPECT_EQ(st::ExpertCodeFileProblem(), "") << file;
    }
    // A megabyte run into the code's line, and a folder under the file's name: they had closed
    // the expert mode as if the code were wrong.
    settings_test::WriteBytes(path, "PAS:= Zq7Kx9a" + std::string(1 << 20, 'x') + "\r\n");
    EXPECT_FALSE(st::ExpertCodeMatches("Zq7Kx9a"));
    std::string problem = st::ExpertCodeFileProblem();
    EXPECT_EQ(problem.rfind("エキスパート設定のファイル " + path + " を読めません（1 行目", 0), 0u) << problem.substr(0, 300);
    EXPECT_EQ(problem.find("Zq7Kx9a"), std::string::npos) << "the code is never shown";
    std::filesystem::remove(path);
    EXPECT_EQ(st::ExpertCodeFileProblem(), "");
    std::filesystem::create_directories(path);
    problem = st::ExpertCodeFileProblem();
    EXPECT_EQ(problem.rfind("エキスパート設定のファイル " + path + " を開けません（ファイルではなくフォルダです）", 0), 0u) << problem;
    std::filesystem::remove(path);
}

// A code file without its code line refused every code as if it were wrong, and one with two
// took the second without a word. After a refused code both are named by the key, never by a code.
TEST_F(SettingsFolder, ExpertCodeFileWithoutItsCodeLineOrWithTwoIsNamed)
{
    const std::string path = Path("TEV64horoKZexpert.ivm");
    const struct {
        const char* Name;
        const char* File;
        const char* Told;
        const char* Opens;  // the code that opens the expert mode; none
    } cases[] = {
        {"no code line", "CBA:= 1\r\n", " に PAS:= の行がありません（パスワードを確かめられません）。", nullptr},
        {"two code lines", "PAS:= Zq7Kx9a\r\nPAS:= Wv3Lp8b\r\n",
         " に PAS:= の行が 2 行以上あります（後の行の値を使います）。", "Wv3Lp8b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        settings_test::WriteBytes(path, c.File);
        EXPECT_FALSE(st::ExpertCodeMatches("Zq7Kx9a"));
        if (c.Opens != nullptr) {
            EXPECT_TRUE(st::ExpertCodeMatches(c.Opens));
        }
        const std::string problem = st::ExpertCodeFileProblem();
        EXPECT_EQ(problem.rfind("エキスパート設定のファイル " + path + c.Told, 0), 0u) << problem;
        EXPECT_NE(problem.find("入れ直してください"), std::string::npos) << problem;
        for (const char* code : {"Zq7Kx9a", "Wv3Lp8b"})
            EXPECT_EQ(problem.find(code), std::string::npos) << "the code is never shown";
    }
}

TEST(ConstantTimeEquals, ComparesWholeTexts)
{
    EXPECT_TRUE(st::ConstantTimeEquals("abc", "abc"));
    EXPECT_TRUE(st::ConstantTimeEquals("", ""));
    EXPECT_FALSE(st::ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(st::ConstantTimeEquals("abc", "ab"));
    EXPECT_FALSE(st::ConstantTimeEquals(std::string("a\0", 2), "a"));
}

TEST(ShippedExpertCode, TheSuiteShipsAnAccessCode)
{
    // The shipped setting holds a code of seven letters; its value is not repeated here.
    const std::string bytes = settings_test::ReadBytes(settings_test::ShippedSystemFolder() + "TEV64horoKZexpert.ivm");
    ASSERT_EQ(bytes.substr(0, 6), "PAS:= ");
    ASSERT_EQ(bytes.size(), 6u + 7u + 2u);
    EXPECT_EQ(bytes.substr(13), "\r\n");
    for (size_t i = 6; i < 13; ++i) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(bytes[i]))) << i;
    TEV64nptKZ001chartnpt::BaseSettei.SYSTEMDAT = settings_test::ShippedSystemFolder();
    EXPECT_TRUE(TEV64nptKZ701settei::ExpertCodeMatches(bytes.substr(6, 7)));
}

}  // namespace
