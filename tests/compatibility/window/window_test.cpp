// The compatibility window offscreen, on a program folder of its own made from the installation
// data with the built ephemeris file.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <regex>
#include <sstream>

#include "compatibility/window/TEV64aisyou1.h"
#include "core/missing_file_texts.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "dialogs/selection/selection_window.h"
#include "dialogs/settings/form92.h"
#include "dialogs/settings/settings_writer.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "tests/vcl/harness.h"
#include "tests/vcl/pdf_view.h"
#include "tests/damaged_ephemeris.h"
#include "tests/damaged_text.h"
#include "tests/accepted_choice.h"
#include "tests/present_clock.h"
#include "tests/scoped_home.h"

namespace {

namespace fs = std::filesystem;
using namespace TEV64aisyou1;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Line n (0-based, without its line end) of a file.
std::string LineOf(const std::string& path, int n)
{
    std::istringstream in(ReadBytes(path));
    std::string line;
    for (int i = 0; i <= n && std::getline(in, line); ++i) {}
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

class AisyouWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        (void)fontLoaded;
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Dir = vcltest::TempDir("aisyou_" + name);
        fs::copy(SUITE_SOURCE_DIR "/data", Dir, fs::copy_options::recursive);
        fs::create_directory_symlink(vcltest::SuiteDir() + "/eph", Dir + "eph");
        fs::create_directories(Dir + "out");
        // The two sample persons of the installation: a man born in Tokyo, a woman in Osaka.
        SampleA = LineOf(Dir + "nat/sample.dat", 1);
        SampleB = LineOf(Dir + "nat/sample.dat", 2);
        WriteBytes(Dir + "NatDTemp1.tmp", SampleA + "\r\n");
        WriteBytes(Dir + "NatDTemp2.tmp", SampleB + "\r\n");
        vcl::Application->ProgramFolder = Dir;
        ASSERT_TRUE(rtl::SetCurrentDir(Dir));
        vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) { Errors.push_back(e.what()); };
        CoisNatalDataHook = nullptr;
        BasicSetteiHook = nullptr;
        // Messages the start-up may show (a settings set not stored yet) are answered at once.
        Quiet = std::make_unique<vcltest::TDialogScript>();
        Form = new TForm1(nullptr);
        Form->SetBounds(0, 0, 760, 560);
        vcltest::ShowForm(Form);
    }
    void TearDown() override
    {
        delete Form;
        Quiet.reset();
        CoisNatalDataHook = nullptr;
        vcl::Application->OnException = nullptr;
        (void)rtl::SetCurrentDir(vcltest::SuiteDir());
    }
    void OpenTab(int i)
    {
        Form->PageControl1->ActivePageIndex = i;
        Form->PageControl1Change(Form->PageControl1);
        vcltest::ProcessEvents();
    }
    void Screenshot(const std::string& file)
    {
        fs::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(vcltest::Grab(Form, std::string(SCREENSHOT_DIR) + "/" + file));
    }

    std::string Dir, SampleA, SampleB;
    std::vector<std::string> Errors;
    std::unique_ptr<vcltest::TDialogScript> Quiet;
    TForm1* Form = nullptr;
};

// Start-up takes both persons from their files (universal time shifted to the zone), the texts of
// the language file, set 0 (missing: the defaults) and the moments of the start-up day.
TEST_F(AisyouWindow, StartUpReadsPersonsTextsAndMoments)
{
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(PersonA.Dymd, 19800101);
    EXPECT_EQ(PersonA.Dhms, 123000);  // 03:30 UT is 12:30 at +09:00
    EXPECT_EQ(PersonB.Dymd, 19920715);
    EXPECT_EQ(PersonB.Dhms, 64500);  // 21:45 UT is 06:45 of the next day
    EXPECT_EQ(PersonB.Dsex, 1);
    EXPECT_EQ(Form->TabSheet1->Caption(), "相性座相");
    EXPECT_EQ(Form->TabSheet2->Caption(), "相性上昇点");
    EXPECT_EQ(Form->TabSheet3->Caption(), "相性ハーフサム");
    EXPECT_EQ(Form->TabSheet4->Caption(), "座興相性");
    EXPECT_EQ(Form->TabSheet5->Caption(), "設定");
    EXPECT_EQ(Form->Button4->Caption(), "出生Ａ変更");
    EXPECT_EQ(Form->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(Form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Form->Edit9->Text(), "6");
    EXPECT_EQ(Form->Edit2->Text(), "8");
    // Local midnight of today at +09:00 for both moments.
    EXPECT_NEAR(ProgressDay - std::floor(ProgressDay), 0.625, 1e-9);
    EXPECT_TRUE(AisyouSetValid[SetNatalA] && AisyouSetValid[SetNatalB] && AisyouSetValid[SetTransit]);
}

// Started without its language texts, the window says what is missing in fixed words and shows
// the installation's Japanese captions instead of blank tabs and buttons. (A first start without
// base settings has them: the installation's system folder stands in.)
TEST_F(AisyouWindow, StartsWithoutLanguageTextsSayingWhatIsMissing)
{
    const struct {
        const char* Name;
        std::function<void()> Spoil;
        bool DialogRuns;
        std::vector<std::string> Named;  // texts some message holds
    } cases[] = {
        {"the base settings name a system-data folder that is not there",
         [this] {
             std::string s = ReadBytes(Dir + "VmqxTEV64.dat");
             s.replace(s.find("SYS=sysTEV64/"), 13, "SYS=sysTEV/");
             WriteBytes(Dir + "VmqxTEV64.dat", s);
         },
         false,
         {"言語ファイル sysTEV/langu/TEV64aisyou.jpn を読めません"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        delete Form;
        Form = nullptr;
        const std::string kept = ReadBytes(Dir + "VmqxTEV64.dat");
        c.Spoil();
        BaseSettei = {};  // a program that starts afresh
        bool dialogRan = false;
        BasicSetteiHook = [&dialogRan](TEV64vmqxcommA1::UvmqxBaseSettei&) {
            dialogRan = true;  // cancelled: nothing written
            return false;
        };
        vcltest::TDialogScript dialogs;
        Form = new TForm1(nullptr);
        vcltest::ShowForm(Form);
        BasicSetteiHook = nullptr;
        EXPECT_EQ(dialogRan, c.DialogRuns);
        std::vector<std::string> messages;  // every message, blank ones too
        for (const vcl::TDialogRequest& r : dialogs->Requests)
            if (r.Kind == vcl::dkMessage) messages.push_back(r.Text);
        for (const std::string& text : messages) EXPECT_FALSE(text.empty());
        for (const std::string& want : c.Named)
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                    [&](const std::string& t) { return t.find(want) != std::string::npos; }))
                << "no message names " << want;
        const std::pair<const char*, std::string> captions[] = {
            {"window", Form->Caption()},
            {"aspect tab", Form->TabSheet1->Caption()},
            {"ascendant tab", Form->TabSheet2->Caption()},
            {"half-sum tab", Form->TabSheet3->Caption()},
            {"score tab", Form->TabSheet4->Caption()},
            {"settings tab", Form->TabSheet5->Caption()},
            {"person A", Form->Button4->Caption()},
            {"person B", Form->Button5->Caption()},
            {"print", Form->Button3->Caption()},
            {"product label", Form->StaticText157->Caption()},
            {"basic settings", Form->Button21->Caption()},
            {"exit", Form->Button1->Caption()},
            {"colours", Form->Label24->Caption()},
            {"aspect orbs", Form->Label28->Caption()},
            {"background colour", Form->Button7->Caption()},
            {"load set", Form->Button40->Caption()},
            {"store set", Form->Button41->Caption()},
            {"wide row", Form->StringGrid4->Cells[0][1]},
        };
        for (const auto& [what, caption] : captions) EXPECT_FALSE(caption.empty()) << what;
        EXPECT_EQ(Form->TabSheet3->Caption(), "相性ハーフサム");
        EXPECT_EQ(Form->Button1->Caption(), "終 了");
        if (c.DialogRuns) Screenshot("aisyou_without_language_texts.png");
        WriteBytes(Dir + "VmqxTEV64.dat", kept);
    }
}

/// Every message of the dialogs of a start.
std::vector<std::string> MessagesOf(vcltest::TDialogScript& dialogs)
{
    std::vector<std::string> messages;
    for (const vcl::TDialogRequest& r : dialogs->Requests)
        if (r.Kind == vcl::dkMessage) messages.push_back(r.Text);
    return messages;
}

bool AnyHolds(const std::vector<std::string>& messages, const std::string& want)
{
    return std::any_of(messages.begin(), messages.end(), [&](const std::string& t) { return t.find(want) != std::string::npos; });
}

// A first start whose basic settings dialog was cancelled, with no base settings or emptied ones:
// the program goes on with the installation's folders, ephemeris and zone. It had built its paths
// from nothing, said "設定ファイルがありません。初期設定を使います。" for "/aisyou00.ivm" although the
// system folder holds it, and computed no chart.
TEST_F(AisyouWindow, CancelledFirstStartGoesOnWithTheInstallation)
{
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied base settings" : "no base settings");
        delete Form;
        Form = nullptr;
        fs::remove(Dir + "VmqxTEV64.dat");
        if (emptied) WriteBytes(Dir + "VmqxTEV64.dat", "");
        BaseSettei = {};
        AisyouSetValid = {};
        bool dialogRan = false;
        BasicSetteiHook = [&dialogRan](TEV64vmqxcommA1::UvmqxBaseSettei&) {
            dialogRan = true;  // cancelled: nothing written
            return false;
        };
        vcltest::TDialogScript dialogs;
        Form = new TForm1(nullptr);
        vcltest::ShowForm(Form);
        BasicSetteiHook = nullptr;
        EXPECT_TRUE(dialogRan);
        const std::vector<std::string> messages = MessagesOf(dialogs);
        EXPECT_TRUE(AnyHolds(messages, "基本設定の必要があります。正常な動作ができません"))
            << ::testing::PrintToString(messages);
        EXPECT_FALSE(AnyHolds(messages, "設定ファイルがありません")) << ::testing::PrintToString(messages);
        EXPECT_EQ(BaseSettei.SYSTEMDAT, Dir + "sysTEV64/");
        EXPECT_EQ(BaseSettei.EPHEMERIS, Dir + "eph/TEV64eph.dat");
        EXPECT_EQ(BaseSettei.ddu, 0.375);
        EXPECT_TRUE(AisyouSetValid[SetNatalA] && AisyouSetValid[SetNatalB] && AisyouSetValid[SetTransit]);
        EXPECT_TRUE(Errors.empty()) << ::testing::PrintToString(Errors);
    }
}

// The language files missing, emptied, overwritten, saved as UTF-16 or cut short: the file is
// named as missing or damaged, and the texts inside the charts (the tab headings, 出生Ａ/Ｂ, the
// score lines) are the installation's, as the window's captions are. They had stood blank: the
// chart texts came from the file alone, and a damaged file was read as one of no texts without
// a word.
TEST_F(AisyouWindow, LanguageFilesMissingOrDamagedAreNamedAndTheChartTextsStay)
{
    TEV64vmqxcommA1::LanguageDataString shipped;
    ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(SUITE_SOURCE_DIR "/data/sysTEV64/langu/TEV64aisyou.jpn", shipped), 0);
    ASSERT_EQ(shipped[11], "度数による相性");
    for (const char* file : {"TEV64aisyou.jpn", "TEV64common.jpn"}) {
        const std::string path = Dir + "sysTEV64/langu/" + file;
        const std::string intact = ReadBytes(path);
        std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
        damages.insert(damages.begin(), {"missing", ""});
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(file) + ": " + d.Name);
            delete Form;
            Form = nullptr;
            if (std::string_view(d.Name) == "missing")
                fs::remove(path);
            else
                WriteBytes(path, d.Bytes);
            BaseSettei = {};
            LanguageDataStr = {};
            vcltest::TDialogScript dialogs;
            Form = new TForm1(nullptr);
            vcltest::ShowForm(Form);
            const std::vector<std::string> messages = MessagesOf(dialogs);
            EXPECT_TRUE(AnyHolds(messages, "言語ファイル sysTEV64/langu/" + std::string(file) + " "));
            const std::string_view name = d.Name;
            // the cause in the words every program uses for its language file
            EXPECT_TRUE(AnyHolds(messages, name == "missing"     ? "システムデータのフォルダを確かめてください"
                                           : name == "cut short" ? TEV64vmqxcommA1::CutShortFileCause
                                           : name == "empty"     ? TEV64vmqxcommA1::EmptyFileCause
                                                                 : TEV64vmqxcommA1::GarbledCause(d.Bytes)))
                << (messages.empty() ? std::string() : messages[0]);
            for (const std::string& text : messages) EXPECT_FALSE(text.empty());
            // The drawings' texts are the installation's, entry by entry (a file cut short gives
            // its own entries before the cut, which are the same).
            for (size_t n = 0; n < shipped.size(); ++n) {
                if (!shipped[n].empty()) {
                    ASSERT_EQ(LanguageDataStr[n], shipped[n]) << "entry " << n;
                }
            }
            EXPECT_EQ(Form->TabSheet1->Caption(), "相性座相");
            EXPECT_FALSE(Form->Button1->Caption().empty());
            WriteBytes(path, intact);
        }
    }
}

// Base settings emptied, cut, overwritten or saved as UTF-16: the start names the file and what is
// wrong with it and opens the basic settings dialog; the damaged bytes stay where they are
// until the dialog saves. A zone the file cannot mean is named by its key and the program works in
// the installation's zone, not at +00:00 under the name "JST".
TEST_F(AisyouWindow, DamagedBaseSettingsAreNamed)
{
    const std::string intact = ReadBytes(Dir + "VmqxTEV64.dat");
    for (const auto& d : testsupport::TextDamages(intact)) {
        SCOPED_TRACE(d.Name);
        delete Form;
        Form = nullptr;
        WriteBytes(Dir + "VmqxTEV64.dat", d.Bytes);
        BaseSettei = {};
        bool dialogRan = false;
        BasicSetteiHook = [&dialogRan](TEV64vmqxcommA1::UvmqxBaseSettei&) {
            dialogRan = true;  // cancelled
            return false;
        };
        vcltest::TDialogScript dialogs;
        Form = new TForm1(nullptr);
        vcltest::ShowForm(Form);
        BasicSetteiHook = nullptr;
        EXPECT_TRUE(dialogRan);
        const std::vector<std::string> messages = MessagesOf(dialogs);
        EXPECT_TRUE(AnyHolds(messages, "基本設定ファイル " + Dir + "VmqxTEV64.dat を読めません（"));
        EXPECT_TRUE(AnyHolds(messages, "基本設定の画面で設定し直してください"));
        EXPECT_EQ(ReadBytes(Dir + "VmqxTEV64.dat"), d.Bytes);
        EXPECT_EQ(BaseSettei.ddu, 0.375);
    }
    WriteBytes(Dir + "VmqxTEV64.dat", intact);

    std::string zone = intact;
    zone.replace(zone.find("ZNE=+09:00"), 10, "ZNE=+99999999999");
    WriteBytes(Dir + "VmqxTEV64.dat", zone);
    fs::remove(Dir + "NatDTemp1.tmp");
    fs::remove(Dir + "NatDTemp2.tmp");
    fs::remove(Dir + "NatDTemp.tmp");
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    delete Form;
    Form = nullptr;
    BaseSettei = {};
    vcltest::TDialogScript dialogs;
    Form = new TForm1(nullptr);
    vcltest::ShowForm(Form);
    const std::vector<std::string> messages = MessagesOf(dialogs);
    EXPECT_TRUE(AnyHolds(messages, Dir + "VmqxTEV64.dat の地方時 ZNE=+99999999999 はありえない値です"));
    EXPECT_EQ(BaseSettei.DTIMEZOME, "+09:00");
    EXPECT_EQ(PersonA.Dymd, 20261215);
    EXPECT_EQ(PersonA.Dhms, 222100);  // 13:21 UTC at +09:00
}

// A first start whose settings dialog is cancelled: the present moment is that of the zone the
// dialog proposed, the installation's +09:00, not universal time.
TEST_F(AisyouWindow, CancelledFirstStartShowsThePresentMomentInTheInstallationsZone)
{
    fs::remove(Dir + "VmqxTEV64.dat");
    fs::remove(Dir + "NatDTemp1.tmp");
    fs::remove(Dir + "NatDTemp2.tmp");
    fs::remove(Dir + "NatDTemp.tmp");
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    delete Form;
    Form = nullptr;
    BaseSettei = {};
    BasicSetteiHook = [](TEV64vmqxcommA1::UvmqxBaseSettei&) { return false; };
    vcltest::TDialogScript dialogs;
    Form = new TForm1(nullptr);
    vcltest::ShowForm(Form);
    BasicSetteiHook = nullptr;
    for (const TEV64vmqxcommA1::NatalDataRecord* p : {&PersonA, &PersonB}) {
        EXPECT_EQ(p->Dymd, 20261215);
        EXPECT_EQ(p->Dhms, 222100);
    }
    EXPECT_EQ(ProgressDay, TEV64vmqxcommA1::DYDTtoJuliandays(20261215, 0, 0.375, 0));
}

// Without the persons' files both persons are the present moment, and the progression and transit
// start at midnight of the present day: the system's UTC in the zone of the base settings (+09:00),
// so 13:21 UTC is 22:21 on 15 December there, whatever zone the computer is set to.
TEST_F(AisyouWindow, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    fs::remove(Dir + "NatDTemp1.tmp");
    fs::remove(Dir + "NatDTemp2.tmp");
    fs::remove(Dir + "NatDTemp.tmp");
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        delete Form;
        Form = new TForm1(nullptr);
        vcltest::ShowForm(Form);
        for (const TEV64vmqxcommA1::NatalDataRecord* p : {&PersonA, &PersonB}) {
            EXPECT_EQ(p->Dymd, 20261215);
            EXPECT_EQ(p->Dhms, 222100);
        }
        EXPECT_EQ(ProgressDay, TEV64vmqxcommA1::DYDTtoJuliandays(20261215, 0, 0.375, 0));
        EXPECT_EQ(TransitET, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261215, 0, 0.375, 0));
    }
}

// A step key moves only the progression moment, and the progressed sets follow; the transit set
// stays. A key typed into an entry field belongs to the field and moves nothing.
TEST_F(AisyouWindow, StepKeysMoveTheProgressionUnlessAFieldHasTheFocus)
{
    const double day0 = ProgressDay;
    const int64_t transit0 = TransitET;
    const double sunA = AisyouPoints[0][SetProgressA];
    const double transitSun = AisyouPoints[0][SetTransit];
    vcltest::PressKey(Form->Button1, 'V');  // typed as "v": a year forward
    EXPECT_DOUBLE_EQ(ProgressDay, day0 + 365.2422);
    EXPECT_EQ(TransitET, transit0);
    // A year of life is a day of progressed motion: about one degree of the Sun.
    EXPECT_NEAR(AisyouPoints[0][SetProgressA] - sunA, 1.0, 0.1);
    EXPECT_DOUBLE_EQ(AisyouPoints[0][SetTransit], transitSun);
    char16_t kana = u'ﾂ';  // a week back in kana input mode
    Form->FormKeyPress(Form, kana);
    EXPECT_DOUBLE_EQ(ProgressDay, day0 + 365.2422 - 7);

    OpenTab(4);
    const double before = ProgressDay;
    Form->Edit2->Text = "";
    vcltest::TypeText(Form->Edit2, "12");
    EXPECT_EQ(Form->Edit2->Text(), "12");
    EXPECT_DOUBLE_EQ(AisyouSettings.HalfSumHarmonic, 12);
    EXPECT_DOUBLE_EQ(ProgressDay, before);
}

// A half-sum harmonic of 0 is not taken: the previous one stays and the field is marked until a
// usable value is typed.
TEST_F(AisyouWindow, HarmonicOfZeroIsRefusedAndMarked)
{
    OpenTab(4);
    const vcl::TColor plain = Form->Edit2->Color();
    Form->Edit2->Text = "0";
    EXPECT_DOUBLE_EQ(AisyouSettings.HalfSumHarmonic, 8);
    EXPECT_NE(Form->Edit2->Color(), plain);
    Form->Edit2->Text = "4";
    EXPECT_DOUBLE_EQ(AisyouSettings.HalfSumHarmonic, 4);
    EXPECT_EQ(Form->Edit2->Color(), plain);
    Form->Edit9->Text = "abc";  // not a number: the orb stays
    EXPECT_DOUBLE_EQ(AisyouSettings.WideOrb, 6);
}

// Each number field of the settings tab takes a text only when all of it is a number in the
// field's range (orbs 0..180 degrees, the harmonic above 0). Any other text leaves the setting,
// marks the field and, when the field is left so, is reported and replaced by the value in force.
TEST_F(AisyouWindow, NumberFieldsTakeOnlyNumbersInRange)
{
    OpenTab(4);
    struct TField {
        const char* Name;
        vcl::TEdit* Edit;
        double TAisyouSettings::*Value;
        const char* Message;
    };
    const TField fields[] = {
        {"wide orb", Form->Edit9, &TAisyouSettings::WideOrb, "許容度は0～180の数字で入力してください。"},
        {"tight orb", Form->Edit3, &TAisyouSettings::TightOrb, "許容度は0～180の数字で入力してください。"},
        {"half-sum harmonic", Form->Edit2, &TAisyouSettings::HalfSumHarmonic,
         "ハーモ数は0より大きい数字で入力してください。"},
        {"half-sum orb", Form->Edit1, &TAisyouSettings::HalfSumOrb, "許容度は0～180の数字で入力してください。"},
    };
    struct TCase {
        const char* Typed;
        bool Taken;         // by the orbs
        bool HarmonicTaken; // by the harmonic
        double Value;
    };
    const TCase cases[] = {
        {"2.5", true, true, 2.5},   {" 12 ", true, true, 12}, {"0", true, false, 0},   {"180", true, true, 180},
        {"360", false, true, 360},  {"", false, false, 0},    {"abc", false, false, 0}, {"3x.5", false, false, 0},
        {"-1", false, false, 0},    {"4度", false, false, 0}, {"1,5", false, false, 0}, {"1e999", false, false, 0},
    };
    for (const TField& f : fields) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(f.Name) + " \"" + c.Typed + "\"");
            const bool taken = f.Value == &TAisyouSettings::HalfSumHarmonic ? c.HarmonicTaken : c.Taken;
            AisyouSettings.*f.Value = 7.5;
            Form->SetteiView();
            (*Quiet)->Requests.clear();
            f.Edit->Text = c.Typed;
            EXPECT_DOUBLE_EQ(AisyouSettings.*f.Value, taken ? c.Value : 7.5);
            EXPECT_EQ(f.Edit->Color() == vcl::clWindow, taken) << "a refused text is marked";
            f.Edit->OnExit(f.Edit);
            if (taken) {
                EXPECT_TRUE((*Quiet)->Requests.empty());
                EXPECT_EQ(f.Edit->Text(), c.Typed);
            } else {
                ASSERT_EQ((*Quiet)->Requests.size(), 1u);
                EXPECT_EQ((*Quiet)->Requests[0].Text, f.Message);
                EXPECT_EQ(f.Edit->Text(), "7.5") << "the value in force is shown again";
                EXPECT_EQ(f.Edit->Color(), vcl::clWindow);
            }
            EXPECT_DOUBLE_EQ(AisyouSettings.*f.Value, taken ? c.Value : 7.5);
        }
    }
}

// Page Down shrinks only a window wider than 620 pixels; Page Up grows it again.
TEST_F(AisyouWindow, PageDownAt620And621)
{
    Form->SetBounds(0, 0, 620, 500);
    vcltest::ProcessEvents();
    vcltest::PressKey(Form->Button1, vcl::VK_NEXT);
    EXPECT_EQ(Form->Width(), 620);
    EXPECT_EQ(Form->Height(), 500);
    Form->SetBounds(0, 0, 621, 500);
    vcltest::ProcessEvents();
    vcltest::PressKey(Form->Button1, vcl::VK_NEXT);
    EXPECT_EQ(Form->Width(), 522);
    EXPECT_EQ(Form->Height(), 420);
    vcltest::PressKey(Form->Button1, vcl::VK_PRIOR);
    EXPECT_EQ(Form->Width(), 620);  // 522 x 1.189207 = 620.8
    EXPECT_EQ(Form->Height(), 499);
}

// Each start on a 1600 x 1000 screen (its own ctest entry): the window keeps no size, so it opens
// at the largest Page Up size that fits.
class FirstStart : public AisyouWindow {
protected:
    void SetUp() override
    {
        if (!vcltest::FirstStartScreen()) GTEST_SKIP() << "runs on the 1600 x 1000 screen of its own ctest entry";
        AisyouWindow::SetUp();
    }
};

TEST_F(FirstStart, TheWindowOpensAtTheLargestPageUpSizeThatFits)
{
    delete Form;
    Form = new TForm1(nullptr);
    vcltest::ShowForm(Form);
    // 608 x 456 grown by Page Up: 723 x 542, 859 x 644, 1021 x 765, 1214 x 909 (the next is 1080 high)
    EXPECT_EQ(Form->Width(), 1214);
    EXPECT_EQ(Form->Height(), 909);
    Screenshot("compatibility_first_start_1600x1000.png");
}

// Tabs 0 to 2 print one page each; the score tab prints nothing, and on the settings tab the
// button is disabled. The printing flag is cleared afterwards, also after a cancel.
TEST_F(AisyouWindow, PrintPerTab)
{
    vcl::TPrinter* p = vcl::Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        OpenTab(tab);
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);  // the print dialog
        dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
        p->OutputFileName = Dir + "out/tab" + std::to_string(tab) + ".pdf";
        Form->Button3->Click();
        EXPECT_FALSE(Printing);
        ASSERT_TRUE(fs::exists(p->OutputFileName));
        const vcltest::TPdfView printed = vcltest::ReadPdfView(p->OutputFileName, 30);
        EXPECT_EQ(printed.Pages, 1);
        EXPECT_GT(printed.Inked, 0.01);  // the drawing's background and texts, not an empty page
        EXPECT_EQ(dialogs->Unexpected, 0);
    }
    {
        OpenTab(3);
        vcltest::TDialogScript dialogs;
        p->OutputFileName = Dir + "out/tab3.pdf";
        Form->Button3->Click();
        EXPECT_TRUE(dialogs->Requests.empty());
        EXPECT_FALSE(fs::exists(p->OutputFileName));
    }
    {
        OpenTab(0);
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrCancel);
        p->OutputFileName = Dir + "out/cancelled.pdf";
        Form->Button3->Click();
        EXPECT_FALSE(Printing);
        EXPECT_FALSE(fs::exists(p->OutputFileName));
    }
    OpenTab(4);
    EXPECT_FALSE(Form->Button3->Enabled());
    OpenTab(2);
    EXPECT_TRUE(Form->Button3->Enabled());
    p->OutputFileName.clear();
}

// A colour dragged from the palette onto the role grid and the aspect grid takes its cell; a
// drop outside the cells changes nothing. The tab is kept as a picture after the drops.
TEST_F(AisyouWindow, SettingsTabAfterADrop)
{
    OpenTab(4);
    Form->Button6Click(Form->Button6);  // 白: a light background to see the drops on
    const TAisyouSettings before = AisyouSettings;
    // Column 2, row 3 of the palette is entry 15, pure red; column 4, row 1 entry 25, green.
    vcltest::Drag(Form->StringGrid7, {2 * 28 + 14, 3 * 28 + 14}, Form->StringGrid6, {30, 2 * 27 + 13});
    EXPECT_EQ(AisyouSettings.ValueColor, 0x0000FF);
    vcltest::Drag(Form->StringGrid7, {4 * 28 + 14, 1 * 28 + 14}, Form->StringGrid4, {62 + 3 * 30 + 10, 75});
    EXPECT_EQ(AisyouSettings.AspectColor[3][1], 0x00FF00);
    EXPECT_EQ(AisyouSettings.AspectColor[3][0], before.AspectColor[3][0]);
    vcltest::Drag(Form->StringGrid7, {0 * 28 + 14, 5 * 28 + 14}, Form->StringGrid4, {20, 75});  // label column
    EXPECT_EQ(AisyouSettings.AspectColor, (decltype(before.AspectColor){{{0x000000, 0x000000},
                                                                          {0x0000FF, 0x0000FF},
                                                                          {0x0000FF, 0x0000FF},
                                                                          {0xFF0000, 0x00FF00},
                                                                          {0x0000FF, 0x0000FF},
                                                                          {0xFF0000, 0xFF0000},
                                                                          {0xFF0000, 0xFF0000}}}));
    vcltest::ProcessEvents();
    // The role grid shows the dropped colour in its third row.
    const QImage grid = Form->StringGrid6->Widget()->grab().toImage();
    const QColor shown = grid.pixelColor(30, 2 * 27 + 13);
    EXPECT_EQ(shown.red(), 255);
    EXPECT_EQ(shown.green(), 0);
    EXPECT_EQ(shown.blue(), 0);
    Screenshot("aisyou_settings_after_drop.png");

    // "記憶" keeps the set and its name; "黒" and "読込" bring it back.
    Form->ListBox1->ItemIndex = 3;
    Form->ListBox1Click(Form->ListBox1);
    Form->Edit4->Text = "白地に赤";
    Form->Button41->Click();
    EXPECT_TRUE(Errors.empty());
    Form->Button22->Click();
    EXPECT_EQ(AisyouSettings.BackColor, 0x1C0000);
    Form->Button40->Click();
    EXPECT_EQ(AisyouSettings.ValueColor, 0x0000FF);
    EXPECT_EQ(AisyouSettings.AspectColor[3][1], 0x00FF00);
    EXPECT_EQ(AisyouNames[3], "白地に赤");
    EXPECT_EQ(rtl::FromAnsi(LineOf(Dir + "sysTEV64/aisyouc.ivm", 3)), "白地に赤");
}

// The colour buttons open the colour dialog on the role's colour and take the chosen one; a
// cancel keeps it. "その他" puts its colour into palette entry 0, the source of later drags.
TEST_F(AisyouWindow, ColourButtonsAndThePaletteEntry)
{
    OpenTab(4);
    vcltest::TDialogScript dialogs;
    const auto choose = [](vcl::TColor colour) {
        return [colour](const vcl::TDialogRequest& r) {
            EXPECT_EQ(r.Kind, vcl::dkColor);
            vcl::TDialogAnswer a;
            a.Result = vcl::mrOk;
            a.Color = colour;
            return a;
        };
    };
    dialogs->Then(choose(0x123456));
    Form->Button12->Click();  // 吉軸色
    EXPECT_EQ(dialogs->Requests.back().Color, 0x0000FF);  // opened on the colour in force
    EXPECT_EQ(AisyouSettings.GoodColor, 0x123456);
    dialogs->ThenAnswer(vcl::mrCancel);
    Form->Button7->Click();  // 背景色
    EXPECT_EQ(AisyouSettings.BackColor, 0x1C0000);
    dialogs->Then(choose(0x654321));
    Form->Button13->Click();
    EXPECT_EQ(Palette[0], 0x654321);
    vcltest::Drag(Form->StringGrid7, {14, 14}, Form->StringGrid6, {30, 5});
    EXPECT_EQ(AisyouSettings.BackColor, 0x654321);
    EXPECT_EQ(dialogs->Unexpected, 0);
}

// Choosing person B from a composite takes its first line; the hand-over file holds again what it
// held before, so the other programs keep their person. A cancelled choice changes no file.
TEST_F(AisyouWindow, PersonChangeThroughTheHandOver)
{
    const std::string before = SampleA + "\r\n";
    WriteBytes(Dir + "NatDTemp.tmp", before);
    const std::string composite[3] = {
        "20000101 000000  010.000  050.000 \"" + rtl::ToAnsi("ベルリン") + "\",\"" + rtl::ToAnsi("見本　一") + "\",\"\",0",
        "20010202 120000  011.000  051.000 \"x\",\"two\",\"\",1",
        "20020303 060000  012.000  052.000 \"y\",\"three\",\"\",2"};
    int calls = 0;
    CoisNatalDataHook = [&](bool multi) {
        ++calls;
        EXPECT_FALSE(multi);
        const std::string handOver = composite[0] + "\r\n" + composite[1] + "\r\n" + composite[2] + "\r\n";
        WriteBytes(Dir + "NatDTemp.tmp", handOver);  // what the dialog writes, and keeps
        TEV64vmqxcommC1::SetChosenHandOver(handOver);
        TEV64vmqxcommA1::NatalDataRecord r{};
        r.Dcan = 1;
        return r;
    };
    const double natalBSun = AisyouPoints[0][SetNatalB];
    Form->Button5->Click();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(PersonB.Dnam, "見本　一");
    EXPECT_EQ(PersonB.Dymd, 20000101);
    EXPECT_EQ(PersonB.Dhms, 90000);
    EXPECT_EQ(PersonB.Dlon, 10);
    EXPECT_EQ(LineOf(Dir + "NatDTemp2.tmp", 0), composite[0]);
    EXPECT_EQ(LineOf(Dir + "NatDTemp2.tmp", 1), "");
    EXPECT_EQ(ReadBytes(Dir + "NatDTemp.tmp"), before);
    EXPECT_NE(AisyouPoints[0][SetNatalB], natalBSun);  // redrawn with the new person

    const std::string personA = ReadBytes(Dir + "NatDTemp1.tmp");
    CoisNatalDataHook = [&](bool) {
        ++calls;
        WriteBytes(Dir + "NatDTemp.tmp", composite[2] + "\r\n");
        return TEV64vmqxcommA1::NatalDataRecord{};  // cancelled
    };
    // A click on the first heading line of the aspect grid chooses person A.
    const int32_t cell = Form->AspectGridCell;
    ASSERT_GT(cell, 0);
    vcltest::ClickAt(Form->Image1, 40, cell / 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ReadBytes(Dir + "NatDTemp1.tmp"), personA);
    EXPECT_EQ(PersonA.Dymd, 19800101);
}

// A damaged person file (or, where it is missing, a damaged hand-over file) is named with its
// path and the button that chooses that person again; the person is the present moment at the
// home place, as without any file, and the other person is the one of its file.
TEST_F(AisyouWindow, DamagedPersonFilesAreNamedAndThePersonIsThePresentMoment)
{
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    const std::string intactA = SampleA + "\r\n", intactB = SampleB + "\r\n";
    const std::string impossible = "19800101 033000  139.767  091.000 \"x\",\"y\",\"\",0\r\n";
    const auto start = [&](vcltest::TDialogScript& dialogs) {
        delete Form;
        Form = new TForm1(nullptr);
        vcltest::ShowForm(Form);
        return MessagesOf(dialogs);
    };
    const auto expectPresent = [](const TEV64vmqxcommA1::NatalDataRecord& p) {
        EXPECT_EQ(p.Dymd, 20261215);
        EXPECT_EQ(p.Dhms, 222100);
        EXPECT_EQ(p.Dnam, "");
        EXPECT_DOUBLE_EQ(p.Dlon, TEV64vmqxcommA1::HomePlaceLongitude);
        EXPECT_DOUBLE_EQ(p.Dlat, TEV64vmqxcommA1::HomePlaceLatitude);
    };
    struct TFile {
        const char* Name;
        const char* Button;
        const TEV64vmqxcommA1::NatalDataRecord* Damaged;
        const TEV64vmqxcommA1::NatalDataRecord* Other;
    };
    for (const TFile f : {TFile{"NatDTemp1.tmp", "出生Ａ変更", &PersonA, &PersonB},
                          TFile{"NatDTemp2.tmp", "出生Ｂ変更", &PersonB, &PersonA}}) {
        const std::string intact = f.Damaged == &PersonA ? intactA : intactB;
        for (const auto& d : testsupport::HandOverDamages(intact, impossible)) {
            SCOPED_TRACE(std::string(f.Name) + " " + d.Name);
            WriteBytes(Dir + "NatDTemp1.tmp", intactA);
            WriteBytes(Dir + "NatDTemp2.tmp", intactB);
            fs::remove(Dir + f.Name);
            WriteBytes(Dir + f.Name, d.Bytes);
            vcltest::TDialogScript dialogs;
            const std::vector<std::string> m = start(dialogs);
            EXPECT_TRUE(AnyHolds(m, Dir + f.Name + " ")) << ::testing::PrintToString(m);
            EXPECT_TRUE(AnyHolds(m, std::string("「") + f.Button + "」で人物を選び直してください"))
                << ::testing::PrintToString(m);
            expectPresent(*f.Damaged);
            EXPECT_NE(f.Other->Dnam, "");
            EXPECT_NE(f.Other->Dymd, 20261215);
            EXPECT_EQ(ReadBytes(Dir + f.Name), d.Bytes) << "read, not written";
        }
    }
    // Without a person file the hand-over file stands in for it: damaged, it is named.
    fs::remove(Dir + "NatDTemp1.tmp");
    WriteBytes(Dir + "NatDTemp2.tmp", intactB);
    WriteBytes(Dir + "NatDTemp.tmp", "");
    vcltest::TDialogScript dialogs;
    const std::vector<std::string> m = start(dialogs);
    EXPECT_TRUE(AnyHolds(m, Dir + "NatDTemp.tmp ")) << ::testing::PrintToString(m);
    EXPECT_TRUE(AnyHolds(m, "「出生Ａ変更」で人物を選び直してください")) << ::testing::PrintToString(m);
    expectPresent(PersonA);
}

// Choosing a person writes the person file anew: a damaged one is moved aside first, whole.
TEST_F(AisyouWindow, ADamagedPersonFileIsKeptAsideWhenThePersonIsChosen)
{
    const std::string damaged = SampleB.substr(0, 10);
    WriteBytes(Dir + "NatDTemp2.tmp", damaged);
    const std::string chosen = "20000101 000000  010.000  050.000 \"x\",\"" + rtl::ToAnsi("見本　一") + "\",\"\",0";
    CoisNatalDataHook = [&](bool) {
        WriteBytes(Dir + "NatDTemp.tmp", chosen + "\r\n");
        TEV64vmqxcommC1::SetChosenHandOver(chosen + "\r\n");
        TEV64vmqxcommA1::NatalDataRecord r{};
        r.Dcan = 1;
        return r;
    };
    Form->Button5->Click();
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(ReadBytes(Dir + "NatDTemp2.tmp.unreadable"), damaged);
    EXPECT_EQ(LineOf(Dir + "NatDTemp2.tmp", 0), chosen);
    EXPECT_EQ(PersonB.Dnam, "見本　一");
}

// A person chosen where its person file cannot be written (a folder in its place) is held in
// memory alone: 基本設定, after which the program starts over with the persons of its files in the
// new zone, keeps that person as the same instant and never takes back the file's older one.
TEST_F(AisyouWindow, APersonWhoseFileWasNotWrittenOutlivesAZoneChange)
{
    fs::remove(Dir + "NatDTemp2.tmp");
    fs::create_directories(Dir + "NatDTemp2.tmp/inside");
    // 1990-05-05 03:00 UT: 12:00 at +09:00, 08:30 at +05:30.
    const std::string chosen = "19900505 030000  135.500  034.700 \"x\",\"" + rtl::ToAnsi("見本　二") + "\",\"\",1";
    CoisNatalDataHook = testchoice::AcceptedChoice(chosen + "\r\n");
    {
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        Form->Button5->Click();
    }
    ASSERT_EQ(PersonB.Dnam, "見本　二");
    ASSERT_EQ(PersonB.Dhms, 120000);
    BasicSetteiHook = [](TEV64vmqxcommA1::UvmqxBaseSettei&) { return true; };
    // (the dialog saved the zone: the program starts over with what the base settings file says)
    std::string settings = ReadBytes(Dir + "VmqxTEV64.dat");
    settings.replace(settings.find("ZNE=+09:00"), 10, "ZNE=+05:30");
    WriteBytes(Dir + "VmqxTEV64.dat", settings);
    {
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        Form->Button21->Click();
    }
    BasicSetteiHook = nullptr;
    EXPECT_DOUBLE_EQ(Zone, 5.5 / 24);
    EXPECT_EQ(PersonB.Dnam, "見本　二");
    EXPECT_EQ(PersonB.Dymd, 19900505);
    EXPECT_EQ(PersonB.Dhms, 83000);
    // person A came from its file, which was written: read again in the new zone (03:30 UT)
    EXPECT_EQ(PersonA.Dhms, 90000);
    EXPECT_TRUE(Errors.empty()) << ::testing::PrintToString(Errors);
    fs::remove_all(Dir + "NatDTemp2.tmp");
}

// The version message: the suite's version text from this program, and the program's version.
TEST_F(AisyouWindow, VersionMessage)
{
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    Form->StaticText157Click(Form->StaticText157);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    const std::string text = dialogs->Requests[0].Text;
    EXPECT_NE(text.find(rtl::FromAnsi(LineOf(Dir + "sysTEV64/vmver.txt", 0))), std::string::npos);
    EXPECT_NE(text.find(" Ver.14.00"), std::string::npos);
}

// "基本設定" runs the basic settings dialog and then the whole start-up again: the moments go
// back to the start-up day and the settings in force back to set 0 (here the defaults).
TEST_F(AisyouWindow, BasicSettingsRestartsTheWindow)
{
    const double day0 = ProgressDay;
    vcltest::PressKey(Form->Button1, 'S');  // a day forward
    AisyouSettings.WideOrb = 2;
    int dialogs = 0;
    BasicSetteiHook = [&](TEV64vmqxcommA1::UvmqxBaseSettei& s) {
        ++dialogs;
        EXPECT_EQ(s.LANGUAGES, "jpn");
        return true;
    };
    Form->Button21->Click();
    EXPECT_EQ(dialogs, 1);
    EXPECT_DOUBLE_EQ(ProgressDay, day0);
    EXPECT_DOUBLE_EQ(AisyouSettings.WideOrb, 6);
    EXPECT_EQ(Form->Edit9->Text(), "6");
    EXPECT_EQ(PersonA.Dymd, 19800101);
}

// A zone the basic settings dialog leaves in the file, saved there or written by an editor while
// it is open, applies at the restart that follows whatever zone the computer is set to: the
// persons of the hand-over files, the present moment and a person chosen afterwards come in it,
// and nothing is refused.
TEST_F(AisyouWindow, AnotherZoneFromTheBasicSettingsAppliesAtOnce)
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
             WriteBytes(file, atIndia);
             vcltest::Click(d->Button11);
         }},
    };
    fs::copy_file(vcltest::SuiteDir() + "/vmqxeudc.tte", Dir + "vmqxeudc.tte");
    const testhome::TScopedHome home(Dir + "home");
    for (const char* tz : testclock::SystemZones) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string("TZ=") + tz + ", " + r.Name);
            const testclock::TSystemZone zone(tz);
            const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
            WriteBytes(file, original);
            WriteBytes(Dir + "NatDTemp1.tmp", SampleA + "\r\n");  // as the fixture began
            delete Form;
            Form = new TForm1(nullptr);
            vcltest::ShowForm(Form);
            // The first sample person, born 1980-01-01 03:30 UT: 12:30 at +09:00.
            ASSERT_EQ(PersonA.Dymd, 19800101);
            ASSERT_EQ(PersonA.Dhms, 123000);

            vcltest::TDialogScript dialogs;
            BasicSetteiHook = TEV64vmqxcommB1::BasicVMQXSettei;
            bool shown = false;
            vcltest::OnNextModal([&](vcl::TForm* f) {
                auto* d = dynamic_cast<TEV64vmqxcommB1::TForm92*>(f);
                ASSERT_NE(d, nullptr);
                shown = true;
                r.Dialog(d);
            });
            Form->Button21->Click();
            BasicSetteiHook = nullptr;
            EXPECT_TRUE(shown);
            EXPECT_EQ(dialogs->Requests.size(), 0u);
            EXPECT_DOUBLE_EQ(BaseSettei.ddu, 5.5 / 24);
            EXPECT_DOUBLE_EQ(Zone, 5.5 / 24);
            EXPECT_EQ(PersonA.Dymd, 19800101);
            EXPECT_EQ(PersonA.Dhms, 90000);
            // The moment starts at the local midnight of today at +05:30 (13:21 UT is 18:51).
            EXPECT_EQ(TransitET, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261215, 0, 5.5 / 24, 0));
            EXPECT_TRUE(std::all_of(AisyouSetValid.begin(), AisyouSetValid.end(), [](bool v) { return v; }));

            // Person A chosen afterwards: the second sample person, 1992-07-14 21:45 UT, is
            // 1992-07-15 03:15 at +05:30.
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
            Form->Button4->Click();
            CoisNatalDataHook = nullptr;
            EXPECT_EQ(PersonA.Dymd, 19920715);
            EXPECT_EQ(PersonA.Dhms, 31500);
            EXPECT_EQ(dialogs->Requests.size(), 0u);
            EXPECT_TRUE(std::all_of(AisyouSetValid.begin(), AisyouSetValid.end(), [](bool v) { return v; }));
        }
    }
    EXPECT_TRUE(Errors.empty());
}

// Minimising from the title bar leaves the window minimised.
TEST_F(AisyouWindow, MinimiseSetsTheWindowState)
{
    vcltest::WindowCommand(Form, vcl::SC_MINIMIZE);
    EXPECT_EQ(Form->WindowState(), vcl::wsMinimized);
}

// The five tabs with the two sample persons, kept as pictures for review.
TEST_F(AisyouWindow, ScreenshotsOfTheFiveTabs)
{
    const char* names[] = {"aspects", "ascendant", "halfsum", "score", "settings"};
    for (int tab = 0; tab < 5; ++tab) {
        OpenTab(tab);
        Screenshot(std::string("aisyou_tab") + std::to_string(tab) + "_" + names[tab] + ".png");
    }
    EXPECT_TRUE(Errors.empty());
}

}  // namespace

namespace {

// The menu file of the installation names the program in lower case; the file is found without
// regard to case, so the menu starts the program the build put in the program folder.
TEST(AisyouProgram, MenuEntryFindsTheProgram)
{
    std::istringstream menu(ReadBytes(SUITE_SOURCE_DIR "/data/VmqxTEV64MENU.dat"));
    std::string line, entry;
    while (std::getline(menu, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "tev64aisyou") entry = line;
    }
    ASSERT_EQ(entry, "tev64aisyou");
    const std::string found = rtl::ResolvePath(vcltest::SuiteDir() + "/" + entry);
    EXPECT_EQ(found, vcltest::SuiteDir() + "/TEV64aisyou");
    const auto perms = fs::status(found).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
}

// Rows: a person the ephemeris file refuses (架空の古人 of the installation's sample file, born
// 660 BC) chosen as A or as B × what follows (every tab's picture, the persons and their files,
// the printed aspect grid). The refusal is told, and all of them stay as they were before.
TEST_F(AisyouWindow, ARefusedPersonLeavesThePersonsTheirFilesAndEveryTab)
{
    vcl::TPrinter* p = vcl::Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    const std::string refused = LineOf(Dir + "nat/sample.dat", 6);
    ASSERT_EQ(refused.rfind("-06600211 ", 0), 0u) << refused;
    vcl::TImage* const images[] = {Form->Image1, Form->Image2, Form->Image3, Form->Image4};
    const auto pictures = [&] {
        std::vector<QImage> shown;
        for (int tab = 0; tab < 4; ++tab) {
            OpenTab(tab);
            shown.push_back(images[tab]->Picture->Bitmap->ToImage());
        }
        OpenTab(0);
        return shown;
    };
    const auto printed = [&](const std::string& name) {
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);  // the print dialog
        dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
        p->OutputFileName = Dir + "out/" + name + ".pdf";
        Form->Button3->Click();
        p->OutputFileName.clear();
        (void)vcltest::RunCommand("pdftoppm -r 30 -png -singlefile '" + Dir + "out/" + name + ".pdf' '" + Dir +
                                  "out/" + name + "' 2>/dev/null");
        return QImage(QString::fromStdString(Dir + "out/" + name + ".png"));
    };
    for (const int person : {0, 1}) {
        SCOPED_TRACE(person == 0 ? "出生Ａ変更" : "出生Ｂ変更");
        const NatalDataRecord a = PersonA, b = PersonB;
        const std::string fileA = ReadBytes(Dir + "NatDTemp1.tmp"), fileB = ReadBytes(Dir + "NatDTemp2.tmp");
        const auto points = AisyouPoints;
        const std::vector<QImage> before = pictures();
        const QImage page = printed("before" + std::to_string(person));
        ASSERT_FALSE(page.isNull());

        CoisNatalDataHook = [&](bool) {
            WriteBytes(Dir + "NatDTemp.tmp", refused + "\r\n");
            TEV64vmqxcommC1::SetChosenHandOver(refused + "\r\n");
            TEV64vmqxcommA1::NatalDataRecord r{};
            r.Dcan = 1;
            return r;
        };
        {
            vcltest::TDialogScript dialogs;
            dialogs->ThenAnswer(vcl::mrOk);
            (person == 0 ? Form->Button4 : Form->Button5)->Click();
            ASSERT_EQ(dialogs->Requests.size(), 1u);
            EXPECT_NE(dialogs->Requests[0].Text.find("天文暦の範囲外です"), std::string::npos) << dialogs->Requests[0].Text;
        }
        EXPECT_TRUE(Errors.empty());
        EXPECT_EQ(PersonA.Dnam, a.Dnam);
        EXPECT_EQ(PersonA.Dymd, a.Dymd);
        EXPECT_EQ(PersonB.Dnam, b.Dnam);
        EXPECT_EQ(PersonB.Dymd, b.Dymd);
        EXPECT_EQ(ReadBytes(Dir + "NatDTemp1.tmp"), fileA);
        EXPECT_EQ(ReadBytes(Dir + "NatDTemp2.tmp"), fileB);
        EXPECT_EQ(AisyouPoints, points);
        EXPECT_TRUE(AisyouSetValid[SetNatalA] && AisyouSetValid[SetNatalB] && AisyouSetValid[SetProgressA] &&
                    AisyouSetValid[SetProgressB] && AisyouSetValid[SetTransit]);
        vcltest::TDialogScript quiet;
        const std::vector<QImage> after = pictures();
        for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(after[tab] == before[tab]) << "tab " << tab << " changed";
        EXPECT_TRUE(printed("after" + std::to_string(person)) == page) << "the printed page changed";
        EXPECT_TRUE(quiet->Requests.empty()) << "a message after the refusal";
    }
}

// Rows: a step key that takes the progression into a moment the ephemeris file refuses (before
// the first day of a file that begins just before A's birth, stepped back a year at a time; zeros
// or random bytes over the blocks a few weeks of progression ahead, stepped forward a year at a
// time). The step that meets the refusal tells it once, and the moment, the sets, every tab's
// picture and the printed aspect grid stay those of the step before; stepping into it again tells
// it again.
TEST_F(AisyouWindow, ARefusedStepLeavesTheMomentTheSetsAndEveryTab)
{
    vcl::TPrinter* p = vcl::Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    enum class TRefusal { BeforeTheFile, Zeros, RandomBytes };
    const struct {
        const char* Name;
        TRefusal Kind;
        char16_t Key;
    } rows[] = {
        {"before the file's first day, a year back (c)", TRefusal::BeforeTheFile, u'c'},
        {"zeros over the blocks, a year forward (v)", TRefusal::Zeros, u'v'},
        {"random bytes over the block, a year forward (ﾋ)", TRefusal::RandomBytes, u'ﾋ'},
    };
    const std::string source = vcltest::SuiteDir() + "/eph/TEV64eph.dat";
    const int32_t birthA = testsupport::EphemerisDayNumber(1980, 1, 1);
    const double day0 = ProgressDay;
    // A's progressed planets, as a day number of the file: a day of life per year from birth.
    const double progressedA = birthA + 3.5 / 24 + (day0 - BirthDay[0]) / 365.2422;
    const int32_t ahead = static_cast<int32_t>(progressedA) + 40;
    const auto firstDayOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::array<char, 1024> block{};
        in.read(block.data(), block.size());
        int32_t first = 0;
        std::memcpy(&first, block.data() + block.size() - 4, 4);
        return first;
    };
    vcl::TImage* const images[] = {Form->Image1, Form->Image2, Form->Image3, Form->Image4};
    const auto pictures = [&] {
        std::vector<QImage> shown;
        for (vcl::TImage* i : images) shown.push_back(i->Picture->Bitmap->ToImage());
        return shown;
    };
    const auto printed = [&](const std::string& name) {
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);  // the print dialog
        dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
        p->OutputFileName = Dir + "out/" + name + ".pdf";
        Form->Button3->Click();
        p->OutputFileName.clear();
        (void)vcltest::RunCommand("pdftoppm -r 30 -png -singlefile '" + Dir + "out/" + name + ".pdf' '" + Dir +
                                  "out/" + name + "' 2>/dev/null");
        return QImage(QString::fromStdString(Dir + "out/" + name + ".png"));
    };
    // Steps the key once; the messages it showed.
    const auto step = [&](char16_t key) {
        vcltest::TDialogScript dialogs;
        Form->FormKeyPress(Form, key);
        std::vector<std::string> told;
        for (const auto& r : dialogs->Requests) told.push_back(r.Text);
        return told;
    };
    int row = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        const std::string path = Dir + "refused" + std::to_string(row++) + ".dat";
        switch (r.Kind) {
        case TRefusal::BeforeTheFile:
            testsupport::WriteEphemerisPiece(source, path, birthA - 15, testsupport::EphemerisDayNumber(2040, 1, 1));
            break;
        case TRefusal::Zeros:
        case TRefusal::RandomBytes: {
            fs::copy_file(source, path, fs::copy_options::overwrite_existing);
            const std::streamoff block = (ahead - firstDayOf(path)) / 10;
            std::vector<char> bytes(r.Kind == TRefusal::Zeros ? 3 * 1024 : 64, '\0');
            std::mt19937 random(4424403);
            if (r.Kind == TRefusal::RandomBytes)
                for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
            testsupport::OverwriteBytes(path, (block - (r.Kind == TRefusal::Zeros ? 1 : 0)) * 1024, bytes);
            break;
        }
        }
        BaseSettei.EPHEMERIS = path;
        ProgressDay = day0;
        {
            vcltest::TDialogScript quiet;
            OpenTab(0);
            ASSERT_TRUE(quiet->Requests.empty()) << quiet->Requests[0].Text;
        }
        ASSERT_TRUE(std::all_of(AisyouSetValid.begin(), AisyouSetValid.end(), [](bool v) { return v; }));
        // How many steps reach the refused moment.
        int steps = 0;
        while (steps < 200 && step(r.Key).empty()) ++steps;
        ASSERT_LT(steps, 200) << "no step was refused";
        ASSERT_GT(steps, 0);
        ProgressDay = day0;
        OpenTab(0);
        for (int k = 0; k < steps; ++k) ASSERT_TRUE(step(r.Key).empty()) << "step " << k;

        OpenTab(1);
        OpenTab(0);
        const double moment = ProgressDay;
        const int64_t transit = TransitET;
        const auto points = AisyouPoints;
        const std::vector<QImage> before = pictures();
        const QImage page = printed("before" + std::to_string(row));
        ASSERT_FALSE(page.isNull());
        for (int again = 0; again < 2; ++again) {
            SCOPED_TRACE(again == 0 ? "the refused step" : "the same step again");
            const std::vector<std::string> told = step(r.Key);
            ASSERT_EQ(told.size(), 1u);
            if (r.Kind == TRefusal::BeforeTheFile) EXPECT_NE(told[0].find("天文暦"), std::string::npos) << told[0];
            else EXPECT_EQ(told[0], testsupport::DamagedEphemerisMessage(path));
            EXPECT_DOUBLE_EQ(ProgressDay, moment);
            EXPECT_EQ(TransitET, transit);
            EXPECT_EQ(AisyouPoints, points);
            EXPECT_TRUE(std::all_of(AisyouSetValid.begin(), AisyouSetValid.end(), [](bool v) { return v; }));
            const std::vector<QImage> after = pictures();
            for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(after[tab] == before[tab]) << "tab " << tab << " changed";
        }
        vcltest::TDialogScript quiet;
        OpenTab(1);
        OpenTab(0);
        const std::vector<QImage> redrawn = pictures();
        for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(redrawn[tab] == before[tab]) << "tab " << tab << " redrawn";
        EXPECT_TRUE(printed("after" + std::to_string(row)) == page) << "the printed page changed";
        EXPECT_TRUE(quiet->Requests.empty()) << "a message after the refusal";
        EXPECT_TRUE(Errors.empty());
    }
}

// Rows: the basic settings dialog stores an ephemeris file that cannot be read (zeros, random
// bytes), and the restart that follows computes nothing. The refusal is told once, and the base
// settings in force, the persons, the moment stepped to and every tab stay those of before.
TEST_F(AisyouWindow, ARefusedRestartAfterTheBasicSettingsLeavesTheCharts)
{
    for (const testsupport::TDamagedEphemeris& damaged : testsupport::WriteDamagedEphemerisFiles(Dir + "damaged")) {
        SCOPED_TRACE(damaged.Name);
        vcltest::PressKey(Form->Button1, 'S');  // a day forward: the restart would go back to today
        const double moment = ProgressDay;
        const int64_t transit = TransitET;
        const std::string ephemeris = BaseSettei.EPHEMERIS;
        const NatalDataRecord a = PersonA, b = PersonB;
        const auto points = AisyouPoints;
        vcl::TImage* const images[] = {Form->Image1, Form->Image2, Form->Image3, Form->Image4};
        std::vector<QImage> before;
        for (vcl::TImage* i : images) before.push_back(i->Picture->Bitmap->ToImage());
        BasicSetteiHook = [&](TEV64vmqxcommA1::UvmqxBaseSettei& s) {
            TEV64vmqxcommA1::UvmqxBaseSettei stored = s;
            stored.EPHEMERIS = damaged.Path;
            EXPECT_EQ(TEV64vmqxcommB1::SetteiWriteTo(Dir, stored), 0);
            return true;
        };
        {
            vcltest::TDialogScript dialogs;
            Form->Button21->Click();
            ASSERT_EQ(dialogs->Requests.size(), 1u);
            EXPECT_EQ(dialogs->Requests[0].Text, testsupport::DamagedEphemerisMessage(damaged.Path));
        }
        EXPECT_EQ(BaseSettei.EPHEMERIS, ephemeris);
        EXPECT_DOUBLE_EQ(ProgressDay, moment);
        EXPECT_EQ(TransitET, transit);
        EXPECT_EQ(PersonA.Dymd, a.Dymd);
        EXPECT_EQ(PersonB.Dymd, b.Dymd);
        EXPECT_EQ(AisyouPoints, points);
        EXPECT_TRUE(std::all_of(AisyouSetValid.begin(), AisyouSetValid.end(), [](bool v) { return v; }));
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_TRUE(images[tab]->Picture->Bitmap->ToImage() == before[tab]) << "tab " << tab << " changed";
        BasicSetteiHook = nullptr;
        // The stored settings are the dialog's: put the readable file back for the next row.
        TEV64vmqxcommA1::UvmqxBaseSettei good = BaseSettei;
        ASSERT_EQ(TEV64vmqxcommB1::SetteiWriteTo(Dir, good), 0);
        EXPECT_TRUE(Errors.empty());
    }
}

}  // namespace
