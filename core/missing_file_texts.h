#pragma once
// What a program says when a file the base settings lead to (the ephemeris file, a language file)
// is not there, or when the symbol font of the program folder is damaged: fixed Japanese texts,
// since the language texts may be missing too when this happens.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TEV64vmqxcommA1 {

/// "天文暦ファイルが設定されていません。…" when path is empty (or blank), EphemerisCannotOpenText
/// when something that cannot be read stands there, "天文暦ファイル <path> が見つかりません。…"
/// when nothing is there; empty when a readable file is there.
[[nodiscard]] std::string EphemerisFileMissingText(const std::string& path);

/// "天文暦ファイル <path> を開けません（<cause>）。<what to do>" (the path as installed) when a
/// folder or a file without read permission stands at path (rtl::UnreadableAt); empty otherwise.
[[nodiscard]] std::string EphemerisCannotOpenText(const std::string& path);
/// The same in two lines, for a chart that says it in its place: the file and the cause, and what
/// to do; both empty when EphemerisCannotOpenText is.
[[nodiscard]] std::array<std::string, 2> EphemerisCannotOpenLines(const std::string& path);

/// The text for a failed read of the moment et (at the zone offset in days) that the file itself
/// explains: a damaged file or a moment outside it (EphemerisFailureMessage), a file not set or
/// not there (EphemerisFileMissingText); empty when the file is there and whole, and the program
/// says it in its own words.
[[nodiscard]] std::string EphemerisExplainedFailureText(const std::string& path, int64_t et, double zone);

/// The text for a read of the ephemeris file at path that failed although the file is there,
/// naming the file: the stand-in where the program's own language text is missing.
[[nodiscard]] std::string EphemerisFileReadFailedText(const std::string& path);

/// What follows the name of a file that is there but could not be opened or read, in every
/// program's messages: " を開けません（<cause>）。" with the cause of what stands at path
/// (rtl::UnreadableAt: a folder, no read permission, another failure).
[[nodiscard]] std::string CannotOpenText(const std::string& path);
/// What to do about such a file, one sentence (rtl::UnreadableAdvice of what stands at path).
[[nodiscard]] std::string CannotOpenAdvice(const std::string& path);

/// The causes of a text file that was read but cannot be taken (TextBytesState), in the words of
/// the programs' messages, without a full stop.
inline constexpr const char* EmptyFileCause = "空のファイルです";
inline constexpr const char* GarbledFileCause =
    "文字のファイルではありません。UTF-16 など別の形式で保存されたか、壊れています";
inline constexpr const char* CutShortFileCause = "途中で切れています";
/// The cause of bytes that are no text of the code page (IsGarbledText): the encoding they were
/// saved in where OtherEncoding tells it ("文字のファイルではありません。UTF-16 で保存されています
/// （読めるのはシフトJIS で保存したファイルです）"), else GarbledFileCause.
[[nodiscard]] std::string GarbledCause(std::string_view bytes);
/// The cause of the bytes of a file that was read: EmptyFileCause (no bytes), GarbledCause,
/// CutShortFileCause; empty for a sound text.
[[nodiscard]] std::string TextDamageCause(std::string_view bytes);

/// The one text of every program for a language file that gave it no texts (LanguageDataRead
/// failed): "言語ファイル <path> を読めません（<cause>）。…", what stays on the screen and what to
/// do. The cause is TextDamageCause, "形式の違うファイルです" for text of no entry line; a file
/// that is not there points to the system-data folder of the base settings, one that cannot be
/// opened to its permissions, a damaged one is to be replaced by the installation's file.
[[nodiscard]] std::string LanguageFileMissingText(const std::string& path);

/// "記号フォント <path> が壊れています。記号を正しく表示できません。…": the symbol font of the
/// program folder failed its check at start and was not loaded; the symbols come from whatever
/// the desktop has. Says to install again or copy the font from the installation again.
[[nodiscard]] std::string SymbolFontDamagedText(const std::string& path);

/// "記号フォント <path> が壊れているため、フォントフォルダに登録しませんでした。…": the basic
/// settings did not install the damaged font into the user's font folder; what to do as above.
[[nodiscard]] std::string SymbolFontNotInstalledText(const std::string& path);

}  // namespace TEV64vmqxcommA1
