/*
 * Draws the half-sum table of one chart ring on a harmonic dial into a bitmap that fills the
 * client area. Redraw reads the ring from the current tab's view mode, and the axis mode and
 * harmonic from shared chart state. The menu commands change that state and then call Redraw.
 * MidPointView gathers the ring's 24 longitudes and has HalfSumEntries build the entries, which it
 * sorts with SelectionSort and paints where HalfSumLayout places them. chart::MFS holds the
 * window's unit during drawing and is put back on both exits.
 */
#include "horoscope/tools/windows/form505.h"
#include "horoscope/tools/windows/menu_items.h"

#include <algorithm>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ505harfsum {

TForm505* Form505 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

}  // namespace

TForm505::TForm505(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form505";
    Caption = "Mid Point";
    Position = vcl::poMainFormCenter;
    Font->Name = HalfSumFontName;
    Font->Height = -13;
    ClientWidth = 623;
    ClientHeight = 393;
    KeyPreview = true;  // Esc and the zoom keys wherever the focus is

    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    auto item = [this](vcl::TMenuItem*& member, const char* name, const char* caption, vcl::TNotifyEvent click) {
        member = TEV64nptKZ001chartnpt::AddMenuCommand(MainMenu1, this, name, caption, std::move(click));
    };
    item(N1, "N1", "Ｎ", [this](vcl::TObject* s) { N1Click(s); });
    item(N2, "N2", "Ｐ", [this](vcl::TObject* s) { N2Click(s); });
    item(N3, "N3", "Ｔ", [this](vcl::TObject* s) { N3Click(s); });
    item(N4, "N4", "４０軸", [this](vcl::TObject* s) { N4Click(s); });
    item(N5, "N5", "全軸", [this](vcl::TObject* s) { N5Click(s); });
    item(N6, "N6", "ハーモ数", [this](vcl::TObject* s) { N6Click(s); });
    item(N7, "N7", "閉じる", [this](vcl::TObject* s) { N7Click(s); });
    Menu = MainMenu1;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(0, 0, 623, 393);

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // Page Up and Page Down change Width and Height, so they redraw through this handler.
    OnResize = [this](vcl::TObject*) { Redraw(); };
}

void TForm505::Form505SetCaption()
{
    using chart::LanguageDataStr;
    using chart::LanguageDataStr2;
    Caption = LanguageDataStr[310];
    N1->Caption = LanguageDataStr2[406];
    N2->Caption = LanguageDataStr2[407];
    N3->Caption = LanguageDataStr2[408];
    N4->Caption = LanguageDataStr[311];
    N5->Caption = LanguageDataStr[312];
    N6->Caption = LanguageDataStr[313];
    N7->Caption = LanguageDataStr2[1];
}

void TForm505::MidPointView(int32_t ring, int32_t mode, double HN)
{
    // Clamped rather than refused: a view mode whose ring falls outside 0..2 still draws ring 0 or
    // 2.
    ring = std::clamp(ring, 0, 2);
    const int32_t w = std::max(static_cast<int>(ClientWidth), 1);
    const int32_t h = std::max(static_cast<int>(ClientHeight), 1);
    Image1->SetBounds(0, 0, w, h);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) bitmap->SetSize(w, h);
    const double keptMFS = chart::MFS;
    // The same unit serves as MFS and as the scale passed to HalfSumLayout.
    const double mfs = HalfSumUnit(w, h);
    chart::MFS = mfs;

    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = HalfSumFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = chart::ChartColor.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = chart::ChartColor.Back;
    c->Rectangle(0, 0, w + 1, h + 1);
    c->Brush->Style = vcl::bsClear;
    if (!chart::ChartPanePositionsRead(1, failureTold_)) {  // no half sums of stand-in points
        // DrawnEntries is then empty, and the caption keeps its previous text because it is set
        // only after this check.
        entries_.clear();
        Image1->Invalidate();
        chart::MFS = keptMFS;
        return;
    }

    // Example: ring 1 with HN 7 shows the ring-1 name from LanguageDataStr2[407] followed by
    // "HN=7".
    Caption = chart::LanguageDataStr[310] + "　" + chart::LanguageDataStr2[406 + ring] + "  HN=" + rtl::FloatToStr(HN);

    std::array<double, 24> lon{};
    for (std::size_t p = 0; p < lon.size(); ++p) lon[p] = chart::NPTPoints[p][static_cast<std::size_t>(ring)][1].LP;
    THalfSumNames names;
    names.Axes = chart::mp40s;
    names.AxisSuffix = chart::LanguageDataStr[316];
    names.Points = chart::mpPointName;
    entries_ = HalfSumEntries(lon, mode, HN, names);
    // Sorted in place before layout, so DrawnEntries returns the entries in the order they were
    // drawn.
    SelectionSort(entries_);
    for (const THalfSumText& t : HalfSumLayout(entries_, mode, mfs)) {
        c->Font->Height = t.FontHeight;
        // Texts marked Val take the chart's value colour; all others take the line colour.
        c->Font->Color = t.Colour == THalfSumColour::Val ? chart::ChartColor.Val : chart::ChartColor.Line;
        c->TextOut(t.X, t.Y, t.Text);
    }
    Image1->Invalidate();
    chart::MFS = keptMFS;
}

void TForm505::Redraw()
{
    const chart::ChartVal& tab = chart::ChartV[chart::ChartTabNumber];
    MidPointView(chart::Hmode3(tab.Vgamen), chart::HarfSumAxisMode, chart::HarfSumHarmonic);
}

void TForm505::N1Click(vcl::TObject*)
{
    // Writes the tab's view mode itself rather than a local ring, so the choice stays with the tab
    // after the window closes.
    chart::ChartV[chart::ChartTabNumber].Vgamen = 2;
    Redraw();
}

void TForm505::N2Click(vcl::TObject*)
{
    chart::ChartV[chart::ChartTabNumber].Vgamen = 3;
    Redraw();
}

void TForm505::N3Click(vcl::TObject*)
{
    chart::ChartV[chart::ChartTabNumber].Vgamen = 4;
    Redraw();
}

void TForm505::N4Click(vcl::TObject*)
{
    // Mode 0 is the 40 axes; N5 sets mode 1, all pairs.
    chart::HarfSumAxisMode = 0;
    Redraw();
}

void TForm505::N5Click(vcl::TObject*)
{
    chart::HarfSumAxisMode = 1;
    Redraw();
}

void TForm505::N6Click(vcl::TObject*)
{
    // The negated test also catches NaN, so the box never offers a non-positive or NaN number.
    if (!(chart::HarfSumHarmonic > 0)) chart::HarfSumHarmonic = DefaultHarmonic;
    // A cancelled box gives back the default text, which keeps the number.
    const std::string answer = vcl::InputBox(chart::LanguageDataStr[314], chart::LanguageDataStr[315],
                                             rtl::FloatToStr(chart::HarfSumHarmonic));
    // When the answer is rejected, a message shows and nothing is redrawn.
    if (!HarmonicOfAnswer(answer, chart::HarfSumHarmonic)) {
        vcl::ShowMessage(BadDialHarmonicText);
        return;
    }
    Redraw();
}

void TForm505::N7Click(vcl::TObject*) { ModalResult = vcl::mrOk; }

void TForm505::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    switch (Key) {
    case vcl::VK_ESCAPE: ModalResult = vcl::mrOk; return;
    case vcl::VK_PRIOR:
        // About 1.4142 times each side, so each press roughly doubles the area; no size limit is
        // checked here.
        Width = static_cast<int>(rtl::Trunc(Width * 1.4142));
        Height = static_cast<int>(rtl::Trunc(Height * 1.4142));
        return;
    case vcl::VK_NEXT:
        // Shrinks only while wider than 300, so at 400 one press gives 282 and later presses do
        // nothing.
        if (Width > 300) {
            Width = static_cast<int>(rtl::Trunc(Width * 0.7071));
            Height = static_cast<int>(rtl::Trunc(Height * 0.7071));
        }
        return;
    default: return;
    }
}

}  // namespace TEV64nptKZ505harfsum
