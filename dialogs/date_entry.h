#pragma once
// The moment shown by the date dialog and the birth-data input dialog: the 24 step buttons, the
// texts of a moment and the readings of the two edits (packed date yyyymmdd, packed time hhmmss).
// Every moment here is local time at the zone offset of the base settings (days, +09:00 = 0.375);
// day numbers are modified Julian days in UT.
#include <array>
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64vmqxcommB2 {

/// One step button: its number in the control names, its design caption, the common text that
/// becomes its caption, and the calendar amounts it adds (exactly one is non-zero).
struct TStepButton {
    int32_t Number = 0;  // 41 for Button41
    const char* DesignCaption = "";
    int32_t TextIndex = 0;
    double Years = 0;
    double Months = 0;
    double Days = 0;
    double Hours = 0;
    double Minutes = 0;
    double Seconds = 0;
};

/// The 24 step buttons in layout order: 41-46 and 51-56 step the date, 61-66 and 71-76 the time.
extern const std::array<TStepButton, 24> StepButtons;

/// The step button of a number (41 for Button41); a number of no step button gives one that steps
/// by nothing.
[[nodiscard]] const TStepButton& StepButtonOf(int32_t number) noexcept;

/// The moment after a step: the two edit texts read leniently (unreadable or empty text is 0),
/// shifted by the button's amounts with the Gregorian calendar. @return the day number (UT)
[[nodiscard]] double StepMoment(const std::string& dateText, const std::string& timeText,
                                const TStepButton& step, double zone) noexcept;

/// The day number (UT) of the two edit texts read leniently (empty or unreadable text is 0).
[[nodiscard]] double EditMoment(const std::string& dateText, const std::string& timeText, double zone) noexcept;

/// How the day-number text is written.
enum class TDayNumberForm : uint8_t {
    Both,          // "準ユリウス日" MJD "　　ユリウス日" JD, whatever the sign
    MjdFromZero,   // MJD when MJD >= 0, else "ユリウス日" JD
    MjdAboveZero,  // MJD when MJD > 0, else "ユリウス日" JD (MJD 0 shows the Julian day)
};

/// The texts and fields of a moment, as the dialogs show it.
struct TMomentTexts {
    double YY = 0, MM = 0, DD = 0, HH = 0, MS = 0, SC = 0;  // local civil fields
    double DY = 0, DT = 0;  // packed date and time
    std::string DateText;  // "2024年2月29日"
    std::string TimeText;  // "9時5分0秒"
    std::string EraText;   // the era date and weekday (old calendar before 1873)
    std::string DayNumberText;
    std::string DateEdit;  // packed date in shortest form, no leading zeros
    std::string TimeEdit;  // packed time in shortest form (nine o'clock is "90000")
};

/// The texts of the moment jd (UT) at the zone, in the calendar flag's calendar; unit labels are
/// common texts 420-425.
[[nodiscard]] TMomentTexts MomentTexts(double jd, double zone, int32_t flag, TDayNumberForm form,
                                       const TEV64vmqxcommA1::LanguageDataString& texts);

/// Common texts of the preview for an edit that holds no date or no time.
inline constexpr size_t NotADateText = 167;
inline constexpr size_t NotATimeText = 168;

/// What the texts show while the user types in the two edits.
struct TEditPreview {
    /// true when both edits read as a date and a time; Jd and every text are then the moment's.
    bool IsMoment = false;
    double Jd = 0;
    /// Otherwise only the date and time texts are set: common text 167 or 168 for an edit that
    /// holds no date or no time, the reading of the other edit for the other one.
    TMomentTexts Texts;
};

/// Whether two typed edits name a moment by the one reading of typed dates and times
/// (ReadTypedMoment): what a step starts from.
[[nodiscard]] bool EditsNameAMoment(const std::string& dateText, const std::string& timeText) noexcept;

/// The preview of two typed edits by the one reading of typed dates and times (ReadTypedMoment):
/// the real moment they name (20240230 shows as 1 March, time 257000 as 2:10 of the next day),
/// else texts that say which edit is no date or no time (a slip like "2024x0230", a time like
/// "25:70", an empty edit).
[[nodiscard]] TEditPreview EditPreview(const std::string& dateText, const std::string& timeText, double zone,
                                       int32_t flag, TDayNumberForm form,
                                       const TEV64vmqxcommA1::LanguageDataString& texts);

/// The day-number text of a modified Julian day in the given form.
[[nodiscard]] std::string DayNumberText(double jd, TDayNumberForm form);

/// The date edit's text when a dialog opens: the packed date zero-padded to 8 digits.
[[nodiscard]] std::string OpeningDateEdit(double packedDate);
/// The time edit's text when a dialog opens: the packed time zero-padded to 6 digits.
[[nodiscard]] std::string OpeningTimeEdit(double packedTime);

/// Strict reading of an edit: the whole trimmed text must be a number.
/// @return false for empty or malformed text (value unchanged)
[[nodiscard]] bool ReadEditStrict(const std::string& text, double& value) noexcept;

/// The zone text: common text 17, "=", the zone offset text and the zone name.
[[nodiscard]] std::string ZoneText(const TEV64vmqxcommA1::UvmqxBaseSettei& settei,
                                   const TEV64vmqxcommA1::LanguageDataString& texts);

}  // namespace TEV64vmqxcommB2
