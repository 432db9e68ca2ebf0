// The first window size of the East Asian programs (east_asian/window_size.h) and the lines a
// message is cut into where a chart would be (east_asian/wrapped_lines.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "east_asian/window_size.h"
#include "east_asian/wrapped_lines.h"

namespace {

using EastAsian::TPixelSize;

// Sizes worked by hand from the Sukuyō window: a 548 x 443 picture beside a 76-pixel column.
struct TStartCase {
    const char* Name;
    TPixelSize Frame, Available, Want;
};
constexpr TStartCase StartCases[] = {
    // 548 x 1000 / 443 = 1237.02: the height fills the screen first.
    {"height limits", {0, 0}, {1600, 1000}, {1237 + 76, 1000}},
    // 724 x 443 / 548 = 585.3: on an 800 x 600 screen the width fills first.
    {"width limits", {0, 0}, {800, 600}, {800, 585}},
    // 548 x 970 / 443 = 1199.9: the frame's 30 pixels come off the height.
    {"frame counted", {10, 30}, {1600, 1000}, {1199 + 76, 970}},
    // openbox's frame: a title bar of 20 pixels, 5 below, 1 at each side; 548 x 975 / 443 = 1206.1.
    {"title bar and borders counted", {2, 25}, {1600, 1000}, {1206 + 76, 975}},
    {"exactly the design size", {0, 0}, {624, 443}, {624, 443}},
    {"screen smaller than the design", {0, 0}, {600, 400}, {624, 443}},
};

TEST(StartClientSize, PictureGrowsInProportionUntilTheScreenIsFilled)
{
    for (const TStartCase& c : StartCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EastAsian::StartClientSize({548, 443}, 76, c.Frame, c.Available), c.Want);
    }
}

// Each byte one pixel wide, so that a full-width character is three.
int Bytes(const std::string& s) { return static_cast<int>(s.size()); }

struct TWrapCase {
    const char* Name;
    const char* Text;
    int Width;
    std::vector<std::string> Want;
};

TEST(WrappedLines, CutsBetweenCharactersAndKeepsPunctuationWithItsText)
{
    const TWrapCase cases[] = {
        {"line ends kept, an empty line too", "ab\r\rcd\r\nef", 10, {"ab", "", "cd", "ef"}},
        {"cut at the width", "abcdefg", 3, {"abc", "def", "g"}},
        {"never inside a character", "あいう", 7, {"あい", "う"}},
        {"a full stop takes the character before it down", "あいう。", 9, {"あい", "う。"}},
        {"an opening bracket goes down with its text", "あ「い」", 6, {"あ", "「い」"}},
        {"one character wider than the line stays whole", "あい", 2, {"あ", "い"}},
        {"nothing", "", 5, {}},
    };
    for (const TWrapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EastAsian::WrappedLines(c.Text, c.Width, Bytes), c.Want);
    }
}

}  // namespace
