/*
 * Checks that key and shift state, the stored shortcut code and its text convert to each other and
 * back. ShortCut makes the code, ShortCutToText and TextToShortCut go between code and text, and
 * ShortCutToKey splits a code back into key and shift state. Inputs that cannot be read or named
 * give 0 or "".
 */
#include <gtest/gtest.h>

#include "platform/vcl/menus.h"

namespace {

using namespace vcl;

struct TShortCutCase {
    const char* Name;
    uint16_t Key;
    uint32_t Shift;
    TShortCut Code;
    const char* Text;
};
// Codes: virtual key in the low byte, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt (the stored form).
constexpr TShortCutCase ShortCutCases[] = {
    {"plain letter", 'A', 0, 0x0041, "A"},
    {"ctrl letter", 'S', ssCtrl, 0x4053, "Ctrl+S"},
    {"ctrl function key", VK_F11, ssCtrl, 0x407A, "Ctrl+F11"},
    {"all three, fixed order", 'Z', ssShift | ssCtrl | ssAlt, 0xE05A, "Shift+Ctrl+Alt+Z"},
    {"shift alt digit", '7', ssShift | ssAlt, 0xA037, "Shift+Alt+7"},
    {"delete key", VK_DELETE, 0, 0x002E, "Del"},
    {"ctrl insert", VK_INSERT, ssCtrl, 0x402D, "Ctrl+Ins"},
    {"page down", VK_NEXT, 0, 0x0022, "PgDn"},
    {"alt backspace", VK_BACK, ssAlt, 0x8008, "Alt+BkSp"},
    {"escape", VK_ESCAPE, 0, 0x001B, "Esc"},
    {"enter", VK_RETURN, ssCtrl, 0x400D, "Ctrl+Enter"},
    {"arrow", VK_LEFT, ssShift, 0x2025, "Shift+Left"},
    {"space", VK_SPACE, ssCtrl, 0x4020, "Ctrl+Space"},
    {"first function key", VK_F1, 0, 0x0070, "F1"},
    {"twelfth function key", VK_F12, ssShift, 0x207B, "Shift+F12"},
    {"numpad digit", VK_NUMPAD0 + 5, 0, 0x0065, "Num 5"},
    {"punctuation", VK_OEM_COMMA, ssCtrl, 0x40BC, "Ctrl+,"},
};

TEST(ShortCut, CodesTextsAndKeysAgree)
{
    for (const auto& c : ShortCutCases) {
        SCOPED_TRACE(c.Name);
        // Every case is tried in all four directions, so the functions must agree with each other
        // as well as with the table.
        EXPECT_EQ(ShortCut(c.Key, TShiftState(c.Shift)), c.Code);
        EXPECT_EQ(ShortCutToText(c.Code), c.Text);
        EXPECT_EQ(TextToShortCut(c.Text), c.Code);
        uint16_t key = 0;
        TShiftState shift;
        ShortCutToKey(c.Code, key, shift);
        EXPECT_EQ(key, c.Key);
        EXPECT_EQ(shift.Bits, c.Shift);
    }
}

TEST(ShortCut, TextIsReadWithoutRegardToCaseOrModifierOrder)
{
    EXPECT_EQ(TextToShortCut("ctrl+f11"), 0x407A);
    // Ctrl 0x4000 plus Shift 0x2000 plus 'A' 0x41 gives 0x6041; the lower-case letter is read as
    // 'A'.
    EXPECT_EQ(TextToShortCut("CTRL+SHIFT+a"), 0x6041);
    EXPECT_EQ(TextToShortCut("Alt + Del"), 0x802E);
    // Blanks around the text are ignored.
    EXPECT_EQ(TextToShortCut("  F5 "), 0x0074);
}

TEST(ShortCut, UnknownTextsAndKeysGiveNothing)
{
    EXPECT_EQ(TextToShortCut(""), 0);
    EXPECT_EQ(TextToShortCut("Ctrl+"), 0);
    EXPECT_EQ(TextToShortCut("Ctrl+Banana"), 0);
    EXPECT_EQ(TextToShortCut("Hyper+A"), 0);
    EXPECT_EQ(ShortCutToText(0), "");
    // Key code 7 has no name, so the shortcut has no text either.
    EXPECT_EQ(ShortCutToText(scCtrl | 0x07), "");  // a key code without a name
    // 0x1FF does not fit in the low byte, so no code is made.
    EXPECT_EQ(ShortCut(0x1FF, TShiftState(ssCtrl)), 0);  // not a one-byte key
}

TEST(ShortCut, EveryNamedKeyRoundTrips)
{
    int named = 0;
    // Tries every one-byte key with no shift, with Ctrl, and with Shift+Alt; each key that has a
    // name must read back to the same code.
    for (uint16_t key = 1; key <= 0xFF; ++key) {
        for (uint32_t shift : {0u, uint32_t(ssCtrl), uint32_t(ssShift | ssAlt)}) {
            const TShortCut sc = ShortCut(key, TShiftState(shift));
            const std::string text = ShortCutToText(sc);
            if (text.empty()) continue;
            ++named;
            EXPECT_EQ(TextToShortCut(text), sc) << text;
        }
    }
    // Three shift states for each of more than 60 named keys.
    EXPECT_GT(named, 3 * 60);  // letters, digits, F1..F24, the named keys
}

}  // namespace
