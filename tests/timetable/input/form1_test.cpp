// The aspect time table's input window offscreen: the controls as the search receives them, the
// hidden resolution switch, fields that are no numbers, the hand-over file, a real search from
// the start button, stopping it while a timer ticks, the settings file and the version message.
#include <gtest/gtest.h>
#include "tests/base_settings_text.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/settings.h"
#include "menu/recording_program.h"
#include "platform/rtl/codepage.h"
#include "timetable/input/TEV64timeasp1.h"
#include "timetable/settings/table_lines.h"
#include "timetable/settings/texts.h"
#include "vcl/harness.h"
#include "tests/damaged_text.h"
#include "tests/accepted_choice.h"
#include "tests/present_clock.h"
#include "tests/scoped_home.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "dialogs/selection/selection_window.h"
#include "dialogs/settings/form92.h"

using namespace TEV64timeasp1;
namespace asp = TEV64timeasp;

namespace {

const char* const TheCode = "Zeitasp";

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string HandOverBytes(int persons)
{
    std::string bytes;
    for (int i = 0; i < persons; ++i)
        bytes += rtl::ToAnsi("19800505 033000  139.770  035.700 \"東京\",\"試験" + std::to_string(i) + "\",\"備考\",1\r\n");
    return bytes;
}

class InputWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = vcltest::TempDir("timeasp_input");
        std::filesystem::create_directories(Dir + "sys/langu");
        std::filesystem::create_directories(Dir + "out");
        for (const char* f : {"langu/TEV64common.jpn", "langu/TEV64timeasp.jpn", "vmver.txt"})
            std::filesystem::copy_file(std::string(SHIPPED_SYSTEM_DIR) + f, Dir + "sys/" + f);
        WriteBytes(Dir + "sys/" + AccessCodeFileName, std::string("PAS:= ") + TheCode + "\r\n");
        WriteBytes(Dir + "VmqxTEV64.dat",
                   testsupport::BaseSettingsText(std::string(SHIPPED_SYSTEM_DIR) + "../VmqxTEV64.dat",
                                                 {{"SYS", Dir + "sys/"}, {"NAT", Dir}, {"EPH", TIMETABLE_EPHEMERIS},
                                                  {"OUT", Dir + "out/"}, {"EQX", "2"}, {"ZNE", "+09:00"},
                                                  {"ZNN", "JST"}, {"MEM", "0"}, {"LAG", "jpn"}, {"COP", "932"}}));
        char cwd[4096];
        Previous = getcwd(cwd, sizeof cwd) ? cwd : ".";
        ASSERT_EQ(chdir(Dir.c_str()), 0);
        Now = [] { return TLocalMoment{20240110, 120000}; };
        Settei = DefaultTimeAspSettei();
        Resolution = 0;
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        (void)fontLoaded;
        Form = new TForm1(nullptr);
        Form->FreeResultWindow = false;
        Form->StartUp(Dir);
        vcltest::ShowForm(Form);
        Dialogs->Requests.clear();
    }
    void TearDown() override
    {
        if (Form && Form->Form3) delete Form->Form3;
        delete Form;
        CoisNatalDataHook = nullptr;
        BasicSetteiHook = nullptr;
        AccessCodeQuery = MaskedInputQuery;
        Now = PresentMoment;
        ASSERT_EQ(chdir(Previous.c_str()), 0);
    }
    static std::string Own(int n) { return LanguageOwn[static_cast<size_t>(n)]; }
    // A click on the window's free area, right of the grids.
    void FreeAreaClick(vcl::TShiftState shift) { vcltest::ClickAt(Form, 680, 300, shift); }

    vcltest::TDialogScript Dialogs;
    std::string Dir, Previous;
    TForm1* Form = nullptr;
};

// With no hand-over file the person is the present moment: the system's UTC in the zone of the
// base settings (+09:00), so 13:21 UTC is 22:21 there whatever zone the computer is set to; the
// period starts on that day.
TEST_F(InputWindow, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    Now = PresentMoment;
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        delete Form;
        Form = new TForm1(nullptr);
        Form->FreeResultWindow = false;
        Form->StartUp(Dir);
        EXPECT_EQ(Person.Dymd, 20261215);
        EXPECT_EQ(Person.Dhms, 222100);
        EXPECT_EQ(Form->Edit1->Text(), "20261215");
    }
}

TEST_F(InputWindow, ControlsBecomeTheSearchParameters)
{
    // as a fresh installation starts: rows N and P with points 0..9, aspects 0..4 of N-P and N-T
    for (int p = 0; p < 24; ++p) {
        EXPECT_EQ(Settei.Points[asp::RowN][p], p <= 9 ? 0 : 1) << p;
        EXPECT_EQ(Settei.Points[asp::RowT][p], 1) << p;
    }
    // no preset chosen yet: the end is the start; the user point is off
    EXPECT_EQ(Form->Edit1->Text(), "20240110");
    EXPECT_EQ(Form->Edit2->Text(), "20240110");
    EXPECT_EQ(Form->ComboBox3->ItemIndex(), 0);
    EXPECT_FALSE(Form->Edit4->Enabled());
    EXPECT_EQ(Form->Label4->Caption(), Own(TextResolution5Minutes));

    vcltest::ClickAt(Form->ListBox1, 15 * 15 + 7, 2 * 15 + 7);  // T point 15
    vcltest::ClickAt(Form->ListBox1, 7, 7);                      // N Sun off
    vcltest::Click(Form->PointRowButtons[1 * 3 + 2]);            // P: none
    vcltest::Click(Form->PointRowButtons[3 * 3 + 1]);            // RP: standard
    vcltest::ClickAt(Form->ListBox2, 13 * 15 + 7, 1 * 15 + 7);   // N-T parallel
    vcltest::Click(Form->AspectRowButtons[4 * 3 + 0]);           // T-T: all
    vcltest::ClickAt(Form->ListBox1, 24 * 15 + 2, 7);            // beyond the last column: nothing
    Form->ListBox1->ItemIndex = 2 * 5 + 4;                       // RT Mercury, by the space key
    vcltest::PressKey(Form->ListBox1, vcl::VK_SPACE);
    Form->Edit1->Text = "20240101";
    Form->RadioGroup4->ItemIndex = 0;  // 7日
    EXPECT_EQ(Form->Edit2->Text(), "20240108");
    vcltest::ChooseItem(Form->ComboBox1, 8);
    Form->RadioGroup1->ItemIndex = 3;
    Form->CheckBox3->Checked = true;
    Form->Edit6->Text = "1.50";
    vcltest::ChooseItem(Form->ComboBox3, 5);
    EXPECT_TRUE(Form->Edit4->Enabled());
    Form->Edit4->Text = "12.5";
    Form->Edit5->Text = "3";
    Form->RadioGroup3->ItemIndex = 1;
    vcltest::ChooseItem(Form->ComboBox2, 2);

    ASSERT_TRUE(Form->ControlsToSettei());
    const asp::TListingInputs in = Form->ListingInputs();
    EXPECT_EQ(in.Points[asp::RowT][15], 0);
    EXPECT_EQ(in.Points[asp::RowT][14], 1);
    EXPECT_EQ(in.Points[asp::RowN][0], 1);
    EXPECT_EQ(in.Points[asp::RowN][1], 0);
    EXPECT_EQ(in.Points[asp::RowRT][2], 0);
    EXPECT_EQ(in.Points[asp::RowRT][3], 1);
    for (int p = 0; p < 24; ++p) {
        EXPECT_EQ(in.Points[asp::RowP][p], 1);
        EXPECT_EQ(in.Points[asp::RowRP][p], p < 12 ? 0 : 1);
    }
    EXPECT_EQ(in.AspectUse[1][13], 0);
    EXPECT_EQ(in.AspectUse[1][12], 1);
    for (int a = 0; a < 15; ++a) EXPECT_EQ(in.AspectUse[4][a], 0);
    // the search's nine copied pair kinds take the window's rows
    const int copiedFrom[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 3, 4, 2, 3, 4};
    for (int k = 5; k < 14; ++k) EXPECT_EQ(Settei.Aspects[k], Settei.Aspects[copiedFrom[k]]) << k;
    EXPECT_EQ(in.PeriodMode, 0);
    EXPECT_EQ(in.StartValue, 20240101);
    EXPECT_EQ(in.EndValue, 20240108);
    EXPECT_TRUE(in.OrbOn);
    EXPECT_DOUBLE_EQ(in.Orb, 1.5);
    EXPECT_EQ(in.UserSign, 5);
    EXPECT_DOUBLE_EQ(in.UserDegree, 12.5);
    EXPECT_DOUBLE_EQ(in.HN, 3);
    EXPECT_EQ(in.HarmonicKind, 1);
    EXPECT_EQ(in.DividedHarmonic, 1);
    EXPECT_DOUBLE_EQ(in.Zone, 0.375);
    EXPECT_EQ(Settei.Method, 8);
    EXPECT_EQ(Settei.Bunten, 3);

    // age mode: ages 0 to 100, the presets add years
    vcltest::Click(Form->Button41);
    EXPECT_EQ(Form->Edit1->Text(), "0");
    Form->Edit1->Text = "30";
    Form->RadioGroup4->ItemIndex = 0;
    EXPECT_EQ(Form->Edit2->Text(), "30.01917");
    ASSERT_TRUE(Form->ControlsToSettei());
    EXPECT_EQ(Form->ListingInputs().PeriodMode, 1);
    EXPECT_DOUBLE_EQ(Form->ListingInputs().EndValue, 30.01917);
}

TEST_F(InputWindow, TheResolutionSwitchNeedsTheAccessCodeAtSix)
{
    const auto answerCode = [](const std::string& typed, bool ok) {
        vcltest::OnNextModal([typed, ok](vcl::TForm* box) {
            for (int i = 0; i < box->ControlCount(); ++i) {
                if (auto* e = dynamic_cast<vcl::TEdit*>(box->Controls(i))) {
                    EXPECT_EQ(e->PasswordChar(), u'*') << "the code shows as typed";
                    vcltest::TypeText(e, typed);
                }
            }
            for (int i = 0; i < box->ControlCount(); ++i) {
                auto* b = dynamic_cast<vcl::TButton*>(box->Controls(i));
                if (b && b->ModalResult == (ok ? vcl::mrOk : vcl::mrCancel)) vcltest::Click(b);
            }
        });
    };
    const vcl::TShiftState all = vcl::ssShift | vcl::ssCtrl | vcl::ssAlt;
    FreeAreaClick(vcl::ssShift | vcl::ssCtrl);  // without Alt nothing counts
    EXPECT_EQ(Resolution, 0);
    for (int i = 0; i < 5; ++i) FreeAreaClick(all);
    EXPECT_EQ(Resolution, 5);
    EXPECT_EQ(Form->Label4->Caption(), Own(TextResolution5Minutes));

    answerCode(TheCode, true);
    FreeAreaClick(all);
    EXPECT_EQ(Resolution, 6);
    EXPECT_EQ(Form->Label4->Caption(), Own(TextResolutionMinutes));
    FreeAreaClick(all);
    EXPECT_EQ(Resolution, 7);
    EXPECT_EQ(Form->Label4->Caption(), Own(TextResolutionSeconds));
    FreeAreaClick(all);
    EXPECT_EQ(Resolution, 0);
    EXPECT_EQ(Form->Label4->Caption(), Own(TextResolution5Minutes));

    struct TRefusal {
        const char* Name;
        std::string Typed;
        bool Ok;
    };
    for (const TRefusal& r : {TRefusal{"letter case", "zeitasp", true}, TRefusal{"one letter short", "Zeitas", true},
                              TRefusal{"cancelled", TheCode, false}}) {
        SCOPED_TRACE(r.Name);
        for (int i = 0; i < 5; ++i) FreeAreaClick(all);
        answerCode(r.Typed, r.Ok);
        FreeAreaClick(all);
        EXPECT_EQ(Resolution, 0);
        EXPECT_EQ(Form->Label4->Caption(), Own(TextResolution5Minutes));
    }
    // the search's lines take the resolution: seconds at 7
    for (int i = 0; i < 5; ++i) FreeAreaClick(all);
    answerCode(TheCode, true);
    FreeAreaClick(all);
    FreeAreaClick(all);
    EXPECT_EQ(Resolution, 7);
}

// The access-code file damaged: the code typed right is refused as before, and a message names
// the file and its cause, never the code (it had been refused without a word, as if mistyped).
// A wrong code against a sound file says nothing.
TEST_F(InputWindow, ACodeTypedAgainstADamagedAccessFileNamesTheFile)
{
    const vcl::TShiftState all = vcl::ssShift | vcl::ssCtrl | vcl::ssAlt;
    const std::string path = Dir + "sys/" + AccessCodeFileName;
    const std::string intact = std::string("PAS:= ") + TheCode + "\r\n";
    const auto typeCode = [&](const std::string& typed) {
        AccessCodeQuery = [typed](const std::string&, const std::string&, std::string& value) {
            value = typed;
            return true;
        };
        for (int i = 0; i < 6; ++i) FreeAreaClick(all);
    };
    const auto messages = [this] {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    };
    typeCode("wrong");
    EXPECT_EQ(Resolution, 0);
    EXPECT_TRUE(messages().empty());
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        WriteBytes(path, d.Bytes);
        Dialogs->Requests.clear();
        Resolution = 0;
        typeCode(TheCode);
        EXPECT_EQ(Resolution, 0);
        const std::vector<std::string> m = messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].starts_with("エキスパート設定のファイル " + path + " を読めません（")) << m[0];
        EXPECT_EQ(m[0].find(TheCode), std::string::npos) << "the code is never shown";
    }
}

TEST_F(InputWindow, AFieldThatIsNoNumberIsNamedAndNothingStarts)
{
    struct TCase {
        const char* Name;
        vcl::TEdit* Edit;
        const char* Text;
        int32_t Message;
    };
    const TCase cases[] = {
        {"orb", Form->Edit6, "abc", TextOrbNoNumber},
        {"user degree", Form->Edit4, "1o", TextDegreeNoNumber},
        {"HN", Form->Edit5, "", TextHNNoNumber},
        {"period start", Form->Edit1, "2024-01-01", TextPeriodNoNumber},
    };
    const std::string settingsFile = Dir + "sys/" + TimeAspSetteiFileName;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string keep = c.Edit->Text;
        c.Edit->Text = c.Text;
        Dialogs->Requests.clear();
        vcltest::Click(Form->Button1);
        ASSERT_EQ(Dialogs->Requests.size(), 1u);
        EXPECT_EQ(Dialogs->Requests[0].Text, Own(c.Message));
        EXPECT_EQ(Form->Form3, nullptr) << "a search started";
        EXPECT_TRUE(Form->Visible());
        // saving says the same and writes nothing
        vcltest::Click(Form->Button39);
        ASSERT_EQ(Dialogs->Requests.size(), 2u);
        EXPECT_EQ(Dialogs->Requests[1].Text, Own(c.Message));
        EXPECT_FALSE(std::filesystem::exists(settingsFile));
        c.Edit->Text = keep;
    }
}

// Every typed field of the window, through the save button: a date is carried into the real date
// it names, and the field and the settings file show that date; a text that is no value of its
// field is refused with the field's message, and neither the fields nor the file change.
TEST_F(InputWindow, TypedFieldsAreTakenAsTheirRealValuesOrRefused)
{
    struct TCase {
        const char* Name;
        vcl::TEdit* Edit;
        const char* Typed;
        const char* Shown;  // after saving; nullptr when refused
        int32_t Message;
    };
    const TCase cases[] = {
        {"start 30 February", Form->Edit1, "20240230", "20240301", 0},
        {"start month 13 day 45", Form->Edit1, "20241345", "20250214", 0},
        {"end 31 April", Form->Edit2, "20240431", "20240501", 0},
        {"end day 99 of February", Form->Edit2, "20240299", "20240509", 0},
        {"start 3x.5", Form->Edit1, "2024x0101", nullptr, TextPeriodNoNumber},
        {"start with a fraction", Form->Edit1, "20240101.5", nullptr, TextPeriodNoNumber},
        {"end after the calendars", Form->Edit2, "100000101", nullptr, TextPeriodNoNumber},
        {"orb 3x.5", Form->Edit6, "3x.5", nullptr, TextOrbNoNumber},
        {"orb 0", Form->Edit6, "0", nullptr, TextOrbNoNumber},
        {"orb 5", Form->Edit6, "5", nullptr, TextOrbNoNumber},
        {"orb 2.5", Form->Edit6, "2.5", "2.5", 0},
        {"degree 45", Form->Edit4, "45", nullptr, TextDegreeNoNumber},
        {"degree -3", Form->Edit4, "-3", nullptr, TextDegreeNoNumber},
        {"degree 29.5", Form->Edit4, "29.5", "29.5", 0},
        {"HN 0", Form->Edit5, "0", nullptr, TextHNNoNumber},
        {"HN 2000", Form->Edit5, "2000", nullptr, TextHNNoNumber},
        {"HN 7", Form->Edit5, "7", "7", 0},
    };
    const std::string settingsFile = Dir + "sys/" + TimeAspSetteiFileName;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Form->Edit1->Text = "20240110";
        Form->Edit2->Text = "20240117";
        Form->Edit6->Text = "0.10";
        Form->Edit4->Text = "0";
        Form->Edit5->Text = "1";
        std::filesystem::remove(settingsFile);
        c.Edit->Text = c.Typed;
        Dialogs->Requests.clear();
        vcltest::Click(Form->Button39);
        if (c.Shown == nullptr) {
            ASSERT_EQ(Dialogs->Requests.size(), 1u);
            EXPECT_EQ(Dialogs->Requests[0].Text, Own(c.Message));
            EXPECT_EQ(c.Edit->Text(), c.Typed) << "the field keeps what was typed";
            EXPECT_FALSE(std::filesystem::exists(settingsFile));
            continue;
        }
        EXPECT_TRUE(Dialogs->Requests.empty());
        EXPECT_EQ(c.Edit->Text(), c.Shown);
        TTimeAspSettei back = DefaultTimeAspSettei();
        ASSERT_EQ(TimeAspSetteiReadFile(settingsFile, back), SetteiRead);
        EXPECT_EQ(back.PeriodStart, Form->Edit1->Text()) << "the file keeps the dates the fields show";
        EXPECT_EQ(back.PeriodEnd, Form->Edit2->Text());
    }
}

// A period preset counts from the real date of the start, which the start field then shows; a
// start that is no date is refused with the period's message and the end stays.
TEST_F(InputWindow, APresetCountsFromTheRealStartDate)
{
    Form->Edit1->Text = "20240230";
    Form->RadioGroup4->ItemIndex = 0;  // 7日
    EXPECT_EQ(Form->Edit1->Text(), "20240301");
    EXPECT_EQ(Form->Edit2->Text(), "20240308");
    EXPECT_TRUE(Dialogs->Requests.empty());
    Form->Edit1->Text = "2024.03.01";
    Form->RadioGroup4->ItemIndex = 2;  // １年
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    EXPECT_EQ(Dialogs->Requests[0].Text, Own(TextPeriodNoNumber));
    EXPECT_EQ(Form->Edit1->Text(), "2024.03.01");
    EXPECT_EQ(Form->Edit2->Text(), "20240308");
}

TEST_F(InputWindow, HandOverOfOneThreeAndTwoHundredTwoPersons)
{
    int persons = 0;
    CoisNatalDataHook = [&](bool multi) {
        EXPECT_TRUE(multi);
        TEV64vmqxcommC1::SetChosenHandOver(HandOverBytes(persons));  // what the dialog chose
        TEV64vmqxcommA1::NatalDataRecord r;
        r.Dcan = true;
        return r;
    };
    persons = 1;
    vcltest::Click(Form->Button3);
    EXPECT_EQ(GroupCount, -1);
    EXPECT_EQ(Form->StaticText11->Caption(), "試験0 19800505 123000 東京 35.700N 139.770E備考");
    EXPECT_EQ(Form->ListingInputs().Person.Dhms, 123000);

    persons = 3;
    vcltest::Click(Form->StaticText11);  // the person field does what the button does
    EXPECT_EQ(GroupCount, 3);
    EXPECT_EQ(GroupData.size(), 3u);
    EXPECT_EQ(Form->StaticText11->Caption().rfind(Own(TextGroupLoaded), 0), 0u);
    EXPECT_TRUE(Dialogs->Requests.empty());

    persons = 202;
    vcltest::Click(Form->Button3);
    EXPECT_EQ(GroupCount, 201);
    ASSERT_EQ(GroupData.size(), 201u);
    EXPECT_EQ(GroupData.back().Dnam, "試験200");
    ASSERT_EQ(Dialogs->Requests.size(), 1u) << "the persons left out are said";
    EXPECT_NE(Dialogs->Requests[0].Text.find("201"), std::string::npos);

    // a cancelled choice changes nothing
    CoisNatalDataHook = [](bool) { return TEV64vmqxcommA1::NatalDataRecord{}; };
    vcltest::Click(Form->Button3);
    EXPECT_EQ(GroupCount, 201);
}

// Rows N and T with points 0..9, N-T aspects 0..4, one week, the file on.
void WeekOfTransits(TForm1* form)
{
    vcltest::Click(form->PointRowButtons[2 * 3 + 1]);  // T: standard (0..11)
    vcltest::ClickAt(form->ListBox1, 10 * 15 + 7, 2 * 15 + 7);
    vcltest::ClickAt(form->ListBox1, 11 * 15 + 7, 2 * 15 + 7);
    form->Edit1->Text = "20240101";
    form->RadioGroup4->ItemIndex = 0;
    form->CheckBox1->Checked = true;
    form->Edit3->Text = "week";
}

TEST_F(InputWindow, TheStartButtonRunsTheSearchInTheResultWindow)
{
    WeekOfTransits(Form);
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/timetable_input.png"));

    vcltest::Click(Form->Button1);
    TEV64timeout::TForm3* result = Form->Form3;
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Dialogs->Requests.empty());
    EXPECT_FALSE(Form->Visible()) << "the input window steps aside while the result shows";
    EXPECT_EQ(result->Caption(), Own(TextResultTitle));
    EXPECT_EQ(result->Button1->Caption(), LanguageCommon[1]);
    EXPECT_EQ(result->Button2->Caption(), LanguageCommon[2]);
    EXPECT_TRUE(result->Button1->Enabled());
    EXPECT_FALSE(result->Button2->Enabled());

    // the list and the file hold the same lines: header with zone 9 and JST, the person, events
    const std::string file = ReadBytes(Dir + "out/week.asp");
    ASSERT_FALSE(file.empty());
    std::vector<std::string> lines;
    for (size_t at = 0, e; (e = file.find("\r\n", at)) != std::string::npos; at = e + 2) lines.push_back(file.substr(at, e - at));
    ASSERT_GT(lines.size(), 10u);
    ASSERT_EQ(result->ListBox1->Items->Count, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[0].substr(0, 33), "[Aspect Time] by VesmirothTEV9   ");
    EXPECT_NE(lines[0].find("JST  2024/01/10"), std::string::npos);
    EXPECT_EQ(rtl::FromAnsi(lines[1]).rfind("     " + Person.Dnam, 0), 0u);
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string line = rtl::FromAnsi(lines[i]);
        ASSERT_EQ(result->ListBox1->Items->Strings[static_cast<int>(i)], line);
        // five-minute resolution: the minute is a multiple of 5 (none for the progressed kinds)
        // and there are no seconds
        EXPECT_EQ(line.rfind("2024年01月", 0), 0u) << line;
        const std::string minute = lines[i].substr(18, 2);
        if (minute != "  ") {
            EXPECT_EQ(std::stoi(minute) % 5, 0) << line;
        }
        EXPECT_EQ(line.find("秒"), std::string::npos) << line;
    }
    result->ListBox1->TopIndex = 0;
    vcltest::ProcessEvents();
    EXPECT_TRUE(vcltest::Grab(result, SCREENSHOT_DIR "/timetable_result_from_input.png"));

    // closing the result brings the input window back
    result->Close();
    vcltest::ProcessEvents();
    EXPECT_TRUE(Form->Visible());
}

// The natal sign and degree an event line shows for natal point j, when the line has it.
struct TNatalPart {
    bool Found = false;
    int32_t Sign = -1;
    double Degree = -1;
};
TNatalPart NatalPartOf(const std::string& line, int32_t j)
{
    namespace out = TEV64timeout;
    const std::string token = out::PointSymbol(j) + out::ChartLabel(out::ChartN);
    for (size_t at = line.find(token); at != std::string::npos; at = line.find(token, at + 1)) {
        const size_t after = at + token.size();
        for (int32_t sign = 0; sign < 12; ++sign) {
            const std::string symbol = out::SignSymbol(sign);
            if (line.compare(after, symbol.size(), symbol) != 0) continue;
            return {true, sign, std::stod(line.substr(after + symbol.size(), 5))};
        }
    }
    return {};
}

// A group of three from the hand-over file: the search takes the members' mean natal chart,
// the one the chart routines give for the same persons, and a double click on a line of that
// result starts the full horoscope program at the line's moment.
TEST_F(InputWindow, AGroupSearchUsesTheMembersMeanChartAndALineStartsTheHoroscope)
{
    // universal time in the file; three persons years and places apart
    const std::string handOver = rtl::ToAnsi("19800505 033000  139.770  035.700 \"東京\",\"甲\",\"\",1\r\n"
                                             "19921014 211500  135.500  034.700 \"大阪\",\"乙\",\"\",2\r\n"
                                             "20010301 000000  141.350  043.064 \"札幌\",\"丙\",\"\",1\r\n");
    CoisNatalDataHook = testchoice::AcceptedChoice(handOver);
    vcltest::Click(Form->Button3);
    ASSERT_EQ(GroupCount, 3);
    WeekOfTransits(Form);
    Form->RadioGroup1->ItemIndex = 2;  // equinox mode 2
    Form->RadioGroup7->ItemIndex = 1;  // true node
    Form->CheckBox2->Checked = false;  // geocentric Moon
    const std::string launcher = menutest::WriteRecordingProgram(Dir + "TEV64horoKZ");

    vcltest::Click(Form->Button1);
    TEV64timeout::TForm3* result = Form->Form3;
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Dialogs->Requests.empty());
    const auto& items = result->ListBox1->Items;
    ASSERT_GT(items->Count, 2);

    // The same persons in local time at +09:00, straight through the chart routines.
    auto person = [](double ymd, double hms, double lon, double lat) {
        TEV64vmqxcommA1::NatalDataRecord r;
        r.Dymd = ymd;
        r.Dhms = hms;
        r.Dlon = lon;
        r.Dlat = lat;
        return r;
    };
    asp::TTimeAspCharts group;
    group.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    group.Settings.Equinox = 2;
    group.Settings.NodeMode = 1;
    group.Settings.Parallax = 0;
    group.Settings.Zone = 0.375;
    group.Persons = {person(19800505, 123000, 139.77, 35.7), person(19921015, 61500, 135.5, 34.7),
                     person(20010301, 90000, 141.35, 43.064)};
    ASSERT_TRUE(group.TimeAspNatalSet());
    asp::TTimeAspCharts first = group;
    first.Persons.resize(1);
    ASSERT_TRUE(first.TimeAspNatalSet());

    int checked = 0, unlikeFirst = 0;
    for (int i = 2; i < items->Count; ++i) {
        const std::string line = items->Strings[i];
        for (int32_t j = 0; j < 10; ++j) {
            const TNatalPart part = NatalPartOf(line, j);
            if (!part.Found) continue;
            SCOPED_TRACE(line);
            const double lon = group.Chart.Lon[static_cast<size_t>(j)];
            EXPECT_EQ(part.Sign, static_cast<int32_t>(std::floor(lon / 30))) << j;
            EXPECT_NEAR(part.Degree, std::fmod(lon, 30.0), 0.0051) << j;
            ++checked;
            unlikeFirst += std::fabs(std::fmod(first.Chart.Lon[static_cast<size_t>(j)], 30.0) - part.Degree) > 0.01;
        }
    }
    EXPECT_GT(checked, 0) << "no line shows a natal point";
    EXPECT_GT(unlikeFirst, 0) << "the lines show the first person's chart, not the group's";

    // A double click on the first event line hands its date, time and text to the program.
    const std::string line = items->Strings[2];
    const vcl::TRect r = result->ListBox1->ItemRect(2);
    result->ListBox1->TopIndex = 0;
    vcltest::DoubleClickAt(result->ListBox1, r.Left + 10, r.Top + 5);
    const std::vector<std::string> rec = menutest::RecordedRun(launcher);
    ASSERT_EQ(rec.size(), 4u) << "the program did not run with date, time and title";
    EXPECT_TRUE(std::filesystem::equivalent(rec[0], Dir)) << rec[0] << " is not the program folder";
    // "2024年01月05日10時05分": digits between the three-byte unit words
    EXPECT_EQ(rec[1], line.substr(0, 4) + line.substr(7, 2) + line.substr(12, 2));
    EXPECT_EQ(rec[2], line.substr(17, 2) + line.substr(22, 2) + "00");
    EXPECT_FALSE(rec[3].empty());
    EXPECT_NE(line.find(rec[3]), std::string::npos) << rec[3];
}

// The real basic settings dialog: a zone saved there, or written into the file while it is open,
// applies at once whatever zone the computer is set to: the period starts on today of the new
// zone, a person chosen afterwards comes in it, and the next search runs in it.
TEST_F(InputWindow, AnotherZoneFromTheBasicSettingsDialogAppliesAtOnce)
{
    // An installation the dialog knows (the language list, the symbol font) and a birth-data file.
    std::filesystem::copy(std::string(SHIPPED_SYSTEM_DIR), Dir + "system", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(std::string(SHIPPED_SYSTEM_DIR) + "../nat/sample.dat", Dir + "sample.dat");
    std::filesystem::copy_file(vcltest::SuiteDir() + "/vmqxeudc.tte", Dir + "vmqxeudc.tte");
    const std::string file = Dir + "VmqxTEV64.dat";
    std::string original = ReadBytes(file);
    original.replace(original.find("SYS=" + Dir + "sys/"), 4 + Dir.size() + 4, "SYS=" + Dir + "system/");
    std::string atIndia = original;
    atIndia.replace(atIndia.find("ZNE=+09:00"), 10, "ZNE=+05:30");
    atIndia.replace(atIndia.find("ZNN=JST"), 7, "ZNN=IST");
    const testhome::TScopedHome home(Dir + "home");
    const std::string programFolder = vcl::Application->ProgramFolder;
    vcl::Application->ProgramFolder = Dir;
    Now = PresentMoment;
    using Drive = std::function<void(TEV64vmqxcommB1::TForm92*)>;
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
             WriteBytes(file, atIndia);
             vcltest::Click(d->Button11);
         }},
    };
    for (const char* tz : testclock::SystemZones) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string("TZ=") + tz + ", " + r.Name);
            const testclock::TSystemZone zone(tz);
            // 15:00 UT: 2026-12-16 at +09:00, still 2026-12-15 (20:30) at +05:30.
            const testclock::TFixedUtcClock clock(testclock::Dec15At1500Utc);
            WriteBytes(file, original);
            delete Form;
            Form = new TForm1(nullptr);
            Form->FreeResultWindow = false;
            Form->StartUp(Dir);
            vcltest::ShowForm(Form);
            ASSERT_EQ(Form->Edit1->Text(), "20261216");
            Dialogs->Requests.clear();

            BasicSetteiHook = [](UvmqxBaseSettei& s) { (void)TEV64vmqxcommB1::BasicVMQXSettei(s); };
            bool shown = false;
            vcltest::OnNextModal([&](vcl::TForm* f) {
                auto* d = dynamic_cast<TEV64vmqxcommB1::TForm92*>(f);
                ASSERT_NE(d, nullptr);
                shown = true;
                r.Dialog(d);
            });
            vcltest::Click(Form->Button42);
            BasicSetteiHook = nullptr;
            EXPECT_TRUE(shown);
            EXPECT_EQ(Dialogs->Requests.size(), 0u);
            EXPECT_DOUBLE_EQ(vmqxBaseSettei.ddu, 5.5 / 24);
            EXPECT_EQ(vmqxBaseSettei.DTIMEZOME, "+05:30");
            EXPECT_EQ(Form->Edit1->Text(), "20261215") << "the period starts on today at +05:30";

            // The second sample person, born 1992-07-14 21:45 UT: 1992-07-15 03:15 at +05:30.
            CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
            vcltest::OnNextModal([](vcl::TForm* f) {
                auto* d = dynamic_cast<TEV64vmqxcommC1::TForm94*>(f);
                ASSERT_NE(d, nullptr);
                d->SelectFileEntry("sample.dat");
                d->ListBox1Click(d->ListBox1);
                ASSERT_EQ(d->CurrentFile(), "sample.dat");
                d->ListBox2->ItemIndex = 1;
                d->ListBox2->Selected[1] = true;
                vcltest::Click(d->Button4);  // 決定
            });
            vcltest::Click(Form->Button3);
            CoisNatalDataHook = nullptr;
            EXPECT_EQ(Person.Dymd, 19920715);
            EXPECT_EQ(Person.Dhms, 31500);
            EXPECT_EQ(Dialogs->Requests.size(), 0u);
            EXPECT_DOUBLE_EQ(Form->ListingInputs().Zone, 5.5 / 24);
        }
    }
    vcl::Application->ProgramFolder = programFolder;
}

// 基本設定: what the dialog saved in the base file is read back; the next search runs in the new
// zone and its table says so.
TEST_F(InputWindow, BaseSettingsSavedInTheDialogReachTheNextSearch)
{
    const std::string base = ReadBytes(Dir + "VmqxTEV64.dat");
    int runs = 0;
    BasicSetteiHook = [&](UvmqxBaseSettei&) { ++runs; };  // given up: the file stays
    vcltest::Click(Form->Button42);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(vmqxBaseSettei.ddu, 0.375);

    BasicSetteiHook = [&](UvmqxBaseSettei&) {
        ++runs;
        std::string changed = base;
        changed.replace(changed.find("ZNE=+09:00"), 10, "ZNE=+05:30");
        changed.replace(changed.find("ZNN=JST"), 7, "ZNN=IST");
        WriteBytes(Dir + "VmqxTEV64.dat", changed);
    };
    vcltest::Click(Form->Button42);
    BasicSetteiHook = nullptr;
    EXPECT_EQ(runs, 2);
    EXPECT_DOUBLE_EQ(vmqxBaseSettei.ddu, 5.5 / 24);
    EXPECT_EQ(vmqxBaseSettei.DTIMENAME, "IST");
    EXPECT_EQ(Form->Edit1->Text(), "20240110") << "the period starts today again";
    EXPECT_EQ(Form->Edit2->Text(), "20240110") << "no preset chosen";

    WeekOfTransits(Form);
    EXPECT_DOUBLE_EQ(Form->ListingInputs().Zone, 5.5 / 24);
    vcltest::Click(Form->Button1);
    ASSERT_NE(Form->Form3, nullptr);
    ASSERT_GT(Form->Form3->ListBox1->Items->Count, 2);
    const std::string banner = Form->Form3->ListBox1->Items->Strings[0];
    EXPECT_EQ(banner.rfind("[Aspect Time] by VesmirothTEV5.5    IST  ", 0), 0u) << banner;
}

// 基本設定 with another zone: the persons of the hand-over file are the instants the file names,
// now read on the clock of the new zone, and the next search takes them so, as a start of the
// program in that zone does; the period starts on today of the new zone.
TEST_F(InputWindow, AZoneChangeKeepsEveryPersonAsTheSameInstant)
{
    const std::string base = ReadBytes(Dir + "VmqxTEV64.dat");
    std::string later = base;
    later.replace(later.find("ZNE=+09:00"), 10, "ZNE=+05:30");
    // 1980-01-01 03:30 UT and 1979-12-31 16:00 UT: 12:30 and 01:00 on New Year's Day at +09:00,
    // 09:00 and 21:30 at +05:30, which puts the second back into 1979.
    const std::string yamada = rtl::ToAnsi("19800101 033000  139.767  035.681 \"東京都千代田区\",\"山田太郎\",\"\",0\r\n");
    const std::string sato = rtl::ToAnsi("19791231 160000  135.500  034.700 \"大阪\",\"佐藤花子\",\"\",1\r\n");
    struct Row {
        const char* Name;
        std::string HandOver;
        std::vector<std::pair<double, double>> Before, After;  // local date and time of each person
    };
    const Row rows[] = {
        {"one person", yamada, {{19800101, 123000}}, {{19800101, 90000}}},
        {"a group", yamada + sato, {{19800101, 123000}, {19800101, 10000}}, {{19800101, 90000}, {19791231, 213000}}},
    };
    const auto start = [this] {
        if (Form && Form->Form3) delete Form->Form3;
        delete Form;
        Form = new TForm1(nullptr);
        Form->FreeResultWindow = false;
        Form->StartUp(Dir);
        vcltest::ShowForm(Form);
    };
    const auto moments = [] {
        std::vector<std::pair<double, double>> m;
        for (const auto& r : GroupData) m.emplace_back(r.Dymd, r.Dhms);
        return m;
    };
    // (the computer's own zone plays no part: UTC as in the fault seen, and the others)
    for (const char* tz : testclock::SystemZones) {
        const testclock::TSystemZone zone(tz);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string("TZ=") + tz + ", " + r.Name);
            WriteBytes(Dir + "VmqxTEV64.dat", base);
            WriteBytes(Dir + "NatDTemp.tmp", r.HandOver);
            start();
            ASSERT_EQ(moments(), r.Before);
            BasicSetteiHook = [&](UvmqxBaseSettei&) { WriteBytes(Dir + "VmqxTEV64.dat", later); };
            vcltest::Click(Form->Button42);
            BasicSetteiHook = nullptr;
            ASSERT_DOUBLE_EQ(vmqxBaseSettei.ddu, 5.5 / 24);
            EXPECT_EQ(moments(), r.After);
            const asp::TListingInputs changed = Form->ListingInputs();
            EXPECT_EQ(changed.Person.Dymd, r.After[0].first);
            EXPECT_EQ(changed.Person.Dhms, r.After[0].second);
            if (r.After.size() == 1) {
                EXPECT_EQ(Form->StaticText11->Caption(), "山田太郎 19800101 090000 東京都千代田区 35.681N 139.767E");
            }

            start();  // the same installation, the program started again
            EXPECT_EQ(moments(), r.After);
            const asp::TListingInputs restarted = Form->ListingInputs();
            EXPECT_EQ(restarted.Person.Dymd, changed.Person.Dymd);
            EXPECT_EQ(restarted.Person.Dhms, changed.Person.Dhms);
            EXPECT_DOUBLE_EQ(restarted.Zone, changed.Zone);
        }
    }
    WriteBytes(Dir + "VmqxTEV64.dat", base);
    std::filesystem::remove(Dir + "NatDTemp.tmp");
}

TEST_F(InputWindow, AnOutputFileThatCannotBeMadeIsSaidWithItsPath)
{
    WeekOfTransits(Form);
    Form->Edit3->Text = Dir + "no such folder/week";
    int listedBehindTheMessage = -1;
    Dialogs->Then([&](const vcl::TDialogRequest&) {
        if (Form->Form3 != nullptr) listedBehindTheMessage = Form->Form3->ListBox1->Items->Count;
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        return a;
    });
    vcltest::Click(Form->Button1);
    ASSERT_NE(Form->Form3, nullptr);
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    EXPECT_EQ(listedBehindTheMessage, 2) << "the window behind the message lists what was asked";
    // the window's words, then the file, the cause and what to do
    std::string said = Own(TextOutputFileError);
    std::erase_if(said, [](char c) { return c == '\n' || c == '\r'; });
    EXPECT_EQ(Dialogs->Requests[0].Text.rfind(said + "\n" + Dir + "no such folder/week.asp\n", 0), 0u)
        << Dialogs->Requests[0].Text;
    EXPECT_NE(Dialogs->Requests[0].Text.find("（フォルダがありません）"), std::string::npos) << Dialogs->Requests[0].Text;
    EXPECT_TRUE(Form->Form3->Button1->Enabled()) << "the result window cannot be closed";
    // The window is not left blank: it lists the heading and subject lines, and says under the
    // list why the search ended: the file and its cause after the text's colon (it ended there).
    ASSERT_EQ(Form->Form3->ListBox1->Items->Count, 2);
    EXPECT_EQ(std::string(Form->Form3->ListBox1->Items->Strings[0]).rfind("[Aspect Time]", 0), 0u);
    EXPECT_EQ(Form->Form3->Label1->Caption(), said + "week.asp（フォルダがありません）");
}

TEST_F(InputWindow, StopMidSearchWhileATimerKeepsTicking)
{
    // every transit point with the chart angles: the finest step over a year
    vcltest::Click(Form->PointRowButtons[2 * 3 + 0]);
    vcltest::Click(Form->AspectRowButtons[1 * 3 + 0]);
    Form->Edit1->Text = "20240101";
    Form->RadioGroup4->ItemIndex = 2;  // １年
    ASSERT_EQ(Form->Edit2->Text(), "20250101");

    vcl::TTimer timer(nullptr);
    timer.Interval = 10;
    int ticks = 0, ticksWhenStopped = -1;
    timer.OnTimer = [&](vcl::TObject*) {
        ++ticks;
        if (ticks == 3 && Form->Form3 && Form->Form3->Searching()) {
            ticksWhenStopped = ticks;
            vcltest::Click(Form->Form3->Button2);  // 中止
        }
    };
    timer.Enabled = true;
    vcltest::Click(Form->Button1);
    timer.Enabled = false;
    TEV64timeout::TForm3* result = Form->Form3;
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(ticksWhenStopped, 3) << "the timer did not run during the search";
    EXPECT_EQ(result->Search.EndMoment(), asp::StopEnd);
    // stopped within the first months, and the window is closable
    const auto& items = result->ListBox1->Items;
    ASSERT_GT(items->Count, 2);
    const std::string last = items->Strings[items->Count - 1];
    EXPECT_LT(last, "2024年06月") << last;
    EXPECT_TRUE(result->Button1->Enabled());
    EXPECT_FALSE(result->Button2->Enabled());
}

TEST_F(InputWindow, SettingsAreSavedLoadedAndWrittenOnClose)
{
    const std::string file = Dir + "sys/" + TimeAspSetteiFileName;
    vcltest::Click(Form->PointRowButtons[4 * 3 + 0]);  // RT: all
    vcltest::ChooseItem(Form->ComboBox1, 5);
    Form->RadioGroup1->ItemIndex = 4;
    Form->ScrollBar4->Position = -3;
    vcltest::ChooseItem(Form->ComboBox3, 3);
    Form->Edit4->Text = "7.25";
    Form->Edit1->Text = "19991231";
    vcltest::Click(Form->Button37);  // ingress off
    vcltest::Click(Form->Button39);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(Dialogs->Requests.empty());

    TTimeAspSettei back = DefaultTimeAspSettei();
    ASSERT_EQ(TimeAspSetteiReadFile(file, back), SetteiRead);
    EXPECT_EQ(back.Points[asp::RowRT][23], 0);
    EXPECT_EQ(back.Method, 5);
    EXPECT_EQ(back.Bunten, 4);
    EXPECT_EQ(back.Ingress, 1);
    EXPECT_EQ(back.UserSign, 3);
    EXPECT_DOUBLE_EQ(back.UserDegree, 7.25);
    // the fixed epoch of a negative century: 1 February of the year -328
    EXPECT_EQ(back.EquinoxX, TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(-328, 2, 1, 0, 0, 0, 0.375, 0));

    // loading: the choices come back, the period fields are today's, the user point is off
    Settei = DefaultTimeAspSettei();
    vcltest::Click(Form->Button36);
    EXPECT_EQ(Settei.Points[asp::RowRT][23], 0);
    EXPECT_EQ(Form->ComboBox1->ItemIndex(), 5);
    EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 4);
    EXPECT_TRUE(Form->ScrollBar4->Enabled());
    EXPECT_EQ(Form->StaticText4->Caption(), Own(TextIngress) + Own(TextNotUsed));
    EXPECT_EQ(Form->Edit1->Text(), "20240110");
    EXPECT_EQ(Form->Edit2->Text(), "20240110");
    EXPECT_EQ(Form->ComboBox3->ItemIndex(), 0);
    EXPECT_EQ(Settei.UserSign, 0);

    // closing keeps the last choices
    std::filesystem::remove(file);
    vcltest::ChooseItem(Form->ComboBox1, 9);
    Form->Close();
    ASSERT_TRUE(std::filesystem::exists(file));
    back = DefaultTimeAspSettei();
    ASSERT_EQ(TimeAspSetteiReadFile(file, back), SetteiRead);
    EXPECT_EQ(back.Method, 9);
}

// A settings file the window cannot read at all is named, the window runs on the defaults and the
// file is moved aside, not written over at closing; a failed write at closing names the file even
// without the language texts.
TEST_F(InputWindow, UnreadableSettingsFileIsNamedAndNotWrittenOver)
{
    const auto restart = [&] {
        delete Form;
        Settei = DefaultTimeAspSettei();
        Form = new TForm1(nullptr);
        Form->FreeResultWindow = false;
        Form->StartUp(Dir);
        vcltest::ShowForm(Form);
    };
    const auto messages = [&] {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    };
    const std::string file = Dir + "sys/" + TimeAspSetteiFileName;
    const std::string bytes("\x8f\x02\xfe\x7f\x00\x13\xc4\xa9\x55\x01\xee\r\n\x9d\x31", 14);
    WriteBytes(file, bytes);
    restart();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], UnreadableSetteiText(file, file + ".unreadable"));
    EXPECT_EQ(ReadBytes(file + ".unreadable"), bytes);
    EXPECT_EQ(Settei.Points, DefaultTimeAspSettei().Points);
    Form->Close();
    EXPECT_EQ(ReadBytes(file + ".unreadable"), bytes);
    TTimeAspSettei back;
    EXPECT_EQ(TimeAspSetteiReadFile(file, back), SetteiRead);  // this run's settings, as for a missing file

    // A system-data folder that does not exist: no language texts, and the write at closing fails.
    std::string base = ReadBytes(Dir + "VmqxTEV64.dat");
    base.replace(base.find("sys/"), 4, "sysTEV/");
    WriteBytes(Dir + "VmqxTEV64.dat", base);
    LanguageOwn = {};  // as a program starts
    LanguageCommon = {};
    restart();
    Dialogs->Requests.clear();
    Form->CheckBox2->Checked = !Form->CheckBox2->Checked();  // (a change: something to save)
    Form->Close();
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find(Dir + "sysTEV/" + TimeAspSetteiFileName), std::string::npos) << m[0];
}

// The settings file with its first line repeated had ticked other points, VM progression, 視差 and
// ﾌｧｲﾙ出力, taken the period's end as the file name, and been written over with that at closing:
// it is named with the count of its lines, the window runs on the defaults, and the file is kept
// whole beside itself, not written over.
TEST_F(InputWindow, ASettingsFileWithALineRepeatedIsNamedAndNotWrittenOver)
{
    const std::string file = Dir + "sys/" + TimeAspSetteiFileName;
    TTimeAspSettei stored = DefaultTimeAspSettei();
    stored.PeriodStart = "20261201";
    stored.PeriodEnd = "20261215";
    ASSERT_EQ(TimeAspSetteiWriteFile(file, stored), 0);
    const std::string intact = ReadBytes(file);
    const std::string bytes = intact.substr(0, intact.find('\n') + 1) + intact;
    WriteBytes(file, bytes);
    delete Form;
    Settei = DefaultTimeAspSettei();
    Dialogs->Requests.clear();
    Form = new TForm1(nullptr);
    Form->FreeResultWindow = false;
    Form->StartUp(Dir);
    vcltest::ShowForm(Form);
    std::vector<std::string> m;
    for (const vcl::TDialogRequest& r : Dialogs->Requests)
        if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find(file), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("25 行のはずが 26 行"), std::string::npos) << m[0];
    EXPECT_EQ(Settei.Points, DefaultTimeAspSettei().Points);
    EXPECT_EQ(Settei.OutputName, DefaultTimeAspSettei().OutputName);
    EXPECT_EQ(ReadBytes(file + ".unreadable"), bytes);
    Form->Close();
    EXPECT_EQ(ReadBytes(file + ".unreadable"), bytes) << "the refused file is kept as it was";
}

std::vector<std::string> MessagesOf(vcltest::TDialogScript& dialogs)
{
    std::vector<std::string> m;
    for (const vcl::TDialogRequest& r : dialogs->Requests)
        if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
    return m;
}

bool AnyHolds(const std::vector<std::string>& messages, const std::string& want)
{
    return std::any_of(messages.begin(), messages.end(), [&](const std::string& t) { return t.find(want) != std::string::npos; });
}

// A failed write of the settings file named no file when the language text was there (it said
// only 設定ファイルを保存できませんでした): the message names the path and what to do, in the
// language's words first.
TEST_F(InputWindow, AFailedSettingsSaveNamesTheFile)
{
    const std::string file = Dir + "sys/" + TimeAspSetteiFileName;
    ASSERT_FALSE(Own(TextSetteiWriteError).empty());
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);  // a folder in the way: the file cannot be written
    vcltest::Click(Form->Button39);
    const std::vector<std::string> m = MessagesOf(Dialogs);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].starts_with(Own(TextSetteiWriteError))) << m[0];
    EXPECT_NE(m[0].find(file), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("ファイルではなくフォルダです"), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("別の場所に移す"), std::string::npos) << m[0];
    std::filesystem::remove(file);
}

// The language files emptied, cut, overwritten or saved as UTF-16 had read as files of no texts
// without a word; each is named as damaged, and the window keeps the captions it was made with.
TEST_F(InputWindow, DamagedLanguageFilesAreNamed)
{
    for (const char* name : {"TEV64common.jpn", "TEV64timeasp.jpn"}) {
        const std::string path = Dir + "sys/langu/" + name;
        const std::string intact = ReadBytes(path);
        for (const auto& d : testsupport::TextDamages(intact)) {
            SCOPED_TRACE(std::string(name) + ": " + d.Name);
            WriteBytes(path, d.Bytes);
            LanguageOwn = {};  // as a program starts
            LanguageCommon = {};
            Dialogs->Requests.clear();
            delete Form;
            Form = new TForm1(nullptr);
            Form->FreeResultWindow = false;
            Form->StartUp(Dir);
            const std::vector<std::string> m = MessagesOf(Dialogs);
            EXPECT_TRUE(AnyHolds(m, "言語ファイル " + path + " ")) << ::testing::PrintToString(m);
            EXPECT_TRUE(AnyHolds(m, "インストールしたときのファイルに置き換えてください"));
            EXPECT_FALSE(Form->Button39->Caption().empty());
            WriteBytes(path, intact);
        }
    }
}

// Without its language file the fixed-epoch label read "22821" for 228年2月1日 and the option
// labels were empty: the installation's Japanese stands in for the texts the window puts together
// at run time, the same as the shipped file gives.
TEST_F(InputWindow, WithoutItsLanguageFileTheWindowSpeaksTheInstallationsJapanese)
{
    const std::string path = Dir + "sys/langu/TEV64timeasp.jpn";
    TEV64vmqxcommA1::LanguageDataString shipped{};
    ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(path, shipped), 0);
    const auto epochAt228February = [this] {
        Form->RadioGroup1->ItemIndex = 4;
        Form->ScrollBar4->Position = 2;
        Form->ScrollBar5->Position = 28;
        Form->ScrollBar6->Position = 1;
        return std::string(Form->StaticText1->Caption());
    };
    ASSERT_EQ(epochAt228February(), "228年2月1日");
    const std::string options = Form->StaticText4->Caption();

    for (const char* how : {"missing", "refused"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "missing") std::filesystem::remove(path);
        else WriteBytes(path, std::string(64, '\0'));
        LanguageOwn = {};  // as a program starts
        delete Form;
        Form = new TForm1(nullptr);
        Form->FreeResultWindow = false;
        Form->StartUp(Dir);
        EXPECT_EQ(epochAt228February(), "228年2月1日");
        EXPECT_EQ(std::string(Form->StaticText4->Caption()), options);
    }
    // Each built-in text is the shipped file's.
    for (int n = 0; n < static_cast<int>(shipped.size()); ++n) {
        if (*BuiltInText(n) == '\0') continue;
        EXPECT_EQ(BuiltInText(n), shipped[static_cast<size_t>(n)]) << n;
    }
}

// Damaged base settings are named with their path, and the basic settings dialog opens; a zone
// the file cannot mean is named by its key and the installation's zone is used, not +00:00.
TEST_F(InputWindow, DamagedBaseSettingsAreNamed)
{
    const std::string intact = ReadBytes(Dir + "VmqxTEV64.dat");
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        WriteBytes(Dir + "VmqxTEV64.dat", d.Bytes);
        int dialogRuns = 0;
        BasicSetteiHook = [&dialogRuns](UvmqxBaseSettei&) { ++dialogRuns; };
        vmqxBaseSettei = {};
        Dialogs->Requests.clear();
        delete Form;
        Form = new TForm1(nullptr);
        Form->FreeResultWindow = false;
        Form->StartUp(Dir);
        BasicSetteiHook = nullptr;
        EXPECT_GE(dialogRuns, 1);  // the window starts once as it is made, and once more here
        const std::vector<std::string> m = MessagesOf(Dialogs);
        EXPECT_TRUE(AnyHolds(m, "基本設定ファイル " + Dir + "VmqxTEV64.dat を読めません（")) << ::testing::PrintToString(m);
        EXPECT_EQ(vmqxBaseSettei.ddu, 0.375);
    }
    std::string zone = intact;
    zone.replace(zone.find("ZNE=+09:00"), 10, "ZNE=+99999999999");
    WriteBytes(Dir + "VmqxTEV64.dat", zone);
    Now = PresentMoment;
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    vmqxBaseSettei = {};
    Dialogs->Requests.clear();
    delete Form;
    Form = new TForm1(nullptr);
    Form->FreeResultWindow = false;
    Form->StartUp(Dir);
    EXPECT_TRUE(AnyHolds(MessagesOf(Dialogs), "VmqxTEV64.dat の地方時 ZNE=+99999999999 はありえない値です"));
    EXPECT_EQ(Person.Dymd, 20261215);
    EXPECT_EQ(Person.Dhms, 222100);
    WriteBytes(Dir + "VmqxTEV64.dat", intact);
}

// Without a hand-over file and a transit place file, both the person of the present moment and
// the transit place are the home place of the installation (Tokyo), and so is a person forgotten
// by the base settings.
TEST_F(InputWindow, WithoutFilesEverythingStandsAtTheHomePlace)
{
    const double lon = 139.0 + 41.0 / 60.0, lat = 35.0 + 41.0 / 60.0;
    EXPECT_DOUBLE_EQ(TransitPlace.Dlon, lon);
    EXPECT_DOUBLE_EQ(TransitPlace.Dlat, lat);
    EXPECT_EQ(Form->StaticText13->Caption(), "東京 35.683N 139.683E");
    EXPECT_EQ(Person.Dymd, 20240110);
    EXPECT_DOUBLE_EQ(Person.Dlon, lon);
    EXPECT_DOUBLE_EQ(Person.Dlat, lat);
    EXPECT_EQ(Person.Dnat, "東京");

    WriteBytes(Dir + "NatDTemp.tmp", "19800505 033000 135.5 34.7 \"大阪\",\"甲\",\"\",0\r\n");
    const std::string settings = ReadBytes(Dir + "VmqxTEV64.dat");
    WriteBytes(Dir + "VmqxTEV64.dat", settings.substr(0, settings.find("MEM=0")) + "MEM=1" +
                                          settings.substr(settings.find("MEM=0") + 5));
    Form->StartUp(Dir);
    EXPECT_EQ(Person.Dymd, 20240110) << "the person is forgotten";
    EXPECT_DOUBLE_EQ(Person.Dlon, lon);
    EXPECT_DOUBLE_EQ(Person.Dlat, lat);
}

// A damaged person or transit place file is named with its path and what to do; the window
// stands at the present moment and at the home place, as without the file, and never at values
// read from what is left of it. The file stays as it was for the other programs.
TEST_F(InputWindow, DamagedHandOverFilesAreNamedAndTheWindowStartsWithoutThem)
{
    const double lon = 139.0 + 41.0 / 60.0, lat = 35.0 + 41.0 / 60.0;
    const std::string person = HandOverBytes(1);
    for (const auto& d : testsupport::HandOverDamages(person, rtl::ToAnsi("19800231 033000  139.770  035.700 \"東京\",\"試験0\",\"備考\",1\r\n"))) {
        SCOPED_TRACE(std::string("NatDTemp.tmp ") + d.Name);
        WriteBytes(Dir + "NatDTemp.tmp", d.Bytes);
        Dialogs->Requests.clear();
        Form->StartUp(Dir);
        const std::vector<std::string> m = MessagesOf(Dialogs);
        EXPECT_TRUE(AnyHolds(m, Dir + "NatDTemp.tmp ")) << ::testing::PrintToString(m);
        EXPECT_TRUE(AnyHolds(m, "人物を選び直してください")) << ::testing::PrintToString(m);
        EXPECT_EQ(Person.Dymd, 20240110);
        EXPECT_EQ(Person.Dhms, 120000);
        EXPECT_DOUBLE_EQ(Person.Dlon, lon);
        EXPECT_DOUBLE_EQ(Person.Dlat, lat);
        EXPECT_EQ(Person.Dnam, "");
        EXPECT_EQ(GroupCount, -1);
        EXPECT_EQ(ReadBytes(Dir + "NatDTemp.tmp"), d.Bytes);
    }
    std::filesystem::remove(Dir + "NatDTemp.tmp");

    const std::string place = rtl::ToAnsi("-0.128\r\n51.507\r\nロンドン\r\n英国\r\n");
    for (const auto& d : testsupport::HandOverDamages(place, "-0.128\r\n95.000\r\n\r\n\r\n")) {
        SCOPED_TRACE(std::string("NatPTemp.tmp ") + d.Name);
        WriteBytes(Dir + NatPTempFileName, d.Bytes);
        Dialogs->Requests.clear();
        Form->StartUp(Dir);
        const std::vector<std::string> m = MessagesOf(Dialogs);
        EXPECT_TRUE(AnyHolds(m, Dir + NatPTempFileName + " ")) << ::testing::PrintToString(m);
        EXPECT_TRUE(AnyHolds(m, "場所変更")) << ::testing::PrintToString(m);
        EXPECT_DOUBLE_EQ(TransitPlace.Dlon, lon);
        EXPECT_DOUBLE_EQ(TransitPlace.Dlat, lat);
        EXPECT_EQ(Form->StaticText13->Caption(), "東京 35.683N 139.683E");
        EXPECT_EQ(Person.Dymd, 20240110) << "the person is the present moment, as without a hand-over";
    }

    // The intact files: no word, the person and the place they hold.
    WriteBytes(Dir + "NatDTemp.tmp", person);
    WriteBytes(Dir + NatPTempFileName, place);
    Dialogs->Requests.clear();
    Form->StartUp(Dir);
    EXPECT_TRUE(MessagesOf(Dialogs).empty()) << ::testing::PrintToString(MessagesOf(Dialogs));
    EXPECT_EQ(Person.Dnam, "試験0");
    EXPECT_EQ(Form->StaticText13->Caption(), "ロンドン 51.507N -0.128E");
}

// Choosing a transit place writes the place file anew: a damaged one is moved aside first, whole.
TEST_F(InputWindow, ADamagedTransitPlaceFileIsKeptAsideWhenAPlaceIsChosen)
{
    const std::string damaged = "139.68";
    WriteBytes(Dir + NatPTempFileName, damaged);
    CoisNatPoDataHook = [](const std::string&) {
        TEV64vmqxcommA1::NatPoDataRecord p;
        p.Dlon = -0.128;
        p.Dlat = 51.507;
        p.Dnat = "ロンドン";
        p.Dcan = true;
        return p;
    };
    vcltest::Click(Form->Button40);
    CoisNatPoDataHook = nullptr;
    EXPECT_EQ(ReadBytes(Dir + NatPTempFileName + ".unreadable"), damaged);
    TTransitPlace back;
    ASSERT_TRUE(NatPTempRead(Dir + NatPTempFileName, back));
    EXPECT_EQ(back.Dnat, "ロンドン");
    EXPECT_TRUE(Dialogs->Requests.empty());
}

TEST_F(InputWindow, TheTransitPlaceIsChosenAndKept)
{
    CoisNatPoDataHook = [](const std::string& title) {
        EXPECT_EQ(title, Own(TextPlaceDialog));
        TEV64vmqxcommA1::NatPoDataRecord p;
        p.Dlon = -0.128;
        p.Dlat = 51.507;
        p.Dnat = "ロンドン";
        p.Dnay = "英国";
        p.Dcan = true;
        return p;
    };
    vcltest::Click(Form->Button40);
    EXPECT_EQ(Form->StaticText13->Caption(), "ロンドン 51.507N -0.128E");
    TTransitPlace back;
    ASSERT_TRUE(NatPTempRead(Dir + NatPTempFileName, back));
    EXPECT_DOUBLE_EQ(back.Dlat, 51.507);
    EXPECT_DOUBLE_EQ(back.Dlon, -0.128);
    EXPECT_EQ(back.Dnat, "ロンドン");
    EXPECT_EQ(back.Dnay, "英国");
    EXPECT_TRUE(Dialogs->Requests.empty());

    // a place file that cannot be written is said; the place still holds for this run
    std::filesystem::remove(Dir + NatPTempFileName);
    std::filesystem::create_directories(Dir + NatPTempFileName);
    vcltest::Click(Form->Button40);
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    // with the file and what to do about the folder that stands under its name
    EXPECT_EQ(Dialogs->Requests[0].Text.rfind(Own(TextPlaceWriteError) + "\n" + Dir + NatPTempFileName + "\n", 0), 0u)
        << Dialogs->Requests[0].Text;
    EXPECT_NE(Dialogs->Requests[0].Text.find("ファイルではなくフォルダです"), std::string::npos) << Dialogs->Requests[0].Text;
    EXPECT_DOUBLE_EQ(TransitPlace.Dlat, 51.507);
    CoisNatPoDataHook = nullptr;

    // ... also after a person is chosen: the place file is not read back (it had been, and the
    // folder under its name turned the transit place into the home place, with a message)
    Dialogs->Requests.clear();
    CoisNatalDataHook = testchoice::AcceptedChoice(HandOverBytes(1));
    vcltest::Click(Form->Button3);
    CoisNatalDataHook = nullptr;
    EXPECT_EQ(Person.Dnam, "試験0");
    EXPECT_EQ(Form->StaticText13->Caption(), "ロンドン 51.507N -0.128E");
    EXPECT_DOUBLE_EQ(TransitPlace.Dlat, 51.507);
    EXPECT_TRUE(Dialogs->Requests.empty()) << Dialogs->Requests[0].Text;
}

// 設定読出 and 特殊設定解除 read the hand-over and transit place files again: a person chosen and
// a place set in this run that their files could not take stay (the files hold another's, or
// nothing of them); what was written is read back as before.
TEST_F(InputWindow, ReadingTheSettingsAgainKeepsWhatItsFilesCouldNotTake)
{
    // the hand-over file as another program left it: a person who is not the choice
    WriteBytes(Dir + "NatDTemp.tmp", HandOverBytes(2).substr(HandOverBytes(1).size()));
    for (vcl::TButton* again : {Form->Button36, Form->Button4}) {
        SCOPED_TRACE(again->Caption());
        CoisNatalDataHook = testchoice::AcceptedChoice(HandOverBytes(1), false);
        vcltest::Click(Form->Button3);
        CoisNatalDataHook = nullptr;
        ASSERT_EQ(Person.Dnam, "試験0");
        CoisNatPoDataHook = [](const std::string&) {
            TEV64vmqxcommA1::NatPoDataRecord p;
            p.Dlon = -0.128;
            p.Dlat = 51.507;
            p.Dnat = "ロンドン";
            p.Dcan = true;
            return p;
        };
        // (a folder in place of the place file: the write is told, and so would be its read)
        std::filesystem::remove_all(Dir + NatPTempFileName);
        std::filesystem::create_directories(Dir + NatPTempFileName);
        vcltest::Click(Form->Button40);
        CoisNatPoDataHook = nullptr;
        ASSERT_EQ(Dialogs->Requests.size(), 1u);
        Dialogs->Requests.clear();
        vcltest::Click(again);
        EXPECT_TRUE(Dialogs->Requests.empty()) << Dialogs->Requests[0].Text;
        EXPECT_EQ(Person.Dnam, "試験0");
        EXPECT_NE(std::string(Form->StaticText11->Caption()).find("試験0"), std::string::npos);
        EXPECT_DOUBLE_EQ(TransitPlace.Dlat, 51.507);
        EXPECT_EQ(Form->StaticText13->Caption(), "ロンドン 51.507N -0.128E");
    }
    // once written, the files are what 設定読出 reads
    CoisNatalDataHook = testchoice::AcceptedChoice(HandOverBytes(1));
    vcltest::Click(Form->Button3);
    CoisNatalDataHook = nullptr;
    WriteBytes(Dir + "NatDTemp.tmp", HandOverBytes(2).substr(HandOverBytes(1).size()));
    vcltest::Click(Form->Button36);
    EXPECT_EQ(Person.Dnam, "試験1");
}

TEST_F(InputWindow, ClearingTheSpecialSettings)
{
    vcltest::ChooseItem(Form->ComboBox2, 4);
    Form->Edit5->Text = "7";
    vcltest::ChooseItem(Form->ComboBox3, 2);
    Form->RadioGroup1->ItemIndex = 4;
    vcltest::Click(Form->Button4);
    EXPECT_EQ(Settei.Dh, -1);
    EXPECT_EQ(Form->ComboBox2->ItemIndex(), 0);
    EXPECT_DOUBLE_EQ(Settei.HN, 1);
    EXPECT_EQ(Form->Edit5->Text(), "1");
    EXPECT_EQ(Form->ComboBox3->ItemIndex(), 0);
    EXPECT_FALSE(Form->Edit4->Enabled());
    EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 2);
    EXPECT_FALSE(Form->ScrollBar4->Enabled());
    ASSERT_TRUE(Form->ControlsToSettei());
    EXPECT_EQ(Form->ListingInputs().DividedHarmonic, -1);
    EXPECT_EQ(Form->ListingInputs().UserSign, 0);
}

TEST_F(InputWindow, TheProductLabelShowsTheVersion)
{
    vcltest::Click(Form->StaticText14);
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    const std::string text = Dialogs->Requests[0].Text;
    const std::string vmver = TEV64vmqxcommA1::VMQXvarsion(vmqxBaseSettei);
    EXPECT_NE(vmver, "unknown");
    EXPECT_EQ(text.rfind(Own(TextVersion1) + vmver, 0), 0u) << text;
    EXPECT_NE(text.find(Own(TextVersion2) + "ver.12.01"), std::string::npos) << text;
    EXPECT_NE(text.find(Own(TextVersion3)), std::string::npos) << text;
}

}  // namespace
