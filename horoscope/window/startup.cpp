// Start-up of the chart window, the layout of the panes, the menu state, the shortcuts, the redraw
// and the chart of the command line.
#include "horoscope/window/form001.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/TEV64vmqxcommA1.h"
#include "core/missing_file_texts.h"
#include "dialogs/settings/form92.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/damaged_files.h"
#include "horoscope/chart/tab_files.h"
#include "horoscope/chart/tabs.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/settings/window_sizes.h"
#include "horoscope/window/menu_tree.h"
#include "platform/rtl/paths.h"

#if __has_include("horoscope/settings/TEV64nptKZ701settei.h")
#include "horoscope/settings/TEV64nptKZ701settei.h"
#define CHART_WINDOW_HAS_SETTINGS 1
#endif

namespace TEV64nptKZ001chartnpt {

namespace {

using TEV64vmqxcommA1::LanguageDataRead;

// Today as yyyymmdd and now as hhnnss in the zone of the base settings.
void PresentLocal(double& ymd, double& hms) { TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, ymd, hms); }

// A whole decimal number with an optional sign and nothing else; false otherwise.
bool WholeNumber(const std::string& s, double& value)
{
    size_t i = 0;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) i = 1;
    if (i >= s.size() || s.size() - i > 9) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    value = std::stod(s);
    return true;
}

std::string Param(const std::vector<std::string>& params, size_t i) { return i < params.size() ? params[i] : std::string(); }

}  // namespace

std::string WindowTitle() { return LanguageDataStr[0].empty() ? std::string(ProgramTitle) : LanguageDataStr[0]; }

std::string SystemFolderMissingText(const std::string& folder, const std::string& ownTexts)
{
    return "システムデータのフォルダ " + folder + " が見つかりません。言語ファイル " + ownTexts +
           " も設定のファイルも読めないので、メニューや表示の文字は決まった日本語のもののほかは出ず、設定は初期値で動作します。"
           "基本設定のシステムデータのフォルダを確かめてください。";
}

TCommandLineMoment CommandLineMoment(const std::vector<std::string>& params)
{
    TCommandLineMoment m;
    for (size_t i = 2; i < 7; ++i) m.Title += Param(params, i);
    const std::string date = Param(params, 0);
    const std::string time = Param(params, 1);
    double d = 0, t = 0;
    if (!WholeNumber(date, d)) {
        m.Error = "コマンドラインの日付が数値ではありません: \"" + date + "\"";
        return m;
    }
    if (!WholeNumber(time, t) || t < 0) {
        m.Error = "コマンドラインの時刻が数値ではありません: \"" + time + "\"";
        return m;
    }
    const double a = std::fabs(d);
    const double year = std::floor(a / 10000) * (d < 0 ? -1 : 1);
    const int month = static_cast<int>(std::fmod(std::floor(a / 100), 100));
    const int day = static_cast<int>(std::fmod(a, 100));
    const bool dateOk = a < 1e8 && month >= 1 && month <= 12 && day >= 1 &&
                        day <= TEV64vmqxcommA1::tn2[static_cast<size_t>(month)]
                                                   [static_cast<size_t>(TEV64vmqxcommA1::Uruu(year, 0))];
    if (!dateOk) {
        m.Error = "コマンドラインの日付が正しくありません (yyyymmdd): " + date;
        return m;
    }
    const int hh = static_cast<int>(t / 10000), nn = static_cast<int>(std::fmod(t / 100, 100)),
              ss = static_cast<int>(std::fmod(t, 100));
    // second 60 stands for an inserted leap second
    if (t >= 1e6 || hh > 23 || nn > 59 || ss > 60) {
        m.Error = "コマンドラインの時刻が正しくありません (hhnnss): " + time;
        return m;
    }
    m.Dymd = d;
    m.Dhms = t;
    return m;
}

int32_t TabInUse(int32_t index) noexcept { return std::clamp(index, 0, std::max(0, ChartTabCount - 1)); }

void TForm001::FormCreate(vcl::TObject*)
{
    CurrentDirStr = vcl::Application ? vcl::Application->ProgramFolder : rtl::ProgramFolder();
    for (int i = -1; i <= 100; ++i) {
        ChartV[i].Gousei = 0;
        ChartV[i].Hogo = false;
    }
    for (int p = 24; p <= 47; ++p) {
        Vbyte[p][2] = 1;
        Vbyte2[p][2] = 1;
        KVbyte[p][2] = 1;
        KVbyte2[p][2] = 1;
    }
    for (int i = 0; i <= 9; ++i) aspectusetemp[static_cast<size_t>(i)] = 0;
    ChartV[ChartTabNumber].dhp = 24;
    ChartV[ChartTabNumber].HMN = 1;

    // It says so itself when the settings are missing; language files missing behind settings
    // that were read are named here (the window would stand without a word otherwise).
    const bool settingsRead = TEV64vmqxcommB1::StartUpSettei(BaseSettei) == 0;
    const std::string commonTexts = BaseSettei.SYSTEMDAT + "langu/TEV64common." + BaseSettei.LANGUAGES;
    const std::string ownTexts = BaseSettei.SYSTEMDAT + "langu/" + ProgramPrefix + "." + BaseSettei.LANGUAGES;
    const bool commonRead = LanguageDataRead(commonTexts, LanguageDataStr2) == 0;
    const bool ownRead = LanguageDataRead(ownTexts, LanguageDataStr) == 0;
    // (an empty folder name is the program folder, the current one)
    if (settingsRead && !BaseSettei.SYSTEMDAT.empty() && !rtl::DirectoryExists(BaseSettei.SYSTEMDAT)) {
        vcl::ShowMessage(SystemFolderMissingText(BaseSettei.SYSTEMDAT, ownTexts));
    } else {
        // a file missing, damaged or cut short fails its read, and the text tells which
        if (settingsRead && !commonRead) vcl::ShowMessage(TEV64vmqxcommA1::LanguageFileMissingText(commonTexts));
        if (settingsRead && !ownRead) vcl::ShowMessage(TEV64vmqxcommA1::LanguageFileMissingText(ownTexts));
    }

    auto common = [](int n) { return LanguageDataStr2[static_cast<size_t>(n)]; };
    for (int i = 0; i < 10; ++i) TPROG[static_cast<size_t>(i)] = common(200 + i);
    for (int i = 0; i < 10; ++i) TTRAN[static_cast<size_t>(i)] = common(210 + i);
    for (int i = 0; i < 11; ++i) THOUSE[static_cast<size_t>(i)] = common(220 + i);
    THOUSE[11] = common(192);
    for (int i = 0; i < 20; ++i) APC[static_cast<size_t>(i)] = common(231 + i);
    for (int i = 0; i < 20; ++i) apsTR[static_cast<size_t>(i)] = common(251 + i);
    for (int i = 0; i < 12; ++i) mpPointName[static_cast<size_t>(i)] = common(271 + i);
    for (int i = 0; i < 40; ++i) mp40s[static_cast<size_t>(i)] = common(283 + i);
    for (int i = 0; i < 3; ++i) Tinode[static_cast<size_t>(i)] = common(323 + i);

    Caption = WindowTitle();
    ApplyMenuCaptions();

    if (std::trunc(StringToFloatN(BaseSettei.NATALMEMR)) == 1) {
        NatalDataRecord& r = ChartV[0].NData1[0];
        PresentLocal(r.Dymd, r.Dhms);
        r.Dnam.clear();
        r.Dnay.clear();
        TEV64vmqxcommA1::TakeHomePlace(r);
    }
    // The transit of the first tab: the present moment at the home place of the installation.
    PresentLocal(ChartV[0].TData.Dymd, ChartV[0].TData.Dhms);
    TEV64vmqxcommA1::TakeHomePlace(ChartV[0].TData);

#ifdef CHART_WINDOW_HAS_SETTINGS
    (void)TEV64nptKZ701settei::Dhoro3nptInsRead(Dhoro3nptInsNumber);
    (void)TEV64nptKZ701settei::Dhoro3nptInsCaptionRead();
#endif
    if (const std::string problem =
            TabFileProblemText(StartupFilePath(), ReadStartupHoroscopeData(), TTabFileRead::AtStart);
        !problem.empty())
        vcl::ShowMessage(problem);
    // A first tab that has never held a person (date 0 is no date; a fresh start-up file holds
    // no tab) shows the present moment rather than failing to find day 0 in the ephemeris.
    if (ChartV[0].NData1[0].Dymd == 0) {
        NatalDataRecord& r = ChartV[0].NData1[0];
        PresentLocal(r.Dymd, r.Dhms);
        TEV64vmqxcommA1::TakeHomePlace(r);
    }

    TabSet();
    ChartTabNumber = TabInUse(FastChartType);
    SelectTabInStrip(ChartTabNumber);

    // The fixed equinox: the start of the current month, unless the equinox is fixed to an epoch
    // (BUNTEN 4) that the settings slot or the start-up file brought along.
    if (BaseSettei.BUNTEN != 4 || SyunbuntenTime == 0) {
        double today = 0, now = 0;
        PresentLocal(today, now);
        SyunbuntenTime = TEV64vmqxcommA1::DYDTtoEphmerisTime(std::floor(today / 100) * 100 + 1, 0, BaseSettei.ddu, 0);
    }
    N130->Checked = ZasouSenMode != 0;
    ViewFastForm001();
    ChartTabNumber = TabInUse(FastChartType);
    SelectTabInStrip(ChartTabNumber);
    ResizeRedraw = 1;

    if (CommandLineParams.size() < 2) {
        ChartViewMode();
        ChartWrite(this);
        endsAfterStartup_ = !CommandLineParams.empty();
        return;
    }
    endsAfterStartup_ = true;
    CommandLineChart();
}

void TForm001::CommandLineChart()
{
    const TCommandLineMoment m = CommandLineMoment(CommandLineParams);
    if (!m.Error.empty()) {
        // A bad moment from the caller ends the program cleanly after saying so; no tab is made.
        vcl::ShowMessage(m.Error);
        return;
    }
    if (ChartTabCount >= ChartTabMax) {
        // Every tab holds a chart of the user's: the command-line chart overwrites none of them.
        vcl::ShowMessage(LanguageDataStr[496]);
        return;
    }
    ChartTabSource = ChartTabNumber;
    AddTab();
    ChartTabNumber = ChartTabCount - 1;
    ChartVal& v = ChartV[ChartTabNumber];
    v = ChartV[ChartTabSource];
    v.TData.Dymd = m.Dymd;
    v.TData.Dhms = m.Dhms;
    v.TabName = v.NData1[0].Dnam + m.Title;
    v.TData.Dnam = m.Title;
    ChartWrite(this);
    v.Vgamen = 0;
    GamenBunkatu = 0;
    ChartViewMode();
    ChartWrite(this);
    TabSet();
    MENUENCKeck();
    ShowModal();
    Close();
}

void TForm001::ViewFastForm001()
{
#ifdef CHART_WINDOW_HAS_SETTINGS
    (void)TEV64nptKZ701settei::LoadShortcuts();  // a missing file leaves no shortcuts
#endif
    setshotcut();
    Color = ChartColor.Back;
    if (ChartWindoeX == 0 || N148->Checked) {
        WindowState = vcl::wsMaximized;
        for (const char* n : {"N141", "N142", "N143", "N144", "N145", "N146", "N147", "N149"}) Item(n)->Checked = false;
        N148->Checked = true;
    } else {
        WindowState = vcl::wsNormal;
        Height = std::max(ChartWindoeY, 400);
        Width = std::max(ChartWindoeX, 640);
        namespace ws = TEV64nptKZ701settei;
        if (ChartWindoeX == ws::FactoryWindowWidth && ChartWindoeY == ws::FactoryWindowHeight && vcl::Screen) {
            // the frame around the picture as the window lays it out at this size
            Realign();
            ChartViewMode();
            const int frameWidth = Width - Image1->Width;
            const int frameHeight = Height - Image1->Height;
            if (const auto* p = ws::LargestFittingPreset(frameWidth, frameHeight, vcl::Screen->WorkAreaWidth,
                                                         vcl::Screen->WorkAreaHeight)) {
                SetBounds((vcl::Screen->Width - frameWidth - p->Width) / 2,
                          (vcl::Screen->Height - frameHeight - p->Height) / 2, frameWidth + p->Width,
                          frameHeight + p->Height);
                TickSizeItem(p->MenuItem);
            }
        }
    }
    ZahyoMode = 0;
    N101->Checked = true;
    N102->Checked = false;
    N103->Checked = false;
    SetCommandEnabled(N208, false);
    // No size mark for a 639 x 480 window: no size command makes it, and N143 names 1280 x 800.
    N131->Checked = DreamSpellView == 1;
    ChartV[TabInUse(ChartTabNumber)].TData.Dnam.clear();
    MENUENCKeck();
}

void TForm001::ChartViewMode()
{
    switch (GamenBunkatu) {
    case 0:
        Panel1->Height = Panel7->Height;
        Panel3->Width = Panel1->Width;
        break;
    case 1:
        Panel1->Height = Panel7->Height / 2;
        Panel3->Width = Panel1->Width / 2;
        Panel5->Width = Panel2->Width / 2;
        break;
    case 2:
        Panel1->Height = Panel7->Height / 2;
        Panel3->Width = Panel1->Width;
        Panel5->Width = Panel2->Width;
        break;
    case 3:
        Panel1->Height = Panel7->Height;
        Panel3->Width = Panel1->Width / 2;
        break;
    default:
        return;
    }
    Panel7->Realign();
    Panel1->Realign();
    Panel2->Realign();
}

void TForm001::FormResize(vcl::TObject*)
{
    if (ResizeRedraw != 1) return;
    if (HiddenClickCount != 0)
        Caption = WindowTitle() + " " + std::to_string(static_cast<int>(Image1->Width)) + "x" +
                  std::to_string(static_cast<int>(Image1->Height));
    Realign();
    ChartViewMode();
    ChartWrite(this);
}

void TForm001::MENUENCKeck()
{
    const ChartVal& v = ChartV[ChartTabNumber];
    N101->Checked = ZahyoMode == 0;
    N102->Checked = ZahyoMode == 2;
    N103->Checked = ZahyoMode == 4;
    SetCommandEnabled(N208, v.Gousei > 0);
    NA00->Checked = DosuHikaku == 0;
    NA01->Checked = DosuHikaku != 0;
    N110->Checked = v.Vgamen == 0;
    N112->Checked = v.Vgamen == 2;
    N113->Checked = v.Vgamen == 3;
    N114->Checked = v.Vgamen == 4;
    N116->Checked = v.Vgamen == 5;
    N117->Checked = v.Vgamen == 6;
    N118->Checked = v.Vgamen == 7;
    N115->Checked = v.Vgamen == 8;
    N131->Checked = DreamSpellView == 1;
    N151->Checked = GamenBunkatu == 0;
    N152->Checked = GamenBunkatu == 1;
    N153->Checked = GamenBunkatu == 2;
    N154->Checked = GamenBunkatu == 3;
    SetCommandEnabled(N201, v.Gousei <= 0);
    N200->Enabled = !v.Hogo;
    N300->Enabled = !v.Hogo;
}

void TForm001::setshotcut()
{
#ifdef CHART_WINDOW_HAS_SETTINGS
    for (const TEV64nptKZ701settei::TMenuShortcut& s : TEV64nptKZ701settei::ShortcutAssignments())
        if (vcl::TMenuItem* m = Item(s.MenuItem)) m->ShortCut = s.ShortCut;
#endif
}

void TForm001::ChartWrite(vcl::TObject*)
{
    if (ChartTabNumber < 0) return;
    ChartWritePanes();
    SelectTabInStrip(ChartTabNumber);
    if (ChartChangeDrawn()) {
        // The command's chart could not be computed: the charts as they were come back, names
        // and strip included, and are drawn again.
        ChartWritePanes();
        TabSet();
        MENUENCKeck();
    }
    // Why it could not is told now, over the charts the window shows.
    ChartChangeTellHeld();
}

void TForm001::SelectTabInStrip(int32_t index)
{
    if (index >= -1 && index < TabSet1->Tabs->Count) TabSet1->TabIndex = index;
}

}  // namespace TEV64nptKZ001chartnpt
