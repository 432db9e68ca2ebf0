/*
 * Builds the date and time dialog in code and moves one moment between it and the chart's YYMMDD
 * and HHMMSS. The constructor lays out the calendar, the time picker, three buttons and the check
 * box, and wires the clicks. It then runs FormCreate, which takes the captions from the language
 * tables and splits the packed moment into the calendar's date and the picker's time. 決定 packs the
 * two back into the chart, and 中止 leaves them untouched.
 */
#include "horoscope/tools/windows/form205.h"

#include "core/TEV64vmqxcommA1.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/tools/date_input.h"

namespace TEV64nptKZ205inputdydt {

using namespace TEV64nptKZ001chartnpt;

namespace {

// Creates a button that the form owns and parents, so the form frees it. All three share the 112
// by 27 size, and only the name, caption and position differ.
vcl::TButton* NewButton(TForm205* form, const char* name, const char* caption, int left, int top)
{
    auto* b = new vcl::TButton(form);
    b->Name = name;
    b->Parent = form;
    b->Caption = caption;
    b->SetBounds(left, top, 112, 27);
    return b;
}

}  // namespace

TForm205::TForm205(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form205";
    Caption = "日付時刻入力";
    BorderStyle = vcl::bsDialog;
    Position = vcl::poMainFormCenter;
    Font->Height = -13;
    ClientWidth = 416;
    ClientHeight = 240;

    MonthCalendar1 = new vcl::TMonthCalendar(this);
    MonthCalendar1->Name = "MonthCalendar1";
    MonthCalendar1->Parent = this;
    MonthCalendar1->SetBounds(8, 8, 272, 196);
    MonthCalendar1->WeekNumbers = true;

    DateTimePicker1 = new vcl::TDateTimePicker(this);
    DateTimePicker1->Name = "DateTimePicker1";
    DateTimePicker1->Parent = this;
    DateTimePicker1->Kind = vcl::dtkTime;
    DateTimePicker1->SetBounds(292, 8, 112, 26);

    Button3 = NewButton(this, "Button3", "現在時刻", 292, 42);
    Button1 = NewButton(this, "Button1", "決　　定", 292, 142);
    Button2 = NewButton(this, "Button2", "中　　止", 292, 177);

    CheckBox1 = new vcl::TCheckBox(this);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->Parent = this;
    CheckBox1->Caption = "全ての経過に適用する";
    CheckBox1->SetBounds(8, 212, 272, 22);
    // Starts disabled, so CheckBox1mode can be set only where the opener has enabled the box.
    CheckBox1->Enabled = false;

    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    // Runs last because FormCreate writes to the calendar, the picker and the captions, which must
    // already exist.
    FormCreate(this);
}

void TForm205::FormCreate(vcl::TObject*)
{
    Caption = LanguageDataStr[235];
    Button1->Caption = LanguageDataStr2[4];
    Button2->Caption = LanguageDataStr2[2];
    Button3->Caption = LanguageDataStr[237];
    CheckBox1->Caption = LanguageDataStr[236];
    const TCalendarMoment m = CalendarMomentOf(YYMMDD, HHMMSS);
    MonthCalendar1->Date = vcl::TDateParts{m.Year, m.Month, m.Day};
    DateTimePicker1->Time = vcl::TTimeParts{m.Hour, m.Minute, m.Second};
}

void TForm205::Button1Click(vcl::TObject*)
{
    const vcl::TDateParts d = MonthCalendar1->Date;
    const vcl::TTimeParts t = DateTimePicker1->Time;
    YYMMDD = PackedDate(d.Year, d.Month, d.Day);
    HHMMSS = PackedTime(t.Hour, t.Minute, t.Second);
    // Only ever sets the flag to 1. An unticked box leaves whatever CheckBox1mode the opener had.
    if (CheckBox1->Checked) CheckBox1mode = 1;
    // 決定 and 中止 both set ModalResult to 1, so the result alone does not tell them apart. The
    // difference is only whether YYMMDD and HHMMSS were rewritten.
    ModalResult = 1;
}

void TForm205::Button2Click(vcl::TObject*) { ModalResult = 1; }

void TForm205::Button3Click(vcl::TObject*)
{
    double date = 0, time = 0;
    // Fetches the present moment for the zone in BaseSettei.ddu as a date and time pair. Only the
    // time part reaches the picker, so the calendar keeps the chosen day.
    TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, date, time);
    const TCalendarMoment now = CalendarMomentOf(date, time);
    DateTimePicker1->Time = vcl::TTimeParts{now.Hour, now.Minute, now.Second};
}

}  // namespace TEV64nptKZ205inputdydt
