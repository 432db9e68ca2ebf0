/*
 * Computes what the date dialog and the birth-data input dialog show. StepButtons maps each button
 * to the calendar amounts it adds; StepMoment and EditMoment turn the two edits into a day number;
 * MomentTexts turns a day number back into texts. EditPreview combines the reading and the
 * rendering while the user types. Edits are always read with calendar flag 0, while texts use the
 * caller's flag.
 */
#include "dialogs/date_entry.h"

#include "platform/rtl/numbers.h"

namespace TEV64vmqxcommB2 {

using namespace TEV64vmqxcommA1;

// TextIndex runs 53 to 76 in step with the layout order, so the caption of the k-th button
// (counting from 0) is common text 53+k.
const std::array<TStepButton, 24> StepButtons{{
    {41, "-100年", 53, -100, 0, 0, 0, 0, 0},
    {42, "-10年", 54, -10, 0, 0, 0, 0, 0},
    {43, "-１年", 55, -1, 0, 0, 0, 0, 0},
    {44, "-１月", 56, 0, -1, 0, 0, 0, 0},
    {45, "-10日", 57, 0, 0, -10, 0, 0, 0},
    {46, "-１日", 58, 0, 0, -1, 0, 0, 0},
    {51, "+1日", 59, 0, 0, 1, 0, 0, 0},
    {52, "+10日", 60, 0, 0, 10, 0, 0, 0},
    {53, "+1月", 61, 0, 1, 0, 0, 0, 0},
    {54, "+1年", 62, 1, 0, 0, 0, 0, 0},
    {55, "+10年", 63, 10, 0, 0, 0, 0, 0},
    {56, "+100年", 64, 100, 0, 0, 0, 0, 0},
    {61, "-10時", 65, 0, 0, 0, -10, 0, 0},
    {62, "-1時", 66, 0, 0, 0, -1, 0, 0},
    {63, "-10分", 67, 0, 0, 0, 0, -10, 0},
    {64, "-1分", 68, 0, 0, 0, 0, -1, 0},
    {65, "-10秒", 69, 0, 0, 0, 0, 0, -10},
    {66, "-1秒", 70, 0, 0, 0, 0, 0, -1},
    {71, "+1秒", 71, 0, 0, 0, 0, 0, 1},
    {72, "+10秒", 72, 0, 0, 0, 0, 0, 10},
    {73, "+1分", 73, 0, 0, 0, 0, 1, 0},
    {74, "+10分", 74, 0, 0, 0, 0, 10, 0},
    {75, "+1時", 75, 0, 0, 0, 1, 0, 0},
    {76, "+10時", 76, 0, 0, 0, 10, 0, 0},
}};

const TStepButton& StepButtonOf(int32_t number) noexcept
{
    // Every amount of this default is zero, so stepping by an unknown number gives back the edits'
    // own moment.
    static const TStepButton none{};
    for (const TStepButton& b : StepButtons)
        if (b.Number == number) return b;
    return none;
}

double StepMoment(const std::string& dateText, const std::string& timeText, const TStepButton& step,
                  double zone) noexcept
{
    return JDplusYYMMDDHHMSSC(StringToFloatN(dateText), StringToFloatN(timeText), step.Years, step.Months,
                              step.Days, step.Hours, step.Minutes, step.Seconds, zone, 0);
}

double EditMoment(const std::string& dateText, const std::string& timeText, double zone) noexcept
{
    return DYDTtoJuliandays(StringToFloatN(dateText), StringToFloatN(timeText), zone, 0);
}

std::string DayNumberText(double jd, TDayNumberForm form)
{
    // JD = MJD + 2400000.5; for example, MJD 60000 gives JD 2460000.5.
    const std::string mjd = "準ユリウス日" + rtl::FloatToStr(jd);
    const std::string full = "ユリウス日" + rtl::FloatToStr(jd + 2400000.5);
    switch (form) {
    case TDayNumberForm::Both:
        return mjd + "　　" + full;
    case TDayNumberForm::MjdFromZero:
        return jd >= 0 ? mjd : full;
    case TDayNumberForm::MjdAboveZero:
        // Falls through to the final return, which also serves any value outside the enum.
        break;
    }
    // At jd 0 this form shows "ユリウス日2400000.5", while MjdFromZero shows the MJD.
    return jd > 0 ? mjd : full;
}

TMomentTexts MomentTexts(double jd, double zone, int32_t flag, TDayNumberForm form,
                         const LanguageDataString& texts)
{
    TMomentTexts t;
    JuliandaystoDYDT(jd, zone, flag, t.YY, t.MM, t.DD, t.HH, t.MS, t.SC, t.DY, t.DT);
    t.DateText = rtl::FloatToStr(t.YY) + texts[420] + rtl::FloatToStr(t.MM) + texts[421] +
                 rtl::FloatToStr(t.DD) + texts[422];
    // Only the whole part of each time field is shown, so 9.7 seconds shows as 9.
    t.TimeText = rtl::FloatToStr(rtl::Int(t.HH)) + texts[423] + rtl::FloatToStr(rtl::Int(t.MS)) + texts[424] +
                 rtl::FloatToStr(rtl::Int(t.SC)) + texts[425];
    double eraYear = 0, eraMonth = 0, eraDay = 0;
    // Only the text is kept; the era year, month and day are discarded.
    t.EraText = Qgengoi(t.DY, eraYear, eraMonth, eraDay);
    t.DayNumberText = DayNumberText(jd, form);
    // Unpadded, unlike OpeningDateEdit: 6200101 stays "6200101".
    t.DateEdit = rtl::FloatToStr(t.DY);
    t.TimeEdit = rtl::FloatToStr(t.DT);
    return t;
}

bool EditsNameAMoment(const std::string& dateText, const std::string& timeText) noexcept
{
    TPackedMoment typed;
    return ReadTypedMoment(dateText, timeText, 0, typed);
}

TEditPreview EditPreview(const std::string& dateText, const std::string& timeText, double zone, int32_t flag,
                         TDayNumberForm form, const LanguageDataString& texts)
{
    // The edits are read in the Gregorian calendar, as the step buttons read them; the texts are
    // in the calendar of the flag.
    TEditPreview preview;
    TPackedMoment typed;
    if (ReadTypedMoment(dateText, timeText, 0, typed)) {
        preview.IsMoment = true;
        preview.Jd = DYDTtoJuliandays(typed.Date, typed.Time, zone, 0);
        preview.Texts = MomentTexts(preview.Jd, zone, flag, form, texts);
        return preview;
    }
    // An edit may still hold its part: the date at midnight, the time (carried past the day when
    // it must be) on a day of no account.
    const auto partTexts = [&](const std::string& date, const std::string& time, bool& read) {
        TPackedMoment part;
        read = ReadTypedMoment(date, time, 0, part);
        return read ? MomentTexts(DYDTtoJuliandays(part.Date, part.Time, zone, 0), zone, flag, form, texts) : TMomentTexts{};
    };
    bool isDate = false, isTime = false;
    // The date edit alone is read at midnight.
    const TMomentTexts datePart = partTexts(dateText, "0", isDate);
    // The time is placed on a fixed day; only its TimeText is used, so a carry into the next day
    // does not show.
    const TMomentTexts timePart = partTexts("20000101", timeText, isTime);
    // IsMoment stays false and Jd stays 0 in this partial preview.
    preview.Texts.DateText = isDate ? datePart.DateText : texts[NotADateText];
    preview.Texts.TimeText = isTime ? timePart.TimeText : texts[NotATimeText];
    return preview;
}

std::string OpeningDateEdit(double packedDate)
{
    // Pads to 8 digits: 6200101 becomes "06200101".
    return rtl::FormatFloat("00000000", packedDate);
}

std::string OpeningTimeEdit(double packedTime)
{
    return rtl::FormatFloat("000000", packedTime);
}

bool ReadEditStrict(const std::string& text, double& value) noexcept
{
    double read = 0;
    // Surrounding spaces are trimmed first, so "12 " reads as 12, while "12a" or "" fails and
    // leaves value untouched.
    if (!rtl::TryStrToFloat(rtl::TrimView(text), read)) return false;
    value = read;
    return true;
}

std::string ZoneText(const UvmqxBaseSettei& settei, const LanguageDataString& texts)
{
    return texts[17] + "=" + settei.DTIMEZOME + " " + settei.DTIMENAME;
}

}  // namespace TEV64vmqxcommB2
