#include "platform/vcl/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "platform/vcl/font_check.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {
constexpr const char* FixedJapanese = "Noto Sans Mono CJK JP";
constexpr const char* ProportionalJapanese = "Noto Sans CJK JP";
constexpr const char* SerifJapanese = "Noto Serif CJK JP";

struct TFaceRole {
    const char* Windows;
    const char* Installed;
};
// The Windows faces the programs name, and the installed face that takes each one's role.
constexpr TFaceRole FaceRoles[] = {
    {"ＭＳ ゴシック", FixedJapanese},
    {"MS Gothic", FixedJapanese},
    {"ＭＳ 明朝", FixedJapanese},
    {"MS Mincho", FixedJapanese},
    {"ＭＳ Ｐゴシック", ProportionalJapanese},
    {"MS PGothic", ProportionalJapanese},
    {"ＭＳ Ｐ明朝", SerifJapanese},
    {"MS UI Gothic", ProportionalJapanese},
    {"メイリオ", ProportionalJapanese},
    {"Meiryo", ProportionalJapanese},
    {"Meiryo UI", ProportionalJapanese},
    {"Yu Gothic UI", ProportionalJapanese},
    {"游ゴシック", ProportionalJapanese},
    {"Tahoma", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Segoe UI", "DejaVu Sans"},
    {"Arial", "DejaVu Sans"},
    {"Courier New", "DejaVu Sans Mono"},
    {"Times New Roman", "DejaVu Serif"},
    {"Symbol", "DejaVu Sans"},
};

bool symbolLoaded = false;
unsigned fontSetRevision = 0;
}  // namespace

std::string MapFontFace(const std::string& face)
{
    for (const auto& r : FaceRoles) {
        if (face == r.Windows) return r.Installed;
    }
    return face;
}

bool LoadSymbolFont(const std::string& fileName)
{
    // A device or a pipe in place of the font would be read without end.
    if (!rtl::FileExists(fileName)) return false;
    QFile file(Q(fileName));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    // The font library draws from a cut or partly overwritten file without a word, with other
    // shapes or none; the file's own checksums tell.
    if (SfntFault(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))) != TFontFault::Sound)
        return false;
    // The bytes checked are the bytes loaded: the file is not read a second time.
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) return false;
    symbolLoaded = true;
    ++fontSetRevision;
    // Faces that are not mapped by TFont (a QFont made inside the library, a style sheet)
    // still fall back to the symbol font for the private-use characters.
    for (const auto& r : FaceRoles) {
        QFont::insertSubstitutions(QString::fromUtf8(r.Windows),
                                   {QString::fromUtf8(r.Installed), QString::fromLatin1(SymbolFontFamily)});
    }
    return true;
}

unsigned FontSetRevision() { return fontSetRevision; }

bool SymbolFontAvailable()
{
    return symbolLoaded || QFontDatabase::families().contains(QString::fromLatin1(SymbolFontFamily));
}

}  // namespace vcl
