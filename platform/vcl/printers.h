#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

class QBuffer;
class QPdfWriter;
class QPrinter;

namespace vcl {

enum TPrinterOrientation { poPortrait, poLandscape };

/// The printer: BeginDoc, draw on Canvas (device pixels), NewPage, EndDoc. When no printer is set
/// up (or OutputFileName is given) the document goes into a PDF file: OutputFileName, else a
/// file named after Title in PdfFolder; EndDoc then says where in a message box. The PDF is
/// made whole before its file is written, through a temporary file and a rename: a failed write
/// (a full disk, a read-only file, a folder in its place, a folder that cannot be written)
/// leaves no part of a PDF behind, keeps a file of that name as it was, and raises
/// rtl::EInOutError with the file, the cause and what to do. What can be seen before the pages
/// are drawn raises at BeginDoc already.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    TCanvas* const Canvas;
    std::string Title;
    /// A PDF file to print into; empty: the chosen printer, or a PDF in PdfFolder without one.
    std::string OutputFileName;
    /// Folder of the PDF files made when no printer is set up (the programs set their output
    /// folder); the current folder when empty.
    std::string PdfFolder;
    TProperty<TPrinterOrientation> Orientation;
    TProperty<int> PrinterIndex;
    /// Page size in device pixels.
    TReadOnly<int> PageWidth;
    TReadOnly<int> PageHeight;
    TReadOnly<int> PageNumber;
    TReadOnly<bool> Printing;
    TReadOnly<bool> Aborted;
    /// Device pixels per inch (GetDeviceCaps LOGPIXELSX / LOGPIXELSY).
    TReadOnly<int> PixelsPerInchX;
    TReadOnly<int> PixelsPerInchY;
    /// The printers of the desktop.
    [[nodiscard]] std::vector<std::string> Printers() const;
    /// The PDF file the last document went into, empty when it went to a printer.
    [[nodiscard]] const std::string& LastOutputFile() const noexcept { return lastFile_; }

    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();
    [[nodiscard]] QPrinter* Device() const noexcept { return printer_.get(); }

private:
    [[nodiscard]] bool UsePdf() const;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QBuffer> pdfBytes_;  // the PDF being made, while printing into a file
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<class QPainter> painter_;
    std::string lastFile_;
    int index_ = -1;
    int page_ = 0;
    bool printing_ = false;
    bool aborted_ = false;
};

/// The program's printer object.
[[nodiscard]] TPrinter* Printer();

/// The print dialog (through the dialog service); true to print.
class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* Owner) : TComponent(Owner) {}
    bool Execute();
};
class TPrinterSetupDialog : public TPrintDialog {
public:
    using TPrintDialog::TPrintDialog;
};

/// The desktop's print dialog on Printer(); true without a printer (the PDF needs no setup).
bool RunPrintSetup();

}  // namespace vcl
