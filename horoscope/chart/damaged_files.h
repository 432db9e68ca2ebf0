#pragma once
// Damaged text files of the full horoscope program in the words of its messages. Whether the bytes
// are text as the suite's writers leave them is the core's one rule (TextBytesState); the readers
// of each file add what only they can judge (no line of the file's keys, a value no setting
// takes), and the messages here name the program's own files with the cause and what to do.
#include <cstdint>
#include <string>
#include <string_view>

namespace TEV64nptKZ001chartnpt {

/// What is wrong with the bytes of a text file.
enum class TTextDamage : uint8_t {
    None,      // text of the code page whose last line ends in a line end
    Empty,     // no bytes at all
    NotText,   // no text of the writers (the core's Garbled): a byte order mark, a control byte
               // other than tab, CR and LF, bytes the code page does not define: a text saved as
               // UTF-16 or UTF-8 with its mark, zeros, bytes of something else
    CutShort,  // the file stops inside a line, or before the lines its reader needs
    Format,    // text, but none of the lines its reader looks for
    BadValue,  // a value its reader cannot take or no setting holds
    WrongCount,  // whole lines, but more or fewer than its writer writes: a line repeated or
                 // lost, after which every value would be taken in the place of another
    NoSensibleLength,  // a line longer than any line of a text file (rtl::MaxLineBytes)
};

/// The core's judgement of the bytes of one of the program's text files (TextBytesState) in the
/// program's terms: Empty, NotText, CutShort, NoSensibleLength (HoldsLineOfNoSensibleLength) or None. Format and BadValue are for the readers to
/// find.
[[nodiscard]] TTextDamage TextDamage(std::string_view bytes);

/// Reads a whole file's bytes (any letter case of the path, as the readers open it) through the
/// core's reader.
/// @return 0 read; 2 the file does not exist; 5 it is there but cannot be opened or read
[[nodiscard]] int32_t ReadWholeFile(const std::string& path, std::string& bytes);

/// The cause in words for a message, without a full stop: the core's words for Empty, NotText
/// and CutShort ("空のファイルです", ...), the readers' for Format and BadValue; empty for None.
[[nodiscard]] std::string TextDamageReason(TTextDamage damage);

/// The sentence that tells where the bytes of a damaged file went: "元のファイルは <aside> に名前を
/// 変えて残しました。", or when it could not be renamed (aside empty) that it stays as it was.
[[nodiscard]] std::string KeptAsideText(const std::string& aside);

/// "サビアンのファイル <path> を読めません（<cause>）。…" with what to do.
[[nodiscard]] std::string SabianFileDamagedText(const std::string& path, TTextDamage damage);
/// Throws rtl::EInOutError (106) with SabianFileDamagedText when the Sabian file at path is there
/// and TextDamage finds it damaged; nothing when it is whole or cannot be read (the reader then
/// reports it).
void CheckSabianFile(const std::string& path);
/// The lines of the Sabian text file: eight for each of the 360 degrees.
inline constexpr size_t SabianFileLines = 360 * 8;

/// What to do about a damaged file that came with the installation: put the installed file back
/// or install the suite again.
inline constexpr const char* ReinstallAdvice =
    "インストールしたときのファイルに入れ直すか、スイートを入れ直してください。";

}  // namespace TEV64nptKZ001chartnpt
