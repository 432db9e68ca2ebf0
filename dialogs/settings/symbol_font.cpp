#include "dialogs/settings/symbol_font.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "platform/vcl/font_check.h"

namespace TEV64vmqxcommB1 {
namespace {

constexpr const char* FontMissingText = "vmqxeudc.tteがありません。ＶＭＱＸを再インストールしてください。";
// The original pointed to a Windows tool; here the desktop's font settings are where to look.
constexpr const char* NotRegisteredText = "ＶＭ外字の登録が出来ませんでした。フォントの設定を確認して下さい。";

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return "/";
}

/// An XDG base folder: the variable when it holds an absolute path (others are to be ignored),
/// else the home folder + the fallback.
std::string XdgFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return rtl::IncludeTrailingSlash(value);
    return rtl::IncludeTrailingSlash(HomeFolder()) + fallback;
}

std::string XmlText(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string SymbolFontConfigWrite(const std::string& path, const std::vector<std::string>& faces)
{
    const std::string text = SymbolFontConfig(faces);
    // (only a file is compared: a link to a device would be read without end)
    if (std::string bytes; TEV64vmqxcommA1::ReadWholeFile(path, bytes) && bytes == text)
        return {};
    rtl::TUnwritable why = rtl::TUnwritable::None;
    if (!rtl::ForceDirectories(rtl::ExtractFilePath(path)))
        why = rtl::UnwritableAt(path);
    else if (rtl::WriteFileAtomic(path, text, &why) == 0)
        return {};
    if (why == rtl::TUnwritable::None)
        why = rtl::FailedWriteOf(path);
    const std::string head = LanguageDataStr[37].empty() ? std::string(NotRegisteredText) : LanguageDataStr[37];
    return head + "\n" + rtl::UnwritableDetail(path, why);
}

std::string UserFontFolder()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share/") + "fonts/";
}

std::string UserFontConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config/") + "fontconfig/conf.d/";
}

std::string SymbolFontConfig(const std::vector<std::string>& faces)
{
    std::string text =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<!-- The TEV64 suite's astrological symbols stand behind these faces. -->\n"
        "<fontconfig>\n";
    for (const std::string& face : faces) {
        text += "  <alias>\n    <family>" + XmlText(face) + "</family>\n";
        text += std::string("    <accept><family>") + SymbolFontFamilyName + "</family></accept>\n  </alias>\n";
    }
    text += "</fontconfig>\n";
    return text;
}

TGaijiReport GaijiInstall(TValueStore& store, const std::vector<std::string>& configFaces)
{
    TGaijiReport report;
    if (CurrentDirP.empty())
        SetProgramFolder();
    CurrentWinDirStr = UserFontFolder();
    const std::string installed = CurrentWinDirStr + SymbolFontFile;
    const std::string shipped = CurrentDirP + SymbolFontFile;
    std::string& missingText = LanguageDataStr[35];
    std::string& notRegisteredText = LanguageDataStr[37];
    if (missingText.empty())
        missingText = FontMissingText;

    if (!rtl::FileExists(installed)) {
        if (rtl::FileExists(shipped) && vcl::FontFileFault(shipped) != vcl::TFontFault::Sound) {
            // A damaged font in the user's font folder would stand in for the symbols of every
            // program, also once the program folder holds a good one again: nothing is copied,
            // and the next opening tries again.
            report.Result = 4;
            ShowMessage(TEV64vmqxcommA1::SymbolFontNotInstalledText(shipped));
        } else if (rtl::FileExists(shipped)) {
            // The outcome of the copy is not reported: the values below still name the copy,
            // and the next opening tries again.
            const bool copied = rtl::ForceDirectories(CurrentWinDirStr) && rtl::CopyFile(shipped, installed, false);
            report.Result = copied ? 1 : 3;
        } else {
            report.Result = 2;
            ShowMessage(missingText);
        }
        // Nothing is switched off here while the values change: fontconfig takes the new state
        // when a program starts.
        if (notRegisteredText.empty())
            notRegisteredText = NotRegisteredText;
    }

    const bool opened = store.OpenKey("eudc/" + Use92BaseSettei.GCODEPAGE);
    for (size_t i = 0; i < SymbolFontFaces.size(); ++i) {
        const std::string face = SymbolFontFaces[i];
        const std::string value = opened ? store.ReadString(face) : std::string();
        // Case-sensitive, as file names are: a value that names the copy among other text counts.
        if (value.find(installed) != std::string::npos)
            continue;
        if (opened && store.WriteString(face, installed)) {
            ++report.ValuesWritten;
            continue;
        }
        report.ValuesFailed = true;
        ShowMessage(face + (i < 2 ? " " : "") + notRegisteredText);
    }
    if (opened)
        store.CloseKey();

    // The file is written at every opening where it differs: a failure is told each time, as it
    // stands in the way of the symbols in the desktop's other programs.
    if (const std::string told = SymbolFontConfigWrite(UserFontConfigFolder() + SymbolFontConfigFile, configFaces);
        !told.empty()) {
        report.ConfigFailed = true;
        ShowMessage(told);
    }
    ProgramFolderCurrent();
    return report;
}

}  // namespace TEV64vmqxcommB1
