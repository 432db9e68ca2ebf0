#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/settings/unit_state.h"

namespace TEV64vmqxcommB1 {

/// The suite's symbol font: the file in the program folder and its copy in the user's font folder.
inline constexpr const char* SymbolFontFile = "vmqxeudc.tte";
/// The family name inside the font file.
inline constexpr const char* SymbolFontFamilyName = "vmqxeudc";
/// Name of the fontconfig file, in the user's fontconfig folder, that puts the symbol font
/// behind the interface faces.
inline constexpr const char* SymbolFontConfigFile = "50-vmqxeudc.conf";
/// The faces the symbol font is registered for, in the order handled.
inline constexpr std::array<const char*, 5> SymbolFontFaces{"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "MS UI Gothic",
                                                            "メイリオ", "Yu Gothic UI"};

/// The user's font folder with a trailing "/": $XDG_DATA_HOME/fonts/, or ~/.local/share/fonts/.
[[nodiscard]] std::string UserFontFolder();
/// The user's fontconfig folder with a trailing "/": $XDG_CONFIG_HOME/fontconfig/conf.d/, or
/// ~/.config/fontconfig/conf.d/ (both read by the desktop's fontconfig set-up).
[[nodiscard]] std::string UserFontConfigFolder();
/// The fontconfig text that makes the symbol font the first fallback of every face given, so a
/// private-use character missing from the face is drawn from the symbol font.
[[nodiscard]] std::string SymbolFontConfig(const std::vector<std::string>& faces);

/// Writes the fontconfig file at path (SymbolFontConfig of faces) unless it holds that text
/// already, its folders made where missing. The message of a failed write: text 37 of
/// LanguageDataStr (its fixed text when empty) and the file's path, the cause and what to do;
/// empty when written or unchanged.
[[nodiscard]] std::string SymbolFontConfigWrite(const std::string& path, const std::vector<std::string>& faces);

/// Where the installation keeps what it registered, in place of the registry: keys are paths of
/// sections ("eudc/932"), values strings.
class TValueStore {
public:
    virtual ~TValueStore() = default;
    /// Makes a key current, creating it when missing; false when that fails.
    virtual bool OpenKey(const std::string& key) = 0;
    /// The value of the current key, empty when there is none.
    [[nodiscard]] virtual std::string ReadString(const std::string& name) = 0;
    /// Sets a value of the current key; false when it could not be stored.
    virtual bool WriteString(const std::string& name, const std::string& value) = 0;
    virtual void CloseKey() = 0;
};

/// What the symbol font installation found and did.
struct TGaijiReport {
    int32_t Result = 0;         // 0 the font was installed already; 1 copied from the program folder now;
                                // 2 missing there too (text 35 shown); 3 the copy failed; 4 the font
                                // there is damaged and was not copied (SymbolFontNotInstalledText shown)
    int32_t ValuesWritten = 0;  // faces whose value was written now
    bool ValuesFailed = false;  // a face's value could not be stored (its name and text 37 shown)
    bool ConfigFailed = false;  // the fontconfig file could not be written
};

/// Installs the symbol font for the user: copies "vmqxeudc.tte" from the program folder
/// (CurrentDirP) into the user's font folder (kept in CurrentWinDirStr) unless it is there;
/// records the copy's path for each of SymbolFontFaces under "eudc/" + GCODEPAGE of
/// Use92BaseSettei in the store, where a face's value does not name it yet; and writes the
/// fontconfig file for configFaces. A font in the program folder that fails its checks
/// (vcl::FontFileFault) is not copied. Messages: text 35 of LanguageDataStr when the font is
/// missing in both folders; SymbolFontNotInstalledText naming the damaged font; a face name (the first two followed by a blank) and text 37 for a
/// value that cannot be stored; the message of SymbolFontConfigWrite whenever the fontconfig file
/// cannot be written. Empty texts 35 and 37 get their fixed Japanese texts first (37 only when
/// the font had to be installed). Leaves the program folder current.
TGaijiReport GaijiInstall(TValueStore& store, const std::vector<std::string>& configFaces);

}  // namespace TEV64vmqxcommB1
