#pragma once
// The birth-data input dialog: one person's name, local birth moment, birthplace with its
// coordinates, remark and sex. It works on the selection unit's work record BornDataK and date
// scratch fields, the core unit's base settings and the place list unit's texts.
#include <array>
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/date_entry.h"
#include "platform/vcl/vcl.h"

namespace TEV64vmqxcommC3 {

using TEV64vmqxcommA1::NatalDataRecord;

/// The lunar month table, loaded at every call; nothing reads it.
extern std::array<int32_t, 3801> tq;
/// The unit's own copies of the stem and branch names; nothing reads them.
extern std::array<std::string, 10> F10str;
extern std::array<std::string, 12> F12str;

class TForm96 : public vcl::TForm {
public:
    explicit TForm96(vcl::TComponent* Owner);

    vcl::TEdit* Edit1 = nullptr;  // packed date
    vcl::TEdit* Edit2 = nullptr;  // packed time
    vcl::TEdit* Edit3 = nullptr;  // longitude
    vcl::TEdit* Edit4 = nullptr;  // latitude
    vcl::TEdit* Edit5 = nullptr;  // name
    vcl::TEdit* Edit6 = nullptr;  // remark
    vcl::TEdit* Edit7 = nullptr;  // place
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TStaticText* StaticText4 = nullptr;
    vcl::TStaticText* StaticText5 = nullptr;
    vcl::TStaticText* StaticText6 = nullptr;
    vcl::TStaticText* StaticText7 = nullptr;
    vcl::TStaticText* StaticText8 = nullptr;
    vcl::TStaticText* StaticText9 = nullptr;   // era text
    vcl::TStaticText* StaticText10 = nullptr;  // zone text
    vcl::TStaticText* StaticText11 = nullptr;  // birthplace label
    vcl::TStaticText* StaticText12 = nullptr;  // calendar date
    vcl::TStaticText* StaticText13 = nullptr;  // time
    vcl::TStaticText* StaticText14 = nullptr;  // day number
    vcl::TButton* Button1 = nullptr;  // OK
    vcl::TButton* Button2 = nullptr;  // cancel
    vcl::TButton* Button3 = nullptr;  // place list
    vcl::TComboBox* ComboBox1 = nullptr;  // sex
    vcl::TBevel* Bevel1 = nullptr;
    vcl::TBevel* Bevel2 = nullptr;
    /// Button41 ... Button76 in the order of TEV64vmqxcommB2::StepButtons.
    std::array<vcl::TButton*, 24> StepButton{};

    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void StepButtonClick(const TEV64vmqxcommB2::TStepButton& step);
    void SetCaptionView();
    void Form96SetCaption();
    void Edit1KeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void Edit1KeyPress(vcl::TObject* Sender, char16_t& Key);
    void Edit5Change(vcl::TObject* Sender);
    void Edit6Change(vcl::TObject* Sender);
    /// A system command of the window: minimising it minimises the whole program.
    void WMSysCommand(uint32_t command);
    [[nodiscard]] vcl::TButton* StepButtonNamed(int32_t number) const;
    /// Shows the moment held in the selection unit's Jd in the four texts.
    void ShowMoment(TEV64vmqxcommB2::TDayNumberForm form);
};

/// Runs the dialog on a copy of record (a date of 0 opens at the clock's moment); returns the
/// edited record with Dcan true when the user accepted it with OK, else with Dcan false.
[[nodiscard]] NatalDataRecord NatalDataIn(const NatalDataRecord& record);

/// The unit's lenient number reader: trimmed, empty is 0, unreadable is 0.
[[nodiscard]] double StringToFloatN(const std::string& text) noexcept;

/// The folder text with "\" appended unless it ends in one; the empty text stays empty.
[[nodiscard]] std::string AddPathDirectory(const std::string& folder);

/// True when a name or remark holds a double quote directly followed by a comma, which the
/// birth-data file form cannot keep.
[[nodiscard]] bool HasQuoteComma(const std::string& text) noexcept;

}  // namespace TEV64vmqxcommC3
