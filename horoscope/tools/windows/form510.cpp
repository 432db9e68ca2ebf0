#include "horoscope/tools/windows/form510.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "horoscope/chart/chart_change.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/tools/windows/chart_link.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ510viewsunmoontime {

TForm510* Form510 = nullptr;

namespace {

using namespace TEV64nptKZ001chartnpt;

int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(std::trunc(x)); }

bool CtrlShiftAlt(vcl::TShiftState s) noexcept
{
    return s.Contains(vcl::ssCtrl) && s.Contains(vcl::ssShift) && s.Contains(vcl::ssAlt);
}

/// The platform's message for a text that is no integer.
std::string NotAnInteger(const std::string& text) { return "'" + text + "' は有効な整数ではありません"; }

/// A failed export: what failed, the path and the year.
std::string ExportFailure(const std::string& path, int32_t year, const std::string& why)
{
    return std::to_string(year) + "年の回帰図画像を保存できません: " + path + (why.empty() ? "" : "\n" + why);
}

}  // namespace

TForm510::TForm510(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form510";
    Caption = "太陽・月時刻計算";
    Position = vcl::poDesigned;
    KeyPreview = true;  // Esc and the zoom keys wherever the focus is

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(0, 0, ClientWidth, ClientHeight);

    StaticText1 = new vcl::TStaticText(this);
    StaticText1->Name = "StaticText1";
    StaticText1->Parent = this;
    StaticText1->Caption = "回帰図画像出力　西暦年";
    StaticText1->SetBounds(8, 10, 150, 18);
    Edit1 = new vcl::TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->Parent = this;
    Edit1->Text = "2000";
    Edit1->SetBounds(160, 8, 56, 21);
    Edit2 = new vcl::TEdit(this);
    Edit2->Name = "Edit2";
    Edit2->Parent = this;
    Edit2->Text = "2050";
    Edit2->SetBounds(222, 8, 56, 21);
    Button1 = new vcl::TButton(this);
    Button1->Name = "Button1";
    Button1->Parent = this;
    Button1->Caption = "出力開始";
    Button1->SetBounds(286, 7, 72, 23);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    ShowExportControls(false);

    Label1 = new vcl::TLabel(this);
    Label1->Name = "Label1";
    Label1->Parent = this;
    Label1->Caption = "処理状況";
    Label1->Left = 8;
    Label1->Top = 40;

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnResize = [this](vcl::TObject*) { form510View(); };
    auto mouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        FormMouseUp(s, b, sh, x, y);
    };
    Image1->OnMouseUp = mouseUp;
    // A release on the picture reaches the window too; the picture has counted it already.
    OnMouseUp = [this, mouseUp](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        const bool onPicture = Image1->Visible() && x >= Image1->Left() && x < Image1->Left() + Image1->Width() &&
                               y >= Image1->Top() && y < Image1->Top() + Image1->Height();
        if (!onPicture) mouseUp(s, b, sh, x, y);
    };
}

void TForm510::ShowExportControls(bool show)
{
    StaticText1->Visible = show;
    Edit1->Visible = show;
    Edit2->Visible = show;
    Button1->Visible = show;
}

void TForm510::form510Write(double x, double y, double size, const std::string& text, vcl::TColor colour)
{
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Color = colour;
    c->Font->Height = TruncInt(MFS * size);
    c->TextOut(TruncInt(x), TruncInt(y), text);
}

void TForm510::form510View()
{
    const ChartVal& v = ChartV[ChartTabNumber];
    const int32_t w = std::max(static_cast<int>(ClientWidth), 1);
    const int32_t h = std::max(static_cast<int>(ClientHeight), 1);
    Image1->SetBounds(0, 0, w, h);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) bitmap->SetSize(w, h);
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = TimingFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = ChartColor.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = ChartColor.Back;
    c->Rectangle(0, 0, w + 1, h + 1);
    if (HiddenClickCount > 5) {
        // the export controls on an empty picture
        const int32_t year = TimingNatalYear(v.NData1[0].Dymd);
        Edit1->Text = std::to_string(year);
        Edit2->Text = std::to_string(TruncInt(v.NData1[0].Dymd / 10000 + 100));
        ShowExportControls(true);
        Label1->SetBounds(8, 40, Label1->Width, Label1->Height);
        hasDrawn_ = false;
        Image1->Invalidate();
        return;
    }
    ShowExportControls(false);
    // The points and cusps of a chart whose read failed are stand-ins: no moments from them.
    if (!ChartPanePositionsRead(1, failureTold_)) {
        drawn_ = {};
        hasDrawn_ = false;
        Image1->Invalidate();
        return;
    }
    c->Brush->Style = vcl::bsClear;
    const double m = std::min(w / 60.0, h / 57.0);
    Caption = LanguageDataStr[361];

    const TTimingInput in = TimingInputOfTab(ChartTabNumber);
    JD = in.Start;
    const double zone = BaseSettei.ddu;
    // The texts are sized m pixels high; form510Write multiplies by the chart's unit again.
    const double size = MFS > 0 ? m / MFS : 0;
    const std::array<int32_t, 2> title{363, 362};
    for (std::size_t b = 0; b < 2; ++b) {
        const double top = 28.0 * static_cast<double>(b) * m;
        const double period = BlockPeriod[b];
        form510Write(3 * m, top, size, LanguageDataStr[title[b]], ChartColor.Line);
        form510Write(2 * m, top + m, size, "Fast Date=" + TimingDateText(JD, zone, EPT), ChartColor.Line);
        form510Write(2 * m, top + 2 * m, size, "Last Date=" + TimingDateText(JD + period, zone, EPT), ChartColor.Line);
        for (int32_t col = 0; col < TimingColumns; ++col)
            form510Write(m * (col * 9.5 + 2), top + 3 * m, size, TimingPairings[static_cast<std::size_t>(col)].Heading,
                         ChartColor.Line);
        drawn_[b] = TimingBlock(in, period);
        for (int32_t col = 0; col < TimingColumns; ++col) {
            for (int32_t i = 0; i < TimingRows; ++i) {
                const TTimingCell& cell = drawn_[b][static_cast<std::size_t>(col)][static_cast<std::size_t>(i)];
                if (!cell.Found) continue;
                form510Write(m * (col * 9.5 + 2), m * (i * 1.05 + 28.0 * static_cast<double>(b) + 4), size,
                             TimingGlyph(TimingPointOfRow(i)) + TimingDateText(cell.Moment, zone, EPT),
                             ChartColor.Line);
            }
        }
    }
    hasDrawn_ = true;
    // The status line in the free corner below the lower block.
    Label1->SetBounds(std::max(w - Label1->Width - 4, 0), std::max(h - Label1->Height - 2, 0), Label1->Width,
                      Label1->Height);
    Image1->Invalidate();
}

void TForm510::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) {
        ModalResult = 1;
        return;
    }
    if (Key == vcl::VK_PRIOR) {
        const int nw = TruncInt(Width * 1.4142), nh = TruncInt(Height * 1.4142);
        SetBounds(Left, Top, nw, nh);  // the resize redraws
    } else if (Key == vcl::VK_NEXT && Width > 300) {
        const int nw = TruncInt(Width * 0.7071), nh = TruncInt(Height * 0.7071);
        SetBounds(Left, Top, nw, nh);
    }
}

void TForm510::FormMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState Shift, int, int)
{
    if (!CtrlShiftAlt(Shift)) return;
    ++HiddenClickCount;
    if (HiddenClickCount == 7) {
        HiddenClickCount = 0;
        ShowExportControls(false);
        form510View();  // back to the tables
    } else if (HiddenClickCount > 5) {
        form510View();  // the years from the natal year, the controls on an empty picture
    }
}

void TForm510::Button1Click(vcl::TObject*)
{
    exported_.clear();
    int32_t first = 0, last = 0;
    for (auto [edit, value] : {std::pair{Edit1, &first}, std::pair{Edit2, &last}}) {
        const std::string text = edit->Text;
        if (!rtl::TryStrToInt(text, *value)) {
            vcl::ShowMessage(NotAnInteger(text));
            return;
        }
    }
    // The export computes a chart for each year on the current tab, as one change of the charts:
    // a year that cannot be computed gives way to the charts as they last could be.
    const TChartChange change;
    const int32_t tab = ChartTabNumber;
    const std::string folder = BaseSettei.OUTPUTDAT.empty() ? CurrentDirStr : BaseSettei.OUTPUTDAT;
    for (int32_t y = first; y <= last; ++y) {
        std::string path;
        if (!TimingExportPath(folder, ChartV[tab].NData1[0].Dnam, y, path)) {
            vcl::ShowMessage(ExportFailure(folder, y, ""));
            return;
        }
        SeedSolarReturn(tab, y);
        const uint64_t putBack = ChartsPutBackCount();
        if (ChartWindowRedraw) ChartWindowRedraw();
        vcl::TImage* picture = ChartPaneImage[1];
        if (!ChartWindowRedraw || !picture || !ChartPaneValid[1] || ChartsPutBackCount() != putBack) {
            // no return found (the ephemeris does not cover the year; the chart shows the charts
            // of before again) or no chart to take
            vcl::ShowMessage(ExportFailure(path, y, LanguageDataStr[164]));
            return;
        }
        vcl::TJPEGImage jpeg;
        jpeg.Assign(picture->Picture->Bitmap);
        // The picture replaces the one there only once it is whole, and never a read-only
        // picture or a folder under its name; a link is followed. A failure says why.
        try {
            jpeg.SaveToFile(path);
        } catch (const std::exception& e) {
            vcl::ShowMessage(ExportFailure(path, y, rtl::ExceptionText(e)));
            return;
        }
        exported_.push_back({y, path, ChartV[tab].TData.Dymd, ChartV[tab].TData.Dhms, Ettrans});
        Label1->Caption = " output " + path;
        vcl::Application->ProcessMessages();
    }
    Label1->Caption = CompletionText;
}

}  // namespace TEV64nptKZ510viewsunmoontime
