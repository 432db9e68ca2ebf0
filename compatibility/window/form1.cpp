#include "compatibility/window/form1.h"

#include <algorithm>

#include "compatibility/aisyou_files.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/window/window_rules.h"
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

constexpr const char* SettingsNeededText = "基本設定の必要があります";
constexpr const char* SettingsStillMissingText = "基本設定の必要があります。正常な動作ができません";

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

    if (A1::VMQXsettei(BaseSettei) != 0) {
        vcl::ShowMessage(SettingsNeededText);
        if (BasicSetteiHook) BasicSetteiHook(BaseSettei);
        if (A1::VMQXsettei(BaseSettei) != 0) vcl::ShowMessage(SettingsStillMissingText);
    }
    CommonLanguage = {};
    AisyouLanguage = {};
    (void)AisyouLanguageRead();
    LanguageDataStr = AisyouLanguage;  // the drawings' copy of the program's texts
    Zone = BaseSettei.ddu;
    SetCaptions();

    PersonA = NatDTempRead(PersonAFile);
    PersonB = NatDTempRead(PersonBFile);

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
    Caption = AisyouText(0);
    TabSheet1->Caption = AisyouText(21);
    TabSheet2->Caption = AisyouText(42);
    TabSheet3->Caption = AisyouText(22);
    TabSheet4->Caption = AisyouText(45);
    TabSheet5->Caption = AisyouText(23);
    Button4->Caption = AisyouText(2);
    Button5->Caption = AisyouText(3);
    Button3->Caption = AisyouText(1);
    StaticText157->Caption = AisyouText(5);
    Button21->Caption = AisyouText(4);
    Button1->Caption = CommonLanguage[0];

    Label24->Caption = AisyouText(24);
    Label25->Caption = AisyouText(25);
    Label26->Caption = AisyouText(26);
    Label27->Caption = AisyouText(27);
    Label28->Caption = AisyouText(6);
    Label28->Caption = AisyouText(28);
    Button6->Caption = AisyouText(29);
    Button22->Caption = AisyouText(30);
    Button13->Caption = AisyouText(31);
    Button7->Caption = AisyouText(32);
    Button8->Caption = AisyouText(33);
    Button9->Caption = AisyouText(34);
    Button10->Caption = AisyouText(35);
    Button11->Caption = AisyouText(36);
    Label37->Caption = AisyouText(37);
    Button12->Caption = AisyouText(38);
    Button14->Caption = AisyouText(39);
    Button40->Caption = AisyouText(40);
    Button41->Caption = AisyouText(41);
    Label7->Caption = AisyouText(7);
    Label8->Caption = AisyouText(8);
    StringGrid4->Cells[0][1] = AisyouText(7);
    StringGrid4->Cells[0][2] = AisyouText(8);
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
    if (BasicSetteiHook) BasicSetteiHook(BaseSettei);
    FormCreate(Sender);
}

void TForm1::Button1Click(vcl::TObject*)
{
    Close();
}

}  // namespace TEV64aisyou1
