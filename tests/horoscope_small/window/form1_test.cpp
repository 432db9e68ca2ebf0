// The one-wheel program's main window offscreen, in a program folder made for each test from the
// installation data, with a clock the tests set: first start and closing, step keys and live
// mode, Ctrl+C, the size keys, the time-table command, the hit test and the Sabian hint, the
// aspect-line width, the version message, printing into a PDF and screenshots.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/birthdata/handover.h"
#include "dialogs/birthdata/selection_state.h"
#include "dialogs/selection/selection_window.h"
#include "dialogs/settings/form92.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/drawing/chart_write.h"
#include "horoscope_small/settings_file.h"
#include "horoscope_small/step_keys.h"
#include "horoscope_small/window/form1.h"
#include "horoscope_small/window/window_rules.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "tests/vcl/harness.h"
#include "tests/vcl/pdf_view.h"

#include "horoscope/tools/windows/form998.h"
#include "horoscope_small/windows/form203.h"
#include "horoscope_small/windows/form501.h"
#include "horoscope_small/windows/form999.h"
#include "horoscope_small/settings_window/form701.h"
#include "tests/damaged_ephemeris.h"
#include "tests/damaged_text.h"
#include "tests/present_clock.h"
#include "tests/scoped_home.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64horon001;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture's clock: 2024-06-21 03:00 UTC, 12:00 at the +09:00 of the base settings.
constexpr int64_t Jun21Noon = 1718938800;

class SmallWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        ASSERT_TRUE(fontLoaded);
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Dir = vcltest::TempDir("small_window_" + name);
        fs::copy(SUITE_SOURCE_DIR "/data", Dir, fs::copy_options::recursive);
        fs::create_directory_symlink(vcltest::SuiteDir() + "/eph", Dir + "eph");
        fs::create_directories(Dir + "out");
        vcl::Application->ProgramFolder = Dir;
        ASSERT_TRUE(rtl::SetCurrentDir(Dir));
        ChartStateReset();
        WheelStateReset();
        HoronSettei = THoronSettei{};
        testclock::FixedUtc = Jun21Noon;
    }
    void Open()
    {
        Form = new TForm1(nullptr);
        vcltest::ShowForm(Form);
    }
    // Tokyo, so that the houses exist in every system.
    void Tokyo()
    {
        ChartData.Dlon = 139.6917;
        ChartData.Dlat = 35.6895;
        ChartData.Dnat = "東京";
    }
    void TearDown() override
    {
        delete Form;
        Form = nullptr;
        (void)rtl::SetCurrentDir(vcltest::SuiteDir());
    }
    int Messages()
    {
        int n = 0;
        for (const auto& r : Dialogs->Requests) n += r.Kind == vcl::dkMessage;
        return n;
    }
    void Type(char16_t c)
    {
        QTest::sendKeyEvent(QTest::Click, Form->Widget(), Qt::Key_unknown, QString(QChar(c)), Qt::NoModifier);
        vcltest::ProcessEvents();
    }

    std::string Dir;
    TForm1* Form = nullptr;
    vcltest::TDialogScript Dialogs;
    testclock::TFixedUtcClock Clock{Jun21Noon};
};

// The chart starts at the system's UTC in the zone of the base settings (+09:00): 13:21 UTC is
// 22:21 there whatever zone the computer is set to, and the live clock ticks in that zone too.
TEST_F(SmallWindow, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        Open();
        EXPECT_EQ(ChartData.Dymd, 20261215);
        EXPECT_EQ(ChartData.Dhms, 222100);
        Type(u'ｼ');  // live mode on
        testclock::FixedUtc = testclock::Dec15At1500Utc;  // midnight of the next day at +09:00
        Form->Timer1->OnTimer(Form->Timer1);
        EXPECT_EQ(LastClockText, "20261216000000");
        Type(u'd');
        delete Form;
        Form = nullptr;
    }
}

TEST_F(SmallWindow, FirstStartWithoutFilesThenClosingWritesBoth)
{
    const std::string settings = Dir + "sysTEV64/" + SettingsFileName;
    const std::string place = Dir + PlaceFileName;
    fs::remove(place);  // the installation ships one; here it was never written
    ASSERT_FALSE(fs::exists(settings));
    Open();
    EXPECT_EQ(Dialogs->Requests.size(), 0u) << "a first start asks nothing";
    // The design size, 800 x 500; the offscreen screen, 800 wide, holds 796 of it beside the
    // frame of 2 pixels on each side.
    EXPECT_EQ(Form->RequestedBounds().Width(), 800);
    EXPECT_EQ(static_cast<int>(Form->Width), 796);
    EXPECT_EQ(static_cast<int>(Form->Height), 500);
    // Without a place file the chart stands at the home place of the installation, Tokyo.
    EXPECT_DOUBLE_EQ(ChartData.Dlon, 139.0 + 41.0 / 60.0);
    EXPECT_DOUBLE_EQ(ChartData.Dlat, 35.0 + 41.0 / 60.0);
    EXPECT_EQ(ChartData.Dnat, "東京");
    EXPECT_EQ(ChartData.Dymd, 20240621);
    EXPECT_EQ(ChartData.Dhms, 120000);
    EXPECT_TRUE(ChartPointsValid);

    // A changed place and window size go into the files at closing.
    ChartData.Dlon = 135.5;
    ChartData.Dlat = 34.25;
    ChartData.Dnat = "大阪";
    Form->SetBounds(10, 10, 700, 480);
    Form->Close();
    ASSERT_TRUE(fs::exists(settings));
    ASSERT_TRUE(fs::exists(place));
    const std::vector<std::string> lines = rtl::ReadAllLines(settings);
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[21], "CWX:= 700");
    EXPECT_EQ(lines[44], "WSF:= 0");
    NatalDataRecord back{};
    ASSERT_TRUE(NatHTempRead(place, back));
    EXPECT_EQ(back.Dlon, 135.5);
    EXPECT_EQ(back.Dlat, 34.25);
    EXPECT_EQ(back.Dnat, "大阪");
}

// A first start whose basic settings dialog was cancelled, with no base settings or emptied ones,
// goes on with the installation's folders, ephemeris and zone and computes the chart: it had said
// "天文暦ファイルが設定されていません" and stood as a white window with menus only.
TEST_F(SmallWindow, CancelledFirstStartComputesTheChartFromTheInstallation)
{
    // The dialog installs its symbol font into the home folder: one of the test's own.
    const std::string home = Dir + "home";
    fs::create_directories(home);
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
        const char* v = std::getenv(name);
        kept.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied base settings" : "no base settings");
        delete Form;
        Form = nullptr;
        ChartStateReset();
        WheelStateReset();
        BaseSettei = {};
        Dialogs->Requests.clear();
        fs::remove(Dir + "VmqxTEV64.dat");
        if (emptied) std::ofstream(Dir + "VmqxTEV64.dat", std::ios::binary) << "";
        vcl::Application->OnModalBegin = [](vcl::TObject* sender) {
            if (auto* f = dynamic_cast<vcl::TForm*>(sender)) f->ModalResult = vcl::mrCancel;
        };
        Open();
        vcl::Application->OnModalBegin = nullptr;
        std::vector<std::string> m;
        for (const auto& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        const auto holds = [&](const std::string& want) {
            return std::any_of(m.begin(), m.end(), [&](const std::string& t) { return t.find(want) != std::string::npos; });
        };
        EXPECT_TRUE(holds("基本設定の必要があります。正常な動作ができません")) << ::testing::PrintToString(m);
        EXPECT_FALSE(holds("天文暦ファイル")) << ::testing::PrintToString(m);
        EXPECT_EQ(BaseSettei.EPHEMERIS, Dir + "eph/TEV64eph.dat");
        EXPECT_EQ(BaseSettei.SYSTEMDAT, Dir + "sysTEV64/");
        EXPECT_EQ(ChartData.Dymd, 20240621);
        EXPECT_EQ(ChartData.Dhms, 120000);  // in the installation's zone
        EXPECT_TRUE(ChartPointsValid);
    }
    for (const auto& [name, value] : kept) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
}

// The first start on a 1600 x 1000 screen (its own ctest entry).
class FirstStart : public SmallWindow {
protected:
    void SetUp() override
    {
        if (!vcltest::FirstStartScreen()) GTEST_SKIP() << "runs on the 1600 x 1000 screen of its own ctest entry";
        SmallWindow::SetUp();
    }
};

TEST_F(FirstStart, WithoutSettingsTheWindowOpensAtTheLargestPageUpSizeThatFits)
{
    ASSERT_FALSE(fs::exists(Dir + "sysTEV64/" + SettingsFileName));
    Open();
    // 800 x 500 grown by Page Up: 1007 x 629, 1268 x 792, 1597 x 997 (the next is 2012 wide);
    // with the frame, 2 pixels all round offscreen, the screen holds 1596 x 996 of it
    EXPECT_EQ(Form->RequestedBounds().Width(), 1597);
    EXPECT_EQ(Form->RequestedBounds().Height(), 997);
    EXPECT_EQ(static_cast<int>(Form->Width), 1596);
    EXPECT_EQ(static_cast<int>(Form->Height), 996);
    fs::create_directories(SCREENSHOT_DIR);
    vcltest::Grab(Form, std::string(SCREENSHOT_DIR) + "/small_horoscope_first_start_1600x1000.png");

    // the size is stored at closing and kept at the next start
    Form->SetBounds(10, 10, 900, 600);
    Form->Close();
    delete Form;
    Form = nullptr;
    HoronSettei = THoronSettei{};
    Open();
    EXPECT_EQ(static_cast<int>(Form->Width), 900);
    EXPECT_EQ(static_cast<int>(Form->Height), 600);
}

// The installation ships the place file with the home place; a user's own place file is read
// as it stands.
TEST_F(SmallWindow, ShippedPlaceFileHoldsTheHomePlaceAndAUsersOwnIsKept)
{
    Open();
    EXPECT_NEAR(ChartData.Dlon, 139.0 + 41.0 / 60.0, 1e-9);
    EXPECT_NEAR(ChartData.Dlat, 35.0 + 41.0 / 60.0, 1e-9);
    EXPECT_EQ(ChartData.Dnat, "東京");
    delete Form;
    Form = nullptr;
    NatalDataRecord osaka;
    osaka.Dlon = 135.5;
    osaka.Dlat = 34.25;
    osaka.Dnat = "大阪";
    ASSERT_EQ(NatHTempWrite(Dir + PlaceFileName, osaka), 0);
    Open();
    EXPECT_EQ(ChartData.Dlon, 135.5);
    EXPECT_EQ(ChartData.Dnat, "大阪");
}

// A damaged place file is named with its path and the command that chooses the place again; the
// chart stands at the home place, as without the file. Closing writes the place anew, and the
// damaged bytes are kept beside it, whole.
TEST_F(SmallWindow, ADamagedPlaceFileIsNamedAndKeptAsideAtClosing)
{
    NatalDataRecord osaka;
    osaka.Dlon = 135.5;
    osaka.Dlat = 34.25;
    osaka.Dnat = "大阪";
    ASSERT_EQ(NatHTempWrite(Dir + PlaceFileName, osaka), 0);
    const std::string intact = ReadBytes(Dir + PlaceFileName);
    for (const auto& d : testsupport::HandOverDamages(intact, "135.5\r\n-91\r\n\r\n\r\n")) {
        SCOPED_TRACE(d.Name);
        fs::remove(Dir + PlaceFileName + ".unreadable");
        std::ofstream(Dir + PlaceFileName, std::ios::binary | std::ios::trunc) << d.Bytes;
        Dialogs->Requests.clear();
        Open();
        ASSERT_EQ(Messages(), 1);
        const std::string text = Dialogs->Requests.back().Text;
        EXPECT_NE(text.find(Dir + PlaceFileName + " "), std::string::npos) << text;
        EXPECT_NE(text.find("「計算地」で場所を選び直してください"), std::string::npos) << text;
        EXPECT_DOUBLE_EQ(ChartData.Dlon, 139.0 + 41.0 / 60.0);
        EXPECT_DOUBLE_EQ(ChartData.Dlat, 35.0 + 41.0 / 60.0);
        EXPECT_EQ(ChartData.Dnat, "東京");
        EXPECT_TRUE(ChartPointsValid);
        EXPECT_EQ(ReadBytes(Dir + PlaceFileName), d.Bytes) << "nothing is written before closing";

        Form->Close();
        delete Form;
        Form = nullptr;
        EXPECT_EQ(ReadBytes(Dir + PlaceFileName + ".unreadable"), d.Bytes);
        NatalDataRecord back{};
        ASSERT_TRUE(NatHTempRead(Dir + PlaceFileName, back));
        EXPECT_EQ(back.Dnat, "東京");
    }
    // The place written at closing is read at the next start without a word.
    Dialogs->Requests.clear();
    Open();
    EXPECT_EQ(Messages(), 0);
}

TEST_F(SmallWindow, MaximisedWindowIsRememberedAndMinimisingMinimises)
{
    Open();
    Form->WindowState = vcl::wsMaximized;
    vcltest::ProcessEvents();
    Form->Close();
    const std::vector<std::string> lines = rtl::ReadAllLines(Dir + "sysTEV64/" + SettingsFileName);
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[44], "WSF:= 1");
    EXPECT_EQ(lines[21], "CWX:= 800") << "the size of the normal window is kept";

    vcltest::ShowForm(Form);
    Form->WindowState = vcl::wsNormal;
    vcltest::WindowCommand(Form, vcl::SC_MINIMIZE);
    EXPECT_EQ(static_cast<vcl::TWindowState>(Form->WindowState), vcl::wsMinimized);
}

TEST_F(SmallWindow, StepKeysAndLiveMode)
{
    Open();
    ChartData.Dnam = "題";
    const double ymd = ChartData.Dymd, hms = ChartData.Dhms;

    Type(u'ｼ');  // the D key in kana mode: live mode on
    EXPECT_EQ(LiveMark, "D");
    EXPECT_TRUE(Form->Timer1->Enabled());
    EXPECT_EQ(ChartData.Dnam, LiveTitle);
    Type(u'3');  // ignored while live
    EXPECT_EQ(ChartData.Dhms, hms);
    EXPECT_EQ(ChartData.Dnam, LiveTitle);

    // The tick draws the clock's moment once per second of the clock; the title stays.
    testclock::FixedUtc = Jun21Noon + 5;
    Form->Timer1->OnTimer(Form->Timer1);
    EXPECT_EQ(ChartData.Dhms, 120005);
    EXPECT_EQ(LastClockText, "20240621120005");
    ChartData.Dhms = 999;  // a tick of the same second changes nothing
    Form->Timer1->OnTimer(Form->Timer1);
    EXPECT_EQ(ChartData.Dhms, 999);
    ChartData.Dhms = 120005;
    EXPECT_EQ(ChartData.Dnam, LiveTitle);

    Type(u'd');  // off: title emptied, the moment stays
    EXPECT_EQ(LiveMark, "");
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(ChartData.Dnam, "");
    EXPECT_EQ(ChartData.Dhms, 120005);

    Type(u'3');  // one second back
    EXPECT_EQ(ChartData.Dymd, ymd);
    EXPECT_EQ(ChartData.Dhms, 120004);
    Type(u'$');  // Shift+4: one second on
    EXPECT_EQ(ChartData.Dhms, 120005);
    Type(u'ﾄ');  // the S key in kana mode: one day on
    EXPECT_EQ(ChartData.Dymd, 20240622);
    EXPECT_EQ(ChartData.Dhms, 120005);
}

TEST_F(SmallWindow, MenuShortcutsCtrlCIsTheFullMoonNotAStep)
{
    Open();
    Tokyo();
    Form->Recompute();
    Form->Widget()->activateWindow();
    auto press = [this](Qt::Key key, Qt::KeyboardModifiers mods) {
        QTest::keyClick(Form->Widget(), key, mods);
        vcltest::ProcessEvents();
    };
    press(Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(CoordMode, 2);
    press(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(CoordMode, 4);
    press(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(CoordMode, 0);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(AspectLineSwitch, 0);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(AspectLineSwitch, 1);

    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ChartData.Dnam.rfind(JumpTitle(TJump::FullMoon), 0), 0u) << ChartData.Dnam;
    ASSERT_TRUE(ChartPointsValid);
    // The chart stands at a full moon: the Moon opposite the Sun.
    const double elong = std::fmod(ChartPoints[1].LP - ChartPoints[0].LP + 720.0, 360.0);
    EXPECT_NEAR(elong, 180.0, 0.01);
    // the date moved by days, not by a year (c) or a second
    EXPECT_NE(ChartData.Dymd, 20240621);
    EXPECT_LT(std::fabs(ChartData.Dymd - 20240621), 100);

    // Ctrl+D: back to the clock's moment, title emptied.
    testclock::FixedUtc = Jun21Noon + 3 * 3600 + 30 * 60;
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(ChartData.Dymd, 20240621);
    EXPECT_EQ(ChartData.Dhms, 153000);
    EXPECT_EQ(ChartData.Dnam, "");
    EXPECT_EQ(LiveMark, "") << "Ctrl+D is the menu's 現在時, not the live-mode key";
}

TEST_F(SmallWindow, FailedWriteAtClosingNamesThePath)
{
    Open();
    // A folder where the settings file should go: the file cannot be put there.
    const std::string settings = Dir + "sysTEV64/" + SettingsFileName;
    fs::create_directories(settings + "/x");
    Form->Close();
    ASSERT_EQ(Messages(), 1);
    EXPECT_NE(Dialogs->Requests.back().Text.find(SettingsFileName), std::string::npos) << Dialogs->Requests.back().Text;
    EXPECT_TRUE(fs::exists(Dir + PlaceFileName)) << "the place file is written all the same";
}

// A damaged settings file: the window opens as at a first start with one message naming the
// file, and the closing writes a new file only after the damaged one was moved aside.
TEST_F(SmallWindow, DamagedSettingsFileIsNamedAndTheWindowOpensOnTheDefaults)
{
    const std::string settings = Dir + "sysTEV64/" + SettingsFileName;
    THoronSettei mine = DefaultHoronSettei(0);
    mine.CWX = 700;
    mine.CWY = 450;
    mine.THO = 3;
    ASSERT_EQ(WriteStartupHoroscopeData(settings, mine), 0);
    const std::string intact = ReadBytes(settings);
    std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
    damages.push_back({"cut to 10 bytes", intact.substr(0, 10)});
    damages.push_back({"impossible number", "PLT:= 99999999999" + intact.substr(intact.find(' ', 6))});
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        fs::remove(settings + ".unreadable");
        std::ofstream(settings, std::ios::binary | std::ios::trunc) << d.Bytes;
        HoronSettei = THoronSettei{};
        Dialogs->Requests.clear();
        Open();
        ASSERT_EQ(Messages(), 1);
        const std::string text = Dialogs->Requests.back().Text;
        EXPECT_NE(text.find("設定ファイル " + settings + " "), std::string::npos) << text;
        EXPECT_NE(text.find("「設定」で設定し直してください"), std::string::npos) << text;
        EXPECT_EQ(Form->RequestedBounds().Width(), 800) << "the size of a first start";
        EXPECT_EQ(Form->RequestedBounds().Height(), 500);
        EXPECT_EQ(THO, 0);
        EXPECT_TRUE(ChartPointsValid) << "the chart is drawn on the defaults";
        EXPECT_EQ(ReadBytes(settings + ".unreadable"), d.Bytes);
        Form->Close();
        EXPECT_EQ(ReadBytes(settings + ".unreadable"), d.Bytes);
        EXPECT_EQ(rtl::ReadAllLines(settings).size(), 45u) << "a whole file written at closing";
        delete Form;
        Form = nullptr;
    }
}

// The common language file emptied, cut, overwritten or saved as UTF-16 had read as a file of no
// texts without a word: the start names it as damaged, with what to do.
TEST_F(SmallWindow, DamagedCommonLanguageFileIsNamed)
{
    const std::string path = Dir + "sysTEV64/langu/TEV64common.jpn";
    const std::string intact = ReadBytes(path);
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << d.Bytes;
        TEV64horon001::LanguageDataStr2 = {};
        Dialogs->Requests.clear();
        Open();
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
        EXPECT_TRUE(m[0].starts_with("言語ファイル sysTEV64/langu/TEV64common.jpn ")) << m[0];
        EXPECT_NE(m[0].find("インストールしたときのファイルに置き換えてください"), std::string::npos) << m[0];
        delete Form;
        Form = nullptr;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << intact;
}

TEST_F(SmallWindow, PageDownStopsAt400AndPageUpAtTheScreen)
{
    Open();
    HoronSettei.CWX = 400;
    HoronSettei.CWY = 300;
    const int width = Form->Width;
    vcltest::PressKey(Form, vcl::VK_NEXT);
    EXPECT_EQ(HoronSettei.CWX, 400);
    EXPECT_EQ(static_cast<int>(Form->Width), width);

    HoronSettei.CWX = 401;
    vcltest::PressKey(Form, vcl::VK_NEXT);
    EXPECT_EQ(HoronSettei.CWX, 318);
    EXPECT_EQ(HoronSettei.CWY, 238);
    EXPECT_EQ(static_cast<int>(Form->Width), 318);

    // Page Up until the screen is too narrow for the next step.
    const int screen = vcl::Screen->Width;
    for (int i = 0; i < 20; ++i) vcltest::PressKey(Form, vcl::VK_PRIOR);
    EXPECT_LT(HoronSettei.CWX, screen);
    EXPECT_GE(HoronSettei.CWX * PageUpFactor, screen);
}

TEST_F(SmallWindow, MissingEphemerisGivesOneMessagePerCommandAndJumpsKeepTheMoment)
{
    Open();
    BaseSettei.EPHEMERIS = Dir + "eph/none.dat";
    ChartData.Dnam = "題";
    Type(u's');
    EXPECT_EQ(Messages(), 1);
    EXPECT_EQ(ChartData.Dymd, 20240621) << "a step the ephemeris refuses leaves the chart where it was";
    const double ymd = ChartData.Dymd, hms = ChartData.Dhms;
    ChartData.Dnam = "題";
    Form->N10Click(Form);
    EXPECT_EQ(Messages(), 2);
    EXPECT_EQ(ChartData.Dymd, ymd);
    EXPECT_EQ(ChartData.Dhms, hms);
    EXPECT_EQ(ChartData.Dnam, "題");
}

// A damaged file (zeros throughout; zeros over the blocks of the chart's day): the arrangement
// window showed no planets but its circle and counts of none, and said nothing. It says once why
// there is nothing, with the file's path and what to do, and draws nothing at any size.
TEST_F(SmallWindow, TheArrangementOfAChartWhoseReadFailedSaysWhyOnceAndDrawsNothing)
{
    const std::vector<testsupport::TDamagedEphemeris> wholly = testsupport::WriteDamagedEphemerisFiles(Dir + "damaged");
    const std::string middle = Dir + "damaged/middle.dat";
    testsupport::WriteEphemerisZeroedAround(vcltest::SuiteDir() + "/eph/TEV64eph.dat", middle,
                                            testsupport::EphemerisDayNumber(2024, 1, 1));
    const auto texts = [this] {
        std::vector<std::string> m;
        for (const auto& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    };
    const auto plain = [](vcl::TImage* image) {
        const QImage img = image->Picture->Bitmap->ToImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != img.pixel(0, 0)) return false;
        return true;
    };
    // Started after the file's last day, the window has no chart that could be computed: the
    // damaged file's chart then stays the one the window holds (a good chart would come back).
    testclock::FixedUtc = 13569433200;  // 2400-01-01 00:00 at +09:00
    Open();
    Tokyo();
    ChartData.Dymd = 20240101;
    ChartData.Dhms = 120000;
    const struct {
        const char* Name;
        std::string Path;
    } files[] = {{"a file of zeros", wholly[0].Path}, {"zeros over the chart's day", middle}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        BaseSettei.EPHEMERIS = file.Path;
        Form->Recompute();
        ASSERT_FALSE(ChartPointsValid);
        Dialogs->Requests.clear();
        const std::vector<std::string> once{testsupport::DamagedEphemerisMessage(file.Path)};
        bool opened = false;
        vcltest::OnNextModal([&](vcl::TForm* f) {
            auto* w = dynamic_cast<TEV64horon501hairetsu::TForm501*>(f);
            opened = w != nullptr;
            if (w != nullptr) {
                vcltest::ProcessEvents();
                EXPECT_EQ(texts(), once);
                EXPECT_TRUE(w->DrawnPlan().Glyphs.empty());
                EXPECT_TRUE(plain(w->Image1)) << "no circle, no counts";
                w->Exit1Click(w);  // the ten planets only
                vcltest::PressKey(w, vcl::VK_PRIOR);
                vcltest::ProcessEvents();
                EXPECT_TRUE(plain(w->Image1)) << "drawn again";
                EXPECT_EQ(texts(), once) << "told once, not at each redraw";
            }
            f->Close();
        });
        Form->N25Click(Form);
        EXPECT_TRUE(opened);
    }
    TEV64horon501hairetsu::ArrangementTenPlanets = 0;
}

TEST_F(SmallWindow, AMomentOutsideTheEphemerisLeavesThePictureAsItWas)
{
    const auto ink = [this] {
        const QImage img = Form->Image1->Picture->Bitmap->ToImage();
        const QRgb back = img.pixel(0, img.height() - 1);
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) n += img.pixel(x, y) != back;
        return n;
    };
    // Started at a moment after the file's last day: the message, and nothing of a wheel.
    testclock::FixedUtc = 13569433200;  // 2400-01-01 00:00 at +09:00
    Open();
    EXPECT_EQ(Messages(), 1);
    EXPECT_FALSE(ChartPointsValid);
    EXPECT_EQ(ink(), 0);

    // A good chart, then the ancient person of the sample data (before the file's first day).
    Tokyo();
    ChartData.Dymd = 20240621;
    ChartData.Dhms = 120000;
    Form->Recompute();
    ASSERT_TRUE(ChartPointsValid);
    const QImage good = Form->Image1->Picture->Bitmap->ToImage();
    ASSERT_GT(ink(), 1000);
    Form->Recompute([] {
        ChartData.Dymd = -6600211;
        ChartData.Dhms = 64138;
        ChartData.Dnam = "架空の古人";
    });
    EXPECT_EQ(Messages(), 2);
    EXPECT_TRUE(ChartPointsValid) << "the good chart comes back";
    EXPECT_EQ(ChartData.Dymd, 20240621);
    EXPECT_EQ(ChartData.Dnam, "");
    EXPECT_TRUE(Form->Image1->Picture->Bitmap->ToImage() == good) << "the good chart and its header stay";
    vcltest::Grab(Form, std::string(SCREENSHOT_DIR) + "/small_horoscope_outside_ephemeris.png");
}

// The width box takes a whole number text within -100..100 (cut to whole dots, 0 drawn as 1);
// any other answer is refused with the box's message and the width stays.
TEST_F(SmallWindow, AspectLineWidthFromTheInputBox)
{
    Open();
    const struct {
        const char* Answer;
        double Want;
        bool Refused;
    } cases[] = {
        {"3.7", 3, false}, {" -2 ", -2, false}, {"0", 1, false},   {"100", 100, false}, {"5", 5, false},
        {"", 5, true},     {"abc", 5, true},    {"3x.5", 5, true}, {"12dots", 5, true}, {"1e300", 5, true},
        {"101", 5, true},  {"-100.5", 5, true}, {"1,5", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        Dialogs->Requests.clear();
        Dialogs->Then([text = std::string(c.Answer)](const vcl::TDialogRequest&) {
            vcl::TDialogAnswer a;
            a.Result = vcl::mrOk;
            a.Value = text;
            return a;
        });
        if (c.Refused) Dialogs->ThenAnswer(vcl::mrOk);
        Form->N124Click(Form);
        EXPECT_EQ(AspectLineWidth, c.Want);
        ASSERT_EQ(Dialogs->Requests.size(), c.Refused ? 2u : 1u);
        EXPECT_EQ(Dialogs->Requests[0].Caption, "線幅をドット数で入力");
        EXPECT_EQ(Dialogs->Requests[0].Text, "線幅を入力して下さい。");
        if (c.Refused) {
            EXPECT_EQ(Dialogs->Requests[1].Text, AspectLineWidthMessage);
        }
    }
    EXPECT_EQ(Dialogs->Unexpected, 0);
}

TEST_F(SmallWindow, VersionMessageNamesTheSuiteAndTheProgram)
{
    Open();
    Form->helpClick(Form);
    ASSERT_EQ(Messages(), 1);
    const std::string text = Dialogs->Requests.back().Text;
    const std::string suite = rtl::ReadAllLines(Dir + "sysTEV64/vmver.txt").at(0);
    EXPECT_NE(text.find(suite + "\r\rホロスコープ単円 Ver.5.10\r\r"), std::string::npos) << text;
}

TEST_F(SmallWindow, HitTestPopupItemsAndTheSabianHint)
{
    Open();
    Tokyo();
    Form->Recompute();
    ASSERT_TRUE(ChartPointsValid);
    // The first planet whose glyph is not covered by a later one.
    int k = -1;
    for (int p = 0; p < 10 && k < 0; ++p) {
        const TBox b = PointBox[static_cast<size_t>(p)];
        vcltest::MoveMouse(Form->Image1, b.X + static_cast<int>(MFS * 0.65), b.Y + static_cast<int>(MFS * 0.65));
        if (MouseHitIndex == p) k = p;
    }
    ASSERT_GE(k, 0);
    EXPECT_EQ(static_cast<int>(Form->Image1->Cursor), vcl::crHandPoint);
    EXPECT_TRUE(Form->PopupMenu1->AutoPopup);
    EXPECT_TRUE(Form->N108->Visible());
    EXPECT_TRUE(Form->N109->Visible());
    EXPECT_FALSE(Form->N111->Visible());

    const TBox b = PointBox[static_cast<size_t>(k)];
    vcltest::ClickAt(Form->Image1, b.X + static_cast<int>(MFS * 0.65), b.Y + static_cast<int>(MFS * 0.65));
    const int d = static_cast<int>(std::floor(ChartPoints[static_cast<size_t>(k)].LP));
    EXPECT_EQ(SabianDegree, d);
    // The hint is the glyph and the first two lines of the degree's block of eight in the file.
    const std::vector<std::string> sabian = rtl::ReadAllLines(Dir + "sysTEV64/sabian.jpn");
    ASSERT_GT(sabian.size(), static_cast<size_t>(d * 8 + 1));
    auto trim = [](std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(0, 1);
        return s;
    };
    EXPECT_EQ(std::string(Form->Image1->Hint), PointGlyph(k) + trim(sabian[d * 8]) + trim(sabian[d * 8 + 1]));
    EXPECT_TRUE(Form->Image1->ShowHint());

    // Away from every glyph and number: nothing to open.
    vcltest::MoveMouse(Form->Image1, 2, Form->Image1->Height - 2);
    EXPECT_EQ(MouseHitIndex, NoHit);
    EXPECT_FALSE(Form->PopupMenu1->AutoPopup);
    EXPECT_EQ(static_cast<int>(Form->Image1->Cursor), vcl::crDefault);
    // In equatorial coordinates a click shows no Sabian text.
    Form->N19Click(Form);
    vcltest::ClickAt(Form->Image1, PointBox[static_cast<size_t>(k)].X + static_cast<int>(MFS * 0.65),
                     PointBox[static_cast<size_t>(k)].Y + static_cast<int>(MFS * 0.65));
    EXPECT_EQ(SabianDegree, -1);
    EXPECT_FALSE(Form->Image1->ShowHint());
}

TEST_F(SmallWindow, PrintingWritesOnePagePdfAndRedrawsTheScreen)
{
    Open();
    Tokyo();
    Form->Recompute();
    Dialogs->ThenAnswer(vcl::mrOk);  // print dialog
    Dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
    Form->Print2Click(Form);
    EXPECT_EQ(PrintingNow, 0);
    EXPECT_EQ(PrintDotPerMM, std::trunc(vcl::Printer()->PixelsPerInchX / 25.0));
    const std::string pdf = vcl::Printer()->LastOutputFile();
    ASSERT_FALSE(pdf.empty());
    EXPECT_TRUE(fs::equivalent(fs::absolute(pdf).parent_path(), Dir + "out")) << pdf;
    // Read back by poppler, an independent reader.
    const vcltest::TPdfView view = vcltest::ReadPdfView(pdf, 40);
    EXPECT_EQ(view.Pages, 1);
    EXPECT_GT(view.Inked, 0.01) << "the wheel is on the page";
    // The screen was drawn again after the page: the image holds the screen's unit again.
    EXPECT_LT(MFS, 40);

    // A cancelled print prints nothing.
    fs::remove(pdf);
    Dialogs->ThenAnswer(vcl::mrCancel);
    Form->Print2Click(Form);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(PrintingNow, 0);
}

class SmallWindowTimeTable : public SmallWindow {
protected:
    // A table with its banner zone, a subject line and two event lines (the second of year -500).
    std::string Table(const std::string& zone)
    {
        const std::string path = Dir + "out/table.asp";
        std::string banner = "[Aspect Time] by VesmirothTEV";
        banner += zone;
        rtl::WriteAllLinesAtomic(path, {banner, "テスト 表", "2024年03月05日10時00分00秒 月合太陽",
                                        "-0500年03月05日10時00分00秒 古代"});
        return path;
    }
    // Runs 時期表読込 on the file; drive acts on the reader window.
    void LoadWith(const std::string& path, std::function<void(TEV64horon203jikihyou::TForm203*)> drive)
    {
        Dialogs->ThenAnswer(vcl::mrOk, path);
        vcltest::OnNextModal([drive](vcl::TForm* f) { drive(static_cast<TEV64horon203jikihyou::TForm203*>(f)); });
        Form->N22Click(Form);
    }
    static void Choose(TEV64horon203jikihyou::TForm203* w, int line)
    {
        w->ListBox1->ItemIndex = line;
        vcltest::Click(w->Button3);
    }
};

TEST_F(SmallWindowTimeTable, LinesTakeTheTableZoneToTheProgramZone)
{
    Open();
    Tokyo();
    ASSERT_EQ(BaseSettei.ddu, 0.375);  // the installation's zone: +09:00
    const struct {
        const char* Zone;
        double Dymd, Dhms;
    } cases[] = {
        {"9    JST", 20240305, 100000},
        {"-5   EST", 20240306, 0},        // 15:00 UTC
        {"5.5  IST", 20240305, 133000},   // 04:30 UTC
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone);
        LoadWith(Table(c.Zone), [](auto* w) { Choose(w, 2); });
        EXPECT_EQ(ChartData.Dymd, c.Dymd);
        EXPECT_EQ(ChartData.Dhms, c.Dhms);
        EXPECT_EQ(ChartData.Dnam, "月合太陽");
        EXPECT_EQ(ChartData.Dnat, "東京") << "the place stays";
    }
    // Year -500 lies before the ephemeris: refused with its message, the chart of before stays.
    Dialogs->Requests.clear();
    LoadWith(Table("9    JST"), [](auto* w) { Choose(w, 3); });
    EXPECT_EQ(ChartData.Dymd, 20240305);
    EXPECT_EQ(ChartData.Dhms, 133000);
    EXPECT_EQ(Messages(), 1);
}

TEST_F(SmallWindowTimeTable, ClosingWithoutAChoiceRestoresTheMomentAfterAPreview)
{
    Open();
    ChartData.Dnam = "元の題";
    const double ymd = ChartData.Dymd, hms = ChartData.Dhms;
    double previewed = 0;
    LoadWith(Table("9    JST"), [&previewed](auto* w) {
        w->ListBox1->ItemIndex = 2;
        vcltest::Click(w->Button2);  // 読込表示
        previewed = ChartData.Dymd;
        vcltest::Click(w->Button1);  // キャンセル
    });
    EXPECT_EQ(previewed, 20240305);
    EXPECT_EQ(ChartData.Dymd, ymd);
    EXPECT_EQ(ChartData.Dhms, hms);
    EXPECT_EQ(ChartData.Dnam, "元の題");

    // The banner line is refused by the reader; closing it then restores as well.
    LoadWith(Table("9    JST"), [](auto* w) {
        Choose(w, 0);
        vcltest::Click(w->Button1);
    });
    EXPECT_EQ(ChartData.Dymd, ymd);
    EXPECT_EQ(ChartData.Dnam, "元の題");
}

TEST_F(SmallWindowTimeTable, UnreadableFileGivesAMessageAndKeepsTheMoment)
{
    Open();
    ChartData.Dnam = "元の題";
    const double ymd = ChartData.Dymd;
    Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/missing.asp");
    Form->N22Click(Form);
    EXPECT_EQ(Messages(), 1);
    EXPECT_EQ(ChartData.Dymd, ymd);
    EXPECT_EQ(ChartData.Dnam, "元の題");
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir);
}

// A damaged time-table file lists and loads nothing: it is named with its path, and the chart
// keeps its moment. Read line by line it had listed what it held (a cut line, UTF-16 as
// garbage) and could load a line cut in its date.
TEST_F(SmallWindowTimeTable, DamagedFileIsNamedAndListsNothing)
{
    Open();
    ChartData.Dnam = "元の題";
    const double ymd = ChartData.Dymd, hms = ChartData.Dhms;
    const std::string path = Table("9    JST");
    const std::string intact = ReadBytes(path);
    std::string month13 = intact;
    month13.replace(month13.find("03"), 2, "13");
    for (const auto& d : testsupport::HandOverDamages(intact, month13)) {
        SCOPED_TRACE(d.Name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << d.Bytes;
        Dialogs->Requests.clear();
        bool listed = false;
        vcltest::OnNextModal([&listed](vcl::TForm* f) {
            listed = true;
            Choose(static_cast<TEV64horon203jikihyou::TForm203*>(f), 2);
        });
        Dialogs->ThenAnswer(vcl::mrOk, path);
        Form->N22Click(Form);
        vcl::Application->OnModalBegin = nullptr;
        EXPECT_FALSE(listed) << "nothing of a damaged file is listed";
        ASSERT_EQ(Messages(), 1);
        const std::string text = Dialogs->Requests.back().Text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_EQ(ChartData.Dymd, ymd);
        EXPECT_EQ(ChartData.Dhms, hms);
        EXPECT_EQ(ChartData.Dnam, "元の題");
        EXPECT_EQ(ReadBytes(path), d.Bytes) << "the file is left as it was";
    }
}

TEST_F(SmallWindow, DateDialogSetsTheMomentOnOkOnly)
{
    Open();
    ChartData.Dnam = "題";
    bool checkShown = true;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        auto* d = static_cast<TEV64vmqxcommB2::TForm93*>(f);
        checkShown = d->CheckBox1->Visible();
        d->Edit1->Text = "19991231";
        d->Edit2->Text = "235958";
        d->Button2Click(d);  // cancel
    });
    Form->N15Click(Form);
    EXPECT_FALSE(checkShown);
    EXPECT_EQ(ChartData.Dymd, 20240621);
    vcltest::OnNextModal([](vcl::TForm* f) {
        auto* d = static_cast<TEV64vmqxcommB2::TForm93*>(f);
        d->Edit1->Text = "19991231";
        d->Edit2->Text = "235958";
        d->Button1Click(d);  // OK
    });
    Form->N15Click(Form);
    EXPECT_EQ(ChartData.Dymd, 19991231);
    EXPECT_EQ(ChartData.Dhms, 235958);
    EXPECT_EQ(ChartData.Dnam, "題") << "the title stays";
}

// What the date dialog hands back is carried into the real moment before the chart takes it:
// the date, the time and the chart computed from them name one moment.
TEST_F(SmallWindow, TypedDateIsTheCarriedRealMoment)
{
    Open();
    Tokyo();
    struct TCase {
        const char* Name;
        const char* Date;
        const char* Time;
        double WantDymd, WantDhms;
    };
    const TCase cases[] = {
        {"a real moment stays", "19991231", "235958", 19991231, 235958},
        {"30 February of a leap year", "20240230", "120000", 20240301, 120000},
        {"31 April", "20230431", "0", 20230501, 0},
        {"month 13, day 45", "20241345", "93000", 20250214, 93000},
        {"24:00 is the next day", "20231231", "240000", 20240101, 0},
        {"minute 60 and second 75", "20240101", "106075", 20240101, 110115},
        // 1 March of year -4 lies before the ephemeris file: refused, the chart of the row before
        // stays (the carry itself is checked with the typed-input routines)
        {"30 February of year -4, before the ephemeris", "-40230", "0", 20240101, 110115},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        vcltest::OnNextModal([&](vcl::TForm* f) {
            auto* d = static_cast<TEV64vmqxcommB2::TForm93*>(f);
            d->Edit1->Text = c.Date;
            d->Edit2->Text = c.Time;
            d->Button1Click(d);
        });
        Form->N15Click(Form);
        EXPECT_EQ(ChartData.Dymd, c.WantDymd);
        EXPECT_EQ(ChartData.Dhms, c.WantDhms);
        // The chart is that of the real moment.
        EXPECT_EQ(ChartET, TEV64vmqxcommA1::DYDTtoEphmerisTime(c.WantDymd, c.WantDhms, BaseSettei.ddu, 0));
    }
}

TEST_F(SmallWindow, PlaceDialogClosedWithoutAChoiceKeepsThePlace)
{
    Open();
    Tokyo();
    vcltest::OnNextModal([](vcl::TForm* f) { f->Close(); });
    Form->N21Click(Form);
    EXPECT_EQ(ChartData.Dlon, 139.6917);
    EXPECT_EQ(ChartData.Dlat, 35.6895);
    EXPECT_EQ(ChartData.Dnat, "東京");
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir);
}

// The pop-up items, the arrangement command and the double click open their windows with what
// the main window hands them.
TEST_F(SmallWindow, HintArrangementAndSabianWindowsOpenFromTheChart)
{
    Open();
    Tokyo();
    Form->Recompute();
    const TBox b = PointBox[0];
    vcltest::MoveMouse(Form->Image1, b.X + static_cast<int>(MFS * 0.65), b.Y + static_cast<int>(MFS * 0.65));
    const int hit = MouseHitIndex;
    ASSERT_NE(hit, NoHit);
    Form->PopupMenu1->OnPopup(Form->PopupMenu1);
    EXPECT_EQ(HintIndex, hit);

    int mode = -1, code = -2, clientHeight = 0;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        auto* w = static_cast<TEV64horon999help::TForm999*>(f);
        mode = w->HintMode;
        code = w->HintCode;
        clientHeight = w->ClientHeight;
        w->Close();
    });
    Form->N112Click(Form);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(HintMode, 1);
    EXPECT_EQ(code, hit);
    EXPECT_EQ(clientHeight, static_cast<int>(std::trunc(MFS * 5)));
    vcltest::OnNextModal([&](vcl::TForm* f) {
        clientHeight = static_cast<TEV64horon999help::TForm999*>(f)->ClientHeight;
        f->Close();
    });
    Form->N108Click(Form);
    EXPECT_EQ(clientHeight, 240);

    int width = 0, height = 0;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        width = f->Width;
        height = f->Height;
        f->Close();
    });
    Form->N25Click(Form);
    EXPECT_EQ(width, static_cast<int>(std::trunc(MFS * 15)));
    EXPECT_EQ(height, static_cast<int>(std::trunc(MFS * 24)));

    // A click on the glyph, then a double click: the list stands at the point's degree.
    vcltest::ClickAt(Form->Image1, b.X + static_cast<int>(MFS * 0.65), b.Y + static_cast<int>(MFS * 0.65));
    ASSERT_NE(SabianDegree, -1);
    int selected = -1, lines = 0;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        auto* w = static_cast<TEV64nptKZ998sabian::TForm998*>(f);
        selected = w->ListBox1->ItemIndex;
        lines = w->ListBox1->Items->Count;
        w->Close();
    });
    Form->Image1DblClick(Form->Image1);
    EXPECT_EQ(lines, 360);
    EXPECT_EQ(selected, SabianDegree);
}

TEST_F(SmallWindow, SettingsWindowOpensOnItsFirstPageAndRedrawsThroughTheWindow)
{
    Open();
    bool shown = false;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        shown = TEV64horon701settei::Form701 == f;
        f->Close();
    });
    // Ctrl+S, the shortcut of the menu title itself.
    Form->Widget()->activateWindow();
    QTest::keyClick(Form->Widget(), Qt::Key_S, Qt::ControlModifier);
    vcltest::ProcessEvents();
    EXPECT_TRUE(shown);
    ASSERT_TRUE(static_cast<bool>(TEV64horon701settei::Form701ChartWrite));
    // The settings window's redraw draws on the main window's picture.
    PLT.fill(1);
    TEV64horon701settei::Form701ChartWrite();
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_EQ(PointBox[0], TBox{}) << "no glyph drawn once every point is hidden";
}

// 出生データ読込: the person chosen in the shared selection dialog becomes the chart, moment,
// place and title; the dialog given up leaves everything as it was.
TEST_F(SmallWindow, BirthDataDialogBringsThePersonAndItsCancelKeepsTheChart)
{
    Open();
    Tokyo();
    ChartData.Dnam = "元の題";
    Form->Recompute();
    const int64_t etBefore = ChartET;
    const ChartPointTable pointsBefore = ChartPoints;
    const QImage pictureBefore = Form->Image1->Picture->Bitmap->Image().copy();

    // Given up: nothing changes, and the program folder is current again.
    vcltest::OnNextModal([](vcl::TForm* f) {
        auto* d = dynamic_cast<TEV64vmqxcommC1::TForm94*>(f);
        ASSERT_NE(d, nullptr);
        vcltest::Click(d->Button3);  // 中止
    });
    Form->N24Click(Form);
    EXPECT_EQ(ChartData.Dnam, "元の題");
    EXPECT_EQ(ChartData.Dnat, "東京");
    EXPECT_EQ(ChartData.Dymd, 20240621);
    EXPECT_EQ(ChartET, etBefore);
    EXPECT_EQ(ChartPoints[1].LP, pointsBefore[1].LP);
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir);

    // The sample file's third person, born 2001-11-03 14:10 UT at Sapporo, chosen by a click on
    // the line; several choices are allowed in this dialog.
    ASSERT_EQ(TEV64vmqxcommC1::NatalDataFileChoisWrite(Dir + "nat/sample.dat", 0), 0);
    bool multi = false;
    vcltest::OnNextModal([&multi](vcl::TForm* f) {
        auto* d = dynamic_cast<TEV64vmqxcommC1::TForm94*>(f);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->CurrentFile(), "sample.dat");
        ASSERT_GT(d->ListBox2->Items->Count, 2);
        multi = d->ListBox2->MultiSelect;
        const vcl::TRect r = d->ListBox2->ItemRect(2);
        vcltest::ClickAt(d->ListBox2, r.Left + 10, r.Top + 3);
        vcltest::Click(d->Button4);  // 決定
    });
    Form->N24Click(Form);
    EXPECT_TRUE(multi);
    EXPECT_EQ(ChartData.Dnam, "鈴木みどり") << "the person's name is the title";
    EXPECT_EQ(ChartData.Dymd, 20011103);
    EXPECT_EQ(ChartData.Dhms, 231000) << "local time at +09:00";
    EXPECT_EQ(ChartData.Dlon, 141.35);
    EXPECT_EQ(ChartData.Dlat, 43.064);
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir);

    // Recomputed for that moment and place: the reader's points equal a direct read.
    const int64_t et = TEV64vmqxcommA1::DYDTtoEphmerisTime(20011103, 141000, 0, 0);
    EXPECT_EQ(ChartET, et);
    ASSERT_TRUE(ChartPointsValid);
    PlanetPoints want{};
    ASSERT_EQ(TEV64vmqxcommA1::PlanetPointDataRead(et, 141.35, 43.064, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, NOD,
                                                   SIS, SyunbuntenTime, want),
              0);
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(RawPoints[static_cast<size_t>(k)].LP, want[static_cast<size_t>(k)].LP);
        EXPECT_NEAR(ChartPoints[static_cast<size_t>(k)].LP, want[static_cast<size_t>(k)].LP, 1e-6);
    }
    EXPECT_NE(Form->Image1->Picture->Bitmap->Image(), pictureBefore) << "the chart was drawn again";
}

// A chart the ephemeris refuses changes nothing: after the message the window, the chart data and
// the place file written at closing hold the chart of before, and the next start stands there.
TEST_F(SmallWindow, ARefusedChartLeavesThePlaceFileAndTheNextStart)
{
    // 出生データ読込 with a click on line `line` of the sample file's persons.
    const auto choose = [this](int line) {
        // The dialog opens on the file last chosen, kept in the program folder (which the
        // dialog's first opening would set).
        TEV64vmqxcommC1::CurrentDirP = Dir;
        ASSERT_EQ(TEV64vmqxcommC1::NatalDataFileChoisWrite(Dir + "nat/sample.dat", 0), 0);
        vcltest::OnNextModal([line](vcl::TForm* f) {
            auto* d = dynamic_cast<TEV64vmqxcommC1::TForm94*>(f);
            ASSERT_NE(d, nullptr);
            if (d->ListBox2->Items->Count <= line) {
                ADD_FAILURE() << "the list holds " << d->ListBox2->Items->Count << " persons of " << d->CurrentFile();
                vcltest::Click(d->Button3);  // 中止
                return;
            }
            d->ListBox2->TopIndex = line;
            const vcl::TRect r = d->ListBox2->ItemRect(line);
            vcltest::ClickAt(d->ListBox2, r.Left + 10, r.Top + 3);
            vcltest::Click(d->Button4);  // 決定
        });
        Form->N24Click(Form);
    };
    const auto restart = [this] {
        Form->Close();
        delete Form;
        Form = nullptr;
        HoronSettei = THoronSettei{};
        Open();
    };
    // Sapporo, 2001-11-03: a chart that computes, kept in the place file at closing.
    Open();
    choose(2);
    ASSERT_TRUE(ChartPointsValid);
    ASSERT_EQ(ChartData.Dlon, 141.35);
    restart();
    const std::string placeFile = ReadBytes(Dir + PlaceFileName);
    ASSERT_EQ(ChartData.Dlon, 141.35);
    ASSERT_TRUE(ChartPointsValid) << "the present moment at Sapporo";
    const NatalDataRecord good = ChartData;
    const int64_t goodEt = ChartET;
    const ChartPointTable goodPoints = ChartPoints;
    const QImage goodPicture = Form->Image1->Picture->Bitmap->ToImage();
    const auto refusals = [this] {
        int n = 0;
        for (const auto& r : Dialogs->Requests) n += r.Kind == vcl::dkMessage && r.Text.find("天文暦") != std::string::npos;
        return n;
    };
    ASSERT_EQ(refusals(), 0);

    // The ancient person of the sample data: 660 BC at Kashihara (奈良県橿原市), before the
    // ephemeris file's first day.
    choose(5);
    EXPECT_EQ(refusals(), 1) << "the refusal is told once";
    // The date entry refused the same way.
    vcltest::OnNextModal([](vcl::TForm* f) {
        auto* d = static_cast<TEV64vmqxcommB2::TForm93*>(f);
        d->Edit1->Text = "-6600211";
        d->Edit2->Text = "30000";
        d->Button1Click(d);
    });
    Form->N15Click(Form);
    EXPECT_EQ(refusals(), 2);
    EXPECT_TRUE(ChartPointsValid);
    EXPECT_EQ(ChartData.Dymd, good.Dymd);
    EXPECT_EQ(ChartData.Dhms, good.Dhms);
    EXPECT_EQ(ChartData.Dlon, good.Dlon);
    EXPECT_EQ(ChartData.Dlat, good.Dlat);
    EXPECT_EQ(ChartData.Dnat, good.Dnat);
    EXPECT_EQ(ChartData.Dnam, good.Dnam);
    EXPECT_EQ(ChartET, goodEt);
    EXPECT_EQ(ChartPoints[1].LP, goodPoints[1].LP);
    EXPECT_TRUE(Form->Image1->Picture->Bitmap->ToImage() == goodPicture) << "the chart of before stands";

    restart();
    EXPECT_EQ(ReadBytes(Dir + PlaceFileName), placeFile) << "the place file holds the place of before";
    EXPECT_EQ(ChartData.Dlon, 141.35);
    EXPECT_EQ(ChartData.Dlat, 43.064);
    EXPECT_EQ(ChartData.Dnat, good.Dnat);
}

// 基本設定: what the base settings dialog saved is read back and the chart recomputed with it;
// given up, the chart stays as it was.
class SmallWindowBaseSettings : public SmallWindow {
protected:
    // Runs 基本設定 with drive acting on the dialog.
    void RunDialog(const std::function<void(TEV64vmqxcommB1::TForm92*)>& drive)
    {
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* f) {
            auto* d = dynamic_cast<TEV64vmqxcommB1::TForm92*>(f);
            ASSERT_NE(d, nullptr);
            ran = true;
            drive(d);
        });
        Form->kihonsetteiClick(Form);
        EXPECT_TRUE(ran);
        EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir);
    }
    // The chart's points equal a direct read at its moment and place with the settings in force.
    static void ExpectPointsOfDirectRead(int64_t et)
    {
        PlanetPoints want{};
        ASSERT_EQ(TEV64vmqxcommA1::PlanetPointDataRead(et, ChartData.Dlon, ChartData.Dlat, BaseSettei.EPHEMERIS,
                                                       BaseSettei.BUNTEN, NOD, SIS, et, want),
                  0);
        for (int k = 0; k < 10; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(ChartPoints[static_cast<size_t>(k)].LP, want[static_cast<size_t>(k)].LP, 1e-6);
        }
    }
};

TEST_F(SmallWindowBaseSettings, SavedZoneAndEquinoxModeAreTakenAndCancelChangesNothing)
{
    Open();
    Tokyo();
    Form->Recompute();
    ASSERT_EQ(BaseSettei.ddu, 0.375);
    ASSERT_EQ(BaseSettei.BUNTEN, 2);
    const int64_t et = ChartET;
    ASSERT_EQ(et, TEV64vmqxcommA1::DYDTtoEphmerisTime(20240621, 30000, 0, 0));  // 12:00 at +09:00
    const double sun = ChartPoints[0].LP;

    // Changed in the dialog but given up with 中止: nothing is saved, nothing changes.
    RunDialog([](TEV64vmqxcommB1::TForm92* d) {
        vcltest::Click(d->Button22);            // next zone
        vcltest::ChooseItem(d->ComboBox1, 0);   // equinox mode 0
        vcltest::Click(d->Button10);            // 中止
    });
    EXPECT_EQ(BaseSettei.ddu, 0.375);
    EXPECT_EQ(BaseSettei.BUNTEN, 2);
    EXPECT_EQ(ChartET, et);
    EXPECT_EQ(ChartPoints[0].LP, sun);

    // +09:30 saved: the same local moment is half an hour earlier.
    RunDialog([](TEV64vmqxcommB1::TForm92* d) {
        vcltest::Click(d->Button22);
        EXPECT_EQ(std::string(d->ComboBox3->Text()), "+09:30");
        vcltest::Click(d->Button15);  // 設定保存
        vcltest::Click(d->Button11);  // 閉じる
    });
    EXPECT_DOUBLE_EQ(BaseSettei.ddu, 9.5 / 24);
    EXPECT_EQ(ChartData.Dymd, 20240621);
    EXPECT_EQ(ChartData.Dhms, 120000);
    EXPECT_EQ(ChartET, et - 1800);
    ExpectPointsOfDirectRead(et - 1800);
    EXPECT_NE(ChartPoints[0].LP, sun);

    // Equinox mode 0 saved: the positions follow it.
    const double sunMode2 = ChartPoints[0].LP;
    RunDialog([](TEV64vmqxcommB1::TForm92* d) {
        vcltest::ChooseItem(d->ComboBox1, 0);
        vcltest::Click(d->Button15);
        vcltest::Click(d->Button11);
    });
    EXPECT_EQ(BaseSettei.BUNTEN, 0);
    EXPECT_EQ(ChartET, et - 1800);
    ExpectPointsOfDirectRead(et - 1800);
    EXPECT_GT(std::fabs(ChartPoints[0].LP - sunMode2), 1e-4) << "mode 0 is another frame than mode 2";
}

// A zone the dialog leaves in the file, saved there or written by an editor while it is open,
// applies at once whatever zone the computer is set to: the chart's moment is a clock reading of
// the new zone, and the present moment and a person chosen afterwards come in it.
TEST_F(SmallWindowBaseSettings, AnotherZoneAppliesAtOnce)
{
    using Drive = std::function<void(TEV64vmqxcommB1::TForm92*)>;
    const std::string file = Dir + "VmqxTEV64.dat";
    const std::string original = ReadBytes(file);
    std::string atIndia = original;
    atIndia.replace(atIndia.find("ZNE=+09:00"), 10, "ZNE=+05:30");
    atIndia.replace(atIndia.find("ZNN=JST"), 7, "ZNN=IST");
    struct Row { const char* Name; Drive Dialog; };
    const Row rows[] = {
        {"chosen, saved and closed",
         [](TEV64vmqxcommB1::TForm92* d) {
             vcltest::ChooseItem(d->ComboBox3, 22);
             EXPECT_EQ(std::string(d->ComboBox3->Text()), "+05:30");
             vcltest::Click(d->Button15);  // 設定保存
             vcltest::Click(d->Button11);  // 閉じる
         }},
        {"the file changed while the dialog is open, then closed",
         [&](TEV64vmqxcommB1::TForm92* d) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << atIndia;
             vcltest::Click(d->Button11);
         }},
    };
    // The dialog installs the symbol font and keeps its store in the home folder: one of the
    // test's own.
    fs::copy_file(vcltest::SuiteDir() + "/vmqxeudc.tte", Dir + "vmqxeudc.tte");
    const testhome::TScopedHome home(Dir + "home");
    for (const char* tz : testclock::SystemZones) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string("TZ=") + tz + ", " + r.Name);
            const testclock::TSystemZone zone(tz);
            const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
            Open();
            ASSERT_EQ(ChartData.Dymd, 20261215);
            ASSERT_EQ(ChartData.Dhms, 222100);
            Dialogs->Requests.clear();

            RunDialog(r.Dialog);
            EXPECT_EQ(Messages(), 0);
            EXPECT_DOUBLE_EQ(BaseSettei.ddu, 5.5 / 24);
            EXPECT_EQ(BaseSettei.DTIMEZOME, "+05:30");
            EXPECT_EQ(ChartData.Dymd, 20261215);
            EXPECT_EQ(ChartData.Dhms, 222100);
            EXPECT_TRUE(ChartPointsValid);
            EXPECT_EQ(ChartET, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261215, 165100, 0, 0));

            Form->N14Click(Form);  // 現在時: 13:21 UT is 18:51 at +05:30
            EXPECT_EQ(ChartData.Dymd, 20261215);
            EXPECT_EQ(ChartData.Dhms, 185100);
            EXPECT_EQ(ChartET, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261215, 132100, 0, 0));

            // The sample file's third person, born 2001-11-03 14:10 UT: 19:40 at +05:30.
            vcltest::OnNextModal([](vcl::TForm* f) {
                auto* d = dynamic_cast<TEV64vmqxcommC1::TForm94*>(f);
                ASSERT_NE(d, nullptr);
                d->SelectFileEntry("sample.dat");
                d->ListBox1Click(d->ListBox1);
                ASSERT_EQ(d->CurrentFile(), "sample.dat");
                d->ListBox2->ItemIndex = 2;
                d->ListBox2->Selected[2] = true;
                vcltest::Click(d->Button4);  // 決定
            });
            Form->N24Click(Form);
            EXPECT_EQ(ChartData.Dymd, 20011103);
            EXPECT_EQ(ChartData.Dhms, 194000);
            EXPECT_TRUE(ChartPointsValid);
            EXPECT_EQ(ChartET, TEV64vmqxcommA1::DYDTtoEphmerisTime(20011103, 141000, 0, 0));
            EXPECT_EQ(Messages(), 0);
            delete Form;
            Form = nullptr;
        }
    }
}

// A zone changed in 基本設定 keeps a moment given to the program (typed, stepped, found, loaded
// from a time table, chosen) as the same instant, on the clock of the new zone; the present
// moment (at start, 現在時, the live clock) keeps its reading. A change the ephemeris refuses
// leaves the moment of before, and what it was with it.
TEST_F(SmallWindowBaseSettings, AGivenMomentStaysTheInstantAndThePresentMomentItsReading)
{
    const std::string file = Dir + "VmqxTEV64.dat";
    const std::string original = ReadBytes(file);
    const std::string table = Dir + "out/table.asp";
    rtl::WriteAllLinesAtomic(table, {"[Aspect Time] by VesmirothTEV9    JST", "テスト 表",
                                     "2024年03月05日10時00分00秒 月合太陽"});
    const auto chooseThird = [] {
        vcltest::OnNextModal([](vcl::TForm* f) {
            auto* d = dynamic_cast<TEV64vmqxcommC1::TForm94*>(f);
            ASSERT_NE(d, nullptr);
            d->SelectFileEntry("sample.dat");
            d->ListBox1Click(d->ListBox1);
            d->ListBox2->ItemIndex = 2;
            d->ListBox2->Selected[2] = true;
            vcltest::Click(d->Button4);  // 決定
        });
    };
    const auto typeDate = [](const char* date) {
        vcltest::OnNextModal([date](vcl::TForm* f) {
            auto* d = static_cast<TEV64vmqxcommB2::TForm93*>(f);
            d->Edit1->Text = date;
            d->Edit2->Text = "123000";
            d->Button1Click(d);
        });
    };
    struct Row {
        const char* Name;
        std::function<void()> Came;
        bool Instant;
    };
    const Row rows[] = {
        {"at start", [] {}, false},
        {"typed", [&] { typeDate("19800101"); Form->N15Click(Form); }, true},
        {"a step key", [this] { Type(u'3'); }, true},
        {"a full moon found", [this] { Form->N10Click(Form); }, true},
        {"a time-table line",
         [&] {
             Dialogs->ThenAnswer(vcl::mrOk, table);
             vcltest::OnNextModal([](vcl::TForm* f) {
                 auto* w = static_cast<TEV64horon203jikihyou::TForm203*>(f);
                 w->ListBox1->ItemIndex = 2;
                 vcltest::Click(w->Button3);
             });
             Form->N22Click(Form);
         },
         true},
        {"a person chosen", [&] { chooseThird(); Form->N24Click(Form); }, true},
        {"a place chosen after a person",
         [&] {
             chooseThird();
             Form->N24Click(Form);
             vcltest::OnNextModal([](vcl::TForm* f) {
                 auto* d = dynamic_cast<TEV64vmqxcommD1::TForm97*>(f);
                 ASSERT_NE(d, nullptr);
                 d->Edit1->Text = "35";
                 d->Edit2->Text = "135";
                 vcltest::Click(d->Button1);
             });
             Form->N21Click(Form);
             ASSERT_EQ(ChartData.Dlon, 135);
         },
         true},
        {"現在時 after a person", [&] { chooseThird(); Form->N24Click(Form); Form->N14Click(Form); }, false},
        {"the live clock after a step",
         [this] {
             Type(u'3');
             Type(u'd');
             testclock::FixedUtc = Jun21Noon + 5;
             Form->Timer1->OnTimer(Form->Timer1);
             Type(u'd');
         },
         false},
        {"a typed date refused at start", [&] { typeDate("-6600211"); Form->N15Click(Form); }, false},
    };
    fs::copy_file(vcltest::SuiteDir() + "/vmqxeudc.tte", Dir + "vmqxeudc.tte");
    const testhome::TScopedHome home(Dir + "home");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
        testclock::FixedUtc = Jun21Noon;
        Open();
        Tokyo();
        r.Came();
        ASSERT_TRUE(ChartPointsValid);
        const double ymd = ChartData.Dymd, hms = ChartData.Dhms;
        const int64_t et = ChartET;
        ASSERT_EQ(et, TEV64vmqxcommA1::DYDTtoEphmerisTime(ymd, hms, 0.375, 0));

        RunDialog([](TEV64vmqxcommB1::TForm92* d) {
            vcltest::ChooseItem(d->ComboBox3, 22);
            ASSERT_EQ(std::string(d->ComboBox3->Text()), "+05:30");
            vcltest::Click(d->Button15);  // 設定保存
            vcltest::Click(d->Button11);  // 閉じる
        });
        ASSERT_DOUBLE_EQ(BaseSettei.ddu, 5.5 / 24);
        EXPECT_TRUE(ChartPointsValid);
        if (r.Instant) {
            EXPECT_EQ(ChartET, et) << "the same instant";
            EXPECT_EQ(TEV64vmqxcommA1::DYDTtoEphmerisTime(ChartData.Dymd, ChartData.Dhms, 5.5 / 24, 0), et)
                << "shown on the clock of +05:30: " << ChartData.Dymd << " " << ChartData.Dhms;
        } else {
            EXPECT_EQ(ChartData.Dymd, ymd);
            EXPECT_EQ(ChartData.Dhms, hms);
            EXPECT_EQ(ChartET, et + 3 * 3600 + 1800) << "the reading, 3½ hours later at +05:30";
        }
        delete Form;
        Form = nullptr;
    }
}

// Pictures for a look by eye: the three coordinate systems, and the divided house systems.
TEST_F(SmallWindow, Screenshots)
{
    Open();
    Tokyo();
    fs::create_directories(SCREENSHOT_DIR);
    Form->SetBounds(0, 0, 1100, 720);
    const struct {
        const char* File;
        int System;
        void (TForm1::*Command)(vcl::TObject*);
    } shots[] = {
        {"small_window_ecliptic_placidus.png", 0, &TForm1::N18Click},
        {"small_window_equatorial.png", 0, &TForm1::N19Click},
        {"small_window_house_space.png", 0, &TForm1::N20Click},
        {"small_window_campanus.png", 1, &TForm1::N18Click},
        {"small_window_egypt.png", 3, &TForm1::N18Click},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.File);
        THO = static_cast<uint8_t>(s.System);
        (Form->*s.Command)(Form);
        vcltest::ProcessEvents();
        EXPECT_TRUE(vcltest::Grab(Form, std::string(SCREENSHOT_DIR) + "/" + s.File));
        EXPECT_EQ(THO, s.System) << "houses exist at Tokyo";
    }
}

}  // namespace

namespace {

// A chart the ephemeris refuses (a moment after the file's last day, zeros over its block, random
// bytes over its block), reached by the date dialog, by a person of the selection dialog or by the
// year step key: the refusal is told once, and the window goes on with the chart it showed, its
// moment and title, its picture, the arrangement window, the printed page and the place file
// written at closing. A step used to keep the refused moment with no chart.
TEST_F(SmallWindow, ARefusedChartLeavesTheWindowAndItsCommandsAsTheyWere)
{
    namespace support = testsupport;
    const struct {
        const char* Name;
        int Kind;  // 0 after the file's last day, 1 zeros, 2 random bytes
        double Dymd;
    } kinds[] = {{"after the file's last day", 0, 21020301}, {"zeros over the block", 1, 21000218},
                 {"random bytes over the block", 2, 21000101}};
    enum class TPath { TypedDate, ChosenPerson, YearStep };
    const struct {
        const char* Name;
        TPath Path;
    } paths[] = {{"日付入力 (N15)", TPath::TypedDate},
                 {"出生データ読込 (N24)", TPath::ChosenPerson},
                 {"the year step key v", TPath::YearStep}};
    Open();
    {
        std::ofstream persons(Dir + "nat/refused.dat", std::ios::binary | std::ios::trunc);
        persons << "3\r\n";
        for (const auto& k : kinds)
            persons << static_cast<int64_t>(k.Dymd) << " 000000 139.767 35.681 \"refused\",\"Tokyo\",\"\",0\r\n";
    }
    const std::string source = vcltest::SuiteDir() + "/eph/TEV64eph.dat";
    struct TShown {
        NatalDataRecord Data;
        QImage Picture;
        std::vector<int32_t> Arranged;
        QImage Printed;
        std::string PlaceFile;
    };
    const auto shown = [this] {
        TShown s;
        s.Data = ChartData;
        s.Picture = Form->Image1->Picture->Bitmap->ToImage().copy();
        vcltest::OnNextModal([&s](vcl::TForm* f) {
            vcltest::ProcessEvents();
            if (auto* w = dynamic_cast<TEV64horon501hairetsu::TForm501*>(f))
                for (const auto& g : w->DrawnPlan().Glyphs) s.Arranged.push_back(g.Point * 1000 + static_cast<int32_t>(g.SpreadDeg));
            f->Close();
        });
        Form->N25Click(Form);
        Dialogs->ThenAnswer(vcl::mrOk);  // print dialog
        Dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
        Form->Print2Click(Form);
        const std::string pdf = vcl::Printer()->LastOutputFile();
        (void)vcltest::ReadPdfView(pdf, 30);
        s.Printed = QImage(QString::fromStdString(pdf + ".render.png"));
        fs::remove(pdf);
        EXPECT_TRUE(ClosingFilesWrite(Dir, BaseSettei.SYSTEMDAT));
        s.PlaceFile = ReadBytes(Dir + PlaceFileName);
        Dialogs->Requests.clear();
        return s;
    };
    for (const auto& k : kinds) {
        const int32_t y = static_cast<int32_t>(k.Dymd / 10000);
        const auto m = static_cast<uint32_t>(static_cast<int32_t>(k.Dymd / 100) % 100);
        const int32_t day = support::EphemerisDayNumber(y, m, static_cast<uint32_t>(static_cast<int32_t>(k.Dymd) % 100));
        const std::string ephemeris = Dir + "eph_" + std::to_string(k.Kind) + ".dat";
        if (k.Kind == 0) support::WriteEphemerisPiece(source, ephemeris, day - 800, day - 250);
        if (k.Kind == 1) support::WriteEphemerisZeroedAround(source, ephemeris, day, 500);
        if (k.Kind == 2) support::WriteEphemerisNoiseAt(source, ephemeris, day);
        for (const auto& p : paths) {
            SCOPED_TRACE(std::string(k.Name) + ", " + p.Name);
            BaseSettei.EPHEMERIS = ephemeris;
            Form->Recompute([&k] {
                ChartData = {k.Dymd - 10000, 90000, 139.767, 35.681, "before", "東京", "", 0, false};
            });
            ASSERT_TRUE(ChartPointsValid) << "the chart of before is computed";
            const TShown before = shown();
            ASSERT_FALSE(before.Arranged.empty());
            ASSERT_FALSE(before.Printed.isNull());

            switch (p.Path) {
            case TPath::TypedDate:
                vcltest::OnNextModal([&k](vcl::TForm* f) {
                    auto* d = dynamic_cast<TEV64vmqxcommB2::TForm93*>(f);
                    ASSERT_NE(d, nullptr);
                    d->Edit1->Text = std::to_string(static_cast<int64_t>(k.Dymd));
                    d->Edit2->Text = "90000";
                    d->Button1Click(d);
                });
                Form->N15Click(Form);
                break;
            case TPath::ChosenPerson:
                TEV64vmqxcommC1::CurrentDirP = Dir;
                ASSERT_EQ(TEV64vmqxcommC1::NatalDataFileChoisWrite(Dir + "nat/refused.dat", 0), 0);
                vcltest::OnNextModal([line = static_cast<int>(&k - kinds)](vcl::TForm* f) {
                    auto* d = dynamic_cast<TEV64vmqxcommC1::TForm94*>(f);
                    ASSERT_NE(d, nullptr);
                    const vcl::TRect r = d->ListBox2->ItemRect(line);
                    vcltest::ClickAt(d->ListBox2, r.Left + 10, r.Top + 3);
                    vcltest::Click(d->Button4);  // 決定
                });
                Form->N24Click(Form);
                break;
            case TPath::YearStep: Type(u'v'); break;
            }
            // (the date dialog names tables of its own that the test's folder lacks)
            std::vector<std::string> told;
            for (const auto& r : Dialogs->Requests)
                if (r.Kind == vcl::dkMessage && r.Text.find("天文暦") != std::string::npos) told.push_back(r.Text);
            ASSERT_EQ(told.size(), 1u) << "the refusal is told once";
            if (k.Kind == 0) {
                EXPECT_EQ(told[0].rfind("天文暦の範囲外です", 0), 0u) << told[0];
            } else {
                EXPECT_EQ(told[0], support::DamagedEphemerisMessage(ephemeris));
            }
            Dialogs->Requests.clear();

            EXPECT_TRUE(ChartPointsValid);
            const TShown after = shown();
            EXPECT_EQ(after.Data.Dymd, before.Data.Dymd);
            EXPECT_EQ(after.Data.Dhms, before.Data.Dhms);
            EXPECT_EQ(after.Data.Dnam, before.Data.Dnam);
            EXPECT_EQ(after.Data.Dlon, before.Data.Dlon);
            EXPECT_TRUE(after.Picture == before.Picture) << "the picture of before";
            EXPECT_EQ(after.Arranged, before.Arranged) << "天体配列";
            EXPECT_TRUE(after.Printed == before.Printed) << "印刷";
            EXPECT_EQ(after.PlaceFile, before.PlaceFile) << "the place file written at closing";
        }
    }
}

}  // namespace
