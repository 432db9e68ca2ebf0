// The one-wheel settings window offscreen: opening changes nothing, the point and aspect grids,
// orbs, drops from the palette and the line samples, the colour presets, the fixed epoch, and
// the four buttons at the right, with a picture of every page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/language.h"
#include "core/timescale.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/drawing/chart_write.h"
#include "horoscope_small/live_settings.h"
#include "horoscope_small/settings_rules.h"
#include "horoscope_small/settings_window/form701.h"
#include "horoscope_small/wheel_geometry.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"
#include "tests/present_clock.h"

namespace {

namespace fs = std::filesystem;
namespace hs = TEV64horon001;
namespace st = TEV64horon701settei;

std::vector<std::string> Messages;
void RecordMessage(const std::string& text)
{
    Messages.push_back(text);
}
int Redraws = 0;

/// The whole live state as the settings file would hold it.
hs::THoronSettei Live()
{
    hs::THoronSettei s = hs::HoronSettei;
    hs::SetteiFromLiveState(s);
    return s;
}

/// The integers after a key of a preset file, read here independently of the program's reader.
std::vector<long> PresetValues(const std::string& path, const std::string& key)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::istringstream values(line.substr(key.size()));
        std::vector<long> out;
        long v;
        while (values >> v) out.push_back(v);
        return out;
    }
    return {};
}

class SmallSettingsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = vcltest::TempDir("small_settings_window");
        if (!dir_.empty() && dir_.back() == '/') dir_.pop_back();
        hs::ChartStateReset();
        hs::WheelStateReset();
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(SUITE_SOURCE_DIR "/data/sysTEV64/langu/TEV64common.jpn",
                                                    hs::LanguageDataStr2),
                  0);
        hs::BaseSettei.SYSTEMDAT = dir_ + "/";
        hs::BaseSettei.EPHEMERIS = SMALL_EPHEMERIS;
        hs::BaseSettei.ddu = 9.0 / 24;
        for (const char* f : {hs::WhiteColourPreset, hs::BlackColourPreset})
            fs::copy_file(std::string(SUITE_SOURCE_DIR "/data/sysTEV64/") + f, dir_ + "/" + f,
                          fs::copy_options::overwrite_existing);
        hs::ChartData.Dymd = 20240315;
        hs::ChartData.Dhms = 120000;
        hs::ChartData.Dlon = 139.6917;
        hs::ChartData.Dlat = 35.6895;
        monthStart_ = hs::MonthStartTime(20240315, hs::BaseSettei.ddu);
        hs::HoronSettei = hs::DefaultHoronSettei(monthStart_);
        hs::SetteiToLiveState(hs::HoronSettei);
        Messages.clear();
        hs::ShowChartMessage = &RecordMessage;
        Redraws = 0;
        st::Form701ChartWrite = [] { ++Redraws; };
        st::Palette = hs::PaletteFactoryColours;
    }
    void TearDown() override
    {
        delete Form;
        Form = nullptr;
        st::Form701ChartWrite = nullptr;
        hs::ShowChartMessage = nullptr;
        hs::ChartImage = nullptr;
        fs::remove_all(dir_);
    }
    /// What the main window's 設定 command does, without the modal loop.
    void Open()
    {
        Form = new st::TForm701(vcl::Application);
        st::Form701Set();
        Form->PageControl1->ActivePage = Form->TabSheet1;
        vcltest::ShowForm(Form);
    }
    void Page(vcl::TTabSheet* page)
    {
        Form->PageControl1->ActivePage = page;
        vcltest::ProcessEvents();
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    st::TForm701* Form = nullptr;
    std::string dir_;
    int64_t monthStart_ = 0;
    testclock::TFixedUtcClock Clock{1710471600};  // 2024-03-15 03:00 UTC, 12:00 at +09:00
};

// 初期化 fixes the equinox at the start of the present month in the zone of the base settings:
// 15:00 UTC on 30 November is 1 December at +09:00, whatever zone the computer is set to.
TEST_F(SmallSettingsWindow, ResetTakesTheMonthOfThePresentMomentInTheBaseZone)
{
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(1796050800);  // 2026-11-30 15:00 UTC
        Open();
        vcltest::Click(Form->Button36);  // 初期化
        EXPECT_EQ(hs::SyunbuntenTime, hs::MonthStartTime(20261201, 0.375));
        delete Form;
        Form = nullptr;
    }
}

TEST_F(SmallSettingsWindow, OpeningChangesNoSetting)
{
    // Settings that no control can show exactly: a mid-month epoch, odd orbs, an odd house system.
    hs::BaseSettei.BUNTEN = 4;
    hs::SyunbuntenTime = TEV64vmqxcommA1::DYDTtoEphmerisTime(19500817, 153000, hs::BaseSettei.ddu, 0);
    hs::Orbs = {6.25, 5, 3, 2, 1.5, 1, 0.5, 0.25, 1, 0.75};
    hs::THO = 8;
    hs::NOD = 2;
    hs::DegreeFormat = 1;
    const hs::THoronSettei before = Live();
    Open();
    EXPECT_EQ(Live(), before);
    EXPECT_EQ(Form->Caption(), "１重円の設定");
    EXPECT_EQ(Form->Edit1->Text(), "6.25");
    EXPECT_EQ(Form->Edit10->Text(), "0.75");
    EXPECT_EQ(Form->RadioGroup10->ItemIndex(), 8);
    EXPECT_EQ(Form->RadioGroup8->ItemIndex(), 4);
    EXPECT_EQ(Form->RadioGroup7->ItemIndex(), 2);
    EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(Form->StaticText10->Caption(), "1950年8月17日");
    EXPECT_EQ(Form->ScrollBar4->Position(), 19);
    EXPECT_EQ(Form->ScrollBar5->Position(), 50);
    EXPECT_EQ(Form->ScrollBar6->Position(), 8);
    EXPECT_TRUE(Form->ScrollBar4->Enabled());
    EXPECT_EQ(Redraws, 0);
}

TEST_F(SmallSettingsWindow, EpochControlsFollowTheEquinoxMode)
{
    hs::BaseSettei.BUNTEN = 2;
    Open();
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Form->StaticText10, Form->ScrollBar4, Form->ScrollBar5,
                                                                  Form->ScrollBar6, Form->Button12, Form->Button23})
        EXPECT_FALSE(c->Enabled()) << c->Name;
    Form->RadioGroup8->ItemIndex = 4;
    EXPECT_EQ(hs::BaseSettei.BUNTEN, 4);
    EXPECT_TRUE(Form->Button23->Enabled());
    Form->RadioGroup8->ItemIndex = 0;
    EXPECT_FALSE(Form->ScrollBar6->Enabled());
    EXPECT_EQ(hs::HoronSettei.TBU, 0) << "the settings record follows every change";
}

TEST_F(SmallSettingsWindow, PointGridsByClickKeyAndButton)
{
    hs::PLT.fill(0);
    hs::AST.fill(0);
    Open();
    vcltest::ClickAt(Form->StringGrid1, 10, 10);  // the empty first column
    for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(hs::PLT[k] + hs::AST[k], 0) << k;
    const vcl::TRect vertex = Form->StringGrid1->CellRect(13, 0);  // point 12
    vcltest::ClickAt(Form->StringGrid1, vertex.Left + 5, vertex.Top + 5);
    EXPECT_EQ(hs::PLT[12], 1);
    EXPECT_EQ(hs::AST[12], 1);
    // Clicking the hidden point in the aspect-line grid leaves it without lines.
    vcltest::ClickAt(Form->StringGrid2, vertex.Left + 5, vertex.Top + 5);
    EXPECT_EQ(hs::AST[12], 1);
    // Space toggles the point of the selected column.
    const vcl::TRect moon = Form->StringGrid2->CellRect(2, 0);
    vcltest::ClickAt(Form->StringGrid2, moon.Left + 5, moon.Top + 5);
    EXPECT_EQ(hs::AST[1], 1);
    vcltest::PressKey(Form->StringGrid2, vcl::VK_SPACE);
    EXPECT_EQ(hs::AST[1], 0);
    EXPECT_EQ(Form->StringGrid2->Col(), 2);
    vcltest::Click(Form->Button2);  // 標準
    for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(hs::PLT[k], k >= 12 ? 1 : 0) << k;
    EXPECT_EQ(hs::HoronSettei.PLT, hs::PLT);
    Form->RadioGroup1->ItemIndex = 1;
    EXPECT_EQ(hs::DegreeFormat, 1);
}

TEST_F(SmallSettingsWindow, AspectGridAndOrbFields)
{
    Open();
    Page(Form->TabSheet2);
    vcltest::ClickAt(Form->StringGrid3, 5, 5);  // the first column turns every aspect off
    for (uint8_t u : hs::AspectUse) EXPECT_EQ(u, 1);
    const vcl::TRect trine = Form->StringGrid3->CellRect(9, 0);  // aspect index 8, 120 degrees
    vcltest::ClickAt(Form->StringGrid3, trine.Left + 4, trine.Top + 4);
    EXPECT_EQ(hs::AspectUse[8], 0);
    vcltest::PressKey(Form->StringGrid3, vcl::VK_SPACE);
    EXPECT_EQ(hs::AspectUse[8], 1);
    vcltest::PressKey(Form->StringGrid3, vcl::VK_ESCAPE);
    EXPECT_EQ(Form->ModalResult(), 0) << "the aspect grid does not close the window";
    vcltest::Click(Form->Button16);  // 一種
    EXPECT_EQ(hs::AspectUse[8], 0);
    EXPECT_EQ(hs::AspectUse[1], 1);

    // Every change of a field to a number is the orb; what is no number leaves the orb.
    Form->Edit3->Text = "";
    vcltest::TypeText(Form->Edit3, "2.5");
    EXPECT_DOUBLE_EQ(hs::Orbs[2], 2.5);
    const double parallel = hs::Orbs[8];
    Form->Edit9->Text = "x1";
    EXPECT_DOUBLE_EQ(hs::Orbs[8], parallel);
    vcltest::Click(Form->Button19);  // 接近
    const char* shown[10] = {"3", "0", "1", "0", "1", "0", "1", "0", "0", "0"};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(Form->OrbEdits[i]->Text(), shown[i]) << i;
    EXPECT_EQ(hs::Orbs, (hs::OrbTable{3, 0, 1, 0, 1, 0, 1, 0, 0, 0}));
    vcltest::Click(Form->Button34);  // 初期化 of the orbs
    EXPECT_EQ(Form->Edit1->Text(), "6");
    EXPECT_EQ(hs::HoronSettei.OTT, (hs::OrbTable{6, 6, 3, 3, 3, 3, 1, 1, 1, 1}));
}

// An orb field takes a text only when all of it is a number of degrees within 0..180; any
// other text leaves the orb as it was, marks the field, and on leaving the field is reported
// and replaced by the orb in force.
TEST_F(SmallSettingsWindow, OrbFieldsTakeOnlyNumbersInRange)
{
    Open();
    Page(Form->TabSheet2);
    struct TCase {
        const char* Typed;
        bool Taken;
        double Orb;  // when taken
    };
    const TCase cases[] = {
        {"2.5", true, 2.5},   {" 7 ", true, 7},      {"0", true, 0},       {"180", true, 180},
        {"1E1", true, 10},    {"", false, 0},       {"   ", false, 0},    {"x1", false, 0},
        {"3x.5", false, 0},   {"2.5度", false, 0},  {"-1", false, 0},     {"180.5", false, 0},
        {"1e400", false, 0},  {"1,5", false, 0},    {"６", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        Messages.clear();
        hs::Orbs[4] = 4.25;
        hs::HoronSettei.OTT[4] = 4.25;
        Form->OrbEditSet();
        vcl::TEdit* field = Form->Edit5;
        field->Text = c.Typed;
        EXPECT_DOUBLE_EQ(hs::Orbs[4], c.Taken ? c.Orb : 4.25);
        EXPECT_EQ(field->Color() == vcl::clWindow, c.Taken) << "a refused text is marked";
        field->OnExit(field);
        if (c.Taken) {
            EXPECT_TRUE(Messages.empty());
            EXPECT_EQ(field->Text(), c.Typed) << "a taken text stays as typed";
        } else {
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0], st::OrbRefusedMessage);
            EXPECT_EQ(field->Text(), "4.25") << "the orb in force is shown again";
            EXPECT_EQ(field->Color(), vcl::clWindow);
        }
        EXPECT_DOUBLE_EQ(hs::Orbs[4], c.Taken ? c.Orb : 4.25);
        EXPECT_EQ(hs::HoronSettei.OTT[4], hs::Orbs[4]) << "the settings record follows the orbs";
    }
}

TEST_F(SmallSettingsWindow, DropsFromThePaletteAndTheLineSamples)
{
    Open();
    Page(Form->TabSheet3);
    const auto before = hs::ChartColor;
    // The palette cell of column 2, row 3 (entry 15) onto the corner: all 52 aspect colours.
    vcltest::Drag(Form->StringGrid5, {2 * 28 + 8, 3 * 28 + 8}, Form->StringGrid4, {10, 10});
    EXPECT_EQ(st::DraggedColour, static_cast<vcl::TColor>(hs::PaletteFactoryColours[15]));
    for (std::size_t k = 0; k < 26; ++k) EXPECT_EQ(hs::ChartColor.Aspect[k], (std::array<int32_t, 2>{0xFF, 0xFF})) << k;
    EXPECT_EQ(hs::ChartColor.Style, before.Style) << "a colour drop sets no style";
    // The dash-dot sample onto the tight band of aspect index 7.
    vcltest::Drag(Form->StaticText33, {10, 8}, Form->StringGrid4, {36 + 19 * 7 + 8, 150});
    EXPECT_EQ(hs::ChartColor.Style[7][1], 3);
    EXPECT_EQ(hs::ChartColor.Style[7][0], before.Style[7][0]);
    EXPECT_EQ(hs::ChartColor.Aspect[7][1], 0xFF) << "a style drop sets no colour";
    // On the right border line of the grid a drop writes nothing.
    const auto beforeBorder = hs::ChartColor;
    vcltest::Drag(Form->StaticText34, {10, 8}, Form->StringGrid4, {531, 50});
    vcltest::Drag(Form->StringGrid5, {5, 5}, Form->StringGrid4, {530, 10});
    EXPECT_EQ(hs::ChartColor.Style, beforeBorder.Style);
    EXPECT_EQ(hs::ChartColor.Aspect, beforeBorder.Aspect);
    // A line sample on the chart-colour list changes nothing; a palette colour sets its row.
    vcltest::Drag(Form->StaticText30, {10, 8}, Form->StringGrid6, {10, 10});
    EXPECT_EQ(hs::ChartColor.Back, before.Back);
    vcltest::Drag(Form->StringGrid5, {4 * 28 + 8, 1 * 28 + 8}, Form->StringGrid6,
                  {10, 2 * hs::ChartColourRowPitch + 5});  // entry 25 onto 数値色
    EXPECT_EQ(hs::ChartColor.Val, hs::PaletteFactoryColours[25]);
    EXPECT_EQ(hs::ChartColor.Back, before.Back);
    EXPECT_EQ(hs::HoronSettei.CVA, hs::PaletteFactoryColours[25]);
    // The last pixel row of 星座宮色 is still that row, not 感受点色 below it.
    const vcl::TRect sign = Form->StringGrid6->CellRect(0, 3);
    const int32_t plan = hs::ChartColor.Plan;
    vcltest::Drag(Form->StringGrid5, {3 * 28 + 8, 8}, Form->StringGrid6, {10, sign.Bottom - 1});
    EXPECT_EQ(hs::ChartColor.Sign, hs::PaletteFactoryColours[18]);
    EXPECT_EQ(hs::ChartColor.Plan, plan);
}

TEST_F(SmallSettingsWindow, ColourDialogButtons)
{
    vcltest::TDialogScript dialogs;
    Open();
    Page(Form->TabSheet3);
    const int32_t back = hs::ChartColor.Back;
    dialogs->Then([](const vcl::TDialogRequest& r) {
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        a.Color = r.Color ^ 0x102030;
        return a;
    });
    vcltest::Click(Form->Button7);
    EXPECT_EQ(hs::ChartColor.Back, back ^ 0x102030) << "the dialog opens with the current colour";
    dialogs->ThenAnswer(vcl::mrCancel);
    vcltest::Click(Form->Button10);
    EXPECT_EQ(hs::HoronSettei.CSI, hs::ChartColor.Sign);
    // A colour dialog that fails leaves the colour as it was, without a message.
    const int32_t line = hs::ChartColor.Line;
    dialogs->Then([](const vcl::TDialogRequest&) -> vcl::TDialogAnswer { throw std::runtime_error("no dialog"); });
    const std::size_t asked = dialogs->Requests.size();
    vcltest::Click(Form->Button8);
    EXPECT_EQ(hs::ChartColor.Line, line);
    EXPECT_TRUE(Messages.empty());
    ASSERT_EQ(dialogs->Requests.size(), asked + 1) << "no error box after the colour dialog";
    EXPECT_EQ(dialogs->Unexpected, 0);
    dialogs->Then([](const vcl::TDialogRequest&) {
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        a.Color = 0x0A0B0C;
        return a;
    });
    vcltest::Click(Form->Button13);  // その他: palette entry 0
    EXPECT_EQ(st::Palette[0], 0x0A0B0C);
    vcltest::Drag(Form->StringGrid5, {5, 5}, Form->StringGrid6, {10, 4 * hs::ChartColourRowPitch + 5});
    EXPECT_EQ(hs::ChartColor.Plan, 0x0A0B0C);
}

TEST_F(SmallSettingsWindow, WhiteAndBlackPresets)
{
    Open();
    Page(Form->TabSheet3);
    hs::ChartColor.Back = 0x123456;
    vcltest::Click(Form->Button22);  // 黒
    const std::string black = Path(hs::BlackColourPreset);
    EXPECT_EQ(hs::ChartColor.Back, PresetValues(black, "CBA:=").at(0));
    EXPECT_EQ(hs::ChartColor.Val, PresetValues(black, "CVA:=").at(0));
    const auto caw = PresetValues(black, "CAW:=");
    const auto clt = PresetValues(black, "CLT:=");
    ASSERT_EQ(caw.size(), 26u);
    ASSERT_EQ(clt.size(), 26u);
    for (std::size_t k = 0; k < 26; ++k) {
        EXPECT_EQ(hs::ChartColor.Aspect[k][0], caw[k]) << k;
        EXPECT_EQ(hs::ChartColor.Style[k][1], clt[k]) << k;
    }
    EXPECT_TRUE(Messages.empty());
    vcltest::Click(Form->Button21);  // 白
    EXPECT_EQ(hs::ChartColor.Back, PresetValues(Path(hs::WhiteColourPreset), "CBA:=").at(0));
    EXPECT_EQ(hs::HoronSettei.CBA, hs::ChartColor.Back);
    // A missing preset is reported and changes nothing.
    fs::remove(black);
    const auto white = hs::ChartColor;
    vcltest::Click(Form->Button22);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(hs::BlackColourPreset), std::string::npos) << Messages[0];
    EXPECT_EQ(hs::ChartColor.Back, white.Back);
    EXPECT_EQ(hs::ChartColor.Aspect, white.Aspect);
}

// The 白 and 黒 buttons on a damaged preset: the file is named with its path, and no colour of the
// window or the chart changes. Overwritten with zeros or saved as UTF-16 it had changed nothing
// without a word.
TEST_F(SmallSettingsWindow, DamagedPresetIsNamedAndChangesNoColour)
{
    Open();
    Page(Form->TabSheet3);
    const std::pair<vcl::TButton*, const char*> buttons[] = {{Form->Button21, hs::WhiteColourPreset},
                                                             {Form->Button22, hs::BlackColourPreset}};
    for (const auto& [button, name] : buttons) {
        const std::string path = Path(name);
        std::string intact;
        {
            std::ifstream in(path, std::ios::binary);
            intact.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string damages[] = {std::string(intact.size(), '\0'), std::string("\xFF\xFE" "C\0A\0W\0", 8),
                                       intact.substr(0, intact.size() / 2)};
        for (const std::string& bytes : damages) {
            SCOPED_TRACE(std::string(name) + ": " + std::to_string(bytes.size()) + " bytes");
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            hs::ChartColor.Back = 0x123456;
            const auto before = hs::ChartColor;
            const hs::THoronSettei settings = Live();
            Messages.clear();
            vcltest::Click(button);
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0].rfind("配色ファイル " + path + " を読めません（", 0), 0u) << Messages[0];
            EXPECT_EQ(hs::ChartColor.Back, before.Back);
            EXPECT_EQ(hs::ChartColor.Line, before.Line);
            EXPECT_EQ(hs::ChartColor.Aspect, before.Aspect);
            EXPECT_EQ(hs::ChartColor.Style, before.Style);
            EXPECT_TRUE(Live() == settings);
        }
    }
}

// The 黒 button on a preset without the line of a key, or with a key twice: taken without a word,
// the colour of the key as it was, or the later line's. Taken so still, and named.
TEST_F(SmallSettingsWindow, PresetWithAKeyMissingOrGivenTwiceIsTakenAndNamed)
{
    Open();
    Page(Form->TabSheet3);
    const std::string path = Path(hs::BlackColourPreset);
    std::string intact;
    {
        std::ifstream in(path, std::ios::binary);
        intact.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t cba = intact.find("CBA:=");
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Told;
        int32_t Back;  // from 0x123456 before
    } cases[] = {
        {"background missing", intact.substr(0, cba) + intact.substr(intact.find('\n', cba) + 1),
         " に CBA:= の行がありません（その色は前のままです）。", 0x123456},
        {"background twice", intact + "CBA:= 255\r\n", " に CBA:= の行が 2 行以上あります（後の行の値を使います）。", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Bytes;
        hs::ChartColor.Back = 0x123456;
        Messages.clear();
        vcltest::Click(Form->Button22);
        EXPECT_EQ(hs::ChartColor.Back, c.Back);
        EXPECT_EQ(hs::ChartColor.Val, PresetValues(path, "CVA:=").at(0)) << "the other keys as the file gives them";
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("配色ファイル " + path + c.Told, 0), 0u) << Messages[0];
    }
}

TEST_F(SmallSettingsWindow, FixedEpochIsChosenSavedAndKept)
{
    hs::BaseSettei.BUNTEN = 4;
    hs::SyunbuntenTime = monthStart_;
    Open();
    Page(Form->TabSheet5);
    // Year -50 (century -1, year 50), March.
    Form->ScrollBar4->Position = -1;
    Form->ScrollBar5->Position = 50;
    Form->ScrollBar6->Position = 3;
    EXPECT_EQ(Form->StaticText10->Caption(), "-50年3月1日");
    const int64_t epoch = st::EpochMoment({-1, 50, 3});
    EXPECT_EQ(hs::SyunbuntenTime, epoch);
    vcltest::Click(Form->Button23);
    EXPECT_EQ(Form->StaticText10->Caption(), "294年6月1日");
    vcltest::Click(Form->Button12);
    EXPECT_EQ(Form->StaticText10->Caption(), "128年1月1日");
    const int64_t e128 = st::EpochMoment(st::EpochReset128);
    EXPECT_EQ(hs::SyunbuntenTime, e128);

    // 適用 recomputes and draws with that epoch, and drawing does not replace it.
    auto image = std::make_unique<vcl::TBitmap>();
    hs::ChartImage = image.get();
    st::Form701ChartWrite = [] {
        ++Redraws;
        hs::ChartWrite(800, 500);
    };
    vcltest::Click(Form->Button14);
    EXPECT_TRUE(hs::ChartPointsValid);
    EXPECT_EQ(hs::SyunbuntenTime, e128);
    EXPECT_EQ(Redraws, 1);
    EXPECT_EQ(Form->ModalResult(), 0) << "適用 keeps the window open";

    // 閉じる saves it, and a start-up reads it back instead of the start of the month.
    vcltest::Click(Form->Button38);
    EXPECT_EQ(Form->ModalResult(), vcl::mrOk);
    EXPECT_EQ(hs::SyunbuntenTime, e128);
    hs::THoronSettei read = hs::DefaultHoronSettei(0);
    const auto r = hs::ReadStartupHoroscopeData(Path(hs::SettingsFileName), read, monthStart_);
    ASSERT_TRUE(r.Found) << r.Message;
    EXPECT_EQ(read.TBU, 4);
    EXPECT_EQ(read.SYU, e128);
}

TEST_F(SmallSettingsWindow, ApplyRecomputesCloseWritesWithoutRecomputing)
{
    Open();
    Page(Form->TabSheet5);
    Form->RadioGroup10->ItemIndex = 1;  // Campanus
    EXPECT_EQ(hs::THO, 1);
    EXPECT_EQ(hs::HouseCusps[23], 0) << "nothing recomputed before 適用";
    vcltest::Click(Form->Button14);
    EXPECT_EQ(Redraws, 1);
    EXPECT_NE(hs::HouseCusps[23], 0) << "Campanus fills 24 divisions";
    const int64_t computed = hs::ChartET;

    // 閉じる: the settings file, a redraw, no recomputation.
    hs::ChartData.Dymd = 20250101;
    Form->RadioGroup7->ItemIndex = 0;
    Form->PageControl1->ActivePage = Form->TabSheet1;
    vcltest::Click(Form->Button3);  // 非表示
    vcltest::Click(Form->Button38);
    EXPECT_EQ(Redraws, 2);
    EXPECT_EQ(hs::ChartET, computed);
    EXPECT_EQ(Form->ModalResult(), vcl::mrOk);
    hs::THoronSettei read = hs::DefaultHoronSettei(0);
    ASSERT_TRUE(hs::ReadStartupHoroscopeData(Path(hs::SettingsFileName), read, monthStart_).Found);
    EXPECT_EQ(read.THO, 1);
    EXPECT_EQ(read.NOD, 0);
    for (uint8_t f : read.PLT) EXPECT_EQ(f, 1);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(SmallSettingsWindow, ApplyShowsTheEqualFallbackOfHighLatitudes)
{
    hs::ChartData.Dlat = 80;
    Open();
    Form->RadioGroup10->ItemIndex = 4;  // Koch has no cusps beyond the polar circle
    vcltest::Click(Form->Button14);
    EXPECT_EQ(hs::THO, 5);
    EXPECT_EQ(Form->RadioGroup10->ItemIndex(), 5);
    EXPECT_EQ(hs::HoronSettei.THO, 5) << "the change is kept with the settings";
}

TEST_F(SmallSettingsWindow, FailedWriteIsReportedWithThePath)
{
    Open();
    fs::create_directories(Path(hs::SettingsFileName));  // a folder where the file should be
    vcltest::Click(Form->Button38);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(Path(hs::SettingsFileName)), std::string::npos) << Messages[0];
    EXPECT_EQ(Redraws, 1);
}

// A damaged settings file that the start-up could not move aside is kept as it is: 閉じる does
// not write over it any more than the closing of the program does.
TEST_F(SmallSettingsWindow, CloseLeavesADamagedFileThatCouldNotBeMovedAside)
{
    const std::string damaged("PLT:= 0 0\0\0", 11);
    std::ofstream(Path(hs::SettingsFileName), std::ios::binary) << damaged;
    hs::SettingsFileHeldBack = true;
    Open();
    vcltest::Click(Form->Button38);
    hs::SettingsFileHeldBack = false;
    EXPECT_EQ(Form->ModalResult(), vcl::mrOk);
    EXPECT_EQ(Redraws, 1);
    std::ifstream in(Path(hs::SettingsFileName), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(SmallSettingsWindow, ResetThenCancelKeepsTheDefaultsLive)
{
    hs::BaseSettei.BUNTEN = 4;
    hs::SyunbuntenTime = 42;
    hs::Orbs.fill(9);
    hs::THO = 3;
    hs::PLT.fill(1);
    hs::ChartColor.Back = 0x123456;
    hs::HoronSettei.CWX = 1111;
    hs::HoronSettei.WSF = 1;
    Open();
    Form->Edit1->Text = "7";
    vcltest::Click(Form->Button36);  // 初期化
    hs::THoronSettei expected = hs::DefaultHoronSettei(monthStart_);
    expected.WSF = 1;
    EXPECT_EQ(Live(), expected);
    EXPECT_EQ(hs::SyunbuntenTime, monthStart_);
    EXPECT_EQ(Form->Edit1->Text(), "6") << "the controls show the defaults";
    EXPECT_EQ(Form->RadioGroup10->ItemIndex(), expected.THO);
    EXPECT_EQ(Redraws, 0) << "初期化 neither recomputes nor draws";
    EXPECT_EQ(Form->ModalResult(), 0);
    vcltest::Click(Form->Button33);  // 中止
    EXPECT_EQ(Form->ModalResult(), vcl::mrCancel);
    EXPECT_EQ(Live(), expected);
    EXPECT_FALSE(fs::exists(Path(hs::SettingsFileName))) << "unsaved until the program closes";
}

TEST_F(SmallSettingsWindow, EscClosesFromTheFormThePointButtonsAndGridsOnly)
{
    struct TCase {
        const char* Name;
        vcl::TWinControl* (*Control)(st::TForm701*);
        bool Closes;
    };
    const TCase cases[] = {
        {"point grid", [](st::TForm701* f) -> vcl::TWinControl* { return f->StringGrid1; }, true},
        {"aspect-line grid", [](st::TForm701* f) -> vcl::TWinControl* { return f->StringGrid2; }, true},
        {"標準 button", [](st::TForm701* f) -> vcl::TWinControl* { return f->Button5; }, true},
        {"the form", [](st::TForm701* f) -> vcl::TWinControl* { return f; }, true},
        {"orb field", [](st::TForm701* f) -> vcl::TWinControl* { return f->Edit1; }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        const hs::THoronSettei before = Live();
        vcltest::PressKey(c.Control(Form), vcl::VK_ESCAPE);
        EXPECT_EQ(Form->ModalResult(), c.Closes ? vcl::mrCancel : 0);
        EXPECT_EQ(Live(), before) << "Esc changes nothing further";
        delete Form;
        Form = nullptr;
    }
}

TEST_F(SmallSettingsWindow, ModalRunThroughTheSettingsCommand)
{
    vcltest::OnNextModal([](vcl::TForm* f) {
        auto* form = dynamic_cast<st::TForm701*>(f);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
        vcltest::Click(form->Button33);
    });
    EXPECT_EQ(st::ShowSettings(vcl::Application), vcl::mrCancel);
    EXPECT_EQ(st::Form701, nullptr) << "released after it closed";
}

TEST_F(SmallSettingsWindow, PicturesOfEveryPage)
{
    ASSERT_TRUE(vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte"));
    hs::BaseSettei.BUNTEN = 4;
    hs::SyunbuntenTime = st::EpochMoment(st::EpochReset128);
    hs::PLT[14] = 1;
    hs::AST[14] = 1;
    hs::AST[3] = 1;
    Open();
    const std::string dir = SCREENSHOT_DIR;
    fs::create_directories(dir);
    const char* names[4] = {"small_form701_1_display", "small_form701_2_aspects", "small_form701_3_colours",
                            "small_form701_4_calculation"};
    for (int i = 0; i < 4; ++i) {
        Form->PageControl1->ActivePageIndex = i;
        vcltest::ProcessEvents();
        EXPECT_TRUE(vcltest::Grab(Form, dir + "/" + names[i] + ".png"));
    }
}

}  // namespace
