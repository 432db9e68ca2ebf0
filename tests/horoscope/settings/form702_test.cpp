// The shortcut editor TForm702, offscreen: keys pressed on rows found by their pixels, one
// command per key, the factory reset, cancelling and writing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "../../vcl/harness.h"
#include "horoscope/settings/form702/TEV64nptKZ702shortcut.h"
#include "platform/vcl/vcl.h"
#include "settings_fixture.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
namespace sc = TEV64nptKZ702shortcut;

int IndexOf(std::string_view id)
{
    const auto it = std::find(st::menuitemsId.begin(), st::menuitemsId.end(), id);
    EXPECT_NE(it, st::menuitemsId.end()) << id;
    return static_cast<int>(it - st::menuitemsId.begin());
}

class ShortcutEditor : public settings_test::SettingsFolder {
protected:
    void SetUp() override
    {
        SettingsFolder::SetUp();
        const std::string langu = settings_test::ShippedSystemFolder() + "langu/";
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(langu + "TEV64horoKZ.jpn", cs::LanguageDataStr), 0);
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(langu + "TEV64common.jpn", cs::LanguageDataStr2), 0);
        cs::LanguageDataStr[432] = " に書き込めません";
        Applied = 0;
        sc::ApplyShortcutsToMenu = [this] {
            ++Applied;
            AppliedTable = cs::menuitemsSh;
        };
        // The user's file: the factory one with N002 given Ctrl+S as well (an older file).
        CopyShipped("TEV64horoKZshortcut.ivmbk");
        std::string user = settings_test::ReadBytes(Path("TEV64horoKZshortcut.ivmbk"));
        const size_t at = user.find("N002  \r\n");
        ASSERT_NE(at, std::string::npos);
        user.replace(at, 8, "N002  Ctrl+S\r\n");
        settings_test::WriteBytes(Path("TEV64horoKZshortcut.ivm"), user);
        // What the chart window's command does before showing the editor.
        Form = new sc::TForm702(vcl::Application);
        Form->form702SetCaption();
        ASSERT_EQ(st::readshotcut(cs::ShortcutFileName), 0);
        sc::setshotcut();
        Form->setform();
        vcltest::ShowForm(Form);
    }
    void TearDown() override
    {
        delete Form;
        sc::ApplyShortcutsToMenu = nullptr;
        SettingsFolder::TearDown();
    }
    /// Selects a command's row by a click on its key cell (scrolled into view first) and
    /// presses a key there.
    void PressOnRow(int index, uint16_t vk, vcl::TShiftState shift)
    {
        vcl::TStringGrid* g = Form->StringGrid1;
        const int row = index + 1;
        g->TopRow = std::max(1, row - 2);
        vcltest::ProcessEvents();
        const vcl::TRect r = g->CellRect(1, row);
        ASSERT_GT(r.Right, r.Left) << "row " << row << " is in view";
        vcltest::ClickAt(g, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        ASSERT_EQ(g->Row(), row);
        vcltest::PressKey(g, vk, shift);
    }
    std::string KeyGridHolder(const std::string& key) const
    {
        const auto it = std::find(st::menuitemsKey.begin(), st::menuitemsKey.end(), key);
        return Form->StringGrid2->Cells[1][static_cast<int>(it - st::menuitemsKey.begin()) + 1];
    }

    sc::TForm702* Form = nullptr;
    int Applied = 0;
    std::array<uint16_t, 177> AppliedTable{};
};

TEST_F(ShortcutEditor, LayoutCaptionsAndGrids)
{
    EXPECT_EQ(Form->Caption(), "メニュー　ショートカット設定");
    EXPECT_EQ(Form->Button1->Caption(), "決定書込");
    EXPECT_EQ(Form->Button3->Caption(), "初期値に戻す");
    EXPECT_EQ(Form->Button2->Caption(), cs::LanguageDataStr2[2]);
    EXPECT_EQ(Form->StringGrid1->Hint(), cs::LanguageDataStr[437]);
    EXPECT_EQ(Form->StringGrid2->Hint(), cs::LanguageDataStr[438]);
    EXPECT_TRUE(Form->StringGrid1->ShowHint());

    vcl::TStringGrid* g1 = Form->StringGrid1;
    vcl::TStringGrid* g2 = Form->StringGrid2;
    EXPECT_EQ(g1->RowCount(), 178);
    EXPECT_EQ(g1->FixedCols(), 1);  // the key column takes the selection
    EXPECT_GE(static_cast<int>(g1->ColWidths[0]), 180);
    EXPECT_EQ(static_cast<int>(g1->ColWidths[1]), 94);
    EXPECT_EQ(g2->RowCount(), 341);
    EXPECT_EQ(static_cast<int>(g2->ColWidths[0]), 105);
    EXPECT_GE(static_cast<int>(g2->ColWidths[1]), 167);
    // Both columns of both grids are in view, side by side.
    for (vcl::TStringGrid* g : {g1, g2}) {
        const vcl::TRect key = g->CellRect(0, 1), title = g->CellRect(1, 1);
        EXPECT_GT(key.Right, key.Left);
        EXPECT_GE(title.Left, key.Right);
        EXPECT_LE(title.Right, g->ClientWidth());
    }
    // The command grid on the left, the key grid beside it, the buttons below both.
    EXPECT_LE(g1->Left() + g1->Width(), g2->Left());
    EXPECT_LE(g2->Top() + g2->Height(), Form->Panel1->Top());
    EXPECT_LE(Form->Button3->Left() + Form->Button3->Width(), Form->Panel1->Width());
    // Every title fits its column.
    g1->Canvas->Font->Assign(*g1->Font);
    for (int r = 0; r <= 177; ++r)
        EXPECT_LE(g1->Canvas->TextWidth(g1->Cells[0][r]) + 2, static_cast<int>(g1->ColWidths[0])) << r;
    for (const std::string& t : sc::menuitemsTi)
        EXPECT_LE(g1->Canvas->TextWidth(t) + 2, static_cast<int>(g2->ColWidths[1])) << t;

    EXPECT_EQ(g1->Cells[0][0](), cs::LanguageDataStr[465]);
    EXPECT_EQ(g1->Cells[1][0](), cs::LanguageDataStr[466]);
    EXPECT_EQ(g2->Cells[0][0](), cs::LanguageDataStr[466]);
    EXPECT_EQ(g2->Cells[1][0](), cs::LanguageDataStr[465]);
    EXPECT_EQ(g1->Cells[0][1](), "000 " + cs::LanguageDataStr[1] + "/" + cs::LanguageDataStr[2]);
    EXPECT_EQ(g1->Cells[0][12](), "011 " + cs::LanguageDataStr[10] + "/" + cs::LanguageDataStr[11]);  // N101
    EXPECT_EQ(g1->Cells[1][12](), "F1");
    EXPECT_EQ(g1->Cells[0][175](), "174 " + cs::LanguageDataStr[126] + "/" + cs::LanguageDataStr[129]);  // N703
    EXPECT_EQ(g1->Cells[0][177](), "176 " + cs::LanguageDataStr[131]);  // N900
    EXPECT_EQ(g2->Cells[0][1](), "A");
    EXPECT_EQ(g2->Cells[0][340](), "Shift+Alt+BkSp");
    EXPECT_EQ(KeyGridHolder("F1"), sc::menuitemsTi[static_cast<size_t>(IndexOf("N101"))]);
    EXPECT_EQ(KeyGridHolder("Shift+Ctrl+Alt+Z"), "");
    // The old file gives Ctrl+S twice: the list names the later command, the menu only the first.
    EXPECT_EQ(KeyGridHolder("Ctrl+S"), sc::menuitemsTi[static_cast<size_t>(IndexOf("N701"))]);
    EXPECT_EQ(Applied, 1);

    const std::string dir = std::string(SCREENSHOT_DIR);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(vcltest::Grab(Form, dir + "/form702_shortcuts.png"));
    Form->StringGrid1->TopRow = 160;
    vcltest::ProcessEvents();
    EXPECT_TRUE(vcltest::Grab(Form, dir + "/form702_shortcuts_end.png"));
}

TEST_F(ShortcutEditor, KeysOnRowsOneCommandPerKey)
{
    const int n701 = IndexOf("N701"), n002 = IndexOf("N002"), n900 = IndexOf("N900"), n703 = IndexOf("N703");
    const auto sh = [](int i) { return static_cast<size_t>(i); };
    ASSERT_EQ(cs::menuitemsSh[sh(n002)], 0x4053);
    ASSERT_EQ(cs::menuitemsSh[sh(n701)], 0x4053);

    PressOnRow(n701, 'S', vcl::ssCtrl);
    EXPECT_EQ(cs::menuitemsSh[sh(n701)], 0x4053);
    EXPECT_EQ(cs::menuitemsSh[sh(n002)], 0) << "the key left the other command";
    EXPECT_EQ(Form->StringGrid1->Cells[1][n002 + 1](), "");
    EXPECT_EQ(Form->StringGrid1->Cells[1][n701 + 1](), "Ctrl+S");

    // The last row takes a listed key; F1 moves there from N101.
    PressOnRow(n900, vcl::VK_BACK, vcl::TShiftState(vcl::ssShift | vcl::ssAlt));
    EXPECT_EQ(cs::menuitemsSh[sh(n900)], 0xA008);
    EXPECT_EQ(KeyGridHolder("Shift+Alt+BkSp"), sc::menuitemsTi[sh(n900)]);
    PressOnRow(n703, vcl::VK_F1, {});
    EXPECT_EQ(cs::menuitemsSh[sh(n703)], 0x70);
    EXPECT_EQ(cs::menuitemsSh[sh(IndexOf("N101"))], 0);
    EXPECT_EQ(KeyGridHolder("F1"), sc::menuitemsTi[sh(n703)]);

    // A key outside the list assigns nothing, yet no other command keeps it.
    cs::menuitemsSh[sh(n002)] = 0xC070;  // Ctrl+Alt+F1
    PressOnRow(n701, vcl::VK_F1, vcl::TShiftState(vcl::ssCtrl | vcl::ssAlt));
    EXPECT_EQ(cs::menuitemsSh[sh(n701)], 0x4053);
    EXPECT_EQ(cs::menuitemsSh[sh(n002)], 0);
    // Nothing reaches the menu or the file before 決定書込.
    EXPECT_EQ(Applied, 1);
    EXPECT_EQ(settings_test::ReadBytes(Path("TEV64horoKZshortcut.ivm")).find("N703  F1"), std::string::npos);
    // No key is held twice.
    std::set<uint16_t> used;
    for (uint16_t c : cs::menuitemsSh)
        if (c != 0) {
            EXPECT_TRUE(used.insert(c).second) << c;
        }
}

TEST_F(ShortcutEditor, FactoryResetReallyResetsAndStaysOpen)
{
    const auto sh = [](int i) { return static_cast<size_t>(i); };
    PressOnRow(IndexOf("N703"), 'L', vcl::ssCtrl);  // a command the factory file gives no key
    ASSERT_EQ(cs::menuitemsSh[sh(IndexOf("N703"))], 0x404C);
    vcltest::Click(Form->Button3);
    const auto reset = cs::menuitemsSh;
    cs::menuitemsSh = {};
    ASSERT_EQ(st::readshotcut(st::FactoryShortcutFileName()), 0);
    EXPECT_EQ(reset, cs::menuitemsSh);
    EXPECT_EQ(reset[sh(IndexOf("N703"))], 0);
    EXPECT_EQ(reset[sh(IndexOf("N002"))], 0) << "the old file's extra key is gone too";
    EXPECT_EQ(Applied, 2);
    EXPECT_EQ(AppliedTable, reset) << "applied to the menu at once";
    EXPECT_EQ(Form->StringGrid1->Cells[1][IndexOf("N703") + 1](), "");
    EXPECT_EQ(KeyGridHolder("Ctrl+L"), "");
    EXPECT_TRUE(Form->Visible());
    // The user's file is not written.
    EXPECT_NE(settings_test::ReadBytes(Path("TEV64horoKZshortcut.ivm")).find("N002  Ctrl+S"), std::string::npos);

    // Without a factory file the table stays and is applied and listed again.
    std::filesystem::remove(Path(st::FactoryShortcutFileName()));
    PressOnRow(IndexOf("N703"), 'L', vcl::ssCtrl);
    vcltest::Click(Form->Button3);
    EXPECT_EQ(cs::menuitemsSh[sh(IndexOf("N703"))], 0x404C);
    EXPECT_EQ(Applied, 3);
}

TEST_F(ShortcutEditor, CancelDiscardsAtTheNextOpening)
{
    const std::string before = settings_test::ReadBytes(Path("TEV64horoKZshortcut.ivm"));
    PressOnRow(IndexOf("N703"), 'L', vcl::ssCtrl);
    PressOnRow(IndexOf("N701"), 'S', vcl::ssCtrl);
    vcltest::Click(Form->Button2);
    EXPECT_FALSE(Form->Visible());
    EXPECT_EQ(settings_test::ReadBytes(Path("TEV64horoKZshortcut.ivm")), before);
    EXPECT_EQ(Applied, 1) << "the menu keeps its keys";
    // The next opening reads the file again: the new key of N703 is gone, N002 has its key back.
    ASSERT_EQ(st::readshotcut(cs::ShortcutFileName), 0);
    EXPECT_EQ(cs::menuitemsSh[static_cast<size_t>(IndexOf("N703"))], 0);
    EXPECT_EQ(cs::menuitemsSh[static_cast<size_t>(IndexOf("N002"))], 0x4053);
}

TEST_F(ShortcutEditor, WriteAppliesWritesAndCloses)
{
    PressOnRow(IndexOf("N703"), 'L', vcl::ssCtrl);
    PressOnRow(IndexOf("N701"), 'S', vcl::ssCtrl);
    const auto edited = cs::menuitemsSh;
    vcltest::Click(Form->Button1);
    EXPECT_FALSE(Form->Visible());
    EXPECT_EQ(Applied, 2);
    EXPECT_EQ(AppliedTable, edited);
    const std::string bytes = settings_test::ReadBytes(Path("TEV64horoKZshortcut.ivm"));
    EXPECT_NE(bytes.find("\r\nN703  Ctrl+L\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nN002  \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nN701  Ctrl+S\r\n"), std::string::npos);
    cs::menuitemsSh = {};
    ASSERT_EQ(st::readshotcut(cs::ShortcutFileName), 0);
    EXPECT_EQ(cs::menuitemsSh, edited);
    EXPECT_TRUE(settings_test::Messages.empty());
}

TEST_F(ShortcutEditor, WriteFailureIsReportedAndKeepsTheDialog)
{
    PressOnRow(IndexOf("N703"), 'L', vcl::ssCtrl);
    const auto edited = cs::menuitemsSh;
    cs::BaseSettei.SYSTEMDAT = Dir + "/missing/";
    vcltest::Click(Form->Button1);
    ASSERT_EQ(settings_test::Messages.size(), 1u);
    // the file, then its cause and what to do
    EXPECT_EQ(settings_test::Messages[0].rfind(Dir + "/missing/TEV64horoKZshortcut.ivm" + cs::LanguageDataStr[432] + "\n", 0), 0u)
        << settings_test::Messages[0];
    EXPECT_NE(settings_test::Messages[0].find("フォルダがありません"), std::string::npos) << settings_test::Messages[0];
    EXPECT_TRUE(Form->Visible());
    EXPECT_EQ(cs::menuitemsSh, edited);
    EXPECT_EQ(AppliedTable, edited) << "the menu has the new keys";
}

}  // namespace
