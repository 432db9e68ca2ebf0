/*
 * Builds the fixed Japanese messages for an ephemeris file that is not set, missing or unreadable,
 * for a language file that gave no texts, and for a damaged symbol font. Each text is put together
 * from the path and from file-system checks made at the moment of the call. CannotOpenText and
 * CannotOpenAdvice share UnreadableKind. TextDamageCause turns the bytes of a file that was read
 * into a cause via TextBytesState. LanguageFileMissingText joins TextFileState with these pieces.
 */
#include "core/missing_file_texts.h"

#include "core/ephemeris.h"
#include "core/text_file_check.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/io_messages.h"

namespace TEV64vmqxcommA1 {

std::string EphemerisFileMissingText(const std::string& path)
{
    if (rtl::Trim(path).empty())
        return "天文暦ファイルが設定されていません。基本設定で天文暦ファイル名を指定してください。";
    // Checked before existence, so that something unreadable standing at the path is reported with
    // its cause instead of as not found.
    if (std::string text = EphemerisCannotOpenText(path); !text.empty()) return text;
    if (!rtl::FileExists(path))
        return "天文暦ファイル " + path + " が見つかりません。基本設定の天文暦ファイル名を確かめてください。";
    return {};
}

std::array<std::string, 2> EphemerisCannotOpenLines(const std::string& path)
{
    // Both lines stay empty here, so EphemerisCannotOpenText also returns empty.
    if (rtl::Trim(path).empty() || rtl::UnreadableAt(path) == rtl::TUnreadable::None) return {};
    return {"天文暦ファイル " + InstalledPath(path) + CannotOpenText(path), CannotOpenAdvice(path)};
}

std::string EphemerisCannotOpenText(const std::string& path)
{
    const std::array<std::string, 2> lines = EphemerisCannotOpenLines(path);
    return lines[0] + lines[1];
}

std::string EphemerisExplainedFailureText(const std::string& path, int64_t et, double zone)
{
    std::string text = EphemerisFailureMessage(path, et, zone);
    // The file's own explanation wins; only when it has none does the missing-file check decide.
    return text.empty() ? EphemerisFileMissingText(path) : text;
}

std::string EphemerisFileReadFailedText(const std::string& path)
{
    return "天文暦ファイル " + path + " から位置を読めませんでした。";
}

std::string GarbledCause(std::string_view bytes)
{
    const std::string_view encoding = OtherEncoding(bytes);
    // No recognised encoding, so the general garbled cause is used.
    if (encoding.empty())
        return GarbledFileCause;
    return "文字のファイルではありません。" + std::string(encoding) + " で保存されています（読めるのは" + CodePageName() +
           " で保存したファイルです）";
}

namespace {
rtl::TUnreadable UnreadableKind(const std::string& path)
{
    // Read again since the first failure: whatever it was, the file was not read.
    const rtl::TUnreadable kind = rtl::UnreadableAt(path);
    return kind == rtl::TUnreadable::None ? rtl::TUnreadable::Other : kind;
}
}  // namespace

std::string CannotOpenText(const std::string& path)
{
    return std::string(" を開けません（") + rtl::UnreadableCause(UnreadableKind(path)) + "）。";
}

std::string CannotOpenAdvice(const std::string& path)
{
    return rtl::UnreadableAdvice(UnreadableKind(path));
}

std::string TextDamageCause(std::string_view bytes)
{
    if (bytes.empty())
        return EmptyFileCause;
    // Any state other than Garbled or CutShort, a sound text included, gives an empty cause.
    switch (TextBytesState(bytes)) {
    case TTextFileState::Garbled:
        return GarbledCause(bytes);
    case TTextFileState::CutShort:
        return CutShortFileCause;
    default:
        return {};
    }
}

std::string LanguageFileMissingText(const std::string& path)
{
    // Where the program's own captions stand in for the texts, they stay: they are Japanese.
    constexpr const char* Consequence = "メニューや表示の文字は、決まった日本語のもののほかは出ません。";
    std::string bytes;
    // TextFileState also fills bytes, which TextDamageCause examines below.
    const TTextFileState state = TextFileState(path, bytes);
    if (state == TTextFileState::Missing)
        return "言語ファイル " + path + " を読めません。" + Consequence +
               "基本設定のシステムデータのフォルダを確かめてください。";
    if (state == TTextFileState::Unreadable)
        return "言語ファイル " + path + CannotOpenText(path) + Consequence + CannotOpenAdvice(path);
    std::string cause = TextDamageCause(bytes);
    // Text of the code page that LanguageDataRead refused names no entry at all.
    if (cause.empty())
        cause = "形式の違うファイルです";
    return "言語ファイル " + path + " を読めません（" + cause + "）。" +
           (state == TTextFileState::CutShort ? "切れた所から後の文字は出ません。" : Consequence) +
           "インストールしたときのファイルに置き換えてください。";
}

namespace {
// Advice shared by both symbol-font messages.
constexpr const char* SymbolFontWhatToDo =
    "記号を正しく表示できません。インストールし直すか、インストール元からフォントをコピーし直してください。";
}  // namespace

std::string SymbolFontDamagedText(const std::string& path)
{
    return "記号フォント " + path + " が壊れています。" + SymbolFontWhatToDo;
}

std::string SymbolFontNotInstalledText(const std::string& path)
{
    return "記号フォント " + path + " が壊れているため、フォントフォルダに登録しませんでした。" + SymbolFontWhatToDo;
}

}  // namespace TEV64vmqxcommA1
