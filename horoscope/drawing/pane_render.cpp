#include "horoscope/drawing/pane_render.h"

#include <algorithm>
#include <cmath>

#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_points.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/drawing/wheels.h"
#include "horoscope/tools/animation.h"
#include "platform/vcl/printers.h"

namespace TEV64nptKZ001chartnpt {

TRangeArray<vcl::TImage*, 1, 4> ChartPaneImage{};
int32_t (*ChartClientWidth)() = nullptr;
int32_t (*ChartClientHeight)() = nullptr;
bool (*ChartAnimationRunning)() = nullptr;
bool (*ChartAnimationAllPanes)() = nullptr;
void (*ChartMenuRefresh)() = nullptr;

namespace {

constexpr const char* ChartFontName = "ＭＳ ゴシック";
constexpr double PrintMarginUnits = 1.5;  // margin of the printed chart, in units of MFS

int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

void FillSurface(vcl::TCanvas* c, int32_t x, int32_t y, int32_t w, int32_t h)
{
    c->Pen->Color = ChartColor.Back;
    c->Brush->Color = ChartColor.Back;
    c->Brush->Style = vcl::bsSolid;
    c->FillRect(vcl::Rect(x, y, x + w, y + h));
}

// The pane image: its size is the drawing surface; its bitmap takes the window's client size.
void SetUpPane(int32_t pane)
{
    vcl::TImage* image = ChartPaneImage[pane];
    if (!image) {
        // no image: a canvas set by the caller is drawn on as it is
        if (vcl::TCanvas* c = ChartPaneCanvas[pane]) {
            c->Font->Name = ChartFontName;
            const vcl::TRect r = c->ClipRect();
            if (r.Right > r.Left && r.Bottom > r.Top) {
                ChartScreenWidth = r.Right - r.Left;
                ChartScreenHeight = r.Bottom - r.Top;
                FillSurface(c, 0, 0, ChartScreenWidth, ChartScreenHeight);
            }
        }
        return;
    }
    ChartScreenWidth = image->Width;
    ChartScreenHeight = image->Height;
    vcl::TBitmap* bitmap = image->Picture->Bitmap;
    const int32_t cw = ChartClientWidth ? ChartClientWidth() : ChartScreenWidth;
    const int32_t ch = ChartClientHeight ? ChartClientHeight() : ChartScreenHeight;
    if (bitmap->GetHeight() != ch || bitmap->GetWidth() != cw) bitmap->SetSize(cw, ch);
    ChartPaneCanvas[pane] = image->Canvas;
    image->Canvas->Font->Name = ChartFontName;
    FillSurface(image->Canvas, 0, 0, ChartScreenWidth, ChartScreenHeight);
}

// The pane's part of the printer page, MFS and the margin from it.
void SetUpPaper(int32_t pane)
{
    int32_t w = ChartPrinterPageWidth;
    int32_t h = ChartPrinterPageHeight;
    if (w <= 0 || h <= 0) {
        w = vcl::Printer()->PageWidth;
        h = vcl::Printer()->PageHeight;
    }
    const TPageRegion r = PrintedPaneRegion(GamenBunkatu, pane, w, h);
    SetChartSurface(r.Width, r.Height);
    // The chart is 51 x 28.5 units and the margin 1.5 units on each side: the unit is taken so
    // that the chart with its margins fits the part of the page, or its right and bottom edges
    // would be cut (or, in the divided modes, covered by the next pane).
    MFS = std::min(r.Width / (51 + 2 * PrintMarginUnits), r.Height / (28.5 + 2 * PrintMarginUnits));
    cxint = Tr(14.5 * MFS + 1);
    cyint = Tr(14.2 * MFS + 1);
    RH[27] = Tr(14 * MFS);
    PrintOffsetX = r.X;
    PrintOffsetY = r.Y;
    if (vcl::TCanvas* c = ChartPrinterCanvas) {
        c->Font->Name = ChartFontName;
        c->Font->Height = Tr(MFS);  // positive on paper
        FillSurface(c, r.X, r.Y, r.Width, r.Height);
    }
    PrintMargin = Tr(PrintMarginUnits * MFS);
}

// CheckEclips reads pane 1 and the current tab's transit kind; give it the pane's chart and the
// drawn tab for the time of the call.
std::string EclipseName(const std::string& text, int32_t tab, int32_t pane, int32_t ring)
{
    static PlanetPointNPT view{};
    const auto r = static_cast<std::size_t>(ring);
    for (std::size_t k = 0; k <= 1; ++k) view[k][r][1] = NPTPoints[k][r][pane];
    const int32_t current = ChartTabNumber;
    ChartTabNumber = tab;
    std::string name = CheckEclips(text, view, ring);
    ChartTabNumber = current;
    return name;
}

bool EclipseTitle(const std::string& name)
{
    const std::string& solar = LanguageDataStr2[490];
    const std::string& lunar = LanguageDataStr2[492];
    return (!solar.empty() && name == solar) || (!lunar.empty() && name == lunar);
}

}  // namespace

TPageRegion PrintedPaneRegion(int32_t mode, int32_t pane, int32_t width, int32_t height) noexcept
{
    const int32_t hw = width / 2;
    const int32_t hh = height / 2;
    switch (mode) {
    case 1:
        if (pane >= 1 && pane <= 4) return {(pane - 1) % 2 * hw, (pane - 1) / 2 * hh, hw, hh};
        break;
    case 2:
        if (pane == 1) return {0, 0, width, hh};
        if (pane == 3) return {0, hh, width, hh};
        break;
    case 3:
        if (pane == 1) return {0, 0, hw, height};
        if (pane == 2) return {hw, 0, hw, height};
        break;
    default: break;
    }
    return {0, 0, width, height};
}

TChartDisplayNames ChartDisplayNames(int32_t tab, int32_t pane)
{
    const ChartVal& v = ChartV[tab];
    TChartDisplayNames n{v.NData1[0].Dnam, v.TData.Dnam};
    if (v.Gousei > 0) n.Natal = LanguageDataStr[v.Gouseitype == 0 ? 175 : 176];
    if (pane < 1 || pane > 4) return n;
    if (EclipseTitle(n.Natal)) n.Natal = EclipseName(n.Natal, tab, pane, 0);
    if (EclipseTitle(n.Transit)) n.Transit = EclipseName(n.Transit, tab, pane, 2);
    return n;
}

bool ChartStopConditionMet(int32_t pane)
{
    // the same test the animation's own code and its tests use
    return AnimationStopMet(pane);
}

void ChartWriting1(int32_t tab, int32_t pane)
{
    if (tab == 0 && ChartMenuRefresh) ChartMenuRefresh();
    // every row, the second person's too: the mouse must not find glyphs no longer drawn
    if (pane == 1) ResetChartHitTables();
    // While a printout runs the pane images keep the chart they show, so that the window behind
    // the printer's dialogs and messages is not blank until the redraw that follows the printout.
    const bool paneOk = pane >= 1 && pane <= 4 && PrintingNow != 1;
    if (paneOk) {
        SetUpPane(pane);
        ChartPaneTab[pane] = NoPaneTab;
    }
    if (tab < 0 || tab > 100 || tab + 1 > ChartTabCount) return;  // the pane stays blank
    if (paneOk) ChartPaneTab[pane] = tab;
    SetChartSurface(ChartScreenWidth, ChartScreenHeight);
    if (paneOk) {
        if (vcl::TCanvas* c = ChartPaneCanvas[pane]) {
            c->Font->Height = -Tr(MFS);
            FillSurface(c, 0, 0, ChartScreenWidth, ChartScreenHeight);
        }
    }
    PrintOffsetX = PrintOffsetY = 0;
    if (PrintingNow == 1) SetUpPaper(pane);
    {
        const TChartDrawingReads drawing;  // a fault told at an earlier drawing is not told again
        if (CulculatePoint(tab, pane) != 0) return;  // no positions to draw (reported by the computation)
    }
    const TChartDisplayNames names = ChartDisplayNames(tab, pane);
    WheelWrite(tab, pane);
    ChartCaptionsWrite(tab, pane, names);
    if (ZasouSenMode != 0) CAspect(tab, pane);
    if (ChartStopConditionMet(pane) && ChartStopTimer) ChartStopTimer();
}

void ChartWritePanes()
{
    const int32_t t = ChartTabNumber;
    if (t < 0 || t > 100) return;
    ChartVal& v = ChartV[t];
    if (v.Gousei > 0) v.TabName = LanguageDataStr[v.Gouseitype == 0 ? 175 : 176];
    if (v.TabName.empty()) v.TabName = v.NData1[0].Dnam + v.TData.Dnam;
    const bool running = ChartAnimationRunning && ChartAnimationRunning();
    const bool others = !running || (ChartAnimationAllPanes && ChartAnimationAllPanes());
    switch (GamenBunkatu) {
    case 0: ChartWriting1(t, 1); break;
    case 1:
        ChartWriting1(t, 1);
        if (others)
            for (int32_t p = 2; p <= 4; ++p) ChartWriting1(t + p - 1, p);
        break;
    case 2:
        ChartWriting1(t, 1);
        if (others) ChartWriting1(t + 1, 3);
        break;
    case 3:
        ChartWriting1(t, 1);
        if (others) ChartWriting1(t + 1, 2);
        break;
    default: break;
    }
}

}  // namespace TEV64nptKZ001chartnpt
