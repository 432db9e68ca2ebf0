#include "compatibility/window/form1.h"

#include <algorithm>

#include "compatibility/aisyou_files.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/window/window_rules.h"
#include "core/missing_file_texts.h"
#include "dialogs/settings/startup.h"
#include "horoscope_small/palette.h"
#include "timetable/folders.h"

namespace TEV64aisyou1 {

namespace A1 = TEV64vmqxcommA1;

std::array<int32_t, 36> Palette{};
int32_t DraggedColour = 0;
std::function<A1::NatalDataRecord(bool)> CoisNatalDataHook;
std::function<bool(A1::UvmqxBaseSettei&)> BasicSetteiHook;
TForm1* Form1 = nullptr;

namespace {


// Height of the button row under the tabs.
constexpr int ButtonRowHeight = 36;

void ShowPlainMessage(const std::string& text) { vcl::ShowMessage(text); }

}  // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Position = vcl::poScreenCenter;
    KeyPreview = true;
    Font->Name = "ＭＳ ゴシック";
    Font->Height = -13;

    PageControl1 = new vcl::TPageControl(this);
    PageControl1->Parent = this;
    auto sheet = [this] {
        auto* s = new vcl::TTabSheet(this);
        s->PageControl = PageControl1;
        return s;
    };
    TabSheet1 = sheet();
    TabSheet2 = sheet();
    TabSheet3 = sheet();
    TabSheet4 = sheet();
    TabSheet5 = sheet();
    auto image = [this](vcl::TTabSheet* s) {
        auto* i = new vcl::TImage(this);
        i->Parent = s;
        // The sheets take their size from the page control after the window's own resize: each
        // picture is redrawn when its sheet has its new size.
        s->OnResize = [this, i](vcl::TObject*) { SheetResize(i); };
        return i;
    };
    Image1 = image(TabSheet1);
    Image2 = image(TabSheet2);
    Image3 = image(TabSheet3);
    Image4 = image(TabSheet4);
    Image1->OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        Image1MouseUp(s, b, sh, x, y);
    };
    PageControl1->OnChange = [this](vcl::TObject* s) { PageControl1Change(s); };

    auto button = [this](vcl::TNotifyEvent click) {
        auto* b = new vcl::TButton(this);
        b->Parent = this;
        b->OnClick = std::move(click);
        return b;
    };
    Button4 = button([this](vcl::TObject* s) { Button4Click(s); });
    Button5 = button([this](vcl::TObject* s) { Button5Click(s); });
    Button3 = button([this](vcl::TObject* s) { Button3Click(s); });
    StaticText157 = new vcl::TStaticText(this);
    StaticText157->Parent = this;
    StaticText157->Alignment = vcl::taCenter;
    StaticText157->Cursor = vcl::crHandPoint;
    StaticText157->OnClick = [this](vcl::TObject* s) { StaticText157Click(s); };
    Button21 = button([this](vcl::TObject* s) { Button21Click(s); });
    Button1 = button([this](vcl::TObject* s) { Button1Click(s); });

    BuildSettingsTab();
    ColorDialog1 = new vcl::TColorDialog(this);

    OnResize = [this](vcl::TObject* s) { FormResize(s); };
    OnKeyPress = [this](vcl::TObject* s, char16_t& k) { FormKeyPress(s, k); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };

    ClientWidth = 608;
    ClientHeight = 456;
    // The window keeps no size between runs: it opens at the largest Page Up size that fits the
    // screen.
    if (vcl::Screen) {
        const TWindowSize s = StartWindowSize({Width(), Height()}, {vcl::Screen->WorkAreaWidth(), vcl::Screen->WorkAreaHeight()});
        SetBounds(Left(), Top(), s.Width, s.Height);
    }
    LayoutControls();
    FormCreate(this);
}

TForm1::~TForm1()
{
    // The sheets go before the pictures on them; their last resizes must not draw.
    for (vcl::TTabSheet* s : {TabSheet1, TabSheet2, TabSheet3, TabSheet4}) s->OnResize = nullptr;
    OnResize = nullptr;
}

void TForm1::LayoutControls()
{
    const int w = std::max(200, static_cast<int>(ClientWidth()));
    const int h = std::max(120, static_cast<int>(ClientHeight()));
    PageControl1->SetBounds(0, 0, w, h - ButtonRowHeight);
    const int y = h - ButtonRowHeight + 4;
    // The product label takes what the buttons leave; at the design width it shows whole.
    Button4->SetBounds(4, y, 88, 28);
    Button5->SetBounds(96, y, 88, 28);
    Button3->SetBounds(188, y, 64, 28);
    StaticText157->SetBounds(256, y + 5, std::max(40, w - 256 - 168), 20);
    Button21->SetBounds(w - 164, y, 84, 28);
    Button1->SetBounds(w - 76, y, 72, 28);
    for (vcl::TImage* i : {Image1, Image2, Image3, Image4}) FitImage(i);
}

bool TForm1::FitImage(vcl::TImage* image)
{
    auto* s = static_cast<vcl::TWinControl*>(image->Parent());
    const int w = std::max(1, static_cast<int>(s->ClientWidth()));
    const int h = std::max(1, static_cast<int>(s->ClientHeight()));
    if (image->Width() == w && image->Height() == h) return false;
    image->SetBounds(0, 0, w, h);
    return true;
}

void TForm1::SheetResize(vcl::TImage* image)
{
    if (!ListBox1 || !FitImage(image)) return;
    ChartTabsDraw();
}

void TForm1::FormCreate(vcl::TObject*)
{
    ProgramFolder = TEV64timeasp1::AddPathDirectory(vcl::Application->ProgramFolder);
    Palette = TEV64horon001::PaletteFactoryColours;
    ShowAisyouMessage = ShowPlainMessage;

    // Missing or damaged settings are told there, with one round through the basic settings
    // dialog; without any, the program works with the installation's
    // folders, ephemeris and zone.
    const bool settingsRead = TEV64vmqxcommB1::StartUpSettei(BaseSettei, BasicSetteiHook, &vcl::ShowMessage) == 0;
    CommonLanguage = {};
    AisyouLanguage = {};
    // Language files missing or damaged behind settings that were read are named here, in fixed
    // words (the window would stand without a word otherwise).
    std::vector<std::string> unreadTexts;
    if (AisyouLanguageRead(unreadTexts) != 0 && settingsRead)
        for (const std::string& path : unreadTexts) vcl::ShowMessage(A1::LanguageFileMissingText(path));
    LanguageDataStr = AisyouLanguage;  // the drawings' copy of the program's texts
    Zone = BaseSettei.ddu;
    SetCaptions();

    StartPersonsRead(PersonA, PersonB);

    (void)AisyouSetteiRead(0);
    AisyouNameRead();

    double today = 0, now = 0;
    AisyouNow(today, now);
    AisyouReset();
    AisyouStartMoments(today);

    PageControl1->ActivePageIndex = 0;
    Button3->Enabled = true;
    ListBox1->Items->Clear();
    for (const std::string& name : AisyouNames) ListBox1->Items->Add(name);
    ListBox1->ItemIndex = 0;
    ChartTabsDraw();
    SetteiView();
    ColourGridsView();
}

void TForm1::SetCaptions()
{
    // A text the language files do not give (they are missing) leaves the installation's
    // Japanese caption, so that no tab or button stands blank.
    const auto text = [](int32_t n, const char* fixed) {
        std::string t = AisyouText(n);
        return t.empty() ? std::string(fixed) : t;
    };
    Caption = text(0, "相性チャート");
    TabSheet1->Caption = text(21, "相性座相");
    TabSheet2->Caption = text(42, "相性上昇点");
    TabSheet3->Caption = text(22, "相性ハーフサム");
    TabSheet4->Caption = text(45, "座興相性");
    TabSheet5->Caption = text(23, "設定");
    Button4->Caption = text(2, "出生Ａ変更");
    Button5->Caption = text(3, "出生Ｂ変更");
    Button3->Caption = text(1, "印 刷");
    StaticText157->Caption = text(5, "Ｖesmiroth QJ 相性座相");
    Button21->Caption = text(4, "基本設定");
    Button1->Caption = CommonLanguage[0].empty() ? std::string("終 了") : CommonLanguage[0];

    Label24->Caption = text(24, "表示色設定");
    Label25->Caption = text(25, "ハーモ数");
    Label26->Caption = text(26, "許容度");
    Label27->Caption = text(27, "ハーフサム");
    Label28->Caption = text(6, "座相許容度");
    Label28->Caption = text(28, "座相許容度");
    Button6->Caption = text(29, "白");
    Button22->Caption = text(30, "黒");
    Button13->Caption = text(31, "その他");
    Button7->Caption = text(32, "背景色");
    Button8->Caption = text(33, "線色");
    Button9->Caption = text(34, "数値色");
    Button10->Caption = text(35, "星座宮色");
    Button11->Caption = text(36, "感受点色");
    Label37->Caption = text(37, "ドラッグで色を設定");
    Button12->Caption = text(38, "吉軸色");
    Button14->Caption = text(39, "凶軸色");
    Button40->Caption = text(40, "読込");
    Button41->Caption = text(41, "記憶");
    Label7->Caption = text(7, "ワイド");
    Label8->Caption = text(8, "タイト");
    StringGrid4->Cells[0][1] = text(7, "ワイド");
    StringGrid4->Cells[0][2] = text(8, "タイト");
}

void TForm1::ChartTabsDraw()
{
    if (!Image1) return;
    TAisyouRedraw redraw;  // one message for a failed read, however many tabs read
    const struct {
        vcl::TImage* Image;
        void (*Draw)(vcl::TCanvas*, int32_t, int32_t);
    } tabs[] = {{Image1, AspectGridDraw}, {Image3, HalfSumDraw}, {Image2, AscendantDraw}, {Image4, ZakyouDraw}};
    for (const auto& t : tabs) {
        const int w = std::max(1, static_cast<int>(t.Image->Width()));
        const int h = std::max(1, static_cast<int>(t.Image->Height()));
        t.Image->Picture->Bitmap->SetSize(w, h);
        t.Draw(t.Image->Canvas, w, h);
        if (t.Image == Image1) AspectGridCell = Cell;
        t.Image->Invalidate();
    }
}

void TForm1::FormResize(vcl::TObject*)
{
    if (!ListBox1) return;  // still under construction
    LayoutControls();
    ChartTabsDraw();
    SetteiView();
}

void TForm1::PageControl1Change(vcl::TObject*)
{
    Button3->Enabled = PageControl1->ActivePageIndex() != 4;
    SetteiView();
    ChartTabsDraw();
}

void TForm1::Button21Click(vcl::TObject* Sender)
{
    // The dialog and the restart are one change of the charts: settings whose ephemeris file
    // refuses them leave the charts as they were.
    ChartChange([this, Sender] {
        const std::array<NatalDataRecord, 2> persons{PersonA, PersonB};
        const double zoneBefore = Zone;
        if (BasicSetteiHook) BasicSetteiHook(BaseSettei);
        FormCreate(Sender);
        // A person whose file could not be written is not taken back from that file.
        KeepPersonsOnlyInMemory(persons, zoneBefore);
    });
}

void TForm1::Button1Click(vcl::TObject*)
{
    Close();
}

}  // namespace TEV64aisyou1
