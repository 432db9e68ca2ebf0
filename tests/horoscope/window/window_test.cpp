// The chart window of the full horoscope program, offscreen: start-up with and without a command
// line, the tabs, the tab-set and start-up files through scripted dialogs, the pane layouts, the
// menu marks and the exports. Every test runs in a program folder of its own made from the
// installation data, with the suite's ephemeris file.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/TEV64vmqxcommA1.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/tab_files.h"
#include "horoscope/chart/tabs.h"
#include "horoscope/drawing/aspect_export.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"
#include "horoscope/window/form001.h"
#include "horoscope/window/menu_tree.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "tests/damaged_text.h"
#include "tests/present_clock.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixture's clock: 2026-12-15 15:00 UTC, the first second of 16 December in the zone of the
// installation's base settings (+09:00).
constexpr int64_t FixtureUtc = testclock::Dec15At1500Utc;
double Today() { return 20261216; }

// Pixels of a pane that differ from the chart's background.
int Ink(vcl::TImage* image)
{
    const QImage img = image->Picture->Bitmap->ToImage();
    const vcl::TColor back = ChartColor.Back;
    const QRgb b = qRgb(vcl::GetRValue(back), vcl::GetGValue(back), vcl::GetBValue(back));
    int n = 0;
    for (int y = 0; y < std::min(img.height(), image->Height()); y += 2)
        for (int x = 0; x < std::min(img.width(), image->Width()); x += 2) n += (img.pixel(x, y) & 0xFFFFFF) != (b & 0xFFFFFF);
    return n;
}

class ChartWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        (void)fontLoaded;
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Dir = vcltest::TempDir("chart_window_" + name);
        fs::copy(SUITE_SOURCE_DIR "/data", Dir, fs::copy_options::recursive);
        fs::create_directory_symlink(vcltest::SuiteDir() + "/eph", Dir + "eph");
        fs::create_directories(Dir + "out");
        vcl::Application->ProgramFolder = Dir;
        ASSERT_TRUE(rtl::SetCurrentDir(Dir));
        Fresh();
    }
    void TearDown() override
    {
        delete Form;
        Form = nullptr;
        CommandLineParams.clear();
        vcl::Application->OnModalBegin = nullptr;
        (void)rtl::SetCurrentDir(vcltest::SuiteDir());
    }
    // The program as it is loaded: the chart state at its initial values and no window.
    void Fresh()
    {
        delete Form;
        Form = nullptr;
        ChartStateReset();
        CommandLineParams.clear();
    }
    void Start(std::vector<std::string> params = {})
    {
        CommandLineParams = std::move(params);
        delete Form;  // a test may start the program again without ending it first
        Form = new TForm001(nullptr);
        vcltest::ShowForm(Form);
    }
    // Runs one start-up with the tabs named, writes them as the start-up file and ends.
    void StoreStartupTabs(const std::vector<std::string>& names, int32_t current = 0)
    {
        Start();
        ChartTabCount = static_cast<int32_t>(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            ChartV[static_cast<int>(i)] = ChartV[0];
            ChartV[static_cast<int>(i)].TabName = names[i];
            ChartV[static_cast<int>(i)].NData1[0].Dnam = names[i];
        }
        ChartTabNumber = current;
        ASSERT_EQ(WriteStartupHoroscopeData(), TabFileOk);
        Fresh();
    }
    std::vector<std::string> StripCaptions() const
    {
        std::vector<std::string> c;
        for (int i = 0; i < Form->TabSet1->Tabs->Count; ++i) c.push_back(Form->TabSet1->Tabs->Strings[i]);
        return c;
    }
    std::vector<std::string> TabNames() const
    {
        std::vector<std::string> n;
        for (int i = 0; i < ChartTabCount; ++i) n.push_back(ChartV[i].TabName);
        return n;
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> m;
        // The installation brings no settings slot files: the note that the defaults stand in
        // for the missing slot is no concern of these tests.
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage && r.Text != LanguageDataStr[430]) m.push_back(r.Text);
        return m;
    }
    // The last dialog of a kind.
    vcl::TDialogRequest Last(vcl::TDialogKind kind)
    {
        for (auto it = Dialogs->Requests.rbegin(); it != Dialogs->Requests.rend(); ++it)
            if (it->Kind == kind) return *it;
        ADD_FAILURE() << "no dialog of kind " << kind;
        return {};
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    vcl::TPoint TabCentre(int i) const
    {
        const vcl::TRect r = Form->TabSet1->ItemRect(i);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    std::string Dir;
    TForm001* Form = nullptr;
    vcltest::TDialogScript Dialogs;
    testclock::TFixedUtcClock Clock{FixtureUtc};
};

// ---- Start-up ----

// A chart of the present moment stands at the home place of the installation (Tokyo): the
// transit of the first tab, the natal chart of the present moment when the base settings forget
// the person, and a tab added where no tab was.
TEST_F(ChartWindow, PresentMomentChartsStandAtTheHomePlace)
{
    const double lon = 139.0 + 41.0 / 60.0, lat = 35.0 + 41.0 / 60.0;
    Start();
    EXPECT_DOUBLE_EQ(ChartV[0].TData.Dlon, lon);
    EXPECT_DOUBLE_EQ(ChartV[0].TData.Dlat, lat);
    EXPECT_EQ(ChartV[0].TData.Dnat, "東京");
    EXPECT_DOUBLE_EQ(ChartV[0].NData1[0].Dlon, lon) << "no start-up file: the natal chart is the present moment";

    ChartTabNumber = -1;
    ASSERT_TRUE(AddTabState());
    EXPECT_DOUBLE_EQ(ChartV[1].NData1[0].Dlon, lon);
    EXPECT_DOUBLE_EQ(ChartV[1].TData.Dlat, lat);

    Fresh();
    std::vector<std::string> base = rtl::ReadAllLines(Dir + "VmqxTEV64.dat");
    for (std::string& line : base)
        if (line == "MEM=0") line = "MEM=1";  // forget the person
    rtl::WriteAllLinesAtomic(Dir + "VmqxTEV64.dat", base);
    Start();
    EXPECT_DOUBLE_EQ(ChartV[0].NData1[0].Dlon, lon);
    EXPECT_DOUBLE_EQ(ChartV[0].NData1[0].Dlat, lat);
    EXPECT_DOUBLE_EQ(ChartV[0].TData.Dlon, lon);
}

// "Now" is the system's UTC in the zone of the base settings (+09:00), whatever zone the computer
// is set to: the first tab's transit and (forgetting the person) natal moment, the fixed equinox
// at the start of the month, a tab added where no tab was and the transit set to now.
TEST_F(ChartWindow, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    std::vector<std::string> base = rtl::ReadAllLines(Dir + "VmqxTEV64.dat");
    for (std::string& line : base)
        if (line == "MEM=0") line = "MEM=1";  // forget the person
    rtl::WriteAllLinesAtomic(Dir + "VmqxTEV64.dat", base);
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);  // 22:21 at +09:00
        Fresh();
        Start();
        EXPECT_EQ(ChartV[0].TData.Dymd, 20261215);
        EXPECT_EQ(ChartV[0].TData.Dhms, 222100);
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 20261215);
        EXPECT_EQ(ChartV[0].NData1[0].Dhms, 222100);
        EXPECT_EQ(SyunbuntenTime, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261201, 0, 0.375, 0));

        ChartTabNumber = -1;
        ASSERT_TRUE(AddTabState());
        EXPECT_EQ(ChartV[1].NData1[0].Dymd, 20261215);
        EXPECT_EQ(ChartV[1].NData1[0].Dhms, 222100);

        testclock::FixedUtc = testclock::Dec15At1500Utc;  // midnight at +09:00
        ChartTabNumber = 0;
        Form->Item("N308")->Click();
        EXPECT_EQ(ChartV[0].TData.Dymd, 20261216);
        EXPECT_EQ(ChartV[0].TData.Dhms, 0);
    }
}

// Starts without usable base settings, or with a system-data folder that is not there: no message
// box is blank, each names what is missing (the language texts are not there to say it), and the
// window keeps the program's Japanese title (it had read "Horoscope-KZ").
TEST_F(ChartWindow, StartsWithoutSettingsSayingWhatIsMissing)
{
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Spoil;
        std::vector<std::string> Named;  // texts some message holds
    } cases[] = {
        {"first start, the settings dialog cancelled",
         [](const std::string& dir) { fs::remove(dir + "VmqxTEV64.dat"); },
         {"基本設定の必要があります"}},
        {"a system-data folder that does not exist",
         [](const std::string& dir) {
             std::string s = Slurp(dir + "VmqxTEV64.dat");
             s.replace(s.find("SYS=sysTEV64/"), 13, "SYS=sysTEV");
             std::ofstream(dir + "VmqxTEV64.dat", std::ios::binary) << s;
         },
         {"システムデータのフォルダ sysTEV/ が見つかりません", "言語ファイル sysTEV/langu/TEV64horoKZ.jpn"}},
        // the keys it lacks are named, the installation's values standing in for them
        {"base settings of the system-data folder alone",
         [](const std::string& dir) { std::ofstream(dir + "VmqxTEV64.dat", std::ios::binary) << "SYS=sysTEV\r\n"; },
         {"VmqxTEV64.dat に", "天文暦ファイル EPH=", "の行がありません", "言語ファイル sysTEV/langu/TEV64horoKZ.jpn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        LanguageDataStr = {};  // as the program is loaded: no texts yet
        LanguageDataStr2 = {};
        Dialogs->Requests.clear();
        c.Spoil(Dir);
        chart_window_test::TScopedHome home(Dir + "home");
        vcl::Application->OnModalBegin = [](vcl::TObject* sender) {
            if (auto* f = dynamic_cast<vcl::TForm*>(sender)) f->ModalResult = vcl::mrCancel;
        };
        Start();
        vcl::Application->OnModalBegin = nullptr;
        std::vector<std::string> m;  // every message, blank ones too
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        for (const std::string& text : m) EXPECT_FALSE(text.empty());
        for (const std::string& want : c.Named)
            EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const std::string& t) { return t.find(want) != std::string::npos; }))
                << "no message names " << want;
        // Without its texts the window keeps the program's Japanese title.
        EXPECT_EQ(Form->Caption(), "ホロスコープ３重円ＫＺ");
        delete Form;
        Form = nullptr;
        fs::remove_all(Dir);
        fs::copy(SUITE_SOURCE_DIR "/data", Dir, fs::copy_options::recursive);
        fs::create_directory_symlink(vcltest::SuiteDir() + "/eph", Dir + "eph");
        ASSERT_TRUE(rtl::SetCurrentDir(Dir));
    }
}

// A first start whose basic settings dialog was cancelled, with no base settings or emptied ones,
// goes on with the installation's folders, ephemeris and zone, says that the base settings are
// still needed, and draws the chart: it had said "天文暦ファイルが設定されていません" and stood as a
// white window with menus only.
TEST_F(ChartWindow, CancelledFirstStartDrawsTheChartFromTheInstallation)
{
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied base settings" : "no base settings");
        Fresh();
        LanguageDataStr = {};
        LanguageDataStr2 = {};
        Dialogs->Requests.clear();
        fs::remove(Dir + "VmqxTEV64.dat");
        if (emptied) std::ofstream(Dir + "VmqxTEV64.dat", std::ios::binary) << "";
        chart_window_test::TScopedHome home(Dir + "home");
        vcl::Application->OnModalBegin = [](vcl::TObject* sender) {
            if (auto* f = dynamic_cast<vcl::TForm*>(sender)) f->ModalResult = vcl::mrCancel;
        };
        Start();
        vcl::Application->OnModalBegin = nullptr;
        const std::vector<std::string> m = Messages();
        const auto holds = [&](const std::string& want) {
            return std::any_of(m.begin(), m.end(), [&](const std::string& t) { return t.find(want) != std::string::npos; });
        };
        EXPECT_TRUE(holds("基本設定の必要があります。正常な動作ができません")) << ::testing::PrintToString(m);
        EXPECT_FALSE(holds("天文暦ファイル")) << ::testing::PrintToString(m);
        EXPECT_EQ(BaseSettei.EPHEMERIS, Dir + "eph/TEV64eph.dat");
        EXPECT_EQ(BaseSettei.SYSTEMDAT, Dir + "sysTEV64/");
        EXPECT_EQ(BaseSettei.ddu, 0.375);
        EXPECT_GT(Ink(Form->Image1), 100) << "the chart is drawn";
        // The program's texts of the installation's system folder.
        EXPECT_EQ(Form->Caption(), LanguageDataStr[0]);
    }
}

// The common language file emptied, cut, overwritten or saved as UTF-16 had read as a file of no
// texts without a word: the start names it as damaged, with what to do.
TEST_F(ChartWindow, DamagedCommonLanguageFileIsNamed)
{
    const std::string path = Dir + "sysTEV64/langu/TEV64common.jpn";
    const std::string intact = Slurp(path);
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        Fresh();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << d.Bytes;
        LanguageDataStr = {};
        LanguageDataStr2 = {};
        Dialogs->Requests.clear();
        Start();
        const std::vector<std::string> m = Messages();
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const std::string& t) {
            return t.starts_with("言語ファイル sysTEV64/langu/TEV64common.jpn ") &&
                   t.find("インストールしたときのファイルに置き換えてください") != std::string::npos;
        })) << ::testing::PrintToString(m);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << intact;
}

TEST_F(ChartWindow, StartsWithoutParameters)
{
    Start();
    EXPECT_FALSE(Form->EndsAfterStartup());
    ASSERT_FALSE(LanguageDataStr[0].empty()) << "program language file not read";
    EXPECT_EQ(Form->Caption(), LanguageDataStr[0]);
    EXPECT_EQ(LanguageDataStr2[220], THOUSE[0]);
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_EQ(StripCaptions(), (std::vector<std::string>{ChartV[0].TabName, " ＋ "}));
    EXPECT_EQ(Form->TabSet1->TabIndex(), 0);
    EXPECT_EQ(ChartV[0].TData.Dymd, Today());
    EXPECT_EQ(ZahyoMode, 0);
    EXPECT_TRUE(Form->N101->Checked);
    EXPECT_EQ(ResizeRedraw, 1);
    EXPECT_FALSE(Form->Timer1->Enabled);
    EXPECT_FALSE(Form->Button1->Visible);
    EXPECT_FALSE(Form->Button2->Visible);
    EXPECT_EQ(Form->Constraints->MinWidth(), 640);
    EXPECT_EQ(Form->Constraints->MinHeight(), 400);
    EXPECT_TRUE(Form->KeyPreview);
    // Menu captions come from the program texts; commands that are not built are greyed.
    EXPECT_EQ(Form->N001->Caption(), LanguageDataStr[2]);
    EXPECT_EQ(Form->Item("N146")->Caption(), LanguageDataStr[31]);
    EXPECT_EQ(Form->N040->Caption(), "タブ名変更");
    for (const char* built : {"N001", "N002", "N010", "N011", "N012", "N020", "N021", "N030", "N031", "N040",
                              "N099", "N900", "N2001", "N2002", "N2010", "N2011", "N2020", "N701"})
        EXPECT_TRUE(Form->Item(built)->Enabled) << built;
    for (const TMenuEntry& e : ChartMenuEntries()) {
        vcl::TMenuItem* later = e.Name == "-" ? nullptr : Form->Item(e.Name);
        if (later && later->Count == 0 && !MenuCommandBuilt(e.Name)) {
            EXPECT_FALSE(later->Enabled) << e.Name;
        }
    }
    EXPECT_TRUE(Form->Item("N100")->Enabled);  // a menu stays open to show its items
    // The shortcut file of the installation gives the menu its keys.
    int keys = 0;
    for (const TEV64nptKZ701settei::TMenuShortcut& k : TEV64nptKZ701settei::ShortcutAssignments()) {
        EXPECT_EQ(Form->Item(k.MenuItem)->ShortCut(), k.ShortCut) << k.MenuItem;
        keys += k.ShortCut != 0;
    }
    EXPECT_GT(keys, 0);
    EXPECT_GT(Ink(Form->Image1), 100) << "the chart is drawn";
    for (const std::string& m : Messages()) ADD_FAILURE() << "message: " << m;
    Form->N900->Click();  // 終了
    EXPECT_FALSE(Form->Visible());
}

TEST_F(ChartWindow, OneParameterDrawsAndEndsWithoutWaiting)
{
    bool modal = false;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        modal = true;
        f->Close();
    });
    Start({"20240101"});
    EXPECT_TRUE(Form->EndsAfterStartup());
    EXPECT_FALSE(modal);
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_GT(Ink(Form->Image1), 100);
}

TEST_F(ChartWindow, TwoParametersShowTheMomentInANewTabModally)
{
    StoreStartupTabs({"山田花子", "鈴木一郎"}, 1);
    int32_t count = 0, current = -1;
    ChartVal shown;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        count = ChartTabCount;
        current = ChartTabNumber;
        shown = ChartV[ChartTabNumber];
        EXPECT_EQ(Form001->TabSet1->TabIndex(), current);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/chart_window_command_line.png"));
        f->Close();
    });
    Start({"20240101", "120000", "a", "b"});
    EXPECT_TRUE(Form->EndsAfterStartup());
    ASSERT_EQ(count, 3);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(shown.TData.Dymd, 20240101);
    EXPECT_EQ(shown.TData.Dhms, 120000);
    EXPECT_EQ(shown.TData.Dnam, "ab");
    EXPECT_EQ(shown.NData1[0].Dnam, "鈴木一郎") << "a copy of the tab that was current";
    EXPECT_EQ(shown.TabName, "鈴木一郎ab");
    EXPECT_EQ(shown.Vgamen, 0);
    EXPECT_EQ(GamenBunkatu, 0);
}

TEST_F(ChartWindow, TwoParametersWithoutTitleNameTheTabAfterThePerson)
{
    StoreStartupTabs({"山田花子"});
    std::string caption;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        caption = ChartV[ChartTabNumber].TabName;
        f->Close();
    });
    Start({"20240101", "120000"});
    EXPECT_EQ(caption, "山田花子");
    EXPECT_EQ(ChartV[1].TData.Dnam, "");
}

TEST_F(ChartWindow, BadCommandLineMomentIsAMessageAndNoTab)
{
    bool modal = false;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        modal = true;
        f->Close();
    });
    Start({"2024x101", "120000", "title"});
    EXPECT_TRUE(Form->EndsAfterStartup()) << "the program ends cleanly";
    EXPECT_FALSE(modal);
    EXPECT_EQ(ChartTabCount, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("2024x101"), std::string::npos);
}

TEST(CommandLineMoment, ChecksTheDateAndTheTime)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Params;
        bool Ok;
    };
    const TCase cases[] = {
        {"noon of new year", {"20240101", "120000"}, true},
        {"leap day", {"20240229", "000000"}, true},
        {"no leap day in 2023", {"20230229", "000000"}, false},
        {"30 February", {"20240230", "000000"}, false},
        {"month 13", {"20241301", "000000"}, false},
        {"day 0", {"20240100", "000000"}, false},
        {"negative year", {"-00440315", "120000"}, true},
        {"leap second", {"20161231", "235960"}, true},
        {"minute 60", {"20240101", "126000"}, false},
        {"hour 24", {"20240101", "240000"}, false},
        {"time with colons", {"20240101", "12:00"}, false},
        {"letters", {"abc", "120000"}, false},
        {"empty time", {"20240101", ""}, false},
        {"fraction", {"20240101.5", "120000"}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCommandLineMoment m = CommandLineMoment(c.Params);
        EXPECT_EQ(m.Error.empty(), c.Ok) << m.Error;
    }
    const TCommandLineMoment m = CommandLineMoment({"-00440315", "120000", "a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(m.Dymd, -440315);
    EXPECT_EQ(m.Dhms, 120000);
    EXPECT_EQ(m.Title, "abcde") << "parameters 3 to 7 only";
}

TEST_F(ChartWindow, HundredAndOneTabsKeepEveryUserTab)
{
    std::vector<std::string> names;
    for (int i = 0; i < ChartTabMax; ++i) names.push_back("tab" + std::to_string(i));
    StoreStartupTabs(names, 100);
    bool modal = false;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        modal = true;
        f->Close();
    });
    Start({"20240101", "120000", "x"});
    EXPECT_FALSE(modal);
    EXPECT_TRUE(Form->EndsAfterStartup());
    EXPECT_EQ(ChartTabCount, ChartTabMax);
    EXPECT_EQ(ChartV[100].TabName, "tab100");
    EXPECT_EQ(ChartV[100].TData.Dnam, "");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], LanguageDataStr[496]);
    EXPECT_EQ(Form->TabSet1->Tabs->Count(), 102);
}

TEST_F(ChartWindow, StartupSelectsTheStoredTab)
{
    StoreStartupTabs({"a", "b", "c"}, 2);
    Start();
    EXPECT_EQ(ChartTabNumber, 2);
    EXPECT_EQ(Form->TabSet1->TabIndex(), 2);
    EXPECT_EQ(StripCaptions(), (std::vector<std::string>{"a", "b", "c", " ＋ "}));
}

TEST(TabInUse, ClampsToTheTabsInUse)
{
    ChartStateReset();
    ChartTabCount = 3;
    EXPECT_EQ(TabInUse(2), 2);
    EXPECT_EQ(TabInUse(7), 2);
    EXPECT_EQ(TabInUse(-1), 0);
    ChartStateReset();
}

// The fixed equinox of BUNTEN 4 that the start-up file keeps survives the start; with another
// equinox mode the fixed equinox is the start of the current month.
TEST_F(ChartWindow, FixedEpochSurvivesStartup)
{
    const int64_t epoch = TEV64vmqxcommA1::DYDTtoEphmerisTime(19500101, 0, 0.375, 0);
    Start();
    BaseSettei.BUNTEN = 4;
    SyunbuntenTime = epoch;
    ASSERT_EQ(WriteStartupHoroscopeData(), TabFileOk);
    Fresh();
    Start();
    EXPECT_EQ(BaseSettei.BUNTEN, 4);
    EXPECT_EQ(SyunbuntenTime, epoch);

    BaseSettei.BUNTEN = 2;
    ASSERT_EQ(WriteStartupHoroscopeData(), TabFileOk);
    Fresh();
    Start();
    const double monthStart = std::floor(Today() / 100) * 100 + 1;
    EXPECT_EQ(SyunbuntenTime, TEV64vmqxcommA1::DYDTtoEphmerisTime(monthStart, 0, BaseSettei.ddu, 0));
}

// ---- Tabs ----

TEST_F(ChartWindow, AddDeleteProtectAndRename)
{
    StoreStartupTabs({"a", "b", "c", "d"});
    Start();
    ChartTabNumber = 3;
    Form->N020->Click();  // a copy of tab 3 at the end, current
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c", "d", "d"}));
    EXPECT_EQ(ChartTabNumber, 4);
    EXPECT_EQ(Form->TabSet1->TabIndex(), 4);

    Form->N2002->Click();  // deleting the last tab while it is current makes tab 3 current
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(ChartTabNumber, 3);

    ChartTabNumber = 0;
    Form->N030->Click();
    EXPECT_EQ(StripCaptions()[0], "*a");
    EXPECT_FALSE(Form->N200->Enabled) << "a protected tab closes the natal and transit menus";
    EXPECT_FALSE(Form->Item("N300")->Enabled);
    Form->N2011->Click();
    EXPECT_EQ(StripCaptions()[0], "a");
    EXPECT_TRUE(Form->N200->Enabled);

    Dialogs->ThenAnswer(vcl::mrOk, "新しい名前");
    Form->N040->Click();
    const vcl::TDialogRequest ask = Last(vcl::dkInput);
    EXPECT_EQ(ask.Kind, vcl::dkInput);
    EXPECT_EQ(ask.Caption, LanguageDataStr[227]);
    EXPECT_EQ(ask.Text, LanguageDataStr[158]);
    EXPECT_EQ(ask.Value, "a");
    EXPECT_EQ(StripCaptions()[0], "新しい名前");
    Dialogs->ThenAnswer(vcl::mrCancel, "ignored");
    Form->N2020->Click();
    EXPECT_EQ(ChartV[0].TabName, "新しい名前");

    ChartTabNumber = 1;
    Form->N021->Click();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"新しい名前", "c", "d"}));
    ChartTabNumber = 0;
    Form->N021->Click();
    Form->N021->Click();
    Form->N021->Click();  // the last tab stays
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"d"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ChartWindow, AddingAtTheLimitShowsTheMessage)
{
    std::vector<std::string> names;
    for (int i = 0; i < ChartTabMax; ++i) names.push_back("t" + std::to_string(i));
    StoreStartupTabs(names);
    Start();
    ChartTabNumber = 5;
    Form->N2001->Click();
    EXPECT_EQ(ChartTabCount, ChartTabMax);
    EXPECT_EQ(ChartTabNumber, 100);
    EXPECT_EQ(Messages(), std::vector<std::string>{LanguageDataStr[496]});
}

TEST_F(ChartWindow, ClicksOnTheStrip)
{
    StoreStartupTabs({"a", "b", "c"});
    Start();
    vcltest::ClickAt(Form->TabSet1, TabCentre(1).X, TabCentre(1).Y);
    EXPECT_EQ(ChartTabNumber, 1);
    // The add button copies the tab that was current.
    vcltest::ClickAt(Form->TabSet1, TabCentre(3).X, TabCentre(3).Y);
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c", "b"}));
    EXPECT_EQ(ChartTabNumber, 3);
    EXPECT_EQ(Form->TabSet1->TabIndex(), 3);
    // A right click outside the tabs leaves no tab current; deleting then deletes nothing.
    // (the handler is called directly: a real right click would run the pop-up menu's loop)
    Form->TabSet1MouseDown(Form->TabSet1, vcl::mbRight, {}, Form->TabSet1->Width - 2, 5);
    EXPECT_EQ(ChartTabNumber, -1);
    EXPECT_EQ(Form->TabSet1->TabIndex(), -1);
    Form->N021->Click();
    EXPECT_EQ(ChartTabCount, 4);
}

TEST_F(ChartWindow, DraggingReordersTheTabs)
{
    StoreStartupTabs({"t0", "t1", "t2", "t3"});
    Start();
    vcltest::Drag(Form->TabSet1, TabCentre(0), Form->TabSet1, TabCentre(2));
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"t1", "t2", "t0", "t3"}));
    EXPECT_EQ(ChartTabNumber, 2);
    EXPECT_EQ(Form->TabSet1->TabIndex(), 2);
    EXPECT_EQ(Form->DropMarker().Width(), 0) << "the marker goes with the drag";
    vcltest::Drag(Form->TabSet1, TabCentre(3), Form->TabSet1, TabCentre(1));
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"t1", "t3", "t2", "t0"}));
    // Onto the add button: nothing moves, nothing is added.
    vcltest::Drag(Form->TabSet1, TabCentre(0), Form->TabSet1, TabCentre(4));
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"t1", "t3", "t2", "t0"}));
}

TEST_F(ChartWindow, DragOverShowsTheInsertionMarker)
{
    StoreStartupTabs({"t0", "t1", "t2", "t3"});
    Start();
    Form->TabSet1->TabIndex = 1;  // the dragged tab
    bool accept = false;
    const vcl::TRect r2 = Form->TabSet1->ItemRect(2);
    Form->TabSet1DragOver(Form->TabSet1, Form->TabSet1, TabCentre(2).X, TabCentre(2).Y, vcl::dsDragMove, accept);
    EXPECT_TRUE(accept);
    EXPECT_EQ(Form->DropMarker(), vcl::Rect(r2.Right + 6, r2.Top, r2.Right + 9, r2.Bottom));
    EXPECT_TRUE(vcltest::Grab(Form->TabSet1, Shots() + "/chart_window_drop_marker.png"));
    const QImage strip = Form->TabSet1->Widget()->grab().toImage();
    EXPECT_EQ(strip.pixel(r2.Right + 7, (r2.Top + r2.Bottom) / 2) & 0xFFFFFF, 0u) << "the black marker";
    const vcl::TRect r0 = Form->TabSet1->ItemRect(0);
    Form->TabSet1DragOver(Form->TabSet1, Form->TabSet1, TabCentre(0).X, TabCentre(0).Y, vcl::dsDragMove, accept);
    EXPECT_EQ(Form->DropMarker(), vcl::Rect(r0.Left - 5, r0.Top, r0.Left - 1, r0.Bottom));
    Form->TabSet1DragOver(Form->TabSet1, Form->TabSet1, TabCentre(1).X, TabCentre(1).Y, vcl::dsDragMove, accept);
    EXPECT_EQ(Form->DropMarker().Width(), 0) << "over the dragged tab itself";
    Form->TabSet1DragOver(Form->TabSet1, Form->Image1, TabCentre(2).X, TabCentre(2).Y, vcl::dsDragMove, accept);
    EXPECT_FALSE(accept) << "only the strip itself is dropped on the strip";
}

// ---- Files ----

TEST_F(ChartWindow, TabSetSaveAndOpenRoundTrip)
{
    StoreStartupTabs({"a", "b", "c"});
    Start();
    ChartTabNumber = 1;
    ChartV[2].Hogo = true;
    Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/set1");
    Form->N002->Click();
    const vcl::TDialogRequest save = Last(vcl::dkSaveFile);
    EXPECT_EQ(save.Kind, vcl::dkSaveFile);
    EXPECT_EQ(save.InitialDir, BaseSettei.OUTPUTDAT);
    EXPECT_EQ(save.Filter, "Dual Data files  (*.hD)|*.hD|Single Data files(*.h3)|*.h3");
    EXPECT_EQ(save.Value, "a.hD");
    ASSERT_TRUE(fs::exists(Dir + "out/set1.hD"));
    EXPECT_EQ(rtl::GetCurrentDir() + "/", Dir) << "back in the program folder";

    Form->N021->Click();
    Form->N021->Click();
    ChartV[0].TabName = "changed";
    Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/set1.hD");
    Form->N001->Click();
    const vcl::TDialogRequest open = Last(vcl::dkOpenFile);
    EXPECT_EQ(open.Kind, vcl::dkOpenFile);
    EXPECT_EQ(open.Filter, "Dual Data files  (*.hD)|*.HD|Single Data files(*.h3)|*.H3");
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StripCaptions(), (std::vector<std::string>{"a", "b", "*c", " ＋ "}));
    EXPECT_EQ(ChartTabNumber, 1) << "the tab that was current when saved";
    EXPECT_EQ(Form->TabSet1->TabIndex(), 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ChartWindow, CancelledOrFailedOpenChangesNothing)
{
    StoreStartupTabs({"a", "b", "c"});
    Start();
    ChartTabNumber = 2;
    Form->TabSet1->TabIndex = 2;
    Dialogs->ThenAnswer(vcl::mrCancel);
    Form->N001->Click();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ChartTabNumber, 2);
    EXPECT_TRUE(Messages().empty());

    // A name of no file is named with its path as not found (it had said only "読み込みに失敗").
    Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/nothing.hD");
    Form->N001->Click();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"タブ情報ファイル " + Dir +
                                                   "out/nothing.hD が見つかりません。開いているタブはそのままです。"
                                                   "ファイル名を確かめてください。"});
    EXPECT_FALSE(fs::exists(Dir + "out/nothing.hD"));

    std::ofstream(Dir + "out/bad.hD") << "+0.3750000 \r\n500\r\n";
    Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/bad.hD");
    Form->N001->Click();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Messages().back(), "タブ情報ファイル " + Dir + "out/bad.hD を読み込めません（タブ数が正しくありません）。開いているタブはそのままです。");
    EXPECT_EQ(ChartTabNumber, 2);

    // A file without its count line: refused as cut short, the three tabs stay.
    for (const char* cut : {"", "+0.3750000 \r\n"}) {
        std::ofstream(Dir + "out/cut.hD", std::ios::binary) << cut;
        Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/cut.hD");
        Form->N001->Click();
        EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(Messages().back().rfind("タブ情報ファイル " + Dir + "out/cut.hD を読み込めません（", 0), 0u) << Messages().back();
    }

    // The open tabs saved, and the file cut after its first 120 bytes (the count line is there,
    // the first tab's records are not whole): refused as cut short, and every tab still charts.
    Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/saved.hD");
    Form->N002->Click();
    const std::string saved = Slurp(Dir + "out/saved.hD");
    ASSERT_GT(saved.size(), 400u);
    std::ofstream(Dir + "out/cut.hD", std::ios::binary) << saved.substr(0, 120);
    Dialogs->ThenAnswer(vcl::mrOk, Dir + "out/cut.hD");
    Form->N001->Click();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Messages().back(), "タブ情報ファイル " + Dir + "out/cut.hD を読み込めません（途中で切れています）。開いているタブはそのままです。");
    EXPECT_EQ(ChartTabNumber, 2);
    const size_t told = Messages().size();
    for (int i = 0; i < 3; ++i) {
        vcltest::ClickAt(Form->TabSet1, TabCentre(i).X, TabCentre(i).Y);
        EXPECT_EQ(ChartTabNumber, i);
        EXPECT_TRUE(ChartPaneValid[1]) << "tab " << i << " charts";
    }
    EXPECT_EQ(Messages().size(), told) << "no message at the tab clicks";
}

// A tab set that is there and cannot be read said only "読み込みに失敗", and a save that failed
// only "ファイルの読み書きができませんでした": each names the file, what is in the way and what to do.
TEST_F(ChartWindow, AnUnreadableOrUnwritableTabFileIsNamed)
{
    StoreStartupTabs({"a", "b"});
    Start();
    const std::string folder = Dir + "out/folder.hD";
    fs::create_directories(folder);
    Dialogs->ThenAnswer(vcl::mrOk, folder);
    Form->N001->Click();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), "タブ情報ファイル " + folder +
                                     " を開けません（ファイルではなくフォルダです）。開いているタブはそのままです。"
                                     "その名前のフォルダを別の場所に移すか名前を変えて、ファイルを置き直してください。");

    // Saved where no file can be written: into a folder that is not there, over a folder.
    for (const std::string& target : {Dir + "gone/tabs.hD", folder}) {
        Dialogs->ThenAnswer(vcl::mrOk, target);
        Form->N002->Click();
        const std::string m = Messages().back();
        EXPECT_EQ(m.rfind(LanguageDataStr[153] + "\n" + target + "\n", 0), 0u) << m;
        // the cause, and what to do: the missing folder looked for, or the folder in the way moved
        EXPECT_EQ(m.find("フォルダがありません") != std::string::npos, target != folder) << m;
        EXPECT_EQ(m.find("ファイルではなくフォルダです") != std::string::npos, target == folder) << m;
        EXPECT_EQ(m.find("別の場所に移す") != std::string::npos, target == folder) << m;
    }
    EXPECT_FALSE(LanguageDataStr[153].empty());
}

TEST_F(ChartWindow, StartupFileCommands)
{
    StoreStartupTabs({"a"});
    Start();
    Form->N020->Click();
    ChartV[1].TabName = "b";
    Form->N011->Click();  // register: both tabs
    Form->N021->Click();
    Form->N010->Click();  // read back
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StripCaptions(), (std::vector<std::string>{"a", "b", " ＋ "}));
    EXPECT_EQ(ChartV[1].NData2[0].Dymd, 0) << "no second person stays no second person";
    Form->N012->Click();  // clear: the next start has one fresh tab
    const std::string cleared = Slurp(StartupFilePath());
    EXPECT_EQ(cleared.substr(cleared.find('\n') + 1), "0\r\n");
    EXPECT_TRUE(Messages().empty());
    Fresh();
    Start();
    EXPECT_EQ(ChartTabCount, 1);
}

// ---- Layout and menu marks ----

TEST_F(ChartWindow, PaneSizesOfTheFourScreenModes)
{
    Start();
    Form->SetBounds(0, 0, 1000, 700);
    vcltest::ProcessEvents();
    const int h = Form->Panel7->Height, w = Form->Panel7->Width;
    struct TMode {
        int32_t Mode;
        int Panel1Height, Panel3Width, Panel5Width;
        std::vector<int> Drawn;  // panes that show a chart (tabs 0 to 3 exist)
        const char* Shot;
    };
    const TMode modes[] = {
        {1, h / 2, w / 2, w / 2, {1, 2, 3, 4}, "four"},
        {2, h / 2, w, w, {1, 3}, "top_bottom"},
        {3, h, w / 2, -1, {1, 2}, "left_right"},
        {0, h, w, -1, {1}, "one"},
    };
    StoreStartupTabs({"山田花子", "鈴木一郎", "佐藤次郎", "高橋三郎"});
    Start();
    Form->SetBounds(0, 0, 1000, 700);
    vcltest::ProcessEvents();
    for (const TMode& m : modes) {
        SCOPED_TRACE(m.Shot);
        GamenBunkatu = m.Mode;
        const int panel5 = Form->Panel5->Width;
        Form->ChartViewMode();
        Form->ChartWrite(Form);
        Form->MENUENCKeck();
        EXPECT_EQ(Form->Panel1->Height(), m.Panel1Height);
        EXPECT_EQ(Form->Panel3->Width(), m.Panel3Width);
        EXPECT_EQ(Form->Panel5->Width(), m.Panel5Width < 0 ? panel5 : m.Panel5Width);
        vcl::TImage* images[] = {Form->Image1, Form->Image2, Form->Image3, Form->Image4};
        for (int pane : m.Drawn) EXPECT_GT(Ink(images[pane - 1]), 100) << "pane " << pane;
        EXPECT_TRUE(vcltest::Grab(Form, Shots() + "/chart_window_layout_" + m.Shot + ".png"));
    }
    EXPECT_GT(Ink(Form->Image1), 100);
}

TEST_F(ChartWindow, ViewModesOnScreen)
{
    StoreStartupTabs({"山田花子"});
    Start();
    ChartV[0].NData1[0] = {19840210, 30000, 139.7667, 35.6833, "山田花子", "東京都千代田区", "", 1, true};
    ChartV[0].TData.Dnam = "経過";
    Form->SetBounds(0, 0, 1100, 720);
    vcltest::ProcessEvents();
    for (int32_t view : {0, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(view);
        ChartV[0].Vgamen = view;
        Form->ChartWrite(Form);
        Form->MENUENCKeck();
        EXPECT_GT(Ink(Form->Image1), 100);
        EXPECT_TRUE(vcltest::Grab(Form, Shots() + "/chart_window_view" + std::to_string(view) + ".png"));
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ChartWindow, MenuMarksFollowTheState)
{
    Start();
    struct TMark {
        const char* Name;
        std::function<void()> Set;
        std::vector<const char*> Checked;
        std::vector<const char*> Unchecked;
    };
    const std::vector<TMark> marks = {
        {"equatorial", [] { ZahyoMode = 2; }, {"N102"}, {"N101", "N103"}},
        {"house space", [] { ZahyoMode = 4; }, {"N103"}, {"N101", "N102"}},
        {"whole degrees", [] { DosuHikaku = 1; }, {"NA01"}, {"NA00"}},
        {"list view", [] { ChartV[0].Vgamen = 8; }, {"N115"}, {"N110", "N112"}},
        {"natal and transit", [] { ChartV[0].Vgamen = 5; }, {"N116"}, {"N115", "N117"}},
        {"view 1 marks none", [] { ChartV[0].Vgamen = 1; }, {}, {"N110", "N112", "N113", "N114", "N115", "N116", "N117", "N118"}},
        {"13 moons", [] { DreamSpellView = 1; }, {"N131"}, {}},
        {"top and bottom", [] { GamenBunkatu = 2; }, {"N153"}, {"N151", "N152", "N154"}},
        {"four panes", [] { GamenBunkatu = 1; }, {"N152"}, {"N153"}},
    };
    for (const TMark& m : marks) {
        SCOPED_TRACE(m.Name);
        m.Set();
        Form->MENUENCKeck();
        for (const char* n : m.Checked) EXPECT_TRUE(Form->Item(n)->Checked) << n;
        for (const char* n : m.Unchecked) EXPECT_FALSE(Form->Item(n)->Checked) << n;
    }
    ChartV[0].Hogo = true;
    Form->MENUENCKeck();
    EXPECT_FALSE(Form->N200->Enabled);
    EXPECT_FALSE(Form->Item("N300")->Enabled);
    ChartV[0].Hogo = false;
    ChartV[0].Gousei = 2;
    Form->MENUENCKeck();
    EXPECT_TRUE(Form->N200->Enabled);
    EXPECT_TRUE(Form->N208->Enabled) << "a composite has members to list";
    ChartV[0].Gousei = 0;
    Form->MENUENCKeck();
    EXPECT_FALSE(Form->N208->Enabled) << "a plain chart has no members";
}

// ---- Exports ----

TEST_F(ChartWindow, ClipboardPictureCarriesTheCreditLineOnlyOnTheClipboard)
{
    Start();
    // a screen that holds the window with its frame (the offscreen one is 800 x 600)
    const vcltest::TDesktopScope desktop(vcltest::OneScreenDesktop(1600, 1000, 0, 0));
    Form->SetBounds(0, 0, 800, 600);
    vcltest::ProcessEvents();
    const int width = Form->ClientWidth(), height = Form->ClientHeight();
    vcl::Clipboard()->Clear();
    Form->Button1->Click();
    vcl::TBitmap copy;
    ASSERT_TRUE(vcl::Clipboard()->GetBitmap(&copy));
    const QImage picture = copy.ToImage();
    picture.save(QString::fromStdString(Shots() + "/chart_window_clipboard.png"));
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 670);
    EXPECT_EQ(Form->ClientWidth(), width) << "the window is back at its size";
    EXPECT_EQ(Form->ClientHeight(), height);
    // On screen: the chart as any redraw draws it, without the credit line.
    const QImage screen = Form->Image1->Picture->Bitmap->ToImage();
    Form->ChartWrite(Form);
    EXPECT_EQ(screen, Form->Image1->Picture->Bitmap->ToImage());

    // The same chart drawn at the picture's size differs from the copy only by the credit line,
    // which starts at (29, 28) x MFS.
    Form->ClientWidth = 1080;
    Form->ClientHeight = 670;
    Form->Realign();
    Form->ChartViewMode();
    Form->ChartWrite(Form);
    const QImage plain = Form->Image1->Picture->Bitmap->ToImage();
    ASSERT_EQ(plain.size(), picture.size());
    int differ = 0, outside = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == picture.pixel(x, y)) continue;
            ++differ;
            if (x < 29 * MFS - 2 || y < 28 * MFS - 2) ++outside;
        }
    EXPECT_GT(differ, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(ChartWindow, AspectTableButtonWritesTheFileOrSaysWhy)
{
    StoreStartupTabs({"山田花子", "鈴木一郎"});
    Start();
    const std::string path = AspectDataFileName();  // named after the current tab's person
    EXPECT_NE(path.find("山田花子"), std::string::npos);
    Form->Button2->Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_GT(fs::file_size(path), 1000u);
    EXPECT_EQ(ChartTabNumber, 1);
    EXPECT_EQ(Form->TabSet1->TabIndex(), 1);

    BaseSettei.OUTPUTDAT = Dir + "missing/folder/";
    Form->Button2->Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("missing/folder"), std::string::npos);
}

// A tab whose chart the ephemeris does not give refuses the aspect table: that is told as its
// own cause, and the file is not written. It had been told as a failed write of the file, with
// a cause of the disk.
TEST_F(ChartWindow, AspectTableOfATabWithoutAChartSaysSoAndWritesNothing)
{
    StoreStartupTabs({"山田花子", "鈴木一郎"});
    Start();
    const std::string path = AspectDataFileName();
    ChartV[0].NData1[0].Dymd = -5000101;
    Form->Button2->Click();
    EXPECT_FALSE(fs::exists(path)) << path;
    ASSERT_FALSE(Messages().empty());
    for (const std::string& m : Messages())
        EXPECT_EQ(m.find("ファイルを書き込めません"), std::string::npos) << "no write failed: " << m;
    EXPECT_NE(Messages().back().find(path), std::string::npos) << Messages().back();
    EXPECT_NE(Messages().back().find("計算できないタブ"), std::string::npos) << Messages().back();
}

// ---- The program file ----

// With one parameter the program starts up in its folder and ends by itself.
TEST_F(ChartWindow, ProgramWithOneParameterEndsByItself)
{
    // A settings slot, so that the start shows no note about a missing one.
    Start();
    ASSERT_EQ(TEV64nptKZ701settei::Dhoro3nptInsWrite(0), 0);
    const std::string exe = Dir + "TEV64horoKZ";
    fs::copy_file(PROGRAM_FILE, exe);
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(Dir));
    p.start(QString::fromStdString(exe), {"x"});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

}  // namespace
