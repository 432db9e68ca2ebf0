/*
 * Builds and runs the date and time entry dialog, TForm93, entirely in code. DyDtDataIn is the
 * entry point: it sets the folder strings, reads the base settings, the common texts and the lunar
 * month table, and opens at the clock's moment when given 0 and 0. It then fills the edits and
 * texts, runs the form modally, and reads the edits back once it closes. Typing calls Edit2KeyUp,
 * which previews the edits. Each step button goes from StepHandlers through its ButtonNNClick to
 * StepButtonClick, StepMoment and SetCaptionView. The form and the entry point share the namespace
 * globals Jd, YY…SC, DY, DT and functionresalt, so one dialog is meant to be open at a time.
 */
#include "dialogs/TEV64vmqxcommB2.h"

#include <memory>

#include "platform/rtl/numbers.h"

namespace TEV64vmqxcommB2 {

using namespace TEV64vmqxcommA1;

bool functionresalt = false;
double Jd = 0;
double YY = 0, MM = 0, DD = 0, HH = 0, MS = 0, SC = 0;
double DY = 0, DT = 0;
int32_t EPT = 0;
UvmqxBaseSettei vmqxBaseSettei;
LanguageDataString LanguageDataStr;
double ET = 0, yymmdd = 0, hhmmss = 0;

namespace {

// Creates a static text with the form as its owner and places it; the caller sets the caption.
vcl::TStaticText* Text(vcl::TForm* form, int left, int top, int width, int height)
{
    auto* t = new vcl::TStaticText(form);
    t->SetBounds(left, top, width, height);
    return t;
}

// The handler of each step button, in the order of StepButtons.
using TStepHandler = void (TForm93::*)(vcl::TObject*);
// Entry i must be the handler of StepButtons[i]: the constructor pairs them by index. Reordering
// one list without the other makes a button run another button's step.
constexpr std::array<TStepHandler, 24> StepHandlers{{
    &TForm93::Button41Click,
    &TForm93::Button42Click,
    &TForm93::Button43Click,
    &TForm93::Button44Click,
    &TForm93::Button45Click,
    &TForm93::Button46Click,
    &TForm93::Button51Click,
    &TForm93::Button52Click,
    &TForm93::Button53Click,
    &TForm93::Button54Click,
    &TForm93::Button55Click,
    &TForm93::Button56Click,
    &TForm93::Button61Click,
    &TForm93::Button62Click,
    &TForm93::Button63Click,
    &TForm93::Button64Click,
    &TForm93::Button65Click,
    &TForm93::Button66Click,
    &TForm93::Button71Click,
    &TForm93::Button72Click,
    &TForm93::Button73Click,
    &TForm93::Button74Click,
    &TForm93::Button75Click,
    &TForm93::Button76Click,
}};

}  // namespace

// The captions set here are design defaults; Form93SetCaption replaces them with the language
// texts.
TForm93::TForm93(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form93";
    Caption = "日時入力";
    BorderStyle = vcl::bsSizeable;
    Position = vcl::poScreenCenter;
    ClientWidth = 708;
    ClientHeight = 213;

    StaticText14 = Text(this, 100, 6, 600, 18);
    StaticText9 = Text(this, 100, 26, 600, 18);

    Bevel1 = new vcl::TBevel(this);
    Bevel1->SetBounds(4, 48, 700, 58);
    Bevel2 = new vcl::TBevel(this);
    Bevel2->SetBounds(4, 110, 700, 58);
    StaticText1 = Text(this, 10, 56, 84, 18);
    StaticText1->Caption = "生年月日";
    StaticText2 = Text(this, 10, 118, 84, 18);
    StaticText2->Caption = "生時分秒";
    StaticText12 = Text(this, 170, 56, 460, 18);
    StaticText12->Alignment = vcl::taCenter;
    StaticText13 = Text(this, 170, 118, 460, 18);
    StaticText13->Alignment = vcl::taCenter;

    Edit1 = new vcl::TEdit(this);
    Edit1->SetBounds(10, 78, 84, 22);
    Edit1->Alignment = vcl::taRightJustify;
    Edit2 = new vcl::TEdit(this);
    Edit2->SetBounds(10, 140, 84, 22);
    Edit2->Alignment = vcl::taRightJustify;
    // Typing refreshes the texts at once, as in the birth-data input dialog; the edits themselves
    // stay as typed.
    for (vcl::TEdit* e : {Edit1, Edit2}) {
        // Both edits get Edit2's handlers; Edit2KeyUp ignores its sender and always reads both
        // edits.
        e->OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { Edit2KeyUp(s, k, sh); };
        e->OnKeyPress = [this](vcl::TObject* s, char16_t& k) { Edit2KeyPress(s, k); };
    }

    // Step buttons: the outer pair of each block beside the text, the ten inner ones below it.
    for (size_t i = 0; i < StepButtons.size(); ++i) {
        const TStepButton& step = StepButtons[i];
        auto* b = new vcl::TButton(this);
        b->Name = "Button" + std::to_string(step.Number);
        b->Caption = step.DesignCaption;
        // Buttons numbered below 60 (41…56) go in the date block, the others (61…76) in the time
        // block.
        const int top = step.Number < 60 ? 52 : 114;
        // Assumes StepButtons lists the twelve date buttons first and the twelve time buttons
        // after. Index 0 goes left of the text at x 100 and index 11 right of it at x 636. Indices
        // 1…10 form a row below at x 100 + 60·(k−1), so k 1 is at 100 and k 10 at 640, ending at
        // 700.
        const size_t inBlock = i % 12;
        if (inBlock == 0) b->SetBounds(100, top, 64, 22);
        else if (inBlock == 11) b->SetBounds(636, top, 64, 22);
        else b->SetBounds(100 + 60 * static_cast<int>(inBlock - 1), top + 26, 60, 22);
        // Each lambda holds its own member-function pointer, copied from StepHandlers, and calls
        // it on this form.
        b->OnClick = [this, handler = StepHandlers[i]](vcl::TObject* s) { (this->*handler)(s); };
        StepButton[i] = b;
    }

    CheckBox1 = new vcl::TCheckBox(this);
    CheckBox1->SetBounds(10, 182, 200, 20);
    CheckBox1->Visible = false;
    StaticText10 = Text(this, 220, 184, 280, 18);

    Button2 = new vcl::TButton(this);
    Button2->SetBounds(524, 178, 84, 28);
    Button2->Caption = "中　止";
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button1 = new vcl::TButton(this);
    Button1->SetBounds(616, 178, 84, 28);
    Button1->Caption = "決　定";
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    ActiveControl = Edit1;
}

// Linear search by button number; a number not in StepButtons, such as 40 or 57, gives nullptr.
vcl::TButton* TForm93::StepButtonNamed(int32_t number) const
{
    for (size_t i = 0; i < StepButtons.size(); ++i)
        if (StepButtons[i].Number == number) return StepButton[i];
    return nullptr;
}

// Only whether the edits parse matters here. The parsed moment is dropped, and DyDtDataIn reads
// the edits again after the dialog closes. The check uses EPT.
void TForm93::Button1Click(vcl::TObject*)
{
    // The moment returned is the one the two edits name; a text that is no packed date or time is
    // refused here rather than failing in the caller.
    TPackedMoment typed;
    if (!ReadTypedMoment(Edit1->Text, Edit2->Text, EPT, typed)) {
        // On failure the dialog stays open and functionresalt keeps its value.
        vcl::MessageDlg(LanguageDataStr[164], vcl::mtWarning, vcl::mbOK);
        return;
    }
    functionresalt = true;
    // Setting ModalResult ends the ShowModal call in DyDtDataIn.
    ModalResult = vcl::mrOk;
}

void TForm93::Button2Click(vcl::TObject*)
{
    functionresalt = false;
    ModalResult = vcl::mrCancel;
}

// Each handler looks up the StepButtons entry with its own number and passes it on.
void TForm93::Button41Click(vcl::TObject*) { StepButtonClick(StepButtonOf(41)); }
void TForm93::Button42Click(vcl::TObject*) { StepButtonClick(StepButtonOf(42)); }
void TForm93::Button43Click(vcl::TObject*) { StepButtonClick(StepButtonOf(43)); }
void TForm93::Button44Click(vcl::TObject*) { StepButtonClick(StepButtonOf(44)); }
void TForm93::Button45Click(vcl::TObject*) { StepButtonClick(StepButtonOf(45)); }
void TForm93::Button46Click(vcl::TObject*) { StepButtonClick(StepButtonOf(46)); }
void TForm93::Button51Click(vcl::TObject*) { StepButtonClick(StepButtonOf(51)); }
void TForm93::Button52Click(vcl::TObject*) { StepButtonClick(StepButtonOf(52)); }
void TForm93::Button53Click(vcl::TObject*) { StepButtonClick(StepButtonOf(53)); }
void TForm93::Button54Click(vcl::TObject*) { StepButtonClick(StepButtonOf(54)); }
void TForm93::Button55Click(vcl::TObject*) { StepButtonClick(StepButtonOf(55)); }
void TForm93::Button56Click(vcl::TObject*) { StepButtonClick(StepButtonOf(56)); }
void TForm93::Button61Click(vcl::TObject*) { StepButtonClick(StepButtonOf(61)); }
void TForm93::Button62Click(vcl::TObject*) { StepButtonClick(StepButtonOf(62)); }
void TForm93::Button63Click(vcl::TObject*) { StepButtonClick(StepButtonOf(63)); }
void TForm93::Button64Click(vcl::TObject*) { StepButtonClick(StepButtonOf(64)); }
void TForm93::Button65Click(vcl::TObject*) { StepButtonClick(StepButtonOf(65)); }
void TForm93::Button66Click(vcl::TObject*) { StepButtonClick(StepButtonOf(66)); }
void TForm93::Button71Click(vcl::TObject*) { StepButtonClick(StepButtonOf(71)); }
void TForm93::Button72Click(vcl::TObject*) { StepButtonClick(StepButtonOf(72)); }
void TForm93::Button73Click(vcl::TObject*) { StepButtonClick(StepButtonOf(73)); }
void TForm93::Button74Click(vcl::TObject*) { StepButtonClick(StepButtonOf(74)); }
void TForm93::Button75Click(vcl::TObject*) { StepButtonClick(StepButtonOf(75)); }
void TForm93::Button76Click(vcl::TObject*) { StepButtonClick(StepButtonOf(76)); }

void TForm93::StepButtonClick(const TStepButton& step)
{
    // A step goes from the moment the edits name. Text that names none stays as typed and the
    // texts say which edit it is: a step from 0 would write a moment nobody asked for.
    if (!EditsNameAMoment(Edit1->Text, Edit2->Text)) {
        uint16_t key = 0;
        // Edit2KeyUp ignores its key and shift arguments, so this call only refreshes the texts to
        // name the faulty edit.
        Edit2KeyUp(Edit2, key, {});
        return;
    }
    // SetCaptionView then rewrites both edits from Jd, so the edits show the stepped moment in
    // normal form.
    Jd = StepMoment(Edit1->Text, Edit2->Text, step, vmqxBaseSettei.ddu);
    SetCaptionView();
}

// Turns Jd into texts and fields with both day-number forms. It copies the fields to the namespace
// globals and rewrites both edits, so it must run only after Jd holds a real moment.
void TForm93::SetCaptionView()
{
    const TMomentTexts t = MomentTexts(Jd, vmqxBaseSettei.ddu, EPT, TDayNumberForm::Both, LanguageDataStr);
    YY = t.YY, MM = t.MM, DD = t.DD, HH = t.HH, MS = t.MS, SC = t.SC, DY = t.DY, DT = t.DT;
    StaticText12->Caption = t.DateText;
    StaticText13->Caption = t.TimeText;
    StaticText9->Caption = t.EraText;
    Edit1->Text = t.DateEdit;
    Edit2->Text = t.TimeEdit;
    StaticText14->Caption = t.DayNumberText;
}

// Must run after LanguageDataRead has filled LanguageDataStr. Each step button gets the text at
// its entry's TextIndex, and the time text is cleared until a moment is shown.
void TForm93::Form93SetCaption()
{
    Caption = LanguageDataStr[50] + " Ver.1.10";
    Button1->Caption = LanguageDataStr[4];
    Button2->Caption = LanguageDataStr[2];
    StaticText1->Caption = LanguageDataStr[51];
    StaticText2->Caption = LanguageDataStr[52];
    StaticText13->Caption = "";
    StaticText10->Caption = ZoneText(vmqxBaseSettei, LanguageDataStr);
    for (size_t i = 0; i < StepButtons.size(); ++i)
        StepButton[i]->Caption = LanguageDataStr[static_cast<size_t>(StepButtons[i].TextIndex)];
}

// Here the day-number and era texts come from the preview both when it names a moment and when it
// does not.
void TForm93::Edit2KeyUp(vcl::TObject*, uint16_t&, vcl::TShiftState)
{
    // Until the edits hold a date and a time, the texts say which one they are not, and the moment
    // last shown stays the dialog's.
    const TEditPreview preview = EditPreview(Edit1->Text, Edit2->Text, vmqxBaseSettei.ddu, EPT, TDayNumberForm::Both, LanguageDataStr);
    const TMomentTexts& t = preview.Texts;
    if (preview.IsMoment) {
        Jd = preview.Jd;
        YY = t.YY, MM = t.MM, DD = t.DD, HH = t.HH, MS = t.MS, SC = t.SC, DY = t.DY, DT = t.DT;
    }
    StaticText14->Caption = t.DayNumberText;
    StaticText12->Caption = t.DateText;
    StaticText13->Caption = t.TimeText;
    StaticText9->Caption = t.EraText;
}

void TForm93::Edit2KeyPress(vcl::TObject*, char16_t& Key)
{
    // Drops a line feed (character 10) typed into either edit by setting the key to 0.
    if (Key == 10) Key = 0;
}

bool DyDtDataIn(double date, double time, double zone, int32_t calendarFlag, bool showCheck,
                const std::string& checkCaption, double& dateOut, double& timeOut, double& dayNumberOut,
                bool& tickedOut)
{
    (void)zone;  // the dialog works in the zone of the base settings file
    // Without an Application object both folder strings end up empty.
    CurrentDirP = vcl::Application ? vcl::Application->ProgramFolder : std::string();
    // Strips one trailing slash only when the text is longer than one character: "/opt/app/"
    // becomes "/opt/app", while "/" stays "/".
    CurrentDir = CurrentDirP.size() > 1 && CurrentDirP.back() == '/' ? CurrentDirP.substr(0, CurrentDirP.size() - 1) : CurrentDirP;
    (void)UseBaseSettings(vmqxBaseSettei);
    (void)LanguageDataRead(vmqxBaseSettei.SYSTEMDAT + "langu/TEV64common." + vmqxBaseSettei.LANGUAGES, LanguageDataStr);
    const std::string tableFile = vmqxBaseSettei.SYSTEMDAT + LunarMonthTableFileName;
    // A lunar table that fails to read is only reported; the dialog still opens.
    if (LunarMonthTableRead(tableFile, tq) != 0) vcl::ShowMessage(tableFile + " " + LanguageDataStr[158] + LunarMonthTableFaultText(tableFile));

    // Only date 0 together with time 0 is replaced; a date of 0 with a nonzero time is kept.
    if (date == 0 && time == 0) PresentZoneMoment(vmqxBaseSettei.ddu, date, time);
    dateOut = date;
    timeOut = time;
    functionresalt = false;

    // The unique_ptr deletes the form when the function returns.
    std::unique_ptr<TForm93> form(new TForm93(vcl::Application));
    form->Form93SetCaption();
    form->StaticText10->Caption = ZoneText(vmqxBaseSettei, LanguageDataStr);
    if (showCheck) {
        form->CheckBox1->Caption = checkCaption;
        form->CheckBox1->Visible = true;
    }
    // The opening day number is always computed with calendar flag 0, whatever calendarFlag is.
    // dayNumberOut keeps this opening value and is not updated after the dialog.
    const double mjd = DYDTtoJuliandays(date, time, vmqxBaseSettei.ddu, 0);
    dayNumberOut = mjd;
    form->Edit1->Text = OpeningDateEdit(date);
    form->Edit2->Text = OpeningTimeEdit(time);
    form->StaticText14->Caption = DayNumberText(mjd, TDayNumberForm::MjdFromZero);
    const TMomentTexts t = MomentTexts(mjd, vmqxBaseSettei.ddu, calendarFlag, TDayNumberForm::MjdFromZero, LanguageDataStr);
    YY = t.YY, MM = t.MM, DD = t.DD, HH = t.HH, MS = t.MS, SC = t.SC;
    // The outputs become the normalised opening moment, which stays if the edits cannot be read at
    // close.
    dateOut = t.DY;
    timeOut = t.DT;
    form->StaticText12->Caption = t.DateText;
    form->StaticText13->Caption = t.TimeText;
    form->StaticText9->Caption = t.EraText;

    form->ShowModal();
    // Whatever closed the dialog, the edits name the moment, handed back as the real moment the
    // texts have shown (30 February is 1 March), so that what the caller stores and shows is what
    // it computes; OK has made sure they are a date and a time, and after cancel a text that is
    // none leaves the opening moment.
    TPackedMoment typed;
    // The edits are read with calendarFlag here, while OK checked them with EPT.
    if (ReadTypedMoment(form->Edit1->Text, form->Edit2->Text, calendarFlag, typed)) {
        dateOut = typed.Date;
        timeOut = typed.Time;
    }
    tickedOut = form->CheckBox1->Checked;
    // Closing the window by other means than the two buttons leaves the false set before the
    // dialog opened.
    return functionresalt;
}

}  // namespace TEV64vmqxcommB2
