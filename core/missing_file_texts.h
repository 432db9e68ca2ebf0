#pragma once
// What a program says when a file the base settings lead to (the ephemeris file, a language file)
// is not there, or when the symbol font of the program folder is damaged: fixed Japanese texts,
// since the language texts may be missing too when this happens.
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// "天文暦ファイルが設定されていません。…" when path is empty (or blank), "天文暦ファイル <path>
/// が見つかりません。…" when no file is there; empty when the file exists.
[[nodiscard]] std::string EphemerisFileMissingText(const std::string& path);

/// The text for a failed read of the moment et (at the zone offset in days) that the file itself
/// explains: a damaged file or a moment outside it (EphemerisFailureMessage), a file not set or
/// not there (EphemerisFileMissingText); empty when the file is there and whole, and the program
/// says it in its own words.
[[nodiscard]] std::string EphemerisExplainedFailureText(const std::string& path, int64_t et, double zone);

/// The text for a read of the ephemeris file at path that failed although the file is there,
/// naming the file: the stand-in where the program's own language text is missing.
[[nodiscard]] std::string EphemerisFileReadFailedText(const std::string& path);

/// "言語ファイル <path> を読めません。…": the program's texts are missing (menus and captions stay
/// empty). For a file that is not there the system-data folder of the base settings is the place
/// to look; a file that is there but gave no texts (LanguageDataRead refused it) is told as empty,
/// damaged or in another encoding, to be replaced by the installation's file.
[[nodiscard]] std::string LanguageFileMissingText(const std::string& path);

/// "記号フォント <path> が壊れています。記号を正しく表示できません。…": the symbol font of the
/// program folder failed its check at start and was not loaded; the symbols come from whatever
/// the desktop has. Says to install again or copy the font from the installation again.
[[nodiscard]] std::string SymbolFontDamagedText(const std::string& path);

/// "記号フォント <path> が壊れているため、フォントフォルダに登録しませんでした。…": the basic
/// settings did not install the damaged font into the user's font folder; what to do as above.
[[nodiscard]] std::string SymbolFontNotInstalledText(const std::string& path);

}  // namespace TEV64vmqxcommA1
