// The chart window's natal and transit data commands, offscreen, with the selection, date, place
// and input dialogs driven by the test, in a program folder made for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/birthdata/handover.h"
#include "dialogs/selection/selection_window.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/data_changes.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"
#include "tests/present_clock.h"

namespace {
namespace fs = std::filesystem;

std::string ReadBytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
using namespace TEV64nptKZ001chartnpt;
using TEV64vmqxcommC1::TForm94;

class DataCommands : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("data_commands_");
        if (HasFatalFailure()) return;
        BaseSettei.ddu = 0.375;
        EPT = 0;
    }

    /// Runs a command whose selection dialog chooses the lines of sample.dat (none: cancel).
    /// Runs a command whose selection dialog chooses the lines of sample.dat; afterChoice runs
    /// once the dialog has written its hand-over file, before the window reads it.
    void ChooseFromSample(const char* item, std::initializer_list<int> lines,
                          const std::function<void()>& afterChoice = {})
    {
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TForm94*>(d);
            ASSERT_NE(f, nullptr);
            ran = true;
            f->SelectFileEntry("sample.dat");
            f->ListBox1Click(f->ListBox1);
            if (f->CurrentFile() != "sample.dat" || lines.size() == 0) {
                EXPECT_EQ(f->CurrentFile(), "sample.dat");
                f->Button3->Click();
                return;
            }
            f->ListBox2->ItemIndex = *lines.begin();
            for (int i : lines) f->ListBox2->Selected[i] = true;
            f->Button4->Click();
            if (afterChoice) afterChoice();
        });
        ASSERT_TRUE(Form->Item(item)->Enabled()) << item;
        Form->Item(item)->Click();
        EXPECT_TRUE(ran) << item;
    }

    /// Runs a command whose date dialog gets date and time (empty date: cancel) and the check box.
    void TypeInDateDialog(const char* item, const std::string& date, const std::string& time, bool tick,
                          std::string* checkCaption = nullptr)
    {
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TEV64vmqxcommB2::TForm93*>(d);
            ASSERT_NE(f, nullptr);
            ran = true;
            if (checkCaption) *checkCaption = f->CheckBox1->Visible() ? std::string(f->CheckBox1->Caption) : "";
            if (date.empty()) {
                f->Button2->Click();
                return;
            }
            f->Edit1->Text = date;
            f->Edit2->Text = time;
            f->CheckBox1->Checked = tick;
            f->Button1->Click();
        });
        Form->Item(item)->Click();
        EXPECT_TRUE(ran) << item;
    }

    static void MakeTabs(int count)
    {
        ChartTabCount = count;
        for (int i = 0; i < count; ++i) {
            ChartV[i].NData1[0].Dnam = "natal" + std::to_string(i);
            ChartV[i].NData1[0].Dymd = 19800101 + i;
            ChartV[i].NData1[0].Dhms = 120000;
            ChartV[i].TData.Dnam = "transit" + std::to_string(i);
            ChartV[i].TData.Dymd = 20000101 + i;
            ChartV[i].TData.Dhms = 90000;
            ChartV[i].TabName = "tab" + std::to_string(i);
        }
    }

    vcltest::TDialogScript Dialogs;
};

TEST_F(DataCommands, FirstPersonChoiceTakesThePersonAndRenamesTheTab)
{
    ChartV[0].Gousei = 3;  // members of an earlier composite must go
    ChartV[0].NData1[3].Dnam = "old member";
    ChartV[0].TITRAN = 3;
    TabNameAuto = 0;
    ChooseFromSample("N202", {1});
    const ChartVal& t = ChartV[0];
    EXPECT_EQ(t.Gousei, 0);
    EXPECT_EQ(t.NData1[0].Dnam, "佐藤花子");
    EXPECT_EQ(t.NData1[0].Dymd, 19920715);  // 1992-07-14 21:45 UT at +09:00
    EXPECT_EQ(t.NData1[0].Dhms, 64500);
    EXPECT_NEAR(t.NData1[0].Dlon, 135.5, 1e-9);
    EXPECT_EQ(t.NData1[3].Dnam, "");
    EXPECT_EQ(t.TITRAN, 0);
    EXPECT_EQ(t.TabName, "佐藤花子");
    EXPECT_EQ(std::string(Form->TabSet1->Tabs->Strings[0]), "佐藤花子");
}

TEST_F(DataCommands, FirstPersonCompositeAndCancelledChoice)
{
    TabNameAuto = 0;
    GouseiSettei = 1;
    ChartV[0].TabName = "keep";
    ChooseFromSample("N202", {0, 1, 2});
    const ChartVal& t = ChartV[0];
    EXPECT_EQ(t.Gousei, 2);
    EXPECT_EQ(t.Gouseitype, 1);
    EXPECT_FALSE(t.NData1[0].Dnam.empty());
    if (!LanguageDataStr[176].empty()) {
        EXPECT_EQ(t.NData1[0].Dnam, LanguageDataStr[176]);
    }
    EXPECT_EQ(t.NData1[2].Dnam, "鈴木みどり");
    EXPECT_FALSE(t.TabName.empty());  // the redraw names a composite's tab by its method

    const ChartVal before = ChartV[0];
    ChooseFromSample("N202", {});
    EXPECT_EQ(ChartV[0].Gousei, 2);
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, before.NData1[0].Dnam);
}

TEST_F(DataCommands, SecondPersonLeavesTheTabNameAndMethod)
{
    TabNameAuto = 0;
    ChartV[0].TabName = "keep";
    ChartV[0].Gouseitype2 = 0;
    GouseiSettei = 1;
    ChooseFromSample("N252", {0, 1});
    EXPECT_EQ(ChartV[0].Gousei2, 1);
    EXPECT_EQ(ChartV[0].Gouseitype2, 0);
    if (!LanguageDataStr[175].empty()) {
        EXPECT_EQ(ChartV[0].NData2[0].Dnam, LanguageDataStr[175]);
    }
    EXPECT_EQ(ChartV[0].NData2[1].Dnam, "佐藤花子");
    EXPECT_EQ(ChartV[0].TabName, "keep");
    EXPECT_EQ(ChartV[0].Gousei, 0);
}

TEST_F(DataCommands, UnreadableHandOverIsNoMemberCount)
{
    ChartV[0].NData1[0].Dnam = "before";
    ChartMessage = [](const std::string&) {};
    EXPECT_LT(TakeChosenPersons(1, "19920714 214500\r\n"), 0);  // too few numbers
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, "before");
    EXPECT_EQ(ChartV[0].Gousei, 0);
}

// A hand-over file that is damaged right after the dialog wrote it (written over by another
// program, or a write the disk did not keep) is not read back: the chosen person is charted all
// the same, and the file keeps its bytes for the programs that read it. The tab had stayed as it
// was, with a message about a file the user had just chosen into.
TEST_F(DataCommands, AHandOverFileDamagedAfterTheChoiceIsNotReadBack)
{
    const std::string path = Dir + "NatDTemp.tmp";
    const std::string damages[] = {"", "19920714 2145", std::string("\xFF\xFE" "1\0" "9\0", 6)};
    for (const std::string& bytes : damages) {
        for (const char* item : {"N202", "N252"}) {
            SCOPED_TRACE(std::string(item) + ": " + std::to_string(bytes.size()) + " bytes");
            MakeTabs(1);
            Dialogs->Requests.clear();
            ChooseFromSample(item, {1}, [&] { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; });
            for (const auto& q : Dialogs->Requests) ADD_FAILURE() << q.Text;
            const NatalDataRecord& chosen = std::string(item) == "N202" ? ChartV[0].NData1[0] : ChartV[0].NData2[0];
            EXPECT_EQ(chosen.Dnam, "佐藤花子");
            EXPECT_EQ(chosen.Dymd, 19920715);
            EXPECT_EQ(chosen.Dhms, 64500);
            EXPECT_EQ(ReadBytesOf(path), bytes) << "the damaged file keeps its bytes";
        }
    }
}

TEST_F(DataCommands, TransitPersonAndKeptHandOverFile)
{
    ChartV[0].TITRAN = 2;
    {
        std::ofstream out(Dir + "NatDTemp.tm", std::ios::binary);
        out << "kept by another program\n";
    }
    ChooseFromSample("N302", {2});
    EXPECT_EQ(ChartV[0].TData.Dnam, "鈴木みどり");
    EXPECT_EQ(ChartV[0].TData.Dymd, 20011103);
    EXPECT_EQ(ChartV[0].TData.Dhms, 231000);
    EXPECT_EQ(ChartV[0].TITRAN, 0);
    EXPECT_FALSE(fs::exists(Dir + "NatDTemp.tm"));
    std::ifstream in(Dir + "NatDTemp.tmp");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "kept by another program");
}

// The hand-over file kept by another program goes back as every save does: a folder under its
// name stays, a link to a full disk stays a link, the kept copy stays too, and that it could not
// be put back is told with the path and the cause. The link had been deleted and replaced, the
// folder left without a word.
TEST_F(DataCommands, AKeptHandOverFileThatCannotGoBackIsTold)
{
    const std::string path = Dir + "NatDTemp.tmp";
    const std::string kept = Dir + "NatDTemp.tm";
    struct Row {
        const char* Name;
        rtl::TUnwritable Cause;
        std::function<void()> Put;
    };
    const Row rows[] = {
        {"folder in its place", rtl::TUnwritable::Folder,
         [&] {
             fs::remove(path);
             fs::create_directories(path + "/inside");
         }},
        {"link to a full disk", rtl::TUnwritable::DiskFull,
         [&] {
             fs::remove(path);
             fs::create_symlink("/dev/full", path);
         }},
    };
    // what stands at the hand-over file's name
    const auto Seen = [&] {
        if (fs::is_symlink(path)) return "<link to " + fs::read_symlink(path).string() + ">";
        return fs::is_directory(path) ? std::string("<folder>") : ReadBytesOf(path);
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << "kept by another program\r\n";
        Dialogs->Requests.clear();
        std::string before;
        ChooseFromSample("N302", {2}, [&] {
            r.Put();
            before = Seen();
        });
        EXPECT_EQ(ChartV[0].TData.Dnam, "鈴木みどり") << "the transit person is taken all the same";
        EXPECT_EQ(Seen(), before);
        EXPECT_EQ(ReadBytesOf(kept), "kept by another program\r\n");
        std::vector<std::string> told;
        for (const auto& q : Dialogs->Requests)
            if (q.Kind == vcl::dkMessage && q.Text.find(path) != std::string::npos) told.push_back(q.Text);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(rtl::UnwritableCause(r.Cause)), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(rtl::UnwritableAdvice(r.Cause)), std::string::npos) << told[0];
        fs::remove_all(path);
    }
}

TEST_F(DataCommands, TypedDatesAndTheAllTransitsBoxSkipsProtectedTabs)
{
    MakeTabs(3);
    ChartV[1].Hogo = true;
    TypeInDateDialog("N204", "19990203", "40506", false);
    EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19990203);
    EXPECT_EQ(ChartV[0].NData1[0].Dhms, 40506);
    TypeInDateDialog("N254", "", "", false);  // cancelled
    EXPECT_EQ(ChartV[0].NData2[0].Dymd, 0);

    std::string caption;
    TypeInDateDialog("N304", "20240229", "123456", true, &caption);
    EXPECT_EQ(caption, "全ての経過に適用する");
    EXPECT_EQ(ChartV[0].TData.Dymd, 20240229);
    EXPECT_EQ(ChartV[2].TData.Dymd, 20240229);
    EXPECT_EQ(ChartV[2].TData.Dhms, 123456);
    EXPECT_EQ(ChartV[2].TData.Dnam, "transit2");  // names stay
    EXPECT_EQ(ChartV[1].TData.Dymd, 20000102);    // protected
    TypeInDateDialog("N304", "20250101", "0", false);
    EXPECT_EQ(ChartV[0].TData.Dymd, 20250101);
    EXPECT_EQ(ChartV[2].TData.Dymd, 20240229);
}

// Whatever date the dialog takes, the record (and with it every header, tab-set file and chart)
// holds the real moment: the one the chart is computed for.
TEST_F(DataCommands, TypedImpossibleDatesAreStoredAsTheRealMoment)
{
    enum class TTarget { Natal, Second, Transit };
    struct Row { const char* Name; const char* Item; TTarget Target; const char* Date; const char* Time; double WantDate, WantTime; };
    const Row rows[] = {
        {"natal: 30 February", "N204", TTarget::Natal, "20240230", "93000", 20240301, 93000},
        {"natal: 25:70", "N204", TTarget::Natal, "20241231", "257000", 20250101, 21000},
        {"second person: month 13", "N254", TTarget::Second, "19991305", "0", 20000105, 0},
        {"transit: 29 February 2023", "N304", TTarget::Transit, "20230229", "120000", 20230301, 120000},
        {"transit: day 0", "N304", TTarget::Transit, "20240100", "0", 20231231, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        MakeTabs(2);
        Dialogs->Requests.clear();
        TypeInDateDialog(r.Item, r.Date, r.Time, r.Target == TTarget::Transit);
        const ChartVal& t = ChartV[0];
        const NatalDataRecord& got = r.Target == TTarget::Natal ? t.NData1[0] : r.Target == TTarget::Second ? t.NData2[0] : t.TData;
        EXPECT_EQ(got.Dymd, r.WantDate);
        EXPECT_EQ(got.Dhms, r.WantTime);
        if (r.Target == TTarget::Transit) {
            EXPECT_EQ(ChartV[1].TData.Dymd, r.WantDate) << "the other tabs get the same real moment";
            EXPECT_EQ(ChartV[1].TData.Dhms, r.WantTime);
        }
        for (const auto& q : Dialogs->Requests) EXPECT_NE(q.Text, "日付と時刻は数字で入力してください");
    }
}

TEST_F(DataCommands, PlacesFromThePlaceList)
{
    ChartV[0].NData1[0].Dnat = "old";
    vcltest::OnNextModal([](vcl::TForm* d) {
        auto* f = dynamic_cast<TEV64vmqxcommD1::TForm97*>(d);
        ASSERT_NE(f, nullptr);
        f->Button2->Click();
    });
    Form->Item("N206")->Click();
    EXPECT_EQ(ChartV[0].NData1[0].Dnat, "old");

    auto pick = [](vcl::TForm* d) {
        auto* f = dynamic_cast<TEV64vmqxcommD1::TForm97*>(d);
        ASSERT_NE(f, nullptr);
        auto row = [f](const std::string& text) {
            for (int32_t i = 0; i < f->ListBox1->Items->Count; ++i)
                if ((*f->ListBox1->Items)[i] == text) return i;
            return -1;
        };
        f->ListBox1->ItemIndex = row("[日本の都道府県庁所在地]");
        f->ListBox1Click(f->ListBox1);
        f->ListBox1->ItemIndex = row("那覇");
        ASSERT_GE(f->ListBox1->ItemIndex, 0);
        f->ListBox1DblClick(f->ListBox1);
    };
    vcltest::OnNextModal(pick);
    Form->Item("N206")->Click();
    EXPECT_EQ(ChartV[0].NData1[0].Dnat, "那覇");
    EXPECT_EQ(ChartV[0].NData1[0].Dnay, "沖縄県");
    EXPECT_NEAR(ChartV[0].NData1[0].Dlon, 127.6809, 1e-9);
    EXPECT_NEAR(ChartV[0].NData1[0].Dlat, 26.2124, 1e-9);
    vcltest::OnNextModal(pick);
    Form->Item("N306")->Click();
    EXPECT_EQ(ChartV[0].TData.Dnat, "那覇");
}

TEST_F(DataCommands, NamesEditedAndCancelKeepsTheOld)
{
    ChartV[0].NData1[0].Dnam = "old natal";
    ChartV[0].TData.Dnam = "old transit";
    Dialogs->ThenAnswer(vcl::mrOk, "新しい名前");
    Form->Item("N207")->Click();
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, "新しい名前");
    Dialogs->ThenAnswer(vcl::mrCancel, "ignored");
    Form->Item("N307")->Click();
    EXPECT_EQ(ChartV[0].TData.Dnam, "old transit");
    ASSERT_EQ(Dialogs->Requests.size(), 2u);
    EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkInput);
}

TEST_F(DataCommands, AllTabsSkipProtectedTabsAndNameEveryTab)
{
    MakeTabs(4);
    ChartV[2].Hogo = true;
    ChartTabNumber = 1;
    ChartV[1].Gousei = 2;
    ChartV[1].Gouseitype = 0;
    ChartV[1].NData1[1].Dnam = "m1";
    ChartV[1].NData1[2].Dnam = "m2";
    GouseiSettei = 0;
    Form->Item("N230")->Click();
    for (int i : {0, 3}) {
        EXPECT_EQ(ChartV[i].Gousei, 2) << i;
        EXPECT_EQ(ChartV[i].NData1[2].Dnam, "m2") << i;
        EXPECT_EQ(ChartV[i].NData1[0].Dymd, 19800102) << i;
        EXPECT_FALSE(ChartV[i].NData1[0].Dnam.empty());
        EXPECT_EQ(ChartV[i].TabName, ChartV[i].NData1[0].Dnam + "transit" + std::to_string(i)) << i;
    }
    EXPECT_EQ(ChartV[2].Gousei, 0);
    EXPECT_EQ(ChartV[2].TabName, "tab2");
    EXPECT_EQ(ChartV[1].NData1[0].Dnam, "natal1");  // the current tab's own data stay

    Form->Item("N309")->Click();
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(ChartV[i].TData.Dymd, 20000102) << i;
        EXPECT_EQ(ChartV[i].TData.Dnam, "transit1") << i;
        if (i != 1) {
            EXPECT_EQ(ChartV[i].TabName, ChartV[i].NData1[0].Dnam + "transit1") << i;
        }
        EXPECT_FALSE(ChartV[i].TabName.empty()) << i;
    }
    EXPECT_EQ(ChartV[2].TData.Dymd, 20000103);
    EXPECT_EQ(ChartV[2].TabName, "tab2");
}

TEST_F(DataCommands, PresentMomentAndDroppedMinutes)
{
    ChartV[0].TData.Dnam = "named";
    ChartV[0].TITRAN = 7;
    ASSERT_EQ(BaseSettei.ddu, 0.375);
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        // 13:21 UTC is 22:21 in the zone of the base settings
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        ChartV[0].TData.Dymd = 20000101;
        Form->Item("N308")->Click();
        EXPECT_EQ(ChartV[0].TData.Dymd, 20261215);
        EXPECT_EQ(ChartV[0].TData.Dhms, 222100);
    }
    EXPECT_EQ(ChartV[0].TData.Dnam, "");
    EXPECT_EQ(ChartV[0].TITRAN, 5);

    ChartV[0].TData.Dymd = 20200315;
    ChartV[0].TData.Dhms = 123456;
    Form->Item("N390")->Click();
    EXPECT_EQ(ChartV[0].TData.Dymd, 20200315);
    EXPECT_EQ(ChartV[0].TData.Dhms, 120000);
}

struct StepCase {
    const char* Item;
    double Dymd, Dhms;
    double WantDymd, WantDhms;
};

TEST_F(DataCommands, StepsKeepTheClockForDaysAndCountElapsedSeconds)
{
    // Local time +09:00; the inserted second 2016-12-31 23:59:60 UTC is 2017-01-01 08:59:60 here.
    const StepCase cases[] = {
        {"N276", 20200229, 101010, 20210301, 101010},   // +1y from 29 February
        {"N286", 20200229, 101010, 20190301, 101010},
        {"N274", 20191231, 235959, 20200101, 235959},   // +1d over the year end
        {"N275", 20191228, 120000, 20200104, 120000},
        {"N285", 20200103, 0, 20191227, 0},
        {"N271", 20170101, 85959, 20170101, 85960},     // into the inserted second
        {"N271", 20170101, 85960, 20170101, 90000},
        {"N272", 20170101, 85930, 20170101, 90029},     // a minute of elapsed time across it
        {"N283", 20170101, 93000, 20170101, 83001},
        {"N274", 20170101, 83000, 20170102, 83000},     // a day keeps the clock reading
        {"N284", 20170101, 93000, 20161231, 93000},
        {"N273", 20191231, 233000, 20200101, 3000},
        {"N274", -5000301, 120000, -5000302, 120000},   // year -500
    };
    // Each moment is drawn before its step, as the window shows it: a step from a moment the
    // ephemeris does not cover (year -500) is taken as it is, there being no chart to go back to.
    for (const StepCase& c : cases) {
        ChartV[0].NData1[0].Dymd = c.Dymd;
        ChartV[0].NData1[0].Dhms = c.Dhms;
        Form->ChartWrite(Form);
        Form->Item(c.Item)->Click();
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, c.WantDymd) << c.Item << " " << c.Dymd << " " << c.Dhms;
        EXPECT_EQ(ChartV[0].NData1[0].Dhms, c.WantDhms) << c.Item << " " << c.Dymd << " " << c.Dhms;
        // The transit item of the same step gives the same moment.
        std::string transit = c.Item;
        transit[1] = '3';
        ChartV[0].TData.Dymd = c.Dymd;
        ChartV[0].TData.Dhms = c.Dhms;
        Form->ChartWrite(Form);
        Form->Item(transit)->Click();
        EXPECT_EQ(ChartV[0].TData.Dymd, c.WantDymd) << transit;
        EXPECT_EQ(ChartV[0].TData.Dhms, c.WantDhms) << transit;
    }
}

TEST_F(DataCommands, TransitStepsResetReturnsKeepReversalAndEmptyTheName)
{
    ChartV[0].TData.Dymd = 20200101;
    ChartV[0].TData.Dhms = 0;
    for (const auto& [titran, want] : {std::pair{3, 0}, std::pair{1, 0}, std::pair{5, 5}, std::pair{8, 5}}) {
        ChartV[0].TITRAN = static_cast<uint8_t>(titran);
        ChartV[0].TData.Dnam = "name";
        ChartV[0].NData1[0].Dnam = "natal";
        Form->Item("N374")->Click();
        EXPECT_EQ(ChartV[0].TITRAN, want) << titran;
        EXPECT_EQ(ChartV[0].TData.Dnam, "");
        ChartV[0].TITRAN = static_cast<uint8_t>(titran);
        Form->Item("N274")->Click();
        EXPECT_EQ(ChartV[0].TITRAN, titran) << "a natal step leaves TITRAN";
        EXPECT_EQ(ChartV[0].NData1[0].Dnam, "natal");
    }
}

}  // namespace
