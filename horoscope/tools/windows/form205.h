#pragma once
// The date and time input window, TForm205 of the unit TEV64nptKZ205inputdydt: a month calendar
// and a time picker for one moment of the current chart tab. It takes and gives the moment through
// the chart's YYMMDD and HHMMSS (and CheckBox1mode for the transit's 全ての経過に適用する).
#include <cstdint>

#include "platform/vcl/vcl.h"

namespace TEV64nptKZ205inputdydt {

/// The calendar window.
class TForm205 : public vcl::TForm {
public:
    /// Builds the window and runs FormCreate: a YYMMDD or HHMMSS that the calendar cannot show
    /// raises vcl::EConvertError (check with CalendarMomentProblem first).
    explicit TForm205(vcl::TComponent* Owner);

    vcl::TMonthCalendar* MonthCalendar1 = nullptr;
    vcl::TDateTimePicker* DateTimePicker1 = nullptr;
    vcl::TButton* Button3 = nullptr;      // 現在時刻
    vcl::TButton* Button1 = nullptr;      // 決定
    vcl::TButton* Button2 = nullptr;      // 中止
    vcl::TCheckBox* CheckBox1 = nullptr;  // 全ての経過に適用する (enabled by the transit command)

    /// Captions from the language tables; the calendar on YYMMDD, the picker on HHMMSS.
    void FormCreate(vcl::TObject* Sender);
    /// YYMMDD and HHMMSS := the chosen date and time; CheckBox1mode := 1 when CheckBox1 is ticked.
    void Button1Click(vcl::TObject* Sender);
    /// Closes; YYMMDD and HHMMSS stay as the opener set them.
    void Button2Click(vcl::TObject* Sender);
    /// The picker := the present time of day; the date stays.
    void Button3Click(vcl::TObject* Sender);
};

}  // namespace TEV64nptKZ205inputdydt
