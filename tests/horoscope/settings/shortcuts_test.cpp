/*
 * Tests the shortcut codec, the key and command-id tables, and the reading, writing and fallback
 * of shortcut files that fill the shared table cs::menuitemsSh. A code is 16 bits: the key in the
 * low byte, 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt. menuitemsSh holds 177 codes in
 * the order of st::menuitemsId, so IndexOf turns a command id into the position used in every
 * table here. The table is global state: each test sets it, clears it or calls ChartStateReset
 * before it checks anything. File tests run in the SettingsFolder fixture, whose Path, CopyShipped
 * and settings_test::Messages they rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/rtl/errors.h"
#include "settings_fixture.h"
#include "tests/horoscope/damaged_text_files.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
namespace fs = std::filesystem;
using settings_test::SettingsFolder;

// Finds a command id in st::menuitemsId by a linear search. An unknown id fails the test through
// EXPECT_NE and gives the table's size.
size_t IndexOf(std::string_view id)
{
    const auto it = std::find(st::menuitemsId.begin(), st::menuitemsId.end(), id);
    EXPECT_NE(it, st::menuitemsId.end()) << id;
    return static_cast<size_t>(it - st::menuitemsId.begin());
}

// Each case is checked both ways, so its text must be the form ShortCutToText writes, with
// modifiers in the order Shift, Ctrl, Alt. Example: Shift+Ctrl+Alt+Z is 0x2000|0x4000|0x8000|0x5A
// = 0xE05A.
TEST(ShortcutCodec, TextsAndCodes)
{
    const struct {
        const char* Text;
        uint16_t Code;
    } cases[] = {
        {"A", 0x41},           {"4", 0x34},           {"F1", 0x70},           {"F12", 0x7B},
        {"Ctrl+F11", 0x407A},  {"Shift+F5", 0x2074},  {"Ctrl+Alt+S", 0xC053},  {"Shift+Ctrl+Alt+Z", 0xE05A},
        {"Ins", 0x2D},         {"Ctrl+Del", 0x402E},  {"Alt+BkSp", 0x8008},    {"Shift+Alt+BkSp", 0xA008},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(st::TextToShortCut(c.Text), c.Code) << c.Text;
        EXPECT_EQ(st::ShortCutToText(c.Code), c.Text) << c.Code;
    }
    // Parsing ignores case and blanks and takes modifiers in any order: Alt+Shift+F2 is
    // 0x8000|0x2000|0x71 = 0xA071.
    EXPECT_EQ(st::TextToShortCut(" ctrl + s "), 0x4053);
    EXPECT_EQ(st::TextToShortCut("Alt+Shift+F2"), 0xA071);
    // An unknown modifier, a modifier with no key, and empty text all give 0, the code for no
    // shortcut.
    EXPECT_EQ(st::TextToShortCut("Hyper+A"), 0);
    EXPECT_EQ(st::TextToShortCut("Ctrl+"), 0);
    EXPECT_EQ(st::TextToShortCut(""), 0);
    EXPECT_EQ(st::ShortCutToText(0), "");
    // A code with modifier bits but a zero key byte writes as empty text.
    EXPECT_EQ(st::ShortCutToText(0x4000), "");  // Ctrl with no key
    // Two modifier flags with F1 give 0x2000|0x4000|0x70 = 0x6070. A key above 0xFF (0x170) gives
    // 0 and does not spill into the modifier bits.
    EXPECT_EQ(st::ShortCut(0x70, true, true, false), 0x6070);
    EXPECT_EQ(st::ShortCut(0x170, false, false, false), 0);
}

TEST(menuitemsKey, TheEditorsKeyListInOrder)
{
    const std::set<std::string> unique(st::menuitemsKey.begin(), st::menuitemsKey.end());
    EXPECT_EQ(unique.size(), 340u);
    // The rows mark the group edges of the editor's list. Ten digits plain, then three groups of
    // ten (Shift, Ctrl, Alt) end at index 65. Seven groups of 26 letters run from 66 to 247.
    // F1..F12 plain, then six groups of twelve, run from 248 to 331. Eight editing keys follow,
    // for 340 texts in all.
    const struct {
        size_t Index;
        const char* Text;
    } rows[] = {{0, "A"},         {25, "Z"},          {26, "0"},       {35, "9"},          {36, "Shift+0"},
                {46, "Ctrl+0"},   {65, "Alt+9"},      {66, "Ctrl+A"},  {92, "Shift+A"},    {222, "Shift+Ctrl+Alt+A"},
                {247, "Shift+Ctrl+Alt+Z"}, {248, "F1"}, {259, "F12"},  {260, "Ctrl+F1"},   {320, "Shift+Ctrl+Alt+F1"},
                {331, "Shift+Ctrl+Alt+F12"}, {332, "Ins"}, {338, "Alt+BkSp"}, {339, "Shift+Alt+BkSp"}};
    for (const auto& r : rows) EXPECT_EQ(st::menuitemsKey[r.Index], r.Text) << r.Index;
    // The F-key groups number six, not seven, because the Ctrl+Alt group is left out.
    EXPECT_EQ(unique.count("Ctrl+Alt+F1"), 0u);
    // Every listed text is a key the codec knows, written back the same way.
    for (const auto& k : st::menuitemsKey) EXPECT_EQ(st::ShortCutToText(st::TextToShortCut(k)), k);
}

// 177 distinct ids, one for each slot of menuitemsSh.
TEST(menuitemsId, TableOrder)
{
    EXPECT_EQ(st::menuitemsId.front(), "N001");
    EXPECT_EQ(st::menuitemsId[40], "NA002");
    EXPECT_EQ(st::menuitemsId[174], "N703");
    EXPECT_EQ(st::menuitemsId.back(), "N900");
    EXPECT_EQ(std::set<std::string_view>(st::menuitemsId.begin(), st::menuitemsId.end()).size(), 177u);
}

TEST_F(SettingsFolder, ReadShortcutRules)
{
    // These preset keys show that reading clears the table first, because N102 and N900 end at 0.
    const uint16_t keep = 0x4051;  // Ctrl+Q
    cs::menuitemsSh[IndexOf("N102")] = keep;
    cs::menuitemsSh[IndexOf("N900")] = keep;
    // Each line holds an id, blanks, then a key text. A bare file name is read from the settings
    // folder.
    settings_test::WriteBytes(Path("sc.ivm"),
                              "N101  F1\r\n"
                              "N102  \r\n"             // empty text: no shortcut
                              "NA002 Ctrl+Q\r\n"       // the id of the item NA02
                              "N999  F2\r\n"           // unknown id
                              "N201  Ctrl+N\r\n"
                              "N201  Ctrl+Alt+N\r\n"   // repeated: the last line wins
                              "N900  Nothing\r\n"      // names no key: no shortcut
                              "N40   Shift+F2\r\n");   // "N40" is no id
    // Unknown ids and ids that match nothing do not fail the read.
    EXPECT_EQ(st::readshotcut("sc.ivm"), 0);
    EXPECT_EQ(cs::menuitemsSh[IndexOf("N101")], 0x70);
    EXPECT_EQ(cs::menuitemsSh[IndexOf("N102")], 0);  // the reading starts from an empty table
    EXPECT_EQ(cs::menuitemsSh[IndexOf("NA002")], 0x4051);
    // The later N201 line wins: Ctrl|Alt|'N' = 0x4000|0x8000|0x4E = 0xC04E.
    EXPECT_EQ(cs::menuitemsSh[IndexOf("N201")], 0xC04E);
    EXPECT_EQ(cs::menuitemsSh[IndexOf("N900")], 0);
    // "N40" does not match "N040": ids are compared exactly.
    EXPECT_EQ(cs::menuitemsSh[IndexOf("N040")], 0);

    const auto before = cs::menuitemsSh;
    // A file that cannot be found returns nonzero and leaves the table as it was, so clearing only
    // happens once the file is open.
    EXPECT_NE(st::readshotcut("missing.ivm"), 0);
    EXPECT_EQ(cs::menuitemsSh, before);
}

// A damaged shortcut file (every kind of damage to the shipped file, the text of another file):
// named with its path, kept as name.unreadable (the editor writes the file again) and the
// factory keys stand in. Read as it stood, such a file took every key from the menu without a
// word. A damaged factory file is named too.
TEST_F(SettingsFolder, DamagedShortcutFileIsNamedKeptAsideAndTheFactoryKeysStandIn)
{
    // The shipped factory file gives the reference table that every fallback below must reproduce.
    CopyShipped("TEV64horoKZshortcut.ivmbk");
    ASSERT_EQ(st::readshotcut("TEV64horoKZshortcut.ivmbk"), 0);
    const auto factory = cs::menuitemsSh;
    ASSERT_NE(factory[IndexOf("N101")], 0);
    const std::string whole = settings_test::ReadBytes(settings_test::ShippedSystemFolder() + "TEV64horoKZshortcut.ivm");
    std::vector<damaged_text::TDamage> kinds = damaged_text::Kinds();
    kinds.push_back({"the text of another file", [](const std::string&) { return std::string("CBA:= 1\r\n"); },
                     "形式の違うファイルです"});
    const std::string path = Path("TEV64horoKZshortcut.ivm");
    for (const damaged_text::TDamage& d : kinds) {
        SCOPED_TRACE(d.Name);
        const std::string bytes = d.Make(whole);
        // The earlier copy is removed so that each case keeps its damaged bytes under the plain
        // .unreadable name.
        fs::remove(path + ".unreadable");
        settings_test::WriteBytes(path, bytes);
        // The table is cleared so that matching factory proves the factory file was read.
        cs::menuitemsSh = {};
        settings_test::Messages.clear();
        EXPECT_NE(st::LoadShortcuts(), 0);
        EXPECT_EQ(cs::menuitemsSh, factory);
        ASSERT_EQ(settings_test::Messages.size(), 1u);
        const std::string& m = settings_test::Messages[0];
        // rfind(x, 0) == 0 tests that the message starts with x.
        EXPECT_EQ(m.rfind("ショートカットキーのファイル " + path + " を読めませんでした（" + d.Cause, 0), 0u) << m;
        EXPECT_NE(m.find("初期値のショートカットキーを使います。"), std::string::npos) << m;
        EXPECT_NE(m.find(path + ".unreadable に名前を変えて残しました"), std::string::npos) << m;
        EXPECT_EQ(settings_test::ReadBytes(path + ".unreadable"), bytes);
    }

    // The factory file damaged as well: both are named; the keys stay as they were.
    settings_test::WriteBytes(path, "");
    // 100 NUL bytes make the factory file unreadable too. The table then stays all zero and two
    // messages come out, the user file first.
    settings_test::WriteBytes(Path("TEV64horoKZshortcut.ivmbk"), std::string(100, '\0'));
    cs::menuitemsSh = {};
    settings_test::Messages.clear();
    EXPECT_NE(st::LoadShortcuts(), 0);
    EXPECT_EQ(cs::menuitemsSh, (std::array<uint16_t, 177>{}));
    ASSERT_EQ(settings_test::Messages.size(), 2u);
    EXPECT_NE(settings_test::Messages[0].find("ショートカットキーなしで動作します。"), std::string::npos);
    EXPECT_EQ(settings_test::Messages[1].rfind("ショートカットキーの初期値のファイル " + Path("TEV64horoKZshortcut.ivmbk") +
                                                   " を読めません（文字のファイルではありません",
                                               0),
              0u)
        << settings_test::Messages[1];

    // A whole file reads without a word and stays where it is.
    CopyShipped("TEV64horoKZshortcut.ivm");
    settings_test::Messages.clear();
    EXPECT_EQ(st::LoadShortcuts(), 0);
    EXPECT_EQ(cs::menuitemsSh, factory);
    EXPECT_TRUE(settings_test::Messages.empty());
    EXPECT_TRUE(fs::exists(path));
}

// A shortcut file without the line of a command, or with a command twice, was taken without a
// word: the command lost its key, or the later line won. It is taken so still, stays where it is,
// and is named with the command ids; the factory file too, where it stands in for a damaged one.
TEST_F(SettingsFolder, ShortcutFileWithoutACommandOrWithOneTwiceIsNamed)
{
    const std::string whole = settings_test::ReadBytes(settings_test::ShippedSystemFolder() + "TEV64horoKZshortcut.ivm");
    // at is the start of the N101 line. The cut resumes after that line's '\n', so the whole line
    // goes.
    const size_t at = whole.find("\nN101 ") + 1;
    const std::string lost = whole.substr(0, at) + whole.substr(whole.find('\n', at) + 1);
    // A second N101 line with F2 (0x71) shows that the later line wins.
    const std::string twice = whole + "N101  F2\r\n";
    const std::string path = Path("TEV64horoKZshortcut.ivm");
    const std::string factoryPath = Path("TEV64horoKZshortcut.ivmbk");
    const struct {
        const char* Name;
        std::string File;
        std::string Factory;  // the factory file (the file above is damaged where it is given)
        std::string Told;
        uint16_t N101;
    } cases[] = {
        {"a command lost", lost, whole,
         "ショートカットキーのファイル " + path + " に N101 の行がありません（そのコマンドはショートカットキーなしにしました）。", 0},
        {"a command twice", twice, whole,
         "ショートカットキーのファイル " + path + " に N101 の行が 2 行以上あります（後の行の値を使います）。", 0x71},
        {"a command lost in the factory file", "", lost,
         "ショートカットキーの初期値のファイル " + factoryPath + " に N101 の行がありません", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(path + ".unreadable");
        settings_test::WriteBytes(path, c.File);
        settings_test::WriteBytes(factoryPath, c.Factory);
        cs::menuitemsSh = {};
        settings_test::Messages.clear();
        (void)st::LoadShortcuts();
        EXPECT_EQ(cs::menuitemsSh[IndexOf("N101")], c.N101);
        EXPECT_EQ(cs::menuitemsSh[IndexOf("N201")], 0x404E) << "the other commands as the file gives them";
        ASSERT_FALSE(settings_test::Messages.empty());
        EXPECT_EQ(settings_test::Messages.back().rfind(c.Told, 0), 0u) << settings_test::Messages.back();
        // With an empty user file the factory file stands in, so the user file is named as damaged
        // as well and more than one message comes out.
        if (!c.File.empty()) {
            EXPECT_EQ(settings_test::Messages.size(), 1u);
            EXPECT_EQ(settings_test::ReadBytes(path), c.File) << "the file stays where it is";
        }
    }
}

TEST_F(SettingsFolder, ShortcutFileRoundTrip)
{
    // Every third command has no key; the rest cycle through Ctrl+A..Ctrl+Z (0x4041 + i % 26).
    for (size_t i = 0; i < 177; ++i) cs::menuitemsSh[i] = i % 3 == 0 ? 0 : static_cast<uint16_t>(0x4041 + i % 26);
    cs::menuitemsSh[IndexOf("N040")] = 0xA008;
    cs::menuitemsSh[IndexOf("NA100")] = 0x7B;
    const auto written = cs::menuitemsSh;
    st::writeshotcut();
    const std::string bytes = settings_test::ReadBytes(Path("TEV64horoKZshortcut.ivm"));
    // Ids are padded with blanks to six columns before the text, so a command with no key writes
    // as "N001  ".
    EXPECT_NE(bytes.find("\r\nN040  Shift+Alt+BkSp\r\n"), std::string::npos);  // four letters: two blanks
    EXPECT_NE(bytes.find("\r\nNA100 F12\r\n"), std::string::npos);             // five letters: one blank
    EXPECT_EQ(bytes.substr(0, 8), "N001  \r\n");

    cs::menuitemsSh = {};
    EXPECT_EQ(st::readshotcut(cs::ShortcutFileName), 0);
    EXPECT_EQ(cs::menuitemsSh, written);
}

TEST_F(SettingsFolder, ShortcutWriteFailureRaises)
{
    // A folder that does not exist makes the writer throw rtl::EInOutError instead of returning a
    // code.
    cs::BaseSettei.SYSTEMDAT = Dir + "/missing/";
    cs::menuitemsSh[0] = 0x70;
    EXPECT_THROW(st::writeshotcut(), rtl::EInOutError);
    EXPECT_EQ(cs::menuitemsSh[0], 0x70);
}

TEST_F(SettingsFolder, FactoryShortcutFiles)
{
    const std::string folder = settings_test::ShippedSystemFolder();
    const std::string bytes = settings_test::ReadBytes(folder + "TEV64horoKZshortcut.ivm");
    // The user file and the factory file are shipped with identical bytes.
    EXPECT_EQ(bytes, settings_test::ReadBytes(folder + st::FactoryShortcutFileName()));

    // 177 CR LF lines, the ids in table order.
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t end = bytes.find("\r\n", pos);
        // Every line, the last included, must end in CR LF.
        ASSERT_NE(end, std::string::npos);
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    ASSERT_EQ(lines.size(), 177u);
    for (size_t i = 0; i < 177; ++i) EXPECT_EQ(lines[i].substr(0, 6), (std::string(st::menuitemsId[i]) + "      ").substr(0, 6)) << i;

    // SYSTEMDAT points at the shipped folder so that the factory file is read from there.
    cs::BaseSettei.SYSTEMDAT = folder;
    ASSERT_EQ(st::readshotcut(st::FactoryShortcutFileName()), 0);
    const struct {
        const char* Id;
        uint16_t Code;
    } rows[] = {{"N101", 0x70},   {"N115", 0x7B},   {"N118", 0x7A},   {"N130", 0x4041}, {"N149", 0x4047},
                {"N201", 0x404E}, {"N202", 0x404F}, {"N301", 0x4054}, {"N371", 0x34},   {"N405", 0x207B},
                {"N701", 0x4053}, {"N900", 0x4051}, {"N099", 0},      {"N001", 0},      {"NA002", 0},
                {"N316", 0x407A}, {"N317", 0x407B}, {"N604", 0x207A}};
    for (const auto& r : rows) EXPECT_EQ(cs::menuitemsSh[IndexOf(r.Id)], r.Code) << r.Id;
    // Every text in the files names a key, and no key stands for two commands.
    std::set<uint16_t> used;
    for (size_t i = 0; i < 177; ++i) {
        // A line longer than six columns carries a text. That text must give a nonzero code that
        // no earlier command holds.
        if (lines[i].size() > 6) {
            EXPECT_NE(cs::menuitemsSh[i], 0) << lines[i];
            EXPECT_TRUE(used.insert(cs::menuitemsSh[i]).second) << lines[i];
        }
    }
    EXPECT_GT(used.size(), 80u);
}

TEST(ShortcutAssignments, NamesTheMenuItemsAndGivesEachKeyOnce)
{
    // ChartStateReset clears the shared table before the keys are placed.
    cs::ChartStateReset();
    cs::menuitemsSh[IndexOf("N002")] = 0x4053;
    cs::menuitemsSh[IndexOf("N701")] = 0x4053;
    cs::menuitemsSh[IndexOf("NA002")] = 0x7A;
    // Builds one entry per command in table order. MenuItem is the menu item's name: NA002 gives
    // NA02.
    const std::vector<st::TMenuShortcut> items = st::ShortcutAssignments();
    ASSERT_EQ(items.size(), 177u);
    EXPECT_EQ(items[IndexOf("N002")].MenuItem, "N002");
    EXPECT_EQ(items[IndexOf("N002")].ShortCut, 0x4053);
    // The earlier command in the table keeps a shared key, and the later one is listed with 0.
    EXPECT_EQ(items[IndexOf("N701")].ShortCut, 0);  // the earlier command keeps the key
    EXPECT_EQ(items[IndexOf("NA002")].MenuItem, "NA02");
    EXPECT_EQ(items[IndexOf("NA002")].ShortCut, 0x7A);
    EXPECT_EQ(items[IndexOf("N900")].MenuItem, "N900");
    EXPECT_EQ(items[IndexOf("N900")].ShortCut, 0);
    EXPECT_EQ(cs::menuitemsSh[IndexOf("N701")], 0x4053);  // the table itself is left alone
}

TEST(AssignShortcutKey, OneCommandPerKey)
{
    cs::ChartStateReset();
    const size_t n701 = IndexOf("N701"), n002 = IndexOf("N002"), n900 = IndexOf("N900");
    cs::menuitemsSh[n701] = 0x4053;
    cs::menuitemsSh[n002] = 0x4053;
    // Giving a key to one command clears it from every other command that held it.
    EXPECT_TRUE(st::AssignShortcutKey(static_cast<int32_t>(n701), 0x4053));
    EXPECT_EQ(cs::menuitemsSh[n701], 0x4053);
    EXPECT_EQ(cs::menuitemsSh[n002], 0);

    EXPECT_TRUE(st::AssignShortcutKey(static_cast<int32_t>(n900), 0xA008));  // Shift+Alt+BkSp
    EXPECT_EQ(cs::menuitemsSh[n900], 0xA008);

    // Ctrl+Alt+F1 is not in the list: nothing assigned, yet no other command keeps it.
    cs::menuitemsSh[n002] = 0xC070;
    // A code missing from menuitemsKey returns false and leaves the command's old key in place,
    // yet its other holder is still cleared.
    EXPECT_FALSE(st::AssignShortcutKey(static_cast<int32_t>(n701), 0xC070));
    EXPECT_EQ(cs::menuitemsSh[n701], 0x4053);
    EXPECT_EQ(cs::menuitemsSh[n002], 0);
    // Index 177 is past the table, so the call returns false.
    EXPECT_FALSE(st::AssignShortcutKey(177, 0x70));
}

}  // namespace

namespace {

TEST(ShortcutTitles, MenuCommandAndSubMenuTexts)
{
    TEV64vmqxcommA1::LanguageDataString texts;
    // Each language text is named by its index, so a title shows which texts it joins.
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = "t" + std::to_string(i);
    // A title joins language texts with '/' from the top menu down to the command. Example: N141
    // gives t10/t25/t26.
    const auto titles = st::ShortcutTitles(texts);
    const struct {
        const char* Id;
        const char* Title;
    } rows[] = {{"N001", "t1/t2"},          {"N030", "t1/t225"},        {"N099", "t1/t9"},
                {"N131", "t10/t24"},        {"N141", "t10/t25/t26"},    {"N149", "t10/t25/t34"},
                {"N154", "t10/t144/t148"},  {"N130", "t479/t23"},       {"NA002", "t479/t480"},
                {"NA112", "t479/t493"},     {"N209", "t35/t44"},        {"N215", "t35/t45/t50"},
                {"N255", "t35/t191"},       {"N286", "t35/t279/t306"},  {"N390", "t57/t228"},
                {"N319", "t57/t66/t199"},   {"N364", "t57/t66/t275"},   {"N339", "t57/t80/t89"},
                {"N350", "t57/t90/t100"},   {"N376", "t57/t280/t286"},  {"N407", "t101/t108"},
                {"N510", "t109/t119"},      {"N605", "t120/t125"},      {"N703", "t126/t129"},
                {"N800", "t130"},           {"N900", "t131"}};
    for (const auto& r : rows) EXPECT_EQ(titles[IndexOf(r.Id)], r.Title) << r.Id;
}

}  // namespace
