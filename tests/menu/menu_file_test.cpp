#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_file.h"
#include "platform/rtl/codepage.h"
#include "rtl/temp_dir.h"

namespace {

using TEV64vmqxvmq::MenuRead;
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
