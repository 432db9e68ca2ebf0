#pragma once
// The date and time entry dialog: one local moment in the zone of the base settings, as packed
// date and time, with calendar, era and day-number texts and 24 step buttons.
#include <array>
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/date_entry.h"
#include "dialogs/lunar_month_table.h"
#include "platform/vcl/vcl.h"

namespace TEV64vmqxcommB2 {

/// The dialog's answer: true after OK, false at opening and after cancel.
extern bool functionresalt;
/// Day number (UT) of the moment last computed by a step button or the refresh.
extern double Jd;
/// Local year, month, day, hour, minute, second of the moment last shown.
extern double YY, MM, DD, HH, MS, SC;
/// The same moment as packed date and packed time.
extern double DY, DT;
/// Calendar flag of the step buttons and the refresh (0 Gregorian); nothing sets it.
extern int32_t EPT;
/// The unit's own copy of the base settings, read at every call.
extern TEV64vmqxcommA1::UvmqxBaseSettei vmqxBaseSettei;
/// The unit's common texts, read at every call.
extern TEV64vmqxcommA1::LanguageDataString LanguageDataStr;
/// Kept for the shared library's export list; nothing reads or writes them.
extern double ET, yymmdd, hhmmss;

class TForm93 : public vcl::TForm {
public:
    explicit TForm93(vcl::TComponent* Owner);

    vcl::TButton* Button1 = nullptr;  // OK
    vcl::TButton* Button2 = nullptr;  // cancel
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;  // date label
    vcl::TStaticText* StaticText2 = nullptr;  // time label
    vcl::TStaticText* StaticText9 = nullptr;   // era text
    vcl::TStaticText* StaticText10 = nullptr;  // zone text
    vcl::TStaticText* StaticText12 = nullptr;  // calendar date
    vcl::TStaticText* StaticText13 = nullptr;  // time
    vcl::TStaticText* StaticText14 = nullptr;  // day numbers
    vcl::TEdit* Edit1 = nullptr;  // packed date
    vcl::TEdit* Edit2 = nullptr;  // packed time
    vcl::TBevel* Bevel1 = nullptr;
    vcl::TBevel* Bevel2 = nullptr;
    /// The step buttons Button41 ... Button76 in the order of StepButtons.
    std::array<vcl::TButton*, 24> StepButton{};

    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    /// The step buttons' handlers, one per button: each steps by its button's amounts.
    void Button41Click(vcl::TObject* Sender);
    void Button42Click(vcl::TObject* Sender);
    void Button43Click(vcl::TObject* Sender);
    void Button44Click(vcl::TObject* Sender);
    void Button45Click(vcl::TObject* Sender);
    void Button46Click(vcl::TObject* Sender);
    void Button51Click(vcl::TObject* Sender);
    void Button52Click(vcl::TObject* Sender);
    void Button53Click(vcl::TObject* Sender);
    void Button54Click(vcl::TObject* Sender);
    void Button55Click(vcl::TObject* Sender);
    void Button56Click(vcl::TObject* Sender);
    void Button61Click(vcl::TObject* Sender);
    void Button62Click(vcl::TObject* Sender);
    void Button63Click(vcl::TObject* Sender);
    void Button64Click(vcl::TObject* Sender);
    void Button65Click(vcl::TObject* Sender);
    void Button66Click(vcl::TObject* Sender);
    void Button71Click(vcl::TObject* Sender);
    void Button72Click(vcl::TObject* Sender);
    void Button73Click(vcl::TObject* Sender);
    void Button74Click(vcl::TObject* Sender);
    void Button75Click(vcl::TObject* Sender);
    void Button76Click(vcl::TObject* Sender);
    /// Any of the 24 step buttons: steps the moment of the two edits by the button's amounts.
    void StepButtonClick(const TStepButton& step);
    void SetCaptionView();
    void Form93SetCaption();
    void Edit2KeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void Edit2KeyPress(vcl::TObject* Sender, char16_t& Key);
    /// The button of a step button number (41 ... 76), or nullptr.
    [[nodiscard]] vcl::TButton* StepButtonNamed(int32_t number) const;
};

/// Runs the dialog for a local date and time (packed; 0 and 0 open at the clock's moment). zone is
/// ignored (the base settings' zone is used); calendarFlag selects the calendar of the texts shown
/// at opening and of the moment handed back. Date out and time out receive the real moment the
/// edits name when the dialog closes, an impossible day or hour carried into the next unit
/// (20240230 comes back as 20240301; the opening moment when an edit holds no packed date or
/// time). Day number out receives the opening moment's day number (UT).
/// @return true when the user accepted with OK
bool DyDtDataIn(double date, double time, double zone, int32_t calendarFlag, bool showCheck,
                const std::string& checkCaption, double& dateOut, double& timeOut, double& dayNumberOut,
                bool& tickedOut);

}  // namespace TEV64vmqxcommB2
