#include "east_asian/ziwei/TEV64sibi1.h"

#include <algorithm>
#include <memory>

#include "core/hand_over_file.h"
#include "east_asian/base_settings.h"
#include "east_asian/month_table_range.h"
#include "east_asian/ziwei/sibi_subject.h"
#include "east_asian/ziwei/sibi_texts.h"
#include "east_asian/table_file_message.h"
#include "east_asian/start_window.h"
#include "east_asian/wrapped_lines.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"

namespace TEV64sibi1 {

TEV64vmqxcommA1::UvmqxBaseSettei vmqxBaseSettei;
double ddu = 0;
std::string ProgramFolder;
TEV64vmqxcommA1::NatalDataRecord Subject;
TSolarTermTable* SolarTerms = nullptr;
TSibiColours Colours;
bool Printing = false;
int32_t PrintMargin = 0;
int32_t U = 10;
std::function<TEV64vmqxcommA1::NatalDataRecord(bool)> CoisNatalDataHook = [](bool) {
    return TEV64vmqxcommA1::NatalDataRecord{};
};

namespace {

// The chart's texts name the face "ＭＳ　ゴシック" (with an ideographic blank). No face carries
// that name, and the original platform's font mapper fell back, for the Shift-JIS character set,
// to its fixed-pitch Japanese face: the one that the window's font names properly. Its character
// cell is exactly the unit high, which the box layout counts on.
constexpr const char* ChartFace = "ＭＳ ゴシック";
constexpr int32_t ButtonColumnWidth = 78;
// The smallest client area: the unit stays at 10 pixels or more, below which the characters can
// no longer be read, and the button column stays whole.
constexpr int32_t MinClientWidth = ButtonColumnWidth + 10 + 46 * 10;
constexpr int32_t MinClientHeight = 15 + 36 * 10;

// Character height for a cell of u pixels. The substitute face draws its characters over the
// whole of their height (rounding adds a row), so they are made a little smaller than the cell:
// lines one cell apart, and the box lines above and below them, keep paper between them.
int32_t GlyphHeight(int32_t u)
{
    return std::max(1, u - std::max(2, u / 8));
}

// Removes the last character of a UTF-8 text.
void DropLastCharacter(std::string& text)
{
    size_t n = text.size();
    while (n > 0 && (static_cast<unsigned char>(text[n - 1]) & 0xC0) == 0x80) --n;
    text.resize(n > 0 ? n - 1 : 0);
}

}  // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "紫微斗数     Ｖesmiroth ＱＪ";
    Position = vcl::poScreenCenter;
    Font->Name = "ＭＳ ゴシック";
    Font->Charset = vcl::SHIFTJIS_CHARSET;
    Font->Height = -12;
    ClientWidth = 632;
    ClientHeight = 433;

    Image1 = new vcl::TImage(this);
    Image1->Parent = this;
    Image1->SetBounds(0, 0, 632 - ButtonColumnWidth, 433);

    auto button = [this](vcl::TButton*& b, const char* caption, int top, void (TForm1::*handler)(vcl::TObject*)) {
        b = new vcl::TButton(this);
        b->Parent = this;
        b->Caption = caption;
        b->SetBounds(632 - ButtonColumnWidth + 6, top, ButtonColumnWidth - 12, 26);
        b->Anchors = vcl::akTop | vcl::akRight;
        b->OnClick = [this, handler](vcl::TObject* s) { (this->*handler)(s); };
    };
    button(Button1, "出　生", 8, &TForm1::Button1Click);
    button(Button3, "印刷", 40, &TForm1::Button3Click);
    button(Button5, "流月＋", 80, &TForm1::Button5Click);
    button(Button4, "流月－", 110, &TForm1::Button4Click);
    button(Button7, "文字色", 150, &TForm1::Button7Click);
    button(Button8, "背景色", 180, &TForm1::Button8Click);
    button(Button2, "設定記憶", 210, &TForm1::Button2Click);
    button(Button6, "終了", 250, nullptr);
    Button6->OnClick = [this](vcl::TObject*) { Close(); };

    StaticText157 = new vcl::TStaticText(this);
    StaticText157->Parent = this;
    StaticText157->Caption = "Vesmirot      QJ    紫微斗数";
    StaticText157->Color = vcl::clSkyBlue;
    // the caption breaks at its blanks into three lines, as the platform's static control did
    // (a size small enough that "QJ" and "紫微斗数" share the second line whole)
    StaticText157->WordWrap = true;
    StaticText157->Font->Height = -10;
    StaticText157->SetBounds(632 - ButtonColumnWidth + 2, 290, ButtonColumnWidth - 4, 40);
    StaticText157->Anchors = vcl::akTop | vcl::akRight;
    StaticText157->OnClick = [this](vcl::TObject* s) { StaticText157Click(s); };

    Constraints->MinWidth = MinClientWidth;
    Constraints->MinHeight = MinClientHeight;
    // The chart scales with the window: it opens as large as the screen's free area lets it.
    EastAsian::FitStartWindowOnScreen(*this, {632 - ButtonColumnWidth, 433}, ButtonColumnWidth);
    OnResize = [this](vcl::TObject* s) { CRTOutM(s); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& key, vcl::TShiftState shift) { FormKeyUp(s, key, shift); };
    FormCreate(this);
}

void TForm1::FormCreate(vcl::TObject*)
{
    using namespace TEV64vmqxcommA1;
    ProgramFolder = vcl::Application ? vcl::Application->ProgramFolder : std::string("./");
    // Settings that cannot be read are named; the program goes on with the installation's.
    if (const std::string problem = EastAsian::StartUpBaseSettings(vmqxBaseSettei, ProgramFolder); !problem.empty())
        vcl::ShowMessage(problem);
    ddu = vmqxBaseSettei.ddu;

    const TZoneMoment now = PresentZoneMoment(ddu);
    const double nowDate = now.Dymd, nowTime = now.Dhms;
    // A hand-over file that cannot be taken is named, and the subject is the present moment as
    // without it.
    const std::string handOverPath = ProgramFolder + "NatDTemp.tmp";
    THandOverCheck check = CheckHandOverFile(handOverPath, THandOverKind::Persons, ddu);
    int32_t handOver = SubjectNone;
    if (IsHandOverDamage(check.Fault))
        Subject = PresentSubject(nowDate, nowTime);
    else
        handOver = SubjectRead(handOverPath, ddu, nowDate, nowTime, Subject);
    if (handOver == SubjectBadValue) check.Fault = THandOverFault::Impossible;
    const std::string mem = vmqxBaseSettei.NATALMEMR.empty() ? "0" : vmqxBaseSettei.NATALMEMR;
    const bool remembered = std::atoi(mem.c_str()) == 1;
    // A sex field that cannot be read must not stop the start-up: say so and go on with sex 0.
    if (handOver == SubjectBadSex && !remembered) vcl::ShowMessage(SubjectBadSexMessage);
    if (IsHandOverDamage(check.Fault) && !remembered)
        vcl::ShowMessage(HandOverFaultText(check, THandOverKind::Persons, PersonHandOverAdvice()));
    if (remembered) Subject = PresentSubject(nowDate, nowTime);

    const std::string sys = vmqxBaseSettei.SYSTEMDAT;
    // Both tables are needed for any chart: without one the chart stays empty, and the message
    // names the table and says what is wrong with it.
    const char* table = SolarTermFileName;
    TableProblem.clear();
    try {
        static auto terms = std::make_unique<TSolarTermTable>();
        SolarTermTableRead(sys + SolarTermFileName, *terms);
        SolarTerms = terms.get();
        table = MonthTableFileName;
        MonthTableRead(sys + MonthTableFileName, SibiMonthTable);
    } catch (const rtl::EInOutError& e) {
        // The path as found on the disk, whatever the letter case of its name there; a folder given
        // relative to the program's folder is named from there.
        std::string path = rtl::ResolvePath(sys + table);
        if (!path.starts_with('/')) path = ProgramFolder + path;
        TableProblem = EastAsian::TableFileMessage(table, path, e, NoChartText);
        vcl::ShowMessage(TableProblem);
        CRTOutM(this);  // the window says so too, where the chart would be
        return;
    }
    // A colour file that cannot be taken whole is named and kept aside (設定記憶 writes it again);
    // the chart is drawn in the default colours.
    const std::string colourPath = sys + ColourFileName;
    Colours = TSibiColours{};
    if (TEV64vmqxcommA1::IsAnythingAt(colourPath)) {  // a folder there is named
        EastAsian::TOwnFileCount count;
        const EastAsian::TOwnFileFault fault = ColourFileLoad(colourPath, Colours, &count);
        if (fault != EastAsian::TOwnFileFault::None) {
            const std::string aside = EastAsian::SetOwnFileAside(colourPath, fault);
            vcl::ShowMessage(EastAsian::OwnFileMessage(colourPath, fault, ColourDefaultsText, aside, count));
        }
    }
    FY = now.Year;
    Started = true;
    SibiOut();
}

void TForm1::SibiOut()
{
    if (!Started) {  // without the tables there is nothing to compute: the window says why
        CRTOutM(this);
        return;
    }
    T = TEV64vmqxcommA1::DYDTtoJuliandays(Subject.Dymd, Subject.Dhms, ddu, 0);
    SibiSex = Subject.Dsex;
    SibiKeisan(T, Subject.Dlon);
    CRTOutM(this);
}

vcl::TCanvas* TForm1::Target()
{
    return Printing ? vcl::Printer()->Canvas : Image1->Canvas;
}

vcl::TCanvas* TForm1::ChartFont()
{
    vcl::TCanvas* c = Target();
    const int32_t h = GlyphHeight(U);
    c->Font->Name = ChartFace;
    c->Font->Charset = vcl::SHIFTJIS_CHARSET;
    c->Font->Color = Colours.Text;
    c->Font->Height = Printing ? h : -h;
    c->Brush->Style = vcl::bsClear;
    return c;
}

void TForm1::formWrite(double x, double y, const std::string& text)
{
    vcl::TCanvas* c = ChartFont();
    // the smaller characters sit in the middle of their cell
    const int32_t dy = (U - GlyphHeight(U) + 1) / 2;
    c->TextOut(static_cast<int>(x) + PrintMargin, static_cast<int>(y) + dy + PrintMargin, text);
}

void TForm1::PanelWrite(double x, double y, const std::string& text, bool keepWhole)
{
    // The centre panel: between the inner frames of the boxes around it, half a character clear
    // of the frame on the right.
    const int32_t left = static_cast<int32_t>(U * 11.5 + 6) + 1;
    const int32_t right = static_cast<int32_t>(U * 34.5 + 6) - 1 - std::max(1, U / 2);
    const int32_t bottom = static_cast<int32_t>(U * 27.0 + 2) + 9 - 2;
    vcl::TCanvas* c = ChartFont();
    std::string shown = text;
    int32_t width = c->TextWidth(shown);
    // a line that must stay whole moves left; any other is cut at the panel's edge
    if (keepWhole && x + width > right) x = std::max<double>(left, right - width);
    while (!shown.empty() && x + width > right) {
        DropLastCharacter(shown);
        width = c->TextWidth(shown);
    }
    formWrite(x, std::min<double>(y, bottom - U), shown);
}

void TForm1::DrawLineAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    vcl::TCanvas* c = Target();
    c->Pen->Color = Colours.Text;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Mode = vcl::pmCopy;
    c->MoveTo(x1 + PrintMargin, y1 + PrintMargin);
    c->LineTo(x2 + PrintMargin, y2 + PrintMargin);
}

void TForm1::CRTOutM(vcl::TObject*)
{
    if (!Image1) return;
    int32_t W = 0, H = 0;
    if (Printing) {
        W = vcl::Printer()->PageWidth;
        H = static_cast<int32_t>(W / 1.4);
        U = std::max(1, std::min(W / 53, H / 40));
        PrintMargin = static_cast<int32_t>(2.5 * U);
    } else {
        W = std::max(1, static_cast<int>(ClientWidth) - ButtonColumnWidth);
        H = std::max(1, static_cast<int>(ClientHeight));
        Image1->SetBounds(0, 0, W, H);
        Image1->Picture->Bitmap->SetSize(W, H);
        U = std::max(1, std::min((W - 10) / 46, (H - 15) / 36));
        PrintMargin = 0;
    }
    vcl::TCanvas* c = Target();
    c->Pen->Color = Colours.Background;
    c->Brush->Color = Colours.Background;
    c->Brush->Style = vcl::bsSolid;
    c->FillRect(vcl::TRect{PrintMargin, PrintMargin, W + PrintMargin, H + PrintMargin});
    if (!Started) {
        if (!TableProblem.empty()) TableProblemDraw(W);
        return;
    }
    if (!Sibi.InTable) {
        OutsideDraw();
        return;
    }

    // Boxes clockwise from 巳 at the top left; the inner 2 x 2 cells hold the centre panel.
    constexpr int32_t Col[12] = {0, 1, 2, 3, 3, 3, 3, 2, 1, 0, 0, 0};
    constexpr int32_t Row[12] = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 2, 1};
    for (int32_t i = 1; i <= 12; ++i) {
        const int32_t col = Col[i - 1], row = Row[i - 1];
        PalaceDraw(Wrap(i + 5, 12), static_cast<int32_t>(col * U * 11.5 + 6),
                   static_cast<int32_t>(row * U * 9 + 2) + 3 * row);
    }

    const TCentreTexts t = CentreTexts(Sibi, Subject, T, ddu, vmqxBaseSettei.DTIMENAME);
    PanelWrite(15 * U, 12 * U, t.Name);
    PanelWrite(15 * U, 14 * U, t.Moment);
    PanelWrite(15 * U, 15 * U, t.OldDate);
    PanelWrite(15 * U, 17 * U, "出生地");
    PanelWrite(19 * U, 17.1 * U, t.Place);
    PanelWrite(19 * U, 18 * U, t.Coordinates);
    PanelWrite(15 * U, 20 * U, t.YearLine);
    PanelWrite(20 * U, 26.2 * U, t.Version, true);
}

void TForm1::OutsideDraw()
{
    // The person and the moment, and why there is no chart: the month table gives no old
    // calendar date for it, so no palace or star can be placed.
    const TCentreTexts t = CentreTexts(Sibi, Subject, T, ddu, vmqxBaseSettei.DTIMENAME);
    const EastAsian::TMonthTableRange m = SibiRangeMessage(SibiMonthTable, Subject.Dlon, ddu);
    formWrite(2 * U, 2 * U, t.Name);
    formWrite(2 * U, 4 * U, t.Moment);
    formWrite(2 * U, 5 * U, t.Place + "  " + t.Coordinates);
    formWrite(2 * U, 8 * U, m.Head);
    formWrite(2 * U, 9 * U, m.Dates);
    formWrite(2 * U, 26.2 * U, t.Version);
}

void TForm1::TableProblemDraw(int32_t W)
{
    // The lines of the message over the whole picture, a character clear of its sides.
    vcl::TCanvas* c = ChartFont();
    const int32_t width = W - 4 * U;
    const std::vector<std::string> lines =
        EastAsian::WrappedLines(TableProblem, width, [c](const std::string& t) { return c->TextWidth(t); });
    for (size_t i = 0; i < lines.size(); ++i) formWrite(2 * U, (2 + 1.5 * static_cast<double>(i)) * U, lines[i]);
}

void TForm1::PalaceDraw(int32_t b, int32_t x, int32_t y)
{
    formWrite(x + 1, y + 1, PalaceHeading(Sibi, b));
    const int32_t x1 = static_cast<int32_t>(x + 1 + U / 2.0);
    for (int32_t k = 0; k < std::min<int32_t>(10, Sibi.StarLineCount[b]); ++k) {
        const double lx = k < 5 ? x1 : x1 + 5.5 * U;
        formWrite(lx, y + U + 2 + (k % 5) * U, PalaceStarLine(Sibi, b, k));
    }
    formWrite(x1, y + 6 * U + 2, MinorPeriodLine(Sibi, b));
    formWrite(x1, y + 7 * U + 2, DecadeLine(Sibi, b));
    formWrite(x1, y + 8 * U + 2, FlowLine(Sibi, FY, b));

    const int32_t w = static_cast<int32_t>(11.5 * U);
    for (int32_t yy : {y - 1, y, y + U + 1, y + 6 * U + 2, y + 7 * U + 2, y + 8 * U + 2, y + 9 * U + 2, y + 9 * U + 3})
        DrawLineAt(x, yy, x + w, yy);
    for (int32_t xx : {x - 1, x, x + w - 1, x + w}) DrawLineAt(xx, y, xx, y + 9 * U + 3);
}

void TForm1::Button1Click(vcl::TObject*)
{
    const TEV64vmqxcommA1::NatalDataRecord r = CoisNatalDataHook(true);
    if (r.Dcan) {
        const TEV64vmqxcommA1::NatalDataRecord before = Subject;
        const bool hadChart = Started && Sibi.InTable;
        Subject = r;
        SibiOut();
        if (hadChart && !Sibi.InTable) {
            // A person the month table does not cover is not taken while a chart is shown: the
            // person and the chart before stay (the print computes from that person), and the
            // refusal is told.
            const EastAsian::TMonthTableRange m = SibiRangeMessage(SibiMonthTable, r.Dlon, ddu);
            Subject = before;
            SibiOut();
            vcl::ShowMessage(r.Dnam + "\r" + m.Head + (m.Dates.empty() ? std::string() : "\r" + m.Dates) + "\r" +
                             "命盤は前の人物のままにします。");
            return;
        }
    }
    SibiOut();
}

void TForm1::Button2Click(vcl::TObject*)
{
    if (const std::string failed = ColourFileWrite(vmqxBaseSettei.SYSTEMDAT + ColourFileName, Colours); !failed.empty())
        vcl::ShowMessage(failed);
}

void TForm1::Button3Click(vcl::TObject*)
{
    vcl::TPrintDialog dialog(this);
    if (!dialog.Execute()) return;
    vcl::TPrinter* p = vcl::Printer();
    p->Title = "紫微斗数";
    p->PdfFolder = vmqxBaseSettei.OUTPUTDAT;
    p->BeginDoc();
    Printing = true;
    try {
        SibiOut();
    } catch (...) {
        Printing = false;
        p->Abort();
        throw;
    }
    Printing = false;
    p->EndDoc();
    CRTOutM(this);  // the screen unit again
}

void TForm1::Button4Click(vcl::TObject*)
{
    --FY;
    SibiOut();
}

void TForm1::Button5Click(vcl::TObject*)
{
    ++FY;
    SibiOut();
}

void TForm1::Button7Click(vcl::TObject*)
{
    vcl::TColorDialog dialog(this);
    dialog.Color = Colours.Text;
    if (dialog.Execute()) Colours.Text = dialog.Color;
    SibiOut();
}

void TForm1::Button8Click(vcl::TObject*)
{
    vcl::TColorDialog dialog(this);
    dialog.Color = Colours.Background;
    if (dialog.Execute()) Colours.Background = dialog.Color;
    SibiOut();
}

void TForm1::FormKeyUp(vcl::TObject*, uint16_t&, vcl::TShiftState) {}

void TForm1::WMSysCommand(vcl::TWMSysCommand& Msg)
{
    if ((Msg.CmdType & 0xFFF0u) == vcl::SC_MINIMIZE) WindowState = vcl::wsMinimized;
    vcl::TForm::WMSysCommand(Msg);
}

void TForm1::StaticText157Click(vcl::TObject*)
{
    vcl::ShowMessage("ＶesmirothＱＪ 東洋占術シリーズ " + TEV64vmqxcommA1::VMQXvarsion(vmqxBaseSettei) +
                     "\r         紫微斗数 " + SibiVersion + "\r星の配置表は伝統的な紫微斗数の安星法による");
}

}  // namespace TEV64sibi1
