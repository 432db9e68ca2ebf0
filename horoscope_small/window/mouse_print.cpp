// The chart picture under the mouse (hit test, pop-up hint items, the Sabian text of a clicked
// point and its list) and printing.
#include <cmath>
#include <exception>
#include <memory>

#include "horoscope/chart/hit_test.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/drawing/chart_write.h"
#include "horoscope_small/window/form1.h"
#include "horoscope_small/window/window_rules.h"
#include "platform/rtl/errors.h"

#include "horoscope_small/windows/form999.h"
#include "horoscope_small/windows/sabian.h"
#include "platform/rtl/io_messages.h"

namespace TEV64horon001 {

// Every move stores the position where the hint window will open and redoes the hit test. The
// pop-up menu opens on its own only over a point or a house number, and its items follow
// PopupShownFor.
void TForm1::Image1MouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y)
{
    MouseX = X;
    MouseY = Y;
    MouseHitIndex = HitIndexAt(X, Y, MFS, PointBox, HouseBox, PLT, THO);
    const bool hit = MouseHitIndex != NoHit;
    Image1->Cursor = hit ? vcl::crHandPoint : vcl::crDefault;
    PopupMenu1->AutoPopup = hit;
    const TPopupShown shown = PopupShownFor(MouseHitIndex);
    N108->Visible = shown.Aspect;
    N109->Visible = shown.Meanings;
    N110->Visible = shown.HouseState;
    N111->Visible = shown.HouseMeaning;
}

void TForm1::Image1MouseDown(vcl::TObject*, vcl::TMouseButton Button, vcl::TShiftState, int X, int Y)
{
    // Only left clicks count. The hint and SabianDegree are cleared first, so a click on empty
    // space or a failed read leaves no old Sabian text behind, and a later double-click then does
    // nothing.
    if (Button != vcl::mbLeft) return;
    Image1->ShowHint = false;
    Image1->Hint = std::string();
    SabianDegree = -1;
    // The point under the click itself (the mouse may not have moved since the last drawing).
    const int32_t hit = HitIndexAt(X, Y, MFS, PointBox, HouseBox, PLT, THO);
    // Coordinate mode 2 gets no Sabian text, hits of 400 and above are house numbers, and
    // unreadable chart points give none either; a point hit is 0..23 here.
    if (CoordMode == 2 || hit < 0 || hit >= 400 || !ChartPointsValid) return;
    const int32_t d = TEV64nptKZ001chartnpt::WholeDegreeOf(Coord(ChartPoints[static_cast<std::size_t>(hit)], CoordMode));
    std::string first, second;
    // When reading the Sabian file fails, its message is shown and the hint stays off with
    // SabianDegree at -1.
    try {
        TEV64nptKZ001chartnpt::SabianGroupLines(
            TEV64nptKZ001chartnpt::SabianFilePath(BaseSettei.SYSTEMDAT, BaseSettei.LANGUAGES), d, first, second);
    } catch (const rtl::EInOutError& e) {
        vcl::ShowMessage(rtl::ExceptionText(e));
        return;
    }
    Image1->Hint = PointGlyph(hit) + first + second;
    Image1->ShowHint = true;
    SabianDegree = d;
}

void TForm1::Image1DblClick(vcl::TObject*)
{
    // A double-click opens the Sabian list only after a left click whose Sabian text was read.
    if (SabianDegree == -1) return;
    try {
        TEV64horon998sabian::Image1DblClick(SabianDegree);
    } catch (const rtl::EInOutError& e) {
        vcl::ShowMessage(rtl::ExceptionText(e));
    }
}

// The hit index is fixed when the menu opens; the chosen item's hint window reads HintIndex, while
// MouseHitIndex goes on following the mouse.
void TForm1::PopupMenu1Popup(vcl::TObject*) { HintIndex = MouseHitIndex; }

void TForm1::ShowHint(int32_t mode, int32_t clientHeight)
{
    HintMode = mode;
    // The hint window is freed when this method returns, after its modal run has ended.
    std::unique_ptr<TEV64horon999help::TForm999> f(new TEV64horon999help::TForm999(vcl::Application));
    // The window's top-left corner under the mouse, where the pop-up menu was opened.
    const vcl::TPoint p = Image1->ClientToScreen(vcl::TPoint{MouseX, MouseY});
    f->SetBounds(p.X, p.Y, f->Width, f->Height);
    f->ClientHeight = clientHeight;
    f->HintMode = mode;
    f->HintCode = HintIndex;
    f->hintview();
    f->ShowModal();
}

namespace {
// The hint window's client height is five chart units, truncated; with MFS 20 that is 100 pixels.
// The aspect item uses a fixed 240.
int32_t HintHeight() { return static_cast<int32_t>(std::trunc(MFS * 5)); }
}  // namespace

// Modes 0 to 8 tell the hint window which text to show, in the order of the items.
void TForm1::N108Click(vcl::TObject*) { ShowHint(0, 240); }
void TForm1::N112Click(vcl::TObject*) { ShowHint(1, HintHeight()); }
void TForm1::N113Click(vcl::TObject*) { ShowHint(2, HintHeight()); }
void TForm1::N114Click(vcl::TObject*) { ShowHint(3, HintHeight()); }
void TForm1::N115Click(vcl::TObject*) { ShowHint(4, HintHeight()); }
void TForm1::N117Click(vcl::TObject*) { ShowHint(5, HintHeight()); }
void TForm1::N116Click(vcl::TObject*) { ShowHint(6, HintHeight()); }
void TForm1::N110Click(vcl::TObject*) { ShowHint(7, HintHeight()); }
void TForm1::N111Click(vcl::TObject*) { ShowHint(8, HintHeight()); }

void TForm1::Print2Click(vcl::TObject*)
{
    vcl::TPrinter* p = vcl::Printer();
    try {
        if (PrintDialog1->Execute()) {
            // Without a printer the page goes into a PDF file in the output folder.
            p->PdfFolder = BaseSettei.OUTPUTDAT;
            p->Title = "TEV64horo";
            // With 600 pixels per inch this gives trunc(600 / 25) = 24 dots per millimetre.
            PrintDotPerMM = std::trunc(p->PixelsPerInchX / 25.0);
            // PrintingNow and ChartPrinterCanvas make ChartWrite draw on the printer page; the
            // canvas and page size are taken only after BeginDoc.
            PrintingNow = 1;
            p->BeginDoc();
            ChartPrinterCanvas = p->Canvas;
            ChartPrinterPageWidth = p->PageWidth;
            ChartPrinterPageHeight = p->PageHeight;
            ChartWrite(this);
            p->EndDoc();
        }
    } catch (const std::exception& e) {
        // A job that has already started is aborted, so no half-drawn page is sent.
        if (p->Printing) p->Abort();
        PrintingNow = 0;
        ChartPrinterCanvas = nullptr;
        vcl::ShowMessage(rtl::ExceptionText(e));
    }
    // Whether the job printed, failed or the dialog was cancelled, the printer state is cleared
    // and the chart is drawn on the screen again.
    PrintingNow = 0;
    ChartPrinterCanvas = nullptr;
    ChartWrite(this);
}

}  // namespace TEV64horon001
