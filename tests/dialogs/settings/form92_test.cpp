// The basic settings dialog driven offscreen: every setting edited through its control, saved,
// and read back through the base settings reader.
#include "dialogs/settings/form92.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>

#include <QComboBox>
#include <QPixmap>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include "tests/base_settings_text.h"

#include "core/missing_file_texts.h"
#include "platform/rtl/paths.h"
#include "tests/damaged_font.h"
#include "tests/rtl/temp_dir.h"
#include "tests/vcl/harness.h"

namespace {

namespace B1 = TEV64vmqxcommB1;
using TEV64vmqxcommA1::UvmqxBaseSettei;
using B1::TForm92;

/// Answers the dialogs of the library: messages are noted, file and colour dialogs take the
/// queued answers in order (cancel when none is left), file dialogs the desktop's when FileDialogs
/// is set.
class TScriptedDialogs : public vcl::TDialogService {
public:
    vcl::TDialogAnswer Run(const vcl::TDialogRequest& r) override
    {
        Requests.push_back(r);
        vcl::TDialogAnswer a;
        if (r.Kind == vcl::dkMessage) {
            Messages.push_back(r.Text);
            a.Result = vcl::mrOk;
            return a;
        }
        if (FileDialogs && (r.Kind == vcl::dkOpenFile || r.Kind == vcl::dkSaveFile))
            return FileDialogs->Run(r);
        if (Answers.empty())
            return a;
        a = Answers.front();
        Answers.pop_front();
        return a;
    }
    void QueueFile(const std::string& path)
    {
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        a.Value = path;
        Answers.push_back(a);
    }
    void QueueColour(vcl::TColor c)
    {
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        a.Color = c;
        Answers.push_back(a);
    }

    std::vector<std::string> Messages;
    std::vector<vcl::TDialogRequest> Requests;
    std::shared_ptr<vcl::TDialogService> FileDialogs;
    std::deque<vcl::TDialogAnswer> Answers;
};

/// An ephemeris file of blocks starting at the given dates and day numbers.
std::string EphemerisBytes(std::initializer_list<std::pair<int32_t, int32_t>> blocks)
{
    std::string bytes;
    for (const auto& [date, day] : blocks) {
        std::string b(1024, '\0');
        for (int k = 0; k < 4; ++k) {
            b[4 * 254 + k] = static_cast<char>((static_cast<uint32_t>(date) >> (8 * k)) & 0xFF);
            b[4 * 255 + k] = static_cast<char>((static_cast<uint32_t>(day) >> (8 * k)) & 0xFF);
        }
        bytes += b;
    }
    return bytes;
}

/// A program folder in a temporary folder, current during the test, with the dialog's
/// messages and pickers answered by the script.
class Form92Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Before = rtl::GetCurrentDir();
        ASSERT_TRUE(rtl::SetCurrentDir(Dir.Path));
        vcl::Application->ProgramFolder = Dir.Path;
        Dialogs = std::make_shared<TScriptedDialogs>();
        Previous = vcl::SetDialogService(Dialogs);
        B1::Use92BaseSettei = {};
        B1::LanguageDataStr = {};
        B1::MaxLanguageDataNumber = 0;
        B1::fastD = B1::lastD = B1::fastj = B1::lastj = 0;
        TEV64vmqxcommA1::TimeZoneDataS = {};
    }
    void TearDown() override
    {
        vcl::SetDialogService(Previous);
        vcl::Application->OnModalBegin = nullptr;
        rtl::SetCurrentDir(Before);
    }

    /// The sample installation with a small ephemeris file of its own.
    void Install()
    {
        const std::string data = std::string(SUITE_SOURCE_DIR) + "/data";
        std::filesystem::copy(data, Dir.Path, std::filesystem::copy_options::recursive);
        Dir.WriteBytes("eph/TEV64eph.dat", EphemerisBytes({{20000101, 51544}, {20000111, 51554}, {20000121, 51564}}));
    }

    /// Opens the dialog; the script runs once it shows and the dialog is closed after it.
    UvmqxBaseSettei RunDialog(const std::function<void(TForm92&)>& script)
    {
        vcl::Application->OnModalBegin = [&](vcl::TObject* sender) {
            auto* form = dynamic_cast<TForm92*>(sender);
            if (form == nullptr)
                return;
            script(*form);
            if (form->ModalResult() == vcl::mrNone)
                form->ModalResult = vcl::mrCancel;
        };
        UvmqxBaseSettei caller;
        caller.EQUINOXST = "4";
        EXPECT_TRUE(B1::BasicVMQXSettei(caller));
        return caller;
    }

    static void Pick(vcl::TComboBox* box, int item)
    {
        box->Combo()->setCurrentIndex(item);
        Q_EMIT box->Combo()->activated(item);
    }

    UvmqxBaseSettei Saved()
    {
        UvmqxBaseSettei s;
        EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(s), 0);
        return s;
    }

    TTempDir Dir;
    std::string Before;
    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::shared_ptr<vcl::TDialogService> Previous;
};

TEST_F(Form92Test, OpensOnTheInstallationWithItsTexts)
{
    Install();
    const UvmqxBaseSettei caller = RunDialog([&](TForm92& f) {
        EXPECT_EQ(f.Caption(), "基本設定 Ver.12.00");
        EXPECT_EQ(f.StaticText1->Caption(), "システムデータ");
        EXPECT_EQ(f.Button1->Caption(), "参照");
        EXPECT_EQ(f.Button9->Caption(), "変更");
        EXPECT_EQ(f.Edit1->Text(), "sysTEV64/");
        EXPECT_EQ(f.Edit3->Text(), "eph/TEV64eph.dat");
        EXPECT_EQ(f.ComboBox3->Items->Count(), 38);
        EXPECT_EQ(f.ComboBox3->ItemIndex(), 28);
        EXPECT_EQ(f.ComboBox3->Text(), "+09:00");
        EXPECT_EQ(f.Edit5->Text(), "JST");
        // the regions of the chosen zone from the start, not the box's title
        EXPECT_EQ(f.StaticText114->Caption(), TEV64vmqxcommA1::TimeZoneDataS[28]);
        EXPECT_NE(f.StaticText114->Caption(), "");
        EXPECT_EQ(f.ComboBox1->ItemIndex(), 2);
        EXPECT_EQ(f.ComboBox2->Items->Count(), 1);
        EXPECT_EQ(f.ComboBox2->Text(), "日本語");
        EXPECT_EQ(f.StaticText103->Caption(), "No.= 932    \".jpn\"");
        // the whole days at +09:00 whose every moment the three blocks interpolate: from the middle
        // block's start (09:00 on the 11th) to its end
        EXPECT_EQ(f.StaticText104->Caption(), "20000112 ～ 20000120");
        EXPECT_EQ(f.StaticText102->Caption(), "記憶");
        EXPECT_EQ(f.StaticText110->Color(), B1::Use92BaseSettei.SEXCOLORm);
        EXPECT_EQ(f.StaticText113->Font->Color(), B1::Use92BaseSettei.SEXCOLORct);
        f.Button10->Click();
    });
    EXPECT_EQ(caller.EQUINOXST, "2");
    EXPECT_EQ(Dialogs->Messages, std::vector<std::string>{"vmqxeudc.tteがありません。ＶＭＱＸを再インストールしてください。"});
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
}

TEST_F(Form92Test, EverySettingEditedSavesAndReadsBack)
{
    Install();
    Dir.WriteBytes("eph2/other.dat", EphemerisBytes({{18000101, -21504}, {18000111, -21494}, {18000121, -21484}}));
    RunDialog([&](TForm92& f) {
        Pick(f.ComboBox1, 0);
        f.Button22->Click();  // +09:00 to +09:30
        EXPECT_EQ(f.StaticText114->Caption(), TEV64vmqxcommA1::TimeZoneDataS[29]);
        EXPECT_EQ(f.Edit5->Text(), "");
        f.Edit5->Text = "ACST";
        f.Button6->Click();
        EXPECT_EQ(f.StaticText102->Caption(), "忘却");
        const vcl::TColor colours[8] = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0x010203, 0x040506, 0x070809, 0xFFFFFF};
        for (const vcl::TColor c : colours)
            Dialogs->QueueColour(c);
        for (vcl::TButton* b : {f.Button9, f.Button12, f.Button13, f.Button14, f.Button16, f.Button17, f.Button18,
                                f.Button19})
            b->Click();
        EXPECT_EQ(f.StaticText111->Color(), 0x405060);
        EXPECT_EQ(f.StaticText112->Font->Color(), 0x070809);
        Dialogs->QueueFile(Dir.Path + "births/person.ndt");
        f.Button2->Click();
        EXPECT_EQ(f.Edit2->Text(), Dir.Path + "births");
        Dialogs->QueueFile(Dir.Path + "made/any.txt");
        f.Button4->Click();
        Dialogs->QueueFile(Dir.Path + "eph2/other.dat");
        f.Button3->Click();
        EXPECT_EQ(f.StaticText104->Caption(), "18000112～18000120");
        f.Button15->Click();
        // saving applies the texts again; the regions of the new zone stay
        EXPECT_EQ(f.StaticText114->Caption(), TEV64vmqxcommA1::TimeZoneDataS[29]);
        f.Button11->Click();
    });
    const UvmqxBaseSettei s = Saved();
    EXPECT_EQ(s.SYSTEMDAT, "sysTEV64/");
    EXPECT_EQ(s.NATALDATA, Dir.Path + "births/");
    EXPECT_EQ(s.OUTPUTDAT, Dir.Path + "made/");
    EXPECT_EQ(s.EPHEMERIS, Dir.Path + "eph2/other.dat");
    EXPECT_EQ(s.EQUINOXST, "0");
    EXPECT_EQ(s.BUNTEN, 0);
    EXPECT_EQ(s.DTIMEZOME, "+09:30");
    EXPECT_DOUBLE_EQ(s.ddu, 9.5 / 24);
    EXPECT_EQ(s.DTIMENAME, "ACST");
    EXPECT_EQ(s.NATALMEMR, "1");
    EXPECT_EQ(s.NATALMEMRint, 1);
    EXPECT_EQ(s.LANGUAGES, "jpn");
    EXPECT_EQ(s.GCODEPAGE, "932");
    EXPECT_EQ(s.SEXCOLORm, 0x102030);
    EXPECT_EQ(s.SEXCOLORf, 0x405060);
    EXPECT_EQ(s.SEXCOLORn, 0x708090);
    EXPECT_EQ(s.SEXCOLORc, 0xA0B0C0);
    EXPECT_EQ(s.SEXCOLORmt, 0x010203);
    EXPECT_EQ(s.SEXCOLORft, 0x040506);
    EXPECT_EQ(s.SEXCOLORnt, 0x070809);
    EXPECT_EQ(s.SEXCOLORct, 0xFFFFFF);
}

TEST_F(Form92Test, TypedZoneThatIsNoZoneKeepsThePreviousOne)
{
    Install();
    RunDialog([&](TForm92& f) {
        f.ComboBox3->Text = "+9";  // typed, no item chosen
        f.Button15->Click();
        EXPECT_EQ(f.ComboBox3->ItemIndex(), 28);
        f.ComboBox3->Items->Add("junk");  // as Enter in the box adds the typed text
        f.ComboBox3->ItemIndex = 38;
        f.Button15->Click();
        EXPECT_EQ(f.ComboBox3->Items->Count(), 38);
        EXPECT_EQ(f.ComboBox3->ItemIndex(), 28);
        EXPECT_EQ(f.ComboBox3->Text(), "+09:00");
        f.ComboBox3->Text = "+05:30";
        f.Button15->Click();
        f.Button10->Click();
    });
    ASSERT_GE(Dialogs->Messages.size(), 3u);
    EXPECT_EQ(Dialogs->Messages[1], "\"+9\" は地方時の一覧にありません。地方時は前の設定のままです：+09:00 JST");
    EXPECT_EQ(Dialogs->Messages[2], "\"junk\" は地方時の一覧にありません。地方時は前の設定のままです：+09:00 JST");
    const UvmqxBaseSettei s = Saved();
    EXPECT_EQ(s.DTIMEZOME, "+05:30");  // the second save took the typed zone that is one
}

TEST_F(Form92Test, ZoneButtonsWrapAround)
{
    Install();
    RunDialog([&](TForm92& f) {
        f.ComboBox3->ItemIndex = 37;
        f.Button22->Click();
        EXPECT_EQ(f.ComboBox3->Text(), "-12:00");
        f.Button21->Click();
        EXPECT_EQ(f.ComboBox3->Text(), "+14:00");
        f.Button10->Click();
    });
}

TEST_F(Form92Test, ResetAllGivesTheInstallationDefaults)
{
    Install();
    Dir.WriteBytes("VmqxTEV64.dat", "SYS=sysTEV64/\r\nEQX=9\r\nZNE=-05:00\r\nMEM=1\r\nLAG=jpn\r\nCOP=932\r\n");
    RunDialog([&](TForm92& f) {
        f.Button5->Click();
        f.Button15->Click();
        f.Button11->Click();
    });
    const UvmqxBaseSettei s = Saved();
    EXPECT_EQ(s.SYSTEMDAT, Dir.Path + "sysTEV64/");
    EXPECT_EQ(s.NATALDATA, Dir.Path + "nat/");
    EXPECT_EQ(s.OUTPUTDAT, Dir.Path + "out/");
    EXPECT_EQ(s.EPHEMERIS, Dir.Path + "eph/TEV64eph.dat");
    EXPECT_EQ(s.EQUINOXST, "2");
    EXPECT_EQ(s.DTIMEZOME, "+09:00");
    EXPECT_EQ(s.DTIMENAME, "JST");
    EXPECT_EQ(s.NATALMEMR, "0");
    EXPECT_EQ(s.SEXCOLORm, 16776960);
    EXPECT_EQ(s.SEXCOLORf, 65535);
    EXPECT_EQ(s.SEXCOLORn, 65280);
    EXPECT_EQ(s.SEXCOLORc, 0);
    EXPECT_EQ(s.SEXCOLORct, 16777215);
    EXPECT_EQ(s.SEXCOLORmt, 0);
}

TEST_F(Form92Test, EquinoxOutsideTheListClosesAsMinusOneAndSavesAsTwo)
{
    Install();
    Dir.WriteBytes("VmqxTEV64.dat", "SYS=sysTEV64/\r\nEQX=5\r\nZNE=+09:00\r\nLAG=jpn\r\nCOP=932\r\n");
    RunDialog([&](TForm92& f) {
        EXPECT_EQ(f.ComboBox1->ItemIndex(), -1);
        f.Button11->Click();
    });
    EXPECT_EQ(B1::Use92BaseSettei.EQUINOXST, "-1");  // close copies, but writes nothing
    RunDialog([&](TForm92& f) {
        f.Button15->Click();
        EXPECT_EQ(f.ComboBox1->ItemIndex(), 2);
        f.Button10->Click();
    });
    EXPECT_EQ(Saved().EQUINOXST, "2");
}

TEST_F(Form92Test, LanguageChangeGivesColourlessSettingsTheDefaults)
{
    Install();
    // the female colours written as 0: the settings of a version without colours
    Dir.WriteBytes("VmqxTEV64.dat",
                   testsupport::BaseSettingsText(SUITE_SOURCE_DIR "/data/VmqxTEV64.dat",
                                                 {{"SXM", "         255"}, {"SXF", "           0"}, {"STF", "           0"}}));
    RunDialog([&](TForm92& f) {
        EXPECT_EQ(f.StaticText110->Color(), 255);
        Pick(f.ComboBox2, 0);
        EXPECT_EQ(f.StaticText110->Color(), 16776960);
        EXPECT_EQ(f.StaticText111->Color(), 65535);
        EXPECT_EQ(f.StaticText113->Font->Color(), 16777215);
        EXPECT_EQ(f.StaticText103->Caption(), "No.= 932    \".jpn\"");  // the caption routine runs last
        f.Button10->Click();
    });
}

TEST_F(Form92Test, SystemFolderIsChosenByItsPlaceList)
{
    Install();
    Dir.WriteBytes("other/Natalpo.dat", "");
    RunDialog([&](TForm92& f) {
        Dialogs->QueueFile(Dir.Path + "other/Natalpo.dat");
        f.Button1->Click();
        EXPECT_EQ(f.Edit1->Text(), Dir.Path + "other/");
        EXPECT_EQ(f.ComboBox2->Text(), "日本語");  // no list there: Japanese alone
        f.Button10->Click();
    });
    const vcl::TDialogRequest& picker = Dialogs->Requests[1];
    EXPECT_EQ(picker.Kind, vcl::dkOpenFile);
    EXPECT_EQ(picker.Value, "Natalpo.dat");
    EXPECT_EQ(picker.Filter, "システムデータ|Natalpo.dat");
    EXPECT_EQ(Dialogs->Messages.back(), "システムデータに言語設定用ファイルが見つかりませんでした。設定を確認してください。");
}

// Each folder button with the desktop's file dialog: the person goes into an empty folder (the
// output folder of a fresh installation is one already) and presses 開く with the name the
// button puts in the name box; the setting becomes that folder (the system-data one with "/").
TEST_F(Form92Test, EachFolderButtonTakesAnEmptyFolder)
{
    Install();
    for (const char* folder : {"sysTEV64/空", "nat/空", "out"})
        ASSERT_TRUE(std::filesystem::create_directories(Dir.Path + folder));
    vcl::SetDialogService(nullptr);
    Dialogs->FileDialogs = vcl::SetDialogService(Dialogs);  // the desktop's
    struct TCase {
        const char* Name;
        vcl::TButton* TForm92::*Button;
        vcl::TEdit* TForm92::*Edit;
        const char* Into;  // the folder gone into ("": the dialog opens in it)
        const char* NameBox;
        std::string Setting;
    };
    const TCase cases[] = {
        {"system data", &TForm92::Button1, &TForm92::Edit1, "sysTEV64/空", "Natalpo.dat", Dir.Path + "sysTEV64/空/"},
        {"birth data", &TForm92::Button2, &TForm92::Edit2, "nat/空", "0", Dir.Path + "nat/空"},
        {"output", &TForm92::Button4, &TForm92::Edit4, "", "*.*", Dir.Path + "out"},
    };
    RunDialog([&](TForm92& f) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            bool entered = true, canOpen = false;
            std::string nameBox;
            ASSERT_TRUE(vcltest::WhileFileDialogUp([&] { (f.*c.Button)->Click(); }, [&](QFileDialog* d) {
                if (*c.Into)
                    entered = vcltest::EnterFolder(d, Dir.Path + c.Into);
                nameBox = vcltest::NameBox(d)->text().toStdString();
                canOpen = vcltest::AcceptButton(d)->isEnabled();
                if (canOpen)
                    vcltest::AcceptButton(d)->click();
            }));
            EXPECT_TRUE(entered);
            EXPECT_EQ(nameBox, c.NameBox);
            EXPECT_TRUE(canOpen);
            // the folder as the dialog names it, beside the program folder or from the root
            const std::string setting = (f.*c.Edit)->Text();
            std::error_code error;
            EXPECT_TRUE(std::filesystem::equivalent(setting, c.Setting, error)) << setting;
            EXPECT_EQ(setting.back() == '/', c.Setting.back() == '/') << setting;
        }
    });
}

TEST_F(Form92Test, OpeningInstallsTheSymbolFontAndRecordsIt)
{
    Install();
    const std::string font = testsupport::FileBytes(testsupport::BuiltSymbolFont(SUITE_DIR));
    ASSERT_FALSE(font.empty());
    Dir.WriteBytes("vmqxeudc.tte", font);
    const std::string installed = std::string(std::getenv("XDG_DATA_HOME")) + "/fonts/vmqxeudc.tte";
    RunDialog([&](TForm92& f) { f.Button10->Click(); });
    EXPECT_TRUE(std::filesystem::exists(installed));
    EXPECT_EQ(B1::CurrentWinDirStr + "vmqxeudc.tte", installed);
    EXPECT_TRUE(Dialogs->Messages.empty());
    {
        vcl::TSettingsStore store;
        ASSERT_TRUE(store.OpenKey("eudc/932", false));
        EXPECT_EQ(store.ReadString("ＭＳ Ｐゴシック"), installed);
        EXPECT_EQ(store.ReadString("Yu Gothic UI"), installed);
        store.CloseKey();
        store.DeleteKey("eudc");
    }
    std::filesystem::remove(installed);  // the other tests start without it
}

TEST_F(Form92Test, OpeningWithADamagedSymbolFontNamesItAndInstallsNothing)
{
    Install();
    const std::string font = testsupport::FileBytes(testsupport::BuiltSymbolFont(SUITE_DIR));
    ASSERT_FALSE(font.empty());
    const std::string shipped = Dir.WriteBytes("vmqxeudc.tte", font.substr(0, font.size() / 2));
    const std::string installed = std::string(std::getenv("XDG_DATA_HOME")) + "/fonts/vmqxeudc.tte";
    ASSERT_FALSE(std::filesystem::exists(installed));
    RunDialog([&](TForm92& f) { f.Button10->Click(); });
    EXPECT_FALSE(std::filesystem::exists(installed));
    ASSERT_EQ(Dialogs->Messages.size(), 1u);
    EXPECT_EQ(Dialogs->Messages[0], TEV64vmqxcommA1::SymbolFontNotInstalledText(shipped));
    EXPECT_NE(Dialogs->Messages[0].find(shipped), std::string::npos);
    (void)vcl::TSettingsStore().DeleteKey("eudc");  // the values named the copy to come; the other tests start without them
}

// A damaged language list is named at entry and when a folder button reads it again; the box
// offers the built-in language (never a line of the damaged bytes), which close stores.
TEST_F(Form92Test, DamagedLanguageListIsNamedAndJapaneseStaysChoosable)
{
    Install();
    const std::string list = Dir.ReadBytes("sysTEV64/language.dat");
    const std::vector<std::pair<const char*, std::string>> damages{
        {"emptied", ""}, {"cut to 10 bytes", list.substr(0, 10)}, {"zeros", std::string(list.size(), '\0')},
        {"impossible code page", list.substr(0, list.find("932")) + "99999999999\r\n"},
        {"a folder in its place", ""}};
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        const bool folder = std::string(name) == "a folder in its place";
        std::filesystem::remove(Dir.Path + "sysTEV64/language.dat");
        if (folder)
            std::filesystem::create_directory(Dir.Path + "sysTEV64/language.dat");
        else
            Dir.WriteBytes("sysTEV64/language.dat", bytes);
        Dialogs->Messages.clear();
        RunDialog([&](TForm92& f) {
            ASSERT_EQ(f.ComboBox2->Items->Count(), 1);
            EXPECT_EQ(f.ComboBox2->Text(), "日本語");
            EXPECT_EQ(f.StaticText103->Caption(), "No.= 932    \".jpn\"");
            f.Button20->Click();  // reads the list again: named again, the same language offered
            EXPECT_EQ(f.ComboBox2->Items->Count(), 1);
            EXPECT_EQ(f.ComboBox2->Text(), "日本語");
            f.Button11->Click();
        });
        EXPECT_EQ(B1::Use92BaseSettei.LANGUAGES, "jpn");
        EXPECT_EQ(B1::Use92BaseSettei.GCODEPAGE, "932");
        int named = 0;
        for (const std::string& m : Dialogs->Messages)
            named += m.rfind("言語一覧ファイル " + Dir.Path + "sysTEV64/language.dat ", 0) == 0;
        EXPECT_EQ(named, 2) << ::testing::PrintToString(Dialogs->Messages);
        if (folder)
            EXPECT_TRUE(std::filesystem::is_directory(Dir.Path + "sysTEV64/language.dat"));
        else
            EXPECT_EQ(Dir.ReadBytes("sysTEV64/language.dat"), bytes);  // the dialog never writes it
    }
}

// A damaged zone-names file is named at entry; the zones stay choosable, and the region text
// never goes blank: the box's title stands where no region was read.
TEST_F(Form92Test, DamagedZoneRegionsAreNamedAndTheZonesStayChoosable)
{
    Install();
    const std::string regions = Dir.ReadBytes("sysTEV64/langu/TEV64timezone.jpn");
    const std::vector<std::pair<const char*, std::string>> damages{
        {"zeros", std::string(regions.size(), '\0')}, {"cut to half", regions.substr(0, regions.size() / 2)}};
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        Dir.WriteBytes("sysTEV64/langu/TEV64timezone.jpn", bytes);
        Dialogs->Messages.clear();
        RunDialog([&](TForm92& f) {
            EXPECT_EQ(f.ComboBox3->ItemIndex(), 28);
            EXPECT_EQ(f.StaticText114->Caption(), B1::LanguageDataStr[28]);
            EXPECT_NE(f.StaticText114->Caption(), "");
            f.Button22->Click();  // +09:30
            EXPECT_EQ(f.ComboBox3->Text(), "+09:30");
            EXPECT_EQ(f.StaticText114->Caption(), B1::LanguageDataStr[28]);
            f.Button11->Click();
        });
        EXPECT_EQ(B1::Use92BaseSettei.DTIMEZOME, "+09:30");
        int named = 0;
        for (const std::string& m : Dialogs->Messages)
            named += m.rfind("地方時の地域名のファイル " + Dir.Path + "sysTEV64/langu/TEV64timezone.jpn ", 0) == 0;
        EXPECT_EQ(named, 1) << ::testing::PrintToString(Dialogs->Messages);
    }
}

TEST_F(Form92Test, FirstStartWithoutAnyFiles)
{
    RunDialog([&](TForm92& f) {
        EXPECT_EQ(f.Caption(), " ＶesmirotＱＪの基本設定 ver12.00 ");
        EXPECT_EQ(f.Edit1->Text(), Dir.Path + "sysTEV64/");
        EXPECT_EQ(f.ComboBox2->Items->Count(), 0);
        EXPECT_EQ(f.Edit3->Text(), Dir.Path + "eph/vmqxephemeris.dat");  // the installation's proposed
        EXPECT_EQ(f.ComboBox1->ItemIndex(), 2);
        EXPECT_EQ(f.ComboBox3->Text(), "+09:00");
        EXPECT_EQ(f.Edit5->Text(), "JST");
        EXPECT_EQ(f.StaticText104->Caption(), "00000000 ～ 00000000");
        EXPECT_EQ(f.StaticText102->Caption(), "");
        EXPECT_EQ(f.StaticText1->Caption(), "システムデータ");  // the form's own captions stay
        f.Button11->Click();
    });
    ASSERT_EQ(Dialogs->Messages.size(), 2u);
    EXPECT_EQ(Dialogs->Messages[0], "vmqxeudc.tteがありません。ＶＭＱＸを再インストールしてください。");
    // No settings, so no folder was named: the message says so and names the folder taken instead.
    const std::string& noFolder = Dialogs->Messages[1];
    EXPECT_EQ(noFolder.rfind("システムデータのフォルダがまだ設定されていません", 0), 0u) << noFolder;
    EXPECT_NE(noFolder.find(Dir.Path + "sysTEV64/"), std::string::npos) << noFolder;
    EXPECT_EQ(noFolder.find("指定されたに"), std::string::npos) << noFolder;
    EXPECT_FALSE(std::filesystem::exists(Dir.Path + "VmqxTEV64.dat"));  // close writes nothing
}

// Opened over base settings that cannot be read, the dialog proposes the installation's values:
// 設定保存 had written an empty ephemeris (EPH=), and the programs started on it found no
// ephemeris. A value emptied in the dialog is named and nothing is written.
TEST_F(Form92Test, SaveWritesNoSettingsNoProgramCanStartWith)
{
    Install();
    const std::string garbage("\x00\x01garbage\r\n\xFF\xFE", 13);
    Dir.WriteBytes("VmqxTEV64.dat", garbage);
    RunDialog([&](TForm92& f) {
        f.Button15->Click();
        f.Button10->Click();
    });
    UvmqxBaseSettei s;
    EXPECT_EQ(TEV64vmqxcommA1::ReadBaseSettings(s).Fault, TEV64vmqxcommA1::TBaseSettingsFault::None);
    EXPECT_EQ(s.EPHEMERIS, Dir.Path + "eph/TEV64eph.dat");
    EXPECT_EQ(s.SYSTEMDAT, Dir.Path + "sysTEV64/");
    EXPECT_EQ(s.NATALDATA, Dir.Path + "nat/");
    EXPECT_EQ(s.LANGUAGES, "jpn");
    EXPECT_EQ(s.GCODEPAGE, "932");
    EXPECT_EQ(s.DTIMEZOME, "+09:00");
    EXPECT_EQ(Dir.ReadBytes("VmqxTEV64.dat.unreadable"), garbage);

    // The ephemeris emptied in the dialog: named, and the file stays as it was.
    const std::string before = Dir.ReadBytes("VmqxTEV64.dat");
    Dialogs->Messages.clear();
    RunDialog([&](TForm92& f) {
        f.Edit3->Text = "";
        f.Button15->Click();
        f.Button10->Click();
    });
    EXPECT_EQ(Dir.ReadBytes("VmqxTEV64.dat"), before);
    int named = 0;
    for (const std::string& m : Dialogs->Messages)
        named += m.starts_with("基本設定を保存しませんでした") && m.find("EPH=") != std::string::npos;
    EXPECT_EQ(named, 1) << ::testing::PrintToString(Dialogs->Messages);
}

TEST_F(Form92Test, AMissingSystemFolderIsNamedAtEntry)
{
    Install();
    std::string settings = Dir.ReadBytes("VmqxTEV64.dat");
    const size_t at = settings.find("SYS=sysTEV64/");
    ASSERT_NE(at, std::string::npos);
    settings.replace(at, 13, "SYS=sysTEV/");
    Dir.WriteBytes("VmqxTEV64.dat", settings);
    RunDialog([&](TForm92& f) {
        EXPECT_EQ(f.Edit1->Text(), Dir.Path + "sysTEV64/");
        f.Button10->Click();
    });
    ASSERT_EQ(Dialogs->Messages.size(), 2u);
    EXPECT_EQ(Dialogs->Messages[1].rfind("指定されたsysTEV/にlanguage.datがありません。", 0), 0u) << Dialogs->Messages[1];
}

TEST_F(Form92Test, StartUpRetryOpensTheDialogOnce)
{
    Install();
    std::filesystem::remove(Dir.Path + "VmqxTEV64.dat");
    int shown = 0;
    vcl::Application->OnModalBegin = [&](vcl::TObject* sender) {
        auto* f = dynamic_cast<TForm92*>(sender);
        ++shown;
        f->Button20->Click();
        f->Button15->Click();
        f->Button11->Click();
    };
    UvmqxBaseSettei s;
    EXPECT_EQ(B1::StartUpSettei(s), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.SYSTEMDAT, Dir.Path + "sysTEV64/");
    ASSERT_FALSE(Dialogs->Messages.empty());
    EXPECT_EQ(Dialogs->Messages[0], "基本設定の必要があります");
}

TEST_F(Form92Test, Screenshot)
{
    Install();
    // The installation's own ephemeris file, when the build has written it, for its real range.
    const std::string ephemeris = std::string(SUITE_DIR) + "/eph/TEV64eph.dat";
    if (std::filesystem::exists(ephemeris)) {
        std::string settings = Dir.ReadBytes("VmqxTEV64.dat");
        const size_t at = settings.find("EPH=");
        settings.replace(at, settings.find("\r\n", at) - at, "EPH=" + ephemeris);
        Dir.WriteBytes("VmqxTEV64.dat", settings);
    }
    RunDialog([&](TForm92& f) {
        f.Button21->Click();
        f.Button22->Click();  // back at +09:00, with the region of the zone shown
        std::filesystem::create_directories(SCREENSHOT_DIR);
        const QPixmap shot = f.Window()->grab();
        EXPECT_GE(shot.width(), 735);
        EXPECT_GE(shot.height(), 381);
        EXPECT_TRUE(shot.save(QString::fromUtf8(SCREENSHOT_DIR "/form92.png")));
        f.Button10->Click();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display, also when the test list is asked for
    // The font installation and the settings store write into the home folder: use a fresh one.
    static TTempDir home;
    setenv("HOME", home.Path.c_str(), 1);
    setenv("XDG_DATA_HOME", (home.Path + ".local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.Path + ".config").c_str(), 1);
    vcl::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
