#include "east_asian/nine_star/program/TEV64sangen1.h"

#include <algorithm>
#include <cmath>

#include "core/hand_over_file.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "east_asian/base_settings.h"
#include "east_asian/typed_input.h"

namespace TEV64sangen1 {

namespace A1 = TEV64vmqxcommA1;

std::function<A1::NatalDataRecord(bool)> CoisNatalDataHook;
A1::NatalDataRecord Natal;
double ReadDymd = 0, ReadDhms = 0;
int32_t NatalStar = 1;
TSangenSettei Settei;
std::string CurrentDirP;
TForm1* Form1 = nullptr;

namespace {

double ReadingDayNumber()
{
    return A1::DYDTtoJuliandays(ReadDymd, ReadDhms, vmqxBaseSettei.ddu, 0);
}

void PackedOfDay(double dayNumber, double& date, double& time)
{
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    A1::JuliandaystoDYDT(dayNumber, vmqxBaseSettei.ddu, 0, y, mo, d, h, mi, s, date, time);
}

std::string PackedMomentText(double date, double time)
{
    return rtl::FormatFloat("00000000", date) + " " + rtl::FormatFloat("000000", time);
}

// The message for a computation refused: what was asked, why (SangenRangeLines, of the pillars
// computed last) and what stays.
std::string RefusedText(const std::string& what, const std::string& kept)
{
    const std::array<std::string, 2> lines = SangenRangeLines(Settei.DayStarMode);
    return what + "\r" + lines[0] + (lines[1].empty() ? std::string() : "\r" + lines[1]) + "\r" + kept;
}

std::string Utf8Of(char16_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Why the natal star of a birth could not be read (NatalStarOf gave 0), said once: a damaged
// ephemeris file (a block of the birth's days, or any other, found damaged) by the text every
// program gives it, naming the file; a birth outside a whole file's days by NatalOutsideMessage.
// Without a readable file no natal star is drawn either, and nothing more is said: every board
// names the file already.
struct TNatalFailure {
    bool Damaged = false;  // no natal star can be drawn from the file
    std::string Message;
};
TNatalFailure NatalFailure(int32_t mode)
{
    const std::string& path = vmqxBaseSettei.EPHEMERIS;
    // (the cause of the birth's computation just made, not of an earlier one)
    if (SunReadDamaged) return {true, A1::EphemerisDamagedMessage(path)};
    switch (A1::EphemerisFileState(path)) {
    case A1::TEphemerisFileState::Damaged: return {true, A1::EphemerisDamagedMessage(path)};
    case A1::TEphemerisFileState::Whole: return {false, NatalOutsideMessage(mode)};
    default: return {true, {}};
    }
}

}  // namespace

std::string NatalOutsideMessage(int32_t mode)
{
    double firstDate = 0, lastDate = 0;
    std::string range = "天文暦の範囲外です";
    if (SangenSpan(mode, firstDate, lastDate)) range += "（" + A1::LocalDayRangeText(firstDate, lastDate) + "）";
    return "出生日時が" + range + "。本命星はメニューで選んでください";
}

namespace {

const char* const StarItemCaption[9] = {"一白", "二黒", "三碧", "四緑", "五黄", "六白", "七赤", "八白", "九紫"};

}  // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "三元九星　 Ｖesmiroth ＱＪ";
    SetBounds(40, 30, 1120, 760);
    KeyPreview = true;

    Image1 = new vcl::TImage(this);
    Image1->Parent = this;
    Image1->SetBounds(0, 0, ClientWidth(), ClientHeight());

    MainMenu1 = new vcl::TMainMenu(this);
    auto item = [this](vcl::TMenuItem* parent, const std::string& caption, vcl::TNotifyEvent click) {
        auto* m = new vcl::TMenuItem(this);
        m->Caption = caption;
        m->OnClick = std::move(click);
        parent->Add(m);
        return m;
    };
    vcl::TMenuItem* root = MainMenu1->Items;
    N16 = item(root, "日時入力", [this](vcl::TObject* s) { N16Click(s); });
    N23 = item(root, "設定", nullptr);
    N24 = item(N23, "場所設定", [this](vcl::TObject* s) { N24Click(s); });
    N12 = item(N23, "色設定", nullptr);
    N13 = item(N12, "黒背景", [this](vcl::TObject* s) { N13Click(s); });
    N14 = item(N12, "白背景", [this](vcl::TObject* s) { N14Click(s); });
    N15 = item(N12, "紺背景", [this](vcl::TObject* s) { N15Click(s); });
    N18 = item(N23, "暦設定", nullptr);
    using THandler = void (TForm1::*)(vcl::TObject*);
    constexpr std::array<THandler, 4> ModeHandlers{&TForm1::N19Click, &TForm1::N20Click, &TForm1::N21Click,
                                                   &TForm1::N22Click};
    for (size_t i = 0; i < 4; ++i) {
        ModeItem[i] = item(N18, DayStarModeName[i], [this, h = ModeHandlers[i]](vcl::TObject* s) { (this->*h)(s); });
    }
    N28 = item(N23, "暦設定２", [this](vcl::TObject* s) { N28Click(s); });
    N29 = item(N23, "文字種設定", [this](vcl::TObject* s) { N29Click(s); });
    N1 = item(root, "出生変更", [this](vcl::TObject* s) { N1Click(s); });
    N17 = item(root, "本命星", nullptr);
    constexpr std::array<THandler, 9> StarHandlers{&TForm1::N2Click, &TForm1::N3Click, &TForm1::N4Click,
                                                   &TForm1::N6Click, &TForm1::N7Click, &TForm1::N8Click,
                                                   &TForm1::N9Click, &TForm1::N10Click, &TForm1::N11Click};
    for (size_t i = 0; i < 9; ++i) {
        StarItem[i] = item(N17, StarItemCaption[i], [this, h = StarHandlers[i]](vcl::TObject* s) { (this->*h)(s); });
    }
    Print1 = item(root, "印刷", [this](vcl::TObject* s) { Print1Click(s); });
    Print1->ShortCut = vcl::TextToShortCut("Ctrl+P");
    N5 = item(root, "ﾊﾞｰｼﾞｮﾝ", [this](vcl::TObject* s) { N5Click(s); });
    N25 = item(root, "＜", [this](vcl::TObject* s) { N25Click(s); });
    N25->ShortCut = vcl::TextToShortCut("F2");
    N27 = item(root, "■", [this](vcl::TObject* s) { N27Click(s); });
    N27->ShortCut = vcl::TextToShortCut("F3");
    N26 = item(root, "＞", [this](vcl::TObject* s) { N26Click(s); });
    N26->ShortCut = vcl::TextToShortCut("F4");
    Exit1 = item(root, "終了", [this](vcl::TObject* s) { Exit1Click(s); });
    Menu = MainMenu1;

    OnResize = [this](vcl::TObject*) { CRTOut(); };
    OnKeyPress = [this](vcl::TObject* s, char16_t& k) { FormKeyPress(s, k); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    FormCreate();
}

void TForm1::FormCreate()
{
    StartUp(rtl::ProgramFolder());
}

void TForm1::StartUp(const std::string& programFolder)
{
    CurrentDirP = rtl::IncludeTrailingSlash(programFolder);
    // Settings that cannot be read are named; the program goes on with the installation's.
    if (const std::string problem = EastAsian::StartUpBaseSettings(vmqxBaseSettei, CurrentDirP); !problem.empty())
        vcl::ShowMessage(problem);
    Natal = {};
    // A hand-over file that cannot be taken is named, and the person is the present moment as
    // without it.
    const std::string handOverPath = CurrentDirP + "NatDTemp.tmp";
    A1::THandOverCheck check = A1::CheckHandOverFile(handOverPath, A1::THandOverKind::Persons, vmqxBaseSettei.ddu);
    const int32_t handOver =
        A1::IsHandOverDamage(check.Fault) ? HandOverNone : NatDTempRead(handOverPath, vmqxBaseSettei.ddu, Natal);
    if (handOver == HandOverBadValue) check.Fault = A1::THandOverFault::Impossible;
    if (handOver == HandOverNone || handOver == HandOverBadValue) {
        A1::PresentZoneMoment(vmqxBaseSettei.ddu, Natal.Dymd, Natal.Dhms);
        A1::TakeHomePlace(Natal);
    }
    // The person is read all the same; only the sex takes its default, and the user is told.
    if (handOver == HandOverBadSex) vcl::ShowMessage(HandOverBadSexMessage);
    if (A1::IsHandOverDamage(check.Fault))
        vcl::ShowMessage(A1::HandOverFaultText(check, A1::THandOverKind::Persons, A1::PersonHandOverAdvice()));
    if (rtl::Trunc(A1::StringToFloatN(vmqxBaseSettei.NATALMEMR)) == 1) {
        const int32_t sex = Natal.Dsex;
        Natal = {};
        Natal.Dsex = sex;
        A1::PresentZoneMoment(vmqxBaseSettei.ddu, Natal.Dymd, Natal.Dhms);
        A1::TakeHomePlace(Natal);
    }
    NatalStar = Natal.Dymd != 0 ? NatalStarOf(Natal.Dymd, Natal.Dhms, TSangenSettei{}.Longitude, 0, 0) : 1;
    if (NatalStar == 0) {
        // A birth outside the file's days or in a damaged block gives no natal star at all until
        // one is picked: no reading of a star the person may not have.
        const TNatalFailure failure = NatalFailure(0);
        // (the rows say it too, as long as no star is picked)
        // (the message of a birth outside the file already says to pick the star)
        if (!failure.Message.empty())
            vcl::ShowMessage(failure.Damaged ? failure.Message + "\r" + NoNatalStarText : failure.Message);
    }
    const std::string setteiPath = vmqxBaseSettei.SYSTEMDAT + SangenSetteiFileName;
    Settei = TSangenSettei{};
    if (TEV64vmqxcommA1::IsAnythingAt(setteiPath)) {  // a folder there is named
        // A settings file that cannot be taken whole is named and kept aside (the program writes
        // it again at the next change of a setting); the program starts with the default settings.
        EastAsian::TOwnFileCount count;
        const EastAsian::TOwnFileFault fault = SangenSetteiLoad(setteiPath, Settei, &count);
        if (fault != EastAsian::TOwnFileFault::None) {
            const std::string aside = EastAsian::SetOwnFileAside(setteiPath, fault);
            vcl::ShowMessage(EastAsian::OwnFileMessage(setteiPath, fault, SangenSetteiDefaultsText, aside, count));
        }
        if (Settei.FontName.empty()) Settei.FontName = Font->Name();
    }
    A1::PresentZoneMoment(vmqxBaseSettei.ddu, ReadDymd, ReadDhms);
    TickItems();
    CRTOut();
}

void TForm1::TickItems()
{
    N13->Checked = Settei.ColorScheme == 0;
    N14->Checked = Settei.ColorScheme == 1;
    N15->Checked = Settei.ColorScheme == 2;
    for (int32_t i = 0; i < 9; ++i) StarItem[static_cast<size_t>(i)]->Checked = NatalStar == i + 1;
    for (int32_t i = 0; i < 4; ++i) ModeItem[static_cast<size_t>(i)]->Checked = Settei.DayStarMode == i;
}

void TForm1::WriteSettings()
{
    if (const std::string failed = SangenSetteiWrite(vmqxBaseSettei.SYSTEMDAT + SangenSetteiFileName, Settei);
        !failed.empty())
        vcl::ShowMessage(failed);
}

void TForm1::CRTOut()
{
    if (!Image1) return;
    SangenLongitude = Settei.Longitude;
    SangenMode = Settei.DayStarMode;
    SangenYearRule = Settei.YearRule;
    SangenKeisan(ReadingDayNumber());
    Font->Name = Settei.FontName;
    SangenDraw();
}

vcl::TCanvas* TForm1::DrawCanvas()
{
    return Printing ? vcl::Printer()->Canvas : Image1->Canvas;
}

void TForm1::SangenText(double x, double y, double height, const std::string& text, int32_t color, int32_t back)
{
    vcl::TCanvas* c = DrawCanvas();
    c->Font->Name = Settei.FontName;
    c->Font->Color = color;
    c->Font->Height = static_cast<int>(rtl::Trunc(std::fabs(height)));
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = back;
    const double shift = Printing ? Margin : 0;
    c->TextOut(static_cast<int>(rtl::Trunc(x + shift)), static_cast<int>(rtl::Trunc(y + shift)), text);
}

void TForm1::BoardDraw(double x, double y, int32_t cell, int32_t centre)
{
    vcl::TCanvas* c = DrawCanvas();
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = Colors.Text;
    c->Pen->Color = Colors.Text;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (Printing) {
        c->FillRect({ix + Margin, iy + Margin, ix + 3 * cell + Margin + 2, iy + 3 * cell + Margin + 2});
    } else {
        c->FillRect({ix, iy, static_cast<int>(rtl::Trunc(x + 3 * cell + 4)), iy + 3 * cell + 2});
    }
    for (int32_t i = 0; i < 9; ++i) {
        const int32_t star = BoardStar(i, centre);
        const bool natal = star == NatalStar;
        SangenText(x + cell * (i % 3) + cell / 6.0, y + cell * (i / 3) + 2, cell - 2,
                   StarNumeral[static_cast<size_t>(star - 1)], natal ? Colors.Background : Colors.Text,
                   natal ? Colors.Text : Colors.Background);
    }
}

void TForm1::SangenDraw()
{
    vcl::TCanvas* c = DrawCanvas();
    c->Font->Assign(*Font);
    // A scheme without colours (set by hand in the file) would draw black on black.
    if (!SchemeColors(Settei.ColorScheme, Colors)) (void)SchemeColors(0, Colors);
    int w = 0, h = 0;
    if (Printing) {
        Margin = 20;
        w = vcl::Printer()->PageWidth();
        h = vcl::Printer()->PageHeight();
        U = std::min(static_cast<int32_t>((w - 40) / 60), static_cast<int32_t>((h - 40) / 36));
    } else {
        Margin = 0;
        w = std::max(1, ClientWidth());
        h = std::max(1, ClientHeight());
        Image1->SetBounds(0, 0, w, h);
        Image1->Picture->Bitmap->SetSize(w, h);
        U = std::min(w / 56, h / 36);
    }
    c->Font->Height = U;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = Colors.Background;
    c->Pen->Color = Colors.Background;
    c->FillRect({0, 0, w, h});

    const double u = U;
    // A long place name would run the header off the picture: its height then shrinks to fit.
    const std::string header = SangenHeaderText(ReadDymd, ReadDhms, Settei);
    double headerHeight = 1.5 * u;
    c->Font->Name = Settei.FontName;
    c->Font->Height = static_cast<int>(headerHeight);
    const int pictureWidth = Printing ? w - 2 * Margin : w;
    const int headerWidth = c->TextWidth(header);
    if (headerWidth > pictureWidth - 2 * U && headerWidth > 0) {
        headerHeight = std::max(1.0, std::floor(headerHeight * (pictureWidth - 2 * U) / headerWidth));
    }
    SangenText(u, 0, headerHeight, header, Colors.Text, Colors.Background);
    if (!Sangen.InEphemeris) {
        // No board without the Sun's positions: say so, with the days that give boards (or what
        // to do about a damaged file).
        const std::array<std::string, 2> lines = SangenRangeLines(SangenMode);
        SangenText(u, 3 * u, u, lines[0], Colors.Text, Colors.Background);
        SangenText(u, 4.5 * u, u, lines[1], Colors.Text, Colors.Background);
        if (!Printing) Image1->Invalidate();
        return;
    }
    const std::array<int32_t, 4> centres = Sangen.Star;
    for (int32_t r = 0; r < 4; ++r) {
        const auto ri = static_cast<size_t>(r);
        const double y9 = 9.0 * r * u;
        const double y8 = 2 * u + 8.5 * r * u;
        SangenText(0.4 * u, 2.6 * u + y9, 1.4 * u, StemName[static_cast<size_t>(Sangen.Stem[ri])], Colors.Accent,
                   Colors.Background);
        SangenText(0.4 * u, 4.2 * u + y9, 1.4 * u, BranchName[static_cast<size_t>(Sangen.Branch[ri])], Colors.Accent,
                   Colors.Background);
        SangenText(0.4 * u, 5.8 * u + y9, 1.4 * u, PillarLabel[ri], Colors.Accent, Colors.Background);
        BoardDraw(rtl::Trunc(1.8 * u), rtl::Trunc(1.8 * u + y9), static_cast<int32_t>(rtl::Trunc(2 * u)), centres[ri]);

        SangenText(9.5 * u, y8, u, RowTitle[ri], Colors.Accent, Colors.Background);
        // Without a natal star (the file could not give it and none was picked) there is nothing
        // to read in the row: it says so, and what to do.
        if (NatalStar < 1 || NatalStar > 9) {
            SangenText(9 * u, y8 + u, u, NoNatalStarText, Colors.Accent, Colors.Background);
            continue;
        }
        const TSangenRow row = SangenRow(r, NatalStar, centres);
        const int32_t relationColor =
            row.Relation == RelationGenerate ? Colors.Good : row.Relation == RelationControl ? Colors.Bad : Colors.Text;
        SangenText(21 * u, y8, u, RelationName[static_cast<size_t>(row.Relation)], relationColor, Colors.Background);
        SangenText(24 * u, y8, u, CurseName[static_cast<size_t>(row.Curse)], Colors.Bad, Colors.Background);
        if (row.Support != 0) {
            SangenText(28 * u, y8, u, std::string("助") + StarNumeral[static_cast<size_t>(row.Support - 1)], Colors.Good,
                       Colors.Background);
        }
        SangenText(9 * u, y8 + u, u, std::string(StarName[static_cast<size_t>(NatalStar - 1)]) + "が" +
                                         ReadingTitle(row.ReadingIndex),
                   Colors.Accent, Colors.Background);
        const std::array<std::string, 3> reading = ReadingLines(ReadingText(row.ReadingIndex));
        const std::array<std::string, 3> cellText = ReadingLines(CellText(row.Cell));
        for (size_t k = 0; k < 3; ++k) {
            SangenText(9 * u, y8 + static_cast<double>(2 + k) * u, 0.95 * u, reading[k], Colors.Accent,
                       Colors.Background);
            SangenText(9 * u, y8 + static_cast<double>(5 + k) * u, 0.95 * u, cellText[k], Colors.Accent,
                       Colors.Background);
        }
    }
    if (!Printing) Image1->Invalidate();
}

void TForm1::N16Click(vcl::TObject*)
{
    double date = 0, time = 0, day = 0;
    bool ticked = false;
    if (TEV64vmqxcommB2::DyDtDataIn(ReadDymd, ReadDhms, vmqxBaseSettei.ddu, 0, false, "", date, time, day, ticked)) {
        // 13 月 45 日 is read as 14 February of the next year; the header says so too.
        TypedInput::CarryMoment(date, time);
        if (!TakeReadingMoment(date, time)) return;
    }
    CRTOut();
}

bool TForm1::TakeReadingMoment(double date, double time)
{
    // Sangen holds the boards of the reading moment shown (CRTOut computes them): without boards
    // there is nothing to keep, and the window says why for the new moment too.
    if (Sangen.InEphemeris) {
        const double day = A1::DYDTtoJuliandays(date, time, vmqxBaseSettei.ddu, 0);
        if (!SichuPillars(day, Settei.Longitude, Settei.DayStarMode, Settei.YearRule).InEphemeris) {
            vcl::ShowMessage(RefusedText(PackedMomentText(date, time), ReadingKeptText));
            return false;
        }
    }
    ReadDymd = date;
    ReadDhms = time;
    return true;
}

bool TForm1::TakeReadingDay(double dayNumber)
{
    double date = 0, time = 0;
    PackedOfDay(dayNumber, date, time);
    return TakeReadingMoment(date, time);
}

void TForm1::N24Click(vcl::TObject*)
{
    const A1::NatPoDataRecord place = TEV64vmqxcommD1::CoisNatPoData("使用地設定");
    if (!place.Dcan) return;
    Settei.Longitude = place.Dlon;
    Settei.PlaceName = place.Dnat;
    WriteSettings();
}

void TForm1::N13Click(vcl::TObject*) { SchemeClick(0); }
void TForm1::N14Click(vcl::TObject*) { SchemeClick(1); }
void TForm1::N15Click(vcl::TObject*) { SchemeClick(2); }

void TForm1::SchemeClick(int32_t scheme)
{
    Settei.ColorScheme = scheme;
    TickItems();
    WriteSettings();
    CRTOut();
}

void TForm1::N19Click(vcl::TObject*) { ModeClick(0); }
void TForm1::N20Click(vcl::TObject*) { ModeClick(1); }
void TForm1::N21Click(vcl::TObject*) { ModeClick(2); }
void TForm1::N22Click(vcl::TObject*) { ModeClick(3); }

void TForm1::ModeClick(int32_t mode)
{
    Settei.DayStarMode = mode;
    WriteSettings();
    TickItems();
    CRTOut();  // recomputes the pillars of the reading moment with the new mode
}

void TForm1::N28Click(vcl::TObject*)
{
    // Not stored: the next setting that writes the file keeps it.
    Settei.YearRule = (Settei.YearRule + 1) % 2;
    CRTOut();
}

void TForm1::N29Click(vcl::TObject*)
{
    vcl::TFontDialog dialog(this);
    dialog.Font->Name = Settei.FontName;
    if (!dialog.Execute()) return;
    Settei.FontName = dialog.Font->Name();
    WriteSettings();
    CRTOut();
}

void TForm1::N1Click(vcl::TObject*)
{
    if (!CoisNatalDataHook) return;
    const A1::NatalDataRecord chosen = CoisNatalDataHook(true);
    if (!chosen.Dcan) return;
    const int32_t star = NatalStarOf(chosen.Dymd, chosen.Dhms, Settei.Longitude, Settei.DayStarMode, Settei.YearRule);
    if (star == 0) {
        // A person whose star the file refuses (outside its days, a damaged block, a file missing
        // or unreadable) is not taken: the person and the natal star before stay, and the message
        // says who, why and that.
        const std::string when = PackedMomentText(chosen.Dymd, chosen.Dhms);
        vcl::ShowMessage(RefusedText(chosen.Dnam.empty() ? when : chosen.Dnam + "  " + when, PersonKeptText));
        return;
    }
    Natal = chosen;
    NatalStar = star;
    TickItems();
    CRTOut();
}

void TForm1::N2Click(vcl::TObject*) { StarClick(1); }
void TForm1::N3Click(vcl::TObject*) { StarClick(2); }
void TForm1::N4Click(vcl::TObject*) { StarClick(3); }
void TForm1::N6Click(vcl::TObject*) { StarClick(4); }
void TForm1::N7Click(vcl::TObject*) { StarClick(5); }
void TForm1::N8Click(vcl::TObject*) { StarClick(6); }
void TForm1::N9Click(vcl::TObject*) { StarClick(7); }
void TForm1::N10Click(vcl::TObject*) { StarClick(8); }
void TForm1::N11Click(vcl::TObject*) { StarClick(9); }

void TForm1::StarClick(int32_t star)
{
    NatalStar = star;
    TickItems();
    CRTOut();
}

void TForm1::Print1Click(vcl::TObject*)
{
    vcl::TPrintDialog dialog(this);
    if (!dialog.Execute()) return;
    struct TPrintingFlag {
        bool& Flag;
        ~TPrintingFlag() { Flag = false; }
    } clearAfterwards{Printing};
    Printing = true;
    // Without a printer the page goes into a PDF named after the program in the output folder.
    vcl::Printer()->PdfFolder = vmqxBaseSettei.OUTPUTDAT;
    vcl::Printer()->Title = "三元九星";
    vcl::Printer()->BeginDoc();
    CRTOut();
    vcl::Printer()->EndDoc();
}

void TForm1::N5Click(vcl::TObject*)
{
    vcl::ShowMessage("三元九星　東洋占術シリーズ " + A1::VMQXvarsion(vmqxBaseSettei) + "\n" +
                     "         三元九星 Ver.10.00" + "\n" + "九星盤と掛け合わせの鑑定");
}

void TForm1::StepBy(double days)
{
    (void)TakeReadingDay(StepReading(ReadingDayNumber(), days));
}

void TForm1::N25Click(vcl::TObject*)
{
    if (TakeReadingDay(StepReadingSeconds(ReadingDayNumber(), -1.0 / 12))) CRTOut();
}

void TForm1::N27Click(vcl::TObject*)
{
    double date = 0, time = 0;
    A1::PresentZoneMoment(vmqxBaseSettei.ddu, date, time);
    if (TakeReadingMoment(date, time)) CRTOut();
}

void TForm1::N26Click(vcl::TObject*)
{
    if (TakeReadingDay(StepReadingSeconds(ReadingDayNumber(), 1.0 / 12))) CRTOut();
}

void TForm1::Exit1Click(vcl::TObject*)
{
    Close();
}

void TForm1::FormKeyPress(vcl::TObject*, char16_t& Key)
{
    double step = 0;
    if (KeyStep(Utf8Of(Key), step)) StepBy(step);
    CRTOut();
}

void TForm1::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key >= vcl::VK_NUMPAD0 + 1 && Key <= vcl::VK_NUMPAD0 + 9) {
        NatalStar = Key - vcl::VK_NUMPAD0;
        TickItems();
    }
    CRTOut();
}

}  // namespace TEV64sangen1
