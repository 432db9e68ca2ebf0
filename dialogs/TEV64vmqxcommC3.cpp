/*
 * Builds and runs the birth-data entry dialog, TForm96, and its entry point NatalDataIn.
 * NatalDataIn sets D1::CurrentDir, changes to the program folder, and reads the base settings, the
 * common texts and the lunar month table. It then copies the given record into C1::BornDataK with
 * Dcan false, fills the form from it and runs it modally. The form works on the C1 globals (Jd,
 * YY…SC, DY, DT, EPT, BornDataK) and the D1 texts. Typing and the step buttons write the shown
 * date and time into BornDataK at once, while OK validates and writes every field and sets Dcan.
 * NatalDataIn returns BornDataK as it stands after the dialog.
 */
#include "dialogs/TEV64vmqxcommC3.h"

#include <memory>

#include <QDir>
#include <QString>

#include "core/coordinates.h"
#include "core/typed_input.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/birthdata/selection_state.h"
#include "dialogs/lunar_month_table.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"

namespace TEV64vmqxcommC3 {

using namespace TEV64vmqxcommA1;
using namespace TEV64vmqxcommB2;
namespace C1 = TEV64vmqxcommC1;
namespace D1 = TEV64vmqxcommD1;

// This unit's own lunar month table, filled by NatalDataIn.
std::array<int32_t, 3801> tq{};
std::array<std::string, 10> F10str{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
std::array<std::string, 12> F12str{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

namespace {

// Compared in WMSysCommand after the low four bits of the command are masked off.
constexpr uint32_t ScMinimize = 0xF020;

void ChangeToProgramFolder()
{
    // An error is raised with PathNotFound and the folder text when the current folder cannot be
    // changed.
    if (!QDir::setCurrent(QString::fromStdString(D1::CurrentDir)))
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::PathNotFound, D1::CurrentDir);
}

// Static text of fixed height 18 with the given caption, owned by the form.
vcl::TStaticText* Text(vcl::TForm* form, const char* caption, int left, int top, int width)
{
    auto* t = new vcl::TStaticText(form);
    t->SetBounds(left, top, width, 18);
    t->Caption = caption;
    return t;
}

// Edit of fixed height 22. The date, time and coordinate edits use imDisable; the name, place and
// notes edits use imOpen.
vcl::TEdit* Edit(vcl::TForm* form, int left, int top, int width, vcl::TImeMode ime)
{
    auto* e = new vcl::TEdit(form);
    e->SetBounds(left, top, width, 22);
    e->ImeMode = ime;
    return e;
}

}  // namespace

double StringToFloatN(const std::string& text) noexcept
{
    return TEV64vmqxcommA1::StringToFloatN(text);
}

// Appends a backslash unless the text is empty or already ends in one: "C:\data" becomes
// "C:\data\", and "" stays "".
std::string AddPathDirectory(const std::string& folder)
{
    if (folder.empty() || folder.back() == '\\') return folder;
    return folder + "\\";
}

// True only for a quote directly followed by a comma: `ab",c` gives true, `a,"b` gives false.
bool HasQuoteComma(const std::string& text) noexcept
{
    return text.find("\",") != std::string::npos;
}

TForm96::TForm96(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form96";
    Caption = "出生データ入力";
    BorderStyle = vcl::bsDialog;
    Position = vcl::poScreenCenter;
    ClientWidth = 714;
    ClientHeight = 324;

    StaticText4 = Text(this, "姓　　名", 10, 8, 84);
    Edit5 = Edit(this, 100, 4, 320, vcl::imOpen);
    StaticText14 = Text(this, "", 100, 32, 600);
    StaticText9 = Text(this, "", 100, 52, 600);

    Bevel1 = new vcl::TBevel(this);
    Bevel1->SetBounds(4, 72, 706, 58);
    Bevel2 = new vcl::TBevel(this);
    Bevel2->SetBounds(4, 134, 706, 58);
    StaticText1 = Text(this, "生年月日", 10, 80, 84);
    StaticText2 = Text(this, "生時分秒", 10, 142, 84);
    StaticText12 = Text(this, "", 170, 80, 460);
    StaticText12->Alignment = vcl::taCenter;
    StaticText13 = Text(this, "", 170, 142, 460);
    StaticText13->Alignment = vcl::taCenter;
    Edit1 = Edit(this, 10, 102, 84, vcl::imDisable);
    Edit1->Alignment = vcl::taRightJustify;
    Edit2 = Edit(this, 10, 164, 84, vcl::imDisable);
    Edit2->Alignment = vcl::taRightJustify;
    for (size_t i = 0; i < StepButtons.size(); ++i) {
        const TStepButton& step = StepButtons[i];
        auto* b = new vcl::TButton(this);
        b->Name = "Button" + std::to_string(step.Number);
        b->Caption = step.DesignCaption;
        // Same block layout as the date dialog, with the right-hand button at x 640.
        const int top = step.Number < 60 ? 76 : 138;
        const size_t inBlock = i % 12;
        if (inBlock == 0) b->SetBounds(100, top, 64, 22);
        else if (inBlock == 11) b->SetBounds(640, top, 64, 22);
        else b->SetBounds(100 + 60 * static_cast<int>(inBlock - 1), top + 26, 60, 22);
        // The lambda holds a reference to the StepButtons entry, not a copy of it.
        b->OnClick = [this, &step](vcl::TObject*) { StepButtonClick(step); };
        StepButton[i] = b;
    }

    StaticText11 = Text(this, "出 生 地", 10, 202, 84);
    StaticText8 = Text(this, "地名", 100, 202, 40);
    Edit7 = Edit(this, 144, 198, 320, vcl::imOpen);
    StaticText3 = Text(this, "経度", 100, 230, 40);
    Edit3 = Edit(this, 144, 226, 110, vcl::imDisable);
    StaticText6 = Text(this, "緯度", 264, 230, 40);
    Edit4 = Edit(this, 308, 226, 110, vcl::imDisable);
    Button3 = new vcl::TButton(this);
    Button3->SetBounds(430, 224, 100, 26);
    Button3->Caption = "一覧選択";
    StaticText5 = Text(this, "備　　考", 10, 258, 84);
    Edit6 = Edit(this, 100, 254, 420, vcl::imOpen);
    StaticText7 = Text(this, "性　　別", 10, 292, 84);
    ComboBox1 = new vcl::TComboBox(this);
    ComboBox1->SetBounds(100, 288, 100, 22);
    ComboBox1->Style = vcl::csDropDownList;
    // Item indices 0…2 are the values stored in Dsex. Form96SetCaption replaces the texts in the
    // same order with texts 24…26.
    for (const char* sex : {"男性", "女性", "無性"}) ComboBox1->Items->Add(sex);
    StaticText10 = Text(this, "", 210, 292, 300);
    Button2 = new vcl::TButton(this);
    Button2->SetBounds(528, 286, 84, 30);
    Button2->Caption = "中　止";
    Button1 = new vcl::TButton(this);
    Button1->SetBounds(620, 286, 84, 30);
    Button1->Caption = "決　定";

    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    // Both edits share Edit1's handlers, which read both edits whatever the sender.
    for (vcl::TEdit* e : {Edit1, Edit2}) {
        e->OnKeyPress = [this](vcl::TObject* s, char16_t& k) { Edit1KeyPress(s, k); };
        e->OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { Edit1KeyUp(s, k, sh); };
    }
    Edit5->OnChange = [this](vcl::TObject* s) { Edit5Change(s); };
    Edit6->OnChange = [this](vcl::TObject* s) { Edit6Change(s); };
    ActiveControl = Edit5;
}

vcl::TButton* TForm96::StepButtonNamed(int32_t number) const
{
    for (size_t i = 0; i < StepButtons.size(); ++i)
        if (StepButtons[i].Number == number) return StepButton[i];
    return nullptr;
}

// Updates only the texts and the C1 fields from C1::Jd; the edits and BornDataK are left as they
// are.
void TForm96::ShowMoment(TDayNumberForm form)
{
    const TMomentTexts t = MomentTexts(C1::Jd, vmqxBaseSettei.ddu, C1::EPT, form, D1::LanguageDataStr);
    C1::YY = t.YY, C1::MM = t.MM, C1::DD = t.DD, C1::HH = t.HH, C1::MS = t.MS, C1::SC = t.SC;
    C1::DY = t.DY, C1::DT = t.DT;
    StaticText14->Caption = t.DayNumberText;
    StaticText12->Caption = t.DateText;
    StaticText13->Caption = t.TimeText;
    StaticText9->Caption = t.EraText;
}

void TForm96::Button1Click(vcl::TObject*)
{
    TEV64vmqxcommA1::TPackedMoment typed;
    // The date and time are checked with calendar flag 0 before the coordinates, so a bad date is
    // reported first.
    if (!TEV64vmqxcommA1::ReadTypedMoment(Edit1->Text, Edit2->Text, 0, typed)) {
        vcl::MessageDlg(D1::LanguageDataStr[164], vcl::mtWarning, vcl::mbOK);
        return;
    }
    // Coordinates must be numbers on the Earth: an unreadable text is the user's to mend, not a silent 0.
    double lon = 0, lat = 0;
    if (!ReadEditStrict(Edit3->Text, lon) || !ReadEditStrict(Edit4->Text, lat) || !TEV64vmqxcommA1::IsLongitude(lon) ||
        !TEV64vmqxcommA1::IsLatitude(lat)) {
        vcl::MessageDlg(D1::LanguageDataStr[159], vcl::mtWarning, vcl::mbOK);
        return;
    }
    // The moment stored is the one the edits hold now (also when it was pasted without a key),
    // in normalised calendar form.
    C1::Jd = DYDTtoJuliandays(typed.Date, typed.Time, vmqxBaseSettei.ddu, 0);
    JuliandaystoDYDT(C1::Jd, vmqxBaseSettei.ddu, C1::EPT, C1::YY, C1::MM, C1::DD, C1::HH, C1::MS, C1::SC, C1::DY, C1::DT);
    C1::BornDataK.Dymd = C1::DY;
    C1::BornDataK.Dhms = C1::DT;
    C1::BornDataK.Dnam = Edit5->Text;
    C1::BornDataK.Dnay = Edit6->Text;
    C1::BornDataK.Dnat = Edit7->Text;
    C1::BornDataK.Dlon = lon;
    C1::BornDataK.Dlat = lat;
    // An unselected combo gives -1.
    C1::BornDataK.Dsex = ComboBox1->ItemIndex;
    // The only place Dcan becomes true; every other way out of the dialog leaves it false.
    C1::BornDataK.Dcan = true;
    ModalResult = vcl::mrOk;
}

void TForm96::Button2Click(vcl::TObject*)
{
    ModalResult = vcl::mrCancel;
}

void TForm96::Button3Click(vcl::TObject*)
{
    // When the place list is not accepted (Dcan false), the three edits keep their text.
    const TEV64vmqxcommA1::NatPoDataRecord place = D1::CoisNatPoData(D1::LanguageDataStr[140]);
    if (!place.Dcan) return;
    Edit7->Text = place.Dnat;
    Edit3->Text = rtl::FloatToStr(place.Dlon);
    Edit4->Text = rtl::FloatToStr(place.Dlat);
}

void TForm96::StepButtonClick(const TStepButton& step)
{
    // A step goes from the moment the edits name. Text that names none stays as typed and the
    // texts say which edit it is: a step from 0 would write a moment nobody asked for.
    if (!EditsNameAMoment(Edit1->Text, Edit2->Text)) {
        uint16_t key = 0;
        Edit1KeyUp(Edit1, key, {});
        return;
    }
    C1::Jd = StepMoment(Edit1->Text, Edit2->Text, step, vmqxBaseSettei.ddu);
    SetCaptionView();
}

// Unlike ShowMoment, this also writes the packed date and time into BornDataK and into both edits,
// as FloatToStr text.
void TForm96::SetCaptionView()
{
    ShowMoment(TDayNumberForm::MjdAboveZero);
    C1::BornDataK.Dymd = C1::DY;
    C1::BornDataK.Dhms = C1::DT;
    Edit1->Text = rtl::FloatToStr(C1::DY);
    Edit2->Text = rtl::FloatToStr(C1::DT);
}

void TForm96::Form96SetCaption()
{
    const auto& t = D1::LanguageDataStr;
    Caption = t[130] + " Ver.11.00";
    Button1->Caption = t[4];
    Button2->Caption = t[2];
    Button3->Caption = t[141];
    for (int32_t i = 0; i < 3; ++i) ComboBox1->Items->Strings[i] = t[static_cast<size_t>(24 + i)];
    vcl::TStaticText* labels[] = {StaticText1, StaticText2, StaticText3, StaticText4,
                                  StaticText5, StaticText6, StaticText7, StaticText8};
    // Labels 1…8 take texts 131…138 in array order; for example StaticText4 gets text 134.
    for (size_t i = 0; i < std::size(labels); ++i) labels[i]->Caption = t[131 + i];
    StaticText11->Caption = t[140];
    StaticText13->Caption = "";
    StaticText10->Caption = ZoneText(vmqxBaseSettei, t);
    for (size_t i = 0; i < StepButtons.size(); ++i)
        StepButton[i]->Caption = t[static_cast<size_t>(StepButtons[i].TextIndex)];
}

void TForm96::Edit1KeyUp(vcl::TObject*, uint16_t&, vcl::TShiftState)
{
    // Until the edits hold a date and a time, the texts say which one they are not, and the moment
    // last shown stays the record's.
    const TEditPreview preview = EditPreview(Edit1->Text, Edit2->Text, vmqxBaseSettei.ddu, C1::EPT,
                                             TDayNumberForm::MjdAboveZero, D1::LanguageDataStr);
    // An unreadable entry blanks the day-number and era texts and leaves Jd and BornDataK
    // unchanged.
    if (!preview.IsMoment) {
        StaticText14->Caption = "";
        StaticText12->Caption = preview.Texts.DateText;
        StaticText13->Caption = preview.Texts.TimeText;
        StaticText9->Caption = "";
        return;
    }
    C1::Jd = preview.Jd;
    ShowMoment(TDayNumberForm::MjdAboveZero);
    // A readable entry goes straight into BornDataK's date and time, even if the dialog is then
    // cancelled.
    C1::BornDataK.Dymd = C1::DY;
    C1::BornDataK.Dhms = C1::DT;
}

void TForm96::Edit1KeyPress(vcl::TObject*, char16_t& Key)
{
    if (Key == 10) Key = 0;
}

void TForm96::Edit5Change(vcl::TObject*)
{
    // Warns after every change while the text still contains `",`, so each further keystroke warns
    // again.
    if (HasQuoteComma(Edit5->Text)) vcl::MessageDlg(D1::LanguageDataStr[143], vcl::mtWarning, vcl::mbOK);
}

void TForm96::Edit6Change(vcl::TObject*)
{
    if (HasQuoteComma(Edit6->Text)) vcl::MessageDlg(D1::LanguageDataStr[143], vcl::mtWarning, vcl::mbOK);
}

void TForm96::WMSysCommand(uint32_t command)
{
    // Minimizes the whole application rather than the form; other commands are ignored.
    if ((command & 0xFFF0u) == ScMinimize && vcl::Application) vcl::Application->Minimize();
}

NatalDataRecord NatalDataIn(const NatalDataRecord& record)
{
    const std::string folder = vcl::Application ? vcl::Application->ProgramFolder : std::string();
    // Same trailing-slash rule as the date dialog: "/opt/app/" becomes "/opt/app".
    D1::CurrentDir = folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    // These calls lie outside the try below, so an error raised while changing folder reaches the
    // caller.
    ChangeToProgramFolder();
    (void)UseBaseSettings(vmqxBaseSettei);
    (void)LanguageDataRead(vmqxBaseSettei.SYSTEMDAT + "langu/TEV64common." + vmqxBaseSettei.LANGUAGES, D1::LanguageDataStr);
    // Called again after the reads and once more before returning, so the current folder is the
    // program folder after each step.
    ChangeToProgramFolder();
    const std::string tableFile = vmqxBaseSettei.SYSTEMDAT + LunarMonthTableFileName;
    if (LunarMonthTableRead(tableFile, tq) != 0) vcl::ShowMessage(tableFile + " " + D1::LanguageDataStr[158] + LunarMonthTableFaultText(tableFile));

    C1::BornDataK = record;
    // Dcan stays false unless OK is pressed.
    C1::BornDataK.Dcan = false;
    // A date of 0 is replaced by the present moment, and its time is overwritten with it.
    if (C1::BornDataK.Dymd == 0) PresentZoneMoment(vmqxBaseSettei.ddu, C1::BornDataK.Dymd, C1::BornDataK.Dhms);
    // Preset so that result is defined whichever path below is taken.
    NatalDataRecord result = C1::BornDataK;
    try {
        std::unique_ptr<TForm96> form(new TForm96(vcl::Application));
        form->Form96SetCaption();
        form->Edit5->Text = C1::BornDataK.Dnam;
        form->Edit7->Text = C1::BornDataK.Dnat;
        form->Edit6->Text = C1::BornDataK.Dnay;
        form->Edit3->Text = rtl::FloatToStr(C1::BornDataK.Dlon);
        form->Edit4->Text = rtl::FloatToStr(C1::BornDataK.Dlat);
        // A Dsex outside 0…2, such as 5, shows no selection.
        form->ComboBox1->ItemIndex = C1::BornDataK.Dsex >= 0 && C1::BornDataK.Dsex <= 2 ? C1::BornDataK.Dsex : -1;
        // The opening day number is always computed with calendar flag 0.
        C1::Jd = DYDTtoJuliandays(C1::BornDataK.Dymd, C1::BornDataK.Dhms, vmqxBaseSettei.ddu, 0);
        form->Edit1->Text = OpeningDateEdit(C1::BornDataK.Dymd);
        form->Edit2->Text = OpeningTimeEdit(C1::BornDataK.Dhms);
        form->ShowMoment(TDayNumberForm::MjdAboveZero);
        form->ShowModal();
        // After cancel this still holds any date and time written by typing or stepping, with Dcan
        // false.
        result = C1::BornDataK;
    } catch (const std::exception&) {
        vcl::MessageDlg(D1::LanguageDataStr[142], vcl::mtWarning, vcl::mbOK);
        result = C1::BornDataK;
        // On any std::exception the message is shown and the record comes back not accepted.
        result.Dcan = false;
    }
    ChangeToProgramFolder();
    return result;
}

}  // namespace TEV64vmqxcommC3
