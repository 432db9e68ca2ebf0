#pragma once
#include <string>

namespace vcl {

/// Family name of the suite's symbol font "vmqxeudc.tte".
inline constexpr const char* SymbolFontFamily = "vmqxeudc";

/// The installed face that plays the role of a Windows face: the fixed-pitch Japanese face for
/// "ＭＳ ゴシック" (a half-width character one column, a full-width one two), proportional faces
/// for the others. Unknown names come back unchanged.
[[nodiscard]] std::string MapFontFace(const std::string& windowsFace);

/// Loads the symbol font from a file for this run of the program and makes it the fallback of
/// every face, so private-use characters draw in any font. false when the file is missing, fails
/// the checks of SfntFault (cut or overwritten: nothing of it is used) or is no font.
bool LoadSymbolFont(const std::string& fileName);

/// Counts the fonts loaded by LoadSymbolFont; what was measured with an older count may have
/// fallen back to other faces and is measured again.
[[nodiscard]] unsigned FontSetRevision();

/// true once the symbol font is available (loaded or installed on the desktop).
[[nodiscard]] bool SymbolFontAvailable();

}  // namespace vcl
