#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/rtl/errors.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

int CountPages(const QByteArray& pdf)
{
    // page objects are "/Type /Page" not followed by "s"
    int n = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
        if (pdf.mid(at + 11, 1) != "s") ++n;
    }
    return n;
}

TEST(Printer, WithoutAPrinterWritesAPdfAndSaysWhere)
{
    TPrinter* p = Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(mrOk);
    const std::string dir = vcltest::TempDir("printer");
    p->PdfFolder = dir;
    p->Title = "チャート 1/2";
    p->BeginDoc();
    EXPECT_TRUE(p->Printing());
    EXPECT_EQ(p->PixelsPerInchX(), 300);
    // an A4 page at 300 dots per inch, less the margins
    EXPECT_GT(p->PageWidth(), 2000);
    EXPECT_LT(p->PageWidth(), 2481);
    EXPECT_GT(p->PageHeight(), p->PageWidth());
    p->Canvas->Font->Height = -60;
    p->Canvas->TextOut(100, 100, "天宮図");
    p->Canvas->Ellipse(100, 300, 1100, 1300);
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
    EXPECT_NE(dialogs->Requests[0].Text.find(file), std::string::npos);

    // a second document of the same title does not overwrite the first
    dialogs->ThenAnswer(mrOk);
    p->BeginDoc();
    p->EndDoc();
    EXPECT_EQ(p->LastOutputFile(), dir + "チャート 1_2(2).pdf");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(p->LastOutputFile())));
    p->PdfFolder.clear();
}

TEST(Printer, AbortLeavesNoFileAndAnUnwritableFolderRaises)
{
    TPrinter* p = Printer();
    if (!p->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    const std::string dir = vcltest::TempDir("printer_abort");
    p->OutputFileName = dir + "aborted.pdf";
    p->BeginDoc();
    p->Abort();
    EXPECT_TRUE(p->Aborted());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "aborted.pdf")));
    p->OutputFileName = dir + "no/such/folder/x.pdf";
    EXPECT_THROW(p->BeginDoc(), rtl::EInOutError);
    EXPECT_FALSE(p->Printing());
    p->OutputFileName.clear();
    EXPECT_EQ(dialogs->Requests.size(), 0u);
}

}  // namespace
