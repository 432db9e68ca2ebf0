// The output commands of the chart window: print, print every tab, aspect line width, the chart
// picture with the credit line on the clipboard, and the natal Sabian table (a file and the list).
#include <array>
#include <exception>
#include <memory>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/output_tables.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/tools/windows/form998.h"
#include "horoscope/window/form001.h"
#include "horoscope/window/natal_append.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "platform/vcl/pdf_batch.h"
#include "platform/rtl/io_messages.h"

namespace TEV64nptKZ001chartnpt {

namespace {

std::string TextOr(int32_t no, const char* fallback)
{
    const std::string& t = LanguageDataStr[static_cast<size_t>(no)];
    return t.empty() ? std::string(fallback) : t;
}

void WriteFailed(const std::string& path, rtl::TUnwritable why)
{
    vcl::ShowMessage(TextOr(153, "書き込みに失敗しました") + "\n" +
                     rtl::UnwritableDetail(path, why == rtl::TUnwritable::None ? rtl::FailedWriteOf(path) : why));
}

// Points the printer at the output folder (a PDF goes there when no printer is set up) and
// takes its dots per millimetre (dots per inch / 25).
void PreparePrinter(const std::string& title)
{
    vcl::TPrinter* p = vcl::Printer();
    p->PdfFolder = BaseSettei.OUTPUTDAT;
    p->Title = title;
    PrintDotPerMM = p->PixelsPerInchX / 25;
    ChartPrinterCanvas = p->Canvas;
    ChartPrinterPageWidth = 0;
    ChartPrinterPageHeight = 0;
}

}  // namespace

void TForm001::N601Click(vcl::TObject*)
{
    try {
        if (PrintDialog1->Execute()) {
            PreparePrinter("TEV64horoKZ");
            PrintingNow = 1;
            vcl::Printer()->BeginDoc();
            ChartWrite(this);
            vcl::Printer()->EndDoc();
        }
    } catch (const std::exception& e) {
        if (vcl::Printer()->Printing) vcl::Printer()->Abort();
        PrintingNow = 0;
        vcl::ShowMessage(rtl::ExceptionText(e));
    }
    PrintingNow = 0;
    ChartWrite(this);
}

void TForm001::N602Click(vcl::TObject*)
{
    const int32_t mode = GamenBunkatu;
    const int32_t selected = ChartTabNumber;
    // Without a printer every tab becomes a PDF file: one message names them all at the end.
    vcl::TPdfFileBatch pdfFiles;
    try {
        if (PrintDialog1->Execute()) {
            GamenBunkatu = 0;
            PrintingNow = 1;
            for (int32_t i = 0; i < ChartTabCount; ++i) {
                PreparePrinter("TEV64horoKZ_tab" + std::to_string(i + 1));
                vcl::Printer()->BeginDoc();
                ChartWriting1(i, 1);
                vcl::Printer()->EndDoc();
            }
        }
    } catch (const std::exception& e) {
        if (vcl::Printer()->Printing) vcl::Printer()->Abort();
        PrintingNow = 0;
        vcl::ShowMessage(rtl::ExceptionText(e));
    }
    PrintingNow = 0;
    GamenBunkatu = mode;
    ChartTabNumber = selected;
    ChartViewMode();
    ChartWrite(this);
    pdfFiles.Report();
}

void TForm001::N603Click(vcl::TObject*)
{
    const std::string answer = vcl::InputBox(TextOr(154, "座相線幅設定"), TextOr(155, "座相線の幅を入力してください"),
                                             std::to_string(AspectLineWidth));
    // A cancelled box gives back the width shown, which keeps it.
    if (!AspectLineWidthFromAnswer(answer, AspectLineWidth)) vcl::ShowMessage(BadAspectLineWidthText);
}

void TForm001::N604Click(vcl::TObject*)
{
    formWrite(29 * MFS, 28 * MFS, 0.8, CreditLine, ChartColor.Line, 1);
    vcl::Clipboard()->Assign(Image1->Picture->Bitmap);
    // The credit line belongs to the copy only: the panes are drawn again without it.
    ChartWrite(this);
}

void TForm001::N605Click(vcl::TObject*)
{
    ChartVal& tab = ChartV[ChartTabNumber];
    NatalDataRecord& source = Hmode(tab.Vgamen) != 0 ? tab.TData : tab.NData1[0];
    std::string name = source.Dnam;
    if (vcl::InputQuery(TextOr(125, "名前"), TextOr(158, "名前を入力してください"), name)) source.Dnam = name;

    NatalDataRecord record = source;
    record.Dsex = 2;
    SaveTextFileDialog1->InitialDir = BaseSettei.NATALDATA;
    SaveTextFileDialog1->Filter = "All Data files (*.*)|*.*";
    SaveTextFileDialog1->FileName.clear();
    if (SaveTextFileDialog1->Execute()) {
        const std::string why = AppendNatalRecord(SaveTextFileDialog1->FileName, record, BaseSettei.ddu);
        if (!why.empty()) vcl::ShowMessage(TextOr(153, "書き込みに失敗しました") + "\n" + why);
    }
    (void)rtl::SetCurrentDir(vcl::Application->ProgramFolder);
}

void TForm001::N209Click(vcl::TObject*)
{
    if (sabiantxt[0].empty()) {
        try {
            SabiantxtFileRead();
        } catch (const std::exception& e) {
            vcl::ShowMessage(rtl::ExceptionText(e));  // no texts: no table, no file
            return;
        }
    }
    const NatalDataRecord& natal = ChartV[ChartTabNumber].NData1[0];
    std::array<double, 24> longitudes{};
    std::array<std::string, 24> glyphs{};
    for (int i = 0; i < 24; ++i) {
        longitudes[static_cast<size_t>(i)] = NPTPoints[static_cast<size_t>(i)][0][1].LP;
        glyphs[static_cast<size_t>(i)] = PointGlyph[i];
    }
    const std::string header = SabianTableHeader(natal.Dymd, natal.Dhms, natal.Dnam);
    const std::vector<std::string> lines = SabianTableLines(longitudes, glyphs, sabiantxt);

    const std::string path = NextSabianFileName(BaseSettei.OUTPUTDAT);
    if (path.empty()) {
        vcl::ShowMessage("出力フォルダの Hsab0000.txt から Hsab9999.txt までが全て使われています");
    } else {
        std::vector<std::string> all{header};
        all.insert(all.end(), lines.begin(), lines.end());
        if (const rtl::TUnwritable why = rtl::SaveLines(path, all); why != rtl::TUnwritable::None) WriteFailed(path, why);
    }
    // The table is shown whether or not the file could be written.
    const std::unique_ptr<TEV64nptKZ998sabian::TForm998> list(new TEV64nptKZ998sabian::TForm998(vcl::Application));
    list->ListBox1->Items->Add(header);
    for (const std::string& l : lines) list->ListBox1->Items->Add(l);
    // The line of the degree last chosen on the chart, one line below the top (after the header).
    const int32_t line = SabianTableLineOfDegree(longitudes, SabianDegree);
    if (line >= 0) {
        list->ListBox1->TopIndex = line;
        list->ListBox1->ItemIndex = line + 1;
    }
    list->ShowModal();
}

}  // namespace TEV64nptKZ001chartnpt
