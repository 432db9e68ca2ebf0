/*
 * Checks what the printer does when no printer is set up: documents go to PDF files, and a message
 * says where they went. Every test uses the one object that Printer() returns and skips when that
 * object lists a printer. Each test sets PdfFolder or OutputFileName and clears it at the end, so
 * the next test starts without it. The dialog script answers each queued message and records every
 * request, so the tests can count the messages and read their text. Output files are read back and
 * checked for their PDF header and number of pages, and a failed or aborted print must leave any
 * file already at that path unchanged.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <functional>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/vcl/pdf_batch.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

// Counts the page objects of a PDF by searching for "/Type /Page" and skipping each match that is
// really "/Type /Pages", the node of the page tree.
int CountPages(const QByteArray& pdf)
{
    // page objects are "/Type /Page" not followed by "s"
    int n = 0;
    // Each search starts one byte after the last match, so every match is found once and the loop
    // stops when indexOf gives -1.
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
        // 11 is the length of "/Type /Page", so this takes the byte just after the match; at the
        // very end of the data mid gives an empty array, which counts as a page.
        if (pdf.mid(at + 11, 1) != "s") ++n;
    }
    return n;
}

TEST(Printer, WithoutAPrinterWritesAPdfAndSaysWhere)
{
    TPrinter* p = Printer();
    // With a real printer, BeginDoc would not write a PDF, so nothing here could be checked.
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    // Queues the answer for the one message that tells where the PDF was written.
    dialogs->ThenAnswer(mrOk);
    const std::string dir = vcltest::TempDir("printer");
    p->PdfFolder = dir;
    p->Title = "チャート 1/2";
    p->BeginDoc();
    EXPECT_TRUE(p->Printing());
    EXPECT_EQ(p->PixelsPerInchX(), 300);
    // an A4 page at 300 dots per inch, less the margins
    EXPECT_GT(p->PageWidth(), 2000);
    // 210 mm at 300 dots per inch is 210 / 25.4 × 300 ≈ 2480 pixels, so any width with margins
    // taken off stays below 2481.
    EXPECT_LT(p->PageWidth(), 2481);
    // The page is portrait, so it is taller than it is wide.
    EXPECT_GT(p->PageHeight(), p->PageWidth());
    p->Canvas->Font->Height = -60;
    p->Canvas->TextOut(100, 100, "天宮図");
    p->Canvas->Ellipse(100, 300, 1100, 1300);
    // NewPage moves on to page 2, and CountPages must later find both pages in the file.
    p->NewPage();
    EXPECT_EQ(p->PageNumber(), 2);
    p->Canvas->TextOut(100, 100, "2");
    p->EndDoc();
    EXPECT_FALSE(p->Printing());

    const std::string file = dir + "チャート 1_2.pdf";  // the title, made a file name
    EXPECT_EQ(p->LastOutputFile(), file);
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(CountPages(pdf), 2);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    // The message names the full path of the file written.
    EXPECT_NE(dialogs->Requests[0].Text.find(file), std::string::npos);

    // a second document of the same title does not overwrite the first
    dialogs->ThenAnswer(mrOk);
    p->BeginDoc();
    p->EndDoc();
    // The first file still holds that name, so the second one gets "(2)" added before the
    // extension.
    EXPECT_EQ(p->LastOutputFile(), dir + "チャート 1_2(2).pdf");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(p->LastOutputFile())));
    // Printer() is shared with the other tests, so the folder is cleared for them.
    p->PdfFolder.clear();
}

TEST(Printer, AbortLeavesNoFileAndAnUnwritableFolderRaises)
{
    TPrinter* p = Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    const std::string dir = vcltest::TempDir("printer_abort");
    // A full path is given instead of a folder, so no name is made from the title.
    p->OutputFileName = dir + "aborted.pdf";
    p->BeginDoc();
    p->Abort();
    EXPECT_TRUE(p->Aborted());
    // After Abort, no file is left at the named path.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "aborted.pdf")));
    p->OutputFileName = dir + "no/such/folder/x.pdf";
    // The folder does not exist, so BeginDoc fails at once with EInOutError and no document
    // starts.
    EXPECT_THROW(p->BeginDoc(), rtl::EInOutError);
    EXPECT_FALSE(p->Printing());
    p->OutputFileName.clear();
    // Neither the aborted print nor the failed one shows any message.
    EXPECT_EQ(dialogs->Requests.size(), 0u);
}

// Reads a whole file as bytes; a file that cannot be opened reads as an empty string.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The names in a folder.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Sorted, so that comparisons do not depend on the order in which the folder lists its
    // entries.
    std::sort(names.begin(), names.end());
    return names;
}

// A PDF had been written in place: a full disk left part of a PDF behind without a word, and a
// cancelled print deleted a PDF of that name that was there before. The PDF is written whole or
// not at all; what stood in the way is told with the file, the cause and what to do; the file
// of that name stays as it was.
TEST(Printer, APdfIsWrittenWholeOrToldAndTheOldFileKept)
{
    namespace fs = std::filesystem;
    TPrinter* p = Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    const std::string dir = vcltest::TempDir("printer_whole");
    const std::string file = dir + "chart.pdf";
    // Prints two pages to the given path, one of text and one with a circle.
    const auto print = [p](const std::string& to) {
        p->OutputFileName = to;
        p->BeginDoc();
        p->Canvas->TextOut(100, 100, "天宮図");
        p->NewPage();
        p->Canvas->Ellipse(100, 300, 1100, 1300);
        p->EndDoc();
    };

    // cancelled: a PDF of that name that was there stays
    std::ofstream(file, std::ios::binary) << "the PDF of yesterday";
    p->OutputFileName = file;
    p->BeginDoc();
    p->Canvas->TextOut(100, 100, "x");
    // Aborting after something was drawn must still keep the old contents byte for byte.
    p->Abort();
    EXPECT_EQ(Bytes(file), "the PDF of yesterday");

    // written over whole, and said where
    dialogs->ThenAnswer(mrOk);
    print(file);
    const std::string pdf = Bytes(file);
    EXPECT_TRUE(pdf.starts_with("%PDF")) << pdf.substr(0, 20);
    // A PDF that was cut short would have no "%%EOF" at its end.
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_EQ(CountPages(QByteArray::fromStdString(pdf)), 2);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find(file), std::string::npos);
    // Only the PDF itself is in the folder, so nothing written on the way to it was left behind.
    EXPECT_EQ(Names(dir), std::vector<std::string>{"chart.pdf"});

    // Each case puts something at the file's place that stops the write, and names the cause the
    // message must report.
    const struct {
        const char* Name;
        std::function<void()> Put;
        rtl::TUnwritable Cause;
    } ways[] = {
        {"a full disk (a link to /dev/full)", [&] { fs::remove(file); fs::create_symlink("/dev/full", file); },
         rtl::TUnwritable::DiskFull},
        {"a folder in its place", [&] { fs::remove(file); fs::create_directory(file); }, rtl::TUnwritable::Folder},
        {"its folder not there", [&] { fs::remove(file); }, rtl::TUnwritable::NoFolder},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.Name);
        w.Put();
        // A missing folder is tried through a subfolder "gone" that was never made; the other
        // cases write to the file's own path.
        const std::string to = w.Cause == rtl::TUnwritable::NoFolder ? dir + "gone/chart.pdf" : file;
        std::string told;
        try {
            print(to);
            // Reached only when the print did not throw.
            ADD_FAILURE() << "the print raises";
        } catch (const rtl::EInOutError& e) {
            told = e.what();
        }
        EXPECT_FALSE(p->Printing());
        // The message starts with its heading line, then the path it tried, each on a line of its
        // own.
        EXPECT_TRUE(told.starts_with("PDF ファイルを書き込めませんでした。\n" + to + "\n")) << told;
        EXPECT_NE(told.find(rtl::UnwritableCause(w.Cause)), std::string::npos) << told;
        EXPECT_NE(told.find(rtl::UnwritableAdvice(w.Cause)), std::string::npos) << told;
        EXPECT_EQ(p->LastOutputFile(), "");
        // The only request is still the one from the print that succeeded, so no failed print
        // claimed that a PDF was written.
        EXPECT_EQ(dialogs->Requests.size(), 1u) << "no word that a PDF was written";
        if (w.Cause == rtl::TUnwritable::DiskFull) {
            // The failed print left the link in place.
            EXPECT_TRUE(fs::is_symlink(file));
        }
        if (w.Cause == rtl::TUnwritable::Folder) {
            EXPECT_TRUE(fs::is_directory(file));
        }
        const std::vector<std::string> left = Names(dir);
        // At most the obstacle itself is left: one entry for the link or the folder, none in the
        // missing-folder case.
        EXPECT_LE(left.size(), 1u) << "nothing of the failed print is left beside the file";
        // remove_all takes away a link, a folder or nothing, so the next case starts from an empty
        // folder.
        fs::remove_all(file);
    }
    p->OutputFileName.clear();
}

TEST(Printer, ABatchNamesAllItsPdfFilesInOneMessage)
{
    TPrinter* p = Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    const std::string dir = vcltest::TempDir("printer_batch");
    p->PdfFolder = dir;
    std::vector<std::string> written;
    {
        TPdfFileBatch batch;
        // While the outer batch exists, the inner batch reports nothing, and the file names go to
        // the outer batch.
        TPdfFileBatch inner;  // a batch inside another one leaves the files to the outer one
        for (const char* title : {"tab1", "tab2", "tab3"}) {
            p->Title = title;
            p->BeginDoc();
            p->EndDoc();
            written.push_back(p->LastOutputFile());
        }
        inner.Report();
        EXPECT_EQ(dialogs->Requests.size(), 0u) << "nothing said while the documents are printed";
        // The outer batch holds every file in the order it was printed.
        EXPECT_EQ(batch.Files(), written);
        dialogs->ThenAnswer(mrOk);
        batch.Report();
        batch.Report();  // said once
    }
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    const std::string& text = dialogs->Requests[0].Text;
    // Files in one folder: the heading, the folder once, and then the bare names with two blanks
    // between them.
    EXPECT_EQ(text, "プリンタが設定されていないため、PDFファイルに出力しました。\n" + dir +
                        "\ntab1.pdf  tab2.pdf  tab3.pdf");
    for (const std::string& f : written) EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(f))) << f;

    // After the batch every document says where it went again.
    dialogs->ThenAnswer(mrOk);
    p->Title = "alone";
    p->BeginDoc();
    p->EndDoc();
    ASSERT_EQ(dialogs->Requests.size(), 2u);
    EXPECT_NE(dialogs->Requests[1].Text.find(dir + "alone.pdf"), std::string::npos);
    p->PdfFolder.clear();
}

TEST(Printer, MessageOfManyPdfFilesStaysShortAndFilesOfSeveralFoldersKeepTheirPaths)
{
    std::vector<std::string> hundred;
    // 101 paths, all in the same folder "/out/".
    for (int i = 1; i <= 101; ++i) hundred.push_back("/out/TEV64horoKZ_tab" + std::to_string(i) + ".pdf");
    const std::string many = PdfFilesMessage(hundred);
    // The heading, the folder once, then the names four to a line.
    std::vector<std::string> lines;
    // Splits the message at each newline, and the last piece runs to the end of the text.
    for (std::size_t at = 0, nl = 0; at != std::string::npos; at = nl == std::string::npos ? nl : nl + 1) {
        nl = many.find('\n', at);
        lines.push_back(many.substr(at, nl == std::string::npos ? nl : nl - at));
    }
    // One heading line, one folder line, and the 101 names four to a line, which takes 26 lines
    // (25 full lines and one with a single name).
    ASSERT_EQ(lines.size(), 2u + 26u);
    EXPECT_EQ(lines[1], "/out/");
    std::vector<std::string> names;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // Splits a line at each double blank and steps past both blanks.
        for (std::size_t at = 0, gap = 0; at != std::string::npos; at = gap == std::string::npos ? gap : gap + 2) {
            gap = l.find("  ", at);
            names.push_back(l.substr(at, gap == std::string::npos ? gap : gap - at));
        }
        // No line may be longer than four of the longest names, each with its two blanks.
        EXPECT_LE(l.size(), 4 * std::string("TEV64horoKZ_tab101.pdf  ").size()) << l;
    }
    ASSERT_EQ(names.size(), hundred.size());
    // Every name, put back behind the folder, gives its path back in the original order.
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ("/out/" + names[i], hundred[i]);
    // When the files lie in different folders, no folder line is written and each full path takes
    // a line of its own.
    EXPECT_EQ(PdfFilesMessage({"/a/x.pdf", "/b/y.pdf"}), "プリンタが設定されていないため、PDFファイルに出力しました。\n/a/x.pdf\n/b/y.pdf");
    // A single file is given as its full path on one line.
    EXPECT_EQ(PdfFilesMessage({"/a/x.pdf"}), "プリンタが設定されていないため、PDFファイルに出力しました。\n/a/x.pdf");
}

}  // namespace
