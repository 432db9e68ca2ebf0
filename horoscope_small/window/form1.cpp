// The main window's construction, start-up, closing, sizing and the single redraw.
#include "horoscope_small/window/form1.h"

#include <cmath>

#include "core/TEV64vmqxcommA1.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "dialogs/settings/form92.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/drawing/chart_write.h"
#include "horoscope_small/palette.h"
#include "horoscope_small/live_settings.h"
#include "horoscope_small/settings_file.h"
#include "horoscope_small/window/window_rules.h"
#include "platform/rtl/paths.h"

#include "horoscope_small/settings_window/form701.h"

namespace TEV64horon001 {

std::string CurrentDirP;
std::string LiveMark;
std::string LastClockText;
int32_t MouseHitIndex = NoHit;
int32_t HintIndex = NoHit;
int32_t HintMode = 0;
int32_t SabianDegree = -1;
TForm1* Form1 = nullptr;

namespace {

void Message(const std::string& text) { vcl::ShowMessage(text); }

}  // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Form1 = this;
    Caption = "ホロスコープ１重円　 Ｖesmiroth ＱＪ";
    Position = vcl::poScreenCenter;
    Font->Name = "ＭＳ ゴシック";
    Font->Height = -16;
    ClientWidth = 726;
    ClientHeight = 454;
    KeyPreview = true;

    Image1 = new vcl::TImage(this);
    Image1->Parent = this;
    Image1->Align = vcl::alClient;

    PrintDialog1 = new vcl::TPrintDialog(this);
    OpenTextFileDialog1 = new vcl::TOpenDialog(this);
    Timer1 = new vcl::TTimer(this);
    Timer1->Enabled = false;
    Timer1->Interval = 500;
    Timer1->OnTimer = [this](vcl::TObject* s) { Timer1Timer(s); };

    BuildMenus();

    Image1->PopupMenu = PopupMenu1;
    Image1->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
    Image1->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        Image1MouseDown(s, b, sh, x, y);
    };
    Image1->OnDblClick = [this](vcl::TObject* s) { Image1DblClick(s); };
    OnKeyPress = [this](vcl::TObject* s, char16_t& k) { FormKeyPress(s, k); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnClose = [this](vcl::TObject* s, vcl::TCloseAction& a) { FormClose(s, a); };
    FormCreate(this);
    // Only once the start-up has sized the window: a resize before it would draw a chart of
    // the clock's moment at a place not yet read.
    OnResize = [this](vcl::TObject* s) { FormResize(s); };
}

TForm1::~TForm1()
{
    if (ChartImage == Image1->Picture->Bitmap) ChartImage = nullptr;
    if (ShowChartMessage == &Message) ShowChartMessage = nullptr;
    // the settings window's redraw reaches this window; it goes with it
    TEV64horon701settei::Form701ChartWrite = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildMenus()
{
    MainMenu1 = new vcl::TMainMenu(this);
    auto item = [this](vcl::TMenuItem* parent, const std::string& caption, const char* shortCut,
                       vcl::TNotifyEvent click) {
        auto* m = new vcl::TMenuItem(this);
        m->Caption = caption;
        if (shortCut) m->ShortCut = vcl::TextToShortCut(shortCut);
        m->OnClick = std::move(click);
        parent->Add(m);
        return m;
    };
#define ON(handler) [this](vcl::TObject* s) { handler(s); }
    vcl::TMenuItem* root = MainMenu1->Items;
    N1 = item(root, "表示", nullptr, nullptr);
    N24 = item(N1, "出生データ読込", nullptr, ON(N24Click));
    N22 = item(N1, "時期表読込", nullptr, ON(N22Click));
    N15 = item(N1, "日付時刻入力", nullptr, ON(N15Click));
    N21 = item(N1, "計算地", nullptr, ON(N21Click));
    (void)item(N1, "-", nullptr, nullptr);
    N16 = item(N1, "座相線", "Ctrl+A", ON(N16Click));
    N18 = item(N1, "黄道座標", "F1", ON(N18Click));
    N19 = item(N1, "赤道座標", "F2", ON(N19Click));
    N20 = item(N1, "室座標", "F3", ON(N20Click));
    (void)item(N1, "-", nullptr, nullptr);
    close1 = item(N1, "閉じる", nullptr, ON(close1Click));

    N7 = item(root, "機能", nullptr, nullptr);
    N25 = item(N7, "天体配列", nullptr, ON(N25Click));
    (void)item(N7, "-", nullptr, nullptr);
    N2 = item(N7, "春分", "Ctrl+F5", ON(N2Click));
    N3 = item(N7, "夏至", "Ctrl+F6", ON(N3Click));
    N4 = item(N7, "秋分", "Ctrl+F7", ON(N4Click));
    N5 = item(N7, "冬至", "Ctrl+F8", ON(N5Click));
    N6 = item(N7, "次春分", "Ctrl+F9", ON(N6Click));
    (void)item(N7, "-", nullptr, nullptr);
    N8 = item(N7, "新月", "Ctrl+Z", ON(N8Click));
    N9 = item(N7, "上弦", "Ctrl+X", ON(N9Click));
    N10 = item(N7, "満月", "Ctrl+C", ON(N10Click));
    N11 = item(N7, "下弦", "Ctrl+V", ON(N11Click));
    N12 = item(N7, "次新月", "Ctrl+B", ON(N12Click));
    (void)item(N7, "-", nullptr, nullptr);
    N14 = item(N7, "現在時", "Ctrl+D", ON(N14Click));

    settei2 = item(root, "設定", "Ctrl+S", ON(settei2Click));
    kihonsettei = item(root, "基本設定", nullptr, ON(kihonsetteiClick));
    N123 = item(root, "印刷", nullptr, nullptr);
    N124 = item(N123, "座相線幅設定", nullptr, ON(N124Click));
    Print2 = item(N123, "印刷", "Ctrl+P", ON(Print2Click));
    help = item(root, "バージョン", nullptr, ON(helpClick));
    close2 = item(root, "閉じる", nullptr, ON(close1Click));
    Menu = MainMenu1;

    PopupMenu1 = new vcl::TPopupMenu(this);
    vcl::TMenuItem* pop = PopupMenu1->Items;
    N108 = item(pop, "座相", nullptr, ON(N108Click));
    N109 = item(pop, "感受点意味", nullptr, nullptr);
    N112 = item(N109, "人物", nullptr, ON(N112Click));
    N113 = item(N109, "物品", nullptr, ON(N113Click));
    N114 = item(N109, "場所", nullptr, ON(N114Click));
    N115 = item(N109, "動植物", nullptr, ON(N115Click));
    N117 = item(N109, "その他", nullptr, ON(N117Click));
    N116 = item(N109, "宝石金属色等", nullptr, ON(N116Click));
    N110 = item(pop, "ハウス状況", nullptr, ON(N110Click));
    N111 = item(pop, "ハウス意味", nullptr, ON(N111Click));
#undef ON
    PopupMenu1->OnPopup = [this](vcl::TObject* s) { PopupMenu1Popup(s); };
    PopupMenu1->AutoPopup = false;  // nothing under the mouse yet
}

void TForm1::FormCreate(vcl::TObject*)
{
    CurrentDirP = rtl::IncludeTrailingSlash(vcl::Application ? vcl::Application->ProgramFolder : rtl::ProgramFolder());
    TEV64horon701settei::Palette = PaletteFactoryColours;
    ShowChartMessage = &Message;
    ChartImage = Image1->Picture->Bitmap;
    LiveMark.clear();
    LastClockText.clear();
    MouseHitIndex = NoHit;
    HintIndex = NoHit;
    SabianDegree = -1;

    // The base settings, with one round through the basic settings dialog; the program goes on
    // with what it has when they are still missing.
    const bool settingsRead = TEV64vmqxcommB1::StartUpSettei(BaseSettei) == 0;
    // Missing settings are told above; common texts missing or damaged behind settings that were
    // read are named here (the window's texts would stand blank without a word otherwise).
    const std::string commonTexts = BaseSettei.SYSTEMDAT + "langu/TEV64common." + BaseSettei.LANGUAGES;
    if (TEV64vmqxcommA1::LanguageDataRead(commonTexts, LanguageDataStr2) != 0 && settingsRead)
        Message(TEV64vmqxcommA1::LanguageFileMissingText(commonTexts));

    double today = 0, now = 0;
    TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, today, now);
    ChartData.Dymd = today;
    ChartData.Dhms = now;
    ChartData.Dnam.clear();
    MomentIsPresent = true;
    // The home place, until the place file of the program folder names another.
    TEV64vmqxcommA1::TakeHomePlace(ChartData);
    ChartData.Dnay.clear();

    // Until the settings are read the window keeps its design size.
    HoronSettei.CWX = 640;
    HoronSettei.CWY = 460;
    const std::string settingsPath = rtl::IncludeTrailingSlash(BaseSettei.SYSTEMDAT) + SettingsFileName;
    const bool settingsThere = TEV64vmqxcommA1::IsAnythingAt(settingsPath);
    const bool sizeStored = StartupFilesRead(CurrentDirP, BaseSettei.SYSTEMDAT, today);
    SetteiToLiveState(HoronSettei);
    AspectLineSwitch = 1;
    AspectLineWidth = 1;

    if (HoronSettei.WSF == 1) {
        WindowState = vcl::wsMaximized;
    } else {
        if (!sizeStored && vcl::Screen) {
            const TWindowSize s = FirstStartSize(HoronSettei.CWX, HoronSettei.CWY, vcl::Screen->WorkAreaWidth,
                                                 vcl::Screen->WorkAreaHeight);
            HoronSettei.CWX = s.W;
            HoronSettei.CWY = s.H;
        }
        Width = HoronSettei.CWX;
        Height = HoronSettei.CWY;
    }
    Recompute();
    // (only where there was no file: one that was there is written at close as before -- a
    // damaged one, moved aside, anew; one that holds the same already is left alone)
    StartSetteiLines.clear();
    if (!settingsThere) StartSetteiLines = ClosingSetteiLines(ClosingSettei(true));
}

void TForm1::FormClose(vcl::TObject*, vcl::TCloseAction&)
{
    Timer1->Enabled = false;
    // Where there was no file, settings unchanged since the start are nothing to save (in an
    // installation the user may not write, settings the user never changed are not told at
    // every close).
    const std::string settingsPath = rtl::IncludeTrailingSlash(BaseSettei.SYSTEMDAT) + SettingsFileName;
    const bool changed = StartSetteiLines.empty() || ClosingSetteiLines(ClosingSettei(true)) != StartSetteiLines ||
                         TEV64vmqxcommA1::IsAnythingAt(settingsPath);
    HoronSettei = ClosingSettei(false);
    (void)ClosingFilesWrite(CurrentDirP, BaseSettei.SYSTEMDAT, changed);
}

THoronSettei TForm1::ClosingSettei(bool requested)
{
    THoronSettei settei = HoronSettei;
    if (WindowState == vcl::wsMaximized) {
        settei.WSF = 1;
    } else {
        // (requested: the size the program last gave the window, unless the user has resized it
        // since -- not what fitting it to the screen or framing it made of that size)
        settei.WSF = 0;
        settei.CWX = requested ? RequestedBounds().Width() : static_cast<int32_t>(Width);
        settei.CWY = requested ? RequestedBounds().Height() : static_cast<int32_t>(Height);
    }
    SetteiFromLiveState(settei);
    return settei;
}

void TForm1::FormResize(vcl::TObject* Sender) { ChartWrite(Sender); }

void TForm1::ChartWrite(vcl::TObject*)
{
    TEV64horon001::ChartWrite(Image1->Width, Image1->Height);
    Image1->Invalidate();
}

void TForm1::Recompute() { Recompute({}); }

void TForm1::Recompute(const std::function<void()>& change, TMomentKind moment)
{
    TChartChange kept;
    if (change) change();
    ChartCalc();
    SettleMoment(kept, moment);
    ChartWrite(this);
}

void TForm1::SettleMoment(TChartChange& kept, TMomentKind moment)
{
    const bool before = MomentIsPresent;
    if (moment != TMomentKind::Kept) MomentIsPresent = moment == TMomentKind::Present;
    if (!kept.Settle()) MomentIsPresent = before;
}

void TForm1::WMSysCommand(vcl::TWMSysCommand& Message)
{
    if ((Message.CmdType & 0xFFF0u) == vcl::SC_MINIMIZE) WindowState = vcl::wsMinimized;
    vcl::TForm::WMSysCommand(Message);
}

}  // namespace TEV64horon001
