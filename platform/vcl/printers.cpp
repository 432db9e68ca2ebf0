/*
 * Provides one shared printer that draws pages through a QPainter, either on a real printer or,
 * when no printer is chosen or OutputFileName is set, into a PDF. BeginDoc picks the device and
 * attaches the painter to Canvas, and NewPage advances the page. EndDoc ends the painter and, for
 * a PDF, writes the buffered bytes to the file in one atomic step; Abort discards the document
 * instead. Each written PDF is either collected by the active TPdfFileBatch or named at once in a
 * message, whose text PdfFilesMessage builds.
 */
#include "platform/vcl/printers.h"

#include <cerrno>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/pdf_batch.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {
constexpr int PdfResolution = 300;  // dots per inch of the PDF pages

std::string SafeFileName(const std::string& title)
{
    QString s = Q(title).trimmed();
    // Characters these file names may not contain, and control characters below 32, become
    // underscores: "a/b:c" gives "a_b_c".
    static const QString bad = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : s) {
        if (bad.contains(c) || c.unicode() < 32) c = '_';
    }
    // Trimming happens first, so a title of only spaces falls back to "print".
    return s.isEmpty() ? std::string("print") : S(s);
}

// Set by the first TPdfFileBatch built while none is active, and cleared only by that same batch's
// destructor.
TPdfFileBatch* activeBatch = nullptr;

/// The error of a PDF file that could not be written, in the words of the platform's rule.
rtl::EInOutError PdfNotWritten(const std::string& file, rtl::TUnwritable why)
{
    return rtl::EInOutError(rtl::IoCodeOf(why),
                            "PDF ファイルを書き込めませんでした。\n" + rtl::UnwritableDetail(file, why));
}
}  // namespace

std::string PdfFilesMessage(const std::vector<std::string>& files)
{
    std::string text = "プリンタが設定されていないため、PDFファイルに出力しました。";
    // Files of one folder: the folder once, then their names a few to a line, so that a box of a
    // hundred files still fits on the screen.
    std::string folder;
    // A single file is always listed in full; grouping needs two or more.
    bool oneFolder = files.size() > 1;
    for (const std::string& f : files) {
        const std::string::size_type slash = f.find_last_of('/');
        const std::string dir = slash == std::string::npos ? std::string() : f.substr(0, slash + 1);
        if (&f == &files.front()) folder = dir;
        // Every file must have the same non-empty folder, so one path without a slash turns
        // grouping off.
        oneFolder = oneFolder && !dir.empty() && dir == folder;
    }
    if (!oneFolder) {
        for (const std::string& f : files) text += "\n" + f;
        return text;
    }
    constexpr std::size_t NamesPerLine = 4;
    text += "\n" + folder;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // For six files in "/x/", the names at positions 0 to 3 share one line and 4 and 5 the
        // next, two spaces apart.
        text += i % NamesPerLine == 0 ? "\n" : "  ";
        text += files[i].substr(folder.size());
    }
    return text;
}

TPdfFileBatch::TPdfFileBatch()
{
    if (activeBatch == nullptr) {
        activeBatch = this;
        active_ = true;
    }
}

TPdfFileBatch::~TPdfFileBatch()
{
    if (active_) activeBatch = nullptr;
}

TPdfFileBatch* TPdfFileBatch::Active() noexcept { return activeBatch; }

void TPdfFileBatch::Report()
{
    if (files_.empty()) return;
    const std::string text = PdfFilesMessage(files_);
    files_.clear();
    ShowMessage(text);
}

TPrinter::TPrinter()
    : Canvas(new TCanvas),
      Orientation([this] { return printer_->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait; },
                  [this](const TPrinterOrientation& o) {
                      printer_->setPageOrientation(o == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
                  }),
      PrinterIndex([this] { return index_; },
                   [this](const int& i) {
                       const auto names = Printers();
                       if (i >= 0 && i < static_cast<int>(names.size())) {
                           index_ = i;
                           printer_->setPrinterName(Q(names[static_cast<size_t>(i)]));
                       } else {
                           // An out-of-range index leaves the printer name as it was but makes
                           // UsePdf true, so the next document goes to a PDF.
                           index_ = -1;
                       }
                   }),
      PageWidth([this] { return printer_->pageLayout().paintRectPixels(printer_->resolution()).width(); }),
      PageHeight([this] { return printer_->pageLayout().paintRectPixels(printer_->resolution()).height(); }),
      PageNumber([this] { return page_; }),
      Printing([this] { return printing_; }),
      Aborted([this] { return aborted_; }),
      PixelsPerInchX([this] { return printer_->resolution(); }),
      PixelsPerInchY([this] { return printer_->resolution(); }),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (!def.isNull()) {
        const auto names = Printers();
        for (size_t i = 0; i < names.size(); ++i) {
            // The default printer's index is found by matching its name against the available
            // printers.
            if (Q(names[i]) == def.printerName()) index_ = static_cast<int>(i);
        }
    }
    // With no matching default printer, output starts as an A4 PDF at 300 dots per inch.
    if (index_ < 0) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(PdfResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
    }
}

TPrinter::~TPrinter()
{
    // Ending an unfinished document through Abort means a half-drawn PDF is never written.
    if (printing_) Abort();
    delete Canvas;
}

std::vector<std::string> TPrinter::Printers() const
{
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(S(n));
    return out;
}

// An explicit output file forces a PDF even when a printer is selected.
bool TPrinter::UsePdf() const { return !OutputFileName.empty() || index_ < 0; }

void TPrinter::BeginDoc()
{
    if (printing_) throw std::runtime_error("印刷中です。今の印刷が終わってからやり直してください。");
    lastFile_.clear();
    printer_->setDocName(Q(Title));
    if (UsePdf()) {
        std::string file = OutputFileName;
        if (file.empty()) {
            std::string folder = PdfFolder.empty() ? S(QDir::currentPath()) : PdfFolder;
            if (!folder.empty() && folder.back() != '/') folder += '/';
            const std::string base = SafeFileName(Title);
            file = folder + base + ".pdf";
            // The first free name wins: if "report.pdf" exists, "report(2).pdf" is tried, then
            // "report(3).pdf", and so on.
            for (int n = 2; QFileInfo::exists(Q(file)); ++n) file = folder + base + "(" + std::to_string(n) + ").pdf";
        }
        // What stands in the way of the file is told before the pages are drawn.
        if (const rtl::TUnwritable seen = rtl::UnwritableAt(file); seen != rtl::TUnwritable::None)
            throw PdfNotWritten(file, seen);
        // The pages take the printer's layout; the PDF is made in memory and written at EndDoc.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // PageWidth and PageHeight are read from the printer, and the writer below copies its
        // resolution and layout, so the canvas size matches the PDF pages.
        printer_->setResolution(PdfResolution);
        pdfBytes_ = std::make_unique<QBuffer>();
        pdfBytes_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
        pdf_->setResolution(printer_->resolution());
        pdf_->setPageLayout(printer_->pageLayout());
        pdf_->setTitle(Q(Title));
        lastFile_ = file;
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setOutputFileName(QString());
    }
    painter_ = std::make_unique<QPainter>();
    // The painter draws on the PDF writer when one exists, else on the printer itself.
    if (!painter_->begin(pdf_ ? static_cast<QPaintDevice*>(pdf_.get()) : printer_.get())) {
        painter_.reset();
        pdf_.reset();
        pdfBytes_.reset();
        // On failure everything made for this document is dropped and printing_ stays false, so
        // BeginDoc can be called again; a target file names the error, otherwise a device error is
        // raised.
        const std::string where = lastFile_;
        lastFile_.clear();
        if (!where.empty()) throw PdfNotWritten(where, rtl::TUnwritable::Other);
        throw rtl::EInOutError(rtl::ioerr::DiskWriteError,
                               "印刷を始められませんでした。\nプリンタの電源と設定を確かめてください。");
    }
    // The canvas covers the whole printable page in device pixels.
    Canvas->AttachPainter(painter_.get(), {0, 0, PageWidth, PageHeight});
    printing_ = true;
    aborted_ = false;
    page_ = 1;
}

void TPrinter::NewPage()
{
    if (!printing_) throw std::runtime_error("印刷が始まっていません。印刷をはじめからやり直してください。");
    if (pdf_)
        pdf_->newPage();
    else
        printer_->newPage();
    ++page_;
}

void TPrinter::EndDoc()
{
    if (!printing_) throw std::runtime_error("印刷が始まっていません。印刷をはじめからやり直してください。");
    // The canvas lets go of the painter before the painter ends, so no drawing reaches an ended
    // painter.
    Canvas->DetachPainter();
    painter_->end();
    painter_.reset();
    // Printing stops before the file is written, so a failed write still leaves the printer ready
    // for the next BeginDoc.
    printing_ = false;
    if (!pdf_) return;
    pdf_.reset();
    const QByteArray bytes = pdfBytes_->data();
    pdfBytes_.reset();
    rtl::TUnwritable why = rtl::TUnwritable::None;
    if (rtl::WriteFileAtomic(lastFile_, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), &why) != 0) {
        const std::string file = lastFile_;
        lastFile_.clear();
        // When the write gave no reason, FailedWriteOf derives one from the file.
        throw PdfNotWritten(file, why == rtl::TUnwritable::None ? rtl::FailedWriteOf(file) : why);
    }
    // Inside a batch the file joins its list; otherwise a message names it right away.
    if (TPdfFileBatch* batch = TPdfFileBatch::Active()) {
        batch->Add(lastFile_);
    } else {
        ShowMessage(PdfFilesMessage({lastFile_}));
    }
}

void TPrinter::Abort()
{
    if (!printing_) return;
    Canvas->DetachPainter();
    // A PDF is only written at EndDoc: nothing of it reaches the file, and a file of its name
    // stays as it was.
    if (!pdf_) printer_->abort();
    painter_->end();
    painter_.reset();
    pdf_.reset();
    pdfBytes_.reset();
    printing_ = false;
    aborted_ = true;
    lastFile_.clear();
}

// A function-local static, created on the first call and shared by every caller.
TPrinter* Printer()
{
    static TPrinter printer;
    return &printer;
}

bool RunPrintSetup()
{
    TPrinter* p = Printer();
    // With no printers installed there is nothing to set up, so this reports success without a
    // dialog.
    if (p->Printers().empty()) return true;
    QPrintDialog dlg(p->Device());
    return dlg.exec() == QDialog::Accepted;
}

bool TPrintDialog::Execute()
{
    TDialogRequest r;
    r.Kind = dkPrint;
    // True only when the dialog service reports mrOk.
    return DialogService().Run(r).Result == mrOk;
}

}  // namespace vcl
