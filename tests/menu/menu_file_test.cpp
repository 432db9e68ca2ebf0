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
using TEV64vmqxvmq::TMenuFileRead;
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

// The values are taken by their place, 64 lines as the menu writes them. A file of more or fewer
// lines had been read pair by pair: a line repeated or lost put every later caption on another
// program. It is refused whole and named with both counts; no slot takes anything of it.
TEST(MenuRead, AFileOfOtherThanSixtyFourLinesIsRefusedWhole)
{
    std::vector<std::string> intact;
    for (int i = 0; i < 64; ++i) intact.push_back(i % 2 == 0 ? "prog" + std::to_string(i / 2) : "名前" + std::to_string(i / 2));
    std::vector<std::string> repeated = intact;
    repeated.insert(repeated.begin(), intact[0]);
    std::vector<std::string> lost = intact;
    lost.erase(lost.begin() + 1);
    std::vector<std::string> seventy = intact;
    seventy.resize(70, "x");
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
        size_t Found;
    } cases[] = {
        {"the first line repeated", repeated, 65},
        {"the second line lost", lost, 63},
        {"a short file", {"tev64horo", "horo", "/usr/bin/a b", "A B"}, 4},
        {"a program line without its caption line", {"x", "X", "/opt/y"}, 3},
        {"six lines after the 64th", seventy, 70},
        {"no line at all but empty ones past the 64th", std::vector<std::string>(65), 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const std::string path = dir.WriteBytes("menu.dat", rtl::ToAnsi(CrLfLines(c.Lines)));
        TMenuSlots slots = Prefilled();
        const TMenuFileRead read = MenuRead(path, slots);
        EXPECT_EQ(read.Fault, TMenuFileFault::WrongCount);
        EXPECT_EQ(slots, Prefilled()) << "nothing of the file is taken";
        const std::string text = MenuFileFaultText(read, "ﾌﾟﾛｸﾞﾗﾑ設定");
        EXPECT_TRUE(text.starts_with("メニューファイル " + path + " を読めません（")) << text;
        EXPECT_NE(text.find("64 行のはずが " + std::to_string(c.Found) + " 行"), std::string::npos) << text;
        EXPECT_NE(text.find("プログラムのボタンは空のままです。"), std::string::npos) << text;
        EXPECT_NE(text.find(path + ".unreadable"), std::string::npos) << text;
        EXPECT_EQ(dir.ReadBytes("menu.dat"), rtl::ToAnsi(CrLfLines(c.Lines))) << "a read changes nothing";
    }
    // 64 lines: every slot takes its pair, an empty pair an empty slot
    intact[10] = intact[11] = "";
    TTempDir dir;
    TMenuSlots slots = Prefilled();
    EXPECT_EQ(MenuRead(dir.WriteBytes("menu.dat", rtl::ToAnsi(CrLfLines(intact))), slots).Fault, TMenuFileFault::None);
    EXPECT_EQ(slots[0], (PTNS{"名前0", "prog0"}));
    EXPECT_EQ(slots[5], PTNS{});
    EXPECT_EQ(slots[31], (PTNS{"名前31", "prog31"}));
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

// The ways a menu file can be damaged: nothing of any is taken. The file may be made by hand, so
// a missing last line end alone is no damage; a file of fewer lines without it was cut off.
TEST(MenuRead, DamagedFilesGiveNothing)
{
    const std::string intact = HandMadeMenu();
    const size_t calc = intact.find("/opt/tools/calc");
    const size_t jikihyo = intact.find(rtl::ToAnsi("進行経過時期表"));
    struct TCase {
        const char* Name;
        std::string Bytes;
        TMenuFileFault Fault;
    };
    std::vector<TCase> cases;
    for (auto& d : testsupport::TextDamages(intact))
        cases.push_back({d.Name, d.Bytes, std::string(d.Name) == "cut short" ? TMenuFileFault::CutShort : TMenuFileFault::NoText});
    cases.insert(cases.end(), {
        {"cut to 10 bytes", intact.substr(0, 10), TMenuFileFault::CutShort},
        {"cut inside the fourth name", intact.substr(0, calc + 6), TMenuFileFault::CutShort},
        {"cut between the CR and the LF of the fourth name", intact.substr(0, calc + 16), TMenuFileFault::CutShort},
        {"cut after the fourth caption", intact.substr(0, intact.find("\r\n", calc + 17)), TMenuFileFault::CutShort},
        {"cut inside a double-byte character", intact.substr(0, jikihyo + 3), TMenuFileFault::NoText},
        {"cut after a whole line", intact.substr(0, calc), TMenuFileFault::WrongCount},
        {"a line and a cut after the 64th", intact + "x\r\nzz", TMenuFileFault::WrongCount},
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const std::string path = dir.WriteBytes("menu.dat", c.Bytes);
        TMenuSlots slots = Prefilled();
        const auto read = MenuRead(path, slots);
        EXPECT_EQ(read.Fault, c.Fault);
        EXPECT_EQ(read.Path, path);
        EXPECT_EQ(slots, Prefilled()) << "nothing of the file is taken";
        EXPECT_EQ(dir.ReadBytes("menu.dat"), c.Bytes) << "a read changes nothing";
        if (c.Fault == TMenuFileFault::CutShort) {
            const std::string text = MenuFileFaultText(read, "ﾌﾟﾛｸﾞﾗﾑ設定");
            EXPECT_TRUE(text.starts_with("メニューファイル " + path + " は途中で切れています。プログラムのボタンは空のままです。"))
                << text;
        }
    }
    TTempDir dir;
    TMenuSlots whole = Prefilled();
    ASSERT_EQ(MenuRead(dir.WriteBytes("menu.dat", intact), whole).Fault, TMenuFileFault::None);
    EXPECT_EQ(whole[3], (PTNS{"電卓", "/opt/tools/calc"}));
    // A hand-made file may end without its last line end: the 64th line is taken as it stands.
    std::vector<std::string> lines(64, "");
    lines[63] = "最後";
    std::string open = rtl::ToAnsi(CrLfLines(lines));
    open.resize(open.size() - 2);
    TMenuSlots slots = Prefilled();
    EXPECT_EQ(MenuRead(dir.WriteBytes("open.dat", open), slots).Fault, TMenuFileFault::None);
    EXPECT_EQ(slots[31], (PTNS{"最後", ""}));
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
    for (const TMenuFileFault f : {TMenuFileFault::NoText, TMenuFileFault::CutShort, TMenuFileFault::WrongCount}) {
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
    slots[7] = {"貊ｿ", "/opt/utf"};  // code-page bytes E6 BB BF that also read as UTF-8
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
    EXPECT_EQ(MenuRead(dir.Path + "VmqxTEV64MENU.dat", back).Fault, TMenuFileFault::None);
    EXPECT_EQ(back, slots);
}

}  // namespace
