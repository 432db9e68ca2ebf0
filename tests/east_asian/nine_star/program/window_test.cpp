#include <gtest/gtest.h>
#include "tests/base_settings_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <vector>

#include "dialogs/TEV64vmqxcommB2.h"
#include "east_asian/nine_star/program/TEV64sangen1.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "tests/damaged_ephemeris.h"
#include "tests/damaged_text.h"
#include "tests/east_asian/damaged_settings.h"
#include "tests/english_words.h"
#include "tests/present_clock.h"
#include "tests/vcl/harness.h"

namespace {

using namespace TEV64sangen1;

class NineStarWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = vcltest::TempDir("nine_star_window");
        Form = new TForm1(nullptr);
        vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
        vmqxBaseSettei.ddu = 0.375;
        vmqxBaseSettei.SYSTEMDAT = Dir;
        Settei = TSangenSettei{};
        Form->SetBounds(0, 0, 1120, 760);
        vcltest::ShowForm(Form);
        // A sample person: 10 February 1984, 05:30 at +09:00 (七赤, year 甲子).
        Natal.Dnam = "見本 花子";
        NatalStar = NatalStarOf(19840210, 53000, 135, 0, 0);
        ReadDymd = 20240101;
        ReadDhms = 3000;
        Form->TickItems();
        Form->CRTOut();
    }
    void TearDown() override { delete Form; }
    std::string Dir;
    TForm1* Form = nullptr;
};

// Base settings emptied, cut, overwritten or saved as UTF-16 had the program say 天文暦の範囲外です
// (its ephemeris of nothing): the message names the base settings file, says that this program
// has no settings dialog and what to do, and the program goes on with the installation's
// settings, its ephemeris found. A zone the file cannot mean is named and the installation's zone
// is used.
TEST(NineStarBaseSettings, DamagedBaseSettingsAreNamedAndTheInstallationsUsed)
{
    const auto settingsBefore = vmqxBaseSettei;  // the other tests start from it
    const std::vector<testsupport::TTextDamage> damages = eastasiantest::BaseSettingsDamages();
    ASSERT_FALSE(damages.empty());
    auto* form = new TForm1(nullptr);
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const eastasiantest::TInstallationWithSettings install("nine_star_damaged_settings", d);
        std::filesystem::remove(install.Dir + "NatDTemp.tmp");
        vmqxBaseSettei = {};
        vcltest::TDialogScript dialogs;
        form->StartUp(install.Dir);
        const std::vector<std::string> m = eastasiantest::Messages(dialogs);
        eastasiantest::ExpectBaseSettingsNamed(m, install.Dir, d);
        if (!eastasiantest::OnlyTheZone(d)) {
            EXPECT_EQ(vmqxBaseSettei.EPHEMERIS, install.Dir + "eph/TEV64eph.dat");
        }
        EXPECT_EQ(vmqxBaseSettei.ddu, 0.375);
        EXPECT_GE(NatalStar, 1);
    }
    delete form;
    vmqxBaseSettei = settingsBefore;
}

// Where the numeral of a cell starts on the board of row r: inside the text box, above the glyph.
vcl::TColor CellCorner(TForm1* f, int32_t row, int32_t cell)
{
    const int32_t u = f->U;
    const int32_t c = 2 * u;
    const int x = static_cast<int>(1.8 * u) + c * (cell % 3) + c / 6 + 1;
    const int y = static_cast<int>(1.8 * u + 9.0 * row * u) + c * (cell / 3) + 3;
    return f->Image1->Canvas->GetPixel(x, y);
}

std::vector<std::string>* DrawnTexts = nullptr;
void NoteDrawn(const std::string& text)
{
    if (DrawnTexts) DrawnTexts->push_back(text);
}

/// The texts drawn on a canvas while f runs.
std::vector<std::string> TextsDrawnBy(const std::function<void()>& f)
{
    std::vector<std::string> texts;
    DrawnTexts = &texts;
    const vcl::TCanvasTextObserver before = vcl::SetCanvasTextObserver(&NoteDrawn);
    f();
    vcl::SetCanvasTextObserver(before);
    DrawnTexts = nullptr;
    return texts;
}

// A copy of the installation's ephemeris file in folder with zeros over the block that holds the
// day number birthDay (TT), from its byte from to its byte to (the whole block: 0 to 1024).
std::string EphemerisWithZerosInBlockOf(const std::string& folder, int32_t birthDay, int32_t from, int32_t to)
{
    const std::string path = folder + "TEV64eph.dat";
    std::filesystem::copy_file(NINE_STAR_EPHEMERIS, path, std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(path, std::ios::binary);
    int32_t first = 0;
    in.seekg(1020);
    in.read(reinterpret_cast<char*>(&first), 4);  // day number of block 0, little-endian
    const std::streamoff block = (birthDay - first) / 10;
    testsupport::OverwriteBytes(path, block * 1024 + from, std::vector<char>(static_cast<size_t>(to - from), '\0'));
    return path;
}

// The natal star is drawn nowhere: no star item is ticked, and where the boards of the reading
// moment are drawn no cell of them is drawn inverted.
void ExpectNoNatalStarDrawn(TForm1* form, bool boards)
{
    EXPECT_EQ(NatalStar, 0);
    for (size_t i = 0; i < 9; ++i) EXPECT_FALSE(form->StarItem[i]->Checked()) << i;
    ASSERT_EQ(Sangen.InEphemeris, boards);
    if (!boards) return;
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t cell = 0; cell < 9; ++cell)
            EXPECT_EQ(CellCorner(form, row, cell), static_cast<vcl::TColor>(form->Colors.Background)) << row << " " << cell;
}

// The ephemeris block of the person's birth damaged in a copy of the installation's file: zeros
// over all of it, or over its first 600 bytes with its day number and date kept (as a lost page
// leaves a block); and files damaged as a whole. The person, born on 5 May 1988 at 12:00 at
// +09:00, is 三碧木星; the program had said nothing and drawn 一白水星 as the natal star. It names
// the damaged file as the other programs do and draws no natal star from what it could not read,
// at start-up; a person chosen then is not taken, and the star picked before stays. The boards of
// the reading moment are drawn where their blocks are whole.
TEST(NineStarDamagedEphemeris, DamagedFileIsNamedAndNoNatalStarIsDrawn)
{
    const int32_t birthDay = testsupport::EphemerisDayNumber(1988, 5, 5);
    const struct {
        const char* Name;
        std::function<std::string(const std::string&)> Write;  // the file, in a folder
        bool Boards;
    } damages[] = {
        {"the birth's block zeroed",
         [&](const std::string& dir) { return EphemerisWithZerosInBlockOf(dir, birthDay, 0, 1024); }, true},
        {"a run of zeros inside the birth's block",
         [&](const std::string& dir) { return EphemerisWithZerosInBlockOf(dir, birthDay, 0, 600); }, true},
        {"a file of zeros",
         [](const std::string& dir) { return testsupport::WriteDamagedEphemerisFiles(dir)[0].Path; }, false},
        {"a file of random bytes",
         [](const std::string& dir) { return testsupport::WriteDamagedEphemerisFiles(dir)[1].Path; }, false},
    };
    const std::filesystem::path previous = std::filesystem::current_path();
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const std::string dir = vcltest::TempDir("nine_star_damaged_birth");
        const std::string eph = d.Write(dir);
        rtl::WriteAllLinesAtomic(dir + "VmqxTEV64.dat", testsupport::BaseSettingsLines(vcltest::SuiteDir() + "/VmqxTEV64.dat", {{"SYS", dir}, {"EPH", eph}}));
        // 1988-05-05 03:00 UT.
        rtl::WriteAllLinesAtomic(dir + "NatDTemp.tmp",
                                 {"19880505 030000 139.75 35.6833 \"東京\",\"見本 太郎\",\"\",0"});
        // The window starts in the test program's folder first, with the base settings the last
        // case left.
        vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
        auto* form = new TForm1(nullptr);
        form->SetBounds(0, 0, 1120, 760);
        vcltest::ShowForm(form);
        {
            SCOPED_TRACE("start-up");
            vcltest::TDialogScript dialogs;
            dialogs->ThenAnswer(vcl::mrOk);
            std::filesystem::current_path(dir);
            form->StartUp(dir);
            std::filesystem::current_path(previous);
            EXPECT_EQ(dialogs->Requests.size(), 1u);
            if (!dialogs->Requests.empty()) {
                // (that there is no natal star, and what to do, had not been said)
                EXPECT_EQ(dialogs->Requests[0].Text,
                          testsupport::DamagedEphemerisMessage(eph) + "\r" + NoNatalStarText);
            }
            EXPECT_EQ(Natal.Dnam, "見本 太郎");
            ExpectNoNatalStarDrawn(form, d.Boards);
            if (d.Boards) {
                // Each row says why it holds no reading (the rows had been left empty).
                const std::vector<std::string> texts = TextsDrawnBy([&] { form->CRTOut(); });
                EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(NoNatalStarText)), 4);
            }
            if (d.Boards) {
                std::filesystem::create_directories(SCREENSHOT_DIR);
                EXPECT_TRUE(vcltest::Grab(form, std::string(SCREENSHOT_DIR) + "/nine_star_no_natal_star.png"));
            }
        }
        {
            // A person whose star the damaged file cannot give is not taken: the star picked
            // before stays, ticked and drawn as before.
            SCOPED_TRACE("the person chosen");
            form->StarClick(7);
            const QImage picture = form->Image1->Picture->Bitmap->ToImage();
            TEV64vmqxcommA1::NatalDataRecord chosen = Natal;
            chosen.Dnam = "見本 次郎";
            chosen.Dcan = true;
            CoisNatalDataHook = [&](bool) { return chosen; };
            vcltest::TDialogScript dialogs;
            dialogs->ThenAnswer(vcl::mrOk);
            form->N1Click(form);
            CoisNatalDataHook = nullptr;
            EXPECT_EQ(dialogs->Requests.size(), 1u);
            if (!dialogs->Requests.empty()) {
                // who, why (the file damaged, as every program says it) and what stays, as the other
                // East Asian programs say it
                EXPECT_EQ(dialogs->Requests[0].Text, "見本 次郎  19880505 120000\r天文暦ファイル " + eph +
                                                         " が壊れています\rインストールし直すか、ファイルをコピーし直し"
                                                         "てください\r" +
                                                         PersonKeptText);
            }
            EXPECT_EQ(NatalStar, 7);
            EXPECT_TRUE(form->StarItem[6]->Checked());
            EXPECT_EQ(Natal.Dnam, "見本 太郎");
            EXPECT_TRUE(form->Image1->Picture->Bitmap->ToImage() == picture) << "the chart changed";
        }
        delete form;
    }
    // The intact file gives the person's star, 三碧木星.
    vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
    EXPECT_EQ(NatalStarOf(19880505, 120000, 135, 0, 0), 3);
}

// The ephemeris file missing: the boards name the file and say what to do (they had said that the
// moments lay outside the file), and no natal star is drawn (一白 had stood ticked without a word).
TEST(NineStarMissingEphemeris, BoardsNameTheFileAndNoNatalStarIsDrawn)
{
    const std::string dir = vcltest::TempDir("nine_star_missing_ephemeris");
    const std::string eph = dir + "eph/TEV64eph.dat";
    rtl::WriteAllLinesAtomic(dir + "VmqxTEV64.dat", testsupport::BaseSettingsLines(vcltest::SuiteDir() + "/VmqxTEV64.dat", {{"SYS", dir}, {"EPH", eph}}));
    rtl::WriteAllLinesAtomic(dir + "NatDTemp.tmp", {"19880505 030000 139.75 35.6833 \"東京\",\"見本 太郎\",\"\",0"});
    vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
    auto* form = new TForm1(nullptr);
    form->SetBounds(0, 0, 1120, 760);
    vcltest::ShowForm(form);
    const std::filesystem::path previous = std::filesystem::current_path();
    vcltest::TDialogScript dialogs;
    std::filesystem::current_path(dir);
    form->StartUp(dir);
    std::filesystem::current_path(previous);
    EXPECT_TRUE(dialogs->Requests.empty()) << "the boards say it";
    ExpectNoNatalStarDrawn(form, false);
    for (int32_t mode = 0; mode < 4; ++mode) {
        const std::array<std::string, 2> lines = SangenRangeLines(mode);
        EXPECT_EQ(lines[0], "天文暦ファイル " + eph + " が見つかりません") << mode;
        EXPECT_EQ(lines[1], "基本設定の天文暦ファイル名を確かめてください") << mode;
    }
    // A person chosen now is not taken, and the message says why, as the boards do.
    form->StarClick(4);
    TEV64vmqxcommA1::NatalDataRecord chosen = Natal;
    chosen.Dnam = "見本 次郎";
    chosen.Dcan = true;
    CoisNatalDataHook = [&](bool) { return chosen; };
    dialogs->ThenAnswer(vcl::mrOk);
    form->N1Click(form);
    CoisNatalDataHook = nullptr;
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Text, "見本 次郎  19880505 120000\r天文暦ファイル " + eph +
                                             " が見つかりません\r基本設定の天文暦ファイル名を確かめてください\r" +
                                             PersonKeptText);
    EXPECT_EQ(NatalStar, 4);
    EXPECT_EQ(Natal.Dnam, "見本 太郎");
    delete form;
    vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
}

// A reading moment typed whose ephemeris block is damaged had replaced the four boards by the
// damage's text without a message (and 印刷 printed that page); a person born before the file's
// days, chosen after that, had been told as the damaged file. Each refusal says its own cause,
// who or what was asked and what stays; the boards, the moment and the person stay.
TEST_F(NineStarWindow, RefusalsKeepTheBoardsAndNameTheirOwnCause)
{
    const std::string eph = EphemerisWithZerosInBlockOf(Dir, testsupport::EphemerisDayNumber(1988, 5, 5), 0, 1024);
    vmqxBaseSettei.EPHEMERIS = eph;
    Form->CRTOut();
    ASSERT_TRUE(Sangen.InEphemeris);
    const QImage before = Form->Image1->Picture->Bitmap->ToImage();
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::string folder = vcl::Application->ProgramFolder;
    vcl::Application->ProgramFolder = vcltest::SuiteDir();
    std::filesystem::current_path(vcltest::SuiteDir());
    const std::string damaged =
        "天文暦ファイル " + eph + " が壊れています\rインストールし直すか、ファイルをコピーし直してください\r";
    {
        SCOPED_TRACE("日時入力");
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        vcltest::OnNextModal([&](vcl::TForm* f) {
            auto* d = static_cast<TEV64vmqxcommB2::TForm93*>(f);
            d->Edit1->Text = "19880505";
            d->Edit2->Text = "120000";
            d->Button1Click(d);
        });
        Form->N16Click(Form);
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].Text, "19880505 120000\r" + damaged + ReadingKeptText);
        EXPECT_EQ(ReadDymd, 20240101);
        EXPECT_EQ(ReadDhms, 3000);
        EXPECT_TRUE(Form->Image1->Picture->Bitmap->ToImage() == before) << "the boards changed";
    }
    {
        // Stepping a day at a time ("s") stops at the last day whose boards the file gives.
        SCOPED_TRACE("days stepped into the damaged block");
        ReadDymd = 19880401;
        ReadDhms = 120000;
        Form->CRTOut();
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        QImage last;
        double lastDay = 0;
        for (int i = 0; i < 40 && dialogs->Requests.empty(); ++i) {
            last = Form->Image1->Picture->Bitmap->ToImage();
            lastDay = ReadDymd;
            char16_t key = u's';
            Form->FormKeyPress(Form, key);
        }
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_LT(ReadDymd, 19880505);
        EXPECT_EQ(ReadDymd, lastDay);
        const std::string& text = dialogs->Requests[0].Text;
        EXPECT_EQ(text.substr(text.find('\r') + 1), damaged + ReadingKeptText);
        EXPECT_TRUE(Form->Image1->Picture->Bitmap->ToImage() == last) << "the boards changed";
        ReadDymd = 20240101;
        ReadDhms = 3000;
        Form->CRTOut();
    }
    const std::string person = Natal.Dnam;
    const int32_t star = NatalStar;
    for (const auto& [name, date, why] :
         {std::tuple<const char*, double, std::string>{"見本 次郎", 19880505, damaged},
          std::tuple<const char*, double, std::string>{"見本 三郎", 16001021,
                                                       "天文暦の範囲外です\r1801年01月01日～2399年12月21日\r"}}) {
        SCOPED_TRACE(name);
        TEV64vmqxcommA1::NatalDataRecord chosen = Natal;
        chosen.Dnam = name;
        chosen.Dymd = date;
        chosen.Dhms = 80000;
        chosen.Dcan = true;
        CoisNatalDataHook = [&](bool) { return chosen; };
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        Form->N1Click(Form);
        CoisNatalDataHook = nullptr;
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].Text, std::string(name) + "  " + rtl::FormatFloat("00000000", date) +
                                                 " 080000\r" + why + PersonKeptText);
        EXPECT_EQ(Natal.Dnam, person);
        EXPECT_EQ(NatalStar, star);
        EXPECT_TRUE(Form->Image1->Picture->Bitmap->ToImage() == before) << "the boards changed";
    }
    std::filesystem::current_path(previous);
    vcl::Application->ProgramFolder = folder;
    vmqxBaseSettei.EPHEMERIS = NINE_STAR_EPHEMERIS;
}

// Without a hand-over file the person and the reading moment are the present moment, and ■ (F3)
// takes it again: the system's UTC in the zone of the base settings (+09:00), so 13:21 UTC is
// 22:21 there whatever zone the computer is set to.
TEST_F(NineStarWindow, PresentMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    rtl::WriteAllLinesAtomic(Dir + "VmqxTEV64.dat", testsupport::BaseSettingsLines(vcltest::SuiteDir() + "/VmqxTEV64.dat",
                                                                                {{"SYS", Dir}, {"EPH", NINE_STAR_EPHEMERIS}}));
    const std::string previous = rtl::GetCurrentDir();
    ASSERT_TRUE(rtl::SetCurrentDir(Dir));
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        Form->StartUp(Dir);
        EXPECT_EQ(Natal.Dymd, 20261215);
        EXPECT_EQ(Natal.Dhms, 222100);
        EXPECT_EQ(ReadDymd, 20261215);
        EXPECT_EQ(ReadDhms, 222100);

        testclock::FixedUtc = testclock::Dec15At1500Utc;  // midnight of the next day at +09:00
        Form->N27Click(nullptr);
        EXPECT_EQ(ReadDymd, 20261216);
        EXPECT_EQ(ReadDhms, 0);
    }
    EXPECT_TRUE(rtl::SetCurrentDir(previous));
}

TEST_F(NineStarWindow, KeysStepTheReadingAndPickTheNatalStar)
{
    EXPECT_EQ(NatalStar, 7);
    EXPECT_TRUE(Form->StarItem[6]->Checked());
    vcltest::TypeText(Form, "s");
    EXPECT_DOUBLE_EQ(ReadDymd, 20240102);
    EXPECT_DOUBLE_EQ(ReadDhms, 3000);
    vcltest::TypeText(Form, "z");
    EXPECT_DOUBLE_EQ(ReadDymd, 20231226);
    // The key-up handler as the keypad's 3 reaches it (the offscreen platform sends no keypad keys).
    uint16_t key = vcl::VK_NUMPAD0 + 3;
    Form->FormKeyUp(Form, key, {});
    EXPECT_EQ(NatalStar, 3);
    EXPECT_TRUE(Form->StarItem[2]->Checked());
    EXPECT_FALSE(Form->StarItem[6]->Checked());
    // ＜ at 01:00 goes to 23:00 of the day before.
    ReadDymd = 20240101;
    ReadDhms = 10000;
    Form->N25->Click();
    EXPECT_DOUBLE_EQ(ReadDymd, 20231231);
    EXPECT_DOUBLE_EQ(ReadDhms, 230000);
}

// A settings file of the program's own, damaged, started the program on some of its values and
// zeros for the rest (a reading at longitude 0) without a word: the start-up names the file, what
// is wrong and what to do, keeps the damaged bytes aside (the next change of a setting writes the
// file again) and starts on the default settings. The file its writer wrote is taken silently.
TEST(NineStarSettingsFile, DamagedFileIsNamedKeptAsideAndTheDefaultsUsed)
{
    const auto settingsBefore = vmqxBaseSettei;
    const auto setteiBefore = Settei;
    const std::string intact = "135.500000\r\n     1\r\n\x91\xe5\x8d\xe3\r\n 1\r\n 1\r\nIPAGothic\r\n";
    std::vector<testsupport::TTextDamage> damages = testsupport::HandOverDamages(
        intact, "99999999999\r\n     1\r\n\x91\xe5\x8d\xe3\r\n 1\r\n 1\r\nIPAGothic\r\n");
    damages.insert(damages.begin(), {"intact", intact});
    auto* form = new TForm1(nullptr);
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        const eastasiantest::TInstallationWithSettings install("nine_star_damaged_own_settings",
                                                               eastasiantest::InstalledBaseSettings());
        std::filesystem::remove(install.Dir + "NatDTemp.tmp");
        const std::string file = install.Dir + "sysTEV64/" + SangenSetteiFileName;
        std::filesystem::remove(file + ".unreadable");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.Bytes;
        vmqxBaseSettei = {};
        vcltest::TDialogScript dialogs;
        form->StartUp(install.Dir);
        const std::vector<std::string> m = eastasiantest::Messages(dialogs);
        if (std::string_view(d.Name) == "intact") {
            EXPECT_TRUE(m.empty()) << ::testing::PrintToString(m);
            EXPECT_DOUBLE_EQ(Settei.Longitude, 135.5);
            EXPECT_EQ(Settei.ColorScheme, 1);
            EXPECT_EQ(Settei.PlaceName, "大阪");
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
        EXPECT_NE(m[0].find(file + "\r"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find(file + ".unreadable として残しました"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find(SangenSetteiDefaultsText), std::string::npos) << m[0];
        std::ifstream aside(file + ".unreadable", std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), d.Bytes);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_DOUBLE_EQ(Settei.Longitude, TSangenSettei{}.Longitude);
        EXPECT_EQ(Settei.ColorScheme, 0);
        EXPECT_EQ(Settei.PlaceName, TSangenSettei{}.PlaceName);
        EXPECT_EQ(Settei.DayStarMode, 0);
        EXPECT_EQ(Settei.YearRule, 0);
        EXPECT_EQ(Settei.FontName, TSangenSettei{}.FontName);
    }
    delete form;
    vmqxBaseSettei = settingsBefore;
    Settei = setteiBefore;
}

// A folder under the settings file's name had been taken for no file: the defaults without a word.
TEST(NineStarSettingsFile, FolderInPlaceIsNamedAndTheDefaultsUsed)
{
    const auto settingsBefore = vmqxBaseSettei;
    const auto setteiBefore = Settei;
    auto* form = new TForm1(nullptr);
    const eastasiantest::TInstallationWithSettings install("nine_star_settings_folder",
                                                           eastasiantest::InstalledBaseSettings());
    std::filesystem::remove(install.Dir + "NatDTemp.tmp");
    const std::string file = install.Dir + "sysTEV64/" + SangenSetteiFileName;
    std::filesystem::remove_all(file);
    std::filesystem::create_directory(file);
    vmqxBaseSettei = {};
    vcltest::TDialogScript dialogs;
    form->StartUp(install.Dir);
    const std::vector<std::string> m = eastasiantest::Messages(dialogs);
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    eastasiantest::ExpectFolderNamed(m[0], file);
    EXPECT_NE(m[0].find("その名前のフォルダを別の場所に移すか名前を変えて"), std::string::npos) << m[0];
    EXPECT_DOUBLE_EQ(Settei.Longitude, TSangenSettei{}.Longitude);
    delete form;
    Settei = setteiBefore;
    vmqxBaseSettei = settingsBefore;
}

TEST_F(NineStarWindow, SchemeIsStoredAndTheNatalCellIsInverted)
{
    Form->N14->Click();  // 白背景
    EXPECT_TRUE(Form->N14->Checked());
    EXPECT_FALSE(Form->N13->Checked());
    EXPECT_EQ(Form->Image1->Canvas->GetPixel(2, Form->U * 3), 0xFFFFFF);
    TSangenSettei back;
    SangenSetteiRead(Dir + SangenSetteiFileName, back);
    EXPECT_EQ(back.ColorScheme, 1);

    // Natal star equal to the year board's centre: it stands in the middle cell, drawn inverted
    // (black under the numeral on the white scheme) while the other cells stay white.
    Form->StarClick(Sangen.Star[0]);
    EXPECT_EQ(CellCorner(Form, 0, 4), 0x000000);
    EXPECT_EQ(CellCorner(Form, 0, 0), 0xFFFFFF);
    EXPECT_EQ(CellCorner(Form, 0, 8), 0xFFFFFF);
}

TEST_F(NineStarWindow, YearRuleShowsAtOnceButIsNotStored)
{
    ReadDymd = 19840210;
    ReadDhms = 120000;
    Form->CRTOut();
    EXPECT_EQ(Sangen.Star[0], 7);
    Form->N28->Click();
    EXPECT_EQ(Sangen.Star[0], 9);
    EXPECT_FALSE(rtl::FileExists(Dir + SangenSetteiFileName));
    Form->ModeItem[2]->Click();
    EXPECT_TRUE(Form->ModeItem[2]->Checked());
    TSangenSettei back;
    SangenSetteiRead(Dir + SangenSetteiFileName, back);
    EXPECT_EQ(back.YearRule, 1);
    EXPECT_EQ(back.DayStarMode, 2);
}

TEST_F(NineStarWindow, ResizeRedrawsWithANewUnitAndPrintingWritesAPage)
{
    const int32_t before = Form->U;
    Form->SetBounds(0, 0, 600, 420);
    vcltest::ProcessEvents();
    EXPECT_LT(Form->U, before);
    EXPECT_EQ(Form->Image1->Picture->Width(), Form->ClientWidth());

    vcl::TPrinter* printer = vcl::Printer();
    if (!printer->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript script;
    script->ThenAnswer(vcl::mrOk);
    printer->OutputFileName = Dir + "chart.pdf";
    Form->Print1->Click();
    printer->OutputFileName.clear();
    std::filesystem::copy_file(Dir + "chart.pdf", std::string(TEST_OUTPUT_DIR) + "/nine_star_chart.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(rtl::FileExists(Dir + "chart.pdf"));
    EXPECT_FALSE(Form->Printing);
    EXPECT_EQ(Form->Margin, 20);  // the page was drawn with the printer margin
    EXPECT_GT(std::filesystem::file_size(Dir + "chart.pdf"), 2000u);

    // With no file named, the page goes into the output folder under the program's name.
    vmqxBaseSettei.OUTPUTDAT = Dir + "out/";
    std::filesystem::create_directories(vmqxBaseSettei.OUTPUTDAT);
    printer->Title.clear();
    script->ThenAnswer(vcl::mrOk);  // the print dialog
    script->ThenAnswer(vcl::mrOk);  // where the PDF went
    Form->Print1->Click();
    EXPECT_EQ(printer->LastOutputFile(), Dir + "out/三元九星.pdf");
    EXPECT_TRUE(rtl::FileExists(Dir + "out/三元九星.pdf"));
    printer->PdfFolder.clear();
}

// Pictures for a person to look at: every scheme at the default size and at a small one, with a
// long place name in the header (it must shrink to fit, not run off the picture).
TEST_F(NineStarWindow, ChartPictures)
{
    std::filesystem::create_directories(SCREENSHOT_DIR);
    Settei.PlaceName = "北海道札幌市中央区北一条西";
    Settei.Longitude = 141.35;
    const std::string shot = std::string(SCREENSHOT_DIR) + "/nine_star_";
    Form->N13->Click();
    ASSERT_TRUE(vcltest::Grab(Form, shot + "black_1120x760.png"));
    Form->N15->Click();
    ASSERT_TRUE(vcltest::Grab(Form, shot + "navy_1120x760.png"));
    Form->N14->Click();
    ASSERT_TRUE(vcltest::Grab(Form, shot + "white_1120x760.png"));
    Form->SetBounds(0, 0, 560, 400);
    vcltest::ProcessEvents();
    ASSERT_TRUE(vcltest::Grab(Form, shot + "white_560x400.png"));
    Form->N13->Click();
    ASSERT_TRUE(vcltest::Grab(Form, shot + "black_560x400.png"));

    // The header fits the picture: nothing is drawn in its last column but the background.
    const int w = Form->Image1->Picture->Width();
    for (int y = 0; y < Form->U; ++y) EXPECT_EQ(Form->Image1->Canvas->GetPixel(w - 2, y), 0x000000) << y;
}

// The header's pieces (moment, day-star mode, year rule, place, longitude) stand apart: before
// each, at least the width of two blanks is background, whichever year rule is shown.
TEST_F(NineStarWindow, HeaderPiecesStandApart)
{
    Settei.PlaceName = "東京";
    Settei.Longitude = 139.745;
    for (int32_t rule : {1, 0}) {
        SCOPED_TRACE(rule);
        Settei.YearRule = rule;
        Form->CRTOut();
        const std::string header = SangenHeaderText(ReadDymd, ReadDhms, Settei);
        vcl::TCanvas* c = Form->Image1->Canvas;
        const int u = Form->U;
        const int height = static_cast<int>(1.5 * u);
        c->Font->Name = Settei.FontName;
        c->Font->Height = height;
        ASSERT_LE(c->TextWidth(header), Form->Image1->Width() - 2 * u);  // drawn at its full height
        const int blanks = c->TextWidth("  ");
        auto blankColumn = [&](int x) {
            for (int y = 0; y < height; ++y)
                if (c->GetPixel(x, y) != static_cast<vcl::TColor>(Form->Colors.Background)) return false;
            return true;
        };
        std::vector<std::string> pieces = {"暦", "東京", "経度"};
        if (rule == 1) pieces.push_back(YearRuleName[1]);
        for (const std::string& piece : pieces) {
            SCOPED_TRACE(piece);
            const size_t at = header.find(piece);
            ASSERT_NE(at, std::string::npos) << header;
            const int x = u + c->TextWidth(header.substr(0, at));  // where the piece begins
            int gap = 0;
            while (x - 1 - gap > u && blankColumn(x - 1 - gap)) ++gap;
            EXPECT_GE(gap, blanks) << header;
        }
    }
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, std::string(SCREENSHOT_DIR) + "/nine_star_header_year_rule.png"));
}

// The named menu handlers reach the shared ones.
TEST_F(NineStarWindow, NamedHandlersPickStarsSchemesAndModes)
{
    // Called on a local pointer: GCC 12's vptr check of `(Form->*handler)(...)` takes the
    // handler's address for the fixture and stops the sanitizer pass with a false report.
    TForm1* const form = Form;
    using THandler = void (TForm1::*)(vcl::TObject*);
    const std::array<THandler, 9> stars{&TForm1::N2Click, &TForm1::N3Click, &TForm1::N4Click,
                                        &TForm1::N6Click, &TForm1::N7Click, &TForm1::N8Click,
                                        &TForm1::N9Click, &TForm1::N10Click, &TForm1::N11Click};
    for (size_t i = 0; i < stars.size(); ++i) {
        (form->*stars[i])(form);
        EXPECT_EQ(NatalStar, static_cast<int32_t>(i + 1));
        EXPECT_TRUE(Form->StarItem[i]->Checked());
    }
    const std::array<THandler, 3> schemes{&TForm1::N13Click, &TForm1::N14Click, &TForm1::N15Click};
    for (size_t i = 0; i < schemes.size(); ++i) {
        (form->*schemes[i])(form);
        EXPECT_EQ(Settei.ColorScheme, static_cast<int32_t>(i));
    }
    const std::array<THandler, 4> modes{&TForm1::N19Click, &TForm1::N20Click, &TForm1::N21Click, &TForm1::N22Click};
    for (size_t i = 0; i < modes.size(); ++i) {
        (form->*modes[i])(form);
        EXPECT_EQ(Settei.DayStarMode, static_cast<int32_t>(i));
        EXPECT_TRUE(Form->ModeItem[i]->Checked());
    }
    // the menu items reach them through the same member pointers
    Form->StarItem[2]->Click();
    EXPECT_EQ(NatalStar, 3);
    Form->ModeItem[1]->Click();
    EXPECT_EQ(Settei.DayStarMode, 1);
}

// The date and time typed into the 日時入力 dialog: an impossible date or time is carried into
// the next unit, and the reading, its header and the stored moment all name that real moment.
TEST_F(NineStarWindow, TypedReadingMomentIsTheCarriedRealMoment)
{
    struct TCase {
        const char* Name;
        const char* Date;
        const char* Time;
        double WantDymd, WantDhms;
        const char* WantHeader;
    };
    const TCase cases[] = {
        {"a real date stays", "20240621", "93000", 20240621, 93000, "2024年06月21日09時30分00秒"},
        {"month 13, day 45", "20241345", "120000", 20250214, 120000, "2025年02月14日12時00分00秒"},
        {"30 February of a leap year", "20240230", "0", 20240301, 0, "2024年03月01日00時00分00秒"},
        {"24:75 runs into the next day", "20231231", "247500", 20240101, 11500, "2024年01月01日01時15分00秒"},
        {"day 0 is the month's last day before", "20240300", "120000", 20240229, 120000,
         "2024年02月29日12時00分00秒"},
    };
    // The dialog reads the installation's base settings and month table from the program folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::string folder = vcl::Application->ProgramFolder;
    vcl::Application->ProgramFolder = vcltest::SuiteDir();
    std::filesystem::current_path(vcltest::SuiteDir());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ReadDymd = 20240101;
        ReadDhms = 3000;
        vcltest::OnNextModal([&](vcl::TForm* f) {
            auto* d = static_cast<TEV64vmqxcommB2::TForm93*>(f);
            d->Edit1->Text = c.Date;
            d->Edit2->Text = c.Time;
            d->Button1Click(d);
        });
        Form->N16Click(Form);
        EXPECT_DOUBLE_EQ(ReadDymd, c.WantDymd);
        EXPECT_DOUBLE_EQ(ReadDhms, c.WantDhms);
        const std::string header = SangenHeaderText(ReadDymd, ReadDhms, Settei);
        EXPECT_EQ(header.substr(0, std::string(c.WantHeader).size()), c.WantHeader) << header;
    }
    std::filesystem::current_path(previous);
    vcl::Application->ProgramFolder = folder;
}

// A damaged hand-over file is named with its path and what to do; the person is the present
// moment at the home place, as without the file.
TEST(NineStarStartUp, ADamagedHandOverFileIsNamedAndThePersonIsThePresentMoment)
{
    const std::string dir = vcltest::TempDir("nine_star_handover");
    std::ofstream(dir + "VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        vcltest::SuiteDir() + "/VmqxTEV64.dat", {{"SYS", dir}, {"EPH", NINE_STAR_EPHEMERIS}});
    const std::string intact = rtl::ToAnsi("19840209 203000  139.750  035.683 \"東京\",\"山田花子\",\"\",1\r\n");
    const std::string impossible = rtl::ToAnsi("19840209 203000  239.750  035.683 \"東京\",\"山田花子\",\"\",1\r\n");
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    const std::filesystem::path previous = std::filesystem::current_path();
    for (const auto& d : testsupport::HandOverDamages(intact, impossible)) {
        SCOPED_TRACE(d.Name);
        std::ofstream(dir + "NatDTemp.tmp", std::ios::binary | std::ios::trunc) << d.Bytes;
        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        auto* form = new TForm1(nullptr);
        vcltest::ShowForm(form);
        std::filesystem::current_path(dir);
        const size_t before = dialogs->Requests.size();
        form->StartUp(dir);
        std::filesystem::current_path(previous);
        ASSERT_EQ(dialogs->Requests.size(), before + 1);
        const std::string& text = dialogs->Requests.back().Text;
        EXPECT_NE(text.find(dir + "NatDTemp.tmp "), std::string::npos) << text;
        EXPECT_NE(text.find("人物を選び直してください"), std::string::npos) << text;
        EXPECT_EQ(Natal.Dymd, 20261215);
        EXPECT_EQ(Natal.Dhms, 222100);
        EXPECT_EQ(Natal.Dnam, "");
        EXPECT_DOUBLE_EQ(Natal.Dlon, TEV64vmqxcommA1::HomePlaceLongitude);
        delete form;
    }
}

// A settings file that cannot be taken and a hand-over file with a bad sex field: both are
// reported, and the program still starts with its defaults, the person and a drawn chart.
TEST(NineStarStartUp, BadFilesAreReportedAndTheChartIsDrawn)
{
    const std::string dir = vcltest::TempDir("nine_star_startup");
    std::ofstream(dir + "/VmqxTEV64.dat", std::ios::binary) << testsupport::BaseSettingsText(
        vcltest::SuiteDir() + "/VmqxTEV64.dat", {{"SYS", dir + "/"}, {"EPH", NINE_STAR_EPHEMERIS}});
    // Scheme line "navy" is no number: the file is not taken.
    std::ofstream(dir + "/TEV64Sangen.ivm") << "139.0\r\nnavy\r\nx\r\n 1\r\n 0\r\nx\r\n";
    // 1984-02-09 20:30 UT, sex "x".
    rtl::WriteAllLinesAtomic(dir + "/NatDTemp.tmp", {"19840209 203000 139.75 35.6833 \"東京\",\"山田花子\",\"\",x"});

    const std::filesystem::path previous = std::filesystem::current_path();
    std::string shown;
    auto saved = vcl::Application->OnException;
    vcl::Application->OnException = [&](vcl::TObject*, const std::exception& e) { shown = e.what(); };
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);  // the sex message
    dialogs->ThenAnswer(vcl::mrOk);  // the settings message
    auto* form = new TForm1(nullptr);
    vcltest::ShowForm(form);
    std::filesystem::current_path(dir);
    form->StartUp(dir);
    std::filesystem::current_path(previous);
    vcl::Application->OnException = saved;

    EXPECT_EQ(shown, "");
    ASSERT_EQ(dialogs->Requests.size(), 2u);
    EXPECT_EQ(dialogs->Requests[0].Text, HandOverBadSexMessage);
    const std::string& told = dialogs->Requests[1].Text;
    EXPECT_NE(told.find(dir + "/TEV64Sangen.ivm\r"), std::string::npos) << told;
    EXPECT_TRUE(testtext::EnglishWords(testtext::WithoutPaths(told)).empty()) << told;
    // The defaults (the home place), the person of the file (natal star 七赤 of 1984) and a chart on black.
    EXPECT_DOUBLE_EQ(Settei.Longitude, TEV64vmqxcommA1::HomePlaceLongitude);
    EXPECT_EQ(Settei.ColorScheme, 0);
    EXPECT_EQ(Natal.Dnam, "山田花子");
    EXPECT_EQ(Natal.Dsex, 0);
    EXPECT_EQ(NatalStar, 7);
    EXPECT_TRUE(form->StarItem[6]->Checked());
    EXPECT_TRUE(form->N13->Checked());
    EXPECT_GT(form->U, 0);
    EXPECT_EQ(form->Image1->Canvas->GetPixel(2, 2), 0x000000);
    delete form;
}

}  // namespace
