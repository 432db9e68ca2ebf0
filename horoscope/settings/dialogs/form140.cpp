/*
 * Backs the resolution dialog. The chart window fills Form1sw/Form1sh (its frame around the
 * picture), Form1wk/Form1hk (its size at opening) and GAxy before the dialog opens. Each
 * scroll-bar change runs ResolutionSize and writes the window size to set into Form1w and Form1h.
 * The three buttons then size the chart window from those globals, or from the opening size for
 * 中止. Form140SetCaption must run before the dialog is used, because it is the call that fills
 * Form1w and Form1h the first time.
 */
#include "horoscope/settings/dialogs/form140.h"

#include <cmath>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace TEV64nptKZ001chartnpt {

int32_t Form1sw = 0;
int32_t Form1sh = 0;
int32_t Form1wk = 0;
int32_t Form1hk = 0;
double GAxy = 0;
int32_t Form1w = 0;
int32_t Form1h = 0;

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ140resolution {

using namespace TEV64nptKZ001chartnpt;

TResolutionSize ResolutionSize(int32_t position, double gaxy, int32_t frameWidth, int32_t frameHeight)
{
    TResolutionSize r;
    // Position 800 with gaxy 0.75 gives the text "800X600". Both sides are whole numbers because
    // the height is truncated.
    r.Text = std::to_string(position) + "X" + std::to_string(static_cast<int64_t>(std::trunc(position * gaxy)));
    // The ratio is applied to the window width, frame included, and the frame height is added
    // after. Example: position 800, frameWidth 16, gaxy 0.75 and frameHeight 39 give 816 and
    // trunc(612.0) + 39 = 651.
    r.WindowWidth = position + frameWidth;
    r.WindowHeight = static_cast<int32_t>(std::trunc(r.WindowWidth * gaxy)) + frameHeight;
    return r;
}

namespace {

// Each button goes in the right column at x 180 with the same 74 x 25 size; only the top differs.
vcl::TButton* NewButton(TForm140* form, const char* name, const char* caption, int top)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    b->SetBounds(180, top, 74, 25);
    return b;
}

}  // namespace

TForm140::TForm140(vcl::TComponent* Owner, vcl::TForm* chartWindow) : vcl::TForm(Owner), chart_(chartWindow)
{
    Name = "Form140";
    Caption = "解像度";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Height = 15;
    ClientWidth = 262;
    ClientHeight = 91;

    StaticText1 = new vcl::TStaticText(this);
    StaticText1->Name = "StaticText1";
    StaticText1->Parent = this;
    StaticText1->AutoSize = false;
    StaticText1->Alignment = vcl::taCenter;
    StaticText1->BorderStyle = vcl::sbsSunken;
    StaticText1->SetBounds(8, 12, 164, 24);
    StaticText1->Caption = "";

    ScrollBar1 = new vcl::TScrollBar(this);
    ScrollBar1->Name = "ScrollBar1";
    ScrollBar1->Parent = this;
    ScrollBar1->Kind = vcl::sbHorizontal;
    ScrollBar1->SetBounds(8, 54, 164, 18);
    ScrollBar1->PageSize = 0;
    // Position 800, range 200..1920: the picture width in pixels that the bar chooses.
    ScrollBar1->SetParams(800, 200, 1920);
    ScrollBar1->OnChange = [this](vcl::TObject* s) { ScrollBar1Change(s); };

    Button3 = NewButton(this, "Button3", "適　　用", 4);
    Button1 = NewButton(this, "Button1", "中　　止", 33);
    Button2 = NewButton(this, "Button2", "決　　定", 62);
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
}

void TForm140::Form140SetCaption()
{
    Caption = LanguageDataStr[200];
    Button1->Caption = LanguageDataStr2[2];
    Button2->Caption = LanguageDataStr2[4];
    Button3->Caption = LanguageDataStr2[3];
    // Starts the bar at the chart window's current width, or at 800 when there is no chart window.
    ScrollBar1->Position = chart_ ? static_cast<int>(chart_->Width) : 800;
    // A window as wide as the bar's design position moves nothing, so the change handler would
    // not run and 決定 would size the window from figures never computed: compute them always.
    ScrollBar1Change(ScrollBar1);
}

void TForm140::ScrollBar1Change(vcl::TObject*)
{
    const TResolutionSize r = ResolutionSize(ScrollBar1->Position, GAxy, Form1sw, Form1sh);
    StaticText1->Caption = r.Text;
    Form1w = r.WindowWidth;
    Form1h = r.WindowHeight;
}

void TForm140::SizeChartWindow(int32_t width, int32_t height)
{
    if (!chart_) return;
    // Raised before the bounds change, so it is already set while the chart window resizes.
    ResizeRedraw = 1;
    // A maximised window would not take the new bounds, so it is restored first.
    chart_->WindowState = vcl::wsNormal;
    // One change of both sides, so the window redraws once at its new size.
    chart_->SetBounds(chart_->Left, chart_->Top, width, height);
}

void TForm140::CentreChartWindow()
{
    if (!chart_ || !vcl::Screen) return;
    // Example: screen 1920 x 1080 and window 816 x 651 give Left 552 and Top 214 (integer halves).
    chart_->Left = (vcl::Screen->Width - chart_->Width) / 2;
    chart_->Top = (vcl::Screen->Height - chart_->Height) / 2;
}

void TForm140::Button2Click(vcl::TObject*)
{
    // Unlike 適用 and 中止, 決定 leaves the redraw to the resize itself; it only clears the fixed-size
    // checks and closes.
    SizeChartWindow(Form1w, Form1h);
    if (UncheckFixedSizes) UncheckFixedSizes();
    ModalResult = vcl::mrOk;
}

void TForm140::Button3Click(vcl::TObject*)
{
    // Order matters: resize, redraw at the new size, centre, then raise the dialog so it stays
    // above the moved chart window.
    SizeChartWindow(Form1w, Form1h);
    if (ChartResize) ChartResize();
    CentreChartWindow();
    BringToFront();
}

void TForm140::Button1Click(vcl::TObject*)
{
    // Returns to the size recorded when the dialog opened; centring comes before the redraw here.
    SizeChartWindow(Form1wk, Form1hk);
    CentreChartWindow();
    if (ChartResize) ChartResize();
    ModalResult = vcl::mrCancel;
}

}  // namespace TEV64nptKZ140resolution
