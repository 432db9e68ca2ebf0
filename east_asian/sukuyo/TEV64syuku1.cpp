#include "east_asian/sukuyo/TEV64syuku1.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/hand_over_file.h"
#include "east_asian/sukuyo/readings.h"
#include "east_asian/sukuyo/texts.h"
#include "east_asian/base_settings.h"
#include "east_asian/month_table_range.h"
#include "east_asian/table_file_message.h"
#include "east_asian/start_window.h"
#include "east_asian/wrapped_lines.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace TEV64syuku1 {

using namespace TEV64vmqxcommA1;

std::function<NatalDataRecord(bool)> ChooseNatalData = [](bool) { return NatalDataRecord{}; };

namespace {

constexpr const char* ScreenFont = "ＭＳ　ゴシック";
constexpr const char* PrintFont = "ＭＳ ゴシック";
constexpr const char* WeekDays[] = {"日", "月", "火", "水", "木", "金", "土"};
// The weekday names are smaller than the unit and stand in a band 1.25 units high between the
// month's header and its first week, centred in it, so that a clear gap parts them from both
// (the characters fill nearly their whole height, and a hinted face draws them to its edges).
constexpr double WeekDaySize = 0.7;

/// The reading text of a mansion of the count-mansion table: the 28-mansion numbers from 22 on
/// name other mansions, and 牛 shares the reading of its neighbour 女.
const char* ReadingOf(int32_t m, int32_t count)
{
    if (count == 28 && m >= 22)
        m = m == 22 ? 22 : m - 1;
    return m >= 1 && m <= 27 ? SyukuReading[static_cast<size_t>(m)] : "";
}

}  // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "宿曜    Ｖesmiroth ＱＪ";
    Position = vcl::poScreenCenter;
    ClientWidth = 624;
    ClientHeight = 443;
    Font->Name = PrintFont;
    Font->Charset = vcl::SHIFTJIS_CHARSET;

    Image1 = new vcl::TImage(this);
    Image1->Parent = this;
    Image1->SetBounds(0, 0, 624 - 76, 443);
    Image1->Anchors = vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom;

    int32_t y = 4;
    auto button = [this, &y](const char* caption, auto handler) {
        auto* b = new vcl::TButton(this);
        b->Parent = this;
        b->Caption = caption;
        b->SetBounds(624 - 72, y, 68, 25);
        b->Anchors = vcl::akTop | vcl::akRight;
        b->OnClick = [this, handler](vcl::TObject* s) { (this->*handler)(s); };
        y += 29;
        return b;
    };
    Button1 = button("出生変更", &TForm1::Button1Click);
    Button3 = button("印刷", &TForm1::Button3Click);
    Button2 = button("画面切替", &TForm1::Button2Click);
    Button7 = button("文字色", &TForm1::Button7Click);
    Button8 = button("背景色", &TForm1::Button8Click);
    Button18 = new vcl::TButton(this);  // the count is set in the settings file only
    Button18->Parent = this;
    Button18->Caption = "宿数";
    Button18->SetBounds(624 - 72, y, 68, 25);
    Button18->Anchors = vcl::akTop | vcl::akRight;
    y += 29;
    RadioGroup1 = new vcl::TRadioGroup(this);
    RadioGroup1->Parent = this;
    RadioGroup1->SetBounds(624 - 72, y, 68, 84);
    RadioGroup1->Anchors = vcl::akTop | vcl::akRight;
    RadioGroup1->Items->Add("表");
    RadioGroup1->Items->Add("宿度");
    RadioGroup1->Items->Add("等分");
    RadioGroup1->OnClick = [this](vcl::TObject* s) { RadioGroup1Click(s); };
    y += 88;
    Button5 = button("流月＋", &TForm1::Button5Click);
    Button4 = button("流月－", &TForm1::Button4Click);
    StaticText157 = new vcl::TStaticText(this);
    StaticText157->Parent = this;
    StaticText157->Caption = "Vesiroth      QJ     宿曜";
    StaticText157->WordWrap = true;  // three short lines in the narrow column
    StaticText157->Color = vcl::clSkyBlue;
    StaticText157->SetBounds(624 - 72, y, 68, 52);
    StaticText157->Anchors = vcl::akTop | vcl::akRight;
    StaticText157->OnClick = [this](vcl::TObject* s) { StaticText157Click(s); };
    y += 56;
    Button6 = button("終了", &TForm1::Button6Click);
    // The column of controls must stay whole, and the texts must stay legible (a unit of ten pixels).
    Constraints->MinHeight = Button6->Top() + Button6->Height() + 4;
    Constraints->MinWidth = 76 + 400;
    // The drawing scales with the window: it opens as large as the screen's free area lets it.
    EastAsian::FitStartWindowOnScreen(*this, {624 - 76, 443}, 76);
    // Redraw at the new size, so that a smaller window does not show a cut-off picture.
    OnResize = [this](vcl::TObject*) {
        if (started_ && !PrintFlag)
            CRTOut(this);
    };

    FormCreate();
}

void TForm1::FormCreate()
{
    StartUp(rtl::ProgramFolder());
}

void TForm1::StartUp(const std::string& programFolder)
{
    started_ = false;
    ProgramDir = rtl::IncludeTrailingSlash(programFolder);
    rtl::SetCurrentDir(ProgramDir);
    vcl::LoadSymbolFont(ProgramDir + "vmqxeudc.tte");
    // Settings that cannot be read are named; the program goes on with the installation's.
    if (const std::string problem = EastAsian::StartUpBaseSettings(Settei, ProgramDir); !problem.empty())
        vcl::ShowMessage(problem);
    SyukuSettei = Settei;

    // A hand-over file that cannot be taken is named, and the chart is the present moment as
    // without it. A bad sex costs only the sex: the person, settings, tables and the chart all follow.
    namespace A1 = TEV64vmqxcommA1;
    const std::string handOverPath = ProgramDir + "NatDTemp.tmp";
    const A1::THandOverCheck handOver = A1::CheckHandOverFile(handOverPath, A1::THandOverKind::Persons, Settei.ddu);
    if (A1::IsHandOverDamage(handOver.Fault)) {
        Subject = SyukuPersonNow(Settei.ddu);
        vcl::ShowMessage(A1::HandOverFaultText(handOver, A1::THandOverKind::Persons, A1::PersonHandOverAdvice()));
    } else if (SyukuHandOverRead(handOverPath, Settei.ddu, Subject) == SyukuHandOverBadSex) {
        vcl::ShowMessage(SyukuBadSexMessage);
    }
    if (rtl::StrToIntDef(Settei.NATALMEMR.empty() ? "0" : Settei.NATALMEMR, 0) == 1)
        Subject = SyukuPersonNow(Settei.ddu);
    SyukuLon = Subject.Dlon;
    SyukuLat = Subject.Dlat;

    const std::string sys = rtl::IncludeTrailingSlash(Settei.SYSTEMDAT);
    std::vector<std::string> problems;
    // A damaged settings file costs only the settings: the defaults stand in, as for a missing one,
    // and the file is named and kept aside (a change of the count or the method writes it again).
    const std::string setteiPath = sys + SyukuSetteiFileName;
    if (TEV64vmqxcommA1::IsAnythingAt(setteiPath)) {  // a folder there is named
        EastAsian::TOwnFileCount count;
        const EastAsian::TOwnFileFault fault = SyukuSetteiLoad(setteiPath, Colours, &count);
        if (fault != EastAsian::TOwnFileFault::None) {
            Colours = TSyukuSettei{};
            const std::string aside = EastAsian::SetOwnFileAside(setteiPath, fault);
            problems.push_back(EastAsian::OwnFileMessage(setteiPath, fault, SyukuSetteiDefaultsText, aside, count));
        }
    }
    SyukuCount = Colours.Count;
    SyukuMethod = Colours.Method;
    // Without the month table the mansions of the Moon's position can still be drawn; only the
    // old-calendar method has nothing to count with. A table that is not there is not read.
    // The path as found on the disk, whatever the letter case of its name there; a folder given
    // relative to the program's folder is named from there.
    std::string tablePath = rtl::ResolvePath(sys + SyukuMonthTableFileName);
    if (!tablePath.starts_with('/')) tablePath = ProgramDir + tablePath;
    MonthTableProblem.clear();
    try {
        if (rtl::FileExists(tablePath))
            SyukuMonthTableRead(tablePath, LunarMonths);
        else
            MonthTableProblem = EastAsian::TableFileMessage(SyukuMonthTableFileName, tablePath,
                                                            rtl::ioerr::FileNotFound, SyukuNoMonthTableText);
    } catch (const rtl::EInOutError& e) {
        LunarMonths = {};
        MonthTableProblem = EastAsian::TableFileMessage(SyukuMonthTableFileName, tablePath, e,
                                                        SyukuNoMonthTableText);
        problems.push_back(MonthTableProblem);
    }
    for (const std::string& m : problems) vcl::ShowMessage(m);
    CalStart = static_cast<int32_t>(PresentZoneMoment(Settei.ddu).Dymd);
    ViewMode = 0;
    started_ = true;
    CRTOut(this);
}

void TForm1::NatalByDayNumber()
{
    SyukuKeisan(static_cast<int64_t>(
        std::trunc(DYDTtoJuliandays(Subject.Dymd, Subject.Dhms, Settei.ddu, 0) * 86400.0)));
    NatalSyuku = SyukuNo;
}

void TForm1::SaveSettei()
{
    Colours.Count = SyukuCount;
    Colours.Method = SyukuMethod;
    if (const std::string failed = SyukuSetteiWrite(rtl::IncludeTrailingSlash(Settei.SYSTEMDAT) + SyukuSetteiFileName, Colours);
        !failed.empty())
        vcl::ShowMessage(failed);
}

vcl::TCanvas* TForm1::DrawCanvas()
{
    return PrintFlag ? vcl::Printer()->Canvas : Image1->Canvas;
}

void TForm1::FormWrite(int32_t x, int32_t y, double size, const std::string& text, vcl::TColor colour)
{
    vcl::TCanvas* c = DrawCanvas();
    const int32_t h = static_cast<int32_t>(std::trunc(U * size));
    c->Font->Height = PrintFlag ? h : -h;
    c->Font->Color = colour;
    c->Brush->Style = vcl::bsClear;
    c->TextOut(x + (PrintFlag ? PrintMargin : 0), y + (PrintFlag ? PrintMargin : 0), text);
}

void TForm1::FormWriteFit(int32_t x, int32_t y, int32_t right, const std::string& text, vcl::TColor colour)
{
    vcl::TCanvas* c = DrawCanvas();
    // Widths do not shrink in proportion to the height (each character's advance is rounded to
    // whole pixels), so the text is measured again at every smaller height until it fits.
    const int32_t least = std::max(1, static_cast<int32_t>(std::trunc(0.3 * U)));
    int32_t h = U;
    for (;;) {
        c->Font->Height = PrintFlag ? h : -h;
        if (h <= least || c->TextWidth(text) <= right - x) break;
        --h;
    }
    FormWrite(x, y, (h + 0.5) / U, text, colour);  // FormWrite truncates U * size back to h
}

bool TForm1::NoMonthTable() const
{
    return EastAsian::MonthTableDays(LunarMonths) == 0;
}

void TForm1::TableProblemOut(int32_t x, int32_t y, int32_t right, vcl::TColor colour)
{
    const std::string message =
        !MonthTableProblem.empty()
            ? MonthTableProblem
            : EastAsian::TableFileMessage(SyukuMonthTableFileName,
                                          rtl::ResolvePath(rtl::IncludeTrailingSlash(Settei.SYSTEMDAT) +
                                                           SyukuMonthTableFileName),
                                          rtl::ioerr::FileNotFound, SyukuNoMonthTableText);
    vcl::TCanvas* c = DrawCanvas();
    c->Font->Height = PrintFlag ? U : -U;
    const int32_t width = right - x;
    const std::vector<std::string> lines =
        EastAsian::WrappedLines(message, width, [c](const std::string& t) { return c->TextWidth(t); });
    const int32_t step = static_cast<int32_t>(std::trunc(1.2 * U));
    for (size_t i = 0; i < lines.size(); ++i)
        FormWriteFit(x, y + static_cast<int32_t>(i) * step, x + width, lines[i], colour);
}

void TForm1::Surface(int32_t& W, int32_t& H)
{
    if (PrintFlag) {
        W = vcl::Printer()->PageWidth;
        H = static_cast<int32_t>(std::trunc(W / 1.4));
    } else {
        W = ClientWidth - 76;
        H = ClientHeight;
        Image1->SetBounds(0, 0, W, H);
        Image1->Picture->Bitmap->SetSize(W, H);
    }
    vcl::TCanvas* c = DrawCanvas();
    c->Pen->Color = Colours.BackColor;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = Colours.BackColor;
    c->Rectangle(0, 0, W, H);
}

void TForm1::CRTOut(vcl::TObject* Sender)
{
    if (ViewMode == 0) {
        SyukuKeisan(DYDTtoEphmerisTime(Subject.Dymd, Subject.Dhms, Settei.ddu, 0));
        NatalSyuku = SyukuNo;
        Image1->Canvas->Font->Name = PrintFont;
        Image1->Canvas->Font->Charset = vcl::SHIFTJIS_CHARSET;
        Button4->Enabled = false;
        Button5->Enabled = false;
        inRadioSync_ = true;
        RadioGroup1->ItemIndex = SyukuMethod;
        inRadioSync_ = false;
    }
    if (SyukuCount == 27)
        CRTOutM27(Sender);
    else
        CRTOutM28(Sender);
}

void TForm1::CRTOutM27(vcl::TObject*)
{
    if (ViewMode == 1)
        CRTOutCal();
    else
        WheelOut(27);
}

void TForm1::CRTOutM28(vcl::TObject*)
{
    if (ViewMode == 1)
        CRTOutCal();
    else
        WheelOut(28);
}

void TForm1::WheelOut(int32_t count)
{
    // Results of the natal computation, taken before anything else calls SyukuKeisan.
    const int32_t m = NatalSyuku;
    const double moonLon = SyukuMoonLon;
    const TKyuDate kyu = SyukuKyu;
    const int32_t method = SyukuMethod;
    const TSyukuRangeLines outside = m < 1 ? SyukuRangeLines() : TSyukuRangeLines{};

    int32_t W = 0, H = 0;
    Surface(W, H);
    vcl::TCanvas* c = DrawCanvas();
    if (PrintFlag) {
        U = std::min(W / 53, H / 40);
        c->Font->Name = PrintFont;
        PrintMargin = static_cast<int32_t>(std::trunc(2.5 * U));
    } else {
        U = std::max(1, std::min(W / 35, H / 28));
        c->Font->Name = ScreenFont;
        c->Font->Pitch = vcl::fpFixed;
    }
    const vcl::TColor fg = Colours.TextColor;
    // The drawing's right edge: on the screen half a unit clear of the buttons beside the picture.
    const int32_t right = PrintFlag ? W - 2 * PrintMargin : W - U / 2;

    double y, mo, d, h, mi, s, pd, pt;
    JuliandaystoDYDT(DYDTtoJuliandays(Subject.Dymd, Subject.Dhms, Settei.ddu, 0), Settei.ddu, 0, y, mo, d, h, mi, s,
                     pd, pt);
    // The header lines stop short of the reading column at 22U; a long text is drawn smaller.
    const int32_t column = 22 * U - U / 2;
    const bool moonLine = method == 1 || method == 2;
    FormWriteFit(2 * U, 1 * U, moonLine ? 12 * U - U / 2 : column, Subject.Dnam, fg);
    if (moonLine && m >= 1)  // no Moon to show when the ephemeris gave none
        FormWriteFit(12 * U, 1 * U, column, SyukuMoonText(moonLon), fg);
    FormWriteFit(2 * U, 2 * U, column,
                 SyukuBirthText(static_cast<int32_t>(y), static_cast<int32_t>(mo), static_cast<int32_t>(d),
                                static_cast<int32_t>(h), static_cast<int32_t>(mi), Settei.DTIMENAME),
                 fg);
    // The other methods compute no old-calendar date, so the line is left out there.
    if (method == 0 && kyu.Month != 0)
        FormWriteFit(2 * U, 3 * U, column, SyukuKyuText(kyu), fg);
    // The place line: when it does not fit before the reading column, the coordinates go on the
    // free line below it (the wheel begins at 6U).
    const std::string place = SyukuPlaceText(Subject.Dnat, Subject.Dlon, Subject.Dlat);
    c->Font->Height = PrintFlag ? U : -U;
    if (c->TextWidth(place) <= column - 4 * U) {
        FormWrite(4 * U, 4 * U, 1, place, fg);
    } else {
        const std::string label = "出生地  ";
        const int32_t indent = 4 * U + c->TextWidth(label);
        FormWriteFit(4 * U, 4 * U, column, label + Subject.Dnat, fg);
        FormWriteFit(indent, 5 * U, column, SyukuCoordinatesText(Subject.Dlon, Subject.Dlat), fg);
    }

    if (m < 1 && SyukuOutside == 1 && NoMonthTable()) {
        // There was no table to find the moment in: where the wheel would be, say which file
        // could not be read and what to do.
        TableProblemOut(2 * U, 7 * U, right, fg);
        FormWriteFit(21 * U, static_cast<int32_t>(26.7 * U), right, SyukuVersionLabel, fg);
        return;
    }
    if (m < 1) {
        // No mansion: say which table does not cover the moment and the dates it does cover.
        FormWriteFit(22 * U, U / 2, right, outside.Head, fg);
        FormWriteFit(22 * U, 2 * U, right, outside.Dates, fg);
        FormWriteFit(21 * U, static_cast<int32_t>(26.7 * U), right, SyukuVersionLabel, fg);
        return;
    }
    const double step = count == 27 ? 13.333333333333334 : 12.857142857142858;
    const double cx = 10.0 * U, cy = 15.0 * U;
    for (int32_t i = 1; i <= count; ++i) {
        const double th = (i - 1) * step / 57.296;
        auto at = [&](double r, const std::string& text) {
            FormWrite(static_cast<int32_t>(cx - r * std::sin(th)), static_cast<int32_t>(cy - r * std::cos(th)), 1, text,
                      fg);
        };
        const int32_t k = count == 27 ? Syuku27(m + i - 1) : Syuku28(m + i - 1);
        at(std::trunc(9.0 * U), SyukuNameOf(k, count));
        // The relation cycle has 27 places; the 28th place of the 28-mansion wheel stays empty.
        if (i <= 27) {
            at(std::trunc(7.8 * U), SyukuRelation[i]);
            at(std::trunc(6.5 * U), SyukuWheelMark[i]);
            if (SyukuSpecial[i][0] != '\0')
                at(std::trunc(5.2 * U), SyukuSpecial[i]);
        }
    }
    FormWriteFit(22 * U, static_cast<int32_t>(std::trunc(0.5 * U)), right,
                 std::string(SyukuNameOf(m, count)) + "宿 (" + SyukuYomiOf(m, count) + ")", fg);
    // Lines of 24 bytes, with Japanese line breaking: a "、" or "。" never begins a line.
    const std::vector<std::string> lines = SyukuReadingLines(ReadingOf(m, count), 24);
    for (size_t line = 0; line < lines.size(); ++line)
        FormWrite(22 * U, 2 * U + static_cast<int32_t>(line) * static_cast<int32_t>(std::trunc(1.2 * U)), 1,
                  lines[line], fg);
    FormWriteFit(21 * U, static_cast<int32_t>(26.7 * U), right, SyukuVersionLabel, fg);
}

void TForm1::CRTOutCal()
{
    int32_t W = 0, H = 0;
    Surface(W, H);
    vcl::TCanvas* c = DrawCanvas();
    if (PrintFlag) {
        U = std::min(W / 53, H / 40);
        c->Font->Name = PrintFont;
        PrintMargin = static_cast<int32_t>(std::trunc(2.5 * U));
    } else {
        U = std::max(1, std::min(W / 40, H / 37));
        c->Font->Name = PrintFont;
        c->Font->Pitch = vcl::fpFixed;
    }
    const vcl::TColor fg = Colours.TextColor;
    // The drawing's right edge: on the screen half a unit clear of the buttons beside the picture.
    const int32_t right = PrintFlag ? W - 2 * PrintMargin : W - U / 2;
    if (SyukuMethod == 0 && NoMonthTable()) {
        // Without the table no day has a mansion: the message stands where the months would.
        TableProblemOut(3 * U, U, right, fg);
        FormWriteFit(25 * U, static_cast<int32_t>(34.7 * U), right, SyukuVersionLabel, fg);
        return;
    }
    if (NatalSyuku < 1) {
        // Without the person's mansion no day has a relation to it: the person, that there is no
        // mansion and why stand where the months would (the person's computation made again, as
        // the wheel makes it, for its cause).
        SyukuKeisan(DYDTtoEphmerisTime(Subject.Dymd, Subject.Dhms, Settei.ddu, 0));
        const TSyukuRangeLines why = SyukuRangeLines();
        const int32_t step = static_cast<int32_t>(std::trunc(1.2 * U));
        FormWriteFit(3 * U, U, right, Subject.Dnam, fg);
        FormWriteFit(3 * U, U + step, right, SyukuNoNatalText, fg);
        FormWriteFit(3 * U, U + 2 * step, right, why.Head, fg);
        FormWriteFit(3 * U, U + 3 * step, right, why.Dates, fg);
        FormWriteFit(25 * U, static_cast<int32_t>(34.7 * U), right, SyukuVersionLabel, fg);
        return;
    }
    const int32_t first = CalStart / 100 * 100 + 1;
    const int32_t end = SyukuCalendarStep(first, 4);
    const double s = DYDTtoJuliandays(first, 120000, Settei.ddu, 0);
    const double e = DYDTtoJuliandays(end, 120000, Settei.ddu, 0);
    const double w = std::trunc(s + 3 - 7 * std::trunc((s + 3) / 7));
    int32_t x = 3 * U + 5 * U * static_cast<int32_t>(w);
    int32_t y = 0;
    int32_t lastMonth = -1;
    for (double d = s; d < e - 0.5; d += 1.0) {
        double yy, mo, dd, h, mi, sec, pd, pt;
        JuliandaystoDYDT(d, Settei.ddu, 0, yy, mo, dd, h, mi, sec, pd, pt);
        if (static_cast<int32_t>(mo) != lastMonth) {
            lastMonth = static_cast<int32_t>(mo);
            // The natal mansion is named from the same table as the days below it.
            FormWriteFit(8 * U, y + U, right,
                         SyukuCalendarHeader(static_cast<int32_t>(yy), lastMonth, NatalSyuku, SyukuCount, Subject.Dnam),
                         fg);
            // Each name stands over the mansion of its day's cell, one unit in from the cell.
            const int32_t band = U + U / 4;
            const int32_t h = static_cast<int32_t>(std::trunc(U * WeekDaySize));
            const int32_t inset = (U - h) / 2;
            for (int32_t i = 0; i < 7; ++i)
                FormWrite(4 * U + 5 * U * i + inset, y + 2 * U + (band - h) / 2, WeekDaySize, WeekDays[i], fg);
            y += 2 * U + band;
        }
        SyukuKeisan(static_cast<int64_t>(std::trunc(d * 86400.0)));
        const int32_t m = SyukuNo;
        std::string cell = copys(std::to_string(static_cast<int32_t>(dd)) + " ", 1, 2);
        if (m >= 1 && NatalSyuku >= 1) {
            const int32_t p = SyukuPosition(m, NatalSyuku);
            cell += std::string(SyukuNameOf(m, SyukuCount)) + SyukuRelation[p] + SyukuCalMark[p];
        }
        FormWrite(x, y, 1, cell, fg);
        x += 5 * U;
        const int32_t wd = static_cast<int32_t>(std::trunc(d + 3 - 7 * std::trunc((d + 3) / 7)));
        if (wd == 6) {
            x = 3 * U;
            y += static_cast<int32_t>(std::trunc(1.2 * U));
        }
    }
    FormWriteFit(25 * U, static_cast<int32_t>(34.7 * U), right, SyukuVersionLabel, fg);
}

void TForm1::Button1Click(vcl::TObject*)
{
    const NatalDataRecord r = ChooseNatalData(true);
    if (!r.Dcan)
        return;
    const NatalDataRecord before = Subject;
    const bool hadMansion = NatalSyuku >= 1;
    Subject = r;
    SyukuLon = r.Dlon;
    SyukuLat = r.Dlat;
    NatalByDayNumber();
    if (NatalSyuku < 1 && hadMansion) {
        // A person whose mansion the tables or the ephemeris refuse is not taken while one is
        // shown: the person and the wheel before stay (in the print too), and the refusal is told.
        const TSyukuRangeLines why = SyukuRangeLines();
        Subject = before;
        SyukuLon = before.Dlon;
        SyukuLat = before.Dlat;
        NatalByDayNumber();
        CRTOut(this);
        vcl::ShowMessage(r.Dnam + "\r" + why.Head + (why.Dates.empty() ? std::string() : "\r" + why.Dates) + "\r" +
                         "宿は前の人物のままにします。");
        return;
    }
    CRTOut(this);
}

void TForm1::Button2Click(vcl::TObject*)
{
    ViewMode = ViewMode == 0 ? 1 : 0;
    if (ViewMode == 1) {
        Button4->Enabled = true;
        Button5->Enabled = true;
    }
    CRTOut(this);
}

void TForm1::Button3Click(vcl::TObject*)
{
    vcl::TPrintDialog dialog(this);
    if (!dialog.Execute())
        return;
    vcl::Printer()->PdfFolder = Settei.OUTPUTDAT;
    vcl::Printer()->Title = "宿曜";
    vcl::Printer()->BeginDoc();
    PrintFlag = true;
    CRTOut(this);
    PrintFlag = false;
    vcl::Printer()->EndDoc();
    CRTOut(this);
}

void TForm1::Button4Click(vcl::TObject*)
{
    CalStart = SyukuCalendarStep(CalStart, -1);
    CRTOut(this);
}

void TForm1::Button5Click(vcl::TObject*)
{
    CalStart = SyukuCalendarStep(CalStart, 1);
    CRTOut(this);
}

void TForm1::Button6Click(vcl::TObject*)
{
    Close();
}

void TForm1::Button7Click(vcl::TObject*)
{
    vcl::TColorDialog dialog(this);
    dialog.Color = Colours.TextColor;
    if (dialog.Execute())
        Colours.TextColor = dialog.Color;
    SaveSettei();
    CRTOut(this);
}

void TForm1::Button8Click(vcl::TObject*)
{
    vcl::TColorDialog dialog(this);
    dialog.Color = Colours.BackColor;
    if (dialog.Execute())
        Colours.BackColor = dialog.Color;
    SaveSettei();
    CRTOut(this);
}

void TForm1::RadioGroup1Click(vcl::TObject*)
{
    if (inRadioSync_ || RadioGroup1->ItemIndex < 0)
        return;
    SyukuMethod = RadioGroup1->ItemIndex;
    SaveSettei();
    NatalByDayNumber();
    CRTOut(this);
}

void TForm1::StaticText157Click(vcl::TObject*)
{
    vcl::Application->MessageBox("宿曜 二十七宿・二十八宿の暦と本命宿 " + VMQXvarsion(Settei) + "\r" + SyukuVersionLabel +
                                     "\r月の位置と旧暦は天文暦から計算しています",
                                 "宿曜", vcl::MB_OK);
}

}  // namespace TEV64syuku1
