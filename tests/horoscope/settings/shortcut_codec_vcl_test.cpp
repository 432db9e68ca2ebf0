#include <gtest/gtest.h>

#include "horoscope/settings/shortcuts.h"
#include "platform/vcl/menus.h"

namespace {

namespace st = TEV64nptKZ701settei;

// The menus apply the codes the settings files hold: both codecs must give the same texts and
// codes for every key and modifier combination.
TEST(ShortcutCodec, AgreesWithTheClassLibrary)
{
    for (uint32_t key = 0; key <= 0xFF; ++key) {
        for (uint32_t mods : {0x0000u, 0x2000u, 0x4000u, 0x8000u, 0x6000u, 0xA000u, 0xC000u, 0xE000u}) {
            const auto code = static_cast<uint16_t>(key | mods);
            const std::string text = st::ShortCutToText(code);
            ASSERT_EQ(text, vcl::ShortCutToText(code)) << code;
            if (!text.empty()) ASSERT_EQ(st::TextToShortCut(text), vcl::TextToShortCut(text)) << text;
        }
    }
    for (const char* text : {"ctrl + s", "Alt+Shift+F2", "Ctrl+", "Num 5", "Shift+Num +", "nothing", ""}) {
        EXPECT_EQ(st::TextToShortCut(text), vcl::TextToShortCut(text)) << text;
    }
}

}  // namespace
