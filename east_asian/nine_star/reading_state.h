#pragma once
// The Nine Star program's files and steps without its window: the settings file
// "TEV64Sangen.ivm", the start-up reader of the hand-over file and the moment steps of the keys.
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/own_file_message.h"

namespace TEV64sangen1 {

inline constexpr const char* SangenSetteiFileName = "TEV64Sangen.ivm";

/// The program's settings. Colour schemes: 0 black, 1 white, 2 navy background.
/// Without a settings file the reading stands at the home place of the installation, as every
/// other program's chart of the present moment does.
struct TSangenSettei {
    double Longitude = TEV64vmqxcommA1::HomePlaceLongitude;  // degrees east, for the day and hour counts
    int32_t ColorScheme = 0;
    std::string PlaceName = TEV64vmqxcommA1::HomePlaceName;
    int32_t DayStarMode = 0;  // 0..3
    int32_t YearRule = 0;     // 0 or 1 (年真伝)
    std::string FontName = "ＭＳ ゴシック";
};

/// The five colours of a colour scheme (TColor values, blue * 65536 + green * 256 + red).
struct TSangenColors {
    int32_t Background = 0;
    int32_t Text = 0;
    int32_t Accent = 0;
    int32_t Good = 0;
    int32_t Bad = 0;
};
/// The colours of scheme 0 (black), 1 (white) or 2 (navy); false for another number (colours unchanged).
bool SchemeColors(int32_t scheme, TSangenColors& colors) noexcept;

/// The header line of the chart: the local reading moment (packed date and time) as
/// "2024年01月01日00時30分00秒", then the day-star mode, the year rule, the place and the longitude,
/// two blanks before each of them.
[[nodiscard]] std::string SangenHeaderText(double packedDate, double packedTime, const TSangenSettei& settei);

/// Reads the six lines of the settings file (real, integer, text, integer, integer, text; a
/// line missing at the end reads as 0 or empty). A colour scheme, day-star mode or year rule
/// outside its range takes its default (0). Checked: a file that cannot be read, a number line
/// that is no decimal number or a longitude outside -180..180 throws rtl::EInOutError, and
/// settei is then unchanged.
void SangenSetteiRead(const std::string& path, TSangenSettei& settei);
/// Takes the settings file's bytes as its writer writes them (SangenSetteiLine: six lines, each
/// ended): the text is judged first (OwnFileBytesFault), then every line: the longitude a number
/// on the Earth, the scheme 0..2, the mode 0..3 and the rule 0 or 1 whole numbers; the place and
/// the font name any text (an empty font name is the window's font).
/// @return None when all were taken (settei then holds them); otherwise what is wrong, and
///         settei is unchanged: none of the file's values is mixed with the defaults; count (when
///         given) receives the counts of a WrongCount
[[nodiscard]] EastAsian::TOwnFileFault SangenSetteiTake(std::string_view bytes, TSangenSettei& settei,
                                                        EastAsian::TOwnFileCount* count = nullptr);
/// Reads the settings file at path and takes it as SangenSetteiTake; Unreadable when it cannot be read.
[[nodiscard]] EastAsian::TOwnFileFault SangenSetteiLoad(const std::string& path, TSangenSettei& settei,
                                                        EastAsian::TOwnFileCount* count = nullptr);
/// What the program does when its settings file cannot be taken.
inline constexpr const char* SangenSetteiDefaultsText = "場所・色・暦・文字種は初めの設定で始めます。";
/// Rewrites the settings file; a failed write leaves it as it was.
/// @return empty when written; else the message of the failed save (its path, cause and what to do)
[[nodiscard]] std::string SangenSetteiWrite(const std::string& path, const TSangenSettei& settei);
/// The six lines the settings file holds: the longitude with 6 decimals at least 6 wide, the
/// scheme in 6 characters, the place, the mode and the rule in 2 characters, the font name.
[[nodiscard]] std::string SangenSetteiLine(int32_t line, const TSangenSettei& settei);

/// Results of NatDTempRead.
enum : int32_t { HandOverRead = 0, HandOverNone = 1, HandOverBadSex = 2, HandOverBadValue = 3 };
/// What the program says when the hand-over file's sex field is no sex digit.
inline constexpr const char* HandOverBadSexMessage =
    "引き継ぎファイル NatDTemp.tmp の性別が 0～2 の数字ではありません。性別を男性 (0) として始めます。";

/// Reads the first record of a hand-over file ("NatDTemp.tmp": date and time in universal
/// time, longitude, latitude, then "place","name","remark",sex) and converts its date and time
/// to local time at zone (days). A line without the separators leaves the texts empty.
/// @return HandOverRead; HandOverNone when the file is missing or holds no line (record
///         unchanged); HandOverBadSex when the sex after the remark is not 0, 1 or 2: the rest of
///         the record is read and its sex is 0; HandOverBadValue (record unchanged) when the
///         date or time is no moment of the calendars (also after the move to local time) or
///         the longitude or latitude lies off the Earth
[[nodiscard]] int32_t NatDTempRead(const std::string& path, double zone, TEV64vmqxcommA1::NatalDataRecord& record);
/// Splits the text part of a hand-over line (after the four numbers) into place, name, remark and
/// sex. @return false when the sex field is no 0, 1 or 2 (the sex is then 0)
bool NatDTempTexts(const std::string& rest, TEV64vmqxcommA1::NatalDataRecord& record);

/// The reading moment stepped by a number of days (a key of the window) and kept on whole minutes:
/// trunc((dayNumber + stepDays) * 1440 + 0.001) / 1440.
[[nodiscard]] double StepReading(double dayNumber, double stepDays) noexcept;
/// The reading moment stepped by a number of days and kept on its whole second (the ＜ and ＞
/// commands, two hours at a time): seconds are not cut off by the rounding of the day number.
[[nodiscard]] double StepReadingSeconds(double dayNumber, double stepDays) noexcept;
/// The step in days of a typed character (UTF-8; "z" -7 days ... "x" +7 days, half-width kana
/// too); false for a character that steps nothing.
bool KeyStep(const std::string& character, double& stepDays) noexcept;

}  // namespace TEV64sangen1
