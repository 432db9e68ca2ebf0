// The output commands of the chart window, offscreen, in a program folder made for each test
// from the installation data: the Sabian table file, the aspect line width, the clipboard copy
// and printing into PDF files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/output_tables.h"
#include "horoscope/tools/windows/form998.h"
#include "dialogs/birthdata/natal_format.h"
#include "horoscope/window/form001.h"
#include "horoscope/window/natal_append.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "tests/damaged_text.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"
#include "tests/vcl/pdf_view.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;

// Reads the whole file as raw bytes with no newline translation, so the tests see each CR LF and
// can compare files byte for byte.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int PdfPages(const std::string& pdf)
{
    // Page objects, not the page tree ("/Type /Pages").
    const std::regex page(R"(/Type\s*/Page[^s])");
    // Each match is one page object, so the number of matches over the raw bytes is the page
    // count.
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Size of the largest page content stream once inflated: the drawing operators of the page.
std::size_t PdfInk(const std::string& pdf)
{
    // Stays 0 when no stream inflates; the callers raise a blank document's value to at least 1
    // before multiplying.
    std::size_t most = 0;
    // Every hit of "stream" is taken as a keyword; the end-of-line check below skips hits that are
    // not, such as the tail of "endstream".
    for (std::size_t at = 0; (at = pdf.find("stream", at)) != std::string::npos;) {
        // 6 is the length of "stream"; the data begin after the CR LF or LF that must follow the
        // keyword.
        std::size_t begin = at + 6;
        if (pdf.compare(begin, 2, "\r\n") == 0) begin += 2;
        else if (pdf[begin] == '\n') begin += 1;
        else { at = begin; continue; }
        const std::size_t end = pdf.find("endstream", begin);
        // A stream with no "endstream" after it ends the scan, since its data cannot be bounded.
        if (end == std::string::npos) break;
        // 9 is the length of "endstream", so the next search starts past this stream's data.
        at = end + 9;
        if (pdf[begin] != '\x78') continue;  // not a zlib stream
        // qUncompress wants four bytes of expected length before the zlib data; a failed inflate
        // gives an empty array and counts as 0.
        QByteArray z(4, '\0');
        z[1] = 0x10;  // a first guess of the size (1 MiB, big-endian); the zlib data follow
        z.append(pdf.data() + begin, static_cast<qsizetype>(end - begin));
        most = std::max(most, static_cast<std::size_t>(qUncompress(z).size()));
    }
    return most;
}

class OutputCommands : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("output_commands_");
        // A fatal failure in opening leaves no window to test, so the folder setup is skipped.
        if (HasFatalFailure()) return;
        Out = BaseSettei.OUTPUTDAT;
        // Paths are built as Out + file name, so the folder must end in a slash; an empty setting
        // stays empty.
        if (!Out.empty() && Out.back() != '/') Out += '/';
        // The commands write their files into this folder, which may not exist yet in a fresh
        // program folder.
        fs::create_directories(Out);
    }
    std::vector<std::string> Pdfs() const
    {
        std::vector<std::string> files;
        // Only .pdf files are taken, so Sabian text files in the same folder do not disturb the
        // PDF checks.
        for (const auto& e : fs::directory_iterator(Out))
            if (e.path().extension() == ".pdf") files.push_back(e.path().string());
        // directory_iterator has no fixed order; sorting makes the list the same on each run.
        std::sort(files.begin(), files.end());
        return files;
    }
    // A document with nothing drawn, for the size of a page without ink.
    std::size_t BlankPdfSize()
    {
        // Prints a document with nothing drawn into blank.pdf, the baseline for the size and ink
        // comparisons.
        vcl::TPrinter* p = vcl::Printer();
        p->OutputFileName = Dir + "blank.pdf";
        p->BeginDoc();
        p->EndDoc();
        // Clearing the name keeps later prints from writing over blank.pdf.
        p->OutputFileName.clear();
        // Requests raised by the blank print are dropped, so a test's counts of requests and
        // unexpected dialogs start from its own command.
        Dialogs->Requests.clear();
        Dialogs->Unexpected = 0;
        return fs::file_size(Dir + "blank.pdf");
    }

    // The output folder of the settings, ending in a slash, as set in SetUp.
    std::string Out;
    // Holds the answers queued with Then and ThenAnswer before a click, and records each request
    // the commands make; tests expect Unexpected to stay 0.
    vcltest::TDialogScript Dialogs;
};

TEST_F(OutputCommands, SabianTableFilesAreNumberedAndWrittenInTheCodePage)
{
    // The command runs only through an enabled N209 item.
    ASSERT_TRUE(Form->Item("N209")->Enabled);
    // Emptied texts check that the command loads them itself before writing.
    sabiantxt.fill("");
    NPTPoints[0][0][1].LP = 359.6;
    ChartV[ChartTabNumber].NData1[0].Dnam = "テスト";
    ChartV[ChartTabNumber].NData1[0].Dymd = 19800102;
    ChartV[ChartTabNumber].NData1[0].Dhms = 30405;
    // The list window shows what the file holds: the header, then the Sabian lines.
    std::vector<std::string> shown;
    // Two clicks must write two files, each taking the next free number: Hsab0000, then Hsab0001.
    for (int click = 0; click < 2; ++click) {
        // The list window is modal; the handler reads its lines and clicks Button1 so that the
        // menu click returns.
        vcltest::OnNextModal([&shown](vcl::TForm* f) {
            auto* list = dynamic_cast<TEV64nptKZ998sabian::TForm998*>(f);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Caption(), "サビアン") << "the window keeps its own captions";
            EXPECT_EQ(list->Button4->Caption(), "拡大");
            // shown keeps only the second window's lines, which belong with the second file.
            shown.clear();
            for (int i = 0; i < list->ListBox1->Items->Count; ++i) shown.push_back(std::string(list->ListBox1->Items->Strings[i]));
            vcltest::Click(list->Button1);
        });
        Form->Item("N209")->Click();
    }
    EXPECT_EQ(Dialogs->Unexpected, 0);
    ASSERT_FALSE(sabiantxt[0].empty()) << "the Sabian texts are loaded when empty";
    ASSERT_TRUE(fs::exists(Out + "Hsab0000.txt"));
    ASSERT_TRUE(fs::exists(Out + "Hsab0001.txt"));
    EXPECT_FALSE(fs::exists(Out + "Hsab0002.txt"));

    const std::string bytes = Bytes(Out + "Hsab0001.txt");
    // Both clicks write the same data, so the two files match byte for byte.
    EXPECT_EQ(bytes, Bytes(Out + "Hsab0000.txt"));
    std::vector<std::string> lines;
    std::size_t at = 0;
    // at ends just past the last CR LF, so any bytes after it leave at short of the size.
    for (std::size_t crlf; (crlf = bytes.find("\r\n", at)) != std::string::npos; at = crlf + 2)
        lines.push_back(bytes.substr(at, crlf - at));
    EXPECT_EQ(at, bytes.size()) << "every line ends in CR LF";
    // One header line plus 14 lines for each of the 24 points: 1 + 24 x 14 = 337.
    ASSERT_EQ(lines.size(), 337u);
    EXPECT_EQ(lines[0], "19800102 030405 \x83\x65\x83\x58\x83\x67");  // テスト in CP932
    // Point 0 at 359.6: degree 359 at 0, degree 89 at +90; the degree mark is one byte 0xDF.
    const std::string mark0 = rtl::ToAnsi(PointGlyph[0] + "   0ﾟ ");
    EXPECT_EQ(lines[1].substr(0, mark0.size()), mark0);
    EXPECT_NE(mark0.find('\xDF'), std::string::npos);
    EXPECT_EQ(lines[1], rtl::ToAnsi(PointGlyph[0] + "   0ﾟ " + sabiantxt[359]));
    EXPECT_EQ(lines[2], rtl::ToAnsi(PointGlyph[0] + " +90ﾟ " + sabiantxt[89]));
    // 359 - 90 gives 269.
    EXPECT_EQ(lines[3], rtl::ToAnsi(PointGlyph[0] + " -90ﾟ " + sabiantxt[269]));
    ASSERT_EQ(shown.size(), lines.size());
    // The window's strings are converted to the file's code page, so both sides hold the same
    // bytes.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(rtl::ToAnsi(shown[i]), lines[i]) << "line " << i;
}

TEST_F(OutputCommands, SabianTableOpensAtTheDegreeChosenOnTheChart)
{
    // Point i at 10 i + 0.5 degrees: degree 30 is point 3's own line; degree 280 no point stands
    // in, and point 1 reaches it first, at -90 (line 1 x 14 + 2); 305 no line reaches.
    for (int i = 0; i < 24; ++i) NPTPoints[static_cast<size_t>(i)][0][1].LP = 10.0 * i + 0.5;
    // The degree set before the click, the line expected to be selected, and the line expected at
    // the top of the list.
    struct Row { int32_t Degree; int32_t Selected; int32_t Top; };
    const Row rows[] = {{30, 43, 42}, {280, 17, 16}, {0, 1, 0}, {305, -1, 0}, {-1, -1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Degree);
        SabianDegree = r.Degree;
        // -2 marks values the handler never set, so a window that did not open fails the checks.
        int32_t selected = -2, top = -2, count = 0;
        vcltest::OnNextModal([&](vcl::TForm* f) {
            auto* list = static_cast<TEV64nptKZ998sabian::TForm998*>(f);
            selected = list->ListBox1->ItemIndex;
            top = list->ListBox1->TopIndex;
            count = list->ListBox1->Items->Count;
            // Closing ends the modal loop so that the next row can click again.
            f->Close();
        });
        Form->Item("N209")->Click();
        ASSERT_EQ(count, 337);
        EXPECT_EQ(selected, r.Selected);
        EXPECT_EQ(top, r.Top);
    }
}

TEST_F(OutputCommands, SabianTableWithoutItsTextFileStopsAfterTheMessage)
{
    sabiantxt.fill("");
    // Emptied texts and an empty system folder leave the command no Sabian text file to load.
    BaseSettei.SYSTEMDAT = Dir + "no_texts/";
    fs::create_directories(BaseSettei.SYSTEMDAT);
    // The one message is answered OK; no other dialog is scripted.
    Dialogs->ThenAnswer(vcl::mrOk);
    bool listed = false;
    vcltest::OnNextModal([&listed](vcl::TForm* f) {
        listed = dynamic_cast<TEV64nptKZ998sabian::TForm998*>(f) != nullptr;
        f->Close();
    });
    Form->Item("N209")->Click();
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkMessage);
    EXPECT_FALSE(Dialogs->Requests[0].Text.empty());
    EXPECT_FALSE(listed) << "no table of empty texts";
    EXPECT_FALSE(fs::exists(Out + "Hsab0000.txt")) << "no file of empty texts";
    // No list window opened; OnModalBegin is cleared so that nothing set up above carries over to
    // a later modal window.
    vcl::Application->OnModalBegin = nullptr;
}

TEST_F(OutputCommands, SabianTableWithoutAFreeNameSaysSoAndWritesNothing)
{
    // Every name from Hsab0000 to Hsab9999 is taken, each a one-byte file holding 'x', so no free
    // name is left.
    for (int n = 0; n <= 9999; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "Hsab%04d.txt", n);
        std::ofstream(Out + name).put('x');
    }
    Dialogs->ThenAnswer(vcl::mrOk);
    int listed = 0;
    vcltest::OnNextModal([&listed](vcl::TForm* f) {
        // The table still opens; its line count shows that it was filled.
        listed = static_cast<TEV64nptKZ998sabian::TForm998*>(f)->ListBox1->Items->Count;
        f->Close();
    });
    Form->Item("N209")->Click();
    EXPECT_EQ(listed, 337) << "the table is still shown";
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    // The message names the last number tried.
    EXPECT_NE(Dialogs->Requests[0].Text.find("Hsab9999"), std::string::npos);
    // The existing file is not written over.
    EXPECT_EQ(Bytes(Out + "Hsab9999.txt"), "x");
}

TEST_F(OutputCommands, SabianTableWriteFailureIsReported)
{
    // A nested folder that does not exist and has no trailing slash, so opening the file fails;
    // Out keeps the folder from SetUp.
    BaseSettei.OUTPUTDAT = Dir + "no/such/folder";
    Dialogs->ThenAnswer(vcl::mrOk);
    vcltest::OnNextModal([](vcl::TForm* f) { f->Close(); });
    Form->Item("N209")->Click();
    ASSERT_EQ(Dialogs->Requests.size(), 1u);
    EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkMessage);
    // The message names the file that could not be written.
    EXPECT_NE(Dialogs->Requests[0].Text.find("Hsab0000.txt"), std::string::npos);
}

TEST_F(OutputCommands, AspectLineWidthAnswers)
{
    // A width is the whole answer, a whole number 1..50; anything else is refused with a message
    // and the width stays.
    struct Row { bool Ok; const char* Answer; int32_t Width; bool Refused; };
    // " 50 " is taken with its spaces trimmed; "2.9", "1e9" and "3x" are refused as not whole
    // numbers, "0" and "51" as out of range; Cancel keeps 5 with no message.
    const Row rows[] = {
        {true, "3", 3, false},     {true, "", 5, true},     {true, "0", 5, true},   {true, "2.9", 5, true},
        {true, "-4", 5, true},     {true, "abc", 5, true},  {true, "3x", 5, true},  {true, "51", 5, true},
        {true, "1e9", 5, true},    {true, " 50 ", 50, false}, {false, "7", 5, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Answer);
        // Each row starts at 5, so a refused or cancelled answer must leave exactly 5.
        AspectLineWidth = 5;
        // Cleared so that each row's request count starts at zero.
        Dialogs->Requests.clear();
        Dialogs->Then([&r](const vcl::TDialogRequest&) {
            vcl::TDialogAnswer a;
            a.Result = r.Ok ? vcl::mrOk : vcl::mrCancel;
            a.Value = r.Answer;  // an empty text is typed as empty
            return a;
        });
        Form->Item("N603")->Click();
        EXPECT_EQ(AspectLineWidth, r.Width);
        // An accepted or cancelled answer makes only the input request; a refusal adds the message
        // as the second.
        ASSERT_EQ(Dialogs->Requests.size(), r.Refused ? 2u : 1u);
        EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkInput);
        EXPECT_EQ(Dialogs->Requests[0].Value, "5") << "the box shows the current width";
        if (r.Refused) {
            EXPECT_EQ(Dialogs->Requests[1].Text, TEV64nptKZ001chartnpt::BadAspectLineWidthText);
        }
    }
}

TEST_F(OutputCommands, ClipboardCopyBearsTheCreditLineThePaneDoesNot)
{
    // Draws the chart first, so the pane holds the wheel being compared.
    Form->ChartWrite(Form);
    // copy() detaches the pixels, so later drawing into the bitmap cannot change this reference.
    const QImage before = Form->Image1->Picture->Bitmap->ToImage().copy();
    // With the clipboard cleared, GetBitmap fails unless N604 put a bitmap there.
    vcl::Clipboard()->Clear();
    Form->Item("N604")->Click();
    vcl::TBitmap copy;
    ASSERT_TRUE(vcl::Clipboard()->GetBitmap(&copy));
    // Converted to the pane's format, so the checks compare size and pixels rather than formats.
    const QImage copied = copy.ToImage().convertToFormat(before.format());
    ASSERT_EQ(copied.size(), before.size());
    EXPECT_NE(copied, before) << "the copy carries the credit line";
    EXPECT_EQ(Form->Image1->Picture->Bitmap->ToImage().convertToFormat(before.format()), before)
        << "the credit line is not left on screen";
}

TEST_F(OutputCommands, PrintWritesOnePagePdfWithInk)
{
    const std::size_t blank = BlankPdfSize();
    Dialogs->ThenAnswer(vcl::mrOk);  // print dialog
    Dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
    Form->Item("N601")->Click();
    // PrintingNow must be back to 0 once the command returns.
    EXPECT_EQ(PrintingNow, 0);
    ASSERT_GE(Dialogs->Requests.size(), 1u);
    EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkPrint);
    const auto pdfs = Pdfs();
    // The print writes exactly one PDF into the output folder.
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string pdf = Bytes(pdfs[0]);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_GT(pdf.size(), blank + 4000) << "the page holds the wheel";
    // The blank document's ink is raised to at least 1, so the check still asks for more than 50
    // bytes of operators when the blank file has no compressed stream.
    EXPECT_GT(PdfInk(pdf), 50 * std::max<std::size_t>(PdfInk(Bytes(Dir + "blank.pdf")), 1)) << "drawing operators";
    // Integer division: a printer at 600 dots per inch gives 24 dots per millimetre.
    EXPECT_EQ(PrintDotPerMM, vcl::Printer()->PixelsPerInchX / 25);
    // The page is the printer's paper, A4 (595 x 842 points).
    std::smatch box;
    // The first MediaBox from origin 0 0; the two captures are its width and height in points.
    ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+))")));
    EXPECT_NEAR(std::stod(box[1]), 595, 1);
    EXPECT_NEAR(std::stod(box[2]), 842, 1);
    // The same, read by poppler; the rendered page carries the wheel's ink.
    const vcltest::TPdfView read = vcltest::ReadPdfView(pdfs[0], 40);
    EXPECT_EQ(read.Pages, 1);
    EXPECT_NEAR(read.Width, 595, 1);
    EXPECT_NEAR(read.Height, 842, 1);
    // Inked is a fraction of the rendered page: over 0.01 here, under 0.001 for the blank
    // document.
    EXPECT_GT(read.Inked, 0.01);
    EXPECT_LT(vcltest::ReadPdfView(Dir + "blank.pdf", 40).Inked, 0.001);
}

TEST_F(OutputCommands, FourPanesGoOnOnePageAndTheScreenModeStays)
{
    // Three N020 clicks add three tabs, four in all, one for each pane.
    for (int i = 0; i < 3; ++i) Form->N020Click(Form);  // a tab for each pane
    ChartTabNumber = 0;
    GamenBunkatu = 1;
    // ChartViewMode applies GamenBunkatu before the chart is drawn.
    Form->ChartViewMode();
    Form->ChartWrite(Form);
    // Prints once in single-pane mode and sets GamenBunkatu back to 1 before the four-pane print
    // below.
    const std::size_t oneWheel = [&] {
        // The same chart on one pane, for comparison.
        GamenBunkatu = 0;
        Dialogs->ThenAnswer(vcl::mrOk);
        Dialogs->ThenAnswer(vcl::mrOk);
        Form->Item("N601")->Click();
        // LastOutputFile names the PDF just written, whatever number it took.
        const std::size_t ink = PdfInk(Bytes(vcl::Printer()->LastOutputFile()));
        GamenBunkatu = 1;
        return ink;
    }();
    Dialogs->ThenAnswer(vcl::mrOk);
    Dialogs->ThenAnswer(vcl::mrOk);
    Form->Item("N601")->Click();
    // The print must leave the split mode as it found it.
    EXPECT_EQ(GamenBunkatu, 1);
    EXPECT_EQ(Dialogs->Unexpected, 0);
    const std::string pdf = Bytes(vcl::Printer()->LastOutputFile());
    EXPECT_EQ(PdfPages(pdf), 1);
    // More than twice the operators of one wheel, since the page holds four.
    EXPECT_GT(PdfInk(pdf), oneWheel * 2) << "four wheels on the page";
}

TEST_F(OutputCommands, TheChartStaysInTheWindowWhileTheMessageOfThePrintoutIsUp)
{
    // The message that names the PDF file comes while the printout is still running; the window
    // behind it must go on showing the chart (it was cleared until the message was answered).
    const QImage before = Form->Image1->Picture->Bitmap->ToImage();
    // Counts pixels that differ from the bottom-right pixel, taken as the background, on every
    // second row and column: a quarter of the pixels.
    const auto ink = [](const QImage& img) {
        const QRgb back = img.pixel(img.width() - 1, img.height() - 1);
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) n += img.pixel(x, y) != back;
        return n;
    };
    // Over 1000 sampled pixels of ink show that a chart was drawn before the print.
    ASSERT_GT(ink(before), 1000) << "a chart is shown before printing";
    int inkBehindMessage = -1;
    Dialogs->ThenAnswer(vcl::mrOk);  // print dialog
    // The second dialog is the message that names the PDF; the pane is sampled while that message
    // is up.
    Dialogs->Then([&](const vcl::TDialogRequest&) {
        inkBehindMessage = ink(Form->Image1->Picture->Bitmap->ToImage());
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        return a;
    });
    Form->Item("N601")->Click();
    ASSERT_EQ(Dialogs->Requests.size(), 2u);
    EXPECT_EQ(Dialogs->Requests[1].Kind, vcl::dkMessage);
    // Half the ink from before is the bar; a cleared pane falls far below it.
    EXPECT_GT(inkBehindMessage, ink(before) / 2) << "the chart is gone while the message is up";
}

TEST_F(OutputCommands, CancelledPrintPrintsNothingAndRedraws)
{
    // Cancel on the print dialog, the only dialog scripted.
    Dialogs->ThenAnswer(vcl::mrCancel);
    Form->Item("N601")->Click();
    // A cancelled print writes no PDF and leaves the printing flag at 0.
    EXPECT_TRUE(Pdfs().empty());
    EXPECT_EQ(PrintingNow, 0);
    EXPECT_EQ(Dialogs->Unexpected, 0);
}

TEST_F(OutputCommands, PrintAllMakesOneDocumentPerTabAndRestoresTheView)
{
    const std::size_t blank = BlankPdfSize();
    // Two N020 clicks on top of the first tab make three tabs.
    Form->N020Click(Form);
    Form->N020Click(Form);
    ASSERT_EQ(ChartTabCount, 3);
    GamenBunkatu = 1;
    Form->ChartViewMode();
    // Tab 1 is shown when the command starts, so the restore is checked against a tab other than
    // 0.
    ChartTabNumber = 1;
    Form->ChartWrite(Form);
    // More answers are queued than the print dialog and one message need, so a message for each
    // tab would still be answered and then counted below.
    for (int i = 0; i < 8; ++i) Dialogs->ThenAnswer(vcl::mrOk);
    Form->Item("N602")->Click();
    EXPECT_EQ(PrintingNow, 0);
    EXPECT_EQ(GamenBunkatu, 1);
    EXPECT_EQ(ChartTabNumber, 1);
    EXPECT_EQ(Form->TabSet1->TabIndex, 1);
    const auto pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 3u);
    // Without a printer: the print dialog, then one message that names the three files (not a
    // message for each tab).
    std::vector<std::string> messages;
    // Only the message requests are collected; the print dialog is of another kind.
    for (const auto& r : Dialogs->Requests)
        if (r.Kind == vcl::dkMessage) messages.push_back(r.Text);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Dialogs->Requests.back().Kind, vcl::dkMessage) << "after the last tab is printed";
    // The one message must name the output folder and each PDF's file name.
    EXPECT_NE(messages[0].find(Out), std::string::npos) << messages[0];
    for (const std::string& f : pdfs) EXPECT_NE(messages[0].find(fs::path(f).filename().string()), std::string::npos) << messages[0];
    for (const std::string& f : pdfs) {
        SCOPED_TRACE(f);
        const std::string pdf = Bytes(f);
        EXPECT_EQ(PdfPages(pdf), 1);
        EXPECT_GT(pdf.size(), blank + 4000);
        // Each of the three documents must hold a wheel, by the same bars as the single print.
        EXPECT_GT(PdfInk(pdf), 50 * std::max<std::size_t>(PdfInk(Bytes(Dir + "blank.pdf")), 1));
        const vcltest::TPdfView read = vcltest::ReadPdfView(f, 40);
        EXPECT_EQ(read.Pages, 1);
        EXPECT_GT(read.Inked, 0.01);
    }
}

// Splits on CR LF; a tail without one is kept with a marker, so a missing last CR LF shows up as a
// differing line instead of being dropped.
std::vector<std::string> CrLfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t crlf; (crlf = bytes.find("\r\n", at)) != std::string::npos; at = crlf + 2)
        lines.push_back(bytes.substr(at, crlf - at));
    if (at < bytes.size()) lines.push_back(bytes.substr(at) + "<no CR LF>");
    return lines;
}

// Tests of N605, which appends the shown person's record to a birth-data file chosen in a save
// dialog, after a question for the name.
class AppendCommand : public OutputCommands {
protected:
    // Shows transit 2000-01-01 09:00 at +09:00 in Tokyo-like coordinates and natal data elsewhere.
    void ShowData(int32_t view)
    {
        // 0.375 of a day is 9 hours, the +09:00 offset: 09:00 local on 2000-01-01 is written as
        // 00:00 UT.
        BaseSettei.ddu = 0.375;
        ChartVal& tab = ChartV[ChartTabNumber];
        // Vgamen chooses the data that are appended: 4 the transit data, 2 the first natal record.
        tab.Vgamen = view;
        tab.TData.Dymd = 20000101;
        tab.TData.Dhms = 90000;
        tab.TData.Dlon = 139.5;
        tab.TData.Dlat = -35.25;
        tab.TData.Dnam = "経過";
        tab.TData.Dnat = "場所";
        tab.TData.Dnay = "備考";
        tab.NData1[0].Dymd = 19800615;
        tab.NData1[0].Dhms = 123000;
        tab.NData1[0].Dlon = -0.125;
        tab.NData1[0].Dlat = 51.5;
        tab.NData1[0].Dnam = "出生";
    }
    // The name question, then the save dialog choosing file (empty: cancelled).
    void Answer(const std::string& name, const std::string& file)
    {
        Dialogs->Then([name](const vcl::TDialogRequest&) {
            vcl::TDialogAnswer a;
            a.Result = vcl::mrOk;
            a.Value = name;
            return a;
        });
        // An empty path cancels the save dialog; otherwise the path is the dialog's answer.
        Dialogs->ThenAnswer(file.empty() ? vcl::mrCancel : vcl::mrOk, file);
    }
};

TEST_F(AppendCommand, NewFileGetsTheCountAndTheRecordInUniversalTime)
{
    ASSERT_TRUE(Form->Item("N605")->Enabled);
    ShowData(4);  // transit view: the transit data are appended
    Answer("新しい名前", Dir + "nat/new.dat");
    Form->Item("N605")->Click();
    EXPECT_EQ(Dialogs->Unexpected, 0);
    // The name question and the save dialog, with no message.
    ASSERT_EQ(Dialogs->Requests.size(), 2u);
    EXPECT_EQ(Dialogs->Requests[0].Value, "経過") << "the question shows the source's name";
    EXPECT_EQ(Dialogs->Requests[1].Kind, vcl::dkSaveFile);
    // The new name is also written back into the shown data.
    EXPECT_EQ(ChartV[ChartTabNumber].TData.Dnam, "新しい名前");
    const auto lines = CrLfLines(Bytes(Dir + "nat/new.dat"));
    // A new file holds a count line of 1 and the one record.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1");
    // The time is written in UT: 09:00 minus 9 hours is 00:00.
    EXPECT_EQ(lines[1].substr(0, 16), "20000101 000000 ") << lines[1];
    EXPECT_NE(lines[1].find(" 139.500 "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("-035.250 "), std::string::npos) << lines[1];
    // The name is written quoted, in the code page, followed by a comma.
    EXPECT_NE(lines[1].find(rtl::ToAnsi("\"新しい名前\",")), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].back(), '2') << "sex 2";
    // No file whose name holds "append" may remain in the folder after the command.
    for (const auto& e : fs::directory_iterator(Dir + "nat"))
        EXPECT_EQ(e.path().filename().string().find("append"), std::string::npos) << "temporary file left";
}

TEST_F(AppendCommand, ExistingFileKeepsItsLinesAndCountsOneMore)
{
    ShowData(2);  // natal view: the first person is appended
    TEV64vmqxcommA1::NatalDataRecord old;
    old.Dymd = 19700101, old.Dhms = 120000, old.Dlon = 135, old.Dlat = 35, old.Dnat = "x", old.Dnay = "";
    std::string body = "3\r\n";
    std::vector<std::string> oldLines;
    for (const char* n : {"一", "二", "三"}) {
        old.Dnam = n;
        // The old lines come from the same formatter the command uses, so they can be compared
        // byte for byte.
        oldLines.push_back(rtl::ToAnsi(TEV64vmqxcommC1::NatalLineNative(old, 0)));
        body += oldLines.back() + "\r\n";
    }
    // A count line of 3 and three records, each ending in CR LF.
    std::ofstream(Dir + "nat/three.dat", std::ios::binary) << body;
    Answer("出生", Dir + "nat/three.dat");
    Form->Item("N605")->Click();
    EXPECT_EQ(Dialogs->Unexpected, 0);
    const auto lines = CrLfLines(Bytes(Dir + "nat/three.dat"));
    ASSERT_EQ(lines.size(), 5u);
    // The count goes from 3 to 4; the old lines stay as they were and the new record comes last.
    EXPECT_EQ(lines[0], "4");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[static_cast<size_t>(i) + 1], oldLines[static_cast<size_t>(i)]);
    // 1980-06-15 12:30 at +09:00 is 03:30 UT.
    EXPECT_EQ(lines[4].substr(0, 16), "19800615 033000 ") << lines[4];
    EXPECT_NE(lines[4].find(" -000.125 "), std::string::npos) << lines[4];
    // Read back with the 0.375 offset, the stored 03:30 UT becomes 12:30 local again.
    const auto back = TEV64vmqxcommC1::NatalFileParse(Dir + "nat/three.dat", 0.375, false);
    EXPECT_TRUE(back.Problems.empty());
    ASSERT_EQ(back.Records.size(), 4u);
    EXPECT_EQ(back.Records[3].Dnam, "出生");
    EXPECT_DOUBLE_EQ(back.Records[3].Dhms, 123000);
}

TEST_F(AppendCommand, CancelledSaveKeepsTheNewNameAndWritesNothing)
{
    ShowData(2);
    // An empty path cancels the save dialog after the name was given.
    Answer("改名", "");
    Form->Item("N605")->Click();
    // The new name stays on the chart data although nothing is written.
    EXPECT_EQ(ChartV[ChartTabNumber].NData1[0].Dnam, "改名");
    EXPECT_FALSE(fs::exists(Dir + "nat/new.dat"));
    EXPECT_EQ(Dialogs->Unexpected, 0);
}

TEST_F(AppendCommand, RefusedFilesAndRecordsChangeNothing)
{
    // The file name, the content written first (null: no file is made), and the person's name
    // typed.
    struct Row { const char* Name; const char* Content; const char* Person; };
    const Row rows[] = {
        {"badcount.dat", "abc\r\n", "名"},                  // first line is no count
        {"short.dat", "2\r\n", "名"},                       // fewer lines than the count
        {"quote.dat", nullptr, "名\"前"},                  // a double quote cannot be stored
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        ShowData(2);
        const std::string file = Dir + "nat/" + r.Name;
        if (r.Content) std::ofstream(file, std::ios::binary) << r.Content;
        Dialogs->Requests.clear();
        Answer(r.Person, file);
        // The third request is the refusal message.
        Dialogs->ThenAnswer(vcl::mrOk);  // the message
        Form->Item("N605")->Click();
        ASSERT_EQ(Dialogs->Requests.size(), 3u);
        EXPECT_EQ(Dialogs->Requests[2].Kind, vcl::dkMessage);
        // A refused file keeps its bytes; a refused record makes no file.
        if (r.Content) EXPECT_EQ(Bytes(file), r.Content);
        else EXPECT_FALSE(fs::exists(file));
    }
    for (const auto& e : fs::directory_iterator(Dir + "nat"))
        EXPECT_EQ(e.path().filename().string().find("append"), std::string::npos) << "temporary file left";
}

// A damaged birth-data file is refused with the cause the birth-data dialogs give for it (the
// file with its path, what is wrong with it, that nothing is added), and keeps its bytes; an
// empty file, as a person makes one to start a list, takes the record.
TEST_F(AppendCommand, DamagedFileIsToldByItsCauseAndKept)
{
    TEV64vmqxcommA1::NatalDataRecord old;
    old.Dymd = 19700101, old.Dhms = 120000, old.Dlon = 135, old.Dlat = 35, old.Dnam = "一", old.Dnat = "x";
    const std::string record = rtl::ToAnsi(TEV64vmqxcommC1::NatalLineNative(old, 0));
    const std::string intact = "2\r\n" + record + "\r\n" + record + "\r\n";
    struct Row {
        std::string Name;
        std::string Bytes;
        const char* Cause;  // a part of the message that tells what is wrong
    };
    std::vector<Row> rows;
    // TextDamages yields named damaged copies of the intact file; "empty" is left out, since an
    // empty file is accepted, as the end of the test checks.
    for (const auto& d : testsupport::TextDamages(intact)) {
        if (std::string(d.Name) == "empty") continue;
        // Only the copy that is cut short gets the cause of a truncated file; every other damage
        // gets the cause of unreadable bytes.
        const bool text = std::string(d.Name) == "cut short";
        rows.push_back({d.Name, d.Bytes, text ? "途中で切れています" : "を読めません（ゼロや別のバイト"});
    }
    // A file whose first line is no count, with one record after it.
    rows.push_back({"no count line", "abc\r\n" + record + "\r\n", "1 行目に人物の件数がありません"});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        ShowData(2);
        const std::string file = Dir + "nat/damaged.dat";
        // trunc rewrites the same file for each row.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << r.Bytes;
        Dialogs->Requests.clear();
        Answer("名", file);
        Dialogs->ThenAnswer(vcl::mrOk);  // the message
        Form->Item("N605")->Click();
        ASSERT_EQ(Dialogs->Requests.size(), 3u);
        const std::string& text = Dialogs->Requests[2].Text;
        EXPECT_NE(text.find("出生データファイル " + file), std::string::npos) << text;
        EXPECT_NE(text.find(r.Cause), std::string::npos) << text;
        EXPECT_NE(text.find("追加しません"), std::string::npos) << text;
        // Besides its own cause, the message must not carry this other wording.
        EXPECT_EQ(text.find("件数行が正しくない"), std::string::npos) << text;
        // The damaged file keeps its bytes exactly.
        EXPECT_EQ(Bytes(file), r.Bytes);
    }
    const std::string empty = Dir + "nat/empty.dat";
    std::ofstream(empty, std::ios::binary | std::ios::trunc) << "";
    ShowData(2);
    // An empty file takes the record: the return is empty on success and the file gains a count
    // line and the record, two lines.
    EXPECT_EQ(AppendNatalRecord(empty, old, 0), "");
    EXPECT_EQ(CrLfLines(Bytes(empty)).size(), 2u);
}

TEST_F(AppendCommand, CsvFileByExtensionAndTheRecordLimit)
{
    TEV64vmqxcommA1::NatalDataRecord r;
    r.Dymd = 19900101, r.Dhms = 0, r.Dlon = 10, r.Dlat = 20, r.Dnam = "A", r.Dnat = "B", r.Dnay = "C";
    const std::string csv = Dir + "nat/a.csv";
    // The first append makes the CSV file and the second adds to it; each returns empty.
    EXPECT_EQ(AppendNatalRecord(csv, r, 0), "");
    EXPECT_EQ(AppendNatalRecord(csv, r, 0), "");
    const auto lines = CrLfLines(Bytes(csv));
    // Two appends give two lines and no count line.
    ASSERT_EQ(lines.size(), 2u) << "a CSV file has no count line";
    EXPECT_EQ(lines[0], rtl::ToAnsi(TEV64vmqxcommC1::NatalLineCsv(r, 0)));
    EXPECT_EQ(lines[1], lines[0]);

    const std::string full = Dir + "nat/full.dat";
    {
        std::ofstream out(full, std::ios::binary);
        // A file already holding 10000 records, with a matching count line.
        out << "10000\r\n";
        const std::string line = rtl::ToAnsi(TEV64vmqxcommC1::NatalLineNative(r, 0));
        for (int i = 0; i < 10000; ++i) out << line << "\r\n";
    }
    const std::string before = Bytes(full);
    // A non-empty return is the refusal, and the file keeps its bytes.
    EXPECT_NE(AppendNatalRecord(full, r, 0), "");
    EXPECT_EQ(Bytes(full), before);
}

}  // namespace
