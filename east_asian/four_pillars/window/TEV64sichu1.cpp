#include "east_asian/four_pillars/window/TEV64sichu1.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/hand_over_file.h"
#include "east_asian/base_settings.h"
#include "east_asian/four_pillars/colors.h"
#include "east_asian/four_pillars/handover.h"
#include "east_asian/four_pillars/names.h"
#include "east_asian/sexagenary.h"
#include "east_asian/table_file_message.h"
#include "east_asian/four_pillars/texts.h"
#include "east_asian/four_pillars/window/TEV64siccolor.h"
#include "east_asian/four_pillars/window/TEV64sicsetu.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace TEV64sichu1 {

using namespace EastAsian;

using namespace TEV64vmqxcommA1;

std::function<NatalDataRecord(bool)> CoisNatalDataHook;
std::string ProgramDir;
int64_t KeptMoment = 0;
int32_t QuorvyMode = 0;
bool Printing = false;
int32_t PrintMargin = 0;
int32_t U = 10;
TForm1* Form1 = nullptr;

namespace {
// The chart's texts name the face "ＭＳ　ゴシック" (with an ideographic blank). No face carries
// that name, and the original platform's font mapper fell back to its fixed-pitch Japanese face:
// the one named here properly. Its character cell holds the characters whole, a full-width one a
// unit wide, which the columns of the table count on; a face that is not there would leave the
// characters to the next face of the list, whose cell is shorter than they are tall.
constexpr const char* ChartFont = "ＭＳ ゴシック";

std::string Fixed(const char* pattern, double v) { return rtl::FormatFloat(pattern, v); }
std::string Palace(int32_t p) { return std::string(PalaceNames[std::clamp(p, 1, 9) - 1]); }
std::string Numeral(int32_t s) { return std::string(StarNumerals[std::clamp(s, 1, 9) - 1]); }
}  // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Form1 = this;
    Caption = "四柱推命　  Ｖesmiroth ＱＪ";
    SetBounds(40, 40, 1008, 700);
    Image1 = new vcl::TImage(this);
    Image1->Parent = this;
    Image1->Align = vcl::alClient;

    MainMenu1 = new vcl::TMainMenu(this);
    auto item = [this](vcl::TMenuItem* parent, const std::string& caption, std::function<void()> click) {
        auto* m = new vcl::TMenuItem(this);
        m->Caption = caption;
        if (click) m->OnClick = [click](vcl::TObject*) { click(); };
        if (parent) parent->Add(m);
        else MainMenu1->Items->Add(m);
        return m;
    };
    N1 = item(nullptr, "出生変更", [this] { N1Click(this); });
    N2 = item(nullptr, "流年-", [this] { N2Click(this); });
    N3 = item(nullptr, "流年+", [this] { N3Click(this); });
    N4 = item(nullptr, "説明", [this] { N4Click(this); });
    Print1 = item(nullptr, "印刷", [this] { Print1Click(this); });
    N7 = item(nullptr, "色指定", nullptr);
    SetItems[0] = item(N7, ColorSetNames[0], [this] { N9Click(this); });
    SetItems[1] = item(N7, ColorSetNames[1], [this] { N10Click(this); });
    SetItems[2] = item(N7, ColorSetNames[2], [this] { N11Click(this); });
    SetItems[3] = item(N7, ColorSetNames[3], [this] { N12Click(this); });
    SetItems[4] = item(N7, ColorSetNames[4], [this] { N13Click(this); });
    N8 = item(nullptr, "色設定", nullptr);
    EditItems[0] = item(N8, ColorSetNames[0], [this] { N14Click(this); });
    EditItems[1] = item(N8, ColorSetNames[1], [this] { N15Click(this); });
    EditItems[2] = item(N8, ColorSetNames[2], [this] { N16Click(this); });
    EditItems[3] = item(N8, ColorSetNames[3], [this] { N17Click(this); });
    EditItems[4] = item(N8, ColorSetNames[4], [this] { N18Click(this); });
    N5 = item(nullptr, "ﾊﾞｰｼﾞｮﾝ", nullptr);
    N6 = item(N5, "ﾊﾞｰｼﾞｮﾝ", [this] { N6Click(this); });
    quorvyMode1 = item(N5, "quorvy Mode", [this] { quorvyMode1Click(this); });
    N19 = item(N5, "大運切除", [this] { N19Click(this); });
    Exit1 = item(nullptr, "終了", [this] { Exit1Click(this); });
    Menu = MainMenu1;

    OnResize = [this](vcl::TObject*) { ChartDraw(); };
    try {
        FormCreate();
    } catch (const std::exception& e) {
        // As on the original platform: the error is shown and the rest of the start-up skipped.
        if (vcl::Application) vcl::Application->ShowException(e);
    }
}

void TForm1::FormCreate()
{
    ProgramDir = vcl::Application ? vcl::Application->ProgramFolder : rtl::IncludeTrailingSlash(rtl::GetCurrentDir());
    // Settings that cannot be read are named; the program goes on with the installation's.
    if (const std::string problem = EastAsian::StartUpBaseSettings(SichuSettei, ProgramDir); !problem.empty())
        vcl::ShowMessage(problem);
    // A hand-over file that cannot be taken is named, and the person is the present moment as
    // without it.
    THandOverCheck handOverCheck =
        CheckHandOverFile(ProgramDir + "NatDTemp.tmp", THandOverKind::Persons, SichuSettei.ddu);
    int32_t handOver = HandOverNone;
    if (IsHandOverDamage(handOverCheck.Fault))
        SichuPerson = PresentPerson(SichuSettei.ddu);
    else
        handOver = NatDTempRead(ProgramDir, SichuSettei.ddu, SichuPerson);
    if (handOver == HandOverBadValue) handOverCheck.Fault = THandOverFault::Impossible;
    if (std::trunc(StringToFloatN(SichuSettei.NATALMEMR)) == 1) {
        const int32_t sex = SichuPerson.Dsex;
        SichuPerson = PresentPerson(SichuSettei.ddu);
        SichuPerson.Dsex = sex;
    }
    ColorNameRead();
    ColorSetRead(0);
    StartAgeSwitch = 0;
    N19->Checked = true;
    // Without the text table the chart is still drawn (and the explanation list shows the
    // chart's own lines); only the table's texts are missing, so say so and go on.
    std::string tableProblem;
    const std::string tablePath = SichuSettei.SYSTEMDAT + SichuTextFileName;
    try {
        SichuTexts = SichuTextRead(tablePath);
    } catch (const rtl::EInOutError& e) {
        SichuTexts = TSichuTexts{};
        tableProblem = std::string(TextTableMissingMessage) + "\r" + tablePath + "\r" +
                       EastAsian::TableFileProblem(e) + "\r" + EastAsian::TableFileRemedy(e.ErrorCode);
    }
    FlowYear = TEV64vmqxcommA1::PresentZoneMoment(SichuSettei.ddu).Year;
    // A new start has no chart before it to fall back on.
    Chart = TSichuChart{};
    ChartInputs = TSichuInputs{};
    CRTOut();
    if (handOver == HandOverBadSex) vcl::ShowMessage(HandOverBadSexMessage);
    if (IsHandOverDamage(handOverCheck.Fault))
        vcl::ShowMessage(HandOverFaultText(handOverCheck, THandOverKind::Persons, PersonHandOverAdvice()));
    if (!tableProblem.empty()) vcl::ShowMessage(tableProblem);
}

namespace {

// A colour file of the program's own that is there (a folder too) but cannot be taken is named, and kept aside
// when damaged (登録 writes it again); the program goes on with the default colours or names.
void TellOwnFile(const std::string& path, EastAsian::TOwnFileFault fault, const char* consequence,
                 const EastAsian::TOwnFileCount& count)
{
    if (fault == EastAsian::TOwnFileFault::None) return;
    if (!rtl::FileExists(path) && !TEV64vmqxcommA1::IsTakenByOther(path)) return;  // not there: no word
    // A file that cannot be opened stays so for the session (a folder under its name, no read
    // permission): it is told once, not at each reading of the set.
    static std::set<std::string> toldUnreadable;
    if (fault == EastAsian::TOwnFileFault::Unreadable && !toldUnreadable.insert(path).second) return;
    const std::string aside = EastAsian::SetOwnFileAside(path, fault);
    vcl::ShowMessage(EastAsian::OwnFileMessage(path, fault, consequence, aside, count));
}

}  // namespace

void TForm1::ColorSetRead(int n)
{
    EastAsian::TOwnFileCount count;
    const EastAsian::TOwnFileFault fault = ColorSetLoad(SichuSettei.SYSTEMDAT, n, &count);
    TellOwnFile(ColorSetPath(SichuSettei.SYSTEMDAT, n), fault, "命式は初めの色で描きます。", count);
    for (int i = 0; i < 5; ++i) SetItems[i]->Checked = (i == n);
}

void TForm1::ColorNameRead()
{
    EastAsian::TOwnFileCount count;
    const EastAsian::TOwnFileFault fault = ColorNameLoad(SichuSettei.SYSTEMDAT, &count);
    TellOwnFile(ColorNamePath(SichuSettei.SYSTEMDAT), fault, "色設定の名前は初めの名前（設定１～設定５）にします。", count);
    for (int i = 0; i < 5; ++i) {
        SetItems[i]->Caption = ColorSetNames[i];
        EditItems[i]->Caption = ColorSetNames[i];
    }
}

void ColorSetWrite(int n)
{
    if (const std::string failed = ColorSetSave(SichuSettei.SYSTEMDAT, n); failed.empty())
        vcl::ShowMessage("色設定ファイル" + ColorSetPath(SichuSettei.SYSTEMDAT, n) + "を書き込みました｡");
    else
        vcl::ShowMessage("ごめんなさい　色設定ファイルの書き込みに失敗しました｡\r" + failed);
}

void ColorNameWrite()
{
    if (const std::string failed = ColorNameSave(SichuSettei.SYSTEMDAT); failed.empty())
        vcl::ShowMessage("色設定名ファイルを書き込みました｡");
    else
        vcl::ShowMessage("ごめんなさい　色設定名ファイルの書き込みに失敗しました｡\r" + failed);
}

void TForm1::N1Click(vcl::TObject*)
{
    if (CoisNatalDataHook) {
        const NatalDataRecord r = CoisNatalDataHook(true);
        if (r.Dcan) SichuPerson = r;
    }
    CRTOut();
}

void TForm1::N2Click(vcl::TObject*)
{
    --FlowYear;
    CRTOut();
}

void TForm1::N3Click(vcl::TObject*)
{
    ++FlowYear;
    CRTOut();
}

void TForm1::N4Click(vcl::TObject*)
{
    if (!HasSichuChart()) {
        vcl::ShowMessage(SichuNoChartText());
        return;
    }
    auto* f = new TEV64sicsetu::TForm30(vcl::Application);
    f->SetumeiAdd(f);
    f->ShowModal();
    f->Release();
}

void TForm1::Print1Click(vcl::TObject*)
{
    if (!HasSichuChart()) {
        vcl::ShowMessage(SichuNoChartText());
        return;
    }
    vcl::TPrintDialog dialog(this);
    if (!dialog.Execute()) return;
    // Without a printer the page goes into a PDF named after the program in the output folder.
    vcl::Printer()->PdfFolder = SichuSettei.OUTPUTDAT;
    vcl::Printer()->Title = "四柱推命";
    Printing = true;
    try {
        vcl::Printer()->BeginDoc();
        ChartDraw();
        vcl::Printer()->EndDoc();
    } catch (...) {
        Printing = false;
        throw;  // the application object shows it
    }
    Printing = false;
    ChartDraw();
}

void TForm1::N9Click(vcl::TObject*) { SetClick(0); }
void TForm1::N10Click(vcl::TObject*) { SetClick(1); }
void TForm1::N11Click(vcl::TObject*) { SetClick(2); }
void TForm1::N12Click(vcl::TObject*) { SetClick(3); }
void TForm1::N13Click(vcl::TObject*) { SetClick(4); }
void TForm1::N14Click(vcl::TObject*) { EditClick(0); }
void TForm1::N15Click(vcl::TObject*) { EditClick(1); }
void TForm1::N16Click(vcl::TObject*) { EditClick(2); }
void TForm1::N17Click(vcl::TObject*) { EditClick(3); }
void TForm1::N18Click(vcl::TObject*) { EditClick(4); }

void TForm1::SetClick(int n)
{
    ColorSetRead(n);
    CRTOut();
}

void TForm1::EditClick(int n)
{
    TEV64siccolor::RunColorEditor(vcl::Application, n);
    CRTOut();
}

void TForm1::N6Click(vcl::TObject*)
{
    vcl::ShowMessage("東洋占術チャート集 " + VMQXvarsion(SichuSettei) + "\r" + "         四柱推命 Ver.10.00" + "\r" +
                     "暦計算: 太陽黄経と日数による");
}

void TForm1::quorvyMode1Click(vcl::TObject*)
{
    QuorvyMode = (QuorvyMode + 1) % 2;
    quorvyMode1->Checked = QuorvyMode == 1;
    CRTOut();
}

void TForm1::N19Click(vcl::TObject*)
{
    StartAgeSwitch = (StartAgeSwitch + 1) % 2;
    CRTOut();
    N19->Checked = StartAgeSwitch == 0;  // a refused chart put the switch back
}

void TForm1::Exit1Click(vcl::TObject*) { Close(); }

void TForm1::CRTOut()
{
    const double ymd = std::fabs(SichuPerson.Dymd);
    double y = std::floor(ymd / 10000);
    const double mo = std::floor((ymd - y * 10000) / 100);
    const double d = ymd - y * 10000 - mo * 100;
    if (SichuPerson.Dymd < 0) y = -y;
    const double hms = std::fabs(SichuPerson.Dhms);
    const double h = std::floor(hms / 10000);
    const double mi = std::floor((hms - h * 10000) / 100);
    const double s = hms - h * 10000 - mi * 100;
    const int64_t moment = YYMMDDHHMSSCtoEphmerisTime(y, mo, d, h, mi, s, SichuSettei.ddu, 0);
    const NatalDataRecord asked = SichuPerson;
    // Every command that changes the chart comes here: a refused chart leaves the one before,
    // with its person, for the picture, "説明" and "印刷".
    const int32_t result = SichuCalc(moment);
    KeptMoment = result == ChartRefused ? ChartInputs.Moment : moment;
    ChartDraw();
    if (result == ChartRefused) vcl::ShowMessage(SichuRefusedText(asked));
}

void TForm1::ChartDraw()
{
    MeishikiDraw();
    TaiunDraw(12.1);
}

vcl::TCanvas* TForm1::Target() const { return Printing ? vcl::Printer()->Canvas : Image1->Canvas; }

void TForm1::formWrite(double x, double y, double size, const std::string& text, int32_t colour)
{
    vcl::TCanvas* c = Target();
    c->Font->Name = ChartFont;
    c->Font->Height = static_cast<int>(std::trunc(U * size));
    c->Font->Color = static_cast<vcl::TColor>(colour);
    c->Brush->Color = static_cast<vcl::TColor>(ColorSet.Back);
    c->Brush->Style = vcl::bsSolid;
    const int m = Printing ? PrintMargin : 0;
    c->TextOut(static_cast<int>(x) + m, static_cast<int>(y) + m, text);
}

void TForm1::DrawLineAt(double x1, double y1, double x2, double y2, int32_t colour, int32_t style, int32_t mode)
{
    vcl::TCanvas* c = Target();
    c->Pen->Color = static_cast<vcl::TColor>(colour);
    c->Pen->Style = static_cast<vcl::TPenStyle>(style);
    c->Pen->Mode = static_cast<vcl::TPenMode>(mode);
    const double m = Printing ? PrintMargin : 0;
    c->MoveTo(static_cast<int>(std::trunc(x1 + m)), static_cast<int>(std::trunc(y1 + m)));
    c->LineTo(static_cast<int>(std::trunc(x2 + m)), static_cast<int>(std::trunc(y2 + m)));
}

void TForm1::MeishikiDraw()
{
    int width = 0, height = 0;
    if (Printing) {
        width = vcl::Printer()->PageWidth;
        height = static_cast<int>(width / 1.4);  // the page is taken in the chart's proportions
        U = std::max(1, std::min(width / 48, height / 28));
        PrintMargin = static_cast<int>(U * 2.5);
    } else {
        width = std::max(1, static_cast<int>(ClientWidth));
        height = std::max(1, static_cast<int>(ClientHeight));
        Image1->Picture->Bitmap->SetSize(width, height);
        U = std::max(1, std::min(width / 42, height / 27));
    }
    const TSichuChart& c = Chart;
    const int32_t line = ColorSet.Line;
    vcl::TCanvas* cv = Target();
    cv->Pen->Color = static_cast<vcl::TColor>(ColorSet.Back);
    cv->Brush->Color = static_cast<vcl::TColor>(ColorSet.Back);
    cv->Brush->Style = vcl::bsSolid;
    cv->FillRect(vcl::TRect{0, 0, width, height});

    auto r = [](double k) { return k * U * 1.2; };
    // A rule stands in the middle of the leading between two lines (a tenth of the unit above the
    // line under it, a pixel at least), so that it keeps clear of the characters at any size: on
    // the page, whose unit is some fifty dots, as in the window.
    const double lift = std::max(1.0, std::round(0.1 * U));
    for (int i = 0; i < 6; ++i)
        DrawLineAt(0, r(2 * i + 1) - lift, width, r(2 * i + 1) - lift, line, vcl::psSolid, vcl::pmCopy);

    // A long name is drawn smaller rather than over the date at 10 units.
    const double nameUnits = rtl::AnsiLength(SichuPerson.Dnam) / 2.0;
    formWrite(2 * U, r(0), nameUnits > 7.5 ? 7.5 / nameUnits : 1.0, SichuPerson.Dnam, line);
    formWrite(10 * U, r(0), 1, Fixed("00000000", SichuPerson.Dymd) + " " + Fixed("000000", SichuPerson.Dhms), line);
    if (!c.InEphemeris) {
        // No pillar without the Sun's positions: say so, with the days the file gives pillars for
        // (or what to do about a damaged file), on the two lines of the first row, between its rules.
        const std::array<std::string, 2> lines = SichuRangeLines();
        formWrite(2 * U, r(1), 1, lines[0], line);
        if (!lines[1].empty()) formWrite(2 * U, r(2), 1, lines[1], line);
        return;
    }
    formWrite(25 * U, r(0), 1,
              Palace(c.Tilt) + "宮" + "傾斜  " + Palace(c.Body) + "宮" + "身  " + F12str[Mod12(c.Void)] +
                  F12str[Mod12(c.Void + 1)] + "空亡",
              line);

    // Star names run from 15 units to the right edge (less the print margin). A crowded list,
    // which can need 30 units where 27 are left, is drawn smaller so that no name is cut off.
    const double starRoom = (width - (Printing ? PrintMargin : 0)) / static_cast<double>(U) - 15.5;
    auto starList = [this, starRoom](const auto& stars, int32_t count, double y, int32_t colour) {
        double need = 0;
        for (int k = 0; k < count; ++k) need += (rtl::AnsiLength(std::string(StarName(stars[k]))) + 1) / 2.0;
        const double size = need > starRoom ? std::max(0.1, starRoom / need) : 1.0;
        double x = 15 * U;
        for (int k = 0; k < count; ++k) {
            const std::string name(StarName(stars[k]));
            formWrite(x, y, size, name, colour);
            x = std::trunc(x + (rtl::AnsiLength(name) + 1) * U * size / 2.0);
        }
    };
    auto stars = [&c, &starList](int col, double y1, double y2) {
        const TStarList& l = c.Stars[col];
        starList(l.Good, l.GoodCount, y1, ColorSet.Daikichi);
        starList(l.Bad, l.BadCount, y2, ColorSet.Daikyou);
    };

    for (int i = 0; i < 4; ++i) {
        const double y1 = r(2 * i + 1), y2 = r(2 * i + 2);
        formWrite(0.5 * U, y1, 1, std::string(PillarLabels[i]), line);
        formWrite(2 * U, y1, 1, F10str[c.Stem[i]], line);
        formWrite(3 * U, y1, 1, F12str[c.Branch[i]], line);
        formWrite(4 * U, y1, 1, Numeral(c.Star[i]), line);
        formWrite(5.5 * U, y1, 1, F10str[c.Hidden[i]], line);
        formWrite(7 * U, y1, 1, std::string(GodNames[c.StemGod[i]]), c.GodColour[c.StemGod[i]]);
        formWrite(9 * U, y1, 1, std::string(GodNames[c.HiddenGod[i]]), i == 1 ? line : c.GodColour[c.HiddenGod[i]]);
        formWrite(12 * U, y1, 1, std::string(StageNames[c.Stage[i]]), line);
        formWrite(2 * U, y2, 1, std::string(NayinName(c.Number[i])), line);
        formWrite(12 * U, y2, 1, "自" + std::string(SelfSeatMark(c.Number[i])), line);
        stars(i, y1, y2);
    }
    formWrite(0.5 * U, r(9), 1, "命宮", line);
    formWrite(3 * U, r(9), 1, F12str[c.Branch[4]], line);
    formWrite(12 * U, r(9), 1, std::string(StageNames[c.Stage[4]]), line);
    stars(4, r(9), r(10));
    if (QuorvyMode == 0 && SichuPerson.Dlat < 0) formWrite(0.5 * U, r(10), 1, "月支反転", line);
}

void TForm1::TaiunDraw(double offset)
{
    const TSichuChart& c = Chart;
    if (!c.InEphemeris) return;  // no luck pillars without the chart
    const int32_t line = ColorSet.Line;
    auto isVoid = [&c](int32_t b) { return b == Mod12(c.Void) || b == Mod12(c.Void + 1); };
    for (int i = 0; i < 12; ++i) {
        const double y = (offset + i) * U * 1.1;
        const TLuckRow& l = c.Luck[i];
        const int32_t from = i == 0 ? 0 : c.StartAge + 10 * i - 9;
        const int32_t to = i == 0 ? c.StartAge : c.StartAge + 10 * i;
        formWrite(0.2 * U, y, 1, Fixed("000", from) + "-" + Fixed("000", to), line);
        formWrite(4 * U, y, 1, F10str[l.Stem] + F12str[l.Branch] + Numeral(l.Star), line);
        formWrite(7 * U, y, 1, std::string(GodNames[l.God]), c.GodColour[l.God]);
        formWrite(9 * U, y, 1, std::string(StageNames[l.Stage]), FixedColors.Stage[l.Stage]);
        formWrite(11 * U, y, 1, Palace(l.Palace), FixedColors.Palace[l.Palace - 1]);

        const int32_t yi = FlowYear - 5 + i;
        const int32_t yb = Mod12(yi - 1804);
        const TFlowRow& f = c.FlowYear[i];
        formWrite(12.5 * U, y, 1, Fixed("0000", yi) + "年", line);
        formWrite(15.7 * U, y, 1, F10str[Mod10(yi - 1804)], line);
        formWrite(16.7 * U, y, 1, F12str[yb], isVoid(yb) ? ColorSet.Daikyou : line);
        formWrite(17.7 * U, y, 1, Numeral(NineDown(yi - 1802)), line);
        formWrite(18.7 * U, y, 1, std::string(GodNames[f.God]), c.GodColour[f.God]);
        formWrite(20.7 * U, y, 1, std::string(StageNames[f.Stage]), FixedColors.Stage[f.Stage]);
        formWrite(22.7 * U, y, 1, Palace(f.Palace), FixedColors.Palace[f.Palace - 1]);
        const int32_t yc = Mod12(yb - c.CycleOrigin);
        formWrite(23.7 * U, y, 1, std::string(CycleNames[yc]), Derived.Cycle[yc]);

        const int32_t n = c.FlowMonthBase + i;
        const int32_t mb = Mod12(n);
        const TFlowRow& m = c.FlowMonth[i];
        const int32_t month = i + 2 > 12 ? i + 2 - 12 : i + 2;
        formWrite(26 * U, y, 1, Fixed("0000", FlowYear + (i == 11 ? 1 : 0)) + "年" + Fixed("00", month) + "月", line);
        formWrite(31.5 * U, y, 1, F10str[Mod10(n)], line);
        formWrite(32.5 * U, y, 1, F12str[mb], isVoid(mb) ? ColorSet.Daikyou : line);
        formWrite(33.5 * U, y, 1, Numeral(NineDown(n - 1)), line);
        formWrite(34.5 * U, y, 1, std::string(GodNames[m.God]), c.GodColour[m.God]);
        formWrite(36.5 * U, y, 1, std::string(StageNames[m.Stage]), FixedColors.Stage[m.Stage]);
        formWrite(38.5 * U, y, 1, Palace(m.Palace), FixedColors.Palace[m.Palace - 1]);
        const int32_t mc = Mod12(mb - c.CycleOrigin);
        formWrite(39.5 * U, y, 1, std::string(CycleNames[mc]), Derived.Cycle[mc]);
    }
}

}  // namespace TEV64sichu1
