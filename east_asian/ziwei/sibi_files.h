#pragma once
// Table and colour files of the Zi Wei Dou Shu program, all in the system-data folder.
//
// "VMSsmq%b.dat": the lunar month table, integers separated by white space (month lengths 29 or
//   30 from the first month of lunar year 1600, a 0 before a leap month); 6,686 are read.
// "sichuJD.dat": the solar-term table, 552 lines of 12 Julian days (UT) of the twelve 節 terms
//   of one Gregorian year, from 1600 on; read as reals and kept as modified Julian days.
// "sibiiro.ivm": two lines, the text colour and the background colour as decimal integers, each
//   right-aligned in 10 characters; read as two integers separated by any white space.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "east_asian/own_file_message.h"
#include "east_asian/ziwei/sibi_keisan.h"

namespace TEV64sibi1 {

inline constexpr const char* MonthTableFileName = "VMSsmq%b.dat";
inline constexpr const char* SolarTermFileName = "sichuJD.dat";
inline constexpr const char* ColourFileName = "sibiiro.ivm";

inline constexpr int32_t SolarTermYears = 552;
/// Solar-term moments as modified Julian days (UT), 12 per year.
using TSolarTermTable = std::array<std::array<double, 12>, SolarTermYears>;

/// What the program does without one of its two tables (the start-up message names the table
/// and what is wrong with it before this).
inline constexpr const char* NoChartText = "この表がないと命盤を作れません。";

/// Reads the month table; checked file steps: throws rtl::EInOutError when the file is missing,
/// ends early (100) or holds a value that is no number or no value of the table (106: a length
/// other than 29 or 30, a 0 not followed by a length). table is changed only on success.
void MonthTableRead(const std::string& path, TMonthTable& table);

/// Reads the solar-term table, each Julian day minus 2400000.5; throws as MonthTableRead.
void SolarTermTableRead(const std::string& path, TSolarTermTable& table);

/// Text and background colour of the chart (TColor values, $00BBGGRR).
struct TSibiColours {
    int32_t Text = 0;             // black
    int32_t Background = 0xFFFFFF;  // white
};

/// Takes the colour file's bytes as ColourFileWrite writes them: two ended lines, each a whole
/// number 0..0xFFFFFF (a colour of the colour dialog). The text is judged first (OwnFileBytesFault).
/// @return None when both were taken (colours then holds them); otherwise what is wrong, and
///         colours is unchanged; count (when given) receives the counts of a WrongCount
[[nodiscard]] EastAsian::TOwnFileFault ColourFileTake(std::string_view bytes, TSibiColours& colours,
                                                      EastAsian::TOwnFileCount* count = nullptr);
/// Reads the colour file at path and takes it as ColourFileTake; Unreadable when it cannot be read.
[[nodiscard]] EastAsian::TOwnFileFault ColourFileLoad(const std::string& path, TSibiColours& colours,
                                                      EastAsian::TOwnFileCount* count = nullptr);
/// The colours of the colour file at path, or the default colours when it cannot be taken.
[[nodiscard]] TSibiColours ColourFileRead(const std::string& path);
/// What the program does when its colour file cannot be taken.
inline constexpr const char* ColourDefaultsText = "命盤は初めの色（白地に黒）で描きます。";

/// Writes the colour file anew; a failed write leaves it as it was.
/// @return empty when written; else the message of the failed save (its path, cause and what to do)
[[nodiscard]] std::string ColourFileWrite(const std::string& path, const TSibiColours& colours);

}  // namespace TEV64sibi1
