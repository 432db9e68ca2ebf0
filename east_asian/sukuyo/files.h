#pragma once
// Files of the Sukuyō program: its settings "TEV64Syuku.ivm", the lunar month table it loads and
// the hand-over file of the chosen person.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/own_file_message.h"
#include "east_asian/sukuyo/mansions.h"

namespace TEV64syuku1 {

inline constexpr const char* SyukuSetteiFileName = "TEV64Syuku.ivm";
/// The lunar month table in the system-data folder, named as the suite installs it (the name
/// resolves regardless of letter case, so a "VMSQ%b.dat" is found too).
inline constexpr const char* SyukuMonthTableFileName = "VMSQ%B.DAT";

/// The program's settings. Colours are TColor values (0x00BBGGRR).
struct TSyukuSettei {
    int32_t BackColor = 0xFFFFFF;
    int32_t TextColor = 0;
    int32_t Count = 27;   // 27 or 28 mansions
    int32_t Method = 0;   // 0 old calendar, 1 equal division, 2 mansion widths
};

/// Reads the settings file: four integers separated by white space (background, text colour,
/// count, method); values the file lacks keep their defaults, a count other than 27 and 28 gives
/// 27 and a method other than 0..2 gives 0.
/// @throws rtl::EInOutError when the file cannot be read or holds a text that is no number
[[nodiscard]] TSyukuSettei SyukuSetteiRead(const std::string& path);
/// Takes the settings file's bytes as SyukuSetteiWrite writes them: four ended lines of whole
/// numbers, the colours 0..0xFFFFFF, the count 27 or 28, the method 0..2. The text is judged
/// first (OwnFileBytesFault).
/// @return None when all were taken (settei then holds them); otherwise what is wrong, and settei
///         is unchanged: none of the file's values is mixed with the defaults; count (when given)
///         receives the counts of a WrongCount
[[nodiscard]] EastAsian::TOwnFileFault SyukuSetteiTake(std::string_view bytes, TSyukuSettei& settei,
                                                       EastAsian::TOwnFileCount* count = nullptr);
/// Reads the settings file at path and takes it as SyukuSetteiTake; Unreadable when it cannot be read.
[[nodiscard]] EastAsian::TOwnFileFault SyukuSetteiLoad(const std::string& path, TSyukuSettei& settei,
                                                       EastAsian::TOwnFileCount* count = nullptr);
/// The four lines of the settings file: widths 12, 12, 3 and 2, right-aligned.
[[nodiscard]] std::string SyukuSetteiText(const TSyukuSettei& s);
/// Rewrites the settings file; a failed write leaves it as it was.
/// @return empty when written; else the message of the failed save (its path, cause and what to do)
[[nodiscard]] std::string SyukuSetteiWrite(const std::string& path, const TSyukuSettei& s);

/// What the program does when its settings file or its month table cannot be read (the start-up
/// message names the file and what is wrong with it before these).
inline constexpr const char* SyukuSetteiDefaultsText = "色と宿の数、求め方は初めの設定で始めます。";
inline constexpr const char* SyukuNoMonthTableText =
    "旧暦による宿（「表」）は求められません。月の位置による「宿度」「等分」は使えます。";

/// Reads the first 6,686 integers of the lunar month table file into table: month lengths 29 or
/// 30, each 0 (a leap marker) followed by a length.
/// @throws rtl::EInOutError when the file cannot be read, is short, holds a text that is no number
///         or another value
void SyukuMonthTableRead(const std::string& path, TLunarMonthTable& table);

/// Results of the hand-over readers.
enum : int32_t { SyukuHandOverFound = 0, SyukuHandOverNone = 1, SyukuHandOverBadSex = 2 };
/// What the program says when the hand-over file's sex field is no sex digit.
inline constexpr const char* SyukuBadSexMessage =
    "引き継ぎファイル NatDTemp.tmp の性別が 0～2 の数字ではありません。性別を男性 (0) として始めます。";

/// One hand-over line (universal time): date, time, longitude, latitude, then "place","name",
/// "remark",sex. The record keeps universal time; Dcan is false.
/// @return SyukuHandOverFound; SyukuHandOverNone when the line does not start with four numbers
///         that a date and time of the calendars and a place on the Earth can have (rec
///         unchanged); SyukuHandOverBadSex when the sex is not 0, 1 or 2 (the record is read
///         with sex 0)
[[nodiscard]] int32_t SyukuHandOverLine(const std::string& line, TEV64vmqxcommA1::NatalDataRecord& rec);
/// The person of the hand-over file at path in local time of zone (days): its first record; when
/// the file is missing, unreadable or empty, the person of the present moment (SyukuPersonNow).
/// @return as SyukuHandOverLine
[[nodiscard]] int32_t SyukuHandOverRead(const std::string& path, double zone, TEV64vmqxcommA1::NatalDataRecord& person);
/// Today and now in the zone (days, the base settings' ddu) at the home place of the installation,
/// no name.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord SyukuPersonNow(double zone);

}  // namespace TEV64syuku1
