#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/rtl/codepage.h"
#include "settings_fixture.h"
#include "tests/horoscope/damaged_text_files.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
namespace fs = std::filesystem;
using settings_test::Messages;
using settings_test::SettingsFolder;

// Relative luminance (Rec. 709 weights) of a BBGGRR colour, 0..255.
double Luminance(int32_t c)
{
    const double r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

struct TShipped {
    const char* File;
    const char* Name;
};
constexpr TShipped Presets[] = {{"TEV64horoKZColorWhite.ivm", "white"},
                                {"TEV64horoKZColorBlue.ivm", "blue"},
                                {"TEV64horoKZColorBlack.ivm", "black"}};

TEST_F(SettingsFolder, ShippedPresetsAreReadableAndLegible)
{
    for (const auto& p : Presets) {
        SCOPED_TRACE(p.Name);
        const std::string bytes = settings_test::ReadBytes(settings_test::ShippedSystemFolder() + p.File);
        ASSERT_FALSE(bytes.empty());
        // Lines end in CR LF, and the file is the writer's own form of what it holds.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 10);
        EXPECT_EQ(bytes.find("\n\r"), std::string::npos);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 10);

        cs::ChartStateReset();
        st::TColorPreset preset;
        for (int k = -1; k <= 25; ++k) preset.Cacolor[k] = {-7, -7};  // every kind must be named
        ASSERT_EQ(st::ParseColorPreset(bytes, preset), 0);
        ASSERT_EQ(st::WriteColor(Path("copy.ivm"), preset), 0);
        EXPECT_EQ(settings_test::ReadBytes(Path("copy.ivm")), bytes);
        for (int k = 0; k <= 25; ++k) EXPECT_NE(preset.Cacolor[k][0], -7) << k;

        const cs::UChartColor& c = preset.ChartColor;
        const double back = Luminance(c.Back);
        for (int32_t fore : {c.Line, c.Plan, c.Sign, c.Val}) EXPECT_GT(std::abs(Luminance(fore) - back), 100) << std::hex << fore;
        for (size_t pt = 0; pt < 24; ++pt) {
            for (size_t r = 0; r < 3; ++r) EXPECT_GT(std::abs(Luminance(c.Plans[pt][r]) - back), 60) << pt << " " << r;
        }
        for (int k = 0; k <= 25; ++k) EXPECT_GT(std::abs(Luminance(preset.Cacolor[k][0]) - back), 40) << k;
        if (std::string(p.Name) == "white") {
            // The factory look: every point glyph in the glyph colour.
            for (size_t pt = 0; pt < 48; ++pt) {
                for (size_t r = 0; r < 3; ++r) {
                    if (r < 2 || pt < 24) {
                        EXPECT_EQ(c.Plans[pt][r], c.Plan) << pt << " " << r;
                    }
                }
            }
        } else {
            // Light glyphs on the dark backgrounds; the three rings of the first person are told
            // apart by colour, and the second person from the first.
            EXPECT_GT(Luminance(c.Plan), 150);
            for (size_t pt = 0; pt < 48; ++pt) EXPECT_GT(Luminance(c.Plans[pt][0]), 150) << pt;
            const std::set<int32_t> rings = {c.Plans[0][0], c.Plans[0][1], c.Plans[0][2]};
            EXPECT_EQ(rings.size(), 3u);
            EXPECT_NE(c.Plans[0][0], c.Plans[24][0]);
        }
    }
}

TEST_F(SettingsFolder, ShippedPresetBackgrounds)
{
    const struct {
        const char* File;
        void (*Check)(const cs::UChartColor&);
    } cases[] = {
        {"TEV64horoKZColorWhite.ivm", [](const cs::UChartColor& c) { EXPECT_EQ(c.Back, 0xFFFFFF); }},
        {"TEV64horoKZColorBlue.ivm",
         [](const cs::UChartColor& c) {
             const int b = (c.Back >> 16) & 0xFF, g = (c.Back >> 8) & 0xFF, r = c.Back & 0xFF;
             EXPECT_GT(b, 2 * std::max(g, r));
             EXPECT_LT(Luminance(c.Back), 40);
         }},
        {"TEV64horoKZColorBlack.ivm", [](const cs::UChartColor& c) { EXPECT_EQ(c.Back, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        cs::ChartStateReset();
        ASSERT_EQ(st::ReadColorInto(settings_test::ShippedSystemFolder() + c.File, cs::cacolor, cs::caline, cs::ChartColor), 0);
        c.Check(cs::ChartColor);
    }
}

TEST_F(SettingsFolder, WhitePresetMatchesTheFactoryAspectLines)
{
    st::InsFastSet();
    const auto cacolor = cs::cacolor;
    const auto caline = cs::caline;
    const cs::UChartColor colours = cs::ChartColor;
    ASSERT_EQ(st::ReadColorInto(settings_test::ShippedSystemFolder() + "TEV64horoKZColorWhite.ivm", cs::cacolor, cs::caline,
                                cs::ChartColor),
              0);
    EXPECT_EQ(cs::cacolor.Items, cacolor.Items);
    EXPECT_EQ(cs::caline.Items, caline.Items);
    EXPECT_EQ(cs::ChartColor.Back, colours.Back);
    EXPECT_EQ(cs::ChartColor.Line, colours.Line);
    EXPECT_EQ(cs::ChartColor.Plan, colours.Plan);
    EXPECT_EQ(cs::ChartColor.Sign, colours.Sign);
    EXPECT_EQ(cs::ChartColor.Val, colours.Val);
}

TEST_F(SettingsFolder, ReadColorFillsOnlyTheWorkingCopies)
{
    CopyShipped("TEV64horoKZColorBlack.ivm");
    cs::ChartColor.Back = 0x123456;
    cs::KChartColor.Back = 0x654321;
    cs::Kcacolor[-1] = {5, 6};
    EXPECT_EQ(st::ReadColor(Path("TEV64horoKZColorBlack.ivm")), 0);
    EXPECT_EQ(cs::KChartColor.Back, 0);
    EXPECT_EQ(cs::ChartColor.Back, 0x123456);
    EXPECT_NE(cs::KChartColor.Plans[0][0], 0);
    EXPECT_EQ(cs::Kcacolor[-1][0], 5);  // the spare kind is in no preset
}

TEST_F(SettingsFolder, ReadColorKeyRules)
{
    // Other slot keys and an empty last line are read past; the colour keys still count.
    settings_test::WriteBytes(Path("p.ivm"), "TOW:= 5\r\nCBA:= 255\r\nNOD:= 2\r\nCLT:= 300 1 2 3 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9\r\n\r\n");
    cs::KChartColor.Line = 42;
    EXPECT_EQ(st::ReadColor(Path("p.ivm")), 0);
    EXPECT_EQ(cs::KChartColor.Back, 255);
    EXPECT_EQ(cs::KChartColor.Line, 42);
    EXPECT_EQ(cs::Kcaline[0][1], 44);  // low 8 bits of 300
    EXPECT_EQ(cs::Kcaline[25][1], 9);
    EXPECT_EQ(cs::TokOrbW, 0);
    EXPECT_EQ(cs::nodemode, 0);

    // A missing file changes nothing; nor does a failure, not even what was read before it.
    EXPECT_EQ(st::ReadColor(Path("none.ivm")), 2);
    EXPECT_EQ(cs::KChartColor.Back, 255);
    settings_test::WriteBytes(Path("bad.ivm"), "CBA:= 7\r\nCLI:= x\r\nCSI:= 8\r\n");
    EXPECT_NE(st::ReadColor(Path("bad.ivm")), 0);
    EXPECT_EQ(cs::KChartColor.Back, 255);
    EXPECT_EQ(cs::KChartColor.Sign, 0);
}

// A damaged preset (any kind of damage to the shipped file, a value that is no number, the text of
// another file) colours nothing and is named with its path and what to do: by the dialog's preset
// buttons, and by the factory defaults, which keep their own colours. Read as they stood, such
// files left the colours half set or set from noise.
TEST_F(SettingsFolder, DamagedPresetsColourNothingAndAreNamed)
{
    const std::string whole = settings_test::ReadBytes(settings_test::ShippedSystemFolder() + "TEV64horoKZColorBlack.ivm");
    std::vector<damaged_text::TDamage> kinds = damaged_text::Kinds();
    kinds.push_back({"a value that is no number", [](const std::string& w) { return std::string("CBA:= x\r\n") + w; },
                     "読めない値か、あり得ない値があります"});
    kinds.push_back({"the text of another file", [](const std::string&) { return std::string("PAS:= abc\r\n"); },
                     "形式の違うファイルです"});
    const std::string path = Path("TEV64horoKZColorBlack.ivm");
    for (const damaged_text::TDamage& d : kinds) {
        SCOPED_TRACE(d.Name);
        settings_test::WriteBytes(path, d.Make(whole));
        cs::KChartColor = {};
        cs::KChartColor.Back = 0x123456;
        cs::Kcacolor[3] = {11, 12};
        Messages.clear();
        EXPECT_NE(st::ReadColor(path), 0);
        EXPECT_EQ(cs::KChartColor.Back, 0x123456);
        EXPECT_EQ(cs::KChartColor.Plans[0][0], 0);
        EXPECT_EQ(cs::Kcacolor[3][0], 11);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("配色ファイル " + path + " を読めません（" + d.Cause, 0), 0u) << Messages[0];
        EXPECT_NE(Messages[0].find("配色は変わりません。インストールしたときのファイルに入れ直す"), std::string::npos)
            << Messages[0];
    }
    // A folder under the preset's name had left the colours as they were without a word.
    fs::remove(path);
    fs::create_directories(path);
    Messages.clear();
    EXPECT_NE(st::ReadColor(path), 0);
    EXPECT_EQ(cs::KChartColor.Back, 0x123456);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].rfind("配色ファイル " + path + " を開けません（ファイルではなくフォルダです）。配色は変わりません。", 0), 0u)
        << Messages[0];
    EXPECT_TRUE(fs::is_directory(path)) << "the folder stays where it is";
    fs::remove(path);

    // The white preset that completes the factory defaults.
    const std::string white = Path("TEV64horoKZColorWhite.ivm");
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(std::string("white preset ") + d.Name);
        cs::ChartStateReset();
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        settings_test::WriteBytes(white, d.Make(settings_test::ReadBytes(settings_test::ShippedSystemFolder() +
                                                                          "TEV64horoKZColorWhite.ivm")));
        Messages.clear();
        st::InsFactoryDefaults();
        EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF);
        EXPECT_EQ(cs::ChartColor.Plan, 0x800000);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("配色ファイル " + white + " を読めません（" + d.Cause, 0), 0u) << Messages[0];
        EXPECT_NE(Messages[0].find("初期値の配色を使います。"), std::string::npos) << Messages[0];
        EXPECT_TRUE(fs::exists(white)) << "a preset the program never writes stays where it is";
    }
}

// A preset without the line of a key, or with a key twice, was taken without a word: the colours
// of that key stayed as they were, or the later line won. It is taken so still, and named with its
// path and the key, by the dialog's preset buttons and by the factory defaults alike.
TEST_F(SettingsFolder, PresetWithAKeyMissingOrGivenTwiceIsTakenAndNamed)
{
    const std::string black = settings_test::ReadBytes(settings_test::ShippedSystemFolder() + "TEV64horoKZColorBlack.ivm");
    const size_t cba = black.find("CBA:=");
    const size_t next = black.find('\n', cba) + 1;
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Told;
        int32_t Back;  // the background then, from 0x123456 before
    } cases[] = {
        {"background missing", black.substr(0, cba) + black.substr(next),
         " に CBA:= の行がありません（その色は前のままです）。", 0x123456},
        {"background twice", black + "CBA:= 255\r\n", " に CBA:= の行が 2 行以上あります（後の行の値を使います）。", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool factory : {false, true}) {
            SCOPED_TRACE(factory ? "factory defaults" : "preset button");
            const std::string path = Path(factory ? "TEV64horoKZColorWhite.ivm" : "TEV64horoKZColorBlack.ivm");
            settings_test::WriteBytes(path, c.Bytes);
            Messages.clear();
            if (factory) {
                cs::ChartColor.Back = 0x123456;
                st::InsFactoryDefaults();
            } else {
                cs::KChartColor.Back = 0x123456;
                EXPECT_EQ(st::ReadColor(path), 0);
            }
            const cs::UChartColor& colours = factory ? cs::ChartColor : cs::KChartColor;
            // the factory defaults set a white background before the preset
            EXPECT_EQ(colours.Back, factory && c.Back == 0x123456 ? 0xFFFFFF : c.Back);
            EXPECT_EQ(colours.Line, 0xA0A0A0) << "the other keys as the file gives them";
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0].rfind("配色ファイル " + path + c.Told, 0), 0u) << Messages[0];
            EXPECT_NE(Messages[0].find("インストールしたときのファイルに入れ直す"), std::string::npos) << Messages[0];
        }
    }
}

TEST(HardAspectFlag, GoodAndHardKinds)
{
    const std::array<uint8_t, 26> want = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(st::HardAspectFlag, want);
}

}  // namespace
