// The chart-settings dialog TForm701, offscreen: the loader, the commands, the slots, the epoch
// controls and the expert mode, with pictures of every page.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>
#include <QWidget>

#include "../../vcl/harness.h"
#include "horoscope/settings/dialogs/form701.h"
#include "platform/vcl/vcl.h"
#include "settings_fixture.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;

// These record each call made through st::Form701ChartApply. SetUp clears them, so a test sees
// only the calls its own clicks make.
vcl::TObject* ApplySender = nullptr;
int ApplyCount = 0;
void RecordApply(vcl::TObject* sender)
{
    ApplySender = sender;
    ++ApplyCount;
}
// -1 means Form701ChartHiddenButtons was never called, 1 means it was last called with true, and 0
// means with false.
int HiddenShown = -1;
void RecordHidden(bool visible) { HiddenShown = visible ? 1 : 0; }

// The fixture builds on the settings folder. It loads both shipped language files, copies in the
// three colour presets and TEV64horoKZc.ivm, installs the factory settings as the live ones, and
// points both chart callbacks at the recorders. TearDown closes the form first and only then
// clears the callbacks.
class SettingsDialog : public settings_test::SettingsFolder {
protected:
    void SetUp() override
    {
        SettingsFolder::SetUp();
        const std::string langu = settings_test::ShippedSystemFolder() + "langu/";
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(langu + "TEV64horoKZ.jpn", cs::LanguageDataStr), 0);
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(langu + "TEV64common.jpn", cs::LanguageDataStr2), 0);
        // Entry 432 is given a fixed text, so any message built from it has a known content.
        cs::LanguageDataStr[432] = " に書き込めません";
        for (const char* f : {"TEV64horoKZColorWhite.ivm", "TEV64horoKZColorBlue.ivm", "TEV64horoKZColorBlack.ivm",
                              "TEV64horoKZc.ivm"})
            CopyShipped(f);
        // The live settings: the factory ones with the white colours, as after a first start.
        st::InsFactoryDefaults();
        // Tab 0 is selected, and the apply and hidden-button records are cleared before the
        // callbacks are installed.
        cs::ChartTabNumber = 0;
        ApplyCount = 0;
        ApplySender = nullptr;
        HiddenShown = -1;
        st::Form701ChartApply = &RecordApply;
        st::Form701ChartHiddenButtons = &RecordHidden;
    }
    void TearDown() override
    {
        Close();
        st::Form701ChartApply = nullptr;
        st::Form701ChartHiddenButtons = nullptr;
        SettingsFolder::TearDown();
    }
    /// What the chart window's settings command does before the dialog runs modally.
    void Open()
    {
        // The order matters. The live settings are backed up before the form exists, and
        // st::Form701 is set before Form701Set. Form701Set fills the controls from the live
        // settings into the K working copies. Button14 is enabled before the form is shown.
        st::BaseSetteiBakup();
        Form = new st::TForm701(vcl::Application);
        st::Form701 = Form;
        Form->Form701SetCaption();
        st::Form701Set();
        Form->Button14->Enabled = true;
        vcltest::ShowForm(Form);
    }
    // Close can run both in the middle of a test and again in TearDown. The second run deletes
    // nullptr and is harmless. Clearing st::Form701 lets the next Open start a fresh form.
    void Close()
    {
        delete Form;
        Form = nullptr;
        st::Form701 = nullptr;
    }
    // The live settings are rendered as slot text, with TabNameAuto appended, so equality checks
    // also cover the tab-name flag.
    static std::string LiveSettings()
    {
        std::string all;
        for (const std::string& line : st::SlotLines(st::CaptureSlot())) all += line + "\n";
        return all + std::to_string(cs::TabNameAuto);
    }
    // The page is made active and events are run before the click at (500, 400), so TabSheet4 is
    // laid out under that point when the modifiers are applied.
    void ClickStartPage(vcl::TShiftState shift)
    {
        Form->PageControl1->ActivePage = Form->TabSheet4;
        vcltest::ProcessEvents();
        vcltest::ClickAt(Form->TabSheet4, 500, 400, shift);
    }

    st::TForm701* Form = nullptr;
};

// Only Shift, Ctrl and Alt held together count as a hidden click; Shift with Ctrl alone does not
// (SixthClickAsksAndTheRightCodeOpens).
const vcl::TShiftState AllThree(vcl::ssShift | vcl::ssCtrl | vcl::ssAlt);

// An empty entry 454 is replaced with the default caption, and the default is written back into
// the language table.
TEST_F(SettingsDialog, EmptyTabNameTextGetsItsDefaultAndKeepsIt)
{
    cs::LanguageDataStr[454] = "";
    Open();
    EXPECT_EQ(Form->CheckBox3->Caption(), "タブ名自動更新");
    EXPECT_EQ(cs::LanguageDataStr[454], "タブ名自動更新");
    EXPECT_EQ(Form->Caption(), cs::LanguageDataStr[365]);
    EXPECT_EQ(Form->PageControl1->ActivePage(), Form->TabSheet1);
}

// Point 0 is switched on and point 1 is off. The orbs, the return kind, TabNameAuto and dg are all
// non-default, so each control shows whether the loader read it.
TEST_F(SettingsDialog, LoaderFillsControlsWithoutChangingSettings)
{
    cs::UserPointT[0] = 1;
    cs::UserPoint[0] = 95.7;
    cs::UserPointB[0] = -2.6;
    cs::UserPointT[1] = 0;
    cs::UserPoint[1] = 200.0;
    cs::TpkOrbW = 3;
    cs::TpkOrbT = 1;
    cs::ChartV[0].TITRAN = 3;  // lunar return
    cs::TabNameAuto = 1;
    cs::dg = 1;
    Open();
    // 95.7 = 3 * 30 + 5.7, which gives ComboBox1 index 3, ScrollBar1 at the whole 5 degrees, and
    // Edit1 showing 5.7.
    EXPECT_EQ(Form->ComboBox1->ItemIndex(), 3);
    EXPECT_EQ(Form->ScrollBar1->Position(), 5);
    EXPECT_EQ(Form->Edit1->Text(), "5.7");
    EXPECT_EQ(Form->Edit29->Text(), "-2.6");
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Form->ComboBox1, Form->Edit1, Form->ScrollBar1,
                                                                  Form->Edit29, Form->StaticText6})
        EXPECT_TRUE(c->Enabled()) << c->Name;
    // Point 1 has UserPointT 0, so its five controls are disabled.
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Form->ComboBox4, Form->Edit4, Form->ScrollBar7,
                                                                  Form->Edit5, Form->StaticText4})
        EXPECT_FALSE(c->Enabled()) << c->Name;
    // The points are read back from the controls once: nothing is cut to whole degrees.
    EXPECT_NEAR(cs::KUserPoint[0], 95.7, 1e-9);
    // The working copies keep the fractions, even though ScrollBar1 only holds whole degrees.
    EXPECT_NEAR(cs::KUserPointB[0], -2.6, 1e-9);
    EXPECT_NEAR(cs::KUserPoint[1], 200.0, 1e-9);
    EXPECT_EQ(Form->StaticText6->Caption().rfind("RA=", 0), 0u);
    EXPECT_EQ(Form->Edit10->Text(), "2");
    EXPECT_EQ(Form->Edit11->Text(), "0");
    EXPECT_EQ(Form->RadioGroup12->ItemIndex(), 1);
    EXPECT_EQ(cs::KChartV[0].TITRAN, 3);
    // TabNameAuto 1 shows as an unchecked box, and opening the dialog leaves the flag at 1.
    EXPECT_FALSE(Form->CheckBox3->Checked());
    EXPECT_EQ(cs::TabNameAuto, 1);
    EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 1);
    // StringGrid5 is the orb grid: row 5 is labelled "T-T", and the factory orb in column 1, row 0
    // is 6.
    EXPECT_EQ(Form->StringGrid5->Cells[0][5](), "T-T");
    EXPECT_EQ(Form->StringGrid5->Cells[1][0](), "6");
}

// The dialog is opened and closed once for each BUNTEN from 0 to 4. The six epoch controls are
// enabled only when BUNTEN is 4.
TEST_F(SettingsDialog, EpochControlsOnlyForTheFixedEpoch)
{
    for (uint8_t mode = 0; mode <= 4; ++mode) {
        cs::BaseSettei.BUNTEN = mode;
        Open();
        for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Form->StaticText10, Form->ScrollBar4,
                                                                      Form->ScrollBar5, Form->ScrollBar6,
                                                                      Form->Button12, Form->Button27})
            EXPECT_EQ(c->Enabled(), mode == 4) << c->Name << " mode " << int(mode);
        Close();
    }
    // Choosing the fixed epoch in the dialog turns them on.
    cs::BaseSettei.BUNTEN = 2;
    Open();
    Form->RadioGroup8->ItemIndex = 4;
    // Choosing item 4 writes KBUNTEN and enables the epoch controls at once, without reopening the
    // dialog.
    EXPECT_EQ(cs::KBUNTEN, 4);
    EXPECT_TRUE(Form->ScrollBar4->Enabled());
}

// BUNTEN is set again after InsFastSet so that it is 4 when Open runs. Button27 moves the epoch to
// {2, 94, 6}, and Button12 moves it to EpochResetBars.
TEST_F(SettingsDialog, FactoryEpochAndItsResets)
{
    cs::LanguageDataStr2[420] = "年";
    cs::LanguageDataStr2[421] = "月";
    cs::LanguageDataStr2[422] = "日";
    cs::BaseSettei.BUNTEN = 4;
    st::InsFastSet();
    cs::BaseSettei.BUNTEN = 4;
    Open();
    EXPECT_EQ(Form->StaticText10->Caption(), "228年1月1日");
    EXPECT_EQ(Form->ScrollBar4->Position(), 2);
    EXPECT_EQ(Form->ScrollBar5->Position(), 28);
    EXPECT_EQ(Form->ScrollBar6->Position(), 1);
    vcltest::Click(Form->Button27);
    EXPECT_EQ(Form->StaticText10->Caption(), "294年6月1日");
    vcltest::Click(Form->Button12);
    EXPECT_EQ(Form->StaticText10->Caption(), "128年1月1日");
}

TEST_F(SettingsDialog, CancelLeavesEveryLiveSettingAlone)
{
    cs::ChartV[0].TITRAN = 3;
    cs::UserPointT[2] = 1;
    cs::UserPoint[2] = 95.7;
    cs::UserPointB[2] = -2.6;
    cs::ChartWindoeX = 1234;
    cs::ChartWindoeY = 777;
    cs::TabNameAuto = 0;
    // The snapshot is taken before Open, so changes made inside the dialog are compared against
    // the settings as they were beforehand.
    const std::string before = LiveSettings();
    Open();
    Form->RadioGroup10->ItemIndex = 4;
    Form->RadioGroup12->ItemIndex = 0;
    Form->RadioGroup15->ItemIndex = 6;
    // Button33 closes the dialog with ModalResult 1. The live settings stay unchanged and the
    // apply callback is never called.
    vcltest::Click(Form->Button33);
    EXPECT_EQ(Form->ModalResult(), 1);
    EXPECT_EQ(LiveSettings(), before);
    EXPECT_EQ(cs::ChartV[0].TITRAN, 3);
    EXPECT_EQ(ApplyCount, 0);
}

// Point 3 sits at 360.25. The test then checks 適用 (Button14), which applies and stays open,
// against 決定 (Button38), which copies the working settings into the live ones and closes.
TEST_F(SettingsDialog, ApplyAndDecideCopyBack)
{
    cs::UserPointT[3] = 1;
    cs::UserPoint[3] = 360.25;
    cs::UserPointB[3] = -0.5;
    Open();
    EXPECT_EQ(Form->ComboBox5->ItemIndex(), 0);
    EXPECT_NE(Form->StaticText5->Caption().find("DC=-000"), std::string::npos) << Form->StaticText5->Caption();
    Form->RadioGroup12->ItemIndex = 1;
    // Choosing RadioGroup12 item 1 writes TITRAN 5 into the working copy only; cs::ChartV is not
    // touched until Button14.
    EXPECT_EQ(cs::KChartV[0].TITRAN, 5);
    Form->RadioGroup1->ItemIndex = 1;
    Form->RadioGroup15->ItemIndex = 6;
    Form->Edit8->Text = "4.5";
    vcltest::Click(Form->Button14);
    // Button14 calls the apply callback exactly once, passing itself as sender.
    EXPECT_EQ(ApplyCount, 1);
    EXPECT_EQ(ApplySender, Form->Button14);
    EXPECT_EQ(Form->ModalResult(), 0) << "適用 keeps the dialog open";
    EXPECT_EQ(cs::ChartV[0].TITRAN, 5);
    EXPECT_EQ(cs::dg, 1);
    EXPECT_EQ(cs::ChartWindoeX, 0);
    EXPECT_DOUBLE_EQ(cs::TokOrbW, 4.5);
    Form->RadioGroup12->ItemIndex = 0;
    vcltest::Click(Form->Button38);
    EXPECT_EQ(Form->ModalResult(), 1);
    EXPECT_EQ(cs::ChartV[0].TITRAN, 0);
    // 360.25 comes back as 0.25, because it is wrapped into one turn rather than cut to whole
    // degrees.
    EXPECT_NEAR(cs::UserPoint[3], 0.25, 1e-9) << "normalised, never truncated";
    EXPECT_NEAR(cs::UserPointB[3], -0.5, 1e-9);
}

// Esc is tried on the aspect grid, an edit box, a radio group and the point grid, in that order.
// Only the point grid closes the dialog.
TEST_F(SettingsDialog, EscClosesOnlyFromTheFormAndThePointGrids)
{
    Open();
    vcltest::PressKey(Form->StringGrid3, vcl::VK_ESCAPE);
    EXPECT_EQ(Form->ModalResult(), 0);
    // StringGrid1 is on TabSheet1, which is made active and laid out before the key is sent.
    Form->PageControl1->ActivePage = Form->TabSheet1;
    vcltest::ProcessEvents();
    vcltest::PressKey(Form->Edit1, vcl::VK_ESCAPE);
    EXPECT_EQ(Form->ModalResult(), 0);
    vcltest::PressKey(Form->RadioGroup3, vcl::VK_ESCAPE);
    EXPECT_EQ(Form->ModalResult(), 0);
    vcltest::PressKey(Form->StringGrid1, vcl::VK_ESCAPE);
    EXPECT_EQ(Form->ModalResult(), 1);
}

// The live orbs, TokOrbW, TpkOrbW, BUNTEN and background colour are all changed first, so the
// reset by Button36 shows in each of them.
TEST_F(SettingsDialog, ResetGivesFactorySettingsWithWhiteColours)
{
    cs::orb[0][0] = 9;
    cs::TokOrbW = 7;
    cs::TpkOrbW = 6;
    cs::BaseSettei.BUNTEN = 0;
    cs::ChartColor.Back = 0x123456;
    Open();
    Form->Edit8->Text = "8";
    vcltest::Click(Form->Button36);
    st::TColorPreset white;
    // The white preset is read again straight from its file, and both the live and the working
    // background must equal it.
    ASSERT_EQ(st::ReadColorInto(Path("TEV64horoKZColorWhite.ivm"), white.Cacolor, white.Caline, white.ChartColor), 0);
    EXPECT_EQ(cs::ChartColor.Back, white.ChartColor.Back);
    EXPECT_EQ(cs::KChartColor.Back, white.ChartColor.Back);
    EXPECT_DOUBLE_EQ(cs::orb[0][0], 6);
    EXPECT_DOUBLE_EQ(cs::Korb[0][0], 6);
    EXPECT_DOUBLE_EQ(cs::TokOrbW, 3);
    // The controls show the defaults, so 決定 right after keeps them.
    EXPECT_EQ(Form->Edit8->Text(), "3");
    EXPECT_EQ(Form->Edit10->Text(), "2");
    EXPECT_EQ(Form->RadioGroup8->ItemIndex(), 2);
    EXPECT_EQ(Form->StringGrid5->Cells[1][0](), "6");
    // Button38 right after the reset must keep exactly the reset settings, which shows the
    // controls were refilled to match them.
    const std::string reset = LiveSettings();
    vcltest::Click(Form->Button38);
    EXPECT_EQ(LiveSettings(), reset);
}

// Selecting list row 3 makes slot 3 current. Button41 stores only after a yes, writing
// TEV64horoKZ03.ivm and making the stored settings live. The message it shows names both the slot
// caption and the file.
TEST_F(SettingsDialog, StoreAndLoadASlot)
{
    vcltest::TDialogScript dialogs;
    cs::Dhoro3nptInsNumber = 0;
    Open();
    Form->ListBox13->ItemIndex = 3;
    // Setting ItemIndex alone is followed by a direct call to ListBox13Click, and
    // Dhoro3nptInsNumber is checked only after that call.
    Form->ListBox13Click(Form->ListBox13);
    EXPECT_EQ(cs::Dhoro3nptInsNumber, 3);
    Form->Edit28->Text = "私の設定";
    Form->RadioGroup10->ItemIndex = 4;  // Koch
    Form->Edit8->Text = "2.5";
    // Declined: nothing is written.
    dialogs->ThenAnswer(vcl::mrNo);
    vcltest::Click(Form->Button41);
    EXPECT_FALSE(std::filesystem::exists(Path("TEV64horoKZ03.ivm")));
    EXPECT_EQ(cs::ChartV[0].TIHOUSE, 0);
    dialogs->ThenAnswer(vcl::mrYes);
    vcltest::Click(Form->Button41);
    ASSERT_EQ(dialogs->Requests.size(), 2u);
    EXPECT_NE(dialogs->Requests[1].Text.find("私の設定"), std::string::npos);
    EXPECT_NE(dialogs->Requests[1].Text.find("TEV64horoKZ03.ivm"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Path("TEV64horoKZ03.ivm")));
    EXPECT_EQ(cs::ChartV[0].TIHOUSE, 4);
    EXPECT_EQ(Form->ListBox13->Items->Strings[3], "私の設定");
    // The caption is cleared in memory and read back from disk, which shows the stored name
    // reached the caption file.
    cs::nptInsCaption[3].clear();
    ASSERT_EQ(st::Dhoro3nptInsCaptionRead(), 0);
    EXPECT_EQ(cs::nptInsCaption[3], "私の設定");
    Close();

    // Other settings now; loading slot 3 brings the stored ones back into live and controls.
    st::InsFastSet();
    cs::TokOrbW = 3;
    cs::Dhoro3nptInsNumber = 0;
    Open();
    EXPECT_EQ(Form->RadioGroup10->ItemIndex(), 0);
    Form->ListBox13->ItemIndex = 3;
    vcltest::Click(Form->Button40);
    EXPECT_EQ(cs::Dhoro3nptInsNumber, 3);
    EXPECT_EQ(cs::ChartV[0].TIHOUSE, 4);
    EXPECT_EQ(Form->RadioGroup10->ItemIndex(), 4);
    EXPECT_EQ(Form->Edit8->Text(), "2.5");
    EXPECT_EQ(Form->Edit28->Text(), "私の設定");
}

// The sixteen slot names fill their list, each on its own row with a blank pixel row before
// the next name.
TEST_F(SettingsDialog, SlotNamesKeepApartInTheirList)
{
    Open();
    vcl::TListBox* list = Form->ListBox13;
    list->ItemIndex = 5;  // a highlighted row among them
    vcltest::ProcessEvents();
    ASSERT_EQ(list->Items->Count(), 16);
    EXPECT_LE(list->ItemRect(15).Bottom, list->ClientHeight());
    // The list's client area is grabbed once and each row is scanned in that image.
    const QImage image = list->ClientWidget()->grab().toImage();
    const int w = image.width();
    // A scanline holds ink when it is not all of the colour at its right end (the row's background).
    auto inked = [&](int y) {
        for (int x = 1; x < w - 2; ++x)
            if (image.pixel(x, y) != image.pixel(w - 2, y)) return true;
        return false;
    };
    // previousLast holds the last inked scanline of the row above. The next row's first inked line
    // must be at least two lines lower, which leaves one blank line between them.
    int previousLast = -1;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const vcl::TRect r = list->ItemRect(i);
        int first = -1, last = -1;
        for (int y = r.Top; y < r.Bottom; ++y)
            if (inked(y)) {
                if (first < 0) first = y;
                last = y;
            }
        ASSERT_GE(first, 0) << "the name is drawn";
        if (previousLast >= 0) {
            EXPECT_LT(previousLast + 1, first) << "touches the name above";
        }
        previousLast = last;
    }
}

// Each grid click flips bit 0 of a KVbyte working entry, and KVbyte2 must follow it. Cells are 21
// pixels apart, so (2 * 21 + 3, 3 * 21 + 3) lands in column 2, row 3, which is point 25 on ring 1.
TEST_F(SettingsDialog, GridClicksAndButtonsEditTheWorkingCopies)
{
    Open();
    const uint8_t sunN1 = cs::KVbyte[0][0];
    const uint8_t moonP2 = cs::KVbyte[25][1];
    // Point grid: the cell of the Sun on row N1, and of point 25 on row P2 (column 2, row 3).
    const vcl::TRect sun = Form->StringGrid1->CellRect(1, 0);
    vcltest::ClickAt(Form->StringGrid1, sun.Left + 10, sun.Top + 10);
    EXPECT_EQ(cs::KVbyte[0][0], sunN1 ^ 1);
    EXPECT_EQ(cs::KVbyte2[0][0], cs::KVbyte[0][0]);
    vcltest::ClickAt(Form->StringGrid1, 2 * 21 + 3, 3 * 21 + 3);
    EXPECT_EQ(cs::KVbyte[25][1], moonP2 ^ 1);
    EXPECT_EQ(cs::KVbyte[0][0], sunN1 ^ 1) << "another cell";
    // The space bar on the focused cell acts as a click there.
    vcltest::ClickAt(Form->StringGrid1, sun.Left + 10, sun.Top + 10);
    EXPECT_EQ(cs::KVbyte[0][0], sunN1);
    vcltest::PressKey(Form->StringGrid1, vcl::VK_SPACE);
    EXPECT_EQ(cs::KVbyte[0][0], sunN1 ^ 1);
    EXPECT_EQ(Form->ModalResult(), 0);
    // Button3 sets every one of the 48 × 3 entries to 1, and Button1 clears them.
    vcltest::Click(Form->Button3);  // 非表示
    for (int p = 0; p < 48; ++p)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(cs::KVbyte[p][r], 1) << p << " " << r;
    vcltest::Click(Form->Button1);  // 全表示
    EXPECT_EQ(cs::KVbyte[47][2], 0);

    // Aspect kinds: the conjunction of N-T, then every kind used.
    Form->PageControl1->ActivePage = Form->TabSheet2;
    vcltest::ProcessEvents();
    // Grid cell (1, 2) holds Kat[2][0], and one click flips its bit 0.
    const uint8_t conjunction = cs::Kat[2][0];
    const vcl::TRect cell = Form->StringGrid3->CellRect(1, 2);
    vcltest::ClickAt(Form->StringGrid3, cell.Left + 5, cell.Top + 5);
    EXPECT_EQ(cs::Kat[2][0], conjunction ^ 1);
    vcltest::Click(Form->Button15);
    for (int k = 0; k < 26; ++k) EXPECT_EQ(cs::Kat[5][k], 0) << k;
    // Orb presets refill the orb grid.
    vcltest::Click(Form->Button26);
    EXPECT_EQ(Form->StringGrid5->Cells[1][0](), "1");
    EXPECT_DOUBLE_EQ(cs::Korb[0][0], 1);
    vcltest::Click(Form->Button34);
    EXPECT_EQ(Form->StringGrid5->Cells[1][0](), "6");
    EXPECT_EQ(Form->Edit10->Text(), "2");
    // The orb grid's editor opens over the clicked cell; every change is the orb.
    const vcl::TRect orbCell = Form->StringGrid5->CellRect(3, 1);
    vcltest::ClickAt(Form->StringGrid5, orbCell.Left + 5, orbCell.Top + 5);
    ASSERT_TRUE(Form->OrbEditor->Visible());
    vcltest::TypeText(Form->OrbEditor, "2.5");
    EXPECT_DOUBLE_EQ(cs::Korb[1][2], 2.5);
    EXPECT_EQ(Form->StringGrid5->Cells[3][1](), "2.5");
    vcltest::PressKey(Form->OrbEditor, vcl::VK_ESCAPE);
    EXPECT_FALSE(Form->OrbEditor->Visible());
    EXPECT_EQ(Form->ModalResult(), 0) << "Esc in the editor does not close the dialog";
    vcltest::ClickAt(Form->StringGrid5, orbCell.Left + 5, orbCell.Top + 5);
    vcltest::TypeText(Form->OrbEditor, "x");
    EXPECT_DOUBLE_EQ(cs::Korb[1][2], 2.5) << "text that is no orb keeps the orb";
    // None of it is live before 決定.
    EXPECT_DOUBLE_EQ(cs::orb[0][0], 6);
    // 決定 and 適用 refuse a cell that is no orb, with the message, and take nothing.
    vcltest::PressKey(Form->OrbEditor, vcl::VK_ESCAPE);
    ASSERT_EQ(Form->StringGrid5->Cells[3][1](), "x");
    vcltest::TDialogScript dialogs;
    const auto liveOrbs = cs::orb;
    vcltest::Click(Form->Button14);
    vcltest::Click(Form->Button38);
    EXPECT_EQ(Form->ModalResult(), 0) << "the dialog stays open";
    ASSERT_EQ(dialogs->Requests.size(), 2u);
    for (const auto& r : dialogs->Requests) EXPECT_EQ(r.Text, "オーブは 0～180 の数値で入力してください: N-P 'x'");
    EXPECT_EQ(cs::orb, liveOrbs);
}

// The dialog answer XORs the colour it was given, so the result shows the dialog was preset with
// the current background.
TEST_F(SettingsDialog, ColoursByDialogAndByDragging)
{
    vcltest::TDialogScript dialogs;
    Open();
    Form->PageControl1->ActivePage = Form->TabSheet3;
    vcltest::ProcessEvents();
    const int32_t liveBack = cs::ChartColor.Back;
    // 背景色 through the colour dialog, preset with the current colour; Cancel keeps it.
    dialogs->Then([](const vcl::TDialogRequest& r) {
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        a.Color = r.Color ^ 0x112233;
        return a;
    });
    vcltest::Click(Form->Button7);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Kind, vcl::dkColor);
    EXPECT_EQ(cs::KChartColor.Back, liveBack ^ 0x112233);
    dialogs->ThenAnswer(vcl::mrCancel);
    vcltest::Click(Form->Button7);
    EXPECT_EQ(cs::KChartColor.Back, liveBack ^ 0x112233);
    // 感受点色 colours the points too.
    dialogs->Then([](const vcl::TDialogRequest&) {
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        a.Color = 0x00A0B0;
        return a;
    });
    // Button11 sets Plan, and it also sets each point colour in Plans, as Plans[5][2] shows.
    vcltest::Click(Form->Button11);
    EXPECT_EQ(cs::KChartColor.Plan, 0x00A0B0);
    EXPECT_EQ(cs::KChartColor.Plans[5][2], 0x00A0B0);

    // The palette cell of column 5, row 2 onto point 3 of row P2 of the preview.
    vcltest::Drag(Form->StringGrid7, {5 * 17 + 8, 2 * 20 + 9}, Form->Image1, {4 * 20 + 10, 3 * 20 + 10});
    EXPECT_EQ(cs::KChartColor.Plans[27][1], st::dragcolors[5 * 7 + 2]);
    EXPECT_EQ(cs::KChartColor.Plans[27][1], 0x0000FF);
    EXPECT_EQ(cs::KChartColor.Plans[3][1], 0x00A0B0) << "the first person's point keeps its colour";
    // A pen sample on the preview does nothing; on the aspect grid it sets the line style.
    vcltest::Drag(Form->PenSamples[4], {10, 10}, Form->Image1, {4 * 20 + 10, 10});
    EXPECT_EQ(cs::KChartColor.Plans[3][0], 0x00A0B0);
    // (48, 70) lies in the kind 0 column, x 40 to 56, within the wide part of the aspect grid, so
    // pen style 4 lands in Kcaline[0][0].
    vcltest::Drag(Form->PenSamples[4], {10, 10}, Form->StringGrid4, {48, 70});
    EXPECT_EQ(cs::Kcaline[0][0], 4);
    // None of it is live before 決定.
    EXPECT_EQ(cs::ChartColor.Back, liveBack);
    EXPECT_NE(cs::ChartColor.Plans[27][1], 0x0000FF);
}

// Each expert-mode test writes the expert setting file, holding a PAS:= line with the code, before
// opening the dialog.
class ExpertMode : public SettingsDialog {
protected:
    void SetUp() override
    {
        SettingsDialog::SetUp();
        settings_test::WriteBytes(Path("TEV64horoKZexpert.ivm"), "PAS:= Kx7pQ2w\r\n");
        Open();
    }
    vcltest::TDialogScript Dialogs;
};

// Clicks without all three modifiers neither count nor reset the counter. The sixth counted click
// asks for the code. A right answer shows the expert controls (Button30 disabled) and calls the
// hidden-buttons callback with true. An answer that differs only in letter case hides them again
// and counts from 0.
TEST_F(ExpertMode, SixthClickAsksAndTheRightCodeOpens)
{
    for (int i = 0; i < 5; ++i) ClickStartPage(AllThree);
    ClickStartPage(vcl::TShiftState(vcl::ssShift | vcl::ssCtrl));  // does not count
    ClickStartPage({});
    EXPECT_TRUE(Dialogs->Requests.empty());
    EXPECT_EQ(cs::HiddenClickCount, 5);
    EXPECT_FALSE(Form->CheckBox1->Visible());
    Dialogs->ThenAnswer(vcl::mrOk, "Kx7pQ2w");
    ClickStartPage(AllThree);
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkInput);
    EXPECT_EQ(Dialogs->Requests[0].Caption, "パスワード入力");
    EXPECT_EQ(Dialogs->Requests[0].Text, "Pass");
    EXPECT_EQ(Dialogs->Requests[0].Value, "");
    EXPECT_EQ(cs::HiddenClickCount, 6);
    EXPECT_TRUE(Form->CheckBox1->Visible());
    EXPECT_TRUE(Form->CheckBox2->Visible());
    EXPECT_TRUE(Form->CheckBox1->Enabled());
    EXPECT_TRUE(Form->Button30->Visible());
    EXPECT_FALSE(Form->Button30->Enabled());
    EXPECT_EQ(HiddenShown, 1);
    Form->CheckBox1->Checked = true;
    EXPECT_EQ(cs::KDATAoutview, 1);
    // Every further click asks again; a wrong answer closes and counts from 0.
    Dialogs->ThenAnswer(vcl::mrOk, "kx7pq2w");
    ClickStartPage(AllThree);
    EXPECT_EQ(cs::HiddenClickCount, 0);
    EXPECT_FALSE(Form->CheckBox1->Visible());
    EXPECT_FALSE(Form->Button30->Visible());
    EXPECT_EQ(HiddenShown, 0);
    ClickStartPage(AllThree);
    EXPECT_EQ(cs::HiddenClickCount, 1);
}

// Cancel resets the counter to 0. With the setting file removed, the dialog still asks, which is
// why there are two requests, but even the right code is refused.
TEST_F(ExpertMode, CancelOrMissingCodeKeepsItClosed)
{
    for (int i = 0; i < 5; ++i) ClickStartPage(AllThree);
    Dialogs->ThenAnswer(vcl::mrCancel);
    ClickStartPage(AllThree);
    EXPECT_EQ(cs::HiddenClickCount, 0);
    EXPECT_FALSE(Form->CheckBox2->Visible());
    // Without the setting file not even the code that was right opens it.
    std::filesystem::remove(Path("TEV64horoKZexpert.ivm"));
    for (int i = 0; i < 5; ++i) ClickStartPage(AllThree);
    Dialogs->ThenAnswer(vcl::mrOk, "Kx7pQ2w");
    ClickStartPage(AllThree);
    EXPECT_EQ(Dialogs->Requests.size(), 2u);
    EXPECT_EQ(cs::HiddenClickCount, 0);
    EXPECT_FALSE(Form->CheckBox1->Visible());
}

// Point 0 is switched on and BUNTEN is set to 4, so the pictures show the point fields and the
// epoch controls enabled.
TEST_F(SettingsDialog, PicturesOfEveryPage)
{
    cs::UserPointT[0] = 1;
    cs::UserPoint[0] = 95.7;
    cs::UserPointB[0] = -2.6;
    cs::BaseSettei.BUNTEN = 4;
    // The glyphs need the suite's symbol font (made with the suite); without it they show as boxes.
    (void)vcl::LoadSymbolFont(SYMBOL_FONT_FILE);
    Open();
    const std::string dir = SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    const char* names[5] = {"form701_1_display", "form701_2_aspects", "form701_3_colours", "form701_4_calculation",
                            "form701_5_startup"};
    for (int i = 0; i < 5; ++i) {
        Form->PageControl1->ActivePageIndex = i;
        vcltest::ProcessEvents();
        EXPECT_TRUE(vcltest::Grab(Form, dir + "/" + names[i] + ".png"));
    }
    // The orb editor over its cell, and the expert controls shown.
    Form->PageControl1->ActivePage = Form->TabSheet2;
    vcltest::ProcessEvents();
    // OpenOrbEditor and ShowExpertControls are called directly, so these pictures need no clicks
    // and no code dialog.
    Form->OpenOrbEditor(3, 1);
    EXPECT_TRUE(vcltest::Grab(Form, dir + "/form701_2_orb_editor.png"));
    Form->PageControl1->ActivePage = Form->TabSheet4;
    Form->ShowExpertControls(true);
    EXPECT_TRUE(vcltest::Grab(Form, dir + "/form701_5_expert.png"));
}

}  // namespace
