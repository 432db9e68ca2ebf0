// The colour-set files "Sichuc<N>.ivm" and the set names file "Sichucc.ivm".
#include "east_asian/four_pillars/colors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"

namespace {

using namespace TEV64sichu1;

std::string Folder(const std::string& name)
{
    const std::string dir = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string Bytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool SameSet(const TColorSet& a, const TColorSet& b)
{
    return a.Daikichi == b.Daikichi && a.Shoukichi == b.Shoukichi && a.Daikyou == b.Daikyou &&
           a.Shoukyou == b.Shoukyou && a.Back == b.Back && a.Line == b.Line;
}

// Six fields of ten characters in the order 大吉, 小吉, 大凶, 小凶, background, line; no line end.
TEST(ColorSetFile, WritesSixRightAlignedFieldsAndReadsThemBack)
{
    const std::string dir = Folder("sichu_colors");
    ColorSet = {1, 22, 333, 4444, 16777215, -5};
    ASSERT_EQ(ColorSetSave(dir, 3), "");
    EXPECT_EQ(Bytes(dir + "Sichuc3.ivm"), "         1        22       333      4444  16777215        -5");
    ColorSet = {};
    ColorSetNo = 0;
    EXPECT_EQ(ColorSetLoad(dir, 3), EastAsian::TOwnFileFault::None);
    EXPECT_TRUE(SameSet(ColorSet, TColorSet{1, 22, 333, 4444, 16777215, -5}));
    EXPECT_EQ(ColorSetNo, 3);
    EXPECT_EQ(Derived.Stage[0], 1);   // 長生 in 大吉
    EXPECT_EQ(Derived.Palace[0], 333);  // 坎 in 大凶
    EXPECT_EQ(Derived.Cycle[2], -5);  // 開拓 in the line colour
}

// Whatever cannot give six whole numbers leaves the default set: red, magenta, green, blue on
// white with black lines. Numbers spread over several lines are read.
TEST(ColorSetFile, UnreadableFilesGiveTheDefaultSet)
{
    const std::string dir = Folder("sichu_colors_bad");
    struct TCase { const char* Name; const char* Content; bool Ok; };
    const TCase cases[] = {
        {"missing", nullptr, false},
        {"empty", "", false},
        {"three numbers", "1 2 3", false},
        {"a word in place of a number", "1 2 3 4 red 6", false},
        {"six numbers on three lines", "1 2\r\n3 4\r\n5 6\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(dir + "Sichuc1.ivm");
        if (c.Content) WriteBytes(dir + "Sichuc1.ivm", c.Content);
        ColorSet = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(ColorSetLoad(dir, 1) == EastAsian::TOwnFileFault::None, c.Ok);
        EXPECT_EQ(ColorSetNo, 1);
        EXPECT_TRUE(SameSet(ColorSet, c.Ok ? TColorSet{1, 2, 3, 4, 5, 6} : TColorSet{255, 16711935, 32768, 16711680, 16777215, 0}));
        EXPECT_EQ(Derived.Stage[7], ColorSet.Daikyou);  // 死 follows the set read
    }
}

// A write that fails says so and changes neither the set in memory nor the file already there.
TEST(ColorSetFile, FailedWritesReportAndKeepWhatWasThere)
{
    const std::string dir = Folder("sichu_colors_fail");
    EXPECT_NE(ColorSetSave(dir + "no_such_folder/", 0), "");
    std::filesystem::create_directory(dir + "Sichuc4.ivm");  // a folder where the file should go
    ColorSet = {1, 2, 3, 4, 5, 6};
    EXPECT_NE(ColorSetSave(dir, 4), "");
    EXPECT_TRUE(SameSet(ColorSet, TColorSet{1, 2, 3, 4, 5, 6}));
    EXPECT_NE(ColorNameSave(dir + "no_such_folder/"), "");
}

// Five lines, one name a line; defaults "設定１" … "設定５" for a missing file and for a short
// one (its writer writes all five: a short file is cut, and is taken for none of its names).
TEST(ColorNameFile, FiveLinesWithDefaults)
{
    const std::string dir = Folder("sichu_names");
    ColorSetNames = {"赤系", "", "夜", "印刷用", "設定５"};
    ASSERT_EQ(ColorNameSave(dir), "");
    EXPECT_EQ(Bytes(dir + "Sichucc.ivm"), rtl::ToAnsi("赤系\r\n\r\n夜\r\n印刷用\r\n設定５\r\n"));
    ColorSetNames = DefaultSetNames;
    EXPECT_EQ(ColorNameLoad(dir), EastAsian::TOwnFileFault::None);
    EXPECT_EQ(ColorSetNames, (std::array<std::string, 5>{"赤系", "", "夜", "印刷用", "設定５"}));

    WriteBytes(dir + "Sichucc.ivm", rtl::ToAnsi("朝\r\n昼\r\n"));
    EXPECT_EQ(ColorNameLoad(dir), EastAsian::TOwnFileFault::WrongCount);
    EXPECT_EQ(ColorSetNames, DefaultSetNames);

    std::filesystem::remove(dir + "Sichucc.ivm");
    EXPECT_EQ(ColorNameLoad(dir), EastAsian::TOwnFileFault::Unreadable);
    EXPECT_EQ(ColorSetNames, DefaultSetNames);
    EXPECT_EQ(DefaultSetNames[0], "設定１");
}

// Both colour files as the start-up takes them: a file damaged in any way, or holding a number
// past the integers, is refused whole (the default set, the default names) and told by what is
// wrong; what the writers write (above) is taken.
TEST(ColorFiles, DamageIsRefusedWholeAndTold)
{
    using EastAsian::TOwnFileFault;
    const std::string dir = Folder("sichu_colors_damaged");
    const std::string set = "       128   8388736     32768  16711680  15794175   8388608";
    struct TCase {
        std::string Name;
        std::string Bytes;
        TOwnFileFault Want;
    };
    std::vector<TCase> setCases = {
        {"empty", "", TOwnFileFault::Empty},
        {"cut to 10 bytes", set.substr(0, 10), TOwnFileFault::CutShort},
        {"cut to half", set.substr(0, set.size() / 2), TOwnFileFault::CutShort},
        {"zeros", std::string(set.size(), '\0'), TOwnFileFault::Garbled},
        {"UTF-16", testsupport::Utf16LE(set), TOwnFileFault::Garbled},
        {"number past the integers", "99999999999" + set.substr(10), TOwnFileFault::BadValue},
    };
    for (const TCase& c : setCases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(dir + "Sichuc0.ivm", c.Bytes);
        ColorSet = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(ColorSetLoad(dir, 0), c.Want);
        EXPECT_TRUE(SameSet(ColorSet, TColorSet{}));
    }
    const std::string names = rtl::ToAnsi("赤系\r\n青系\r\n設定３\r\n設定４\r\n設定５\r\n");
    const TOwnFileFault textWant[] = {TOwnFileFault::Empty, TOwnFileFault::CutShort, TOwnFileFault::Garbled,
                                      TOwnFileFault::Garbled, TOwnFileFault::Garbled};
    size_t i = 0;
    std::vector<TCase> nameCases;
    for (const auto& d : testsupport::TextDamages(names)) nameCases.push_back({d.Name, d.Bytes, textWant[i++]});
    nameCases.push_back({"cut to 10 bytes", names.substr(0, 10), TOwnFileFault::CutShort});
    for (const TCase& c : nameCases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(dir + "Sichucc.ivm", c.Bytes);
        ColorSetNames = {"x", "x", "x", "x", "x"};
        EXPECT_EQ(ColorNameLoad(dir), c.Want);
        EXPECT_EQ(ColorSetNames, DefaultSetNames);
    }
    ColorSet = {};
    ColorSetApply();
}

// A folder under a colour file's name threw the stream library's "basic_filebuf::underflow error
// reading the file: Is a directory" into a message box without a path; it is a file that cannot
// be read, the default set stands in, and the message names it as a folder with what to do.
TEST(ColorFiles, AFolderInPlaceOfAFileIsToldAsAFolder)
{
    const std::string dir = Folder("sichu_colors_folder");
    std::filesystem::create_directories(dir + "Sichuc0.ivm");
    std::filesystem::create_directories(dir + "Sichucc.ivm");
    ColorSet = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(ColorSetLoad(dir, 0), EastAsian::TOwnFileFault::Unreadable);
    EXPECT_TRUE(SameSet(ColorSet, TColorSet{}));
    EXPECT_EQ(ColorNameLoad(dir), EastAsian::TOwnFileFault::Unreadable);
    const std::string m = EastAsian::OwnFileMessage(dir + "Sichuc0.ivm", EastAsian::TOwnFileFault::Unreadable, "", "");
    EXPECT_NE(m.find(dir + "Sichuc0.ivm"), std::string::npos) << m;
    EXPECT_NE(m.find("ファイルではなくフォルダです"), std::string::npos) << m;
    EXPECT_NE(m.find("置き直してください"), std::string::npos) << m;
    ColorSet = {};
    ColorSetApply();
}

}  // namespace
