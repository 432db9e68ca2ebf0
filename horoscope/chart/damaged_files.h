#pragma once
// Damaged text files of the full horoscope program: what tells a file the program's own writers
// (or the installation) left apart from one that was cut, emptied, overwritten or saved in another
// encoding, and the words the program's messages use for it. The readers of each file add what
// only they can judge (no line of the file's keys, a value no setting takes).
#include <cstdint>
#include <string>
#include <string_view>

namespace TEV64nptKZ001chartnpt {

/// What is wrong with the bytes of a text file.
enum class TTextDamage : uint8_t {
    None,      // text of the code page whose last line ends in a line end
    Empty,     // no bytes at all
    NotText,   // a byte order mark, NUL or other control bytes: a text saved as UTF-16 or UTF-8
               // with its mark, zeros, bytes of something else
    CutShort,  // the file stops inside a line, or before the lines its reader needs
    Format,    // text, but none of the lines its reader looks for
    BadValue,  // a value its reader cannot take or no setting holds
};

/// Judges the bytes of one of the program's text files, whose writers end every line with CR LF:
/// Empty, NotText (a byte order mark of UTF-16 or UTF-8; bytes below 0x20 other than tab, CR
/// and LF; 0x7F), CutShort (the last byte is no LF) or None. Format and BadValue are for the
/// readers to find.
[[nodiscard]] TTextDamage TextDamage(std::string_view bytes) noexcept;

/// Reads a whole file's bytes (any letter case of the path, as the readers open it).
/// @return 0 read; 2 the file does not exist; another input/output code when it cannot be read
[[nodiscard]] int32_t ReadWholeFile(const std::string& path, std::string& bytes);

/// The cause in words for a message, without a full stop: "空のファイルです",
/// "途中で切れています", ...; empty for None.
[[nodiscard]] std::string TextDamageReason(TTextDamage damage);

/// The sentence that tells where the bytes of a damaged file went: "元のファイルは <aside> に名前を
/// 変えて残しました。", or when it could not be renamed (aside empty) that it stays as it was.
[[nodiscard]] std::string KeptAsideText(const std::string& aside);

/// Judges a language file of the program (entry lines as LanguageDataRead takes them):
/// TextDamage of its bytes, or Format when no line names an entry; None when the file is whole or
/// missing (a missing file has its own message).
[[nodiscard]] TTextDamage LanguageFileDamage(const std::string& path);
/// "言語ファイル <path> を読めません（<cause>）。…": the program's texts of a damaged language file,
/// with what the program shows instead and what to do.
[[nodiscard]] std::string LanguageFileDamagedText(const std::string& path, TTextDamage damage);

/// "サビアンのファイル <path> を読めません（<cause>）。…" with what to do.
[[nodiscard]] std::string SabianFileDamagedText(const std::string& path, TTextDamage damage);
/// Throws rtl::EInOutError (106) with SabianFileDamagedText when the Sabian file at path is there
/// and TextDamage finds it damaged; nothing when it is whole or cannot be read (the reader then
/// reports it).
void CheckSabianFile(const std::string& path);

/// What to do about a damaged file that came with the installation: put the installed file back
/// or install the suite again.
inline constexpr const char* ReinstallAdvice =
    "インストールしたときのファイルに入れ直すか、スイートを入れ直してください。";

}  // namespace TEV64nptKZ001chartnpt
