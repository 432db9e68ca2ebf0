#include "core/missing_file_texts.h"

#include "core/ephemeris.h"
#include "core/text_file_check.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommA1 {

std::string EphemerisFileMissingText(const std::string& path)
{
    if (rtl::Trim(path).empty())
        return "天文暦ファイルが設定されていません。基本設定で天文暦ファイル名を指定してください。";
    if (!rtl::FileExists(path))
        return "天文暦ファイル " + path + " が見つかりません。基本設定の天文暦ファイル名を確かめてください。";
    return {};
}

std::string EphemerisExplainedFailureText(const std::string& path, int64_t et, double zone)
{
    std::string text = EphemerisFailureMessage(path, et, zone);
    return text.empty() ? EphemerisFileMissingText(path) : text;
}

std::string EphemerisFileReadFailedText(const std::string& path)
{
    return "天文暦ファイル " + path + " から位置を読めませんでした。";
}

std::string LanguageFileMissingText(const std::string& path)
{
    std::string bytes;
    switch (TextFileState(path, bytes)) {
    case TTextFileState::Missing:
        return "言語ファイル " + path +
               " を読めません。メニューや表示の文字が出ません。基本設定のシステムデータのフォルダを確かめてください。";
    case TTextFileState::Unreadable:
        return "言語ファイル " + path + " を開けません。メニューや表示の文字が出ません。ファイルの読み取りの権限を確かめてください。";
    case TTextFileState::CutShort:
        return "言語ファイル " + path +
               " は途中で切れています（最後の行に改行がありません）。その後の文字が出ません。"
               "インストールしたときのファイルに置き換えてください。";
    default:
        return "言語ファイル " + path +
               " を読めません（空のファイルか、壊れているか、文字コードの違うファイルです）。メニューや表示の文字が出ません。"
               "インストールしたときのファイルに置き換えてください。";
    }
}

namespace {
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
