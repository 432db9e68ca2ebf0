#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu/menu_file.h"
#include "platform/rtl/codepage.h"
#include "rtl/temp_dir.h"
#include "tests/damaged_text.h"

namespace {

using TEV64vmqxvmq::MenuFileFaultText;
using TEV64vmqxvmq::MenuRead;
using TEV64vmqxvmq::MenuWriteKeepingDamaged;
using TEV64vmqxvmq::TMenuFileFault;
using TEV64vmqxvmq::MenuWrite;
using TEV64vmqxvmq::PTNS;
using TEV64vmqxvmq::TMenuSlots;

std::string CrLfLines(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

TMenuSlots Prefilled()
{
    TMenuSlots s;
    for (size_t i = 0; i < s.size(); ++i) s[i] = {"old" + std::to_string(i), "/old/" + std::to_string(i)};
    return s;
}

TEST(MenuRead, TakesPairsUpToTheEndOfTheFile)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Lines;
        std::vector<PTNS> Want;  // the first slots; the rest keep what they held
    };
    std::vector<std::string> seventy;
    for (int i = 0; i < 70; ++i) seventy.push_back("L" + std::to_string(i + 1));
    const TCase cases[] = {
        {"short file", {"tev64horo", "horo", "/usr/bin/a b", "A B"}, {{"horo", "tev64horo"}, {"A B", "/usr/bin/a b"}}},
        {"orphan caption line: its slot gets an empty caption", {"x", "X", "/opt/y"}, {{"X", "x"}, {"", "/opt/y"}}},
        {"empty slots are two empty lines", {"", "", "z", "Z"}, {{"", ""}, {"Z", "z"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        dir.WriteBytes("menu.dat", CrLfLines(c.Lines));
        TMenuSlots slots = Prefilled();
        MenuRead(dir.Path + "menu.dat", slots);
        for (size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(slots[i], i < c.Want.size() ? c.Want[i] : Prefilled()[i]);
        }
    }
    // 70 lines: 32 pairs are taken and the six lines after the 64th are ignored
    TTempDir dir;
    dir.WriteBytes("menu.dat", CrLfLines(seventy));
    TMenuSlots slots = Prefilled();
    MenuRead(dir.Path + "menu.dat", slots);
    EXPECT_EQ(slots[0], (PTNS{"L2", "L1"}));
    EXPECT_EQ(slots[31], (PTNS{"L64", "L63"}));
}

TEST(MenuRead, LeavesSlotsAloneWithoutAFile)
{
    TTempDir dir;
    TMenuSlots slots = Prefilled();
    MenuRead(dir.Path + "VmqxTEV64MENU.dat", slots);
    EXPECT_EQ(slots, Prefilled());
}

// A folder under the menu file's name had been taken for no file: the menu came up empty without a
// word. It is named with its path and what to do, and nothing is taken.
TEST(MenuRead, AFolderInPlaceOfTheFileIsNamed)
{
    TTempDir dir;
    const std::string path = dir.Path + "VmqxTEV64MENU.dat";
    std::filesystem::create_directories(path);
    TMenuSlots slots = Prefilled();
    const TMenuFileRead read = MenuRead(path, slots);
    EXPECT_EQ(read.Fault, TMenuFileFault::Unreadable);
    EXPECT_EQ(slots, Prefilled());
    const std::string text = MenuFileFaultText(read, "編集");
    EXPECT_NE(text.find("メニューファイル " + path), std::string::npos) << text;
    EXPECT_NE(text.find("フォルダ"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::is_directory(path)) << "the folder stays where it is";
}

// A menu file in the code page as an installation holds it: bare names, a path, Japanese
// captions, and empty slots up to 64 lines.
std::string HandMadeMenu()
{
    std::vector<std::string> lines = {"tev64horokz", "ホロスコープ", "tev64horo", "簡易ホロスコープ",
                                      "tev64timeasp", "進行経過時期表", "/opt/tools/calc", "電卓"};
    lines.resize(64);
    return rtl::ToAnsi(CrLfLines(lines));
}

// The ways a menu file can be damaged, and what a read takes of each. The file may be made by
// hand, so a missing last line end alone is no damage; a program name left without its line end
// and its caption is a name cut off.
TEST(MenuRead, DamagedFilesGiveNothingOrThePairsBeforeTheCut)
{
    const std::string intact = HandMadeMenu();
    const size_t calc = intact.find("/opt/tools/calc");
    const size_t jikihyo = intact.find(rtl::ToAnsi("進行経過時期表"));
    struct TCase {
        const char* Name;
        std::string Bytes;
        TMenuFileFault Fault;
        size_t Pairs;  // pairs of the intact file taken; the other slots keep what they held
    };
    std::vector<TCase> cases;
    for (auto& d : testsupport::TextDamages(intact))
        if (std::string(d.Name) != "cut short") cases.push_back({d.Name, d.Bytes, TMenuFileFault::NoText, 0});
    std::vector<std::string> seventy(70, "");
    const std::string past64 = CrLfLines(seventy);
    cases.insert(cases.end(), {
        {"cut to 10 bytes", intact.substr(0, 10), TMenuFileFault::CutShort, 0},
        {"cut inside the fourth name", intact.substr(0, calc + 6), TMenuFileFault::CutShort, 3},
        {"cut between the CR and the LF of the fourth name", intact.substr(0, calc + 16), TMenuFileFault::CutShort, 3},
        {"cut inside a double-byte character", intact.substr(0, jikihyo + 3), TMenuFileFault::NoText, 0},
        // a hand-made file may end so: the caption is taken as it stands
        {"no line end after the last caption", intact.substr(0, intact.find("\r\n", calc + 17)),
         TMenuFileFault::None, 4},
        {"cut after a whole line", intact.substr(0, calc), TMenuFileFault::None, 3},
        {"intact", intact, TMenuFileFault::None, 32},
    });
    TMenuSlots whole = Prefilled();
    {
        TTempDir dir;
        ASSERT_EQ(MenuRead(dir.WriteBytes("menu.dat", intact), whole).Fault, TMenuFileFault::None);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const std::string path = dir.WriteBytes("menu.dat", c.Bytes);
        TMenuSlots slots = Prefilled();
        const auto read = MenuRead(path, slots);
        EXPECT_EQ(read.Fault, c.Fault);
        EXPECT_EQ(read.Path, path);
        for (size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(slots[i], i < c.Pairs ? whole[i] : Prefilled()[i]);
        }
        EXPECT_EQ(dir.ReadBytes("menu.dat"), c.Bytes) << "a read changes nothing";
    }
    // Lines after the 64th are not read: a cut there touches nothing.
    TTempDir dir;
    TMenuSlots slots = Prefilled();
    EXPECT_EQ(MenuRead(dir.WriteBytes("menu.dat", intact + "x\r\ny\r\nzz"), slots).Fault, TMenuFileFault::None);
    EXPECT_EQ(slots, whole);
}

// A menu file whose lines cannot be program names or captions is refused whole and named with its
// cause, like one of no text: saved with CR CR LF every name kept a CR and every slot showed the
// icon of a missing program; a program name of 1 MiB did the same for its slot; an emptied file
// and one saved in another encoding were told only as "空のファイルか、壊れているか、…".
TEST(MenuRead, LinesOfNoNameAndOtherEncodingsAreNamed)
{
    const std::string intact = HandMadeMenu();
    std::string crcrlf;
    for (const char c : intact) crcrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const size_t calc = intact.find("/opt/tools/calc");
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Cause;
    } cases[] = {
        {"saved with CR CR LF", crcrlf, "1 行目に改行の文字が残っています。行末が CR CR LF で保存されたファイルです"},
        {"a program name of 1 MiB", intact.substr(0, calc) + std::string(1 << 20, 'x') + intact.substr(calc),
         "7 行目が長すぎます"},
        {"emptied", "", "空のファイルです"},
        {"saved as UTF-16", testsupport::Utf16LE(rtl::FromAnsi(intact)), "UTF-16 で保存されています"},
        {"saved as UTF-8", rtl::FromAnsi(intact), "UTF-8 で保存されています"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const std::string path = dir.WriteBytes("menu.dat", c.Bytes);
        TMenuSlots slots = Prefilled();
        const auto read = MenuRead(path, slots);
        EXPECT_NE(read.Fault, TMenuFileFault::None);
        EXPECT_NE(read.Fault, TMenuFileFault::CutShort);
        EXPECT_EQ(slots, Prefilled()) << "nothing of the file is taken";
        const std::string text = MenuFileFaultText(read, "ﾌﾟﾛｸﾞﾗﾑ設定");
        EXPECT_TRUE(text.starts_with("メニューファイル " + path + " を読めません（")) << text;
        EXPECT_NE(text.find(c.Cause), std::string::npos) << text;
        EXPECT_NE(text.find("プログラムのボタンは空のままです。"), std::string::npos) << text;
    }
}

TEST(MenuFileFaultText, NamesTheFileAndWhatToDo)
{
    TEV64vmqxvmq::TMenuFileRead read;
    read.Path = "/inst/VmqxTEV64MENU.dat";
    EXPECT_EQ(MenuFileFaultText(read, "ﾌﾟﾛｸﾞﾗﾑ設定"), "");
    read.Fault = TMenuFileFault::Missing;
    EXPECT_EQ(MenuFileFaultText(read, "ﾌﾟﾛｸﾞﾗﾑ設定"), "") << "a first start has no menu file";
    for (const TMenuFileFault f : {TMenuFileFault::NoText, TMenuFileFault::CutShort}) {
        read.Fault = f;
        const std::string text = MenuFileFaultText(read, "ﾌﾟﾛｸﾞﾗﾑ設定");
        EXPECT_TRUE(text.starts_with("メニューファイル /inst/VmqxTEV64MENU.dat ")) << text;
        EXPECT_NE(text.find("「ﾌﾟﾛｸﾞﾗﾑ設定」にチェックを入れてボタンを押し"), std::string::npos) << text;
        EXPECT_NE(text.find("/inst/VmqxTEV64MENU.dat.unreadable"), std::string::npos) << text;
    }
}

// The first write after a damaged read keeps the damaged bytes beside the new file.
TEST(MenuWriteKeepingDamaged, MovesTheDamagedFileAsideFirst)
{
    TTempDir dir;
    const std::string path = dir.WriteBytes("VmqxTEV64MENU.dat", std::string(40, '\0'));
    TMenuSlots slots;
    slots[0] = {"ホロスコープ", "tev64horokz"};
    bool damaged = true;
    ASSERT_TRUE(MenuWriteKeepingDamaged(path, slots, damaged));
    EXPECT_FALSE(damaged);
    EXPECT_EQ(dir.ReadBytes("VmqxTEV64MENU.dat.unreadable"), std::string(40, '\0'));
    TMenuSlots back;
    EXPECT_EQ(MenuRead(path, back).Fault, TMenuFileFault::None);
    EXPECT_EQ(back, slots);

    // once moved, later writes write over the new file only
    slots[1] = {"x", "/opt/x"};
    ASSERT_TRUE(MenuWriteKeepingDamaged(path, slots, damaged));
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable2"));

    // a damaged file that cannot be moved (no longer name fits its folder) is not written over
    const std::string other(250, 'o');
    dir.WriteBytes(other, "tev64ho");
    damaged = true;
    EXPECT_FALSE(MenuWriteKeepingDamaged(dir.Path + other, slots, damaged));
    EXPECT_TRUE(damaged);
    EXPECT_EQ(dir.ReadBytes(other), "tev64ho");

    // a damaged file that is gone meanwhile is simply written
    damaged = true;
    EXPECT_TRUE(MenuWriteKeepingDamaged(dir.Path + "gone.dat", slots, damaged));
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(std::filesystem::exists(dir.Path + "gone.dat"));
}

TEST(MenuWrite, WritesSixtyFourLinesInSlotOrderAndReadsBack)
{
    TTempDir dir;
    TMenuSlots slots;
    slots[0] = {"ホロスコープ", "tev64horokz"};
    slots[5] = {"長いパス", "/home/user/" + std::string(300, 'p') + "/TEV64sibi"};
    slots[31] = {"最後", "/opt/last"};
    MenuWrite(dir.Path + "VmqxTEV64MENU.dat", slots);

    const std::string bytes = dir.ReadBytes("VmqxTEV64MENU.dat");
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[0], "tev64horokz");
    EXPECT_EQ(lines[1], rtl::ToAnsi("ホロスコープ")) << "captions in the code page";
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[10], slots[5].fname) << "a long path is kept whole";
    EXPECT_EQ(lines[62], "/opt/last");

    TMenuSlots back = Prefilled();
    MenuRead(dir.Path + "VmqxTEV64MENU.dat", back);
    EXPECT_EQ(back, slots);
}

}  // namespace
